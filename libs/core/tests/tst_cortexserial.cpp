/*
 * Checks how a CortexSerial is built from 12 raw bytes or from hex text, and how it comes back as
 * text or bytes, with and without the transform. Wrong lengths must all end in the same empty
 * value. Later tests settle that the transform undoes itself and that assigning to a copy leaves
 * the first object alone.
 */
#include <TQCore/cortexserial.h>

#include <velkortest.h>

namespace {
const QByteArray id12 = QByteArray::fromHex("00112233445566778899AABB");

// Makes transform() callable from the tests, which compare it with what the constructor's flag
// does.
class Exposed : public CortexSerial
{
public:
    using CortexSerial::transform;
};
} // namespace

class TestCortexSerial : public QObject
{
    Q_OBJECT
private slots:
    void wrongLengthsAreEmpty_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("11") << id12.left(11);
        QTest::newRow("13") << id12 + '\x01';
        QTest::newRow("0") << QByteArray();
    }

    void wrongLengthsAreEmpty()
    {
        QFETCH(QByteArray, bytes);
        for (bool transformed : {false, true}) {
            const CortexSerial value(bytes, transformed);
            QVERIFY(value.isEmpty());
            QCOMPARE(value.toString(false, false), QString());
            QCOMPARE(value.toString(true, true), QString());
            QVERIFY(value.toData(true).isEmpty());
            QVERIFY(value == CortexSerial());
        }
    }

    void hexText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << QStringLiteral("00112233445566778899AABB") << true;
        QTest::newRow("lower case") << QStringLiteral("00112233445566778899aabb") << true;
        QTest::newRow("spaced") << QStringLiteral("0011 2233 4455 6677 8899 AABB") << true;
        // This odd number of digits is accepted, yet hexText() leaves the row out of its
        // comparison with id12, so only its being non-empty is settled.
        QTest::newRow("23 digits") << QStringLiteral("00112233445566778899AAB") << true;
        QTest::newRow("22 digits") << QStringLiteral("00112233445566778899AA") << false;
        QTest::newRow("26 digits") << QStringLiteral("00112233445566778899AABBCC") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void hexText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const CortexSerial value(text, false);
        QCOMPARE(!value.isEmpty(), valid);
        if (valid && text.size() != 23)
            QVERIFY(value == CortexSerial(id12, false));
    }

    void textForms()
    {
        const CortexSerial value(id12, false);
        QCOMPARE(value.toString(false, false), QStringLiteral("00112233445566778899AABB"));
        QCOMPARE(value.toString(false, true), QStringLiteral("0011 2233 4455 6677 8899 AABB"));
        // Twelve bytes make 24 digits in six groups of four; the five spaces between them bring
        // the text to 29 characters.
        QCOMPARE(value.toString(true, true).size(), 29);
        QVERIFY(!value.toString(true, true).endsWith(QLatin1Char(' ')));
        QCOMPARE(value.toString(true, false), value.toString(true, false).toUpper());
        // The serial text read back without the transform shows the raw ID again.
        const CortexSerial fromSerial(value.toString(true, false), false);
        QCOMPARE(fromSerial.toString(true, false), value.toString(false, false));
        QCOMPARE(fromSerial.toString(false, false), value.toString(true, false));
    }

    void transformIsItsOwnInverse()
    {
        QVERIFY(Exposed::transform(id12) != id12);
        QCOMPARE(Exposed::transform(Exposed::transform(id12)), id12);
        QVERIFY(Exposed::transform(id12.left(11)).isEmpty());
        for (int seed = 0; seed < 50; ++seed) {
            QByteArray bytes(12, '\0');
            // Gives each seed its own bytes, cut to eight bits: for seed 1, byte 8 is 131 + 136 =
            // 267, kept as 11.
            for (int i = 0; i < 12; ++i)
                bytes[i] = char((seed * 131 + i * 17) & 0xFF);
            // The flag must do the same as transforming by hand, and toData(true) must hand back
            // the bytes that went in.
            QVERIFY(CortexSerial(bytes, true) == CortexSerial(Exposed::transform(bytes), false));
            QCOMPARE(CortexSerial(bytes, true).toData(true), bytes);
        }
    }

    void copiesShare()
    {
        CortexSerial a(id12, false);
        CortexSerial b = a;
        QVERIFY(a == b);
        b = CortexSerial();
        QVERIFY(!a.isEmpty());
        QVERIFY(b.isEmpty());
    }
};

VELKOR_TEST_CORE_MAIN(TestCortexSerial)
#include "tst_cortexserial.moc"
