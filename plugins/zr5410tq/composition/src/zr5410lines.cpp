#include <ZR5410TQ/zr5410fblapp.h>
#include <ZR5410TQ/zr5410governorview.h>
#include <ZR5410TQ/zr5410parameterview.h>
#include <ZR5410TQ/zr5410protocol.h>
#include <ZR5410TQ/zr5410receiverview.h>
#include <ZR5410TQ/zr5410views.h>
#include <ZR5410TQ/zr5410wizard.h>

#include <Tarvo/tarvopagetable.h>
#include <Tarvo/tarvorecognition.h>

using namespace TarvoRecognition;

namespace {

using App = TarvoFblv50App;
using Kind = App::PageKind;

// Firmware 5.1. The wizard, the parameter and the governor pages open only
// while the device's menus are accessible.
template <class Page, VelkorPageHost::Heard Hears>
constexpr App::PageMaker page = &TarvoPageTable::page<Page, Hears, ZR5410FblV50App>;
template <class Page>
constexpr App::PageMaker backupPage = &TarvoPageTable::backupPage<Page, ZR5410FblV50App>;
constexpr App::PageEntry PagesV50[] = {
    {Kind::Control, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Control setup"), true, false,
     page<ZR5410FblV50ReceiverView, App::ReceiverPage>},
    {Kind::Wizard, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Basic heli setup"), true, true,
     page<ZR5410FblV50Wizard, App::ControlPage>},
    {Kind::Parameter, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Parameter setup"), true, true,
     page<ZR5410FblV50ParameterView, App::ControlPage>},
    {Kind::Governor, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Governor setup"), true, true,
     page<ZR5410FblV50GovernorView, App::GovernorPage>},
    {Kind::Backup, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Backup and Presets"), true, false,
     backupPage<ZR5410FblV50BackupRestoreView>},
    {Kind::Analyzer, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Analyzation"), true, false,
     page<ZR5410Fblv50AnalyzeView, App::AnalyzerPage>},
};

// The demo device names its rescue and banks bit by the governor and the
// rescue function together.
constexpr TarvoProtocol::FeatureName DemoFeatureNames[] = {
    {TarvoProtocol::FeatureRescueBanks, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Governor")},
    {TarvoProtocol::FeatureRescueBanks, QT_TRANSLATE_NOOP("ZR5410FblV50App", "ZezeduzoRaverov")}};
constexpr TarvoProtocol::FeatureSpelling DemoFeatureSpelling = {
    "ZR5410FblV50App", DemoFeatureNames, int(std::size(DemoFeatureNames)), 0, nullptr};

// The controller's one line, which recognition and the line class both
// read: firmware 5.1 in every patch. Its demo device shows firmware 5.1.3
// and a text for its serial.
constexpr Line Lines[] = {
    line<ZR5410FblV50App>(
        {{exactly(ZR5410Protocol::SupportedMajor), exactly(ZR5410Protocol::SupportedMinor), any()}},
        {false,
         &TarvoPageTable::startPage<ZR5410FblV50Overview, ZR5410FblV50App>,
         App::pageTable(PagesV50),
         {ZR5410Protocol::DemoFeatures,
          {5, 1, 3},
          QT_TRANSLATE_NOOP("ZR5410FblV50App", "DEMO MODE"),
          nullptr,
          &DemoFeatureSpelling}}),
};

// Any other firmware opens for its update only; one found in the
// bootloader opens in recovery.
constexpr Family ZR5410Recognition = family(ZR5410Protocol::HardwareCode, Lines,
                                            forUpdateOnly<ZR5410FblV50App>(),
                                            lineMaker<ZR5410FblV50App>());

// The device side reads the table through zr5410FirmwareLines().
const Registration Registered(ZR5410Recognition);

} // namespace
