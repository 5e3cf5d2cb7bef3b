#pragma once

#include <TQCom/tqcom_global.h>

#include <QByteArray>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QMap>
#include <QStringList>

class QDataStream;
class PelUpdate;
class ProgDataPrivate;

// Firmware to be programmed, in one of two shapes: the chunks of an update
// file (each with its 2-byte big-endian length in front), or memory
// segments (start address and bytes) read from an Intel HEX file. No two
// segments overlap or touch: a block that touches one is merged into it.
//
// Copies share the data; a change detaches first. Every failing reader
// returns the default-constructed image, which is the only invalid one.
//
// Stream format (QDataStream, big-endian): magic qint32 0xAA000055 (chunk
// data) or 0xAA000155 (segment data), version qint32 100, then at stream
// version 15 the body: chunk data as a quint32 count and per chunk a
// QByteArray; segment data as a quint32 count and per segment a quint32
// address and a QByteArray, from the highest address to the lowest.
//
// What is read is bounded by what is there: counts and lengths reserve
// nothing, a body cut short, a segment that overlaps or touches another,
// or one that ends beyond 4 GiB gives the invalid image.
class TQCOM_EXPORT ProgData
{
public:
    enum DataType {
        ChunkData = 0,
        SegmentData = 1
    };
    enum SerializeVersion {
        Version100 = 100
    };

    static constexpr qint32 chunkMagic = qint32(0xAA000055);
    static constexpr qint32 segmentMagic = qint32(0xAA000155);
    // Intel HEX files beyond this size are not firmware and are not read.
    static constexpr qint64 max_hexFileSize = 16 * 1024 * 1024;

    ProgData();
    explicit ProgData(DataType type);
    ProgData(const ProgData &other);
    ProgData &operator=(const ProgData &other);
    virtual ~ProgData();

    bool isValid() const;
    DataType dataType() const;
    QList<QByteArray> chunkData() const;
    QMap<quint32, QByteArray> segmentData() const;
    // Chunk data: the chunks' sizes, length fields included; segment data:
    // the segments' sizes.
    qint64 dataSize() const;

    // The update's chunks unchanged; the invalid image when the update has
    // no chunks or its last chunk was cut short, which must never be
    // flashed.
    static ProgData fromPelUpdate(const PelUpdate &update);
    // Raw chunk bytes without a header: from the start, a 2-byte big-endian
    // length N and N + 2 bytes, up to the end. Empty data gives one empty
    // chunk; a last chunk cut short gives the invalid image.
    static ProgData fromUpdateOutput(const QByteArray &data);
    static ProgData fromIntelHexData(const QStringList &lines);
    static ProgData fromIntelHexFile(const QString &path);
    // An update file when it reads as one, else an Intel HEX file.
    static ProgData fromFile(const QString &path);
    static ProgData fromData(const QByteArray &bytes);

    // False, with nothing written, for the invalid image; false after the
    // two header fields for an unknown version; false when the stream
    // fails to write.
    bool serialize(QDataStream &stream, SerializeVersion version) const;
    static ProgData unserialize(QDataStream &stream);

protected:
    // False, with nothing added, for segment data.
    bool addChunkData(const QByteArray &chunk);
    // False, with nothing changed, for chunk data, for a block that
    // overlaps a segment or that ends beyond 4 GiB. An empty block adds
    // nothing. A block that touches segments is merged with them.
    bool addSegment(quint32 address, const QByteArray &data);

    bool serializeChunkData(QDataStream &stream, SerializeVersion version) const;
    bool serializeSegmentData(QDataStream &stream, SerializeVersion version) const;
    // Read the version and, when it is 100, the body; false for another
    // version or when the stream fails. A body that reads but holds
    // overlapping or touching segments sets the stream's status to
    // ReadCorruptData.
    bool unserializeChunkData(QDataStream &stream);
    bool unserializeSegmentData(QDataStream &stream);

private:
    void detach();

    QExplicitlySharedDataPointer<ProgDataPrivate> d;
};
