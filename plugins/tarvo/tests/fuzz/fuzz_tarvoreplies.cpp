// Reads arbitrary bytes as the replies by which the plugin recognises a
// Tarvo controller (identification and bootloader answers) and as menu
// status records of any length. The first byte picks the reader.
#include <Tarvo/tarvomenustatus.h>
#include <Tarvo/tarvoplugin.h>
#include <Tarvo/tarvoprotocol.h>

#include <cstdlib>

using namespace TarvoProtocol;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray payload(reinterpret_cast<const char *>(data) + 1, static_cast<int>(size - 1));
    const TQByteReader bytes(payload);
    switch (data[0] % 3) {
    case 0: {
        // A device is made only of a whole answer of this family.
        const QString cls = TarvoPlugin::classForIdentification(payload);
        if (!cls.isEmpty()
            && (payload.size() != IdentificationSize || (bytes.uint16At(10) >> 4) != HardwareCode))
            abort();
        break;
    }
    case 1:
        if (TarvoPlugin::isFamilyBootloader(payload)
            && (payload.size() != BootloaderIdentificationSize
                || !bootloaderPairValid(bytes.byteAt(0), bytes.byteAt(1))))
            abort();
        break;
    default: {
        // Missing bytes read as 0, present ones as they are.
        const TarvoMenuStatus status(payload);
        for (int i = -2; i < payload.size() + 3; ++i) {
            const bool present = i >= 0 && i < payload.size();
            if (status.has(i) != present)
                abort();
            if (status.byteAt(i) != (present ? quint8(payload.at(i)) : quint8(0)))
                abort();
        }
        (void)status.gyroGain();
        (void)status.attitudeGain();
        (void)status.bank();
        break;
    }
    }
    return 0;
}
