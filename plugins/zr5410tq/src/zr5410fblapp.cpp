#include <ZR5410TQ/zr5410fblapp.h>

#include <ZR5410TQ/zr5410family.h>
#include <ZR5410TQ/zr5410governorview.h>
#include <ZR5410TQ/zr5410parameterview.h>
#include <ZR5410TQ/zr5410protocol.h>
#include <ZR5410TQ/zr5410receiverview.h>
#include <ZR5410TQ/zr5410views.h>
#include <ZR5410TQ/zr5410wizard.h>

#include <Tarvo/tarvostatusoverview.h>

#include <Velkor/velkorplugin.h>

#include <TQCom/tqserialport.h>

#include <QDebug>

#include <climits>

ZR5410FblApp::ZR5410FblApp(QObject *plugin, const QString &name, TQSerialPort *port,
                           quint16 sessionWord, bool recovery, const QIcon &icon)
    : TarvoFblv50App(qobject_cast<VelkorPlugin *>(plugin), name, port, sessionWord, recovery,
                     icon, true, ZR5410::family())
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
    : ZR5410FblApp(plugin, name, port, sessionWord, recovery, icon)
    , m_updateOnly(updateOnly && !recovery)
{
    addViews(recovery || m_updateOnly);
    // Every answered definition request counts, one dropped for its length
    // too, so that a load always ends.
    QObject::connect(this, &TarvoFblv50App::definitionDropped, statusOverview(),
                     &TarvoStatusOverview::countDefinition);
    if (recovery || m_updateOnly)
        statusOverview()->updateLoadingScreen(INT_MAX);
    if (port && port->name() == demoName())
        addDemoDevice();
}

ZR5410FblV50App::~ZR5410FblV50App() = default;

bool ZR5410FblV50App::isUpdateOnly() const
{
    return m_updateOnly;
}

void ZR5410FblV50App::addViews(bool Recovery)
{
    // The wizard, the parameter and the governor pages open only while the
    // device's menus are accessible.
    static constexpr PageEntry pages[] = {
        {ControlPage, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Control setup"), true, false,
         &makePage<ZR5410FblV50ReceiverView, ZR5410FblV50App>},
        {ControlPage, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Basic heli setup"), true, true,
         &makePage<ZR5410FblV50Wizard, ZR5410FblV50App>},
        {ControlPage, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Parameter setup"), true, true,
         &makePage<ZR5410FblV50ParameterView, ZR5410FblV50App>},
        {GovernorPage, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Governor setup"), true, true,
         &makePage<ZR5410FblV50GovernorView, ZR5410FblV50App>},
        {BackupPage, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Backup and Presets"), true, false,
         &makePage<ZR5410FblV50BackupRestoreView, ZR5410FblV50App>},
        {AnalyzerPage, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Analyzation"), true, false,
         &makePage<ZR5410Fblv50AnalyzeView, ZR5410FblV50App>},
    };
    addPages(Recovery, pageTable(pages));
}

void ZR5410FblV50App::addDemoDevice()
{
    const int *v = ZR5410Protocol::DemoVersion;
    fillDemo(ZR5410Protocol::DemoFeatures, QStringLiteral("%1.%2.%3").arg(v[0]).arg(v[1]).arg(v[2]),
             tr("DEMO MODE"), ZR5410Protocol::DemoFeatureSpelling);
}

TarvoStatusOverview *ZR5410FblV50App::createStartPage(bool recovery)
{
    return new ZR5410FblV50Overview(this, recovery);
}

bool ZR5410FblV50App::loadsPages() const
{
    return !m_updateOnly;
}

// Texts the shared Tarvo code shows in this class's context.
[[maybe_unused]] static const char *const SharedTexts[] = {
    QT_TRANSLATE_NOOP("ZR5410FblV50App", "Firmware update"),
    QT_TRANSLATE_NOOP("ZR5410FblV50App", "unknown")};
