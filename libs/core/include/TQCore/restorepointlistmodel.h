#pragma once

#include <TQCore/restorepoint.h>
#include <TQCore/tqcore_global.h>

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class RestorePointListModelPrivate;

// A filtered list of restore points, sorted by device name, for the
// restore-point panel and table.
class TQCORE_EXPORT RestorePointListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { CreatedColumn, ProfileColumn, DeviceColumn, NameColumn, VersionColumn, DescriptionColumn };

    RestorePointListModel();
    ~RestorePointListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const RestorePoint &sourceData(const QModelIndex &index) const;
    const RestorePoint &sourceData(int row) const;

public slots:
    void clear();
    void setSourceData(const QList<RestorePoint> &list, RestorePoint::Profile filterProfile,
                       const QString &filterUniqueIdentifier, const QString &filterFirmwareVersion);

private:
    static void rplistSort(QList<RestorePoint> *list);
    Q_DISABLE_COPY(RestorePointListModel)
    RestorePointListModelPrivate *d;
};
