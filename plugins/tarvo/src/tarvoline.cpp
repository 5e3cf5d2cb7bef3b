#include "tarvoline.h"

#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorreplies.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqserialcueentry.h>

#include <TQCore/cortexserial.h>
#include <TQCore/tqbytereader.h>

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

SYSPacket findFrame(const QByteArray &data, int from, int command)
{
    QByteArray remaining = data;
    // Each round consumes at least the two bytes of a closing header.
    while (remaining.size() >= 2) {
        QByteArray rest;
        QByteArray before;
        const SYSPacket packet = SYSPacket::fromData(remaining, rest, before);
        if (rest.size() >= remaining.size())
            break;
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
    reply->request = request->packet().payload();
    reply->payload = answer.payload();
    return true;
}

Definition definition(const TQByteReader &bytes, int index, bool withValue)
{
    const int count = withValue ? 4 : 3;
    int fields[4] = {};
    for (int i = 0; i < count; ++i)
        fields[i] = bytes.uint16At(index + 2 * i);
    if (fields[0] > fields[1]) {
        for (int i = 0; i < count; ++i)
            fields[i] = bytes.int16At(index + 2 * i);
    }
    return {fields[0], fields[1], fields[2], fields[3]};
}

QByteArray keepAlivePayload(quint16 linkWord)
{
    QByteArray payload(1, char(TarvoProtocol::KeepAliveTag));
    const quint16 challenge = TarvoProtocol::keepAliveChallenge(linkWord);
    payload.append(char(challenge >> 8));
    payload.append(char(challenge & 0xFF));
    return payload;
}

bool keepAliveAnswered(quint16 linkWord, const QByteArray &answer)
{
    const TQByteReader bytes(answer);
    return answer.size() == TarvoProtocol::KeepAliveSize && bytes.byteAt(2) == 0
           && TarvoProtocol::keepAliveAnswerValid(linkWord, bytes.uint16At(0));
}

VelkorUploadRules uploadRules()
{
    VelkorUploadRules rules;
    rules.chunkRequest = [](QObject *owner, const QByteArray &chunk) -> TQSerialCueEntry * {
        SerialCuePacket *entry = request(owner, SYSPacket::Bootloader, TarvoProtocol::CommandChunk,
                                         chunk, TarvoProtocol::KindChunk, false,
                                         TarvoProtocol::ChunkRetries,
                                         TarvoProtocol::ChunkTimeout, false);
        entry->setPause(TarvoProtocol::ChunkPause);
        return entry;
    };
    rules.acknowledges = [](const QByteArray &answer, bool) {
        return TarvoProtocol::isChunkAcknowledge(answer);
    };
    rules.hardwareOfInformation = [](const QByteArray &information) {
        return information.size() == 1 ? hardwareOfByte(quint8(information.at(0)))
                                        : VelkorHardware();
    };
    return rules;
}

QString serial(const TQByteReader &bytes, int first, int last, bool spaced)
{
    QByteArray uid;
    for (int i = last; i >= first; --i)
        uid.append(char(bytes.byteAt(i)));
    return CortexSerial(uid, false).toString(true, spaced);
}

VelkorHardware hardwareOfWord(quint16 word)
{
    return VelkorHardware(word >> 4, word & TarvoProtocol::HardwareRevisionMask);
}

VelkorHardware hardwareOfByte(quint8 byte)
{
    return VelkorHardware(byte >> 4, byte & TarvoProtocol::HardwareRevisionMask);
}

} // namespace TarvoLine
