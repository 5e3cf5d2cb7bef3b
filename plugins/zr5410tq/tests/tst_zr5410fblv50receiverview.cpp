// The ZR5410TQ "Control setup" page against a simulated controller over a
// pseudo-terminal, through the device and its overview's relay of the menu
// records: the channels and skips as the controller reports them, Skip
// outside the menu, the teach run of points (1, 0) and (1, 1), skips
// during the run, leaving the menu when the page goes, and records,
// values and refusals that must change nothing.
#include "zr5410pagerig.h"

#include <ZR5410TQ/zr5410receiverview.h>

#include <velkortest.h>

#include <QPushButton>
#include <QTest>

#include <map>
#include <memory>

using namespace ZR5410PageTest;

namespace {

using ReceiverRig = Rig<ZR5410FblV50ReceiverView>;

constexpr char IdleStyle[] = "color: rgb(0, 0, 0); background-color: rgb(255, 255, 255);";
constexpr char WaitingStyle[] = "color: rgb(0, 0, 0); background-color: rgb(0, 255, 170);";

void prepare(TarvoSimulator &device)
{
    TarvoSimulator::Parameter channel = ZR5410Simulator::parameterFor(2017);
    channel.value = 3;
    device.setParameter(2017, channel);
    channel.value = 5;
    device.setParameter(2018, channel);
    TarvoSimulator::Parameter skipped = ZR5410Simulator::parameterFor(2500);
    skipped.value = 0;
    device.setParameter(2500, skipped);
}

} // namespace

class TestZR5410FblV50ReceiverView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void showsChannelsAndSkips_data();
    void showsChannelsAndSkips();
    void hidesRowsOfMissingFeatures_data();
    void hidesRowsOfMissingFeatures();
    void skipOutsideMenuWritesItsBit_data();
    void skipOutsideMenuWritesItsBit();
    void refusedSkipKeepsTheChannel();
    void teachWalksThePoints_data();
    void teachWalksThePoints();
    void skipDuringTeach();
    void teachForgetsAnEarlierSkipRequest();
    void badRecordsChangeNothing();
    void hidingThePageLeavesTheMenuOnce();
    void refusedEnterWritesNothing();

private:
    // One rig per feature word, made on first use; each test gets it back
    // with the controller's values as prepare() sets them, outside the
    // menu, the page re-initialised and the request log empty.
    ReceiverRig *rig(quint16 features = AllFeatures);
    // Shows the page again as the window does (update(0) runs init) and
    // waits until it shows the controller's channels.
    bool reload(ReceiverRig &r);

    std::map<quint16, std::unique_ptr<ReceiverRig>> m_rigs;
};

ReceiverRig *TestZR5410FblV50ReceiverView::rig(quint16 features)
{
    auto &made = m_rigs[features];
    if (!made)
        made = std::make_unique<ReceiverRig>(features, &prepare);
    if (!made->page)
        return nullptr;
    ReceiverRig &r = *made;
    prepare(r.bench.device);
    r.bench.device.setRefusedIds({});
    r.bench.device.setMenuAnswer(MenuEnter, TarvoSimulator::MenuAccepted);
    if (!r.page->isVisible()) {
        r.page->setFocus();
        r.page->show();
    }
    if (!r.overviewActive(false))
        return nullptr;
    if (r.app->isInMenu())
        r.app->sendExitMenu();
    if (!r.at(0, 0) || !reload(r) || !r.settle())
        return nullptr;
    return made.get();
}

bool TestZR5410FblV50ReceiverView::reload(ReceiverRig &r)
{
    QSignalSpy values(r.app.data(), &TarvoFblApp::valueChanged);
    r.page->update(QVariant(0));
    return waitUntil([&] {
        for (const QList<QVariant> &arguments : values) {
            if (arguments.at(0).toUInt() == 2500)
                return true;
        }
        return false;
    });
}

void TestZR5410FblV50ReceiverView::init()
{
    QApplication::setActiveWindow(nullptr);
}

