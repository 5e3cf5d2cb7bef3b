/*
 * Drives the whole program against a simulated controller and checks what the governor and expert
 * pages show and what they send. Each test first sets the simulator's firmware, features or
 * parameters, then connects, opens a page from the overview and works its widgets by object name.
 * Results are read on both sides: from the widgets, and from the simulator's parameters, menu
 * point and recorded frames. The two sides talk through the event loop, so whatever has to cross
 * the line is awaited with the QTRY macros, while local effects are compared at once.
 */
#include "tarvoprogramtest.h"
#include "wiringtestsupport.h"

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50governorview.h>
#include <Tarvo/tarvofblv52expertview.h>
#include <Tarvo/tarvofblv52governorview.h>
#include <Tarvo/tarvoprotocol.h>

#include <velkortest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

namespace {

using T = TarvoGovernorTests;

// Turns readable hex into the raw bytes of a record: "0105dc" becomes the three bytes 01, 05 and
// dc.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

} // namespace

// The governor and expert pages as the user reaches them: the program's own
// controller, orchestrator, plugins, device window and the device's
// overview, against the simulated controller on a pseudo-terminal.
class TestTarvoGovernorProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<TarvoSimulator> device;
    // Declared after the simulator, so it is destroyed before it even if cleanup() has not run.
    std::unique_ptr<VelkorM> controller;
    std::unique_ptr<TQMessages::Responder> programBoxes;
    // A plain pointer that must not be deleted here. It is good only from a successful
    // connectDevice() until the window closes, and init() sets it back to null.
    DeviceWindow *window = nullptr;

    // Starts the program, connects the controller and waits until the
    // overview has loaded the parameter image and the controller's status
    // lets the user into its menus.
    bool connectDevice()
    {
        // The simulator must already have its firmware, features and parameters at this point,
        // because the overview loads them while connecting. Values set later reach the program
        // only when it asks for them again.
        controller = TarvoProgramTest::start(device->portName());
        if (!controller)
            return false;
        // A null window means that connecting or loading failed. Callers wrap connectDevice() in
        // QVERIFY, so they stop before using the window.
        window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                 TarvoFblv50App::GovernorRow);
        return window != nullptr;
    }

    // Needs a window whose device is a TarvoFblv50App, so it may be called only after
    // connectDevice() has succeeded.
    TarvoFblv50_TarvoOverview *overview() const
    {
        return qobject_cast<TarvoFblv50App *>(window->device())->overview();
    }
    TarvoFblv50App *app() const { return qobject_cast<TarvoFblv50App *>(window->device()); }
    QComboBox *steps() const { return child<QComboBox>(window, "comboBox"); }
    void home() const { child<QPushButton>(window, "pb_home")->click(); }
    void openGovernor() const { child<QAbstractButton>(overview(), "pb_governorSetup")->click(); }

    // Gives null when the current view is of another class. The QVERIFY after each call therefore
    // also proves that the firmware or feature set led to the expected page.
    template <typename Page>
    Page *shownPage() const
    {
        return qobject_cast<Page *>(window->currentView());
    }

    // Starts the test of the point, lets the controller report each record
    // in turn and checks what the page shows; then stops it.
    void runTest(VelkorView *page, quint8 point, const char *button, const char *label,
                 const char *frame, const QList<QPair<QByteArray, QString>> &readings,
                 const QList<QString> &frames, int exits)
    {
        // The simulator counts exits over the whole connection, so the helper compares against the
        // count before the start rather than against zero.
        const int exitsBefore = device->menuExitCount();
        child<QPushButton>(page, button)->click();
        // The record may be set only once the simulator is in the point, since it belongs to that
        // menu type and point.
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(2), point), 10000);
        for (int i = 0; i < readings.size(); ++i) {
            // Each reading is awaited before the next replaces it. The label text and the frame
            // colour are checked as a pair, so readings and frames must have the same length.
            device->setMenuPointRecord(2, point, readings.at(i).first);
            QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(page, label)->text(), readings.at(i).second,
                                      10000);
            QTRY_COMPARE_WITH_TIMEOUT(child<QWidget>(page, frame)->styleSheet(), frames.at(i),
                                      10000);
        }
        // The same button that started the test also stops it.
        child<QPushButton>(page, button)->click();
        // Waits for the expected number of exits first, then counts again after passBarrier(). An
        // extra exit that arrives in between makes the second comparison fail, which the first
        // wait alone would miss.
        QTRY_COMPARE_WITH_TIMEOUT(device->menuExitCount(), exitsBefore + exits, 10000);
        QCOMPARE(device->menuPoint(), qMakePair(quint8(0), quint8(0)));
        QVERIFY(passBarrier(app()));
        QCOMPARE(device->menuExitCount(), exitsBefore + exits);
    }

