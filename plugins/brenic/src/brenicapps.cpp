#include <Brenic/brenicapp.h>
#include <Brenic/brenicfamily.h>
#include <Brenic/brenicprotocol.h>
#include <Brenic/brenicunknown.h>
#include <Brenic/brenicreceiverviews.h>
#include <Brenic/brenicv50app.h>
#include <Brenic/brenicv54wizard.h>
#include <Brenic/brenicviews.h>

#include <Tarvo/tarvorecognition.h>

namespace {

using App = TarvoFblv50App;

template <class Page>
constexpr App::PageMaker brenicPage = &App::makePage<Page, Brenicv50App>;

// The three firmware lines share one page list; only the receiver page of
// "Control setup" differs; "Basic heli setup" is the family's setup
// wizard. titles are marked in the line class's context. The expert page
// keeps its English title in every language, and hears the status records
// the overview passes on, as the other pages working in the device's
// menus do.
constexpr std::array<App::PageEntry, 7> linePages(const char *const (&titles)[6],
                                                  App::PageMaker receiverPage)
{
    return {{
        {App::ControlPage, titles[0], true, false, receiverPage},
        {App::ControlPage, titles[1], true, true, brenicPage<Brenicv54Wizard>},
        {App::ControlPage, titles[2], true, true, brenicPage<Brenicv52ParameterView>},
        {App::GovernorPage, titles[3], true, true, brenicPage<Brenicv52GovernorView>},
        {App::BackupPage, titles[4], true, false, brenicPage<Brenicv50BackupRestoreView>},
        {App::AnalyzerPage, titles[5], true, false, brenicPage<Brenicv50AnalyzeView>},
        {App::GovernorPage, "Expert setup", false, false, brenicPage<Brenicv52ExpertView>},
    }};
}

// A firmware line of the family: the device type is the family's one, the
// demo device shows the family's features and controller id, its version
// and the line's feature text.
constexpr App::FirmwareLine line(const App::PageTable &pages, const int (&firmware)[3],
                                 const TarvoProtocol::FeatureSpelling &spelling)
{
    return {false,
            &App::makeStartPage<Brenicv50Overview, Brenicv50App>,
            pages,
            {BrenicProtocol::DemoFeatures,
             {firmware[0], firmware[1], firmware[2]},
             nullptr,
             TarvoProtocol::DemoUniqueId,
             &spelling}};
}

// Firmware 5.4 and 5.5, recovery.
constexpr const char *Titles54[] = {
    QT_TRANSLATE_NOOP("Brenicv54App", "Control setup"),
    QT_TRANSLATE_NOOP("Brenicv54App", "Basic heli setup"),
    QT_TRANSLATE_NOOP("Brenicv54App", "Parameter setup"),
    QT_TRANSLATE_NOOP("Brenicv54App", "Governor setup"),
    QT_TRANSLATE_NOOP("Brenicv54App", "Backup and Presets"),
    QT_TRANSLATE_NOOP("Brenicv54App", "Analyzation")};
constexpr auto Pages54 = linePages(Titles54, brenicPage<Brenicv54ReceiverView>);
constexpr App::FirmwareLine Line54 =
    line(App::pageTable(Pages54), BrenicProtocol::DemoVersion54, BrenicProtocol::DemoBrenicv54App);

// Firmware 5.6.
constexpr const char *Titles56[] = {
    QT_TRANSLATE_NOOP("Brenicv56App", "Control setup"),
    QT_TRANSLATE_NOOP("Brenicv56App", "Basic heli setup"),
    QT_TRANSLATE_NOOP("Brenicv56App", "Parameter setup"),
    QT_TRANSLATE_NOOP("Brenicv56App", "Governor setup"),
    QT_TRANSLATE_NOOP("Brenicv56App", "Backup and Presets"),
    QT_TRANSLATE_NOOP("Brenicv56App", "Analyzation")};
constexpr auto Pages56 = linePages(Titles56, brenicPage<Brenicv56ReceiverView>);
constexpr App::FirmwareLine Line56 =
    line(App::pageTable(Pages56), BrenicProtocol::DemoVersion56, BrenicProtocol::DemoBrenicv56App);

// Firmware 5.7 and 5.8, the demo device.
constexpr const char *Titles57[] = {
    QT_TRANSLATE_NOOP("Brenicv57App", "Control setup"),
    QT_TRANSLATE_NOOP("Brenicv57App", "Basic heli setup"),
    QT_TRANSLATE_NOOP("Brenicv57App", "Parameter setup"),
    QT_TRANSLATE_NOOP("Brenicv57App", "Governor setup"),
    QT_TRANSLATE_NOOP("Brenicv57App", "Backup and Presets"),
    QT_TRANSLATE_NOOP("Brenicv57App", "Analyzation")};
constexpr auto Pages57 = linePages(Titles57, brenicPage<Brenicv57ReceiverView>);
constexpr App::FirmwareLine Line57 =
    line(App::pageTable(Pages57), BrenicProtocol::DemoVersion57, BrenicProtocol::DemoBrenicv57App);

} // namespace

