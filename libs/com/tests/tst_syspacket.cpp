/*
 * Checks how SYSPacket turns fields into a frame of bytes and finds such a frame again in bytes
 * read from a line. A frame is an opening header, the escaped payload, an optional two-byte CRC
 * and a closing header; without a payload, the closing header stands alone. Escaping keeps header
 * bytes out of the payload, which parsing relies on to find where a frame ends. The building tests
 * go from fields to bytes, the parsing tests from bytes to fields plus what lies around the frame,
 * and the round trips join both.
 */
#include <TQCom/syspacket.h>

#include <velkortest.h>

class TestSYSPacket : public QObject
{
    Q_OBJECT
private slots:
    // A default packet has a defined answer for each accessor: no subscribers, no command, an
    // empty payload and frame, and the state without CRC.
    void invalidPacket()
    {
        const SYSPacket packet;
        QVERIFY(!packet.isValid());
        QCOMPARE(packet.subscriberTo(), SYSPacket::NoSubscriber);
        QCOMPARE(packet.subscriberFrom(), SYSPacket::NoSubscriber);
        QCOMPARE(packet.command(), SYSPacket::NoCommand);
        QVERIFY(packet.payload().isEmpty());
        QCOMPARE(packet.crc(), SYSPacket::WithoutCrc);
        QVERIFY(packet.data().isEmpty());
    }

    // The first header byte is E0 plus the receiver. The second holds the command in its upper
    // four bits and twice the sender in its lower four, plus one in a closing header. For receiver
    // 1, command 7 and sender 6 that gives E1 7C to open and E1 7D to close. In these rows -1
    // means none, and CRC state 0 is with, 1 without.
    void building_data()
    {
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("withCrc");
        QTest::addColumn<int>("from");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("crcState");
        QTest::newRow("identification probe") << 1 << 1 << QByteArray() << false << 6 << QByteArray::fromHex("E11D") << 1;
        // With no payload there is nothing to check, so the request for a CRC is ignored: same
        // frame, state without CRC.
        QTest::newRow("probe asking for a CRC") << 1 << 1 << QByteArray() << true << 6 << QByteArray::fromHex("E11D") << 1;
        QTest::newRow("payload with CRC") << 1 << 7 << QByteArray::fromHex("01") << true << 6
                                          << QByteArray::fromHex("E17C010413E17D") << 0;
        // E5 in the payload goes out as E7 05; the other three bytes stay as they are.
        QTest::newRow("escaped payload without CRC") << 0 << 1 << QByteArray::fromHex("0002E510") << false << 6
                                                     << QByteArray::fromHex("E01C0002E70510E01D") << 1;
        // A packet lacking receiver, sender or command is invalid and has no frame. It reports no
        // CRC even though one was asked for here.
        QTest::newRow("no receiver") << -1 << 1 << QByteArray::fromHex("01") << true << 6 << QByteArray() << 1;
        QTest::newRow("no sender") << 1 << 1 << QByteArray() << false << -1 << QByteArray() << 1;
        QTest::newRow("no command") << 1 << -1 << QByteArray::fromHex("01") << false << 6 << QByteArray() << 1;
    }

    void building()
    {
        QFETCH(int, to);
        QFETCH(int, command);
        QFETCH(QByteArray, payload);
        QFETCH(bool, withCrc);
        QFETCH(int, from);
        QFETCH(QByteArray, frame);
        QFETCH(int, crcState);
        // Uses the short constructor where the row allows it. An empty payload that asks for a CRC
        // must take the long one, or the request would be lost.
        const SYSPacket packet = payload.isEmpty() && !withCrc
            ? SYSPacket(SYSPacket::SubscriberId(to), SYSPacket::Command(command), SYSPacket::SubscriberId(from))
            : SYSPacket(SYSPacket::SubscriberId(to), SYSPacket::Command(command), payload, withCrc,
                        SYSPacket::SubscriberId(from));
        QCOMPARE(packet.data().toHex(' '), frame.toHex(' '));
        QCOMPARE(int(packet.crc()), crcState);
        QCOMPARE(packet.isValid(), !frame.isEmpty());
        // Fields and payload are kept even when the packet is invalid and its frame empty.
        QCOMPARE(packet.payload(), payload);
        QCOMPARE(packet.subscriberTo(), SYSPacket::SubscriberId(to));
        QCOMPARE(packet.subscriberFrom(), SYSPacket::SubscriberId(from));
        QCOMPARE(packet.command(), SYSPacket::Command(command));
    }

