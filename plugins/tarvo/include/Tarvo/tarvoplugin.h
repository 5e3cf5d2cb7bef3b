#pragma once

#include <Tarvo/tarvo_global.h>

#include <Velkor/velkorplugin.h>

#include <TQCom/tqdatavalidator.h>

#include <QByteArray>
#include <QList>
#include <QString>

class TQSerialCueEntry;
class TQSerialPort;
class VelkorDevice;

// The plugin of the Tarvo family (the plus generation). Its discovery
// probes every free port with the identification request, opens an
// answering device with the class of its firmware version (or, for a
// version no class supports, as DeviceUnknown), probes a silent port a
// second time for a device waiting in its bootloader and opens that one in
// recovery mode. In a demo run it creates the demo device instead.
//
// The probing itself is the framework's (VelkorPlugin::probeFreePorts): this
// plugin gives its two probes, its validator and its recogniser
// (TarvoProbe::recogniser). The ports are never claimed here: a device claims its port
// when it connects.
class TARVO_EXPORT TarvoPlugin : public VelkorPlugin, public TQDataValidator
{
    Q_OBJECT
public:
    explicit TarvoPlugin(QObject *parent = nullptr);
    ~TarvoPlugin() override;

    // The device the plugin makes for an identification answer (its
    // payload) on port; null when the answer is not one of this family's.
    VelkorDevice *deviceForIdentification(const QByteArray &payload, TQSerialPort *port);
    // The device for a bootloader answer; null when it fails the checks.
    VelkorDevice *deviceForBootloader(const QByteArray &payload, TQSerialPort *port);

    // The class name a firmware version opens with.
    static QString classForVersion(int major, int minor, int patch);
    // The class name an identification answer's payload opens with; empty
    // when the answer is not one of this family's.
    static QString classForIdentification(const QByteArray &payload);
    // Whether a bootloader answer's payload is one of this family's.
    static bool isFamilyBootloader(const QByteArray &payload);

public slots:
    void discoverDevices(bool DemoActive) override;

public:
    bool validate(const TQSerialCueEntry *entry, const QByteArray &data) override;

private:
    Q_DISABLE_COPY(TarvoPlugin)
};
