#include <Tarvo/tarvofblv50app.h>

#include "tarvoline.h"

#include <Tarvo/tarvocatalogue.h>
#include <Tarvo/tarvofirmwarecheck.h>
#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvorecognition.h>

#include <Velkor/velkorpagehost.h>
#include <Velkor/velkorplugin.h>
#include <Velkor/velkorproperties.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <TQCore/cortexserial.h>
#include <TQCore/restorepoint.h>
#include <TQCore/tqbytereader.h>
#include <TQCore/tqcore.h>

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <climits>

using namespace TarvoProtocol;

namespace {

// Shared by every demo update of the process, as the demo shows one
// progress whichever demo device runs it.
int demoProgress = 0;

// A menu point on the line: the type first, then the point.
QByteArray menuBytes(QPair<quint8, quint8> point)
{
    QByteArray bytes;
    bytes.append(char(point.first));
    bytes.append(char(point.second));
    return bytes;
}

} // namespace

const TarvoRecognition::Family &tarvoFirmwareLines()
{
    return TarvoRecognition::registeredLines(HardwareCode);
}

TarvoFblv50App::TarvoFblv50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                               quint16 linkWord, bool recovery, const QIcon &icon,
                               bool fromSubclass, const TarvoFamily &family)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, false, icon,
                     TarvoRecognition::lineOf(tarvoFirmwareLines(), staticMetaObject), family)
{
    if (!fromSubclass)
        buildDevice();
}

TarvoFblv50App::TarvoFblv50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                               quint16 linkWord, bool recovery, bool updateOnly,
                               const QIcon &icon, const FirmwareLine &line,
                               const TarvoFamily &family)
    : TarvoFblApp(plugin, name, port, linkWord, icon, false, family)
    , m_recovery(recovery)
    , m_updateOnly(updateOnly && !recovery)
    , m_line(&line)
{
    qRegisterMetaType<FftAxis>("FftAxis");
    qRegisterMetaType<QPair<int, int>>("QPair<int,int>");
    registerAnswers();
}

TarvoFblv50App::~TarvoFblv50App()
{
    detachFromPort();
}

bool TarvoFblv50App::isRecovery() const
{
    return m_recovery;
}

bool TarvoFblv50App::isUpdateOnly() const
{
    return m_updateOnly;
}

const TarvoFblv50App::FirmwareLine &TarvoFblv50App::firmwareLine() const
{
    return *m_line;
}

bool TarvoFblv50App::isInMenu() const
{
    return m_inMenu;
}

bool TarvoFblv50App::isWaitingForFirstStatus() const
{
    return m_waitingForFirstStatus;
}

TarvoFblv50_TarvoOverview *TarvoFblv50App::overview() const
{
    return m_tarvoOverview;
}

TarvoStatusOverview *TarvoFblv50App::statusOverview() const
{
    return m_overview;
}

bool TarvoFblv50App::loadsPages() const
{
    return !(family().limitedLoadsNothing && m_updateOnly);
}

QString TarvoFblv50App::featureText(quint16 word) const
{
    return family().featureText(word, family().featureNames);
}

bool TarvoFblv50App::canSend() const
{
    return state() == Connected || isDemo();
}

void TarvoFblv50App::writeValue(quint16 id, qint32 value, bool burstmode)
{
    if (!burstmode) {
        setValue(id, value);
        return;
    }
    if (!isConnected() || updating)
        return;
    QByteArray payload(1, WriteMarker);
    payload += TQCore::toByteArrayBigEndian(id);
    payload += TQCore::toByteArrayBigEndian(quint16(value & 0xFFFF));
    queueRequest(SYSPacket::Application, CommandWriteValue, payload, KindBurstWrite, true, -1, -1,
                 true);
    noteWriteSent();
    eep.setValue(id, value);
}

