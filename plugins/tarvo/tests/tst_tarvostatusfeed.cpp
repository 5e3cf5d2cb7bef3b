#include <Tarvo/tarvostatusfeed.h>

#include <velkortest.h>

// The device's menu status: every record to every listener of all
// records, and a record of a device inside its menu to the setup pages
// unless the start page holds it.
class TestTarvoStatusFeed : public QObject
{
    Q_OBJECT

private slots:
    void recordsAndTheHoldRule_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("toSetupPages");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("inMenu");
        QTest::addColumn<int>("menuType");
        QTest::addColumn<int>("menuPoint");
        QTest::addColumn<int>("sticks");
        QTest::addColumn<int>("firstStick");
        const QByteArray ready = QByteArray::fromHex("200010000501");
        const QByteArray inMenu = QByteArray::fromHex("21020701ff38");
        // Stick 0 at -200 (ff38).
        QTest::newRow("ready") << ready << false << false << true << false << 0 << 0 << 0 << 0;
        QTest::newRow("in a menu") << inMenu << false << true << false << true << 2 << 7 << 1
                                   << -200;
        QTest::newRow("in a menu, held") << inMenu << true << false << false << true << 2 << 7
                                         << 1 << -200;
        QTest::newRow("two sticks") << QByteArray::fromHex("210209010064ff9c") << false << true
                                    << false << true << 2 << 9 << 2 << 100;
        QTest::newRow("power-up") << QByteArray::fromHex("00") << false << false << false
                                  << false << 0 << 0 << 0 << 0;
        QTest::newRow("in a menu, point missing") << QByteArray::fromHex("21") << false << true
                                                  << false << true << 0 << 0 << 0 << 0;
    }
    void recordsAndTheHoldRule()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, held);
        QFETCH(bool, toSetupPages);
        QFETCH(bool, ready);
        QFETCH(bool, inMenu);
        QFETCH(int, menuType);
        QFETCH(int, menuPoint);
        QFETCH(int, sticks);
        QFETCH(int, firstStick);
        TarvoStatusFeed feed;
        feed.setHolder([held] { return held; });
        QSignalSpy all(&feed, &TarvoStatusFeed::statusChanged);
        QSignalSpy setup(&feed, &TarvoStatusFeed::menuRecord);
        feed.take(record);
        QCOMPARE(all.count(), 1);
        QCOMPARE(all.at(0).at(0).toByteArray(), record);
        QCOMPARE(setup.count(), toSetupPages ? 1 : 0);
        if (toSetupPages)
            QCOMPARE(setup.at(0).at(0).toByteArray(), record);
        QVERIFY(feed.hasStatus());
        QCOMPARE(feed.record(), record);
        QCOMPARE(feed.isReady(), ready);
        QCOMPARE(feed.isInMenu(), inMenu);
        QCOMPARE(int(feed.menuPoint().first), menuType);
        QCOMPARE(int(feed.menuPoint().second), menuPoint);
        // Only a record of a device inside its menu holds sticks, and no
        // more than its length gives.
        QCOMPARE(feed.hasSticks(sticks), inMenu);
        QVERIFY(!feed.hasSticks(sticks + 1));
        QCOMPARE(int(feed.stick(0)), firstStick);
    }

    // The start page decides on the record it has just seen: a holder that
    // changes its mind while handling the record is asked after it did.
    void holderAskedAfterTheStartPageSawTheRecord()
    {
        TarvoStatusFeed feed;
        bool onScreen = false;
        feed.setHolder([&] { return onScreen; });
        QObject::connect(&feed, &TarvoStatusFeed::statusChanged, &feed,
                         [&] { onScreen = true; });
        QSignalSpy setup(&feed, &TarvoStatusFeed::menuRecord);
        feed.take(QByteArray::fromHex("21020701"));
        QCOMPARE(setup.count(), 0);
    }

    // An empty answer reaches the listeners of every record (as the
    // device's own signal did) but changes nothing kept.
    void emptyRecordKeepsTheLastOne()
    {
        TarvoStatusFeed feed;
        QSignalSpy all(&feed, &TarvoStatusFeed::statusChanged);
        QSignalSpy setup(&feed, &TarvoStatusFeed::menuRecord);
        feed.take(QByteArray::fromHex("21020701"));
        feed.take(QByteArray());
        QCOMPARE(all.count(), 2);
        QCOMPARE(setup.count(), 1);
        QVERIFY(feed.isInMenu());
        QCOMPARE(feed.record(), QByteArray::fromHex("21020701"));
    }

    void accessIsWhatTheStartPageSays()
    {
        TarvoStatusFeed feed;
        QVERIFY(!feed.pagesAccessible());
        feed.setPagesAccessible(true);
        QVERIFY(feed.pagesAccessible());
        QVERIFY(!feed.hasStatus());
        QVERIFY(!feed.isReady());
        QVERIFY(!feed.isInMenu());
    }
};

VELKOR_TEST_CORE_MAIN(TestTarvoStatusFeed)
#include "tst_tarvostatusfeed.moc"
