// Reads arbitrary bytes as what the plugin recognises a ZR5410TQ controller
// by: a received line holding the identification or bootloader answer
// among other bytes, or the answers' payloads themselves. The first byte
// picks the reader.
#include <ZR5410TQ/zr5410plugin.h>
#include <ZR5410TQ/zr5410protocol.h>

#include <Tarvo/tarvoprobe.h>

#include <TQCore/tqbytereader.h>

#include <cstdlib>

using namespace TarvoProtocol;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, static_cast<int>(size - 1));
    const TQByteReader reader(bytes);
    switch (data[0] % 4) {
    case 0: {
        // A device is made only of a whole answer of this family, and a
        // normal one only of firmware 5.1.
        const ZR5410Plugin::Opening opening = ZR5410Plugin::openingFor(bytes);
        if (opening != ZR5410Plugin::Opening::None
            && (bytes.size() != IdentificationSize
                || (reader.uint16At(10) >> 4) != ZR5410Protocol::HardwareCode))
            abort();
        if (opening == ZR5410Plugin::Opening::Normal
            && (reader.uint16At(4) != 5 || reader.uint16At(6) != 1))
            abort();
        break;
    }
    case 1:
        if (ZR5410Plugin::isFamilyBootloader(bytes)
            && (bytes.size() != BootloaderIdentificationSize
                || !bootloaderPairValid(reader.byteAt(0), reader.byteAt(1))
                || (reader.byteAt(2) >> 4) != ZR5410Protocol::HardwareCode))
            abort();
        break;
    default: {
        // A line of any content: the frame found in it, if any, is read as
        // its probe's answer.
        const int kind = data[0] % 4 == 2 ? KindIdentify : KindBootloaderProbe;
        const QByteArray payload = TarvoProbe::payload(kind, bytes);
        if (kind == KindIdentify)
            (void)ZR5410Plugin::openingFor(payload);
        else
            (void)ZR5410Plugin::isFamilyBootloader(payload);
        break;
    }
    }
    return 0;
}
