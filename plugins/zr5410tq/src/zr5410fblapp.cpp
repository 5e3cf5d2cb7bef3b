#include <ZR5410TQ/zr5410fblapp.h>

#include <ZR5410TQ/zr5410family.h>
#include <ZR5410TQ/zr5410governorview.h>
#include <ZR5410TQ/zr5410parameterview.h>
#include <ZR5410TQ/zr5410protocol.h>
#include <ZR5410TQ/zr5410receiverview.h>
#include <ZR5410TQ/zr5410views.h>
#include <ZR5410TQ/zr5410wizard.h>

#include <Tarvo/tarvostatusoverview.h>
#include <Tarvo/tarvorecognition.h>

#include <Velkor/velkorplugin.h>

#include <QDebug>

namespace {

using App = TarvoFblv50App;

// Firmware 5.1. The wizard, the parameter and the governor pages open only
// while the device's menus are accessible.
template <class Page>
constexpr App::PageMaker page = &App::makePage<Page, ZR5410FblV50App>;
constexpr App::PageEntry PagesV50[] = {
    {App::ControlPage, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Control setup"), true, false,
     page<ZR5410FblV50ReceiverView>},
    {App::ControlPage, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Basic heli setup"), true, true,
     page<ZR5410FblV50Wizard>},
    {App::ControlPage, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Parameter setup"), true, true,
     page<ZR5410FblV50ParameterView>},
    {App::GovernorPage, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Governor setup"), true, true,
     page<ZR5410FblV50GovernorView>},
    {App::BackupPage, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Backup and Presets"), true, false,
     page<ZR5410FblV50BackupRestoreView>},
    {App::AnalyzerPage, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Analyzation"), true, false,
     page<ZR5410Fblv50AnalyzeView>},
};
// Its demo device shows a text for its serial.
constexpr App::FirmwareLine LineV50 = {
    false,
    &App::makeStartPage<ZR5410FblV50Overview, ZR5410FblV50App>,
    App::pageTable(PagesV50),
    {ZR5410Protocol::DemoFeatures,
     {ZR5410Protocol::DemoVersion[0], ZR5410Protocol::DemoVersion[1],
      ZR5410Protocol::DemoVersion[2]},
     QT_TRANSLATE_NOOP("ZR5410FblV50App", "DEMO MODE"),
     nullptr,
     &ZR5410Protocol::DemoFeatureSpelling},
};

} // namespace

ZR5410FblApp::ZR5410FblApp(QObject *plugin, const QString &name, TQSerialPort *port,
                           quint16 sessionWord, bool recovery, bool updateOnly, const QIcon &icon,
                           const FirmwareLine &line)
    : TarvoFblv50App(qobject_cast<VelkorPlugin *>(plugin), name, port, sessionWord, recovery,
                     updateOnly, icon, line, ZR5410::family())
{
}

ZR5410FblApp::~ZR5410FblApp() = default;

void ZR5410FblApp::handleIdentification(const QByteArray &answer)
{
    if (applyIdentification(answer)) {
        sendRequest(TarvoProtocol::KindFeatures);
        return;
    }
    // Another controller answered on this line (or this one restarted):
    // nothing it reports may be taken for this device's. The words
    // themselves stay out of the log: the keep-alive answer derives from
    // them.
    qDebug() << "DeviceApp: identification of another session";
    loseConnection(badAnswerReason());
}

ZR5410FblV50App::ZR5410FblV50App(QObject *plugin, const QString &name, TQSerialPort *port,
                                 quint16 sessionWord, bool recovery, bool updateOnly,
                                 const QIcon &icon)
    : ZR5410FblApp(plugin, name, port, sessionWord, recovery, updateOnly, icon, LineV50)
{
    buildDevice();
}

ZR5410FblV50App::~ZR5410FblV50App() = default;

void ZR5410FblV50App::addViews(bool Recovery)
{
    ZR5410FblApp::addViews(Recovery);
}

void ZR5410FblV50App::addDemoDevice()
{
    ZR5410FblApp::addDemoDevice();
}

// Texts the shared Tarvo code shows in this class's context.
[[maybe_unused]] static const char *const SharedTexts[] = {
    QT_TRANSLATE_NOOP("ZR5410FblV50App", "Firmware update"),
    QT_TRANSLATE_NOOP("ZR5410FblV50App", "unknown")};

namespace {

using namespace TarvoRecognition;
using namespace ZR5410Protocol;

// The one served line, in every patch.
constexpr VersionRow ZR5410Lines[] = {
    {exactly(SupportedMajor), exactly(SupportedMinor), any(), "ZR5410FblV50App", false,
     &makeUpdatableLine<ZR5410FblV50App>},
};

// Any other firmware opens for its update only; one found in the
// bootloader opens in recovery.
constexpr Family ZR5410Recognition = family(
    HardwareCode, ZR5410Lines,
    {any(), any(), any(), "ZR5410FblV50App", true, &makeUpdatableLine<ZR5410FblV50App>},
    &makeUpdatableLine<ZR5410FblV50App>);

} // namespace

const TarvoRecognition::Family &zr5410FirmwareLines()
{
    return ZR5410Recognition;
}
