#pragma once

#include <Brenic/brenic_global.h>

#include <Velkor/velkorplugin.h>

#include <TQCom/tqdatavalidator.h>

#include <QByteArray>
#include <QString>

class TQSerialCueEntry;
class TQSerialPort;
class VelkorDevice;

// The plugin of the square generation ("PELLAR VANTRO", hardware code 4).
// Its discovery probes every free port with the identification request,
// opens an answering controller with the class of its firmware line
// (Brenicv54App, Brenicv56App, Brenicv57App, or BrenicUnknown for any other
// firmware), probes a silent port a second time for a controller waiting in
// its bootloader and opens that one in recovery mode. A demo run shows the
// demo device (Brenicv57App on the demo port) instead.
//
// The probing is the framework's (VelkorPlugin::probeFreePorts) with the
// probes of the Tarvo protocol (TarvoProbe); this plugin decides by its
// hardware code. The ports are never claimed here: a device claims its port
// when it connects, and one that cannot is dropped unreported.
class BRENIC_EXPORT BrenicPlugin : public VelkorPlugin, public TQDataValidator
{
    Q_OBJECT
public:
    explicit BrenicPlugin(QObject *parent = nullptr);
    ~BrenicPlugin() override;

    // The class name a firmware version opens with.
    static QString classForVersion(int major, int minor, int patch);
    // The class name an identification answer's payload opens with; empty
    // when the answer is not one of this family's.
    static QString classForIdentification(const QByteArray &payload);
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
    Q_DISABLE_COPY(BrenicPlugin)
};
