#include <Velkor/velkorreplies.h>

#include <TQCom/tqdummyport.h>
#include <TQCom/tqserialcueentry.h>

#include <QPointer>
#include <QThread>

#include <velkortest.h>

#include <atomic>

namespace {

// Answers every request at once with its own bytes and "01", and counts
// the turns it has finished.
class AnsweringPort : public TQSerialPort
{
public:
    AnsweringPort()
        : TQSerialPort(COMPortType, 0, nullptr)
    {
    }
    ~AnsweringPort() override { stop(); }
    QString name() const override { return QStringLiteral("answering"); }
    std::atomic<int> served{0};

protected:
    void serveQueue() override
    {
        while (!stopRequested()) {
            const Request request = takeRequest();
            if (request.entry) {
                finishRequest(request, request.data + "01", QString());
                ++served;
            }
            waitForWork();
        }
    }
};

} // namespace

// The one place where a device's answers are read and its entries freed.
// The demo port takes requests and never answers, so each test hands the
// router the port's answer itself.
class TestVelkorReplies : public QObject
{
    Q_OBJECT

    // An answer "is" the data after the request's own bytes, when the data
    // starts with them.
    static bool parse(const TQSerialCueEntry &entry, const QByteArray &data, VelkorReply *reply)
    {
        if (!data.startsWith(entry.data()))
            return false;
        reply->request = entry.data();
        reply->payload = data.mid(entry.data().size());
        return true;
    }

    TQSerialCueEntry *request(const QByteArray &bytes, int kind)
    {
        return new TQSerialCueEntry(bytes, kind, &m_owner, true, 1, 100, false);
    }

    QObject m_owner;
    TQDummyPort *m_port = nullptr;

private slots:
    void init() { m_port = new TQDummyPort(nullptr); }
    void cleanup()
    {
        delete m_port;
        qDeleteAll(m_owner.children());
    }

