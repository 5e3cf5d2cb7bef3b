#pragma once

#include <Tarvo/tarvo_global.h>

#include <Velkor/velkorplugin.h>

#include <TQCom/tqdatavalidator.h>

#include <QByteArray>

class TQSerialCueEntry;

// The plugin of the Tarvo family (the plus generation). Its discovery
// probes every free port with the identification request, opens an
// answering device with the class of its firmware version (or, for a
// version no class supports, as DeviceUnknown), probes a silent port a
// second time for a device waiting in its bootloader and opens that one in
// recovery mode. In a demo run it creates the demo device instead.
//
// The probing itself is the framework's (VelkorPlugin::probeFreePorts) and
// the making of devices the Tarvo protocol's (TarvoProbe): this plugin gives
// them its record once, its table of lines, names and demo device. The ports
// are never claimed here: a device claims its port when it connects.
class TARVO_EXPORT TarvoPlugin : public VelkorPlugin, public TQDataValidator
{
    Q_OBJECT
public:
    explicit TarvoPlugin(QObject *parent = nullptr);
    ~TarvoPlugin() override;

public slots:
    void discoverDevices(bool DemoActive) override;

public:
    bool validate(const TQSerialCueEntry *entry, const QByteArray &data) override;

private:
    Q_DISABLE_COPY(TarvoPlugin)
};
