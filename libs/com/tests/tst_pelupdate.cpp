/*
 * Tests how PelUpdate turns the bytes or hexadecimal text of an update image into target versions,
 * an info text and a list of chunks. The fixture helpers build images of format 1 and format 2 in
 * memory for fromData(), while the file tests write hexadecimal text to a temporary directory and
 * go through fromFile() and checkFile(). A PelUpdate can be filled again, so several tests load
 * one image after another and check what is replaced, what is kept and what a refused image leaves
 * alone.
 */
#include "updatefixtures.h"

#include <TQCom/pelupdate.h>

#include <QFile>
#include <QTemporaryDir>
#include <velkortest.h>

using namespace UpdateFixtures;

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without that ending, which then runs once per row and reads its row with
// QFETCH, so column names and types must agree in both.
class TestPelUpdate : public QObject
{
    Q_OBJECT
private slots:
    // A default-constructed update reports -1 as hardware major. Loaded images give 0 to 255, so
    // the empty state can't match a real device number.
    void empty()
    {
        const PelUpdate update;
        QVERIFY(!update.isReady());
        QVERIFY(update.getChunks().isEmpty());
        QVERIFY(update.targetHW().isEmpty());
        QCOMPARE(update.targetHardwareMajor(), -1);
        QVERIFY(update.infoText().isEmpty());
    }

    void formatOneImage()
    {
        PelUpdate update;
        QVERIFY(update.fromData(formatOne(versions(5, 0xFF)) + chunks()));
        QVERIFY(update.isReady());
        QCOMPARE(update.targetHW(), QStringLiteral("5.x"));
        QCOMPARE(update.targetFW(), QStringLiteral("5.8.1"));
        QCOMPARE(update.targetData(), QStringLiteral("1.2"));
        QVERIFY(update.infoText().isEmpty());
        // Chunks keep their two-byte length in front: 0003 announces three bytes, so the first
        // chunk is the five bytes 0003AABBCC.
        QCOMPARE(update.getChunks(),
                 QList<QByteArray>({QByteArray::fromHex("0003AABBCC"), QByteArray::fromHex("0001DD")}));
    }

    void versionTexts_data()
    {
        QTest::addColumn<QByteArray>("versionBytes");
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("dataVersion");
        // The numbers a device's hardware is compared with: unsigned bytes.
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        // Qt Test checks the type streamed into a row against the column type, so the constant is
        // first copied to a plain int.
        const int any = PelUpdate::AnyHardwareMinor;
        QTest::newRow("any minor") << versions(5, 0xFF) << "5.x" << "5.8.1" << "1.2" << 5 << any;
        QTest::newRow("exact minor") << versions(5, 2) << "5.2" << "5.8.1" << "1.2" << 5 << 2;
        QTest::newRow("minor 10") << versions(1, 10) << "1.10" << "5.8.1" << "1.2" << 1 << 10;
        // The same byte has two readings: the text treats it as signed, the number for comparing
        // as unsigned. 0x80 gives "-128" but 128, and 0xFE in the next row gives "-2" but 254.
        QTest::newRow("signed major") << versions(0x80, 1) << "-128.1" << "5.8.1" << "1.2" << 128 << 1;
        QTest::newRow("signed minor") << versions(3, 0xFE) << "3.-2" << "5.8.1" << "1.2" << 3 << 254;
        QTest::newRow("wide numbers") << versions(1, 0, 300, 65535, 0, 0xFFFF, 7) << "1.0" << "300.65535.0"
                                      << "65535.7" << 1 << 0;
    }

    void versionTexts()
    {
        QFETCH(QByteArray, versionBytes);
        QFETCH(QString, hardware);
        QFETCH(QString, firmware);
        QFETCH(QString, dataVersion);
        PelUpdate update;
        QVERIFY(update.fromData(formatOne(versionBytes) + chunks()));
        QCOMPARE(update.targetHW(), hardware);
        QCOMPARE(update.targetFW(), firmware);
        QCOMPARE(update.targetData(), dataVersion);
        QFETCH(int, major);
        QFETCH(int, minor);
        QCOMPARE(update.targetHardwareMajor(), major);
        QCOMPARE(update.targetHardwareMinor(), minor);
    }

