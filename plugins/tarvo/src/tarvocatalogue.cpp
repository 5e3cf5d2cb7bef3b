#include <Tarvo/tarvocatalogue.h>

#include <Velkor/velkorparameterbinding.h>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

struct Named
{
    quint16 id;
    const char *name;
};

// Setup parameters, one id each.
constexpr Named SetupNames[] = {
    {1000, "SensorSwap"},
    {1001, "SensorCalTolerance"},
    {1002, "RotorRotationDir"},
    {1100, "SwashFrequency"},
    {1101, "SwashImpulse"},
    {1102, "SwashServoSpeed"},
    {1150, "SwashTravel"},
    {1160, "SwashRotation"},
    {1200, "TailFrequency"},
    {1201, "TailImpulse"},
    {1202, "TailServoSpeed"},
    {1203, "TailTravel"},
    {1204, "TailTravelLo"},
    {1205, "TailLimit_0"},
    {1206, "TailLimit_1"},
    {1208, "TailOff"},
    {1220, "ThrottleFrequency"},
    {1221, "ThrottleImpulse"},
    {1240, "RawFrequency"},
    {1241, "RawImpulse"},
    {1300, "StickCalTolerance"},
    {1301, "StickDeadband"},
    {1302, "SwashCyclicRing"},
    {1310, "CollectiveDir"},
    {1311, "AileronDir"},
    {1312, "ElevatorDir"},
    {1313, "RudderDir"},
    {1330, "CollectiveTrim"},
    {1331, "AileronTrim"},
    {1332, "ElevatorTrim"},
    {1333, "RudderTrim"},
    {2000, "RXType"},
    {2050, "ThrottleFailSafeValue"},
    {2051, "ThrottleFailSafeTime"},
    {2500, "FunctionSkipped"},
    {3000, "GovType"},
    {3001, "GovDivider"},
    {3002, "GovGearRatio"},
    {3010, "GovThrottleServoLo"},
    {3011, "GovThrottleServoHi"},
    {3020, "GovRampupSlow"},
    {3021, "GovRampupFast"},
    {3030, "GovLowThrottleLimit"},
    {3035, "GovBailoutCounter"},
    {3050, "GovGain"},
    {3051, "GovResponse"},
    {4020, "AttitudeTiltOffset_0"},
    {4021, "AttitudeTiltOffset_1"},
    {5000, "TelemetryInput"},
    {5010, "TelemetryAmpGain"},
};

// Setup parameters numbered from a first id: name_0, name_1, ...
struct Numbered
{
    quint16 first;
    int count;
    const char *name;
};

constexpr Numbered NumberedNames[] = {
    {1110, 4, "SwashReverse"}, {1120, 4, "SwashSubtrim"}, {1170, 4, "SwashAngle"},
    {1180, 4, "SwashScale"},   {2010, 16, "RXChannelMap"},
    // The device's own cells.
    {72, 6, "DeviceID"},       {78, 12, "CalFree"},
    // The pointers to the device's key, checksum and identity records.
    {42, 12, "KeyPtr"},        {54, 6, "ChecksumPtr"},  {60, 12, "IdentityPtr"},
};

// Cells laid out as 3 x 3 (or 2 x 3) matrices: name_i_j at base + 3i + j.
struct Matrix
{
    quint16 first;
    int rows;
    const char *name;
};

constexpr Matrix MatrixNames[] = {
    {0, 2, "DeviceIDPtrHPtr"}, {6, 3, "GyroDeadbandHPtr"}, {15, 3, "GyroSensiHPtr"},
    {24, 3, "ACCOffsetHPtr"},  {33, 3, "ACCSensiHPtr"},
};

constexpr Named CellNames[] = {
    {90, "ChecksumLo"},         {91, "ChecksumHi"},   {100, "eepromInit"},
    {101, "eepromVersion"},     {102, "eepromPatchVersion"},
    {103, "majorVersion"},      {104, "minorVersion"}, {105, "patchVersion"},
    {106, "applicationType"},
};