void TarvoFblv50App::checkForFirmwareUpdate()
{
    const QStringList parts =
        property(VelkorProperty::FirmwareVersion).toString().split(QLatin1Char('.'));
    if (parts.size() != 3)
        return;
    bool okMajor = false;
    bool okMinor = false;
    bool okPatch = false;
    const int major = parts.at(0).toInt(&okMajor);
    const int minor = parts.at(1).toInt(&okMinor);
    const int patch = parts.at(2).toInt(&okPatch);
    if (!okMajor || !okMinor || !okPatch)
        return;
    const QString key = family().productKeyFor(featureWord());
    // The device owns the check: deleting the device ends it, and its answer
    // can never reach a device that is gone.
    QPointer<TarvoFirmwareCheck> check = TarvoFirmwareCheck::create(this);
    if (!check)
        return;
    QObject::connect(check, &TarvoFirmwareCheck::finished, this, [this, check](bool newer) {
        if (check)
            check->deleteLater();
        if (newer)
            emit updateAvailable();
    });
    QTimer::singleShot(TarvoFirmwareCheck::timeoutMs, check, [check]() {
        if (check)
            check->deleteLater();
    });
    check->start(major, minor, patch, key);
}

bool TarvoFblv50App::connect()
{
    if (!m_recovery)
        return TarvoFblApp::connect();
    // The port is held from here on, so that no plugin after this one
    // probes it while the bootloader is asked.
    if (!claimPort())
        return false;
    queueRequest(SYSPacket::Bootloader, CommandBootloaderIdentify, QByteArray(), KindIdentify);
    return true;
}

void TarvoFblv50App::updateFirmware(QByteArray data)
{
    emit updateProgress(0);
    if (isDemo()) {
        // Nothing is flashed on the demo port, which never answers. A
        // family whose demo shows no update stays at 0: its user must not
        // see an update succeed.
        if (family().demoUpdateProgresses)
            QTimer::singleShot(3000, this, &TarvoFblv50App::exit);
        return;
    }
    // A file the bootloader would refuse must not cost the user a running
    // application: it is checked before the device is reset.
    PelUpdate image;
    if (!image.fromData(data) || !image.hasWholeChunks() || !acceptsFirmware(image)) {
        emit updateProgress(999);
        return;
    }
    updating = true;
    keepAliveTimer.stop();
    endStatusPoll();
    firmwareImage = image;
    if (m_recovery)
        queueRequest(SYSPacket::Bootloader, CommandBootloaderIdentify, QByteArray(), KindIdentify);
    else
        resetToBootloader();
}

void TarvoFblv50App::exit()
{
    demoProgress += 10;
    emit updateProgress(demoProgress);
    if (demoProgress >= 100)
        demoProgress = 0;
    else
        QTimer::singleShot(1000, this, &TarvoFblv50App::exit);
}

void TarvoFblv50App::sendMenu(quint8 operation, const QByteArray &arguments, int kind)
{
    if (!canSend())
        return;
    queueRequest(SYSPacket::Application, CommandMenu, QByteArray(1, char(operation)) + arguments,
                 kind);
}

void TarvoFblv50App::updateLogData()
{
    if (canSend())
        queueRequest(SYSPacket::Application, CommandEventLog, QByteArray(), KindLog);
}

void TarvoFblv50App::updateFftData(FftAxis axis)
{
    if (canSend())
        queueRequest(SYSPacket::Application, CommandSpectrum, QByteArray(1, char(axis)),
                     KindSpectrum);
}

void TarvoFblv50App::sendEnterMenu(QPair<quint8, quint8> MenuPoint)
{
    sendMenu(MenuEnter, menuBytes(MenuPoint), KindEnterMenu);
}

void TarvoFblv50App::sendStickControl(uchar Stick, short Movement)
{
    sendMenu(MenuStick, QByteArray(1, char(Stick)) + TQCore::toByteArrayBigEndian(qint16(Movement)),
             KindMenuCommand);
}

void TarvoFblv50App::getPresetForMenuPoint(QPair<quint8, quint8> MenuPoint)
{
    sendMenu(MenuGetPreset, menuBytes(MenuPoint),
             KindPreset);
}

void TarvoFblv50App::setPresetForMenuPoint(QPair<quint8, quint8> MenuPoint, uchar NewPreset)
{
    sendMenu(MenuSetPreset, menuBytes(MenuPoint) + char(NewPreset), KindMenuCommand);
}

void TarvoFblv50App::sendExitMenu()
{
    sendMenu(MenuEnter, QByteArray(2, '\0'), KindExitMenu);
}

void TarvoFblv50App::sendResetMenu(QPair<quint8, quint8> MenuPoint)
{
    sendMenu(MenuReset, menuBytes(MenuPoint), KindMenuCommand);
}

