#include "tarvoline.h"

#include <Tarvo/tarvoupload.h>

#include <Tarvo/tarvomenustatus.h>
#include <Tarvo/tarvoprotocol.h>

#include <TQCom/pelupdate.h>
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

QString serial(const TarvoBytes &bytes, int first, int last, bool spaced)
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

bool TarvoUpload::start(const PelUpdate &image, const VelkorHardware &hardware)
{
    if (!hardware.accepts(image))
        return false;
    m_chunks = image.getChunks();
    m_index = 0;
    return true;
}

int TarvoUpload::advance()
{
    if (hasChunk())
        ++m_index;
    return m_chunks.isEmpty() ? 0 : m_index * 100 / m_chunks.size();
}
