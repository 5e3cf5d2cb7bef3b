#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvorecognition.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorplugin.h>
#include <Velkor/velkorportprobe.h>

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>

class TQSerialCueEntry;
class TQSerialPort;
class VelkorPlugin;

// How a plugin of a family that speaks the Tarvo protocol finds its
// controllers: the two probes (the application's identification, then for a
// silent port the bootloader's), the validator's rule for their answers, the
// reading of those answers and the devices made of them. Each family's
// plugin gives its record (Family) to the framework's port probing once;
// what differs between the families is in the record, never in code of
// their own.
namespace TarvoProbe {

// The identification to the application and, for a port that stays
// silent, the identification of the bootloader: raw frames without
// payload, to subscriber 1 and 0, command 1 and 3, from the program.
TARVO_EXPORT QList<VelkorProbe> probes();

// Whether data holds the answer to a probe entry (run in the port's thread;
// reads only its arguments).
TARVO_EXPORT bool answers(const TQSerialCueEntry *entry, const QByteArray &data);

// The payload of the answer to the probe of kind in data; empty when there
// is none.
TARVO_EXPORT QByteArray payload(int kind, const QByteArray &data);

// An identification answer read: valid only for exactly the answer's size.
struct Identification
{
    bool valid = false;
    int major = 0;
    int minor = 0;
    int patch = 0;
    quint16 hardwareCode = 0;
    quint16 linkWord = 0;
};
TARVO_EXPORT Identification identification(const QByteArray &payload);

// Whether a bootloader answer's payload is a genuine one (its size and check
// pair) of the hardware code's family.
TARVO_EXPORT bool isBootloaderOf(const QByteArray &payload, quint16 hardwareCode);

// What a family's plugin hands the shared discovery, once: its table of
// lines (which holds its hardware code), the name of the devices it finds,
// the name of one found waiting in its bootloader, and the device it shows
// on the demo port.
struct Family
{
    const TarvoRecognition::Family &lines;
    // Every device found is named so, in every language.
    QLatin1String deviceName;
    // The name, in the user's language, of a device found in its
    // bootloader; null: it is named as every other.
    QString (*recoveryName)();
    TarvoRecognition::DeviceMaker demo;
};

// The recogniser of a family's plugin (VelkorPlugin::setDiscovery): the
// device of the family's line for an identification answer, the device in
// recovery mode for a bootloader answer, on the port that answered; null
// for any answer that is not one of the family's.
TARVO_EXPORT VelkorPlugin::DeviceRecogniser recogniser(VelkorPlugin *plugin,
                                                       const Family &family);

// The family's demo device on a port of its own, which the device owns.
TARVO_EXPORT VelkorDevice *demoDevice(VelkorPlugin *plugin, const Family &family);

} // namespace TarvoProbe