void TestZR5410FblV50ReceiverView::cleanupTestCase()
{
    m_rigs.clear();
}

void TestZR5410FblV50ReceiverView::showsChannelsAndSkips_data()
{
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QString>("governor");
    QTest::addColumn<bool>("governorSkip");
    QTest::addColumn<QString>("attitude");
    QTest::addColumn<bool>("attitudeSkip");

    QTest::newRow("nothing skipped") << 0 << "4" << true << "6" << true;
    QTest::newRow("attitude control skipped") << 1 << "4" << true << "-" << false;
    QTest::newRow("governor skipped") << 2 << "-" << false << "6" << true;
    QTest::newRow("both skipped") << 3 << "-" << false << "-" << false;
    // Bit 2 (banks in use) is no function of this page.
    QTest::newRow("banks only") << 4 << "4" << true << "6" << true;
}

// The channels counted from 1; a skipped function reads "-" without Skip.
void TestZR5410FblV50ReceiverView::showsChannelsAndSkips()
{
    QFETCH(int, skipped);
    QFETCH(QString, governor);
    QFETCH(bool, governorSkip);
    QFETCH(QString, attitude);
    QFETCH(bool, attitudeSkip);

    ReceiverRig *r = rig();
    QVERIFY(r);
    r->store(2500, skipped);
    QVERIFY(reload(*r));
    QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_governor"), governor, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_attitudeControl"), attitude, 20000);
    QCOMPARE(r->widget<QPushButton>("pb_governor")->isVisible(), governorSkip);
    QCOMPARE(r->widget<QPushButton>("pb_attitudeControl")->isVisible(), attitudeSkip);
    QCOMPARE(r->widget<QWidget>("frm_governor")->styleSheet(), QString::fromLatin1(IdleStyle));
    // Showing what the controller holds writes nothing back.
    QVERIFY(r->flush());
    QVERIFY(r->writes().isEmpty());
}

void TestZR5410FblV50ReceiverView::hidesRowsOfMissingFeatures_data()
{
    QTest::addColumn<int>("features");
    QTest::addColumn<bool>("governorRow");
    QTest::addColumn<bool>("attitudeRow");

    QTest::newRow("both") << int(AllFeatures) << true << true;
    QTest::newRow("governor only") << int(FeatureGovernor) << true << false;
    QTest::newRow("rescue and banks only") << int(FeatureRescueBanks) << false << true;
}

void TestZR5410FblV50ReceiverView::hidesRowsOfMissingFeatures()
{
    QFETCH(int, features);
    QFETCH(bool, governorRow);
    QFETCH(bool, attitudeRow);

    ReceiverRig *r = rig(quint16(features));
    QVERIFY(r);
    for (const char *name : {"label_117", "frm_governor", "pb_governor"})
        QVERIFY2(r->widget<QWidget>(name)->isVisible() == governorRow, name);
    for (const char *name : {"label_124", "frm_attitudeControl", "pb_attitudeControl"})
        QVERIFY2(r->widget<QWidget>(name)->isVisible() == attitudeRow, name);
}

void TestZR5410FblV50ReceiverView::skipOutsideMenuWritesItsBit_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("label");

    // The banks bit the controller reported stays set.
    QTest::newRow("governor") << "pb_governor" << 6 << "lbl_governor";
    QTest::newRow("attitude control") << "pb_attitudeControl" << 5 << "lbl_attitudeControl";
}

void TestZR5410FblV50ReceiverView::skipOutsideMenuWritesItsBit()
{
    QFETCH(QString, button);
    QFETCH(int, written);
    QFETCH(QString, label);

    ReceiverRig *r = rig();
    QVERIFY(r);
    r->store(2500, 4);
    QVERIFY(reload(*r));
    QVERIFY(r->settle());
    auto *skip = r->widget<QPushButton>(button.toLatin1().constData());
    QTRY_VERIFY(skip->isVisible());
    skip->click();
    QTRY_COMPARE_WITH_TIMEOUT(r->writes().size(), 1, 20000);
    QCOMPARE(r->writes().first(), writeOf(2500, written));
    // The controller's acknowledgement marks the row skipped.
    QTRY_COMPARE_WITH_TIMEOUT(r->text(label.toLatin1().constData()), QStringLiteral("-"), 20000);
    QVERIFY(!skip->isVisible());
    QVERIFY(r->trail().isEmpty());
}

