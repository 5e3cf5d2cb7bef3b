#pragma once

#include <Velkor/velkorhardware.h>

#include <QByteArray>
#include <QString>

class QObject;
class SYSPacket;
class SerialCuePacket;
class TQSerialCueEntry;
class TarvoBytes;

// What every Tarvo device class does the same way on the line.
namespace TarvoLine {

// A request from this program, owned by owner; retries and timeout below 0
// take the library's defaults.
SerialCuePacket *request(QObject *owner, quint8 to, quint8 command, const QByteArray &payload,
                         int kind, bool withCrc, int retries, int timeout, bool lastFlag);

// The answer to entry in data: the first valid frame from the request's
// receiver to its sender with the request's command. Frames of anything
// else on the line (noise, a stray frame) are skipped. An invalid packet
// when there is none or entry is not a packet request. Runs in the port's
// thread and reads only its arguments.
SYSPacket answerTo(const TQSerialCueEntry *entry, const QByteArray &data);
// The first valid frame in data from subscriber from to this program with
// command; an invalid packet when there is none.
SYSPacket findFrame(const QByteArray &data, int from, int command);
bool answers(const TQSerialCueEntry *entry, const QByteArray &data);

// The unique ID stored last byte first between first and last (inclusive),
// as the device's serial number text.
QString serial(const TarvoBytes &bytes, int first, int last, bool spaced);

// The hardware the identification's hardware word names (code in bits
// 4-15, revision in bits 0-3) and the one the bootloader's hardware byte
// names (code in the high nibble, revision in the low one).
VelkorHardware hardwareOfWord(quint16 word);
VelkorHardware hardwareOfByte(quint8 byte);

} // namespace TarvoLine

