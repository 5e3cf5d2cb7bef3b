/*
 * Builds request packets for the SYS line and finds the answers to them in received bytes. An
 * answer is a valid frame from the subscriber the request went to, addressed to the configuration
 * tool and carrying the same command. parse() has the shape of a VelkorReplies parser and copies
 * both payloads into the reply.
 */
#include <Velkor/velkorsysline.h>

#include <Velkor/velkorreplies.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqserialcueentry.h>

namespace VelkorSysLine {

SerialCuePacket *request(QObject *owner, quint8 to, quint8 command, const QByteArray &payload,
                         int kind, bool withCrc, int retries, int timeout, bool lastFlag)
{
    const SYSPacket packet(SYSPacket::SubscriberId(to), SYSPacket::Command(command), payload,
                           withCrc, SYSPacket::ConfigurationTool);
    // The entry is made on the heap and handed to the caller. Negative retries or timeout select
    // the defaults.
    return new SerialCuePacket(packet, kind, owner, true,
                               retries < 0 ? TQSerialCueEntry::default_retries : retries,
                               timeout < 0 ? TQSerialCueEntry::default_timeout : timeout,
                               lastFlag);
}

SYSPacket findFrame(const QByteArray &data, int from, int command)
{
    QByteArray remaining = data;
    // Each round consumes at least the two bytes of a closing header.
    while (remaining.size() >= 2) {
        QByteArray rest;
        QByteArray before;
        const SYSPacket packet = SYSPacket::fromData(remaining, rest, before);
        // A round that consumed nothing would repeat for ever, so it ends the search.
        if (rest.size() >= remaining.size())
            break;
        // For a request to subscriber 5 with command 7, a frame from 5 with command 8 is passed
        // over and the search goes on behind it.
        if (packet.isValid() && packet.subscriberFrom() == from
            && packet.subscriberTo() == SYSPacket::ConfigurationTool
            && packet.command() == command)
            return packet;
        remaining = rest;
    }
    return SYSPacket();
}

SYSPacket answerTo(const TQSerialCueEntry *entry, const QByteArray &data)
{
    // The cast gives null for a null entry as well as for one of another type.
    const auto *request = qobject_cast<const SerialCuePacket *>(entry);
    if (!request)
        return SYSPacket();
    const SYSPacket sent = request->packet();
    if (sent.subscriberFrom() != SYSPacket::ConfigurationTool)
        return SYSPacket();
    return findFrame(data, sent.subscriberTo(), sent.command());
}

bool answers(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return answerTo(entry, data).isValid();
}

bool parse(const TQSerialCueEntry &entry, const QByteArray &data, VelkorReply *reply)
{
    const auto *request = qobject_cast<const SerialCuePacket *>(&entry);
    if (!request)
        return false;
    const SYSPacket answer = answerTo(request, data);
    if (!answer.isValid())
        return false;
    // The reply is written only once an answer is found; its kind is left to the caller.
    reply->request = request->packet().payload();
    reply->payload = answer.payload();
    return true;
}

} // namespace VelkorSysLine
