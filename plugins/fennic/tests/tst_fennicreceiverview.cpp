#include "fennictestbench.h"
#include "pagetestsupport.h"

#include <Fennic/fennicapp.h>
#include <Fennic/fennicreceiverviews.h>

#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvoreceiverwalk.h>

#include <TQCom/tqdummyport.h>

#include <velkortest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>

#include <map>
#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

namespace {

using W = TarvoReceiverWalk;

const char Waiting[] = "color: rgb(0, 0, 0); background-color: rgb(0, 255, 170);";
const char Red[] = "background-color: rgb(255, 20, 0); color: rgb(255, 255, 255);";
const char Blue[] = "background-color: rgb(0, 20, 255); color: rgb(255, 255, 255);";
const char Violet[] = "background-color: rgb(220, 120, 220); color: rgb(255, 255, 255);";
const char White[] = "background-color: rgb(255, 255, 255);";

const QList<quint16> reloadIds = {2010, 2011, 2012, 2013, 2014, 2015, 2018, 2500, 2050};

// A simulated Fennic controller of one edition and feature word, loaded,
// with its "Control setup" page shown in a window of its own. Whether the
// overview relays the menu records is each test's to say: it hands them on
// only while its own window is not the active one.
struct Rig
{
    Rig(bool corax, quint16 features)
    {
        if (corax) {
            bench.device.setFirmware(2005, 1, 6);
            // The edition teaches six functions, Rescue/Stabilisation
            // (2018) the last, at point 6.
            bench.device.setTeachPoints({{1, 2010}, {2, 2011}, {3, 2012}, {4, 2013}, {5, 2014},
                                         {6, 2018}});
        }
        bench.device.setFeatureWord(features);
        restore();
        app = bench.discoverLoaded();
        page = app ? app->views().value(FennicApp::FennicControlRow) : nullptr;
        if (page) {
            page->resize(420, 900);
            page->show();
        }
    }
    ~Rig()
    {
        // The pages are the device's: hidden, not deleted, before it goes.
        if (page)
            page->hide();
        if (app && app->statusOverview())
            app->statusOverview()->hide();
    }

    // The controller's receiver setup as every test starts from it: SPPM,
    // channels 1 to 7, failsafe -120, nothing skipped, a receiver that
    // scans as a data signal (code 2) and stores channels 0 to 8.
    void restore()
    {
        TarvoSimulator &device = bench.device;
        device.setParameter(2000, {0, 20, 0, 3});
        for (quint16 i = 0; i < 6; ++i)
            device.setParameter(quint16(2010 + i), {0, 17, 0, i});
        device.setParameter(2018, {0, 17, 0, 6});
        device.setParameter(2050, {-32768, 65535, 0, -120});
        device.setParameter(2500, {0, 255, 0, 0});
        device.setRefusedIds({});
        device.setReceiver(2);
        device.setTeachChannels({});
        // A point whose stick the test moves answers it at the first poll:
        // each point of a run costs one status poll, not two. Points
        // without a channel answer FF until the test moves their stick.
        device.setStickDelay(0);
        device.setThrottlePosition(-120);
        device.setMenuAnswer(MenuEnter, TarvoSimulator::MenuAccepted);
        device.setMenuAnswer(MenuStick, TarvoSimulator::MenuAccepted);
        device.clearMenuPointRecord(1, 0);
    }

    bool overviewActive(bool active)
    {
        QWidget *overview = app->statusOverview();
        if (!active) {
            overview->hide();
            return !overview->isVisible();
        }
        overview->show();
        QApplication::setActiveWindow(overview);
        return waitUntil([&] { return overview->isActiveWindow(); });
    }

