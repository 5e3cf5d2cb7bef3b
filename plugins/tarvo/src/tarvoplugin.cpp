#include <Tarvo/tarvoplugin.h>

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvofblv57app.h>
#include <Tarvo/tarvoprobe.h>
#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvorecognition.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkororchestrator.h>

#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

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
} // namespace

TarvoPlugin::TarvoPlugin(QObject *parent)
    : VelkorPlugin(QLatin1String(SettingsKey), QIcon(), QStringLiteral("Velkor Tarvo Plugin"),
                   tr("Configures the flybarless controllers of the Tarvo family."),
                   QStringLiteral(":/TarvoTranslations/Resources/translations"), tarvoTraits(),
                   parent)
{
    addTranslator(QStringLiteral("tarvo"));
    setDiscovery(TarvoProbe::probes(), this, TarvoProbe::recogniser(this));
}

TarvoPlugin::~TarvoPlugin() = default;

QString TarvoPlugin::classForVersion(int major, int minor, int patch)
{
    const TarvoRecognition::Opening opening =
        TarvoRecognition::openingForVersion(tarvoFirmwareLines(), major, minor, patch);
    return QLatin1String(opening.className());
}

void TarvoPlugin::discoverDevices(bool DemoActive)
{
    discover(DemoActive, [this] { return TarvoProbe::demoDevice<TarvoFblv57App>(this); });
}

bool TarvoPlugin::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return TarvoProbe::answers(entry, data);
}

QString TarvoPlugin::classForIdentification(const QByteArray &payload)
{
    const std::optional<TarvoRecognition::Opening> opening =
        TarvoRecognition::openingForIdentification(tarvoFirmwareLines(), payload);
    return opening ? QLatin1String(opening->className()) : QString();
}

bool TarvoPlugin::isFamilyBootloader(const QByteArray &payload)
{
    return TarvoProbe::isBootloaderOf(payload, HardwareCode);
}

VelkorDevice *TarvoPlugin::deviceForIdentification(const QByteArray &payload, TQSerialPort *port)
{
    return TarvoRecognition::deviceForIdentification(tarvoFirmwareLines(), payload, this,
                                                     QLatin1String(DeviceName), port);
}

VelkorDevice *TarvoPlugin::deviceForBootloader(const QByteArray &payload, TQSerialPort *port)
{
    return TarvoRecognition::deviceForBootloader(tarvoFirmwareLines(), payload, this, tr("Tarvo"),
                                                 port);
}
