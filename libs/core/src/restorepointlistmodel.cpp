/*
 * Shows restore points as a table whose rows are ordered by upper-cased device name, and tells
 * attached views of each change. setSourceData() filters and sorts a whole list under one model
 * reset, while addSourceData() and removeSourceData() work on runs of rows so that views can keep
 * their place. The points and their sort keys lie in two lists that share row numbers, so an
 * insertion or removal has to touch both between its begin and end calls. Edits go through
 * setData(), which also saves the point.
 */
#include <TQCore/restorepointlistmodel.h>

#include <QSet>

#include <algorithm>
#include <numeric>
#include <vector>

class RestorePointListModelPrivate
{
public:
    QStringList headers;
    QList<RestorePoint> points;
    // Each row's device name in upper case, the order of the rows: computed
    // once per point rather than at every comparison.
    QStringList sortKeys;

    // An invalid point or one of another profile is refused whatever the other filters say. An
    // empty identifier or firmware text switches that one filter off: with identifier "X" and no
    // firmware, points of X in the profile pass at any firmware version.
    bool passes(const RestorePoint &point, RestorePoint::Profile profile, const QString &identifier,
                const QString &firmware) const
    {
        if (!point.isValid() || point.profile() != profile)
            return false;
        if (!identifier.isEmpty() && point.uniqueIdentifier() != identifier)
            return false;
        return firmware.isEmpty() || point.firmwareVersion() == firmware;
    }
};

namespace {

QString sortKey(const RestorePoint &point)
{
    // Code unit by code unit, no locale.
    return point.deviceName().toUpper();
}

} // namespace

RestorePointListModel::RestorePointListModel() : QAbstractTableModel(nullptr), d(new RestorePointListModelPrivate)
{
    // Translated once, here, so a later change of language does not reach these texts. Their
    // number is the column count, and headerData() picks from them by position.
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
    // The whole row is announced, not just the edited cell, since data() puts the device name into
    // the text of other columns too. A failed save is announced as well: nothing here takes the
    // change back, and only the return value tells of the failure.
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

// The reference leads into the model's own list, so it holds only until the rows next change. The
// index must belong to an existing row, as QList::at() takes no other.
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
    d->sortKeys.clear();
    endResetModel();
}

void RestorePointListModel::setSourceData(const QList<RestorePoint> &list, RestorePoint::Profile filterProfile,
                                          const QString &filterUniqueIdentifier,
                                          const QString &filterFirmwareVersion)
{
    beginResetModel();
    d->points.clear();
    d->sortKeys.clear();
    QList<RestorePoint> kept;
    for (const RestorePoint &point : list) {
        if (d->passes(point, filterProfile, filterUniqueIdentifier, filterFirmwareVersion))
            kept.append(point);
    }
    // Sorted before the keys are taken, so that key n belongs to row n.
    rplistSort(&kept);
    d->points = kept;
    d->sortKeys.reserve(kept.size());
    for (const RestorePoint &point : qAsConst(d->points))
        d->sortKeys.append(sortKey(point));
    endResetModel();
}

