#pragma once

#include <Velkor/velkordevicetypes.h>

#include <QByteArray>
#include <QMetaType>
#include <QtGlobal>

#include <iterator>

// The Tarvo family's own protocol values. The device classes, the plugin's
// recognition and the simulated controller all read them from here, so the
// two sides of the line can never disagree.
namespace TarvoProtocol {

// Request kinds: the port hands each answer back with the kind of its
// request, and the device dispatches by it.
enum RequestKind {
    KindIdentify = 0,
    KindFeatures = 1,
    KindKeepAlive = 2,
    KindDefinition = 3,
    KindValue = 4,
    KindWrite = 5,
    KindReset = 6,
    KindChunk = 7,
    KindBurstWrite = 8,
    KindEnterMenu = 99,
    KindStatus = 100,
    KindExitMenu = 101,
    KindPreset = 102,
    KindLog = 103,
    KindSpectrum = 104,
    // A menu command that enters no point and leaves none: a stick, a
    // preset set, a point's reset. Its bytes on the line are those of the
    // menu command (command 7); only its acknowledgement is read apart, as
    // it says nothing about whether the controller stands in its menu.
    KindMenuCommand = 105
};

// Whether the answer to a menu command acknowledges it: 00, or an empty
// payload, which the controller sends for 00 as well. Anything else (01
// and up) refuses it.
inline bool isMenuAcknowledge(const QByteArray &answer)
{
    return answer.isEmpty() || answer.at(0) == 0;
}

// The probe kind of the bootloader probe (the identification probe is 0).
constexpr int KindBootloaderProbe = 2;

// The pause between an answer to the keep-alive (or the 5.x status poll)
// and the next one.
constexpr int PollPauseMs = 500;

// Commands to the application (subscriber 1).
constexpr quint8 CommandReset = 0;        // with a guard: factory reset or bootloader
constexpr quint8 CommandIdentify = 1;     // without payload; with 0x09 the feature word
constexpr quint8 CommandDefinition = 2;
constexpr quint8 CommandReadValue = 3;
constexpr quint8 CommandWriteValue = 4;
constexpr quint8 CommandMenu = 7;
constexpr quint8 CommandSpectrum = 8;
constexpr quint8 CommandEventLog = 9;
constexpr quint8 CommandKeepAlive = 11;
// Commands to the bootloader (subscriber 0).
constexpr quint8 CommandChunk = 1;
constexpr quint8 CommandBootloaderInfo = 2;
constexpr quint8 CommandBootloaderIdentify = 3;

// Payload bytes.
constexpr char FeatureSelector = 0x09;
constexpr char DefinitionWithValue = 0x01;
constexpr char WriteMarker = char(0x81);
// First byte of a menu request (command 7).
enum MenuOperation : quint8 {
    MenuEnter = 0x00,
    MenuStatusPoll = 0x01,
    MenuStick = 0x02,
    MenuGetPreset = 0x03,
    MenuSetPreset = 0x04,
    MenuReset = 0x05
};

// Answer sizes.
constexpr int IdentificationSize = 26;
constexpr int BootloaderIdentificationSize = 16;
constexpr int FeatureSize = 2;
constexpr int DefinitionSize = 9;            // base protocol: status, id, min, max, def
constexpr int DefinitionWithValueSize = 10;  // 5.x: id, min, max, def, value
constexpr int ValueSize = 3;
constexpr int KeepAliveSize = 3;

// The hardware code of the family in bits 4-15 of the hardware word (and in
// the high nibble of the bootloader's hardware byte); the board's revision
// in bits 0-3 (the low nibble), of which bit 0 marks the HD variant.
constexpr quint16 HardwareCode = 2;
constexpr quint16 HardwareRevisionMask = 0x000F;
constexpr quint16 HardwareHdBit = 0x0001;

// Feature word bits.
constexpr quint16 FeatureTelemetry = 0x0001;
constexpr quint16 FeatureGovernor = 0x0002;
constexpr quint16 FeatureRescueBanks = 0x0004;
constexpr quint16 FeatureTailMotor = 0x0008;
constexpr quint16 FeatureSrxl = 0x0080;
constexpr quint16 FeatureBeta = 0x0800;
constexpr quint16 FeatureProEdition = FeatureTelemetry | FeatureGovernor | FeatureRescueBanks;

// Keep-alive: the request carries the tag and a challenge derived from the
// link word the device reported at identification; the device proves it is
// the one identified by answering the challenge's response. A device that
// was swapped on the line (another link word) fails the check.
constexpr quint8 KeepAliveTag = 0x4B;
constexpr quint16 keepAliveChallenge(quint16 linkWord)
{
    return quint16(linkWord ^ 0x5AC3u);
}
constexpr quint16 keepAliveResponse(quint16 linkWord)
{
    // A byte swap of the challenge, so that an echo of the request can never
    // pass as the answer.
    return quint16(((keepAliveChallenge(linkWord) & 0xFFu) << 8)
                   | (keepAliveChallenge(linkWord) >> 8));
}
constexpr bool keepAliveAnswerValid(quint16 linkWord, quint16 answer)
{
    return answer == keepAliveResponse(linkWord);
}

// The settings reset acts only on this exact sequence. It shares no byte
// position with the framework's bootloader guard (B0 07 1D E5 4A C3), so the
// two resets cannot be mistaken for each other.
constexpr char FactoryResetGuard[6] = {'\x5E', '\x7A', '\x52', '\x0F', '\xC1', '\x93'};
inline QByteArray factoryResetGuard()
{
    return QByteArray(FactoryResetGuard, int(sizeof(FactoryResetGuard)));
}

// Bootloader check pair: byte 1 of the bootloader's identification is the
// complement of byte 0, so a reply of zeros or of line noise is refused.
constexpr bool bootloaderPairValid(quint8 first, quint8 second)
{
    return quint8(~first) == second;
}

// A firmware chunk goes to the bootloader's command 1 without a CRC, with
// up to 5 tries of 1000 ms; the bootloader writes it to its flash before it
// answers, so the port pauses 100 ms after writing it instead of 20 ms.
constexpr int ChunkRetries = 5;
constexpr int ChunkTimeout = 1000;
constexpr int ChunkPause = 100;

// The bootloader acknowledges a chunk it has written with this byte.
constexpr quint8 ChunkAcknowledge = 0x11;
// Whether a chunk's answer says that the bootloader wrote it: exactly the
// one acknowledgement byte, for every chunk, the last one included. Any
// other answer means the chunk may not be in the flash.
inline bool isChunkAcknowledge(const QByteArray &answer)
{
    return answer.size() == 1 && quint8(answer.at(0)) == ChunkAcknowledge;
}

// The menu status record's system states.
enum SystemState : quint8 {
    StatePowerUp = 0x00,
    StateSensorInit = 0x01,
    StateRadioInit = 0x02,
    StateReady = 0x20,
    StateInMenu = 0x21,
    StateResetOccurred = 0xA0,
    StateSensorFailure = 0xC0,
    StateNoRadio = 0xC1
};

// The family's number at the online service.
constexpr int OnlineDeviceType = 4;

// The family as the program shows and stores it (TarvoFamily::tarvo()
// gathers these values for the device classes and pages).
// The device type of firmware 5.1, unsupported firmware and recovery, and
// that of firmware 5.2 and later.
constexpr VelkorDeviceTypes::DeviceType DeviceType = VelkorDeviceTypes::TarvoDeviceType;
constexpr VelkorDeviceTypes::DeviceType NewerDeviceType = VelkorDeviceTypes::TarvoV2DeviceType;
// The device class key, the group of the devices' stored properties.
constexpr char SettingsKey[] = "TARVO";
// The name of every recognised device and the "hardwareVersion" texts.
constexpr char DeviceName[] = "Tarvo";
constexpr char HardwareName[] = "TARVO";
constexpr char HardwareNameHd[] = "TARVO HD";
// RestorePoint::Tarvo_FBL: the profile of the family's restore points.
constexpr int RestorePointProfile = 3;
// The product keys of the online firmware check.
constexpr char ProductKeyPro[] = "TarvoPRO";
constexpr char ProductKeyBasic[] = "TarvoBASIC";
// The target hardware an update file for the family names ("2.x").
constexpr int UpdateTarget = HardwareCode;
// Where the family's pictures and built-in presets lie in the resources,
// and the prefix of its classes' translation contexts.
constexpr char ResourcePrefix[] = ":/Tarvo/Resources/";
constexpr char ContextPrefix[] = "Tarvo";

// Feature texts. A spelling names feature word bits in the order its texts
// are joined (by ", "), each translated in the spelling's context; when all
// bits of proMask are set, proText (not translated) stands in place of the
// names whose bits lie in proMask. leadText (not translated), when given,
// comes first whatever the bits are: the product's own name.
struct FeatureName
{
    quint16 mask;
    const char *text;
};
struct FeatureSpelling
{
    const char *context;
    const FeatureName *names;
    int count;
    quint16 proMask;
    const char *proText;
    const char *leadText = nullptr;
};

// What the base device class shows for a features answer.
constexpr FeatureName BaseFeatureNames[] = {
    {FeatureGovernor, QT_TRANSLATE_NOOP("TarvoFblApp", "Governor")},
    {FeatureRescueBanks, QT_TRANSLATE_NOOP("TarvoFblApp", "Rescue, Banks")},
    {FeatureSrxl, QT_TRANSLATE_NOOP("TarvoFblApp", "SRXL ZR6020 Only")},
    {FeatureBeta, QT_TRANSLATE_NOOP("TarvoFblApp", "Beta")}};
constexpr FeatureSpelling BaseFeatures = {"TarvoFblApp", BaseFeatureNames,
                                          int(std::size(BaseFeatureNames)), 0, nullptr};

// What the 5.x classes show for a features answer.
constexpr FeatureName FirmwareFeatureNames[] = {
    {FeatureGovernor, QT_TRANSLATE_NOOP("TarvoFblv50App", "Gov")},
    {FeatureTelemetry, QT_TRANSLATE_NOOP("TarvoFblv50App", "Telemetry")},
    {FeatureRescueBanks, QT_TRANSLATE_NOOP("TarvoFblv50App", "Rescue/Banks")},
    {FeatureTailMotor, QT_TRANSLATE_NOOP("TarvoFblv50App", "Tailmotor")},
    {FeatureBeta, QT_TRANSLATE_NOOP("TarvoFblv50App", "Beta")}};
constexpr FeatureSpelling FirmwareFeatures = {"TarvoFblv50App", FirmwareFeatureNames,
                                              int(std::size(FirmwareFeatureNames)),
                                              FeatureProEdition, "PRO-Edition"};

// The demo devices' feature texts: firmware 5.1's, and those of 5.3 and
// later (firmware 5.2's demo shows the base spelling).
constexpr FeatureName Demo51FeatureNames[] = {
    {FeatureRescueBanks,
     QT_TRANSLATE_NOOP("TarvoFblv50App", "ZezeduzoRaverov (Rescue bailout), Bank switching")},
    {FeatureBeta, QT_TRANSLATE_NOOP("TarvoFblv50App", "Beta")}};
constexpr FeatureSpelling Demo51Features = {"TarvoFblv50App", Demo51FeatureNames,
                                            int(std::size(Demo51FeatureNames)), 0, nullptr};
constexpr FeatureName Demo53FeatureNames[] = {
    {FeatureRescueBanks, QT_TRANSLATE_NOOP("TarvoFblv53App", "Rescue, Bankswitch")},
    {FeatureTelemetry, QT_TRANSLATE_NOOP("TarvoFblv53App", "Telemetry")},
    {FeatureTailMotor, QT_TRANSLATE_NOOP("TarvoFblv53App", "Tailmotor")},
    {FeatureBeta, QT_TRANSLATE_NOOP("TarvoFblv53App", "Beta")}};
constexpr FeatureSpelling Demo53Features = {"TarvoFblv53App", Demo53FeatureNames,
                                            int(std::size(Demo53FeatureNames)), 0, nullptr};

// The controller id a demo device shows its serial of (unless its line
// shows a text instead): bytes 1 to 12, which no real controller carries.
constexpr char DemoUniqueId[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// Event-log rows. A family's event table is a list of rules, each for one
// event type: an entry of that type whose 16-bit data w has (w & mask) ==
// bits and whose signed value lies in [min, max] reads text (translated in
// the analysis page's context; nullptr: no text) and shows its data as
// data says. The first matching rule of the type holds; no match leaves
// the row's texts empty.
enum class EventData : quint8 {
    None,   // nothing
    Signed, // w as a signed number
    Low13,  // the governor's number: w & 0x1FFF
    Low4    // the bank: w & 0xF
};
struct EventRule
{
    quint8 type;
    quint16 mask;
    quint16 bits;
    qint16 min;
    qint16 max;
    const char *text;
    EventData data;
};
// A family's own rules. Its rules of a type replace the shared table's
// rules of that type; the types it has none of read as the shared table
// says (count 0: the shared table throughout).
struct EventRules
{
    const EventRule *rules = nullptr;
    int count = 0;
};

} // namespace TarvoProtocol

// The axis of a vibration spectrum, sent as one byte.
enum FftAxis : quint8 { GyroX = 0, GyroY = 1, GyroZ = 2, AccX = 3, AccY = 4, AccZ = 5 };

Q_DECLARE_METATYPE(FftAxis)
