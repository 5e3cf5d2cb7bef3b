#pragma once

#include <Velkor/velkor_global.h>

#include <QByteArray>
#include <QtGlobal>

class QObject;
class SYSPacket;
class SerialCuePacket;
class TQSerialCueEntry;
struct VelkorReply;

// What every family that speaks SYS packets does the same way on the line:
// building a request from this program and finding the answer to it among
// whatever else the line carried.
namespace VelkorSysLine {

// A request from this program, owned by owner; retries and timeout below 0
// take the library's defaults.
VELKOR_EXPORT SerialCuePacket *request(QObject *owner, quint8 to, quint8 command,
                                       const QByteArray &payload, int kind, bool withCrc = true,
                                       int retries = -1, int timeout = -1,
                                       bool lastFlag = false);

// The first valid frame in data from subscriber from to this program with
// command; frames of anything else (noise, a stray frame) are skipped. An
// invalid packet when there is none.
VELKOR_EXPORT SYSPacket findFrame(const QByteArray &data, int from, int command);
// The answer to entry in data: the first valid frame from the request's
// receiver to its sender with the request's command. An invalid packet when
// there is none or entry is not a packet request. Runs in the port's thread
// and reads only its arguments.
VELKOR_EXPORT SYSPacket answerTo(const TQSerialCueEntry *entry, const QByteArray &data);
VELKOR_EXPORT bool answers(const TQSerialCueEntry *entry, const QByteArray &data);
// A parser of answers for VelkorReplies: the request's payload and the
// payload of answerTo(); false when data holds no answer to entry.
VELKOR_EXPORT bool parse(const TQSerialCueEntry &entry, const QByteArray &data,
                         VelkorReply *reply);

} // namespace VelkorSysLine