void TarvoFblv50App::startReceiverScan()
{
    sendStickControl(0, 1600);
}

void TarvoFblv50App::setMenuIsAccessible(bool Access)
{
    m_pagesAccessible = Access;
}

void TarvoFblv50App::keepAlive()
{
    // One poll at a time, from now on.
    endStatusPoll();
    if (!canSend() || updating)
        return;
    // A standing request: after each answer the port asks again once the
    // pause has passed, so that neither this thread nor the port's wakes
    // for a timer in between (the poll runs all the time a device is
    // connected). It stops at an update and when the device leaves its
    // port, which drops its queue.
    SerialCuePacket *poll = TarvoLine::request(this, SYSPacket::Application, CommandMenu,
                                               QByteArray(1, char(MenuStatusPoll)), KindStatus,
                                               true, -1, -1, false);
    poll->setRepeatInterval(PollPauseMs);
    m_statusPoll = poll;
    queueEntry(poll);
}

void TarvoFblv50App::endStatusPoll()
{
    // As a stopped timer: a poll queued or on the line still has its
    // answer handled, none comes after it.
    if (m_statusPoll)
        replies().finish(m_statusPoll);
    m_statusPoll.clear();
}

bool TarvoFblv50App::isMenuAccessible(int index)
{
    if (m_waitingForFirstStatus)
        return false;
    if (m_menuRows.contains(index))
        return m_pagesAccessible;
    return true;
}

RestorePoint *TarvoFblv50App::createRestorePointForConfiguration()
{
    auto *point = new RestorePoint(RestorePoint::Profile(family().restorePointProfile),
                                   property(VelkorProperty::Serial).toString(),
                                   property(VelkorProperty::FirmwareVersion).toString());
    QList<quint16> ids = eep.ids();
    std::sort(ids.begin(), ids.end());
    for (quint16 id : ids) {
        int value = 0;
        if (TarvoCatalogue::isRestored(id) && eep.value(id, value))
            point->addEntry(id, value);
    }
    return point;
}

void TarvoFblv50App::requestDefinition(quint16 id)
{
    // The 5.x firmware answers with the definition and the value at once.
    if (!isConnected())
        return;
    QByteArray payload = TQCore::toByteArrayBigEndian(id);
    payload += DefinitionWithValue;
    queueRequest(SYSPacket::Application, CommandDefinition, payload, KindDefinition);
}

void TarvoFblv50App::registerAnswers()
{
    VelkorReplies &answers = replies();
    // A device found in its bootloader is identified before it claims its
    // port.
    answers.setGate([this](int kind) {
        return isConnected() || (m_recovery && kind == KindIdentify);
    });
    if (m_recovery)
        answers.on(KindIdentify, [this](const VelkorReply &reply) {
            handleBootloaderIdentification(reply.payload);
        });
    // Features and definitions of the wrong length are ignored here.
    answers.on(KindFeatures, [this](const VelkorReply &reply) {
        if (reply.payload.size() == FeatureSize)
            handleFeatures(reply.payload);
    });
    answers.on(KindDefinition, [this](const VelkorReply &reply) {
        if (reply.payload.size() == DefinitionWithValueSize)
            handleDefinitionWithValue(reply.payload);
        else
            emit definitionDropped(TQByteReader(reply.request).uint16At(0));
    });
    answers.on(KindBurstWrite, [this](const VelkorReply &reply) {
        const quint16 id = TQByteReader(reply.request).uint16At(1);
        if (reply.payload.size() == 1 && reply.payload.at(0) == 0) {
            eep.commit(id);
        } else {
            emit writeRefused(id);
            requestValue(id, true);
        }
    });
    // Only an acknowledged enter puts the controller into a point of its
    // menu, and only an acknowledged exit takes it out; a refused one
    // leaves it where it was.
    answers.on(KindEnterMenu, [this](const VelkorReply &reply) {
        if (isMenuAcknowledge(reply.payload))
            m_inMenu = true;
    });
    answers.on(KindExitMenu, [this](const VelkorReply &reply) {
        if (isMenuAcknowledge(reply.payload))
            m_inMenu = false;
    });
    // A stick, a preset or a point's reset works inside the menu and
    // outside it alike (a control-style preset is set from a parameter
    // page, outside): whether it was taken or not, the controller stands
    // where it stood.
    answers.on(KindMenuCommand, [](const VelkorReply &) {});
    // The port asks again by itself (keepAlive()).
    answers.on(KindStatus, [this](const VelkorReply &reply) {
        m_waitingForFirstStatus = false;
        emit menuStatusUpdated(reply.payload);
    });
    answers.on(KindPreset, [this](const VelkorReply &reply) {
        const TQByteReader sent(reply.request);
        if (!reply.payload.isEmpty())
            emit presetUpdated(qMakePair(int(sent.byteAt(1)), int(sent.byteAt(2))),
                               int(qint8(reply.payload.at(0))));
    });
    // The analyzer page reads every reply, an empty one included: an empty
    // log reply ends the log, an empty spectrum reply is asked again.
    answers.on(KindLog, [this](const VelkorReply &reply) { emit logDataReceived(reply.payload); });
    answers.on(KindSpectrum, [this](const VelkorReply &reply) { emit fftUpdated(reply.payload); });
}

