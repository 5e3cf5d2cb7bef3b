#include <ZR5410TQ/zr5410catalogue.h>

#include <Tarvo/tarvocatalogue.h>

#include <Velkor/velkorparameterbinding.h>

namespace ZR5410Catalogue {

namespace {

// Setup: orientation, swash, servos, tail, collective, governor and the
// function switches (2500).
constexpr quint16 SetupIds[] = {
    1000, 1002, 1100, 1101, 1110, 1111, 1112, 1113, 1120, 1121, 1122, 1123, 1150,
    1160, 1170, 1171, 1172, 1173, 1180, 1181, 1182, 1183, 1200, 1201, 1205, 1206,
    1301, 1302, 1310, 1311, 1312, 1313, 1330, 1331, 1332, 1333, 2017, 2018, 2500,
    3000, 3001, 3002, 3010, 3011, 3020, 3021, 3030, 3035, 3050, 3051, 4020, 4021};

// The offsets of a bank's parameters from its base.
constexpr quint16 BankOffsets[] = {0,   4,   5,   100, 102, 104, 110, 111, 120, 800,
                                   801, 802, 803, 804, 805, 806, 807, 808, 820, 821,
                                   300, 301, 400, 401, 402, 410, 411, 412, 413};
constexpr quint16 BankBases[] = {10000, 11000, 12000};

} // namespace

QList<quint16> connectIds()
{
    QList<quint16> ids;
    for (quint16 id : SetupIds)
        ids << id;
    for (quint16 base : BankBases) {
        for (quint16 offset : BankOffsets)
            ids << quint16(base + offset);
    }
    return ids;
}

bool contains(quint16 id)
{
    static const QList<quint16> all = connectIds();
    return all.contains(id);
}

const VelkorParameterForm &parameterForm()
{
    using TarvoCatalogue::FormPart;
    const auto part = [](FormPart p) { return &TarvoCatalogue::parameterFormPart(p); };
    static const VelkorParameterForm *const parts[] = {part(FormPart::QuickTrims),
                                                       part(FormPart::Settings),
                                                       part(FormPart::StylePresets)};
    static const VelkorParameterForm form = [] {
        VelkorParameterForm rows;
        rows.parts = parts;
        return rows;
    }();
    return form;
}

} // namespace ZR5410Catalogue
