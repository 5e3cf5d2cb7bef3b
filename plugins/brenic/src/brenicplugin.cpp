#include <Brenic/brenicplugin.h>

#include <Brenic/brenicprotocol.h>
#include <Brenic/brenicv50app.h>

#include <Tarvo/tarvoprobe.h>
#include <Tarvo/tarvorecognition.h>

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

// How the plugin makes its devices.
const TarvoProbe::Family &discovery()
{
    static const TarvoProbe::Family family{
        brenicFirmwareLines(),
        // The device's name is the product's, in every language; found in
        // its bootloader, it is named in the user's.
        QLatin1String(DeviceName), [] { return BrenicPlugin::tr("PELLAR VANTRO"); },
        TarvoRecognition::lineMaker<Brenicv57App>()};
    return family;
}
} // namespace

BrenicPlugin::BrenicPlugin(QObject *parent)
    : VelkorPlugin(QLatin1String(SettingsKey), QIcon(), QLatin1String(PluginDescription),
                   tr("Configures the flybarless controllers of the PELLAR VANTRO generation."),
                   QLatin1String(TranslationsPath), brenicTraits(), parent)
{
    addTranslator(QLatin1String(Catalogue));
    setDiscovery(TarvoProbe::probes(), this, TarvoProbe::recogniser(this, discovery()));
}

BrenicPlugin::~BrenicPlugin() = default;

void BrenicPlugin::discoverDevices(bool DemoActive)
{
    discover(DemoActive, [this] { return TarvoProbe::demoDevice(this, discovery()); });
}

bool BrenicPlugin::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return TarvoProbe::answers(entry, data);
}
