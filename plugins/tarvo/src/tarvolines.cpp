/*
 * Holds the page lists and demo data of the four firmware lines as compile-time constants and
 * hands them out through v51() to v57(). The 5.1 list is written out, and newerPages() builds the
 * later ones from their titles and their own receiver page and wizard. linesAgree() then compares
 * the lists while compiling, which is what allows the row constants of TarvoFblv50App to be taken
 * from the first table alone. A page that is added or moved in one line therefore has to be added
 * or moved in all of them.
 */
#include "tarvolines.h"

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
#include <Tarvo/tarvofblv53receiverview.h>
#include <Tarvo/tarvofblv53wizard.h>
#include <Tarvo/tarvooverview.h>
#include <Tarvo/tarvopagetable.h>
#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvov57receiverview.h>

using namespace TarvoProtocol;
using namespace TarvoPageTable;

namespace {

using App = TarvoFblv50App;
using Kind = App::PageKind;

// The four lines share this start page; unsupportedStartPage() at the end uses a different one.
constexpr auto StartPage = &startPage<TarvoFblv50_TarvoOverview>;

// Firmware 5.1: receiver, wizard, parameter, governor, backup, analyzer
// and debug page; the debug page stands where the later lines' expert page
// stands and listens like the governor page.
constexpr App::PageEntry Pages51[] = {
    {Kind::Control, App::ControlPage,
     QT_TRANSLATE_NOOP("TarvoFblv50App", "Control setup"), true, false,
     &page<TarvoFblv50ReceiverView>},
    {Kind::Wizard, App::ControlPage,
     QT_TRANSLATE_NOOP("TarvoFblv50App", "Basic heli setup"), true, true,
     &page<TarvoFblv50Wizard>},
    {Kind::Parameter, App::ControlPage,
     QT_TRANSLATE_NOOP("TarvoFblv50App", "Parameter setup"), true, true,
     &page<TarvoFblv50ParameterView>},
    {Kind::Governor, App::GovernorPage,
     QT_TRANSLATE_NOOP("TarvoFblv50App", "Governor setup"), true, true,
     &page<TarvoFblv50GovernorView>},
    {Kind::Backup, App::BackupPage,
     QT_TRANSLATE_NOOP("TarvoFblv50App", "Backup and Presets"), true, false,
     &backupPage<TarvoFblv50BackupRestoreView>},
    {Kind::Analyzer, App::AnalyzerPage,
     QT_TRANSLATE_NOOP("TarvoFblv50App", "Analyzation"), true, false,
     &page<TarvoFblv50AnalyzeView>},
    {Kind::Expert, App::GovernorPage, QT_TRANSLATE_NOOP("TarvoFblv50App", "Debugging"), true, false,
     &page<TarvoFblv50DebugView>},
};

// The device type of firmware 5.1 is the family's first; its demo device
// shows a text for its serial.
constexpr App::FirmwareLine Line51 = {
    false,
    StartPage,
    App::pageTable(Pages51),
    {FeatureGovernor, {5, 1, 0}, QT_TRANSLATE_NOOP("TarvoFblv50App", "DEMO MODE"), nullptr,
     &Demo51Features},
};

// The page list of the lines from 5.2 on: the line's receiver page and
// wizard, the parameter, governor, backup, analyzer and expert pages.
// titles are marked in the line class's context; the expert page's title
// stays untranslated where the line leaves it so.
constexpr std::array<App::PageEntry, 7> newerPages(const char *const (&titles)[7],
                                                   bool expertTranslated,
                                                   App::PageMaker receiver,
                                                   App::PageMaker wizard)
{
    // The kinds must come in the same order as in Pages51, or the static_assert below stops the
    // build. The kind is needed beside the page value because the first three rows share
    // App::ControlPage. titles[i] belongs to row i, so the title arrays follow the same order. The
    // backup page goes through backupPage, not page, and has to keep doing so when rows are
    // copied.
    return {{
        {Kind::Control, App::ControlPage, titles[0], true, false, receiver},
        {Kind::Wizard, App::ControlPage, titles[1], true, true, wizard},
        {Kind::Parameter, App::ControlPage, titles[2], true, true, &page<TarvoFblv52ParameterView>},
        {Kind::Governor, App::GovernorPage, titles[3], true, true, &page<TarvoFblv52GovernorView>},
        {Kind::Backup, App::BackupPage,
         titles[4], true, false, &backupPage<TarvoFblv50BackupRestoreView>},
        {Kind::Analyzer, App::AnalyzerPage, titles[5], true, false, &page<TarvoFblv50AnalyzeView>},
        {Kind::Expert, App::ExpertPage,
         titles[6], expertTranslated, false, &page<TarvoFblv52ExpertView>},
    }};
}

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
// The receiver page takes TarvoFblv52App as a second template argument, unlike the later lines.
// The flag is true to go with the marked expert title in Titles52.
constexpr auto Pages52 = newerPages(Titles52, true, &page<TarvoFblv52ReceiverView, TarvoFblv52App>,
                                    &page<TarvoFblv52Wizard>);
// Gives the demo device a serial text and no ID, as Line51 does; Line53 and Line57 give an ID and
// no text.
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
// False goes with the unmarked last title of Titles53; the two have to change together.
constexpr auto Pages53 =
    newerPages(Titles53, false, &page<TarvoFblv53ReceiverView>, &page<TarvoFblv53Wizard>);
// One table for three minor versions; the demo device shows the middle one, 5.4.0.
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
// Shares the wizard with the 5.3 line, so only the receiver page and the title context differ
// between the two lists.
constexpr auto Pages57 =
    newerPages(Titles57, false, &page<Tarvov57ReceiverView>, &page<TarvoFblv53Wizard>);
// Has the features of Line53 plus the tail motor, but points to the same list of feature names.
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

// Every line lists its pages in one order: the family's rows are any
// line's.
constexpr App::PageTable Tables[] = {Line51.pages, Line52.pages, Line53.pages, Line57.pages};
constexpr bool linesAgree()
{
    // The first table is the measure for the others. It is also compared with itself, which costs
    // nothing at run time because the check is done while compiling.
    const App::PageTable &first = Tables[0];
    for (const App::PageTable &table : Tables) {
        // Needs its own test, since the loop below runs only to this table's count: a list with
        // just the first six rows would match in every kind it has.
        if (table.updateRow() != first.updateRow())
            return false;
        for (int i = 0; i < table.count; ++i)
            if (table.entries[i].kind != first.entries[i].kind)
                return false;
    }
    // Only the order is settled by now. Titles, makers and page values may still differ: the
    // expert row has GovernorPage in 5.1 and ExpertPage in the later lines.
    return true;
}
// Guards the constants below. Without it, a line with two rows swapped would compile, and the
// constants would point to the wrong page in that line.
static_assert(linesAgree(), "every Tarvo line lists its pages in one order");

} // namespace

