#pragma once

#include <QByteArray>
#include <QString>

class QObject;
class SerialCuePacket;
class TQSerialCueEntry;
class TarvoBytes;

// What every Tarvo device class does the same way on the line.
namespace TarvoLine {

// A request from this program, owned by owner; retries and timeout below 0
// take the library's defaults.
SerialCuePacket *request(QObject *owner, quint8 to, quint8 command, const QByteArray &payload,
                         int kind, bool withCrc, int retries, int timeout, bool lastFlag);

// Whether data holds the answer to entry: a valid frame from the request's
// receiver to its sender with the request's command. Runs in the port's
// thread and reads only its arguments.
bool answers(const TQSerialCueEntry *entry, const QByteArray &data);

// The unique ID stored last byte first between first and last (inclusive),
// as the device's serial number text.
QString serial(const TarvoBytes &bytes, int first, int last, bool spaced);

} // namespace TarvoLine