    QString text(const char *name) const
    {
        auto *label = child<QLabel>(page, name);
        return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
    }
    QString style(const char *name) const { return widget(name)->styleSheet(); }
    QAbstractButton *button(const char *name) const { return child<QAbstractButton>(page, name); }
    QWidget *widget(const char *name) const { return child<QWidget>(page, name); }
    QString centerPage() const
    {
        return child<QStackedWidget>(page, "centerStack")->currentWidget()->objectName();
    }
    QStringList trail() const { return menuTrail(bench.device); }
    QList<TarvoSimulator::Request> writes() const
    {
        return bench.device.requests(CommandWriteValue);
    }
    bool readAll(int times = 1) const
    {
        for (quint16 id : reloadIds) {
            if (bench.device.readCount(id) < times)
                return false;
        }
        return true;
    }
    // Shows the page again, as the window does, and waits for its values
    // (FunctionSkipped comes after the channels).
    bool reload()
    {
        bench.device.clearRequests();
        page->update(QVariant(0));
        const auto *receiverPage = qobject_cast<TarvoReceiverPage *>(page);
        return waitUntil([&] { return readAll() && receiverPage->walk().skipKnown(); });
    }
    // A fresh start: outside the menu, the values read, the log empty.
    bool reset()
    {
        restore();
        if (!overviewActive(false) || !reload())
            return false;
        if (!waitUntil([&] { return !app->isInMenu(); }))
            return false;
        // Reads of the reload still on their way are not the test's: the
        // barrier is answered after them.
        if (!passBarrier(app))
            return false;
        bench.device.clearRequests();
        return true;
    }
    int statusPolls() const
    {
        int polls = 0;
        for (const TarvoSimulator::Request &request : bench.device.requests(CommandMenu)) {
            if (request.payload.startsWith(char(MenuStatusPoll)))
                ++polls;
        }
        return polls;
    }
    // Waits until the controller has received a status poll sent after now
    // and the device has handled the answers to it and to everything queued
    // before it (the barrier): whatever the page does on the next record of
    // the controller's menu point, it has done.
    bool nextRecordHandled()
    {
        const int polls = statusPolls();
        return waitUntil([&] { return statusPolls() > polls; }, 10000) && passBarrier(app);
    }
    // A scan run to its end, and the page's values read again after it (the
    // page reads them 500 ms after the scan), so that those reads race
    // nothing the test does next.
    bool scan(const char *question = "frm_functionAssign_dialog_2")
    {
        const int reloads = bench.device.readCount(2050);
        button("pb_scanInputType")->click();
        return waitUntil([&] { return centerPage() == QLatin1String(question); })
               && waitUntil([&] { return bench.device.readCount(2050) > reloads; }, 10000)
               && passBarrier(app);
    }

    FennicTestBench bench;
    QPointer<TarvoFblv50App> app;
    QPointer<VelkorView> page;
};

} // namespace

class TestFennicReceiverView : public QObject
{
    Q_OBJECT

    std::map<std::pair<bool, int>, std::unique_ptr<Rig>> m_rigs;

    Rig *rig(bool corax = false, quint16 features = FeatureGovernor | FeatureRescueBanks)
    {
        auto &made = m_rigs[{corax, features}];
        if (!made)
            made = std::make_unique<Rig>(corax, features);
        if (!made->page || !made->reset())
            return nullptr;
        return made.get();
    }

