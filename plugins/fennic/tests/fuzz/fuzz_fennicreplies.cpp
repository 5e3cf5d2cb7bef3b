// Reads arbitrary bytes as what the plugin recognises a Fennic controller
// by: a received line holding the identification or bootloader answer
// among other bytes, or the answers' payloads themselves. The first byte
// picks the reader.
#include <Fennic/fennicapp.h>
#include <Fennic/fennicprotocol.h>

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
        // A device is made only of a whole answer of this family, and the
        // class is one of the two with firmware of their line.
        const std::optional<TarvoRecognition::Opening> opening =
            TarvoRecognition::openingForIdentification(fennicFirmwareLines(), bytes);
        const TQByteReader reader(bytes);
        if (opening
            && (bytes.size() != IdentificationSize
                || (reader.uint16At(10) >> 4) != FennicProtocol::HardwareCode))
            abort();
        if (opening && opening->type == &CoraxT7v50App::staticMetaObject
            && (opening->updateOnly || reader.uint16At(4) != FennicProtocol::CoraxMajor))
            abort();
        break;
    }
    case 1: {
        const TQByteReader reader(bytes);
        if (TarvoProbe::isBootloaderOf(bytes, FennicProtocol::HardwareCode)
            && (bytes.size() != BootloaderIdentificationSize
                || !bootloaderPairValid(reader.byteAt(0), reader.byteAt(1))
                || (reader.byteAt(2) >> 4) != FennicProtocol::HardwareCode))
            abort();
        break;
    }
    default: {
        // A line of any content: the frame found in it, if any, is read as
        // its probe's answer.
        const int kind = data[0] % 4 == 2 ? KindIdentify : KindBootloaderProbe;
        const QByteArray payload = TarvoProbe::payload(kind, bytes);
        if (kind == KindIdentify)
            (void)TarvoRecognition::openingForIdentification(fennicFirmwareLines(), payload);
        else
            (void)TarvoProbe::isBootloaderOf(payload, FennicProtocol::HardwareCode);
        break;
    }
    }
    return 0;
}
