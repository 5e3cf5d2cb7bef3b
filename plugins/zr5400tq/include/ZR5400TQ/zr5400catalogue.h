#pragma once

#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <iterator>

// The parameter catalogue of both generations: the ids the overview loads,
// in the order it asks for them, and the range a restore point holds. The
// device, its pages and the simulated controller all read it here, so a
// page asking for an id the controller lacks finds no answer in the tests.
namespace ZR5400Catalogue {

// Parameter ids lie between these two.
constexpr quint16 FirstId = 0x1000;
constexpr quint16 LastId = 0x11C0;

// Loaded on every device, in this order.
constexpr quint16 BasicIds[] = {
    0x1000, 0x1004, 0x1010, 0x1011, 0x1012, 0x1018, 0x1019, 0x101A,
    0x1040, 0x1044, 0x1048, 0x1049, 0x104A, 0x1050, 0x1051, 0x1052,
    0x1058, 0x105C, 0x1060, 0x1064, 0x106C, 0x1070, 0x1074, 0x107C,
    0x1088, 0x1080, 0x1084, 0x108C, 0x110C, 0x1110, 0x1154, 0x1158,
    0x1098, 0x109C, 0x10A8, 0x10B8, 0x10BC, 0x10BD, 0x10BE, 0x10BF,
    0x10C0, 0x10C1, 0x10C2, 0x1118, 0x111C, 0x111E, 0x111F, 0x1125,
    0x1126, 0x1128, 0x112C, 0x1130, 0x1134, 0x1138, 0x113C, 0x1140,
    0x1144, 0x1148, 0x1170, 0x1174, 0x117C, 0x1178, 0x1180};
// Loaded after them on a device with the governor section. The last two
// are the governor's throttle response (its preset and its custom value),
// which its section shows and writes: without them in the load they would
// have no entry in the parameter image, and a write there would be lost.
constexpr quint16 GovernorIds[] = {0x1190, 0x11B0, 0x11B4, 0x1198, 0x11A8, 0x11AC,
                                   0x1194, 0x11A0, 0x119C, 0x11BC, 0x11C0};
// Of the load, the ids a controller may lack: the throttle response's two.
// A controller that refuses their definitions keeps its connection; the
// ids stay out of the parameter image and their rows stay disabled.
constexpr quint16 OptionalIds[] = {0x11BC, 0x11C0};

constexpr int BasicCount = int(std::size(BasicIds));
constexpr int GovernorCount = BasicCount + int(std::size(GovernorIds));
static_assert(BasicCount == 63, "63 ids on every device");
static_assert(GovernorCount == 74, "74 ids with the governor section");

// The ids the overview loads, in order.
inline QList<quint16> loadIds(bool governor)
{
    QList<quint16> ids;
    for (quint16 id : BasicIds)
        ids << id;
    if (governor) {
        for (quint16 id : GovernorIds)
            ids << id;
    }
    return ids;
}

// Every id the controller holds: those of the governor load.
inline QList<quint16> allIds()
{
    return loadIds(true);
}

inline bool contains(quint16 id)
{
    return allIds().contains(id);
}

inline bool isOptional(quint16 id)
{
    return std::find(std::begin(OptionalIds), std::end(OptionalIds), id) != std::end(OptionalIds);
}

} // namespace ZR5400Catalogue
