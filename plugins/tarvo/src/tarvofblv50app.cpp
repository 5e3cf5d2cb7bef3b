#include <Tarvo/tarvofblv50app.h>

#include "tarvoline.h"

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50analyzeview.h>
#include <Tarvo/tarvofblv50backuprestoreview.h>
#include <Tarvo/tarvofblv50debugview.h>
#include <Tarvo/tarvofblv50governorview.h>
#include <Tarvo/tarvofblv52expertview.h>
#include <Tarvo/tarvofblv52governorview.h>
#include <Tarvo/tarvofblv52parameterview.h>
#include <Tarvo/tarvofirmwarecheck.h>
#include <Tarvo/tarvomenustatus.h>
#include <Tarvo/tarvoplaceholderview.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorplugin.h>
#include <Velkor/velkorupdateview.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <TQCore/cortexserial.h>
#include <TQCore/restorepoint.h>
#include <TQCore/tqcore.h>

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <iterator>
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

constexpr quint16 FirstRestoredId = 1000;
constexpr quint16 LastRestoredId = 12850;

} // namespace

TarvoFblv50App::TarvoFblv50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                               quint16 linkWord, bool recovery, const QIcon &icon,
                               bool fromSubclass)
    : TarvoFblApp(plugin, name, port, linkWord, icon)
    , m_recovery(recovery)
{
    qRegisterMetaType<FftAxis>("FftAxis");
    qRegisterMetaType<QPair<int, int>>("QPair<int,int>");
    if (!fromSubclass) {
        addViews(recovery);
        if (port && port->name() == demoName())
            addDemoDevice();
    }
}

TarvoFblv50App::~TarvoFblv50App()
{
    detachFromPort();
}

bool TarvoFblv50App::isRecovery() const
{
    return m_recovery;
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
    return m_overview;
}

QString TarvoFblv50App::featureText(quint16 word)
{
    QStringList texts;
    if ((word & FeatureProEdition) == FeatureProEdition) {
        texts << QStringLiteral("PRO-Edition");
    } else {
        if (word & FeatureGovernor)
            texts << tr("Gov");
        if (word & FeatureTelemetry)
            texts << tr("Telemetry");
        if (word & FeatureRescueBanks)
            texts << tr("Rescue/Banks");
    }
    if (word & FeatureTailMotor)
        texts << tr("Tailmotor");
    if (word & FeatureBeta)
        texts << tr("Beta");
    return texts.join(QStringLiteral(", "));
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
    if (!isConnected())
        return;
    QByteArray payload(1, WriteMarker);
    payload += TQCore::toByteArrayBigEndian(id);
    payload += TQCore::toByteArrayBigEndian(quint16(value & 0xFFFF));
    queueRequest(SYSPacket::Application, CommandWriteValue, payload, KindBurstWrite, true, -1, -1,
                 true);
    eep.setValue(id, value);
}

void TarvoFblv50App::checkForFirmwareUpdate()
{
    const QStringList parts = property("firmwareVersion").toString().split(QLatin1Char('.'));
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
    const QString key = (featureWord() & FeatureProEdition) == FeatureProEdition
                            ? QStringLiteral("TarvoPRO")
                            : QStringLiteral("TarvoBASIC");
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
    queueRequest(SYSPacket::Bootloader, CommandBootloaderIdentify, QByteArray(), KindIdentify);
    return true;
}

void TarvoFblv50App::updateFirmware(QByteArray data)
{
    emit updateProgress(0);
    if (isDemo()) {
        QTimer::singleShot(3000, this, &TarvoFblv50App::exit);
        return;
    }
    // A file the bootloader would refuse must not cost the user a running
    // application: it is checked before the device is reset.
    PelUpdate image;
    if (!image.fromData(data) || !image.hasWholeChunks()
        || image.targetHW() != QStringLiteral("%1.x").arg(HardwareCode)) {
        emit updateProgress(999);
        return;
    }
    updating = true;
    keepAliveTimer.stop();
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
             KindEnterMenu);
}

void TarvoFblv50App::getPresetForMenuPoint(QPair<quint8, quint8> MenuPoint)
{
    sendMenu(MenuGetPreset, menuBytes(MenuPoint),
             KindPreset);
}

void TarvoFblv50App::setPresetForMenuPoint(QPair<quint8, quint8> MenuPoint, uchar NewPreset)
{
    sendMenu(MenuSetPreset,
             menuBytes(MenuPoint) + char(NewPreset),
             KindEnterMenu);
}

void TarvoFblv50App::sendExitMenu()
{
    sendMenu(MenuEnter, QByteArray(2, '\0'), KindExitMenu);
}

