#include <Velkor/velkorreplies.h>

#include <TQCom/tqdummyport.h>
#include <TQCom/tqserialcueentry.h>

#include <QPointer>

#include <velkortest.h>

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
