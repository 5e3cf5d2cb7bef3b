#include <Velkor/velkordevice.h>

#include <Velkor/velkorpagehost.h>

#include <Velkor/velkororchestrator.h>
#include <Velkor/velkorplugin.h>
#include <Velkor/velkorproperties.h>
#include <Velkor/velkorprotocol.h>
#include <Velkor/velkorview.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqdatavalidator.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <utility>

namespace {

// Waits for one open dialog: the dialog's code deletes it once its event
// loop has returned, from inside the handler that opened it; the watch is
// deleted later from there, which Qt does only once that handler has
// returned to the event loop (a deferred deletion waits for the loop it
// was asked in). Then the work runs.
class DialogWatch : public QObject
{
public:
    DialogWatch(QWidget *dialog, std::function<void()> work)
        : m_work(std::move(work))
    {
        QObject::connect(dialog, &QObject::destroyed, this, &QObject::deleteLater);
    }
    ~DialogWatch() override
    {
        if (m_work)
            m_work();
    }

private:
    Q_DISABLE_COPY(DialogWatch)
    std::function<void()> m_work;
};

// The modal dialogs whose parent chain reaches one of owners: the exec()
// of each runs inside a handler of theirs. A dialog counts from its exec()
// until its code deletes it.
QList<QDialog *> openDialogsOver(const QList<QPointer<QWidget>> &owners)
{
    QList<QDialog *> open;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *dialog = qobject_cast<QDialog *>(window);
        if (!dialog || !dialog->isModal())
            continue;
        bool over = false;
        for (QWidget *above = dialog->parentWidget(); above && !over; above = above->parentWidget()) {
            for (const QPointer<QWidget> &owner : owners)
                over = over || owner == above;
        }
        if (over)
            open.append(dialog);
    }
    return open;
}

QWidget *openDialogOver(const QList<QPointer<QWidget>> &owners)
{
    const QList<QDialog *> open = openDialogsOver(owners);
    return open.isEmpty() ? nullptr : open.constFirst();
}

QList<QPointer<QWidget>> held(const QList<QWidget *> &widgets)
{
    QList<QPointer<QWidget>> pointers;
    for (QWidget *widget : widgets)
        pointers.append(widget);
    return pointers;
}

} // namespace

QString VelkorDevice::demoName()
{
    return QStringLiteral("Demo Port");
}

bool VelkorDevice::isDemoPort(const TQSerialPort *port)
{
    return port && port->name() == demoName();
}

VelkorDevice::VelkorDevice(VelkorPlugin *plugin, const QString &name, DeviceType type,
                           const QIcon &icon, TQSerialPort *port)
    : QObject(plugin)
    , m_plugin(plugin)
    , m_type(type)
    , m_name(name)
    , m_icon(icon)
    , m_port(port)
    , m_demo(isDemoPort(port))
    , m_viewModel(new VelkorViewModel(plugin))
{
}

VelkorDevice::~VelkorDevice()
{
    detachFromPort();
    if (m_state == Connected) {
        m_state = Ejected;
        emit stateChanged(Ejected, this);
        // Nobody can unlock a device that is gone: its port goes back now,
        // or it would stay claimed for the rest of the run.
        m_lockCount = 0;
        baseDisconnect();
    } else if (isDemo()) {
        emit stateChanged(Disconnected, this);
    }
    const QList<VelkorView *> views = m_views;
    m_views.clear();
    qDeleteAll(views);
    delete m_viewModel;
}

RestorePoint *VelkorDevice::createRestorePointForConfiguration()
{
    return nullptr;
}

void VelkorDevice::resetDevice() {}

void VelkorDevice::loadProperties()
{
    if (!m_plugin)
        return;
    const QString serial = property(VelkorProperty::Serial).toString();
    const QStringList keys = m_plugin->loadDeviceProperties(serial, this);
    for (const QString &key : keys)
        emit propertyChanged(key);
}

void VelkorDevice::storeProperty(const QString &key, const QVariant &value)
{
    if (key.isEmpty())
        return;
    if (m_plugin)
        m_plugin->storeDeviceProperty(property(VelkorProperty::Serial).toString(), key, value);
    setProperty(key.toLatin1().constData(), value);
}

void VelkorDevice::setValue(quint16, qint32) {}

void VelkorDevice::setValues(const QMap<quint16, qint32> &) {}

bool VelkorDevice::isMenuAccessible(int)
{
    return false;
}

VirtualEEP *VelkorDevice::parameterImage() const
{
    return nullptr;
}

VelkorHardware VelkorDevice::hardware() const
{
    return VelkorHardware();
}

