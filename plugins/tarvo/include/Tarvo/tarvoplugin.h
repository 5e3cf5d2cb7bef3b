#pragma once

#include <Tarvo/tarvo_global.h>

#include <Velkor/velkorplugin.h>

// The plugin of the Tarvo family. This build does not recognise devices of
// the family yet: its discovery reports at once that it found nothing, so
// the program's discovery run goes on with the next plugin.
class TARVO_EXPORT TarvoPlugin : public VelkorPlugin
{
    Q_OBJECT
public:
    explicit TarvoPlugin(QObject *parent = nullptr);
    ~TarvoPlugin() override;

    // The device type this plugin reports (VelkorDevice::DeviceType).
    static constexpr int ServedDeviceType = 2;

public slots:
    void discoverDevices(bool DemoActive) override;

private:
    Q_DISABLE_COPY(TarvoPlugin)
};
