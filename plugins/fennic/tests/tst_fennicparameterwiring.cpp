#include "fennicwiringtest.h"

#include <Fennic/fennicparameterview.h>

#include "velkorm.h"

#include <velkortest.h>

#include <QButtonGroup>

using namespace FennicWiring;
using PageTest::child;

namespace {

// The preset choice of a bank's control style: menu point (3, point).
QList<QByteArray> presetOf(int point, int preset)
{
    return {"0403" + QByteArray(1, char(point)).toHex() + QByteArray(1, char(preset)).toHex()};
}

} // namespace

// Which parameter each widget of the parameter pages writes, through the
// program's window, against a controller of the 5.x line and one of the
// helicopter edition; the rows go to the widget's step as the user does.
class TestFennicParameterWiring : public QObject
{
    Q_OBJECT

    Program program;
    // The program in demo mode, with the Fennic demo device.
    std::unique_ptr<VelkorM> demo;
    std::unique_ptr<TQMessages::Responder> programBoxes;

    void columns()
    {
        QTest::addColumn<QByteArray>("widget");
        QTest::addColumn<int>("action");
        QTest::addColumn<QList<Start>>("start");
        // A write of id with value, or (id 0) only the preset choice.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<QByteArray>>("choices");
    }

    void runRow(bool corax)
    {
        QFETCH(QByteArray, widget);
        QFETCH(int, action);
        QFETCH(QList<Start>, start);
        QFETCH(int, id);
        QFETCH(int, value);
        QFETCH(QList<QByteArray>, choices);
        QVERIFY(program.open(corax, "pb_parameterSetup"));
        const QByteArray failure = program.check(widget, action, start, id, value, choices);
        QVERIFY2(failure.isEmpty(), failure.constData());
    }

