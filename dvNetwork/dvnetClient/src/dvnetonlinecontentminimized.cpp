/*
 * Presents a device's content from the online service as a combo box inside a stack of pages, and
 * hands the chosen firmware to the host through signals. Property changes lead to
 * checkDeviceRegistration, which picks the page, and to refreshContent, which rebuilds the list
 * model behind a filtering and sorting proxy. The selected entry's status decides whether the
 * button downloads, flashes or stays hidden. Flashing takes a confirmation page first; then the
 * bytes are fetched and contentReady is emitted, and the host reports back through the progress
 * and rejection methods. Service calls and processEvents may let other code run and destroy the
 * widget, so a QPointer to it is tested after many of them.
 */
#include <dvnetClient/dvnetclient.h>
#include <dvnetClient/dvnetflashrefusal.h>
#include <dvnetClient/dvnetonlinecontentminimized.h>

#include "dvnetcontentaccess_p.h"
#include "ui_dvnetonlinecontentminimized.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTimer>

namespace {

// The list model's column that holds an entry's feature mask.
constexpr int featuresColumn = 13;
// Bit of the beta feature, offered only to testers and staff.
constexpr uint betaFeature = 0x8000;
// The service's list is asked this often before an empty answer is taken.
constexpr int listAttempts = 3;
// Where the notice of a device owned by someone else takes the serial.
const QString serialPlaceholder = QStringLiteral("000000000000");

// A button without the "active" property yields an invalid QVariant, which converts to false, so
// it counts as inactive.
bool isActive(const QAbstractButton *box)
{
    return box->property("active").toBool();
}

} // namespace

class DVNetOnlineContentMinimizedPrivate
{
public:
    explicit DVNetOnlineContentMinimizedPrivate(QObject *owner)
        : access(owner, dvn::TarvoDevice)
    {
    }

    Ui::DVNetOnlineContentMinimizedWidget ui;
    // Connection, device type and UID, cache folder and caching switch.
    DVNetContentAccess access;
    QString deviceSerial;
    QString deviceVersion;
    // Zero stands for unknown features: prepareContentPage then ticks the active boxes instead of
    // clearing them.
    uint deviceFeatures = 0;
    dvn::DataType dataTypes = dvn::CustomData;
    dvn::ContentType contentTypes = dvn::Firmware;
    bool hideConnectionWarning = false;
    QSortFilterProxyModel proxyModel;
    // Becomes null by itself once the model is deleted, which is why users of the list test it
    // first.
    QPointer<DVNetDataListModel> listModel;
    // The entry the user confirmed with "Flash to device".
    DVNetData confirmedEntry;
    // Set when the host refuses what contentReady delivered.
    bool flashRefused = false;
    // Single shot, and starting it again restarts the wait, so repeated selections of a pending
    // entry lead to one refresh.
    QTimer pendingRefresh;
};

DVNetOnlineContentMinimized::DVNetOnlineContentMinimized(QWidget *parent)
    : QWidget(parent)
    , d(new DVNetOnlineContentMinimizedPrivate(this))
{
    // Has to come first, since the lines below reach into widgets that setupUi creates.
    d->ui.setupUi(this);
    d->ui.cb_onlineContent->setModel(&d->proxyModel);
    d->ui.pgrBar_updateProgress->hide();
    d->pendingRefresh.setSingleShot(true);
    QObject::connect(&d->pendingRefresh, &QTimer::timeout, this, [this] { refreshContent(); });
    // The handle keeps the connection alive while the first check runs.
    const DVNetClient client = DVNetClient::client(d->access.connectionName, false);
    // Also runs the first registration check and fills the list, so the service is already asked
    // during construction.
    setDeviceType(dvn::TarvoDevice);
}

DVNetOnlineContentMinimized::~DVNetOnlineContentMinimized()
{
    // The combo box goes with the form after the proxy it shows; detach it
    // first so that it never looks at a model being destroyed.
    d->ui.cb_onlineContent->setModel(new QSortFilterProxyModel(d->ui.cb_onlineContent));
    // The model is a child of this widget, but it is deleted here while the combo box no longer
    // shows it. If it is already gone the pointer is null and delete does nothing.
    delete d->listModel.data();
}

