#pragma once

#include <Brenic/brenic_global.h>

#include <Tarvo/tarvofblv50app.h>

// The device base of the square generation: the Tarvo 5.x device class
// with the Brenic family's record (Brenic::family()): device type 4, the
// hardware code and names, product keys, feature names, update target,
// presets, pictures and translation contexts of the family. The protocol
// exchanges (identification, features, keep-alive, values and writes, the
// settings reset, the firmware upload) are the Tarvo core's; so the Tarvo
// pages take a Brenic device as they take a Tarvo one.
class BRENIC_EXPORT BrenicApp : public TarvoFblv50App
{
    Q_OBJECT
public:
    ~BrenicApp() override;

protected:
    // Only the firmware classes are made; recovery marks a device found in
    // its bootloader (the family's classes are never opened for their
    // update only). The firmware class hands its line on and builds it.
    BrenicApp(VelkorPlugin *plugin, const QString &name, TQSerialPort *port, quint16 linkWord,
              bool recovery, bool updateOnly, const QIcon &icon, const FirmwareLine &line);

private:
    Q_DISABLE_COPY(BrenicApp)
};
