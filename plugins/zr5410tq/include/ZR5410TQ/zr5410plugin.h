#pragma once

#include <ZR5410TQ/zr5410tq_global.h>

#include <Velkor/velkorplugin.h>

#include <TQCom/tqdatavalidator.h>

#include <QByteArray>

class TQSerialCueEntry;

// The plugin of the receiver-integrated controller ("Vexaro ZR5410TQ",
// hardware code 9). Its discovery probes every free port with the
// identification request and opens an answering controller as a
// ZR5410FblV50App: normal for firmware 5.1 (any patch), update-only for any
// other firmware; a port that stays silent is probed once more for a
// controller waiting in its bootloader, which opens in recovery mode. A
// demo run shows the demo device instead.
//
// The probing is the framework's (VelkorPlugin::probeFreePorts) and the
// making of devices the Tarvo protocol's (TarvoProbe), given this family's
// record once (its table of lines, names and demo device); it decides by its
// hardware code. The ports are never claimed here: a device claims its port
// when it connects, and one that cannot is dropped unreported.
class ZR5410TQ_EXPORT ZR5410Plugin : public VelkorPlugin, public TQDataValidator
{
    Q_OBJECT
public:
    explicit ZR5410Plugin(QObject *parent = nullptr);
    ~ZR5410Plugin() override;

    bool validate(const TQSerialCueEntry *entry, const QByteArray &data) override;

public slots:
    void discoverDevices(bool DemoActive) override;

private:
    Q_DISABLE_COPY(ZR5410Plugin)
};
