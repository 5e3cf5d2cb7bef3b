#include <Tarvo/tarvoprobe.h>

#include "tarvoline.h"

#include <Tarvo/tarvoprotocol.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqdummyport.h>
#include <TQCom/tqserialcueentry.h>

#include <TQCore/tqbytereader.h>

using namespace TarvoProtocol;

namespace TarvoProbe {

QList<VelkorProbe> probes()
{
    return {{QByteArray::fromHex("E11D"), KindIdentify},
            {QByteArray::fromHex("E03D"), KindBootloaderProbe}};
}

namespace {

// The answer to the probe of kind in data: the first valid frame from the
// probed subscriber with the probe's command; invalid when there is none.
SYSPacket answerFrame(int kind, const QByteArray &data)
{
    switch (kind) {
    case KindIdentify:
        return TarvoLine::findFrame(data, SYSPacket::Application, CommandIdentify);
    case KindBootloaderProbe:
        return TarvoLine::findFrame(data, SYSPacket::Bootloader, CommandBootloaderIdentify);
    default:
        return SYSPacket();
    }
}

} // namespace

QByteArray payload(int kind, const QByteArray &data)
{
    return answerFrame(kind, data).payload();
}

bool answers(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return entry && answerFrame(entry->kind(), data).isValid();
}

Identification identification(const QByteArray &payload)
{
    Identification id;
    if (payload.size() != IdentificationSize)
        return id;
    const TQByteReader bytes(payload);
    id.valid = true;
    id.major = bytes.uint16At(4);
    id.minor = bytes.uint16At(6);
    id.patch = bytes.uint16At(8);
    id.hardwareCode = quint16(bytes.uint16At(10) >> 4);
    id.linkWord = bytes.uint16At(24);
    return id;
}

bool isBootloaderOf(const QByteArray &payload, quint16 hardwareCode)
{
    const TQByteReader bytes(payload);
    return payload.size() == BootloaderIdentificationSize
           && bootloaderPairValid(bytes.byteAt(0), bytes.byteAt(1))
           && (bytes.byteAt(2) >> 4) == hardwareCode;
}

VelkorPlugin::DeviceRecogniser recogniser(VelkorPlugin *plugin, const Family &family)
{
    return [plugin, family](TQSerialPort *port, int kind, const QByteArray &data) -> VelkorDevice * {
        const QByteArray answer = payload(kind, data);
        if (kind == KindIdentify)
            return TarvoRecognition::deviceForIdentification(family.lines, answer, plugin,
                                                             family.deviceName, port);
        if (kind == KindBootloaderProbe)
            return TarvoRecognition::deviceForBootloader(
                family.lines, answer, plugin,
                family.recoveryName ? family.recoveryName() : QString(family.deviceName), port);
        return nullptr;
    };
}

VelkorDevice *demoDevice(VelkorPlugin *plugin, const Family &family)
{
    auto *port = new TQDummyPort(nullptr);
    VelkorDevice *device = family.demo(plugin, VelkorDevice::demoName(), port, 0, false, false);
    port->setParent(device);
    return device;
}

} // namespace TarvoProbe
