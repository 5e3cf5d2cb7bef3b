// Reads arbitrary bytes as the controller's answers: the raw line as an
// answer to each request (the frame finder), and the payloads as an
// identification, a definition, a value and a handshake. The first byte
// picks the reader; each checks what its result promises.
#include "zr5400line.h"

#include <ZR5400TQ/zr5400protocol.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqserialcueentry.h>

#include <cstdlib>

using namespace ZR5400Protocol;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, static_cast<int>(size - 1));
    switch (data[0] % 5) {
    case 0: {
        // The answer to a definition request, among whatever came with it.
        const SYSPacket request(SYSPacket::Application, SYSPacket::Command(CommandDefinition),
                                QByteArray::fromHex("100001"), true,
                                SYSPacket::ConfigurationTool);
        const SerialCuePacket entry(request, KindDefinition, nullptr, true, 1, 1, false);
        const SYSPacket answer = ZR5400Line::answerTo(&entry, bytes);
        if (answer.isValid()
            && (answer.subscriberFrom() != SYSPacket::Application
                || answer.subscriberTo() != SYSPacket::ConfigurationTool
                || answer.command() != CommandDefinition))
            abort();
        break;
    }
    case 1: {
        const ZR5400Line::Identification id = ZR5400Line::readIdentification(bytes);
        if (id.valid
            && (bytes.size() < IdentificationMinSize || bytes.size() > IdentificationMaxSize
                || id.uniqueId.size() != 12
                || (bytes.size() != IdentificationWithLinkSize && id.linkCode != NoLinkCode)))
            abort();
        break;
    }
    case 2: {
        const ZR5400Line::Definition def = ZR5400Line::readDefinition(bytes);
        if (def.complete != (bytes.size() == DefinitionSize)
            || def.valid != (def.complete && def.status == 0))
            abort();
        break;
    }
    case 3: {
        int value = 0;
        if (ZR5400Line::readValue(bytes, (data[0] & 0x80) != 0, &value)
            && (bytes.size() != ValueSize || value < -32768 || value > 65535))
            abort();
        break;
    }
    case 4: {
        const quint16 code = quint16(data[0]) * 257u;
        if (ZR5400Line::handshakeAnswered(bytes, code) && bytes.size() != HandshakeSize)
            abort();
        break;
    }
    }
    return 0;
}