void TarvoFblv50App::requestFailed(int kind, const QString &errorString)
{
    // A log or spectrum read the device leaves unanswered is the analyzer
    // page's to report; whether the device is still there is the status
    // poll's to tell, which fails on its own when the device is gone.
    if ((kind == KindLog || kind == KindSpectrum) && state() == Connected) {
        emit readFailed(kind, errorString);
        return;
    }
    // A device found in its bootloader that stops answering before it was
    // connected still has to be reported lost, or its window would stay.
    const bool neverConnected = m_recovery && state() == Disconnected;
    TarvoFblApp::requestFailed(kind, errorString);
    if (neverConnected)
        emit stateChanged(Disconnected, this);
}

void TarvoFblv50App::handleBootloaderIdentification(const QByteArray &answer)
{
    if (answer.size() != BootloaderIdentificationSize) {
        // The update waits for this answer: without it nothing is flashed,
        // and the page must learn that the update ended.
        if (updating)
            failUpdate();
        return;
    }
    const TQByteReader bytes(answer);
    if (updating) {
        startUpload(TarvoLine::hardwareOfByte(bytes.byteAt(2)));
        return;
    }
    if (!bootloaderPairValid(bytes.byteAt(0), bytes.byteAt(1))
        || (bytes.byteAt(2) >> 4) != family().hardwareCode)
        return;
    setHardware(TarvoLine::hardwareOfByte(bytes.byteAt(2)));
    setProperty(VelkorProperty::HardwareVersion,
                family().hardwareText(bytes.byteAt(2) & HardwareHdBit));
    setProperty(VelkorProperty::FirmwareVersion, familyTr("unknown"));
    setProperty(VelkorProperty::Serial, TarvoLine::serial(bytes, 4, 15, false));
    emit propertyChanged(QLatin1String(VelkorProperty::HardwareVersion));
    emit propertyChanged(QLatin1String(VelkorProperty::FirmwareVersion));
    emit propertyChanged(QLatin1String(VelkorProperty::Serial));
    VelkorDevice::connect();
}

void TarvoFblv50App::handleFeatures(const QByteArray &answer)
{
    const quint16 word = TQByteReader(answer).uint16At(0);
    setFeatureWord(word);
    setProperty(VelkorProperty::Features, int(word));
    setProperty(VelkorProperty::FeatureString, featureText(word));
    emit propertyChanged(QLatin1String(VelkorProperty::FeatureString));
    if (loadsPages())
        initializeViews();
    keepAlive();
    // Asked only once the pages are loading, and answered asynchronously.
    checkForFirmwareUpdate();
}

void TarvoFblv50App::handleDefinitionWithValue(const QByteArray &answer)
{
    const TQByteReader bytes(answer);
    const quint16 id = bytes.uint16At(0);
    const TarvoLine::Definition d = TarvoLine::definition(bytes, 2, true);
    eep.define(id, d.min, d.max, d.def);
    eep.setValue(id, d.value);
    eep.commit(id);
    emit definitionChanged(id, d.min, d.max, d.def);
    emit valueChanged(id, d.value);
}

