#include <Fennic/fennicanalyzeview.h>
#include <Fennic/fennicapp.h>
#include <Fennic/fennicoverview.h>
#include <Fennic/fennicparameterview.h>
#include <Fennic/fennicprotocol.h>
#include <Fennic/fennicreceiverviews.h>
#include <Fennic/fennicviews.h>
#include <Fennic/fennicwizard.h>

#include <Velkor/velkordevice.h>

#include <TQCom/tqserialport.h>

#include <TQCore/cortexserial.h>

// FennicApp -------------------------------------------------------------------

FennicApp::FennicApp(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                     quint16 deviceWord, bool recovery, bool updateOnly, const QIcon &icon,
                     Fennic::Edition edition)
    : TarvoFblv50App(plugin, name, port, deviceWord, recovery, icon, true,
                     Fennic::family(edition))
    , m_updateOnly(updateOnly && !recovery)
    , m_edition(edition)
{
}

FennicApp::~FennicApp() = default;

bool FennicApp::isUpdateOnly() const
{
    return m_updateOnly;
}

Fennic::Edition FennicApp::edition() const
{
    return m_edition;
}

bool FennicApp::onDemoPort(TQSerialPort *port)
{
    return port && port->name() == VelkorDevice::demoName();
}

void FennicApp::addEditionPages(const char *const (&titles)[5], PageMaker backupPage,
                                PageMaker analysisPage, PageMaker controlPage,
                                PageMaker wizardPage, PageMaker parameterPage)
{
    // An edition without its setup wizard yet says so plainly (no page
    // maker). The wizard and the parameter page work inside the device's
    // menus.
    const PageEntry pages[] = {
        {ControlPage, titles[0], true, false, controlPage},
        {ControlPage, titles[1], true, true, wizardPage},
        {ControlPage, titles[2], true, true, parameterPage},
        {BackupPage, titles[3], true, false, backupPage},
        {AnalyzerPage, titles[4], true, false, analysisPage},
    };
    // A device served for its update only lists the overview and the update
    // page, as one found in its bootloader.
    addPages(isRecovery() || m_updateOnly, pageTable(pages));
    // Every answered definition request counts, one dropped as unreadable
    // too, so that the start-up load always ends.
    QObject::connect(this, &TarvoFblv50App::definitionDropped, statusOverview(),
                     &TarvoStatusOverview::countDefinition);
}

void FennicApp::fillFennicDemo(const int (&firmware)[3], quint16 features,
                               const TarvoProtocol::FeatureSpelling &spelling)
{
    const QByteArray uid(FennicProtocol::DemoUniqueId, int(sizeof(FennicProtocol::DemoUniqueId)));
    fillDemo(features,
             QStringLiteral("%1.%2.%3").arg(firmware[0]).arg(firmware[1]).arg(firmware[2]),
             CortexSerial(uid, false).toString(true, false), spelling);
}

// Fennicv50App ------------------------------------------------------------------

Fennicv50App::Fennicv50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 deviceWord, bool recovery, bool updateOnly, const QIcon &icon)
    : FennicApp(plugin, name, port, deviceWord, recovery, updateOnly, icon, Fennic::Edition::V50)
{
    addViews(recovery);
    if (onDemoPort(port))
        addDemoDevice();
}

Fennicv50App::~Fennicv50App() = default;

TarvoStatusOverview *Fennicv50App::createStartPage(bool)
{
    return new FennicV50Overview(this, isRecovery(), isUpdateOnly());
}

void Fennicv50App::addViews(bool)
{
    static constexpr const char *titles[] = {
        QT_TRANSLATE_NOOP("Fennicv50App", "Control setup"),
        QT_TRANSLATE_NOOP("Fennicv50App", "Basic heli setup"),
        QT_TRANSLATE_NOOP("Fennicv50App", "Parameter setup"),
        QT_TRANSLATE_NOOP("Fennicv50App", "Backup and Presets"),
        QT_TRANSLATE_NOOP("Fennicv50App", "Analysis")};
    // The shared device class's texts, in this class's context.
    static constexpr const char *shared[] = {QT_TRANSLATE_NOOP("Fennicv50App", "Firmware update"),
                                             QT_TRANSLATE_NOOP("Fennicv50App", "unknown")};
    Q_UNUSED(shared)
    addEditionPages(titles, &makePage<Fennicv50BackupRestoreView, Fennicv50App>,
                    &makePage<FennicV50AnalyzeView, Fennicv50App>,
                    &makePage<Fennicv50ReceiverView, Fennicv50App>,
                    &makePage<Fennicv50Wizard, Fennicv50App>,
                    &makePage<Fennicv50ParameterView, Fennicv50App>);
}

