// What each widget of the parameter page sends: the program itself against
// the simulated ZR5410TQ controller behind a real port, the page opened
// through the overview's button and its sub-pages picked in the device
// window's step list. Each row names a sub-page, a widget and what the
// user does with it once, and the parameter id and value the controller
// must then receive (and the menu requests and reads a preset or a test
// button sends): exactly that and nothing else, read off the controller's
// ordered log behind the barrier. The ids, values and menu points are
// typed in here by hand, bank by bank; none is computed from another.

#include "zr5410wiring.h"

#include <ZR5410TQ/zr5410parameterview.h>

using namespace ZR5410Wiring;

namespace {

using View = ZR5410FblV50ParameterView;

struct Row
{
    int subPage; // index of the page's stacked widget
    // A box the user ticks first ("Advanced view"), or clears first when
    // its name follows a '!'; empty: none.
    const char *box;
    // What the controller reports first (the attitude mode that enables
    // the row's widget, the bits a check box changes).
    QList<Write> before;
    const char *widget;
    Action action;
    const char *text; // the radio's text (Choose)
    // The stored value is the shown one times scale.
    int scale;
    // The write the action makes; id 0: none. A held button writes the
    // value it shows when let go, times scale.
    quint16 id;
    int value;
    // The device-menu requests and reads the action makes after it.
    QList<Request> sent = {};
};

const Row Rows[] = {
    // Control style, advanced view: bank 1 on sub-page 1.
    {1, "cb_controlStyleAdvanced_1", {}, "ab_parametersControlStyle_aileronRate_bank_1", Action::Plus, "", 1, 10802, Start + 1},
    {1, "cb_controlStyleAdvanced_1", {}, "ab_parametersControlStyle_elevatorRate_bank_1", Action::Minus, "", 1, 10803, Start - 1},
    {1, "cb_controlStyleAdvanced_1", {}, "ab_parametersControlStyle_aileronExpo_bank_1", Action::Plus, "", 1, 10804, Start + 1},
    {1, "cb_controlStyleAdvanced_1", {}, "ab_parametersControlStyle_elevatorExpo_bank_1", Action::Minus, "", 1, 10805, Start - 1},
    {1, "cb_controlStyleAdvanced_1", {}, "ab_parametersControlStyle_collectiveExpo_bank_1", Action::Plus, "", 1, 10806, Start + 1},
    {1, "cb_controlStyleAdvanced_1", {}, "ab_parametersControlStyle_rudderRate_bank_1", Action::Minus, "", 1, 10807, Start - 1},
    {1, "cb_controlStyleAdvanced_1", {}, "ab_parametersControlStyle_rudderExpo_bank_1", Action::Plus, "", 1, 10808, Start + 1},
    // Bank 2 on sub-page 5.
    {5, "cb_controlStyleAdvanced_2", {}, "ab_parametersControlStyle_aileronRate_bank_2", Action::Minus, "", 1, 11802, Start - 1},
    {5, "cb_controlStyleAdvanced_2", {}, "ab_parametersControlStyle_elevatorRate_bank_2", Action::Plus, "", 1, 11803, Start + 1},
    {5, "cb_controlStyleAdvanced_2", {}, "ab_parametersControlStyle_aileronExpo_bank_2", Action::Minus, "", 1, 11804, Start - 1},
    {5, "cb_controlStyleAdvanced_2", {}, "ab_parametersControlStyle_elevatorExpo_bank_2", Action::Plus, "", 1, 11805, Start + 1},
    {5, "cb_controlStyleAdvanced_2", {}, "ab_parametersControlStyle_collectiveExpo_bank_2", Action::Minus, "", 1, 11806, Start - 1},
    {5, "cb_controlStyleAdvanced_2", {}, "ab_parametersControlStyle_rudderRate_bank_2", Action::Plus, "", 1, 11807, Start + 1},
    {5, "cb_controlStyleAdvanced_2", {}, "ab_parametersControlStyle_rudderExpo_bank_2", Action::Minus, "", 1, 11808, Start - 1},
    // Bank 3 on sub-page 9.
    {9, "cb_controlStyleAdvanced_3", {}, "ab_parametersControlStyle_aileronRate_bank_3", Action::Plus, "", 1, 12802, Start + 1},
    {9, "cb_controlStyleAdvanced_3", {}, "ab_parametersControlStyle_elevatorRate_bank_3", Action::Minus, "", 1, 12803, Start - 1},
    {9, "cb_controlStyleAdvanced_3", {}, "ab_parametersControlStyle_aileronExpo_bank_3", Action::Plus, "", 1, 12804, Start + 1},
    {9, "cb_controlStyleAdvanced_3", {}, "ab_parametersControlStyle_elevatorExpo_bank_3", Action::Minus, "", 1, 12805, Start - 1},
    {9, "cb_controlStyleAdvanced_3", {}, "ab_parametersControlStyle_collectiveExpo_bank_3", Action::Plus, "", 1, 12806, Start + 1},
    {9, "cb_controlStyleAdvanced_3", {}, "ab_parametersControlStyle_rudderRate_bank_3", Action::Minus, "", 1, 12807, Start - 1},
    {9, "cb_controlStyleAdvanced_3", {}, "ab_parametersControlStyle_rudderExpo_bank_3", Action::Plus, "", 1, 12808, Start + 1},
    // Parameters: bank 1 on sub-page 2.
    {2, "", {}, "ab_speedFlightStability_bank_1", Action::Plus, "", 1, 10005, Start + 1},
    {2, "", {}, "ab_rudderRateConsistency_bank_1", Action::Minus, "", 1, 10102, Start - 1},
    {2, "", {}, "ab_StickDeadzone", Action::Plus, "", 1, 1301, Start + 1},
    {2, "", {}, "ab_cyclicResponse_bank_1", Action::Minus, "", 1, 10820, Start - 1},
    {2, "", {}, "ab_pitchBoost_bank_1", Action::Plus, "", 1, 10821, Start + 1},
    {2, "", {}, "ab_doriVud_pitch_bank_1", Action::Minus, "", 1, 10110, Start - 1},
    {2, "", {}, "ab_doriVud_cyclic_bank_1", Action::Plus, "", 1, 10111, Start + 1},
    {2, "", {}, "btnGrp_rotorRotation", Action::Choose, "counter clockwise", 1, 1002, -1},
    {2, "", {}, "btnGrp_rotorRotation", Action::Choose, "clockwise", 1, 1002, 1},
    {2, "", {}, "btnGrp_rotorRotation", Action::Choose, "clockwise", 1, 1002, 1},
    // Bank 2 on sub-page 6.
    {6, "", {}, "ab_speedFlightStability_bank_2", Action::Minus, "", 1, 11005, Start - 1},
    {6, "", {}, "ab_rudderRateConsistency_bank_2", Action::Plus, "", 1, 11102, Start + 1},
    {6, "", {}, "ab_cyclicResponse_bank_2", Action::Plus, "", 1, 11820, Start + 1},
    {6, "", {}, "ab_pitchBoost_bank_2", Action::Minus, "", 1, 11821, Start - 1},
    {6, "", {}, "ab_doriVud_pitch_bank_2", Action::Plus, "", 1, 11110, Start + 1},
    {6, "", {}, "ab_doriVud_cyclic_bank_2", Action::Minus, "", 1, 11111, Start - 1},
    // Bank 3 on sub-page 10.
    {10, "", {}, "ab_speedFlightStability_bank_3", Action::Plus, "", 1, 12005, Start + 1},
    {10, "", {}, "ab_rudderRateConsistency_bank_3", Action::Minus, "", 1, 12102, Start - 1},
    {10, "", {}, "ab_cyclicResponse_bank_3", Action::Minus, "", 1, 12820, Start - 1},
    {10, "", {}, "ab_pitchBoost_bank_3", Action::Plus, "", 1, 12821, Start + 1},
    {10, "", {}, "ab_doriVud_pitch_bank_3", Action::Minus, "", 1, 12110, Start - 1},
    {10, "", {}, "ab_doriVud_cyclic_bank_3", Action::Plus, "", 1, 12111, Start + 1},
    // Attitude control: the pitches are stored in tenths of the shown
    // value; the mode (B+401) enables the tilt (mode 1) or the boost
    // (mode above 1). Bank 1 on sub-page 3.
    {3, "", {{10401, 2}}, "ab_parameterAttCtrl_rescuePitch_bank_1", Action::Plus, "", 10, 10410, (Start + 1) * 10},
    {3, "", {{10401, 1}}, "ab_parameterAttCtrl_maxTilt_bank_1", Action::Minus, "", 1, 10411, Start - 1},
    {3, "", {{10401, 2}}, "ab_parameterAttCtrl_boostPitch_bank_1", Action::Minus, "", 10, 10412, (Start - 1) * 10},
    {3, "", {{10401, 2}}, "ab_parameterAttCtrl_boostTime_bank_1", Action::Plus, "", 1, 10413, Start + 1},
    // Bank 2 on sub-page 7.
    {7, "", {{11401, 2}}, "ab_parameterAttCtrl_rescuePitch_bank_2", Action::Minus, "", 10, 11410, (Start - 1) * 10},
    {7, "", {{11401, 1}}, "ab_parameterAttCtrl_maxTilt_bank_2", Action::Plus, "", 1, 11411, Start + 1},
    {7, "", {{11401, 3}}, "ab_parameterAttCtrl_boostPitch_bank_2", Action::Plus, "", 10, 11412, (Start + 1) * 10},
    {7, "", {{11401, 3}}, "ab_parameterAttCtrl_boostTime_bank_2", Action::Minus, "", 1, 11413, Start - 1},
    // Bank 3 on sub-page 11.
    {11, "", {{12401, 4}}, "ab_parameterAttCtrl_rescuePitch_bank_3", Action::Plus, "", 10, 12410, (Start + 1) * 10},
    {11, "", {{12401, 1}}, "ab_parameterAttCtrl_maxTilt_bank_3", Action::Minus, "", 1, 12411, Start - 1},
    {11, "", {{12401, 5}}, "ab_parameterAttCtrl_boostPitch_bank_3", Action::Minus, "", 10, 12412, (Start - 1) * 10},
    {11, "", {{12401, 5}}, "ab_parameterAttCtrl_boostTime_bank_3", Action::Plus, "", 1, 12413, Start + 1},
};

} // namespace

