/*
 * Feeds hand-written byte strings to the protocol functions and compares what they make of them,
 * with no port, adapter or event loop involved. Most tests are table-driven: a slot ending in
 * _data fills the rows, and Qt Test runs the slot of the same name once per row. Rows for
 * malformed input expect only the valid flag to be false, so the remaining columns are
 * placeholders there. The checksum is pinned against literal values, because other tables build
 * their answers with that same checksum code.
 */
#include <Zephlink/zephlinkprotocol.h>

#include <TQCom/syspacket.h>

#include <velkortest.h>

#include <QtTest>

using namespace ZephlinkProtocol;

namespace {

// Builds an answer whose checksum is right by construction. The sum covers the payload alone, so
// head, with its status, name and colon, can change without affecting it.
QByteArray withSum(const QByteArray &head, const QByteArray &payload)
{
    return head + payload + checksumText(payload);
}

} // namespace

// The readers every part of the adapter's support shares: the checksum,
// AT answers, the information record and the bootloader's frames.
class TestZephlinkProtocol : public QObject
{
    Q_OBJECT
private slots:
    void checksumOfPayload_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("information record") << QByteArray("1,2,1,1,2,AB12") << 0xDEDA81C4u;
        QTest::newRow("switch-off time") << QByteArray("120") << 0xD7CEC0ABu;
        // With no bytes to sum the result is all ones, not zero. An answer with an empty payload
        // therefore ends in #FFFFFFFF.
        QTest::newRow("empty") << QByteArray() << 0xFFFFFFFFu;
    }
    void checksumOfPayload()
    {
        QFETCH(QByteArray, payload);
        QFETCH(quint32, expected);
        QCOMPARE(checksum(payload), expected);
        // The text form is a hash and exactly eight upper-case hex digits, so 0xD7CEC0AB becomes
        // #D7CEC0AB. The padding matters for sums below 0x10000000, which would otherwise come out
        // shorter than the fixed width the reader expects.
        QCOMPARE(checksumText(payload), '#' + QByteArray::number(expected, 16).toUpper().rightJustified(8, '0'));
    }

    // withChecksum selects between two forms of answer. With it, an answer ends in a hash and
    // eight digits, or in a bang when it has no payload; without it, a line feed closes the
    // payload.
    void readsAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("withChecksum");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("payload");
        const QByteArray record("1,2,1,1,2,AB12");
        QTest::newRow("record") << withSum("OK+ZLKINFO:", record) << true << true
                                << QByteArray("OK") << QByteArray("ZLKINFO") << record;
        // These are the digits of the sum for 120 in lower case: the reader compares the value,
        // not the spelling, although checksumText writes upper case.
        QTest::newRow("lower-case digits")
            << QByteArray("OK+ZLKOFFTIME:120#d7cec0ab") << true << true << QByteArray("OK")
            << QByteArray("ZLKOFFTIME") << QByteArray("120");
        // The bang form has neither colon nor checksum and is valid even where checksums are in
        // use. An ER status is just as valid to the reader: a refusal is a well-formed answer, and
        // the caller has to look at the status.
        QTest::newRow("short") << QByteArray("OK+ZLKCFG!") << true << true << QByteArray("OK")
                               << QByteArray("ZLKCFG") << QByteArray();
        QTest::newRow("refusal") << QByteArray("ER+ZLKPIN!") << true << true << QByteArray("ER")
                                 << QByteArray("ZLKPIN") << QByteArray();
        QTest::newRow("empty payload") << withSum("OK+ZLKNAME:", "") << true << true
                                       << QByteArray("OK") << QByteArray("ZLKNAME") << QByteArray();
        // Only the last digit differs from the right sum, AC instead of AB, so a reader that
        // skipped the comparison would fail here.
        QTest::newRow("wrong checksum") << QByteArray("OK+ZLKOFFTIME:120#D7CEC0AC") << true
                                        << false << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("checksum not hex") << QByteArray("OK+ZLKOFFTIME:120#D7CEC0AX") << true
                                          << false << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("checksum cut") << QByteArray("OK+ZLKOFFTIME:120#D7CEC0") << true << false
                                      << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("colon without hash") << QByteArray("OK+ZLKOFFTIME:120") << true << false
                                            << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("no plus") << QByteArray("OKxZLKCFG!") << true << false << QByteArray()
                                 << QByteArray() << QByteArray();
        // The extra byte in front moves the plus from index 2 to index 3. The status must be
        // exactly two characters, so the reader does not search past leading noise.
        QTest::newRow("plus too late") << QByteArray("\x13OK+ZLKCFG!") << true << false
                                       << QByteArray() << QByteArray() << QByteArray();
        // There is a plus at index 2 here, but the first one is at index 1. Checking index 2 alone
        // would wrongly accept this answer.
        QTest::newRow("plus twice early") << QByteArray("O++ZLKCFG!") << true << false
                                          << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("empty name") << QByteArray("OK+!") << true << false << QByteArray()
                                    << QByteArray() << QByteArray();
        // The checksum is right, which leaves the empty name as the only reason to refuse.
        QTest::newRow("empty name with payload") << withSum("OK+:", "1") << true << false
                                                 << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("too short") << QByteArray("OK+") << true << false << QByteArray()
                                   << QByteArray() << QByteArray();
        QTest::newRow("nothing") << QByteArray() << true << false << QByteArray() << QByteArray()
                                 << QByteArray();
        // The closing line feed is not part of the payload. The next row is the same answer
        // without it, and is refused as unfinished.
        QTest::newRow("ble payload") << QByteArray("OK+ZLKNAME:Heli 1\n") << false << true
                                     << QByteArray("OK") << QByteArray("ZLKNAME")
                                     << QByteArray("Heli 1");
        QTest::newRow("ble unclosed") << QByteArray("OK+ZLKNAME:Heli 1") << false << false
                                      << QByteArray() << QByteArray() << QByteArray();
    }
    void readsAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, withChecksum);
        QFETCH(bool, valid);
        const AtAnswer at = readAnswer(answer, withChecksum);
        QCOMPARE(at.valid, valid);
        // Fields of an invalid answer are not compared, so callers must check valid before using
        // them.
        if (!valid)
            return;
        QTEST(at.status, "status");
        QTEST(at.name, "name");
        QTEST(at.payload, "payload");
    }

    // answerComplete judges only whether the bytes have reached an end, not whether they are
    // correct. It is not told which form to expect, so it has to recognise the end of both.
    void knowsWhenAnAnswerIsWhole_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("complete");
        QTest::newRow("18 bytes are not an end") << QByteArray("OK+ZLKINFO:1,2,1,1") << false;
        QTest::newRow("hash and 7 digits") << QByteArray("OK+ZLKINFO:1#1234567") << false;
        QTest::newRow("hash and 8 digits") << QByteArray("OK+ZLKINFO:1#12345678") << true;
        // A wrong sum still ends the answer. Waiting for more would gain nothing; readAnswer is
        // what rejects it.
        QTest::newRow("wrong checksum is whole") << QByteArray("OK+ZLKINFO:1#FFFFFFFF") << true;
        QTest::newRow("line feed") << QByteArray("garbage\n") << true;
        QTest::newRow("short") << QByteArray("OK+ZLKTXD!") << true;
        // After a colon a bang is ordinary payload, and only the hash with its eight digits can
        // end the answer.
        QTest::newRow("bang after colon") << QByteArray("OK+ZLKINFO:1!") << false;
        QTest::newRow("noise") << QByteArray::fromHex("55555555555555555555") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void knowsWhenAnAnswerIsWhole()
    {
        QFETCH(QByteArray, answer);
        QTEST(answerComplete(answer), "complete");
    }

    // A record has exactly six comma-separated fields: two numbers for the hardware version, three
    // for the firmware version, then the serial. 1,2,1,1,2,AB12 reads as hardware 1.2, firmware
    // 1.1.2 and serial AB12.
    void readsInformationRecords_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("serial");
        QTest::newRow("record") << QByteArray("1,2,1,1,2,AB12") << true << "1.2" << "1.1.2"
                                << "AB12";
        QTest::newRow("old firmware") << QByteArray("1,2,1,0,3,AB12") << true << "1.2"
                                      << "1.0.3" << "AB12";
        QTest::newRow("three fields") << QByteArray("1,2,1") << false << "" << "" << "";
        // A comma inside the serial counts as a separator, so the record is refused rather than
        // the serial being cut or joined.
        QTest::newRow("seven fields") << QByteArray("1,2,1,1,2,AB,12") << false << "" << ""
                                      << "";
        QTest::newRow("not a number") << QByteArray("1,x,1,1,2,AB12") << false << "" << "" << "";
        QTest::newRow("negative") << QByteArray("1,-2,1,1,2,AB12") << false << "" << "" << "";
        QTest::newRow("empty field") << QByteArray("1,,1,1,2,AB12") << false << "" << "" << "";
        QTest::newRow("empty serial") << QByteArray("1,2,1,1,2,") << false << "" << "" << "";
        QTest::newRow("serial not printable") << QByteArray("1,2,1,1,2,A\x01") << false << ""
                                              << "" << "";
        // 99999999999 does not fit into 32 bits. It must make the record invalid instead of
        // wrapping to some other version number.
        QTest::newRow("huge number") << QByteArray("1,2,1,1,99999999999,AB") << false << ""
                                     << "" << "";
    }
    void readsInformationRecords()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, valid);
        const InfoRecord info = readInfo(payload);
        QCOMPARE(info.valid, valid);
        if (!valid)
            return;
        QTEST(info.hardwareVersion, "hardware");
        QTEST(info.firmwareVersion, "firmware");
        QTEST(info.serial, "serial");
    }

    void readsBootloaderAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<QString>("serial");
        // The defaults describe a proper information answer from the bootloader, so each refused
        // row can change a single property: body, command or sender.
        const auto frame = [](const QByteArray &body, int command = BootloaderCommandInfo,
                              SYSPacket::SubscriberId from = SYSPacket::Bootloader) {
            return SYSPacket(SYSPacket::ConfigurationTool, SYSPacket::Command(command), body,
                             false, from)
                .data();
        };
        // Twelve serial bytes follow two version bytes, 14 in all. Each byte is printed as hex
        // without a leading zero: 01 0A gives 1.a, the leading 05 gives 5, and the closing 00 E6
        // gives 0e6.
        const QByteArray serial = QByteArray::fromHex("0511223344556677889900E6");
        const QByteArray body = QByteArray::fromHex("010A") + serial;
        QTest::newRow("recovery") << frame(body) << true << "1.a" << "5112233445566778899" "0e6";
        // Here the body itself contains E0 and E6, the bytes that start a header pair. They must
        // come back as data and not be taken for a frame boundary.
        const QByteArray headers = QByteArray::fromHex("01E0") + QByteArray::fromHex("E0E1E2E3E4E5E6E7000102FF");
        QTest::newRow("serial of header bytes")
            << frame(headers) << true << "1.e0" << "e0e1e2e3e4e5e6e7012ff";
        QTest::newRow("after noise") << QByteArray::fromHex("5555") + frame(body) << true << "1.a"
                                     << "5112233445566778899" "0e6";
        QTest::newRow("tarvo's short answer") << frame(QByteArray::fromHex("20")) << false << ""
                                              << "";
        // One byte below and one above the 14 expected: the length must match exactly.
        QTest::newRow("13 bytes") << frame(body.left(13)) << false << "" << "";
        QTest::newRow("15 bytes") << frame(body + 'x') << false << "" << "";
        QTest::newRow("other command") << frame(body, 3) << false << "" << "";
        QTest::newRow("from the application")
            << frame(body, BootloaderCommandInfo, SYSPacket::Application) << false << "" << "";
        QTest::newRow("closer only") << QByteArray::fromHex("E621") << false << "" << "";
        // The body alone is 14 bytes, so the first 12 bytes of the frame cannot include its
        // closing pair.
        QTest::newRow("cut") << frame(body).left(12) << false << "" << "";
        QTest::newRow("empty") << QByteArray() << false << "" << "";
    }
    void readsBootloaderAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, valid);
        const BootloaderAnswer boot = readBootloaderAnswer(answer);
        QCOMPARE(boot.valid, valid);
        if (!valid)
            return;
        QTEST(boot.hardwareVersion(), "hardware");
        QTEST(boot.serialText(), "serial");
    }

    void frames()
    {
        QCOMPARE(bootloaderProbe(), QByteArray::fromHex("E02D"));
        QCOMPARE(chunkAcknowledge(), QByteArray::fromHex("E61000E611"));
        QVERIFY(isChunkAcknowledge(QByteArray::fromHex("E61000E611")));
        // The frame is well formed, but its middle byte is 01 instead of 00, so being whole is not
        // enough to count as an acknowledgement.
        QVERIFY(!isChunkAcknowledge(QByteArray::fromHex("E61001E611")));
        QVERIFY(!isChunkAcknowledge(QByteArray::fromHex("E611")));
        QVERIFY(!isChunkAcknowledge(QByteArray::fromHex("E61000")));
        QVERIFY(frameComplete(QByteArray::fromHex("E61000E611")));
        QVERIFY(!frameComplete(QByteArray::fromHex("E61000E6")));
        // A header pair in the noise in front is no frame; the one behind it is.
        QVERIFY(frameComplete(QByteArray::fromHex("E6FF0955E61000E611")));
        QVERIFY(isChunkAcknowledge(QByteArray::fromHex("E6FF0955E61000E611")));
        // The bytes go between the opening pair E0 1C and the closing pair E0 1D, unchanged and in
        // order.
        QCOMPARE(chunkRequest(QByteArray::fromHex("00017A")), QByteArray::fromHex("E01C00017AE01D"));
    }

    // A name has 1 to 11 printable ASCII characters. Colon, bang, hash and comma are refused
    // because the answers and the information record use them as separators, and a line feed would
    // end an answer early.
    void storableValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "Heli 1" << true;
        QTest::newRow("eleven") << "ABCDEFGHIJK" << true;
        QTest::newRow("twelve") << "ABCDEFGHIJKL" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("colon") << "a:b" << false;
        QTest::newRow("bang") << "a!" << false;
        QTest::newRow("hash") << "#1" << false;
        QTest::newRow("comma") << "a,b" << false;
        // Three characters are well within the length limit, so it is the non-ASCII letter that is
        // refused.
        QTest::newRow("umlaut") << QString::fromUtf8("Bär") << false;
        QTest::newRow("control") << "a\nb" << false;
    }
    void storableValues()
    {
        QFETCH(QString, name);
        QTEST(isValidName(name), "valid");
    }

    // A PIN is a number from 0 to 9999, so leading zeros are not kept: 0815 is 815. The switch-off
    // time is either 0 or 20 to 300 seconds, which is why 1 and 19 fail although 0 passes.
    void storableNumbers()
    {
        QVERIFY(isValidPin(0));
        QVERIFY(isValidPin(9999));
        QVERIFY(!isValidPin(-1));
        QVERIFY(!isValidPin(10000));
        for (int seconds : {0, 20, 120, 300})
            QVERIFY(isValidOffTime(seconds));
        for (int seconds : {-1, 1, 19, 301})
            QVERIFY(!isValidOffTime(seconds));
    }
};

// The test class is declared in a .cpp file, so the moc code for its Q_OBJECT has to be included
// below; without it the test would not link.
VELKOR_TEST_MAIN(TestZephlinkProtocol)
#include "tst_zephlinkprotocol.moc"
