#pragma once

#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvofblv50app.h>

// The makers hand their plugin on, also to a class that takes it as a
// QObject.
#include <Velkor/velkorplugin.h>

#include <QIcon>
#include <QMetaObject>
#include <QString>

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <type_traits>

class QByteArray;
class TarvoFblApp;
class TQSerialPort;
class VelkorDevice;
class VelkorPageHost;

// How a family that speaks the Tarvo protocol tells its firmware lines
// apart and builds their devices: one table of the family's lines, each row
// naming its class, the firmware versions it serves and what its device is
// made of (TarvoFblv50App::FirmwareLine), and what any version outside the
// table opens as. The plugin finds the class of a version in the table and
// the device of that class takes its row from the same table, so a version
// is matched the same way in every family and a line is written once.
namespace TarvoRecognition {

// Makes the device of a row's class on port: found in its bootloader
// (recovery) or opened for its firmware update only (updateOnly).
using DeviceMaker = VelkorDevice *(*)(VelkorPlugin *plugin, const QString &name,
                                      TQSerialPort *port, quint16 linkWord, bool recovery,
                                      bool updateOnly);

// The maker of a line class built as (plugin, name, port, linkWord,
// recovery, icon): a class that is never opened for its update only.
template <class App>
VelkorDevice *makeLine(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                       quint16 linkWord, bool recovery, bool)
{
    return new App(plugin, name, port, linkWord, recovery, QIcon());
}
// The maker of a line class that also takes the update-only choice after
// recovery.
template <class App>
VelkorDevice *makeUpdatableLine(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                                quint16 linkWord, bool recovery, bool updateOnly)
{
    return new App(plugin, name, port, linkWord, recovery, updateOnly, QIcon());
}
// The maker of a class for firmware the family does not serve, built as
// (plugin, name, port, linkWord, icon): it has no recovery and no update.
template <class App>
VelkorDevice *makeUnserved(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 linkWord, bool, bool)
{
    return new App(plugin, name, port, linkWord, QIcon());
}
// The maker of a line class as its constructor has it: with the update-only
// choice where the class takes one. (The plugin's type is left open, as a
// class may take its plugin as a QObject.)
template <class App>
constexpr DeviceMaker lineMaker()
{
    if constexpr (std::is_constructible_v<App, std::nullptr_t, const QString &, TQSerialPort *,
                                          quint16, bool, bool, const QIcon &>)
        return &makeUpdatableLine<App>;
    else
        return &makeLine<App>;
}

// A closed range of one part of a version number.
struct Range
{
    int first;
    int last;
    constexpr bool holds(int value) const { return first <= value && value <= last; }
};
constexpr Range exactly(int value)
{
    return {value, value};
}
constexpr Range between(int first, int last)
{
    return {first, last};
}
constexpr Range upTo(int last)
{
    return {std::numeric_limits<int>::min(), last};
}
constexpr Range from(int first)
{
    return {first, std::numeric_limits<int>::max()};
}
constexpr Range any()
{
    return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
}

// Firmware versions: a range of each part of the number.
struct Versions
{
    Range major;
    Range minor;
    Range patch;

    constexpr bool holds(int maj, int min, int pat) const
    {
        return major.holds(maj) && minor.holds(min) && patch.holds(pat);
    }
};

// What a firmware version opens as: the class (its meta-object, which
// names it as the plugin reports it), whether it opens the device for its
// firmware update only, and what makes the device; for a device of
// firmware no line serves (a DeviceUnknown), also its start page.
struct Opening
{
    const QMetaObject *type;
    bool updateOnly;
    DeviceMaker make;
    DeviceUnknown::StartPageMaker unservedStartPage = nullptr;

    const char *className() const { return type->className(); }
};
// Firmware the family does not serve opens as App, which has no recovery
// and no update, with startPage (the family's overview in its unsupported
// mode).
template <class App>
constexpr Opening unserved(DeviceUnknown::StartPageMaker startPage)
{
    return {&App::staticMetaObject, false, &makeUnserved<App>, startPage};
}
// Firmware the family does not serve opens as the line class App, for its
// firmware update only.
template <class App>
constexpr Opening forUpdateOnly()
{
    return {&App::staticMetaObject, true, lineMaker<App>()};
}

// One firmware line of a family: its class, the versions it serves (none
// for a line the plugin makes for the demo port only), and what the device
// of that class is built of. The class comes from the row's template
// argument (line<App>()), so its name is its meta-object's, never typed
// beside it.
struct Line
{
    static constexpr int MaxVersions = 2;

