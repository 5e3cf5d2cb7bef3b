// Which parameter each value widget of the parameter page's "Parameters"
// sub-pages writes: the page as the device builds it, against the simulated
// ZR5410TQ controller behind a real port. Each row names a sub-page, a
// widget and what the user does with it once, and the parameter id and
// value the controller must then receive: exactly that one write and no
// other, read off the controller's ordered log behind the barrier. The ids
// are typed in here by hand, bank by bank; none is computed from another.

#include "zr5410wiring.h"

#include <ZR5410TQ/zr5410parameterview.h>

using namespace ZR5410Wiring;

namespace {

using View = ZR5410FblV50ParameterView;

struct Row
{
    int subPage; // index of the page's stacked widget
    // A box the user ticks first ("Advanced view"); empty: none.
    const char *box;
    // What the controller reports first (the attitude mode that enables
    // the row's widget); id 0: nothing.
    quint16 beforeId;
    int beforeValue;
    const char *widget;
    Action action;
    const char *text; // the radio's text (Choose)
    // The stored value is the shown one times scale.
    int scale;
    quint16 id;
    int value;
};

const Row Rows[] = {
    // Control style, advanced view: bank 1 on sub-page 1.
    {1, "cb_controlStyleAdvanced_1", 0, 0, "ab_parametersControlStyle_aileronRate_bank_1", Action::Plus, "", 1, 10802, Start + 1},
    {1, "cb_controlStyleAdvanced_1", 0, 0, "ab_parametersControlStyle_elevatorRate_bank_1", Action::Minus, "", 1, 10803, Start - 1},
    {1, "cb_controlStyleAdvanced_1", 0, 0, "ab_parametersControlStyle_aileronExpo_bank_1", Action::Plus, "", 1, 10804, Start + 1},
    {1, "cb_controlStyleAdvanced_1", 0, 0, "ab_parametersControlStyle_elevatorExpo_bank_1", Action::Minus, "", 1, 10805, Start - 1},
    {1, "cb_controlStyleAdvanced_1", 0, 0, "ab_parametersControlStyle_collectiveExpo_bank_1", Action::Plus, "", 1, 10806, Start + 1},
    {1, "cb_controlStyleAdvanced_1", 0, 0, "ab_parametersControlStyle_rudderRate_bank_1", Action::Minus, "", 1, 10807, Start - 1},
    {1, "cb_controlStyleAdvanced_1", 0, 0, "ab_parametersControlStyle_rudderExpo_bank_1", Action::Plus, "", 1, 10808, Start + 1},
    // Bank 2 on sub-page 5.
    {5, "cb_controlStyleAdvanced_2", 0, 0, "ab_parametersControlStyle_aileronRate_bank_2", Action::Minus, "", 1, 11802, Start - 1},
    {5, "cb_controlStyleAdvanced_2", 0, 0, "ab_parametersControlStyle_elevatorRate_bank_2", Action::Plus, "", 1, 11803, Start + 1},
    {5, "cb_controlStyleAdvanced_2", 0, 0, "ab_parametersControlStyle_aileronExpo_bank_2", Action::Minus, "", 1, 11804, Start - 1},
    {5, "cb_controlStyleAdvanced_2", 0, 0, "ab_parametersControlStyle_elevatorExpo_bank_2", Action::Plus, "", 1, 11805, Start + 1},
    {5, "cb_controlStyleAdvanced_2", 0, 0, "ab_parametersControlStyle_collectiveExpo_bank_2", Action::Minus, "", 1, 11806, Start - 1},
    {5, "cb_controlStyleAdvanced_2", 0, 0, "ab_parametersControlStyle_rudderRate_bank_2", Action::Plus, "", 1, 11807, Start + 1},
    {5, "cb_controlStyleAdvanced_2", 0, 0, "ab_parametersControlStyle_rudderExpo_bank_2", Action::Minus, "", 1, 11808, Start - 1},
    // Bank 3 on sub-page 9.
    {9, "cb_controlStyleAdvanced_3", 0, 0, "ab_parametersControlStyle_aileronRate_bank_3", Action::Plus, "", 1, 12802, Start + 1},
    {9, "cb_controlStyleAdvanced_3", 0, 0, "ab_parametersControlStyle_elevatorRate_bank_3", Action::Minus, "", 1, 12803, Start - 1},
    {9, "cb_controlStyleAdvanced_3", 0, 0, "ab_parametersControlStyle_aileronExpo_bank_3", Action::Plus, "", 1, 12804, Start + 1},
    {9, "cb_controlStyleAdvanced_3", 0, 0, "ab_parametersControlStyle_elevatorExpo_bank_3", Action::Minus, "", 1, 12805, Start - 1},
    {9, "cb_controlStyleAdvanced_3", 0, 0, "ab_parametersControlStyle_collectiveExpo_bank_3", Action::Plus, "", 1, 12806, Start + 1},
    {9, "cb_controlStyleAdvanced_3", 0, 0, "ab_parametersControlStyle_rudderRate_bank_3", Action::Minus, "", 1, 12807, Start - 1},
    {9, "cb_controlStyleAdvanced_3", 0, 0, "ab_parametersControlStyle_rudderExpo_bank_3", Action::Plus, "", 1, 12808, Start + 1},
    // Parameters: bank 1 on sub-page 2.
    {2, "", 0, 0, "ab_speedFlightStability_bank_1", Action::Plus, "", 1, 10005, Start + 1},
    {2, "", 0, 0, "ab_rudderRateConsistency_bank_1", Action::Minus, "", 1, 10102, Start - 1},
    {2, "", 0, 0, "ab_StickDeadzone", Action::Plus, "", 1, 1301, Start + 1},
    {2, "", 0, 0, "ab_cyclicResponse_bank_1", Action::Minus, "", 1, 10820, Start - 1},
    {2, "", 0, 0, "ab_pitchBoost_bank_1", Action::Plus, "", 1, 10821, Start + 1},
    {2, "", 0, 0, "ab_doriVud_pitch_bank_1", Action::Minus, "", 1, 10110, Start - 1},
    {2, "", 0, 0, "ab_doriVud_cyclic_bank_1", Action::Plus, "", 1, 10111, Start + 1},
    {2, "", 0, 0, "btnGrp_rotorRotation", Action::Choose, "counter clockwise", 1, 1002, -1},
    {2, "", 0, 0, "btnGrp_rotorRotation", Action::Choose, "clockwise", 1, 1002, 1},
    {2, "", 0, 0, "btnGrp_rotorRotation", Action::Choose, "clockwise", 1, 1002, 1},
    // Bank 2 on sub-page 6.
    {6, "", 0, 0, "ab_speedFlightStability_bank_2", Action::Minus, "", 1, 11005, Start - 1},
    {6, "", 0, 0, "ab_rudderRateConsistency_bank_2", Action::Plus, "", 1, 11102, Start + 1},
    {6, "", 0, 0, "ab_cyclicResponse_bank_2", Action::Plus, "", 1, 11820, Start + 1},
    {6, "", 0, 0, "ab_pitchBoost_bank_2", Action::Minus, "", 1, 11821, Start - 1},
    {6, "", 0, 0, "ab_doriVud_pitch_bank_2", Action::Plus, "", 1, 11110, Start + 1},
    {6, "", 0, 0, "ab_doriVud_cyclic_bank_2", Action::Minus, "", 1, 11111, Start - 1},
    // Bank 3 on sub-page 10.
    {10, "", 0, 0, "ab_speedFlightStability_bank_3", Action::Plus, "", 1, 12005, Start + 1},
    {10, "", 0, 0, "ab_rudderRateConsistency_bank_3", Action::Minus, "", 1, 12102, Start - 1},
    {10, "", 0, 0, "ab_cyclicResponse_bank_3", Action::Minus, "", 1, 12820, Start - 1},
    {10, "", 0, 0, "ab_pitchBoost_bank_3", Action::Plus, "", 1, 12821, Start + 1},
    {10, "", 0, 0, "ab_doriVud_pitch_bank_3", Action::Minus, "", 1, 12110, Start - 1},
    {10, "", 0, 0, "ab_doriVud_cyclic_bank_3", Action::Plus, "", 1, 12111, Start + 1},
    // Attitude control: the pitches are stored in tenths of the shown
    // value; the mode (B+401) enables the tilt (mode 1) or the boost
    // (mode above 1). Bank 1 on sub-page 3.
    {3, "", 10401, 2, "ab_parameterAttCtrl_rescuePitch_bank_1", Action::Plus, "", 10, 10410, (Start + 1) * 10},
    {3, "", 10401, 1, "ab_parameterAttCtrl_maxTilt_bank_1", Action::Minus, "", 1, 10411, Start - 1},
    {3, "", 10401, 2, "ab_parameterAttCtrl_boostPitch_bank_1", Action::Minus, "", 10, 10412, (Start - 1) * 10},
    {3, "", 10401, 2, "ab_parameterAttCtrl_boostTime_bank_1", Action::Plus, "", 1, 10413, Start + 1},
    // Bank 2 on sub-page 7.
    {7, "", 11401, 2, "ab_parameterAttCtrl_rescuePitch_bank_2", Action::Minus, "", 10, 11410, (Start - 1) * 10},
    {7, "", 11401, 1, "ab_parameterAttCtrl_maxTilt_bank_2", Action::Plus, "", 1, 11411, Start + 1},
    {7, "", 11401, 3, "ab_parameterAttCtrl_boostPitch_bank_2", Action::Plus, "", 10, 11412, (Start + 1) * 10},
    {7, "", 11401, 3, "ab_parameterAttCtrl_boostTime_bank_2", Action::Minus, "", 1, 11413, Start - 1},
    // Bank 3 on sub-page 11.
    {11, "", 12401, 4, "ab_parameterAttCtrl_rescuePitch_bank_3", Action::Plus, "", 10, 12410, (Start + 1) * 10},
    {11, "", 12401, 1, "ab_parameterAttCtrl_maxTilt_bank_3", Action::Minus, "", 1, 12411, Start - 1},
    {11, "", 12401, 5, "ab_parameterAttCtrl_boostPitch_bank_3", Action::Minus, "", 10, 12412, (Start - 1) * 10},
    {11, "", 12401, 5, "ab_parameterAttCtrl_boostTime_bank_3", Action::Plus, "", 1, 12413, Start + 1},
};

} // namespace

