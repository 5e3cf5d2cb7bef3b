/*
 * Builds and parses packets of a framed byte protocol. A frame is an opening header of two bytes,
 * the escaped payload, an optional escaped CRC and a closing header, which is the opening one with
 * its lowest bit set. A packet without payload is the closing header alone. The constructors fill
 * a record and buildData() makes the frame from it; fromData() goes the other way and hands back
 * the bytes after the frame.
 */
#include <TQCom/syspacket.h>

#include <TQCore/tqcore.h>

#include <QSharedData>

class SYSPacketPrivate : public QSharedData
{
public:
    SYSPacket::SubscriberId receiver = SYSPacket::NoSubscriber;
    SYSPacket::SubscriberId sender = SYSPacket::NoSubscriber;
    SYSPacket::Command command = SYSPacket::NoCommand;
    QByteArray payload;
    bool crcWanted = false;
    SYSPacket::PayloadCrc crcState = SYSPacket::WithoutCrc;
    QByteArray crcBytes;
    QByteArray frame;
};

namespace {

constexpr quint8 HeaderNibble = 0xE0;
constexpr quint8 EscapeByte = 0xE7;

// Lives as long as the library; every invalid packet points at it.
SYSPacketPrivate *sharedInvalid()
{
    static const QExplicitlySharedDataPointer<SYSPacketPrivate> invalid(new SYSPacketPrivate);
    return invalid.data();
}

bool isHeaderByte(quint8 byte)
{
    // E7 shares the upper nibble but is the escape byte, so it starts no header.
    return byte >= 0xE0 && byte <= 0xE6;
}

char headerA(SYSPacket::SubscriberId to)
{
    return char(HeaderNibble | (quint8(to) & 0x0F));
}

char headerB(SYSPacket::Command command, SYSPacket::SubscriberId from, bool closing)
{
    // Command in bits 4 to 7, sender in bits 1 to 3, closing flag in bit 0: command 2 from sender
    // 6 gives 2C to open and 2D to close. A sender above 7 would run into the command bits.
    return char(quint8((int(command) << 4) | (int(from) << 1) | (closing ? 1 : 0)));
}

} // namespace

QByteArray escapeE7(const QByteArray &data)
{
    QByteArray out;
    out.reserve(data.size() + data.size() / 4);
    for (const char c : data) {
        const quint8 byte = quint8(c);
        // The escape byte itself is in the range: E3 becomes E7 03 and E7 becomes E7 07, so no
        // header byte remains in the body.
        if (byte >= HeaderNibble && byte <= EscapeByte) {
            out.append(char(EscapeByte));
            out.append(char(byte & 0x0F));
        } else {
            out.append(c);
        }
    }
    return out;
}

QByteArray unescapeE7(const QByteArray &data)
{
    QByteArray out;
    out.reserve(data.size());
    bool escaped = false;
    for (const char c : data) {
        const quint8 byte = quint8(c);
        if (byte == EscapeByte) {
            // E7 E7 x still yields x | E0: the second escape only repeats the first.
            escaped = true;
            continue;
        }
        // Restores the upper nibble that escapeE7() removed: E7 03 gives E3. An escape at the very
        // end has no byte to act on and yields nothing.
        out.append(escaped ? char(byte | HeaderNibble) : c);
        escaped = false;
    }
    return out;
}

SYSPacket::SYSPacket()
    : d(sharedInvalid())
{
}

SYSPacket::SYSPacket(SubscriberId to, Command command, SubscriberId from)
    : d(new SYSPacketPrivate)
{
    d->receiver = to;
    d->sender = from;
    d->command = command;
    buildData();
}

SYSPacket::SYSPacket(SubscriberId to, Command command, const QByteArray &payload, bool withCrc, SubscriberId from)
    : d(new SYSPacketPrivate)
{
    d->receiver = to;
    d->sender = from;
    d->command = command;
    d->payload = payload;
    d->crcWanted = withCrc;
    buildData();
}

SYSPacket::SYSPacket(const SYSPacket &other) = default;
SYSPacket &SYSPacket::operator=(const SYSPacket &other) = default;
SYSPacket::~SYSPacket() = default;

SYSPacket::SubscriberId SYSPacket::subscriberTo() const { return d->receiver; }
SYSPacket::SubscriberId SYSPacket::subscriberFrom() const { return d->sender; }
SYSPacket::Command SYSPacket::command() const { return d->command; }
QByteArray SYSPacket::payload() const { return d->payload; }
SYSPacket::PayloadCrc SYSPacket::crc() const { return d->crcState; }
QByteArray SYSPacket::calcCrc() const { return d->crcBytes; }
QByteArray SYSPacket::data() const { return d->frame; }

bool SYSPacket::isValid() const
{
    return d.data() != sharedInvalid() && d->receiver != NoSubscriber && d->sender != NoSubscriber
        && d->command != NoCommand;
}

