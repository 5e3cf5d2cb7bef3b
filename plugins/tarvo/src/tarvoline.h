#pragma once

#include <Velkor/velkorhardware.h>
#include <Velkor/velkorupload.h>

#include <QByteArray>
#include <QString>

class QObject;
class SYSPacket;
class SerialCuePacket;
class TQSerialCueEntry;
class TQByteReader;
struct VelkorReply;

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
// The family's parser of every device class's answers (VelkorReplies):
// the request's payload and the payload of answerTo(); false when data
// holds no answer to entry.
bool parse(const TQSerialCueEntry &entry, const QByteArray &data, VelkorReply *reply);

// A parameter definition in an answer from index on: minimum, maximum,
// default and (for the 5.x layout) the value, 16 bits each. They are read
// unsigned; a minimum above the maximum means a signed parameter, and all
// of them are read signed.
struct Definition
{
    int min = 0;
    int max = 0;
    int def = 0;
    int value = 0;
};
Definition definition(const TQByteReader &bytes, int index, bool withValue);

// The keep-alive request's payload for the link word, and whether an answer
// passes the keep-alive check against it.
QByteArray keepAlivePayload(quint16 linkWord);
bool keepAliveAnswered(quint16 linkWord, const QByteArray &answer);

// How the family flashes firmware: the chunk request (command 1 to the
// bootloader, no CRC, its tries, time-out and pause), only the defined
// acknowledgement for every chunk, and the hardware of the bootloader's
// information byte.
VelkorUploadRules uploadRules();

// The unique ID stored last byte first between first and last (inclusive),
// as the device's serial number text.
QString serial(const TQByteReader &bytes, int first, int last, bool spaced);

// The hardware the identification's hardware word names (code in bits
// 4-15, revision in bits 0-3) and the one the bootloader's hardware byte
// names (code in the high nibble, revision in the low one).
VelkorHardware hardwareOfWord(quint16 word);
VelkorHardware hardwareOfByte(quint8 byte);

} // namespace TarvoLine

