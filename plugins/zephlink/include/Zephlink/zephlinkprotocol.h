#pragma once

#include <Zephlink/zephlink_global.h>

#include <Velkor/velkordevicetypes.h>

#include <QByteArray>
#include <QList>
#include <QString>

// What the Zephlink Bluetooth adapter and this program agree on: the AT
// commands of the adapter's own firmware, the request kinds under which the
// plugin and the adapter device queue them, the shape of the adapter's
// answers and the SYS exchange with its bootloader. The plugin's probe, the
// adapter device and the simulated adapter all read answers through the
// readers here, so the three can never disagree on what an answer is.
namespace ZephlinkProtocol {

// The adapter's device type.
constexpr VelkorDeviceTypes::DeviceType DeviceType = VelkorDeviceTypes::ZephlinkDeviceType;
// Settings group of the adapter's stored properties and of its settings.
constexpr char SettingsKey[] = "Zephlink";
// The online service's family numbers of the adapter and of its demo.
constexpr int OnlineDeviceType = 6;
constexpr int DemoOnlineDeviceType = 99;

// Request kinds. The device's validator and answer handler dispatch on
// them; the port knows none of them.
enum Kind {
    KindPing = 0,          // keep-alive "AT+ZLKVERS?"
    KindQuery = 1,         // queries and "AT+ZLKSAVE"; also the plugin's INFO probe
    KindSet = 2,           // name, PIN and switch-off time
    KindBootloader = 3,    // "AT+ZLKBTLDR"
    KindModuleVersion = 4, // "AT+VER?" of the Bluetooth module
    KindModuleAddress = 5, // "AT+ADDR?" of the Bluetooth module
    KindChunk = 6,         // a firmware chunk, as a SYS frame
    // The plugin's second probe, to the bootloader: its answer is a SYS
    // frame, judged by other rules than an AT answer.
    KindBootloaderProbe = 8
};

// The commands. The adapter takes a command when the line falls quiet:
// on a COM port they carry no line ending.
constexpr char CommandInfo[] = "AT+ZLKINFO?";
constexpr char CommandName[] = "AT+ZLKNAME?";
constexpr char CommandSetName[] = "AT+ZLKNAME";
constexpr char CommandPin[] = "AT+ZLKPIN?";
constexpr char CommandSetPin[] = "AT+ZLKPIN";
constexpr char CommandOffTime[] = "AT+ZLKOFFTIME?";
constexpr char CommandSetOffTime[] = "AT+ZLKOFFTIME";
constexpr char CommandSave[] = "AT+ZLKSAVE";
constexpr char CommandBootloader[] = "AT+ZLKBTLDR";
constexpr char CommandPing[] = "AT+ZLKVERS?";
constexpr char CommandModuleVersion[] = "AT+VER?";
constexpr char CommandModuleAddress[] = "AT+ADDR?";

// Answer names and status.
constexpr char StatusOk[] = "OK";
constexpr char NameInfo[] = "ZLKINFO";
constexpr char NameConfiguration[] = "ZLKCFG";
constexpr char NamePassThrough[] = "ZLKTXD";
constexpr char NameName[] = "ZLKNAME";
constexpr char NamePin[] = "ZLKPIN";
constexpr char NameOffTime[] = "ZLKOFFTIME";
constexpr char NameVersion[] = "ZLKVERS";

// Answers of the Bluetooth module itself.
constexpr char ModuleVersionPrefix[] = "HMSoft V";
constexpr int ModuleVersionSize = 11;
constexpr char ModuleAddressPrefix[] = "OK+ADDR:";
constexpr int ModuleAddressSize = 20;

// The information record: hardware major and minor, firmware major, minor
// and patch, serial number.
constexpr int InfoFieldCount = 6;
// Firmware 1.0.x knows neither the PIN nor the switch-off time.
constexpr char OldFirmwarePrefix[] = "1.0";

// After '#' the checksum of the payload as 8 hexadecimal digits.
constexpr int ChecksumDigits = 8;

// What the adapter's firmware stores: a name of 1 to 11 printable ASCII
// characters (none of the answer's separators), a PIN of 0 to 9999 and a
// switch-off time of 0 (never) or 20 to 300 seconds.
constexpr int MaxNameLength = 11;
constexpr int PinDigits = 4;
constexpr int MaxPin = 9999;
constexpr int OffTimeNever = 0;
constexpr int MinOffTime = 20;
constexpr int MaxOffTime = 300;
// The PIN the settings page offers when the entry is left empty, unless
// the setting below holds another one.
constexpr char DefaultPin[] = "1234";
constexpr char DefaultPinSetting[] = "default_pin";

// Keep-alive: the queries after connecting 500 ms apart, then a ping every
// 2 s.
constexpr int KeepAliveStartInterval = 500;
constexpr int KeepAliveInterval = 2000;

// The bootloader probe: a payload-less frame to the bootloader, command 2
// (its information), from the program, without CRC: E0 2D. The adapter's
// bootloader answers with a frame from subscriber 0, command 2, whose body
// is 14 bytes: hardware major and minor, then the 12-byte serial.
constexpr int BootloaderCommandInfo = 2;
constexpr int BootloaderBodySize = 14;
constexpr int BootloaderProbeRetries = 5;
constexpr int BootloaderProbeTimeout = 100;
// The name of an adapter found in its bootloader.
constexpr char RecoveryName[] = "RECOVERY!";

// Firmware chunks: command 1 to the bootloader, no CRC; the bootloader
// writes the chunk to its flash before it answers.
constexpr int BootloaderCommandChunk = 1;
constexpr int ChunkRetries = 5;
constexpr int ChunkTimeout = 5000;

ZEPHLINK_EXPORT QByteArray bootloaderProbe();
ZEPHLINK_EXPORT QByteArray chunkRequest(const QByteArray &chunk);
// The bootloader's acknowledgement of a chunk: a frame from subscriber 0,
// command 1, with the body 00 (E6 10 00 E6 11).
ZEPHLINK_EXPORT QByteArray chunkAcknowledge();

// The checksum an answer carries after '#': CRC-32 (polynomial
// 0x04C11DB7, most significant bit first) over the payload bytes, each
// taken as the top byte of a word, from FFFFFFFF, without final XOR.
ZEPHLINK_EXPORT quint32 checksum(const QByteArray &payload);
// "#" and the checksum as the adapter sends it.
ZEPHLINK_EXPORT QByteArray checksumText(const QByteArray &payload);

// An AT answer: "OK+NAME!" (short) or "OK+NAME:payload#XXXXXXXX" on a COM
// port; on a Bluetooth LE port without checksum, closed by '!' or a line
// feed.
struct ZEPHLINK_EXPORT AtAnswer
{
    // Passed every check (the checksum too).
    bool valid = false;
    bool shortAnswer = false;
    QByteArray status;
    QByteArray name;
    QByteArray payload;

