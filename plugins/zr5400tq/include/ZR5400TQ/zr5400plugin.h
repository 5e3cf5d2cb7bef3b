#pragma once

#include <ZR5400TQ/zr5400tq_global.h>

#include <Velkor/velkorplugin.h>

// The plugin of the ZR5400TQ family. This build does not recognise devices of
// the family yet: its discovery reports at once that it found nothing, so
// the program's discovery run goes on with the next plugin.
class ZR5400TQ_EXPORT ZR5400Plugin : public VelkorPlugin
{
    Q_OBJECT
public:
    explicit ZR5400Plugin(QObject *parent = nullptr);
    ~ZR5400Plugin() override;

    // The device type this plugin reports (VelkorDevice::DeviceType).
    static constexpr int ServedDeviceType = 8;

public slots:
    void discoverDevices(bool DemoActive) override;

private:
    Q_DISABLE_COPY(ZR5400Plugin)
};