// Offsets within a bank and their names in bank 1.
constexpr Named BankNames[] = {
    {0, "SwashGain"},
    {1, "SwashP"},
    {2, "SwashI"},
    {3, "SwashD"},
    {4, "SwashFeedFwd"},
    {5, "SwashIMax"},
    {6, "SwashIDrain"},
    {7, "SwashDDynGain"},
    {100, "TailGain"},
    {101, "TailP"},
    {102, "TailI"},
    {103, "TailD"},
    {104, "TailDynamic"},
    {105, "TailProfile"},
    {110, "TailDoriVudThrust"},
    {111, "TailDoriVudCyclic"},
    {120, "TailAsymmetry"},
    {300, "GovFFThrust"},
    {301, "GovFFCyclic"},
    {400, "AttGain"},
    {401, "AttitudeControlID"},
    {402, "AttitudeFeatures"},
    {410, "AttitudeHoverPitch"},
    {411, "AttitudeStickAngle"},
    {412, "AttitudeBoostPitch"},
    {413, "AttitudeBoostTime"},
    {800, "SwashScaleThrustMin"},
    {801, "SwashScaleThrustMax"},
    {802, "StickScaleAile"},
    {803, "StickScaleElev"},
    {804, "StickExpoAile"},
    {805, "StickExpoElev"},
    {806, "StickExpoThrust"},
    {807, "StickScaleTail"},
    {808, "StickExpoTail"},
    {820, "SwashStickSpeed"},
    {821, "ThrustStickSpeed"},
    {850, "ThrottleStick"},
};

constexpr const char *BankSuffix[] = {"", "_Fm2", "_Fm3"};

QHash<quint16, QString> buildTable()
{
    QHash<quint16, QString> table;
    const auto add = [&table](int id, const QString &name) { table.insert(quint16(id), name); };
    for (const Named &n : SetupNames)
        add(n.id, QLatin1String(n.name));
    for (const Named &n : CellNames)
        add(n.id, QLatin1String(n.name));
    for (const Numbered &n : NumberedNames) {
        for (int i = 0; i < n.count; ++i)
            add(n.first + i, QStringLiteral("%1_%2").arg(QLatin1String(n.name)).arg(i));
    }
    for (const Matrix &m : MatrixNames) {
        for (int i = 0; i < m.rows; ++i) {
            for (int j = 0; j < 3; ++j)
                add(m.first + 3 * i + j,
                    QStringLiteral("%1_%2_%3").arg(QLatin1String(m.name)).arg(i).arg(j));
        }
    }
    for (int bank = 0; bank < TarvoCatalogue::BankCount; ++bank) {
        for (const Named &n : BankNames)
            add(TarvoCatalogue::BankBase + bank * TarvoCatalogue::BankStride + n.id,
                QLatin1String(n.name) + QLatin1String(BankSuffix[bank]));
    }
    return table;
}

const QHash<quint16, QString> &table()
{
    static const QHash<quint16, QString> names = buildTable();
    return names;
}

const QHash<QString, quint16> &reverseTable()
{
    static const QHash<QString, quint16> ids = [] {
        QHash<QString, quint16> map;
        const QHash<quint16, QString> &names = table();
        for (auto it = names.constBegin(); it != names.constEnd(); ++it)
            map.insert(it.value(), it.key());
        return map;
    }();
    return ids;
}

// Ranges of ids, both ends included.
struct Range
{
    quint16 first;
    quint16 last;
};

// What the overview loads at connect: the setup parameters the pages show,
// then per bank its gains, tail, riza-ruv, scaling, stick speeds, governor
// feed-forward and attitude parameters.
constexpr Range ConnectSetupIds[] = {
    {1000, 1000}, {1002, 1002}, {1100, 1102}, {1110, 1113}, {1120, 1123}, {1150, 1150},
    {1160, 1160}, {1170, 1173}, {1180, 1183}, {1200, 1202}, {1205, 1206}, {1208, 1208},
    {1301, 1302}, {1310, 1313}, {1330, 1333}, {2000, 2000}, {2010, 2018}, {2050, 2050},
    {2500, 2500}, {3000, 3002}, {3010, 3011}, {3020, 3021}, {3030, 3030}, {3035, 3035},
    {3050, 3051}, {4020, 4021}, {5000, 5000}, {5010, 5010}};
