#include <TQCom/progdata.h>

#include <TQCom/pelupdate.h>

#include "textfile.h"

#include <TQCore/tqcore.h>

#include <QDataStream>
#include <QIODevice>
#include <QSharedData>

#include <iterator>
#include <limits>

class ProgDataPrivate : public QSharedData
{
public:
    ProgData::DataType type = ProgData::ChunkData;
    QList<QByteArray> chunks;
    QMap<quint32, QByteArray> segments;
};

namespace {

// The body is written at the stream version of Qt 5.2, whatever the
// caller's stream uses, so that images read back everywhere.
constexpr int BodyStreamVersion = 15;

// Segments live in a 32-bit address space; ends are computed beyond it.
constexpr quint64 AddressSpace = quint64(1) << 32;

// QDataStream's length of a null byte array.
constexpr quint32 NullArray = 0xFFFFFFFF;
// The largest byte array QByteArray can hold, with room for its header.
constexpr quint32 MaxArraySize = quint32(std::numeric_limits<int>::max() - 64);
// A stored length reserves nothing: the bytes are read in steps of this
// size, so a crafted length ends with the stream.
constexpr int ReadStep = 64 * 1024;

// Intel HEX record types this reader acts on; others are skipped.
constexpr quint8 DataRecord = 0;
constexpr quint8 EndOfFileRecord = 1;
constexpr quint8 ExtendedLinearAddressRecord = 4;
// ':' and at least length, address, type and checksum as hex digits.
constexpr int MinRecordLine = 10;
// Length, two address bytes, type and checksum around the data.
constexpr int RecordOverhead = 5;

// The one record behind every invalid image. It holds a reference of its
// own, so an image referring to it always detaches before a change.
ProgDataPrivate *sharedInvalid()
{
    static ProgDataPrivate *const invalid = [] {
        auto *record = new ProgDataPrivate;
        record->ref.ref();
        return record;
    }();
    return invalid;
}

void markCorrupt(QDataStream &stream)
{
    stream.setStatus(QDataStream::ReadCorruptData);
}

// Bytes left on a device that knows its size; -1 when it cannot tell.
qint64 bytesLeft(const QDataStream &stream)
{
    const QIODevice *device = stream.device();
    if (!device || device->isSequential())
        return -1;
    return device->size() - device->pos();
}

// A count of entries that take at least entrySize bytes each must fit in
// what is left.
bool countFits(const QDataStream &stream, quint32 count, qint64 entrySize)
{
    const qint64 left = bytesLeft(stream);
    return left < 0 || qint64(count) <= left / entrySize;
}

// A QByteArray as QDataStream writes it, read without trusting its length.
bool readBytes(QDataStream &stream, QByteArray *out)
{
    quint32 length = 0;
    stream >> length;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (length == NullArray) {
        *out = QByteArray();
        return true;
    }
    if (length > MaxArraySize || !countFits(stream, length, 1)) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    QByteArray bytes;
    int done = 0;
    const int total = int(length);
    while (done < total) {
        const int step = qMin(total - done, ReadStep);
        bytes.resize(done + step);
        if (stream.readRawData(bytes.data() + done, step) != step) {
            stream.setStatus(QDataStream::ReadPastEnd);
            return false;
        }
        done += step;
    }
    *out = bytes;
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One Intel HEX line decoded into its record bytes (length, address, type,
// data, checksum); false for a line that is not a whole, intact record.
bool decodeRecord(QByteArray line, QByteArray *record)
{
    // A line keeps no line end of its own, also when a caller split text
    // with CR LF line ends on LF.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    if (line.size() < MinRecordLine || line.at(0) != ':')
        return false;
    const auto byteAt = [&line](int index) {
        const int high = hexDigit(line.at(1 + 2 * index));
        const int low = hexDigit(line.at(2 + 2 * index));
        return (high < 0 || low < 0) ? -1 : high * 16 + low;
    };
    const int length = byteAt(0);
    if (length < 0)
        return false;
    const int size = length + RecordOverhead;
    // Exactly the record's digits: a short record, a longer one, or an odd
    // digit at the end is not this record.
    if (line.size() != 1 + 2 * size)
        return false;
    QByteArray bytes(size, Qt::Uninitialized);
    quint8 sum = 0;
    for (int i = 0; i < size; ++i) {
        const int value = byteAt(i);
        if (value < 0)
            return false;
        bytes[i] = char(value);
        sum = quint8(sum + value);
    }
    // The checksum byte makes the sum of all bytes 0 modulo 256.
    if (sum != 0)
        return false;
    *record = bytes;
    return true;
}

// Opens the protected builders to the readers of this file.
class Builder : public ProgData
{
public:
    explicit Builder(DataType type)
        : ProgData(type)
    {
    }
    using ProgData::addChunkData;
    using ProgData::addSegment;
    using ProgData::unserializeChunkData;
    using ProgData::unserializeSegmentData;
};

// Reads Intel HEX records from nextLine (false at the end of the input)
// up to the end-of-file record.
template <typename NextLine>
ProgData parseIntelHex(NextLine nextLine)
{
    Builder image(ProgData::SegmentData);
    quint32 base = 0;
    QByteArray line;
    while (nextLine(&line)) {
        QByteArray record;
        if (!decodeRecord(line, &record))
            return ProgData();
        const int length = quint8(record.at(0));
        const quint32 address = quint32(quint8(record.at(1))) << 8 | quint8(record.at(2));
        const quint8 type = quint8(record.at(3));
        const QByteArray data = record.mid(4, length);
        switch (type) {
        case DataRecord:
            if (!image.addSegment(base + address, data))
                return ProgData();
            break;
        case EndOfFileRecord:
            return image;
        case ExtendedLinearAddressRecord:
            // The upper 16 bits of every following address.
            if (length != 2)
                return ProgData();
            base = (quint32(quint8(data.at(0))) << 8 | quint8(data.at(1))) << 16;
            break;
        default:
            break;
        }
    }
    // The input ended before the end-of-file record.
    return ProgData();
}

// Adds a segment read from a stream, which must stand apart from the others:
// the writer merges touching blocks, so a stream holding them was not
// written by it.
bool insertSeparate(QMap<quint32, QByteArray> *segments, quint32 address, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return false;
    const quint64 end = quint64(address) + quint64(bytes.size());
    if (end > AddressSpace)
        return false;
    const auto next = segments->upperBound(address);
    if (next != segments->end() && quint64(next.key()) <= end)
        return false;
    if (next != segments->begin()) {
        const auto previous = std::prev(next);
        if (quint64(previous.key()) + quint64(previous.value().size()) >= address)
            return false;
    }
    segments->insert(address, bytes);
    return true;
}

} // namespace

ProgData::ProgData()
    : d(sharedInvalid())
{
}

ProgData::ProgData(DataType type)
    : d(new ProgDataPrivate)
{
    d->type = type;
}

ProgData::ProgData(const ProgData &other) = default;

ProgData &ProgData::operator=(const ProgData &other)
{
    d = other.d;
    return *this;
}

ProgData::~ProgData() = default;

void ProgData::detach()
{
    d.detach();
}

bool ProgData::isValid() const
{
    return d.constData() != sharedInvalid();
}

ProgData::DataType ProgData::dataType() const
{
    return d->type;
}

QList<QByteArray> ProgData::chunkData() const
{
    return d->chunks;
}

QMap<quint32, QByteArray> ProgData::segmentData() const
{
    return d->segments;
}

qint64 ProgData::dataSize() const
{
    qint64 size = 0;
    if (d->type == ChunkData) {
        for (const QByteArray &chunk : d->chunks)
            size += chunk.size();
    } else {
        for (const QByteArray &segment : d->segments)
            size += segment.size();
    }
    return size;
}

bool ProgData::addChunkData(const QByteArray &chunk)
{
    // The invalid image stays invalid: it is no chunk data to add to.
    if (!isValid() || d->type != ChunkData)
        return false;
    detach();
    d->chunks.append(chunk);
    return true;
}

bool ProgData::addSegment(quint32 address, const QByteArray &data)
{
    if (!isValid() || d->type != SegmentData)
        return false;
    if (data.isEmpty())
        return true;
    const quint64 end = quint64(address) + quint64(data.size());
    if (end > AddressSpace)
        return false;

    // Segments neither overlap nor touch, so only the one starting at or
    // before the address and the one after it can meet the block.
    const QMap<quint32, QByteArray> &segments = d->segments;
    bool hasPredecessor = false;
    quint32 predecessor = 0;
    const auto next = segments.upperBound(address);
    if (next != segments.constBegin()) {
        const auto previous = std::prev(next);
        const quint64 previousEnd = quint64(previous.key()) + quint64(previous.value().size());
        if (previousEnd > address)
            return false;
        hasPredecessor = previousEnd == address;
        predecessor = previous.key();
    }
    bool hasSuccessor = false;
    if (next != segments.constEnd()) {
        if (quint64(next.key()) < end)
            return false;
        hasSuccessor = quint64(next.key()) == end;
    }

    detach();
    QByteArray successor;
    if (hasSuccessor)
        successor = d->segments.take(quint32(end));
    if (hasPredecessor) {
        // Grown in place: a file of many small records stays linear.
        QByteArray &block = d->segments[predecessor];
        block.append(data);
        block.append(successor);
    } else {
        d->segments.insert(address, data + successor);
    }
    return true;
}

ProgData ProgData::fromPelUpdate(const PelUpdate &update)
{
    if (!update.hasWholeChunks())
        return ProgData();
    Builder image(ChunkData);
    const QList<QByteArray> chunks = update.getChunks();
    for (const QByteArray &chunk : chunks)
        image.addChunkData(chunk);
    return image;
}

ProgData ProgData::fromUpdateOutput(const QByteArray &data)
{
    Builder image(ChunkData);
    const qint64 size = data.size();
    qint64 position = 0;
    do {
        // A length byte missing at the very end counts as 0.
        const qint64 length = TQCore::toUint16BigEndian(data.mid(int(position), 2)) + 2;
        if (size > 0 && position + length > size)
            return ProgData();
        image.addChunkData(data.mid(int(position), int(length)));
        position += length;
    } while (position < size);
    return image;
}

ProgData ProgData::fromIntelHexData(const QStringList &lines)
{
    int index = 0;
    return parseIntelHex([&lines, &index](QByteArray *line) {
        if (index >= lines.size())
            return false;
        *line = lines.at(index++).toLatin1();
        return true;
    });
}

ProgData ProgData::fromIntelHexFile(const QString &path)
{
    // A file that cannot be read or is too large reads as empty, which
    // lacks the end record.
    const QByteArray text = TextFile::read(path, max_hexFileSize);
    int position = 0;
    return parseIntelHex([&text, &position](QByteArray *line) {
        if (position >= text.size())
            return false;
        int end = text.indexOf('\n', position);
        if (end < 0)
            end = text.size();
        *line = text.mid(position, end - position);
        position = end + 1;
        return true;
    });
}

ProgData ProgData::fromFile(const QString &path)
{
    PelUpdate update;
    if (update.fromFile(path) && update.isReady())
        return fromPelUpdate(update);
    const ProgData hex = fromIntelHexFile(path);
    if (hex.isValid() && hex.dataType() == SegmentData)
        return hex;
    return ProgData();
}

ProgData ProgData::fromData(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    return unserialize(stream);
}

bool ProgData::serialize(QDataStream &stream, SerializeVersion version) const
{
    if (!isValid())
        return false;
    if (d->type == ChunkData)
        return serializeChunkData(stream, version);
    if (d->type == SegmentData)
        return serializeSegmentData(stream, version);
    return false;
}

bool ProgData::serializeChunkData(QDataStream &stream, SerializeVersion version) const
{
    stream << chunkMagic << qint32(version);
    if (version != Version100)
        return false;
    stream.setVersion(BodyStreamVersion);
    stream << quint32(d->chunks.size());
    for (const QByteArray &chunk : d->chunks)
        stream << chunk;
    return stream.status() == QDataStream::Ok;
}

bool ProgData::serializeSegmentData(QDataStream &stream, SerializeVersion version) const
{
    stream << segmentMagic << qint32(version);
    if (version != Version100)
        return false;
    stream.setVersion(BodyStreamVersion);
    stream << quint32(d->segments.size());
    // From the highest address to the lowest, as QDataStream writes a map.
    for (auto it = d->segments.constEnd(); it != d->segments.constBegin();) {
        --it;
        stream << it.key() << it.value();
    }
    return stream.status() == QDataStream::Ok;
}

ProgData ProgData::unserialize(QDataStream &stream)
{
    qint32 magic = 0;
    stream >> magic;
    if (stream.status() != QDataStream::Ok)
        return ProgData();
    if (magic != chunkMagic && magic != segmentMagic)
        return ProgData();
    Builder image(magic == chunkMagic ? ChunkData : SegmentData);
    if (magic == chunkMagic)
        image.unserializeChunkData(stream);
    else
        image.unserializeSegmentData(stream);
    // Another version leaves an empty image of the magic's type; a stream
    // that ends early or holds corrupt data leaves none.
    if (stream.status() != QDataStream::Ok)
        return ProgData();
    return image;
}

bool ProgData::unserializeChunkData(QDataStream &stream)
{
    qint32 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version != Version100 || !isValid() || d->type != ChunkData)
        return false;
    stream.setVersion(BodyStreamVersion);
    quint32 count = 0;
    stream >> count;
    // Each chunk takes at least its 4-byte length.
    if (stream.status() != QDataStream::Ok || !countFits(stream, count, 4)) {
        markCorrupt(stream);
        return false;
    }
    QList<QByteArray> chunks;
    for (quint32 i = 0; i < count; ++i) {
        QByteArray chunk;
        if (!readBytes(stream, &chunk))
            return false;
        chunks.append(chunk);
    }
    detach();
    d->chunks = chunks;
    return true;
}

bool ProgData::unserializeSegmentData(QDataStream &stream)
{
    qint32 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version != Version100 || !isValid() || d->type != SegmentData)
        return false;
    stream.setVersion(BodyStreamVersion);
    quint32 count = 0;
    stream >> count;
    // Each segment takes at least its address and its length.
    if (stream.status() != QDataStream::Ok || !countFits(stream, count, 8)) {
        markCorrupt(stream);
        return false;
    }
    QMap<quint32, QByteArray> segments;
    for (quint32 i = 0; i < count; ++i) {
        quint32 address = 0;
        QByteArray bytes;
        stream >> address;
        if (stream.status() != QDataStream::Ok || !readBytes(stream, &bytes))
            return false;
        if (!insertSeparate(&segments, address, bytes)) {
            markCorrupt(stream);
            return false;
        }
    }
    detach();
    d->segments = segments;
    return true;
}