// A write the controller refuses leaves the row as the controller holds
// it: the channel with its Skip button.
void TestZR5410FblV50ReceiverView::refusedSkipKeepsTheChannel()
{
    ReceiverRig *r = rig();
    QVERIFY(r);
    r->bench.device.setRefusedIds({2500});
    QSignalSpy refused(r->app.data(), &VelkorDevice::writeRefused);
    auto *skip = r->widget<QPushButton>("pb_governor");
    QTRY_VERIFY(skip->isVisible());
    skip->click();
    QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, 20000);
    QVERIFY(r->flush());
    QCOMPARE(r->bench.device.parameter(2500).value, 0);
    QCOMPARE(r->held(2500), 0);
    QCOMPARE(r->text("lbl_governor"), QStringLiteral("4"));
    QVERIFY(skip->isVisible());
    QCOMPARE(r->writes().size(), 1);
}

void TestZR5410FblV50ReceiverView::teachWalksThePoints_data()
{
    QTest::addColumn<int>("features");
    QTest::addColumn<QStringList>("trail");
    QTest::addColumn<bool>("reread");

    QTest::newRow("both functions") << int(AllFeatures) << QStringList{"E1.0", "E1.1", "X"}
                                    << false;
    QTest::newRow("without rescue and banks") << int(FeatureGovernor)
                                              << QStringList{"E1.0", "X"} << true;
}

// Teach enters (1, 0); FF reads "Move stick!" on green with Skip; the
// channel found is shown counted from 1, then the run goes on at (1, 1)
// when the device has the function, or the menu is left, the values read
// again and the window sent back to the overview. A run that ends at
// (1, 1) leaves the menu and reads nothing: the page shows the channel the
// record gave until it is shown again.
void TestZR5410FblV50ReceiverView::teachWalksThePoints()
{
    QFETCH(int, features);
    QFETCH(QStringList, trail);
    QFETCH(bool, reread);

    ReceiverRig *r = rig(quint16(features));
    QVERIFY(r);
    QVERIFY(r->flush());
    r->bench.device.clearRequests();
    QSignalSpy back(r->page.data(), &VelkorView::backToOverview);
    r->widget<QPushButton>("pb_startScan")->click();
    QVERIFY(r->at(1, 0));
    QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_governor"), QStringLiteral("Move stick!"), 20000);
    QCOMPARE(r->widget<QWidget>("frm_governor")->styleSheet(), QString::fromLatin1(WaitingStyle));
    QVERIFY(r->widget<QPushButton>("pb_governor")->isVisible());
    QCOMPARE(r->text("lbl_attitudeControl"), QString());

    r->bench.device.moveStick(2);
    QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_governor"), QStringLiteral("3"), 20000);
    QCOMPARE(r->widget<QWidget>("frm_governor")->styleSheet(), QString::fromLatin1(IdleStyle));

    if (features & FeatureRescueBanks) {
        // The function is done: no Skip while the run goes on.
        QVERIFY(!r->widget<QPushButton>("pb_governor")->isVisible());
        QVERIFY(r->at(1, 1));
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_attitudeControl"), QStringLiteral("Move stick!"),
                                  20000);
        QCOMPARE(r->widget<QWidget>("frm_attitudeControl")->styleSheet(),
                 QString::fromLatin1(WaitingStyle));
        QVERIFY(back.isEmpty());
        r->bench.device.moveStick(7);
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_attitudeControl"), QStringLiteral("8"), 20000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(back.count(), 1, 20000);
    QVERIFY(r->at(0, 0));
    if (reread) {
        // The values are read again, and show what the controller now holds.
        QTRY_VERIFY_WITH_TIMEOUT(r->bench.device.readCount(2017) >= 1
                                     && r->bench.device.readCount(2018) >= 1
                                     && r->bench.device.readCount(2500) >= 1,
                                 20000);
        QVERIFY(r->flush());
        QCOMPARE(r->held(2017), 2);
        QCOMPARE(r->text("lbl_governor"), QStringLiteral("3"));
        // Read again, the channel is offered for Skip as any other.
        QVERIFY(r->widget<QPushButton>("pb_governor")->isVisible());
    } else {
        QVERIFY(r->flush());
        for (const quint16 id : {quint16(2017), quint16(2018), quint16(2500)})
            QCOMPARE(r->bench.device.readCount(id), 0);
        QCOMPARE(r->text("lbl_governor"), QStringLiteral("3"));
        QCOMPARE(r->text("lbl_attitudeControl"), QStringLiteral("8"));
        QVERIFY(!r->widget<QPushButton>("pb_governor")->isVisible());
    }
    QCOMPARE(r->trail(), trail);
    // The page writes nothing during the run: the controller keeps the
    // channels itself.
    QVERIFY(r->writes().isEmpty());
    QCOMPARE(back.count(), 1);
}