void TarvoFblv50App::sendResetMenu(QPair<quint8, quint8> MenuPoint)
{
    sendMenu(MenuReset, menuBytes(MenuPoint), KindEnterMenu);
}

void TarvoFblv50App::startReceiverScan()
{
    sendStickControl(0, 1600);
}

void TarvoFblv50App::setMenuIsAccessible(bool Access)
{
    m_menuAccessible = Access;
}

void TarvoFblv50App::keepAlive()
{
    sendMenu(MenuStatusPoll, QByteArray(), KindStatus);
}

bool TarvoFblv50App::isMenuAccessible(int index)
{
    if (m_waitingForFirstStatus)
        return false;
    if (index == WizardRow || index == ParameterRow || index == GovernorRow)
        return m_menuAccessible;
    return true;
}

RestorePoint *TarvoFblv50App::createRestorePointForConfiguration()
{
    auto *point = new RestorePoint(RestorePoint::Tarvo_FBL, property("serial").toString(),
                                   property("firmwareVersion").toString());
    QList<quint16> ids = eep.ids();
    std::sort(ids.begin(), ids.end());
    for (quint16 id : ids) {
        int value = 0;
        if (id >= FirstRestoredId && id <= LastRestoredId && eep.value(id, value))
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

void TarvoFblv50App::transmissionComplete(QByteArray data, const TQSerialCueEntry *entry)
{
    const auto *request = qobject_cast<const SerialCuePacket *>(entry);
    const SYSPacket answer = TarvoLine::answerTo(entry, data);
    if (!request || !answer.isValid()) {
        delete entry;
        return;
    }
    const int kind = request->kind();
    const SYSPacket sent = request->packet();
    const QByteArray payload = answer.payload();
    delete entry;

    if (m_recovery && kind == KindIdentify) {
        handleBootloaderIdentification(payload);
        return;
    }
    if (state() != Connected)
        return;
    const TarvoBytes sentBytes(sent.payload());
    switch (kind) {
    case KindFeatures:
        if (payload.size() == FeatureSize)
            handleFeatures(payload);
        break;
    case KindDefinition:
        if (payload.size() == DefinitionWithValueSize)
            handleDefinitionWithValue(payload);
        break;
    case KindBurstWrite: {
        const quint16 id = sentBytes.uint16At(1);
        if (payload.size() == 1 && payload.at(0) == 0)
            eep.commit(id);
        else
            requestValue(id, true);
        break;
    }
    case KindEnterMenu:
        if (!payload.isEmpty() && payload.at(0) == 0)
            m_inMenu = true;
        break;
    case KindExitMenu:
        if (!payload.isEmpty() && payload.at(0) == 0)
            m_inMenu = false;
        break;
    case KindStatus:
        m_waitingForFirstStatus = false;
        keepAliveTimer.start();
        emit menuStatusUpdated(payload);
        break;
    case KindPreset:
        if (!payload.isEmpty())
            emit presetUpdated(qMakePair(int(sentBytes.byteAt(1)), int(sentBytes.byteAt(2))),
                               int(qint8(payload.at(0))));
        break;
    // The analyzer page reads every reply, an empty one included: an empty
    // log reply ends the log, an empty spectrum reply is asked again.
    case KindLog:
        emit logDataReceived(payload);
        break;
    case KindSpectrum:
        emit fftUpdated(payload);
        break;
    default:
        if (!handleAnswer(kind, sent, payload))
            disconnect();
        break;
    }
}

void TarvoFblv50App::transmissionFailure(const TQSerialCueEntry *entry, QString errorString)
{
    // A log or spectrum read the device leaves unanswered is the analyzer
    // page's to report; whether the device is still there is the status
    // poll's to tell, which fails on its own when the device is gone.
    const int kind = entry ? entry->kind() : -1;
    if ((kind == KindLog || kind == KindSpectrum) && state() == Connected) {
        delete entry;
        emit readFailed(kind, errorString);
        return;
    }
    // A device found in its bootloader that stops answering before it was
    // connected still has to be reported lost, or its window would stay.
    const bool neverConnected = m_recovery && state() == Disconnected;
    TarvoFblApp::transmissionFailure(entry, errorString);
    if (neverConnected)
        emit stateChanged(Disconnected, this);
}

void TarvoFblv50App::handleBootloaderIdentification(const QByteArray &answer)
{
    if (answer.size() != BootloaderIdentificationSize)
        return;
    const TarvoBytes bytes(answer);
    if (updating) {
        startUpload(bytes.byteAt(2));
        return;
    }
    if (!bootloaderPairValid(bytes.byteAt(0), bytes.byteAt(1))
        || (bytes.byteAt(2) >> 4) != HardwareCode)
        return;
    setProperty("hardwareVersion", (bytes.byteAt(2) & HardwareHdBit)
                                       ? QStringLiteral("TARVO HD")
                                       : QStringLiteral("TARVO"));
    setProperty("firmwareVersion", tr("unknown"));
    setProperty("serial", TarvoLine::serial(bytes, 4, 15, false));
    emit propertyChanged(QStringLiteral("hardwareVersion"));
    emit propertyChanged(QStringLiteral("firmwareVersion"));
    emit propertyChanged(QStringLiteral("serial"));
    VelkorDevice::connect();
}

void TarvoFblv50App::handleFeatures(const QByteArray &answer)
{
    const quint16 word = TarvoBytes(answer).uint16At(0);
    setFeatureWord(word);
    setProperty("features", int(word));
    setProperty("featureString", featureText(word));
    emit propertyChanged(QStringLiteral("featureString"));
    initializeViews();
    keepAlive();
    // Asked only once the pages are loading, and answered asynchronously.
    checkForFirmwareUpdate();
}

void TarvoFblv50App::handleDefinitionWithValue(const QByteArray &answer)
{
    const TarvoBytes bytes(answer);
    const quint16 id = bytes.uint16At(0);
    int min = bytes.uint16At(2);
    int max = bytes.uint16At(4);
    int def = bytes.uint16At(6);
    int value = bytes.uint16At(8);
    if (min > max) {
        min = bytes.int16At(2);
        max = bytes.int16At(4);
        def = bytes.int16At(6);
        value = bytes.int16At(8);
    }
    eep.define(id, min, max, def);
    eep.setValue(id, value);
    eep.commit(id);
    emit definitionChanged(id, min, max, def);
    emit valueChanged(id, value);
}

void TarvoFblv50App::addOverview(bool recovery)
{
    m_overview = new TarvoFblv50_TarvoOverview(this, recovery);
    setOverrideView(m_overview);
    appendView(m_overview, m_overview->windowTitle());
    QObject::connect(this, &TarvoFblApp::valueChanged, m_overview,
                     &TarvoFblv50_TarvoOverview::valueChanged);
    QObject::connect(this, &VelkorDevice::propertyChanged, m_overview,
                     &TarvoFblv50_TarvoOverview::updateProperty);
    QObject::connect(this, &TarvoFblv50App::menuStatusUpdated, m_overview,
                     &TarvoFblv50_TarvoOverview::updateMenuStatus);
    QObject::connect(this, &TarvoFblApp::definitionChanged, m_overview,
                     &TarvoFblv50_TarvoOverview::definitionChanged);
    QObject::connect(this, &TarvoFblv50App::updateAvailable, m_overview,
                     &TarvoFblv50_TarvoOverview::showUpdateAvailable);
    QObject::connect(this, &TarvoFblv50App::loadingValueChanged, m_overview,
                     &TarvoFblv50_TarvoOverview::updateLoadingScreen);
}

void TarvoFblv50App::addPage(VelkorView *view, const QString &title, PageKind kind)
{
    appendView(view, title);
    switch (kind) {
    case ControlPage:
    case WizardPage:
    case ParameterPage:
        QObject::connect(this, &TarvoFblv50App::presetUpdated, view, &VelkorView::updatePreset);
        Q_FALLTHROUGH();
    case GovernorPage:
        QObject::connect(this, &TarvoFblApp::valueChanged, view, &VelkorView::valueChanged);
        QObject::connect(this, &TarvoFblApp::definitionChanged, view,
                         &VelkorView::definitionChanged);
        QObject::connect(m_overview, &TarvoFblv50_TarvoOverview::menuStatusUpdated, view,
                         &VelkorView::updateMenuStatus);
        break;
    case ExpertPage:
        QObject::connect(this, &TarvoFblApp::valueChanged, view, &VelkorView::valueChanged);
        QObject::connect(this, &TarvoFblApp::definitionChanged, view,
                         &VelkorView::definitionChanged);
        QObject::connect(this, &TarvoFblv50App::menuStatusUpdated, view,
                         &VelkorView::updateMenuStatus);
        break;
    case BackupPage:
        QObject::connect(this, &TarvoFblApp::valueChanged, view, &VelkorView::valueChanged);
        if (auto *backup = qobject_cast<VelkorBackupView *>(view)) {
            QObject::connect(this, &VelkorDevice::storagePathChanged, backup,
                             &VelkorBackupView::changeStoragePath);
            QObject::connect(backup, &VelkorBackupView::showLoadingScreen, m_overview,
                             &TarvoFblv50_TarvoOverview::showLoadingScreen);
            QObject::connect(backup, &VelkorBackupView::loadingValueChanged, m_overview,
                             &TarvoFblv50_TarvoOverview::updateLoadingScreen);
        }
        break;
    case AnalyzerPage:
        QObject::connect(this, &TarvoFblv50App::menuStatusUpdated, view,
                         &VelkorView::updateMenuStatus);
        break;
    case PlainPage:
        break;
    }
}

VelkorView *TarvoFblv50App::placeholder(const QString &title)
{
    return new TarvoPlaceholderView(this, title);
}

VelkorView *TarvoFblv50App::createWizard(const QString &title)
{
    return placeholder(title);
}

VelkorView *TarvoFblv50App::createPage(PageKind kind, bool debugPage, bool newerPages,
                                       const QString &title)
{
    if (kind == WizardPage)
        return createWizard(title);
    if (kind == BackupPage)
        return new TarvoFblv50BackupRestoreView(this);
    if (kind == AnalyzerPage)
        return new TarvoFblv50AnalyzeView(this);
    if (debugPage)
        return new TarvoFblv50DebugView(this);
    if (kind == GovernorPage)
        return newerPages ? static_cast<VelkorView *>(new TarvoFblv52GovernorView(this))
                          : new TarvoFblv50GovernorView(this);
    if (kind == ExpertPage)
        return new TarvoFblv52ExpertView(this);
    if (kind == ParameterPage && newerPages)
        return new TarvoFblv52ParameterView(this);
    return placeholder(title);
}

void TarvoFblv50App::addUpdatePage()
{
    addPage(new VelkorUpdateView(this, OnlineDeviceType), tr("Firmware update"), PlainPage);
}

void TarvoFblv50App::addPages(bool recovery, const QStringList &titles, PageKind lastKind)
{
    addOverview(recovery);
    if (recovery) {
        m_menuAccessible = true;
        m_waitingForFirstStatus = false;
    } else {
        // Receiver, wizard, parameter, governor, backup, analyzer and the
        // debug or expert page; the pages of later work say so plainly.
        const PageKind kinds[] = {ControlPage, WizardPage, ParameterPage, GovernorPage,
                                  BackupPage,  AnalyzerPage, lastKind};
        const bool newerPages = lastKind == ExpertPage;
        for (int i = 0; i < titles.size() && i < int(std::size(kinds)); ++i)
            addPage(createPage(kinds[i], i == DebugPosition && lastKind == GovernorPage,
                               newerPages, titles.at(i)),
                    titles.at(i), kinds[i]);
    }
    addUpdatePage();
}

void TarvoFblv50App::addViews(bool Recovery)
{
    // The debug page of 5.1 listens like the governor page.
    addPages(Recovery, {tr("Control setup"), tr("Basic heli setup"), tr("Parameter setup"),
                        tr("Governor setup"), tr("Backup and Presets"), tr("Analyzation"),
                        tr("Debugging")},
             GovernorPage);
}

QString TarvoFblv50App::demoSerial()
{
    QByteArray uid;
    for (int i = 1; i <= 12; ++i)
        uid.append(char(i));
    return CortexSerial(uid, false).toString(true, false);
}

void TarvoFblv50App::fillDemo(quint16 features, const QString &firmware, const QString &serial,
                              const QString &featureString)
{
    setFeatureWord(features);
    setProperty("hardwareVersion", QStringLiteral("TARVO"));
    emit propertyChanged(QStringLiteral("hardwareVersion"));
    setProperty("firmwareVersion", firmware);
    emit propertyChanged(QStringLiteral("firmwareVersion"));
    setProperty("serial", serial);
    emit propertyChanged(QStringLiteral("serial"));
    loadProperties();
    setProperty("features", int(features));
    setProperty("featureString", featureString);
    emit propertyChanged(QStringLiteral("featureString"));
    initializeViews();
    m_waitingForFirstStatus = false;
    emit menuStatusUpdated(QByteArray(1, char(StateReady)));
    emit loadingValueChanged(INT_MAX);
}

void TarvoFblv50App::addDemoDevice()
{
    const quint16 word = FeatureGovernor;
    QStringList texts;
    if (word & FeatureRescueBanks)
        texts << tr("ZezeduzoRaverov (Rescue bailout), Bank switching");
    if (word & FeatureBeta)
        texts << tr("Beta");
    fillDemo(word, QStringLiteral("%1.%2.%3").arg(5).arg(1).arg(0), tr("DEMO MODE"),
             texts.join(QStringLiteral(", ")));
}