    bool isOk() const { return valid && status == StatusOk; }
    // The payload's comma-separated fields.
    QList<QByteArray> fields() const { return payload.split(','); }
};

// Reads answer; withChecksum on a COM port, false on a Bluetooth LE port.
ZEPHLINK_EXPORT AtAnswer readAnswer(const QByteArray &answer, bool withChecksum = true);
// Whether an AT answer has arrived whole, whatever it holds: '#' and 8
// more bytes, a closing line feed, or a short answer closed by '!'.
ZEPHLINK_EXPORT bool answerComplete(const QByteArray &answer);

// The information record read from an answer's payload.
struct ZEPHLINK_EXPORT InfoRecord
{
    bool valid = false;
    int hardwareMajor = 0;
    int hardwareMinor = 0;
    QString hardwareVersion; // "%1.%2"
    QString firmwareVersion; // "%1.%2.%3"
    QString serial;
};
// Six fields, the first five decimal numbers, the serial printable.
ZEPHLINK_EXPORT InfoRecord readInfo(const QByteArray &payload);

// The bootloader's answer to the probe.
struct ZEPHLINK_EXPORT BootloaderAnswer
{
    bool valid = false;
    quint8 hardwareMajor = 0;
    quint8 hardwareMinor = 0;
    QByteArray serial;
    // Each byte in lower-case hexadecimal without leading zeros: "1.a".
    QString hardwareVersion() const;
    QString serialText() const;
};
// Whether a whole SYS frame has arrived (what the probe waits for).
ZEPHLINK_EXPORT bool frameComplete(const QByteArray &answer);
ZEPHLINK_EXPORT BootloaderAnswer readBootloaderAnswer(const QByteArray &answer);
// Whether answer holds the bootloader's acknowledgement of a chunk.
ZEPHLINK_EXPORT bool isChunkAcknowledge(const QByteArray &answer);

// The adapter's rules for what the user may store.
ZEPHLINK_EXPORT bool isValidName(const QString &name);
ZEPHLINK_EXPORT bool isValidPin(int pin);
ZEPHLINK_EXPORT bool isValidOffTime(int seconds);

} // namespace ZephlinkProtocol
