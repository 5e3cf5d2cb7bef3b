/*
 * Reads an update image from hex text and keeps its versions, info text and data chunks.
 * readFile() turns the text into bytes, fromData() checks format, header length and CRC before it
 * stores a field, and readChunks() splits what follows the header. checkData() and checkFile() run
 * the same path and copy the results out. A rejected image leaves the values of an earlier one in
 * place, so callers must go by the return value and not by isReady() alone.
 */
#include <TQCom/pelupdate.h>

#include "textfile.h"

#include <TQCore/tqcore.h>


class PelUpdatePrivate
{
public:
    QString hardware;
    QString firmware;
    QString dataVersion;
    QString info;
    int hardwareMajor = -1;
    int hardwareMinor = PelUpdate::AnyHardwareMinor;
    bool ready = false;
    QList<QByteArray> chunks;
};

namespace {

constexpr qint64 FormatOneHeader = 22;
// The 24 bytes before the info text and 2 after it.
constexpr qint64 FormatTwoFixed = 26;
constexpr qint64 FormatTwoMinimum = 26;
constexpr int InfoTextOffset = 24;

// Big-endian readers over checked ranges only.
quint16 u16At(const QByteArray &data, int offset)
{
    return TQCore::toUint16BigEndian(data.mid(offset, 2));
}

quint32 u32At(const QByteArray &data, int offset)
{
    return TQCore::toUint32BigEndian(data.mid(offset, 4));
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

PelUpdate::PelUpdate()
    : d(new PelUpdatePrivate)
{
}

// Each object owns its private data and deletes it, so copies must duplicate it rather than share
// the pointer.
PelUpdate::PelUpdate(const PelUpdate &other)
    : d(new PelUpdatePrivate(*other.d))
{
}

PelUpdate &PelUpdate::operator=(const PelUpdate &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

PelUpdate::~PelUpdate()
{
    delete d;
}

bool PelUpdate::fromData(const QByteArray &data)
{
    const qint64 size = data.size();
    // The format (2 bytes) and the header length (4 bytes) must be there before they are read.
    if (size < 6 || size > max_fileSize)
        return false;
    const quint16 format = u16At(data, 0);
    const qint64 headerLength = u32At(data, 2);

    qint64 textLength = 0;
    if (format == 1) {
        if (headerLength != FormatOneHeader)
            return false;
    } else if (format == 2) {
        // Shorter data keeps a text length of 0 and is then refused, at the latest because nothing
        // follows the header.
        if (size >= FormatTwoMinimum)
            textLength = u32At(data, 20);
        // A text of 10 bytes needs a header length of 36. The sum is made in 64 bits, so a huge
        // text length cannot wrap round to a matching value.
        if (headerLength != textLength + FormatTwoFixed)
            return false;
    } else {
        return false;
    }
    // Everything below reads inside the header, which lies inside data.
    if (size <= headerLength)
        return false;
    const int header = int(headerLength);
    // The CRC covers the header only; hasWholeChunks() looks at the lengths of the chunks behind
    // it.
    if (TQCore::crc16(data.left(header), 0) != 0)
        return false;

    const auto signedByte = [&data](int offset) { return int(qint8(data.at(offset))); };
    d->hardwareMajor = quint8(data.at(6));
    // A minor byte of 0xFF stands for any minor: the bytes 3 and 0xFF give "3.x" and
    // AnyHardwareMinor.
    d->hardwareMinor = quint8(data.at(7)) == 0xFF ? AnyHardwareMinor : int(quint8(data.at(7)));
    if (quint8(data.at(7)) == 0xFF)
        setTargetHW(QStringLiteral("%1.x").arg(signedByte(6)));
    else
        setTargetHW(QStringLiteral("%1.%2").arg(signedByte(6)).arg(signedByte(7)));
    setTargetFW(QStringLiteral("%1.%2.%3").arg(u16At(data, 8)).arg(u16At(data, 10)).arg(u16At(data, 12)));
    setTargetData(QStringLiteral("%1.%2").arg(u16At(data, 14)).arg(u16At(data, 16)));
    if (format == 2) {
        QByteArray text = data.mid(InfoTextOffset, int(textLength));
        // The text ends at its first zero byte, even if the field is longer.
        const int zero = text.indexOf('\0');
        if (zero >= 0)
            text.truncate(zero);
        setInfoText(QString::fromUtf8(text));
    }
    readChunks(data.mid(header));
    return true;
}

void PelUpdate::readChunks(const QByteArray &data)
{
    d->chunks.clear();
    const qint64 size = data.size();
    qint64 position = 0;
    while (position < size) {
        // A length byte missing at the very end counts as 0.
        const qint64 length = u16At(data, int(position));
        // Chunks keep their length bytes: 00 03 AA BB CC is one chunk of 5 bytes, and the next
        // starts at position 5. A last chunk that is cut off is kept short, not refused. Each step
        // moves on by at least 2, so the loop ends even on zero lengths.
        d->chunks.append(data.mid(int(position), int(qMin(length + 2, size - position))));
        position += length + 2;
    }
    d->ready = !data.isEmpty();
}

bool PelUpdate::fromFile(const QString &path)
{
    return fromData(readFile(path));
}

bool PelUpdate::checkData(const QByteArray &data, QString &hardware, QString &firmware, QString &dataVersion,
                          QString &info)
{
    // Cleared first, so that a failure leaves all four empty.
    hardware.clear();
    firmware.clear();
    dataVersion.clear();
    info.clear();
    // A rejected image must not report the versions of the one read before.
    if (!fromData(data) || !isReady())
        return false;
    hardware = targetHW();
    firmware = targetFW();
    dataVersion = targetData();
    info = infoText();
    return true;
}

bool PelUpdate::checkFile(const QString &path, QString &hardware, QString &firmware, QString &dataVersion,
                          QString &info)
{
    return checkData(readFile(path), hardware, firmware, dataVersion, info);
}

QByteArray PelUpdate::readFile(const QString &path)
{
    return decodeHex(TextFile::read(path, max_fileSize));
}

QByteArray PelUpdate::decodeHex(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size() / 2);
    int high = -1;
    for (const char c : text) {
        const int value = hexValue(c);
        // Spaces, line breaks and other characters are skipped, even between the two digits of a
        // byte. A single digit left at the end is dropped: "4A 5" gives just 0x4A.
        if (value < 0)
            continue;
        if (high < 0) {
            high = value;
        } else {
            out.append(char((high << 4) | value));
            high = -1;
        }
    }
    return out;
}

QList<QByteArray> PelUpdate::getChunks() const { return d->chunks; }

// Needed besides isReady(), which also holds for an image whose last chunk was cut off. A chunk
// starting 00 03 must be 5 bytes long; no chunks at all counts as false.
bool PelUpdate::hasWholeChunks() const
{
    if (d->chunks.isEmpty())
        return false;
    for (const QByteArray &chunk : d->chunks) {
        if (chunk.size() < 2)
            return false;
        const int length = (quint8(chunk.at(0)) << 8) | quint8(chunk.at(1));
        if (chunk.size() != length + 2)
            return false;
    }
    return true;
}
QString PelUpdate::targetHW() const { return d->hardware; }
int PelUpdate::targetHardwareMajor() const { return d->hardwareMajor; }
int PelUpdate::targetHardwareMinor() const { return d->hardwareMinor; }
QString PelUpdate::targetFW() const { return d->firmware; }
QString PelUpdate::targetData() const { return d->dataVersion; }
QString PelUpdate::infoText() const { return d->info; }
bool PelUpdate::isReady() const { return d->ready; }

// Changes the text only; the major and minor numbers stay as fromData() read them.
void PelUpdate::setTargetHW(const QString &hardware) { d->hardware = hardware; }
void PelUpdate::setTargetFW(const QString &firmware) { d->firmware = firmware; }
void PelUpdate::setTargetData(const QString &dataVersion) { d->dataVersion = dataVersion; }
void PelUpdate::setInfoText(const QString &text) { d->info = text; }
