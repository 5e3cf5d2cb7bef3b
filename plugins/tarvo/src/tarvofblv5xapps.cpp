#include <Tarvo/tarvofblv52app.h>
#include <Tarvo/tarvofblv53app.h>
#include <Tarvo/tarvofblv57app.h>

#include <Tarvo/tarvofblv53wizard.h>
#include <Tarvo/tarvoprotocol.h>

#include <TQCom/tqserialport.h>

using namespace TarvoProtocol;

namespace {

QString version(int major, int minor, int patch)
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
}

bool onDemoPort(TQSerialPort *port)
{
    return port && port->name() == VelkorDevice::demoName();
}

} // namespace

// Firmware 5.2 --------------------------------------------------------------

TarvoFblv52App::TarvoFblv52App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                               quint16 linkWord, bool recovery, const QIcon &icon)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, icon, true)
{
    setType(TarvoV2DeviceType);
    addViews(recovery);
    if (onDemoPort(port))
        addDemoDevice();
}

TarvoFblv52App::~TarvoFblv52App() = default;

void TarvoFblv52App::addViews(bool Recovery)
{
    addPages(Recovery, {tr("Control setup"), tr("Basic heli setup"), tr("Parameter setup"),
                        tr("Governor setup"), tr("Backup and Presets"), tr("Analyzation"),
                        tr("Expert setup")},
             ExpertPage);
}

void TarvoFblv52App::addDemoDevice()
{
    const quint16 word = FeatureGovernor;
    QStringList texts;
    if (word & FeatureGovernor)
        texts << tr("Governor");
    if (word & FeatureRescueBanks)
        texts << tr("Rescue, Banks");
    if (word & FeatureBeta)
        texts << tr("Beta");
    fillDemo(word, version(5, 2, 0), tr("DEMO MODE"), texts.join(QStringLiteral(", ")));
}

// Firmware 5.3 to 5.5 -------------------------------------------------------

TarvoFblv53App::TarvoFblv53App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                               quint16 linkWord, bool recovery, const QIcon &icon)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, icon, true)
{
    setType(TarvoV2DeviceType);
    addViews(recovery);
    if (onDemoPort(port))
        addDemoDevice();
}

TarvoFblv53App::~TarvoFblv53App() = default;

void TarvoFblv53App::addViews(bool Recovery)
{
    addPages(Recovery, {tr("Control setup"), tr("Basic heli setup"), tr("Parameter setup"),
                        tr("Governor setup"), tr("Backup and Presets"), tr("Analyzation"),
                        QStringLiteral("Expert setup")},
             ExpertPage);
}

VelkorView *TarvoFblv53App::createWizard(const QString &title)
{
    Q_UNUSED(title)
    return new TarvoFblv53Wizard(this);
}

void TarvoFblv53App::addDemoDevice()
{
    const quint16 word = FeatureTelemetry | FeatureGovernor | FeatureRescueBanks;
    QStringList texts;
    if (word & FeatureRescueBanks)
        texts << tr("Rescue, Bankswitch");
    if (word & FeatureTelemetry)
        texts << tr("Telemetry");
    if (word & FeatureTailMotor)
        texts << tr("Tailmotor");
    if (word & FeatureBeta)
        texts << tr("Beta");
    fillDemo(word, version(5, 4, 0), demoSerial(), texts.join(QStringLiteral(", ")));
}

// Firmware 5.7 and 5.8 ------------------------------------------------------

TarvoFblv57App::TarvoFblv57App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                               quint16 linkWord, bool recovery, const QIcon &icon)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, icon, true)
{
    setType(TarvoV2DeviceType);
    addViews(recovery);
    if (onDemoPort(port))
        addDemoDevice();
}

TarvoFblv57App::~TarvoFblv57App() = default;

void TarvoFblv57App::addViews(bool Recovery)
{
    addPages(Recovery, {tr("Control setup"), tr("Basic heli setup"), tr("Parameter setup"),
                        tr("Governor setup"), tr("Backup and Presets"), tr("Analyzation"),
                        QStringLiteral("Expert setup")},
             ExpertPage);
}

VelkorView *TarvoFblv57App::createWizard(const QString &title)
{
    Q_UNUSED(title)
    return new TarvoFblv53Wizard(this);
}

void TarvoFblv57App::addDemoDevice()
{
    const quint16 word = FeatureTelemetry | FeatureGovernor | FeatureRescueBanks
                         | FeatureTailMotor;
    QStringList texts;
    if (word & FeatureRescueBanks)
        texts << tr("Rescue, Bankswitch");
    if (word & FeatureTelemetry)
        texts << tr("Telemetry");
    if (word & FeatureTailMotor)
        texts << tr("Tailmotor");
    if (word & FeatureBeta)
        texts << tr("Beta");
    fillDemo(word, version(5, 8, 2), demoSerial(), texts.join(QStringLiteral(", ")));
}