    // A value button stepped once up from 20 writes 21.
    static void valueRow(const QByteArray &name, quint16 id)
    {
        QTest::newRow(name.constData()) << name << int(StepUp) << QList<Start>{{id, 20}} << int(id)
                                        << 21 << QList<QByteArray>{};
    }
    static void presetRow(const QByteArray &name, int bank, int point, int preset)
    {
        QTest::newRow(("preset " + QByteArray::number(preset) + " bank "
                       + QByteArray::number(bank))
                          .constData())
            << name << int(Click) << QList<Start>{} << 0 << 0 << presetOf(point, preset);
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }
    void cleanupTestCase()
    {
        program.close();
        demo.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The 5.x line's page: the quick trims, the deadzone, the rotor
    // direction and the bank switch once; every widget of each of the three
    // banks.
    void parameterPage_data()
    {
        columns();
        valueRow("ab_parametersQuickTrim_collective", 1330);
        valueRow("ab_parametersQuickTrim_aileron", 1331);
        valueRow("ab_parametersQuickTrim_elevator", 1332);
        valueRow("ab_parametersQuickTrim_rudder", 1333);
        valueRow("ab_parametersQuickTrim_rollAxis", 4020);
        valueRow("ab_parametersQuickTrim_pitchAxis", 4021);
        valueRow("ab_StickDeadzone", 1301);
        QTest::newRow("counter clockwise") << QByteArray("rb_counterclockwiseRotor_bank_1")
                                           << int(Click) << QList<Start>{{1002, 1}} << 1002 << -1
                                           << QList<QByteArray>{};
        QTest::newRow("clockwise") << QByteArray("rb_clockwiseRotor_bank_1") << int(Click)
                                   << QList<Start>{{1002, -1}} << 1002 << 1
                                   << QList<QByteArray>{};
        const QByteArray banks("cb_parameterGains_bankswitchActive_bank_1");
        QTest::newRow("bank switch off") << banks << int(Click) << QList<Start>{{2500, 0x14}}
                                         << 2500 << 0x10 << QList<QByteArray>{};
        QTest::newRow("bank switch on") << banks << int(Click) << QList<Start>{{2500, 0x10}}
                                        << 2500 << 0x14 << QList<QByteArray>{};
        QTest::newRow("bank switch off, other bits kept")
            << banks << int(Click) << QList<Start>{{2500, 0x15}} << 2500 << 0x11 << QList<QByteArray>{};
        QTest::newRow("bank switch on, other bits kept")
            << banks << int(Click) << QList<Start>{{2500, 0x11}} << 2500 << 0x15 << QList<QByteArray>{};

        // The bank parameters: bank 1's widget and id; banks 2 and 3 add
        // 1000 and 2000 to the id, their widgets end in _2 and _3.
        const struct
        {
            const char *widget;
            quint16 id;
        } values[] = {
            {"ab_parameterGains_cyclicGain_bank_1", 10000},
            {"ab_parameterGains_cyclicFF_bank_1", 10004},
            {"ab_speedFlightStability_bank_1", 10005},
            {"ab_parameterGains_gyroGain_bank_1", 10100},
            {"ab_rudderRateConsistency_bank_1", 10102},
            {"ab_parameterGains_gyroDynamic_bank_1", 10104},
            {"ab_doriVud_pitch_bank_1", 10110},
            {"ab_doriVud_cyclic_bank_1", 10111},
            {"ab_throttleMix_pitch_bank_1", 10300},
            {"ab_throttleMix_cyclic_bank_1", 10301},
            {"ab_parameterGains_attitudeGain_bank_1", 10400},
            {"ab_parametersControlStyle_aileronRate_bank_1", 10802},
            {"ab_parametersControlStyle_elevatorRate_bank_1", 10803},
            {"ab_parametersControlStyle_aileronExpo_bank_1", 10804},
            {"ab_parametersControlStyle_elevatorExpo_bank_1", 10805},
            {"ab_parametersControlStyle_collectiveExpo_bank_1", 10806},
            {"ab_parametersControlStyle_rudderRate_bank_1", 10807},
            {"ab_parametersControlStyle_rudderExpo_bank_1", 10808},
            {"ab_cyclicResponse_bank_1", 10820},
            {"ab_pitchBoost_bank_1", 10821},
            {"ab_throttleValue_1", 10850},
        };
        const struct
        {
            const char *widget;
            int mode;
        } modes[] = {
            {"rb_attCtrlMode_off_bank_1", 0},     {"rb_attCtrlMode_angular_bank_1", 1},
            {"rb_attCtrlMode_rescue_bank_1", 2},  {"rb_attCtrlMode_rescuePitch_bank_1", 3},
            {"rb_attCtrlMode_3D_bank_1", 4},      {"rb_attCtrlMode_3DPitch_bank_1", 5},
        };
        // The preset buttons of bank 1, 2 and 3 ("Beginner" to "Linear",
        // presets 0 to 4) and the bank's menu point.
        const QList<QByteArray> presetButtons[] = {
            {"radioButton", "radioButton_2", "radioButton_3", "radioButton_4", "radioButton_5"},
            {"radioButton_6", "radioButton_7", "radioButton_8", "radioButton_9", "radioButton_10"},
            {"radioButton_11", "radioButton_12", "radioButton_13", "radioButton_14",
             "radioButton_15"}};
        const int presetPoints[] = {1, 22, 25};
        for (int bank = 1; bank <= 3; ++bank) {
            const quint16 shift = quint16((bank - 1) * 1000);
            const QByteArray b = " bank " + QByteArray::number(bank);
            for (const auto &row : values)
                valueRow(inBank(row.widget, bank), quint16(row.id + shift));
            // Hover and boost pitch in tenths of a degree: 5 shown, 6
            // written as 60; -2 shown, -3 written as -30. The attitude
            // mode "bail-out with collective" (3) leaves them usable.
            const quint16 mode = quint16(10401 + shift);
            QTest::newRow("hover pitch up" + b)
                << inBank("ab_parameterAttCtrl_rescuePitch_bank_1", bank) << int(StepUp)
                << QList<Start>{{mode, 3}, {quint16(10410 + shift), 50}} << 10410 + shift << 60 << QList<QByteArray>{};
            QTest::newRow("hover pitch down" + b)
                << inBank("ab_parameterAttCtrl_rescuePitch_bank_1", bank) << int(StepDown)
                << QList<Start>{{mode, 3}, {quint16(10410 + shift), -20}} << 10410 + shift << -30 << QList<QByteArray>{};
            QTest::newRow("boost pitch up" + b)
                << inBank("ab_parameterAttCtrl_boostPitch_bank_1", bank) << int(StepUp)
                << QList<Start>{{mode, 3}, {quint16(10412 + shift), 50}} << 10412 + shift << 60 << QList<QByteArray>{};
            QTest::newRow("boost pitch down" + b)
                << inBank("ab_parameterAttCtrl_boostPitch_bank_1", bank) << int(StepDown)
                << QList<Start>{{mode, 3}, {quint16(10412 + shift), -20}} << 10412 + shift << -30 << QList<QByteArray>{};
            QTest::newRow("boost time" + b)
                << inBank("ab_parameterAttCtrl_boostTime_bank_1", bank) << int(StepUp)
                << QList<Start>{{mode, 3}, {quint16(10413 + shift), 20}} << 10413 + shift << 21 << QList<QByteArray>{};
            // The maximum tilt is usable in angular mode (1).
            QTest::newRow("maximum tilt" + b)
                << inBank("ab_parameterAttCtrl_maxTilt_bank_1", bank) << int(StepUp)
                << QList<Start>{{mode, 1}, {quint16(10411 + shift), 20}} << 10411 + shift << 21 << QList<QByteArray>{};
            for (const auto &row : modes) {
                QTest::newRow(inBank(row.widget, bank).constData())
                    << inBank(row.widget, bank) << int(Click)
                    << QList<Start>{{mode, (row.mode + 1) % 6}} << int(mode) << row.mode << QList<QByteArray>{};
            }
            // The feature bits (level before turn 0x04, collective lock
            // 0x20, upright 0x40), each set or cleared in the word held.
            const quint16 features = quint16(10402 + shift);
            QTest::newRow("level before turn on" + b)
                << inBank("cb_parameterAttCtrl_levelBeforeTurn_bank_1", bank) << int(Click)
                << QList<Start>{{mode, 3}, {features, 0x60}} << int(features) << 0x64 << QList<QByteArray>{};
            QTest::newRow("level before turn off" + b)
                << inBank("cb_parameterAttCtrl_levelBeforeTurn_bank_1", bank) << int(Click)
                << QList<Start>{{mode, 2}, {features, 0x64}} << int(features) << 0x60 << QList<QByteArray>{};
            QTest::newRow("collective lock on" + b)
                << inBank("cb_parameterAttCtrl_collectiveLock_bank_1", bank) << int(Click)
                << QList<Start>{{mode, 3}, {features, 0x44}} << int(features) << 0x64 << QList<QByteArray>{};
            QTest::newRow("collective lock off" + b)
                << inBank("cb_parameterAttCtrl_collectiveLock_bank_1", bank) << int(Click)
                << QList<Start>{{mode, 5}, {features, 0x64}} << int(features) << 0x44 << QList<QByteArray>{};
            QTest::newRow("upright on" + b)
                << inBank("cb_parameterAttCtrl_uprightLock_bank_1", bank) << int(Click)
                << QList<Start>{{mode, 3}, {features, 0x04}} << int(features) << 0x44 << QList<QByteArray>{};
            QTest::newRow("upright off" + b)
                << inBank("cb_parameterAttCtrl_uprightLock_bank_1", bank) << int(Click)
                << QList<Start>{{mode, 0}, {features, 0x64}} << int(features) << 0x24 << QList<QByteArray>{};
            for (int preset = 0; preset < 5; ++preset)
                presetRow(presetButtons[bank - 1].at(preset), bank, presetPoints[bank - 1], preset);
        }
    }
    void parameterPage()
    {
        runRow(false);
        QCOMPARE(program.page->metaObject()->className(), "Fennicv50ParameterView");
    }

    // The helicopter edition's page: the quick trims, and banks 2 and 3
    // (flight modes 1 and 2) without attitude control, rotor direction,
    // deadzone or bank switch.
    void coraxPage_data()
    {
        columns();
        valueRow("ab_parametersQuickTrim_collective", 1330);
        valueRow("ab_parametersQuickTrim_aileron", 1331);
        valueRow("ab_parametersQuickTrim_elevator", 1332);
        valueRow("ab_parametersQuickTrim_rudder", 1333);
        valueRow("ab_parametersQuickTrim_rollAxis", 4020);
        valueRow("ab_parametersQuickTrim_pitchAxis", 4021);
        // Bank 2's widget and id; bank 3 adds 1000 and ends in _bank_3.
        const struct
        {
            const char *widget;
            quint16 id;
        } values[] = {
            {"ab_parametersControlStyle_aileronRate_bank_2", 11802},
            {"ab_parametersControlStyle_aileronExpo_bank_2", 11804},
            {"ab_parametersControlStyle_elevatorRate_bank_2", 11803},
            {"ab_parametersControlStyle_elevatorExpo_bank_2", 11805},
            {"ab_parametersControlStyle_rudderRate_bank_2", 11807},
            {"ab_parametersControlStyle_rudderExpo_bank_2", 11808},
            {"ab_parametersControlStyle_collectiveExpo_bank_2", 11806},
            {"ab_parametersControlStyle_throttle_bank_2", 11850},
            {"ab_speedFlightStability_bank_2", 11005},
            {"ab_rudderRateConsistency_bank_2", 11102},
            {"ab_cyclicResponse_bank_2", 11820},
            {"ab_pitchBoost_bank_2", 11821},
            {"ab_doriVud_pitch_bank_2", 11110},
            {"ab_doriVud_cyclic_bank_2", 11111},
            {"ab_throttleMix_pitch_bank_2", 11300},
            {"ab_throttleMix_cyclic_bank_2", 11301},
            {"ab_parameterGains_cyclicGain_bank_2", 11000},
            {"ab_parameterGains_cyclicFF_bank_2", 11004},
            {"ab_parameterGains_gyroGain_bank_2", 11100},
            {"ab_parameterGains_gyroDynamic_bank_2", 11104},
            {"ab_parameterGains_attitudeGain_bank_2", 11400},
        };
        const QList<QByteArray> presetButtons[] = {
            {"radioButton_6", "radioButton_7", "radioButton_8", "radioButton_9", "radioButton_10"},
            {"radioButton", "radioButton_2", "radioButton_3", "radioButton_4", "radioButton_5"}};
        const int presetPoints[] = {22, 25};
        for (int bank = 2; bank <= 3; ++bank) {
            const quint16 shift = quint16((bank - 2) * 1000);
            for (const auto &row : values)
                valueRow(inBank(row.widget, bank), quint16(row.id + shift));
            for (int preset = 0; preset < 5; ++preset)
                presetRow(presetButtons[bank - 2].at(preset), bank, presetPoints[bank - 2], preset);
        }
    }
    void coraxPage()
    {
        runRow(true);
        QCOMPARE(program.page->metaObject()->className(), "CoraxT7v50ParameterView");
    }

    // The newer line's page lives on the demo device only, which is never
    // connected: a change the user makes writes nothing into the device's
    // image (and nothing reaches a line) and the widget keeps what the user
    // set.
    void demoPage_data()
    {
        QTest::addColumn<QByteArray>("widget");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("id");
        QTest::newRow("quick trim") << QByteArray("ab_parametersQuickTrim_rudder") << int(StepUp)
                                    << 1333;
        QTest::newRow("deadzone") << QByteArray("ab_StickDeadzone") << int(StepDown) << 1301;
        QTest::newRow("bank 1 hover pitch")
            << QByteArray("ab_parameterAttCtrl_rescuePitch_bank_1") << int(StepUp) << 10410;
        QTest::newRow("bank 3 throttle value") << QByteArray("ab_throttleValue_3") << int(StepUp)
                                               << 12850;
        QTest::newRow("rotor") << QByteArray("rb_counterclockwiseRotor_bank_1") << int(Click)
                               << 1002;
        QTest::newRow("bank switch") << QByteArray("cb_parameterGains_bankswitchActive_bank_1")
                                     << int(Click) << 2500;
        QTest::newRow("attitude mode") << QByteArray("rb_attCtrlMode_3D_bank_2") << int(Click)
                                       << 11401;
        QTest::newRow("upright") << QByteArray("cb_parameterAttCtrl_uprightLock_bank_1")
                                 << int(Click) << 10402;
    }
    void demoPage()
    {
        QFETCH(QByteArray, widget);
        QFETCH(int, action);
        QFETCH(int, id);
        program.close();
        if (!demo) {
            demo = std::make_unique<VelkorM>();
            demo->toggleDemoActive(VelkorM::DemoFennic);
            demo->connectDevice(-1);
        }
        QVERIFY(QTest::qWaitFor([&] { return demo->deviceWindow() != nullptr; }, 20000));
        auto *app = qobject_cast<FennicV58App *>(demo->currentDevice());
        QVERIFY(app);
        child<QAbstractButton>(app->statusOverview(), "pb_parameterSetup")->click();
        auto *page = PageTest::devicePage<FennicV58ParameterView>(app);
        QVERIFY(page);
        // The window shows it.
        QVERIFY(page->isVisible());
        QWidget *target = child<QWidget>(page, widget.constData());
        QVERIFY(target);
        int before = 0;
        const bool held = app->getValue(quint16(id), before);
        auto *button = qobject_cast<TQAppButton *>(target);
        const int shown = button ? button->getValue() : 0;
        auto *box = qobject_cast<QAbstractButton *>(target);
        const bool wasChecked = box && box->isChecked();
        Program::act(target, Action(action), 0);
        int after = 0;
        QCOMPARE(app->getValue(quint16(id), after), held);
        QCOMPARE(after, before);
        if (button)
            QCOMPARE(button->getValue(), shown + (action == StepUp ? 1 : -1));
        else if (box->autoExclusive() || (box->group() && box->group()->exclusive()))
            QVERIFY(box->isChecked());
        else
            // A bit of a word the image does not hold cannot be set or
            // cleared: the box stays as it was, as on a connected device.
            QCOMPARE(box->isChecked(), held ? !wasChecked : wasChecked);
    }
};

VELKOR_TEST_MAIN(TestFennicParameterWiring)
#include "tst_fennicparameterwiring.moc"