dvn::DeviceType DVNetOnlineContentMinimized::deviceType() const { return d->access.deviceType; }
dvn::DataType DVNetOnlineContentMinimized::dataTypes() const { return d->dataTypes; }
dvn::ContentType DVNetOnlineContentMinimized::contentTypes() const { return d->contentTypes; }
bool DVNetOnlineContentMinimized::hideConnectionWarning() const { return d->hideConnectionWarning; }
bool DVNetOnlineContentMinimized::caching() const { return d->access.caching; }
QString DVNetOnlineContentMinimized::connectionName() const { return d->access.connectionName; }
QString DVNetOnlineContentMinimized::deviceUID() const { return d->access.deviceUID; }
QString DVNetOnlineContentMinimized::deviceSerial() const { return d->deviceSerial; }
QString DVNetOnlineContentMinimized::deviceVersion() const { return d->deviceVersion; }
uint DVNetOnlineContentMinimized::deviceFeatures() const { return d->deviceFeatures; }
QString DVNetOnlineContentMinimized::cacheDirectory() const { return d->access.cacheDirectory; }
bool DVNetOnlineContentMinimized::featureMode() const { return m_featureMode; }

DVNetOnlineContentMinimized::Page DVNetOnlineContentMinimized::currentPage() const
{
    // The cast relies on the Page enumerators having the same order as the pages in the form.
    return Page(d->ui.stackedWidget_registrationWarning->currentIndex());
}

// Replaces the cache folder as well, then checks the registration before the list is loaded for
// the new type.
void DVNetOnlineContentMinimized::setDeviceType(dvn::DeviceType type)
{
    d->access.deviceType = type;
    d->access.cacheDirectory = DVNetContentAccess::offlineContentFolder();
    checkDeviceRegistration();
    refreshContent();
}

void DVNetOnlineContentMinimized::setDataTypes(dvn::DataType types)
{
    d->dataTypes = types;
    refreshContent();
}

void DVNetOnlineContentMinimized::setContentTypes(dvn::ContentType types)
{
    d->contentTypes = types;
    refreshContent();
}

void DVNetOnlineContentMinimized::setHideConnectionWarning(bool hide)
{
    d->hideConnectionWarning = hide;
}

void DVNetOnlineContentMinimized::setCaching(bool caching)
{
    d->access.caching = caching;
    refreshContent();
}

void DVNetOnlineContentMinimized::setConnectionName(const QString &name)
{
    d->access.connectionName = name;
    refreshContent();
}

// With a user signed in, an empty UID leads to the error page, because there is no device to ask
// the service about.
void DVNetOnlineContentMinimized::setDeviceUID(const QString &uid)
{
    d->access.deviceUID = uid;
    checkDeviceRegistration();
    refreshContent();
}

void DVNetOnlineContentMinimized::setDeviceSerial(const QString &serial)
{
    d->deviceSerial = serial;
    // The notice is rich text: the serial goes in as text, never as markup.
    QLabel *notice = d->ui.lbl_registered_to_anotherone;
    QString text = notice->text();
    text.replace(serialPlaceholder, serial.toHtmlEscaped());
    notice->setText(text);
}

// Stored without touching the page; prepareContentPage copies it to the label. Set it before the
// call that triggers the registration check, such as setDeviceUID.
void DVNetOnlineContentMinimized::setDeviceVersion(const QString &version)
{
    d->deviceVersion = version;
}

// Like the version, this reaches the check boxes when prepareContentPage next runs, so it too
// belongs before the registration check.
void DVNetOnlineContentMinimized::setDeviceFeatures(uint features)
{
    d->deviceFeatures = features;
}

// Offers the boxes whose "value" shares a bit with the mask: mask 0x3 shows values 1 and 2 and
// hides 4. Mask 0 hides them and leaves feature mode. The list keeps its current filter until
// refreshContent runs.
void DVNetOnlineContentMinimized::showFeatures(uint mask)
{
    const auto boxes = d->ui.btngpr_features->buttons();
    for (QAbstractButton *box : boxes) {
        const QVariant value = box->property("value");
        // Buttons without a "value" carry no feature bit and keep their visibility and state.
        if (!value.isValid())
            continue;
        const bool offered = (value.toUInt() & mask) != 0;
        box->setVisible(offered);
        box->setProperty("active", offered);
    }
    m_featureMode = mask != 0;
    d->ui.lbl_features->setVisible(mask != 0);
}