bool VelkorDevice::acceptsFirmware(const PelUpdate &image) const
{
    return hardware().accepts(image);
}

VelkorDevice::State VelkorDevice::state() const
{
    return m_state;
}

QString VelkorDevice::name() const
{
    return m_name;
}

VelkorDevice::DeviceType VelkorDevice::type() const
{
    return m_type;
}

QIcon VelkorDevice::icon() const
{
    return m_icon;
}

TQSerialPort *VelkorDevice::port() const
{
    return m_port;
}

VelkorPlugin *VelkorDevice::plugin() const
{
    return m_plugin;
}

VelkorViewModel *VelkorDevice::viewModel() const
{
    return m_viewModel;
}

VelkorView *VelkorDevice::overrideView() const
{
    return m_overrideView;
}

QList<VelkorView *> VelkorDevice::views() const
{
    return m_views;
}

void VelkorDevice::makeRemainingPages()
{
    if (m_pageHost)
        m_pageHost->finish();
}

VelkorPageHost *VelkorDevice::pageHost() const
{
    return m_pageHost;
}

void VelkorDevice::whenPagesReady(const std::function<void()> &work)
{
    if (m_pageHost)
        m_pageHost->whenReady(work);
    else
        work();
}

void VelkorDevice::setPageHost(VelkorPageHost *host)
{
    m_pageHost = host;
    if (host) {
        host->setParent(this);
        host->start();
    }
}

int VelkorDevice::lockCount() const
{
    return m_lockCount;
}

int VelkorDevice::uploadedChunks() const
{
    return m_upload.index();
}

bool VelkorDevice::isDemo() const
{
    return m_demo;
}

bool VelkorDevice::isUpdating() const
{
    return updating;
}

QString VelkorDevice::lossReport() const
{
    return lossReport(loss());
}

VelkorDevice::Loss VelkorDevice::loss() const
{
    Loss cut;
    cut.update = m_updateCut;
    cut.writes = m_writesCut;
    cut.reset = m_resetCut;
    return cut;
}

bool VelkorDevice::hasOpenDialog(const QList<QWidget *> &owners)
{
    return openDialogOver(held(owners)) != nullptr;
}

void VelkorDevice::rejectDialogs(const QList<QWidget *> &owners)
{
    const QList<QDialog *> open = openDialogsOver(held(owners));
    for (QDialog *dialog : open) {
        if (dialog->isVisible())
            dialog->reject();
    }
}

void VelkorDevice::whenDialogsClosed(const QList<QWidget *> &owners, QObject *context,
                                     const std::function<void()> &work)
{
    const QList<QPointer<QWidget>> watched = held(owners);
    QWidget *dialog = openDialogOver(watched);
    if (!dialog) {
        work();
        return;
    }
    const QPointer<QObject> guard(context);
    // Unowned: it must outlive whatever the dialog's handler deletes.
    new DialogWatch(dialog, [watched, guard, work] {
        if (!guard)
            return;
        QList<QWidget *> still;
        for (const QPointer<QWidget> &owner : watched) {
            if (owner)
                still.append(owner);
        }
        whenDialogsClosed(still, guard, work);
    });
}

void VelkorDevice::holdDeletion()
{
    ++m_deletionHolds;
}

void VelkorDevice::releaseDeletion()
{
    if (m_deletionHolds > 0 && --m_deletionHolds == 0 && m_deletionWaiting) {
        m_deletionWaiting = false;
        deleteLater();
    }
}

bool VelkorDevice::event(QEvent *event)
{
    if (event->type() == QEvent::DeferredDelete) {
        if (m_deletionHolds > 0) {
            m_deletionWaiting = true;
            return true;
        }
        const QList<QWidget *> pages(m_views.cbegin(), m_views.cend());
        if (hasOpenDialog(pages)) {
            // Asked to go from inside the event loop of a page's question
            // or box (a line lost while it is open): the page, and its
            // handler waiting for the answer, must outlive it.
            whenDialogsClosed(pages, this, [this] { delete this; });
            return true;
        }
    }
    return QObject::event(event);
}

QString VelkorDevice::lossReport(const Loss &loss)
{
    QStringList lines;
    if (loss.update)
        lines << tr("The firmware update failed before it was complete. Connect the controller "
                    "again: if its firmware is incomplete, it opens in recovery mode, from which "
                    "the firmware can be flashed again.");
    if (loss.writes == 1)
        lines << tr("The last change did not reach the controller, or the controller did not "
                    "confirm it. Connect again and check the setting before the next flight.");
    else if (loss.writes > 1)
        lines << tr("The last %1 changes did not reach the controller, or the controller did not "
                    "confirm them. Connect again and check the settings before the next flight.")
                     .arg(loss.writes);
    if (loss.reset)
        lines << tr("The factory reset did not reach the controller, or the controller did not "
                    "confirm it. Connect again and reset the controller once more.");
    return lines.join(QLatin1Char('\n'));
}

