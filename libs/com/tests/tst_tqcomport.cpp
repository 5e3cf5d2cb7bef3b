#include "requester.h"

#include <TQCom/tqcomport.h>
#include <TQCom/tqdummyport.h>

#include <lockedline.h>
#include <simulateddevice.h>

#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QPointer>
#include <QTemporaryDir>
#include <velkortest.h>

#include <algorithm>

#include <errno.h>
#include <string.h>

namespace {

const SYSPacket Probe(SYSPacket::Application, SYSPacket::Command1, SYSPacket::ConfigurationTool);
const SYSPacket ReadParameter(SYSPacket::Application, SYSPacket::Command3, QByteArray::fromHex("0012"), true,
                              SYSPacket::ConfigurationTool);

// Short times keep the suite quick, yet leave a sanitizer build on two busy
// cores room to answer; one test runs on the real defaults. Waits for an
// outcome are generous: they cost nothing when the outcome comes.
constexpr int EchoMs = 500;
constexpr int TimeoutMs = 300;
constexpr int WaitMs = 15000;

QByteArray answerTo(const SYSPacket &request, const QByteArray &payload = QByteArray::fromHex("0502"))
{
    return SYSPacket(SYSPacket::ConfigurationTool, request.command(), payload, true, SYSPacket::Application).data();
}

// A port with a queue and no line: it only holds what is queued.
class HoldingPort : public TQSerialPort
{
public:
    HoldingPort()
        : TQSerialPort(COMPortType, 0, nullptr)
    {
    }
    ~HoldingPort() override { stop(); }
    QString name() const override { return QStringLiteral("holding"); }

protected:
    void serveQueue() override
    {
        while (!stopRequested())
            QThread::msleep(2);
    }
};

// The warnings of every thread while it lives, in the order they came.
class Warnings
{
public:
    Warnings() { s_previous = qInstallMessageHandler(&Warnings::handle); }
    ~Warnings() { qInstallMessageHandler(s_previous); }
    QStringList lines() const
    {
        QMutexLocker locker(&s_lock);
        return s_lines;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg) {
            QMutexLocker locker(&s_lock);
            s_lines.append(message);
        }
        s_previous(type, context, message);
    }
    static QMutex s_lock;
    static QStringList s_lines;
    static QtMessageHandler s_previous;
};
QMutex Warnings::s_lock;
QStringList Warnings::s_lines;
QtMessageHandler Warnings::s_previous = nullptr;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

// Whether the entry has had its outcome, an answer or a failure.
bool settled(const Requester &requester, const TQSerialCueEntry *entry)
{
    for (const auto &answer : requester.answers) {
        if (answer.second == entry)
            return true;
    }
    for (const auto &failure : requester.failures) {
        if (failure.first == entry)
            return true;
    }
    return false;
}

// The barrier of a test whose earlier request may still have answer bytes
// on their way. The device's line sends them before the echo of anything
// written later, so they either spoil the echo of this probe (which then
// fails once the line falls silent) or were discarded at its write; in
// both cases they are gone once the probe has had its outcome, and so has
// every signal of an earlier request been delivered.
const SerialCuePacket *settle(Requester &requester)
{
    const SerialCuePacket *probe = requester.request(Probe, 1, TimeoutMs);
    return QTest::qWaitFor([&] { return settled(requester, probe); }, WaitMs) ? probe : nullptr;
}

} // namespace

