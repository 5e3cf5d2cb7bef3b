#include "wiringtestsupport.h"

#include <Tarvo/tarvofblv52parameterview.h>

#include <velkortest.h>

using namespace PageTest;
using namespace Wiring;

namespace {

using PageWiring = ParameterPageWiring<TarvoFblv52ParameterView>;

// The seven control-style reads after a preset of the bank, in the order
// the page asks for them: aileron expo, aileron rate, elevator expo,
// elevator rate, rudder expo, rudder rate, collective expo.
const PageWiring::StyleReads StyleReads = {
    {10804, 10802, 10805, 10803, 10808, 10807, 10806},
    {11804, 11802, 11805, 11803, 11808, 11807, 11806},
    {12804, 12802, 12805, 12803, 12808, 12807, 12806},
};

} // namespace

// Which parameter each widget of the parameter page of firmware 5.2 and later
// writes: every value button, radio button and check box once, on a 5.8
// controller with banks, over a pseudo-terminal. Each row checks that the
// controller received exactly that request and nothing else.
class TestTarvoFblv52ParameterWiring : public QObject
{
    Q_OBJECT

    PageWiring m_wiring;

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        // Bank switching on, as open() leaves it: banks 2 and 3 are usable.
        m_wiring.open(TarvoProtocol::FeatureProEdition | TarvoProtocol::FeatureTailMotor);
    }
    void cleanupTestCase() { m_wiring.close(); }

    // A value button stepped once writes its parameter with the value it
    // shows then (times 10 for the pitches held in tenths), nothing else.
    // mode: the attitude mode that enables the button, -1 none needed.
    void valueButtons_data()
    {
        PageWiring::valueButtonColumns();
        const auto row = PageWiring::valueButtonRow;
        // Quick trim.
        row("ab_parametersQuickTrim_aileron", true, 1331, 1, -1);
        row("ab_parametersQuickTrim_elevator", false, 1332, 1, -1);
        row("ab_parametersQuickTrim_rudder", true, 1333, 1, -1);
        row("ab_parametersQuickTrim_collective", false, 1330, 1, -1);
        row("ab_parametersQuickTrim_rollAxis", true, 4020, 1, -1);
        row("ab_parametersQuickTrim_pitchAxis", false, 4021, 1, -1);
        // Once, on the parameters page of bank 1.
        row("ab_StickDeadzone", true, 1301, 1, -1);
        // Bank 1.
        row("ab_parametersControlStyle_aileronRate_bank_1", true, 10802, 1, -1);
        row("ab_parametersControlStyle_elevatorRate_bank_1", true, 10803, 1, -1);
        row("ab_parametersControlStyle_aileronExpo_bank_1", true, 10804, 1, -1);
        row("ab_parametersControlStyle_elevatorExpo_bank_1", true, 10805, 1, -1);
        row("ab_parametersControlStyle_collectiveExpo_bank_1", true, 10806, 1, -1);
        row("ab_parametersControlStyle_rudderRate_bank_1", true, 10807, 1, -1);
        row("ab_parametersControlStyle_rudderExpo_bank_1", true, 10808, 1, -1);
        row("ab_speedFlightStability_bank_1", true, 10005, 1, -1);
        row("ab_rudderRateConsistency_bank_1", true, 10102, 1, -1);
        row("ab_doriVud_pitch_bank_1", true, 10110, 1, -1);
        row("ab_doriVud_cyclic_bank_1", true, 10111, 1, -1);
        row("ab_cyclicResponse_bank_1", true, 10820, 1, -1);
        row("ab_pitchBoost_bank_1", true, 10821, 1, -1);
        row("ab_parameterAttCtrl_rescuePitch_bank_1", true, 10410, 10, 2);
        row("ab_parameterAttCtrl_maxTilt_bank_1", true, 10411, 1, 1);
        row("ab_parameterAttCtrl_boostPitch_bank_1", true, 10412, 10, 2);
        row("ab_parameterAttCtrl_boostTime_bank_1", true, 10413, 1, 2);
        row("ab_parameterGains_cyclicGain_bank_1", true, 10000, 1, -1);
        row("ab_parameterGains_cyclicFF_bank_1", true, 10004, 1, -1);
        row("ab_parameterGains_gyroGain_bank_1", true, 10100, 1, -1);
        row("ab_parameterGains_gyroDynamic_bank_1", true, 10104, 1, -1);
        row("ab_parameterGains_attitudeGain_bank_1", true, 10400, 1, -1);
        // Bank 2.
        row("ab_parametersControlStyle_aileronRate_bank_2", false, 11802, 1, -1);
        row("ab_parametersControlStyle_elevatorRate_bank_2", false, 11803, 1, -1);
        row("ab_parametersControlStyle_aileronExpo_bank_2", false, 11804, 1, -1);
        row("ab_parametersControlStyle_elevatorExpo_bank_2", false, 11805, 1, -1);
        row("ab_parametersControlStyle_collectiveExpo_bank_2", false, 11806, 1, -1);
        row("ab_parametersControlStyle_rudderRate_bank_2", false, 11807, 1, -1);
        row("ab_parametersControlStyle_rudderExpo_bank_2", false, 11808, 1, -1);
        row("ab_speedFlightStability_bank_2", false, 11005, 1, -1);
        row("ab_rudderRateConsistency_bank_2", false, 11102, 1, -1);
        row("ab_doriVud_pitch_bank_2", false, 11110, 1, -1);
        row("ab_doriVud_cyclic_bank_2", false, 11111, 1, -1);
        row("ab_cyclicResponse_bank_2", false, 11820, 1, -1);
        row("ab_pitchBoost_bank_2", false, 11821, 1, -1);
        row("ab_parameterAttCtrl_rescuePitch_bank_2", false, 11410, 10, 2);
        row("ab_parameterAttCtrl_maxTilt_bank_2", false, 11411, 1, 1);
        row("ab_parameterAttCtrl_boostPitch_bank_2", false, 11412, 10, 2);
        row("ab_parameterAttCtrl_boostTime_bank_2", false, 11413, 1, 2);
        row("ab_parameterGains_cyclicGain_bank_2", false, 11000, 1, -1);
        row("ab_parameterGains_cyclicFF_bank_2", false, 11004, 1, -1);
        row("ab_parameterGains_gyroGain_bank_2", false, 11100, 1, -1);
        row("ab_parameterGains_gyroDynamic_bank_2", false, 11104, 1, -1);
        row("ab_parameterGains_attitudeGain_bank_2", false, 11400, 1, -1);
        // Bank 3.
        row("ab_parametersControlStyle_aileronRate_bank_3", true, 12802, 1, -1);
        row("ab_parametersControlStyle_elevatorRate_bank_3", true, 12803, 1, -1);
        row("ab_parametersControlStyle_aileronExpo_bank_3", true, 12804, 1, -1);
        row("ab_parametersControlStyle_elevatorExpo_bank_3", true, 12805, 1, -1);
        row("ab_parametersControlStyle_collectiveExpo_bank_3", true, 12806, 1, -1);
        row("ab_parametersControlStyle_rudderRate_bank_3", true, 12807, 1, -1);
        row("ab_parametersControlStyle_rudderExpo_bank_3", true, 12808, 1, -1);
        row("ab_speedFlightStability_bank_3", true, 12005, 1, -1);
        row("ab_rudderRateConsistency_bank_3", true, 12102, 1, -1);
        row("ab_doriVud_pitch_bank_3", true, 12110, 1, -1);
        row("ab_doriVud_cyclic_bank_3", true, 12111, 1, -1);
        row("ab_cyclicResponse_bank_3", true, 12820, 1, -1);
        row("ab_pitchBoost_bank_3", true, 12821, 1, -1);
        row("ab_parameterAttCtrl_rescuePitch_bank_3", true, 12410, 10, 2);
        row("ab_parameterAttCtrl_maxTilt_bank_3", true, 12411, 1, 1);
        row("ab_parameterAttCtrl_boostPitch_bank_3", true, 12412, 10, 2);
        row("ab_parameterAttCtrl_boostTime_bank_3", true, 12413, 1, 2);
        row("ab_parameterGains_cyclicGain_bank_3", true, 12000, 1, -1);
        row("ab_parameterGains_cyclicFF_bank_3", true, 12004, 1, -1);
        row("ab_parameterGains_gyroGain_bank_3", true, 12100, 1, -1);
        row("ab_parameterGains_gyroDynamic_bank_3", true, 12104, 1, -1);
        row("ab_parameterGains_attitudeGain_bank_3", true, 12400, 1, -1);
    }

    void valueButtons() { m_wiring.verifyValueButton(); }

    // A radio button or check box clicked once writes its parameter, the
    // check boxes of a word changing only their bit of the word the
    // controller holds (held, -1: as it is). mode: the attitude mode that
    // enables the widget, -1 none needed.
    void clicks_data()
    {
        PageWiring::clickColumns();
        const auto row = PageWiring::clickRow;
        row("rb_counterclockwiseRotor_bank_1", 1002, 1, -1, -1);
        row("rb_clockwiseRotor_bank_1", 1002, -1, -1, 1);
        // The attitude modes of each bank, the last one clicked again.
        row("rb_attCtrlMode_off_bank_1", 10401, 2, -1, 0);
        row("rb_attCtrlMode_angular_bank_1", 10401, 2, -1, 1);
        row("rb_attCtrlMode_rescue_bank_1", 10401, 2, -1, 2);
        row("rb_attCtrlMode_rescuePitch_bank_1", 10401, 2, -1, 3);
        row("rb_attCtrlMode_3D_bank_1", 10401, 2, -1, 4);
        row("rb_attCtrlMode_3DPitch_bank_1", 10401, 5, -1, 5);
        row("rb_attCtrlMode_off_bank_2", 11401, 2, -1, 0);
        row("rb_attCtrlMode_angular_bank_2", 11401, 2, -1, 1);
        row("rb_attCtrlMode_rescue_bank_2", 11401, 2, -1, 2);
        row("rb_attCtrlMode_rescuePitch_bank_2", 11401, 2, -1, 3);
        row("rb_attCtrlMode_3D_bank_2", 11401, 2, -1, 4);
        row("rb_attCtrlMode_3DPitch_bank_2", 11401, 2, -1, 5);
        row("rb_attCtrlMode_off_bank_3", 12401, 0, -1, 0);
        row("rb_attCtrlMode_angular_bank_3", 12401, 2, -1, 1);
        row("rb_attCtrlMode_rescue_bank_3", 12401, 3, -1, 2);
        row("rb_attCtrlMode_rescuePitch_bank_3", 12401, 2, -1, 3);
        row("rb_attCtrlMode_3D_bank_3", 12401, 2, -1, 4);
        row("rb_attCtrlMode_3DPitch_bank_3", 12401, 2, -1, 5);
        // The attitude features: bits 4, 32, 64 and 128 of the bank's word.
        // Mode 3 (bailout with collective) enables all four boxes.
        row("cb_parameterAttCtrl_levelBeforeTurn_bank_1", 10402, 0x24, 3, 0x20);
        row("cb_parameterAttCtrl_collectiveLock_bank_1", 10402, 0x24, 3, 0x04);
        row("cb_parameterAttCtrl_uprightLock_bank_1", 10402, 0x24, 3, 0x64);
        row("cb_parameterAttCtrl_auto_deactivate_bank_1", 10402, 0x24, 3, 0xA4);
        row("cb_parameterAttCtrl_levelBeforeTurn_bank_2", 11402, 0x81, 3, 0x85);
        row("cb_parameterAttCtrl_collectiveLock_bank_2", 11402, 0x81, 3, 0xA1);
        row("cb_parameterAttCtrl_uprightLock_bank_2", 11402, 0x81, 3, 0xC1);
        row("cb_parameterAttCtrl_auto_deactivate_bank_2", 11402, 0x81, 3, 0x01);
        row("cb_parameterAttCtrl_levelBeforeTurn_bank_3", 12402, 0x60, 3, 0x64);
        row("cb_parameterAttCtrl_collectiveLock_bank_3", 12402, 0x64, 3, 0x44);
        row("cb_parameterAttCtrl_uprightLock_bank_3", 12402, 0x64, 3, 0x24);
        row("cb_parameterAttCtrl_auto_deactivate_bank_3", 12402, 0x64, 3, 0xE4);
        // Bank switching: bit 4 of 2500, the other bits kept; on again last.
        row("cb_parameterGains_bankswitchActive", 2500, 0x05, -1, 0x01);
        QTest::newRow("cb_parameterGains_bankswitchActive on")
            << QStringLiteral("cb_parameterGains_bankswitchActive") << 2500 << 0x13 << -1 << 0x17;
    }

    void clicks() { m_wiring.verifyClick(); }

    // A control-style preset: the preset of the bank's point of menu type 3
    // (bank 1: 1, bank 2: 22, bank 3: 25), then the bank's seven control
    // style values read again, then the bank's preset as the controller
    // then holds it; no write.
    void presets_data()
    {
        PageWiring::presetColumns();
        const auto row = PageWiring::presetRow;
        row("radioButton", 1, "04030100");
        row("radioButton_2", 1, "04030101");
        row("radioButton_3", 1, "04030102");
        row("radioButton_4", 1, "04030103");
        row("radioButton_5", 1, "04030104");
        row("radioButton_7", 2, "04031600");
        row("radioButton_6", 2, "04031601");
        row("radioButton_8", 2, "04031602");
        row("radioButton_10", 2, "04031603");
        row("radioButton_9", 2, "04031604");
        row("radioButton_13", 3, "04031900");
        row("radioButton_12", 3, "04031901");
        row("radioButton_15", 3, "04031902");
        row("radioButton_14", 3, "04031903");
        row("radioButton_11", 3, "04031904");
    }

    void presets() { m_wiring.verifyPreset(StyleReads); }

    // A preset the controller refuses: it keeps its own, and the group
    // shows the controller's preset, not the click.
    void refusedPreset()
    {
        m_wiring.verifyRefusedPreset(3, 22, 1, "radioButton_6", "radioButton_8");
    }

    // The rescue-pitch test of bank 1: the first click enters point 12 of
    // the parameter menu (type 3), the second leaves the menu; no write.
    void rescueTest()
    {
        m_wiring.verifyMenuTest("pb_parameterAttCtrl_rescuePitch_bank_1", "00030c", "000000");
    }
};

VELKOR_TEST_MAIN(TestTarvoFblv52ParameterWiring)
#include "tst_tarvofblv52parameterwiring.moc"
