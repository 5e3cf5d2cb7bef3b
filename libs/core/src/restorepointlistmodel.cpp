#include <TQCore/restorepointlistmodel.h>

#include <algorithm>

class RestorePointListModelPrivate
{
public:
    QStringList headers;
    QList<RestorePoint> points;
};

RestorePointListModel::RestorePointListModel() : QAbstractTableModel(nullptr), d(new RestorePointListModelPrivate)
{
    d->headers = QStringList{tr("Created"), tr("Profile"), tr("Device"), tr("Name"), tr("Version"), tr("Description")};
}

RestorePointListModel::~RestorePointListModel()
{
    delete d;
}

int RestorePointListModel::rowCount(const QModelIndex &) const
{
    return d->points.size();
}

int RestorePointListModel::columnCount(const QModelIndex &) const
{
    return d->headers.size();
}

QVariant RestorePointListModel::data(const QModelIndex &index, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole:
    case Qt::StatusTipRole:
    case Qt::WhatsThisRole:
    case Qt::AccessibleTextRole: {
        const RestorePoint &point = d->points.at(index.row());
        return point.deviceName() + QLatin1Char(' ') + point.created().toString(Qt::TextDate);
    }
    default:
        return QVariant();
    }
}

bool RestorePointListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= d->points.size())
        return false;
    RestorePoint &point = d->points[index.row()];
    if (index.column() == NameColumn)
        point.setDeviceName(value.toString());
    else if (index.column() == DescriptionColumn)
        point.setDescription(value.toString());
    else
        return false;
    const bool saved = point.save();
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return saved;
}

QVariant RestorePointListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return d->headers.at(section);
    return QVariant();
}

Qt::ItemFlags RestorePointListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == DescriptionColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

const RestorePoint &RestorePointListModel::sourceData(const QModelIndex &index) const
{
    return d->points.at(index.row());
}

const RestorePoint &RestorePointListModel::sourceData(int row) const
{
    return d->points.at(row);
}

void RestorePointListModel::clear()
{
    beginResetModel();
    d->points.clear();
    endResetModel();
}

void RestorePointListModel::setSourceData(const QList<RestorePoint> &list, RestorePoint::Profile filterProfile,
                                          const QString &filterUniqueIdentifier,
                                          const QString &filterFirmwareVersion)
{
    beginResetModel();
    d->points.clear();
    QList<RestorePoint> sorted = list;
    rplistSort(&sorted);
    for (const RestorePoint &point : qAsConst(sorted)) {
        if (!point.isValid() || point.profile() != filterProfile)
            continue;
        if (!filterUniqueIdentifier.isEmpty() && point.uniqueIdentifier() != filterUniqueIdentifier)
            continue;
        if (!filterFirmwareVersion.isEmpty() && point.firmwareVersion() != filterFirmwareVersion)
            continue;
        d->points.append(point);
    }
    endResetModel();
}

void RestorePointListModel::rplistSort(QList<RestorePoint> *list)
{
    // Code unit by code unit, no locale; equal names keep their order.
    std::stable_sort(list->begin(), list->end(), [](const RestorePoint &a, const RestorePoint &b) {
        return a.deviceName().toUpper() < b.deviceName().toUpper();
    });
}