// Merges a sorted batch into the rows. With rows A, C, E and arrivals B, D, F, B goes in at row 1
// and the next search starts at 2, D lands at row 3 and the next search starts at 4, and F finds
// row 5, the end. Arrivals are not compared with the rows present, so a file handed in twice
// stands twice.
void RestorePointListModel::addSourceData(const QList<RestorePoint> &list, RestorePoint::Profile filterProfile,
                                          const QString &filterUniqueIdentifier,
                                          const QString &filterFirmwareVersion)
{
    struct Arrival
    {
        QString key;
        RestorePoint point;
    };
    std::vector<Arrival> arrivals;
    arrivals.reserve(size_t(list.size()));
    for (const RestorePoint &point : list) {
        if (d->passes(point, filterProfile, filterUniqueIdentifier, filterFirmwareVersion))
            arrivals.push_back({sortKey(point), point});
    }
    // The file name decides between equal device names, so arrivals with different file names end
    // up in the same order however the given list was arranged.
    const auto before = [](const QString &keyA, const QString &fileA, const QString &keyB, const QString &fileB) {
        return keyA < keyB || (keyA == keyB && fileA < fileB);
    };
    std::sort(arrivals.begin(), arrivals.end(), [&before](const Arrival &a, const Arrival &b) {
        return before(a.key, a.point.filename(), b.key, b.point.filename());
    });
    // In ascending order each arrival goes after the rows before it, found
    // among the rows from where the last one went on.
    int from = 0;
    for (size_t i = 0; i < arrivals.size();) {
        const Arrival &first = arrivals[i];
        int lower = from;
        int upper = d->points.size();
        // Halves the range until lower is the first row that does not come before the arrival. It
        // may end at the row count, which means appending.
        while (lower < upper) {
            const int middle = lower + (upper - lower) / 2;
            if (before(d->sortKeys.at(middle), d->points.at(middle).filename(), first.key, first.point.filename()))
                lower = middle + 1;
            else
                upper = middle;
        }
        // The arrivals that also come before that row join the insertion.
        size_t end = i + 1;
        if (lower < d->points.size()) {
            while (end < arrivals.size()
                   && before(arrivals[end].key, arrivals[end].point.filename(), d->sortKeys.at(lower),
                             d->points.at(lower).filename()))
                ++end;
        } else {
            // No row is left that could part the remaining arrivals, so they go in together.
            end = arrivals.size();
        }
        const int count = int(end - i);
        // Qt counts the last row in, hence the minus one. The count is at least 1 because end
        // starts at i + 1.
        beginInsertRows(QModelIndex(), lower, lower + count - 1);
        for (int k = 0; k < count; ++k) {
            d->points.insert(lower + k, arrivals[i + size_t(k)].point);
            d->sortKeys.insert(lower + k, arrivals[i + size_t(k)].key);
        }
        endInsertRows();
        // The row found above now stands here, and the next arrival does not come before it.
        from = lower + count;
        i = end;
    }
}

// Working from the end keeps the numbers of the rows still to be looked at. If rows 1, 2 and 4 of
// six are to go, row 4 is removed first, then rows 1 to 2 in one step.
void RestorePointListModel::removeSourceData(const QStringList &fileNames)
{
    if (fileNames.isEmpty() || d->points.isEmpty())
        return;
    const QSet<QString> names(fileNames.cbegin(), fileNames.cend());
    // From the end, a removal for each run of neighbouring rows.
    for (int row = d->points.size() - 1; row >= 0;) {
        if (!names.contains(d->points.at(row).filename())) {
            --row;
            continue;
        }
        int first = row;
        while (first > 0 && names.contains(d->points.at(first - 1).filename()))
            --first;
        beginRemoveRows(QModelIndex(), first, row);
        // erase() stops before its end iterator, while beginRemoveRows() counts its last row in,
        // hence the plus one.
        d->points.erase(d->points.begin() + first, d->points.begin() + row + 1);
        d->sortKeys.erase(d->sortKeys.begin() + first, d->sortKeys.begin() + row + 1);
        endRemoveRows();
        row = first - 1;
    }
}

// Sorts row numbers by key and then builds the list in that order. Names "b", "A", "a" have the
// keys "B", "A", "A", which gives the order 1, 2, 0 and the list "A", "a", "b".
void RestorePointListModel::rplistSort(QList<RestorePoint> *list)
{
    // Code unit by code unit, no locale; equal names keep their order. Each
    // name is put in upper case once.
    std::vector<QString> keys;
    keys.reserve(size_t(list->size()));
    for (const RestorePoint &point : qAsConst(*list))
        keys.push_back(sortKey(point));
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    QList<RestorePoint> sorted;
    sorted.reserve(list->size());
    for (int index : order)
        sorted.append(list->at(index));
    *list = sorted;
}
