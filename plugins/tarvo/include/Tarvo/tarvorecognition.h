#pragma once

#include <Tarvo/tarvo_global.h>

#include <QIcon>
#include <QString>

#include <limits>

class QByteArray;
class TQSerialPort;
class VelkorDevice;
class VelkorPlugin;

// How a family that speaks the Tarvo protocol tells its firmware lines
// apart: a table of firmware version ranges, each naming the device class
// that serves it and whether that class opens the device for its firmware
// update only, and the class that serves any version outside the table.
// Every family's plugin decides through the one lookup below, so a version
// is matched the same way in each of them.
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

// One row of a family's table: the versions it takes and what they open as.
struct VersionRow
{
    Range major;
    Range minor;
    Range patch;
    // The name of the class, as the plugin reports it.
    const char *className;
    bool updateOnly;
    DeviceMaker make;

    constexpr bool holds(int maj, int min, int pat) const
    {
        return major.holds(maj) && minor.holds(min) && patch.holds(pat);
    }
};

// A family's recognition: its hardware code, its version rows (the first
// that holds a version wins), the row of any other version, and the maker
// of the device found in the family's bootloader.
struct Family
{
    quint16 hardwareCode;
    const VersionRow *rows;
    int count;
    VersionRow otherwise;
    DeviceMaker recovery;
};
template <int N>
constexpr Family family(quint16 hardwareCode, const VersionRow (&rows)[N],
                        const VersionRow &otherwise, DeviceMaker recovery)
{
    return {hardwareCode, rows, N, otherwise, recovery};
}

// The row a firmware version opens with.
TARVO_EXPORT const VersionRow &rowForVersion(const Family &lines, int major, int minor,
                                             int patch);
// The row an identification answer's payload opens with; null when the
// answer is not a valid one of the family's hardware code.
TARVO_EXPORT const VersionRow *rowForIdentification(const Family &lines,
                                                    const QByteArray &payload);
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
