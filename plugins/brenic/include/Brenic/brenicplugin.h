#pragma once

#include <Brenic/brenic_global.h>

#include <Velkor/velkorplugin.h>

// The plugin of the Brenic family. This build does not recognise devices of
// the family yet: its discovery reports at once that it found nothing, so
// the program's discovery run goes on with the next plugin.
class BRENIC_EXPORT BrenicPlugin : public VelkorPlugin
{
    Q_OBJECT
public:
    explicit BrenicPlugin(QObject *parent = nullptr);
    ~BrenicPlugin() override;

    // The device type this plugin reports (VelkorDevice::DeviceType).
    static constexpr int ServedDeviceType = 4;

public slots:
    void discoverDevices(bool DemoActive) override;

private:
    Q_DISABLE_COPY(BrenicPlugin)
};
