#include <TQWidgets/restorepointwidget_v2.h>
#include <TQWidgets/tqmessages.h>

#include "restorepointfiles.h"
#include "ui_restorepointwidget_v2.h"

#include <TQCore/restorepointfolder.h>
#include <TQCore/restorepointlistmodel.h>

#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QPointer>
#include <QSignalBlocker>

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
    // A scheduled reload waits for the panel to be shown.
    bool reloadWhenShown = false;
    // The points of the storage folder, kept between reloads.
    RestorePointFolder *folder = nullptr;
    // The folder and profile the list shows; a reload of the same changes
    // only the rows of what changed.
    bool listed = false;
    QString listedDirectory;
    RestorePoint::Profile listedProfile = RestorePoint::Tarvo_FBL;
    // While the list fills, the first row stays selected, until the user
    // picks a point or edits a description.
    bool selectFirst = false;
};

RestorePointWidgetV2::RestorePointWidgetV2(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), d(new RestorePointWidgetV2Private)
{
    d->setupUi(this);
    d->model = new RestorePointListModel;
    d->model->setParent(this);
    d->cb_restorePointList->setModel(d->model);
    // The list may hold thousands of points: the combo box takes its width
    // from the layout rather than from measuring every one of them when it
    // is first shown, and every row of its popup is one line of the same
    // font, so that the popup need not measure them either.
    d->cb_restorePointList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto *view = qobject_cast<QListView *>(d->cb_restorePointList->view()))
        view->setUniformItemSizes(true);
    connect(d->cb_restorePointList, qOverload<int>(&QComboBox::activated), this, [this] { d->selectFirst = false; });
    d->folder = new RestorePointFolder(this);
    connect(d->folder, &RestorePointFolder::pointsAdded, this, &RestorePointWidgetV2::addPoints);
    connect(d->folder, &RestorePointFolder::pointsRemoved, this, &RestorePointWidgetV2::removePoints);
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

bool RestorePointWidgetV2::isReloading() const
{
    return d->folder->isReading() || d->folder->isWorking();
}

RestorePointFolder *RestorePointWidgetV2::fileWorker() const
{
    return d->folder;
}

void RestorePointWidgetV2::reload(bool)
{
    d->reloadScheduled = false;
    d->reloadWhenShown = false;
    // A new list is a new selection: the edit belongs to the point shown now.
    // The owner's question (or the panel's warning) may outlive the panel.
    const QPointer<RestorePointWidgetV2> self(this);
    commitDescription();
    if (!self)
        return;
    const QString directory = storageDirectory();
    if (directory.isEmpty()) {
        d->folder->stop();
        d->model->clear();
        d->listed = false;
    } else {
        // What the read finds changed reaches the list as it goes. A list
        // of another folder or profile starts anew from the points known
        // from the last read of this folder (in file-name order, which keeps
        // points of equal name where they were at the last reload; the
        // directory's order differs between file systems). The panel lists
        // every device and firmware of its profile.
        d->folder->read(directory);
        if (!d->listed || d->listedDirectory != directory || d->listedProfile != d->profile) {
            d->model->setSourceData(d->folder->points(), d->profile, QString(), QString());
            d->listed = true;
            d->listedDirectory = directory;
            d->listedProfile = d->profile;
            d->selectFirst = true;
        }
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
    const QPointer<RestorePointWidgetV2> self(this);
    commitDescription();
    if (self)
        QWidget::leaveEvent(event);
}

void RestorePointWidgetV2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (d->reloadWhenShown)
        reload(false);
}

void RestorePointWidgetV2::hideEvent(QHideEvent *event)
{
    const QPointer<RestorePointWidgetV2> self(this);
    commitDescription();
    if (self)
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
    // Rows inserted or removed before the selected one move it without
    // changing what is selected.
    const int row = selectedRow();
    if (row >= 0 && d->shownPoint.isValid() && d->model->sourceData(row).filename() == d->shownPoint.filename())
        return;
    const QPointer<RestorePointWidgetV2> self(this);
    commitDescription();
    if (self)
        showSelection();
}

