#include <Brenic/brenicplugin.h>

#include <Brenic/brenicprotocol.h>
#include <Brenic/brenicunknown.h>
#include <Brenic/brenicv50app.h>

#include <Tarvo/tarvoprobe.h>

#include <Velkor/velkordevice.h>

#include <TQCom/tqserialcueentry.h>

#include <QMetaType>

using namespace BrenicProtocol;

BrenicPlugin::BrenicPlugin(QObject *parent)
    : VelkorPlugin(QLatin1String(SettingsKey), QIcon(), QLatin1String(PluginDescription),
                   tr("Configures the flybarless controllers of the PELLAR VANTRO generation."),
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

BrenicPlugin::~BrenicPlugin() = default;

QString BrenicPlugin::classForVersion(int major, int minor, int patch)
{
    const QString unknown = QStringLiteral("BrenicUnknown");
    if (major != 5)
        return unknown;
    switch (minor) {
    case 4:
    case 5:
        return patch <= 9 ? QStringLiteral("Brenicv54App") : unknown;
    case 6:
        return patch <= 9 ? QStringLiteral("Brenicv56App") : unknown;
    case 7:
    case 8:
        return QStringLiteral("Brenicv57App");
    default:
        return unknown;
    }
}

QString BrenicPlugin::classForIdentification(const QByteArray &payload)
{
    return TarvoProbe::classForIdentification(payload, HardwareCode, &classForVersion);
}

bool BrenicPlugin::isFamilyBootloader(const QByteArray &payload)
{
    return TarvoProbe::isBootloaderOf(payload, HardwareCode);
}

VelkorDevice *BrenicPlugin::deviceForIdentification(const QByteArray &payload,
                                                    TQSerialPort *port)
{
    const QString cls = classForIdentification(payload);
    if (cls.isEmpty())
        return nullptr;
    const quint16 link = TarvoProbe::identification(payload).linkWord;
    // The device's name is the product's, in every language.
    const QString name = QLatin1String(DeviceName);
    if (cls == QLatin1String("Brenicv54App"))
        return new Brenicv54App(this, name, port, link, false, QIcon());
    if (cls == QLatin1String("Brenicv56App"))
        return new Brenicv56App(this, name, port, link, false, QIcon());
    if (cls == QLatin1String("Brenicv57App"))
        return new Brenicv57App(this, name, port, link, false, QIcon());
    return new BrenicUnknown(this, name, port, link, QIcon());
}

VelkorDevice *BrenicPlugin::deviceForBootloader(const QByteArray &payload, TQSerialPort *port)
{
    if (!isFamilyBootloader(payload))
        return nullptr;
    return new Brenicv54App(this, tr("PELLAR VANTRO"), port, 0, true, QIcon());
}

void BrenicPlugin::discoverDevices(bool DemoActive)
{
    if (!orchestrator())
        return;
    if (!DemoActive) {
        probeFreePorts();
        return;
    }
    reportDemoDevice(TarvoProbe::demoDevice<Brenicv57App>(this));
}

bool BrenicPlugin::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return TarvoProbe::answers(entry, data);
}

VelkorProbeStep BrenicPlugin::recognise(TQSerialPort *port, int kind, const QByteArray &data)
{
    adoptDevice(TarvoProbe::deviceForAnswer(
        kind, data,
        [this, port](const QByteArray &payload) { return deviceForIdentification(payload, port); },
        [this, port](const QByteArray &payload) { return deviceForBootloader(payload, port); }));
    return VelkorProbeStep::release();
}
