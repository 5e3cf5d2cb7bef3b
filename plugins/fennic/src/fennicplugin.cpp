#include <Fennic/fennicplugin.h>

#include <Fennic/fennicapp.h>
#include <Fennic/fennicprotocol.h>

#include <Tarvo/tarvoprobe.h>

#include <Velkor/velkordevice.h>

#include <TQCom/tqserialcueentry.h>

#include <QMetaType>

using namespace FennicProtocol;

FennicPlugin::FennicPlugin(QObject *parent)
    : VelkorPlugin(QLatin1String(SettingsKey), QIcon(), QLatin1String(PluginDescription),
                   tr("Configures the FENNIC flybarless controllers and their CORAX T7 edition."),
                   QLatin1String(TranslationsPath), parent)
{
    addTranslator(QLatin1String(Catalogue));
    qRegisterMetaType<const TQSerialCueEntry *>("const TQSerialCueEntry*");
    qRegisterMetaType<VelkorDevice *>("VelkorDevice*");
    setDiscovery(TarvoProbe::probes(), this,
                 [this](TQSerialPort *port, int kind, const QByteArray &data, int) {
                     return recognise(port, kind, data);
                 });
}

FennicPlugin::~FennicPlugin() = default;

FennicPlugin::Choice FennicPlugin::choiceForVersion(int major, int minor, int patch)
{
    if (minor == LineMinor && patch >= FirstPatch) {
        if (major == LineMajor)
            return {QStringLiteral("Fennicv50App"), false};
        if (major == CoraxMajor)
            return {QStringLiteral("CoraxT7v50App"), false};
    }
    return {QStringLiteral("Fennicv50App"), true};
}

FennicPlugin::Choice FennicPlugin::choiceForIdentification(const QByteArray &payload)
{
    const TarvoProbe::Identification id = TarvoProbe::identification(payload);
    if (!id.valid || id.hardwareCode != HardwareCode)
        return {};
    return choiceForVersion(id.major, id.minor, id.patch);
}

bool FennicPlugin::isFamilyBootloader(const QByteArray &payload)
{
    return TarvoProbe::isBootloaderOf(payload, HardwareCode);
}

VelkorDevice *FennicPlugin::deviceForIdentification(const QByteArray &payload,
                                                    TQSerialPort *port)
{
    const Choice choice = choiceForIdentification(payload);
    if (choice.cls.isEmpty())
        return nullptr;
    const quint16 deviceWord = TarvoProbe::identification(payload).linkWord;
    const QString name = QLatin1String(DeviceName);
    if (choice.cls == QLatin1String("CoraxT7v50App"))
        return new CoraxT7v50App(this, name, port, deviceWord, false, false, QIcon());
    return new Fennicv50App(this, name, port, deviceWord, false, choice.updateOnly, QIcon());
}

VelkorDevice *FennicPlugin::deviceForBootloader(const QByteArray &payload, TQSerialPort *port)
{
    if (!isFamilyBootloader(payload))
        return nullptr;
    return new Fennicv50App(this, QLatin1String(DeviceName), port, 0, true, false, QIcon());
}

void FennicPlugin::discoverDevices(bool DemoActive)
{
    if (!orchestrator())
        return;
    if (!DemoActive) {
        probeFreePorts();
        return;
    }
    reportDemoDevice(TarvoProbe::demoDevice<FennicV58App>(this, false));
}

bool FennicPlugin::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return TarvoProbe::answers(entry, data);
}

VelkorProbeStep FennicPlugin::recognise(TQSerialPort *port, int kind, const QByteArray &data)
{
    const QByteArray payload = TarvoProbe::payload(kind, data);
    VelkorDevice *device = nullptr;
    if (kind == TarvoProtocol::KindIdentify)
        device = deviceForIdentification(payload, port);
    else if (kind == TarvoProtocol::KindBootloaderProbe)
        device = deviceForBootloader(payload, port);
    adoptDevice(device);
    return VelkorProbeStep::release();
}
