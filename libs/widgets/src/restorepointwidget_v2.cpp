#include <TQWidgets/restorepointwidget_v2.h>
#include <TQWidgets/tqmessages.h>

#include "restorepointfiles.h"
#include "ui_restorepointwidget_v2.h"

#include <TQCore/restorepointlistmodel.h>

#include <QFileDialog>
#include <QSignalBlocker>

#include <algorithm>

class RestorePointWidgetV2Private : public Ui::RestorePointWidgetV2Form
{
public:
    RestorePoint::Profile profile = RestorePoint::Tarvo_FBL;
    QString uniqueIdentifier;
    QString firmwareVersion;
    RestorePointListModel *model = nullptr;
    bool descriptionChanged = false;
    QString storagePath{QLatin1String("")};
    // The point whose description the editor shows, so that an edit is
    // handed on for that point even after the selection has moved.
    RestorePoint shownPoint;
    bool reloadScheduled = false;
};

RestorePointWidgetV2::RestorePointWidgetV2(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), d(new RestorePointWidgetV2Private)
{
    d->setupUi(this);
    d->model = new RestorePointListModel;
    d->model->setParent(this);
    d->cb_restorePointList->setModel(d->model);
    // Later, so that the owner can set profile and storage path first.
    scheduleReload();
}

RestorePointWidgetV2::~RestorePointWidgetV2()
{
    delete d;
}

RestorePoint::Profile RestorePointWidgetV2::profile() const
{
    return d->profile;
}

QString RestorePointWidgetV2::uniqueIdentifier() const
{
    return d->uniqueIdentifier;
}

QString RestorePointWidgetV2::firmwareVersion() const
{
    return d->firmwareVersion;
}

void RestorePointWidgetV2::reload(bool)
{
    d->reloadScheduled = false;
    // A new list is a new selection: the edit belongs to the point shown now.
    commitDescription();
    const QString directory = storageDirectory();
    if (directory.isEmpty()) {
        d->model->clear();
    } else {
        QList<RestorePoint> points = RestorePoint::loadAll(directory);
        // The directory's order differs between file systems; ordering by
        // file name keeps points of equal name where they were at the last
        // reload.
        std::sort(points.begin(), points.end(), [](const RestorePoint &a, const RestorePoint &b) {
            return a.filename() < b.filename();
        });
        // The panel lists every device and firmware of its profile.
        d->model->setSourceData(points, d->profile, QString(), QString());
    }
    showSelection();
}

void RestorePointWidgetV2::reload()
{
    reload(false);
}

void RestorePointWidgetV2::setProfile(RestorePoint::Profile profile)
{
    d->profile = profile;
    scheduleReload();
}

void RestorePointWidgetV2::setUniqueIdentifier(QString uniqueIdentifier)
{
    d->uniqueIdentifier = uniqueIdentifier;
    scheduleReload();
}

void RestorePointWidgetV2::setFirmwareVersion(QString firmwareVersion)
{
    d->firmwareVersion = firmwareVersion;
    scheduleReload();
}

QString RestorePointWidgetV2::getDescription()
{
    return d->tedt_restorePointDescription->toPlainText();
}

void RestorePointWidgetV2::setDescription(QString desc)
{
    // Showing a point's text is not an edit.
    const QSignalBlocker blocker(d->tedt_restorePointDescription);
    d->tedt_restorePointDescription->setPlainText(desc);
}

QString RestorePointWidgetV2::defaultStoragePath()
{
    return RestorePointFiles::defaultStoragePath();
}

void RestorePointWidgetV2::changeStoragePath(QString path)
{
    d->storagePath = path;
}

void RestorePointWidgetV2::leaveEvent(QEvent *event)
{
    commitDescription();
    QWidget::leaveEvent(event);
}

void RestorePointWidgetV2::hideEvent(QHideEvent *event)
{
    commitDescription();
    QWidget::hideEvent(event);
}