    void formatTwoImage_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("info");
        QTest::newRow("empty text") << QByteArray() << QString();
        QTest::newRow("text") << QByteArray("Governor fix") << QStringLiteral("Governor fix");
        // The explicit size 8 carries the zero byte and "junk" into the image; without it the
        // array would end at "Fix" and the row would not test the cut.
        QTest::newRow("ends at zero") << QByteArray("Fix\0junk", 8) << QStringLiteral("Fix");
        QTest::newRow("UTF-8") << QByteArray("Stabilit\xC3\xA4t") << QStringLiteral("Stabilit\u00E4t");
    }

    void formatTwoImage()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, info);
        PelUpdate update;
        QVERIFY(update.fromData(formatTwo(versions(5, 3), text) + chunks()));
        QCOMPARE(update.infoText(), info);
        QCOMPARE(update.targetHW(), QStringLiteral("5.3"));
        QCOMPARE(update.getChunks().size(), 2);
    }

    // A format 1 image has no info text and leaves the text of an earlier format 2 image in place,
    // while the versions are replaced. A reused object can therefore show a text that did not come
    // with its current image.
    void formatOneKeepsTheText()
    {
        PelUpdate update;
        QVERIFY(update.fromData(formatTwo(versions(5, 3), "first") + chunks()));
        QVERIFY(update.fromData(formatOne(versions(5, 4)) + chunks()));
        QCOMPARE(update.infoText(), QStringLiteral("first"));
        QCOMPARE(update.targetHW(), QStringLiteral("5.4"));
    }

    void rejected_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray one = formatOne(versions(5, 0xFF));
        QByteArray badCrc = one + chunks();
        badCrc[21] = char(badCrc.at(21) ^ 0x01);
        QByteArray wrongLength = one + chunks();
        // Index 5 is the low byte of the big-endian header length, which follows the two-byte
        // format number, so this changes the length from 22 to 23.
        wrongLength[5] = 23;
        QTest::newRow("empty") << QByteArray();
        // The format number and the header length take six bytes together; here the length lacks
        // its last byte.
        QTest::newRow("five bytes") << QByteArray::fromHex("0001000000");
        QTest::newRow("bad CRC") << badCrc;
        QTest::newRow("header without chunks") << one;
        QTest::newRow("header cut short") << one.left(12);
        QTest::newRow("format 1 length not 22") << wrongLength;
        // The CRC and the chunks are in order here, so the format number 3 is what gets the image
        // refused.
        QTest::newRow("unknown format") << (withCrc(u16(3) + u32(22) + versions(5, 1)) + chunks());
        QTest::newRow("format 2 without chunks") << formatTwo(versions(5, 1), "abc");
        // The length field says 26, but the data ends after the versions, before the text length
        // could be read.
        QTest::newRow("format 2 shorter than 26") << (u16(2) + u32(26) + versions(5, 1));
        // Both lengths agree with each other, as the header length is 26 plus the text length, but
        // just eight bytes follow. The check has to compare with the data that is there.
        QTest::newRow("format 2 text length beyond the data")
            << (u16(2) + u32(0xFFFFFFFFu) + versions(5, 1) + u32(0xFFFFFFFFu - 26) + QByteArray(8, 'x'));
        // 26 + 0xFFFFFFFA is 0x100000014, which is 20 when cut to 32 bits and so equals the header
        // length given. Adding the lengths in 32-bit arithmetic would let this image pass the
        // comparison.
        QTest::newRow("format 2 length that wraps in 32 bits")
            << (u16(2) + u32(20) + versions(5, 1) + u32(0xFFFFFFFAu) + QByteArray(8, 'x'));
        QTest::newRow("huge header length") << (u16(1) + u32(0xFFFFFFFFu) + QByteArray(40, 'x'));
    }

    void rejected()
    {
        QFETCH(QByteArray, data);
        PelUpdate update;
        // The first image has hardware 1.2 and firmware 3.4.5, unlike the fixture defaults in the
        // rows, so a field overwritten before the refusal would show up below.
        QVERIFY(update.fromData(formatOne(versions(1, 2, 3, 4, 5, 6, 7)) + chunks()));
        const PelUpdate before(update);
        QVERIFY(!update.fromData(data));
        // The previous image stays as it was.
        QVERIFY(update.isReady());
        QCOMPARE(update.targetHW(), before.targetHW());
        QCOMPARE(update.targetHardwareMajor(), 1);
        QCOMPARE(update.targetHardwareMinor(), 2);
        QCOMPARE(update.targetFW(), before.targetFW());
        QCOMPARE(update.getChunks(), before.getChunks());

        // The texts start as "x" so that the test can tell clearing from leaving alone: a failing
        // checkData() must empty all four.
        QString hardware = "x", firmware = "x", dataVersion = "x", info = "x";
        QVERIFY(!update.checkData(data, hardware, firmware, dataVersion, info));
        QVERIFY(hardware.isEmpty() && firmware.isEmpty() && dataVersion.isEmpty() && info.isEmpty());
    }

    void chunkSplitting_data()
    {
        QTest::addColumn<QByteArray>("area");
        QTest::addColumn<QList<QByteArray>>("expected");
        QTest::addColumn<bool>("whole");
        QTest::newRow("two chunks") << chunks()
                                    << QList<QByteArray>({QByteArray::fromHex("0003AABBCC"), QByteArray::fromHex("0001DD")})
                                    << true;
        // The length promises five bytes and two are there. fromData() still accepts the image and
        // keeps the shortened chunk; just hasWholeChunks() reports it, so callers have to ask
        // before using the chunks.
        QTest::newRow("runs past the end") << QByteArray::fromHex("0005AABB")
                                           << QList<QByteArray>({QByteArray::fromHex("0005AABB")}) << false;
        // One byte can't hold a two-byte length, so it becomes a chunk of its own and the image
        // counts as not whole.
        QTest::newRow("lone length byte") << QByteArray::fromHex("0001DD07")
                                          << QList<QByteArray>({QByteArray::fromHex("0001DD"), QByteArray::fromHex("07")})
                                          << false;
        QTest::newRow("empty chunk") << QByteArray::fromHex("0000")
                                     << QList<QByteArray>({QByteArray::fromHex("0000")}) << true;
    }

    void chunkSplitting()
    {
        QFETCH(QByteArray, area);
        QFETCH(QList<QByteArray>, expected);
        QFETCH(bool, whole);
        PelUpdate update;
        QVERIFY(update.fromData(formatOne(versions(5, 1)) + area));
        QCOMPARE(update.getChunks(), expected);
        QCOMPARE(update.hasWholeChunks(), whole);
        QVERIFY(!PelUpdate().hasWholeChunks());
    }

    void copiesAreIndependent()
    {
        PelUpdate first;
        QVERIFY(first.fromData(formatTwo(versions(5, 1), "one") + chunks()));
        // One copy comes from the copy constructor and one from assignment. Loading a new image
        // into the source afterwards must change neither.
        PelUpdate second(first);
        PelUpdate third;
        third = first;
        QVERIFY(first.fromData(formatTwo(versions(6, 2), "two") + QByteArray::fromHex("0001EE")));
        QCOMPARE(second.targetHW(), QStringLiteral("5.1"));
        QCOMPARE(third.infoText(), QStringLiteral("one"));
        QCOMPARE(third.getChunks().size(), 2);
        QCOMPARE(first.getChunks().size(), 1);
    }

    void files()
    {
        QTemporaryDir dir;
        const QByteArray image = formatTwo(versions(5, 0xFF), "Release") + chunks();
        // Hexadecimal text in lines, with blanks and both cases.
        QByteArray text;
        const QByteArray hex = image.toHex();
        // Lines hold 16 digits, that is 8 bytes, and alternate their ends: i = 0 gets a plain line
        // feed, i = 16 a blank with CR LF. Decoding must skip these characters.
        for (int i = 0; i < hex.size(); i += 16)
            text += hex.mid(i, 16).toUpper() + (i % 32 ? " \r\n" : "\n");
        const QString path = dir.filePath("update.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();

        PelUpdate update;
        QVERIFY(update.fromFile(path));
        QCOMPARE(update.targetHW(), QStringLiteral("5.x"));
        QCOMPARE(update.infoText(), QStringLiteral("Release"));
        QCOMPARE(update.getChunks().size(), 2);

        QString hardware, firmware, dataVersion, info;
        // A separate object makes the check independent of the image loaded above.
        PelUpdate checker;
        QVERIFY(checker.checkFile(path, hardware, firmware, dataVersion, info));
        QCOMPARE(hardware, QStringLiteral("5.x"));
        QCOMPARE(firmware, QStringLiteral("5.8.1"));
        QCOMPARE(dataVersion, QStringLiteral("1.2"));
        QCOMPARE(info, QStringLiteral("Release"));

        PelUpdate missing;
        QVERIFY(!missing.fromFile(dir.filePath("absent.txt")));
        QVERIFY(!missing.checkFile(dir.filePath("absent.txt"), hardware, firmware, dataVersion, info));
        // The text held "5.x" from the successful check above, so being empty shows that a file
        // that can't be opened clears the results too.
        QVERIFY(hardware.isEmpty());
    }

    void oversizedFileIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("huge.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content is a complete image, so it would load if the size limit were not applied.
        file.write(formatOne(versions(5, 1)).toHex() + chunks().toHex());
        // The padding decodes to nothing: only the size makes this file unacceptable.
        QVERIFY(file.resize(PelUpdate::max_fileSize + 1));
        file.close();
        PelUpdate update;
        QVERIFY(!update.fromFile(path));
        QVERIFY(!update.isReady());
    }
};

// The moc output is included after the class because Q_OBJECT is used in a .cpp file: the
// generated code needs the class definition in the same translation unit.
VELKOR_TEST_CORE_MAIN(TestPelUpdate)
#include "tst_pelupdate.moc"