    // The rows of a table that only show values share the rig of the row
    // before them as it is: only the first row of a rig starts it afresh.
    std::pair<bool, int> m_rowKey{false, -1};
    Rig *m_rowRig = nullptr;
    Rig *rowRig(bool corax, quint16 features)
    {
        const std::pair<bool, int> key{corax, features};
        if (key != m_rowKey || !m_rowRig || !m_rowRig->page) {
            m_rowRig = rig(corax, features);
            m_rowKey = key;
        }
        return m_rowRig;
    }

private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }
    void cleanupTestCase() { m_rigs.clear(); }

    // The stored setup as the controller reports it: channels counted from
    // 1, the failsafe as a signed 16-bit number, the input type by its
    // table; FunctionSkipped counts the throttle skipped with both bits.
    void storedSetup_data()
    {
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QString>("throttle");
        QTest::addColumn<bool>("throttleSkip");
        QTest::addColumn<QString>("attitude");
        QTest::addColumn<bool>("attitudeSkip");
        QTest::newRow("nothing") << 0x00 << "6" << true << "7" << true;
        QTest::newRow("0x04 alone") << 0x04 << "6" << true << "7" << true;
        QTest::newRow("0x10 alone") << 0x10 << "6" << true << "7" << true;
        QTest::newRow("throttle") << 0x14 << "-" << false << "7" << true;
        QTest::newRow("attitude") << 0x01 << "6" << true << "-" << false;
        QTest::newRow("both, unknown bits") << 0xF5 << "-" << false << "-" << false;
    }
    void storedSetup()
    {
        QFETCH(int, skipped);
        Rig *r = rig();
        QVERIFY(r);
        QCOMPARE(r->page->objectName(), QStringLiteral("FennicV50ReceiverSetupWidget"));
        QCOMPARE(QString::fromLatin1(r->page->metaObject()->className()),
                 QStringLiteral("Fennicv50ReceiverView"));
        QCOMPARE(r->text("lbl_inputType"), QStringLiteral("SPPM"));
        QCOMPARE(r->style("frm_inputType"), QString::fromLatin1(Blue));
        r->bench.device.setParameter(2500, {0, 255, 0, skipped});
        r->bench.device.setParameter(2050, {-32768, 65535, 0, 65535});
        QVERIFY(r->reload());
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_throttleFailsafe"), QStringLiteral("-1"), 10000);
        QCOMPARE(r->text("lbl_collective"), QStringLiteral("1"));
        QCOMPARE(r->text("lbl_gyro"), QStringLiteral("5"));
        QTEST(r->text("lbl_throttle"), "throttle");
        QTEST(r->button("pb_throttleSkip")->isEnabled(), "throttleSkip");
        QTEST(r->text("lbl_attitudeControl"), "attitude");
        QTEST(r->button("pb_attitudeControl")->isEnabled(), "attitudeSkip");
        QVERIFY(r->button("pb_throttleSkip")->isVisible());
        QVERIFY(!r->widget("pbSetFailsafe")->isVisible());
        QCOMPARE(r->centerPage(), QStringLiteral("frm_scanReceiver"));
        QVERIFY(r->text("label_16").contains(QStringLiteral("Manuals:FennicV5:ReceiverType")));
    }

    // Without rescue and banks the ZezeduzoRaverov row and the throttle's
    // skip are gone, and a teach run ends at the throttle: the record after
    // the one that took its channel opens the failsafe question.
    void teachRun_data()
    {
        QTest::addColumn<int>("features");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QStringList>("trail");
        QTest::addColumn<QString>("end");
        const QStringList walk = {"E1.1", "E1.2", "E1.3", "E1.4", "E1.5", "E1.6"};
        QTest::newRow("rescue and banks")
            << int(FeatureGovernor | FeatureRescueBanks) << 0 << walk + QStringList{"E1.7"}
            << "frm_teachFailsafe";
        QTest::newRow("without") << int(FeatureGovernor) << 0 << walk << "frm_teachFailsafe";
        // With the throttle skipped there is no failsafe: the run ends.
        QTest::newRow("throttle skipped")
            << int(FeatureGovernor | FeatureRescueBanks) << 0x14
            << walk + QStringList{"E1.7", "X"} << "frm_scanReceiver";
    }
    void teachRun()
    {
        QFETCH(int, features);
        QFETCH(int, skipped);
        QFETCH(QStringList, trail);
        QFETCH(QString, end);
        Rig *r = rig(false, quint16(features));
        QVERIFY(r);
        const bool rescue = features & FeatureRescueBanks;
        QCOMPARE(r->widget("frm_attitudeControl")->isVisible(), rescue);
        QCOMPARE(r->widget("label_attitudeControl")->isVisible(), rescue);
        QCOMPARE(r->button("pb_throttleSkip")->isVisible(), rescue);
        r->bench.device.setParameter(2500, {0, 255, 0, skipped});
        QVERIFY(r->reload());
        QVERIFY(r->scan());
        // The scan's code 2 is a data signal, on red.
        QCOMPARE(r->text("lbl_inputType"), QStringLiteral("Data signal"));
        QCOMPARE(r->style("frm_inputType"), QString::fromLatin1(Red));
        QVERIFY(!r->button("pb_scanInputType")->isEnabled());
        r->bench.device.setTeachChannels({{1, 9}, {2, 8}, {3, 7}, {4, 6}, {5, 5}, {6, 4}, {7, 3}});
        r->bench.device.clearRequests();
        QSignalSpy back(r->page.data(), &VelkorView::backToOverview);
        r->button("pb_noAssignManually")->click();
        if (end == QLatin1String("frm_scanReceiver"))
            QTRY_COMPARE_WITH_TIMEOUT(back.count(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(r->centerPage(), end, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(r->trail(), trail, 10000);
        QCOMPARE(r->text("lbl_collective"), QStringLiteral("10"));
        if (rescue)
            QCOMPARE(r->text("lbl_attitudeControl"), QStringLiteral("4"));
        if (end == QLatin1String("frm_scanReceiver")) {
            QCOMPARE(back.count(), 1);
            QVERIFY(r->button("pb_scanInputType")->isEnabled());
            // The end of the run reads the page's values again: the
            // throttle the controller still marks as skipped shows "-".
            const auto *receiverPage = qobject_cast<TarvoReceiverPage *>(r->page);
            QTRY_VERIFY_WITH_TIMEOUT(r->readAll() && receiverPage->walk().skipKnown(), 10000);
            QCOMPARE(r->text("lbl_throttle"), QStringLiteral("-"));
            QCOMPARE(r->text("lbl_collective"), QStringLiteral("10"));
            QCOMPARE(r->text("lbl_attitudeControl"), QStringLiteral("4"));
        } else {
            QCOMPARE(r->text("lbl_throttle"), QStringLiteral("5"));
            // "Cancel" ends the run without a failsafe.
            r->button("pb_cancelFailsafe")->click();
            QTRY_COMPARE_WITH_TIMEOUT(r->trail().last(), QStringLiteral("X"), 10000);
            QCOMPARE(back.count(), 1);
        }
        QVERIFY(r->writes().isEmpty());
    }

    // Skip inside the menu is a request the next record without a channel
    // takes; it sends nothing. A request left from an earlier run skips
    // nothing in the next one.
    void skipInsideTheMenu()
    {
        Rig *r = rig();
        QVERIFY(r);
        QVERIFY(r->scan());
        r->bench.device.setTeachChannels({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}});
        r->button("pb_noAssignManually")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_throttle"), QStringLiteral("Move stick!"), 20000);
        QCOMPARE(r->style("frm_throttle"), QString::fromLatin1(Waiting));
        QVERIFY(r->button("pb_throttleSkip")->isEnabled());
        r->bench.device.clearRequests();
        r->button("pb_throttleSkip")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_throttle"), QStringLiteral("-"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r->trail(), QStringList{"E1.7"}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_attitudeControl"), QStringLiteral("Move stick!"),
                                  10000);
        QVERIFY(r->writes().isEmpty());
        // A skip pressed at the ZezeduzoRaverov point, then the page left:
        // the controller leaves its menu, and the next run waits for that
        // stick again.
        r->button("pb_attitudeControl")->click();
        r->page->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!r->app->isInMenu(), 10000);
        r->page->show();
        QVERIFY(r->scan());
        r->bench.device.setTeachChannels({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}});
        r->button("pb_noAssignManually")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_attitudeControl"), QStringLiteral("Move stick!"),
                                  20000);
        // Two more records without a channel: the old skip takes neither.
        const int entries = r->trail().size();
        QVERIFY(r->nextRecordHandled());
        QVERIFY(r->nextRecordHandled());
        QCOMPARE(r->text("lbl_attitudeControl"), QStringLiteral("Move stick!"));
        QCOMPARE(r->trail().size(), entries);
        r->bench.device.moveStick(6);
        QTRY_COMPARE_WITH_TIMEOUT(r->centerPage(), QStringLiteral("frm_teachFailsafe"), 20000);
        QCOMPARE(r->text("lbl_attitudeControl"), QStringLiteral("7"));
        r->button("pb_cancelFailsafe")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!r->app->isInMenu(), 10000);
        QVERIFY(r->writes().isEmpty());
    }

    // Outside the menu a skip writes FunctionSkipped with its bits added to
    // the value the controller reported, never before that value is known;
    // a write the controller refuses leaves the function shown as taught.
    void skipOutsideTheMenu_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("refused");
        QTest::newRow("throttle") << "pb_throttleSkip" << 0x16 << "lbl_throttle" << false;
        QTest::newRow("attitude") << "pb_attitudeControl" << 0x03 << "lbl_attitudeControl"
                                  << false;
        QTest::newRow("throttle refused") << "pb_throttleSkip" << 0x16 << "lbl_throttle" << true;
    }
    void skipOutsideTheMenu()
    {
        QFETCH(QString, button);
        QFETCH(int, written);
        QFETCH(QString, label);
        QFETCH(bool, refused);
        Rig *r = rig();
        QVERIFY(r);
        r->bench.device.setParameter(2500, {0, 255, 0, 0x02});
        QVERIFY(r->reload());
        const QByteArray name = button.toLatin1();
        QTRY_VERIFY_WITH_TIMEOUT(r->button(name)->isEnabled(), 10000);
        if (refused)
            r->bench.device.setRefusedIds({2500});
        QSignalSpy refusals(r->app.data(), &VelkorDevice::writeRefused);
        r->bench.device.clearRequests();
        r->button(name)->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->writes().size(), 1, 10000);
        QCOMPARE(r->writes().first(), writeOf(2500, written));
        const QByteArray labelName = label.toLatin1();
        if (refused) {
            QTRY_COMPARE_WITH_TIMEOUT(refusals.count(), 1, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(r->bench.device.readCount(2500) > 0, 10000);
            // The read's answer is handled before the barrier's.
            QVERIFY(passBarrier(r->app));
            QCOMPARE(r->text(labelName.constData()), QStringLiteral("6"));
            QVERIFY(r->button(name)->isEnabled());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(r->text(labelName.constData()), QStringLiteral("-"), 10000);
            QVERIFY(!r->button(name)->isEnabled());
        }
        QVERIFY(r->trail().isEmpty());
    }

    // The scan's records as the controller might send them, set while the
    // scan runs: what each shows, whether it ends the scan, whether it
    // opens the question.
    void scanRecords_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("scanEnabled");
        QTest::addColumn<QString>("centre");
        QTest::newRow("data signal, running") << QByteArray::fromHex("0200") << "Data signal"
                                             << Red << false << "frm_scanReceiver";
        QTest::newRow("SPPM, running") << QByteArray::fromHex("0100") << "SPPM" << Blue << false
                                       << "frm_scanReceiver";
        QTest::newRow("satellite 7") << QByteArray::fromHex("0700") << "Remote sat" << Violet
                                     << false << "frm_scanReceiver";
        QTest::newRow("satellite 3, done") << QByteArray::fromHex("0301") << "Remote sat" << Violet
                                           << false << "frm_functionAssign_dialog_2";
        QTest::newRow("code 5 gives up") << QByteArray::fromHex("0501") << "No RX" << White << true
                                         << "frm_scanReceiver";
        QTest::newRow("no bytes") << QByteArray() << "No RX" << White << true
                                  << "frm_scanReceiver";
        QTest::newRow("negative code") << QByteArray::fromHex("8101ffff") << "No RX" << White
                                       << true << "frm_scanReceiver";
        // The codes the table does not list end the scan as well.
        QTest::newRow("code 0") << QByteArray::fromHex("0000") << "No RX" << White << true
                                << "frm_scanReceiver";
        QTest::newRow("code 4") << QByteArray::fromHex("0401") << "No RX" << White << true
                                << "frm_scanReceiver";
        QTest::newRow("code 6") << QByteArray::fromHex("0600") << "No RX" << White << true
                                << "frm_scanReceiver";
        QTest::newRow("code 8") << QByteArray::fromHex("0801") << "No RX" << White << true
                                << "frm_scanReceiver";
        QTest::newRow("satellite 7, done") << QByteArray::fromHex("0701") << "Remote sat"
                                           << Violet << false << "frm_functionAssign_dialog_2";
        QTest::newRow("SPPM, done") << QByteArray::fromHex("0101") << "SPPM" << Blue << false
                                    << "frm_functionAssign_dialog_2";
        QTest::newRow("data signal, done") << QByteArray::fromHex("0201") << "Data signal" << Red
                                           << false << "frm_functionAssign_dialog_2";
    }
    void scanRecords()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, centre);
        Rig *r = rig();
        QVERIFY(r);
        r->bench.device.setMenuPointRecord(1, 0, record);
        r->button("pb_scanInputType")->click();
        QFETCH(QString, type);
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_inputType"), type, 10000);
        QFETCH(QString, style);
        QFETCH(bool, scanEnabled);
        QTRY_COMPARE_WITH_TIMEOUT(r->style("frm_inputType"), style, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r->centerPage(), centre, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r->button("pb_scanInputType")->isEnabled(), scanEnabled, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_inputType"), type, 10000);
        if (r->button("pb_scanInputType")->isEnabled()) {
            // The scan is over: a finished record no longer opens the question.
            r->bench.device.setMenuPointRecord(1, 0, QByteArray::fromHex("0201"));
            QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_inputType"), QStringLiteral("Data signal"),
                                      10000);
            QVERIFY(r->nextRecordHandled());
            QCOMPARE(r->centerPage(), QStringLiteral("frm_scanReceiver"));
        }
        QVERIFY(r->writes().isEmpty());
        r->bench.device.clearMenuPointRecord(1, 0);
        r->page->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!r->app->isInMenu(), 10000);
        r->page->show();
    }

    // The input-type table of both editions, every value of RXType: its
    // text and its frame's colours.
    void inputTypes_data()
    {
        QTest::addColumn<bool>("corax");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");
        for (bool corax : {false, true}) {
            const QString edition = corax ? QStringLiteral("CoraxT7 ") : QStringLiteral("5.x ");
            const auto row = [&](const char *name, int type, const char *text, const char *style) {
                QTest::newRow(qPrintable(edition + QLatin1String(name)))
                    << corax << type << QString::fromLatin1(text) << QString::fromLatin1(style);
            };
            row("none", 0, "No RX", White);
            row("satellite 1", 1, "Remote sat", Violet);
            row("satellite 2", 2, "Remote sat", Violet);
            row("SPPM", 3, "SPPM", Blue);
            row("data signal 4", 4, "Data signal", Red);
            row("data signal 5", 5, "Data signal", Red);
            row("data signal 6", 6, "Data signal", Red);
            row("data signal 7", 7, "Data signal", Red);
            row("8", 8, "No RX", White);
            row("255", 255, "No RX", White);
        }
    }
    void inputTypes()
    {
        QFETCH(bool, corax);
        QFETCH(int, type);
        Rig *r = corax ? rowRig(true, FeatureRescueBanks)
                       : rowRig(false, FeatureGovernor | FeatureRescueBanks);
        QVERIFY(r);
        r->bench.device.setParameter(2000, {0, 255, 0, type});
        QSignalSpy values(r->app.data(), &TarvoFblApp::valueChanged);
        r->app->requestDefinition(2000);
        QVERIFY(waitUntil([&] { return values.contains(QList<QVariant>{ushort(2000), type}); }));
        QTEST(r->text("lbl_inputType"), "text");
        QTEST(r->style("frm_inputType"), "style");
        r->bench.device.setParameter(2000, {0, 20, 0, 3});
        values.clear();
        r->app->requestDefinition(2000);
        QVERIFY(waitUntil([&] { return values.contains(QList<QVariant>{ushort(2000), 3}); }));
    }

    // The channel of a function's record is a signed byte, as the family's
    // controllers send it: FE shows as -1, and the walk goes on.
    void signedChannel()
    {
        Rig *r = rig();
        QVERIFY(r);
        QVERIFY(r->scan());
        r->bench.device.setTeachChannels({{1, 0xFE}});
        r->bench.device.clearRequests();
        r->button("pb_noAssignManually")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_aileron"), QStringLiteral("Move stick!"), 20000);
        QCOMPARE(r->text("lbl_collective"), QStringLiteral("-1"));
        QCOMPARE(r->trail(), QStringList({"E1.1", "E1.2"}));
        r->page->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!r->app->isInMenu(), 10000);
        r->page->show();
    }

    // The failsafe: the live throttle position on green until "Set", which
    // leaves the menu (the controller keeps the position), reads the
    // values again and returns to the overview.
    void failsafe()
    {
        Rig *r = rig();
        QVERIFY(r);
        QVERIFY(r->scan());
        r->button("pb_yesUseDefault")->click();
        QCOMPARE(r->centerPage(), QStringLiteral("frm_teachFailsafe"));
        r->bench.device.setThrottlePosition(-200);
        r->bench.device.clearRequests();
        QSignalSpy back(r->page.data(), &VelkorView::backToOverview);
        r->button("pb_teachFailsafe")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_throttleFailsafe"), QStringLiteral("-200"), 10000);
        QCOMPARE(r->style("frm_throttleFailsafe"), QString::fromLatin1(Waiting));
        QVERIFY(r->widget("pbSetFailsafe")->isVisible());
        QCOMPARE(r->centerPage(), QStringLiteral("frm_scanReceiver"));
        r->button("pbSetFailsafe")->click();
        QCOMPARE(back.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(r->trail(), (QStringList{"E1.13", "X"}), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(r->readAll(), 10000);
        QVERIFY(!r->widget("pbSetFailsafe")->isVisible());
        QVERIFY(r->button("pb_scanInputType")->isEnabled());
        QVERIFY(r->writes().isEmpty());
        // The position the controller stored on leaving, read back.
        QTRY_COMPARE_WITH_TIMEOUT(r->bench.device.parameter(2050).value, -200, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_throttleFailsafe"), QStringLiteral("-200"), 10000);
    }

    // "Cancel" after a scan takes the controller back to the setup from
    // before it, then asks for the failsafe.
    void cancelAfterScan()
    {
        Rig *r = rig();
        QVERIFY(r);
        QVERIFY(r->scan());
        r->bench.device.clearRequests();
        r->button("pb_cancelKeepAssignment")->click();
        QCOMPARE(r->centerPage(), QStringLiteral("frm_teachFailsafe"));
        QTRY_COMPARE_WITH_TIMEOUT(r->trail(), QStringList{"R1.0"}, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(r->readAll(), 10000);
        r->button("pb_cancelFailsafe")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->trail(), (QStringList{"R1.0", "X"}), 10000);
    }

    // Leaving the page while it holds the controller in a menu point takes
    // the controller out and the page back to its start, wherever the run
    // stands; the failsafe point never stays entered.
    void leavingThePage_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("teach") << "teach";
        QTest::newRow("failsafe") << "failsafe";
        QTest::newRow("focus") << "focus";
    }
    void leavingThePage()
    {
        QFETCH(QString, where);
        Rig *r = rig();
        QVERIFY(r);
        QVERIFY(r->scan());
        if (where == QLatin1String("teach")) {
            r->button("pb_noAssignManually")->click();
            QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_collective"), QStringLiteral("Move stick!"),
                                      10000);
        } else {
            r->button("pb_yesUseDefault")->click();
            r->button("pb_teachFailsafe")->click();
            QTRY_COMPARE_WITH_TIMEOUT(r->style("frm_throttleFailsafe"), QString::fromLatin1(Waiting),
                                      10000);
        }
        r->bench.device.clearRequests();
        if (where == QLatin1String("focus")) {
            r->page->setFocus();
            r->page->removeFocus();
        } else {
            r->page->hide();
        }
        QTRY_COMPARE_WITH_TIMEOUT(r->trail(), QStringList{"X"}, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!r->app->isInMenu(), 10000);
        r->page->show();
        QCOMPARE(r->centerPage(), QStringLiteral("frm_scanReceiver"));
        QVERIFY(r->button("pb_scanInputType")->isEnabled());
        QVERIFY(!r->widget("pbSetFailsafe")->isVisible());
        QVERIFY(r->nextRecordHandled());
        QCOMPARE(r->trail(), QStringList{"X"});
    }

    // With the overview's window active the overview takes the controller
    // out of any menu itself and hands no record on: a scan shows nothing.
    // A controller that refuses to enter its menu leaves the page usable.
    void overviewActiveAndRefusals()
    {
        Rig *r = rig();
        QVERIFY(r);
        QVERIFY(r->overviewActive(true));
        r->button("pb_scanInputType")->click();
        QTRY_VERIFY_WITH_TIMEOUT(r->trail().contains(QStringLiteral("X")), 10000);
        QVERIFY(r->nextRecordHandled());
        QCOMPARE(r->centerPage(), QStringLiteral("frm_scanReceiver"));
        QVERIFY(r->button("pb_scanInputType")->isEnabled());
        QVERIFY(r->overviewActive(false));
        QVERIFY(r->reset());
        r->bench.device.setMenuAnswer(MenuEnter, TarvoSimulator::MenuRefused);
        r->bench.device.setMenuAnswer(MenuStick, TarvoSimulator::MenuRefused);
        r->button("pb_scanInputType")->click();
        // The refusal is handled, and a record after it too.
        QTRY_VERIFY_WITH_TIMEOUT(!r->trail().isEmpty(), 10000);
        QVERIFY(r->nextRecordHandled());
        QVERIFY(!r->app->isInMenu());
        QVERIFY(r->button("pb_scanInputType")->isEnabled());
        QCOMPARE(r->centerPage(), QStringLiteral("frm_scanReceiver"));
        r->bench.device.setMenuAnswer(MenuEnter, TarvoSimulator::MenuAccepted);
        r->bench.device.setMenuAnswer(MenuStick, TarvoSimulator::MenuAccepted);
        QVERIFY(r->scan());
        r->page->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!r->app->isInMenu(), 10000);
        r->page->show();
    }

    // The helicopter edition: six functions in a fixed walk by stick and
    // switch, no skip and no failsafe; the record after the one that took
    // the Rescue/Stabilisation channel ends the run.
    void coraxWalk()
    {
        Rig *r = rig(true, FeatureRescueBanks);
        QVERIFY(r);
        QCOMPARE(r->page->objectName(), QStringLiteral("CoraxT7v50ReceiverSetupWidget"));
        QCOMPARE(r->text("lbl_attitudeControl"), QStringLiteral("7"));
        QVERIFY(!r->button("pb_throttleSkip"));
        // A scan keeps the channels on show while it runs.
        r->bench.device.setMenuPointRecord(1, 0, QByteArray::fromHex("0200"));
        r->button("pb_scanInputType")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_inputType"), QStringLiteral("Data signal"), 10000);
        QCOMPARE(r->text("lbl_collective"), QStringLiteral("1"));
        QVERIFY(!r->button("pb_scanInputType")->isEnabled());
        r->bench.device.clearMenuPointRecord(1, 0);
        QTRY_COMPARE_WITH_TIMEOUT(r->centerPage(), QStringLiteral("frm_functionAssign_dialog_2"),
                                  10000);
        r->bench.device.setTeachChannels({{1, 2}, {2, 1}, {3, 0}, {4, 3}});
        r->bench.device.clearRequests();
        r->button("pb_customLayout")->click();
        QCOMPARE(r->centerPage(), QStringLiteral("frm_scanReceiver"));
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_gyro"), QStringLiteral("Move switch!"), 20000);
        QCOMPARE(r->style("frm_gyro"), QString::fromLatin1(Waiting));
        QCOMPARE(r->text("lbl_collective"), QStringLiteral("3"));
        QCOMPARE(r->trail().mid(0, 2), (QStringList{"E1.1", "E1.2"}));
        QSignalSpy back(r->page.data(), &VelkorView::backToOverview);
        r->bench.device.moveStick(4);
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_attitudeControl"), QStringLiteral("Move switch!"),
                                  10000);
        r->bench.device.moveStick(5);
        QTRY_COMPARE_WITH_TIMEOUT(back.count(), 1, 10000);
        QCOMPARE(r->text("lbl_attitudeControl"), QStringLiteral("6"));
        // The exit is queued as the run ends: by the barrier's answer the
        // controller has it, and nothing after it.
        QVERIFY(passBarrier(r->app));
        QCOMPARE(menuTrail(r->bench.device),
                 (QStringList{"E1.1", "E1.2", "E1.3", "E1.4", "E1.5", "E1.6", "X"}));
        QCOMPARE(r->centerPage(), QStringLiteral("frm_scanReceiver"));
        QVERIFY(r->button("pb_scanInputType")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(r->readAll(), 10000);
        QVERIFY(r->writes().isEmpty());
    }

    // "Exit" after a scan keeps the layout the scan stored.
    void coraxExit()
    {
        Rig *r = rig(true, FeatureRescueBanks);
        QVERIFY(r);
        QVERIFY(r->scan());
        r->bench.device.clearRequests();
        QSignalSpy back(r->page.data(), &VelkorView::backToOverview);
        r->button("pb_exit")->click();
        QCOMPARE(back.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(r->trail(), QStringList{"X"}, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(r->readAll(), 10000);
        // The scan stored channels 0 to 8: Rescue/Stabilisation reads 9.
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_attitudeControl"), QStringLiteral("9"), 10000);
    }

    // The newer line's edition has its own class and form names and no
    // catalogue entries: under German it shows its source texts, the 5.x
    // line's page its translations.
    void editionsUnderGerman()
    {
        TQDummyPort demoPort(nullptr);
        TQCOMPort port(QStringLiteral("/nonexistent/tty"), nullptr);
        TestOrchestrator orchestrator;
        FennicPlugin plugin;
        orchestrator.addPlugin(&plugin);
        plugin.loadTranslators(QLocale(QLocale::German));
        {
            FennicV58App demo(&plugin, QStringLiteral("Demo Port"), &demoPort, 0, false, false,
                              QIcon());
            Fennicv50App v50(&plugin, QStringLiteral("Fennic"), &port, 0, false, false, QIcon());
            v50.makeRemainingPages();
            VelkorView *newer = demo.views().value(FennicApp::FennicControlRow);
            VelkorView *older = v50.views().value(FennicApp::FennicControlRow);
            QVERIFY(qobject_cast<FennicV58ReceiverView *>(newer));
            QVERIFY(qobject_cast<Fennicv50ReceiverView *>(older));
            QCOMPARE(newer->objectName(), QStringLiteral("FennicV58ReceiverSetupWidget"));
            QCOMPARE(child<QAbstractButton>(newer, "pb_yesUseDefault")->text(),
                     QStringLiteral("Use default"));
            QVERIFY(child<QAbstractButton>(older, "pb_yesUseDefault")->text()
                    != QLatin1String("Use default"));
            // The demo device's values: the stored input type in English.
            QVERIFY(child<QLabel>(older, "label_115")->text()
                    != QLatin1String("Signal input type"));
        }
        plugin.loadTranslators(QLocale(QLocale::English));
    }
};

VELKOR_TEST_MAIN(TestFennicReceiverView)
#include "tst_fennicreceiverview.moc"
