#pragma once

#include <Velkor/velkordevicetypes.h>
#include <Velkor/velkorprotocol.h>

#include <QByteArray>
#include <QtGlobal>

// The protocol of the older receiver-integrated controllers (ZR5400TQ) and
// of the first generation (Pellar), which run the same firmware line. Both
// builds of the plugin and the simulated controller read every value here,
// so the two sides of the line can never disagree.
//
// The controller has no device menu: every setting is one 16-bit parameter
// id, which the controller maps to an address in its parameter memory;
// values are then read and written by that address.
namespace ZR5400Protocol {

// Request kinds: the port hands each answer back with the kind of its
// request, and the device dispatches by it.
enum RequestKind {
    KindIdentify = 0,
    KindHandshake = 2,
    KindDefinition = 3,
    KindValue = 4,
    KindWrite = 5,
    // Factory reset, reset into the bootloader and the bootloader's
    // information all answer under this kind.
    KindReset = VelkorProtocol::RequestKindBootloader,
    KindChunk = 7
};
static_assert(KindReset == 6, "the reset answers share the bootloader's kind");

// The probe kinds of discovery: the identification probe, and the
// bootloader probe for a port that stays silent.
constexpr int KindIdentifyProbe = 0;
constexpr int KindBootloaderProbe = 2;

// Commands to the application (subscriber 1).
constexpr quint8 CommandReset = VelkorProtocol::CommandResetToBootloader; // with a guard
constexpr quint8 CommandIdentify = 1;
constexpr quint8 CommandDefinition = 2;
constexpr quint8 CommandReadValue = 3;
constexpr quint8 CommandWriteValue = 4;
constexpr quint8 CommandHandshake = 11;
// Commands to the bootloader (subscriber 0).
constexpr quint8 CommandChunk = 1;
constexpr quint8 CommandBootloaderInfo = VelkorProtocol::CommandBootloaderInfo;

// Payload bytes.
// The definition request asks for one parameter's definition.
constexpr char DefinitionSelector = 0x01;
// A write request's first byte.
constexpr char WriteMarker = char(0x81);
// The handshake's first byte.
constexpr quint8 HandshakeTag = 0x5B;

// Answer sizes.
// The identification: versions, hardware word and unique ID (24 bytes),
// with the link code behind them on firmware that has one (26 bytes); 25
// bytes is the same without a link code.
constexpr int IdentificationMinSize = 24;
constexpr int IdentificationMaxSize = 26;
constexpr int IdentificationWithLinkSize = 26;
constexpr int DefinitionSize = 9;  // status, address, min, max, def
constexpr int ValueSize = 3;       // value, status
constexpr int HandshakeSize = 3;   // link code, status
// Byte positions in the identification.
constexpr int IdMajor = 4;
constexpr int IdMinor = 6;
constexpr int IdPatch = 8;
constexpr int IdHardwareHigh = 10;
constexpr int IdHardwareLow = 11;
constexpr int IdUniqueFirst = 12;  // the unique ID lies last byte first
constexpr int IdUniqueLast = 23;
constexpr int IdLinkCode = 24;
// The link code of an identification that carries none.
constexpr quint16 NoLinkCode = 0xFFFF;

// The handshake proves that the controller answering is the one that was
// identified: the request carries a check value derived from the link code,
// which the controller verifies before it answers with its link code. The
// rule mixes the code so that neither the code itself nor an echo of the
// request's bytes can pass.
constexpr quint16 handshakeCheck(quint16 linkCode)
{
    const quint16 rotated = quint16((linkCode << 5) | (linkCode >> 11));
    return quint16(rotated ^ 0xA53Cu);
}
inline QByteArray handshakePayload(quint16 linkCode)
{
    const quint16 check = handshakeCheck(linkCode);
    QByteArray payload;
    payload.append(char(HandshakeTag));
    payload.append(char(check >> 8));
    payload.append(char(check & 0xFF));
    return payload;
}
// The handshake goes out again every 2 s while the controller is connected
// with a link code, so a pulled line is noticed without the user acting.
constexpr int HandshakeInterval = 2000;

// The settings reset acts only on this exact sequence. It shares no byte
// with the bootloader guard (B0 07 1D E5 4A C3), so the two resets cannot be
// mistaken for each other, whatever byte a line fault changes.
constexpr char FactoryResetGuard[6] = {'\x3C', '\x96', '\x21', '\x78', '\xD4', '\x5F'};
inline QByteArray factoryResetGuard()
{
    return QByteArray(FactoryResetGuard, int(sizeof(FactoryResetGuard)));
}
constexpr bool sharesNoByteWithBootloaderGuard()
{
    for (char a : FactoryResetGuard)
        for (char b : VelkorProtocol::BootloaderGuard)
            if (a == b)
                return false;
    return true;
}
static_assert(sharesNoByteWithBootloaderGuard(), "the two guards must share no byte");

// Every hand-over inside the device (reset answer to bootloader query,
// bootloader answer to first chunk, recovery start to first chunk, factory
// reset answer to the new load) waits this long: the controller restarts.
constexpr int HandOverDelay = 350;

// A firmware chunk goes to the bootloader's command 1 without a CRC, with up
// to 5 tries of 5000 ms; the bootloader writes it to its flash before it
// answers, so the port pauses 100 ms after writing it instead of 20 ms.
constexpr int ChunkRetries = 5;
constexpr int ChunkTimeout = 5000;
constexpr int ChunkPause = 100;

// The bootloader acknowledges a chunk with one byte (of any value); the
// answer to the last chunk may have any length, as the bootloader starts
// the new firmware while it answers. An answer of another length to an
// earlier chunk ends the update.
inline bool acknowledgesChunk(const QByteArray &answer, bool last)
{
    return last || answer.size() == 1;
}

// The hardware of the bootloader's one-byte information is its high nibble.
constexpr int bootloaderHardware(quint8 information)
{
    return information >> 4;
}
// The controller reports no board revision this program reads: an update
// file must name its target as "<code>.x". The revision given to the
// framework's hardware check is one no file can name, so only "any
// revision" matches.
constexpr int NoRevision = 0x100;

} // namespace ZR5400Protocol

