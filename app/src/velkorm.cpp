#include "velkorm.h"

#include "appsettings.h"
#include "connectwindow.h"
#include "devicewindow.h"
#include "languageconfig.h"
#include "mainwindow.h"
#include "mainwindowv2.h"
#include "orchestrator.h"
#include "programstyle.h"
#include "stylepalette.h"

#include <Ampwatch/ampwatchgui.h>
#include <TQCom/updater.h>
#include <TQWidgets/tqaccessible.h>
#include <TQWidgets/tqmessages.h>

#include <Velkor/velkorview.h>

#include <algorithm>
#include <limits>

#include <errno.h>
#include <string.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

namespace {
// The catalogues of the translators, in the order of the translators.
const char *const TranslatorNames[7] = {"qtbase",      "qtconnectivity", "qtserialport", "velkorm",
                                        "dvnetclient", "tqwidgets",      "ampwatch"};

// The program's catalogues; the libraries that ship their own keep them in
// the common folder.
const char ProgramTranslations[] = ":/VelkorTranslations/Resources/translations";
const char LibraryTranslations[] = ":/Resources/Translations";

const char ProductKey[] = "VelkorM_WIN";
constexpr int UpdateTimeoutMs = 5000;

// A stored number, or -1 when the value is missing or not a number.
qint64 storedNumber(const QVariant &value)
{
    if (!value.isValid())
        return -1;
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    return ok ? number : -1;
}

// The first parts of the locale's UI languages, as given and in lower case
// ("de" for "de-AT").
QStringList languageParts(const QLocale &locale)
{
    QStringList parts;
    for (const QString &language : locale.uiLanguages()) {
        int end = 0;
        while (end < language.size() && language.at(end) != QLatin1Char('-') && language.at(end) != QLatin1Char('_'))
            ++end;
        parts << language.left(end) << language.left(end).toLower();
    }
    return parts;
}

// Whether the catalogue folders, listed as `files`, can hold a catalogue
// that QTranslator's search for `name` finds: it tries
// name_<language>[_<territory>...][.qm] for each UI language of the locale
// (as given and in lower case), cutting territories off from the right, and
// last name_ and name. Every such file name but the last two starts with
// name_ and the first part of a UI language. The search itself asks every
// library's resources for each candidate; one listing rules most of them out.
bool mayHoldCatalogue(const QStringList &files, const QString &name, const QStringList &languageParts)
{
    const QString stem = name + QLatin1Char('_');
    for (const QString &file : files) {
        if (file == name || file == stem)
            return true;
        if (!file.startsWith(stem))
            continue;
        for (const QString &part : languageParts) {
            if (file.midRef(stem.size()).startsWith(part))
                return true;
        }
    }
    return false;
}

// The system's reason for a failed open, inside a sentence of ours that
// brings its own full stop.
QString withoutFullStop(QString reason)
{
    reason = reason.trimmed();
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

// The interface a run starts with: the serial adapter ('u'), or the demo
// mode ('d'), which is only ever stored by hand and is how a real
// installation reaches it. Any other stored value, the Bluetooth interface
// ('b', whose ports this build does not list) included, would leave the
// port list empty with nothing in the program to change it back: it is
// read as the serial adapter, and stays stored for the build that wrote it.
char startInterface(const QVariant &stored)
{
    if (!stored.isValid())
        return 'u';
    const qint64 code = storedNumber(stored);
    if (code == 'u' || code == 'd')
        return char(code);
    qWarning("The stored interface \"%s\" is not one this build offers; the serial adapter is used",
             qUtf8Printable(stored.toString()));
    return 'u';
}

#ifdef Q_OS_LINUX
// Whether a port could not be opened for want of rights. Qt words that
// failure (EACCES) itself, "Permission denied", whatever the language of
// the system; the C library's own words are taken as well.
bool deniedForWantOfRights(const QString &reason)
{
    const QString denied = QString::fromLocal8Bit(strerror(EACCES));
    return reason == QLatin1String("Permission denied") || reason == denied;
}
#endif

bool isUsableFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}
} // namespace

