#include <Tarvo/tarvofblv52app.h>
#include <Tarvo/tarvofblv53app.h>
#include <Tarvo/tarvofblv57app.h>

#include <Tarvo/tarvofblv50analyzeview.h>
#include <Tarvo/tarvofblv50backuprestoreview.h>
#include <Tarvo/tarvofblv52expertview.h>
#include <Tarvo/tarvofblv52governorview.h>
#include <Tarvo/tarvofblv52parameterview.h>
#include <Tarvo/tarvofblv52receiverview.h>
#include <Tarvo/tarvofblv52wizard.h>
#include <Tarvo/tarvofblv53receiverview.h>
#include <Tarvo/tarvofblv53wizard.h>
#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvov57receiverview.h>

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
    setType(DeviceType(family().newerDeviceType));
    addViews(recovery);
    if (onDemoPort(port))
        addDemoDevice();
}

TarvoFblv52App::~TarvoFblv52App() = default;

void TarvoFblv52App::addViews(bool Recovery)
{
    static constexpr PageEntry pages[] = {
        {ControlPage, QT_TRANSLATE_NOOP("TarvoFblv52App", "Control setup"), true, false,
         &makePage<TarvoFblv52ReceiverView, TarvoFblv52App>},
        {ControlPage, QT_TRANSLATE_NOOP("TarvoFblv52App", "Basic heli setup"), true, true,
         &makePage<TarvoFblv52Wizard>},
        {ControlPage, QT_TRANSLATE_NOOP("TarvoFblv52App", "Parameter setup"), true, true,
         &makePage<TarvoFblv52ParameterView>},
        {GovernorPage, QT_TRANSLATE_NOOP("TarvoFblv52App", "Governor setup"), true, true,
         &makePage<TarvoFblv52GovernorView>},
        {BackupPage, QT_TRANSLATE_NOOP("TarvoFblv52App", "Backup and Presets"), true, false,
         &makePage<TarvoFblv50BackupRestoreView>},
        {AnalyzerPage, QT_TRANSLATE_NOOP("TarvoFblv52App", "Analyzation"), true, false,
         &makePage<TarvoFblv50AnalyzeView>},
        {ExpertPage, QT_TRANSLATE_NOOP("TarvoFblv52App", "Expert setup"), true, false,
         &makePage<TarvoFblv52ExpertView>},
    };
    addPages(Recovery, pageTable(pages));
}

void TarvoFblv52App::addDemoDevice()
{
    fillDemo(FeatureGovernor, version(5, 2, 0), familyTr("DEMO MODE"), BaseFeatures);
}

// Firmware 5.3 to 5.5 -------------------------------------------------------

TarvoFblv53App::TarvoFblv53App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                               quint16 linkWord, bool recovery, const QIcon &icon)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, icon, true)
{
    setType(DeviceType(family().newerDeviceType));
    addViews(recovery);
    if (onDemoPort(port))
        addDemoDevice();
}

TarvoFblv53App::~TarvoFblv53App() = default;

void TarvoFblv53App::addViews(bool Recovery)
{
    // The expert page's title stays untranslated here.
    static constexpr PageEntry pages[] = {
        {ControlPage, QT_TRANSLATE_NOOP("TarvoFblv53App", "Control setup"), true, false,
         &makePage<TarvoFblv53ReceiverView>},
        {ControlPage, QT_TRANSLATE_NOOP("TarvoFblv53App", "Basic heli setup"), true, true,
         &makePage<TarvoFblv53Wizard>},
        {ControlPage, QT_TRANSLATE_NOOP("TarvoFblv53App", "Parameter setup"), true, true,
         &makePage<TarvoFblv52ParameterView>},
        {GovernorPage, QT_TRANSLATE_NOOP("TarvoFblv53App", "Governor setup"), true, true,
         &makePage<TarvoFblv52GovernorView>},
        {BackupPage, QT_TRANSLATE_NOOP("TarvoFblv53App", "Backup and Presets"), true, false,
         &makePage<TarvoFblv50BackupRestoreView>},
        {AnalyzerPage, QT_TRANSLATE_NOOP("TarvoFblv53App", "Analyzation"), true, false,
         &makePage<TarvoFblv50AnalyzeView>},
        {ExpertPage, "Expert setup", false, false, &makePage<TarvoFblv52ExpertView>},
    };
    addPages(Recovery, pageTable(pages));
}

void TarvoFblv53App::addDemoDevice()
{
    fillDemo(FeatureTelemetry | FeatureGovernor | FeatureRescueBanks, version(5, 4, 0),
             demoSerial(), Demo53Features);
}

// Firmware 5.7 and 5.8 ------------------------------------------------------

TarvoFblv57App::TarvoFblv57App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                               quint16 linkWord, bool recovery, const QIcon &icon)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, icon, true)
{
    setType(DeviceType(family().newerDeviceType));
    addViews(recovery);
    if (onDemoPort(port))
        addDemoDevice();
}

TarvoFblv57App::~TarvoFblv57App() = default;

void TarvoFblv57App::addViews(bool Recovery)
{
    // The expert page's title stays untranslated here.
    static constexpr PageEntry pages[] = {
        {ControlPage, QT_TRANSLATE_NOOP("TarvoFblv57App", "Control setup"), true, false,
         &makePage<Tarvov57ReceiverView>},
        {ControlPage, QT_TRANSLATE_NOOP("TarvoFblv57App", "Basic heli setup"), true, true,
         &makePage<TarvoFblv53Wizard>},
        {ControlPage, QT_TRANSLATE_NOOP("TarvoFblv57App", "Parameter setup"), true, true,
         &makePage<TarvoFblv52ParameterView>},
        {GovernorPage, QT_TRANSLATE_NOOP("TarvoFblv57App", "Governor setup"), true, true,
         &makePage<TarvoFblv52GovernorView>},
        {BackupPage, QT_TRANSLATE_NOOP("TarvoFblv57App", "Backup and Presets"), true, false,
         &makePage<TarvoFblv50BackupRestoreView>},
        {AnalyzerPage, QT_TRANSLATE_NOOP("TarvoFblv57App", "Analyzation"), true, false,
         &makePage<TarvoFblv50AnalyzeView>},
        {ExpertPage, "Expert setup", false, false, &makePage<TarvoFblv52ExpertView>},
    };
    addPages(Recovery, pageTable(pages));
}

void TarvoFblv57App::addDemoDevice()
{
    fillDemo(FeatureTelemetry | FeatureGovernor | FeatureRescueBanks | FeatureTailMotor,
             version(5, 8, 2), demoSerial(), Demo53Features);
}
