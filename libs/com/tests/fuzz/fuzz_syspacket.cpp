// Reads arbitrary line bytes as SYS frames, as the validators and answer
// handlers do with whatever a device sends.
#include <TQCom/syspacket.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray pending(reinterpret_cast<const char *>(data), static_cast<int>(size));

    // Every frame on the line, the way a handler walks through an answer.
    for (;;) {
        QByteArray rest;
        QByteArray before;
        const SYSPacket packet = SYSPacket::fromData(pending, rest, before);
        if (rest.size() >= pending.size())
            break;
        // A frame must come back as received, and its payload must frame again.
        const QByteArray frame = packet.data();
        if (!frame.isEmpty() && pending.indexOf(frame) < 0)
            abort();
        // The frame ends where rest begins, and what it carries (payload and
        // CRC) is exactly the body between its headers: never a byte from
        // beyond the closing header. Headers may overlap (E0 E0 E1), so a
        // frame of four bytes or fewer has no body.
        if (!frame.isEmpty()) {
            if (!pending.endsWith(frame + rest))
                abort();
            const QByteArray body = frame.size() > 4 ? unescapeE7(frame.mid(2, frame.size() - 4)) : QByteArray();
            const QByteArray carried =
                packet.payload() + (packet.crc() == SYSPacket::WithCrc ? packet.calcCrc() : QByteArray());
            // A frame from an unknown subscriber or with an unknown command
            // is not valid and builds no frame of its own, so it never says
            // whether it split a CRC off: its payload is the body or the body
            // without its last two bytes.
            if (packet.isValid() ? carried != body
                                 : !body.startsWith(packet.payload()) || packet.payload().size() < body.size() - 2)
                abort();
        }
        if (packet.isValid())
            (void)SYSPacket(packet.subscriberTo(), packet.command(), packet.payload(), true, packet.subscriberFrom());
        pending = rest;
    }

    const QByteArray plain(reinterpret_cast<const char *>(data), static_cast<int>(size));
    if (unescapeE7(escapeE7(plain)) != plain)
        abort();
    (void)unescapeE7(plain);
    int position = -1;
    (void)SYSPacket::dataHasValidPacketStart(plain, &position);
    return 0;
}
