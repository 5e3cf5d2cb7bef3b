// Reads arbitrary bytes as the replies by which the plugin recognises a
// Tarvo controller (identification and bootloader answers) and as menu
// status records of any length, with the live sticks of the setup points. The first byte picks the reader.
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvomenustatus.h>
#include <Tarvo/tarvoprobe.h>
#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvorecognition.h>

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
        if (TarvoRecognition::openingForIdentification(tarvoFirmwareLines(), payload)
            && (payload.size() != IdentificationSize || (bytes.uint16At(10) >> 4) != HardwareCode))
            abort();
        break;
    }
    case 1:
        if (TarvoProbe::isBootloaderOf(payload, HardwareCode)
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
        // A stick is held only when both its bytes are; a held one reads
        // them big endian, signed.
        for (int stick = 0; stick < payload.size() / 2 + 2; ++stick) {
            const int at = TarvoMenuStatus::ReadingIndex + 2 * stick;
            const bool whole = at + 2 <= payload.size();
            if (status.hasSticks(stick + 1) != whole)
                abort();
            if (whole
                && status.stick(stick)
                       != qint16((quint8(payload.at(at)) << 8) | quint8(payload.at(at + 1))))
                abort();
        }
        if (!status.hasSticks(0) || status.hasSticks(-1) || status.stick(-1) != 0)
            abort();
        break;
    }
    }
    return 0;
}
