#include <Fennic/fennicanalyzeview.h>
#include <Fennic/fennicapp.h>
#include <Fennic/fennicoverview.h>
#include <Fennic/fennicparameterview.h>
#include <Fennic/fennicprotocol.h>
#include <Fennic/fennicreceiverviews.h>
#include <Fennic/fennicviews.h>
#include <Fennic/fennicwizard.h>

#include <Tarvo/tarvopagetable.h>
#include <Tarvo/tarvorecognition.h>

#include <type_traits>

using namespace TarvoRecognition;

namespace {

using App = TarvoFblv50App;
using TarvoProtocol::FeatureName;
using TarvoProtocol::FeatureSpelling;

// The page list of every edition: titles (marked in the edition class's
// context, or plain where the edition keeps them in English) in their
// order: control, wizard, parameter, backup, analysis, each made as a page
// of the Edition class. The wizard and the parameter page work inside the
// device's menus.
template <class Edition, class Control, class Wizard, class Parameters, class Backup,
          class Analysis>
constexpr std::array<App::PageEntry, 5> editionPages(const char *const (&titles)[5],
                                                     bool translated)
{
    using Kind = App::PageKind;
    using TarvoPageTable::page;
    return {{
        {Kind::Control, titles[0], translated, false, &page<Control, App::ReceiverPage, Edition>},
        {Kind::Wizard, titles[1], translated, true, &page<Wizard, App::ControlPage, Edition>},
        {Kind::Parameter, titles[2], translated, true,
         &page<Parameters, App::ControlPage, Edition>},
        {Kind::Backup, titles[3], translated, false,
         &TarvoPageTable::backupPage<Backup, Edition>},
        {Kind::Analyzer, titles[4], translated, false,
         &page<Analysis, App::AnalyzerPage, Edition>},
    }};
}

// The start page of an edition: told whether the device was found in its
// bootloader and, where its form shows it, whether it was opened for its
// update only; it hears the device's own load progress where the edition's
// class has it.
template <class Page, class Edition,
          TarvoPageTable::LoadProgress Progress = TarvoPageTable::LoadProgress::Heard>
void editionStartPage(VelkorPageHost &host, App *device, bool, const App::StartPageMade &made)
{
    TarvoPageTable::queueStartPage(host, made, [host = &host, device] {
        auto *edition = static_cast<Edition *>(device);
        if constexpr (std::is_constructible_v<Page, Edition *, bool, bool>)
            return TarvoPageTable::startPageMade(
                *host, device, new Page(edition, device->isRecovery(), device->isUpdateOnly()),
                Progress);
        else
            return TarvoPageTable::startPageMade(
                *host, device, new Page(edition, device->isRecovery()), Progress);
    });
}

// The demo device of an edition: its features, its version, the family's
// controller id (01 to 0B, then 0D), its feature text.
constexpr char DemoUniqueId[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};
constexpr App::DemoValues demo(quint16 features, const int (&firmware)[3],
                               const FeatureSpelling &spelling)
{
    return {features, {firmware[0], firmware[1], firmware[2]}, nullptr, DemoUniqueId, &spelling};
}

// The demo devices' feature texts: the newer line's, and a fixed one of the
// 5.x line (which the plugin never puts on the demo port).
constexpr FeatureName DemoV58Names[] = {{TarvoProtocol::FeatureRescueBanks, "Rescue, Bankswitch"},
                                        {TarvoProtocol::FeatureTelemetry, "Telemetry"},
                                        {TarvoProtocol::FeatureTailMotor, "Tailmotor"},
                                        {TarvoProtocol::FeatureBeta, "Beta"}};
constexpr FeatureSpelling DemoV58Features = {"FennicV58App", DemoV58Names,
                                             int(std::size(DemoV58Names)), 0, nullptr};
constexpr FeatureName DemoV50Names[] = {
    {TarvoProtocol::FeatureRescueBanks,
     QT_TRANSLATE_NOOP("Fennicv50App", "Governor, ZezeduzoRaverov")}};
constexpr FeatureSpelling DemoV50Features = {"Fennicv50App", DemoV50Names,
                                             int(std::size(DemoV50Names)), 0, nullptr};

// The 5.x line from 5.1.6 on.
constexpr const char *TitlesV50[] = {
    QT_TRANSLATE_NOOP("Fennicv50App", "Control setup"),
    QT_TRANSLATE_NOOP("Fennicv50App", "Basic heli setup"),
    QT_TRANSLATE_NOOP("Fennicv50App", "Parameter setup"),
    QT_TRANSLATE_NOOP("Fennicv50App", "Backup and Presets"),
    QT_TRANSLATE_NOOP("Fennicv50App", "Analysis")};
// The shared device class's texts, in this class's context.
[[maybe_unused]] constexpr const char *SharedV50[] = {
    QT_TRANSLATE_NOOP("Fennicv50App", "Firmware update"),
    QT_TRANSLATE_NOOP("Fennicv50App", "unknown")};
constexpr auto PagesV50 =
    editionPages<Fennicv50App, Fennicv50ReceiverView, Fennicv50Wizard, Fennicv50ParameterView,
                 Fennicv50BackupRestoreView, FennicV50AnalyzeView>(TitlesV50, true);

// The newer line's edition: its texts stay in English in every language.
constexpr const char *TitlesV58[] = {"Control setup", "Basic heli setup", "Parameter setup",
                                     "Backup and Presets", "Analysis"};
constexpr auto PagesV58 =
    editionPages<FennicV58App, FennicV58ReceiverView, FennicV58Wizard, FennicV58ParameterView,
                 FennicV58BackupRestoreView, FennicV58AnalyzeView>(TitlesV58, false);

// The helicopter edition, never the demo device: it has no demo values.
constexpr const char *TitlesCorax[] = {
    QT_TRANSLATE_NOOP("CoraxT7v50App", "Control setup"),
    QT_TRANSLATE_NOOP("CoraxT7v50App", "Basic heli setup"),
    QT_TRANSLATE_NOOP("CoraxT7v50App", "Parameter setup"),
    QT_TRANSLATE_NOOP("CoraxT7v50App", "Backup and Presets"),
    QT_TRANSLATE_NOOP("CoraxT7v50App", "Analysis")};
[[maybe_unused]] constexpr const char *SharedCorax[] = {
    QT_TRANSLATE_NOOP("CoraxT7v50App", "Firmware update")};
constexpr auto PagesCorax =
    editionPages<CoraxT7v50App, CoraxT7v50ReceiverView, CoraxT7v50Wizard,
                 CoraxT7v50ParameterView, CoraxT7v50BackupRestoreView, CoraxT7v50AnalyzeView>(
        TitlesCorax, true);

// The family's lines, which recognition and the edition classes both read.
// The served firmware: the line's minor version from its first served
// patch on, as the FENNIC edition under the line's major version and as
// the CORAX T7 edition under the edition's own. The newer line's edition
// serves no firmware: the plugin makes it for the demo port only, where it
// shows rescue and banks, telemetry and governor and firmware 5.8.3.
constexpr Line Lines[] = {
    line<Fennicv50App>({{exactly(FennicProtocol::LineMajor), exactly(FennicProtocol::LineMinor),
                         from(FennicProtocol::FirstPatch)}},
                       {false, &editionStartPage<FennicV50Overview, Fennicv50App>,
                        App::pageTable(PagesV50),
                        demo(TarvoProtocol::FeatureRescueBanks, {5, 1, 6}, DemoV50Features)}),
    line<CoraxT7v50App>({{exactly(FennicProtocol::CoraxMajor), exactly(FennicProtocol::LineMinor),
                          from(FennicProtocol::FirstPatch)}},
                        // The edition's class lists no load progress of its
                        // own: the start page's loading screen follows the
                        // start-up load and the backup page's writes alone.
                        {false,
                         &editionStartPage<CoraxT7v50Overview, CoraxT7v50App,
                                           TarvoPageTable::LoadProgress::Unheard>,
                         App::pageTable(PagesCorax), {}}),
    line<FennicV58App>({},
                       {false, &editionStartPage<FennicV58Overview, FennicV58App>,
                        App::pageTable(PagesV58),
                        demo(TarvoProtocol::FeatureRescueBanks | TarvoProtocol::FeatureTelemetry
                                 | TarvoProtocol::FeatureGovernor,
                             {5, 8, 3}, DemoV58Features)}),
};

// Any other firmware opens as the FENNIC edition for its update only; one
// found in the bootloader opens as the FENNIC edition in recovery.
constexpr Family FennicRecognition = family(FennicProtocol::HardwareCode, Lines,
                                            forUpdateOnly<Fennicv50App>(),
                                            lineMaker<Fennicv50App>());

// Every edition lists its pages in the family's order (FennicApp::
// FennicPageOrder), which the family's rows are read from.
constexpr bool editionsAgree()
{
    for (const Line &row : Lines)
        if (!row.firmware.pages.follows(FennicApp::FennicPageOrder))
            return false;
    return true;
}
static_assert(editionsAgree(), "every Fennic edition lists its pages in the family's order");

// The device side reads the table through fennicFirmwareLines().
const Registration Registered(FennicRecognition);

} // namespace
