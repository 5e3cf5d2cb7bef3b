/*
 * Turns the adapter's traffic into plain values and back: AT text, with or without a CRC-32, and
 * binary frames for its bootloader. While bytes arrive, answerComplete() or frameComplete() tells
 * whether the wait can end; the read functions then judge the same bytes anew and report through a
 * valid flag. Test that flag first, since a refused AtAnswer may already hold a status, name or
 * payload. No state is kept between calls.
 */
#include <Zephlink/zephlinkprotocol.h>

#include <TQCom/syspacket.h>

#include <TQCore/tqcore.h>

namespace ZephlinkProtocol {

namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Five digits at most, so toInt() in readInfo() cannot overflow. A sign, a space or an empty field
// is refused.
bool isDecimal(const QByteArray &text)
{
    if (text.isEmpty() || text.size() > 5)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Empty text passes, so readInfo() tests for that itself.
bool isPrintable(const QByteArray &text)
{
    for (const char c : text) {
        if (c < 0x20 || c > 0x7E)
            return false;
    }
    return true;
}

// No zero padding: 0x0A gives "a", 0x1F gives "1f".
QString lowerHex(quint8 byte)
{
    return QString::number(byte, 16);
}

// The first frame in answer from subscriber 0 to the program with command,
// opener and closer both there; its body unescaped, without any CRC taken
// off (the bootloader sends none), in body.
bool bootloaderFrame(const QByteArray &answer, int command, QByteArray *body)
{
    QByteArray data = answer;
    for (;;) {
        QByteArray rest;
        QByteArray before;
        const SYSPacket packet = SYSPacket::fromData(data, rest, before);
        // Each round must shorten data; equal sizes mean nothing more can be taken off, and going
        // on would loop forever.
        if (rest.size() == data.size())
            return false;
        const QByteArray frame = packet.data();
        // Two bytes go at each end. With fewer than four, mid() would get a negative length and
        // return everything to the end.
        if (packet.isValid() && packet.subscriberFrom() == SYSPacket::Bootloader
            && packet.subscriberTo() == SYSPacket::ConfigurationTool
            && packet.command() == command && frame.size() >= 4) {
            *body = unescapeE7(frame.mid(2, frame.size() - 4));
            return true;
        }
        data = rest;
    }
}

} // namespace

QByteArray bootloaderProbe()
{
    return SYSPacket(SYSPacket::Bootloader, SYSPacket::Command(BootloaderCommandInfo),
                     QByteArray(), false, SYSPacket::ConfigurationTool)
        .data();
}

QByteArray chunkRequest(const QByteArray &chunk)
{
    return SYSPacket(SYSPacket::Bootloader, SYSPacket::Command(BootloaderCommandChunk), chunk,
                     false, SYSPacket::ConfigurationTool)
        .data();
}

// Addressed the other way round from chunkRequest(): the bootloader's answer, in the form
// isChunkAcknowledge() accepts.
QByteArray chunkAcknowledge()
{
    return SYSPacket(SYSPacket::ConfigurationTool, SYSPacket::Command(BootloaderCommandChunk),
                     QByteArray(1, '\0'), false, SYSPacket::Bootloader)
        .data();
}

// Each byte is fed in as the top byte of its own 32-bit word. The quint8 cast keeps bytes above
// 0x7F from being sign-extended.
quint32 checksum(const QByteArray &payload)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : payload)
        crc = TQCore::crc32(quint32(quint8(c)) << 24, crc);
    return crc;
}

QByteArray checksumText(const QByteArray &payload)
{
    return '#' + QByteArray::number(checksum(payload), 16).rightJustified(ChecksumDigits, '0').toUpper();
}

// A '!' before any ':' makes a short answer: "OK+PIN!" gives the name "PIN", no payload, and is
// valid even when a checksum was asked for. Otherwise the payload starts after the ':', so
// "OK+AB:1,2!" gives "AB" and "1,2".
AtAnswer readAnswer(const QByteArray &answer, bool withChecksum)
{
    AtAnswer result;
    // Status, '+' and at least one byte of name.
    if (answer.size() < 4 || answer.indexOf('+') != 2)
        return result;
    if (!withChecksum && !answer.endsWith('!') && !answer.endsWith('\n'))
        return result;
    result.status = answer.left(2);
    const int bang = answer.indexOf('!', 3);
    const int colon = answer.indexOf(':', 3);
    if (bang >= 4 && (colon < 0 || bang < colon)) {
        result.shortAnswer = true;
        result.name = answer.mid(3, bang - 3);
        result.valid = true;
        return result;
    }
    if (colon < 4 || (bang >= 0 && colon >= bang))
        return result;
    result.name = answer.mid(3, colon - 3);
    if (!withChecksum) {
        result.payload = answer.mid(colon + 1);
        if (result.payload.endsWith('!'))
            result.payload.chop(1);
        result.payload.replace('\n', QByteArray());
        result.valid = true;
        return result;
    }
    const int hash = answer.indexOf('#', colon);
    if (hash < 0)
        return result;
    const QByteArray digits = answer.mid(hash + 1, ChecksumDigits);
    if (digits.size() != ChecksumDigits)
        return result;
    // fromHex() skips characters that are not hex, so a damaged checksum has to be caught before
    // it.
    for (const char c : digits) {
        if (!isHexDigit(c))
            return result;
    }
    result.payload = answer.mid(colon + 1, hash - colon - 1);
    if (result.payload.endsWith('\n'))
        result.payload.replace('\n', QByteArray());
    const QByteArray bytes = QByteArray::fromHex(digits);
    // The checksum covers the bytes as received, line feeds included, so it is taken from answer
    // and not from the cleaned payload.
    result.valid = TQCore::toUint32BigEndian(bytes) == checksum(answer.mid(colon + 1, hash - colon - 1));
    return result;
}