// Looked up by kind in the 5.1 table instead of written as a number, so that the constant follows
// when a row is moved in every line. The static_assert makes the result hold for the other lines
// too.
const int TarvoFblv50App::ControlRow = Tables[0].rowOf(Kind::Control);
const int TarvoFblv50App::WizardRow = Tables[0].rowOf(Kind::Wizard);
const int TarvoFblv50App::ParameterRow = Tables[0].rowOf(Kind::Parameter);
const int TarvoFblv50App::GovernorRow = Tables[0].rowOf(Kind::Governor);
const int TarvoFblv50App::BackupRow = Tables[0].rowOf(Kind::Backup);
const int TarvoFblv50App::AnalyzeRow = Tables[0].rowOf(Kind::Analyzer);
// In the 5.1 line this row is the debug page, so code that uses the constant must not take the
// page for TarvoFblv52ExpertView.
const int TarvoFblv50App::ExpertRow = Tables[0].rowOf(Kind::Expert);
// The update row is not looked up by kind like the rows above but asked from the table, with the
// same call that linesAgree() compares.
const int TarvoFblv50App::UpdateRow = Tables[0].updateRow();

namespace TarvoLines {

// The line constants are private to this file, so these functions are the way to reach them. The
// reference stays valid for the whole run.
const TarvoFblv50App::FirmwareLine &v51()
{
    return Line51;
}

const TarvoFblv50App::FirmwareLine &v52()
{
    return Line52;
}

// Stands for 5.3, 5.4 and 5.5 alike.
const TarvoFblv50App::FirmwareLine &v53()
{
    return Line53;
}

// Stands for 5.7 and 5.8 and carries the data of the demo device with version 5.8.2.
const TarvoFblv50App::FirmwareLine &v57()
{
    return Line57;
}

// Returns the address of the maker, not a page; nothing is built until the caller calls it. It
// uses TarvoOverview, which can hide its setup buttons, where the lines use
// TarvoFblv50_TarvoOverview.
DeviceUnknown::StartPageMaker unsupportedStartPage()
{
    return &TarvoPageTable::unsupportedStartPage<TarvoOverview>;
}

} // namespace TarvoLines
