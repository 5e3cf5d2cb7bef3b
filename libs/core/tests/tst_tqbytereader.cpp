/*
 * Reads numbers at indexes inside a record, across its end and outside it, and checks has(), which
 * tells whether a range lies within the record. Each table row gives one index and the value
 * expected from each width read there.
 */
#include <TQCore/tqbytereader.h>

#include <velkortest.h>

#include <limits>

// Every family reads its devices' answers through TQByteReader: a short or
// corrupt answer must read as zeros, never past its end.
class TestTQByteReader : public QObject
{
    Q_OBJECT
private slots:
    void numbers_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("uint16");
        QTest::addColumn<int>("int16");
        QTest::addColumn<qint64>("uint32");

        const QByteArray record = QByteArray::fromHex("FF9C0064801234");
        // 0xFF9C is 65436 unsigned; as a signed 16-bit number it is 65436 - 65536 = -100.
        QTest::newRow("big endian") << record << 0 << 0xFF << 0xFF9C << -100 << qint64(0xFF9C0064);
        QTest::newRow("inside") << record << 2 << 0x00 << 0x0064 << 100 << qint64(0x00648012);
        // Whatever lies past the end reads as 0, also for half a number.
        QTest::newRow("last byte") << record << 6 << 0x34 << 0x3400 << 0x3400 << qint64(0x34000000);
        QTest::newRow("past the end") << record << 7 << 0 << 0 << 0 << qint64(0);
        // Here the missing byte is the high one: index -1 gives 00 and index 0 gives FF, so the
        // result is 0x00FF, where the last byte above gave 0x3400.
        QTest::newRow("negative") << record << -1 << 0 << 0x00FF << 0x00FF << qint64(0x00FF9C00);
        QTest::newRow("far away") << record << (1 << 30) << 0 << 0 << 0 << qint64(0);
        QTest::newRow("empty") << QByteArray() << 0 << 0 << 0 << 0 << qint64(0);
    }

    void numbers()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, index);
        const TQByteReader bytes(record);
        QTEST(int(bytes.byteAt(index)), "byte");
        QTEST(int(bytes.uint16At(index)), "uint16");
        QTEST(int(bytes.int16At(index)), "int16");
        QTEST(qint64(bytes.uint32At(index)), "uint32");
        // The signed 32-bit read has no column of its own; it must hold the same bits as the
        // unsigned one.
        QCOMPARE(bytes.int32At(index), qint32(bytes.uint32At(index)));
    }

    void bounds()
    {
        const TQByteReader bytes(QByteArray::fromHex("010203"));
        QCOMPARE(bytes.size(), 3);
        QVERIFY(!bytes.isEmpty());
        QVERIFY(bytes.has(0, 3));
        QVERIFY(bytes.has(2));
        // A range of no bytes may start right at the end, but a single byte at index 3, as asked
        // below, is already outside.
        QVERIFY(bytes.has(3, 0));
        QVERIFY(!bytes.has(3));
        QVERIFY(!bytes.has(1, 3));
        QVERIFY(!bytes.has(-1));
        QVERIFY(!bytes.has(0, -1));
        // No overflow for counts near the limit.
        QVERIFY(!bytes.has(1, std::numeric_limits<int>::max()));
        QCOMPARE(bytes.record(), QByteArray::fromHex("010203"));
        QVERIFY(TQByteReader(QByteArray()).isEmpty());
    }
};

VELKOR_TEST_CORE_MAIN(TestTQByteReader)
#include "tst_tqbytereader.moc"
