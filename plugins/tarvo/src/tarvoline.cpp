/*
 * Speaks the Tarvo side of the serial line. Requests, frame search and answer parsing pass
 * straight on to VelkorSysLine; the other functions decode or build this family's payloads.
 * keepAlivePayload() and keepAliveAnswered() are two halves of one check and need the same link
 * word. uploadRules() bundles callbacks that build on request() and hardwareOfByte().
 */
#include "tarvoline.h"

#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorreplies.h>
#include <Velkor/velkorsysline.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqserialcueentry.h>

#include <TQCore/cortexserial.h>
#include <TQCore/tqbytereader.h>

namespace TarvoLine {

SerialCuePacket *request(QObject *owner, quint8 to, quint8 command, const QByteArray &payload,
                         int kind, bool withCrc, int retries, int timeout, bool lastFlag)
{
    return VelkorSysLine::request(owner, to, command, payload, kind, withCrc, retries, timeout,
                                  lastFlag);
}

SYSPacket findFrame(const QByteArray &data, int from, int command)
{
    return VelkorSysLine::findFrame(data, from, command);
}

SYSPacket answerTo(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return VelkorSysLine::answerTo(entry, data);
}

bool answers(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return VelkorSysLine::answers(entry, data);
}

bool parse(const TQSerialCueEntry &entry, const QByteArray &data, VelkorReply *reply)
{
    return VelkorSysLine::parse(entry, data, reply);
}

Definition definition(const TQByteReader &bytes, int index, bool withValue)
{
    const int count = withValue ? 4 : 3;
    int fields[4] = {};
    // The words stand two bytes apart: minimum at index, maximum at index + 2, default at index +
    // 4, value at index + 6. Without a value the last word is not read and its field stays 0.
    for (int i = 0; i < count; ++i)
        fields[i] = bytes.uint16At(index + 2 * i);
    // A range from -100 to 100 arrives as 0xFF9C and 0x0064, which read unsigned are 65436 and
    // 100. The minimum is then above the maximum, so every field is read again as signed.
    if (fields[0] > fields[1]) {
        for (int i = 0; i < count; ++i)
            fields[i] = bytes.int16At(index + 2 * i);
    }
    return {fields[0], fields[1], fields[2], fields[3]};
}

QByteArray keepAlivePayload(quint16 linkWord)
{
    QByteArray payload(1, char(TarvoProtocol::KeepAliveTag));
    // The challenge goes out high byte first: 0x1234 is sent as 0x12, 0x34 after the tag.
    const quint16 challenge = TarvoProtocol::keepAliveChallenge(linkWord);
    payload.append(char(challenge >> 8));
    payload.append(char(challenge & 0xFF));
    return payload;
}

bool keepAliveAnswered(quint16 linkWord, const QByteArray &answer)
{
    const TQByteReader bytes(answer);
    // The size test must come first, since && then keeps the byte reads to answers of the expected
    // length.
    return answer.size() == TarvoProtocol::KeepAliveSize && bytes.byteAt(2) == 0
           && TarvoProtocol::keepAliveAnswerValid(linkWord, bytes.uint16At(0));
}

VelkorUploadRules uploadRules()
{
    VelkorUploadRules rules;
    // Captures nothing, so the rules can be kept after this function has returned.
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
    // An answer that is not exactly one byte long gives a default VelkorHardware.
    rules.hardwareOfInformation = [](const QByteArray &information) {
        return information.size() == 1 ? hardwareOfByte(quint8(information.at(0)))
                                        : VelkorHardware();
    };
    return rules;
}

QString serial(const TQByteReader &bytes, int first, int last, bool spaced)
{
    QByteArray uid;
    // Runs downwards to turn the stored order round: first 4 and last 6 collect bytes 6, 5, 4.
    for (int i = last; i >= first; --i)
        uid.append(char(bytes.byteAt(i)));
    return CortexSerial(uid, false).toString(true, spaced);
}

// 0x0123 gives code 0x12 and revision 3.
VelkorHardware hardwareOfWord(quint16 word)
{
    return VelkorHardware(word >> 4, word & TarvoProtocol::HardwareRevisionMask);
}

VelkorHardware hardwareOfByte(quint8 byte)
{
    return VelkorHardware(byte >> 4, byte & TarvoProtocol::HardwareRevisionMask);
}

} // namespace TarvoLine
