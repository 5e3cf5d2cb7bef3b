#include <Tarvo/tarvoplugin.h>

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvofblv57app.h>
#include <Tarvo/tarvoprobe.h>
#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvorecognition.h>

using namespace TarvoProtocol;

namespace {
// What the program and the update page ask of the Tarvo family.
VelkorPlugin::Traits tarvoTraits()
{
    VelkorPlugin::Traits traits;
    traits.deviceType = DeviceType;
    // The plus generation with firmware 5.2 and later reports a type of
    // its own but comes from this plugin.
    traits.reportedAlso = NewerDeviceType;
    // Those are shown in the second edition of the device window.
    traits.secondWindowType = NewerDeviceType;
    traits.demoMode = VelkorDemoModes::DemoTarvo;
    traits.connectPlace = 2;
    traits.onlineDeviceType = OnlineDeviceType;
    // Telemetry, governor, rescue/banks and tail motor.
    traits.onlineFeatures = 0x0F;
    return traits;
}

// How the plugin makes its devices.
const TarvoProbe::Family &discovery()
{
    static const TarvoProbe::Family family{
        tarvoFirmwareLines(), QLatin1String(DeviceName),
        // Found in its bootloader, the controller is named in the user's
        // language.
        [] { return TarvoPlugin::tr("Tarvo"); },
        TarvoRecognition::lineMaker<TarvoFblv57App>()};
    return family;
}
} // namespace

TarvoPlugin::TarvoPlugin(QObject *parent)
    : VelkorPlugin(QLatin1String(SettingsKey), QIcon(), QStringLiteral("Velkor Tarvo Plugin"),
                   tr("Configures the flybarless controllers of the Tarvo family."),
                   QStringLiteral(":/TarvoTranslations/Resources/translations"), tarvoTraits(),
                   parent)
{
    addTranslator(QStringLiteral("tarvo"));
    setDiscovery(TarvoProbe::probes(), this, TarvoProbe::recogniser(this, discovery()));
}

TarvoPlugin::~TarvoPlugin() = default;

void TarvoPlugin::discoverDevices(bool DemoActive)
{
    discover(DemoActive, [this] { return TarvoProbe::demoDevice(this, discovery()); });
}

bool TarvoPlugin::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return TarvoProbe::answers(entry, data);
}
