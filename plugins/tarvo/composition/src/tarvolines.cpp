#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50analyzeview.h>
#include <Tarvo/tarvofblv50backuprestoreview.h>
#include <Tarvo/tarvofblv50debugview.h>
#include <Tarvo/tarvofblv50governorview.h>
#include <Tarvo/tarvofblv50parameterview.h>
#include <Tarvo/tarvofblv50receiverview.h>
#include <Tarvo/tarvofblv50wizard.h>
#include <Tarvo/tarvofblv52app.h>
#include <Tarvo/tarvofblv52expertview.h>
#include <Tarvo/tarvofblv52governorview.h>
#include <Tarvo/tarvofblv52parameterview.h>
#include <Tarvo/tarvofblv52receiverview.h>
#include <Tarvo/tarvofblv52wizard.h>
#include <Tarvo/tarvofblv53app.h>
#include <Tarvo/tarvofblv53receiverview.h>
#include <Tarvo/tarvofblv53wizard.h>
#include <Tarvo/tarvofblv57app.h>
#include <Tarvo/tarvolegacypages.h>
#include <Tarvo/tarvooverview.h>
#include <Tarvo/tarvopagetable.h>
#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvorecognition.h>
#include <Tarvo/tarvov57receiverview.h>

using namespace TarvoProtocol;
using namespace TarvoPageTable;
using namespace TarvoRecognition;

