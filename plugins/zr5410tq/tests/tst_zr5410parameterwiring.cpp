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
    // Quick trim, sub-page 0: unbanked ids.
    {0, "", {}, "ab_parametersQuickTrim_aileron", Action::Plus, "", 1, 1331, Start + 1},
    {0, "", {}, "ab_parametersQuickTrim_elevator", Action::Minus, "", 1, 1332, Start - 1},
    {0, "", {}, "ab_parametersQuickTrim_rudder", Action::Plus, "", 1, 1333, Start + 1},
    {0, "", {}, "ab_parametersQuickTrim_collective", Action::Minus, "", 1, 1330, Start - 1},
    {0, "", {}, "ab_parametersQuickTrim_rollAxis", Action::Plus, "", 1, 4020, Start + 1},
    {0, "", {}, "ab_parametersQuickTrim_pitchAxis", Action::Minus, "", 1, 4021, Start - 1},
    // Held through several steps, a value button of this page writes once,
    // when it is let go, the value it then shows.
    {0, "", {{1331, Start}}, "ab_parametersQuickTrim_aileron", Action::Hold, "", 1, 1331, 0},
    {0, "", {{4021, Start}}, "ab_parametersQuickTrim_pitchAxis", Action::Hold, "", 1, 4021, 0},
    // Gains: bank 1 on sub-page 4.
    {4, "", {}, "ab_parameterGains_cyclicGain_bank_1", Action::Plus, "", 1, 10000, Start + 1},
    {4, "", {}, "ab_parameterGains_cyclicFF_bank_1", Action::Minus, "", 1, 10004, Start - 1},
    {4, "", {}, "ab_parameterGains_gyroGain_bank_1", Action::Plus, "", 1, 10100, Start + 1},
    {4, "", {}, "ab_parameterGains_gyroDynamic_bank_1", Action::Minus, "", 1, 10104, Start - 1},
    {4, "", {}, "ab_parameterGains_attitudeGain_bank_1", Action::Plus, "", 1, 10400, Start + 1},
    {4, "", {{10000, Start}}, "ab_parameterGains_cyclicGain_bank_1", Action::Hold, "", 1, 10000, 0},
    // Bank 2 on sub-page 8.
    {8, "", {}, "ab_parameterGains_cyclicGain_bank_2", Action::Minus, "", 1, 11000, Start - 1},
    {8, "", {}, "ab_parameterGains_cyclicFF_bank_2", Action::Plus, "", 1, 11004, Start + 1},
    {8, "", {}, "ab_parameterGains_gyroGain_bank_2", Action::Minus, "", 1, 11100, Start - 1},
    {8, "", {}, "ab_parameterGains_gyroDynamic_bank_2", Action::Plus, "", 1, 11104, Start + 1},
    {8, "", {}, "ab_parameterGains_attitudeGain_bank_2", Action::Minus, "", 1, 11400, Start - 1},
    // Bank 3 on sub-page 12.
    {12, "", {}, "ab_parameterGains_cyclicGain_bank_3", Action::Plus, "", 1, 12000, Start + 1},
    {12, "", {}, "ab_parameterGains_cyclicFF_bank_3", Action::Minus, "", 1, 12004, Start - 1},
    {12, "", {}, "ab_parameterGains_gyroGain_bank_3", Action::Plus, "", 1, 12100, Start + 1},
    {12, "", {}, "ab_parameterGains_gyroDynamic_bank_3", Action::Minus, "", 1, 12104, Start - 1},
    {12, "", {}, "ab_parameterGains_attitudeGain_bank_3", Action::Plus, "", 1, 12400, Start + 1},
    // The hover pitch held: stored in tenths of what it shows.
    {3, "", {{10410, Start * 10}}, "ab_parameterAttCtrl_rescuePitch_bank_1", Action::Hold, "", 10, 10410, 0},
    // Attitude mode (B+401): the clicked radio's number, also the one
    // already checked.
    {3, "", {}, "btnGroup_attitudeMode_bank_1", Action::Choose, "off", 1, 10401, 0},
    {3, "", {}, "btnGroup_attitudeMode_bank_1", Action::Choose, "Angular mode", 1, 10401, 1},
    {3, "", {}, "btnGroup_attitudeMode_bank_1", Action::Choose, "Bail out rescue", 1, 10401, 2},
    {3, "", {}, "btnGroup_attitudeMode_bank_1", Action::Choose, "Bailout with collective", 1, 10401, 3},
    {3, "", {}, "btnGroup_attitudeMode_bank_1", Action::Choose, "3D - Mode", 1, 10401, 4},
    {3, "", {}, "btnGroup_attitudeMode_bank_1", Action::Choose, "3D with collective", 1, 10401, 5},
    {3, "", {}, "btnGroup_attitudeMode_bank_1", Action::Choose, "3D with collective", 1, 10401, 5},
    {7, "", {}, "btnGroup_attitudeMode_bank_2", Action::Choose, "off", 1, 11401, 0},
    {7, "", {}, "btnGroup_attitudeMode_bank_2", Action::Choose, "Angular mode", 1, 11401, 1},
    {7, "", {}, "btnGroup_attitudeMode_bank_2", Action::Choose, "Bail out rescue", 1, 11401, 2},
    {7, "", {}, "btnGroup_attitudeMode_bank_2", Action::Choose, "Bailout with collective", 1, 11401, 3},
    {7, "", {}, "btnGroup_attitudeMode_bank_2", Action::Choose, "3D - Mode", 1, 11401, 4},
    {7, "", {}, "btnGroup_attitudeMode_bank_2", Action::Choose, "3D with collective", 1, 11401, 5},
    {11, "", {}, "btnGroup_attitudeMode_bank_3", Action::Choose, "off", 1, 12401, 0},
    {11, "", {}, "btnGroup_attitudeMode_bank_3", Action::Choose, "Angular mode", 1, 12401, 1},
    {11, "", {}, "btnGroup_attitudeMode_bank_3", Action::Choose, "Bail out rescue", 1, 12401, 2},
    {11, "", {}, "btnGroup_attitudeMode_bank_3", Action::Choose, "Bailout with collective", 1, 12401, 3},
    {11, "", {}, "btnGroup_attitudeMode_bank_3", Action::Choose, "3D - Mode", 1, 12401, 4},
    {11, "", {}, "btnGroup_attitudeMode_bank_3", Action::Choose, "3D with collective", 1, 12401, 5},
    // Attitude features (B+402): the bits the controller holds with the
    // box's bit set or cleared (collective lock 0x20, level before turn
    // 0x04, don't level when upright 0x40); the mode enables the first two.
    {3, "", {{10401, 3}, {10402, 0x01}}, "cb_parameterAttCtrl_collectiveLock_bank_1", Action::Click, "", 1, 10402, 0x21},
    {3, "", {{10401, 5}, {10402, 0x65}}, "cb_parameterAttCtrl_collectiveLock_bank_1", Action::Click, "", 1, 10402, 0x45},
    {3, "", {{10401, 2}, {10402, 0x01}}, "cb_parameterAttCtrl_levelBeforeTurn_bank_1", Action::Click, "", 1, 10402, 0x05},
    {3, "", {{10401, 3}, {10402, 0x65}}, "cb_parameterAttCtrl_levelBeforeTurn_bank_1", Action::Click, "", 1, 10402, 0x61},
    {3, "", {{10401, 0}, {10402, 0x00}}, "cb_parameterAttCtrl_uprightLock_bank_1", Action::Click, "", 1, 10402, 0x40},
    {3, "", {{10401, 0}, {10402, 0x65}}, "cb_parameterAttCtrl_uprightLock_bank_1", Action::Click, "", 1, 10402, 0x25},
    {7, "", {{11401, 3}, {11402, 0x00}}, "cb_parameterAttCtrl_collectiveLock_bank_2", Action::Click, "", 1, 11402, 0x20},
    {7, "", {{11401, 2}, {11402, 0x24}}, "cb_parameterAttCtrl_levelBeforeTurn_bank_2", Action::Click, "", 1, 11402, 0x20},
    {7, "", {{11401, 4}, {11402, 0x04}}, "cb_parameterAttCtrl_uprightLock_bank_2", Action::Click, "", 1, 11402, 0x44},
    {11, "", {{12401, 5}, {12402, 0x60}}, "cb_parameterAttCtrl_collectiveLock_bank_3", Action::Click, "", 1, 12402, 0x40},
    {11, "", {{12401, 3}, {12402, 0x02}}, "cb_parameterAttCtrl_levelBeforeTurn_bank_3", Action::Click, "", 1, 12402, 0x06},
    {11, "", {{12401, 1}, {12402, 0x40}}, "cb_parameterAttCtrl_uprightLock_bank_3", Action::Click, "", 1, 12402, 0x00},
    // The hover pitch test of bank 1 holds the controller in point 12 of
    // menu type 3 until it is pressed again; it writes nothing.
    {3, "", {}, "pb_parameterAttCtrl_rescuePitch_bank_1", Action::Click, "", 1, 0, 0, {menu("00030c")}},
    {3, "", {}, "pb_parameterAttCtrl_rescuePitch_bank_1", Action::Click, "", 1, 0, 0, {menu("000000")}},
    // Control style, simple view: the preset of the bank's menu point
    // (type 3; point 1, 22, 25), then the bank's seven values read again
    // in this order, then the preset the controller now holds.
    {1, "!cb_controlStyleAdvanced_1", {}, "btnGrpParametersB_1", Action::Choose, "Beginner", 1, 0, 0,
     {menu("04030100"), readOf(10804), readOf(10802), readOf(10805), readOf(10803), readOf(10808), readOf(10807), readOf(10806), menu("030301")}},
    {1, "!cb_controlStyleAdvanced_1", {}, "btnGrpParametersB_1", Action::Choose, "Sport", 1, 0, 0,
     {menu("04030101"), readOf(10804), readOf(10802), readOf(10805), readOf(10803), readOf(10808), readOf(10807), readOf(10806), menu("030301")}},
    {1, "!cb_controlStyleAdvanced_1", {}, "btnGrpParametersB_1", Action::Choose, "Pro", 1, 0, 0,
     {menu("04030102"), readOf(10804), readOf(10802), readOf(10805), readOf(10803), readOf(10808), readOf(10807), readOf(10806), menu("030301")}},
    {1, "!cb_controlStyleAdvanced_1", {}, "btnGrpParametersB_1", Action::Choose, "Extrem", 1, 0, 0,
     {menu("04030103"), readOf(10804), readOf(10802), readOf(10805), readOf(10803), readOf(10808), readOf(10807), readOf(10806), menu("030301")}},
    {1, "!cb_controlStyleAdvanced_1", {}, "btnGrpParametersB_1", Action::Choose, "Linear", 1, 0, 0,
     {menu("04030104"), readOf(10804), readOf(10802), readOf(10805), readOf(10803), readOf(10808), readOf(10807), readOf(10806), menu("030301")}},
    {1, "!cb_controlStyleAdvanced_1", {}, "btnGrpParametersB_1", Action::Choose, "Linear", 1, 0, 0,
     {menu("04030104"), readOf(10804), readOf(10802), readOf(10805), readOf(10803), readOf(10808), readOf(10807), readOf(10806), menu("030301")}},
    {5, "!cb_controlStyleAdvanced_2", {}, "btnGrpParametersB_2", Action::Choose, "Beginner", 1, 0, 0,
     {menu("04031600"), readOf(11804), readOf(11802), readOf(11805), readOf(11803), readOf(11808), readOf(11807), readOf(11806), menu("030316")}},
    {5, "!cb_controlStyleAdvanced_2", {}, "btnGrpParametersB_2", Action::Choose, "Sport", 1, 0, 0,
     {menu("04031601"), readOf(11804), readOf(11802), readOf(11805), readOf(11803), readOf(11808), readOf(11807), readOf(11806), menu("030316")}},
    {5, "!cb_controlStyleAdvanced_2", {}, "btnGrpParametersB_2", Action::Choose, "Pro", 1, 0, 0,
     {menu("04031602"), readOf(11804), readOf(11802), readOf(11805), readOf(11803), readOf(11808), readOf(11807), readOf(11806), menu("030316")}},
    {5, "!cb_controlStyleAdvanced_2", {}, "btnGrpParametersB_2", Action::Choose, "Extrem", 1, 0, 0,
     {menu("04031603"), readOf(11804), readOf(11802), readOf(11805), readOf(11803), readOf(11808), readOf(11807), readOf(11806), menu("030316")}},
    {5, "!cb_controlStyleAdvanced_2", {}, "btnGrpParametersB_2", Action::Choose, "Linear", 1, 0, 0,
     {menu("04031604"), readOf(11804), readOf(11802), readOf(11805), readOf(11803), readOf(11808), readOf(11807), readOf(11806), menu("030316")}},
    {9, "!cb_controlStyleAdvanced_3", {}, "btnGrpParametersB_3", Action::Choose, "Beginner", 1, 0, 0,
     {menu("04031900"), readOf(12804), readOf(12802), readOf(12805), readOf(12803), readOf(12808), readOf(12807), readOf(12806), menu("030319")}},
    {9, "!cb_controlStyleAdvanced_3", {}, "btnGrpParametersB_3", Action::Choose, "Sport", 1, 0, 0,
     {menu("04031901"), readOf(12804), readOf(12802), readOf(12805), readOf(12803), readOf(12808), readOf(12807), readOf(12806), menu("030319")}},
    {9, "!cb_controlStyleAdvanced_3", {}, "btnGrpParametersB_3", Action::Choose, "Pro", 1, 0, 0,
     {menu("04031902"), readOf(12804), readOf(12802), readOf(12805), readOf(12803), readOf(12808), readOf(12807), readOf(12806), menu("030319")}},
    {9, "!cb_controlStyleAdvanced_3", {}, "btnGrpParametersB_3", Action::Choose, "Extrem", 1, 0, 0,
     {menu("04031903"), readOf(12804), readOf(12802), readOf(12805), readOf(12803), readOf(12808), readOf(12807), readOf(12806), menu("030319")}},
    {9, "!cb_controlStyleAdvanced_3", {}, "btnGrpParametersB_3", Action::Choose, "Linear", 1, 0, 0,
     {menu("04031904"), readOf(12804), readOf(12802), readOf(12805), readOf(12803), readOf(12808), readOf(12807), readOf(12806), menu("030319")}},
    // "Advanced view", ticked and cleared: the bank's preset read back
    // from the controller each time; nothing written.
    {1, "!cb_controlStyleAdvanced_1", {}, "cb_controlStyleAdvanced_1", Action::Click, "", 1, 0, 0, {menu("030301")}},
    {1, "cb_controlStyleAdvanced_1", {}, "cb_controlStyleAdvanced_1", Action::Click, "", 1, 0, 0, {menu("030301")}},
    {5, "!cb_controlStyleAdvanced_2", {}, "cb_controlStyleAdvanced_2", Action::Click, "", 1, 0, 0, {menu("030316")}},
    {5, "cb_controlStyleAdvanced_2", {}, "cb_controlStyleAdvanced_2", Action::Click, "", 1, 0, 0, {menu("030316")}},
    {9, "!cb_controlStyleAdvanced_3", {}, "cb_controlStyleAdvanced_3", Action::Click, "", 1, 0, 0, {menu("030319")}},
    {9, "cb_controlStyleAdvanced_3", {}, "cb_controlStyleAdvanced_3", Action::Click, "", 1, 0, 0, {menu("030319")}},
    // The bank switch: bit 0x04 of 2500 cleared or set, the other bits as
    // the controller holds them. Last, so that it ends switched on.
    {4, "", {{2500, 0x07}}, "cb_parameterGains_bankswitchActive", Action::Click, "", 1, 2500, 0x03},
    {4, "", {{2500, 0x03}}, "cb_parameterGains_bankswitchActive", Action::Click, "", 1, 2500, 0x07},
    {4, "", {{2500, 0x00}}, "cb_parameterGains_bankswitchActive", Action::Click, "", 1, 2500, 0x04},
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

    // A control style the controller refuses: it keeps its own, and bank
    // 2's group shows the controller's choice, not the click.
    void refusedPreset()
    {
        Stage<View> &r = *m_stage;
        QVERIFY(r.showStep(5));
        QVERIFY(setBox(r, "!cb_controlStyleAdvanced_2"));
        r.device.setPreset(3, 22, 1);
        r.page->init();
        QVERIFY(passBarrier(r.app, 2));
        auto *held = qobject_cast<QAbstractButton *>(
            rowWidget(r, Action::Choose, "btnGrpParametersB_2", "Sport"));
        auto *refused = qobject_cast<QAbstractButton *>(
            rowWidget(r, Action::Choose, "btnGrpParametersB_2", "Extrem"));
        QVERIFY(held && refused);
        QVERIFY(held->isChecked());
        r.device.setAnswerStyle(TarvoSimulator::Requests::MenuCommands,
                                TarvoSimulator::AnswerStyle::Refusal);
        refused->click();
        QVERIFY(passBarrier(r.app, 2));
        r.device.setAnswerStyle(TarvoSimulator::Requests::MenuCommands,
                                TarvoSimulator::AnswerStyle::Usual);
        QVERIFY(held->isChecked());
        QVERIFY(!refused->isChecked());
    }
};

VELKOR_TEST_MAIN(TestZR5410ParameterWiring)
#include "tst_zr5410parameterwiring.moc"
