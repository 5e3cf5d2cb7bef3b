#include "zr5410lines.h"

#include <ZR5410TQ/zr5410fblapp.h>
#include <ZR5410TQ/zr5410governorview.h>
#include <ZR5410TQ/zr5410parameterview.h>
#include <ZR5410TQ/zr5410protocol.h>
#include <ZR5410TQ/zr5410receiverview.h>
#include <ZR5410TQ/zr5410views.h>
#include <ZR5410TQ/zr5410wizard.h>

#include <Tarvo/tarvopagetable.h>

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
     page<ZR5410FblV50ReceiverView, App::ControlPage>},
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
// Its demo device shows a text for its serial.
constexpr App::FirmwareLine LineV50 = {
    false,
    &TarvoPageTable::startPage<ZR5410FblV50Overview, ZR5410FblV50App>,
    App::pageTable(PagesV50),
    {ZR5410Protocol::DemoFeatures,
     {ZR5410Protocol::DemoVersion[0], ZR5410Protocol::DemoVersion[1],
      ZR5410Protocol::DemoVersion[2]},
     QT_TRANSLATE_NOOP("ZR5410FblV50App", "DEMO MODE"),
     nullptr,
     &ZR5410Protocol::DemoFeatureSpelling},
};

} // namespace

namespace ZR5410Lines {

const TarvoFblv50App::FirmwareLine &v50()
{
    return LineV50;
}

} // namespace ZR5410Lines
