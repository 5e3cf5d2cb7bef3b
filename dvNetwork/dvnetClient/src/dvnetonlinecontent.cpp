/*
 * Shows the documents a service offers for a device, merged with the copies kept locally, and lets
 * the user request, download, open or delete them. Setters and driver signals end in a refresh,
 * which asks the driver for descriptors, merges the cache into them and puts a new list model
 * behind the sorting proxy. Menu choices and double clicks map a row back to its entry, derive the
 * possible actions from its cache state and status, and run one under a lock. Driver calls,
 * message boxes and event processing can outlive the widget, so a guard pointer is checked before
 * members are touched again.
 */
#include <dvnetClient/dvnetclient.h>
#include <dvnetClient/dvnetonlinecontent.h>

#include "dvnetcontentaccess_p.h"
#include "ui_onlinecontentwidget.h"

#include <TQWidgets/tqmessages.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace {

// The list model's columns, in the order of the flags that hide them.
constexpr int flaggedColumns[] = {4, 1, 2, 3, 0, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int descriptionColumn = 0;
constexpr int lastModifiedColumn = 12;
constexpr int boldWeight = 75;

const QString available = QStringLiteral("available");
const QString done = QStringLiteral("done");

// Either status keeps the delayed refresh armed, so the list goes on being read again until no
// entry is in this state.
bool isBeingMade(const DVNetData &entry)
{
    return entry.status() == QLatin1String("requested") || entry.status() == QLatin1String("inProgress");
}

} // namespace

class DVNetOnlineContentPrivate
{
public:
    explicit DVNetOnlineContentPrivate(QObject *owner)
        : access(owner, dvn::PellarDevice)
    {
    }

    Ui::OnlineContentWidget ui;
    // Connection, device type and UID, cache folder and caching switch.
    DVNetContentAccess access;
    QString deviceSerial;
    dvn::DataType dataTypes = dvn::CommonData | dvn::CustomData | dvn::CustomCatalogData;
    dvn::ContentType contentTypes = dvn::Firmware | dvn::PdfDocument;
    bool hideConnectionWarning = false;
    // The wanted set, kept apart from the table because a new model resets the header and the set
    // has to be applied again.
    DVNetOnlineContent::Columns hiddenColumns;
    QSortFilterProxyModel proxyModel;
    // The model is a child of the widget and is replaced on each refresh; the guard turns null if
    // it is deleted elsewhere.
    QPointer<DVNetDataListModel> listModel;
    // At most one refresh waits for entries being made: a new one restarts it.
    QTimer pendingRefresh;
    // Kept so that a change of connection can drop the signal of the previous driver.
    QMetaObject::Connection authentication;
    // Calls in progress; the controls are usable again when none is left.
    int locks = 0;
};

DVNetOnlineContent::DVNetOnlineContent(QWidget *parent)
    : QWidget(parent)
    , d(new DVNetOnlineContentPrivate(this))
{
    // Must come first: it creates the controls used below and connects the slots named
    // on_<object>_<signal> by name. Renaming such a slot or its control breaks the connection
    // without a compile error.
    d->ui.setupUi(this);
    d->ui.lblContentError->hide();
    d->ui.tblOnlineContent->setModel(&d->proxyModel);
    d->ui.tblOnlineContent->horizontalHeader()->setSortIndicator(lastModifiedColumn, Qt::DescendingOrder);
    d->pendingRefresh.setSingleShot(true);
    QObject::connect(&d->pendingRefresh, &QTimer::timeout, this, [this] {
        // Never inside another call: the refresh waits for it to end.
        if (d->locks > 0)
            d->pendingRefresh.start(PendingEntryRefreshDelay);
        else
            on_btnRefreshContent_clicked();
    });
    // The handle keeps the connection alive while the first calls run.
    const DVNetClient client = DVNetClient::client(d->access.connectionName, false);
    // The next call already runs a complete check and refresh, so the widget may be gone before
    // attach() is reached.
    QPointer<DVNetOnlineContent> self(this);
    // The device type is already set in the access object; the setter is called because it also
    // fills in the cache folder and loads the first list.
    setDeviceType(dvn::PellarDevice);
    if (self)
        attach();
}

DVNetOnlineContent::~DVNetOnlineContent()
{
    // The driver can outlive the widget. Cutting the signal here keeps it from reaching a slot
    // while the members are being torn down.
    QObject::disconnect(d->authentication);
    // The table goes with the form after the proxy it shows; detach it
    // first so that it never looks at a model being destroyed.
    d->ui.tblOnlineContent->setModel(nullptr);
    delete d->listModel.data();
}

