#pragma once

#include <Fennic/fennic_global.h>

#include <Velkor/velkorplugin.h>

// The plugin of the Fennic family. This build does not recognise devices of
// the family yet: its discovery reports at once that it found nothing, so
// the program's discovery run goes on with the next plugin.
class FENNIC_EXPORT FennicPlugin : public VelkorPlugin
{
    Q_OBJECT
public:
    explicit FennicPlugin(QObject *parent = nullptr);
    ~FennicPlugin() override;

    // The device type this plugin reports (VelkorDevice::DeviceType).
    static constexpr int ServedDeviceType = 5;

public slots:
    void discoverDevices(bool DemoActive) override;

private:
    Q_DISABLE_COPY(FennicPlugin)
};