// Offsets within each bank.
constexpr Range ConnectBankOffsets[] = {{0, 7},     {100, 105}, {110, 111}, {120, 120},
                                        {800, 808}, {820, 821}, {850, 850}, {300, 301},
                                        {400, 402}, {410, 413}};

// What the built-in presets may set: setup parameters and bank-1 offsets.
constexpr Range PresetSetupIds[] = {
    {1000, 1002}, {1100, 1102}, {1110, 1113}, {1150, 1150}, {1160, 1160}, {1170, 1173},
    {1180, 1183}, {1200, 1206}, {1220, 1221}, {1240, 1241}, {1300, 1302}, {1310, 1313},
    {3001, 3002}, {3020, 3021}, {3035, 3035}, {3050, 3051}, {4020, 4021}};
constexpr Range PresetBankOffsets[] = {{0, 7},     {100, 105}, {110, 111}, {120, 120},
                                       {300, 301}, {410, 411}, {800, 801}, {820, 821}};

// What the parameters may hold ------------------------------------------

using Limit = TarvoCatalogue::ValueLimit;

constexpr Limit range(int min, int max)
{
    return {Limit::Range, min, max, 0};
}
constexpr Limit offOrRange(int min, int max)
{
    return {Limit::OffOrRange, min, max, 0};
}
constexpr Limit direction()
{
    return {Limit::Direction, -1, 1, 0};
}
constexpr Limit bits(int mask)
{
    return {Limit::Bits, 0, 0, mask};
}

// Ids from first to last, both included, and what each may hold.
struct Limited
{
    quint16 first;
    quint16 last;
    Limit limit;
};

// Where the pages fix a value's meaning (a dial's range, a radio group's
// values, an option set's boxes, a unit), the limit is theirs; elsewhere
// it is the span the controller's own definitions give such a setting.
constexpr Limited SetupLimits[] = {
    {1000, 1000, range(0, 7)},      // the eight mounting orientations of the wizard
    {1001, 1001, range(0, 100)},    // sensor calibration tolerance
    {1002, 1002, direction()},      // rotor rotation: the page's two buttons, -1 and 1
    {1100, 1100, range(50, 333)},   // swashplate servo update rate (Hz): the wizard's dial
    {1101, 1101, range(760, 1600)}, // swashplate servo centre pulse (us)
    {1102, 1102, range(0, 100)},    // swashplate servo speed
    {1110, 1113, direction()},      // swashplate servo directions, CH1, CH2, CH3, CH7
    {1120, 1123, range(-200, 200)}, // swashplate servo subtrims
    // Cyclic throw in tenths of a percent: the wizard dial's range.
    {1150, 1150, range(450, 1500)},
    {1160, 1160, range(-360, 360)}, // virtual phasing (degrees): the swashplate view's range
    {1170, 1173, range(0, 359)},    // swashplate servo angles (degrees)
    // Swashplate servo ratios in tenths of a percent, 1000 = 100 %; 0 is a
    // servo output not in use (CH7 on a three-servo head).
    {1180, 1183, offOrRange(500, 1000)},
    {1200, 1200, range(50, 560)},   // rudder servo update rate (Hz), 560 for 760 us servos
    {1201, 1201, range(760, 1600)}, // rudder servo centre pulse (us): the wizard's dial
    {1202, 1202, range(0, 100)},    // rudder servo speed
    {1203, 1206, range(0, 200)},    // rudder servo travel and limits
    {1220, 1220, range(50, 333)},   // throttle output update rate (Hz)
    {1221, 1221, range(760, 1600)}, // throttle output centre pulse (us)
    {1240, 1240, range(50, 333)},   // raw output update rate (Hz)
    {1241, 1241, range(760, 1600)}, // raw output centre pulse (us)
    {1300, 1300, range(0, 100)},    // stick calibration tolerance
    {1301, 1301, range(0, 50)},     // stick deadband
    // Cyclic limit in tenths of a percent: the wizard dial's range.
    {1302, 1302, range(700, 2000)},
    {1310, 1313, direction()},      // collective, aileron, elevator and rudder directions
    {1330, 1333, range(-200, 200)}, // quick trims
    {2000, 2000, range(0, 7)},      // receiver input type
    {2010, 2025, range(0, 15)},     // receiver channels, counted from 0
    {2050, 2050, range(-1600, 1600)}, // throttle failsafe: a stick position
    // Skipped functions of the receiver walk (0x1 attitude control, 0x2
    // governor, 0x8 aux) and 0x4, the bank switch.
    {2500, 2500, bits(0xF)},
    {3001, 3001, range(1, 32)},     // governor signal divider
    {3002, 3002, range(100, 5000)}, // main gear ratio in hundredths
    // Slow ramp up: 0 with softstart off, else at least the 50 the
    // governor page's button starts at.
    {3020, 3020, offOrRange(50, 1000)},
    {3021, 3021, range(0, 1000)},   // fast ramp up
    {3035, 3035, range(0, 255)},    // bailout timeout
    {3050, 3051, range(0, 100)},    // governor gain and throttle response
    {4020, 4021, range(-200, 200)}, // artificial-horizon trims
};

