#pragma once

#include <tarvosimulator.h>

#include <QMap>

// A simulated Fennic controller on a pseudo-terminal: the Tarvo simulator's
// protocol handling (the family speaks the Tarvo SYS protocol) with the
// Fennic family's identity and parameters: hardware id 3 in the
// identification's hardware word and in the bootloader's hardware byte
// (nibble 3), firmware 5.1.6, its device word, the feature word of governor
// and rescue and banks, and the 134 parameters the overview loads at
// connect (standardParameters()), with their ranges. Its receiver menu
// (type 1, with a receiver attached: setReceiver()) is the Tarvo one with
// the family's points: the scan at point 0 (the code of the signal found
// in byte 3, done in byte 4), Collective to Throttle at points 1 to 6 and
// the ZezeduzoRaverov channel at point 7 (stored in 2018), each FF until
// the test moves a stick, the failsafe at point 13. Everything else
// (reads, writes and refusals, menus, status records, presets, log,
// spectrum, keep-alive, both resets, bootloader chunks, silence, the answer
// limit) is the Tarvo simulator's, set through its interface.
//
//     FennicSimulator device;               // firmware 5.1.6, hardware 3
//     device.setFirmware(2005, 1, 6);       // the helicopter edition
//     device.setMode(TarvoSimulator::Bootloader);
class FennicSimulator : public TarvoSimulator
{
public:
    FennicSimulator();

    // Another hardware id on the line (another family's controller).
    void setHardwareCode(quint16 code);
    // Byte 2 of the bootloader's identification: the hardware id in its
    // high nibble.
    void setBootloaderNibble(quint8 nibble);

    // The 134 parameters of the family, with plausible ranges (the trims
    // and offsets signed).
    static QMap<quint16, Parameter> standardParameters();
};