dvn::DeviceType DVNetOnlineContent::deviceType() const { return d->access.deviceType; }
dvn::DataType DVNetOnlineContent::dataTypes() const { return d->dataTypes; }
dvn::ContentType DVNetOnlineContent::contentTypes() const { return d->contentTypes; }
bool DVNetOnlineContent::hideConnectionWarning() const { return d->hideConnectionWarning; }
bool DVNetOnlineContent::caching() const { return d->access.caching; }
QString DVNetOnlineContent::connectionName() const { return d->access.connectionName; }
QString DVNetOnlineContent::deviceUID() const { return d->access.deviceUID; }
QString DVNetOnlineContent::deviceSerial() const { return d->deviceSerial; }
QString DVNetOnlineContent::cacheDirectory() const { return d->access.cacheDirectory; }
bool DVNetOnlineContent::isRefreshPending() const { return d->pendingRefresh.isActive(); }

// Reads the table itself rather than the stored set, so columns hidden by other means count too.
// The bit position is the index into flaggedColumns: hidden table columns 4 and 0 sit at indexes 0
// and 4 and give 1 | 16 = 17.
DVNetOnlineContent::Columns DVNetOnlineContent::hiddenColumns() const
{
    Columns columns;
    for (int bit = 0; bit < int(std::size(flaggedColumns)); ++bit) {
        if (d->ui.tblOnlineContent->isColumnHidden(flaggedColumns[bit]))
            columns |= Column(1 << bit);
    }
    return columns;
}

// Moves the subscription to the driver of the current connection. The signal only reports later
// changes, so the present state is fed through the same slot by hand, which also checks the device
// and loads the list.
void DVNetOnlineContent::attach()
{
    QObject::disconnect(d->authentication);
    const DVNetClient client = DVNetClient::client(d->access.connectionName, false);
    d->authentication = connect(client.driver(), &DVNetDriver::authenticationChanged, this,
                                &DVNetOnlineContent::authenticationChanged);
    authenticationChanged(client.driver()->isAuthenticated());
}

void DVNetOnlineContent::setConnectionName(QString connectionName)
{
    d->access.connectionName = connectionName;
    QPointer<DVNetOnlineContent> self(this);
    attach();
    if (self)
        refreshContent(true);
}

// The result says whether the widget still exists, not whether the check or the refresh succeeded.
// After false a caller must not touch a member, not even to release its lock.
bool DVNetOnlineContent::checkAndRefresh()
{
    QPointer<DVNetOnlineContent> self(this);
    checkDeviceRegistration();
    if (!self)
        return false;
    refreshContent(true);
    return self;
}

void DVNetOnlineContent::setDeviceUID(QString uid)
{
    d->access.deviceUID = uid;
    checkAndRefresh();
}

// Needs no refresh: the serial is only passed on when the next registration check finds that
// ownership has to be requested.
void DVNetOnlineContent::setDeviceSerial(QString serial)
{
    d->deviceSerial = serial;
}

void DVNetOnlineContent::setDeviceType(dvn::DeviceType type)
{
    d->access.deviceType = type;
    // Set before the refresh below, which works through the same access object.
    d->access.cacheDirectory = DVNetContentAccess::offlineContentFolder();
    checkAndRefresh();
}

void DVNetOnlineContent::setDataTypes(dvn::DataType types)
{
    d->dataTypes = types;
    refreshContent(true);
}

void DVNetOnlineContent::setContentTypes(dvn::ContentType types)
{
    d->contentTypes = types;
    refreshContent(true);
}

void DVNetOnlineContent::setCaching(bool caching)
{
    d->access.caching = caching;
    refreshContent(true);
}

void DVNetOnlineContent::setHideConnectionWarning(bool hide)
{
    d->hideConnectionWarning = hide;
    d->ui.frmConnectionWarning->setVisible(!hide);
}

// The inverse of hiddenColumns(): bit 0 hides table column 4, bit 4 hides column 0. The VAT note
// only makes sense beside prices, so it goes with the price column.
void DVNetOnlineContent::setHiddenColumns(DVNetOnlineContent::Columns columns)
{
    d->hiddenColumns = columns;
    for (int bit = 0; bit < int(std::size(flaggedColumns)); ++bit)
        d->ui.tblOnlineContent->setColumnHidden(flaggedColumns[bit], columns.testFlag(Column(1 << bit)));
    d->ui.lblPricesIncludeVAT->setVisible(!columns.testFlag(PriceColumn));
}