void Fennicv50App::addDemoDevice()
{
    fillFennicDemo({5, 1, 6}, FennicProtocol::DemoV50FeatureWord, FennicProtocol::DemoV50Features);
}

// FennicV58App ------------------------------------------------------------------

FennicV58App::FennicV58App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 deviceWord, bool recovery, bool updateOnly, const QIcon &icon)
    : FennicApp(plugin, name, port, deviceWord, recovery, updateOnly, icon, Fennic::Edition::V58)
{
    addViews(recovery);
    if (onDemoPort(port))
        addDemoDevice();
}

FennicV58App::~FennicV58App() = default;

TarvoStatusOverview *FennicV58App::createStartPage(bool)
{
    return new FennicV58Overview(this, isRecovery(), isUpdateOnly());
}

void FennicV58App::addViews(bool)
{
    // This edition's texts stay in English in every language.
    static constexpr const char *titles[] = {"Control setup", "Basic heli setup",
                                             "Parameter setup", "Backup and Presets", "Analysis"};
    addEditionPages(titles, &makePage<FennicV58BackupRestoreView, FennicV58App>,
                    &makePage<FennicV58AnalyzeView, FennicV58App>,
                    &makePage<FennicV58ReceiverView, FennicV58App>,
                    &makePage<FennicV58Wizard, FennicV58App>,
                    &makePage<FennicV58ParameterView, FennicV58App>);
}

void FennicV58App::addDemoDevice()
{
    fillFennicDemo(FennicProtocol::DemoVersion, FennicProtocol::DemoFeatures,
                   FennicProtocol::DemoV58Features);
}

// CoraxT7v50App -----------------------------------------------------------------

CoraxT7v50App::CoraxT7v50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                             quint16 deviceWord, bool recovery, bool updateOnly,
                             const QIcon &icon)
    : FennicApp(plugin, name, port, deviceWord, recovery, updateOnly, icon,
                Fennic::Edition::CoraxT7)
{
    addViews(recovery);
}

CoraxT7v50App::~CoraxT7v50App() = default;

TarvoStatusOverview *CoraxT7v50App::createStartPage(bool)
{
    return new CoraxT7v50Overview(this, isRecovery());
}

void CoraxT7v50App::addViews(bool)
{
    static constexpr const char *titles[] = {
        QT_TRANSLATE_NOOP("CoraxT7v50App", "Control setup"),
        QT_TRANSLATE_NOOP("CoraxT7v50App", "Basic heli setup"),
        QT_TRANSLATE_NOOP("CoraxT7v50App", "Parameter setup"),
        QT_TRANSLATE_NOOP("CoraxT7v50App", "Backup and Presets"),
        QT_TRANSLATE_NOOP("CoraxT7v50App", "Analysis")};
    static constexpr const char *shared[] = {
        QT_TRANSLATE_NOOP("CoraxT7v50App", "Firmware update")};
    Q_UNUSED(shared)
    addEditionPages(titles, &makePage<CoraxT7v50BackupRestoreView, CoraxT7v50App>,
                    &makePage<CoraxT7v50AnalyzeView, CoraxT7v50App>,
                    &makePage<CoraxT7v50ReceiverView, CoraxT7v50App>,
                    &makePage<CoraxT7v50Wizard, CoraxT7v50App>,
                    &makePage<CoraxT7v50ParameterView, CoraxT7v50App>);
}

void CoraxT7v50App::addDemoDevice()
{
    // The helicopter edition is never the demo device: it fills in nothing.
}