    void crcBytesAreKeptWithoutCrc()
    {
        const SYSPacket packet(SYSPacket::Application, SYSPacket::Command7, QByteArray::fromHex("01"), false,
                               SYSPacket::ConfigurationTool);
        // The CRC is available although the frame leaves it out: 04 13 is missing between payload
        // and closing header below.
        QCOMPARE(packet.calcCrc(), QByteArray::fromHex("0413"));
        QCOMPARE(packet.crc(), SYSPacket::WithoutCrc);
        QCOMPARE(packet.data(), QByteArray::fromHex("E17C01E17D"));
        // Without a payload there are no CRC bytes at all.
        QVERIFY(SYSPacket(SYSPacket::Application, SYSPacket::Command1, SYSPacket::ConfigurationTool).calcCrc().isEmpty());
    }

    void copiesShare()
    {
        const SYSPacket original(SYSPacket::Application, SYSPacket::Command3, QByteArray::fromHex("0A0B"), true,
                                 SYSPacket::ConfigurationTool);
        SYSPacket copy;
        // Assigning over an invalid packet must replace its whole content.
        copy = original;
        QCOMPARE(copy.data(), original.data());
        QCOMPARE(copy.data().constData(), original.data().constData());
        const SYSPacket second(copy);
        QCOMPARE(second.payload(), QByteArray::fromHex("0A0B"));
    }

