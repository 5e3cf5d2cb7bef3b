#include <Tarvo/deviceunknown.h>

#include "tarvoline.h"

#include <Tarvo/tarvomenustatus.h>
#include <Tarvo/tarvooverview.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorupdateview.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <TQCore/tqcore.h>

using namespace TarvoProtocol;

DeviceUnknown::DeviceUnknown(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                             quint16 linkWord, const QIcon &icon)
    : VelkorDevice(plugin, name, TarvoDeviceType, icon, port)
    , m_linkWord(linkWord)
{
    keepAliveTimer.setInterval(500);
    QObject::connect(&keepAliveTimer, &QTimer::timeout, this, &DeviceUnknown::keepAlive);
    if (port) {
        setPortValidator(this);
        QObject::connect(port, &TQSerialPort::dataReceived, this,
                         &DeviceUnknown::transmissionComplete);
        QObject::connect(port, &TQSerialPort::failure, this, &DeviceUnknown::transmissionFailure);
    }
    m_overview = new TarvoOverview(this, true);
    appendView(m_overview, m_overview->windowTitle());
    setOverrideView(m_overview);
    auto *update = new VelkorUpdateView(this, OnlineDeviceType);
    update->setIcon(QIcon(QStringLiteral(":/Tarvo/Resources/png/mid/update.png")));
    appendView(update, update->windowTitle());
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
    QByteArray payload(1, char(KeepAliveTag));
    payload += TQCore::toByteArrayBigEndian(keepAliveChallenge(m_linkWord));
    queueRequest(SYSPacket::Application, CommandKeepAlive, payload, KindFeatures);
}

void DeviceUnknown::updateInfo()
{
    if (state() == Connected)
        queueRequest(SYSPacket::Application, CommandIdentify, QByteArray(), KindIdentify);
}

void DeviceUnknown::eject(bool disconnect)
{
    keepAliveTimer.stop();
    if (TQSerialPort *line = port()) {
        line->stop();
        setPortValidator(nullptr);
        QObject::disconnect(line, nullptr, this, nullptr);
    }
    VelkorDevice::eject(disconnect);
}

void DeviceUnknown::queueRequest(quint8 to, quint8 command, const QByteArray &payload, int kind,
                                 bool withCrc, int retries, int timeout)
{
    if (TQSerialPort *line = port())
        line->addCue(TarvoLine::request(this, to, command, payload, kind, withCrc, retries,
                                        timeout, false));
}

void DeviceUnknown::transmissionComplete(QByteArray data, const TQSerialCueEntry *entry)
{
    const auto *request = qobject_cast<const SerialCuePacket *>(entry);
    const SYSPacket answer = TarvoLine::answerTo(entry, data);
    if (!request || !answer.isValid()) {
        delete entry;
        return;
    }
    const int kind = request->kind();
    delete entry;
    if (state() != Connected)
        return;
    const QByteArray payload = answer.payload();
    const TarvoBytes bytes(payload);
    switch (kind) {
    case KindIdentify:
        if (payload.size() == IdentificationSize)
            handleIdentification(payload);
        break;
    case KindFeatures: // the keep-alive of this class
        if (payload.size() != KeepAliveSize || bytes.byteAt(2) != 0
            || !keepAliveAnswerValid(m_linkWord, bytes.uint16At(0)))
            disconnect();
        break;
    case KindReset:
        if (updating && payload.isEmpty())
            getBootloaderInfo();
        else if (updating && payload.size() == 1)
            startUpload(bytes.byteAt(0));
        break;
    case KindChunk:
        handleChunkAcknowledge(payload);
        break;
    default:
        break;
    }
}

void DeviceUnknown::transmissionFailure(const TQSerialCueEntry *entry, QString errorString)
{
    Q_UNUSED(errorString)
    const int kind = entry ? entry->kind() : -1;
    delete entry;
    // While the device restarts into its bootloader its application falls
    // silent: a request to it that was still queued may fail then.
    if (updating && kind != KindReset && kind != KindChunk)
        return;
    if (updating)
        failUpdate();
    disconnect();
}

void DeviceUnknown::handleIdentification(const QByteArray &answer)
{
    const TarvoBytes bytes(answer);
    if (bytes.uint16At(24) != m_linkWord)
        return;
    const int major = bytes.uint16At(4);
    const int minor = bytes.uint16At(6);
    const int patch = bytes.uint16At(8);
    const quint16 hardware = bytes.uint16At(10);
    m_hardware = TarvoLine::hardwareOfWord(hardware);
    setProperty("versionMajor", major);
    setProperty("versionMinor", minor);
    setProperty("versionPatch", patch);
    setProperty("hardwareVersion",
                QStringLiteral("%1.%2").arg(m_hardware.code()).arg(m_hardware.revision()));
    setProperty("firmwareVersion", QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch));
    setProperty("serial", TarvoLine::serial(bytes, 12, 23, true));
    setProperty("featureString", tr("Unknown"));
    for (const char *name : {"hardwareVersion", "firmwareVersion", "serial", "featureString"})
        emit propertyChanged(QLatin1String(name));
}

void DeviceUnknown::startUpload(quint8 hardwareByte)
{
    if (!m_upload.start(firmwareImage, TarvoLine::hardwareOfByte(hardwareByte))) {
        failUpdate();
        return;
    }
    sendNextFirmwareChunk();
}

void DeviceUnknown::sendNextFirmwareChunk()
{
    if (m_upload.hasChunk()) {
        queueRequest(SYSPacket::Bootloader, CommandChunk, m_upload.chunk(), KindChunk, false, 5,
                     1000);
        return;
    }
    if (m_upload.index() == 0)
        emit updateProgress(999);
    updating = false;
}

void DeviceUnknown::handleChunkAcknowledge(const QByteArray &answer)
{
    if (!updating || m_upload.isEmpty())
        return;
    // Only the acknowledgement says the chunk is in the flash, for the last
    // chunk as for every other: anything else ends the update, and the page
    // learns it before the device lets its port go.
    if (!isChunkAcknowledge(answer)) {
        failUpdate();
        disconnect();
        return;
    }
    emit updateProgress(m_upload.advance());
    sendNextFirmwareChunk();
}

void DeviceUnknown::failUpdate()
{
    emit updateProgress(999);
    updating = false;
}
