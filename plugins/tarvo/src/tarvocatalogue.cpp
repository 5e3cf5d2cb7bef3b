#include <Tarvo/tarvocatalogue.h>

#include <QHash>
#include <QSet>

#include <algorithm>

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

template <int N>
void appendRanges(QList<quint16> &ids, const Range (&ranges)[N], int base = 0)
{
    for (const Range &range : ranges) {
        for (int id = range.first; id <= range.last; ++id)
            ids << quint16(base + id);
    }
}

} // namespace

namespace TarvoCatalogue {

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