void DVNetOnlineContentMinimized::showFirmwareUpdateProgress(int progress)
{
    d->ui.pb_flashToDevice->hide();
    d->ui.pgrBar_updateProgress->show();
    d->ui.lbl_update_status->show();
    if (progress == 0) {
        d->ui.pgrBar_updateProgress->setValue(0);
        d->ui.lbl_update_status->setText(tr("Starting update..."));
    } else if (progress < 100) {
        d->ui.pgrBar_updateProgress->setValue(progress);
        d->ui.lbl_update_status->setText(tr("Update in progress..."));
    } else if (progress == 100) {
        d->ui.pgrBar_updateProgress->setValue(100);
        d->ui.lbl_update_status->setText(tr("Finished!"));
    } else {
        // Any value above 100 signals failure; the bar stays where the last report left it.
        d->ui.lbl_update_status->setText(tr("Error :-("));
    }
}

void DVNetOnlineContentMinimized::hideFirmwareUpdateProgress()
{
    d->ui.pb_flashToDevice->setEnabled(true);
    d->ui.pb_flashToDevice->show();
    d->ui.pgrBar_updateProgress->hide();
    d->ui.lbl_update_status->hide();
}

// May be called from inside the contentReady signal. The flag tells on_pb_start_update_clicked,
// still waiting for that signal to return, not to lock the controls again.
void DVNetOnlineContentMinimized::showFirmwareRejected(const QString &reason)
{
    d->flashRefused = true;
    hideFirmwareUpdateProgress();
    d->ui.cb_onlineContent->setEnabled(true);
    d->ui.lbl_update_status->setText(reason);
    // Must follow hideFirmwareUpdateProgress, which hides this label; otherwise the reason would
    // not be seen.
    d->ui.lbl_update_status->show();
}

void DVNetOnlineContentMinimized::authenticationChanged(bool)
{
    QPointer<DVNetOnlineContentMinimized> self(this);
    checkDeviceRegistration();
    if (!self)
        return;
    // Locking processes pending events, which can destroy the widget, hence the test after it as
    // after the service calls.
    lockContentSection(true);
    if (!self)
        return;
    refreshContent();
    if (!self)
        return;
    lockContentSection(false);
}

// Picks the page from the service's answer. The flags are tested in a fixed order, so a device
// registered to this user gets the content page even if other flags are set as well.
void DVNetOnlineContentMinimized::checkDeviceRegistration()
{
    const DVNetClient client = DVNetClient::client(d->access.connectionName, false);
    // Without a signed-in user nothing can be asked, and the current page stays as it is.
    if (!client.isAuthenticated())
        return;
    QStackedWidget *pages = d->ui.stackedWidget_registrationWarning;
    if (d->access.deviceUID.isEmpty()) {
        pages->setCurrentIndex(ErrorPage);
        return;
    }
    QPointer<DVNetOnlineContentMinimized> self(this);
    bool exists = false, selfRegistered = false, takeOwnership = false, requestOwnership = false,
         moveRequested = false;
    const bool answered =
        client.driver()->checkDeviceRegistration(int(d->access.deviceType), d->access.deviceUID, exists,
                                                 selfRegistered, takeOwnership, requestOwnership, moveRequested);
    if (!self)
        return;
    // A call that failed says nothing about the device, so the flags are not looked at.
    if (!answered) {
        pages->setCurrentIndex(ErrorPage);
        return;
    }
    // The adapter is served even when the service does not know it.
    const Page unknown = d->access.deviceType == dvn::ZephlinkDevice ? ContentPage : ErrorPage;
    if (!exists) {
        pages->setCurrentIndex(unknown);
    } else if (selfRegistered) {
        // Filled before it is shown, so that the page does not appear with the former version and
        // features.
        prepareContentPage();
        pages->setCurrentIndex(ContentPage);
    } else if (takeOwnership) {
        pages->setCurrentIndex(RegisterDevicePage);
    } else if (requestOwnership) {
        pages->setCurrentIndex(MoveRegistrationPage);
    } else if (moveRequested) {
        pages->setCurrentIndex(WaitRegistrationPage);
    } else {
        pages->setCurrentIndex(unknown);
    }
}