void RestorePointWidgetV2::on_tedt_restorePointDescription_textChanged()
{
    d->descriptionChanged = true;
    d->selectFirst = false;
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
    // What goes to the controller is what the file holds now, checked.
    const RestorePoint point =
        wholePoint(d->model->sourceData(row), tr("Load RestorePoint"),
                   tr("The restore point %1 has been changed, damaged or removed since the list was read. "
                      "Nothing was loaded; the list is read again."));
    if (point.isValid())
        emit loadRestorePointClicked(point);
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
    const RestorePoint point =
        wholePoint(d->model->sourceData(row), RestorePointFiles::exportTitle(),
                   tr("The restore point %1 has been changed, damaged or removed since the list was read. "
                      "Nothing was exported; the list is read again."));
    if (!point.isValid())
        return;
    // Written and synced on the panel's thread: a slow disk must not hold
    // the window.
    runFileWork(
        this, [point, fileName] { return RestorePointFiles::exportPoint(point, fileName); },
        [this](const QString &error) {
            if (!error.isEmpty())
                TQMessages::show(this, QMessageBox::Warning, RestorePointFiles::exportTitle(), error);
        });
}

void RestorePointWidgetV2::on_pb_importRestorePoint_clicked()
{
    const QString fileName = askOpenFileName(tr("Import RestorePoint from file"), storageDirectory(),
                                             tr("RestorePoints (*.rsp)"));
    if (fileName.isEmpty())
        return;
    importPoint(fileName);
}

void RestorePointWidgetV2::importPoint(const QString &fileName)
{
    // Read, written and synced on the panel's thread, which on a slow disk
    // takes its time.
    runFileWork(
        this,
        [fileName, directory = storageDirectory()] { return RestorePointFiles::importPoint(fileName, directory); },
        [this](const QString &error) {
            if (!error.isEmpty()) {
                TQMessages::show(this, QMessageBox::Warning, RestorePointFiles::importTitle(), error);
                return;
            }
            reload(false);
        });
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
    if (!d->reloadScheduled)
        return;
    // A folder no one sees is not read: the showing reloads.
    if (!isVisible()) {
        d->reloadScheduled = false;
        d->reloadWhenShown = true;
        return;
    }
    reload(false);
}

void RestorePointWidgetV2::addPoints(const QList<RestorePoint> &points)
{
    d->model->addSourceData(points, d->profile, QString(), QString());
    if (d->selectFirst && d->cb_restorePointList->currentIndex() != 0 && d->model->rowCount() > 0)
        d->cb_restorePointList->setCurrentIndex(0);
}

void RestorePointWidgetV2::removePoints(const QStringList &fileNames)
{
    d->model->removeSourceData(fileNames);
}

void RestorePointWidgetV2::commitDescription()
{
    if (!d->descriptionChanged)
        return;
    d->descriptionChanged = false;
    if (!d->shownPoint.isValid())
        return;
    // The owner writes the point it is handed: it must be whole.
    const QString text = getDescription();
    RestorePoint updated =
        wholePoint(d->shownPoint, tr("Change RestorePoint description"),
                   tr("The restore point %1 has been changed, damaged or removed since the list was read. "
                      "The description was not saved; the list is read again."));
    if (!updated.isValid())
        return;
    updated.setDescription(text);
    emit restorePointUpdated(updated);
}

RestorePoint RestorePointWidgetV2::wholePoint(const RestorePoint &listed, const QString &title, const QString &text)
{
    RestorePoint point = listed.reloadFromFile();
    if (point.isValid())
        return point;
    // Read again whatever its times say: an alteration they do not show
    // must not keep the point listed.
    d->folder->forget(listed.filename());
    scheduleReload();
    const QString file = QDir::toNativeSeparators(QDir(listed.path()).filePath(listed.filename()));
    TQMessages::show(this, QMessageBox::Warning, title, text.arg(file));
    return RestorePoint();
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