void SYSPacket::buildData()
{
    // Only the constructors call this, before the record is shared.
    d->frame.clear();
    d->crcState = WithoutCrc;
    d->crcBytes.clear();
    // Computed whether or not the frame will carry it, so calcCrc() has a value for every payload
    // that is not empty.
    if (!d->payload.isEmpty())
        d->crcBytes = TQCore::toByteArrayBigEndian(TQCore::crc16(d->payload, 0));
    // Without a full address and command the frame stays empty, though the payload and its CRC
    // bytes are kept.
    if (d->receiver == NoSubscriber || d->sender == NoSubscriber || d->command == NoCommand)
        return;

    const char a = headerA(d->receiver);
    // A requested CRC has no effect here, and crc() reports WithoutCrc.
    if (d->payload.isEmpty()) {
        d->frame.append(a);
        d->frame.append(headerB(d->command, d->sender, true));
        return;
    }
    // To receiver 1, command 2, from sender 6, with payload 05 E3 and no CRC, the frame is E1 2C
    // 05 E7 03 E1 2D.
    d->frame.append(a);
    d->frame.append(headerB(d->command, d->sender, false));
    d->frame.append(escapeE7(d->payload));
    if (d->crcWanted) {
        // The CRC covers the payload before escaping, and its own bytes need escaping too, as they
        // may fall into the range E0 to E7.
        d->frame.append(escapeE7(d->crcBytes));
        d->crcState = WithCrc;
    }
    d->frame.append(a);
    d->frame.append(headerB(d->command, d->sender, true));
}

SYSPacket::Command SYSPacket::commandFromData(char byte)
{
    const int value = int(quint8(byte));
    return value <= 15 ? Command(value) : NoCommand;
}

SYSPacket::SubscriberId SYSPacket::subscriberFromData(char byte)
{
    // A number not listed gives NoSubscriber, which makes the packet invalid.
    switch (quint8(byte)) {
    case 0: return Bootloader;
    case 1: return Application;
    case 2: return Subscriber2;
    case 3: return Subscriber3;
    case 6: return ConfigurationTool;
    default: return NoSubscriber;
    }
}

// Finds the first closing header and pairs it with the last opening header before it. Without a
// closing header the result is invalid and rest holds the whole input, so a caller can append more
// bytes and try again.
SYSPacket SYSPacket::fromData(const QByteArray &data, QByteArray &rest, QByteArray &before)
{
    rest = data;
    before.clear();
    const int length = data.size();
    if (length < 2)
        return SYSPacket();

    int opener = -1;
    int closer = -1;
    // Stops one byte early because a header needs two; a header byte at the very end waits for its
    // partner.
    for (int i = 0; i + 1 < length; ++i) {
        if (!isHeaderByte(quint8(data.at(i))))
            continue;
        if (quint8(data.at(i + 1)) & 1) {
            closer = i;
            break;
        }
        opener = i;
    }
    if (closer < 0)
        return SYSPacket();

    const quint8 a = quint8(data.at(closer));
    const quint8 b = quint8(data.at(closer + 1));
    // The closing header alone supplies the address: E1 2D gives receiver 1, sender 6 and command
    // 2.
    const SubscriberId to = subscriberFromData(char(a & 0x0F));
    const SubscriberId from = subscriberFromData(char((b >> 1) & 7));
    const Command command = commandFromData(char(b >> 4));

    SYSPacket packet;
    // The headers belong together if they differ only in the closing bit, as 2C and 2D do.
    const bool matched = opener >= 0 && quint8(data.at(opener)) == a
        && quint8(quint8(data.at(opener + 1)) | 1) == b;
    if (matched) {
        // The opener's second byte may be the closer's first (E0 E0 E1):
        // then nothing lies between the headers.
        const int bodyLength = qMax(0, closer - opener - 2);
        const QByteArray body = unescapeE7(data.mid(opener + 2, bodyLength));
        // What the constructor records, without building a frame only to
        // put the received one in its place: the ports read every answer
        // so, twice.
        QExplicitlySharedDataPointer<SYSPacketPrivate> read(new SYSPacketPrivate);
        read->receiver = to;
        read->sender = from;
        read->command = command;
        // Mirrors buildData(), which returns before it sets WithCrc when the address is
        // incomplete.
        const bool addressed = to != NoSubscriber && from != NoSubscriber && command != NoCommand;
        // A CRC taken over a payload followed by its own CRC leaves 0. Up to two bytes cannot hold
        // both, so they count as plain payload.
        if (body.size() > 2 && TQCore::crc16(body, 0) == 0) {
            read->payload = body.left(body.size() - 2);
            read->crcWanted = true;
            // The only two bytes that leave a remainder of 0: the payload's
            // own CRC, as the constructor would compute it.
            read->crcBytes = body.right(2);
            read->crcState = addressed ? WithCrc : WithoutCrc;
        } else {
            read->payload = body;
            if (!body.isEmpty())
                read->crcBytes = TQCore::toByteArrayBigEndian(TQCore::crc16(body, 0));
        }
        // What was received, even where the sender escaped differently.
        read->frame = data.mid(opener, closer + 2 - opener);
        packet.d = read;
    } else {
        // A closing header without its opener is read as a packet without payload, and everything
        // in front of it goes to before. The constructor supplies a new record, so setting the
        // frame does not touch the shared invalid one.
        packet = SYSPacket(to, command, from);
        packet.d->frame = data.mid(closer, 2);
        before = data.left(closer);
    }
    rest = data.mid(closer + 2);
    return packet;
}

// Tests the upper nibble only, so any byte from E0 to EF counts, including E7. If none is found,
// position keeps its value.
bool SYSPacket::dataHasValidPacketStart(const QByteArray &data, int *position)
{
    for (int i = 0; i < data.size(); ++i) {
        if ((quint8(data.at(i)) & 0xF0) == HeaderNibble) {
            if (position)
                *position = i;
            return true;
        }
    }
    return false;
}
