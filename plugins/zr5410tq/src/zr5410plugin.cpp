#include <ZR5410TQ/zr5410plugin.h>

#include <ZR5410TQ/zr5410fblapp.h>
#include <ZR5410TQ/zr5410protocol.h>

#include <Tarvo/tarvoprobe.h>
#include <Tarvo/tarvorecognition.h>

#include <Velkor/velkordevice.h>

#include <TQCom/tqserialcueentry.h>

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
    setDiscovery(TarvoProbe::probes(), this, TarvoProbe::recogniser(this));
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

VelkorDevice *ZR5410Plugin::deviceForIdentification(const QByteArray &payload,
                                                    TQSerialPort *port)
{
    return TarvoRecognition::deviceForIdentification(zr5410FirmwareLines(), payload, this,
                                                     QLatin1String(DeviceName), port);
}

VelkorDevice *ZR5410Plugin::deviceForBootloader(const QByteArray &payload, TQSerialPort *port)
{
    return TarvoRecognition::deviceForBootloader(zr5410FirmwareLines(), payload, this,
                                                 QLatin1String(DeviceName), port);
}

void ZR5410Plugin::discoverDevices(bool DemoActive)
{
    discover(DemoActive, [this] { return TarvoProbe::demoDevice<ZR5410FblV50App>(this, false); });
}

bool ZR5410Plugin::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return TarvoProbe::answers(entry, data);
}