// Skip inside the menu is a request the function's next record takes:
// "-", and the run moves on; nothing is written, and nothing read brings
// the channel the controller keeps back onto the page.
void TestZR5410FblV50ReceiverView::skipDuringTeach()
{
    ReceiverRig *r = rig();
    QVERIFY(r);
    QVERIFY(r->flush());
    r->bench.device.clearRequests();
    QSignalSpy back(r->page.data(), &VelkorView::backToOverview);
    r->widget<QPushButton>("pb_startScan")->click();
    QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_governor"), QStringLiteral("Move stick!"), 20000);
    QTRY_VERIFY(r->app->isInMenu());
    r->widget<QPushButton>("pb_governor")->click();
    QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_governor"), QStringLiteral("-"), 20000);
    QVERIFY(r->at(1, 1));
    QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_attitudeControl"), QStringLiteral("Move stick!"),
                              20000);
    r->widget<QPushButton>("pb_attitudeControl")->click();
    QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_attitudeControl"), QStringLiteral("-"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(back.count(), 1, 20000);
    QVERIFY(r->at(0, 0));
    QCOMPARE(r->trail(), (QStringList{"E1.0", "E1.1", "X"}));
    QVERIFY(r->flush());
    QVERIFY(r->writes().isEmpty());
    for (const quint16 id : {quint16(2017), quint16(2018), quint16(2500)})
        QCOMPARE(r->bench.device.readCount(id), 0);
    QCOMPARE(r->text("lbl_governor"), QStringLiteral("-"));
    QCOMPARE(r->text("lbl_attitudeControl"), QStringLiteral("-"));
}

// A skip requested in an earlier run that ended before a record took it
// (the page was shown anew) never skips a function of the next run.
void TestZR5410FblV50ReceiverView::teachForgetsAnEarlierSkipRequest()
{
    ReceiverRig *r = rig();
    QVERIFY(r);
    r->widget<QPushButton>("pb_startScan")->click();
    QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_governor"), QStringLiteral("Move stick!"), 20000);
    QTRY_VERIFY(r->app->isInMenu());
    // The request and, before any record takes it, the page shown anew.
    r->widget<QPushButton>("pb_governor")->click();
    r->page->update(QVariant(0));
    QVERIFY(r->at(0, 0));
    r->widget<QPushButton>("pb_startScan")->click();
    QVERIFY(r->at(1, 0));
    QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_governor"), QStringLiteral("Move stick!"), 20000);
    // Several records later the function still waits for its stick.
    const int polls = r->bench.device.requestCount(CommandMenu);
    QTRY_VERIFY_WITH_TIMEOUT(r->bench.device.requestCount(CommandMenu) > polls + 4, 20000);
    QCOMPARE(r->text("lbl_governor"), QStringLiteral("Move stick!"));
    QCOMPARE(r->bench.device.menuPoint(), qMakePair(quint8(1), quint8(0)));
    r->page->update(QVariant(0));
    QVERIFY(r->at(0, 0));
}

