#include <Brenic/brenicapp.h>
#include <Brenic/brenicfamily.h>
#include <Brenic/brenicprotocol.h>
#include <Brenic/brenicreceiverviews.h>
#include <Brenic/brenicv50app.h>
#include <Brenic/brenicv54wizard.h>
#include <Brenic/brenicviews.h>

#include <TQCom/tqserialport.h>

namespace {

QString version(const int (&numbers)[3])
{
    return QStringLiteral("%1.%2.%3").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]);
}

bool onDemoPort(TQSerialPort *port)
{
    return port && port->name() == VelkorDevice::demoName();
}

} // namespace

BrenicApp::BrenicApp(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                     quint16 linkWord, bool recovery, const QIcon &icon)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, icon, true, Brenic::family())
{
}

BrenicApp::~BrenicApp() = default;

Brenicv50App::Brenicv50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 linkWord, bool recovery, const QIcon &icon)
    : BrenicApp(plugin, name, port, linkWord, recovery, icon)
{
}

Brenicv50App::~Brenicv50App() = default;

TarvoFblv50_TarvoOverview *Brenicv50App::createOverview(bool recovery)
{
    return new Brenicv50Overview(this, recovery);
}

void Brenicv50App::addFirmwarePages(bool recovery, const char *const (&titles)[6],
                                    VelkorView *(*receiverPage)(TarvoFblv50App *device))
{
    // The three firmware lines share one page list; only the receiver page
    // of "Control setup" differs; "Basic heli setup" is the family's setup
    // wizard. The expert page keeps its English title in every language,
    // and hears the status records the overview passes on, as the other
    // pages working in the device's menus do.
    const PageEntry pages[] = {
        {ControlPage, titles[0], true, false, receiverPage},
        {ControlPage, titles[1], true, true, &makePage<Brenicv54Wizard, Brenicv50App>},
        {ControlPage, titles[2], true, true, &makePage<Brenicv52ParameterView, Brenicv50App>},
        {GovernorPage, titles[3], true, true, &makePage<Brenicv52GovernorView, Brenicv50App>},
        {BackupPage, titles[4], true, false, &makePage<Brenicv50BackupRestoreView, Brenicv50App>},
        {AnalyzerPage, titles[5], true, false, &makePage<Brenicv50AnalyzeView, Brenicv50App>},
        {GovernorPage, "Expert setup", false, false, &makePage<Brenicv52ExpertView, Brenicv50App>},
    };
    addPages(recovery, pageTable(pages));
}

void Brenicv50App::fillBrenicDemo(const int (&firmware)[3],
                                  const TarvoProtocol::FeatureSpelling &spelling)
{
    fillDemo(BrenicProtocol::DemoFeatures, version(firmware), demoSerial(), spelling);
}

// Firmware 5.4 and 5.5, recovery -------------------------------------------

Brenicv54App::Brenicv54App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 linkWord, bool recovery, const QIcon &icon)
    : Brenicv50App(plugin, name, port, linkWord, recovery, icon)
{
    addViews(recovery);
    if (onDemoPort(port))
        addDemoDevice();
}

Brenicv54App::~Brenicv54App() = default;

void Brenicv54App::addViews(bool Recovery)
{
    static constexpr const char *titles[] = {
        QT_TRANSLATE_NOOP("Brenicv54App", "Control setup"),
        QT_TRANSLATE_NOOP("Brenicv54App", "Basic heli setup"),
        QT_TRANSLATE_NOOP("Brenicv54App", "Parameter setup"),
        QT_TRANSLATE_NOOP("Brenicv54App", "Governor setup"),
        QT_TRANSLATE_NOOP("Brenicv54App", "Backup and Presets"),
        QT_TRANSLATE_NOOP("Brenicv54App", "Analyzation")};
    addFirmwarePages(Recovery, titles, &makePage<Brenicv54ReceiverView, Brenicv50App>);
}

void Brenicv54App::addDemoDevice()
{
    fillBrenicDemo(BrenicProtocol::DemoVersion54, BrenicProtocol::DemoBrenicv54App);
}

// Firmware 5.6 ---------------------------------------------------------------

Brenicv56App::Brenicv56App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 linkWord, bool recovery, const QIcon &icon)
    : Brenicv50App(plugin, name, port, linkWord, recovery, icon)
{
    addViews(recovery);
    if (onDemoPort(port))
        addDemoDevice();
}

Brenicv56App::~Brenicv56App() = default;

void Brenicv56App::addViews(bool Recovery)
{
    static constexpr const char *titles[] = {
        QT_TRANSLATE_NOOP("Brenicv56App", "Control setup"),
        QT_TRANSLATE_NOOP("Brenicv56App", "Basic heli setup"),
        QT_TRANSLATE_NOOP("Brenicv56App", "Parameter setup"),
        QT_TRANSLATE_NOOP("Brenicv56App", "Governor setup"),
        QT_TRANSLATE_NOOP("Brenicv56App", "Backup and Presets"),
        QT_TRANSLATE_NOOP("Brenicv56App", "Analyzation")};
    addFirmwarePages(Recovery, titles, &makePage<Brenicv56ReceiverView, Brenicv50App>);
}

void Brenicv56App::addDemoDevice()
{
    fillBrenicDemo(BrenicProtocol::DemoVersion56, BrenicProtocol::DemoBrenicv56App);
}

// Firmware 5.7 and 5.8, the demo device --------------------------------------

Brenicv57App::Brenicv57App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 linkWord, bool recovery, const QIcon &icon)
    : Brenicv50App(plugin, name, port, linkWord, recovery, icon)
{
    addViews(recovery);
    if (onDemoPort(port))
        addDemoDevice();
}

Brenicv57App::~Brenicv57App() = default;

void Brenicv57App::addViews(bool Recovery)
{
    static constexpr const char *titles[] = {
        QT_TRANSLATE_NOOP("Brenicv57App", "Control setup"),
        QT_TRANSLATE_NOOP("Brenicv57App", "Basic heli setup"),
        QT_TRANSLATE_NOOP("Brenicv57App", "Parameter setup"),
        QT_TRANSLATE_NOOP("Brenicv57App", "Governor setup"),
        QT_TRANSLATE_NOOP("Brenicv57App", "Backup and Presets"),
        QT_TRANSLATE_NOOP("Brenicv57App", "Analyzation")};
    addFirmwarePages(Recovery, titles, &makePage<Brenicv57ReceiverView, Brenicv50App>);
}

void Brenicv57App::addDemoDevice()
{
    fillBrenicDemo(BrenicProtocol::DemoVersion57, BrenicProtocol::DemoBrenicv57App);
}