void VelkorDevice::getBootloaderInfo()
{
    if (!m_port)
        return;
    const SYSPacket packet(SYSPacket::Bootloader,
                           SYSPacket::Command(VelkorProtocol::CommandBootloaderInfo), QByteArray(),
                           true, SYSPacket::ConfigurationTool);
    queueEntry(new SerialCuePacket(packet, VelkorProtocol::RequestKindBootloader, this, true,
                                   VelkorProtocol::BootloaderInfoRetries,
                                   VelkorProtocol::BootloaderInfoTimeout, false));
}

void VelkorDevice::resetToBootloader()
{
    if (!m_port)
        return;
    const SYSPacket packet(SYSPacket::Application,
                           SYSPacket::Command(VelkorProtocol::CommandResetToBootloader),
                           VelkorProtocol::bootloaderGuard(), true, SYSPacket::ConfigurationTool);
    // The device owns the request like every other one, so it is withdrawn
    // and freed with the device even when no answer ever comes.
    queueEntry(new SerialCuePacket(packet, VelkorProtocol::RequestKindBootloader, this, true,
                                   TQSerialCueEntry::default_retries,
                                   TQSerialCueEntry::default_timeout, false));
}

void VelkorDevice::updateFirmware(QByteArray data)
{
    // A file the bootloader would refuse must not cost the user a running
    // application: check it before the reset.
    PelUpdate image;
    if (!image.fromData(data) || !image.hasWholeChunks() || !acceptsFirmware(image)) {
        emit updateProgress(999);
        return;
    }
    emit updateProgress(0);
    updating = true;
    keepAliveTimer.stop();
    firmwareImage = image;
    resetToBootloader();
}

bool VelkorDevice::claimPort()
{
    if (m_portClaimed)
        return !m_portReleased;
    if (!m_plugin || !m_plugin->orchestrator())
        return false;
    if (!m_plugin->orchestrator()->claimPort(m_plugin, m_port))
        return false;
    m_portClaimed = true;
    return true;
}

bool VelkorDevice::connect()
{
    // Connected once already (or let go since): nothing changes.
    if (m_portClaimed && (m_portReleased || m_state != Disconnected))
        return true;
    if (!claimPort())
        return false;
    // The device's answers are for its pages: connected before its host is
    // done (its plugin waits for the host), it has the rest made now.
    makeRemainingPages();
    if (m_state != Connected) {
        m_state = Connected;
        emit stateChanged(Connected, this);
    }
    return true;
}

void VelkorDevice::eject(bool disconnect)
{
    if (m_state == Connected) {
        m_state = Ejected;
        emit stateChanged(Ejected, this);
        if (disconnect && m_lockCount == 0)
            this->disconnect();
    } else if (isDemo()) {
        emit stateChanged(Disconnected, this);
    }
}

void VelkorDevice::eject()
{
    eject(true);
}

void VelkorDevice::disconnect()
{
    if (isDemo()) {
        emit stateChanged(Disconnected, this);
        return;
    }
    if (m_state == Connected && hasWorkUnderWay()) {
        // The user lets the controller go (the window closed, Disconnect)
        // with something under way: nothing more of it goes out, and what
        // is cut short reaches the user as a lost line's cut does.
        leavePort();
        cutShort(closedLineReason());
    }
    eject(false);
    baseDisconnect();
}

void VelkorDevice::baseDisconnect()
{
    if (m_lockCount != 0 || !m_portClaimed || m_portReleased || !m_plugin
        || !m_plugin->orchestrator())
        return;
    // The next owner of the port must not see this device's requests or
    // have its answers judged by this device.
    detachFromPort();
    m_plugin->orchestrator()->releasePort(m_plugin, m_port);
    m_portReleased = true;
    if (m_state != Disconnected) {
        m_state = Disconnected;
        emit stateChanged(Disconnected, this);
    }
}

void VelkorDevice::keepAlive() {}

void VelkorDevice::setState(VelkorDevice::State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state, this);
}

void VelkorDevice::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged(name, this);
}

void VelkorDevice::setType(VelkorDevice::DeviceType type)
{
    m_type = type;
}

