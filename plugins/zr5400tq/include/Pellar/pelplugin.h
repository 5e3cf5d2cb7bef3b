#pragma once

#include <Pellar/pellar_global.h>

#include <Velkor/velkorplugin.h>

// The plugin of the Pellar family. This build does not recognise devices of
// the family yet: its discovery reports at once that it found nothing, so
// the program's discovery run goes on with the next plugin.
class PELLAR_EXPORT PelPlugin : public VelkorPlugin
{
    Q_OBJECT
public:
    explicit PelPlugin(QObject *parent = nullptr);
    ~PelPlugin() override;

    // The device type this plugin reports (VelkorDevice::DeviceType).
    static constexpr int ServedDeviceType = 1;

public slots:
    void discoverDevices(bool DemoActive) override;

private:
    Q_DISABLE_COPY(PelPlugin)
};