void DVNetOnlineContentMinimized::prepareContentPage()
{
    d->ui.lbl_version->setText(d->deviceVersion);
    if (!m_featureMode)
        return;
    const auto boxes = d->ui.btngpr_features->buttons();
    for (QAbstractButton *box : boxes) {
        // The boxes are set by code here, not by the user, so their toggled signals are held back.
        const QSignalBlocker blocker(box);
        if (isActive(box)) {
            const uint value = box->property("value").toUInt();
            box->setEnabled(true);
            // All bits of the box's value must be present: with features 0x5, value 0x4 is ticked
            // and 0x2 is not. A value of 0x6 would also stay unticked, as just one of its two bits
            // is there.
            box->setChecked(d->deviceFeatures == 0 || (d->deviceFeatures & value) == value);
        } else {
            box->setEnabled(false);
            box->setChecked(false);
        }
    }
    DVNetClient client = DVNetClient::client(d->access.connectionName, false);
    QString status, role;
    QPointer<DVNetOnlineContentMinimized> self(this);
    const bool known = client.checkUser(client.userName(), status, role);
    if (!self || !known)
        return;
    // The beta box is opened after the service has confirmed the role, whatever mask showFeatures
    // was given. Marking it active lets refreshContent count it in the filter.
    if (role == QLatin1String("betaTester") || role == QLatin1String("administrator")
        || role == QLatin1String("factoryWorker")) {
        QAbstractButton *beta = d->ui.cb_beta;
        const QSignalBlocker blocker(beta);
        beta->setProperty("active", true);
        beta->show();
        beta->setEnabled(true);
        // Unlike the other boxes, beta stays unticked when the device features are 0, so it is not
        // preselected for a device with unknown features.
        beta->setChecked((d->deviceFeatures & betaFeature) != 0);
    }
}

// Callers lock before a blocking call and unlock after it. Both directions process events, so a
// caller that goes on using the widget must first test that it still exists.
void DVNetOnlineContentMinimized::lockContentSection(bool lock)
{
    d->ui.cb_onlineContent->setEnabled(!lock);
    setCursor(lock ? Qt::WaitCursor : Qt::ArrowCursor);
    // Lets the disabled box and the wait cursor be painted before the caller blocks.
    QCoreApplication::processEvents();
}

// Rebuilds the list from scratch: ask the service, merge the cache, swap the model, then filter,
// sort and select. The selection is kept by row number, not by entry, so the same row may show
// different content afterwards.
void DVNetOnlineContentMinimized::refreshContent(bool)
{
    QComboBox *combo = d->ui.cb_onlineContent;
    const int row = combo->currentIndex();
    const DVNetClient client = DVNetClient::client(d->access.connectionName, false);
    // Deletion is deferred because the proxy still uses the old model until setSourceModel below.
    if (d->listModel)
        d->listModel->deleteLater();

    QPointer<DVNetOnlineContentMinimized> self(this);
    QList<DVNetDataDescriptor> answer;
    // Stops at the first answer that has entries; after three empty ones it goes on with an empty
    // list.
    for (int attempt = 0; attempt < listAttempts && answer.isEmpty(); ++attempt) {
        answer = client.driver()->getDataList(d->dataTypes, d->access.deviceType, d->access.deviceUID,
                                              d->contentTypes, false);
        if (!self)
            return;
    }

    QList<DVNetData> entries;
    // Taken by value, because cropDescription changes the descriptor and the answer is const.
    for (DVNetDataDescriptor descriptor : qAsConst(answer)) {
        if (m_featureMode)
            descriptor.cropDescription();
        entries << DVNetData(descriptor, QByteArray());
    }
    // Must precede the model, which is built from the merged entries.
    d->access.mergeCache(entries);

    // Swapping the model moves the current index; blocked signals keep the selection handler from
    // running on a half-built list. The blocker lasts to the end of the method, so the handler is
    // called by hand below.
    const QSignalBlocker blocker(combo);
    auto *model = new DVNetDataListModel(entries);
    model->setParent(this);
    d->listModel = model;
    d->proxyModel.setSourceModel(model);
    if (m_featureMode) {
        uint sum = 0;
        const auto boxes = d->ui.btngpr_features->buttons();
        for (const QAbstractButton *box : boxes) {
            // The sum equals a bit mask as long as the boxes have distinct bits. Boxes 1 and 4
            // give 5, and the filter "^5$" passes entries whose column reads exactly 5, not 7 or
            // 15. With no box ticked it looks for 0.
            if (box->isChecked() && isActive(box))
                sum += box->property("value").toUInt();
        }
        d->proxyModel.setFilterKeyColumn(featuresColumn);
        d->proxyModel.setFilterRegularExpression(
            QRegularExpression(QStringLiteral("^%1$").arg(sum)));
    } else {
        // An empty expression lets every row through, which also removes a filter left from
        // feature mode.
        d->proxyModel.setFilterRegularExpression(QRegularExpression());
    }
    d->proxyModel.setSortCaseSensitivity(Qt::CaseSensitive);
    d->proxyModel.sort(0, Qt::DescendingOrder);

    // A row beyond the end of a shorter list leaves the combo box without a selection; its index
    // is then -1, which the handler answers by clearing the status.
    combo->setCurrentIndex(row == -1 ? 0 : row);
    if (combo->count() > 0) {
        on_cb_onlineContent_currentIndexChanged(combo->currentIndex());
    } else {
        d->ui.pb_flashToDevice->hide();
        d->ui.lbl_update_status->setText(tr("Please choose features and version!"));
    }
}

