#pragma once

#include <Brenic/brenicapp.h>

#include <Tarvo/tarvolineclass.h>

// The device class of firmware 5.x of the square generation and the common
// base of its firmware-version classes: the Tarvo 5.x protocol (menus,
// status poll, burst writes, log, spectrum, restore points, firmware update
// and recovery) with the Brenic overview page. Never made by itself.
class BRENIC_EXPORT Brenicv50App : public BrenicApp
{
    Q_OBJECT
public:
    ~Brenicv50App() override;

protected:
    // The firmware classes hand their line on: its page list (the
    // overview, the six titled pages, "Expert setup" and "Firmware update";
    // in recovery the overview and the update page only) and its demo
    // device.
    Brenicv50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port, quint16 linkWord,
                 bool recovery, bool updateOnly, const QIcon &icon, const FirmwareLine &line);

private:
    Q_DISABLE_COPY(Brenicv50App)
};

// The family's firmware lines by version: which line class each firmware
// opens with, for the plugin's recognition; each line class's row.
BRENIC_EXPORT const TarvoRecognition::Family &brenicFirmwareLines();

// Firmware 5.4 and 5.5, and every device opened in recovery mode.
class BRENIC_EXPORT Brenicv54App : public Brenicv50App
{
    Q_OBJECT
    TARVO_LINE_CLASS(Brenicv54App, Brenicv50App, brenicFirmwareLines())
};

// Firmware 5.6.
class BRENIC_EXPORT Brenicv56App : public Brenicv50App
{
    Q_OBJECT
    TARVO_LINE_CLASS(Brenicv56App, Brenicv50App, brenicFirmwareLines())
};

// Firmware 5.7 and 5.8, and the demo device.
class BRENIC_EXPORT Brenicv57App : public Brenicv50App
{
    Q_OBJECT
    TARVO_LINE_CLASS(Brenicv57App, Brenicv50App, brenicFirmwareLines())
};
