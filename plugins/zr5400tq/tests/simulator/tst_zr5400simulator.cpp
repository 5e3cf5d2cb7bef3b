// The answer styles of the simulated controller, asked directly (without a
// line): each style answers as a real controller may, and only when a test
// chose it.
#include "zr5400simulator.h"

#include <QtTest>

#include <chrono>
#include <future>
#include <velkortest.h>

using Style = ZR5400Simulator::AnswerStyle;
using Group = ZR5400Simulator::Requests;

Q_DECLARE_METATYPE(ZR5400Simulator::AnswerStyle)

namespace {

constexpr quint16 Id = 0x1004;

QByteArray ask(ZR5400Simulator &device, quint8 command, const QByteArray &payload)
{
    const SYSPacket request(SYSPacket::Application, SYSPacket::Command(command), payload, true,
                            SYSPacket::ConfigurationTool);
    return device.answer(request);
}

// The payload of an answer frame; a null array for silence.
QByteArray payloadOf(const QByteArray &frame)
{
    if (frame.isEmpty())
        return QByteArray();
    QByteArray rest;
    QByteArray before;
    const SYSPacket packet = SYSPacket::fromData(frame, rest, before);
    return packet.payload().isNull() ? QByteArray("") : packet.payload();
}

QByteArray word(int value)
{
    return QByteArray(1, char((value >> 8) & 0xFF)) + char(value & 0xFF);
}

// Write 0x81, address, value (big endian).
QByteArray write(ZR5400Simulator &device, quint16 id, int value)
{
    return QByteArray(1, char(0x81)) + word(device.address(id)) + word(value);
}

QByteArray read(ZR5400Simulator &device, quint16 id)
{
    return word(device.address(id));
}

} // namespace

class TestZR5400Simulator : public QObject
{
    Q_OBJECT

private slots:
    void writes_data()
    {
        QTest::addColumn<Style>("style");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("stored");
        QTest::newRow("usual") << Style::Usual << QByteArray::fromHex("00") << 41;
        QTest::newRow("empty acknowledgement") << Style::EmptyAcknowledge << QByteArray("") << 41;
        QTest::newRow("refused") << Style::Refusal << QByteArray::fromHex("01") << 40;
    }
    void writes()
    {
        QFETCH(Style, style);
        QFETCH(QByteArray, answer);
        QFETCH(int, stored);
        ZR5400Simulator device;
        device.setValue(Id, 40);
        QCOMPARE(device.answerStyle(Group::Writes), Style::Usual);
        device.setAnswerStyle(Group::Writes, style);
        QCOMPARE(payloadOf(ask(device, 4, write(device, Id, 41))), answer);
        QCOMPARE(device.value(Id), stored);
        QCOMPARE(payloadOf(ask(device, 3, read(device, Id))), word(stored) + '\0');
    }

    void factoryReset_data()
    {
        QTest::addColumn<Style>("style");
        QTest::addColumn<bool>("oldSwitch");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("resets");
        QTest::newRow("usual") << Style::Usual << false << QByteArray("") << 1;
        QTest::newRow("refused") << Style::Refusal << false << QByteArray::fromHex("01") << 0;
        QTest::newRow("refused, old switch") << Style::Usual << true << QByteArray::fromHex("01")
                                             << 0;
    }
    void factoryReset()
    {
        QFETCH(Style, style);
        QFETCH(bool, oldSwitch);
        QFETCH(QByteArray, answer);
        QFETCH(int, resets);
        ZR5400Simulator device;
        device.setRange(Id, 0, 200, 100);
        device.setValue(Id, 7);
        device.setAnswerStyle(Group::FactoryReset, style);
        if (oldSwitch)
            device.setResetRefused(true);
        QCOMPARE(payloadOf(ask(device, 0, QByteArray::fromHex("3C962178D45F"))), answer);
        QCOMPARE(device.factoryResets(), resets);
        QCOMPARE(device.value(Id), resets == 1 ? 100 : 7);
    }

    // A read answered late carries the value from before the write that
    // the program sent behind it, and goes out only when released.
    void lateRead()
    {
        ZR5400Simulator device;
        device.setValue(Id, 40);
        device.setAnswerStyle(Group::ValueReads, Style::Late);
        std::future<QByteArray> answer = std::async(std::launch::async, [&device] {
            return ask(device, 3, read(device, Id));
        });
        QVERIFY(device.waitForHeldAnswers(1, 5000));
        QVERIFY(answer.wait_for(std::chrono::seconds(0)) == std::future_status::timeout);
        QCOMPARE(payloadOf(ask(device, 4, write(device, Id, 41))), QByteArray::fromHex("00"));
        QCOMPARE(device.heldAnswers(), 1);
        device.releaseLateAnswers();
        QCOMPARE(payloadOf(answer.get()), QByteArray::fromHex("002800"));
        QCOMPARE(device.heldAnswers(), 0);
        device.setAnswerStyle(Group::ValueReads, Style::Usual);
        QCOMPARE(payloadOf(ask(device, 3, read(device, Id))), QByteArray::fromHex("002900"));
    }

    void silenceAfterAnswers()
    {
        ZR5400Simulator device;
        device.setAnswerLimit(2);
        QVERIFY(!ask(device, 3, read(device, Id)).isEmpty());
        QVERIFY(!ask(device, 1, QByteArray()).isEmpty());
        QVERIFY(ask(device, 3, read(device, Id)).isEmpty());
        QVERIFY(ask(device, 1, QByteArray()).isEmpty());
    }
};

VELKOR_TEST_CORE_MAIN(TestZR5400Simulator)
#include "tst_zr5400simulator.moc"