private slots:
    void initTestCase()
    {
        // Runs once, before the first test. The responder is kept in a member so that it goes on
        // answering the program's message boxes through all the tests.
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }
    void init()
    {
        // A fresh simulator for each test and each data row, so that written parameters, exit
        // counts and recorded frames do not carry over.
        device = std::make_unique<TarvoSimulator>();
        addGovernorParameters(*device);
        window = nullptr;
    }
    void cleanup()
    {
        // The order matters: the program goes first, then the objects it left to deleteLater(),
        // and the simulator last, so that its port outlives everything that may still use it.
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        device.reset();
    }

    // Walks the five-step page of firmware 5.8 in one connection: loaded values, writes, bank
    // switching, live tests, leaving and closing. Later parts build on the state left by earlier
    // ones, so the order of the blocks cannot be changed freely.
    void governorSetupOnFirmware58()
    {
        // Must come before connecting: 5.8 leads to TarvoFblv52GovernorView, while 5.1 in the last
        // test leads to TarvoFblv50GovernorView.
        device->setFirmware(5, 8, 0);
        QVERIFY(connectDevice());
        openGovernor();
        auto *page = shownPage<TarvoFblv52GovernorView>();
        QVERIFY(page);
        QCOMPARE(steps()->count(), 5);
        QCOMPARE(steps()->currentText(), QStringLiteral("Governor basic setup"));
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), 0);
        TQAppButton *divider = child<TQAppButton>(page, "ab_setup_signalDivider");
        // The starting value for the step below: one step takes the divider from 3 to 4, which
        // must arrive in parameter 3001.
        QCOMPARE(divider->getValue(), 3);
        QCOMPARE(divider->property("value_max").toInt(), 20);
        QCOMPARE(child<TQAppButton>(page, "ab_setup_mainGearRatio")->getValue(), 850);
        QVERIFY(child<QRadioButton>(page, "rb_govType_electric")->isChecked());

        device->line().clearRecord();
        child<QRadioButton>(page, "rb_govType_nitro")->click();
        QTRY_COMPARE_WITH_TIMEOUT(device->parameter(3000).value, 2, 10000);
        step(divider);
        QTRY_COMPARE_WITH_TIMEOUT(device->parameter(3001).value, 4, 10000);

        auto *mainGear = child<QSpinBox>(page, "sb_maingear_count");
        // A spin box signals only a real change. Going through 181 makes sure that setting 180 is
        // one, even if the box already stood at 180.
        mainGear->setValue(181);
        mainGear->setValue(180);
        QCOMPARE(child<QLabel>(page, "lbl_maingear_result")->text(), QStringLiteral("10.00"));
        child<QPushButton>(page, "pb_maingear_result")->click();
        // In the frame, 0bba is parameter 3002 and 03e8 is 1000, so the shown ratio 10.00 is sent
        // as hundredths. It must have been received exactly once since the record was cleared.
        QTRY_COMPARE_WITH_TIMEOUT(received(*device, "e14c810bba03e87d2ee14d"), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(device->parameter(3002).value, 1000, 10000);

        // Bank switching on: the bank 2 and 3 steps open up.
        QVERIFY(!child<QWidget>(page, "frm_parameters_bank_2")->isEnabled());
        device->setParameter(2500, {0, 255, 0, 4});
        // Changing the simulator alone tells the program nothing. The value has to be requested
        // again before the page can react to it.
        qobject_cast<TarvoFblv50App *>(window->device())->requestValue(2500, true);
        QTRY_VERIFY_WITH_TIMEOUT(child<QWidget>(page, "frm_parameters_bank_2")->isEnabled(),
                                 10000);
        QVERIFY(child<QWidget>(page, "frm_parameters_bank_3")->isEnabled());

        // Rows of the page's wiring table, each on its step as the user
        // picks it in the window's menu: one write each, nothing else.
        steps()->setCurrentIndex(2);
        Wiring::verifyStepWrites(app(), *device,
                                 child<TQAppButton>(page, "ab_parameter_gain_bank1"), true, 3050);
        // A failed check inside a helper returns only from that helper. Without this test the
        // function would run on after the failure and report misleading follow-up errors.
        if (QTest::currentTestFailed())
            return;
        Wiring::verifyClickSends(app(), *device, child<QCheckBox>(page, "cb_parameter_softstart"),
                                 {writeOf(3020, 0)});
        if (QTest::currentTestFailed())
            return;
        steps()->setCurrentIndex(3);
        Wiring::verifyStepWrites(app(), *device,
                                 child<TQAppButton>(page, "ab_parameter_cyclicFF_bank2"), false,
                                 11301);
        if (QTest::currentTestFailed())
            return;
        // Returns to the first step, so that the next-step button below has to lead to index 1.
        steps()->setCurrentIndex(0);

        // The live tests, on the second step.
        child<QPushButton>(window, "pb_nextStep")->click();
        QCOMPARE(steps()->currentIndex(), 1);
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), 1);
        device->line().clearRecord();
        // The first byte of a record is the state. 01 shows OK on blue; 02 is followed by a signed
        // 32-bit number, so fffffffe reads as -2 on red. Stopping this test takes one menu exit.
        runTest(page, T::SensorTest, "pb_setup_activateSensorTest", "lbl_setup_sensorTest_value",
                "frame_sensor_test", {{hex("01"), "OK"}, {hex("02fffffffe"), "-2"}},
                {T::BlueFrame, T::RedFrame}, 1);
        // The bytes 02 and 0e name menu type 2 and point 14, the sensor test. One start must send
        // this frame once.
        QCOMPARE(received(*device, "e17c00020e3e6ae17d"), 1);
        // State 01 carries a 16-bit speed, 05dc being 1500, and state 03 shows a text instead of a
        // number. Stopping this test takes two menu exits, not one.
        runTest(page, T::TransmitterTest, "pb_setup_activateTransmitterTest",
                "lbl_setup_transmitterTest_value", "frame_transmitter_test",
                {{hex("0105dc"), "1500rpm"}, {hex("03"), "Autorotation"}},
                {T::BlueFrame, T::VioletFrame}, 2);

        // Leaving the page mid-test takes the controller out of the point.
        const int exits = device->menuExitCount();
        child<QPushButton>(page, "pb_setup_adjustHighThrottle")->click();
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(2), quint8(16)), 10000);
        // Going home without pressing the button again has to end the test. The page stops it at
        // once, while the exits still have to travel to the simulator and are awaited below.
        home();
        QCOMPARE(window->currentView(), static_cast<VelkorView *>(overview()));
        QVERIFY(!page->liveTests().isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(device->menuExitCount() >= exits + 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(0), quint8(0)), 10000);
        QCOMPARE(child<QPushButton>(page, "pb_setup_adjustHighThrottle")->text(),
                 QStringLiteral("Adjust"));

        // Back again: the page opens on its first step with the tests idle.
        openGovernor();
        // The page object is kept between visits and only reset, so its pointer stays good and any
        // leftover of the interrupted test would show here.
        QCOMPARE(shownPage<TarvoFblv52GovernorView>(), page);
        QCOMPARE(steps()->currentIndex(), 0);
        QVERIFY(child<QWidget>(page, "frm_setupSensorTest")->isEnabled());

        // Closing the window mid-test ends the test on the page.
        child<QPushButton>(page, "pb_setup_activateSensorTest")->click();
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(2), quint8(14)), 10000);
        // Created after the test has started, so it misses the signal that locked the view and
        // sees only the one that releases it.
        QSignalSpy block(page, &VelkorView::blockCurrentView);
        window->close();
        QVERIFY(!page->liveTests().isRunning());
        QCOMPARE(block.count(), 1);
        QCOMPARE(block.first().at(0).toBool(), false);
        // The controller lets go of its window some time after close(), so this has to be waited
        // for.
        QTRY_VERIFY_WITH_TIMEOUT(controller->deviceWindow() == nullptr, 10000);
    }

    void expertSteps_data()
    {
        QTest::addColumn<int>("features");
        QTest::addColumn<int>("steps");
        // The feature word decides the number of steps: three with banks, one without.
        QTest::newRow("banks") << int(FeatureProEdition | FeatureTailMotor) << 3;
        QTest::newRow("no banks") << int(FeatureTelemetry | FeatureGovernor) << 1;
    }

    void expertSteps()
    {
        QFETCH(int, features);
        QFETCH(int, steps);
        device->setFirmware(5, 8, 0);
        device->setFeatureWord(quint16(features));
        // Parameter 12006 starts at 11, so the single step further down must bring it to 12.
        device->setParameter(12006, {0, 100, 50, 11});
        QVERIFY(connectDevice());
        // A double click on the "Hardware" caption opens the expert page.
        QTest::mouseDClick(child<QLabel>(overview(), "label_2"), Qt::LeftButton);
        auto *page = shownPage<TarvoFblv52ExpertView>();
        QVERIFY(page);
        QCOMPARE(page->menuLayers->rowCount(), steps);
        // The step menu is hidden when there is only one step to choose. The local number hides
        // the method of the same name, hence the explicit this.
        QCOMPARE(this->steps()->isVisible(), steps > 1);
        if (steps > 1) {
            QCOMPARE(this->steps()->count(), 3);
            QCOMPARE(this->steps()->itemText(2), QStringLiteral("Bank 3 - Expert parameters"));
            this->steps()->setCurrentIndex(2);
            QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), 2);
            child<QPushButton>(page, "stkbtn_expert_parameters_bank_3")->click();
            device->line().clearRecord();
            step(child<TQAppButton>(page, "ab_expert_swash_I_Drain_3"));
            // The 000c in the frame is the new value 12. Both the frame and the simulator's stored
            // value are checked.
            QTRY_COMPARE_WITH_TIMEOUT(received(*device, "e14c812ee706000cf913e14d"), 1, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(device->parameter(12006).value, 12, 10000);
        }
        // A value reported by the device must update its widget without being written back, or
        // each report would cause a new write. The write count is compared after passBarrier(), so
        // that a write on its way has time to show.
        const int writes = device->requestCount(CommandWriteValue);
        page->valueChanged(11120, 35);
        QCOMPARE(child<TQAppButton>(page, "ab_expert_tail_Sym_2")->getValue(), 35);
        QVERIFY(passBarrier(app()));
        QCOMPARE(device->requestCount(CommandWriteValue), writes);
    }

    // Covers the two-step page of firmware 5.1, whose first step is itself split into six inner
    // pages with a counter button.
    void governorSetupOnFirmware51()
    {
        device->setFirmware(5, 1, 0);
        QVERIFY(connectDevice());
        openGovernor();
        auto *page = shownPage<TarvoFblv50GovernorView>();
        QVERIFY(page);
        QCOMPARE(steps()->count(), 2);
        QCOMPARE(steps()->currentText(), QStringLiteral("Governor Basic Setup"));

        QWidget *counter = child<QWidget>(page, "stkbtn_basic_menu");
        QStringList texts;
        // Starting at 1/6, six presses go through all the pages and wrap around, which leaves the
        // counter on the first page again for the live tests.
        for (int press = 0; press < 6; ++press) {
            QTest::mouseClick(child<QPushButton>(counter, "pb_stack_count"), Qt::LeftButton);
            texts << child<QLabel>(counter, "lbl_page_count")->text();
        }
        QCOMPARE(texts, QStringList({"2/6", "3/6", "4/6", "5/6", "6/6", "1/6"}));

        QLabel *setupHelp = child<QLabel>(page, "lbl_help_setup");
        QLabel *parameterHelp = child<QLabel>(page, "lbl_help_parameters");
        QVERIFY(!setupHelp->isVisible());
        child<QPushButton>(page, "pb_help_setup")->click();
        QVERIFY(setupHelp->isVisible());
        // This label lies on the other step, so isVisible() would be false whatever its own state.
        // isHidden() tells whether the label itself was hidden, and shows that one help button
        // switches both labels.
        QVERIFY(!parameterHelp->isHidden());
        steps()->setCurrentIndex(1);
        QVERIFY(parameterHelp->isVisible());
        child<QPushButton>(page, "pb_help_parameter")->click();
        QVERIFY(parameterHelp->isHidden() && setupHelp->isHidden());

        // Rows of the page's wiring table where the user meets them: one
        // write each, nothing else.
        Wiring::verifyStepWrites(app(), *device,
                                 child<TQAppButton>(page, "ab_parameter_pitchFF_bank1"), true,
                                 10300);
        if (QTest::currentTestFailed())
            return;
        steps()->setCurrentIndex(0);
        Wiring::verifyClickSends(app(), *device, child<QRadioButton>(page, "rb_govType_nitro"),
                                 {writeOf(3000, 2)});
        if (QTest::currentTestFailed())
            return;
        // Clicking back to electric checks the other direction. One click changes both radio
        // buttons, yet only the newly chosen one may write: 1 for electric, 2 for nitro.
        Wiring::verifyClickSends(app(), *device, child<QRadioButton>(page, "rb_govType_electric"),
                                 {writeOf(3000, 1)});
        if (QTest::currentTestFailed())
            return;

        // The live tests sit on the inner pages 1 and 3.
        QTest::mouseClick(child<QPushButton>(counter, "pb_stack_count"), Qt::LeftButton);
        runTest(page, T::SensorTest, "pb_setup_activateSensorTest", "lbl_setup_sensorTest_value",
                "frame", {{hex("01"), "OK"}, {hex("02fffffffe"), "-2"}},
                {T::BlueFrame, T::RedFrame}, 1);
        // This test is on a later inner page than the one now shown. click() needs an enabled
        // button, not a visible one, so there is no need to turn the page.
        runTest(page, T::TransmitterTest, "pb_setup_activateTransmitterTest",
                "lbl_setup_transmitterTest_value", "frame_4",
                {{hex("0105dc"), "1500rpm"}, {hex("03"), "Autorotation"}},
                {T::BlueFrame, T::VioletFrame}, 2);

        const int exits = device->menuExitCount();
        child<QPushButton>(page, "pb_setup_adjustLowThrottle")->click();
        // The lock is applied by the page itself as soon as the button is pressed, so it is
        // checked before the simulator has entered the point.
        QVERIFY(!child<QWidget>(page, "frm_setup_basicParameters")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(2), quint8(15)), 10000);
        home();
        QTRY_VERIFY_WITH_TIMEOUT(device->menuExitCount() >= exits + 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(0), quint8(0)), 10000);
        // Leaving the page must also release the frames, or the parameters would still be locked
        // on the next visit.
        QVERIFY(child<QWidget>(page, "frm_setup_basicParameters")->isEnabled());
    }
};

// The .moc include after this line supplies the meta-object code of a Q_OBJECT class declared in a
// .cpp file. Without it the program does not link.
VELKOR_TEST_MAIN(TestTarvoGovernorProgram)
#include "tst_tarvogovernorprogram.moc"
