#include <Velkor/velkorpagehost.h>
#include <Velkor/velkorview.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCom/tqdummyport.h>

#include <testdevice.h>

#include <QTimer>

#include <velkortest.h>

namespace {

// A page that counts its initialisations.
class CountingPage : public VelkorView
{
public:
    explicit CountingPage(VelkorDevice *device)
        : VelkorView(device)
    {
    }
    void init() override { ++inits; }
    int inits = 0;
};

} // namespace

// A device's pages made over several turns of the event loop: each step in
// a turn of its own, all of them at once for whoever asks early, and the
// pages' initialisation only once every page exists.
class TestVelkorPageHost : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        TestPlugin plugin;
        TQDummyPort port{nullptr};
        TestDevice device{&plugin, &port};
        QStringList log;
        QList<CountingPage *> pages;

        // Three pages, each made by a step that logs it.
        VelkorPageHost *hostOfThree()
        {
            auto *host = new VelkorPageHost;
            for (int i = 1; i <= 3; ++i)
                host->add([this, i] {
                    log << QStringLiteral("page %1").arg(i);
                    auto *page = new CountingPage(&device);
                    pages << page;
                    device.appendView(page, QStringLiteral("Page %1").arg(i));
                });
            return host;
        }
    };

private slots:
    void onePagePerTurn()
    {
        Fixture f;
        VelkorPageHost *host = f.hostOfThree();
        QSignalSpy ready(host, &VelkorPageHost::ready);
        f.device.setPageHost(host);
        QVERIFY(f.log.isEmpty());
        QVERIFY(!host->isReady());
        // A turn queued behind the first step runs before the second one.
        QTimer::singleShot(0, [&] { f.log << QStringLiteral("other work"); });
        QVERIFY(ready.wait(2000));
        QCOMPARE(f.log, (QStringList{"page 1", "other work", "page 2", "page 3"}));
        QCOMPARE(ready.count(), 1);
        QCOMPARE(f.device.viewModel()->rowCount(), 3);
    }

    // Each way of asking for the pages early gets all of them, in order.
    void askedEarlyMakesEveryPage_data()
    {
        QTest::addColumn<int>("ask");
        QTest::newRow("views") << 0;
        QTest::newRow("view model") << 1;
        QTest::newRow("override view") << 2;
    }
    void askedEarlyMakesEveryPage()
    {
        QFETCH(int, ask);
        Fixture f;
        VelkorPageHost *host = f.hostOfThree();
        f.device.setPageHost(host);
        if (ask == 0)
            QCOMPARE(f.device.views().size(), 3);
        else if (ask == 1)
            QCOMPARE(f.device.viewModel()->rowCount(), 3);
        else
            f.device.overrideView();
        QCOMPARE(f.log, (QStringList{"page 1", "page 2", "page 3"}));
        QVERIFY(host->isReady());
        // Nothing is made twice when the turns come.
        QSignalSpy ready(host, &VelkorPageHost::ready);
        bool turned = false;
        QTimer::singleShot(0, [&] { turned = true; });
        QTRY_VERIFY(turned);
        QCOMPARE(f.log.size(), 3);
        QCOMPARE(ready.count(), 0);
    }

    // Asked to initialise its pages while some are still to be made (the
    // device's features can answer before), the device initialises every
    // page once, after the last is made; asked twice meanwhile, still once.
    void initialisationWaitsForTheLastPage()
    {
        Fixture f;
        VelkorPageHost *host = f.hostOfThree();
        QSignalSpy ready(host, &VelkorPageHost::ready);
        f.device.setPageHost(host);
        f.device.initializeViews();
        f.device.initializeViews();
        QVERIFY(f.pages.isEmpty());
        QVERIFY(ready.wait(2000));
        QCOMPARE(f.pages.size(), 3);
        for (CountingPage *page : qAsConst(f.pages))
            QCOMPARE(page->inits, 1);
        // Once they exist, it initialises at once.
        f.device.initializeViews();
        for (CountingPage *page : qAsConst(f.pages))
            QCOMPARE(page->inits, 2);
    }

    void workWaitsForThePages()
    {
        Fixture f;
        VelkorPageHost *host = f.hostOfThree();
        f.device.setPageHost(host);
        int seenPages = -1;
        f.device.whenPagesReady([&] { seenPages = f.pages.size(); });
        QCOMPARE(seenPages, -1);
        host->finish();
        QCOMPARE(seenPages, 3);
        // Once ready, work runs at once.
        int again = -1;
        f.device.whenPagesReady([&] { again = f.pages.size(); });
        QCOMPARE(again, 3);
    }
};

QTEST_MAIN(TestVelkorPageHost)
#include "tst_velkorpagehost.moc"
