#include <Fennic/fennicanalyzeview.h>
#include <Fennic/fennicapp.h>
#include <Fennic/fennicoverview.h>
#include <Fennic/fennicparameterview.h>
#include <Fennic/fennicprotocol.h>
#include <Fennic/fennicreceiverviews.h>
#include <Fennic/fennicviews.h>
#include <Fennic/fennicwizard.h>

#include <Tarvo/tarvorecognition.h>

#include <type_traits>

namespace {

using App = TarvoFblv50App;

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
    return {{
        {App::ControlPage, titles[0], translated, false, &App::makePage<Control, Edition>},
        {App::ControlPage, titles[1], translated, true, &App::makePage<Wizard, Edition>},
        {App::ControlPage, titles[2], translated, true, &App::makePage<Parameters, Edition>},
        {App::BackupPage, titles[3], translated, false, &App::makePage<Backup, Edition>},
        {App::AnalyzerPage, titles[4], translated, false, &App::makePage<Analysis, Edition>},
    }};
}

// The start page of an edition: told whether the device was found in its
// bootloader and, where its form shows it, whether it was opened for its
// update only.
template <class Page, class Edition>
TarvoStatusOverview *editionStartPage(App *device, bool)
{
    auto *edition = static_cast<Edition *>(device);
    if constexpr (std::is_constructible_v<Page, Edition *, bool, bool>)
        return new Page(edition, device->isRecovery(), device->isUpdateOnly());
    else
        return new Page(edition, device->isRecovery());
}

// The demo device of an edition: its features, its version, the family's
// controller id, its feature text.
constexpr App::DemoValues demo(quint16 features, const int (&firmware)[3],
                               const TarvoProtocol::FeatureSpelling &spelling)
{
    return {features,
            {firmware[0], firmware[1], firmware[2]},
            nullptr,
            FennicProtocol::DemoUniqueId,
            &spelling};
}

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
constexpr App::FirmwareLine LineV50 = {
    false,
    &editionStartPage<FennicV50Overview, Fennicv50App>,
    App::pageTable(PagesV50),
    demo(FennicProtocol::DemoV50FeatureWord, {5, 1, 6}, FennicProtocol::DemoV50Features),
};

// The newer line's edition: its texts stay in English in every language.
constexpr const char *TitlesV58[] = {"Control setup", "Basic heli setup", "Parameter setup",
                                     "Backup and Presets", "Analysis"};
constexpr auto PagesV58 =
    editionPages<FennicV58App, FennicV58ReceiverView, FennicV58Wizard, FennicV58ParameterView,
                 FennicV58BackupRestoreView, FennicV58AnalyzeView>(TitlesV58, false);
constexpr App::FirmwareLine LineV58 = {
    false,
    &editionStartPage<FennicV58Overview, FennicV58App>,
    App::pageTable(PagesV58),
    demo(FennicProtocol::DemoFeatures, FennicProtocol::DemoVersion,
         FennicProtocol::DemoV58Features),
};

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
constexpr App::FirmwareLine LineCorax = {
    false,
    &editionStartPage<CoraxT7v50Overview, CoraxT7v50App>,
    App::pageTable(PagesCorax),
    {},
};

} // namespace

// FennicApp -------------------------------------------------------------------

FennicApp::FennicApp(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                     quint16 deviceWord, bool recovery, bool updateOnly, const QIcon &icon,
                     Fennic::Edition edition, const FirmwareLine &line)
    : TarvoFblv50App(plugin, name, port, deviceWord, recovery, updateOnly, icon, line,
                     Fennic::family(edition))
    , m_edition(edition)
{
}

FennicApp::~FennicApp() = default;

Fennic::Edition FennicApp::edition() const
{
    return m_edition;
}

// The editions ------------------------------------------------------------------

Fennicv50App::Fennicv50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 deviceWord, bool recovery, bool updateOnly, const QIcon &icon)
    : FennicApp(plugin, name, port, deviceWord, recovery, updateOnly, icon, Fennic::Edition::V50,
                LineV50)
{
    buildDevice();
}

Fennicv50App::~Fennicv50App() = default;

void Fennicv50App::addViews(bool Recovery)
{
    FennicApp::addViews(Recovery);
}

void Fennicv50App::addDemoDevice()
{
    FennicApp::addDemoDevice();
}

FennicV58App::FennicV58App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 deviceWord, bool recovery, bool updateOnly, const QIcon &icon)
    : FennicApp(plugin, name, port, deviceWord, recovery, updateOnly, icon, Fennic::Edition::V58,
                LineV58)
{
    buildDevice();
}

FennicV58App::~FennicV58App() = default;

void FennicV58App::addViews(bool Recovery)
{
    FennicApp::addViews(Recovery);
}

void FennicV58App::addDemoDevice()
{
    FennicApp::addDemoDevice();
}

CoraxT7v50App::CoraxT7v50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                             quint16 deviceWord, bool recovery, bool updateOnly,
                             const QIcon &icon)
    : FennicApp(plugin, name, port, deviceWord, recovery, updateOnly, icon,
                Fennic::Edition::CoraxT7, LineCorax)
{
    buildDevice();
}

CoraxT7v50App::~CoraxT7v50App() = default;

void CoraxT7v50App::addViews(bool Recovery)
{
    FennicApp::addViews(Recovery);
}

void CoraxT7v50App::addDemoDevice()
{
    FennicApp::addDemoDevice();
}

namespace {

using namespace TarvoRecognition;
using namespace FennicProtocol;

// The served firmware: the line's minor version from its first served
// patch on, as the FENNIC edition under the line's major version and as
// the CORAX T7 edition under the edition's own.
constexpr VersionRow FennicLines[] = {
    {exactly(LineMajor), exactly(LineMinor), from(FirstPatch), "Fennicv50App", false,
     &makeUpdatableLine<Fennicv50App>},
    {exactly(CoraxMajor), exactly(LineMinor), from(FirstPatch), "CoraxT7v50App", false,
     &makeUpdatableLine<CoraxT7v50App>},
};

// Any other firmware opens as the FENNIC edition for its update only; one
// found in the bootloader opens as the FENNIC edition in recovery.
constexpr Family FennicRecognition =
    family(HardwareCode, FennicLines,
           {any(), any(), any(), "Fennicv50App", true, &makeUpdatableLine<Fennicv50App>},
           &makeUpdatableLine<Fennicv50App>);

} // namespace

const TarvoRecognition::Family &fennicFirmwareLines()
{
    return FennicRecognition;
}
