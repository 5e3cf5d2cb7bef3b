#include "brenicreceiverrig.h"

#include <velkortest.h>

#include <QButtonGroup>
#include <QRadioButton>

using namespace BrenicReceiverTest;

// The receiver pages' steps in the controller's receiver menu: the scan,
// the teach-in, the telemetry steps and the failsafe, the records the
// overview relays, leaving the page, a controller that refuses or falls
// silent.
class TestBrenicReceiverSteps : public QObject
{
    Q_OBJECT

    Rigs m_rigs;
    Rig *rig(int minor, quint16 features) { return m_rigs.rig(minor, features); }

private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }
    void cleanupTestCase() { m_rigs.clear(); }

    // How a scan ends: a receiver with a channel map leads to the question
    // (the controller stays in its menu), "Standard" leaves the menu with
    // empty channel labels, code 0 gives the scan up. The page's thirteen
    // values are read once, half a second after the end, never after a
    // scan given up.
    void scanEnds_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("trail");
        QTest::addColumn<int>("reads");
        const QStringList scan = {"E1.0", "S"};
        QTest::newRow("5.7 SBUS") << 7 << 4 << "SBUS" << "frm_functionAssign" << scan << 1;
        QTest::newRow("5.6 SBus") << 6 << 4 << "SBus" << "frm_functionAssign" << scan << 1;
        QTest::newRow("5.4 SRXL2") << 4 << 9 << "SRXL2" << "frm_functionAssign" << scan << 1;
        QTest::newRow("5.7 Standard")
            << 7 << 8 << "Standard" << "frm_scanReceiver" << scan + QStringList{"X"} << 1;
        QTest::newRow("5.4 Standard")
            << 4 << 8 << "Standard" << "frm_scanReceiver" << scan + QStringList{"X"} << 1;
        QTest::newRow("5.7 nothing found") << 7 << 0 << "-" << "frm_scanReceiver" << scan << 0;
        QTest::newRow("5.4 nothing found") << 4 << 0 << "No RX" << "frm_scanReceiver" << scan << 0;
    }

    void scanEnds()
    {
        QFETCH(int, minor);
        QFETCH(int, type);
        QFETCH(QString, page);
        QFETCH(int, reads);
        Rig *r = rig(minor, AllFeatures);
        QVERIFY(r);
        r->bench.device.setReceiver(quint8(type), {2, 0, 1, 3, 4, 5, 6, 7, 8});
        QSignalSpy records(r->app->overview(), &TarvoFblv50_TarvoOverview::menuStatusUpdated);
        r->button("pb_scanInputType")->click();
        QVERIFY(!r->button("pb_aux")->isEnabled());
        if (type == 0) {
            // The controller reports nothing found: Scan is offered again.
            QTRY_VERIFY_WITH_TIMEOUT(records.count() >= 2, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(r->button("pb_scanInputType")->isEnabled(), 10000);
        } else if (page == QLatin1String("frm_scanReceiver")) {
            QTRY_VERIFY_WITH_TIMEOUT(r->trail().contains(QStringLiteral("X")), 10000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(r->centerPageName(), page, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(r->readTimes(reads), 10000);
        // Once only: no second re-read (nor a first, for a scan given up)
        // is on its way.
        QVERIFY(r->settled());
        QVERIFY2(r->readTimes(reads), r->reads().constData());
        QTEST(r->text("lbl_inputType"), "shown");
        QTEST(r->trail(), "trail");
        if (type == 8) {
            // No channel map: no channel numbers, no failsafe.
            QVERIFY(!r->button("pb_failsafe")->isEnabled());
            QVERIFY(r->button("pb_scanInputType")->isEnabled());
            for (const char *name : {"lbl_preview_collective", "lbl_preview_aux",
                                     "lbl_preview_governor", "lbl_throttleFailsafe_2",
                                     "lbl_preview_collective_2"})
                QCOMPARE(r->text(QLatin1String(name)), QString());
        } else if (type != 0) {
            // The map the scan stored.
            QCOMPARE(r->text("lbl_preview_collective_2"), QStringLiteral("3"));
            QCOMPARE(r->text("lbl_preview_aileron_2"), QStringLiteral("1"));
            QVERIFY(r->button("pb_failsafe")->isEnabled());
            QVERIFY(r->app->isInMenu());
        }
    }

    // The teach-in walk over the feature combinations: as far as the
    // features allow, then the telemetry step or the failsafe question.
    // Aux is skipped from inside the menu; a second run (in the first row)
    // skips nothing by itself.
    void teachRun_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("features");
        QTest::addColumn<QStringList>("ending");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("governor");
        QTest::addColumn<QString>("attitude");
        QTest::addColumn<int>("runs");
        QTest::newRow("5.7 all features") << 7 << int(AllFeatures)
                                          << QStringList{"E1.8", "E1.9", "E1.11"}
                                          << "frm_telemetry_out" << "3" << "1" << 2;
        QTest::newRow("5.7 no governor") << 7 << int(FeatureTelemetry) << QStringList{"E1.11"}
                                         << "frm_telemetry_out" << "" << "" << 1;
        QTest::newRow("5.7 governor, no attitude control")
            << 7 << int(FeatureGovernor) << QStringList{"E1.8"} << "frm_teachFailsafe" << "3"
            << "" << 1;
        QTest::newRow("5.4 all features") << 4 << int(AllFeatures)
                                          << QStringList{"E1.8", "E1.9", "E1.12"}
                                          << "frm_teach_telemetry" << "3" << "1" << 1;
        QTest::newRow("5.4 governor, no attitude control")
            << 4 << int(FeatureGovernor) << QStringList{"E1.8"} << "frm_teachFailsafe" << "3"
            << "" << 1;
    }

    void teachRun()
    {
        QFETCH(int, minor);
        QFETCH(int, features);
        QFETCH(QStringList, ending);
        QFETCH(QString, end);
        QFETCH(int, runs);
        Rig *r = rig(minor, quint16(features));
        QVERIFY(r);
        QVERIFY(r->scan());
        for (int run = 0; run < runs; ++run) {
            // Collective to throttle move by themselves; aux waits for the
            // user's Skip, governor and attitude control answer channel 2
            // and 0.
            r->bench.device.setTeachChannels({{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}, {6, 0},
                                              {8, 2}, {9, 0}});
            // Each record is one poll of half a second: a point answers "no
            // channel yet" once before its stick moves on the devices with
            // every feature, and on the second run, where a flag left from
            // the first must not skip governor or attitude control; the
            // rows that show where a walk ends take the channels at once.
            r->bench.device.setStickDelay(features == int(AllFeatures) || run > 0 ? 1 : 0);
            r->bench.device.clearRequests();
            r->button("pb_noAssignManually")->click();
            QCOMPARE(child<QStackedWidget>(r->page, "stk_teach_functions_head")->currentIndex(), 1);
            QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_aux"), QStringLiteral("Move stick!"), 20000);
            QCOMPARE(r->text("lbl_collective"), QStringLiteral("6"));
            QCOMPARE(r->text("lbl_throttle"), QStringLiteral("1"));
            QCOMPARE(r->widget("frm_aux")->styleSheet(), QLatin1String(W::WaitingFrame));
            QVERIFY(r->button("pb_aux")->isEnabled());
            QVERIFY(r->app->isInMenu());
            r->button("pb_aux")->click();
            QTRY_COMPARE_WITH_TIMEOUT(r->centerPageName(), end, 20000);
            QCOMPARE(r->text("lbl_aux"), QStringLiteral("-"));
            QTEST(r->text("lbl_governor"), "governor");
            QTEST(r->text("lbl_attitudeControl"), "attitude");
            // The page turns as it sends the last enter: behind the barrier
            // the controller has it.
            QVERIFY(passBarrier(r->app));
            QCOMPARE(r->trail(), QStringList({"E1.1", "E1.2", "E1.3", "E1.4", "E1.5", "E1.6",
                                              "E1.7"})
                                     + ending);
            QCOMPARE(child<QStackedWidget>(r->page, "stk_teach_functions")->currentIndex(), 0);
            QVERIFY(!r->wrote());
            if (run + 1 == runs)
                break;
            // Back on the question for the second run.
            r->page->update(QVariant(0));
            QTRY_VERIFY_WITH_TIMEOUT(!r->app->isInMenu(), 10000);
            QVERIFY(r->scan());
        }
    }

    // The telemetry steps: opened alone from the status page, "Done"
    // returns there and leaves the menu; 5.4's one step always leads to
    // the failsafe question, with no request.
    void telemetrySteps_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("done");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("trail");
        QTest::newRow("5.7 SYS port") << 7 << "pb_go_telemetry_out" << "pb_skip_telemetry_out"
                                      << "frm_telemetry_out" << "frm_scanReceiver"
                                      << QStringList{"E1.11", "X"};
        QTest::newRow("5.6 telemetry input") << 6 << "pb_go_telemetry_in" << "pb_skip_telemetry_in"
                                             << "frm_telemetry_in" << "frm_scanReceiver"
                                             << QStringList{"E1.12", "X"};
        QTest::newRow("5.4 telemetry") << 4 << "pb_telemetry" << "pb_skip_telemetry"
                                       << "frm_teach_telemetry" << "frm_teachFailsafe"
                                       << QStringList{"E1.12"};
    }

    void telemetrySteps()
    {
        QFETCH(int, minor);
        QFETCH(QString, open);
        QFETCH(QString, done);
        QFETCH(QString, step);
        QFETCH(QStringList, trail);
        Rig *r = rig(minor, AllFeatures);
        QVERIFY(r);
        // A type that opens every telemetry button of the page.
        r->bench.device.setParameter(2000, {0, 20, 8, minor == 6 ? 9 : 10});
        QVERIFY(r->reload());
        r->bench.device.clearRequests();
        auto *opener = r->button(open.toLatin1().constData());
        QVERIFY(opener->isEnabled());
        opener->click();
        QCOMPARE(r->centerPageName(), step);
        QTRY_COMPARE_WITH_TIMEOUT(r->bench.device.menuPoint(),
                                  qMakePair(quint8(1), quint8(trail.first().mid(3).toInt())),
                                  10000);
        r->button(done.toLatin1().constData())->click();
        QTEST(r->centerPageName(), "after");
        QVERIFY(passBarrier(r->app));
        QCOMPARE(r->trail(), trail);
    }

    // "Use default" after a scan goes on to the telemetry step the found
    // receiver opens (the SYS port before the IO2 port), or to the
    // failsafe question when it opens none; the 5.4 page always to its one
    // telemetry step on a device with telemetry.
    void useDefaultAfterScan_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("trail");
        QTest::newRow("5.6 SRXL") << 6 << 5 << "frm_telemetry_out" << QStringList{"E1.11"};
        QTest::newRow("5.6 SBus") << 6 << 4 << "frm_telemetry_out" << QStringList{"E1.11"};
        QTest::newRow("5.6 EXBus") << 6 << 10 << "frm_telemetry_in" << QStringList{"E1.12"};
        QTest::newRow("5.6 Vexaro") << 6 << 1 << "frm_teachFailsafe" << QStringList{};
        QTest::newRow("5.7 SRXL") << 7 << 5 << "frm_telemetry_out" << QStringList{"E1.11"};
        QTest::newRow("5.7 SBUS") << 7 << 4 << "frm_teachFailsafe" << QStringList{};
        QTest::newRow("5.7 SRXL2") << 7 << 9 << "frm_telemetry_in" << QStringList{"E1.12"};
        QTest::newRow("5.4 SRXL") << 4 << 5 << "frm_teach_telemetry" << QStringList{"E1.12"};
    }

    void useDefaultAfterScan()
    {
        QFETCH(int, minor);
        QFETCH(int, type);
        QFETCH(QStringList, trail);
        Rig *r = rig(minor, AllFeatures);
        QVERIFY(r);
        r->bench.device.setReceiver(quint8(type));
        QVERIFY(r->scan());
        r->bench.device.clearRequests();
        r->button("pb_yesUseDefault")->click();
        QTEST(r->centerPageName(), "step");
        // A read the page never makes (the capacity correction), queued
        // behind whatever the click sent: once it is answered, the click's
        // requests are all in the log.
        QSignalSpy values(r->app.data(), &TarvoFblApp::valueChanged);
        r->app->requestValue(5010, true);
        QVERIFY(waitUntil([&] { return Rig::arrived(values, 5010); }));
        QCOMPARE(r->trail(), trail);
        if (!trail.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(r->bench.device.menuPoint(),
                                      qMakePair(quint8(1), quint8(trail.first().mid(3).toInt())),
                                      10000);
        }
        QVERIFY(!r->wrote());
        r->page->update(QVariant(0));
        QTRY_VERIFY_WITH_TIMEOUT(!r->app->isInMenu(), 10000);
    }

    // The channel of a function's record is a signed byte: FE reads -2
    // and shows as -1, and the walk goes on to the next function.
    void signedChannel()
    {
        Rig *r = rig(6, AllFeatures);
        QVERIFY(r);
        QVERIFY(r->scan());
        r->bench.device.setTeachChannels({{1, 0xFE}});
        r->bench.device.setStickDelay(0);
        r->bench.device.clearRequests();
        r->button("pb_noAssignManually")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_aileron"), QStringLiteral("Move stick!"), 20000);
        QCOMPARE(r->text("lbl_collective"), QStringLiteral("-1"));
        QCOMPARE(r->trail(), QStringList({"E1.1", "E1.2"}));
        r->bench.device.setTeachChannels({});
        r->page->update(QVariant(0));
        QTRY_VERIFY_WITH_TIMEOUT(!r->app->isInMenu(), 10000);
    }

    // The throttle failsafe: point 13 shows the signed position on green;
    // "Set" and "Cancel" leave the menu and read the values again; on 5.4
    // "Skip" and "Set" also return to the device's overview.
    void failsafe_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("toOverview");
        QTest::newRow("5.7 Set") << 7 << "pb_setFailsafe" << false;
        QTest::newRow("5.7 Cancel") << 7 << "pb_cancelFailsafe" << false;
        QTest::newRow("5.6 Set") << 6 << "pb_setFailsafe" << false;
        QTest::newRow("5.4 Set") << 4 << "pb_setFailsafe" << true;
        QTest::newRow("5.4 Skip") << 4 << "pb_cancelFailsafe" << true;
    }

    void failsafe()
    {
        QFETCH(int, minor);
        QFETCH(QString, leave);
        QFETCH(bool, toOverview);
        Rig *r = rig(minor, AllFeatures);
        QVERIFY(r);
        QCOMPARE(r->button("pb_cancelFailsafe")->text(),
                 minor == 4 ? QStringLiteral("Skip") : QStringLiteral("Cancel"));
        r->bench.device.setThrottlePosition(-200);
        QSignalSpy back(r->page.data(), &VelkorView::backToOverview);
        QSignalSpy records(r->app->overview(), &TarvoFblv50_TarvoOverview::menuStatusUpdated);
        r->button("pb_failsafe")->click();
        QCOMPARE(r->centerPageName(), QStringLiteral("frm_teachFailsafe"));
        QVERIFY(!r->widget("pb_setFailsafe")->isVisible());
        QVERIFY(r->trail().isEmpty());
        if (leave == QLatin1String("pb_setFailsafe")) {
            r->button("pb_teachFailsafe")->click();
            QVERIFY(r->widget("pb_setFailsafe")->isVisible());
            QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_throttleFailsafe_1"), QStringLiteral("-200"),
                                      10000);
            QVERIFY(records.contains(QList<QVariant>{hex("21010DFF38")}));
            QCOMPARE(r->text("lbl_throttleFailsafe_2"), QStringLiteral("-200"));
            QCOMPARE(r->widget("frm_throttleFailsafe")->styleSheet(),
                     QLatin1String(W::WaitingFrame));
        }
        r->bench.device.clearRequests();
        r->button(leave.toLatin1().constData())->click();
        QCOMPARE(r->centerPageName(), QStringLiteral("frm_scanReceiver"));
        QVERIFY(!r->widget("pb_setFailsafe")->isVisible());
        QVERIFY(r->button("pb_scanInputType")->isEnabled());
        QCOMPARE(back.count(), toOverview ? 1 : 0);
        QTRY_VERIFY_WITH_TIMEOUT(r->readTimes(1), 10000);
        QCOMPARE(r->trail(), QStringList{"X"});
        QTRY_VERIFY_WITH_TIMEOUT(!r->app->isInMenu(), 10000);
        // The page writes no failsafe value: leaving point 13 sets it.
        QVERIFY(!r->wrote());
    }

    // Records the page cannot use change nothing: too short for their
    // point, of another menu, of points the page does not read.
    void oddRecords_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("state only") << hex("21");
        QTest::newRow("no point") << hex("2101");
        QTest::newRow("point 13 without value") << hex("21010DFF");
        QTest::newRow("point 13 half a value") << hex("21010D");
        QTest::newRow("setup menu") << hex("21020DFF38");
        QTest::newRow("point 10") << hex("21010A0501");
        QTest::newRow("point 12") << hex("21010C0501");
        QTest::newRow("point 3 without channel") << hex("210103");
    }

    void oddRecords()
    {
        QFETCH(QByteArray, record);
        Rig *r = rig(7, AllFeatures);
        QVERIFY(r);
        r->button("pb_failsafe")->click();
        r->button("pb_teachFailsafe")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_throttleFailsafe_1"), QStringLiteral("-120"),
                                  10000);
        // The polls now say nothing of the position: only a record read
        // where it should not be could change it.
        r->bench.device.setMenuPointRecord(1, 13, QByteArray());
        QSignalSpy records(r->app.data(), &TarvoFblv50App::menuStatusUpdated);
        r->bench.device.queueStatusRecords({record});
        // The page handles a record as the device reports it: reported, it
        // has been handled.
        QTRY_COMPARE_WITH_TIMEOUT(records.count(QList<QVariant>{record}), 1, 10000);
        QCOMPARE(r->text("lbl_throttleFailsafe_1"), QStringLiteral("-120"));
        QCOMPARE(r->text("lbl_throttleFailsafe_2"), QStringLiteral("-120"));
        QCOMPARE(r->centerPageName(), QStringLiteral("frm_teachFailsafe"));
        QVERIFY(r->widget("pb_setFailsafe")->isVisible());
        r->bench.device.clearMenuPointRecord(1, 13);
        r->button("pb_cancelFailsafe")->click();
    }

    // The overview relays records inside a menu only while its window is
    // not the active one; while it is, it takes the controller out of the
    // menu itself and the page hears nothing.
    void overviewRelay()
    {
        Rig *r = rig(7, AllFeatures);
        QVERIFY(r);
        QSignalSpy relayed(r->app->overview(), &TarvoFblv50_TarvoOverview::menuStatusUpdated);
        r->button("pb_failsafe")->click();
        r->button("pb_teachFailsafe")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!relayed.isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_throttleFailsafe_1"), QStringLiteral("-120"),
                                  10000);

        // The overview's window active: its own exit, nothing relayed.
        const int exits = r->bench.device.menuExitCount();
        QVERIFY(r->overviewActive(true));
        QTRY_VERIFY_WITH_TIMEOUT(r->bench.device.menuExitCount() > exits, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r->bench.device.menuPoint(), qMakePair(quint8(0), quint8(0)),
                                  10000);
        r->bench.device.setThrottlePosition(-300);
        r->bench.device.setMenuPointRecord(1, 13, hex("FED4"));
        QSignalSpy records(r->app.data(), &TarvoFblv50App::menuStatusUpdated);
        r->bench.device.queueStatusRecords({hex("21010DFED4"), hex("21010DFED4")});
        relayed.clear();
        // The overview hears each record as the device reports it and would
        // relay it at once: both reported, nothing was relayed.
        QTRY_COMPARE_WITH_TIMEOUT(records.count(QList<QVariant>{hex("21010DFED4")}), 2, 10000);
        QVERIFY(relayed.isEmpty());
        QCOMPARE(r->text("lbl_throttleFailsafe_1"), QStringLiteral("-120"));
        r->bench.device.clearMenuPointRecord(1, 13);
    }

    // Leaving the page while it holds the controller in a menu point (the
    // throttle output unlocked at point 13) takes the controller out of the
    // menu and the page back to its status; shown again it offers Scan.
    void leavingThePage()
    {
        Rig *r = rig(7, AllFeatures);
        QVERIFY(r);
        r->button("pb_failsafe")->click();
        r->button("pb_teachFailsafe")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->bench.device.menuPoint(), qMakePair(quint8(1), quint8(13)),
                                  10000);
        r->bench.device.clearRequests();
        r->page->hide();
        QTRY_COMPARE_WITH_TIMEOUT(r->trail(), QStringList{"X"}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r->bench.device.menuPoint(), qMakePair(quint8(0), quint8(0)),
                                  10000);
        QCOMPARE(r->centerPageName(), QStringLiteral("frm_scanReceiver"));
        QVERIFY(!r->widget("pb_setFailsafe")->isVisibleTo(r->page));
        r->page->show();
        QVERIFY(r->reload());
        QVERIFY(r->button("pb_scanInputType")->isEnabled());
        QCOMPARE(r->trail(), QStringList{"X"});
    }

    // A controller that refuses to enter a menu point: the page goes on
    // showing what it has, writes nothing and leaves cleanly.
    void refusedMenuCommand()
    {
        Rig *r = rig(6, AllFeatures);
        QVERIFY(r);
        r->bench.device.setMenuAnswer(MenuEnter, TarvoSimulator::MenuRefused);
        r->button("pb_failsafe")->click();
        r->button("pb_teachFailsafe")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->trail(), QStringList{"E1.13"}, 10000);
        // The refusal has been answered and handled.
        QVERIFY(passBarrier(r->app));
        QCOMPARE(r->trail(), QStringList{"E1.13"});
        QVERIFY(!r->app->isInMenu());
        QCOMPARE(r->bench.device.menuPoint(), qMakePair(quint8(0), quint8(0)));
        QCOMPARE(r->text("lbl_throttleFailsafe_1"), QStringLiteral("-120"));
        r->bench.device.setMenuAnswer(MenuEnter, TarvoSimulator::MenuAccepted);
        r->button("pb_setFailsafe")->click();
        QCOMPARE(r->centerPageName(), QStringLiteral("frm_scanReceiver"));
        QTRY_VERIFY_WITH_TIMEOUT(r->readTimes(1), 10000);
        QVERIFY(!r->wrote());
        QCOMPARE(r->app->state(), VelkorDevice::Connected);
    }

    // A controller that stops answering in the middle of a scan: the device
    // and its pages go without a request to the silent line; opened again,
    // the page offers the scan.
    void silentMidScan()
    {
        auto owned = std::make_unique<Rig>(7, AllFeatures);
        Rig *r = owned.get();
        QVERIFY(r->page);
        QVERIFY(r->overviewActive(false));
        r->bench.device.setMenuPointRecord(1, 0, hex("0500"));
        r->button("pb_scanInputType")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!r->button("pb_scanInputType")->isEnabled(), 10000);
        QCOMPARE(r->text("lbl_inputType"), QStringLiteral("SRXL"));
        r->bench.device.setMode(TarvoSimulator::Silent);
        QTRY_VERIFY_WITH_TIMEOUT(!r->app || r->app->state() != VelkorDevice::Connected, 30000);
        if (r->page)
            r->page->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!r->app, 20000);
        QVERIFY(!r->page);

        r->bench.device.clearMenuPointRecord(1, 0);
        r->bench.device.setMode(TarvoSimulator::Application);
        r->app = r->bench.discoverLoaded();
        QVERIFY(r->app);
        r->page = r->app->views().value(TarvoFblv50App::ControlRow);
        QVERIFY(r->page);
        r->page->show();
        QVERIFY(r->reload());
        QVERIFY(r->button("pb_scanInputType")->isEnabled());
        QCOMPARE(r->centerPageName(), QStringLiteral("frm_scanReceiver"));
        QCOMPARE(r->text("lbl_inputType"), QStringLiteral("SRXL"));
    }
};

VELKOR_TEST_MAIN(TestBrenicReceiverSteps)
#include "tst_brenicreceiversteps.moc"
