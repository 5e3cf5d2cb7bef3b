// Reads arbitrary bytes as the adapter's answers: as an AT answer with and
// without checksum, as an information record, as the bootloader's answer
// and as a chunk acknowledgement. The first byte picks the reader; each
// checks what its result promises.
#include <Zephlink/zephlinkprotocol.h>

#include <cstdlib>

using namespace ZephlinkProtocol;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray answer(reinterpret_cast<const char *>(data) + 1, static_cast<int>(size - 1));
    switch (data[0] % 4) {
    case 0: {
        const AtAnswer at = readAnswer(answer, true);
        // A valid answer is complete, has a status and a name without the
        // separators, and one with a payload carries its checksum.
        if (at.valid
            && (!answerComplete(answer) || at.status.size() != 2 || at.name.isEmpty()
                || at.name.contains(':') || at.name.contains('!')
                || (!at.shortAnswer && !answer.contains('#'))))
            abort();
        break;
    }
    case 1: {
        const AtAnswer at = readAnswer(answer, false);
        if (at.valid && !answer.endsWith('!') && !answer.endsWith('\n'))
            abort();
        break;
    }
    case 2: {
        const InfoRecord info = readInfo(answer);
        if (info.valid && (answer.count(',') != InfoFieldCount - 1 || info.serial.isEmpty()))
            abort();
        break;
    }
    case 3: {
        const BootloaderAnswer boot = readBootloaderAnswer(answer);
        if (boot.valid && (boot.serial.size() != BootloaderBodySize - 2 || !frameComplete(answer)))
            abort();
        isChunkAcknowledge(answer);
        break;
    }
    }
    return 0;
}