// Each bank's offsets from its base.
constexpr Limited BankLimits[] = {
    {0, 7, range(0, 100)},       // cyclic gain, PID terms, feed forward, I limit and drain
    {100, 105, range(0, 100)},   // tail gyro gain, PID terms, dynamic and profile
    {110, 111, range(0, 100)},   // DoriVud, collective and cyclic
    {120, 120, range(-100, 100)}, // tail asymmetry
    {300, 301, range(0, 100)},   // governor feed forward, collective and cyclic
    {400, 400, range(0, 100)},   // attitude gain
    {401, 401, range(0, 5)},     // attitude mode: the page's six buttons, off to 3D with pitch
    // Attitude options: the page's boxes, 0x04 level before turn around,
    // 0x20 collective lock, 0x40 upright lock, 0x80 deactivate.
    {402, 402, bits(0xE4)},
    {410, 410, range(10, 120)},  // rescue hover pitch in tenths of a degree: 1 to 12 degrees
    {411, 411, range(0, 90)},    // maximum tilt (degrees)
    {412, 412, range(0, 150)},   // boost pitch in tenths of a degree
    {413, 413, range(0, 100)},   // boost time
    {800, 801, range(0, 1000)},  // collective pitch, negative and positive side
    {802, 803, range(0, 200)},   // aileron and elevator rates
    {804, 806, range(0, 100)},   // aileron, elevator and collective expos
    {807, 807, range(0, 200)},   // rudder rate
    {808, 808, range(0, 100)},   // rudder expo
    {820, 821, range(0, 200)},   // cyclic response and pitch boost
    {850, 850, range(0, 100)},   // throttle value
};

template <int N>
const Limit *limitIn(const Limited (&table)[N], int id)
{
    for (const Limited &row : table) {
        if (id >= row.first && id <= row.last)
            return &row.limit;
    }
    return nullptr;
}

template <int N>
void appendRanges(QList<quint16> &ids, const Range (&ranges)[N], int base = 0)
{
    for (const Range &range : ranges) {
        for (int id = range.first; id <= range.last; ++id)
            ids << quint16(base + id);
    }
}

// The parameter page's rows --------------------------------------------

using Form = VelkorParameterForm;

// The device holds hover pitch and boost pitch in tenths of a degree.
constexpr int Tenths = 10;

constexpr Form::Value QuickTrimRows[] = {
    {1331, "ab_parametersQuickTrim_aileron", nullptr},
    {1332, "ab_parametersQuickTrim_elevator", nullptr},
    {1333, "ab_parametersQuickTrim_rudder", nullptr},
    {1330, "ab_parametersQuickTrim_collective", nullptr},
    // The artificial horizon's roll and pitch offsets.
    {4020, "ab_parametersQuickTrim_rollAxis", nullptr},
    {4021, "ab_parametersQuickTrim_pitchAxis", nullptr},
};

constexpr Form::Value SetupRows[] = {{1301, "ab_StickDeadzone", "label_47"}};
constexpr Form::Group SetupGroups[] = {
    {1002, "btnGrp_rotorRotation", Form::Choice, 0},
    // Bit 0x4 of the function word switches the banks.
    {2500, "cb_parameterGains_bankswitchActive", Form::Flag, 0x4},
};

