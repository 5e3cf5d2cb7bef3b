#include <Brenic/brenicplugin.h>

#include <Brenic/brenicprotocol.h>
#include <Brenic/brenicv50app.h>

#include <Tarvo/tarvoprobe.h>
#include <Tarvo/tarvorecognition.h>

#include <Velkor/velkordevice.h>

#include <TQCom/tqserialcueentry.h>

using namespace BrenicProtocol;

namespace {
// What the program and the update page ask of the square generation.
VelkorPlugin::Traits brenicTraits()
{
    VelkorPlugin::Traits traits;
    traits.deviceType = DeviceType;
    traits.demoMode = VelkorDemoModes::DemoBrenic;
    traits.connectPlace = 1;
    traits.onlineDeviceType = OnlineDeviceType;
    // Telemetry, governor and rescue/banks.
    traits.onlineFeatures = 0x07;
    traits.secondWindowType = DeviceType;
    return traits;
}
} // namespace

BrenicPlugin::BrenicPlugin(QObject *parent)
    : VelkorPlugin(QLatin1String(SettingsKey), QIcon(), QLatin1String(PluginDescription),
                   tr("Configures the flybarless controllers of the PELLAR VANTRO generation."),
                   QLatin1String(TranslationsPath), brenicTraits(), parent)
{
    addTranslator(QLatin1String(Catalogue));
    setDiscovery(TarvoProbe::probes(), this, TarvoProbe::recogniser(this));
}

BrenicPlugin::~BrenicPlugin() = default;

QString BrenicPlugin::classForVersion(int major, int minor, int patch)
{
    const TarvoRecognition::Opening opening =
        TarvoRecognition::openingForVersion(brenicFirmwareLines(), major, minor, patch);
    return QLatin1String(opening.className());
}

QString BrenicPlugin::classForIdentification(const QByteArray &payload)
{
    const std::optional<TarvoRecognition::Opening> opening =
        TarvoRecognition::openingForIdentification(brenicFirmwareLines(), payload);
    return opening ? QLatin1String(opening->className()) : QString();
}

bool BrenicPlugin::isFamilyBootloader(const QByteArray &payload)
{
    return TarvoProbe::isBootloaderOf(payload, HardwareCode);
}

VelkorDevice *BrenicPlugin::deviceForIdentification(const QByteArray &payload,
                                                    TQSerialPort *port)
{
    // The device's name is the product's, in every language.
    return TarvoRecognition::deviceForIdentification(brenicFirmwareLines(), payload, this,
                                                     QLatin1String(DeviceName), port);
}

VelkorDevice *BrenicPlugin::deviceForBootloader(const QByteArray &payload, TQSerialPort *port)
{
    return TarvoRecognition::deviceForBootloader(brenicFirmwareLines(), payload, this,
                                                 tr("PELLAR VANTRO"), port);
}

void BrenicPlugin::discoverDevices(bool DemoActive)
{
    discover(DemoActive, [this] { return TarvoProbe::demoDevice<Brenicv57App>(this); });
}

bool BrenicPlugin::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return TarvoProbe::answers(entry, data);
}
