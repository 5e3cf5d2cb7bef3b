#include <TQWidgets/restorepointlistwidget.h>
#include <TQWidgets/tqmessages.h>

#include "restorepointfiles.h"
#include "ui_restorepointlistwidget.h"

#include <TQCore/restorepointlistmodel.h>

#include <QFileDialog>
#include <QMenu>
#include <QSortFilterProxyModel>

#include <memory>

class RestorePointListWidgetPrivate : public Ui::RestorePointListWidget
{
public:
    RestorePoint::Profile profile = RestorePoint::Pellar_FBL;
    QString uniqueIdentifier;
    QString firmwareVersion;
    QString customStoragePath;
    QSortFilterProxyModel *proxy = nullptr;
    RestorePointListModel *model = nullptr;
};

namespace {

struct ColumnFlag
{
    RestorePointListWidget::Column flag;
    int column;
};

// The name column (3) has no flag and is never hidden here.
constexpr ColumnFlag columnFlags[] = {
    {RestorePointListWidget::CreatedColumn, RestorePointListModel::CreatedColumn},
    {RestorePointListWidget::ProfileColumn, RestorePointListModel::ProfileColumn},
    {RestorePointListWidget::UniqueIdentifierColumn, RestorePointListModel::DeviceColumn},
    {RestorePointListWidget::VersionColumn, RestorePointListModel::VersionColumn},
    {RestorePointListWidget::DescriptionColumn, RestorePointListModel::DescriptionColumn},
};

// Filter choices of cmbFilter: bit 0 keeps only this device's points, bit 1
// only those of this firmware version.
constexpr int filterByIdentifier = 1;
constexpr int filterByFirmware = 2;

} // namespace

RestorePointListWidget::RestorePointListWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), d(new RestorePointListWidgetPrivate)
{
    d->setupUi(this);
    d->model = new RestorePointListModel;
    d->model->setParent(this);
    d->proxy = new QSortFilterProxyModel(this);
    d->proxy->setSourceModel(d->model);
    d->tblRestorePoints->setModel(d->proxy);
    d->tblRestorePoints->sortByColumn(RestorePointListModel::CreatedColumn, Qt::DescendingOrder);
    QMetaObject::invokeMethod(this, qOverload<>(&RestorePointListWidget::reload), Qt::QueuedConnection);
}

RestorePointListWidget::~RestorePointListWidget()
{
    delete d;
}

RestorePoint::Profile RestorePointListWidget::profile() const
{
    return d->profile;
}

QString RestorePointListWidget::customStoragePath() const
{
    return d->customStoragePath;
}

QString RestorePointListWidget::uniqueIdentifier() const
{
    return d->uniqueIdentifier;
}

QString RestorePointListWidget::firmwareVersion() const
{
    return d->firmwareVersion;
}

RestorePointListWidget::Columns RestorePointListWidget::hiddenColumns() const
{
    Columns hidden;
    for (const ColumnFlag &entry : columnFlags) {
        if (d->tblRestorePoints->isColumnHidden(entry.column))
            hidden |= entry.flag;
    }
    return hidden;
}

QString RestorePointListWidget::storagePath() const
{
    return d->customStoragePath.isEmpty() ? defaultStoragePath() : d->customStoragePath;
}

void RestorePointListWidget::reload(bool resizeColumnsToContents)
{
    const QString directory = storagePath();
    if (directory.isEmpty()) {
        d->model->clear();
        return;
    }
    const int filter = d->cmbFilter->currentIndex();
    const QString identifier = (filter & filterByIdentifier) ? d->uniqueIdentifier : QString();
    const QString firmware = (filter & filterByFirmware) ? d->firmwareVersion : QString();
    d->model->setSourceData(RestorePoint::loadAll(directory), d->profile, identifier, firmware);
    if (resizeColumnsToContents)
        d->tblRestorePoints->resizeColumnsToContents();
}

void RestorePointListWidget::reload()
{
    reload(false);
}

void RestorePointListWidget::setProfile(RestorePoint::Profile profile)
{
    d->profile = profile;
    reload(true);
}

void RestorePointListWidget::setCustomStoragePath(QString path)
{
    d->customStoragePath = path;
    reload(true);
}

void RestorePointListWidget::setUniqueIdentifier(QString uniqueIdentifier)
{
    d->uniqueIdentifier = uniqueIdentifier;
    reload(true);
}

