#pragma once

#include <Tarvo/tarvo_global.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorplugin.h>
#include <Velkor/velkorportprobe.h>

#include <TQCom/tqdummyport.h>

#include <QByteArray>
#include <QIcon>
#include <QList>

#include <functional>

class TQSerialCueEntry;
class TQSerialPort;
class VelkorPlugin;

// How a plugin of a family that speaks the Tarvo protocol finds its
// controllers: the two probes (the application's identification, then for a
// silent port the bootloader's), the validator's rule for their answers and
// the reading of those answers. Each family's plugin gives these to the
// framework's port probing and decides by its own hardware code.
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

// What a family's recogniser makes of the answer to the probe of kind in
// data: identified() of an identification's payload, bootloader() of a
// bootloader answer's; null for anything else.
using DeviceMaker = std::function<VelkorDevice *(const QByteArray &payload)>;
TARVO_EXPORT VelkorDevice *deviceForAnswer(int kind, const QByteArray &data,
                                           const DeviceMaker &identified,
                                           const DeviceMaker &bootloader);

// The recogniser of a family's plugin (VelkorPlugin::setDiscovery): the
// device plugin->deviceForIdentification(payload, port) makes of an
// identification answer, plugin->deviceForBootloader(payload, port) of a
// bootloader answer.
template <class Plugin>
VelkorPlugin::DeviceRecogniser recogniser(Plugin *plugin)
{
    return [plugin](TQSerialPort *port, int kind, const QByteArray &data) {
        return deviceForAnswer(
            kind, data,
            [plugin, port](const QByteArray &payload) {
                return plugin->deviceForIdentification(payload, port);
            },
            [plugin, port](const QByteArray &payload) {
                return plugin->deviceForBootloader(payload, port);
            });
    };
}

// The family's demo device of class App on a port of its own, which the
// device owns. Flags a family's class takes after the mode go in between.
template <typename App, typename... Flags>
App *demoDevice(VelkorPlugin *plugin, Flags... flags)
{
    auto *port = new TQDummyPort(nullptr);
    auto *device = new App(plugin, VelkorDevice::demoName(), port, 0, false, flags..., QIcon());
    port->setParent(device);
    return device;
}

} // namespace TarvoProbe
