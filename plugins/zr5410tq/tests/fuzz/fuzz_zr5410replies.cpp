// Reads arbitrary bytes as what the plugin recognises a ZR5410TQ controller
// by: a received line holding the identification or bootloader answer
// among other bytes, or the answers' payloads themselves. The first byte
// picks the reader.
#include <ZR5410TQ/zr5410fblapp.h>
#include <ZR5410TQ/zr5410protocol.h>

#include <Tarvo/tarvoprobe.h>
#include <Tarvo/tarvorecognition.h>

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
        const std::optional<TarvoRecognition::Opening> opening =
            TarvoRecognition::openingForIdentification(zr5410FirmwareLines(), bytes);
        if (opening
            && (bytes.size() != IdentificationSize
                || (reader.uint16At(10) >> 4) != ZR5410Protocol::HardwareCode))
            abort();
        if (opening && !opening->updateOnly
            && (reader.uint16At(4) != 5 || reader.uint16At(6) != 1))
            abort();
        break;
    }
    case 1:
        if (TarvoProbe::isBootloaderOf(bytes, ZR5410Protocol::HardwareCode)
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
            (void)TarvoRecognition::openingForIdentification(zr5410FirmwareLines(), payload);
        else
            (void)TarvoProbe::isBootloaderOf(payload, ZR5410Protocol::HardwareCode);
        break;
    }
    }
    return 0;
}