void RestorePointListWidget::setFirmwareVersion(QString firmwareVersion)
{
    d->firmwareVersion = firmwareVersion;
    reload(true);
}

void RestorePointListWidget::setHiddenColumns(RestorePointListWidget::Columns columns)
{
    for (const ColumnFlag &entry : columnFlags)
        d->tblRestorePoints->setColumnHidden(entry.column, columns.testFlag(entry.flag));
}

QString RestorePointListWidget::defaultStoragePath()
{
    return RestorePointFiles::defaultStoragePath();
}

QMenu *RestorePointListWidget::createContextMenu(const QPoint &pos)
{
    auto *menu = new QMenu(this);
    const int row = sourceRow(d->tblRestorePoints->indexAt(pos));
    if (row >= 0) {
        const RestorePoint point = d->model->sourceData(row);
        QAction *load = menu->addAction(tr("Load RestorePoint"), this,
                                        [this, point] { emit restorePointSelected(point); });
        QFont bold = load->font();
        bold.setWeight(QFont::Bold);
        load->setFont(bold);
        menu->addSeparator();
        menu->addAction(tr("Delete RestorePoint"), this, [this, point] { deletePoint(point); });
        menu->addSeparator();
        menu->addAction(tr("Export RestorePoint to file..."), this, [this, point] { exportPoint(point); });
    }
    menu->addAction(tr("Import RestorePoint from file..."), this, [this] { importPoint(); });
    menu->addSeparator();
    menu->addAction(tr("Reload RestorePoint list"), this, [this] { reload(true); });
    return menu;
}

void RestorePointListWidget::execContextMenu(QMenu *menu, const QPoint &globalPos)
{
    menu->exec(globalPos);
}

QString RestorePointListWidget::askSaveFileName(const QString &caption, const QString &filter)
{
    return QFileDialog::getSaveFileName(this, caption, QString(), filter);
}

QString RestorePointListWidget::askOpenFileName(const QString &caption, const QString &directory, const QString &filter)
{
    return QFileDialog::getOpenFileName(this, caption, directory, filter);
}

void RestorePointListWidget::on_tblRestorePoints_doubleClicked(const QModelIndex &index)
{
    // A double click in the description column starts editing it instead.
    const QModelIndex source = d->proxy->mapToSource(index);
    if (!source.isValid() || source.column() == RestorePointListModel::DescriptionColumn)
        return;
    emit restorePointSelected(d->model->sourceData(source.row()));
}

void RestorePointListWidget::on_tblRestorePoints_customContextMenuRequested(const QPoint &pos)
{
    const std::unique_ptr<QMenu> menu(createContextMenu(pos));
    execContextMenu(menu.get(), d->tblRestorePoints->viewport()->mapToGlobal(pos));
}

void RestorePointListWidget::on_cmbFilter_currentIndexChanged(int)
{
    reload(false);
}

void RestorePointListWidget::deletePoint(RestorePoint point)
{
    // No answer (the table went while it asked) deletes nothing either.
    if (!TQMessages::ask(this, tr("Confirmation"), tr("Are you sure you want to delete the selected RestorePoint?")))
        return;
    point.removeFromFilesystem();
    reload(false);
}

void RestorePointListWidget::exportPoint(const RestorePoint &point)
{
    const QString fileName = askSaveFileName(tr("Export RestorePoint to file"), tr("RestorePoints (*.rsp)"));
    if (fileName.isEmpty())
        return;
    const QString error = RestorePointFiles::exportPoint(point, fileName);
    if (!error.isEmpty())
        TQMessages::show(this, QMessageBox::Warning, RestorePointFiles::exportTitle(), error);
}

void RestorePointListWidget::importPoint()
{
    const QString fileName = askOpenFileName(tr("Import RestorePoint from file"), storagePath(),
                                             tr("RestorePoints (*.rsp)"));
    if (fileName.isEmpty())
        return;
    const QString error = RestorePointFiles::importPoint(fileName, storagePath());
    if (!error.isEmpty()) {
        TQMessages::show(this, QMessageBox::Warning, RestorePointFiles::importTitle(), error);
        return;
    }
    reload(false);
}

int RestorePointListWidget::sourceRow(const QModelIndex &proxyIndex) const
{
    const QModelIndex source = d->proxy->mapToSource(proxyIndex);
    return source.isValid() ? source.row() : -1;
}
