#include <Fennic/fennicplugin.h>

#include <Fennic/fennicapp.h>
#include <Fennic/fennicprotocol.h>

#include <Tarvo/tarvoprobe.h>
#include <Tarvo/tarvorecognition.h>

using namespace FennicProtocol;

namespace {
// What the program and the update page ask of the small controller (all
// its lines and the helicopter edition).
VelkorPlugin::Traits fennicTraits()
{
    VelkorPlugin::Traits traits;
    traits.deviceType = DeviceType;
    traits.demoMode = VelkorDemoModes::DemoFennic;
    traits.connectPlace = 6;
    traits.onlineDeviceType = OnlineDeviceType;
    // Rescue/banks and heli special.
    traits.onlineFeatures = 0x44;
    return traits;
}

// How the plugin makes its devices: the demo device is the newer line's.
const TarvoProbe::Family &discovery()
{
    static const TarvoProbe::Family family{fennicFirmwareLines(), QLatin1String(DeviceName),
                                           nullptr,
                                           TarvoRecognition::lineMaker<FennicV58App>()};
    return family;
}
} // namespace

FennicPlugin::FennicPlugin(QObject *parent)
    : VelkorPlugin(QLatin1String(SettingsKey), QIcon(), QLatin1String(PluginDescription),
                   tr("Configures the FENNIC flybarless controllers and their CORAX T7 edition."),
                   QLatin1String(TranslationsPath), fennicTraits(), parent)
{
    addTranslator(QLatin1String(Catalogue));
    setDiscovery(TarvoProbe::probes(), this, TarvoProbe::recogniser(this, discovery()));
}

FennicPlugin::~FennicPlugin() = default;

void FennicPlugin::discoverDevices(bool DemoActive)
{
    discover(DemoActive, [this] { return TarvoProbe::demoDevice(this, discovery()); });
}

bool FennicPlugin::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return TarvoProbe::answers(entry, data);
}