VelkorM::VelkorM(QObject *parent)
    : QObject(parent)
    , m_plugins{new ZR5410Plugin(this), new ZR5400Plugin(this), new BrenicPlugin(nullptr),
                new TarvoPlugin(this), new PelPlugin(nullptr), new FennicPlugin(this),
                new ZephlinkPlugin(this, false)}
{
    // The buttons of every window take an assistive technology's Press and
    // Toggle as the click the windows and pages act on.
    TQAccessible::install();
    {
        const QVariant language = VelkorSettings::value(QStringLiteral("language"));
        const QLocale stored(language.toString());
        if (language.type() == QVariant::String && stored.language() != QLocale::C) {
            setUiLanguage(stored);
        } else {
            const QStringList languages = QLocale::system().uiLanguages();
            setUiLanguage(languages.isEmpty() ? QLocale::system() : QLocale(languages.first()));
        }
    }
    readStartSettings();

    m_connectWindow = new ConnectWindow(nullptr);
    Orchestrator *orchestrator = Orchestrator::instance();
    connect(m_connectWindow, &ConnectWindow::connectRequested, this,
            qOverload<int, VelkorDevice::DeviceType>(&VelkorM::connectDevice));
    connect(m_connectWindow, &ConnectWindow::discoverRequested, this, &VelkorM::discoverPorts);
    connect(m_connectWindow, &ConnectWindow::showLanguageConfig, this, &VelkorM::showLanguageConfig);
    connect(m_connectWindow, &ConnectWindow::showAmpwatchGui, this, &VelkorM::showAmpwatchGui);
    connect(orchestrator, &Orchestrator::portDiscovered, this, &VelkorM::portDiscovered);
    connect(orchestrator, &Orchestrator::portDiscoveryFinished, this, &VelkorM::portDiscoveryFinished);
    connect(orchestrator, &Orchestrator::deviceDiscovered, this, &VelkorM::deviceDiscovered);
    connect(orchestrator, &Orchestrator::deviceLocked, this, &VelkorM::lockDevice);
    connect(orchestrator, &Orchestrator::deviceLost, this, &VelkorM::deviceLost);
    connect(orchestrator, &Orchestrator::finished, this, &VelkorM::discoveryFinished);

    m_connectWindow->setWindowModality(Qt::ApplicationModal);
    m_connectWindow->show();

    switchSysInterface(startInterface(VelkorSettings::value(QStringLiteral("sys_interface"))));

    // Asked in the background once the window is up: the answer shows the
    // notice when it comes.
    QTimer::singleShot(0, this, &VelkorM::startUpdateCheck);
}

void VelkorM::startUpdateCheck()
{
    auto *updater = new Updater(this);
    connect(updater, &Updater::updateChecked, this, [this, updater](bool newer) {
        updateChecked(newer);
        updater->deleteLater();
    });
    updater->checkForUpdateAsync(VelkorVersion::Major, VelkorVersion::Minor, VelkorVersion::Patch,
                                 QString::fromLatin1(ProductKey), UpdateTimeoutMs);
}

void VelkorM::readStartSettings()
{
    // Values of the wrong type or out of range fall back to the defaults.
    const qint64 size = storedNumber(VelkorSettings::value(QStringLiteral("font_size")));
    const qint64 color = storedNumber(VelkorSettings::value(QStringLiteral("display_color")));
    uint startSize = 0;
    char startColor = 0;
    if (size >= 0 && color >= 0) {
        startSize = size <= 2 ? uint(size) : 0;
        startColor = color <= 1 ? char(color) : 0;
    }
    switchStyle(startSize, startColor);

    const QString stored = VelkorSettings::value(QStringLiteral("storage_path")).toString();
    if (isUsableFolder(stored)) {
        m_storagePath = stored;
    } else {
        m_storagePath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(m_storagePath);
    }
}

VelkorM::~VelkorM()
{
    // A stand-in window still open at the end goes with the controller
    // rather than outliving it unowned.
    delete m_languageConfig.data();
    delete m_ampwatchGui.data();
    delete m_connectWindow;
    m_connectWindow = nullptr;
    delete m_deviceWindow;
    m_deviceWindow = nullptr;
    m_device = nullptr;
    // The plugins own the devices, and a device may still use its port
    // worker while it goes: they go before the orchestrator ends the workers.
    Orchestrator::instance()->removePlugins();
    while (!m_plugins.isEmpty())
        delete m_plugins.takeLast();
    const QList<ZephlinkPlugin *> freshAdapters = findChildren<ZephlinkPlugin *>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(freshAdapters);
    Orchestrator::destroyInstance();
    for (QTranslator &translator : m_translators)
        QCoreApplication::removeTranslator(&translator);
}

