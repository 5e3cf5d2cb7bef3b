#include "zr5400build.h"

#include ZR5400_PLUGIN_HEADER

#include "zr5400app.h"
#include "zr5400line.h"
#include "zr5400pluginfactory.h"

#include <Velkor/velkororchestrator.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqdummyport.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>


using namespace ZR5400Protocol;

namespace {
constexpr const Generation &family = ZR5400Build::generation;

// What the program and the update page ask of the generation. The service
// offers no features for either.
VelkorPlugin::Traits generationTraits()
{
    VelkorPlugin::Traits traits;
    traits.deviceType = family.deviceType;
#if defined(ZR5400_BUILD_PELLAR)
    traits.demoMode = VelkorDemoModes::DemoPellar;
    traits.connectPlace = 3;
#else
    traits.demoMode = VelkorDemoModes::DemoZR5400;
    traits.connectPlace = 4;
#endif
    traits.onlineDeviceType = family.onlineDeviceType;
    return traits;
}
} // namespace

// At file scope: the resources' initialisers are global functions.
static void initResources()
{
    // The resources live in the plugin's code; a test that links it
    // statically must pull them in by name.
#if defined(ZR5400_BUILD_PELLAR)
    Q_INIT_RESOURCE(pellar_translations);
    Q_INIT_RESOURCE(pellar_pictures);
    Q_INIT_RESOURCE(pellar_firmware);
#else
    Q_INIT_RESOURCE(zr5400_translations);
    Q_INIT_RESOURCE(zr5400_pictures);
    Q_INIT_RESOURCE(zr5400_firmware);
#endif
}

ZR5400Plugin::ZR5400Plugin(QObject *parent)
    : VelkorPlugin(QLatin1String(family.settingsKey), QIcon(),
                   QLatin1String(family.description),
                   tr("Configures receivers with an integrated flybarless controller."),
                   QLatin1String(family.translationsPath), generationTraits(), parent)
{
    initResources();
    addTranslator(QLatin1String(family.catalogue));
    // The identification (E1 1D); for a port that stays silent, the
    // bootloader's information (E0 2D).
    const SYSPacket identify(SYSPacket::Application, SYSPacket::Command(CommandIdentify),
                             QByteArray(), true, SYSPacket::ConfigurationTool);
    const SYSPacket bootloader(SYSPacket::Bootloader, SYSPacket::Command(CommandBootloaderInfo),
                               QByteArray(), true, SYSPacket::ConfigurationTool);
    setDiscovery({{identify.data(), KindIdentifyProbe}, {bootloader.data(), KindBootloaderProbe}},
                 this, [this](TQSerialPort *port, int kind, const QByteArray &data, int) {
                     return recognise(port, kind, data);
                 });
}

ZR5400Plugin::~ZR5400Plugin() = default;

void ZR5400Plugin::discoverDevices(bool DemoActive)
{
    discover(DemoActive, [this] {
        // The demo device owns its port, so the port goes with it.
        auto *demoPort = new TQDummyPort(nullptr);
        auto *device = new ZR5400App(this, demoPort->name(), demoPort, 0, QIcon(), false,
                                     family.demoVariant);
        demoPort->setParent(device);
        return device;
    });
}

namespace {
// The frame that answers a probe of kind in what the port received; the
// probes are raw requests, so the kind says what answers them.
SYSPacket probeAnswer(int kind, const QByteArray &data)
{
    if (kind == KindIdentifyProbe)
        return ZR5400Line::findFrame(data, VelkorProtocol::SubscriberApplication, CommandIdentify);
    if (kind == KindBootloaderProbe)
        return ZR5400Line::findFrame(data, VelkorProtocol::SubscriberBootloader,
                                     CommandBootloaderInfo);
    return SYSPacket();
}
} // namespace

bool ZR5400Plugin::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return entry && probeAnswer(entry->kind(), data).isValid();
}

VelkorProbeStep ZR5400Plugin::recognise(TQSerialPort *port, int kind, const QByteArray &data)
{
    // data is what the port received: the answer lies in it among whatever
    // else the line carried.
    const bool identification = kind == KindIdentifyProbe;
    const SYSPacket answer = probeAnswer(kind, data);
    ZR5400App *device = nullptr;
    if (answer.isValid() && identification) {
        const ZR5400Line::Identification id = ZR5400Line::readIdentification(answer.payload());
        if (id.valid && isGeneration(family, id.hardwareWord)) {
            const FirmwareChoice choice = firmwareChoice(family, id.major, id.minor, id.patch);
            device = new ZR5400App(this, QLatin1String(family.deviceName), port, id.linkCode,
                                   QIcon(), choice.limited, choice.variant);
        }
    } else if (answer.isValid() && kind == KindBootloaderProbe) {
        const QByteArray information = answer.payload();
        if (information.size() == 1 && isGenerationBootloader(family, quint8(information.at(0)))) {
            device = new ZR5400App(this, QLatin1String(family.deviceName), port, 0, QIcon(), true,
                                   ZR5400Build::VariantRecovery);
            device->setBootloaderInformation(quint8(information.at(0)));
        }
    }
    adoptDevice(device);
    return VelkorProbeStep::release();
}
