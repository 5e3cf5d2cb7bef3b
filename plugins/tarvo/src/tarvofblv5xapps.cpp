/*
 * Sets the 5.2, 5.3 and 5.7 device classes apart by compile-time tables and maps firmware versions
 * to those classes. Titles feed a page list, the page list goes into a firmware line, and each
 * constructor hands its line to TarvoFblv50App before it calls buildDevice(). The overrides pass
 * straight on to the base, so a difference between lines belongs in the tables, not in the
 * methods. The recognition table at the end pairs version ranges with the makers of these classes
 * and names the fallbacks for unserved firmware and for the bootloader.
 */
#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvofblv52app.h>
#include <Tarvo/tarvofblv53app.h>
#include <Tarvo/tarvofblv57app.h>

#include <Tarvo/tarvofblv50_tarvooverview.h>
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
#include <Tarvo/tarvorecognition.h>
#include <Tarvo/tarvov57receiverview.h>

using namespace TarvoProtocol;

namespace {

using App = TarvoFblv50App;

// The page list of the lines from 5.2 on: the line's receiver page and
// wizard, the parameter, governor, backup, analyzer and expert pages.
// titles are marked in the line class's context; the expert page's title
// stays untranslated where the line leaves it so.
constexpr std::array<App::PageEntry, 7> newerPages(const char *const (&titles)[7],
                                                   bool expertTranslated,
                                                   App::PageMaker receiver,
                                                   App::PageMaker wizard)
{
    // Row i takes titles[i], so the order of a title array must follow the order here: titles[3],
    // "Governor setup", belongs to the governor row. The parameter type fixes the array at seven
    // titles, so a longer or shorter one does not compile. The first flag of a row says whether
    // its title is translated, which is why expertTranslated stands there in the last row. The
    // outer braces are for std::array, the inner ones for the array it holds.
    return {{
        {App::ControlPage, titles[0], true, false, receiver},
        {App::ControlPage, titles[1], true, true, wizard},
        {App::ControlPage, titles[2], true, true, &App::makePage<TarvoFblv52ParameterView>},
        {App::GovernorPage, titles[3], true, true, &App::makePage<TarvoFblv52GovernorView>},
        {App::BackupPage, titles[4], true, false, &App::makePage<TarvoFblv50BackupRestoreView>},
        {App::AnalyzerPage, titles[5], true, false, &App::makePage<TarvoFblv50AnalyzeView>},
        {App::ExpertPage, titles[6], expertTranslated, false,
         &App::makePage<TarvoFblv52ExpertView>},
    }};
}

// The lines below share this one start page; only the pages behind it differ.
constexpr auto StartPage = &App::makeStartPage<TarvoFblv50_TarvoOverview>;

// Firmware 5.2: its demo device shows a text for its serial and the base
// feature names.
constexpr const char *Titles52[] = {
    QT_TRANSLATE_NOOP("TarvoFblv52App", "Control setup"),
    QT_TRANSLATE_NOOP("TarvoFblv52App", "Basic heli setup"),
    QT_TRANSLATE_NOOP("TarvoFblv52App", "Parameter setup"),
    QT_TRANSLATE_NOOP("TarvoFblv52App", "Governor setup"),
    QT_TRANSLATE_NOOP("TarvoFblv52App", "Backup and Presets"),
    QT_TRANSLATE_NOOP("TarvoFblv52App", "Analyzation"),
    QT_TRANSLATE_NOOP("TarvoFblv52App", "Expert setup")};
// The receiver page is made with TarvoFblv52App as a second template argument, which the later
// lines' receiver pages do without. The flag is true because the expert title in Titles52 is
// marked for translation.
constexpr auto Pages52 =
    newerPages(Titles52, true, &App::makePage<TarvoFblv52ReceiverView, TarvoFblv52App>,
               &App::makePage<TarvoFblv52Wizard>);
// The demo data gives a text for the serial and nullptr for the ID; the 5.3 and 5.7 lines do it
// the other way round. QT_TRANSLATE_NOOP only marks the text, so it is still untranslated here and
// has to be looked up in the TarvoFblv52App context when shown.
constexpr App::FirmwareLine Line52 = {
    true,
    StartPage,
    App::pageTable(Pages52),
    {FeatureGovernor, {5, 2, 0}, QT_TRANSLATE_NOOP("TarvoFblv52App", "DEMO MODE"), nullptr,
     &BaseFeatures},
};

// Firmware 5.3 to 5.5. The expert page's title stays untranslated here.
constexpr const char *Titles53[] = {
    QT_TRANSLATE_NOOP("TarvoFblv53App", "Control setup"),
    QT_TRANSLATE_NOOP("TarvoFblv53App", "Basic heli setup"),
    QT_TRANSLATE_NOOP("TarvoFblv53App", "Parameter setup"),
    QT_TRANSLATE_NOOP("TarvoFblv53App", "Governor setup"),
    QT_TRANSLATE_NOOP("TarvoFblv53App", "Backup and Presets"),
    QT_TRANSLATE_NOOP("TarvoFblv53App", "Analyzation"),
    "Expert setup"};
// The flag is false because the last title in Titles53 is a plain string without a translation
// mark. Mark the title and change the flag together.
constexpr auto Pages53 = newerPages(Titles53, false, &App::makePage<TarvoFblv53ReceiverView>,
                                    &App::makePage<TarvoFblv53Wizard>);
// The demo version 5.4.0 lies inside the range this class serves. The feature flags are joined bit
// by bit: telemetry and rescue banks come on top of the governor that 5.2 has.
constexpr App::FirmwareLine Line53 = {
    true,
    StartPage,
    App::pageTable(Pages53),
    {FeatureTelemetry | FeatureGovernor | FeatureRescueBanks, {5, 4, 0}, nullptr, DemoUniqueId,
     &Demo53Features},
};

// Firmware 5.7 and 5.8, and the demo device. The expert page's title stays
// untranslated here.
constexpr const char *Titles57[] = {
    QT_TRANSLATE_NOOP("TarvoFblv57App", "Control setup"),
    QT_TRANSLATE_NOOP("TarvoFblv57App", "Basic heli setup"),
    QT_TRANSLATE_NOOP("TarvoFblv57App", "Parameter setup"),
    QT_TRANSLATE_NOOP("TarvoFblv57App", "Governor setup"),
    QT_TRANSLATE_NOOP("TarvoFblv57App", "Backup and Presets"),
    QT_TRANSLATE_NOOP("TarvoFblv57App", "Analyzation"),
    "Expert setup"};
// Only the receiver page is this line's own; the wizard is the 5.3 one, so a change to that wizard
// reaches both lines.
constexpr auto Pages57 = newerPages(Titles57, false, &App::makePage<Tarvov57ReceiverView>,
                                    &App::makePage<TarvoFblv53Wizard>);
// Adds the tail motor to the features of the 5.3 line but names the same feature list,
// Demo53Features, for its demo device.
constexpr App::FirmwareLine Line57 = {
    true,
    StartPage,
    App::pageTable(Pages57),
    {FeatureTelemetry | FeatureGovernor | FeatureRescueBanks | FeatureTailMotor,
     {5, 8, 2},
     nullptr,
     DemoUniqueId,
     &Demo53Features},
};

} // namespace

