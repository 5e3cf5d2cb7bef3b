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
        if (!packet.data().isEmpty() && pending.indexOf(packet.data()) < 0)
            abort();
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
