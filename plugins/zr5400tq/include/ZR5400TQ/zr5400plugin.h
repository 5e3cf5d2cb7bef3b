#pragma once

#include <ZR5400TQ/zr5400tq_global.h>

#include <Velkor/velkorplugin.h>

#include <TQCom/tqdatavalidator.h>

// The plugin of the older receiver-integrated controllers (ZR5400TQ). Its
// discovery asks every free port for the controller's identification
// (E1 1D) and, where a port stays silent, for its bootloader (E0 2D):
//
// - a controller of hardware code 8 on firmware 4.0.14 or 3.1.0 opens with
//   all its pages, on any other firmware with the firmware update only;
// - a bootloader whose information byte's high nibble is 8 opens the
//   controller in recovery mode.
//
// The ports are not claimed here: a device claims its port when it
// connects. In a demo run the plugin creates one demo device. The Pellar
// plugin (<Pellar/pelplugin.h>) is the same sources built for the first
// generation.
class ZR5400TQ_EXPORT ZR5400Plugin : public VelkorPlugin, public TQDataValidator
{
    Q_OBJECT
public:
    explicit ZR5400Plugin(QObject *parent = nullptr);
    ~ZR5400Plugin() override;

public slots:
    void discoverDevices(bool DemoActive) override;

public:
    bool validate(const TQSerialCueEntry *entry, const QByteArray &data) override;

private:
    Q_DISABLE_COPY(ZR5400Plugin)
    VelkorProbeStep recognise(TQSerialPort *port, int kind, const QByteArray &data);
};
