/*
 * Tests ProgData, an image held either as a list of chunks or as a map from start address to
 * segment bytes. The helpers build Intel HEX records with correct checksums, so a row can break
 * one rule at a time. Images come from HEX lines, HEX files, update output, update files and
 * binary streams; the tests compare their shape and content, or check that bad input gives an
 * invalid image. The stream tests pin the exact bytes written and read them back, so a change of
 * the format shows up here.
 */
#include "updatefixtures.h"

#include <TQCom/pelupdate.h>
#include <TQCom/progdata.h>

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include <velkortest.h>

namespace {

using Segments = QMap<quint32, QByteArray>;

// ':' and the hexadecimal digits of the record bytes and their checksum.
QString record(const QByteArray &bytes)
{
    // The checksum is the two's complement of the byte sum, so that a record including its
    // checksum adds up to 0 modulo 256. For 02 00 00 04 08 01 the sum is 0x0F and the checksum
    // 0xF1.
    quint8 sum = 0;
    for (const char c : bytes)
        sum = quint8(sum + quint8(c));
    return QLatin1Char(':') + QString::fromLatin1((bytes + char(quint8(-sum))).toHex().toUpper());
}

// Builds a type 0 record: length, address with its high byte first, type, data. The length is one
// byte, so data may have at most 255 bytes.
QString dataRecord(quint16 address, const QByteArray &data)
{
    QByteArray bytes;
    bytes.append(char(data.size()));
    bytes.append(char(address >> 8));
    bytes.append(char(address & 0xFF));
    bytes.append(char(0));
    return record(bytes + data);
}

// A type 4 record sets the upper 16 bits of the addresses that follow: after extendedAddress(1), a
// data record at 0x10 lands at 0x10010.
QString extendedAddress(quint16 upper)
{
    return record(QByteArray::fromHex("02000004") + UpdateFixtures::u16(upper));
}

// Length 0, address 0 and type 1 add up to 1, which gives the checksum FF.
const QString EndOfFile = QStringLiteral(":00000001FF");

// Returns the bytes even when serialize() fails, because a failed call can leave a header behind.
// Pass written to learn the result.
QByteArray serialized(const ProgData &image, ProgData::SerializeVersion version = ProgData::Version100,
                      bool *written = nullptr)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    const bool ok = image.serialize(stream, version);
    if (written)
        *written = ok;
    return bytes;
}

// Opens the protected builders.
class Image : public ProgData
{
public:
    using ProgData::ProgData;
    using ProgData::addChunkData;
    using ProgData::addSegment;
};

} // namespace

// addColumn() and QFETCH need both types to be known as metatypes, and the macro has to stand
// outside the unnamed namespace. The alias also keeps the comma of the QMap type out of the macro
// argument.
Q_DECLARE_METATYPE(Segments)
Q_DECLARE_METATYPE(ProgData)

class TestProgData : public QObject
{
    Q_OBJECT
private slots:
    void invalidAndEmptyImages()
    {
        const ProgData invalid;
        QVERIFY(!invalid.isValid());
        // The invalid image reports ChunkData as well, so dataType() can't tell it from an empty
        // chunk image; isValid() has to be asked.
        QCOMPARE(invalid.dataType(), ProgData::ChunkData);
        QCOMPARE(invalid.dataSize(), 0);
        const ProgData chunks(ProgData::ChunkData);
        QVERIFY(chunks.isValid());
        const ProgData segments(ProgData::SegmentData);
        QVERIFY(segments.isValid());
        QCOMPARE(segments.dataType(), ProgData::SegmentData);
        QVERIFY(segments.segmentData().isEmpty());

        // Nothing is added to the invalid image or to the other shape.
        Image image;
        QVERIFY(!image.addChunkData("x"));
        QVERIFY(!image.addSegment(0, "x"));
        QVERIFY(!image.isValid());
        QVERIFY(!ProgData().isValid());
        Image chunkImage(ProgData::ChunkData);
        QVERIFY(!chunkImage.addSegment(0, "x"));
        Image segmentImage(ProgData::SegmentData);
        QVERIFY(!segmentImage.addChunkData("x"));
    }

