#include <Tarvo/tarvoplugin.h>

#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvofblv52app.h>
#include <Tarvo/tarvofblv53app.h>
#include <Tarvo/tarvofblv57app.h>
#include <Tarvo/tarvoprobe.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkororchestrator.h>

#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <QMetaType>

using namespace TarvoProtocol;


TarvoPlugin::TarvoPlugin(QObject *parent)
    : VelkorPlugin(QLatin1String(SettingsKey), QIcon(), QStringLiteral("Velkor Tarvo Plugin"),
                   tr("Configures the flybarless controllers of the Tarvo family."),
                   QStringLiteral(":/TarvoTranslations/Resources/translations"), parent)
{
    addTranslator(QStringLiteral("tarvo"));
    qRegisterMetaType<const TQSerialCueEntry *>("const TQSerialCueEntry*");
    qRegisterMetaType<VelkorDevice *>("VelkorDevice*");
    setDiscovery(TarvoProbe::probes(), this, [this](TQSerialPort *port, int kind, const QByteArray &data, int) {
                     return recognise(port, kind, data);
                 });
}

TarvoPlugin::~TarvoPlugin() = default;

QString TarvoPlugin::classForVersion(int major, int minor, int patch)
{
    const QString unknown = QStringLiteral("DeviceUnknown");
    if (major != 5)
        return unknown;
    switch (minor) {
    case 1:
        return patch <= 9 ? QStringLiteral("TarvoFblv50App") : unknown;
    case 2:
        return patch <= 9 ? QStringLiteral("TarvoFblv52App") : unknown;
    case 3:
        return patch >= 101 ? QStringLiteral("TarvoFblv53App") : unknown;
    case 4:
    case 5:
        return patch <= 9 ? QStringLiteral("TarvoFblv53App") : unknown;
    case 7:
    case 8:
        return QStringLiteral("TarvoFblv57App");
    default:
        return unknown;
    }
}

void TarvoPlugin::discoverDevices(bool DemoActive)
{
    if (!orchestrator())
        return;
    if (!DemoActive) {
        probeFreePorts();
        return;
    }
    reportDemoDevice(TarvoProbe::demoDevice<TarvoFblv57App>(this));
}

bool TarvoPlugin::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return TarvoProbe::answers(entry, data);
}

QString TarvoPlugin::classForIdentification(const QByteArray &payload)
{
    return TarvoProbe::classForIdentification(payload, HardwareCode, &classForVersion);
}

bool TarvoPlugin::isFamilyBootloader(const QByteArray &payload)
{
    return TarvoProbe::isBootloaderOf(payload, HardwareCode);
}

VelkorDevice *TarvoPlugin::deviceForIdentification(const QByteArray &payload, TQSerialPort *port)
{
    const QString cls = classForIdentification(payload);
    if (cls.isEmpty())
        return nullptr;
    const quint16 link = TarvoProbe::identification(payload).linkWord;
    const QString name = QLatin1String(DeviceName);
    if (cls == QLatin1String("TarvoFblv50App"))
        return new TarvoFblv50App(this, name, port, link, false, QIcon());
    if (cls == QLatin1String("TarvoFblv52App"))
        return new TarvoFblv52App(this, name, port, link, false, QIcon());
    if (cls == QLatin1String("TarvoFblv53App"))
        return new TarvoFblv53App(this, name, port, link, false, QIcon());
    if (cls == QLatin1String("TarvoFblv57App"))
        return new TarvoFblv57App(this, name, port, link, false, QIcon());
    return new DeviceUnknown(this, name, port, link, QIcon());
}

VelkorDevice *TarvoPlugin::deviceForBootloader(const QByteArray &payload, TQSerialPort *port)
{
    if (!isFamilyBootloader(payload))
        return nullptr;
    return new TarvoFblv50App(this, tr("Tarvo"), port, 0, true, QIcon());
}

VelkorProbeStep TarvoPlugin::recognise(TQSerialPort *port, int kind, const QByteArray &data)
{
    adoptDevice(TarvoProbe::deviceForAnswer(
        kind, data,
        [this, port](const QByteArray &payload) { return deviceForIdentification(payload, port); },
        [this, port](const QByteArray &payload) { return deviceForBootloader(payload, port); }));
    return VelkorProbeStep::release();
}
