#include "breniclines.h"

#include <Brenic/brenicprotocol.h>
#include <Brenic/brenicreceiverviews.h>
#include <Brenic/brenicv50app.h>
#include <Brenic/brenicv54wizard.h>
#include <Brenic/brenicviews.h>

#include <Tarvo/tarvopagetable.h>

namespace {

using App = TarvoFblv50App;
using Kind = App::PageKind;

template <class Page, VelkorPageHost::Heard Hears>
constexpr App::PageMaker brenicPage = &TarvoPageTable::page<Page, Hears, Brenicv50App>;
template <class Page>
constexpr App::PageMaker brenicBackupPage = &TarvoPageTable::backupPage<Page, Brenicv50App>;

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
        {Kind::Control, titles[0], true, false, receiverPage},
        {Kind::Wizard, titles[1], true, true, brenicPage<Brenicv54Wizard, App::ControlPage>},
        {Kind::Parameter, titles[2], true, true,
         brenicPage<Brenicv52ParameterView, App::ControlPage>},
        {Kind::Governor, titles[3], true, true,
         brenicPage<Brenicv52GovernorView, App::GovernorPage>},
        {Kind::Backup, titles[4], true, false, brenicBackupPage<Brenicv50BackupRestoreView>},
        {Kind::Analyzer, titles[5], true, false,
         brenicPage<Brenicv50AnalyzeView, App::AnalyzerPage>},
        {Kind::Expert, "Expert setup", false, false,
         brenicPage<Brenicv52ExpertView, App::GovernorPage>},
    }};
}

// A firmware line of the family: the device type is the family's one, the
// demo device shows the family's features and controller id, its version
// and the line's feature text.
constexpr App::FirmwareLine line(const App::PageTable &pages, const int (&firmware)[3],
                                 const TarvoProtocol::FeatureSpelling &spelling)
{
    return {false,
            &TarvoPageTable::startPage<Brenicv50Overview, Brenicv50App>,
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
constexpr auto Pages54 =
    linePages(Titles54, brenicPage<Brenicv54ReceiverView, App::ControlPage>);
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
constexpr auto Pages56 =
    linePages(Titles56, brenicPage<Brenicv56ReceiverView, App::ControlPage>);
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
constexpr auto Pages57 =
    linePages(Titles57, brenicPage<Brenicv57ReceiverView, App::ControlPage>);
constexpr App::FirmwareLine Line57 =
    line(App::pageTable(Pages57), BrenicProtocol::DemoVersion57, BrenicProtocol::DemoBrenicv57App);

} // namespace

namespace BrenicLines {

const TarvoFblv50App::FirmwareLine &v54()
{
    return Line54;
}

const TarvoFblv50App::FirmwareLine &v56()
{
    return Line56;
}

const TarvoFblv50App::FirmwareLine &v57()
{
    return Line57;
}

DeviceUnknown::StartPageMaker unsupportedStartPage()
{
    return &TarvoPageTable::unsupportedStartPage<BrenicOverview>;
}

} // namespace BrenicLines