QString RestorePointWidgetV2::askSaveFileName(const QString &caption, const QString &filter)
{
    return QFileDialog::getSaveFileName(this, caption, QString(), filter);
}

QString RestorePointWidgetV2::askOpenFileName(const QString &caption, const QString &directory, const QString &filter)
{
    return QFileDialog::getOpenFileName(this, caption, directory, filter);
}

void RestorePointWidgetV2::on_cb_restorePointList_currentIndexChanged(int)
{
    commitDescription();
    showSelection();
}

void RestorePointWidgetV2::on_tedt_restorePointDescription_textChanged()
{
    d->descriptionChanged = true;
}

void RestorePointWidgetV2::on_pb_createRestorePoint_clicked()
{
    emit createRestorePointClicked();
}

void RestorePointWidgetV2::on_pb_loadRestorePoint_clicked()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    emit loadRestorePointClicked(d->model->sourceData(row));
}

void RestorePointWidgetV2::on_pb_deleteRestorePoint_clicked()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // An edit of a point that goes away is dropped: handing it on would let
    // the owner write the deleted file again.
    d->descriptionChanged = false;
    RestorePoint point(d->model->sourceData(row));
    emit deleteRestorePointClicked(point);
}

void RestorePointWidgetV2::on_pb_exportRestorePoint_clicked()
{
    const QString fileName = askSaveFileName(tr("Export RestorePoint to file"), tr("RestorePoints (*.rsp)"));
    const int row = selectedRow();
    if (fileName.isEmpty() || row < 0)
        return;
    const QString error = RestorePointFiles::exportPoint(d->model->sourceData(row), fileName);
    if (!error.isEmpty())
        TQMessages::show(this, QMessageBox::Warning, tr("Export RestorePoint"), error);
}

void RestorePointWidgetV2::on_pb_importRestorePoint_clicked()
{
    const QString fileName = askOpenFileName(tr("Import RestorePoint from file"), storageDirectory(),
                                             tr("RestorePoints (*.rsp)"));
    if (fileName.isEmpty())
        return;
    const QString error = RestorePointFiles::importPoint(fileName, storageDirectory());
    if (!error.isEmpty()) {
        TQMessages::show(this, QMessageBox::Warning, tr("Import RestorePoint"), error);
        return;
    }
    reload(false);
}

void RestorePointWidgetV2::scheduleReload()
{
    // Profile, identifier and firmware are set in a row by the backup page;
    // one reload after the last of them is enough.
    if (d->reloadScheduled)
        return;
    d->reloadScheduled = true;
    QMetaObject::invokeMethod(this, &RestorePointWidgetV2::reloadIfScheduled, Qt::QueuedConnection);
}

void RestorePointWidgetV2::reloadIfScheduled()
{
    if (d->reloadScheduled)
        reload(false);
}

void RestorePointWidgetV2::commitDescription()
{
    if (!d->descriptionChanged)
        return;
    d->descriptionChanged = false;
    if (!d->shownPoint.isValid())
        return;
    RestorePoint updated(d->shownPoint);
    updated.setDescription(getDescription());
    emit restorePointUpdated(updated);
}

void RestorePointWidgetV2::showSelection()
{
    const int row = selectedRow();
    const bool selected = row >= 0;
    d->shownPoint = selected ? d->model->sourceData(row) : RestorePoint();
    setDescription(selected ? d->shownPoint.description() : QString());
    d->pb_loadRestorePoint->setEnabled(selected);
    d->pb_deleteRestorePoint->setEnabled(selected);
    d->pb_exportRestorePoint->setEnabled(selected);
}

int RestorePointWidgetV2::selectedRow() const
{
    const int index = d->cb_restorePointList->currentIndex();
    return index >= 0 && index < d->model->rowCount() ? index : -1;
}

QString RestorePointWidgetV2::storageDirectory() const
{
    return d->storagePath.isEmpty() ? defaultStoragePath() : d->storagePath;
}
