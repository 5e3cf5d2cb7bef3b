// Reads arbitrary bytes as what the plugin recognises a square-generation
// controller by: a received line holding the identification or bootloader
// answer among other bytes, or the answers' payloads themselves. The first
// byte picks the reader.
#include <Brenic/brenicprotocol.h>
#include <Brenic/brenicv50app.h>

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
    switch (data[0] % 4) {
    case 0: {
        // A device is made only of a whole answer of this family.
        const TQByteReader reader(bytes);
        if (TarvoRecognition::openingForIdentification(brenicFirmwareLines(), bytes)
            && (bytes.size() != IdentificationSize
                || (reader.uint16At(10) >> 4) != BrenicProtocol::HardwareCode))
            abort();
        break;
    }
    case 1: {
        const TQByteReader reader(bytes);
        if (TarvoProbe::isBootloaderOf(bytes, BrenicProtocol::HardwareCode)
            && (bytes.size() != BootloaderIdentificationSize
                || !bootloaderPairValid(reader.byteAt(0), reader.byteAt(1))
                || (reader.byteAt(2) >> 4) != BrenicProtocol::HardwareCode))
            abort();
        break;
    }
    default: {
        // A line of any content: the frame found in it, if any, is read as
        // its probe's answer.
        const int kind = data[0] % 4 == 2 ? KindIdentify : KindBootloaderProbe;
        const QByteArray payload = TarvoProbe::payload(kind, bytes);
        if (kind == KindIdentify)
            (void)TarvoRecognition::openingForIdentification(brenicFirmwareLines(), payload);
        else
            (void)TarvoProbe::isBootloaderOf(payload, BrenicProtocol::HardwareCode);
        break;
    }
    }
    return 0;
}
