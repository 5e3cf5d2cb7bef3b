#pragma once

#include <Fennic/fennic_global.h>

#include <Velkor/velkorplugin.h>

#include <TQCom/tqdatavalidator.h>

#include <QByteArray>

class TQSerialCueEntry;

// The plugin of the small controller ("FENNIC", hardware id 3). Its
// discovery probes every free port with the identification request and
// opens an answering controller by its firmware: the 5.x line from 5.1.6 on
// as Fennicv50App, the helicopter edition from 2005.1.6 on as
// CoraxT7v50App, any other firmware as Fennicv50App served for its update
// only. A silent port is probed a second time for a controller waiting in
// its bootloader, which is opened in recovery mode. A demo run shows the
// demo device (FennicV58App on the demo port) instead.
//
// The probing is the framework's (VelkorPlugin::probeFreePorts) and the
// making of devices the Tarvo protocol's (TarvoProbe), given this family's
// record once (its table of lines, names and demo device); it decides by its
// hardware id. The ports are never claimed here: a device claims its port
// when it connects, and one that cannot is dropped unreported.
class FENNIC_EXPORT FennicPlugin : public VelkorPlugin, public TQDataValidator
{
    Q_OBJECT
public:
    explicit FennicPlugin(QObject *parent = nullptr);
    ~FennicPlugin() override;

    bool validate(const TQSerialCueEntry *entry, const QByteArray &data) override;

public slots:
    void discoverDevices(bool DemoActive) override;

private:
    Q_DISABLE_COPY(FennicPlugin)
};
