// The family's line values and readers, which both builds and the
// simulated controller share.

#include "zr5400line.h"

#include <ZR5400TQ/zr5400catalogue.h>
#include <ZR5400TQ/zr5400protocol.h>

#include <QtTest>

#include <velkortest.h>

using namespace ZR5400Protocol;

// Checks the protocol, line and catalogue functions by calling them directly on literal bytes and
// numbers and comparing the results. Qt Test runs the private slots in turn: one ending in _data
// fills a table first, then the slot of the same name runs once per row, fetching columns by name
// and exact type. The class has no fields, so the slots do not depend on each other's order. In
// the frames built here a zero status byte means success, but it leads a definition and trails a
// value or a handshake answer.
class TestZR5400Protocol : public QObject
{
    Q_OBJECT
private slots:
    void firmwareChoice_data()
    {
        QTest::addColumn<bool>("pellar");
        QTest::addColumn<QList<int>>("firmware");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<int>("variant");
        // For this generation 4.0.14 and 3.1.0 are the unlimited rows, and only 4.0.14 selects
        // variant 1. One step up, 4.0.15 or 3.1.1, is already limited, and so is the older 3.0.0,
        // so a plain "at least" or "at most" comparison would fail.
        QTest::newRow("ZR 4.0.14") << false << QList<int>{4, 0, 14} << false << 1;
        QTest::newRow("ZR 3.1.0") << false << QList<int>{3, 1, 0} << false << 0;
        QTest::newRow("ZR 4.0.15") << false << QList<int>{4, 0, 15} << true << 0;
        QTest::newRow("ZR 3.1.1") << false << QList<int>{3, 1, 1} << true << 0;
        QTest::newRow("ZR 3.0.0") << false << QList<int>{3, 0, 0} << true << 0;
        // Here both 3.0 rows are unlimited whatever the third number, while 4.0.14, unlimited for
        // the other generation, is limited. The generation has to be weighed before the numbers.
        QTest::newRow("Pellar 3.0.0") << true << QList<int>{3, 0, 0} << false << 0;
        QTest::newRow("Pellar 3.0.9") << true << QList<int>{3, 0, 9} << false << 0;
        QTest::newRow("Pellar 3.1.12") << true << QList<int>{3, 1, 12} << true << 0;
        QTest::newRow("Pellar 4.0.14") << true << QList<int>{4, 0, 14} << true << 0;
    }
    void firmwareChoice()
    {
        QFETCH(bool, pellar);
        QFETCH(QList<int>, firmware);
        QFETCH(bool, limited);
        QFETCH(int, variant);
        const FirmwareChoice choice = ZR5400Protocol::firmwareChoice(
            pellar ? PellarGeneration : ZR5400Generation, firmware.at(0), firmware.at(1),
            firmware.at(2));
        QCOMPARE(choice.limited, limited);
        QCOMPARE(choice.variant, variant);
    }