QList<int> VelkorM::pluginOrder(QList<int> list) const
{
    QList<const VelkorPlugin *> devicePlugins;
    for (const VelkorPlugin *plugin : m_plugins) {
        if (plugin->traits().connectPlace > 0)
            devicePlugins.append(plugin);
    }
    std::stable_sort(devicePlugins.begin(), devicePlugins.end(),
                     [](const VelkorPlugin *a, const VelkorPlugin *b) {
                         return a->traits().connectPlace < b->traits().connectPlace;
                     });
    for (const VelkorPlugin *plugin : qAsConst(devicePlugins))
        list << plugin->traits().deviceType;

    qint64 last = storedNumber(VelkorSettings::value(QStringLiteral("lastDevice")));
    // A type a plugin's devices report besides its own counts as the
    // plugin's.
    for (const VelkorPlugin *plugin : m_plugins) {
        if (plugin->traits().reportedAlso != 0 && last == plugin->traits().reportedAlso)
            last = plugin->traits().deviceType;
    }
    if (last >= 0 && last <= std::numeric_limits<int>::max() && list.contains(int(last))) {
        list.removeAll(int(last));
        list.prepend(int(last));
    }
    return list;
}

VelkorPlugin *VelkorM::memberPlugin(int deviceType) const
{
    // No type is no family's.
    if (deviceType == VelkorDevice::AnyDeviceType)
        return nullptr;
    for (VelkorPlugin *plugin : m_plugins) {
        if (plugin->traits().deviceType == deviceType)
            return plugin;
    }
    return nullptr;
}

QList<VelkorPlugin *> VelkorM::plugins() const
{
    return m_plugins;
}

VelkorPlugin *VelkorM::demoPlugin(DEMOMODE mode) const
{
    if (mode == DemoOff)
        return nullptr;
    for (VelkorPlugin *plugin : m_plugins) {
        if (plugin->traits().demoMode == int(mode))
            return plugin;
    }
    return nullptr;
}

bool VelkorM::opensSecondWindow(int deviceType) const
{
    for (const VelkorPlugin *plugin : m_plugins) {
        if (plugin->traits().secondWindowType != 0 && plugin->traits().secondWindowType == deviceType)
            return true;
    }
    return false;
}

void VelkorM::registerPlugins(const QList<int> &types)
{
    for (const int type : types) {
        if (VelkorPlugin *plugin = memberPlugin(type))
            Orchestrator::instance()->addPlugin(plugin);
    }
}

ConnectWindow *VelkorM::connectWindow() const { return m_connectWindow; }
QMainWindow *VelkorM::deviceWindow() const { return m_deviceWindow; }
VelkorDevice *VelkorM::currentDevice() const { return m_device; }
LanguageConfig *VelkorM::languageConfig() const { return m_languageConfig; }
AmpwatchGui *VelkorM::ampwatchGui() const { return m_ampwatchGui; }
QString VelkorM::storagePath() const { return m_storagePath; }
QString VelkorM::lockText() const { return m_lockText; }
uint VelkorM::fontSize() const { return m_fontSize; }
char VelkorM::colorScheme() const { return m_colorScheme; }
VelkorM::DEMOMODE VelkorM::demoMode() const { return m_demoMode; }
TQSerialPort::PortType VelkorM::portType() const { return m_portType; }
QLocale VelkorM::locale() const { return m_locale; }

void VelkorM::updateChecked(bool newer)
{
    if (newer && m_connectWindow)
        m_connectWindow->updateAvailable();
}

void VelkorM::setUiLanguage(QLocale locale)
{
    m_locale = locale;
    // Rewriting an unchanged value would only cost a file write at start.
    if (VelkorSettings::value(QStringLiteral("language")).toString() != locale.bcp47Name())
        VelkorSettings::setValue(QStringLiteral("language"), locale.bcp47Name());
    // Both folders are listed once for the seven catalogues; a catalogue
    // the listing cannot hold is not searched for (English has none).
    const QStringList files =
        QDir(QString::fromLatin1(ProgramTranslations)).entryList(QDir::Files, QDir::Unsorted)
        + QDir(QString::fromLatin1(LibraryTranslations)).entryList(QDir::Files, QDir::Unsorted);
    const QStringList parts = languageParts(locale);
    for (int i = 0; i < 7; ++i) {
        const QString name = QString::fromLatin1(TranslatorNames[i]);
        if (mayHoldCatalogue(files, name, parts))
            switchTranslator(locale, m_translators[i], name);
        else
            QCoreApplication::removeTranslator(&m_translators[i]);
    }
    Orchestrator::instance()->setLocale(locale);
}