// Runs on each change reported by the driver and once from attach(). The outer lock spans the
// refresh, so the controls stay disabled until the new list is in place.
void DVNetOnlineContent::authenticationChanged(bool isAuthenticated)
{
    d->ui.frmConnectionWarning->setVisible(!d->hideConnectionWarning && !isAuthenticated);
    QPointer<DVNetOnlineContent> self(this);
    checkDeviceRegistration();
    if (!self)
        return;
    lockContentSection(true);
    if (!self)
        return;
    refreshContent(true);
    if (!self)
        return;
    lockContentSection(false);
}

// Asks the service how the device stands with the account and passes the answer to the
// registration panel. Without a device UID there is nothing to ask, and the panel's frame is
// hidden.
void DVNetOnlineContent::checkDeviceRegistration()
{
    const DVNetClient client = DVNetClient::client(d->access.connectionName, false);
    d->ui.frmRegistration->setVisible(client.isAuthenticated() && !d->access.deviceUID.isEmpty());
    if (d->access.deviceUID.isEmpty())
        return;

    QPointer<DVNetOnlineContent> self(this);
    // Initialised because a driver that fails may leave them untouched.
    bool exists = false, selfRegistered = false, takeOwnership = false, requestOwnership = false;
    setBusy(true);
    const bool answered = client.driver()->checkDevice(int(d->access.deviceType), d->access.deviceUID, exists,
                                                       selfRegistered, takeOwnership, requestOwnership);
    // Leaving without setBusy(false) is right here: the lock count went with the widget.
    if (!self)
        return;
    setBusy(false);

    DVNetDeviceRegistration *registration = d->ui.dvnetDeviceRegistration;
    // The first match wins, so a device that offers both taking and requesting ownership is shown
    // as one to take. A failed call, an unknown device and a known one with no flag set all end as
    // an error.
    if (!answered || !exists)
        registration->setRegistrationStatus(DVNetDeviceRegistration::RegistrationError, QString());
    else if (selfRegistered)
        registration->setRegistrationStatus(DVNetDeviceRegistration::SelfRegistered, QString());
    else if (takeOwnership)
        registration->setRegistrationStatus(DVNetDeviceRegistration::TakeOwnership, QString());
    else if (requestOwnership)
        registration->setRegistrationStatus(DVNetDeviceRegistration::RequestOwnership, d->deviceSerial);
    else
        registration->setRegistrationStatus(DVNetDeviceRegistration::RegistrationError, QString());
}

// Counts nested calls instead of switching a flag. A click on refresh takes the count to 1, the
// device check to 2 and back to 1, the list query likewise, and the final unlock to 0; only then
// are the controls enabled. The lower bound of 0 keeps a surplus release from cancelling a later
// lock.
void DVNetOnlineContent::setBusy(bool busy)
{
    d->locks = qMax(0, d->locks + (busy ? 1 : -1));
    const bool usable = d->locks == 0;
    d->ui.tblOnlineContent->setEnabled(usable);
    d->ui.btnRefreshContent->setEnabled(usable);
    d->ui.dvnetDeviceRegistration->setEnabled(usable);
    setCursor(usable ? Qt::ArrowCursor : Qt::WaitCursor);
}

// Processing events can run other handlers, including ones that destroy the widget. Callers
// therefore check their guard afterwards, and nothing here may follow the call.
void DVNetOnlineContent::lockContentSection(bool lock)
{
    setBusy(lock);
    // Lets the change be painted before a call blocks.
    QCoreApplication::processEvents();
}