class TestTQCOMPort : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_device.reset(new SimulatedDevice);
        QVERIFY(m_device->isOpen());
        m_device->setHandler([](const SYSPacket &request) { return answerTo(request); });
        m_port.reset(new TQCOMPort(m_device->portName(), EchoMs, nullptr));
    }

    void cleanup()
    {
        m_port.reset();
        m_device.reset();
        TQCOMPort::setExtraPorts({});
    }

    void construction()
    {
        QCOMPARE(m_port->name(), m_device->portName());
        QCOMPARE(m_port->getType(), TQSerialPort::COMPortType);
        QCOMPARE(m_port->echoTimeout(), EchoMs);
        QVERIFY(!m_port->isRunning());
        const TQCOMPort byDefault(QStringLiteral("ttyS0"), nullptr);
        QCOMPARE(byDefault.echoTimeout(), 500);
        // Never started: returns at once.
        QElapsedTimer clock;
        clock.start();
        m_port->stop();
        QVERIFY(clock.elapsed() < 100);
    }

    void answerAtOnce_data()
    {
        QTest::addColumn<QByteArray>("stray");
        QTest::addColumn<int>("pieces");
        QTest::newRow("in one piece") << QByteArray() << 1;
        QTest::newRow("in two pieces") << QByteArray() << 2;
        QTest::newRow("stray bytes first") << QByteArray::fromHex("55AA00") << 1;
    }

    void answerAtOnce()
    {
        QFETCH(QByteArray, stray);
        QFETCH(int, pieces);
        m_device->setStrayBytes(stray);
        m_device->setPieces(pieces, 30);
        Requester requester(m_port.data());
        const SerialCuePacket *entry = requester.request(ReadParameter, 2, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 1, WaitMs);
        QCOMPARE(requester.answers.first().second, entry);
        QCOMPARE(requester.answers.first().first.toHex(' '), (stray + answerTo(ReadParameter)).toHex(' '));
        QVERIFY(requester.failures.isEmpty());
        QCOMPARE(m_device->requestCount(), 1);
        QCOMPARE(m_device->requests().first().data(), ReadParameter.data());
        // The validator saw the answer as it came, never the echo: a
        // beginning of it each time, the whole at last. A reader that comes
        // late finds both pieces at once, so the number of looks varies.
        const QByteArray whole = stray + answerTo(ReadParameter);
        const QList<QByteArray> seen = requester.seenData();
        QVERIFY(!seen.isEmpty());
        QVERIFY(seen.size() <= pieces + 1);
        for (const QByteArray &look : seen)
            QVERIFY2(whole.startsWith(look), look.toHex(' ').constData());
        QCOMPARE(seen.last().toHex(' '), whole.toHex(' '));
        QCOMPARE(entry->cueId(), 1);
        QCOMPARE(requester.wrongThread, 0);
    }

    // A USB adapter hands the line on in pieces of its own: the echo's end
    // and the answer's beginning may share one, or both may come as one.
    void answerInAdapterPieces_data()
    {
        QTest::addColumn<int>("pieceBytes");
        QTest::addColumn<int>("latencyUs");
        // Without a pause the port reads the pieces as they come.
        QTest::addColumn<int>("pause");
        QTest::newRow("pieces of 3 bytes") << 3 << 1000 << 0;
        QTest::newRow("echo and answer as one piece") << 64 << 16000 << 0;
        QTest::newRow("after the pause") << 64 << 1000 << TQSerialCueEntry::device_pause;
    }

    void answerInAdapterPieces()
    {
        QFETCH(int, pieceBytes);
        QFETCH(int, latencyUs);
        QFETCH(int, pause);
        m_device->setBaudRate(115200);
        m_device->setAdapterPieces(pieceBytes, latencyUs);
        Requester requester(m_port.data());
        const SerialCuePacket *entry = requester.request(ReadParameter, 2, TimeoutMs, -1, pause);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 1, WaitMs);
        QCOMPARE(requester.answers.first().second, entry);
        const QByteArray whole = answerTo(ReadParameter);
        QCOMPARE(requester.answers.first().first.toHex(' '), whole.toHex(' '));
        QVERIFY(requester.failures.isEmpty());
        QCOMPARE(m_device->requestCount(), 1);
        const QList<QByteArray> seen = requester.seenData();
        QVERIFY(!seen.isEmpty());
        for (const QByteArray &look : seen)
            QVERIFY2(whole.startsWith(look), look.toHex(' ').constData());
        QCOMPARE(seen.last().toHex(' '), whole.toHex(' '));
    }

    void probeOnTheLine()
    {
        Requester requester(m_port.data());
        requester.request(Probe, 1, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 1, WaitMs);
        QCOMPARE(m_device->received(), QByteArray::fromHex("E11D"));
    }

    void badAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        const QByteArray good = answerTo(ReadParameter);
        QTest::newRow("silence") << QByteArray();
        QTest::newRow("truncated frame") << good.left(good.size() - 1);
        QByteArray badCrc = good;
        badCrc[badCrc.size() - 3] = char(badCrc.at(badCrc.size() - 3) ^ 0x10);
        QTest::newRow("bad CRC") << badCrc;
        QTest::newRow("broken escape") << QByteArray::fromHex("E63205E7E637");
        QTest::newRow("garbage") << QByteArray::fromHex("0102030405060708090A");
        QTest::newRow("wrong command") << answerTo(Probe);
    }

    void badAnswers()
    {
        QFETCH(QByteArray, answer);
        m_device->setHandler([answer](const SYSPacket &request) {
            // Fine again once the second request comes.
            return request.command() == SYSPacket::Command1 ? answerTo(request) : answer;
        });
        Requester requester(m_port.data());
        const SerialCuePacket *entry = requester.request(ReadParameter, 3, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.failures.size(), 1, WaitMs);
        QCOMPARE(requester.failures.first().first, entry);
        QCOMPARE(requester.failures.first().second, QStringLiteral("no valid answer received"));
        QVERIFY(requester.answers.isEmpty());
        QCOMPARE(m_device->requestCount(), 3);

        // The port serves the next request.
        requester.request(Probe, 1, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 1, WaitMs);
    }

    void attemptsMade_data()
    {
        QTest::addColumn<int>("retries");
        QTest::addColumn<int>("attempts");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("4") << 4 << 4;
    }

    void attemptsMade()
    {
        QFETCH(int, retries);
        QFETCH(int, attempts);
        m_device->setHandler([](const SYSPacket &) { return QByteArray(); });
        Requester requester(m_port.data());
        requester.request(Probe, retries, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.failures.size(), 1, WaitMs);
        QCOMPARE(m_device->requestCount(), attempts);
        // Only the echo came: the validator saw it removed, an empty answer.
        QCOMPARE(requester.validations.load(), attempts);
        QVERIFY(requester.seenData().first().isEmpty());
    }

    void corruptedEchoNeverReachesTheValidator()
    {
        m_device->setCorruptEcho(true);
        Requester requester(m_port.data());
        requester.request(ReadParameter, 2, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.failures.size(), 1, WaitMs);
        QCOMPARE(requester.validations.load(), 0);
        // The mismatch used up the attempts: the first one was the only one.
        QCOMPARE(m_device->requestCount(), 1);
        m_device->setCorruptEcho(false);
        requester.request(ReadParameter, 2, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 1, WaitMs);
    }

    void withoutEchoTheValidatorSeesTheWrittenBytes()
    {
        m_port.reset(new TQCOMPort(m_device->portName(), 0, nullptr));
        m_device->setHandler([](const SYSPacket &) { return QByteArray(); });
        Requester requester(m_port.data());
        requester.request(Probe, 1, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.failures.size(), 1, WaitMs);
        QVERIFY(requester.seenData().first().startsWith(Probe.data()));
    }

    void lateAnswer_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("answered");
        QTest::newRow("within the time-out") << TimeoutMs / 10 << true;
        QTest::newRow("after the time-out") << TimeoutMs * 3 << false;
    }

    void lateAnswer()
    {
        QFETCH(int, delay);
        QFETCH(bool, answered);
        m_device->setAnswerDelay(delay);
        Requester requester(m_port.data());
        requester.request(ReadParameter, 1, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size() + requester.failures.size(), 1, WaitMs);
        QCOMPARE(requester.answers.size(), answered ? 1 : 0);
    }

    // The pause is the request's own, whatever its kind: the port knows no
    // family's kinds.
    void slowRequestPausesLonger_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("pause");
        QTest::newRow("slow, any kind") << 3 << 100;
        QTest::newRow("kind 7, not slow") << 7 << 0;
    }

    void slowRequestPausesLonger()
    {
        QFETCH(int, kind);
        QFETCH(int, pause);
        Requester requester(m_port.data());
        QElapsedTimer clock;
        clock.start();
        const SerialCuePacket *entry = requester.request(ReadParameter, 1, TimeoutMs, kind, pause);
        QCOMPARE(entry->pause(), pause);
        QCOMPARE(entry->isSlow(), pause > TQSerialCueEntry::device_pause);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 1, WaitMs);
        QVERIFY2(clock.elapsed() >= pause, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(TQCOMPort::attemptDeadline(TimeoutMs, EchoMs, pause)
                == TQCOMPort::attemptDeadline(TimeoutMs, EchoMs, 0) + pause);
    }

    void endlessStreamIsBounded()
    {
        m_device->setHandler([](const SYSPacket &) { return QByteArray(); });
        m_device->setEndlessStream(true);
        Requester requester(m_port.data());
        QElapsedTimer clock;
        clock.start();
        requester.request(Probe, 2, 400);
        QTRY_COMPARE_WITH_TIMEOUT(requester.failures.size(), 1, 30000);
        // The stream never pauses for a read's time-out; the cap or the
        // deadline ends each attempt. Without them it would never end; the
        // margin is for a busy machine.
        QVERIFY2(clock.elapsed()
                     < 2 * TQCOMPort::attemptDeadline(400, EchoMs, TQSerialCueEntry::default_pause)
                           + 5000,
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY(requester.largest <= TQSerialPort::max_answerSize);
        m_device->setEndlessStream(false);
        m_device->setHandler([](const SYSPacket &request) { return answerTo(request); });
        requester.request(Probe, 2, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 1, WaitMs);
    }

    void oversizedAnswer()
    {
        std::atomic<int> count{0};
        m_device->setHandler([&count](const SYSPacket &request) {
            // Only the first answer floods the line.
            return count++ == 0 ? QByteArray(TQSerialPort::max_answerSize + 5000, '\x11') + answerTo(request)
                                : answerTo(request);
        });
        Requester requester(m_port.data());
        requester.request(Probe, 1, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.failures.size(), 1, WaitMs);
        QVERIFY(requester.largest <= TQSerialPort::max_answerSize);
        QVERIFY(requester.answers.isEmpty());
        // What is left of the flood is discarded by the next attempts.
        requester.request(Probe, 3, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 1, WaitMs);
    }

    void tricklingLineHitsTheDeadline()
    {
        // Never silent for a read's time-out, never near the size cap.
        m_device->setHandler([](const SYSPacket &) { return QByteArray(); });
        m_device->setEndlessStream(true, 1, 10);
        Requester requester(m_port.data());
        QElapsedTimer clock;
        clock.start();
        requester.request(Probe, 1, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.failures.size(), 1, WaitMs);
        const int deadline = TQCOMPort::attemptDeadline(TimeoutMs, EchoMs, TQSerialCueEntry::default_pause);
        QCOMPARE(deadline, TimeoutMs + 20 + EchoMs + 4 * TimeoutMs);
        // The trickle would take minutes to reach the size cap.
        QVERIFY2(clock.elapsed() >= deadline - 20 && clock.elapsed() < deadline + 5000,
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY(requester.validations.load() > 5);
    }

    void emptyDataGetsNoSignal()
    {
        Requester requester(m_port.data());
        requester.request(Probe, 1, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 1, WaitMs);
        auto *empty = new TQSerialCueEntry(QByteArray(), -1, &requester, true, 1, TimeoutMs, false);
        m_port->addCue(empty);
        requester.request(Probe, 1, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 2, WaitMs);
        QVERIFY(requester.failures.isEmpty());
        QCOMPARE(m_device->requestCount(), 2);
    }

    void missingPort()
    {
        TQCOMPort port(m_device->portName() + QStringLiteral("-gone"), EchoMs, nullptr);
        Requester requester(&port);
        QElapsedTimer clock;
        clock.start();
        const SerialCuePacket *first = requester.request(Probe, 2, TimeoutMs);
        // The worker tries to open the line now; queuing does not wait for it.
        QThread::msleep(20);
        QElapsedTimer queuing;
        queuing.start();
        auto *empty = new TQSerialCueEntry(QByteArray(), -1, &requester, true, 1, TimeoutMs, false);
        port.addCue(empty);
        // Holding the lock through the open attempts would take 300 ms.
        QVERIFY2(queuing.elapsed() < 150, qPrintable(QString::number(queuing.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(requester.failures.size(), 2, WaitMs);
        QCOMPARE(requester.failures.at(0).first, first);
        QCOMPARE(requester.failures.at(0).second, QStringLiteral("Not connected"));
        QCOMPARE(requester.failures.at(1).first, empty);
        QCOMPARE(requester.failures.at(1).second, QStringLiteral("Not connected"));
        // Three open attempts, 100 ms apart, for each request.
        QVERIFY2(clock.elapsed() >= 600, qPrintable(QString::number(clock.elapsed())));
    }

    void openFailureKeepsTheSystemsReason_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("adapter gone") << "gone" << systemReason(ENOENT);
        QTest::newRow("line nobody may open") << "locked" << LockedLine::reason();
        QTest::newRow("not a device") << "folder" << systemReason(EISDIR);
    }
    void openFailureKeepsTheSystemsReason()
    {
        QFETCH(QString, line);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        LockedLine locked;
        QVERIFY(locked.isValid());
        const QString path = line == QLatin1String("gone")     ? folder.filePath(QStringLiteral("ttyGONE0"))
                             : line == QLatin1String("locked") ? locked.portName()
                                                               : folder.path();
        TQCOMPort port(path, EchoMs, nullptr);
        QVERIFY(port.openFailure().isEmpty());
        const QString logged = QStringLiteral("The port %1 could not be opened: %2 (").arg(path, reason);
        const auto loggedLines = [&logged](const Warnings &warnings) {
            int count = 0;
            for (const QString &warning : warnings.lines())
                count += warning.startsWith(logged) ? 1 : 0;
            return count;
        };

        Warnings warnings;
        Requester requester(&port);
        requester.request(Probe, 1, TimeoutMs);
        requester.request(Probe, 1, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.failures.size(), 2, WaitMs);
        // The requests fail as they always did; the reason is kept beside.
        QCOMPARE(requester.failures.at(0).second, QStringLiteral("Not connected"));
        QCOMPARE(requester.failures.at(1).second, QStringLiteral("Not connected"));
        QCOMPARE(port.openFailure(), reason);
        // One line while the port keeps failing for the same reason, not one
        // per request.
        QVERIFY2(loggedLines(warnings) == 1, qPrintable(warnings.lines().join(QLatin1Char('\n'))));

        // A new connect hears of it again.
        port.forgetOpenFailure();
        QVERIFY(port.openFailure().isEmpty());
        requester.request(Probe, 1, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.failures.size(), 3, WaitMs);
        QCOMPARE(port.openFailure(), reason);
        QCOMPARE(loggedLines(warnings), 2);
    }

    void openFailureGoesWhenTheLineOpens()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ttyLATE0"));
        TQCOMPort port(path, EchoMs, nullptr);
        Requester requester(&port);
        requester.request(Probe, 1, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.failures.size(), 1, WaitMs);
        QCOMPARE(port.openFailure(), systemReason(ENOENT));

        // The adapter is plugged in.
        QVERIFY(QFile::link(m_device->portName(), path));
        requester.request(Probe, 1, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 1, WaitMs);
        QVERIFY(port.openFailure().isEmpty());
    }

    void hangUpMidExchange()
    {
        m_device->setHangUpOnRequest(true);
        Requester requester(m_port.data());
        requester.request(Probe, 3, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.failures.size(), 1, WaitMs);
        QCOMPARE(requester.failures.first().second, QStringLiteral("no valid answer received"));
        QCOMPARE(m_device->requestCount(), 1);

        // The line was closed: with the device back, the next request opens it again.
        QVERIFY(m_device->reopen());
        requester.request(Probe, 1, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 1, WaitMs);
    }

    void stopDuringRequest()
    {
        m_device->setAnswerDelay(150);
        Requester requester(m_port.data());
        const SerialCuePacket *inFlight = requester.request(ReadParameter, 1, 300);
        const SerialCuePacket *queued = requester.request(Probe, 1, TimeoutMs);
        QVERIFY(m_device->waitForRequests(1, WaitMs));
        m_port->stop();
        QVERIFY(!m_port->isRunning());
        // The request in progress ended normally, the queued one silently.
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 1, WaitMs);
        QCOMPARE(requester.answers.first().second, inFlight);
        QCOMPARE(m_device->requestCount(), 1);

        // The next request starts the worker again and reopens the line.
        m_device->setAnswerDelay(0);
        m_port->addCue(const_cast<SerialCuePacket *>(queued));
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 2, WaitMs);
        QCOMPARE(requester.answers.at(1).second, queued);
        // Its answer is the barrier: a failure of the dropped entry would
        // have been posted by the stopped worker, before it.
        QVERIFY(requester.failures.isEmpty());
        QCOMPARE(m_device->requestCount(), 2);
    }

    // A standing request comes again on its own, its interval after each
    // answer, until it is withdrawn.
    void standingRequestComesAgain()
    {
        constexpr int IntervalMs = 150;
        Requester requester(m_port.data());
        SerialCuePacket *poll = requester.standing(ReadParameter, IntervalMs, 2, TimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(requester.answers.size() >= 3, WaitMs);
        for (const auto &answer : qAsConst(requester.answers))
            QCOMPARE(answer.second, poll);
        QVERIFY(requester.failures.isEmpty());
        // Each turn begins the interval after the answer before (moved by
        // at most 5 %, as a coarse timer's), with the write and the pause
        // still to come.
        const QList<qint64> accepted = requester.acceptedAt();
        for (int i = 1; i < accepted.size(); ++i)
            QVERIFY2(accepted.at(i) - accepted.at(i - 1) >= IntervalMs - IntervalMs / 20,
                     qPrintable(QStringLiteral("%1 ms").arg(accepted.at(i) - accepted.at(i - 1))));
        for (const SYSPacket &request : m_device->requests())
            QCOMPARE(request.data(), ReadParameter.data());
        QVERIFY(m_port->holdsCues(&requester));

        delete poll;
        QVERIFY(!m_port->holdsCues(&requester));
        const int sent = m_device->requestCount();
        // A probe answered is the barrier: the one settle() sends may fail
        // on the last poll answer's bytes, or be given up before the device
        // has read it on a busy machine.
        QVERIFY(settle(requester));
        const SerialCuePacket *barrier = requester.request(Probe, 1, TimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(requester.answers.cbegin(), requester.answers.cend(),
                                             [barrier](const auto &answer) { return answer.second == barrier; }),
                                 WaitMs);
        // What the device read since: the poll that was on the line when it
        // was let go, at most, ahead of the probes; it never went out again.
        QList<SYSPacket> after = m_device->requests().mid(sent);
        if (!after.isEmpty() && after.first().data() == ReadParameter.data())
            after.removeFirst();
        QVERIFY(!after.isEmpty());
        for (const SYSPacket &request : qAsConst(after))
            QCOMPARE(request.data(), Probe.data());
        QVERIFY(!m_port->holdsCues(&requester));
    }

    // A standing request's turn comes where a coarse QTimer of its interval
    // would fire (the status poll had one): moved by up to 5 % onto a mark
    // of the clock's second. Times are ms into a second of the monotonic
    // clock (10 s on).
    void standingTurnsKeepACoarseTimersRhythm_data()
    {
        QTest::addColumn<int>("now");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("turn");
        QTest::newRow("an answer 21 ms after the half second") << 10021 << 500 << 10500;
        QTest::newRow("an answer 10 ms after the second") << 10510 << 500 << 11000;
        QTest::newRow("just short of the second") << 10480 << 500 << 11000;
        QTest::newRow("the half second out of reach, early") << 10600 << 500 << 11075;
        QTest::newRow("the half second out of reach, late") << 10300 << 500 << 10825;
        QTest::newRow("on a mark already") << 10000 << 500 << 10500;
        QTest::newRow("250 ms steps") << 10120 << 750 << 10833;
        QTest::newRow("200 ms steps") << 10090 << 400 << 10470;
        QTest::newRow("100 ms steps") << 10030 << 300 << 10315;
        QTest::newRow("50 ms steps") << 10010 << 150 << 10153;
        QTest::newRow("25 ms steps") << 10030 << 130 << 10154;
        QTest::newRow("seconds from 5 s") << 10300 << 5000 << 15050;
        QTest::newRow("kept under 100 ms") << 10013 << 60 << 10073;
    }

    void standingTurnsKeepACoarseTimersRhythm()
    {
        QFETCH(int, now);
        QFETCH(int, interval);
        QFETCH(int, turn);
        constexpr qint64 Millisecond = 1000000;
        QCOMPARE(TQSerialPort::coarseTurn(now * Millisecond + 400, interval) / Millisecond, qint64(turn));
    }

    // A standing request that goes unanswered fails once and is not served
    // again; its requester keeps it.
    void standingRequestEndsWithItsFailure()
    {
        QAtomicInt reads;
        // The first read is answered, the next ones are not; probes are.
        m_device->setHandler([&reads](const SYSPacket &request) {
            if (request.command() == ReadParameter.command() && reads.fetchAndAddOrdered(1) > 0)
                return QByteArray();
            return answerTo(request);
        });
        Requester requester(m_port.data());
        QPointer<SerialCuePacket> poll = requester.standing(ReadParameter, 50, 1, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.failures.size(), 1, WaitMs);
        QCOMPARE(requester.answers.size(), 1);
        QCOMPARE(requester.failures.first().first, poll.data());
        QVERIFY(poll);
        QVERIFY(!m_port->holdsCues(&requester));
        QVERIFY(settle(requester));
        QCOMPARE(m_device->requestCount(), 3);
        QCOMPARE(requester.failures.size(), 1);
    }

    // When a standing request's turn comes while the port serves another,
    // it goes before what was queued after its turn came, as a request
    // queued by a timer at that moment would.
    void standingRequestKeepsItsPlaceInLine()
    {
        constexpr int IntervalMs = 100;
        // Far longer than the interval: the probe holds the port past the
        // standing request's turn, whatever the load.
        constexpr int HoldMs = 2000;
        const SYSPacket ReadOther(SYSPacket::Application, SYSPacket::Command3, QByteArray::fromHex("0013"), true,
                                  SYSPacket::ConfigurationTool);
        // The first probe goes unanswered.
        QAtomicInt probes;
        m_device->setHandler([&probes](const SYSPacket &request) {
            if (request.command() == Probe.command() && probes.fetchAndAddOrdered(1) == 0)
                return QByteArray();
            return answerTo(request);
        });
        Requester requester(m_port.data());
        SerialCuePacket *poll = requester.standing(ReadParameter, IntervalMs, 1, TimeoutMs);
        const SerialCuePacket *holder = requester.request(Probe, 1, HoldMs);
        QVERIFY(m_device->waitForRequests(2, WaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(requester.elapsed() > requester.acceptedAt().value(0) + IntervalMs + 20, WaitMs);
        QVERIFY(!settled(requester, holder));
        const SerialCuePacket *other = requester.request(ReadOther, 1, TimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(settled(requester, other), WaitMs);
        delete poll;
        const QList<SYSPacket> sent = m_device->requests();
        QVERIFY(sent.size() >= 4);
        QCOMPARE(sent.at(0).data(), ReadParameter.data());
        QCOMPARE(sent.at(1).data(), Probe.data());
        QCOMPARE(sent.at(2).data(), ReadParameter.data());
        QCOMPARE(sent.at(3).data(), ReadOther.data());
    }

    // The end of a standing request: queued or in flight, it is served and
    // answered once more; between turns it leaves the port at once. A
    // stop drops it as it drops the queue.
    void finishingAStandingRequest()
    {
        Requester requester(m_port.data());
        // In flight: its answer is on its way.
        m_device->setAnswerDelay(150);
        SerialCuePacket *poll = requester.standing(ReadParameter, 100, 1, TimeoutMs);
        QVERIFY(m_device->waitForRequests(1, WaitMs));
        QVERIFY(m_port->finishStanding(poll));
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 1, WaitMs);
        QCOMPARE(requester.answers.first().second, poll);
        QVERIFY(!m_port->holdsCues(&requester));
        m_device->setAnswerDelay(0);
        delete poll;

        // Between turns (or, on a slow machine, still in flight the
        // first time it is asked).
        poll = requester.standing(ReadParameter, 60000, 1, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 2, WaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_port->finishStanding(poll), WaitMs);
        QVERIFY(!m_port->holdsCues(&requester));
        delete poll;

        poll = requester.standing(ReadParameter, 60000, 1, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 3, WaitMs);
        m_port->stop();
        QVERIFY(!m_port->holdsCues(&requester));
        QCOMPARE(m_device->requestCount(), 3);
        delete poll;
    }

    // Letting a port go from the GUI thread (a device ejected during a
    // request): requestStop() returns while the worker still runs out the
    // tries of the request in progress, whose failure reaches its requester
    // exactly once; a request queued meanwhile, or after the worker ended,
    // reopens the port.
    void requestStopDoesNotWaitForTheWorker_data()
    {
        QTest::addColumn<bool>("queueWhileWindingDown");
        QTest::newRow("queued after the worker ended") << false;
        QTest::newRow("queued while it winds down") << true;
    }

    void requestStopDoesNotWaitForTheWorker()
    {
        QFETCH(bool, queueWhileWindingDown);
        constexpr int Tries = 3;
        // The read goes unanswered, the probe is answered.
        m_device->setHandler([](const SYSPacket &request) {
            return request.command() == SYSPacket::Command1 ? answerTo(request) : QByteArray();
        });
        Requester requester(m_port.data());
        const SerialCuePacket *inFlight = requester.request(ReadParameter, Tries, TimeoutMs);
        const SerialCuePacket *dropped = requester.request(Probe, 1, TimeoutMs);
        QVERIFY(m_device->waitForRequests(1, WaitMs));

        m_port->requestStop();
        // Not joined: the worker is still at its first of three tries (each
        // takes an echo wait and five time-outs, seconds in all).
        QVERIFY(m_port->isRunning());
        QVERIFY(requester.failures.isEmpty());

        const SerialCuePacket *next = nullptr;
        if (queueWhileWindingDown) {
            next = requester.request(Probe, 1, TimeoutMs);
            QVERIFY(m_port->isRunning());
        }
        QTRY_COMPARE_WITH_TIMEOUT(requester.failures.size(), 1, WaitMs);
        QCOMPARE(requester.failures.first().first, inFlight);
        if (!queueWhileWindingDown) {
            QTRY_VERIFY_WITH_TIMEOUT(!m_port->isRunning(), WaitMs);
            // The worker had ended with the line closed; the next request
            // starts it again.
            next = requester.request(Probe, 1, TimeoutMs);
        }
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 1, WaitMs);
        QCOMPARE(requester.answers.first().second, next);
        // Every try of the request in progress went out; the entry queued
        // behind it was dropped without a signal, not sent.
        QCOMPARE(m_device->requestCount(), Tries + 1);
        // One more request, answered, is the barrier: a signal for the
        // dropped entry or a second one for the request in progress would
        // stand before its answer.
        const SerialCuePacket *barrier = requester.request(Probe, 1, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 2, WaitMs);
        QCOMPARE(requester.answers.at(1).second, barrier);
        QCOMPARE(requester.failures.size(), 1);
        QCOMPARE(m_device->requestCount(), Tries + 2);
        for (const auto &failure : qAsConst(requester.failures))
            QVERIFY(failure.first != dropped);
        for (const auto &answer : qAsConst(requester.answers))
            QVERIFY(answer.second != dropped);
        QCOMPARE(requester.wrongThread, 0);

        // A stop after the revival ends the worker as before.
        m_port->stop();
        QVERIFY(!m_port->isRunning());
    }

    // The port deleted while its worker winds down: the destructor joins,
    // and the requester may still get the one outcome of its request.
    void portDeletedWhileItsWorkerWindsDown()
    {
        m_device->setHandler([](const SYSPacket &) { return QByteArray(); });
        Requester requester(m_port.data());
        requester.request(ReadParameter, 2, TimeoutMs);
        QVERIFY(m_device->waitForRequests(1, WaitMs));
        m_port->requestStop();
        m_port.reset();
        // The destructor joined the worker: whatever it signalled is posted
        // by now, and nothing can follow.
        QCoreApplication::sendPostedEvents();
        QVERIFY(requester.failures.size() <= 1);
        QVERIFY(requester.answers.isEmpty());
    }

    // stopAll() sets every port's stop flag before it joins any, so the
    // requests in progress end together. Told apart from stops one after
    // the other by what the ports do rather than by the clock, which a
    // loaded machine stretches: a slow request stands between two quick
    // ones, and stopped one by one in either order, a quick port would
    // still run while the slow one is joined and go on to its next request
    // (the margin is the slow request's extra time, not a bound on the
    // whole stop).
    void stopAllJoinsInParallel()
    {
        constexpr int QuickMs = 400;
        constexpr int SlowMs = 1200;
        SimulatedDevice slow;
        SimulatedDevice last;
        for (SimulatedDevice *device : {&slow, &last})
            device->setHandler([](const SYSPacket &request) { return answerTo(request); });
        m_device->setAnswerDelay(QuickMs);
        slow.setAnswerDelay(SlowMs);
        last.setAnswerDelay(QuickMs);
        TQCOMPort slowPort(slow.portName(), EchoMs, nullptr);
        TQCOMPort lastPort(last.portName(), EchoMs, nullptr);
        Requester one(m_port.data());
        Requester two(&slowPort);
        Requester three(&lastPort);
        for (int i = 0; i < 3; ++i) {
            one.request(Probe, 1, 2 * SlowMs);
            two.request(Probe, 1, 2 * SlowMs);
            three.request(Probe, 1, 2 * SlowMs);
        }
        QVERIFY(m_device->waitForRequests(1, WaitMs));
        QVERIFY(slow.waitForRequests(1, WaitMs));
        QVERIFY(last.waitForRequests(1, WaitMs));
        TQSerialPort::stopAll({m_port.data(), &slowPort, &lastPort});
        // Each port ended with the request it had in progress.
        QCOMPARE(m_device->requestCount(), 1);
        QCOMPARE(slow.requestCount(), 1);
        QCOMPARE(last.requestCount(), 1);
        QVERIFY(!m_port->isRunning());
        QVERIFY(!slowPort.isRunning());
        QVERIFY(!lastPort.isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(one.answers.size(), 1, WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(two.answers.size(), 1, WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(three.answers.size(), 1, WaitMs);
    }

    void requesterGoneWhileInFlight()
    {
        m_device->setPieces(3, 40);
        QSignalSpy answers(m_port.data(), &TQSerialPort::dataReceived);
        QSignalSpy failures(m_port.data(), &TQSerialPort::failure);
        {
            Requester requester(m_port.data());
            requester.validateDelayMs = 40;
            requester.request(ReadParameter, 2, TimeoutMs);
            requester.request(ReadParameter, 2, TimeoutMs);
            // Gone while its validator runs on the first piece of three.
            QElapsedTimer clock;
            clock.start();
            while (requester.validations.load() == 0 && clock.elapsed() < WaitMs)
                QThread::msleep(1);
            QCOMPARE(requester.validations.load(), 1);
        }
        // Neither its entries nor its validator are touched again: once the
        // rest of its answer has passed, a new requester's probe is answered,
        // and every outcome signalled is one of the new requester's.
        Requester next(m_port.data());
        const SerialCuePacket *barrier = settle(next);
        QVERIFY(barrier);
        const SerialCuePacket *probe = next.request(Probe, 1, TimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(settled(next, probe), WaitMs);
        QCOMPARE(next.answers.last().second, probe);
        for (const QList<QVariant> &answer : qAsConst(answers)) {
            const auto *entry = answer.at(1).value<const TQSerialCueEntry *>();
            QVERIFY(entry == barrier || entry == probe);
        }
        for (const QList<QVariant> &failure : qAsConst(failures))
            QCOMPARE(failure.at(0).value<const TQSerialCueEntry *>(), barrier);
        // The gone requester's second entry never went out.
        const QList<SYSPacket> sent = m_device->requests();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.first().data(), ReadParameter.data());
        QCOMPARE(sent.at(1).data(), Probe.data());
        QCOMPARE(sent.at(2).data(), Probe.data());
    }

    void entryDeletedWhileInFlight()
    {
        m_device->setAnswerDelay(100);
        Requester requester(m_port.data());
        SerialCuePacket *entry = requester.request(ReadParameter, 1, 300);
        QVERIFY(m_device->waitForRequests(1, WaitMs));
        delete entry;
        // Whatever came before the barrier's outcome is the barrier's own.
        const SerialCuePacket *barrier = settle(requester);
        QVERIFY(barrier);
        QCOMPARE(requester.answers.size() + requester.failures.size(), 1);
        if (!requester.answers.isEmpty())
            QCOMPARE(requester.answers.first().second, barrier);
        else
            QCOMPARE(requester.failures.first().first, barrier);
    }

    void validatorClearedWhileInFlight()
    {
        m_device->setAnswerDelay(100);
        Requester requester(m_port.data());
        const SerialCuePacket *entry = requester.request(ReadParameter, 1, 300);
        QVERIFY(m_device->waitForRequests(1, WaitMs));
        m_port->clearDataValidator();
        const int calls = requester.validations.load();
        QTRY_COMPARE_WITH_TIMEOUT(requester.failures.size(), 1, WaitMs);
        QCOMPARE(requester.failures.first().first, entry);
        QCOMPARE(requester.validations.load(), calls);
        // The port's own validator takes every answer from the next request
        // on, once the late answer has passed: a probe that the late answer
        // spoils fails, the one after it is answered. The port's validator
        // takes the first bytes after the echo, so the answers come at once.
        m_device->setAnswerDelay(0);
        const SerialCuePacket *next = settle(requester);
        QVERIFY(next);
        if (requester.answers.isEmpty()) {
            QCOMPARE(requester.failures.last().first, next);
            next = settle(requester);
            QVERIFY(next);
        }
        QCOMPARE(requester.answers.size(), 1);
        QCOMPARE(requester.answers.first().second, next);
        QCOMPARE(requester.validations.load(), calls);
    }

    // A request in flight that its requester lets go (its device left the
    // line: the window closed) is not tried again while the controller stays
    // silent on it: the next request goes out at once.
    void requestLetGoIsNotSentAgain_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("entry deleted") << "deleted";
        QTest::newRow("requester's entries removed") << "removed";
        QTest::newRow("validator cleared") << "cleared";
    }
    void requestLetGoIsNotSentAgain()
    {
        QFETCH(QString, how);
        m_device->setHandler([](const SYSPacket &request) {
            return request.command() == SYSPacket::Command1 ? answerTo(request) : QByteArray();
        });
        Requester requester(m_port.data());
        SerialCuePacket *entry = requester.request(ReadParameter, 5, 2000);
        // The echo has been read: the worker waits for the answer.
        QTRY_VERIFY_WITH_TIMEOUT(requester.validations.load() >= 1, WaitMs);
        if (how == QLatin1String("deleted"))
            delete entry;
        else if (how == QLatin1String("removed"))
            m_port->removeCues(&requester);
        else
            m_port->clearDataValidator();
        if (how == QLatin1String("cleared"))
            m_port->setDataValidator(&requester);
        const SerialCuePacket *barrier = settle(requester);
        QVERIFY(barrier);
        QCOMPARE(requester.answers.size(), 1);
        QCOMPARE(requester.answers.first().second, barrier);
        const QList<SYSPacket> sent = m_device->requests();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.first().data(), ReadParameter.data());
        QCOMPARE(sent.at(1).data(), Probe.data());
    }

    void validatorRemovesQueuedEntries()
    {
        Requester requester(m_port.data());
        auto *other = new QObject;
        auto *foreign = new TQSerialCueEntry(Probe.data(), -1, other, true, 1, TimeoutMs, false);
        requester.request(Probe, 1, TimeoutMs);
        requester.request(Probe, 1, TimeoutMs);
        m_port->addCue(foreign);
        m_port->removeCues(&requester);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 1, WaitMs);
        QCOMPARE(requester.answers.first().second, foreign);
        delete other;
    }

    void defaultTimes()
    {
        // 500 ms for the echo, 250 ms per further read, 5 attempts.
        TQCOMPort port(m_device->portName(), nullptr);
        Requester requester(&port);
        QElapsedTimer clock;
        clock.start();
        requester.request(ReadParameter, TQSerialCueEntry::default_retries, TQSerialCueEntry::default_timeout);
        QTRY_COMPARE_WITH_TIMEOUT(requester.answers.size(), 1, WaitMs);
        // Complete answers never wait out a time-out.
        QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));

        m_device->setHandler([](const SYSPacket &) { return QByteArray(); });
        clock.restart();
        auto *entry = new SerialCuePacket(Probe, &requester);
        QCOMPARE(entry->retries(), 5);
        QCOMPARE(entry->timeout(), 250);
        port.addCue(entry);
        QTRY_COMPARE_WITH_TIMEOUT(requester.failures.size(), 1, 10000);
        QCOMPARE(m_device->requestCount(), 6);
        // Each attempt: 20 ms pause, the echo at once, then 250 ms of silence.
        QVERIFY2(clock.elapsed() >= 5 * 270 && clock.elapsed() < 5 * 270 + 1500,
                 qPrintable(QString::number(clock.elapsed())));
    }

    void cueIdsWrap()
    {
        HoldingPort port;
        QObject owner;
        QList<TQSerialCueEntry *> entries;
        for (int i = 0; i < 65537; ++i)
            entries.append(new TQSerialCueEntry(QByteArray("x"), &owner));
        QCOMPARE(int(port.addCue(entries.at(0))), 1);
        for (int i = 1; i < 65535; ++i)
            port.addCue(entries.at(i));
        QCOMPARE(entries.at(65534)->cueId(), 65535);
        QCOMPARE(int(port.addCue(entries.at(65535))), 0);
        QCOMPARE(int(port.addCue(entries.at(65536))), 1);
        port.stop();
    }

    void portListing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("listed");
        QTest::newRow("USB adapter") << "ttyUSB0" << "CP2102 USB to UART Bridge Controller" << true;
        QTest::newRow("Windows Bluetooth link") << "COM5" << "Standard Serial over Bluetooth link" << false;
        QTest::newRow("capitals") << "COM6" << "BLUETOOTH SERIAL" << false;
        QTest::newRow("rfcomm") << "rfcomm0" << "" << false;
        QTest::newRow("no description") << "ttyS0" << "" << true;
    }

    void portListing()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(bool, listed);
        QCOMPARE(TQCOMPort::isListed(name, description), listed);
    }

    void extraPortsAreListedLast()
    {
        const QStringList system = TQCOMPort::availablePorts();
        TQCOMPort::setExtraPorts({m_device->portName(), QStringLiteral("/dev/null-like")});
        QCOMPARE(TQCOMPort::extraPorts().size(), 2);
        const QStringList listed = TQCOMPort::availablePorts();
        QCOMPARE(listed.mid(listed.size() - 2), TQCOMPort::extraPorts());
        QCOMPARE(listed.size(), system.size() + 2);
        for (const QString &name : listed)
            QVERIFY(!name.startsWith(QLatin1String("rfcomm")));
    }

    void demoPort()
    {
        TQDummyPort port(nullptr);
        QCOMPARE(port.name(), QStringLiteral("Demo Port"));
        QCOMPARE(port.getType(), TQSerialPort::BLEPortType);
        QCOMPARE(port.echoTimeout(), 500);
        QCOMPARE(TQDummyPort::availablePorts(), QStringList({"Port 1", "Port 2", "Port 3"}));
        QSignalSpy answers(&port, &TQSerialPort::dataReceived);
        QSignalSpy failures(&port, &TQSerialPort::failure);
        QObject owner;
        QCOMPARE(int(port.addCue(new SerialCuePacket(Probe, &owner))), 1);
        QCOMPARE(int(port.addCue(new SerialCuePacket(Probe, &owner))), 2);
        // Its worker serves nothing and ends; once it has, nothing can be
        // signalled any more.
        QTRY_VERIFY_WITH_TIMEOUT(!port.isRunning(), WaitMs);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(answers.size(), 0);
        QCOMPARE(failures.size(), 0);
        port.stop();
    }

private:
    QScopedPointer<SimulatedDevice> m_device;
    QScopedPointer<TQCOMPort> m_port;
};

VELKOR_TEST_CORE_MAIN(TestTQCOMPort)
#include "tst_tqcomport.moc"