    void escaping_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("escaped");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        // DF and F0 lie just outside the range E0 to E7 that is escaped.
        QTest::newRow("untouched") << QByteArray::fromHex("00DFF0FF") << QByteArray::fromHex("00DFF0FF");
        // Each byte becomes E7 followed by its distance from E0. E7 has to be escaped too, or a
        // plain E7 would be read as the start of an escape.
        QTest::newRow("every header byte") << QByteArray::fromHex("E0E1E2E3E4E5E6E7")
                                           << QByteArray::fromHex("E700E701E702E703E704E705E706E707");
    }

    void escaping()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, escaped);
        QCOMPARE(escapeE7(plain), escaped);
        QCOMPARE(unescapeE7(escaped), plain);
    }

    void unescapingOddInput_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("trailing escape dropped") << QByteArray::fromHex("01E7") << QByteArray::fromHex("01");
        QTest::newRow("lone escape") << QByteArray::fromHex("E7") << QByteArray();
        // A second E7 right after the first does not count as the escaped byte. The escape stays
        // pending until 05, which gives E5.
        QTest::newRow("double escape") << QByteArray::fromHex("E7E705") << QByteArray::fromHex("E5");
        // Unescaping sets the upper bits instead of adding E0: F1 already has them and stays F1,
        // while an addition would wrap to D1.
        QTest::newRow("escaped high byte") << QByteArray::fromHex("E7F1") << QByteArray::fromHex("F1");
    }

    void unescapingOddInput()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, output);
        QCOMPARE(unescapeE7(input), output);
    }

    void escapedPayloadRoundTrip()
    {
        // The worst payload for the parser: unescaped, these bytes could be taken for headers
        // inside the frame.
        const QByteArray payload = QByteArray::fromHex("E0E1E2E3E4E5E6E7");
        const SYSPacket sent(SYSPacket::Application, SYSPacket::Command2, payload, true, SYSPacket::ConfigurationTool);
        QByteArray rest, before;
        const SYSPacket parsed = SYSPacket::fromData(sent.data(), rest, before);
        QVERIFY(parsed.isValid());
        QCOMPARE(parsed.payload(), payload);
        QCOMPARE(parsed.crc(), SYSPacket::WithCrc);
        QCOMPARE(parsed.data(), sent.data());
        QVERIFY(rest.isEmpty());
        QVERIFY(before.isEmpty());
    }

    // Each row gives the input, the packet expected from it, and how the input is split: the frame
    // taken, the rest after it and the bytes before it.
    void parsing_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("crcState");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("rest");
        QTest::addColumn<QByteArray>("before");
        const QByteArray none;
        QTest::newRow("empty") << none << false << -1 << -1 << -1 << none << 1 << none << none << none;
        // Too short for a header, so the byte stays in the rest, where it can be joined with what
        // arrives next.
        QTest::newRow("one byte") << QByteArray::fromHex("E6") << false << -1 << -1 << -1 << none << 1 << none
                                  << QByteArray::fromHex("E6") << none;
        // An opening header alone yields no packet, and nothing is consumed: the whole input comes
        // back as the rest.
        QTest::newRow("no closing header") << QByteArray::fromHex("E612AABB") << false << -1 << -1 << -1 << none << 1
                                           << none << QByteArray::fromHex("E612AABB") << none;
        // Receiver 6, sender 1, command 1: the second byte is 10 plus twice the sender, so 12
        // opens and 13 closes.
        QTest::newRow("empty body") << QByteArray::fromHex("E612E613") << true << 6 << 1 << 1 << none << 1
                                    << QByteArray::fromHex("E612E613") << none << none;
        // The form that building gives a packet without payload, so it has to count as a whole
        // frame.
        QTest::newRow("closing header alone") << QByteArray::fromHex("E613") << true << 6 << 1 << 1 << none << 1
                                              << QByteArray::fromHex("E613") << none << none;
        // Around a lone closing header, what precedes it is handed back as before and what follows
        // as rest.
        QTest::newRow("stray bytes around") << QByteArray::fromHex("55AAE61301") << true << 6 << 1 << 1 << none << 1
                                            << QByteArray::fromHex("E613") << QByteArray::fromHex("01")
                                            << QByteArray::fromHex("55AA");
        // Unlike above, the frame has its own opener, and the stray 55 AA is reported in neither
        // output.
        QTest::newRow("stray bytes before a frame")
            << QByteArray::fromHex("55AAE612010413E613") << true << 6 << 1 << 1 << QByteArray::fromHex("01")
            << 0 << QByteArray::fromHex("E612010413E613") << none << none;
        QTest::newRow("answer with CRC") << QByteArray::fromHex("E6120104130A") << false << -1 << -1 << -1 << none << 1
                                         << none << QByteArray::fromHex("E6120104130A") << none;
        QTest::newRow("one-byte body") << QByteArray::fromHex("E61201E613") << true << 6 << 1 << 1
                                       << QByteArray::fromHex("01") << 1 << QByteArray::fromHex("E61201E613") << none
                                       << none;
        // A CRC needs at least one payload byte ahead of it, so a body of two bytes is payload
        // whatever its values.
        QTest::newRow("two-byte body is no CRC") << QByteArray::fromHex("E6120000E613") << true << 6 << 1 << 1
                                                 << QByteArray::fromHex("0000") << 1
                                                 << QByteArray::fromHex("E6120000E613") << none << none;
        // The last two bytes match the CRC of 01, so they are cut off and the payload is 01 alone.
        QTest::newRow("CRC checks") << QByteArray::fromHex("E612010413E613") << true << 6 << 1 << 1
                                    << QByteArray::fromHex("01") << 0 << QByteArray::fromHex("E612010413E613") << none
                                    << none;
        // A body whose CRC does not match is still a valid packet. Its last two bytes stay in the
        // payload and the state says without CRC, so a caller that expects a CRC has to look at
        // crc().
        QTest::newRow("bad CRC") << QByteArray::fromHex("E612010414E613") << true << 6 << 1 << 1
                                 << QByteArray::fromHex("010414") << 1 << QByteArray::fromHex("E612010414E613")
                                 << none << none;
        // One call takes one frame; the second closing header waits in the rest for the next call.
        QTest::newRow("two closing headers") << QByteArray::fromHex("E613E613") << true << 6 << 1 << 1 << none << 1
                                             << QByteArray::fromHex("E613") << QByteArray::fromHex("E613") << none;
        // The opener names receiver 6 and the closer receiver 1, so they do not pair. E1 13 stands
        // as a frame of its own, and the three bytes ahead of it go to before.
        QTest::newRow("mismatched opener") << QByteArray::fromHex("E61201E113") << true << 1 << 1 << 1 << none << 1
                                           << QByteArray::fromHex("E113") << none << QByteArray::fromHex("E61201");
        // The opener nearest to the closing header counts, so the payload is 02; the abandoned
        // start is not reported.
        QTest::newRow("later opener wins") << QByteArray::fromHex("E61201E61202E613") << true << 6 << 1 << 1
                                           << QByteArray::fromHex("02") << 1 << QByteArray::fromHex("E61202E613")
                                           << none << none;
        // 19 gives sender 4, which is unknown. The frame is invalid but still taken out of the
        // input, so it cannot block what comes after it.
        QTest::newRow("unknown sender") << QByteArray::fromHex("E619") << false << 6 << -1 << 1 << none << 1
                                        << QByteArray::fromHex("E619") << none << none;
        QTest::newRow("unknown receiver") << QByteArray::fromHex("E413") << false << -1 << 1 << 1 << none << 1
                                          << QByteArray::fromHex("E413") << none << none;
        // E7 marks an escape and does not begin a header, so this input holds no frame and stays
        // in the rest.
        QTest::newRow("escape is no header") << QByteArray::fromHex("E713") << false << -1 << -1 << -1 << none << 1
                                             << none << QByteArray::fromHex("E713") << none;
        // The body ends in an E7 with nothing to escape; unescaping drops it and leaves 01.
        QTest::newRow("broken escape at the end of the body")
            << QByteArray::fromHex("E61201E7E613") << true << 6 << 1 << 1 << QByteArray::fromHex("01") << 1
            << QByteArray::fromHex("E61201E7E613") << none << none;
        // The opener's second byte is also the closer's first: nothing lies
        // strictly between the headers, and what follows the closer is rest.
        QTest::newRow("overlapping headers E0 E0 E1")
            << QByteArray::fromHex("E0E0E10102") << true << 0 << 0 << 14 << none << 1
            << QByteArray::fromHex("E0E0E1") << QByteArray::fromHex("0102") << none;
        // E6 E6 opens and E6 E7 closes, sharing the middle byte. E6 as a second byte means command
        // 14 and sender 3, and this E7 is part of the closer, not an escape.
        QTest::newRow("overlapping headers E6 E6 E7")
            << QByteArray::fromHex("E6E6E755AA0104") << true << 6 << 3 << 14 << none << 1
            << QByteArray::fromHex("E6E6E7") << QByteArray::fromHex("55AA0104") << none;
        QTest::newRow("overlapping headers at the end")
            << QByteArray::fromHex("E0E0E1") << true << 0 << 0 << 14 << none << 1
            << QByteArray::fromHex("E0E0E1") << none << none;
        QTest::newRow("overlapping headers before a frame")
            << QByteArray::fromHex("E6E6E7E61201E613") << true << 6 << 3 << 14 << none << 1
            << QByteArray::fromHex("E6E6E7") << QByteArray::fromHex("E61201E613") << none;
        // Sender 7 is nobody: the frame is taken off the line but not valid,
        // and a body whose CRC checks still loses its CRC bytes.
        QTest::newRow("unknown sender with a checking body")
            << QByteArray::fromHex("E1FE000000E1FF00") << false << 1 << -1 << 15 << QByteArray::fromHex("00") << 1
            << QByteArray::fromHex("E1FE000000E1FF") << QByteArray::fromHex("00") << none;
    }

    void parsing()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, valid);
        QFETCH(int, to);
        QFETCH(int, from);
        QFETCH(int, command);
        QFETCH(QByteArray, payload);
        QFETCH(int, crcState);
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, rest);
        QFETCH(QByteArray, before);
        // Both outputs start with old content, so a row that expects them empty fails if
        // fromData() leaves them untouched.
        QByteArray gotRest("old");
        QByteArray gotBefore("old");
        const SYSPacket packet = SYSPacket::fromData(input, gotRest, gotBefore);
        QCOMPARE(packet.isValid(), valid);
        QCOMPARE(int(packet.subscriberTo()), to);
        QCOMPARE(int(packet.subscriberFrom()), from);
        QCOMPARE(int(packet.command()), command);
        QCOMPARE(packet.payload().toHex(' '), payload.toHex(' '));
        QCOMPARE(int(packet.crc()), crcState);
        QCOMPARE(packet.data().toHex(' '), frame.toHex(' '));
        QCOMPARE(gotRest.toHex(' '), rest.toHex(' '));
        QCOMPARE(gotBefore.toHex(' '), before.toHex(' '));
    }

    // A packet read from the line records what a packet made from its
    // fields records: payload, CRC state and CRC bytes; its frame is the
    // one received.
    void readPacketRecordsWhatTheConstructorDoes_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("withCrc");
        QTest::newRow("with its CRC") << QByteArray::fromHex("0502") << true;
        QTest::newRow("escaped bytes with its CRC") << QByteArray::fromHex("E0E7E600") << true;
        QTest::newRow("without a CRC") << QByteArray::fromHex("0502") << false;
        QTest::newRow("two bytes without a CRC") << QByteArray::fromHex("01") << false;
        QTest::newRow("no payload") << QByteArray() << false;
    }

    void readPacketRecordsWhatTheConstructorDoes()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, withCrc);
        const SYSPacket sent(SYSPacket::ConfigurationTool, SYSPacket::Command7, payload, withCrc,
                             SYSPacket::Application);
        QByteArray rest, before;
        // The stray byte in front makes sure that the recorded frame is the one sent, not the
        // whole input.
        const SYSPacket read = SYSPacket::fromData(QByteArray::fromHex("55") + sent.data(), rest, before);
        // A second packet is built from what the first one reports, so payload, CRC state and CRC
        // bytes can be compared between the two ways of making a packet.
        const SYSPacket made(read.subscriberTo(), read.command(), read.payload(), read.crc() == SYSPacket::WithCrc,
                             read.subscriberFrom());
        QVERIFY(read.isValid());
        QCOMPARE(read.subscriberTo(), SYSPacket::ConfigurationTool);
        QCOMPARE(read.subscriberFrom(), SYSPacket::Application);
        QCOMPARE(read.command(), SYSPacket::Command7);
        QCOMPARE(read.payload().toHex(), made.payload().toHex());
        QCOMPARE(read.crc(), made.crc());
        QCOMPARE(read.calcCrc().toHex(), made.calcCrc().toHex());
        QCOMPARE(read.data().toHex(), sent.data().toHex());
    }

    void commandFourteenFromLowSendersDoesNotRoundTrip()
    {
        // Its opening header's second byte (E0..E6) looks like a header byte.
        const SYSPacket sent(SYSPacket::Application, SYSPacket::Command14, QByteArray::fromHex("01"), false,
                             SYSPacket::Bootloader);
        // Command 14 and sender 0 make the second header byte E0, which is itself a possible first
        // byte of a header.
        QCOMPARE(sent.data(), QByteArray::fromHex("E1E001E1E1"));
        QByteArray rest, before;
        const SYSPacket parsed = SYSPacket::fromData(sent.data(), rest, before);
        // Asks only that payload or frame come out different, without fixing how the bytes are
        // misread.
        QVERIFY(parsed.payload() != sent.payload() || parsed.data() != sent.data());
    }

    void packetStart_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("position");
        // The test presets the position to -7, so this value means it was left alone because no
        // start was found.
        QTest::newRow("empty") << QByteArray() << false << -7;
        QTest::newRow("none") << QByteArray::fromHex("00D0FF") << false << -7;
        // E7 counts as a start here, although fromData() does not take it for a header.
        QTest::newRow("escape counts") << QByteArray::fromHex("55E7") << true << 1;
        // EF at position 1 is reported, ahead of the E1 at position 2.
        QTest::newRow("first of several") << QByteArray::fromHex("01EFE1") << true << 1;
    }

    void packetStart()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, found);
        QFETCH(int, position);
        int got = -7;
        QCOMPARE(SYSPacket::dataHasValidPacketStart(data, &got), found);
        QCOMPARE(got, position);
        // The position is optional: with a null pointer the answer must be the same.
        QCOMPARE(SYSPacket::dataHasValidPacketStart(data, nullptr), found);
    }
};

VELKOR_TEST_CORE_MAIN(TestSYSPacket)
#include "tst_syspacket.moc"
