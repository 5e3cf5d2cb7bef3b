#pragma once

#include <Brenic/brenic_global.h>

#include <Velkor/velkorplugin.h>

#include <TQCom/tqdatavalidator.h>

#include <QByteArray>

class TQSerialCueEntry;

// The plugin of the square generation ("PELLAR VANTRO", hardware code 4).
// Its discovery probes every free port with the identification request,
// opens an answering controller with the class of its firmware line
// (Brenicv54App, Brenicv56App, Brenicv57App, or BrenicUnknown for any other
// firmware), probes a silent port a second time for a controller waiting in
// its bootloader and opens that one in recovery mode. A demo run shows the
// demo device (Brenicv57App on the demo port) instead.
//
// The probing is the framework's (VelkorPlugin::probeFreePorts) and the
// making of devices the Tarvo protocol's (TarvoProbe), given this family's
// record once (its table of lines, names and demo device); it decides by its
// hardware code. The ports are never claimed here: a device claims its port
// when it connects, and one that cannot is dropped unreported.
class BRENIC_EXPORT BrenicPlugin : public VelkorPlugin, public TQDataValidator
{
    Q_OBJECT
public:
    explicit BrenicPlugin(QObject *parent = nullptr);
    ~BrenicPlugin() override;

    bool validate(const TQSerialCueEntry *entry, const QByteArray &data) override;

public slots:
    void discoverDevices(bool DemoActive) override;

private:
    Q_DISABLE_COPY(BrenicPlugin)
};