void VelkorDevice::setIcon(const QIcon &icon)
{
    m_icon = icon;
    emit iconChanged(this);
}

bool VelkorDevice::lock()
{
    if (m_state != Connected)
        return false;
    ++m_lockCount;
    return true;
}

void VelkorDevice::unlock()
{
    if (m_lockCount < 1)
        return;
    --m_lockCount;
    if (m_lockCount == 0 && m_state == Ejected)
        disconnect();
}

void VelkorDevice::appendView(VelkorView *view)
{
    if (view)
        appendItem(view, new VelkorViewItem(view));
}

void VelkorDevice::appendView(VelkorView *view, const QString &text)
{
    if (view)
        appendItem(view, new VelkorViewItem(view, text));
}

void VelkorDevice::appendView(VelkorView *view, uchar mType, uchar mPoint)
{
    if (view)
        appendItem(view, new VelkorViewItem(view, mType, mPoint));
}

void VelkorDevice::appendItem(VelkorView *view, VelkorViewItem *item)
{
    m_viewModel->appendItem(item);
    if (!m_views.contains(view))
        m_views.append(view);
}

void VelkorDevice::initializeViews()
{
    // Pages still to be made are initialised with the others, once they
    // all exist; asked again meanwhile, they are initialised once.
    if (m_pageHost && !m_pageHost->isReady()) {
        if (!m_initializationWaiting) {
            m_initializationWaiting = true;
            m_pageHost->whenReady([this] {
                m_initializationWaiting = false;
                initializeViews();
            });
        }
        return;
    }
    const QList<VelkorView *> views = m_views;
    for (VelkorView *view : views)
        view->init();
}

void VelkorDevice::setOverrideView(VelkorView *overrideView)
{
    if (m_overrideView != overrideView)
        m_overrideView = overrideView;
}

void VelkorDevice::resetOverrideView()
{
    m_overrideView = nullptr;
}

void VelkorDevice::setPortValidator(TQDataValidator *validator)
{
    if (!m_port)
        return;
    if (validator)
        m_port->setDataValidator(validator);
    else if (m_validator)
        m_port->clearDataValidator();
    m_validator = validator;
}

void VelkorDevice::detachFromPort()
{
    if (!m_port)
        return;
    m_port->removeCues(this);
    if (m_validator) {
        m_port->clearDataValidator();
        m_validator = nullptr;
    }
}

void VelkorDevice::attachToPort(TQDataValidator *validator)
{
    if (!m_port)
        return;
    setPortValidator(validator);
    QObject::connect(m_port, &TQSerialPort::dataReceived, this,
                     &VelkorDevice::transmissionComplete);
    QObject::connect(m_port, &TQSerialPort::failure, this, &VelkorDevice::transmissionFailure);
}

void VelkorDevice::leavePort()
{
    keepAliveTimer.stop();
    m_leftLine = true;
    if (!m_port)
        return;
    // Not stop(): joining the worker would hold the window for the tries
    // of the request in progress. The request's late outcome no longer
    // reaches this device (its validator and signals go next).
    m_port->requestStop();
    setPortValidator(nullptr);
    QObject::disconnect(m_port, nullptr, this, nullptr);
}

void VelkorDevice::queueEntry(TQSerialCueEntry *entry)
{
    // Whatever a page or timer asks once the device has left its line
    // (its window closed, the line lost) stays off the wire: the port may
    // already serve the next device.
    if (m_leftLine || m_portReleased) {
        delete entry;
        return;
    }
    m_replies.send(m_port, entry);
}

VelkorReplies &VelkorDevice::replies()
{
    return m_replies;
}

void VelkorDevice::transmissionComplete(QByteArray data, const TQSerialCueEntry *entry)
{
    m_replies.deliver(data, entry);
}

void VelkorDevice::transmissionFailure(const TQSerialCueEntry *entry, QString errorString)
{
    m_replies.fail(entry, errorString);
}

void VelkorDevice::setUploadRules(const VelkorUploadRules &rules)
{
    m_uploadRules = rules;
}

bool VelkorDevice::bootloaderAnswered(const QByteArray &answer)
{
    if (answer.size() > 1)
        return false;
    if (!updating)
        return true;
    const int delay = m_uploadRules.handOverDelay;
    if (answer.isEmpty()) {
        if (delay > 0)
            QTimer::singleShot(delay, this, [this]() {
                if (updating)
                    getBootloaderInfo();
            });
        else
            getBootloaderInfo();
        return true;
    }
    const VelkorHardware hardware = m_uploadRules.hardwareOfInformation
                                        ? m_uploadRules.hardwareOfInformation(answer)
                                        : VelkorHardware();
    startUpload(hardware);
    return true;
}

