#include <TQCom/comport.h>
#include <TQCom/datatransmission.h>
#include <TQCom/datavalidator.h>
#include <TQCom/syspacket.h>

#include <simulateddevice.h>

#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>

#include <velkortest.h>

#include <atomic>
#include <memory>

namespace {

const SYSPacket ReadParameter(SYSPacket::Application, SYSPacket::Command3, QByteArray::fromHex("0012"), true,
                              SYSPacket::ConfigurationTool);

constexpr int WaitMs = 5000;

QByteArray answerTo(const SYSPacket &request)
{
    return SYSPacket(SYSPacket::ConfigurationTool, request.command(), QByteArray::fromHex("0502"), true,
                     SYSPacket::Application)
        .data();
}

// Accepts what ends with a whole SYS frame answering the transmission's
// request; counts its calls.
class FrameValidator : public DataValidator
{
public:
    bool validate(const DataTransmission *transmission, const QByteArray &data) override
    {
        ++calls;
        lastTransmission = transmission;
        return !acceptNothing && data.endsWith(answerTo(ReadParameter)) && transmission;
    }
    int calls = 0;
    bool acceptNothing = false;
    const DataTransmission *lastTransmission = nullptr;
};

// The next queue ids, as a port hands them out.
class IdSource : public SerialPort
{
public:
    IdSource() : SerialPort(nullptr) {}
    QString name() const override { return QString(); }
    quint16 queueTransmission(DataTransmission *) override { return queueId(); }
    using SerialPort::queueId;
};

// A port whose modem lines the test sets and reads: a pseudo-terminal has
// none.
class LinePort : public ComPort
{
public:
    explicit LinePort(const QString &name)
        : ComPort(name, false, nullptr)
    {
    }
    QSerialPort::PinoutSignals lines = QSerialPort::NoSignal;
    bool flicker = false;
    int reads = 0;
    bool dtr = false;
    bool rts = true;
    QStringList changes;
    // Also written here, for a test that outlives the port.
    QStringList *log = nullptr;

protected:
    QSerialPort::PinoutSignals statusLines() override
    {
        ++reads;
        if (flicker)
            lines ^= QSerialPort::RingIndicatorSignal;
        return lines;
    }
    bool dataTerminalReady() override { return dtr; }
    void setDataTerminalReady(bool high) override
    {
        dtr = high;
        note(high ? QStringLiteral("DTR high") : QStringLiteral("DTR low"));
    }
    bool requestToSend() override { return rts; }
    void setRequestToSend(bool high) override
    {
        rts = high;
        note(high ? QStringLiteral("RTS high") : QStringLiteral("RTS low"));
    }

private:
    void note(const QString &change)
    {
        changes << change;
        if (log)
            *log << change;
    }
};

// Nothing of a port can fire any more: no timer of its own or of its
// children runs and its line is closed.
bool isQuiet(ComPort *port)
{
    if (!QAbstractEventDispatcher::instance()->registeredTimers(port).isEmpty())
        return false;
    const QList<QTimer *> timers = port->findChildren<QTimer *>();
    for (const QTimer *timer : timers) {
        if (timer->isActive())
            return false;
    }
    return !port->isOpen();
}

struct Outcome
{
    QList<QPair<DataTransmission *, QByteArray>> successes;
    QList<QPair<DataTransmission *, QString>> failures;
};

void record(SerialPort *port, Outcome *outcome)
{
    QObject::connect(port, &SerialPort::success, port, [outcome](DataTransmission *t, QByteArray data) {
        outcome->successes.append(qMakePair(t, data));
    });
    QObject::connect(port, &SerialPort::failure, port, [outcome](DataTransmission *t, QString error) {
        outcome->failures.append(qMakePair(t, error));
    });
}

} // namespace

