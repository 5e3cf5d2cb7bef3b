#include "zr5400line.h"

#include <ZR5400TQ/zr5400protocol.h>

#include <Velkor/velkorsysline.h>

#include <TQCom/syspacket.h>

#include <TQCore/tqbytereader.h>

using namespace ZR5400Protocol;

namespace ZR5400Line {

SerialCuePacket *request(QObject *owner, quint8 to, quint8 command, const QByteArray &payload,
                         int kind, bool withCrc, int retries, int timeout)
{
    return VelkorSysLine::request(owner, to, command, payload, kind, withCrc, retries, timeout);
}

Identification readIdentification(const QByteArray &payload)
{
    Identification id;
    if (payload.size() < IdentificationMinSize || payload.size() > IdentificationMaxSize)
        return id;
    const TQByteReader bytes(payload);
    id.major = bytes.uint16At(IdMajor);
    id.minor = bytes.uint16At(IdMinor);
    id.patch = bytes.uint16At(IdPatch);
    id.hardwareWord = bytes.uint16At(IdHardwareHigh);
    for (int i = IdUniqueLast; i >= IdUniqueFirst; --i)
        id.uniqueId.append(char(bytes.byteAt(i)));
    id.linkCode = payload.size() == IdentificationWithLinkSize ? bytes.uint16At(IdLinkCode)
                                                                 : NoLinkCode;
    id.valid = true;
    return id;
}

int wordValue(quint16 word, bool isSigned)
{
    return isSigned ? int(qint16(word)) : int(word);
}

Definition readDefinition(const QByteArray &payload)
{
    Definition def;
    if (payload.size() != DefinitionSize)
        return def;
    const TQByteReader bytes(payload);
    def.status = bytes.byteAt(0);
    def.address = bytes.uint16At(1);
    const quint16 min = bytes.uint16At(3);
    const quint16 max = bytes.uint16At(5);
    const quint16 dflt = bytes.uint16At(7);
    const bool isSigned = min > max;
    def.min = wordValue(min, isSigned);
    def.max = wordValue(max, isSigned);
    def.def = wordValue(dflt, isSigned);
    def.complete = true;
    def.valid = def.status == 0;
    return def;
}

bool readValue(const QByteArray &payload, bool isSigned, int *value)
{
    if (payload.size() != ValueSize || payload.at(2) != 0)
        return false;
    const TQByteReader bytes(payload);
    *value = wordValue(bytes.uint16At(0), isSigned);
    return true;
}

bool handshakeAnswered(const QByteArray &payload, quint16 linkCode)
{
    const TQByteReader bytes(payload);
    return payload.size() == HandshakeSize && bytes.uint16At(0) == linkCode
           && bytes.byteAt(2) == 0;
}

} // namespace ZR5400Line