    void copiesShareUntilChanged()
    {
        Image image(ProgData::SegmentData);
        QVERIFY(image.addSegment(0x100, "ab"));
        Image copy(image);
        // 0x100 plus two bytes ends at 0x102, so the new bytes extend the existing segment in the
        // copy, while the original keeps its own "ab".
        QVERIFY(copy.addSegment(0x102, "cd"));
        QCOMPARE(image.segmentData(), (Segments{{0x100, "ab"}}));
        QCOMPARE(copy.segmentData(), (Segments{{0x100, "abcd"}}));
        QCOMPARE(copy.dataSize(), 4);
    }

    void intelHex_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<Segments>("segments");

        // The type 4 record gives the upper half 0x0801 and the data record the lower half 0x0010,
        // hence 0x08010010.
        const Segments one{{0x08010010, QByteArray::fromHex("01020304")}};
        QTest::newRow("three lines")
            << QStringList{QStringLiteral(":020000040801F1"), QStringLiteral(":0400100001020304E2"), EndOfFile}
            << true << one;
        QTest::newRow("lower-case digits")
            << QStringList{QStringLiteral(":020000040801f1"), QStringLiteral(":0400100001020304e2"), EndOfFile}
            << true << one;
        QTest::newRow("CR LF line ends")
            << QStringList{QStringLiteral(":020000040801F1\r\n"), QStringLiteral(":0400100001020304E2\r\n"),
                           EndOfFile + QStringLiteral("\r\n")}
            << true << one;
        QTest::newRow("adjacent records merge")
            << QStringList{dataRecord(0x10, "\x01\x02"), dataRecord(0x12, "\x03\x04"), EndOfFile} << true
            << Segments{{0x10, QByteArray::fromHex("01020304")}};
        QTest::newRow("a record in front merges")
            << QStringList{dataRecord(0x12, "\x03\x04"), dataRecord(0x10, "\x01\x02"), EndOfFile} << true
            << Segments{{0x10, QByteArray::fromHex("01020304")}};
        // The byte for 0x11 arrives last and touches the segment at 0x10 on one side and the one
        // at 0x12 on the other, so three pieces have to become one.
        QTest::newRow("a record filling a gap joins both sides")
            << QStringList{dataRecord(0x10, "\x01"), dataRecord(0x12, "\x03"), dataRecord(0x11, "\x02"), EndOfFile}
            << true << Segments{{0x10, QByteArray::fromHex("010203")}};
        QTest::newRow("apart records stay apart")
            << QStringList{dataRecord(0x10, "\x01"), dataRecord(0x20, "\x02"), EndOfFile} << true
            << Segments{{0x10, "\x01"}, {0x20, "\x02"}};
        QTest::newRow("extended address applies to later records")
            << QStringList{dataRecord(0x10, "\x01"), extendedAddress(1), dataRecord(0x10, "\x02"), EndOfFile}
            << true << Segments{{0x10, "\x01"}, {0x10010, "\x02"}};
        // The type 2 record comes before the data on purpose: if its segment 0x1000 were applied,
        // the byte would move from 0x10 to 0x10010.
        QTest::newRow("records of types 2, 3 and 5 change nothing")
            << QStringList{record(QByteArray::fromHex("020000021000")), dataRecord(0x10, "\x01"),
                           record(QByteArray::fromHex("0400000312345678")),
                           record(QByteArray::fromHex("0400000508000000")), EndOfFile}
            << true << Segments{{0x10, "\x01"}};
        QTest::newRow("an empty data record adds nothing")
            << QStringList{dataRecord(0x10, QByteArray()), EndOfFile} << true << Segments{};
        // Reading stops at the end record, so garbage and blank lines after it do no harm; a blank
        // line before it makes the image invalid, as a later row shows.
        QTest::newRow("lines after the end are not read")
            << QStringList{dataRecord(0x10, "\x01"), EndOfFile, QStringLiteral("garbage"), QString()} << true
            << Segments{{0x10, "\x01"}};
        // The last byte lies at 0xFFFFFFFF. The end address 0xFFFFFFFE + 2 is 0x100000000 and
        // doesn't fit in 32 bits, so the limit check needs a wider type. One byte more is refused
        // in the last row.
        QTest::newRow("a segment ending at 4 GiB")
            << QStringList{extendedAddress(0xFFFF), dataRecord(0xFFFE, "\x01\x02"), EndOfFile} << true
            << Segments{{0xFFFFFFFE, "\x01\x02"}};

