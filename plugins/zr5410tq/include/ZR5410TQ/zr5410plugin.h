#pragma once

#include <ZR5410TQ/zr5410tq_global.h>

#include <Velkor/velkorplugin.h>

// The plugin of the ZR5410TQ family. This build does not recognise devices of
// the family yet: its discovery reports at once that it found nothing, so
// the program's discovery run goes on with the next plugin.
class ZR5410TQ_EXPORT ZR5410Plugin : public VelkorPlugin
{
    Q_OBJECT
public:
    explicit ZR5410Plugin(QObject *parent = nullptr);
    ~ZR5410Plugin() override;

    // The device type this plugin reports (VelkorDevice::DeviceType).
    static constexpr int ServedDeviceType = 9;

public slots:
    void discoverDevices(bool DemoActive) override;

private:
    Q_DISABLE_COPY(ZR5410Plugin)
};