// Combo box rows are proxy rows, and filtering and sorting make them differ from the model's, so
// the row is mapped back. A missing model or a row out of range gives a default entry.
DVNetData DVNetOnlineContentMinimized::entryAtRow(int row) const
{
    if (!d->listModel || row < 0 || row >= d->proxyModel.rowCount())
        return DVNetData();
    return d->listModel->dataAt(d->proxyModel.mapToSource(d->proxyModel.index(row, 0)));
}

void DVNetOnlineContentMinimized::on_cb_onlineContent_currentIndexChanged(int row)
{
    QPushButton *flash = d->ui.pb_flashToDevice;
    flash->setEnabled(true);
    // Hidden first and shown again just for the states that offer an action, so an unknown status
    // leaves no button.
    flash->hide();
    if (!d->listModel || row < 0) {
        d->ui.lbl_update_status->setText(QString());
        return;
    }
    const DVNetData entry = entryAtRow(row);
    d->ui.lbl_update_status->setText(tr("\nStatus: ") + entry.status());
    d->ui.lbl_update_status->show();
    const QString status = entry.status().toLower();
    if (status.contains(QLatin1String("available"))) {
        flash->setText(tr("Download"));
        flash->show();
    } else if (status.contains(QLatin1String("done"))) {
        flash->setText(tr("Flash to device"));
        flash->show();
    } else if (status.contains(QLatin1String("requested")) || status.contains(QLatin1String("inprogress"))) {
        // The refresh ends by calling this handler again, so the list is polled for as long as the
        // selected entry stays pending.
        d->pendingRefresh.start(PendingEntryRefreshDelay);
    }
}

void DVNetOnlineContentMinimized::on_pb_flashToDevice_clicked()
{
    const int row = d->ui.cb_onlineContent->currentIndex();
    if (row < 0 || !d->listModel)
        return;
    // Copied before the lock, whose event processing could refresh the list and put another entry
    // in this row.
    const DVNetData entry = entryAtRow(row);
    m_rememberedRow = row;
    QPointer<DVNetOnlineContentMinimized> self(this);
    lockContentSection(true);
    if (!self)
        return;
    if (entry.status() == QLatin1String("available")) {
        if (request(entry) && self)
            refreshContent();
    } else if (entry.status() == QLatin1String("done")) {
        // Nothing is fetched yet; the copy waits for the start or cancel button on the
        // confirmation page.
        d->confirmedEntry = entry;
        d->ui.stackedWidget_registrationWarning->setCurrentIndex(StartUpdatePage);
    }
    if (self)
        lockContentSection(false);
}

void DVNetOnlineContentMinimized::on_pb_cancel_update_clicked()
{
    d->confirmedEntry = DVNetData();
    d->ui.stackedWidget_registrationWarning->setCurrentIndex(ContentPage);
}

void DVNetOnlineContentMinimized::on_pb_start_update_clicked()
{
    d->ui.stackedWidget_registrationWarning->setCurrentIndex(ContentPage);
    // The remembered row may hold another entry after a refresh: flash only
    // the entry the user confirmed, found again by its kind and id.
    const DVNetData confirmed = d->confirmedEntry;
    // Cleared at once, so one confirmation can start one flash at most.
    d->confirmedEntry = DVNetData();
    DVNetData entry;
    if (d->listModel && confirmed.DVNetDataDescriptor::isValid()) {
        // Searches the source model rather than the proxy, so the entry is found even if the
        // current filter hides it.
        for (int row = 0; row < d->listModel->rowCount(); ++row) {
            const DVNetData candidate = d->listModel->dataAt(d->listModel->index(row, 0));
            if (candidate.dataType() == confirmed.dataType() && candidate.id() == confirmed.id()) {
                entry = candidate;
                break;
            }
        }
    }
    // The status is tested again because a refresh may have changed it since the user confirmed.
    if (!entry.DVNetDataDescriptor::isValid() || entry.status() != QLatin1String("done")) {
        showFirmwareRejected(tr("The chosen firmware is no longer ready. Nothing was flashed; please choose "
                                "again."));
        return;
    }
    QPointer<DVNetOnlineContentMinimized> self(this);
    // Reset before openRemote, since the host may refuse while contentReady is still being
    // delivered.
    d->flashRefused = false;
    // The order matters: openRemote may destroy the widget, so self is tested before the flag is
    // read through d.
    if (openRemote(entry) && self && !d->flashRefused) {
        d->ui.pb_flashToDevice->setEnabled(false);
        d->ui.cb_onlineContent->setEnabled(false);
    }
}

