#pragma once

#include <TQCore/restorepoint.h>
#include <TQCore/tqcore_global.h>

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class RestorePointListModelPrivate;

// A filtered list of restore points, sorted by device name, for the
// restore-point panel and table.
//
// A list read piece by piece (RestorePointFolder) grows and shrinks with
// addSourceData() and removeSourceData(): each point is inserted where
// setSourceData() would have put it in a list given in file-name order, by
// its device name in upper case and then by its file name, so that rows
// move only as far as the points before them do.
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
    // Inserts the points of list that pass the filters, each where its name
    // and file name place it; a row insertion for each run of neighbours.
    void addSourceData(const QList<RestorePoint> &list, RestorePoint::Profile filterProfile,
                       const QString &filterUniqueIdentifier, const QString &filterFirmwareVersion);
    // Removes the rows of the points stored under these file names.
    void removeSourceData(const QStringList &fileNames);

private:
    static void rplistSort(QList<RestorePoint> *list);
    Q_DISABLE_COPY(RestorePointListModel)
    RestorePointListModelPrivate *d;
};
