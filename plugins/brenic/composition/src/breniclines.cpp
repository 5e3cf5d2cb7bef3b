#include <Brenic/brenicprotocol.h>
#include <Brenic/brenicreceiverviews.h>
#include <Brenic/brenicunknown.h>
#include <Brenic/brenicv50app.h>
#include <Brenic/brenicv54wizard.h>
#include <Brenic/brenicviews.h>

#include <Tarvo/tarvopagetable.h>
#include <Tarvo/tarvorecognition.h>

using namespace TarvoRecognition;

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
// keeps its English title in every language and is wired as the Tarvo 5.1
// debug page is: to the records the overview passes on, which it ignores.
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
         brenicPage<Brenicv52ExpertView, App::DebugPage>},
    }};
}

// The demo device's feature text, in each line class's own context
// (written out so that each class has its own catalogue entries); the
// governor bit has no name here.
using TarvoProtocol::FeatureName;
using TarvoProtocol::FeatureSpelling;
constexpr FeatureName Demo54Names[] = {
    {TarvoProtocol::FeatureRescueBanks, QT_TRANSLATE_NOOP("Brenicv54App", "Rescue, Bankswitch")},
    {TarvoProtocol::FeatureTelemetry, QT_TRANSLATE_NOOP("Brenicv54App", "Telemetry")},
    {TarvoProtocol::FeatureTailMotor, QT_TRANSLATE_NOOP("Brenicv54App", "Tailmotor")},
    {TarvoProtocol::FeatureBeta, QT_TRANSLATE_NOOP("Brenicv54App", "Beta")}};
constexpr FeatureSpelling Demo54 = {"Brenicv54App", Demo54Names, int(std::size(Demo54Names)), 0,
                                    nullptr};
constexpr FeatureName Demo56Names[] = {
    {TarvoProtocol::FeatureRescueBanks, QT_TRANSLATE_NOOP("Brenicv56App", "Rescue, Bankswitch")},
    {TarvoProtocol::FeatureTelemetry, QT_TRANSLATE_NOOP("Brenicv56App", "Telemetry")},
    {TarvoProtocol::FeatureTailMotor, QT_TRANSLATE_NOOP("Brenicv56App", "Tailmotor")},
    {TarvoProtocol::FeatureBeta, QT_TRANSLATE_NOOP("Brenicv56App", "Beta")}};
constexpr FeatureSpelling Demo56 = {"Brenicv56App", Demo56Names, int(std::size(Demo56Names)), 0,
                                    nullptr};
constexpr FeatureName Demo57Names[] = {
    {TarvoProtocol::FeatureRescueBanks, QT_TRANSLATE_NOOP("Brenicv57App", "Rescue, Bankswitch")},
    {TarvoProtocol::FeatureTelemetry, QT_TRANSLATE_NOOP("Brenicv57App", "Telemetry")},
    {TarvoProtocol::FeatureTailMotor, QT_TRANSLATE_NOOP("Brenicv57App", "Tailmotor")},
    {TarvoProtocol::FeatureBeta, QT_TRANSLATE_NOOP("Brenicv57App", "Beta")}};
constexpr FeatureSpelling Demo57 = {"Brenicv57App", Demo57Names, int(std::size(Demo57Names)), 0,
                                    nullptr};

// A firmware line of the family: the device type is the family's one, the
// demo device shows telemetry, governor, rescue and banks, the family's
// controller id, the version demoVersion and the feature text spelling.
constexpr App::FirmwareLine brenicLine(const App::PageTable &pages, const int (&demoVersion)[3],
                                       const FeatureSpelling &spelling)
{
    return {false,
            &TarvoPageTable::startPage<Brenicv50Overview, Brenicv50App>,
            pages,
            {TarvoProtocol::FeatureTelemetry | TarvoProtocol::FeatureGovernor
                 | TarvoProtocol::FeatureRescueBanks,
             {demoVersion[0], demoVersion[1], demoVersion[2]},
             nullptr,
             TarvoProtocol::DemoUniqueId,
             &spelling}};
}

// Firmware 5.4 and 5.5.
constexpr const char *Titles54[] = {
    QT_TRANSLATE_NOOP("Brenicv54App", "Control setup"),
    QT_TRANSLATE_NOOP("Brenicv54App", "Basic heli setup"),
    QT_TRANSLATE_NOOP("Brenicv54App", "Parameter setup"),
    QT_TRANSLATE_NOOP("Brenicv54App", "Governor setup"),
    QT_TRANSLATE_NOOP("Brenicv54App", "Backup and Presets"),
    QT_TRANSLATE_NOOP("Brenicv54App", "Analyzation")};
constexpr auto Pages54 =
    linePages(Titles54, brenicPage<Brenicv54ReceiverView, App::ReceiverPage>);

// Firmware 5.6.
constexpr const char *Titles56[] = {
    QT_TRANSLATE_NOOP("Brenicv56App", "Control setup"),
    QT_TRANSLATE_NOOP("Brenicv56App", "Basic heli setup"),
    QT_TRANSLATE_NOOP("Brenicv56App", "Parameter setup"),
    QT_TRANSLATE_NOOP("Brenicv56App", "Governor setup"),
    QT_TRANSLATE_NOOP("Brenicv56App", "Backup and Presets"),
    QT_TRANSLATE_NOOP("Brenicv56App", "Analyzation")};
constexpr auto Pages56 =
    linePages(Titles56, brenicPage<Brenicv56ReceiverView, App::ReceiverPage>);

// Firmware 5.7 and 5.8.
constexpr const char *Titles57[] = {
    QT_TRANSLATE_NOOP("Brenicv57App", "Control setup"),
    QT_TRANSLATE_NOOP("Brenicv57App", "Basic heli setup"),
    QT_TRANSLATE_NOOP("Brenicv57App", "Parameter setup"),
    QT_TRANSLATE_NOOP("Brenicv57App", "Governor setup"),
    QT_TRANSLATE_NOOP("Brenicv57App", "Backup and Presets"),
    QT_TRANSLATE_NOOP("Brenicv57App", "Analyzation")};
constexpr auto Pages57 =
    linePages(Titles57, brenicPage<Brenicv57ReceiverView, App::ReceiverPage>);

// The family's lines, which recognition and the line classes both read:
// 5.4 and 5.5 and 5.6 up to patch 9, 5.7 and 5.8 in every patch; the
// demo device is the last line's.
constexpr Line Lines[] = {
    line<Brenicv54App>({{exactly(5), between(4, 5), upTo(9)}},
                       brenicLine(App::pageTable(Pages54), {5, 4, 1}, Demo54)),
    line<Brenicv56App>({{exactly(5), exactly(6), upTo(9)}},
                       brenicLine(App::pageTable(Pages56), {5, 6, 0}, Demo56)),
    line<Brenicv57App>({{exactly(5), between(7, 8), any()}},
                       brenicLine(App::pageTable(Pages57), {5, 7, 0}, Demo57)),
};

// Any other firmware opens as the family's unknown device, on the family's
// overview in its unsupported mode; one found in the bootloader opens as
// the first line's class in recovery.
constexpr Family BrenicRecognition = family(
    BrenicProtocol::HardwareCode, Lines,
    unserved<BrenicUnknown>(&TarvoPageTable::unsupportedStartPage<BrenicOverview>),
    lineMaker<Brenicv54App>());

// The device side reads the table through brenicFirmwareLines().
const Registration Registered(BrenicRecognition);

} // namespace