namespace {

using App = TarvoFblv50App;
using Kind = App::PageKind;

constexpr auto StartPage = &startPage<TarvoFblv50_TarvoOverview>;

// Firmware 5.1: receiver, wizard, parameter, governor, backup, analyzer
// and debug page; the debug page stands where the later lines' expert page
// stands and is wired like the governor page, but ignores the records.
constexpr App::PageEntry Pages51[] = {
    {Kind::Control, QT_TRANSLATE_NOOP("TarvoFblv50App", "Control setup"), true, false,
     &page<TarvoFblv50ReceiverView, App::ReceiverPage>},
    {Kind::Wizard, QT_TRANSLATE_NOOP("TarvoFblv50App", "Basic heli setup"), true, true,
     &page<TarvoFblv50Wizard, App::ControlPage>},
    {Kind::Parameter, QT_TRANSLATE_NOOP("TarvoFblv50App", "Parameter setup"), true, true,
     &page<TarvoFblv50ParameterView, App::ControlPage>},
    {Kind::Governor, QT_TRANSLATE_NOOP("TarvoFblv50App", "Governor setup"), true, true,
     &page<TarvoFblv50GovernorView, App::GovernorPage>},
    {Kind::Backup, QT_TRANSLATE_NOOP("TarvoFblv50App", "Backup and Presets"), true, false,
     &backupPage<TarvoFblv50BackupRestoreView>},
    {Kind::Analyzer, QT_TRANSLATE_NOOP("TarvoFblv50App", "Analyzation"), true, false,
     &page<TarvoFblv50AnalyzeView, App::AnalyzerPage>},
    {Kind::Expert, QT_TRANSLATE_NOOP("TarvoFblv50App", "Debugging"), true, false,
     &page<TarvoFblv50DebugView, App::DebugPage>},
};

// The page list of the lines from 5.2 on: the line's receiver page and
// wizard (each a control page), the parameter, governor, backup, analyzer
// and expert pages.
// titles are marked in the line class's context; the expert page's title
// stays untranslated where the line leaves it so.
constexpr std::array<App::PageEntry, 7> newerPages(const char *const (&titles)[7],
                                                   bool expertTranslated,
                                                   App::PageMaker receiver,
                                                   App::PageMaker wizard)
{
    return {{
        {Kind::Control, titles[0], true, false, receiver},
        {Kind::Wizard, titles[1], true, true, wizard},
        {Kind::Parameter, titles[2], true, true, &page<TarvoFblv52ParameterView, App::ControlPage>},
        {Kind::Governor, titles[3], true, true, &page<TarvoFblv52GovernorView, App::GovernorPage>},
        {Kind::Backup, titles[4], true, false, &backupPage<TarvoFblv50BackupRestoreView>},
        {Kind::Analyzer, titles[5], true, false, &page<TarvoFblv50AnalyzeView, App::AnalyzerPage>},
        {Kind::Expert, titles[6], expertTranslated, false,
         &page<TarvoFblv52ExpertView, App::ExpertPage>},
    }};
}

// Firmware 5.2.
constexpr const char *Titles52[] = {
    QT_TRANSLATE_NOOP("TarvoFblv52App", "Control setup"),
    QT_TRANSLATE_NOOP("TarvoFblv52App", "Basic heli setup"),
    QT_TRANSLATE_NOOP("TarvoFblv52App", "Parameter setup"),
    QT_TRANSLATE_NOOP("TarvoFblv52App", "Governor setup"),
    QT_TRANSLATE_NOOP("TarvoFblv52App", "Backup and Presets"),
    QT_TRANSLATE_NOOP("TarvoFblv52App", "Analyzation"),
    QT_TRANSLATE_NOOP("TarvoFblv52App", "Expert setup")};
constexpr auto Pages52 =
    newerPages(Titles52, true, &page<TarvoFblv52ReceiverView, App::ReceiverPage, TarvoFblv52App>,
               &page<TarvoFblv52Wizard, App::ControlPage>);

// Firmware 5.3 to 5.5. The expert page's title stays untranslated here.
constexpr const char *Titles53[] = {
    QT_TRANSLATE_NOOP("TarvoFblv53App", "Control setup"),
    QT_TRANSLATE_NOOP("TarvoFblv53App", "Basic heli setup"),
    QT_TRANSLATE_NOOP("TarvoFblv53App", "Parameter setup"),
    QT_TRANSLATE_NOOP("TarvoFblv53App", "Governor setup"),
    QT_TRANSLATE_NOOP("TarvoFblv53App", "Backup and Presets"),
    QT_TRANSLATE_NOOP("TarvoFblv53App", "Analyzation"),
    "Expert setup"};
constexpr auto Pages53 =
    newerPages(Titles53, false, &page<TarvoFblv53ReceiverView, App::ReceiverPage>,
               &page<TarvoFblv53Wizard, App::ControlPage>);

// Firmware 5.7 and 5.8. The expert page's title stays untranslated here.
constexpr const char *Titles57[] = {
    QT_TRANSLATE_NOOP("TarvoFblv57App", "Control setup"),
    QT_TRANSLATE_NOOP("TarvoFblv57App", "Basic heli setup"),
    QT_TRANSLATE_NOOP("TarvoFblv57App", "Parameter setup"),
    QT_TRANSLATE_NOOP("TarvoFblv57App", "Governor setup"),
    QT_TRANSLATE_NOOP("TarvoFblv57App", "Backup and Presets"),
    QT_TRANSLATE_NOOP("TarvoFblv57App", "Analyzation"),
    "Expert setup"};
constexpr auto Pages57 =
    newerPages(Titles57, false, &page<Tarvov57ReceiverView, App::ReceiverPage>,
               &page<TarvoFblv53Wizard, App::ControlPage>);

// The family's lines, which recognition and the device classes both read:
// the class of each, the firmware it serves (the first line that serves a
// version wins), its device type (the family's first or its newer one),
// start page, page table and demo device.
constexpr Line Lines[] = {
    // Firmware 5.1 up to patch 9; its demo device shows a text for its
    // serial.
    line<TarvoFblv50App>({{exactly(5), exactly(1), upTo(9)}},
                         {false,
                          StartPage,
                          App::pageTable(Pages51),
                          {FeatureGovernor, {5, 1, 0},
                           QT_TRANSLATE_NOOP("TarvoFblv50App", "DEMO MODE"), nullptr,
                           &Demo51Features}}),
    // Firmware 5.2 up to patch 9; its demo device shows a text for its
    // serial and the base feature names.
    line<TarvoFblv52App>({{exactly(5), exactly(2), upTo(9)}},
                         {true,
                          StartPage,
                          App::pageTable(Pages52),
                          {FeatureGovernor, {5, 2, 0},
                           QT_TRANSLATE_NOOP("TarvoFblv52App", "DEMO MODE"), nullptr,
                           &BaseFeatures}}),
    // Firmware 5.3 from patch 101 on, 5.4 and 5.5 up to patch 9.
    line<TarvoFblv53App>({{exactly(5), exactly(3), from(101)},
                          {exactly(5), between(4, 5), upTo(9)}},
                         {true,
                          StartPage,
                          App::pageTable(Pages53),
                          {FeatureTelemetry | FeatureGovernor | FeatureRescueBanks, {5, 4, 0},
                           nullptr, DemoUniqueId, &Demo53Features}}),
    // Firmware 5.7 and 5.8 in every patch, and the demo device.
    line<TarvoFblv57App>({{exactly(5), between(7, 8), any()}},
                         {true,
                          StartPage,
                          App::pageTable(Pages57),
                          {FeatureTelemetry | FeatureGovernor | FeatureRescueBanks
                               | FeatureTailMotor,
                           {5, 8, 2}, nullptr, DemoUniqueId, &Demo53Features}}),
};

// Any other firmware opens as the unknown device, on the overview in its
// unsupported mode; one found in the bootloader opens as the first line's
// class in recovery. The older firmware's menu pages are the family's too.
constexpr Family TarvoRecognitionTable =
    family(HardwareCode, Lines, unserved<DeviceUnknown>(&unsupportedStartPage<TarvoOverview>),
           lineMaker<TarvoFblv50App>(), &TarvoLegacyPages::add);

// Every line lists its pages in the family's order (TarvoFblv50App::
// PageOrder), which the family's rows are read from.
constexpr bool linesAgree()
{
    for (const Line &row : Lines)
        if (!row.firmware.pages.follows(App::PageOrder))
            return false;
    return true;
}
static_assert(linesAgree(), "every Tarvo line lists its pages in the family's order");

// The device side reads the table through tarvoFirmwareLines().
const Registration Registered(TarvoRecognitionTable);

} // namespace
