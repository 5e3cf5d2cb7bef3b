#include "zr5400line.h"

#include <ZR5400TQ/zr5400protocol.h>

#include <Velkor/velkorreplies.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqserialcueentry.h>

#include <TQCore/tqbytereader.h>

using namespace ZR5400Protocol;

namespace ZR5400Line {

SerialCuePacket *request(QObject *owner, quint8 to, quint8 command, const QByteArray &payload,
                         int kind, bool withCrc, int retries, int timeout)
{
    const SYSPacket packet(SYSPacket::SubscriberId(to), SYSPacket::Command(command), payload,
                           withCrc, SYSPacket::ConfigurationTool);
    return new SerialCuePacket(packet, kind, owner, true,
                               retries < 0 ? TQSerialCueEntry::default_retries : retries,
                               timeout < 0 ? TQSerialCueEntry::default_timeout : timeout, false);
}

SYSPacket findFrame(const QByteArray &data, int from, int command)
{
    QByteArray remaining = data;
    // Each round consumes at least the two bytes of a header.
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
    const auto *sent = qobject_cast<const SerialCuePacket *>(entry);
    if (!sent)
        return SYSPacket();
    const SYSPacket packet = sent->packet();
    if (packet.subscriberFrom() != SYSPacket::ConfigurationTool)
        return SYSPacket();
    return findFrame(data, packet.subscriberTo(), packet.command());
}

bool answers(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return answerTo(entry, data).isValid();
}

bool parse(const TQSerialCueEntry &entry, const QByteArray &data, VelkorReply *reply)
{
    const auto *sent = qobject_cast<const SerialCuePacket *>(&entry);
    if (!sent)
        return false;
    const SYSPacket answer = answerTo(sent, data);
    if (!answer.isValid())
        return false;
    reply->request = sent->packet().payload();
    reply->payload = answer.payload();
    return true;
}

Identification readIdentification(const QByteArray &payload)
{
    Identification id;
    if (payload.size() < IdentificationMinSize || payload.size() > IdentificationMaxSize)
        return id;
    const TQByteReader bytes(payload);
    id.major = bytes.uint16At(IdMajor);
    id.minor = bytes.uint16At(IdMinor);
    id.patch = bytes.uint16At(IdPatch);
    id.hardwareWord = bytes.uint16At(IdHardwareHigh);
    for (int i = IdUniqueLast; i >= IdUniqueFirst; --i)
        id.uniqueId.append(char(bytes.byteAt(i)));
    id.linkCode = payload.size() == IdentificationWithLinkSize ? bytes.uint16At(IdLinkCode)
                                                                 : NoLinkCode;
    id.valid = true;
    return id;
}

int wordValue(quint16 word, bool isSigned)
{
    return isSigned ? int(qint16(word)) : int(word);
}

Definition readDefinition(const QByteArray &payload)
{
    Definition def;
    if (payload.size() != DefinitionSize)
        return def;
    const TQByteReader bytes(payload);
    def.status = bytes.byteAt(0);
    def.address = bytes.uint16At(1);
    const quint16 min = bytes.uint16At(3);
    const quint16 max = bytes.uint16At(5);
    const quint16 dflt = bytes.uint16At(7);
    const bool isSigned = min > max;
    def.min = wordValue(min, isSigned);
    def.max = wordValue(max, isSigned);
    def.def = wordValue(dflt, isSigned);
    def.valid = def.status == 0 && def.min <= def.max;
    return def;
}

bool readValue(const QByteArray &payload, bool isSigned, int *value)
{
    if (payload.size() != ValueSize || payload.at(2) != 0)
        return false;
    const TQByteReader bytes(payload);
    *value = wordValue(bytes.uint16At(0), isSigned);
    return true;
}

bool handshakeAnswered(const QByteArray &payload, quint16 linkCode)
{
    const TQByteReader bytes(payload);
    return payload.size() == HandshakeSize && bytes.uint16At(0) == linkCode
           && bytes.byteAt(2) == 0;
}

} // namespace ZR5400Line