constexpr Form::Bank StyleRows[] = {
    {10802, "ab_parametersControlStyle_aileronRate_bank_%1", 1, {}},
    {10803, "ab_parametersControlStyle_elevatorRate_bank_%1", 1, {}},
    {10804, "ab_parametersControlStyle_aileronExpo_bank_%1", 1, {}},
    {10805, "ab_parametersControlStyle_elevatorExpo_bank_%1", 1, {}},
    {10806, "ab_parametersControlStyle_collectiveExpo_bank_%1", 1, {}},
    {10807, "ab_parametersControlStyle_rudderRate_bank_%1", 1, {}},
    {10808, "ab_parametersControlStyle_rudderExpo_bank_%1", 1, {}},
};

constexpr Form::Bank ParameterRows[] = {
    {10005, "ab_speedFlightStability_bank_%1", 1, {"label_32", "label_33", "label_34"}},
    {10102, "ab_rudderRateConsistency_bank_%1", 1, {"label_46", "label_49", "label_50"}},
    {10110, "ab_doriVud_pitch_bank_%1", 1, {}},
    {10111, "ab_doriVud_cyclic_bank_%1", 1, {}},
    {10820, "ab_cyclicResponse_bank_%1", 1, {"label_52", "label_108", "label_128"}},
    {10821, "ab_pitchBoost_bank_%1", 1, {"label_53", "label_106", "label_133"}},
};

constexpr Form::Bank AttitudeRows[] = {
    {10410, "ab_parameterAttCtrl_rescuePitch_bank_%1", Tenths, {"label_8", "label_13", "label_19"}},
    {10411, "ab_parameterAttCtrl_maxTilt_bank_%1", 1, {"label_57", "label_107", "label_113"}},
    {10412, "ab_parameterAttCtrl_boostPitch_bank_%1", Tenths,
     {"lbl_parameterAttCtrl_boostPitch_bank_1", "lbl_parameterAttCtrl_boostPitch_bank_2",
      "lbl_parameterAttCtrl_boostPitch_bank_3"}},
    {10413, "ab_parameterAttCtrl_boostTime_bank_%1", 1,
     {"lbl_parameterAttCtrl_boostTime_bank_1", "lbl_parameterAttCtrl_boostTime_bank_2",
      "lbl_parameterAttCtrl_boostTime_bank_3"}},
};
constexpr Form::Group AttitudeGroups[] = {
    {10401, "btnGroup_attitudeMode_bank_%1", Form::Choice, 0},
    {10402, "btnGroup_attitudeFeatures_bank_%1", Form::Flags, 0},
};

constexpr Form::Bank GainRows[] = {
    {10000, "ab_parameterGains_cyclicGain_bank_%1", 1, {"label_59", "label_115", "label_120"}},
    {10004, "ab_parameterGains_cyclicFF_bank_%1", 1, {"label_60", "label_116", "label_121"}},
    {10100, "ab_parameterGains_gyroGain_bank_%1", 1, {"label_61", "label_117", "label_122"}},
    {10104, "ab_parameterGains_gyroDynamic_bank_%1", 1, {"label_62", "label_118", "label_123"}},
    {10400, "ab_parameterGains_attitudeGain_bank_%1", 1, {"label_63", "label_119", "label_124"}},
};

// What a control-style preset changes, read again in this order: expo
// and rate of aileron, elevator and rudder, then the collective expo.
constexpr quint16 StyleRereadIds[] = {10804, 10802, 10805, 10803, 10808, 10807, 10806};
// The control-style presets of banks 1 to 3: points 1, 22 and 25 of the
// controller's parameter menu (menu type 3).
constexpr Form::Preset StylePresets[] = {
    {"btnGrpParametersB_%1", 3, {1, 22, 25}, StyleRereadIds, true}};

// The form of firmware 5.2 and later names these default captions anew.
constexpr Form::Rename V52Captions[] = {
    {"label_32", "label_35"},         {"label_52", "label_54"},
    {"label_8", "lbl_hover_pitch"},   {"label_13", "lbl_hover_pitch_2"},
    {"label_19", "lbl_hover_pitch_3"}, {"label_107", "label_65"},
    {"label_113", "label_74"},        {"label_118", "label_126"},
    {"label_119", "label_125"},
};

} // namespace