void VelkorM::switchTranslator(QLocale locale, QTranslator &translator, QString filename)
{
    QCoreApplication::removeTranslator(&translator);
    const bool loaded =
        translator.load(locale, filename, QStringLiteral("_"), QString::fromLatin1(ProgramTranslations))
        || translator.load(locale, filename, QStringLiteral("_"), QString::fromLatin1(LibraryTranslations));
    if (loaded)
        QCoreApplication::installTranslator(&translator);
}

void VelkorM::switchStyle(uint msize, char color)
{
    QString name = msize == 1   ? QStringLiteral("stylesheet_medium")
                   : msize == 2 ? QStringLiteral("stylesheet_large")
                                : QStringLiteral("stylesheet_small");
    if (color != 0)
        name += QStringLiteral("_bright");
    QFile sheet(QStringLiteral(":/Style/Resources/style/") + name + QStringLiteral(".css"));
    if (!sheet.open(QIODevice::ReadOnly))
        return;
    applyStylePalette(color);
    applyProgramStyleSheet(QString::fromUtf8(sheet.readAll()));
    m_fontSize = msize;
    m_colorScheme = color;
}

void VelkorM::switchSysInterface(char sysInt)
{
    m_connectWindow->setInterface(sysInt);
    switch (sysInt) {
    case 'b':
        m_portType = TQSerialPort::BLEPortType;
        m_demoMode = DemoOff;
        m_connectWindow->demoActive(false);
        break;
    case 'd':
        m_demoMode = DemoBrenic;
        m_connectWindow->demoActive(true);
        break;
    case 'u':
        m_portType = TQSerialPort::COMPortType;
        m_demoMode = DemoOff;
        m_connectWindow->demoActive(false);
        break;
    default:
        break;
    }
}

void VelkorM::switchFontSize(uint m_size)
{
    switchStyle(m_size, m_colorScheme);
}

void VelkorM::changeColorScheme(char color)
{
    switchStyle(m_fontSize, color);
}

void VelkorM::changeStoragePath(QString path)
{
    m_storagePath = path;
    emit storagePathChanged(path);
}

void VelkorM::discoverPorts()
{
    Orchestrator::instance()->discoverPorts(m_portType);
}

void VelkorM::portDiscovered(PortListEntry *entry)
{
    Q_UNUSED(entry)
    m_connectWindow->showStatus([] { return tr("Port detected..."); });
}

void VelkorM::portDiscoveryFinished()
{
    m_connectWindow->setPortList(freePortNames(Orchestrator::instance()->portList()));
    m_connectWindow->discoveryFinished();
    m_connectWindow->showStatus([] { return tr("Discovery finished."); });
    // A listing re-enables the port controls, which the demo display keeps
    // off.
    if (m_demoMode != DemoOff)
        m_connectWindow->demoActive(true);
}

void VelkorM::connectDevice(int index, VelkorDevice::DeviceType Device)
{
    Orchestrator *orchestrator = Orchestrator::instance();
    // A lock reported by an earlier run says nothing about this one.
    m_lockText.clear();
    QList<PortListEntry> ports = orchestrator->portList();
    for (int position = 0; position < ports.size(); ++position)
        ports[position].setBlocked(position != index);
    // What the ports met before says nothing about this run.
    orchestrator->forgetOpenFailures();
    m_runShowedDevice = false;
    orchestrator->removePlugins();
    releaseRunAdapter();

    const VelkorPlugin *asked = memberPlugin(Device);
    if (asked && asked->traits().adapter) {
        // The adapter-configuration button: a fresh adapter plugin alone.
        m_runAdapter = new ZephlinkPlugin(this, false);
        orchestrator->addPlugin(m_runAdapter);
    } else {
        QList<int> types;
        if (const VelkorPlugin *demo = demoPlugin(m_demoMode)) {
            types << demo->traits().deviceType;
        } else {
            // A fresh adapter plugin first, then the member adapter plugins
            // and the device plugins.
            m_runAdapter = new ZephlinkPlugin(this, true);
            orchestrator->addPlugin(m_runAdapter);
            for (const VelkorPlugin *plugin : qAsConst(m_plugins)) {
                if (plugin->traits().adapter)
                    types << plugin->traits().deviceType;
            }
            types = pluginOrder(types);
        }
        registerPlugins(types);
    }

    orchestrator->startDiscovery(true, m_demoMode != DemoOff);
    if (m_demoMode != DemoOff)
        orchestrator->stopDiscovery();
}

void VelkorM::connectDevice(int index)
{
    connectDevice(index, VelkorDevice::AnyDeviceType);
}