void VelkorDevice::startUpload(const VelkorHardware &hardware)
{
    if (!hardware.accepts(firmwareImage)) {
        m_upload.clear();
        failUpdate();
        return;
    }
    startUploadWithoutCheck();
}

void VelkorDevice::startUploadWithoutCheck()
{
    const QList<QByteArray> chunks = firmwareImage.getChunks();
    if (!m_uploadRules.isValid() || chunks.isEmpty()) {
        m_upload.clear();
        failUpdate();
        return;
    }
    m_upload.start(chunks);
    m_uploadRunning = true;
    if (m_uploadRules.handOverDelay > 0)
        QTimer::singleShot(m_uploadRules.handOverDelay, this, [this]() {
            if (m_uploadRunning)
                sendNextFirmwareChunk();
        });
    else
        sendNextFirmwareChunk();
}

void VelkorDevice::sendNextFirmwareChunk()
{
    if (m_uploadRunning && m_upload.hasChunk() && m_uploadRules.chunkRequest) {
        queueEntry(m_uploadRules.chunkRequest(this, m_upload.chunk()));
        return;
    }
    const bool done = m_uploadRunning && !m_upload.hasChunk();
    m_uploadRunning = false;
    updating = false;
    if (done)
        uploadFinished();
}

void VelkorDevice::chunkAnswered(const QByteArray &answer)
{
    if (!m_uploadRunning || !m_upload.hasChunk())
        return;
    if (!m_uploadRules.acknowledges(answer, m_upload.isLast())) {
        abortUpdate();
        return;
    }
    emit updateProgress(m_upload.advance());
    sendNextFirmwareChunk();
}

void VelkorDevice::failUpdate()
{
    // From the reset into the bootloader on, the controller may be left
    // without whole firmware: the user has to hear that, also once the
    // window has gone.
    if (updating || m_uploadRunning)
        m_updateCut = true;
    m_uploadRunning = false;
    emit updateProgress(999);
    updating = false;
}

void VelkorDevice::abortUpdate()
{
    failUpdate();
    leaveAfterFailedUpdate();
}

void VelkorDevice::leaveAfterFailedUpdate()
{
    if (m_state != Connected) {
        disconnect();
        return;
    }
    // Nothing more goes out, and nothing more that comes in counts; but
    // the window stays a little longer, its update page showing the
    // failure.
    leavePort();
    eject(false);
    QTimer::singleShot(FailureShownMs, this, [this] { disconnect(); });
}

void VelkorDevice::noteWriteSent()
{
    ++m_writesOutstanding;
}

void VelkorDevice::noteWriteAnswered()
{
    if (m_writesOutstanding > 0)
        --m_writesOutstanding;
}

void VelkorDevice::noteResetSent()
{
    m_resetOutstanding = true;
}

void VelkorDevice::noteResetAnswered()
{
    m_resetOutstanding = false;
}

bool VelkorDevice::hasWorkUnderWay() const
{
    return updating || m_uploadRunning || m_writesOutstanding > 0 || m_resetOutstanding;
}

void VelkorDevice::cutShort(const QString &reason)
{
    const bool connected = m_state == Connected;
    const int writes = m_writesOutstanding;
    m_writesOutstanding = 0;
    if (connected) {
        m_writesCut += writes;
        m_resetCut = m_resetCut || m_resetOutstanding;
    }
    m_resetOutstanding = false;
    // The page following the update learns first that it ended.
    if (updating || m_uploadRunning)
        failUpdate();
    if (writes > 0 && connected) {
        // A page may tell the user in a modal box, whose event loop runs on
        // and may see further failures of this line. The lock keeps the
        // device, and so the page and its box, until the report is done: a
        // disconnect meanwhile only ejects it, the unlock completes it.
        const bool locked = lock();
        emit writeFailed(reason);
        if (locked)
            unlock();
    }
}

void VelkorDevice::loseConnection(const QString &reason)
{
    const bool updateRunning = updating || m_uploadRunning;
    cutShort(reason);
    if (updateRunning)
        leaveAfterFailedUpdate();
    else
        disconnect();
}

QString VelkorDevice::lostLineReason()
{
    return tr("the connection to the controller was lost");
}

QString VelkorDevice::closedLineReason()
{
    return tr("the connection to the controller was closed");
}

QString VelkorDevice::badAnswerReason()
{
    return tr("the controller's answer did not fit the request");
}

void VelkorDevice::uploadFinished() {}
