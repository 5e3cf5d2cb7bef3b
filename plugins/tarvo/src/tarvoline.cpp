#include "tarvoline.h"

#include <Tarvo/tarvomenustatus.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqserialcueentry.h>

#include <TQCore/cortexserial.h>

namespace TarvoLine {

SerialCuePacket *request(QObject *owner, quint8 to, quint8 command, const QByteArray &payload,
                         int kind, bool withCrc, int retries, int timeout, bool lastFlag)
{
    const SYSPacket packet(SYSPacket::SubscriberId(to), SYSPacket::Command(command), payload,
                           withCrc, SYSPacket::ConfigurationTool);
    return new SerialCuePacket(packet, kind, owner, true,
                               retries < 0 ? TQSerialCueEntry::default_retries : retries,
                               timeout < 0 ? TQSerialCueEntry::default_timeout : timeout,
                               lastFlag);
}

bool answers(const TQSerialCueEntry *entry, const QByteArray &data)
{
    const auto *request = qobject_cast<const SerialCuePacket *>(entry);
    if (!request)
        return false;
    QByteArray rest;
    QByteArray before;
    const SYSPacket answer = SYSPacket::fromData(data, rest, before);
    if (!answer.isValid())
        return false;
    const SYSPacket sent = request->packet();
    return answer.subscriberFrom() == sent.subscriberTo()
           && answer.subscriberTo() == sent.subscriberFrom() && answer.command() == sent.command();
}

QString serial(const TarvoBytes &bytes, int first, int last, bool spaced)
{
    QByteArray uid;
    for (int i = last; i >= first; --i)
        uid.append(char(bytes.byteAt(i)));
    return CortexSerial(uid, false).toString(true, spaced);
}

} // namespace TarvoLine