// Judges only whether enough has arrived, not whether it is right: a '#' with its digits, a line
// feed at the end, or a short answer. A '!' behind a ':' does not count.
bool answerComplete(const QByteArray &answer)
{
    const int hash = answer.indexOf('#');
    if (hash >= 0 && answer.size() - hash - 1 >= ChecksumDigits)
        return true;
    if (answer.endsWith('\n'))
        return true;
    if (answer.size() < 4 || answer.indexOf('+') != 2)
        return false;
    const int bang = answer.indexOf('!', 3);
    const int colon = answer.indexOf(':', 3);
    return bang >= 4 && (colon < 0 || bang < colon);
}

// A payload of "1,2,1,0,3,AB12" gives hardware 1.2, firmware 1.0.3 and serial AB12. A comma inside
// the serial changes the field count and refuses the whole record.
InfoRecord readInfo(const QByteArray &payload)
{
    InfoRecord info;
    const QList<QByteArray> fields = payload.split(',');
    if (fields.size() != InfoFieldCount)
        return info;
    for (int i = 0; i < InfoFieldCount - 1; ++i) {
        if (!isDecimal(fields.at(i)))
            return info;
    }
    const QByteArray serial = fields.at(5);
    if (serial.isEmpty() || !isPrintable(serial))
        return info;
    info.hardwareMajor = fields.at(0).toInt();
    info.hardwareMinor = fields.at(1).toInt();
    info.hardwareVersion = QStringLiteral("%1.%2").arg(info.hardwareMajor).arg(info.hardwareMinor);
    info.firmwareVersion = QStringLiteral("%1.%2.%3")
                               .arg(fields.at(2).toInt())
                               .arg(fields.at(3).toInt())
                               .arg(fields.at(4).toInt());
    info.serial = QString::fromLatin1(serial);
    info.valid = true;
    return info;
}

QString BootloaderAnswer::hardwareVersion() const
{
    return lowerHex(hardwareMajor) + QLatin1Char('.') + lowerHex(hardwareMinor);
}

QString BootloaderAnswer::serialText() const
{
    QString text;
    for (const char c : serial)
        text += lowerHex(quint8(c));
    return text;
}

// Any valid frame counts, whatever its sender or command; the readers check those.
bool frameComplete(const QByteArray &answer)
{
    // Noise in front may hold a header pair that is no frame: look past it,
    // as the readers do.
    QByteArray data = answer;
    for (;;) {
        QByteArray rest;
        QByteArray before;
        const SYSPacket packet = SYSPacket::fromData(data, rest, before);
        if (packet.isValid())
            return true;
        if (rest.size() == data.size())
            return false;
        data = rest;
    }
}

// Only the first matching frame is looked at, and its body must have the exact size: two version
// bytes, then the serial.
BootloaderAnswer readBootloaderAnswer(const QByteArray &answer)
{
    BootloaderAnswer result;
    QByteArray body;
    if (!bootloaderFrame(answer, BootloaderCommandInfo, &body) || body.size() != BootloaderBodySize)
        return result;
    result.hardwareMajor = quint8(body.at(0));
    result.hardwareMinor = quint8(body.at(1));
    result.serial = body.mid(2);
    result.valid = true;
    return result;
}

bool isChunkAcknowledge(const QByteArray &answer)
{
    QByteArray body;
    return bootloaderFrame(answer, BootloaderCommandChunk, &body) && body == QByteArray(1, '\0');
}

// The separators are refused because readAnswer() and readInfo() would cut a name at them.
bool isValidName(const QString &name)
{
    if (name.isEmpty() || name.size() > MaxNameLength)
        return false;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        if (u < 0x20 || u > 0x7E || u == ':' || u == '!' || u == '#' || u == ',')
            return false;
    }
    return true;
}

// Leading zeros are lost in the number: "0042" arrives as 42 and is valid.
bool isValidPin(int pin)
{
    return pin >= 0 && pin <= MaxPin;
}

bool isValidOffTime(int seconds)
{
    return seconds == OffTimeNever || (seconds >= MinOffTime && seconds <= MaxOffTime);
}

} // namespace ZephlinkProtocol
