#pragma once

#include <Pellar/pellar_global.h>

#include <Velkor/velkorplugin.h>

#include <TQCom/tqdatavalidator.h>

// The plugin of the first-generation controllers (Pellar): the ZR5400TQ
// plugin's sources built for this generation (hardware code 1, compared in
// its low 8 bits; firmware 3.0 opens with all pages, any other with the
// firmware update only; a bootloader whose information byte's high nibble
// is 1 opens the controller in recovery mode). See <ZR5400TQ/zr5400plugin.h>.
class PELLAR_EXPORT PelPlugin : public VelkorPlugin, public TQDataValidator
{
    Q_OBJECT
public:
    explicit PelPlugin(QObject *parent = nullptr);
    ~PelPlugin() override;

public slots:
    void discoverDevices(bool DemoActive) override;

public:
    bool validate(const TQSerialCueEntry *entry, const QByteArray &data) override;

private:
    Q_DISABLE_COPY(PelPlugin)
    VelkorProbeStep recognise(TQSerialPort *port, int kind, const QByteArray &data);
};