// Rebuilds the whole list from the driver's answer and the local cache. Callers that go on using
// the widget must check that it still exists.
void DVNetOnlineContent::refreshContent(bool resizeColumnsToContents)
{
    const DVNetClient client = DVNetClient::client(d->access.connectionName, false);
    QPointer<DVNetOnlineContent> self(this);
    setBusy(true);
    const QList<DVNetDataDescriptor> answer = client.driver()->getDataList(
        d->dataTypes, d->access.deviceType, d->access.deviceUID, d->contentTypes, false);
    if (!self)
        return;
    setBusy(false);

    // A list that could not be read says why, as long as someone is logged
    // on (the connection warning covers everybody else).
    const DVNetError error = client.lastError();
    // An empty answer without a valid error is simply an empty list and shows no message.
    const bool failed = answer.isEmpty() && error.isValid() && client.isAuthenticated();
    d->ui.lblContentError->setText(failed ? tr("The list of online content could not be loaded (%1).")
                                                .arg(error.text())
                                          : QString());
    d->ui.lblContentError->setVisible(failed);

    QList<DVNetData> entries;
    for (const DVNetDataDescriptor &descriptor : answer)
        entries << DVNetData(descriptor, QByteArray());
    // Runs after a failed or empty answer too, so the cache is consulted even when the service
    // gave nothing. It works on the list in place, so it has to come before the model is built.
    d->access.mergeCache(entries);

    auto *model = new DVNetDataListModel(entries);
    model->setParent(this);
    // The old list goes once control is back in the event loop, after the
    // proxy has let go of it.
    QPointer<DVNetDataListModel> old = d->listModel;
    // entryAt() maps through the proxy into this model, so the two must change together, with no
    // event processing in between.
    d->listModel = model;
    d->proxyModel.setSourceModel(model);
    if (old)
        old->deleteLater();
    // A new source resets the header: hide the columns again.
    setHiddenColumns(d->hiddenColumns);
    // The list goes back to description order on each refresh, whatever order it had before.
    d->proxyModel.sort(descriptionColumn, Qt::AscendingOrder);

    // The timer is single-shot, so each refresh decides afresh whether another one follows. This
    // looks at the merged entries, not at the raw answer.
    if (std::any_of(entries.cbegin(), entries.cend(), isBeingMade))
        d->pendingRefresh.start(PendingEntryRefreshDelay);
    else
        d->pendingRefresh.stop();
    // A refresh after an action passes false, which keeps the column widths the user has set.
    if (resizeColumnsToContents)
        d->ui.tblOnlineContent->resizeColumnsToContents();
}

// Serves both the button and the delayed refresh. The lock is released only if the widget survived
// both steps.
void DVNetOnlineContent::on_btnRefreshContent_clicked()
{
    QPointer<DVNetOnlineContent> self(this);
    lockContentSection(true);
    if (self && checkAndRefresh())
        lockContentSection(false);
}

// The registration and the list are read again whether or not the device was taken, under one
// lock.
void DVNetOnlineContent::on_dvnetDeviceRegistration_takeOwnership()
{
    QPointer<DVNetOnlineContent> self(this);
    lockContentSection(true);
    if (!self)
        return;
    const DVNetClient client = DVNetClient::client(d->access.connectionName, false);
    const bool taken = client.driver()->takeDeviceOwnership(int(d->access.deviceType), d->access.deviceUID);
    if (!self)
        return;
    if (!taken) {
        // Read before any further driver call can replace the error.
        const DVNetError error = client.lastError();
        QString text = tr("The device could not be registered to your account.");
        if (error.isValid())
            text += QStringLiteral("\n\n") + error.text();
        showCritical(tr("Error"), text);
        if (!self)
            return;
    }
    if (checkAndRefresh())
        lockContentSection(false);
}

// Table indexes belong to the proxy and must be mapped to the list model first. A missing model or
// an invalid index gives a default entry, which callers filter out with isValid().
DVNetData DVNetOnlineContent::entryAt(const QModelIndex &index) const
{
    if (!d->listModel || !index.isValid())
        return DVNetData();
    return d->listModel->dataAt(d->proxyModel.mapToSource(index));
}

// Order matters: the first action is the default, shown bold in the menu and run by a double
// click. With caching on and a writable folder, an entry that is cached but not up to date gives
// DownloadAndOpen, OpenLocal, RemoveLocalData. An error message adds ShowError at the end, so it
// comes first only when nothing else is possible.
QList<DVNetOnlineContent::Action> DVNetOnlineContent::actionsFor(const DVNetData &entry) const
{
    QList<Action> actions;
    const int flags = entry.cacheState();
    // With caching switched off the cache flags no longer count, and the entry's status alone
    // decides between requesting and opening remotely.
    const bool cacheable = d->access.caching && (flags & DVNetData::CanCache);
    // Where no copy can be kept (no folder, or none that can be written),
    // the document is opened without one instead.
    const auto fetch = [this] { return d->access.canKeepCopies() ? DownloadAndOpen : OpenRemote; };
    if (cacheable && (flags & DVNetData::LocallyCachedOnly))
        actions << OpenLocal << RemoveLocalData;
    else if (cacheable && (flags & DVNetData::IsCached) && (flags & DVNetData::IsUpToDate))
        actions << OpenLocal << RemoveLocalData;
    else if (cacheable && (flags & DVNetData::IsCached))
        actions << fetch() << OpenLocal << RemoveLocalData;
    else if (cacheable)
        actions << fetch();
    else if (entry.status() == available)
        actions << Request;
    else if (entry.status() == done)
        actions << OpenRemote;
    if (!entry.error().isEmpty())
        actions << ShowError;
    return actions;
}

