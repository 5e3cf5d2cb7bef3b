#pragma once

#include <Velkor/velkordevice.h>
#include <Velkor/velkorplugin.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqdatavalidator.h>

#include <QByteArray>
#include <QMap>
#include <QSet>

class RestorePoint;
class TQSerialCueEntry;
class VirtualEEP;

// The protocol of the test device family, shared by TestDevice and
// testDeviceAnswer().
namespace TestDeviceProtocol {

// Write one value: command 4, payload 0x81, id (16 bits) and value (low 16
// bits), big-endian. The device answers with the same command and payload.
constexpr quint8 CommandWriteValue = 4;
constexpr quint8 WriteValueMarker = 0x81;
// Factory reset: command 5 with the family's guard; answered by command 5
// without payload.
constexpr quint8 CommandFactoryReset = 5;
constexpr char FactoryResetGuard[6] = {'\x5E', '\x70', '\xFA', '\xC7', '\x0A', '\x11'};
QByteArray factoryResetGuard();

constexpr int KindWriteValue = 5;
constexpr int KindFactoryReset = 7;

QByteArray writePayload(quint16 id, qint32 value);

} // namespace TestDeviceProtocol

// The firmware side of the test device, for SimulatedDevice::setHandler:
// answers writes (except those of silentIds) and factory resets as a device
// of the family does; stays silent on everything else. A write of an id in
// keptValues is refused: the answer carries the value the device keeps.
//
//     SimulatedDevice line;
//     line.setHandler([](const SYSPacket &request) {
//         return testDeviceAnswer(request, {});
//     });
QByteArray testDeviceAnswer(const SYSPacket &request, const QSet<quint16> &silentIds,
                            const QMap<quint16, qint32> &keptValues = {});

// A small device class of the framework on a real (or simulated) port, for
// tests of the framework and of pages. Its parameter image is filled by
// define(); setValue() writes to the line and updates the image at once;
// the device's answers commit the value and are reported through
// valueChanged(id, value); a failed write is reported through writeFailed.
// The factory reset's answer is reported as valueChanged(0xFFFF,
// 0x12345678). It is its port's validator while it lives.
class TestDevice : public VelkorDevice, public TQDataValidator
{
    Q_OBJECT
public:
    TestDevice(VelkorPlugin *plugin, TQSerialPort *port,
               const QString &name = QStringLiteral("Test Device"));
    ~TestDevice() override;

    // Defines a parameter in the image (and gives it a confirmed value).
    void define(quint16 id, int min, int max, int def, int value = 0);
    VirtualEEP *parameterImage() const override;
    // The hardware the device reports; invalid until set.
    void setHardware(const VelkorHardware &hardware);
    VelkorHardware hardware() const override;

    RestorePoint *createRestorePointForConfiguration() override;
    void resetDevice() override;
    void setValue(quint16 id, qint32 value) override;
    void setValues(const QMap<quint16, qint32> &values) override;

    bool validate(const TQSerialCueEntry *entry, const QByteArray &data) override;

    int pendingRequests() const;

    // Exposed for tests of the base's protected parts.
    using VelkorDevice::appendView;
    using VelkorDevice::bootloaderAnswered;
    using VelkorDevice::chunkAnswered;
    using VelkorDevice::setUploadRules;
    using VelkorDevice::startUpload;
    using VelkorDevice::startUploadWithoutCheck;
    using VelkorDevice::firmwareImage;
    using VelkorDevice::initializeViews;
    using VelkorDevice::loseConnection;
    using VelkorDevice::lostLineReason;
    using VelkorDevice::noteResetAnswered;
    using VelkorDevice::noteResetSent;
    using VelkorDevice::noteWriteAnswered;
    using VelkorDevice::noteWriteSent;
    using VelkorDevice::keepAliveTimer;
    using VelkorDevice::resetOverrideView;
    using VelkorDevice::setOverrideView;
    using VelkorDevice::setPageHost;
    using VelkorDevice::updating;

signals:
    void valueChanged(quint16 id, qint32 value);

private:
    void queue(quint8 command, const QByteArray &payload, int kind);

    VirtualEEP *m_image;
    VelkorHardware m_hardware;
};

// A plugin of the test family: it creates TestDevice objects on request and
// deletes a device when it reports Disconnected, as device plugins do.
class TestPlugin : public VelkorPlugin
{
    Q_OBJECT
public:
    explicit TestPlugin(const QString &key = QStringLiteral("TEST"), QObject *parent = nullptr);
    // A plugin that describes its family as traits say.
    TestPlugin(const QString &key, const VelkorPlugin::Traits &traits, QObject *parent = nullptr);

    using VelkorPlugin::discoverDevices;
    void discoverDevices(bool DemoActive) override;
    // Creates a device on port, connects it and reports it; null when the
    // port cannot be claimed.
    TestDevice *createDevice(TQSerialPort *port, const QString &name = QStringLiteral("Test Device"));

    int discoveries = 0;
    bool lastDemo = false;
    // When set, discoverDevices() reports pluginFinished at once.
    bool finishAtOnce = true;

private:
    void deviceStateChanged(VelkorDevice::State state, VelkorDevice *device);
};
