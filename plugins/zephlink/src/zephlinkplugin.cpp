#include <Zephlink/zephlinkplugin.h>

#include <Zephlink/zephlinkapp.h>
#include <Zephlink/zephlinkprotocol.h>

#include <Velkor/velkororchestrator.h>

#include <TQCom/tqdummyport.h>

#include <dvnetClient/dvnettypes.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>


using namespace ZephlinkProtocol;

namespace {
// What the program and the update page ask of the adapter: it runs before
// every controller's plugin, and the service offers it common content only.
// Its demo device gives another online type and gets neither.
VelkorPlugin::Traits zephlinkTraits()
{
    VelkorPlugin::Traits traits;
    traits.deviceType = DeviceType;
    traits.demoMode = VelkorDemoModes::DemoZephlink;
    traits.adapter = true;
    traits.onlineDeviceType = OnlineDeviceType;
    traits.onlineDataTypes = dvn::CommonData;
    return traits;
}
} // namespace

ZephlinkPlugin::ZephlinkPlugin(QObject *parent, bool fresh)
    : VelkorPlugin(QLatin1String(SettingsKey), QIcon(), QStringLiteral("Velkor Zephlink Plugin"),
                   tr("Configures the Zephlink Bluetooth interface adapter."),
                   QStringLiteral(":/ZephlinkTranslations/Resources/translations"),
                   zephlinkTraits(), parent)
{
    Q_UNUSED(fresh)
    addTranslator(QStringLiteral("zephlink"));
    // The adapter's information as text (no line ending: the adapter takes
    // a command when the line falls quiet); for a port that stays silent,
    // its bootloader's information.
    setDiscovery({{QByteArray(CommandInfo), KindQuery},
                  {bootloaderProbe(), KindBootloaderProbe, BootloaderProbeRetries,
                   BootloaderProbeTimeout}},
                 this, [this](TQSerialPort *port, int kind, const QByteArray &data, int) {
                     return recognise(port, kind, data);
                 });
}

ZephlinkPlugin::~ZephlinkPlugin() = default;

void ZephlinkPlugin::discoverDevices(bool DemoActive)
{
    VelkorOrchestrator *runner = orchestrator();
    if (!runner)
        return;
    if (DemoActive) {
        // The demo device owns its port, so the port goes with it.
        auto *demoPort = new TQDummyPort(nullptr);
        auto *device = new ZephlinkApp(this, demoPort->name(), demoPort, false, QIcon());
        demoPort->setParent(device);
        reportDemoDevice(device);
        return;
    }
    // The adapter speaks its AT commands on serial ports only.
    QList<TQSerialPort *> ports;
    const QList<TQSerialPort *> listed = runner->listPorts();
    for (TQSerialPort *port : listed) {
        if (port && port->getType() == TQSerialPort::COMPortType)
            ports << port;
    }
    probePorts(ports);
}

bool ZephlinkPlugin::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    if (!entry)
        return false;
    switch (entry->kind()) {
    case KindQuery:
        return answerComplete(data);
    case KindBootloaderProbe:
        return frameComplete(data);
    default:
        return false;
    }
}

bool ZephlinkPlugin::isPassThrough(const QByteArray &answer)
{
    const AtAnswer at = readAnswer(answer);
    return at.isOk() && at.name == NamePassThrough;
}

ZephlinkApp *ZephlinkPlugin::deviceForInfo(const QByteArray &answer, TQSerialPort *port)
{
    const AtAnswer at = readAnswer(answer);
    if (!at.isOk())
        return nullptr;
    if (at.name == NameConfiguration)
        return new ZephlinkApp(this, port->name(), port, false, QIcon());
    if (at.name == NamePassThrough)
        return nullptr;
    const InfoRecord info = readInfo(at.payload);
    if (!info.valid)
        return nullptr;
    auto *device = new ZephlinkApp(this, port->name(), port, false, QIcon());
    device->applyInfo(info);
    return device;
}

ZephlinkApp *ZephlinkPlugin::deviceForBootloader(const QByteArray &answer, TQSerialPort *port)
{
    const BootloaderAnswer boot = readBootloaderAnswer(answer);
    if (!boot.valid)
        return nullptr;
    auto *device = new ZephlinkApp(this, QLatin1String(RecoveryName), port, true, QIcon());
    device->applyBootloaderInfo(boot);
    return device;
}

VelkorProbeStep ZephlinkPlugin::recognise(TQSerialPort *port, int kind, const QByteArray &data)
{
    ZephlinkApp *device = nullptr;
    if (kind == KindQuery) {
        if (isPassThrough(data)) {
            // The program starts a run of the device plugins alone on this
            // report; this run ends without a finished report.
            emit deviceDiscovered(nullptr);
            return VelkorProbeStep::endRun();
        }
        device = deviceForInfo(data, port);
    } else if (kind == KindBootloaderProbe) {
        device = deviceForBootloader(data, port);
    }
    adoptDevice(device);
    return VelkorProbeStep::release();
}