// One action can carry different labels: DownloadAndOpen reads "Update and open..." when a copy
// exists and "Download and open..." when none does.
QString DVNetOnlineContent::actionText(Action action, const DVNetData &entry) const
{
    const int flags = entry.cacheState();
    switch (action) {
    case OpenLocal:
        if (flags & DVNetData::LocallyCachedOnly)
            return tr("Open local copy...");
        return (flags & DVNetData::IsUpToDate) ? tr("Open...") : tr("Open outdated local copy...");
    case RemoveLocalData:
        return tr("Delete local copy");
    case DownloadAndOpen:
        return (flags & DVNetData::IsCached) ? tr("Update and open...") : tr("Download and open...");
    case Request:
        return tr("Request");
    case OpenRemote:
        return entry.contentType() == dvn::Firmware ? tr("Update firmware...") : tr("Open on the fly...");
    case ShowError:
        return tr("Show Error");
    }
    return QString();
}

// Blocks in the menu's own event loop and returns null when the menu is closed without a choice.
QAction *DVNetOnlineContent::execContextMenu(QMenu *menu, const QPoint &globalPosition)
{
    return menu->exec(globalPosition);
}

void DVNetOnlineContent::on_tblOnlineContent_customContextMenuRequested(const QPoint &position)
{
    // The entry is a copy, so it stays usable if a refresh replaces the model while the menu is
    // open. A click outside the rows gives an invalid index and ends at the next test.
    const DVNetData entry = entryAt(d->ui.tblOnlineContent->indexAt(position));
    if (!entry.DVNetDataDescriptor::isValid())
        return;
    const QList<Action> actions = actionsFor(entry);
    if (actions.isEmpty())
        return;

    // The menu is the widget's child: if the widget goes while the menu is
    // open, the menu goes with it.
    QPointer<QMenu> menu = new QMenu(this);
    for (int i = 0; i < actions.size(); ++i) {
        if (actions.at(i) == ShowError)
            menu->addSeparator();
        QAction *item = menu->addAction(actionText(actions.at(i), entry));
        item->setData(int(actions.at(i)));
        // Marks the action a double click would run; ShowError is left out in both places.
        if (i == 0 && actions.at(i) != ShowError) {
            QFont font = item->font();
            font.setWeight(boldWeight);
            item->setFont(font);
        }
    }
    QPointer<DVNetOnlineContent> self(this);
    QAction *chosen = execContextMenu(menu, d->ui.tblOnlineContent->viewport()->mapToGlobal(position));
    if (!self)
        return;
    // Read before the menu is deleted, because the chosen item belongs to the menu. -1 stands for
    // no choice.
    const int action = chosen ? chosen->data().toInt() : -1;
    delete menu.data();
    if (action >= 0)
        runAction(Action(action), entry);
}

void DVNetOnlineContent::on_tblOnlineContent_doubleClicked(const QModelIndex &index)
{
    const DVNetData entry = entryAt(index);
    if (!entry.DVNetDataDescriptor::isValid())
        return;
    const QList<Action> actions = actionsFor(entry);
    if (!actions.isEmpty() && actions.first() != ShowError)
        runAction(actions.first(), entry);
}

// Runs one action under a lock and reloads the list if the action changed what it shows. The entry
// is taken by value: the handlers may modify it, and a refresh replaces the model it came from.
void DVNetOnlineContent::runAction(Action action, DVNetData entry)
{
    QPointer<DVNetOnlineContent> self(this);
    lockContentSection(true);
    if (!self)
        return;
    bool changed = false;
    switch (action) {
    case OpenLocal:
        // A copy that is gone or changed is shown as it now is.
        changed = !openLocal(entry);
        break;
    case RemoveLocalData:
        changed = removeLocalData(entry);
        break;
    case DownloadAndOpen:
        changed = downloadAndOpen(entry);
        break;
    case Request:
        changed = request(entry);
        break;
    case OpenRemote:
        // The result is not needed, since opening remotely gives the list nothing new to show.
        openRemote(entry);
        break;
    case ShowError:
        showError(entry);
        break;
    }
    if (!self)
        return;
    if (changed) {
        refreshContent(false);
        if (!self)
            return;
    }
    lockContentSection(false);
}

