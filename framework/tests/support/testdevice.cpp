#include "testdevice.h"

#include <Velkor/velkororchestrator.h>
#include <Velkor/virtualeep.h>

#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>
#include <TQCore/restorepoint.h>
#include <TQCore/tqcore.h>

#include <QMetaType>

namespace TestDeviceProtocol {

QByteArray factoryResetGuard()
{
    return QByteArray(FactoryResetGuard, int(sizeof(FactoryResetGuard)));
}

QByteArray writePayload(quint16 id, qint32 value)
{
    QByteArray payload;
    payload.append(char(WriteValueMarker));
    payload.append(char(id >> 8)).append(char(id & 0xFF));
    payload.append(char((value >> 8) & 0xFF)).append(char(value & 0xFF));
    return payload;
}

} // namespace TestDeviceProtocol

using namespace TestDeviceProtocol;

QByteArray testDeviceAnswer(const SYSPacket &request, const QSet<quint16> &silentIds,
                            const QMap<quint16, qint32> &keptValues)
{
    if (request.subscriberTo() != SYSPacket::Application)
        return QByteArray();
    const QByteArray payload = request.payload();
    if (request.command() == CommandWriteValue) {
        if (payload.size() != 5 || quint8(payload.at(0)) != WriteValueMarker)
            return QByteArray();
        const quint16 id = quint16((quint8(payload.at(1)) << 8) | quint8(payload.at(2)));
        if (silentIds.contains(id))
            return QByteArray();
        const QByteArray answer =
            keptValues.contains(id) ? writePayload(id, keptValues.value(id)) : payload;
        return SYSPacket(SYSPacket::ConfigurationTool, SYSPacket::Command(CommandWriteValue),
                         answer, true, SYSPacket::Application)
            .data();
    }
    if (request.command() == CommandFactoryReset && payload == factoryResetGuard()) {
        return SYSPacket(SYSPacket::ConfigurationTool, SYSPacket::Command(CommandFactoryReset),
                         QByteArray(), true, SYSPacket::Application)
            .data();
    }
    return QByteArray();
}

TestDevice::TestDevice(VelkorPlugin *plugin, TQSerialPort *port, const QString &name)
    : VelkorDevice(plugin, name, TarvoV2DeviceType, QIcon(), port)
    , m_image(new VirtualEEP(this))
{
    qRegisterMetaType<const TQSerialCueEntry *>("const TQSerialCueEntry*");
    attachToPort(this);
    replies().setParser([](const TQSerialCueEntry &entry, const QByteArray &data,
                           VelkorReply *reply) {
        QByteArray rest;
        QByteArray before;
        const SYSPacket answer = SYSPacket::fromData(data, rest, before);
        const auto *request = qobject_cast<const SerialCuePacket *>(&entry);
        if (!answer.isValid() || !request || answer.command() != request->packet().command())
            return false;
        reply->request = request->packet().payload();
        reply->payload = answer.payload();
        return true;
    });
    replies().on(KindWriteValue, [this](const VelkorReply &reply) {
        const QByteArray &payload = reply.payload;
        if (payload.size() != 5)
            return;
        const quint16 id = quint16((quint8(payload.at(1)) << 8) | quint8(payload.at(2)));
        const quint16 raw = quint16((quint8(payload.at(3)) << 8) | quint8(payload.at(4)));
        const qint32 value = m_image->isSigned(id) ? qint32(qint16(raw)) : qint32(raw);
        m_image->setValue(id, value);
        m_image->commit(id);
        emit valueChanged(id, value);
    });
    replies().on(KindFactoryReset,
                 [this](const VelkorReply &) { emit valueChanged(0xFFFF, 0x12345678); });
    replies().onFailure([this](int kind, const QString &error) {
        if (kind == KindWriteValue)
            emit writeFailed(error);
    });
}

TestDevice::~TestDevice()
{
    // Before the image and the request list go: no port thread may ask this
    // validator or hold one of its requests any more.
    detachFromPort();
}

void TestDevice::define(quint16 id, int min, int max, int def, int value)
{
    m_image->define(id, min, max, def);
    m_image->setValue(id, value);
    m_image->commit(id);
}

VirtualEEP *TestDevice::parameterImage() const
{
    return m_image;
}

void TestDevice::setHardware(const VelkorHardware &hardware)
{
    m_hardware = hardware;
}

VelkorHardware TestDevice::hardware() const
{
    return m_hardware;
}

RestorePoint *TestDevice::createRestorePointForConfiguration()
{
    auto *point = new RestorePoint(RestorePoint::Tarvo_FBL, property("serial").toString(),
                                   property("firmwareVersion").toString());
    const QList<quint16> ids = m_image->ids();
    for (quint16 id : ids) {
        int value = 0;
        if (m_image->value(id, value))
            point->addEntry(id, value);
    }
    return point;
}

void TestDevice::resetDevice()
{
    if (state() == Connected)
        queue(CommandFactoryReset, factoryResetGuard(), KindFactoryReset);
}

void TestDevice::setValue(quint16 id, qint32 value)
{
    if (state() != Connected)
        return;
    queue(CommandWriteValue, writePayload(id, value), KindWriteValue);
    m_image->setValue(id, value);
}

void TestDevice::setValues(const QMap<quint16, qint32> &values)
{
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        setValue(it.key(), it.value());
}

bool TestDevice::validate(const TQSerialCueEntry *, const QByteArray &data)
{
    QByteArray rest;
    QByteArray before;
    return SYSPacket::fromData(data, rest, before).isValid();
}

int TestDevice::pendingRequests() const
{
    return const_cast<TestDevice *>(this)->replies().pending();
}

void TestDevice::queue(quint8 command, const QByteArray &payload, int kind)
{
    if (!port())
        return;
    const SYSPacket packet(SYSPacket::Application, SYSPacket::Command(command), payload, true,
                           SYSPacket::ConfigurationTool);
    queueEntry(new SerialCuePacket(packet, kind, this, true, TQSerialCueEntry::default_retries,
                                   TQSerialCueEntry::default_timeout, false));
}

TestPlugin::TestPlugin(const QString &key, QObject *parent)
    : VelkorPlugin(key, QIcon(), QStringLiteral("Velkor Test Plugin"),
                   QStringLiteral("For tests only"), QString(), parent)
{
}

TestPlugin::TestPlugin(const QString &key, const VelkorPlugin::Traits &traits, QObject *parent)
    : VelkorPlugin(key, QIcon(), QStringLiteral("Velkor Test Plugin"),
                   QStringLiteral("For tests only"), QString(), traits, parent)
{
}

void TestPlugin::discoverDevices(bool DemoActive)
{
    ++discoveries;
    lastDemo = DemoActive;
    if (finishAtOnce && orchestrator())
        orchestrator()->pluginFinished(this);
}

TestDevice *TestPlugin::createDevice(TQSerialPort *port, const QString &name)
{
    auto *device = new TestDevice(this, port, name);
    QObject::connect(device, &VelkorDevice::stateChanged, this, &TestPlugin::deviceStateChanged);
    if (!device->connect()) {
        delete device;
        return nullptr;
    }
    emit deviceDiscovered(device);
    return device;
}

void TestPlugin::deviceStateChanged(VelkorDevice::State state, VelkorDevice *device)
{
    if (state != VelkorDevice::Disconnected)
        return;
    emit deviceLost(device);
    if (!device->isDemo())
        device->deleteLater();
}