// Line52 is a constant with static storage, so it is ready before a device is built and outlives
// it.
TarvoFblv52App::TarvoFblv52App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                               quint16 linkWord, bool recovery, const QIcon &icon)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, false, icon, Line52,
                     TarvoFamily::tarvo())
{
    // Has to stay in this body: the base part is complete and the object now counts as a
    // TarvoFblv52App, so virtual calls made from buildDevice() reach this class's overrides.
    // Called from the base constructor, they would stop at the base's versions.
    buildDevice();
}

TarvoFblv52App::~TarvoFblv52App() = default;

// Passes the recovery flag on unchanged; what sets this class's pages apart came in with Line52.
void TarvoFblv52App::addViews(bool Recovery)
{
    TarvoFblv50App::addViews(Recovery);
}

void TarvoFblv52App::addDemoDevice()
{
    TarvoFblv50App::addDemoDevice();
}

// Serves three minor versions, 5.3, 5.4 and 5.5, with the one table Line53.
TarvoFblv53App::TarvoFblv53App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                               quint16 linkWord, bool recovery, const QIcon &icon)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, false, icon, Line53,
                     TarvoFamily::tarvo())
{
    // Runs last for the same reason as in TarvoFblv52App: virtual calls must find this class, not
    // the base.
    buildDevice();
}

TarvoFblv53App::~TarvoFblv53App() = default;

void TarvoFblv53App::addViews(bool Recovery)
{
    TarvoFblv50App::addViews(Recovery);
}

void TarvoFblv53App::addDemoDevice()
{
    TarvoFblv50App::addDemoDevice();
}

// Serves 5.7 and 5.8 through Line57; 5.6 has no row in the recognition table and so does not come
// here.
TarvoFblv57App::TarvoFblv57App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                               quint16 linkWord, bool recovery, const QIcon &icon)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, false, icon, Line57,
                     TarvoFamily::tarvo())
{
    // Stays in the most derived constructor, as in the two classes above.
    buildDevice();
}

TarvoFblv57App::~TarvoFblv57App() = default;

void TarvoFblv57App::addViews(bool Recovery)
{
    TarvoFblv50App::addViews(Recovery);
}

void TarvoFblv57App::addDemoDevice()
{
    TarvoFblv50App::addDemoDevice();
}

namespace {

using namespace TarvoRecognition;

// The served firmware of the family, line by line: 5.1, 5.2, 5.4 and 5.5
// up to patch 9, 5.3 from patch 101 on, 5.7 and 5.8 in every patch.
constexpr VersionRow TarvoLines[] = {
    {exactly(5), exactly(1), upTo(9), "TarvoFblv50App", false, &makeLine<TarvoFblv50App>},
    {exactly(5), exactly(2), upTo(9), "TarvoFblv52App", false, &makeLine<TarvoFblv52App>},
    {exactly(5), exactly(3), from(101), "TarvoFblv53App", false, &makeLine<TarvoFblv53App>},
    {exactly(5), between(4, 5), upTo(9), "TarvoFblv53App", false, &makeLine<TarvoFblv53App>},
    {exactly(5), between(7, 8), any(), "TarvoFblv57App", false, &makeLine<TarvoFblv57App>},
};

// Any other firmware opens as the unknown device; one found in the
// bootloader opens as the first line's class in recovery.
constexpr Family TarvoRecognitionTable =
    family(HardwareCode, TarvoLines,
           {any(), any(), any(), "DeviceUnknown", false, &makeUnserved<DeviceUnknown>},
           &makeLine<TarvoFblv50App>);

} // namespace

// The reference is to a constant that lasts for the whole run. Firmware 5.4.3 finds the
// TarvoFblv53App row, while 5.3.50 and 5.6.0 match no row and open as DeviceUnknown.
const TarvoRecognition::Family &tarvoFirmwareLines()
{
    return TarvoRecognitionTable;
}
