#include <Fennic/fennicplugin.h>

#include <Fennic/fennicapp.h>
#include <Fennic/fennicprotocol.h>

#include <Tarvo/tarvoprobe.h>
#include <Tarvo/tarvorecognition.h>

#include <Velkor/velkordevice.h>

#include <TQCom/tqserialcueentry.h>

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
} // namespace

FennicPlugin::FennicPlugin(QObject *parent)
    : VelkorPlugin(QLatin1String(SettingsKey), QIcon(), QLatin1String(PluginDescription),
                   tr("Configures the FENNIC flybarless controllers and their CORAX T7 edition."),
                   QLatin1String(TranslationsPath), fennicTraits(), parent)
{
    addTranslator(QLatin1String(Catalogue));
    setDiscovery(TarvoProbe::probes(), this, TarvoProbe::recogniser(this));
}

FennicPlugin::~FennicPlugin() = default;

FennicPlugin::Choice FennicPlugin::choiceForVersion(int major, int minor, int patch)
{
    const TarvoRecognition::Opening opening =
        TarvoRecognition::openingForVersion(fennicFirmwareLines(), major, minor, patch);
    return {QLatin1String(opening.className()), opening.updateOnly};
}

FennicPlugin::Choice FennicPlugin::choiceForIdentification(const QByteArray &payload)
{
    const std::optional<TarvoRecognition::Opening> opening =
        TarvoRecognition::openingForIdentification(fennicFirmwareLines(), payload);
    if (!opening)
        return {};
    return {QLatin1String(opening->className()), opening->updateOnly};
}

bool FennicPlugin::isFamilyBootloader(const QByteArray &payload)
{
    return TarvoProbe::isBootloaderOf(payload, HardwareCode);
}

VelkorDevice *FennicPlugin::deviceForIdentification(const QByteArray &payload,
                                                    TQSerialPort *port)
{
    return TarvoRecognition::deviceForIdentification(fennicFirmwareLines(), payload, this,
                                                     QLatin1String(DeviceName), port);
}

VelkorDevice *FennicPlugin::deviceForBootloader(const QByteArray &payload, TQSerialPort *port)
{
    return TarvoRecognition::deviceForBootloader(fennicFirmwareLines(), payload, this,
                                                 QLatin1String(DeviceName), port);
}

void FennicPlugin::discoverDevices(bool DemoActive)
{
    discover(DemoActive, [this] { return TarvoProbe::demoDevice<FennicV58App>(this, false); });
}

bool FennicPlugin::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return TarvoProbe::answers(entry, data);
}