void VelkorM::showLanguageConfig()
{
    if (m_languageConfig)
        return;
    auto *window = new LanguageConfig(m_storagePath, nullptr);
    m_languageConfig = window;
    window->resize(m_connectWindow->size());
    connect(window, &LanguageConfig::changeLanguage, this, &VelkorM::setUiLanguage);
    connect(window, &LanguageConfig::closeLanguageConfig, this, &VelkorM::showConnectWindow);
    connect(window, &LanguageConfig::changeFontSize, this, &VelkorM::switchFontSize);
    connect(window, &LanguageConfig::changeSysInterface, this, &VelkorM::switchSysInterface);
    connect(window, &LanguageConfig::changeColorScheme, this, &VelkorM::changeColorScheme);
    connect(window, &LanguageConfig::changeStoragePath, this, &VelkorM::changeStoragePath);
    window->show();
    m_connectWindow->hide();
}

void VelkorM::showAmpwatchGui()
{
    if (m_ampwatchGui)
        return;
    auto *window = new AmpwatchGui(nullptr);
    m_ampwatchGui = window;
    window->resize(m_connectWindow->size());
    connect(window, &AmpwatchGui::closeAmpwatchGui, this, &VelkorM::showConnectWindow);
    connect(this, &VelkorM::storagePathChanged, window, &AmpwatchGui::changeStoragePath);
    emit storagePathChanged(m_storagePath);
    window->show();
    m_connectWindow->hide();
}

void VelkorM::closeStandIn(QWidget *window)
{
    if (!window)
        return;
    window->hide();
    disconnect(window, nullptr, this, nullptr);
    disconnect(this, nullptr, window, nullptr);
    // The window's own signal may be what brought us here.
    window->deleteLater();
}

void VelkorM::releaseRunAdapter()
{
    if (!m_runAdapter || (m_device && m_device->plugin() == m_runAdapter))
        return;
    // Its translators leave the application with it. Its own report may be
    // what brought us here.
    m_runAdapter->deleteLater();
    m_runAdapter = nullptr;
}

void VelkorM::showConnectWindow()
{
    closeStandIn(m_languageConfig);
    m_languageConfig = nullptr;
    closeStandIn(m_ampwatchGui);
    m_ampwatchGui = nullptr;
    m_connectWindow->show();
}

void VelkorM::deviceDiscovered(VelkorDevice *device)
{
    Orchestrator *orchestrator = Orchestrator::instance();
    orchestrator->stopDiscovery();
    if (!device) {
        // An adapter that passes the line through: run the device plugins
        // alone.
        releaseRunAdapter();
        orchestrator->removePlugins();
        registerPlugins(pluginOrder({}));
        orchestrator->startDiscovery(true, false);
        return;
    }
    if (m_device)
        return;

    m_device = device;
    m_runShowedDevice = true;
    releaseRunAdapter();
    const int type = device->type();
    if (opensSecondWindow(type))
        m_deviceWindow = new MainWindowV2;
    else
        m_deviceWindow = new MainWindow;
    connect(this, &VelkorM::deviceFound, static_cast<DeviceWindow *>(m_deviceWindow), &DeviceWindow::setDevice);
    connect(this, &VelkorM::storagePathChanged, device, &VelkorDevice::storagePathChanged);
    emit deviceFound(device);
    emit storagePathChanged(m_storagePath);

    m_deviceWindow->resize(m_connectWindow->size());
    m_deviceWindow->show();
    m_connectWindow->hide();

    QSettings &settings = appSettings();
    settings.beginGroup(QLatin1String(VelkorSettings::Group));
    settings.setValue(QStringLiteral("lastDevice"), type);
    settings.setValue(QStringLiteral("lastPort"), m_connectWindow->currentPortText());
    settings.endGroup();
    settings.sync();
}

void VelkorM::deviceLost(VelkorDevice *device)
{
    if (!device || device != m_device)
        return;
    // Read before the device lets its port go and is deleted.
    const VelkorDevice::Loss loss = device->loss();
    // The device and its pages stay until the window has let them go,
    // however late that is.
    device->holdDeletion();
    const QPointer<VelkorDevice> held(device);
    if (m_demoMode == DemoOff)
        device->disconnect();
    else
        device->deleteLater();
    m_device = nullptr;
    releaseRunAdapter();
    disconnect(this, nullptr, device, nullptr);

    // The loss may come from inside the event loop of a question or box
    // that the window or one of its pages has open (the line lost while the
    // user reads it): the box closes unanswered, and the window, its pages
    // and the device stay until the handler that opened it has returned;
    // then the window goes and the connect window tells the loss.
    QList<QWidget *> owners{m_deviceWindow};
    for (VelkorView *page : device->views())
        owners.append(page);
    VelkorDevice::rejectDialogs(owners);
    const QPointer<QMainWindow> window(m_deviceWindow);
    VelkorDevice::whenDialogsClosed(owners, this, [this, window, loss, held] {
        closeDeviceWindow(window, loss);
        if (held)
            held->releaseDeletion();
    });
}