void DVNetOnlineContentMinimized::registrationAction(bool takeOwnership)
{
    QPointer<DVNetOnlineContentMinimized> self(this);
    lockContentSection(true);
    if (!self)
        return;
    const DVNetClient client = DVNetClient::client(d->access.connectionName, false);
    const int type = int(d->access.deviceType);
    const bool done = takeOwnership ? client.driver()->takeDeviceOwnership(type, d->access.deviceUID)
                                    : client.driver()->requestDeviceMovement(type, d->access.deviceUID);
    if (!self)
        return;
    // Set before the new check, which replaces the error page if it gets a clear answer and leaves
    // it if no user is signed in.
    if (!done)
        d->ui.stackedWidget_registrationWarning->setCurrentIndex(ErrorPage);
    checkDeviceRegistration();
    if (!self)
        return;
    // Tied to this widget as context, so the delayed refresh is dropped if the widget is destroyed
    // meanwhile.
    QTimer::singleShot(RegistrationRefreshDelay, this, [this] { refreshContent(); });
    lockContentSection(false);
}

void DVNetOnlineContentMinimized::on_pb_registerDevice_clicked()
{
    registrationAction(true);
}

void DVNetOnlineContentMinimized::on_pb_moveDevice_clicked()
{
    registrationAction(false);
}

void DVNetOnlineContentMinimized::on_btngpr_features_buttonClicked(QAbstractButton *)
{
    refreshContent();
}

bool DVNetOnlineContentMinimized::request(const DVNetData &entry)
{
    return d->access.request(entry) == DVNetContentAccess::Done;
}

// True means the bytes were delivered through contentReady, not that the host accepted them; a
// refusal shows in flashRefused.
bool DVNetOnlineContentMinimized::openRemote(const DVNetData &entry)
{
    QByteArray bytes;
    switch (d->access.fetch(entry, &bytes)) {
    case DVNetContentAccess::Done:
        // No member is used after the signal, as a receiver may destroy the widget.
        emit contentReady(entry, bytes);
        return true;
    // Returns without touching the form, unlike the other failures, which show a reason.
    case DVNetContentAccess::Gone:
        return false;
    case DVNetContentAccess::EmptyData:
        showFirmwareRejected(DVNetFlashRefusal::emptyFile());
        return false;
    case DVNetContentAccess::ChecksumMismatch:
        showFirmwareRejected(DVNetFlashRefusal::damagedFile());
        return false;
    default: {
        const DVNetError error = d->access.error();
        showFirmwareRejected(error.message().isEmpty()
                                 ? tr("The download failed. Nothing was flashed.")
                                 : tr("The download failed (%1). Nothing was flashed.").arg(error.text()));
        return false;
    }
    }
}

// Delivers the path of the cached file instead of its bytes; an empty path means there is nothing
// to open, and no signal is sent.
bool DVNetOnlineContentMinimized::openLocal(const DVNetData &entry)
{
    const QString file = d->access.localFile(entry);
    if (file.isEmpty())
        return false;
    emit cachedContentReady(entry, file);
    return true;
}

bool DVNetOnlineContentMinimized::downloadAndOpen(DVNetData &entry)
{
    // The file is opened only after a completed download, so a failed one emits nothing.
    return d->access.download(entry) == DVNetContentAccess::Done && openLocal(entry);
}

bool DVNetOnlineContentMinimized::removeLocalData(DVNetData &entry)
{
    return d->access.removeLocal(entry) == DVNetContentAccess::Done;
}

void DVNetOnlineContentMinimized::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    QWidget::changeEvent(event);
}
