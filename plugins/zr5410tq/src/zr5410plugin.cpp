#include <ZR5410TQ/zr5410plugin.h>

#include <ZR5410TQ/zr5410fblapp.h>
#include <ZR5410TQ/zr5410protocol.h>

#include <Tarvo/tarvoprobe.h>
#include <Tarvo/tarvorecognition.h>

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

// How the plugin makes its devices.
const TarvoProbe::Family &discovery()
{
    static const TarvoProbe::Family family{zr5410FirmwareLines(), QLatin1String(DeviceName),
                                           nullptr,
                                           TarvoRecognition::lineMaker<ZR5410FblV50App>()};
    return family;
}
} // namespace

ZR5410Plugin::ZR5410Plugin(QObject *parent)
    : VelkorPlugin(QLatin1String(SettingsKey), QIcon(), QLatin1String(PluginDescription),
                   tr("Configures the Vexaro ZR5410TQ flybarless controller with its "
                      "integrated receiver."),
                   QLatin1String(TranslationsPath), zr5410Traits(), parent)
{
    addTranslator(QLatin1String(Catalogue));
    setDiscovery(TarvoProbe::probes(), this, TarvoProbe::recogniser(this, discovery()));
}

ZR5410Plugin::~ZR5410Plugin() = default;

void ZR5410Plugin::discoverDevices(bool DemoActive)
{
    discover(DemoActive, [this] { return TarvoProbe::demoDevice(this, discovery()); });
}

bool ZR5410Plugin::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return TarvoProbe::answers(entry, data);
}