    void answerReachesTheHandlerOfItsKindOnce()
    {
        VelkorReplies replies;
        replies.setParser(&parse);
        QList<VelkorReply> seen;
        QList<int> answered;
        replies.on(4, [&seen](const VelkorReply &reply) { seen << reply; });
        replies.onAnswered([&answered](int kind) { answered << kind; });
        TQSerialCueEntry *entry = request("AB", 4);
        QPointer<TQSerialCueEntry> alive(entry);
        replies.send(m_port, entry);
        QCOMPARE(replies.pending(), 1);

        replies.deliver(QByteArray("AB12"), entry);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.at(0).kind, 4);
        QCOMPARE(seen.at(0).request, QByteArray("AB"));
        QCOMPARE(seen.at(0).payload, QByteArray("12"));
        QCOMPARE(answered, QList<int>({4}));
        QVERIFY(!alive);
        QCOMPARE(replies.pending(), 0);
        // A second delivery of the same entry (it is gone) is left alone.
        replies.deliver(QByteArray("AB12"), entry);
        replies.fail(entry, QStringLiteral("late"));
        QCOMPARE(seen.size(), 1);
    }

    // Which handler runs, or none, for an answer of each case.
    void dispatch_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("handled");
        QTest::newRow("own handler") << 1 << QByteArray("AB01") << true << "one";
        QTest::newRow("no handler of its own") << 9 << QByteArray("AB09") << true << "otherwise";
        QTest::newRow("no answer in the data") << 1 << QByteArray("XY01") << true << "";
        QTest::newRow("gate closed") << 1 << QByteArray("AB01") << false << "";
    }

    void dispatch()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, data);
        QFETCH(bool, open);
        VelkorReplies replies;
        replies.setParser(&parse);
        QString handled;
        replies.on(1, [&handled](const VelkorReply &) { handled += QLatin1String("one"); });
        replies.otherwise([&handled](const VelkorReply &) { handled += QLatin1String("otherwise"); });
        replies.setGate([open](int) { return open; });
        TQSerialCueEntry *entry = request("AB", kind);
        QPointer<TQSerialCueEntry> alive(entry);
        replies.send(m_port, entry);
        replies.deliver(data, entry);
        QTEST(handled, "handled");
        // Freed whatever became of the answer.
        QVERIFY(!alive);
        QCOMPARE(replies.pending(), 0);
    }

    void failureReachesItsHandlerWithTheKind()
    {
        VelkorReplies replies;
        replies.setParser(&parse);
        QList<QPair<int, QString>> failures;
        replies.onFailure([&failures](int kind, const QString &error) {
            failures << qMakePair(kind, error);
        });
        TQSerialCueEntry *entry = request("AB", 7);
        QPointer<TQSerialCueEntry> alive(entry);
        replies.send(m_port, entry);
        replies.fail(entry, QStringLiteral("no valid answer received"));
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.at(0).first, 7);
        QCOMPARE(failures.at(0).second, QStringLiteral("no valid answer received"));
        QVERIFY(!alive);
    }

    // Several owners listen to one port: each handles only its own entries.
    void entriesOfOthersAreLeftAlone()
    {
        VelkorReplies replies;
        replies.setParser(&parse);
        int handled = 0;
        replies.otherwise([&handled](const VelkorReply &) { ++handled; });
        replies.onFailure([&handled](int, const QString &) { ++handled; });
        TQSerialCueEntry *foreign = request("AB", 1);
        m_port->addCue(foreign);
        QPointer<TQSerialCueEntry> alive(foreign);
        replies.deliver(QByteArray("AB01"), foreign);
        replies.fail(foreign, QString());
        replies.deliver(QByteArray("AB01"), nullptr);
        QCOMPARE(handled, 0);
        QVERIFY(alive);
    }

    TQSerialCueEntry *standing(const QByteArray &bytes, int kind)
    {
        TQSerialCueEntry *entry = request(bytes, kind);
        entry->setRepeatInterval(60000);
        return entry;
    }

    // A standing request stays with its owner between its replies, each
    // of which reaches the handler of its kind, until it is ended.
    void standingRequestStaysForItsNextReply()
    {
        VelkorReplies replies;
        replies.setParser(&parse);
        int handled = 0;
        replies.on(4, [&handled](const VelkorReply &reply) {
            QCOMPARE(reply.payload, QByteArray("12"));
            ++handled;
        });
        TQSerialCueEntry *entry = standing("AB", 4);
        QPointer<TQSerialCueEntry> alive(entry);
        replies.send(m_port, entry);
        replies.deliver(QByteArray("AB12"), entry);
        replies.deliver(QByteArray("AB12"), entry);
        QCOMPARE(handled, 2);
        QVERIFY(alive);
        QCOMPARE(replies.pending(), 1);
        replies.end(entry);
        QVERIFY(!alive);
        QCOMPARE(replies.pending(), 0);
        replies.deliver(QByteArray("AB12"), entry);
        QCOMPARE(handled, 2);
    }

    // A reply that no handler of its kind takes ends the standing request,
    // as a poll that no handler takes is not asked again; the reply goes
    // on as any other.
    void standingRequestEndsWithAReplyNoHandlerTakes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("handled");
        QTest::newRow("no handler of its own") << 9 << QByteArray("AB09") << true << "otherwise";
        QTest::newRow("no answer in the data") << 1 << QByteArray("XY01") << true << "";
        QTest::newRow("gate closed") << 1 << QByteArray("AB01") << false << "";
    }

    void standingRequestEndsWithAReplyNoHandlerTakes()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, data);
        QFETCH(bool, open);
        VelkorReplies replies;
        replies.setParser(&parse);
        QString handled;
        replies.on(1, [&handled](const VelkorReply &) { handled += QLatin1String("one"); });
        replies.otherwise([&handled](const VelkorReply &) { handled += QLatin1String("otherwise"); });
        replies.setGate([open](int) { return open; });
        TQSerialCueEntry *entry = standing("AB", kind);
        QPointer<TQSerialCueEntry> alive(entry);
        replies.send(m_port, entry);
        replies.deliver(data, entry);
        QTEST(handled, "handled");
        QVERIFY(!alive);
        QCOMPARE(replies.pending(), 0);
    }

    void standingRequestEndsWithItsFailure()
    {
        VelkorReplies replies;
        replies.setParser(&parse);
        int failures = 0;
        replies.onFailure([&failures](int, const QString &) { ++failures; });
        TQSerialCueEntry *entry = standing("AB", 7);
        QPointer<TQSerialCueEntry> alive(entry);
        replies.send(m_port, entry);
        replies.fail(entry, QStringLiteral("no valid answer received"));
        QCOMPARE(failures, 1);
        QVERIFY(!alive);
        QCOMPARE(replies.pending(), 0);
    }

    // finish() lets the turn under way come, and no other: a turn still
    // queued is answered once more; between turns, a reply already on its
    // way is the last, or none comes.
    void finishLetsOnlyTheTurnUnderWayCome_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<int>("replies");
        QTest::newRow("queued") << "queued" << 1;
        QTest::newRow("between turns, its reply on its way") << "reply on its way" << 1;
        QTest::newRow("between turns, its reply handled") << "reply handled" << 1;
    }

    void finishLetsOnlyTheTurnUnderWayCome()
    {
        QFETCH(QString, when);
        AnsweringPort port;
        VelkorReplies replies;
        replies.setParser(&parse);
        int handled = 0;
        replies.on(4, [&handled](const VelkorReply &) { ++handled; });
        QObject receiver;
        QObject::connect(&port, &TQSerialPort::dataReceived, &receiver,
                         [&replies](const QByteArray &data, const TQSerialCueEntry *entry) {
                             replies.deliver(data, entry);
                         });
        TQSerialCueEntry *entry = standing("AB", 4);
        QPointer<TQSerialCueEntry> alive(entry);
        if (when == QLatin1String("queued")) {
            // The demo port never serves its queue.
            replies.send(m_port, entry);
            replies.finish(entry);
            QVERIFY(alive);
            QCOMPARE(replies.pending(), 1);
            replies.deliver(QByteArray("AB01"), entry);
        } else {
            replies.send(&port, entry);
            // Its first turn served, and its next one an interval away;
            // the reply stays queued to this thread until events run.
            while (port.served.load() < 1)
                QThread::msleep(1);
            QVERIFY(port.holdsCues(&m_owner));
            if (when == QLatin1String("reply handled"))
                QTRY_COMPARE(handled, 1);
            replies.finish(entry);
            QVERIFY(!port.holdsCues(&m_owner));
        }
        QTRY_VERIFY(!alive);
        QTEST(handled, "replies");
        QCOMPARE(replies.pending(), 0);
        QCOMPARE(port.served.load(), when == QLatin1String("queued") ? 0 : 1);
    }

    void sendWithoutPortFreesTheEntry()
    {
        VelkorReplies replies;
        TQSerialCueEntry *entry = request("AB", 1);
        QPointer<TQSerialCueEntry> alive(entry);
        replies.send(nullptr, entry);
        QVERIFY(!alive);
        QCOMPARE(replies.pending(), 0);
        replies.send(m_port, nullptr);
        QCOMPARE(replies.pending(), 0);
    }
};

VELKOR_TEST_CORE_MAIN(TestVelkorReplies)
#include "tst_velkorreplies.moc"