void VelkorM::closeDeviceWindow(QMainWindow *window, const VelkorDevice::Loss &loss)
{
    if (!window)
        return;
    if (window != m_deviceWindow) {
        // Another device's window has come meanwhile: this one goes alone.
        disconnect(this, nullptr, window, nullptr);
        static_cast<DeviceWindow *>(window)->setDevice(nullptr);
        window->hide();
        window->deleteLater();
        return;
    }
    emit deviceFound(nullptr);
    disconnect(this, nullptr, window, nullptr);

    m_connectWindow->clearConnectStatus();
    m_connectWindow->show();
    window->hide();
    // The loss may be reported from inside the window's own close handling.
    window->deleteLater();
    m_deviceWindow = nullptr;
    m_connectWindow->disconnected();
    // The demo mode stays until the interface is changed: the window offers
    // the demo connect again.
    if (m_demoMode != DemoOff)
        m_connectWindow->demoActive(true);
    if (!VelkorDevice::lossReport(loss).isEmpty())
        tellLoss(loss);
}

void VelkorM::tellLoss(const VelkorDevice::Loss &loss)
{
    // The status keeps it until the user goes on, in the language of the
    // moment; the box makes sure it is read. The box opens from the event
    // loop: the loss is reported from inside the device's own handling of
    // its line.
    m_connectWindow->showStatus([loss] { return VelkorDevice::lossReport(loss); });
    const QString report = VelkorDevice::lossReport(loss);
    const QPointer<ConnectWindow> window(m_connectWindow);
    const QString title = tr("Controller disconnected");
    QTimer::singleShot(0, m_connectWindow, [window, title, report] {
        if (window)
            TQMessages::show(window, QMessageBox::Warning, title, report);
    });
}

void VelkorM::discoveryFinished()
{
    releaseRunAdapter();
    // A device shown in this run ends it for the user; when it has been
    // lost meanwhile, the status tells that loss and keeps it.
    if (m_device || m_runShowedDevice)
        return;
    m_connectWindow->disconnected();
    // The demo display ignores disconnected(); offer the demo connect again.
    if (m_demoMode != DemoOff)
        m_connectWindow->demoActive(true);

    // "No device found." is for a port that opened and did not answer. A
    // port that could not be opened says why, in the system's words, one
    // line for each; when no port of the run opened, that is all it says.
    // Most first-time users on Linux meet a port they may not open: the
    // window then also says how to be let in, once.
    Orchestrator *orchestrator = Orchestrator::instance();
    const QList<Orchestrator::OpenFailure> failures = orchestrator->openFailures();
    const bool someOpened = failures.isEmpty() || orchestrator->listPorts().size() > failures.size();
    const bool locked = !m_lockText.isEmpty();
    bool denied = false;
#ifdef Q_OS_LINUX
    for (const Orchestrator::OpenFailure &failure : failures)
        denied = denied || deniedForWantOfRights(failure.reason);
#endif
    m_connectWindow->showStatus([failures, someOpened, locked, denied] {
        QStringList lines;
        if (locked)
            lines << tr("Wrong pin code!");
        else if (someOpened)
            lines << tr("No device found.");
        for (const Orchestrator::OpenFailure &failure : failures)
            lines << tr("The port %1 could not be opened: %2.").arg(failure.port, withoutFullStop(failure.reason));
        if (denied)
            lines << tr("Only members of the group \"dialout\" may open serial ports. Add yourself "
                        "with \"sudo usermod -aG dialout $USER\", then log out and in again.");
        return lines.join(QLatin1Char('\n'));
    });
}

void VelkorM::toggleDemoActive(VelkorM::DEMOMODE DemoMode)
{
    m_demoMode = DemoMode;
    m_connectWindow->demoActive(DemoMode != DemoOff);
}

void VelkorM::lockDevice(QString text)
{
    Orchestrator::instance()->stopDiscovery();
    m_lockText = text;
    discoveryFinished();
}
