#include <Tarvo/deviceunknown.h>

#include "tarvoline.h"

#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvorecognition.h>

#include <Velkor/velkorpagehost.h>
#include <Velkor/velkorproperties.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <TQCore/tqbytereader.h>
#include <TQCore/tqcore.h>

using namespace TarvoProtocol;

DeviceUnknown::DeviceUnknown(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                             quint16 linkWord, const QIcon &icon, const TarvoFamily &family)
    : VelkorDevice(plugin, name, DeviceType(family.deviceType), icon, port)
    , m_family(&family)
    , m_linkWord(linkWord)
{
    const StartPageMaker createOverview =
        TarvoRecognition::registeredLines(family.hardwareCode).otherwise.unservedStartPage;
    if (!createOverview)
        qFatal("The lines of hardware code %u open no unknown device", uint(family.hardwareCode));
    keepAliveTimer.setInterval(500);
    QObject::connect(&keepAliveTimer, &QTimer::timeout, this, &DeviceUnknown::keepAlive);
    attachToPort(this);
    setUploadRules(TarvoLine::uploadRules());

    VelkorReplies &answers = replies();
    answers.setParser(&TarvoLine::parse);
    answers.setGate([this](int) { return state() == Connected; });
    answers.on(KindIdentify, [this](const VelkorReply &reply) {
        if (reply.payload.size() == IdentificationSize)
            handleIdentification(reply.payload);
    });
    // The keep-alive of this class answers under the features kind.
    answers.on(KindFeatures, [this](const VelkorReply &reply) {
        if (!TarvoLine::keepAliveAnswered(m_linkWord, reply.payload))
            disconnect();
    });
    answers.on(KindReset, [this](const VelkorReply &reply) { bootloaderAnswered(reply.payload); });
    answers.on(KindChunk, [this](const VelkorReply &reply) { chunkAnswered(reply.payload); });
    answers.onFailure([this](int kind, const QString &) {
        // While the device restarts into its bootloader its application
        // falls silent: a request to it that was still queued may fail then.
        if (updating && kind != KindReset && kind != KindChunk)
            return;
        // The update page shows a failed update before the device goes.
        loseConnection(lostLineReason());
    });

    // The pages take what they show from the device themselves.
    auto *host = new VelkorPageHost(this);
    host->addStartPage([this, createOverview] {
        const StartPage start = createOverview(this);
        m_overview = start.overview;
        return start.view;
    });
    host->addUpdatePage(QString(), family.onlineDeviceType,
                        QIcon(family.picture(QStringLiteral("mid/update.png"))));
    setPageHost(host);
}

DeviceUnknown::~DeviceUnknown()
{
    detachFromPort();
}

void DeviceUnknown::setValue(quint16, qint32) {}

void DeviceUnknown::setValues(const QMap<quint16, qint32> &) {}

void DeviceUnknown::resetDevice() {}

RestorePoint *DeviceUnknown::createRestorePointForConfiguration()
{
    return nullptr;
}

VelkorHardware DeviceUnknown::hardware() const
{
    return m_hardware;
}

bool DeviceUnknown::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return TarvoLine::answers(entry, data);
}

TarvoOverview *DeviceUnknown::overview() const
{
    return m_overview;
}

quint16 DeviceUnknown::linkWord() const
{
    return m_linkWord;
}

const TarvoFamily &DeviceUnknown::family() const
{
    return *m_family;
}

bool DeviceUnknown::isMenuAccessible(int)
{
    return true;
}

bool DeviceUnknown::connect()
{
    if (!VelkorDevice::connect())
        return false;
    updateInfo();
    keepAliveTimer.start();
    return true;
}

void DeviceUnknown::keepAlive()
{
    if (state() != Connected)
        return;
    queueRequest(CommandKeepAlive, TarvoLine::keepAlivePayload(m_linkWord), KindFeatures);
}

void DeviceUnknown::updateInfo()
{
    if (state() == Connected)
        queueRequest(CommandIdentify, QByteArray(), KindIdentify);
}

void DeviceUnknown::eject(bool disconnect)
{
    leavePort();
    VelkorDevice::eject(disconnect);
}

void DeviceUnknown::queueRequest(quint8 command, const QByteArray &payload, int kind)
{
    queueEntry(TarvoLine::request(this, SYSPacket::Application, command, payload, kind, true, -1,
                                  -1, false));
}

void DeviceUnknown::handleIdentification(const QByteArray &answer)
{
    const TQByteReader bytes(answer);
    if (bytes.uint16At(24) != m_linkWord)
        return;
    const int major = bytes.uint16At(4);
    const int minor = bytes.uint16At(6);
    const int patch = bytes.uint16At(8);
    const quint16 hardware = bytes.uint16At(10);
    m_hardware = TarvoLine::hardwareOfWord(hardware);
    setProperty(VelkorProperty::VersionMajor, major);
    setProperty(VelkorProperty::VersionMinor, minor);
    setProperty(VelkorProperty::VersionPatch, patch);
    setProperty(VelkorProperty::HardwareVersion,
                QStringLiteral("%1.%2").arg(m_hardware.code()).arg(m_hardware.revision()));
    setProperty(VelkorProperty::FirmwareVersion,
                QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch));
    setProperty(VelkorProperty::Serial, TarvoLine::serial(bytes, 12, 23, true));
    setProperty(VelkorProperty::FeatureString, familyTr("Unknown"));
    for (const char *name : {VelkorProperty::HardwareVersion, VelkorProperty::FirmwareVersion,
                             VelkorProperty::Serial, VelkorProperty::FeatureString})
        emit propertyChanged(QLatin1String(name));
}
