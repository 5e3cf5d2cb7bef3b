#pragma once

#include <Zephlink/zephlink_global.h>

#include <Velkor/velkorplugin.h>

// The plugin of the Zephlink family. This build does not recognise devices of
// the family yet: its discovery reports at once that it found nothing, so
// the program's discovery run goes on with the next plugin.
class ZEPHLINK_EXPORT ZephlinkPlugin : public VelkorPlugin
{
    Q_OBJECT
public:
    // The flag tells a run's fresh adapter plugin from the program's own
    // one; this plugin does the same in both roles.
    ZephlinkPlugin(QObject *parent, bool fresh);
    ~ZephlinkPlugin() override;

    // The device type this plugin reports (VelkorDevice::DeviceType).
    static constexpr int ServedDeviceType = 17;

public slots:
    void discoverDevices(bool DemoActive) override;

private:
    Q_DISABLE_COPY(ZephlinkPlugin)
};
