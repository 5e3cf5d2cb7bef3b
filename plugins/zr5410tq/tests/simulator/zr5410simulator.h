#pragma once

#include <tarvosimulator.h>

// A simulated ZR5410TQ controller on a pseudo-terminal: the Tarvo
// simulator's protocol handling (the family speaks the Tarvo SYS protocol)
// with the family's identity: hardware word 0x0090 (code 9), bootloader
// hardware byte 0x90, firmware 5.1.3, its session word, the feature word
// of governor and rescue with banks, and the 139 parameters its overview
// loads with plausible ranges (signed ones and tenths among them), beside
// the Tarvo parameters the built-in presets set. Everything else (menus,
// status records, presets, log, spectrum, keep-alive, both resets,
// bootloader chunks, silence, the answer limit) is the Tarvo simulator's,
// set through its interface. Its receiver menu teaches at points 0 and 1
// (governor / AUX 2 into 2017, attitude control into 2018): FF until the
// test moves a stick (moveStick()), then the channel.
//
//     ZR5410Simulator device;               // firmware 5.1.3, hardware 9
//     device.setFirmware(5, 2, 0);          // opens for its update only
//     device.setMode(TarvoSimulator::Bootloader);
class ZR5410Simulator : public TarvoSimulator
{
public:
    static constexpr quint16 DefaultSessionWord = 0x5A10;

    ZR5410Simulator();

    // Another hardware code (another family on the line).
    void setHardwareCode(quint16 code);
    // The range the simulated controller gives the id (one of the 139).
    static Parameter parameterFor(quint16 id);
};