namespace TarvoCatalogue {

const VelkorParameterForm &parameterFormPart(FormPart part)
{
    static std::array<Form, size_t(FormPart::StylePresets) + 1> parts;
    static const bool filled = [] {
        const auto at = [](FormPart p) -> Form & { return parts[size_t(p)]; };
        at(FormPart::QuickTrims).values = QuickTrimRows;
        at(FormPart::HeldQuickTrims).values = QuickTrimRows;
        at(FormPart::HeldQuickTrims).held = true;
        at(FormPart::Setup).values = SetupRows;
        at(FormPart::Setup).groups = SetupGroups;
        at(FormPart::ControlStyle).banks = StyleRows;
        at(FormPart::Parameters).banks = ParameterRows;
        at(FormPart::AttitudeControl).banks = AttitudeRows;
        at(FormPart::AttitudeControl).groups = AttitudeGroups;
        at(FormPart::Gains).banks = GainRows;
        static const Form *const settings[] = {
            &at(FormPart::Setup), &at(FormPart::ControlStyle), &at(FormPart::Parameters),
            &at(FormPart::AttitudeControl), &at(FormPart::Gains)};
        at(FormPart::Settings).parts = settings;
        at(FormPart::StylePresets).presets = StylePresets;
        return true;
    }();
    Q_UNUSED(filled)
    return parts[size_t(part)];
}

const VelkorParameterForm &parameterForm(ParameterPage page)
{
    static const Form *const parts[] = {&parameterFormPart(FormPart::HeldQuickTrims),
                                        &parameterFormPart(FormPart::Settings),
                                        &parameterFormPart(FormPart::StylePresets)};
    static const auto forms = [] {
        std::array<Form, 2> both;
        both[0].parts = parts;
        both[1].parts = parts;
        both[1].renames = V52Captions;
        return both;
    }();
    return forms[page == ParameterPage::V52 ? 1 : 0];
}

QList<quint16> connectIds()
{
    QList<quint16> ids;
    appendRanges(ids, ConnectSetupIds);
    for (int bank = 0; bank < BankCount; ++bank)
        appendRanges(ids, ConnectBankOffsets, BankBase + bank * BankStride);
    return ids;
}

QList<quint16> presetIds()
{
    QList<quint16> ids;
    appendRanges(ids, PresetSetupIds);
    appendRanges(ids, PresetBankOffsets, BankBase);
    std::sort(ids.begin(), ids.end());
    return ids;
}

QList<quint16> ids()
{
    QList<quint16> all = connectIds();
    const QSet<quint16> known(all.cbegin(), all.cend());
    for (quint16 id : presetIds()) {
        if (!known.contains(id))
            all << id;
    }
    return all;
}

ValueLimit valueLimit(quint16 id)
{
    const Limit *limit = nullptr;
    if (id >= BankBase && id < BankBase + BankCount * BankStride)
        limit = limitIn(BankLimits, (id - BankBase) % BankStride);
    else
        limit = limitIn(SetupLimits, id);
    return limit ? *limit : ValueLimit();
}

bool contains(quint16 id)
{
    static const QSet<quint16> known = [] {
        const QList<quint16> list = ids();
        return QSet<quint16>(list.cbegin(), list.cend());
    }();
    return known.contains(id);
}

QList<quint16> legacyIds()
{
    // Setup menu: swashplate servos (110 to 142), rudder servo (146 to 149),
    // orientation and gyro directions (186 to 189), governor mode (247).
    // Parameter menu: 161, 162 and 213 to 265. Governor menu: 248, 249,
    // 270. Expert settings: 193, 255, 260, 264, 272, 273.
    static constexpr Range LegacyRanges[] = {
        {110, 111}, {114, 116}, {135, 142}, {146, 149}, {161, 162}, {186, 189},
        {193, 193}, {213, 214}, {218, 219}, {225, 229}, {234, 234}, {243, 249},
        {252, 255}, {260, 262}, {264, 265}, {270, 270}, {272, 273}};
    QList<quint16> ids;
    appendRanges(ids, LegacyRanges);
    return ids;
}

} // namespace TarvoCatalogue

QString eepParameterName(quint16 id)
{
    return table().value(id);
}

int eepParameterId(const QString &name)
{
    const auto it = reverseTable().constFind(name);
    return it == reverseTable().constEnd() ? -1 : int(it.value());
}
