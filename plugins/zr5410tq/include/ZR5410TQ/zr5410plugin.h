#pragma once

#include <ZR5410TQ/zr5410tq_global.h>

#include <Velkor/velkorplugin.h>

#include <TQCom/tqdatavalidator.h>

#include <QByteArray>

class TQSerialCueEntry;
class TQSerialPort;
class VelkorDevice;

// The plugin of the receiver-integrated controller ("Vexaro ZR5410TQ",
// hardware code 9). Its discovery probes every free port with the
// identification request and opens an answering controller as a
// ZR5410FblV50App: normal for firmware 5.1 (any patch), update-only for any
// other firmware; a port that stays silent is probed once more for a
// controller waiting in its bootloader, which opens in recovery mode. A
// demo run shows the demo device instead.
//
// The probing is the framework's (VelkorPlugin::probeFreePorts) with the
// probes of the Tarvo protocol (TarvoProbe); this plugin decides by its
// hardware code. The ports are never claimed here: a device claims its port
// when it connects, and one that cannot is dropped unreported.
class ZR5410TQ_EXPORT ZR5410Plugin : public VelkorPlugin, public TQDataValidator
{
    Q_OBJECT
public:
    explicit ZR5410Plugin(QObject *parent = nullptr);
    ~ZR5410Plugin() override;

    // The mode an identification answer's payload opens a device in.
    enum class Opening { None, Normal, UpdateOnly };
    static Opening openingFor(const QByteArray &identificationPayload);
    // Whether a bootloader answer's payload is one of this family's.
    static bool isFamilyBootloader(const QByteArray &payload);

    // The device the plugin makes for an identification answer (its
    // payload) on port, or for a bootloader answer; null when the answer is
    // not one of this family's.
    VelkorDevice *deviceForIdentification(const QByteArray &payload, TQSerialPort *port);
    VelkorDevice *deviceForBootloader(const QByteArray &payload, TQSerialPort *port);

    bool validate(const TQSerialCueEntry *entry, const QByteArray &data) override;

public slots:
    void discoverDevices(bool DemoActive) override;

private:
    Q_DISABLE_COPY(ZR5410Plugin)
};