    void generationOfWord_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<bool>("zr5400");
        QTest::addColumn<bool>("pellar");
        QTest::newRow("0x0080") << 0x0080 << true << false;
        QTest::newRow("0x0081") << 0x0081 << true << false;
        // The low byte alone does not decide: 0x0180 shares 0x80 with the accepted 0x0080, and
        // 0x011A below shares 0x1A with the accepted 0x101A, yet both belong to neither
        // generation.
        QTest::newRow("0x0180") << 0x0180 << false << false;
        QTest::newRow("0x0010") << 0x0010 << false << true;
        QTest::newRow("0x101A") << 0x101A << false << true;
        QTest::newRow("0x011A") << 0x011A << false << false;
    }
    void generationOfWord()
    {
        QFETCH(int, word);
        QFETCH(bool, zr5400);
        QFETCH(bool, pellar);
        QCOMPARE(isGeneration(ZR5400Generation, quint16(word)), zr5400);
        QCOMPARE(isGeneration(PellarGeneration, quint16(word)), pellar);
    }

    void definitions_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("def");
        // Nine bytes, high byte first: status 00, address 0200, minimum FFF6 (-10), maximum 000A
        // (10), default FFFE (-2).
        QTest::newRow("signed") << QByteArray::fromHex("000200FFF6000AFFFE") << true << true << -10 << 10 << -2;
        // Read signed, FFFF would be -1 and fall below the minimum of 0, so the whole definition
        // is read unsigned, which also turns the default 8000 into 32768 rather than -32768.
        QTest::newRow("full word") << QByteArray::fromHex("0002000000FFFF8000") << true << true << 0 << 65535 << 32768;
        // A nonzero status in a frame of the right length is complete but not valid; a wrong
        // length, as in the last three rows, is neither.
        QTest::newRow("status") << QByteArray::fromHex("010200000000640005") << false << true << 0 << 0 << 0;
        // Still above the maximum when read signed: read as it stands.
        QTest::newRow("minimum above maximum") << QByteArray::fromHex("000200000A00050005") << true << true << 10 << 5 << 5;
        // Unsigned reading would give 65526 above 65520, still out of order, so the signed values
        // stay.
        QTest::newRow("signed minimum above maximum") << QByteArray::fromHex("000200FFF6FFF0FFF6") << true << true << -10 << -16 << -10;
        QTest::newRow("short") << QByteArray::fromHex("0002000000006400") << false << false << 0 << 0 << 0;
        QTest::newRow("long") << QByteArray::fromHex("00020000000064000500") << false << false << 0 << 0 << 0;
        QTest::newRow("empty") << QByteArray() << false << false << 0 << 0 << 0;
    }
    void definitions()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, valid);
        QFETCH(bool, complete);
        const ZR5400Line::Definition read = ZR5400Line::readDefinition(payload);
        QCOMPARE(read.valid, valid);
        QCOMPARE(read.complete, complete);
        // The zeros in the rows that are not valid only fill the columns and are never compared.
        if (!valid)
            return;
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, def);
        // The address is not a column, so a new valid row must also carry 0200 in its second and
        // third bytes.
        QCOMPARE(read.address, quint16(0x0200));
        QCOMPARE(read.min, min);
        QCOMPARE(read.max, max);
        QCOMPARE(read.def, def);
    }

    void values()
    {
        int value = 0;
        // Two value bytes, then the status. The same FFFF gives -1 or 65535 depending on the
        // signed flag, which the caller has to supply because the frame does not tell.
        QVERIFY(ZR5400Line::readValue(QByteArray::fromHex("FFFF00"), true, &value));
        QCOMPARE(value, -1);
        QVERIFY(ZR5400Line::readValue(QByteArray::fromHex("FFFF00"), false, &value));
        QCOMPARE(value, 65535);
        QVERIFY(!ZR5400Line::readValue(QByteArray::fromHex("FFFF01"), false, &value));
        QVERIFY(!ZR5400Line::readValue(QByteArray::fromHex("FFFF"), false, &value));
    }

    void identification()
    {
        // Twelve bytes of leading fields, followed by twelve of unique id, make the shortest valid
        // payload of 24 bytes.
        QByteArray payload = QByteArray::fromHex("00000000" "0004" "0000" "000E" "0080");
        payload += QByteArray::fromHex("0C0B0A090807060504030201");
        QCOMPARE(ZR5400Line::readIdentification(payload).valid, true);
        QCOMPARE(ZR5400Line::readIdentification(payload).linkCode, NoLinkCode);
        // The id arrives last byte first and is returned reversed.
        QCOMPARE(ZR5400Line::readIdentification(payload).uniqueId,
                 QByteArray::fromHex("0102030405060708090A0B0C"));
        // One extra byte is half a link code and counts as none; two give the code, high byte
        // first. Literals appended this way end at a zero byte, so a code containing 00 needs
        // another construction.
        QCOMPARE(ZR5400Line::readIdentification(payload + "\x12").linkCode, NoLinkCode);
        QCOMPARE(ZR5400Line::readIdentification(payload + "\x12\x34").linkCode, quint16(0x1234));
        QVERIFY(!ZR5400Line::readIdentification(payload.left(23)).valid);
        QVERIFY(!ZR5400Line::readIdentification(payload + "\x12\x34\x56").valid);
    }

    void handshake()
    {
        // The check value is neither the link code nor its bytes swapped,
        // and the answer must carry the link code and a zero status.
        for (quint16 code : {quint16(0), quint16(0x4C21), quint16(0xFFFE)}) {
            QVERIFY(handshakeCheck(code) != code);
            QCOMPARE(handshakePayload(code).size(), 3);
            QCOMPARE(quint8(handshakePayload(code).at(0)), HandshakeTag);
            // Starting from a QByteArray makes each + append a byte instead of adding integers.
            // For 0x4C21 the answer is 4C 21 00.
            QVERIFY(ZR5400Line::handshakeAnswered(QByteArray(1, char(code >> 8)) + char(code & 0xFF) + '\0', code));
            QVERIFY(!ZR5400Line::handshakeAnswered(QByteArray(1, char(code >> 8)) + char(code & 0xFF) + '\1', code));
        }
        // A zero status is not enough: the echoed code differs from the expected one in its last
        // bit, so the answer is refused.
        QVERIFY(!ZR5400Line::handshakeAnswered(QByteArray::fromHex("4C2100"), 0x4C22));
    }

    void guardsAndCatalogue()
    {
        QCOMPARE(factoryResetGuard().size(), 6);
        // The two guards may not share even one byte value, wherever it stands in either sequence.
        for (char byte : factoryResetGuard())
            QVERIFY(!VelkorProtocol::bootloaderGuard().contains(byte));
        // Exact counts, so adding or removing a catalogue id for either flag value means updating
        // these numbers too.
        QCOMPARE(ZR5400Catalogue::loadIds(false).size(), 63);
        QCOMPARE(ZR5400Catalogue::loadIds(true).size(), 74);
        QVERIFY(ZR5400Catalogue::loadIds(true).contains(0x11BC));
        QVERIFY(ZR5400Catalogue::loadIds(true).contains(0x11C0));
        for (quint16 id : ZR5400Catalogue::allIds()) {
            QVERIFY(id >= ZR5400Catalogue::FirstId && id <= ZR5400Catalogue::LastId);
            // Counting each id in the full list catches duplicates, which the range check above
            // would let through.
            QCOMPARE(ZR5400Catalogue::allIds().count(id), 1);
        }
        // With the flag false an empty or two-byte reply is refused, while the single 7F passes
        // although it is not zero; with the flag true those same two replies are accepted.
        QVERIFY(acknowledgesChunk(QByteArray(1, '\x7F'), false));
        QVERIFY(!acknowledgesChunk(QByteArray(), false));
        QVERIFY(!acknowledgesChunk(QByteArray(2, '\0'), false));
        QVERIFY(acknowledgesChunk(QByteArray(), true));
        QVERIFY(acknowledgesChunk(QByteArray(2, '\0'), true));
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a source file,
// not a header; without it the class's meta-object code would be missing at link time.
VELKOR_TEST_MAIN(TestZR5400Protocol)
#include "tst_zr5400protocol.moc"