class TestZR5410ParameterWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig<View>> m_rig;

private slots:
    void initTestCase()
    {
        openPage(m_rig, [](TarvoSimulator &device) {
            for (const Row &row : Rows) {
                if (row.action != Action::Choose)
                    device.setParameter(row.id, {0, 200 * row.scale, 50 * row.scale, Start * row.scale});
            }
            device.setParameter(1002, {-1, 1, 1, 1});
            // The pages of banks 2 and 3 take input.
            switchBanksOn(device);
        });
    }
    void cleanupTestCase() { m_rig.reset(); }

    void writes_data() { addRows(Rows); }
    void writes()
    {
        const Row &w = fetchRow(Rows);
        Rig<View> &r = *m_rig;
        r.page->update(QVariant(w.subPage));
        QCOMPARE(r.widget<QStackedWidget>("stackedWidget")->currentIndex(), w.subPage);
        QVERIFY2(setBox(r, w.box), w.box);
        if (w.beforeId)
            QVERIFY(report(r, {{w.beforeId, w.beforeValue}}));

        // A value button, or the radio button of the row's text.
        QWidget *target = rowWidget<TQAppButton>(r, w.action, w.widget, w.text);
        QVERIFY2(target, qPrintable(QLatin1String(w.widget) + QLatin1Char(' ') + QLatin1String(w.text)));
        QVERIFY2(target->isVisible() && target->isEnabled(),
                 "the widget is on the sub-page the user sees, and takes input");
        if (auto *valueButton = qobject_cast<TQAppButton *>(target))
            QCOMPARE(valueButton->getValue(), Start);

        // Whatever the sub-page's choice sent is behind the controller.
        QList<Request> written;
        QVERIFY(act(r, target, w.action, written));
        QCOMPARE(written, QList<Request>{writeOf(w.id, w.value)});
    }
};

VELKOR_TEST_MAIN(TestZR5410ParameterWiring)
#include "tst_zr5410parameterwiring.moc"
