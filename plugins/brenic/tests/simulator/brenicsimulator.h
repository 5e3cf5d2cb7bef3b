#pragma once

#include <tarvosimulator.h>

// A simulated square-generation controller ("PELLAR VANTRO") on a
// pseudo-terminal: the Tarvo simulator's protocol handling (the family
// speaks the Tarvo SYS protocol) with the Brenic family's identity:
// hardware code 4 in the identification's hardware word and in the
// bootloader's hardware byte, firmware 5.7.0, the link word, and the
// feature word of governor, rescue and banks, and telemetry. Everything
// else (parameters, menus, status records, log, spectrum, keep-alive,
// both resets, bootloader chunks, silence, the answer limit) is the Tarvo
// simulator's, set through its interface.
//
//     BrenicSimulator device;               // firmware 5.7.0, hardware 4
//     device.setHd(true);                   // "PELLAR VANTRO HD"
//     device.setMode(TarvoSimulator::Bootloader);
class BrenicSimulator : public TarvoSimulator
{
public:
    BrenicSimulator();

    // The HD board: bit 0 of the hardware word and of the bootloader's
    // hardware byte.
    void setHd(bool hd);
    // Another hardware code (another generation on the line).
    void setHardwareCode(quint16 code);

private:
    quint16 m_code;
    bool m_hd = false;
    void applyHardware();
};
