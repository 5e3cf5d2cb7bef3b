/*
 * Pins the checksums and byte-order conversions of TQCore to known values and to each other. The
 * CRC tests use fixed results, framed messages that must check to zero, and two ways of feeding
 * the same words. The conversion tests go from number to bytes and back in both byte orders,
 * including input that is too short or too long.
 */
#include <TQCore/tqcore.h>

#include <velkortest.h>

class TestTQCore : public QObject
{
    Q_OBJECT
private slots:
    void crc16KnownValue()
    {
        QCOMPARE(TQCore::crc16(QByteArrayLiteral("abc"), 0), quint16(0x18E3));
        // Without any bytes the start value comes back unchanged.
        QCOMPARE(TQCore::crc16(QByteArray(), 0), quint16(0));
        QCOMPARE(TQCore::crc16(QByteArray(), 0xBEEF), quint16(0xBEEF));
    }

    void crc16ChecksToZero_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("one byte") << QByteArray(1, '\x7F');
        QTest::newRow("identify request") << QByteArray::fromHex("E11D");
        QTest::newRow("text") << QByteArrayLiteral("flybarless gyro");
        // 70000 bytes do not fit a 16-bit length: such a counter would wrap at 65536 and cover
        // only 4464 of them.
        QByteArray large(70000, '\0');
        for (int i = 0; i < large.size(); ++i)
            large[i] = char(i * 31 + 7);
        QTest::newRow("beyond 64 KiB") << large;
    }

    void crc16ChecksToZero()
    {
        QFETCH(QByteArray, message);
        // The checksum has to follow with its high byte first, since in that order it cancels the
        // running value and leaves 0.
        const QByteArray framed = message + TQCore::toByteArrayBigEndian(TQCore::crc16(message, 0));
        QCOMPARE(TQCore::crc16(framed, 0), quint16(0));
        // Any single flipped bit is caught.
        for (int byte = 0; byte < qMin(framed.size(), 64); ++byte) {
            for (int bit = 0; bit < 8; ++bit) {
                // A fresh copy for each round, so that exactly one bit differs from the intact
                // frame. The limit of 64 bytes keeps the large message to 512 checksums.
                QByteArray damaged = framed;
                damaged[byte] = char(damaged.at(byte) ^ (1 << bit));
                QVERIFY2(TQCore::crc16(damaged, 0) != 0, qPrintable(QStringLiteral("byte %1 bit %2").arg(byte).arg(bit)));
            }
        }
    }

    void crc32()
    {
        // The same four bytes are taken as the word 0x61626364 here and as 0x64636261 in the
        // little-endian call, so the results differ.
        QCOMPARE(TQCore::crc32(QByteArrayLiteral("abcd"), 0xFFFFFFFFu), quint32(0xC2B3CCB4));
        QCOMPARE(TQCore::crc32LittleEndian(QByteArrayLiteral("abcd"), 0xFFFFFFFFu), quint32(0xA62F1C36));
        QCOMPARE(TQCore::crc32(QByteArray(), 0x1234u), quint32(0x1234));
        // The checksum works on words of four bytes. Any other length gives 0xFFFFFFFF whatever
        // the start value, so callers must pad their data first.
        for (int length : {1, 3, 5, 7}) {
            const QByteArray data(length, 'x');
            QCOMPARE(TQCore::crc32(data, 0u), quint32(0xFFFFFFFF));
            QCOMPARE(TQCore::crc32LittleEndian(data, 0x55u), quint32(0xFFFFFFFF));
        }
        // Word and running value can be swapped because only their XOR enters the calculation.
        QCOMPARE(TQCore::crc32(0x12345678u, 0x9ABCDEF0u), TQCore::crc32(0x9ABCDEF0u, 0x12345678u));
        // The adapter's byte-at-a-time use equals the word step over words
        // whose top byte is the data byte.
        quint32 crc = 0xFFFFFFFFu;
        // The cast to quint8 comes first because char may be signed, and a byte above 0x7F would
        // otherwise be extended with ones. 'a' becomes 0x61000000, the first word of the array
        // below.
        for (char c : QByteArrayLiteral("abcd"))
            crc = TQCore::crc32(quint32(quint8(c)) << 24, crc);
        QCOMPARE(TQCore::crc32(QByteArray::fromHex("61000000620000006300000064000000"), 0xFFFFFFFFu), crc);
    }

    void writers()
    {
        // -2 is 0xFFFE in 16 bits, so the big-endian bytes are FF FE and the little-endian ones FE
        // FF.
        QCOMPARE(TQCore::toByteArrayBigEndian(qint16(-2)), QByteArray::fromHex("FFFE"));
        QCOMPARE(TQCore::toByteArrayBigEndian(quint16(0x1234)), QByteArray::fromHex("1234"));
        QCOMPARE(TQCore::toByteArrayBigEndian(qint32(1)), QByteArray::fromHex("00000001"));
        QCOMPARE(TQCore::toByteArrayBigEndian(quint32(0xDEADBEEF)), QByteArray::fromHex("DEADBEEF"));
        QCOMPARE(TQCore::toByteArrayLittleEndian(qint16(-2)), QByteArray::fromHex("FEFF"));
        QCOMPARE(TQCore::toByteArrayLittleEndian(quint16(0x1234)), QByteArray::fromHex("3412"));
        QCOMPARE(TQCore::toByteArrayLittleEndian(qint32(1)), QByteArray::fromHex("01000000"));
        QCOMPARE(TQCore::toByteArrayLittleEndian(quint32(0xDEADBEEF)), QByteArray::fromHex("EFBEADDE"));
        QCOMPARE(TQCore::toByteArrayBigEndian(qint32(-1)), TQCore::toByteArrayBigEndian(quint32(0xFFFFFFFF)));
    }

    void readers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<quint32>("u16be");
        QTest::addColumn<int>("i16be");
        QTest::addColumn<quint32>("u16le");
        QTest::addColumn<quint32>("u32be");
        QTest::addColumn<qint32>("i32le");
        // Two bytes are too few for a 32-bit number and the rest counts as zero. Little-endian
        // that leaves the upper half empty, so the result is the positive 0xFEFF, not a negative
        // number.
        QTest::newRow("FF FE") << QByteArray::fromHex("FFFE") << 65534u << -2 << 0xFEFFu << 0xFFFE0000u << qint32(0xFEFF);
        QTest::newRow("empty") << QByteArray() << 0u << 0 << 0u << 0u << 0;
        // The missing bytes come after the given one: big-endian this makes 0x12 the high byte,
        // 0x1200, and little-endian the low byte, 0x12.
        QTest::newRow("one byte") << QByteArray::fromHex("12") << 0x1200u << 0x1200 << 0x12u << 0x12000000u << 0x12;
        QTest::newRow("extra bytes ignored") << QByteArray::fromHex("0102030405") << 0x0102u << 0x0102 << 0x0201u
                                             << 0x01020304u << 0x04030201;
        QTest::newRow("negative 32") << QByteArray::fromHex("FFFFFFFF") << 0xFFFFu << -1 << 0xFFFFu << 0xFFFFFFFFu << -1;
    }

    void readers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(quint32, u16be);
        QFETCH(int, i16be);
        QFETCH(quint32, u16le);
        QFETCH(quint32, u32be);
        QFETCH(qint32, i32le);
        QCOMPARE(quint32(TQCore::toUint16BigEndian(bytes)), u16be);
        QCOMPARE(int(TQCore::toInt16BigEndian(bytes)), i16be);
        QCOMPARE(quint32(TQCore::toUint16LittleEndian(bytes)), u16le);
        QCOMPARE(TQCore::toUint32BigEndian(bytes), u32be);
        // The remaining readers are checked by casting a column to the other sign: for FF FE,
        // 0xFFFE0000 becomes -131072 here, and 0xFEFF becomes -257 in the last line.
        QCOMPARE(TQCore::toInt32BigEndian(bytes), qint32(u32be));
        QCOMPARE(TQCore::toInt32LittleEndian(bytes), i32le);
        QCOMPARE(TQCore::toUint32LittleEndian(bytes), quint32(i32le));
        QCOMPARE(TQCore::toInt16LittleEndian(bytes), qint16(u16le));
    }
};

VELKOR_TEST_CORE_MAIN(TestTQCore)
#include "tst_tqcore.moc"
