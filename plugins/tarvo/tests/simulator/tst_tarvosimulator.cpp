// The answer styles of the simulated controller, asked directly (without a
// line): each style answers as a real controller may, and only when a test
// chose it.
#include "tarvosimulator.h"

#include <Tarvo/tarvoprotocol.h>

#include <QtTest>

#include <chrono>
#include <future>
#include <velkortest.h>

using Style = TarvoSimulator::AnswerStyle;
using Group = TarvoSimulator::Requests;

Q_DECLARE_METATYPE(TarvoSimulator::AnswerStyle)

namespace {

QByteArray ask(TarvoSimulator &device, quint8 command, const QByteArray &payload)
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

// Write 0x81, id, value (big endian).
QByteArray write(quint16 id, quint16 value)
{
    return QByteArray(1, char(0x81)) + char(id >> 8) + char(id & 0xFF) + char(value >> 8)
           + char(value & 0xFF);
}

QByteArray idBytes(quint16 id)
{
    return QByteArray(1, char(id >> 8)) + char(id & 0xFF);
}

} // namespace

class TestTarvoSimulator : public QObject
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
        TarvoSimulator device;
        TarvoSimulator::Parameter p = device.parameter(1100);
        p.value = 40;
        device.setParameter(1100, p);
        QCOMPARE(device.answerStyle(Group::Writes), Style::Usual);
        device.setAnswerStyle(Group::Writes, style);
        QCOMPARE(payloadOf(ask(device, TarvoProtocol::CommandWriteValue, write(1100, 41))), answer);
        QCOMPARE(device.parameter(1100).value, stored);
        // Reads and menu commands keep their usual answers.
        QCOMPARE(payloadOf(ask(device, TarvoProtocol::CommandReadValue, idBytes(1100))),
                 QByteArray::fromHex("00") + char(stored) + '\0');
        QCOMPARE(payloadOf(ask(device, TarvoProtocol::CommandMenu, QByteArray::fromHex("000203"))),
                 QByteArray::fromHex("00"));
    }

    void factoryReset_data()
    {
        QTest::addColumn<Style>("style");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("resets");
        QTest::addColumn<int>("value");
        QTest::newRow("usual") << Style::Usual << QByteArray::fromHex("0000") << 1 << 100;
        QTest::newRow("refused") << Style::Refusal << QByteArray::fromHex("01") << 0 << 7;
    }
    void factoryReset()
    {
        QFETCH(Style, style);
        QFETCH(QByteArray, answer);
        QFETCH(int, resets);
        QFETCH(int, value);
        TarvoSimulator device;
        TarvoSimulator::Parameter p{0, 1000, 100, 7};
        device.setParameter(1100, p);
        device.setAnswerStyle(Group::FactoryReset, style);
        QCOMPARE(payloadOf(ask(device, TarvoProtocol::CommandReset,
                               TarvoProtocol::factoryResetGuard())),
                 answer);
        QCOMPARE(device.factoryResets(), resets);
        QCOMPARE(device.parameter(1100).value, value);
    }

    // A read answered late carries the value from before the write that
    // the program sent behind it, and goes out only when released.
    void lateRead()
    {
        TarvoSimulator device;
        device.setParameter(1100, {0, 1000, 100, 40});
        device.setAnswerStyle(Group::ValueReads, Style::Late);
        std::future<QByteArray> read = std::async(std::launch::async, [&device] {
            return ask(device, TarvoProtocol::CommandReadValue, idBytes(1100));
        });
        QVERIFY(device.waitForHeldAnswers(1, 5000));
        QVERIFY(read.wait_for(std::chrono::seconds(0)) == std::future_status::timeout);
        QCOMPARE(payloadOf(ask(device, TarvoProtocol::CommandWriteValue, write(1100, 41))),
                 QByteArray::fromHex("00"));
        QCOMPARE(device.heldAnswers(), 1);
        device.releaseLateAnswers();
        QCOMPARE(payloadOf(read.get()), QByteArray::fromHex("002800"));
        QCOMPARE(device.heldAnswers(), 0);
        // Back to Usual, reads go out at once with the new value.
        device.setAnswerStyle(Group::ValueReads, Style::Usual);
        QCOMPARE(payloadOf(ask(device, TarvoProtocol::CommandReadValue, idBytes(1100))),
                 QByteArray::fromHex("002900"));
    }

    void silenceAfterAnswers()
    {
        TarvoSimulator device;
        device.setAnswerLimit(2);
        QVERIFY(!ask(device, TarvoProtocol::CommandReadValue, idBytes(1100)).isEmpty());
        QVERIFY(!ask(device, TarvoProtocol::CommandIdentify, QByteArray()).isEmpty());
        QVERIFY(ask(device, TarvoProtocol::CommandReadValue, idBytes(1100)).isEmpty());
        QVERIFY(ask(device, TarvoProtocol::CommandIdentify, QByteArray()).isEmpty());
    }

    // The tests' barrier ids (60000 to 60255) are answered without being
    // held, so a test's barrier can ask for a fresh one each time; the ids
    // around them stay unknown.
    void barrierIds()
    {
        TarvoSimulator device;
        const int held = device.parameterCount();
        const QByteArray withValue(1, char(TarvoProtocol::DefinitionWithValue));
        QCOMPARE(payloadOf(ask(device, TarvoProtocol::CommandDefinition,
                               idBytes(60000) + withValue)),
                 QByteArray::fromHex("ea60" "0000" "0001" "0000" "0000"));
        QCOMPARE(payloadOf(ask(device, TarvoProtocol::CommandReadValue, idBytes(60255))),
                 QByteArray::fromHex("000000"));
        QVERIFY(ask(device, TarvoProtocol::CommandReadValue, idBytes(59999)).isEmpty());
        QVERIFY(ask(device, TarvoProtocol::CommandDefinition, idBytes(60256) + withValue)
                    .isEmpty());
        device.setDefinitionForm(TarvoSimulator::BaseDefinition);
        QCOMPARE(payloadOf(ask(device, TarvoProtocol::CommandDefinition,
                               idBytes(60001) + withValue)),
                 QByteArray::fromHex("00" "ea61" "0000" "0001" "0000"));
        // Not a parameter of the device: not written, not counted.
        QCOMPARE(payloadOf(ask(device, TarvoProtocol::CommandWriteValue, write(60000, 1))),
                 QByteArray::fromHex("02"));
        QVERIFY(!device.hasParameter(60000));
        QCOMPARE(device.parameterCount(), held);
    }
};

VELKOR_TEST_CORE_MAIN(TestTarvoSimulator)
#include "tst_tarvosimulator.moc"
