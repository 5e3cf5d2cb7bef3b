#include <ZR5410TQ/zr5410plugin.h>

#include <ZR5410TQ/zr5410fblapp.h>
#include <ZR5410TQ/zr5410protocol.h>

#include <Tarvo/tarvoprobe.h>
#include <Tarvo/tarvorecognition.h>

#include <Velkor/velkordevice.h>

#include <TQCom/tqserialcueentry.h>

#include <QMetaType>

using namespace ZR5410Protocol;

namespace {
// What the program and the update page ask of the ZR5410TQ.
VelkorPlugin::Traits zr5410Traits()
{
    VelkorPlugin::Traits traits;
    traits.deviceType = DeviceType;
    traits.demoMode = VelkorDemoModes::DemoZR5410;
    traits.connectPlace = 5;
    traits.onlineDeviceType = OnlineDeviceType;
    // Governor and rescue/banks.
    traits.onlineFeatures = 0x06;
    return traits;
}
} // namespace

ZR5410Plugin::ZR5410Plugin(QObject *parent)
    : VelkorPlugin(QLatin1String(SettingsKey), QIcon(), QLatin1String(PluginDescription),
                   tr("Configures the Vexaro ZR5410TQ flybarless controller with its "
                      "integrated receiver."),
                   QLatin1String(TranslationsPath), zr5410Traits(), parent)
{
    addTranslator(QLatin1String(Catalogue));
    qRegisterMetaType<const TQSerialCueEntry *>("const TQSerialCueEntry*");
    qRegisterMetaType<VelkorDevice *>("VelkorDevice*");
    setDiscovery(TarvoProbe::probes(), this,
                 [this](TQSerialPort *port, int kind, const QByteArray &data, int) {
                     return recognise(port, kind, data);
                 });
}

ZR5410Plugin::~ZR5410Plugin() = default;

ZR5410Plugin::Opening ZR5410Plugin::openingFor(const QByteArray &identificationPayload)
{
    const std::optional<TarvoRecognition::Opening> opening =
        TarvoRecognition::openingForIdentification(zr5410FirmwareLines(), identificationPayload);
    if (!opening)
        return Opening::None;
    return opening->updateOnly ? Opening::UpdateOnly : Opening::Normal;
}

bool ZR5410Plugin::isFamilyBootloader(const QByteArray &payload)
{
    return TarvoProbe::isBootloaderOf(payload, HardwareCode);
}

void ZR5410Plugin::discoverDevices(bool DemoActive)
{
    if (!orchestrator())
        return;
    if (!DemoActive) {
        probeFreePorts();
        return;
    }
    reportDemoDevice(TarvoProbe::demoDevice<ZR5410FblV50App>(this, false));
}

bool ZR5410Plugin::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return TarvoProbe::answers(entry, data);
}

VelkorProbeStep ZR5410Plugin::recognise(TQSerialPort *port, int kind, const QByteArray &data)
{
    const QByteArray payload = TarvoProbe::payload(kind, data);
    const QString name = QLatin1String(DeviceName);
    VelkorDevice *device = nullptr;
    if (kind == TarvoProtocol::KindIdentify)
        device = TarvoRecognition::deviceForIdentification(zr5410FirmwareLines(), payload, this,
                                                           name, port);
    else if (kind == TarvoProtocol::KindBootloaderProbe)
        device = TarvoRecognition::deviceForBootloader(zr5410FirmwareLines(), payload, this, name,
                                                       port);
    adoptDevice(device);
    return VelkorProbeStep::release();
}