    const QMetaObject *type;
    DeviceMaker make;
    Versions versions[MaxVersions];
    int versionCount;
    TarvoFblv50App::FirmwareLine firmware;

    constexpr bool serves(int maj, int min, int pat) const
    {
        for (int i = 0; i < versionCount; ++i)
            if (versions[i].holds(maj, min, pat))
                return true;
        return false;
    }
};
// The row of the line class App: the versions it serves, in the order they
// are matched, and its line.
template <class App>
constexpr Line line(std::initializer_list<Versions> versions,
                    const TarvoFblv50App::FirmwareLine &firmware)
{
    Line row{&App::staticMetaObject, lineMaker<App>(), {}, 0, firmware};
    row.firmware.lineClass = &App::staticMetaObject;
    // More versions than a row holds do not compile: the write below leaves
    // the array.
    for (const Versions &served : versions)
        row.versions[row.versionCount++] = served;
    return row;
}

// Queues the older firmware's menu pages of device on host
// (TarvoFblApp's legacy pages).
using LegacyPagesMaker = void (*)(TarvoFblApp *device, VelkorPageHost &host);

// A family's recognition: its hardware code, its lines (the first that
// serves a version wins), what any other version opens as, the maker of
// the device found in the family's bootloader, and the older firmware's
// page list where the family has one (Tarvo).
struct Family
{
    quint16 hardwareCode;
    const Line *lines;
    int count;
    Opening otherwise;
    DeviceMaker recovery;
    LegacyPagesMaker legacyPages = nullptr;
};
template <int N>
constexpr Family family(quint16 hardwareCode, const Line (&lines)[N], const Opening &otherwise,
                        DeviceMaker recovery, LegacyPagesMaker legacyPages = nullptr)
{
    return {hardwareCode, lines, N, otherwise, recovery, legacyPages};
}

// A family's table of lines is its composition's: the one part of the
// family that knows both its device classes and its pages. The device side
// (the family's *FirmwareLines(), its line classes, its unknown device, its
// plugin) finds the table here by the family's hardware code, handed over
// by the composition as its library loads: a Registration of the table,
// defined beside it, before anything makes a device.
class TARVO_EXPORT Registration
{
public:
    // A second table for one hardware code is a fault of the build and
    // stops the program.
    explicit Registration(const Family &lines);
};
// The table registered for the family of hardwareCode. None registered is
// a fault of the build and stops the program.
TARVO_EXPORT const Family &registeredLines(quint16 hardwareCode);

// What a firmware version opens with.
TARVO_EXPORT Opening openingForVersion(const Family &lines, int major, int minor, int patch);
// What an identification answer's payload opens with; nothing when the
// answer is not a valid one of the family's hardware code.
TARVO_EXPORT std::optional<Opening> openingForIdentification(const Family &lines,
                                                             const QByteArray &payload);
// The line of the family's class type: what the device of that class is
// built of. Every line class has its row; one without is a fault of the
// build and stops the program.
TARVO_EXPORT const TarvoFblv50App::FirmwareLine &lineOf(const Family &lines,
                                                        const QMetaObject &type);
// The device for an identification answer's payload on port, named name;
// null when the answer is not one of the family's.
TARVO_EXPORT VelkorDevice *deviceForIdentification(const Family &lines,
                                                   const QByteArray &payload,
                                                   VelkorPlugin *plugin, const QString &name,
                                                   TQSerialPort *port);
// The device for a bootloader answer's payload on port, opened in recovery
// mode; null when the answer fails the checks or is another family's.
TARVO_EXPORT VelkorDevice *deviceForBootloader(const Family &lines, const QByteArray &payload,
                                               VelkorPlugin *plugin, const QString &name,
                                               TQSerialPort *port);

} // namespace TarvoRecognition