namespace ZR5400Protocol {

// What tells the two device generations apart, on the line and in the
// program. Each build of the plugin is made for one of them (ZR5400Build
// picks it at compile time); the simulated controller can be either.
struct Generation
{
    // The device type of its devices.
    VelkorDeviceTypes::DeviceType deviceType;
    // The hardware code in the identification's hardware word (bits 4-15,
    // of which recognitionMask is compared) and in the high nibble of the
    // bootloader's information byte.
    quint16 hardwareCode;
    quint16 recognitionMask;
    // The device class key: also the settings group of stored properties.
    const char *settingsKey;
    const char *description;
    const char *translationsPath;
    const char *catalogue;
    // The name of a recognised device and its "hardwareVersion" text; the
    // demo device's.
    const char *deviceName;
    const char *hardwareName;
    const char *demoHardwareName;
    // The demo device's firmware.
    int demoMajor;
    int demoMinor;
    int demoPatch;
    // The variants: a device of the basic parameter set, one with the
    // governor section (-1: the generation has none), and a device found in
    // its bootloader.
    int variantBasic;
    int variantGovernor;
    int variantRecovery;
    // The demo device's variant.
    int demoVariant;
    // The family's number at the online service.
    int onlineDeviceType;
    // RestorePoint::Profile of the family's restore points.
    int restorePointProfile;
    // The last id of a restore point of the basic variant and of the others.
    quint16 lastRestoredIdBasic;
    quint16 lastRestoredIdOther;
    // The built-in recovery image and its size.
    const char *recoveryImage;
    int recoveryImageSize;
};

inline constexpr Generation ZR5400Generation = {
    VelkorDeviceTypes::ZR5400DeviceType,
    0x008, 0xFFF, "ZR5400TQ", "Velkor ZR5400TQ Plugin", ":/ZR5400TQ/Resources/translations",
    "zr5400", "ZR5400TQ", "ZR5400TQ/ZR5500TQ", "ZR5400", 4, 0, 14,
    0,      1,     2,     1,          2,                        2,
    0x1180, 0x11C0, ":/ZR5400TQ/Resources/firmware/firmware_0_0_0.upd", 9420};

inline constexpr Generation PellarGeneration = {
    VelkorDeviceTypes::PellarDeviceType,
    0x001, 0x0FF, "PELLAR", "Velkor Pellar Plugin", ":/Pellar/Resources/translations",
    "pellar", "Pellar", "PELLAR", "PELLAR", 3, 1, 12,
    0,      -1,    1,     0,        1,                      1,
    0x1180, 0x1180, ":/Pellar/Resources/firmware/firmware_0_0_0.upd", 8608};

// The hardware word's device code as the generation compares it: bits 4-15
// of the word (byte 10 shifted left by 4, or byte 11 shifted right by 4),
// of which the generation's mask is kept.
constexpr bool isGeneration(const Generation &generation, quint16 hardwareWord)
{
    return ((hardwareWord >> 4) & generation.recognitionMask) == generation.hardwareCode;
}
// Whether a bootloader's information byte is the generation's.
constexpr bool isGenerationBootloader(const Generation &generation, quint8 information)
{
    return bootloaderHardware(information) == generation.hardwareCode;
}

// What a running controller's firmware opens: the full page set with a
// variant, or the firmware update only.
struct FirmwareChoice
{
    bool limited = true;
    int variant = 0;
};
constexpr FirmwareChoice firmwareChoice(const Generation &generation, int major, int minor,
                                        int patch)
{
    if (generation.deviceType == ZR5400Generation.deviceType) {
        if (major == 4 && minor == 0 && patch == 14)
            return {false, generation.variantGovernor};
        if (major == 3 && minor == 1 && patch == 0)
            return {false, generation.variantBasic};
        return {true, generation.variantBasic};
    }
    // The first generation's 3.0 line, whatever its patch.
    if (major == 3 && minor == 0)
        return {false, generation.variantBasic};
    return {true, generation.variantBasic};
}

} // namespace ZR5400Protocol