// Records of another menu, of another point, too short or empty change
// nothing; a channel beyond every receiver (0xFE) is what the controller
// reported and is taken as any other, without a crash: a signed byte, -2,
// shown counted from 1.
void TestZR5410FblV50ReceiverView::badRecordsChangeNothing()
{
    ReceiverRig *r = rig();
    QVERIFY(r);
    r->widget<QPushButton>("pb_startScan")->click();
    QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_governor"), QStringLiteral("Move stick!"), 20000);
    QVERIFY(r->settle());
    const int polls = r->bench.device.requestCount(CommandMenu);
    r->bench.device.queueStatusRecords({QByteArray::fromHex("21020002"),
                                        QByteArray::fromHex("210100"),
                                        QByteArray::fromHex("2101"), QByteArray(),
                                        QByteArray::fromHex("21010502"),
                                        QByteArray::fromHex("2001000205")});
    QTRY_VERIFY_WITH_TIMEOUT(r->bench.device.requestCount(CommandMenu) > polls + 8, 20000);
    QVERIFY(r->flush());
    QCOMPARE(r->text("lbl_governor"), QStringLiteral("Move stick!"));
    QCOMPARE(r->text("lbl_attitudeControl"), QString());
    QCOMPARE(r->trail(), QStringList());
    QVERIFY(r->writes().isEmpty());

    r->bench.device.queueStatusRecords({QByteArray::fromHex("210100FE")});
    QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_governor"), QStringLiteral("-1"), 20000);
    QVERIFY(r->at(1, 1));
    r->page->update(QVariant(0));
    QVERIFY(r->at(0, 0));
    QVERIFY(r->writes().isEmpty());
}

// Hidden while it holds the controller in its receiver menu (another page
// opened, the window closed), the page sends the exit request once; shown
// again, it reads the values again.
void TestZR5410FblV50ReceiverView::hidingThePageLeavesTheMenuOnce()
{
    ReceiverRig *r = rig();
    QVERIFY(r);
    r->widget<QPushButton>("pb_startScan")->click();
    QVERIFY(r->at(1, 0));
    r->page->hide();
    QVERIFY(r->at(0, 0));
    r->page->removeFocus();
    QVERIFY(r->flush());
    QCOMPARE(r->trail(), (QStringList{"E1.0", "X"}));
    r->page->setFocus();
    r->page->show();
    QVERIFY(reload(*r));
    QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_governor"), QStringLiteral("4"), 20000);
    QCOMPARE(r->trail(), (QStringList{"E1.0", "X"}));
}

// A controller that refuses to enter its menu relays no in-menu record:
// the page waits, writes nothing, and shows the values again when it is
// shown anew.
void TestZR5410FblV50ReceiverView::refusedEnterWritesNothing()
{
    ReceiverRig *r = rig();
    QVERIFY(r);
    r->bench.device.setMenuAnswer(MenuEnter, TarvoSimulator::MenuRefused);
    QSignalSpy back(r->page.data(), &VelkorView::backToOverview);
    r->widget<QPushButton>("pb_startScan")->click();
    QVERIFY(r->flush());
    const int polls = r->bench.device.requestCount(CommandMenu);
    QTRY_VERIFY_WITH_TIMEOUT(r->bench.device.requestCount(CommandMenu) > polls + 3, 20000);
    QVERIFY(!r->app->isInMenu());
    QVERIFY(back.isEmpty());
    QVERIFY(r->writes().isEmpty());
    r->bench.device.setMenuAnswer(MenuEnter, TarvoSimulator::MenuAccepted);
    QVERIFY(reload(*r));
    QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_governor"), QStringLiteral("4"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_attitudeControl"), QStringLiteral("6"), 20000);
}

VELKOR_TEST_MAIN(TestZR5410FblV50ReceiverView)
#include "tst_zr5410fblv50receiverview.moc"
