#include "pagetestsupport.h"
#include "tarvoprogramtest.h"

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvov57receiverview.h>

#include <velkortest.h>

#include <QLabel>
#include <QStackedWidget>

#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

// The receiver page as the user reaches it: the program's own controller,
// orchestrator, plugins, device window and the device's overview, against
// the simulated controller on a pseudo-terminal.
class TestTarvoReceiverProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<TarvoSimulator> device;
    std::unique_ptr<VelkorM> controller;
    DeviceWindow *window = nullptr;
    std::unique_ptr<TQMessages::Responder> programBoxes;

    bool connectDevice()
    {
        controller = TarvoProgramTest::start(device->portName());
        if (!controller)
            return false;
        window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                 TarvoFblv50App::ControlRow);
        return window != nullptr;
    }

    TarvoFblv50App *app() const { return qobject_cast<TarvoFblv50App *>(window->device()); }
    TarvoFblv50_TarvoOverview *overview() const { return app()->overview(); }
    QWidget *centerPage(QWidget *page) const
    {
        return child<QStackedWidget>(page, "centerStack")->currentWidget();
    }
    // Where the frame stands among what the controller received.
    int position(const char *hexFrame) const
    {
        return device->line().received().indexOf(QByteArray::fromHex(hexFrame));
    }
    // Menu requests other than the status poll since clearRequests().
    int menuRequests() const
    {
        int count = 0;
        for (const TarvoSimulator::Request &request : device->requests(CommandMenu))
            count += !request.payload.startsWith(char(MenuStatusPoll));
        return count;
    }

    static QList<quint16> reloadIds()
    {
        return {2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, 2500, 2050, 2000, 5000};
    }
    // Each of the page's values read exactly `times` times since
    // clearRequests().
    bool readTimes(int times) const
    {
        for (quint16 id : reloadIds()) {
            if (device->readCount(id) != times)
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }
    void cleanupTestCase()
    {
        // The program before the controller it talks to.
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        device.reset();
    }

    // Firmware 5.8 with every feature: the scan, the default order, the
    // system port, the telemetry and the failsafe, in one sequence.
    void setupSequenceOnFirmware58()
    {
        device = std::make_unique<TarvoSimulator>();
        addReceiverParameters(*device);
        device->setFirmware(5, 8, 0);
        device->setFeatureWord(0x000F);
        device->setReceiver(5);
        device->setThrottlePosition(-500);
        QVERIFY(connectDevice());
        QSignalSpy values(app(), &TarvoFblApp::valueChanged);
        child<QAbstractButton>(overview(), "pb_radioSetup")->click();
        auto *page = qobject_cast<Tarvov57ReceiverView *>(window->currentView());
        QVERIFY(page);
        QCOMPARE(centerPage(page), child<QWidget>(page, "frm_scanReceiver"));
        // Shown, the page reads its values; the last is TelemetryInput.
        QTRY_VERIFY_WITH_TIMEOUT(values.contains(QList<QVariant>{ushort(5000), 0}), 10000);
        QCOMPARE(child<QLabel>(page, "lbl_preview_rudder")->text(), QStringLiteral("4"));

        // The scan: enter point 0, then the stick request that starts it.
        QSignalSpy records(app(), &TarvoFblv50App::menuStatusUpdated);
        device->line().clearRecord();
        device->clearRequests();
        child<QAbstractButton>(page, "pb_scanInputType")->click();
        QTRY_VERIFY_WITH_TIMEOUT(position("e17c000100034ce17d") >= 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(position("e17c0200064060dde17d")
                                     > position("e17c000100034ce17d"),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(records.contains(QList<QVariant>{QByteArray::fromHex("2101000500")}),
                                 10000);
        QCOMPARE(child<QLabel>(page, "lbl_inputType")->text(), QStringLiteral("SRXL"));
        QCOMPARE(child<QWidget>(page, "frm_rx_input")->styleSheet(),
                 QLatin1String(TarvoReceiverWalk::BlueFrame));
        QTRY_COMPARE_WITH_TIMEOUT(centerPage(page), child<QWidget>(page, "frm_functionAssign"),
                                  10000);
        QVERIFY(records.contains(QList<QVariant>{QByteArray::fromHex("2101000501")}));
        QVERIFY(child<QLabel>(page, "label")->isVisible());
        QVERIFY(child<QLabel>(page, "label")->text().contains(QStringLiteral("Scan successful!")));
        // One reload of the page's values, half a second later.
        QTRY_VERIFY_WITH_TIMEOUT(readTimes(1), 10000);
        // The reload is a timer's: another, scheduled by a later record of
        // the finished scan (a poll each half second), would come within
        // twice its delay, so time itself is checked here; the barrier then
        // shows that nothing more is on its way.
        QTest::qWait(2 * TarvoReceiverWalk::ReloadDelayMs);
        QVERIFY(passBarrier(app()));
        QVERIFY(readTimes(1));
        QCOMPARE(child<QLabel>(page, "lbl_preview_collective_2")->text(), QStringLiteral("1"));

        // "Use default": the system port, at point 11.
        device->line().clearRecord();
        child<QAbstractButton>(page, "pb_yesUseDefault")->click();
        QCOMPARE(centerPage(page), child<QWidget>(page, "frm_sysport"));
        QTRY_COMPARE_WITH_TIMEOUT(received(*device, "e17c00010b2fe701e17d"), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(1), quint8(11)), 10000);
        // "Done": the telemetry input at point 12.
        child<QAbstractButton>(page, "pb_skip_telemetry_out")->click();
        QCOMPARE(centerPage(page), child<QWidget>(page, "frm_teach_telemetry"));
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(1), quint8(12)), 10000);
        // "Done": the failsafe question; nothing is sent.
        const int requests = menuRequests();
        child<QAbstractButton>(page, "pb_skip_telemetry_in")->click();
        QCOMPARE(centerPage(page), child<QWidget>(page, "frm_teachFailsafe"));
        QCOMPARE(child<QStackedWidget>(page, "stk_throttle_fs")->currentIndex(), 0);
        QVERIFY(passBarrier(app()));
        QCOMPARE(menuRequests(), requests);
        QCOMPARE(device->menuPoint(), qMakePair(quint8(1), quint8(12)));

        // "Proceed": point 13 and the live throttle position.
        child<QAbstractButton>(page, "pb_teachFailsafe")->click();
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(1), quint8(13)), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(page, "lbl_throttleFailsafe_1")->text(),
                                  QStringLiteral("-500"), 10000);
        QVERIFY(records.contains(QList<QVariant>{QByteArray::fromHex("21010DFE0C")}));
        QVERIFY(child<QWidget>(page, "pb_setFailsafe")->isVisible());

        // "Set": out of the menu, the values read again.
        device->clearRequests();
        child<QAbstractButton>(page, "pb_setFailsafe")->click();
        QCOMPARE(centerPage(page), child<QWidget>(page, "frm_scanReceiver"));
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(0), quint8(0)), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(readTimes(1), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(page, "lbl_throttleFailsafe_2")->text(),
                                  QStringLiteral("-500"), 10000);
        QCOMPARE(window->currentView(), static_cast<VelkorView *>(page));

        // Home in the middle of a step takes the controller out of the menu,
        // once; the page opens again on its overview.
        child<QAbstractButton>(page, "pb_failsafe")->click();
        child<QAbstractButton>(page, "pb_teachFailsafe")->click();
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(1), quint8(13)), 10000);
        const int exits = device->menuExitCount();
        child<QPushButton>(window, "pb_home")->click();
        QCOMPARE(window->currentView(), static_cast<VelkorView *>(overview()));
        QVERIFY(!page->walk().holdsMenu());
        // (The overview on screen sends its own exit for a record still on
        // its way.)
        QTRY_VERIFY_WITH_TIMEOUT(device->menuExitCount() >= exits + 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(0), quint8(0)), 10000);
        child<QAbstractButton>(overview(), "pb_radioSetup")->click();
        QCOMPARE(window->currentView(), static_cast<VelkorView *>(page));
        QCOMPARE(centerPage(page), child<QWidget>(page, "frm_scanReceiver"));
        QCOMPARE(child<QStackedWidget>(page, "stk_throttle_fs")->currentIndex(), 0);

        // Closing the window in the failsafe step leaves the menu too.
        child<QAbstractButton>(page, "pb_failsafe")->click();
        child<QAbstractButton>(page, "pb_teachFailsafe")->click();
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(1), quint8(13)), 10000);
        window->close();
        QVERIFY(!page->walk().holdsMenu());
        QTRY_VERIFY_WITH_TIMEOUT(controller->deviceWindow() == nullptr, 10000);
    }

    // Firmware 5.8 with telemetry only, neither governor nor rescue: a scan
    // that finds a standard receiver (no channel map) leaves the menu, and
    // read again every channel shows empty, the governor's too; attitude
    // control's row, which the controller lacks, stays gone, its previews
    // "-".
    void standardReceiverWithoutGovernor()
    {
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        device = std::make_unique<TarvoSimulator>();
        addReceiverParameters(*device);
        device->setFirmware(5, 8, 0);
        device->setFeatureWord(FeatureTelemetry);
        // A channel map of its own, so that the read after the scan is told
        // from any other: attitude control's channel is 0 only after it.
        device->setReceiver(8, {8, 7, 6, 5, 4, 3, 2, 1, 0});
        QVERIFY(connectDevice());
        child<QAbstractButton>(overview(), "pb_radioSetup")->click();
        auto *page = qobject_cast<Tarvov57ReceiverView *>(window->currentView());
        QVERIFY(page);
        // The values the page reads as it opens are in before the scan: a
        // value it never reads (the capacity correction) comes after them.
        QSignalSpy values(app(), &TarvoFblApp::valueChanged);
        app()->requestValue(5010, true);
        QTRY_VERIFY_WITH_TIMEOUT(values.contains(QList<QVariant>{ushort(5010), 100}), 10000);
        QCOMPARE(child<QLabel>(page, "lbl_preview_governor")->text(), QStringLiteral("-"));

        device->clearRequests();
        values.clear();
        child<QAbstractButton>(page, "pb_scanInputType")->click();
        QTRY_COMPARE_WITH_TIMEOUT(menuTrail(*device), QStringList({"E1.0", "S", "X"}), 10000);
        QCOMPARE(child<QLabel>(page, "lbl_inputType")->text(), QStringLiteral("Standard"));
        QCOMPARE(centerPage(page), child<QWidget>(page, "frm_scanReceiver"));
        QVERIFY(!child<QAbstractButton>(page, "pb_failsafe")->isEnabled());
        // Read again half a second later; behind those reads, one of a
        // value the page never reads.
        QTRY_VERIFY_WITH_TIMEOUT(values.contains(QList<QVariant>{ushort(2018), 0}), 10000);
        values.clear();
        app()->requestValue(5010, true);
        QTRY_VERIFY_WITH_TIMEOUT(values.contains(QList<QVariant>{ushort(5010), 100}), 10000);
        for (const char *name : {"lbl_preview_collective", "lbl_preview_aux",
                                 "lbl_preview_governor", "lbl_preview_governor_2", "lbl_governor",
                                 "lbl_throttleFailsafe_2"})
            QVERIFY2(child<QLabel>(page, name)->text().isEmpty(),
                     qPrintable(QStringLiteral("%1: %2")
                                    .arg(name, child<QLabel>(page, name)->text())));
        QVERIFY(!child<QAbstractButton>(page, "pb_governor")->isEnabled());
        QCOMPARE(child<QLabel>(page, "lbl_preview_attitudeControl")->text(), QStringLiteral("-"));
        QCOMPARE(child<QLabel>(page, "lbl_preview_attitudeControl_2")->text(),
                 QStringLiteral("-"));
        QVERIFY(child<QWidget>(page, "frm_attitudeControl")->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(0), quint8(0)), 10000);
    }
};

VELKOR_TEST_MAIN(TestTarvoReceiverProgram)
#include "tst_tarvoreceiverprogram.moc"