class TestZR5410ParameterWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<Stage<View>> m_stage;

    static bool steps(Action action)
    {
        return action == Action::Plus || action == Action::Minus || action == Action::Hold;
    }

private slots:
    void initTestCase()
    {
        openPage(m_stage, "pb_parameterSetup", TarvoFblv50App::ParameterRow, [](TarvoSimulator &device) {
            for (const Row &row : Rows) {
                if (steps(row.action))
                    device.setParameter(row.id, {0, 200 * row.scale, 50 * row.scale, Start * row.scale});
            }
            device.setParameter(1002, {-1, 1, 1, 1});
            // The pages of banks 2 and 3 take input.
            switchBanksOn(device);
        });
    }
    void cleanupTestCase() { m_stage.reset(); }

    void writes_data() { addRows(Rows); }
    void writes()
    {
        const Row &w = fetchRow(Rows);
        Stage<View> &r = *m_stage;
        // The sub-page as the user picks it in the window's step list.
        QVERIFY(r.showStep(w.subPage));
        QCOMPARE(r.widget<QStackedWidget>("stackedWidget")->currentIndex(), w.subPage);
        QVERIFY2(setBox(r, w.box), w.box);
        QVERIFY(report(r, w.before));

        // A value button, a check box, a push button, or the radio button
        // of the row's text.
        QWidget *target = rowWidget(r, w.action, w.widget, w.text);
        QVERIFY2(target, qPrintable(QLatin1String(w.widget) + QLatin1Char(' ') + QLatin1String(w.text)));
        QVERIFY2(target->isVisible() && target->isEnabled(),
                 "the widget is on the sub-page the user sees, and takes input");
        auto *valueButton = qobject_cast<TQAppButton *>(target);
        if (valueButton)
            QCOMPARE(valueButton->getValue(), Start);

        // Whatever the sub-page's choice sent is behind the controller.
        QList<Request> sent;
        QVERIFY(act(r, target, w.action, sent));
        QList<Request> expected;
        if (w.action == Action::Hold) {
            QVERIFY(valueButton->getValue() >= HeldTo);
            expected << writeOf(w.id, valueButton->getValue() * w.scale);
        } else if (w.id) {
            expected << writeOf(w.id, w.value);
        }
        expected << w.sent;
        QCOMPARE(sent, expected);
    }
};

VELKOR_TEST_MAIN(TestZR5410ParameterWiring)
#include "tst_zr5410parameterwiring.moc"
