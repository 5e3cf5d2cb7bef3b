#pragma once

#include <Velkor/velkorsysline.h>

#include <QByteArray>
#include <QtGlobal>

class QObject;
class SYSPacket;
class SerialCuePacket;
class TQSerialCueEntry;
struct VelkorReply;

// How both builds talk on the line: building requests, finding the answer
// to one among whatever else arrived (the framework's VelkorSysLine), and
// reading each answer. The readers
// take any bytes (a short, long or corrupt answer is refused, never read
// past its end); the plugin's recognition, the device and the fuzz target
// share them.
namespace ZR5400Line {

// A request from this program, owned by owner; retries and timeout below 0
// take the library's defaults.
SerialCuePacket *request(QObject *owner, quint8 to, quint8 command, const QByteArray &payload,
                         int kind, bool withCrc = true, int retries = -1, int timeout = -1);

// The answer to entry in data: the first valid frame from the request's
// receiver to this program with the request's command; frames of anything
// else (noise, a stray frame) are skipped. An invalid packet when there is
// none or entry is no packet request. Runs in the port's thread and reads
// only its arguments.
// The answer to a request among whatever else the line carried, and the
// parser of every answer (VelkorReplies): the framework's, as for every
// family on SYS packets.
using VelkorSysLine::answers;
using VelkorSysLine::answerTo;
using VelkorSysLine::findFrame;
using VelkorSysLine::parse;

// An identification answer's payload.
struct Identification
{
    bool valid = false;
    int major = 0;
    int minor = 0;
    int patch = 0;
    quint16 hardwareWord = 0;
    // The unique ID in its natural order (the answer holds it last byte
    // first).
    QByteArray uniqueId;
    quint16 linkCode = 0xFFFF;
};
Identification readIdentification(const QByteArray &payload);

// A definition answer's payload: status 0, the parameter's address, its
// minimum, maximum and default. They are read unsigned; a minimum above
// the maximum means a signed parameter, and all three are read signed. A
// minimum that still lies above the maximum is read as it stands (such a
// parameter takes no value). Valid: of the definition's size with status
// 0; complete: of the definition's size, whatever its status (a status
// other than 0 is the controller's refusal).
struct Definition
{
    bool valid = false;
    bool complete = false;
    quint8 status = 0;
    quint16 address = 0;
    int min = 0;
    int max = 0;
    int def = 0;
};
Definition readDefinition(const QByteArray &payload);

// A value answer: the value, then status 0; read signed or unsigned.
bool readValue(const QByteArray &payload, bool isSigned, int *value);
// A handshake answer: the link code, then status 0.
bool handshakeAnswered(const QByteArray &payload, quint16 linkCode);
// The value a 16-bit word stands for in a parameter of that signedness.
int wordValue(quint16 word, bool isSigned);

} // namespace ZR5400Line