// Adds the reason for an outcome below the general message, separated by a blank line. An outcome
// without a case, or a service failure without a valid error, shows the general message alone.
void DVNetOnlineContent::reportFailure(const QString &what, int outcome)
{
    QString reason;
    switch (outcome) {
    case DVNetContentAccess::ServiceFailed: {
        const DVNetError error = d->access.error();
        if (error.isValid())
            reason = error.text();
        break;
    }
    case DVNetContentAccess::EmptyData:
        reason = tr("The service sent no data.");
        break;
    case DVNetContentAccess::ChecksumMismatch:
        reason = tr("The data do not match their checksum; nothing was kept or opened.");
        break;
    case DVNetContentAccess::CacheWriteFailed:
        reason = tr("The folder of local copies could not be changed: %1").arg(d->access.cacheDirectory);
        break;
    case DVNetContentAccess::NoCacheFolder:
        reason = tr("The system names no folder for local copies.");
        break;
    default:
        break;
    }
    showCritical(tr("Error"), reason.isEmpty() ? what : what + QStringLiteral("\n\n") + reason);
}

bool DVNetOnlineContent::request(const DVNetData &entry)
{
    const DVNetContentAccess::Outcome outcome = d->access.request(entry);
    // On this outcome the method leaves at once, without a message box or any use of a member.
    if (outcome == DVNetContentAccess::Gone)
        return false;
    if (outcome != DVNetContentAccess::Done)
        reportFailure(tr("The entry could not be requested."), outcome);
    // Compares a local variable, so this holds even if the widget was destroyed while the message
    // box was open.
    return outcome == DVNetContentAccess::Done;
}

bool DVNetOnlineContent::openRemote(const DVNetData &entry)
{
    QByteArray bytes;
    const DVNetContentAccess::Outcome outcome = d->access.fetch(entry, &bytes);
    if (outcome == DVNetContentAccess::Gone)
        return false;
    if (outcome != DVNetContentAccess::Done) {
        reportFailure(tr("The download failed."), outcome);
        return false;
    }
    // A receiver may destroy the widget, so no member is used after the signal.
    emit contentReady(entry, bytes);
    return true;
}

// Hands over a file path rather than bytes. An empty path means there is no copy to open; the user
// is told only if the entry was listed as cached and the cache is usable, otherwise the method
// just returns false.
bool DVNetOnlineContent::openLocal(const DVNetData &entry)
{
    const QString file = d->access.localFile(entry);
    if (file.isEmpty()) {
        const int flags = entry.cacheState();
        if (d->access.cacheUsable() && (flags & DVNetData::CanCache) && (flags & DVNetData::IsCached))
            showCritical(tr("Error"), tr("The local copy is gone or has been changed since the list was made; "
                                         "nothing was opened."));
        return false;
    }
    emit cachedContentReady(entry, file);
    return true;
}

// The same entry object goes through the download and on to openLocal(), so the lookup of the file
// sees whatever the download changed in it.
bool DVNetOnlineContent::downloadAndOpen(DVNetData &entry)
{
    const DVNetContentAccess::Outcome outcome = d->access.download(entry);
    if (outcome == DVNetContentAccess::Gone)
        return false;
    if (outcome != DVNetContentAccess::Done) {
        reportFailure(tr("The download failed."), outcome);
        return false;
    }
    return openLocal(entry);
}

// True only after a successful deletion, which makes runAction() reload the list; a failure is
// reported and leaves the list as it is.
bool DVNetOnlineContent::removeLocalData(DVNetData &entry)
{
    const DVNetContentAccess::Outcome outcome = d->access.removeLocal(entry);
    if (outcome != DVNetContentAccess::Done)
        reportFailure(tr("The local copy could not be deleted."), outcome);
    return outcome == DVNetContentAccess::Done;
}

void DVNetOnlineContent::showError(const DVNetDataDescriptor &entry)
{
    if (!entry.error().isEmpty())
        showCritical(tr("Error"), entry.error());
}

void DVNetOnlineContent::showCritical(const QString &title, const QString &text)
{
    // The widget may be destroyed while the box waits; the box goes with it.
    TQMessages::show(this, QMessageBox::Critical, title, text);
}

void DVNetOnlineContent::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        d->ui.retranslateUi(this);
        // Texts set from code, such as the load error, are not covered by retranslateUi(), so the
        // list is built again. This queries the service once more.
        refreshContent(true);
    }
}
