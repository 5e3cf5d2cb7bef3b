/*
 * Drives the governor page in its 5.1 and 5.8 forms against a simulated controller. A click or
 * changed spin box goes through the page and its app to the simulator, and a changed simulator
 * value comes back the same way, so the tests look at both ends. One rig per firmware is made on
 * first use and shared by the tests that follow. These therefore compare counters by difference
 * and put parameters, step and help texts back before they end. Only the test that silences the
 * controller builds a bench of its own.
 */
#include "pagetestsupport.h"

#include <Tarvo/tarvofblv50governorview.h>
#include <Tarvo/tarvofblv52governorview.h>
#include <Tarvo/tarvoprotocol.h>

#include <velkortest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

namespace {

using T = TarvoGovernorTests;

// A controller of one firmware with its own governor page, shown on its
// own, as the window would show it.
struct Rig
{
    // Leaves page null if discovery yields no page of this type. Tests therefore check r->page
    // before anything else, as the accessors below all search under it.
    explicit Rig(int minor)
    {
        // Firmware and parameters must be in the simulator before discovery, which picks the page
        // form by version and loads the values the page then shows.
        bench.device.setFirmware(5, minor, 0);
        addGovernorParameters(bench.device);
        app = bench.discoverLoaded();
        page = devicePage<TarvoGovernorPage>(app);
        if (page) {
            page->resize(480, 760);
            page->show();
            page->init();
            page->update(QVariant(0));
        }
    }
    ~Rig()
    {
        // The page is the device's: hidden, not deleted, before it goes.
        if (page)
            page->hide();
    }

    TQAppButton *button(const char *name) const { return child<TQAppButton>(page, name); }
    QLabel *label(const char *name) const { return child<QLabel>(page, name); }
    QPushButton *push(const char *name) const { return child<QPushButton>(page, name); }
    QWidget *widget(const char *name) const { return child<QWidget>(page, name); }
    // Counts from the start of the bench, not of the test. As rigs are shared, a test takes the
    // number first and compares the difference.
    int writes() { return bench.device.requestCount(CommandWriteValue); }
    // The simulated controller's value now, and the page told of it.
    void report(quint16 id, const TarvoSimulator::Parameter &p)
    {
        // In a Parameter the first two numbers are the range and the last is the value: {100,
        // 2000, 1000, 850} allows 100 to 2000 and stands at 850. The definition is requested
        // because it carries the range as well; no write is sent, so writes() stays the same.
        bench.device.setParameter(id, p);
        app->requestDefinition(id);
    }

    // Declared first and so destroyed last: the destructor body can still hide the page, and both
    // pointers go before the bench that owns what they point to.
    TarvoTestBench bench;
    QPointer<TarvoFblv50App> app;
    QPointer<TarvoGovernorPage> page;
};

// The value frame of each test on the two forms.
const char *valueFrame(bool v51, quint8 point)
{
    // The two forms name these frames differently except for full throttle. The default branch
    // serves the transmitter test, so an unknown point would silently give that frame.
    switch (point) {
    case T::SensorTest:
        return v51 ? "frame" : "frame_sensor_test";
    case T::MotorOffPosition:
        return v51 ? "frame_2" : "frame_motor_off";
    case T::FullThrottlePosition:
        return "frm_setup_fullThrottle_value";
    default:
        return v51 ? "frame_4" : "frame_transmitter_test";
    }
}

const char *testButton(quint8 point)
{
    // The button names are the same on both forms, so no version is needed here. The value labels
    // below follow the same rule.
    switch (point) {
    case T::SensorTest:
        return "pb_setup_activateSensorTest";
    case T::MotorOffPosition:
        return "pb_setup_adjustLowThrottle";
    case T::FullThrottlePosition:
        return "pb_setup_adjustHighThrottle";
    default:
        return "pb_setup_activateTransmitterTest";
    }
}

const char *valueLabel(quint8 point)
{
    switch (point) {
    case T::SensorTest:
        return "lbl_setup_sensorTest_value";
    case T::MotorOffPosition:
        return "lbl_setup_lowThrottle_value";
    case T::FullThrottlePosition:
        return "lbl_setup_fullThrottle_value";
    default:
        return "lbl_setup_transmitterTest_value";
    }
}

} // namespace