BrenicApp::BrenicApp(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                     quint16 linkWord, bool recovery, const QIcon &icon, const FirmwareLine &line)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, false, icon, line, Brenic::family())
{
}

BrenicApp::~BrenicApp() = default;

Brenicv50App::Brenicv50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 linkWord, bool recovery, const QIcon &icon,
                           const FirmwareLine &line)
    : BrenicApp(plugin, name, port, linkWord, recovery, icon, line)
{
}

Brenicv50App::~Brenicv50App() = default;

Brenicv54App::Brenicv54App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 linkWord, bool recovery, const QIcon &icon)
    : Brenicv50App(plugin, name, port, linkWord, recovery, icon, Line54)
{
    buildDevice();
}

Brenicv54App::~Brenicv54App() = default;

void Brenicv54App::addViews(bool Recovery)
{
    Brenicv50App::addViews(Recovery);
}

void Brenicv54App::addDemoDevice()
{
    Brenicv50App::addDemoDevice();
}

Brenicv56App::Brenicv56App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 linkWord, bool recovery, const QIcon &icon)
    : Brenicv50App(plugin, name, port, linkWord, recovery, icon, Line56)
{
    buildDevice();
}

Brenicv56App::~Brenicv56App() = default;

void Brenicv56App::addViews(bool Recovery)
{
    Brenicv50App::addViews(Recovery);
}

void Brenicv56App::addDemoDevice()
{
    Brenicv50App::addDemoDevice();
}

Brenicv57App::Brenicv57App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 linkWord, bool recovery, const QIcon &icon)
    : Brenicv50App(plugin, name, port, linkWord, recovery, icon, Line57)
{
    buildDevice();
}

Brenicv57App::~Brenicv57App() = default;

void Brenicv57App::addViews(bool Recovery)
{
    Brenicv50App::addViews(Recovery);
}

void Brenicv57App::addDemoDevice()
{
    Brenicv50App::addDemoDevice();
}

namespace {

using namespace TarvoRecognition;

// The served firmware of the family, line by line: 5.4 and 5.5 and 5.6 up
// to patch 9, 5.7 and 5.8 in every patch.
constexpr VersionRow BrenicLines[] = {
    {exactly(5), between(4, 5), upTo(9), "Brenicv54App", false, &makeLine<Brenicv54App>},
    {exactly(5), exactly(6), upTo(9), "Brenicv56App", false, &makeLine<Brenicv56App>},
    {exactly(5), between(7, 8), any(), "Brenicv57App", false, &makeLine<Brenicv57App>},
};

// Any other firmware opens as the family's unknown device; one found in
// the bootloader opens as the first line's class in recovery.
constexpr Family BrenicRecognition =
    family(BrenicProtocol::HardwareCode, BrenicLines,
           {any(), any(), any(), "BrenicUnknown", false, &makeUnserved<BrenicUnknown>},
           &makeLine<Brenicv54App>);

} // namespace

const TarvoRecognition::Family &brenicFirmwareLines()
{
    return BrenicRecognition;
}