        // Fills the segments column of the refused rows; intelHex() returns before it would
        // compare it.
        const Segments none;
        // Overlaps are refused rather than resolved in favour of the later record. The next rows
        // cover a shared end, a shared start and a record that encloses an existing segment.
        QTest::newRow("same address twice")
            << QStringList{dataRecord(0x10, "\x01"), dataRecord(0x10, "\x02"), EndOfFile} << false << none;
        QTest::newRow("overlapping the end of a segment")
            << QStringList{dataRecord(0x10, "\x01\x02"), dataRecord(0x11, "\x03\x04"), EndOfFile} << false << none;
        QTest::newRow("overlapping the start of a segment")
            << QStringList{dataRecord(0x11, "\x01\x02"), dataRecord(0x10, "\x03\x04"), EndOfFile} << false << none;
        QTest::newRow("covering a segment")
            << QStringList{dataRecord(0x11, "\x01"), dataRecord(0x10, "\x03\x04\x05"), EndOfFile} << false << none;
        // The bytes add up to 0x1E, so the correct checksum is E2.
        QTest::newRow("wrong checksum")
            << QStringList{QStringLiteral(":0400100001020304E3"), EndOfFile} << false << none;
        QTest::newRow("blank line before the end")
            << QStringList{dataRecord(0x10, "\x01"), QString(), EndOfFile} << false << none;
        QTest::newRow("no end record") << QStringList{dataRecord(0x10, "\x01")} << false << none;
        QTest::newRow("no lines") << QStringList{} << false << none;
        // Length, address, type and checksum need five bytes, that is ten digits after the colon;
        // this line has eight.
        QTest::newRow("shorter than a record") << QStringList{QStringLiteral(":00000001"), EndOfFile} << false << none;
        QTest::newRow("no colon") << QStringList{QStringLiteral("0400100001020304E2"), EndOfFile} << false << none;
        QTest::newRow("leading space")
            << QStringList{QStringLiteral(" :0400100001020304E2"), EndOfFile} << false << none;
        // record() computes the checksum over the shortened bytes, so it is correct and the length
        // check alone must find that three data bytes stand where four are announced.
        QTest::newRow("fewer data bytes than its length")
            << QStringList{record(QByteArray::fromHex("0400100001020304").left(7)), EndOfFile} << false << none;
        QTest::newRow("more data bytes than its length")
            << QStringList{record(QByteArray::fromHex("030010000102030405")), EndOfFile} << false << none;
        QTest::newRow("an odd digit at the end")
            << QStringList{QStringLiteral(":0400100001020304E20"), EndOfFile} << false << none;
        QTest::newRow("not hexadecimal")
            << QStringList{QStringLiteral(":04001000010203G4E2"), EndOfFile} << false << none;
        QTest::newRow("not Latin-1")
            << QStringList{QStringLiteral(":04001000010203\u00E44E2"), EndOfFile} << false << none;
        // A type 4 record must carry exactly two data bytes. This one and the next with three have
        // consistent lengths and checksums, so the rule for the type is what refuses them.
        QTest::newRow("extended address with one byte")
            << QStringList{record(QByteArray::fromHex("0100000408")), dataRecord(0x10, "\x01"), EndOfFile} << false
            << none;
        QTest::newRow("extended address with three bytes")
            << QStringList{record(QByteArray::fromHex("030000040801FF")), dataRecord(0x10, "\x01"), EndOfFile}
            << false << none;
        QTest::newRow("a segment past 4 GiB")
            << QStringList{extendedAddress(0xFFFF), dataRecord(0xFFFE, "\x01\x02\x03"), EndOfFile} << false << none;
    }

    void intelHex()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, valid);
        QFETCH(Segments, segments);
        const ProgData image = ProgData::fromIntelHexData(lines);
        QCOMPARE(image.isValid(), valid);
        // An invalid image has no content to compare, so refused rows end here.
        if (!valid)
            return;
        QCOMPARE(image.dataType(), ProgData::SegmentData);
        QCOMPARE(image.segmentData(), segments);
        QVERIFY(image.chunkData().isEmpty());
    }

    void intelHexFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("firmware.hex"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(":020000040801F1\r\n:0400100001020304E2\r\n:00000001FF\r\n");
        file.close();
        const ProgData image = ProgData::fromIntelHexFile(path);
        QVERIFY(image.isValid());
        QCOMPARE(image.segmentData(), (Segments{{0x08010010, QByteArray::fromHex("01020304")}}));
        // Not an update file, so the Intel HEX reading stands.
        QCOMPARE(ProgData::fromFile(path).segmentData(), image.segmentData());

        // A file that can't be opened gives an invalid image, the same result as bad content.
        QVERIFY(!ProgData::fromIntelHexFile(dir.filePath(QStringLiteral("missing.hex"))).isValid());
        QVERIFY(!ProgData::fromFile(dir.filePath(QStringLiteral("missing.hex"))).isValid());
    }

    void largeIntelHexFile()
    {
        // Many small records merge into one segment in linear time, and a
        // file beyond 16 MiB is not read at all.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.hex"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray expected;
        quint16 upper = 0;
        // Writes 256 KiB as 16384 records of 16 bytes. The loop adds a type 4 record when the
        // upper half of the address changes, at 0x10000, 0x20000 and 0x30000; the first 64 KiB
        // need none, as the upper half starts at 0.
        for (quint32 address = 0; address < 0x40000; address += 16) {
            if ((address >> 16) != upper) {
                upper = quint16(address >> 16);
                file.write(extendedAddress(upper).toLatin1() + '\n');
            }
            // The fill byte rises by one from record to record and repeats after 256 of them, so
            // swapped or lost neighbours would change the merged bytes.
            const QByteArray data(16, char(address >> 4));
            expected += data;
            file.write(dataRecord(quint16(address & 0xFFFF), data).toLatin1() + '\n');
        }
        file.write(EndOfFile.toLatin1() + '\n');
        // The file stays open for the padding below, so the buffered records must be flushed
        // before it is read through its path.
        file.flush();
        const ProgData image = ProgData::fromIntelHexFile(path);
        QVERIFY(image.isValid());
        QCOMPARE(image.segmentData().size(), 1);
        QVERIFY(image.segmentData().value(0) == expected);

        // Padded beyond the limit after the end record: refused by size.
        const QByteArray padding(1024 * 1024, '\n');
        // The condition includes equality because a file of exactly the limit is not yet beyond
        // it.
        while (file.size() <= ProgData::max_hexFileSize)
            file.write(padding);
        file.close();
        QVERIFY(!ProgData::fromIntelHexFile(path).isValid());
    }

    void fromUpdateOutput_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QList<QByteArray>>("chunks");
        // Empty output is a special case: it gives one chunk without even a length prefix. That
        // differs from 0000 below, a chunk of two bytes whose length is zero.
        QTest::newRow("empty gives one empty chunk") << QByteArray() << true << QList<QByteArray>{QByteArray()};
        QTest::newRow("two chunks") << QByteArray::fromHex("0003AABBCC0001DD") << true
                                    << QList<QByteArray>{QByteArray::fromHex("0003AABBCC"), QByteArray::fromHex("0001DD")};
        QTest::newRow("an empty chunk") << QByteArray::fromHex("0000") << true
                                        << QList<QByteArray>{QByteArray::fromHex("0000")};
        // A chunk cut short makes the entire image invalid, so the complete first chunk is dropped
        // too. PelUpdate::getChunks() differs: it keeps the shortened chunk.
        QTest::newRow("last chunk cut short") << QByteArray::fromHex("0003AABBCC0002DD") << false << QList<QByteArray>{};
        QTest::newRow("a lone length byte") << QByteArray::fromHex("05") << false << QList<QByteArray>{};
    }

    void fromUpdateOutput()
    {
        QFETCH(QByteArray, output);
        QFETCH(bool, valid);
        QFETCH(QList<QByteArray>, chunks);
        const ProgData image = ProgData::fromUpdateOutput(output);
        QCOMPARE(image.isValid(), valid);
        if (!valid)
            return;
        QCOMPARE(image.dataType(), ProgData::ChunkData);
        QCOMPARE(image.chunkData(), chunks);
        // The size counts the length prefixes of the chunks too: 0003AABBCC and 0001DD make 5 + 3
        // = 8.
        qint64 size = 0;
        for (const QByteArray &chunk : chunks)
            size += chunk.size();
        QCOMPARE(image.dataSize(), size);
    }

    void fromUpdateFile()
    {
        using namespace UpdateFixtures;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("update.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((formatOne(versions(5, 1)) + chunks()).toHex());
        file.close();
        PelUpdate update;
        QVERIFY(update.fromFile(path));
        const ProgData image = ProgData::fromFile(path);
        QVERIFY(image.isValid());
        QCOMPARE(image.dataType(), ProgData::ChunkData);
        QCOMPARE(image.chunkData(), update.getChunks());
        QCOMPARE(ProgData::fromPelUpdate(update).chunkData(), update.getChunks());
        // Five bytes plus three: the header of the update file is not part of the image.
        QCOMPARE(image.dataSize(), 8);

        // A last chunk cut short must never be flashed: no image of it.
        QVERIFY(update.fromData(formatOne(versions(5, 1)) + QByteArray::fromHex("0003AABBCC0004DD")));
        // fromData() took this image although its last chunk promises four bytes and has one, so
        // the refusal must come from fromPelUpdate().
        QVERIFY(!update.hasWholeChunks());
        QVERIFY(!ProgData::fromPelUpdate(update).isValid());
        QVERIFY(!ProgData::fromPelUpdate(PelUpdate()).isValid());
        // Neither an update file nor Intel HEX.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("hello");
        file.close();
        QVERIFY(!ProgData::fromFile(path).isValid());
    }

    void streamHeaders()
    {
        Image chunks(ProgData::ChunkData);
        QVERIFY(chunks.addChunkData(QByteArray::fromHex("0001AA")));
        const QByteArray chunkBytes = serialized(chunks);
        QVERIFY(chunkBytes.startsWith(QByteArray::fromHex("AA00005500000064")));
        // The stream holds the magic, the version 100 as 0x64 and the number of chunks, then a
        // length and the bytes per chunk. The length 3 here is the one QDataStream writes and
        // counts the chunk's own two-byte prefix.
        QCOMPARE(chunkBytes.toHex(), QByteArray("aa00005500000064" "00000001" "00000003" "0001aa"));

        Image segments(ProgData::SegmentData);
        // The magic differs for segments, and an address precedes the length and bytes of each.
        // The two segments lie apart so that they don't merge and their order in the stream can be
        // seen.
        QVERIFY(segments.addSegment(0x10, QByteArray::fromHex("0102")));
        QVERIFY(segments.addSegment(0x100, QByteArray::fromHex("03")));
        const QByteArray segmentBytes = serialized(segments);
        // The highest address first, as QDataStream writes a map.
        QCOMPARE(segmentBytes.toHex(), QByteArray("aa00015500000064" "00000002" "00000100" "00000001" "03"
                                                  "00000010" "00000002" "0102"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<ProgData>("image");
        QTest::newRow("chunks") << ProgData::fromUpdateOutput(QByteArray::fromHex("0003AABBCC0001DD"));
        // One empty chunk and no chunks differ in the count written, 1 against 0, and must stay
        // different after reading.
        QTest::newRow("one empty chunk") << ProgData::fromUpdateOutput(QByteArray());
        QTest::newRow("no chunks") << ProgData(ProgData::ChunkData);
        // The second segment starts at 0xFFFFFFF0 and its 16 bytes end exactly at 4 GiB, so the
        // limit check on reading must accept this end without wrapping to 0.
        QTest::newRow("segments") << ProgData::fromIntelHexData(
            {dataRecord(0x10, "\x01"), extendedAddress(0xFFFF), dataRecord(0xFFF0, QByteArray(16, 'x')), EndOfFile});
        QTest::newRow("no segments") << ProgData(ProgData::SegmentData);
    }

    void roundTrip()
    {
        QFETCH(ProgData, image);
        QVERIFY(image.isValid());
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        QVERIFY(image.serialize(out, ProgData::Version100));
        // The body is written at stream version 15, and the stream stays so.
        QCOMPARE(out.version(), 15);
        const ProgData back = ProgData::fromData(bytes);
        QVERIFY(back.isValid());
        QCOMPARE(back.dataType(), image.dataType());
        QCOMPARE(back.chunkData(), image.chunkData());
        QCOMPARE(back.segmentData(), image.segmentData());

        // Reads again through a stream of the test's own, because fromData() doesn't let the
        // caller see the stream's version and status afterwards.
        QDataStream in(bytes);
        QVERIFY(ProgData::unserialize(in).isValid());
        QCOMPARE(in.version(), 15);
        QCOMPARE(in.status(), QDataStream::Ok);
    }

    void otherVersions()
    {
        const ProgData image = ProgData::fromUpdateOutput(QByteArray::fromHex("0001AA"));
        bool written = true;
        // The magic and the version are written before the version is refused, so eight bytes stay
        // in the stream although serialize() returns false. A caller must check the result and
        // discard them.
        const QByteArray bytes = serialized(image, ProgData::SerializeVersion(101), &written);
        QVERIFY(!written);
        QCOMPARE(bytes.toHex(), QByteArray("aa00005500000065"));
        // Read back: an empty but valid image of the magic's type.
        const ProgData back = ProgData::fromData(bytes + QByteArray::fromHex("000000010000000100"));
        QVERIFY(back.isValid());
        QCOMPARE(back.dataType(), ProgData::ChunkData);
        QVERIFY(back.chunkData().isEmpty());
        // 0x63 is version 99: a lower version is treated like the higher one above and gives a
        // valid image without content. Validity alone doesn't show that something was read.
        const ProgData segments = ProgData::fromData(QByteArray::fromHex("aa00015500000063"));
        QVERIFY(segments.isValid());
        QCOMPARE(segments.dataType(), ProgData::SegmentData);

        // The invalid image writes nothing: it must not read back as valid.
        QByteArray nothing;
        QDataStream stream(&nothing, QIODevice::WriteOnly);
        QVERIFY(!ProgData().serialize(stream, ProgData::Version100));
        QVERIFY(nothing.isEmpty());
    }

    // QDataStream writes the length 0xFFFFFFFF for a null byte array. As a chunk it is accepted
    // and read as an empty one; as a segment it is refused, see the null segment in
    // badStreams_data().
    void nullArrayReadsAsEmptyChunk()
    {
        const ProgData image = ProgData::fromData(QByteArray::fromHex("aa00005500000064" "00000001" "ffffffff"));
        QVERIFY(image.isValid());
        QCOMPARE(image.chunkData().size(), 1);
        QVERIFY(image.chunkData().first().isEmpty());
    }

    // The write fails in the device, so serialize() has to take the state of the stream into
    // account for its result. The image is fine and the version is supported, which leaves the
    // device as the cause.
    void failingWriteIsReported()
    {
        QBuffer readOnly;
        QVERIFY(readOnly.open(QIODevice::ReadOnly));
        QDataStream stream(&readOnly);
        QVERIFY(!ProgData::fromUpdateOutput(QByteArray()).serialize(stream, ProgData::Version100));
    }

    void badStreams_data()
    {
        // The literals are split at the field borders: magic, version, count, then lengths,
        // addresses and bytes.
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("unknown magic") << QByteArray("aa00025500000064" "00000000");
        QTest::newRow("magic cut short") << QByteArray("aa0000");
        QTest::newRow("version cut short") << QByteArray("aa000055" "0000");
        QTest::newRow("no count") << QByteArray("aa00005500000064");
        // Two chunks are announced, but the data ends after the first. The image is refused as a
        // whole instead of keeping the chunk already read.
        QTest::newRow("count beyond the data") << QByteArray("aa00005500000064" "00000002" "00000001" "aa");
        QTest::newRow("huge count") << QByteArray("aa00005500000064" "ffffffff" "00000000");
        QTest::newRow("chunk length beyond the data") << QByteArray("aa00005500000064" "00000001" "00000005" "aabb");
        QTest::newRow("huge chunk length") << QByteArray("aa00005500000064" "00000001" "7fffffff" "aabb");
        // 0xFFFFFFFE is the highest length that is not the marker for a null array, so it must be
        // handled as a real length and fail for lack of data.
        QTest::newRow("largest chunk length") << QByteArray("aa00005500000064" "00000001" "fffffffe" "aabb");
        QTest::newRow("segment cut short") << QByteArray("aa00015500000064" "00000001" "00000010");
        QTest::newRow("segment bytes cut short") << QByteArray("aa00015500000064" "00000001" "00000010" "00000002" "01");
        QTest::newRow("huge segment count") << QByteArray("aa00015500000064" "ffffffff" "00000010" "00000001" "01");
        // The first segment covers 0x11 and 0x12, the second 0x10 and 0x11, so they share 0x11.
        QTest::newRow("overlapping segments")
            << QByteArray("aa00015500000064" "00000002" "00000011" "00000002" "0102" "00000010" "00000002" "0304");
        // 0x10 plus two bytes ends at 0x12, where the other segment starts. Adding segments merges
        // such neighbours, so an image built that way doesn't contain them, and reading refuses
        // them rather than merging.
        QTest::newRow("touching segments")
            << QByteArray("aa00015500000064" "00000002" "00000012" "00000001" "01" "00000010" "00000002" "0304");
        QTest::newRow("the same address twice")
            << QByteArray("aa00015500000064" "00000002" "00000010" "00000001" "01" "00000010" "00000001" "02");
        QTest::newRow("a segment past 4 GiB") << QByteArray("aa00015500000064" "00000001" "ffffffff" "00000002" "0102");
        // Segments without bytes are refused here, while an empty data record in Intel HEX is
        // accepted and adds nothing.
        QTest::newRow("an empty segment") << QByteArray("aa00015500000064" "00000001" "00000010" "00000000");
        QTest::newRow("a null segment") << QByteArray("aa00015500000064" "00000001" "00000010" "ffffffff");
    }

    void badStreams()
    {
        QFETCH(QByteArray, hex);
        QVERIFY(!ProgData::fromData(QByteArray::fromHex(hex)).isValid());
    }

    void sequentialStreamsAreBoundedToo()
    {
        // A device that cannot tell its size: the crafted count ends with
        // the bytes that are really there.
        QByteArray bytes = QByteArray::fromHex("aa00005500000064" "7fffffff" "00000001" "aa");
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // Wraps the buffer and reports itself as sequential, so reading can't compare the count
        // with a known size. The source is not owned and has to outlive the wrapper, which holds
        // here as the buffer is declared first.
        class Sequential : public QIODevice
        {
        public:
            explicit Sequential(QIODevice *source) : m_source(source) { open(ReadOnly); }
            bool isSequential() const override { return true; }

        protected:
            qint64 readData(char *data, qint64 size) override { return m_source->read(data, size); }
            // QIODevice requires this function; -1 reports an error, as the device is opened for
            // reading.
            qint64 writeData(const char *, qint64) override { return -1; }

        private:
            QIODevice *m_source;
        } sequential(&buffer);
        QDataStream stream(&sequential);
        QVERIFY(!ProgData::unserialize(stream).isValid());
        // One chunk is complete, then the data runs out. The loop over the count 0x7FFFFFFF must
        // stop at that failed read, and the caller can see the failure in the stream status too.
        QVERIFY(stream.status() != QDataStream::Ok);
    }
};

VELKOR_TEST_CORE_MAIN(TestProgData)
#include "tst_progdata.moc"