class TestTarvoGovernorPage : public QObject
{
    Q_OBJECT

    std::map<int, std::unique_ptr<Rig>> m_rigs;

    // The rig of firmware 5.minor, made on first use.
    Rig *rig(int minor)
    {
        // operator[] inserts an empty pointer for a new version, and the reference lets the new
        // rig be stored straight into the map. A later call with the same number returns the same
        // rig, with whatever state the previous test left.
        auto &rig = m_rigs[minor];
        if (!rig)
            rig = std::make_unique<Rig>(minor);
        return rig.get();
    }

    static void firmwares()
    {
        // Shared by the tests that run once per form: minor 1 gives the two-step page, minor 8 the
        // five-step one.
        QTest::addColumn<int>("minor");
        QTest::newRow("5.1") << 1;
        QTest::newRow("5.8") << 8;
    }

private slots:
    // Runs before any rig exists, so every bench of this run works with the short timeouts.
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }
    // Drops the rigs while the test run is still active, as they hold shown widgets.
    void cleanupTestCase() { m_rigs.clear(); }

    void pageOfTheFirmware_data() { firmwares(); }
    void pageOfTheFirmware()
    {
        QFETCH(int, minor);
        Rig *r = rig(minor);
        QVERIFY(r->page);
        if (minor == 1) {
            // The cast proves which class was made; the step names below prove that its menu
            // matches.
            QVERIFY(qobject_cast<TarvoFblv50GovernorView *>(r->page));
            QCOMPARE(r->page->menuLayers->rowCount(), 2);
            QCOMPARE(r->page->menuLayers->index(1, 0).data().toString(),
                     QStringLiteral("Governor Parameters"));
        } else {
            QVERIFY(qobject_cast<TarvoFblv52GovernorView *>(r->page));
            QStringList steps;
            for (int row = 0; row < r->page->menuLayers->rowCount(); ++row)
                steps << r->page->menuLayers->index(row, 0).data().toString();
            QCOMPARE(steps, QStringList({"Governor basic setup", "Governor radio setup",
                                         "Governor parameters - Bank 1",
                                         "Governor parameters - Bank 2",
                                         "Governor parameters - Bank 3"}));
        }
        // Steps: asked for, then shown by update; none beyond the last.
        const int last = r->page->menuLayers->rowCount() - 1;
        // previousStep() at step 0 must stay silent, so of the two calls only nextStep() is seen,
        // asking for step 1. takeFirst() also empties the spy, which lets the later isEmpty() show
        // that nextStep() on the last step asks for nothing.
        QSignalSpy layers(r->page, &VelkorView::menuLayerUpdated);
        QSignalSpy next(r->page, &VelkorView::nextButtonVisible);
        r->page->previousStep();
        r->page->nextStep();
        QCOMPARE(layers.count(), 1);
        QCOMPARE(layers.takeFirst().at(0).toInt(), 1);
        r->page->update(QVariant(last));
        QCOMPARE(next.takeLast().at(0).toBool(), false);
        r->page->nextStep();
        QVERIFY(layers.isEmpty());
        // With two rows last is 1, with five it is 4. A step past it is ignored and the stack
        // stays where it was.
        r->page->update(QVariant(last + 1));
        QCOMPARE(child<QStackedWidget>(r->page, "stackedWidget")->currentIndex(), last);
        r->page->update(QVariant(0));
    }

    void controllersValuesAndRanges_data() { firmwares(); }
    void controllersValuesAndRanges()
    {
        QFETCH(int, minor);
        Rig *r = rig(minor);
        QVERIFY(r->page);
        QCOMPARE(shown(r->button("ab_setup_signalDivider")), QStringLiteral("3"));
        // The ratio is held in hundredths: the button's value is 850 while its own label reads
        // 8.50.
        QCOMPARE(shown(r->button("ab_setup_mainGearRatio")), QStringLiteral("850"));
        QCOMPARE(child<QLabel>(r->button("ab_setup_mainGearRatio"), "lbl_value")->text(),
                 QStringLiteral("8.50"));
        QCOMPARE(r->label("lbl_setup_lowThrottle_value")->text(), QStringLiteral("1120"));
        QCOMPARE(r->label("lbl_setup_fullThrottle_value")->text(), QStringLiteral("1880"));
        QCOMPARE(shown(r->button("ab_setup_slowRampUp")), QStringLiteral("300"));
        // The box has no parameter of its own. It is checked because the slow ramp is 300 and not
        // 0, and that also enables the ramp button.
        QVERIFY(child<QCheckBox>(r->page, "cb_parameter_softstart")->isChecked());
        QVERIFY(r->button("ab_setup_slowRampUp")->isEnabled());
        QCOMPARE(shown(r->button("ab_setup_fastRampUp")), QStringLiteral("25"));
        QCOMPARE(shown(r->button("ab_setup_bailoutTimeout")), QStringLiteral("120"));
        QCOMPARE(shown(r->button("ab_parameter_gain_bank1")), QStringLiteral("55"));
        QCOMPARE(shown(r->button("ab_parameter_throttleResponse_bank1")), QStringLiteral("45"));
        const char *feedForward[] = {"ab_parameter_pitchFF_bank1", "ab_parameter_cyclicFF_bank1",
                                     "ab_parameter_pitchFF_bank2", "ab_parameter_cyclicFF_bank2",
                                     "ab_parameter_pitchFF_bank3", "ab_parameter_cyclicFF_bank3"};
        // Each value names its row, so a mix-up shows: the first digit is the bank, the second is
        // 1 for pitch and 2 for cyclic.
        const char *values[] = {"11", "12", "21", "22", "31", "32"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(shown(r->button(feedForward[i])), QLatin1String(values[i]));
        QVERIFY(child<QRadioButton>(r->page, "rb_govType_electric")->isChecked());
        // Banks 2 and 3 start locked; badInput() unlocks them through parameter 2500.
        QVERIFY(!r->widget("frm_parameters_bank_2")->isEnabled());
        QVERIFY(!r->widget("frm_parameters_bank_3")->isEnabled());
        for (quint8 point = 14; point <= 17; ++point)
            QVERIFY(r->push(testButton(point))->isEnabled());
        // Ranges from the definitions; the slow ramp never below 50.
        QCOMPARE(r->button("ab_setup_signalDivider")->property("value_min").toInt(), 1);
        QCOMPARE(r->button("ab_setup_signalDivider")->property("value_max").toInt(), 20);
        QCOMPARE(r->button("ab_setup_mainGearRatio")->property("value_min").toInt(), 100);
        // The controller's own value may go below 50, as 0 stands for soft start off, so this
        // minimum is set by the page and not taken from the definition.
        QCOMPARE(r->button("ab_setup_slowRampUp")->property("value_min").toInt(), 50);
        QCOMPARE(r->button("ab_setup_slowRampUp")->property("value_max").toInt(), 1000);
        QCOMPARE(r->button("ab_setup_fastRampUp")->property("value_min").toInt(), 10);
        // Rows no parameter fills are not offered.
        for (const char *name : {"ab_parameter_throttleResponse_bank2", "ab_parameter_gain_bank2",
                                 "ab_parameter_throttleResponse_bank3", "ab_parameter_gain_bank3"})
            QVERIFY(r->button(name)->isHidden());
    }

    void userChangesAreWritten_data() { firmwares(); }
    void userChangesAreWritten()
    {
        QFETCH(int, minor);
        Rig *r = rig(minor);
        QVERIFY(r->page);
        TarvoSimulator &device = r->bench.device;
        // Taken before the first click, so that writes of earlier tests on the same rig do not
        // count.
        const int before = r->writes();

        child<QRadioButton>(r->page, "rb_govType_nitro")->click();
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(3000).value, 2, 10000);
        // Each step moves the loaded value by one: 3 to 4 here, then 12 down to 11, 55 to 56 and
        // 120 to 121. Each is awaited in the simulator before the next, so a failure points to one
        // control.
        step(r->button("ab_setup_signalDivider"));
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(3001).value, 4, 10000);
        step(r->button("ab_parameter_cyclicFF_bank1"), false);
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(10301).value, 11, 10000);
        step(r->button("ab_parameter_gain_bank1"));
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(3050).value, 56, 10000);
        step(r->button("ab_setup_bailoutTimeout"));
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(3035).value, 121, 10000);
        // Five changes, five writes: a control that wrote twice, or wrote on being refreshed,
        // would raise the count.
        QCOMPARE(r->writes() - before, 5);

        // Soft start: the box is the switch, the ramp follows the device.
        auto *softstart = child<QCheckBox>(r->page, "cb_parameter_softstart");
        softstart->click();
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(3020).value, 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!r->button("ab_setup_slowRampUp")->isEnabled(), 10000);
        // The controller holds 0 now, but the disabled button shows 50, the lowest value it can
        // take.
        QCOMPARE(shown(r->button("ab_setup_slowRampUp")), QStringLiteral("50"));
        softstart->click();
        // Switching on again writes 200, not the 300 that stood there before.
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(3020).value, 200, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(r->button("ab_setup_slowRampUp")->isEnabled(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown(r->button("ab_setup_slowRampUp")), QStringLiteral("200"),
                                  10000);
        // Confirmations are shown, never written back.
        QVERIFY(passBarrier(r->app));
        // Five writes from above and two from the soft start box. The count is taken after the
        // barrier so that a late write-back would be included.
        QCOMPARE(r->writes() - before, 7);

        addGovernorParameters(device);
        // Resetting the simulator does not tell the page, so the six changed parameters are read
        // again. Without this the next test would start from nitro and the stepped values.
        r->app->requestValues({3000, 3001, 3020, 3035, 3050, 10301}, true);
        QTRY_VERIFY_WITH_TIMEOUT(
            child<QRadioButton>(r->page, "rb_govType_electric")->isChecked(), 10000);
    }

    void calculator_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("mainGear");
        QTest::addColumn<int>("pinion");
        QTest::addColumn<QString>("text");
        // The text shows the ratio as calculated, while this is what reaches the controller after
        // clamping, so the two differ in the last two rows of each firmware.
        QTest::addColumn<int>("written"); // within the controller's 100 to 2000
        QTest::addColumn<QByteArray>("frame");
        // The whole frame is checked for one ratio only; rows with an empty array skip that check.
        const QByteArray ratio1000 = QByteArray::fromHex("e14c810bba03e87d2ee14d");
        for (int minor : {1, 8}) {
            const QByteArray tag = minor == 1 ? "5.1 " : "5.8 ";
            QTest::newRow(tag + "10.00") << minor << 180 << 18 << "10.00" << 1000 << ratio1000;
            // 181 / 18 is 10.055..., shown as 10.05 and written as 1005: further digits are cut
            // off, not rounded.
            QTest::newRow(tag + "10.05") << minor << 181 << 18 << "10.05" << 1005 << QByteArray();
            // 10 / 50 gives 20 hundredths, below the range, so 100 is written.
            QTest::newRow(tag + "0.20") << minor << 10 << 50 << "0.20" << 100 << QByteArray();
            // 500 / 7 is 71.428..., cut to 71.42; its 7142 hundredths are above the range, so 2000
            // is written.
            QTest::newRow(tag + "71.42") << minor << 500 << 7 << "71.42" << 2000 << QByteArray();
        }
    }

    void calculator()
    {
        QFETCH(int, minor);
        QFETCH(int, mainGear);
        QFETCH(int, pinion);
        QFETCH(QString, text);
        QFETCH(int, written);
        QFETCH(QByteArray, frame);
        Rig *r = rig(minor);
        QVERIFY(r->page);
        auto *main = child<QSpinBox>(r->page, "sb_maingear_count");
        auto *teeth = child<QSpinBox>(r->page, "sb_pinion_count");
        // Both moved away and back, so that the label follows either.
        main->setValue(mainGear + 1);
        // A spin box signals only a real change of value, hence the detour. It goes one up, except
        // that 50 goes down to 49.
        teeth->setValue(pinion == 50 ? 49 : pinion + 1);
        main->setValue(mainGear);
        teeth->setValue(pinion);
        QCOMPARE(r->label("lbl_maingear_result")->text(), text);
        // Clears the traffic of earlier rows, so that the count of 1 below means this click alone.
        r->bench.device.line().clearRecord();
        r->push("pb_maingear_result")->click();
        // Checked without waiting: the button takes the clamped value at once, before the
        // controller has it.
        QCOMPARE(shown(r->button("ab_setup_mainGearRatio")), QString::number(written));
        QTRY_COMPARE_WITH_TIMEOUT(r->bench.device.parameter(3002).value, written, 10000);
        if (!frame.isEmpty())
            QCOMPARE(r->bench.device.line().received().count(frame), 1);
        // Back to the loaded 850, awaited on the page so that the next row does not start with
        // this one's ratio.
        r->report(3002, {100, 2000, 1000, 850});
        QTRY_COMPARE_WITH_TIMEOUT(shown(r->button("ab_setup_mainGearRatio")),
                                  QStringLiteral("850"), 10000);
    }

    // Values no table has, odd definitions and ids the page does not know:
    // shown as far as they go, never written back.
    void badInput_data() { firmwares(); }
    void badInput()
    {
        QFETCH(int, minor);
        Rig *r = rig(minor);
        QVERIFY(r->page);
        const int before = r->writes();

        r->report(3000, {0, 10, 0, 7});
        // The page is expected not to change, so there is nothing on it to wait for. The app's own
        // value shows that the 7 has arrived.
        QVERIFY(waitUntil([&] {
            int value = 0;
            return r->app->getValue(3000, value) && value == 7;
        }));
        // No radio button stands for 7, so the last choice stays checked. The tests stay available
        // because only 0 means that the governor is off.
        QVERIFY(child<QRadioButton>(r->page, "rb_govType_electric")->isChecked());
        QVERIFY(r->push("pb_setup_activateSensorTest")->isEnabled());

        // Bank switching in a signed value.
        r->report(2500, {-255, 255, 0, -4});
        QTRY_VERIFY_WITH_TIMEOUT(r->widget("frm_parameters_bank_2")->isEnabled(), 10000);
        QVERIFY(r->widget("frm_parameters_bank_3")->isEnabled());
        r->report(2500, {-255, 255, 0, 3});
        QTRY_VERIFY_WITH_TIMEOUT(!r->widget("frm_parameters_bank_3")->isEnabled(), 10000);

        // A minimum above the maximum: the button keeps its range.
        r->report(3001, {30, 5, 0, 10});
        // The value 10 is still taken over; only the impossible range of 30 to 5 is dropped, so
        // the maximum stays at the earlier 20.
        QVERIFY(waitUntil([&] { return shown(r->button("ab_setup_signalDivider")) == "10"; }));
        QCOMPARE(r->button("ab_setup_signalDivider")->property("value_max").toInt(), 20);
        // A maximum below the forced minimum of the slow ramp.
        r->report(3020, {0, 30, 0, 20});
        QVERIFY(waitUntil([&] {
            int value = 0;
            return r->app->getValue(3020, value) && value == 20;
        }));
        // 20 is not 0, so soft start counts as on. The button shows 50, its forced minimum, and
        // the unchanged write count below proves that this 50 is not sent to the controller.
        QVERIFY(r->button("ab_setup_slowRampUp")->isEnabled());
        QCOMPARE(shown(r->button("ab_setup_slowRampUp")), QStringLiteral("50"));
        QCOMPARE(r->button("ab_setup_slowRampUp")->property("value_min").toInt(), 50);

        // An id the page does not show.
        r->report(4711, {0, 100, 0, 42});
        r->app->requestValue(4711, true);
        QVERIFY(passBarrier(r->app));
        QCOMPARE(r->writes(), before);

        addGovernorParameters(r->bench.device);
        // Resetting the known parameters does not take away the extra one, so it is removed by
        // hand.
        r->bench.device.removeParameter(4711);
        // Definitions and not just values are requested, because the ranges were changed too.
        for (quint16 id : {2500, 3000, 3001, 3020})
            r->app->requestDefinition(id);
        QTRY_COMPARE_WITH_TIMEOUT(shown(r->button("ab_setup_signalDivider")),
                                  QStringLiteral("3"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown(r->button("ab_setup_slowRampUp")), QStringLiteral("300"),
                                  10000);
        QCOMPARE(r->writes(), before);
    }

    void liveTests_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("point");
        QTest::addColumn<QByteArray>("reading"); // state and reading the controller reports
        // One state byte, then the reading if there is one: after state 01, 05dc is 1500, and
        // after state 02, fffffffe is -2 as a signed number.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("frame");
        // Menu exits the controller sees when the test is stopped: one for the sensor test at
        // point 14, two for the others.
        QTest::addColumn<int>("exits");
        for (int minor : {1, 8}) {
            const QByteArray tag = minor == 1 ? "5.1 " : "5.8 ";
            QTest::newRow(tag + "sensor ok") << minor << 14 << QByteArray::fromHex("01") << "OK"
                                             << QString(T::BlueFrame) << 1;
            QTest::newRow(tag + "sensor -2")
                << minor << 14 << QByteArray::fromHex("02fffffffe") << "-2"
                << QString(T::RedFrame) << 1;
            // A state without a reading still gives a text: 0 here, OK for the sensor test and
            // invalid for the failed full throttle row.
            QTest::newRow(tag + "motor off") << minor << 15 << QByteArray::fromHex("01") << "0"
                                             << QString(T::BlueFrame) << 2;
            QTest::newRow(tag + "full throttle invalid")
                << minor << 16 << QByteArray::fromHex("02") << "invalid" << QString(T::RedFrame)
                << 2;
            QTest::newRow(tag + "transmitter 1500")
                << minor << 17 << QByteArray::fromHex("0105dc") << "1500rpm"
                << QString(T::BlueFrame) << 2;
            QTest::newRow(tag + "autorotation")
                << minor << 17 << QByteArray::fromHex("03") << "Autorotation"
                << QString(T::VioletFrame) << 2;
        }
    }

    void liveTests()
    {
        QFETCH(int, minor);
        QFETCH(int, point);
        QFETCH(QByteArray, reading);
        QFETCH(QString, text);
        QFETCH(QString, frame);
        QFETCH(int, exits);
        Rig *r = rig(minor);
        QVERIFY(r->page);
        TarvoSimulator &device = r->bench.device;
        const bool v51 = minor == 1;
        // Shows the first step on 5.1 and the radio setup step on 5.8.
        r->page->update(QVariant(v51 ? 0 : 1));
        // Set before the click, so that the first record the page reads already holds the expected
        // state.
        device.setMenuPointRecord(2, quint8(point), reading);
        const int enters = device.menuEnterCount();
        const int exitsBefore = device.menuExitCount();
        QSignalSpy block(r->page, &VelkorView::blockCurrentView);

        r->push(testButton(quint8(point)))->click();
        QTRY_COMPARE_WITH_TIMEOUT(device.menuPoint(), qMakePair(quint8(2), quint8(point)), 10000);
        QCOMPARE(device.menuEnterCount(), enters + 1);
        // The signal comes once at the start and once more at the stop, which makes two further
        // down.
        QCOMPARE(block.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(r->label(valueLabel(quint8(point)))->text(), text, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r->widget(valueFrame(v51, quint8(point)))->styleSheet(), frame,
                                  10000);
        QVERIFY(r->page->liveTests().isRunning());

        // The same button stops the test. The frame turns idle at once, without waiting for the
        // controller, so it is compared directly.
        r->push(testButton(quint8(point)))->click();
        QCOMPARE(block.count(), 2);
        QCOMPARE(r->widget(valueFrame(v51, quint8(point)))->styleSheet(),
                 QLatin1String(T::IdleFrame));
        QTRY_COMPARE_WITH_TIMEOUT(device.menuExitCount(), exitsBefore + exits, 10000);
        QCOMPARE(device.menuPoint(), qMakePair(quint8(0), quint8(0)));
        // The first check could pass while another exit is still on its way; counting again after
        // the barrier rules that out.
        QVERIFY(passBarrier(r->app));
        QCOMPARE(device.menuExitCount(), exitsBefore + exits);
        r->page->update(QVariant(0));
    }

    void enterFrameOnTheLine()
    {
        Rig *r = rig(8);
        QVERIFY(r->page);
        r->bench.device.line().clearRecord();
        r->push("pb_setup_activateSensorTest")->click();
        QTRY_COMPARE_WITH_TIMEOUT(received(r->bench.device, "e17c00020e3e6ae17d"), 1, 10000);
        const int exits = r->bench.device.menuExitCount();
        // Hiding the page ends a running test just as the button does, with the single exit of the
        // sensor test. The page is shown again afterwards because the rig is shared.
        r->page->hide();
        QTRY_COMPARE_WITH_TIMEOUT(r->bench.device.menuExitCount(), exits + 1, 10000);
        QVERIFY(!r->page->liveTests().isRunning());
        r->page->show();
    }

    // The governor switched off while a test runs: the test can still be
    // stopped, then the tests wait for the governor.
    void governorOffDuringATest_data() { firmwares(); }
    void governorOffDuringATest()
    {
        QFETCH(int, minor);
        Rig *r = rig(minor);
        QVERIFY(r->page);
        QPushButton *sensor = r->push("pb_setup_activateSensorTest");
        sensor->click();
        r->report(3000, {0, 2, 0, 0});
        // The device has the value, and has shown it, in one step.
        QVERIFY(waitUntil([&] {
            int value = -1;
            return r->app->getValue(3000, value) && value == 0;
        }));
        // Disabled itself, not only by its locked frame.
        QVERIFY(r->push("pb_setup_adjustLowThrottle")->testAttribute(Qt::WA_ForceDisabled));
        QVERIFY(sensor->isEnabled());
        const int exits = r->bench.device.menuExitCount();
        sensor->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->bench.device.menuExitCount(), exits + 1, 10000);
        // The governor is still at 0, so once the test has stopped its button locks as well. The
        // value 1 reported next releases it.
        QVERIFY(!sensor->isEnabled());
        r->report(3000, {0, 2, 0, 1});
        QTRY_VERIFY_WITH_TIMEOUT(sensor->isEnabled(), 10000);
    }

    // init() mid-test (the device runs it on every page after a settings
    // reset): the test ends, the controller is told.
    void initEndsATest()
    {
        Rig *r = rig(8);
        QVERIFY(r->page);
        r->push("pb_setup_activateTransmitterTest")->click();
        const int exits = r->bench.device.menuExitCount();
        r->page->init();
        // Two exits, as for any stop of the transmitter test. Text and frame are then back to idle
        // without another click.
        QTRY_COMPARE_WITH_TIMEOUT(r->bench.device.menuExitCount(), exits + 2, 10000);
        QCOMPARE(r->push("pb_setup_activateTransmitterTest")->text(), QStringLiteral("Activate"));
        QVERIFY(r->widget("frm_setupSensorTest")->isEnabled());
    }

    void stackButtonsOfFirmware51()
    {
        Rig *r = rig(1);
        QVERIFY(r->page);
        auto *inner = child<QStackedWidget>(r->page, "stk_basic_menu");
        QWidget *counter = r->widget("stkbtn_basic_menu");
        QStringList texts;
        for (int press = 0; press < 6; ++press) {
            QTest::mouseClick(child<QPushButton>(counter, "pb_stack_count"), Qt::LeftButton);
            texts << child<QLabel>(counter, "lbl_page_count")->text();
            // The index counts from 0 and the text from 1: the first press gives index 1 and 2/6,
            // the sixth wraps to index 0 and 1/6.
            QCOMPARE(inner->currentIndex(), (press + 1) % 6);
        }
        QCOMPARE(texts, QStringList({"2/6", "3/6", "4/6", "5/6", "6/6", "1/6"}));
        QWidget *banks = r->widget("stkbtn_parameter_menu");
        QTest::mouseClick(child<QPushButton>(banks, "pb_stack_count"), Qt::LeftButton);
        QCOMPARE(child<QStackedWidget>(r->page, "stk_parameter_menu")->currentIndex(), 1);
        QCOMPARE(child<QLabel>(banks, "lbl_page_count")->text(), QStringLiteral("2/3"));
        // One press is done, so two more pass the third page and wrap to the first, which also
        // leaves the shared page as it was found.
        QTest::mouseClick(child<QPushButton>(banks, "pb_stack_count"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(banks, "pb_stack_count"), Qt::LeftButton);
        QCOMPARE(child<QStackedWidget>(r->page, "stk_parameter_menu")->currentIndex(), 0);
    }

    void helpTextsOfFirmware51()
    {
        Rig *r = rig(1);
        QVERIFY(r->page);
        QLabel *setup = r->label("lbl_help_setup");
        QLabel *parameters = r->label("lbl_help_parameters");
        // isHidden() asks whether the label itself was hidden. isVisible() would also be false for
        // a label on a step not shown at the moment.
        QVERIFY(setup->isHidden() && parameters->isHidden());
        // Either button flips both texts together: one opens them here and the other closes them
        // next.
        r->push("pb_help_setup")->click();
        QVERIFY(!setup->isHidden() && !parameters->isHidden());
        r->push("pb_help_parameter")->click();
        QVERIFY(setup->isHidden() && parameters->isHidden());
        r->push("pb_help_parameter")->click();
        QVERIFY(!setup->isHidden() && !parameters->isHidden());
        // A button naming no help text changes nothing.
        r->push("pb_help_setup")->setProperty("Point", 7u);
        r->push("pb_help_setup")->click();
        QVERIFY(!setup->isHidden());
        // With Point back at 0 the button works again, and this last click leaves the texts
        // hidden, as at the start.
        r->push("pb_help_setup")->setProperty("Point", 0u);
        r->push("pb_help_setup")->click();
        QVERIFY(setup->isHidden() && parameters->isHidden());
    }

    void helpOfFirmware58()
    {
        Rig *r = rig(8);
        QVERIFY(r->page);
        auto *help = child<QStackedWidget>(r->page, "stk_radio_setup");
        r->page->update(QVariant(1));
        r->page->setFocus();
        // Clicking the header opens the help page of the stack, and clicking the help text itself
        // goes back to index 0.
        QTest::mouseClick(r->widget("frm_top_parameter_A_2"), Qt::LeftButton);
        QCOMPARE(help->currentIndex(), 1);
        QTest::mouseClick(r->widget("label_help_parameter_A_2"), Qt::LeftButton);
        QCOMPARE(help->currentIndex(), 0);
        // The bank 2 header has no help of its own and flips no other.
        r->page->update(QVariant(3));
        QTest::mouseClick(r->widget("frm_top_parameter_A_4"), Qt::LeftButton);
        QCOMPARE(child<QStackedWidget>(r->page, "stk_basic_setup")->currentIndex(), 0);
        r->page->removeFocus();
        r->page->update(QVariant(0));
    }

    // The controller goes silent while a test runs: the page keeps what it
    // shows, stays usable and the device is reported lost.
    void controllerGoesSilentMidTest()
    {
        // A bench of its own, since the controller stays silent to the end and its device is lost,
        // which would ruin a shared rig.
        TarvoTestBench bench;
        addGovernorParameters(bench.device);
        QPointer<TarvoFblv50App> app = bench.discoverLoaded();
        QVERIFY(app);
        QPointer<TarvoGovernorPage> page = devicePage<TarvoGovernorPage>(app);
        QVERIFY(page);
        page->show();
        bench.device.setMenuPointRecord(2, 17, QByteArray::fromHex("0105dc"));
        child<QPushButton>(page, "pb_setup_activateTransmitterTest")->click();
        auto *label = child<QLabel>(page, "lbl_setup_transmitterTest_value");
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), QStringLiteral("1500rpm"), 10000);
        QSignalSpy lost(bench.plugin.get(), &VelkorPlugin::deviceLost);
        // Every command left unanswered, but logged: the page goes on
        // asking for the test's record, and two polls the controller left
        // unanswered show that the page heard nothing new.
        const int polls = bench.device.requestCount(CommandMenu);
        bench.device.setSilentCommands({CommandReset, CommandIdentify, CommandDefinition,
                                        CommandReadValue, CommandWriteValue, CommandMenu,
                                        CommandSpectrum, CommandEventLog, CommandKeepAlive});
        QVERIFY(waitUntil([&] { return bench.device.requestCount(CommandMenu) >= polls + 2; },
                          15000));
        QCOMPARE(label->text(), QStringLiteral("1500rpm"));
        // The page belongs to the device and may go when that is lost; the QPointer is then null
        // and the rest is skipped.
        if (page) {
            // Stopping must not depend on an answer: the test ends and the other frame is unlocked
            // at once, though the controller never confirms the exit.
            child<QPushButton>(page, "pb_setup_activateTransmitterTest")->click();
            QVERIFY(!page->liveTests().isRunning());
            QVERIFY(child<QWidget>(page, "frm_setupSensorTest")->isEnabled());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!lost.isEmpty(), 15000);
        if (page)
            page->hide();
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here for its meta-object to be built.
VELKOR_TEST_MAIN(TestTarvoGovernorPage)
#include "tst_tarvogovernorpage.moc"