class TestComPort : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_device.reset(new SimulatedDevice);
        QVERIFY(m_device->isOpen());
        // The legacy line has no echo removal: a device line without echo.
        m_device->setEcho(false);
        m_device->setHandler([](const SYSPacket &request) { return answerTo(request); });
    }

    void cleanup() { m_device.reset(); }

    void queueIdsNeverGiveZero()
    {
        IdSource source;
        for (int expected = 1; expected <= 65535; ++expected) {
            const quint16 id = source.queueId();
            if (id != expected)
                QFAIL(qPrintable(QStringLiteral("id %1 where %2 was due").arg(id).arg(expected)));
        }
        QCOMPARE(source.queueId(), quint16(1));
        QCOMPARE(source.queueId(), quint16(2));
    }

    void queueingAndClosing()
    {
        ComPort port(m_device->portName(), false, nullptr);
        QVERIFY(!port.isOpen());
        QCOMPARE(port.name(), m_device->portName());
        QObject owner;
        QPointer<DataTransmission> first = new DataTransmission(ReadParameter.data(), &owner);
        QCOMPARE(port.queueTransmission(first), quint16(1));
        QCOMPARE(first->queueId(), quint16(1));
        QPointer<DataTransmission> second = new DataTransmission(ReadParameter.data(), &owner);
        QPointer<DataTransmission> third = new DataTransmission(ReadParameter.data(), &owner);
        port.queueTransmissions({second, nullptr, third});
        QCOMPARE(second->queueId(), quint16(2));
        QCOMPARE(third->queueId(), quint16(3));
        QCOMPARE(port.queueTransmission(nullptr), quint16(0));
        // One its owner destroys simply leaves the queue.
        delete second.data();
        // A closed port sends nothing; close deletes what is still queued.
        QCoreApplication::processEvents();
        QCOMPARE(m_device->requestCount(), 0);
        port.close();
        QVERIFY(first.isNull());
        QVERIFY(third.isNull());
    }

    void openingTwiceAndFailing()
    {
        ComPort port(m_device->portName(), true, nullptr);
        QVERIFY(port.isOpen());
        QVERIFY(!port.open());
        port.close();
        QVERIFY(!port.isOpen());
        QVERIFY(port.open());

        ComPort missing(m_device->portName() + QStringLiteral("-missing"), true, nullptr);
        QVERIFY(!missing.isOpen());
        // A setting the line refuses leaves it closed, not half set up.
        ComPort unknownBaud(m_device->portName(), ComPort::UnknownBaud, ComPort::Data8, ComPort::NoParity,
                            ComPort::OneStop, ComPort::NoFlowControl, false, nullptr);
        port.close();
        QVERIFY(!unknownBaud.open());
        QVERIFY(!unknownBaud.isOpen());
        // Unknown settings of the other kinds fall back to 8N1 without flow control.
        ComPort fallback(m_device->portName(), ComPort::Baud115200, ComPort::UnknownDataBits, ComPort::UnknownParity,
                         ComPort::UnknownStopBits, ComPort::UnknownFlowControl, true, nullptr);
        QVERIFY(fallback.isOpen());
    }

    void answerThroughValidator_data()
    {
        QTest::addColumn<int>("pieces");
        QTest::newRow("in one read") << 1;
        QTest::newRow("in two reads") << 2;
    }

    void answerThroughValidator()
    {
        QFETCH(int, pieces);
        // Far enough apart that the pieces come in two reads.
        m_device->setPieces(pieces, 200);
        ComPort port(m_device->portName(), true, nullptr);
        FrameValidator validator;
        port.setValidator(&validator);
        QCOMPARE(port.validator(), &validator);
        Outcome outcome;
        record(&port, &outcome);
        auto *transmission = new DataTransmission(ReadParameter.data(), 0, true, 3, WaitMs, &port);
        port.queueTransmission(transmission);
        QTRY_COMPARE_WITH_TIMEOUT(outcome.successes.size(), 1, WaitMs);
        QCOMPARE(outcome.successes.first().first, transmission);
        QCOMPARE(outcome.successes.first().second.toHex(' '), answerTo(ReadParameter).toHex(' '));
        QVERIFY(outcome.failures.isEmpty());
        QVERIFY(validator.calls >= pieces);
        QCOMPARE(validator.lastTransmission, transmission);
        QCOMPARE(m_device->requests().first().data(), ReadParameter.data());
    }

    void withoutValidatorTheFirstReadIsTheAnswer()
    {
        m_device->setPieces(2, 300);
        ComPort port(m_device->portName(), true, nullptr);
        Outcome outcome;
        record(&port, &outcome);
        port.queueTransmission(new DataTransmission(ReadParameter.data(), 0, true, 3, WaitMs, &port));
        QTRY_COMPARE_WITH_TIMEOUT(outcome.successes.size(), 1, WaitMs);
        QVERIFY(answerTo(ReadParameter).startsWith(outcome.successes.first().second));
        QVERIFY(outcome.successes.first().second.size() < answerTo(ReadParameter).size());
    }

    void oneAttemptThenTimeout()
    {
        m_device->setHandler([](const SYSPacket &) { return QByteArray(); });
        ComPort port(m_device->portName(), true, nullptr);
        Outcome outcome;
        record(&port, &outcome);
        auto *silent = new DataTransmission(ReadParameter.data(), 0, true, 3, 100, &port);
        port.queueTransmission(silent);
        QTRY_COMPARE_WITH_TIMEOUT(outcome.failures.size(), 1, WaitMs);
        QCOMPARE(outcome.failures.first().first, silent);
        QCOMPARE(outcome.failures.first().second, QStringLiteral("timeout"));
        // No retry, whatever the transmission carries.
        QCOMPARE(m_device->requestCount(), 1);

        // The next one is served.
        m_device->setHandler([](const SYSPacket &request) { return answerTo(request); });
        port.queueTransmission(new DataTransmission(ReadParameter.data(), 0, true, 3, WaitMs, &port));
        QTRY_COMPARE_WITH_TIMEOUT(outcome.successes.size(), 1, WaitMs);
        QCOMPARE(outcome.failures.size(), 1);
    }

    void negativeTimeoutEndsAtOnce()
    {
        m_device->setHandler([](const SYSPacket &) { return QByteArray(); });
        ComPort port(m_device->portName(), true, nullptr);
        Outcome outcome;
        record(&port, &outcome);
        port.queueTransmission(new DataTransmission(ReadParameter.data(), 0, true, 1, -5, &port));
        QTRY_COMPARE_WITH_TIMEOUT(outcome.failures.size(), 1, WaitMs);
        QCOMPARE(outcome.failures.first().second, QStringLiteral("timeout"));
    }

    void shortWriteFailsAtOnce()
    {
        ComPort port(m_device->portName(), true, nullptr);
        Outcome outcome;
        record(&port, &outcome);
        // The line open for reading only: nothing can be written.
        auto *serial = port.findChild<QSerialPort *>();
        QVERIFY(serial);
        serial->close();
        QVERIFY(serial->open(QIODevice::ReadOnly));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ReadOnly device")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ReadOnly device")));
        auto *first = new DataTransmission(ReadParameter.data(), 0, true, 3, WaitMs, &port);
        auto *second = new DataTransmission(ReadParameter.data(), 0, true, 3, WaitMs, &port);
        port.queueTransmissions({first, second});
        // Both fail without waiting for their time-outs.
        QTRY_COMPARE_WITH_TIMEOUT(outcome.failures.size(), 2, WaitMs / 2);
        QCOMPARE(outcome.failures.at(0).first, first);
        QCOMPARE(outcome.failures.at(0).second, QStringLiteral("send data failed"));
        QCOMPARE(outcome.failures.at(1).first, second);
        QCOMPARE(m_device->requestCount(), 0);
    }

    void closeDuringTransmission()
    {
        m_device->setAnswerDelay(300);
        ComPort port(m_device->portName(), true, nullptr);
        Outcome outcome;
        record(&port, &outcome);
        QObject owner;
        QPointer<DataTransmission> inProgress = new DataTransmission(ReadParameter.data(), 0, true, 3, 200, &owner);
        QPointer<DataTransmission> queued = new DataTransmission(ReadParameter.data(), 0, true, 3, 200, &owner);
        port.queueTransmissions({inProgress, queued});
        QTRY_COMPARE_WITH_TIMEOUT(m_device->requestCount(), 1, WaitMs);
        port.close();
        // Its time-out is stopped and the line is closed: nothing is left
        // that could report the one in progress, however late its answer.
        QVERIFY(isQuiet(&port));
        QCoreApplication::sendPostedEvents();
        QVERIFY(outcome.successes.isEmpty());
        QVERIFY(outcome.failures.isEmpty());
        // The one in progress belongs to its owner; the queued one is deleted.
        QVERIFY(!inProgress.isNull());
        QVERIFY(queued.isNull());
        QCOMPARE(m_device->requestCount(), 1);

        // The late answer goes out while the line is closed. Time is the
        // behaviour here: the device answers 300 ms after the request, and
        // the line stays closed well past that, also on a loaded machine.
        // (What is checked after it is an answer, not an absence.)
        QTest::qWait(1000);
        // Open again, the port serves anew; the late answer to the first
        // request was discarded with the line's buffers.
        m_device->setAnswerDelay(0);
        QVERIFY(port.open());
        port.queueTransmission(inProgress);
        QTRY_COMPARE_WITH_TIMEOUT(outcome.successes.size(), 1, WaitMs);
        QCOMPARE(outcome.successes.first().first, inProgress.data());
        QCOMPARE(outcome.successes.first().second, answerTo(ReadParameter));
        QVERIFY(outcome.failures.isEmpty());
    }

    void destroyedInProgressEndsWithoutSignal()
    {
        // Silent to the first request only.
        std::atomic<int> seen{0};
        m_device->setHandler([&seen](const SYSPacket &request) {
            return ++seen == 1 ? QByteArray() : answerTo(request);
        });
        ComPort port(m_device->portName(), true, nullptr);
        Outcome outcome;
        record(&port, &outcome);
        auto *doomed = new DataTransmission(ReadParameter.data(), 0, true, 3, 60000, nullptr);
        auto *next = new DataTransmission(ReadParameter.data(), 0, true, 3, WaitMs, &port);
        port.queueTransmissions({doomed, next});
        QTRY_COMPARE_WITH_TIMEOUT(m_device->requestCount(), 1, WaitMs);
        delete doomed;
        // The next one starts at once, not after the minute the deleted one
        // would have waited.
        QTRY_COMPARE_WITH_TIMEOUT(outcome.successes.size(), 1, WaitMs);
        QCOMPARE(outcome.successes.first().first, next);
        QVERIFY(outcome.failures.isEmpty());
    }

    void destroyedWhileQueuedIsSkipped()
    {
        m_device->setAnswerDelay(100);
        ComPort port(m_device->portName(), true, nullptr);
        Outcome outcome;
        record(&port, &outcome);
        auto *first = new DataTransmission(ReadParameter.data(), 0, true, 3, WaitMs, &port);
        auto *dropped = new DataTransmission(ReadParameter.data(), 0, true, 3, WaitMs, &port);
        auto *last = new DataTransmission(ReadParameter.data(), 0, true, 3, WaitMs, &port);
        port.queueTransmissions({first, dropped, last});
        delete dropped;
        QTRY_COMPARE_WITH_TIMEOUT(outcome.successes.size(), 2, WaitMs);
        QCOMPARE(outcome.successes.at(0).first, first);
        QCOMPARE(outcome.successes.at(1).first, last);
        QCOMPARE(m_device->requestCount(), 2);
    }

    void receiverMayDeleteAndQueueInItsSlot()
    {
        ComPort port(m_device->portName(), true, nullptr);
        int answers = 0;
        connect(&port, &SerialPort::success, &port, [&](DataTransmission *t, QByteArray) {
            delete t;
            if (++answers < 3)
                port.queueTransmission(new DataTransmission(ReadParameter.data(), 0, true, 3, WaitMs, nullptr));
        });
        port.queueTransmission(new DataTransmission(ReadParameter.data(), 0, true, 3, WaitMs, nullptr));
        QTRY_COMPARE_WITH_TIMEOUT(answers, 3, WaitMs);
    }

    void answerBeyondTheCapFails()
    {
        // More than 64 KiB for one transmission, none of it a complete answer.
        m_device->setHandler([](const SYSPacket &) { return QByteArray(70 * 1024, 'x'); });
        ComPort port(m_device->portName(), true, nullptr);
        FrameValidator validator;
        port.setValidator(&validator);
        Outcome outcome;
        record(&port, &outcome);
        port.queueTransmission(new DataTransmission(ReadParameter.data(), 0, true, 3, 60000, &port));
        // Ends when the cap is passed, long before its time-out.
        QTRY_COMPARE_WITH_TIMEOUT(outcome.failures.size(), 1, WaitMs * 2);
        QCOMPARE(outcome.failures.first().second, QStringLiteral("timeout"));
        port.clearValidator();
        QVERIFY(!port.validator());
    }

    void bytesWhileIdleStayBounded()
    {
        ComPort port(m_device->portName(), true, nullptr);
        auto *serial = port.findChild<QSerialPort *>();
        m_device->send(QByteArray(80 * 1024, 'z'));
        // Unread, but never more than the bound.
        QTRY_COMPARE_WITH_TIMEOUT(serial->bytesAvailable(), qint64(ComPort::max_receiveSize + 1), WaitMs);
        QCoreApplication::processEvents();
        QCOMPARE(serial->bytesAvailable(), qint64(ComPort::max_receiveSize + 1));

        // The next transmission discards them and is answered.
        FrameValidator validator;
        port.setValidator(&validator);
        Outcome outcome;
        record(&port, &outcome);
        port.queueTransmission(new DataTransmission(ReadParameter.data(), 0, true, 3, WaitMs, &port));
        QTRY_COMPARE_WITH_TIMEOUT(outcome.successes.size(), 1, WaitMs * 2);
        QVERIFY(outcome.successes.first().second.endsWith(answerTo(ReadParameter)));
    }

    void statusLineWatch()
    {
        LinePort port(m_device->portName());
        QSignalSpy connected(&port, &ComPort::deviceConnected);
        QSignalSpy disconnected(&port, &ComPort::deviceDisconnected);
        int readsAtSignal = -1;
        connect(&port, &ComPort::deviceConnected, &port, [&] { readsAtSignal = port.reads; });
        connect(&port, &ComPort::deviceDisconnected, &port, [&] { readsAtSignal = port.reads; });
        QVERIFY(port.open());
        QVERIFY(!port.isDeviceConnected());
        QTRY_VERIFY_WITH_TIMEOUT(port.reads >= 6, WaitMs);
        QCOMPARE(connected.count(), 0);

        // The reading that sees the change and three more that agree.
        const int before = port.reads;
        port.lines = QSerialPort::RingIndicatorSignal | QSerialPort::DataSetReadySignal;
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, WaitMs);
        QCOMPARE(readsAtSignal, before + 4);
        QVERIFY(port.isDeviceConnected());
        // Another line changing is no new attach.
        port.lines = QSerialPort::RingIndicatorSignal;
        QTRY_VERIFY_WITH_TIMEOUT(port.reads >= readsAtSignal + 8, WaitMs);
        QCOMPARE(connected.count(), 1);
        QCOMPARE(disconnected.count(), 0);

        const int beforeOff = port.reads;
        port.lines = QSerialPort::NoSignal;
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, WaitMs);
        QCOMPARE(readsAtSignal, beforeOff + 4);
        QVERIFY(!port.isDeviceConnected());

        // A line that changes between every two readings is never stable.
        port.flicker = true;
        const int flickerFrom = port.reads;
        QTRY_VERIFY_WITH_TIMEOUT(port.reads >= flickerFrom + 12, WaitMs * 2);
        QCOMPARE(connected.count(), 1);
        QCOMPARE(disconnected.count(), 1);

        // Closed, the watch stops.
        port.close();
        const int closedAt = port.reads;
        // The watch's timer is gone with the line: no reading can follow.
        QVERIFY(isQuiet(&port));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(port.reads, closedAt);
    }

    void attachedAtOpenIsNoNews()
    {
        LinePort port(m_device->portName());
        port.lines = QSerialPort::RingIndicatorSignal;
        QSignalSpy connected(&port, &ComPort::deviceConnected);
        QVERIFY(port.open());
        QVERIFY(port.isDeviceConnected());
        QTRY_VERIFY_WITH_TIMEOUT(port.reads >= 6, WaitMs);
        QCOMPARE(connected.count(), 0);
    }

    void lampsAndPower_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("powerOn") << "powerOn" << QStringList{"RTS low"};
        QTest::newRow("powerOff") << "powerOff" << QStringList{"RTS high"};
        QTest::newRow("redLedOn") << "redLedOn" << QStringList{"RTS low"};
        QTest::newRow("redLedOff") << "redLedOff" << QStringList{"RTS high"};
        // RTS is set back to what it was: the red lamp and the power stay.
        QTest::newRow("greenLedOn") << "greenLedOn" << QStringList{"DTR high", "RTS high"};
        QTest::newRow("greenLedOff") << "greenLedOff" << QStringList{"DTR low", "RTS high"};
    }

    void lampsAndPower()
    {
        QFETCH(QString, slot);
        QFETCH(QStringList, changes);
        LinePort port(m_device->portName());
        QVERIFY(QMetaObject::invokeMethod(&port, slot.toLatin1().constData()));
        QCOMPARE(port.changes, changes);
    }

    void blinkLed()
    {
        LinePort port(m_device->portName());
        // Green on, red on.
        port.dtr = true;
        port.rts = false;
        port.blinkLed();
        QCOMPARE(port.changes, (QStringList{"DTR high", "RTS high"}));
        QTRY_COMPARE_WITH_TIMEOUT(port.changes.size(), 5, WaitMs);
        // After 250 ms green off (RTS kept) and red on.
        QCOMPARE(port.changes.mid(2), (QStringList{"DTR low", "RTS high", "RTS low"}));
        QTRY_COMPARE_WITH_TIMEOUT(port.changes.size(), 8, WaitMs);
        // After 500 ms both as they were.
        QCOMPARE(port.changes.mid(5), (QStringList{"DTR high", "RTS low", "RTS low"}));
        QVERIFY(port.dtr);
        QVERIFY(!port.rts);
    }

    void blinkEndsWithThePort()
    {
        QStringList gone;
        auto port = std::make_unique<LinePort>(m_device->portName());
        port->log = &gone;
        port->blinkLed();
        QCOMPARE(gone, (QStringList{"DTR high", "RTS high"}));
        port.reset();
        // The pending steps die with the port. A second port blinking now
        // is the witness: its steps are due after those of the gone port
        // (same delays, started later), so once its last step has come,
        // the gone port's steps would have come too, into freed memory.
        LinePort witness(m_device->portName());
        witness.blinkLed();
        QTRY_COMPARE_WITH_TIMEOUT(witness.changes.size(), 8, WaitMs);
        QCOMPARE(gone, (QStringList{"DTR high", "RTS high"}));
    }

    void lampsOfAClosedLineDoNothing()
    {
        ComPort port(m_device->portName(), false, nullptr);
        port.greenLedOn();
        port.redLedOn();
        port.powerOff();
        port.blinkLed();
        QVERIFY(!port.isDeviceConnected());
    }

private:
    std::unique_ptr<SimulatedDevice> m_device;
};

VELKOR_TEST_CORE_MAIN(TestComPort)
#include "tst_comport.moc"