void TarvoFblv50App::buildDevice()
{
    if (m_line->newerDeviceType)
        setType(DeviceType(family().newerDeviceType));
    const bool limited = m_recovery || m_updateOnly;
    addViews(limited);
    whenPagesReady([this, limited] {
        // Nothing will load: the start page's loading screen ends at once.
        if (limited && family().limitedLoadsNothing)
            emit loadingValueChanged(INT_MAX);
        if (isDemo())
            addDemoDevice();
    });
}

void TarvoFblv50App::addViews(bool Recovery)
{
    addPages(Recovery, m_line->pages);
}

void TarvoFblv50App::addPages(bool recovery, const PageTable &table)
{
    // Each page is made in a turn of the event loop of its own.
    auto *host = new VelkorPageHost(this);
    host->setSource<VelkorPageHost::Values>(this, &TarvoFblApp::valueChanged);
    host->setSource<VelkorPageHost::Definitions>(this, &TarvoFblApp::definitionChanged);
    host->setSource<VelkorPageHost::Presets>(this, &TarvoFblv50App::presetUpdated);
    // Every record goes to the start page and the pages that hear them
    // all; the start page hands those of a device inside its menu on to
    // the pages working there (its maker makes it their source).
    host->setSource<VelkorPageHost::MenuStatus>(this, &TarvoFblv50App::menuStatusUpdated);
    host->setSource<VelkorPageHost::Properties>(this, &VelkorDevice::propertyChanged);
    host->setSource<VelkorPageHost::StoragePath>(this, &VelkorDevice::storagePathChanged);

    m_line->startPage(*host, this, recovery, [this](const StartPage &start) {
        m_overview = start.status;
        m_tarvoOverview = start.tarvoForm;
    });
    if (recovery) {
        m_pagesAccessible = true;
        m_waitingForFirstStatus = false;
    } else {
        // Row 0 is the overview; the table's pages follow it, their titles
        // marked in the line's class.
        const QByteArray context = m_line->lineClass->className();
        for (int i = 0; i < table.count; ++i) {
            const PageEntry &entry = table.entries[i];
            if (entry.needsMenu)
                m_menuRows << i + 1;
            const QString title = entry.translated
                                      ? family().translate(context.constData(), entry.title)
                                      : QString::fromUtf8(entry.title);
            entry.create(*host, this, title);
        }
    }
    // Always last.
    host->addUpdatePage(familyTr("Firmware update"), family().onlineDeviceType);
    setPageHost(host);
    // The demo device shows itself whole at once: nothing waits on a line.
    if (isDemo())
        host->finish();
}

void TarvoFblv50App::fillDemo(quint16 features, const QString &firmware, const QString &serial,
                              const FeatureSpelling &spelling)
{
    setFeatureWord(features);
    // The demo shows the plain controller, so the update page offers its
    // firmware as for one.
    setHardware(VelkorHardware(family().updateTarget, 0));
    setProperty(VelkorProperty::HardwareVersion, family().hardwareText(false));
    emit propertyChanged(QLatin1String(VelkorProperty::HardwareVersion));
    setProperty(VelkorProperty::FirmwareVersion, firmware);
    emit propertyChanged(QLatin1String(VelkorProperty::FirmwareVersion));
    setProperty(VelkorProperty::Serial, serial);
    emit propertyChanged(QLatin1String(VelkorProperty::Serial));
    loadProperties();
    setProperty(VelkorProperty::Features, int(features));
    setProperty(VelkorProperty::FeatureString, family().featureText(features, spelling));
    emit propertyChanged(QLatin1String(VelkorProperty::FeatureString));
    initializeViews();
    m_waitingForFirstStatus = false;
    emit menuStatusUpdated(QByteArray(1, char(StateReady)));
    emit loadingValueChanged(INT_MAX);
}

void TarvoFblv50App::addDemoDevice()
{
    const DemoValues &demo = m_line->demo;
    if (!demo.spelling)
        return;
    const QString serial =
        demo.serialText
            ? family().translate(m_line->lineClass->className(), demo.serialText)
            : CortexSerial(QByteArray(demo.uniqueId, int(sizeof(DemoUniqueId))), false)
                  .toString(true, false);
    fillDemo(demo.features,
             QStringLiteral("%1.%2.%3")
                 .arg(demo.firmware[0])
                 .arg(demo.firmware[1])
                 .arg(demo.firmware[2]),
             serial, *demo.spelling);
}
