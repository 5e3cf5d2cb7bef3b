#include "appsettings.h"
#include "connectwindow.h"
#include "contrast.h"
#include "deniedline.h"
#include "languageconfig.h"
#include "logfile.h"
#include "mainwindow.h"
#include "mainwindowv2.h"
#include "orchestrator.h"
#include "testplugin.h"
#include "velkorm.h"

#include <Ampwatch/ampwatchgui.h>
#include <dvnetClient/dvnetonlinecontentminimized.h>
#include <TQCom/tqcomport.h>
#include <TQWidgets/tqmessages.h>
#include <TQCom/updater.h>
#include <Velkor/velkorbackupview.h>
#include <Velkor/velkorupdateview.h>
#include <Velkor/velkorview.h>
#include <Velkor/velkorviewmodel.h>

#include <lockedline.h>
#include <simulateddevice.h>
#include <testdevice.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include <errno.h>
#include <string.h>

#include <velkortest.h>

namespace {

const QString PortName = QStringLiteral("/tmp/velkor-test-port");

// A page of the test device; a page with steps gets its own step list.
class StepPage : public VelkorView
{
    Q_OBJECT
public:
    StepPage(VelkorDevice *device, const QString &title, int steps)
        : VelkorView(device)
    {
        setName(title);
        if (steps > 0) {
            menuLayers = new VelkorViewModel(this);
            for (int i = 0; i < steps; ++i)
                menuLayers->appendItem(new VelkorViewItem(this, QStringLiteral("Step %1").arg(i + 1)));
        }
    }
    QList<int> updates;
    int inits = 0;

public slots:
    void init() override { ++inits; }
    void update(const QVariant &data) override { updates.append(data.toInt()); }
    void nextStep() override { emit menuLayerUpdated(updates.isEmpty() ? 1 : updates.last() + 1); }
    void previousStep() override { emit menuLayerUpdated(updates.isEmpty() ? 0 : updates.last() - 1); }
};

// The test family's device with an overview (its menu) and two pages; it
// lets every page open unless told otherwise.
class MenuDevice : public TestDevice
{
    Q_OBJECT
public:
    MenuDevice(VelkorPlugin *plugin, TQSerialPort *port, DeviceType type)
        : TestDevice(plugin, port)
    {
        setType(type);
        overview = new StepPage(this, QStringLiteral("Overview"), 0);
        overview->menuLayers = viewModel();
        appendView(overview);
        setOverrideView(overview);
        receiver = new StepPage(this, QStringLiteral("Control setup"), 0);
        appendView(receiver);
        wizard = new StepPage(this, QStringLiteral("Basic heli setup"), 3);
        appendView(wizard);
        single = new StepPage(this, QStringLiteral("Governor setup"), 1);
        appendView(single);
    }
    // A reset the controller never answered, and the line lost after it.
    using VelkorDevice::loseConnection;
    using VelkorDevice::lostLineReason;
    using VelkorDevice::noteResetSent;
    bool isMenuAccessible(int index) override
    {
        Q_UNUSED(index)
        return accessible;
    }
    bool accessible = true;
    StepPage *overview;
    StepPage *receiver;
    StepPage *wizard;
    StepPage *single;
};

// A plugin of the test family whose devices report their loss as device
// plugins do.
class MenuPlugin : public RecordingPlugin
{
    Q_OBJECT
public:
    explicit MenuPlugin(bool finishAtOnce = true)
        : RecordingPlugin(QStringLiteral("MENU"), nullptr, finishAtOnce)
    {
    }
    MenuDevice *create(TQSerialPort *port, VelkorDevice::DeviceType type)
    {
        auto *device = new MenuDevice(this, port, type);
        connect(device, &VelkorDevice::stateChanged, this,
                [this](VelkorDevice::State state, VelkorDevice *which) {
                    if (state == VelkorDevice::Disconnected)
                        emit deviceLost(which);
                });
        if (!device->connect()) {
            delete device;
            return nullptr;
        }
        return device;
    }
};

} // namespace

class TestVelkorM : public QObject
{
    Q_OBJECT

    std::unique_ptr<VelkorM> controller;
    QStringList messages;
    std::unique_ptr<TQMessages::Responder> user;

    void start()
    {
        controller = std::make_unique<VelkorM>();
        // The connect window's first listing.
        QTRY_VERIFY_WITH_TIMEOUT(!Orchestrator::instance()->portList().isEmpty(), 10000);
    }
    QLabel *status() const { return controller->connectWindow()->findChild<QLabel *>(QStringLiteral("discoveryResult")); }
    QStringList queuedKeys() const
    {
        QStringList keys;
        for (VelkorPlugin *plugin : Orchestrator::instance()->plugins())
            keys.append(plugin->name());
        return keys;
    }
    TQSerialPort *testPort() const
    {
        for (const PortListEntry &entry : Orchestrator::instance()->portList()) {
            if (entry.name() == PortName)
                return entry.port();
        }
        return nullptr;
    }
    // Leaves only the test port free, as a connect does, without a run.
    void unblockTestPortOnly()
    {
        QList<PortListEntry> list = Orchestrator::instance()->portList();
        for (int i = 0; i < list.size(); ++i)
            list[i].setBlocked(list.at(i).name() != PortName);
    }
    // A label's link, drawn in the application palette's link colour, on
    // the given window colour.
    static bool linkReadsOn(const QColor &window)
    {
        const QColor link = QLabel().palette().color(QPalette::Link);
        const double ratio = Contrast::ratio(link, window);
        if (ratio < Contrast::Text)
            qWarning("link %s on %s: %.2f : 1", qPrintable(link.name()), qPrintable(window.name()), ratio);
        return ratio >= Contrast::Text;
    }
    // Picks the port by its name in the connect window and connects, as
    // the user does; answers the status once the run has ended.
    QString connectThroughWindow(const QString &port)
    {
        ConnectWindow *window = controller->connectWindow();
        auto *ports = window->findChild<QComboBox *>(QStringLiteral("ports"));
        const int index = ports->findText(port);
        if (index < 0)
            return QStringLiteral("port not listed: ") + port;
        ports->setCurrentIndex(index);
        QSignalSpy finished(Orchestrator::instance(), &Orchestrator::finished);
        window->findChild<QPushButton *>(QStringLiteral("connect"))->click();
        if (!finished.wait(180000))
            return QStringLiteral("the run did not end");
        return status()->text();
    }
    // Switches the language as the user does, in the options window.
    void chooseLanguage(const char *button)
    {
        controller->connectWindow()->findChild<QPushButton *>(QStringLiteral("pb_language"))->click();
        QVERIFY(controller->languageConfig());
        controller->languageConfig()->findChild<QPushButton *>(QLatin1String(button))->click();
        controller->languageConfig()->findChild<QPushButton *>(QStringLiteral("pb_home"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(controller->connectWindow()->isVisible());
    }
    // Shows a device of the test family in this run and loses its line
    // while a factory reset is unanswered: the connect window tells that.
    void loseDeviceWithResetCut(MenuPlugin &plugin)
    {
        unblockTestPortOnly();
        Orchestrator::instance()->removePlugins();
        Orchestrator::instance()->addPlugin(&plugin);
        Orchestrator::instance()->startDiscovery(true, false);
        MenuDevice *device = plugin.create(testPort(), VelkorDevice::FennicDeviceType);
        QVERIFY(device);
        emit plugin.deviceDiscovered(device);
        QCOMPARE(controller->currentDevice(), device);
        device->noteResetSent();
        device->loseConnection(MenuDevice::lostLineReason());
        QVERIFY(!controller->currentDevice());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int testPortIndex() const
    {
        const QList<PortListEntry> list = Orchestrator::instance()->portList();
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).name() == PortName)
                return i;
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        TQCOMPort::setExtraPorts({PortName});
        user = std::make_unique<TQMessages::Responder>([this](const TQMessages::Message &message) {
            messages.append(message.title + QLatin1Char('|') + message.text);
            return QMessageBox::Ok;
        });
        LanguageConfig::setDirectoryChooser([](QWidget *, const QString &, const QString &) { return QString(); });
    }

    void init()
    {
        appSettings().clear();
        appSettings().sync();
        messages.clear();
    }

    void cleanup()
    {
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void startShowsConnectWindow()
    {
        start();
        ConnectWindow *window = controller->connectWindow();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QCOMPARE(status()->text(), QStringLiteral("Discovery finished."));
        QCOMPARE(window->currentPortText().isEmpty(), Orchestrator::instance()->portList().isEmpty());
        QCOMPARE(controller->storagePath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QVERIFY(QFileInfo(controller->storagePath()).isDir());
        // The chosen language is written back.
        QVERIFY(!VelkorSettings::value(QStringLiteral("language")).toString().isEmpty());
        QVERIFY(controller->connectWindow()->styleSheet().contains(QStringLiteral("font-size: 13px")));
    }

    void startSettings_data()
    {
        QTest::addColumn<QVariant>("fontSize");
        QTest::addColumn<QVariant>("color");
        QTest::addColumn<uint>("size");
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QString>("sheetText");
        QTest::newRow("large bright") << QVariant(2) << QVariant(1) << 2u << 1 << "font-size: 17px";
        QTest::newRow("medium dark") << QVariant(1) << QVariant(0) << 1u << 0 << "font-size: 15px";
        QTest::newRow("colour missing") << QVariant(2) << QVariant() << 0u << 0 << "font-size: 13px";
        QTest::newRow("size 7") << QVariant(7) << QVariant(1) << 0u << 1 << "#fffbf5";
        QTest::newRow("no such colour") << QVariant(1) << QVariant(9) << 1u << 0 << "#323232";
        QTest::newRow("wrong types") << QVariant("huge") << QVariant("pink") << 0u << 0 << "font-size: 13px";
    }
    void startSettings()
    {
        QFETCH(QVariant, fontSize);
        QFETCH(QVariant, color);
        QFETCH(uint, size);
        QFETCH(int, scheme);
        QFETCH(QString, sheetText);
        VelkorSettings::setValue(QStringLiteral("font_size"), fontSize);
        if (color.isValid())
            VelkorSettings::setValue(QStringLiteral("display_color"), color);
        start();
        QCOMPARE(controller->fontSize(), size);
        QCOMPARE(int(controller->colorScheme()), scheme);
        QVERIFY(controller->connectWindow()->styleSheet().contains(sheetText));
        // Links are drawn in the palette's colour, which the program sets
        // with the sheet: it reads on the scheme's window.
        QVERIFY(linkReadsOn(scheme == 0 ? QColor(0x32, 0x32, 0x32) : QColor(0xff, 0xfb, 0xf5)));
    }

    void storedLanguageAndPath()
    {
        QTemporaryDir folder;
        VelkorSettings::setValue(QStringLiteral("language"), QStringLiteral("de-DE"));
        VelkorSettings::setValue(QStringLiteral("storage_path"), folder.path());
        start();
        QCOMPARE(controller->locale().language(), QLocale::German);
        QCOMPARE(controller->storagePath(), folder.path());
        QCOMPARE(controller->connectWindow()->findChild<QPushButton *>(QStringLiteral("connect"))->text(),
                 QStringLiteral("Gerät verbinden"));
        controller->setUiLanguage(QLocale(QLocale::English));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(controller->connectWindow()->findChild<QPushButton *>(QStringLiteral("connect"))->text(),
                 QStringLiteral("Connect Device"));
        QCOMPARE(VelkorSettings::value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    }

    void regionalLanguagesFindTheirCatalogues_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("connectText");
        QTest::addColumn<QString>("qtCancel");
        // The catalogues exist per language only: a region finds its
        // language's, also the toolkit's own; English has none and shows
        // the source texts.
        QTest::newRow("de-AT") << "de-AT" << QStringLiteral("Gerät verbinden") << QStringLiteral("Abbrechen");
        QTest::newRow("fr-CA") << "fr-CA" << QStringLiteral("Connecter l'appareil") << QStringLiteral("Annuler");
        QTest::newRow("zh-CN") << "zh-CN" << QStringLiteral("连接设备") << QString();
        QTest::newRow("en-GB") << "en-GB" << QStringLiteral("Connect Device") << QStringLiteral("Cancel");
    }
    void regionalLanguagesFindTheirCatalogues()
    {
        QFETCH(QString, language);
        QFETCH(QString, connectText);
        QFETCH(QString, qtCancel);
        VelkorSettings::setValue(QStringLiteral("language"), language);
        start();
        QCOMPARE(controller->connectWindow()->findChild<QPushButton *>(QStringLiteral("connect"))->text(),
                 connectText);
        const QString qtCatalogue = QStringLiteral(":/VelkorTranslations/Resources/translations/qtbase_%1.qm")
                                        .arg(language.left(2));
        if (!qtCancel.isEmpty() && (language.startsWith(QLatin1String("en")) || QFile::exists(qtCatalogue)))
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
        // Back to English, every catalogue leaves again.
        controller->setUiLanguage(QLocale(QLocale::English));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    void everyCatalogueFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("after two connects") << "connect";
        QTest::newRow("after a demo connect") << "demo";
        QTest::newRow("after the adapter passed the line through") << "passThrough";
    }
    void everyCatalogueFollowsTheLanguage()
    {
        // Plugins load their catalogues when they are queued; a plugin that
        // has left the queue must not keep showing the old language.
        QFETCH(QString, before);
        const QString english = QStringLiteral("Heli specific presets");
        const auto backupPageText = [] {
            VelkorBackupView page(nullptr);
            return page.findChild<QLabel *>(QStringLiteral("lbl_presetDescription"))->text();
        };
        VelkorSettings::setValue(QStringLiteral("language"), QStringLiteral("de-DE"));
        start();
        auto *orchestrator = Orchestrator::instance();
        QSignalSpy finished(orchestrator, &Orchestrator::finished);
        const auto connectAndWait = [&] {
            finished.clear();
            controller->connectDevice(-1);
            QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
        };
        connectAndWait();
        QCOMPARE(backupPageText(), QStringLiteral("Helikopterspezifische Voreinstellungen"));
        if (before == QLatin1String("connect")) {
            connectAndWait();
        } else if (before == QLatin1String("demo")) {
            // The demo device is shown; closing it brings the connect
            // window back.
            controller->toggleDemoActive(VelkorM::DemoBrenic);
            controller->connectDevice(-1);
            QTRY_VERIFY_WITH_TIMEOUT(controller->currentDevice() != nullptr, 20000);
            controller->currentDevice()->disconnect();
            QTRY_VERIFY_WITH_TIMEOUT(controller->deviceWindow() == nullptr, 20000);
            controller->toggleDemoActive(VelkorM::DemoOff);
        } else {
            finished.clear();
            controller->deviceDiscovered(nullptr);
            QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
        }

        controller->setUiLanguage(QLocale(QLocale::English));
        QCOMPARE(backupPageText(), english);
        // And so does the next run's page.
        connectAndWait();
        QCOMPARE(backupPageText(), english);
    }

    void badStoredValuesFallBack()
    {
        VelkorSettings::setValue(QStringLiteral("language"), 42);
        VelkorSettings::setValue(QStringLiteral("storage_path"), QStringLiteral("/proc/velkor-not-writable"));
        VelkorSettings::setValue(QStringLiteral("sys_interface"), QStringLiteral("zz"));
        start();
        QCOMPARE(controller->storagePath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        const QStringList languages = QLocale::system().uiLanguages();
        QCOMPARE(controller->locale(), languages.isEmpty() ? QLocale::system() : QLocale(languages.first()));
        QCOMPARE(controller->demoMode(), VelkorM::DemoOff);
        QCOMPARE(controller->portType(), TQSerialPort::COMPortType);
    }

    void storedInterfaceApplied_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("demo");
        QTest::addColumn<int>("portType");
        QTest::addColumn<bool>("configureShown");
        QTest::newRow("cordlink") << int('u') << int(VelkorM::DemoOff) << int(TQSerialPort::COMPortType) << false;
        QTest::newRow("demo") << int('d') << int(VelkorM::DemoBrenic) << int(TQSerialPort::COMPortType) << false;
    }
    void storedInterfaceApplied()
    {
        QFETCH(int, stored);
        QFETCH(int, demo);
        QFETCH(int, portType);
        QFETCH(bool, configureShown);
        VelkorSettings::setValue(QStringLiteral("sys_interface"), stored);
        controller = std::make_unique<VelkorM>();
        QSignalSpy listed(Orchestrator::instance(), &Orchestrator::portDiscoveryFinished);
        QVERIFY(listed.wait(10000)); // the first listing
        QCOMPARE(int(controller->demoMode()), demo);
        QCOMPARE(int(controller->portType()), portType);
        QCOMPARE(controller->connectWindow()->isDemo(), demo != 0);
        QCOMPARE(controller->connectWindow()->findChild<QPushButton *>(QStringLiteral("pb_configure_zephlink"))->isVisible(),
                 configureShown);
        if (demo != 0) {
            QCOMPARE(status()->text(), QStringLiteral("Demo mode active!"));
            QVERIFY(!controller->connectWindow()->findChild<QComboBox *>(QStringLiteral("ports"))->isEnabled());
        }
    }

    // An interface this build does not offer (the Bluetooth one, written by
    // another build or a later version) or a value no build writes: the run
    // starts with the serial adapter and says so in the log, the ports are
    // listed and can be connected, also after a visit to the options window
    // and a rescan, and the stored value stays for the build that wrote it.
    void storedInterfaceNotOfferedIsTheSerialAdapter_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("Bluetooth") << QVariant(int('b'));
        QTest::newRow("unknown letter") << QVariant(int('x'));
        QTest::newRow("zero") << QVariant(0);
        QTest::newRow("negative") << QVariant(-117);
        QTest::newRow("past a character") << QVariant(qint64(0x100000075));
        QTest::newRow("the letter as text") << QVariant(QStringLiteral("b"));
        QTest::newRow("not a number") << QVariant(QStringLiteral("zz"));
    }
    void storedInterfaceNotOfferedIsTheSerialAdapter()
    {
        QFETCH(QVariant, stored);
        VelkorSettings::setValue(QStringLiteral("sys_interface"), stored);
        const QString text = stored.toString();
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("The stored interface \"%1\" is not one this build "
                                                       "offers; the serial adapter is used")
                                            .arg(text)));
        start();
        QCOMPARE(controller->portType(), TQSerialPort::COMPortType);
        QCOMPARE(controller->demoMode(), VelkorM::DemoOff);
        ConnectWindow *window = controller->connectWindow();
        auto *ports = window->findChild<QComboBox *>(QStringLiteral("ports"));
        auto *connect = window->findChild<QPushButton *>(QStringLiteral("connect"));
        const auto offersThePort = [&] {
            return status()->text() == QLatin1String("Discovery finished.") && ports->isEnabled()
                   && ports->findText(PortName) >= 0 && connect->isEnabled()
                   && !window->findChild<QPushButton *>(QStringLiteral("pb_configure_zephlink"))->isVisible();
        };
        QTRY_VERIFY_WITH_TIMEOUT(offersThePort(), 10000);

        window->findChild<QPushButton *>(QStringLiteral("pb_language"))->click();
        QVERIFY(controller->languageConfig());
        QVERIFY(controller->languageConfig()->isVisible());
        controller->languageConfig()->findChild<QPushButton *>(QStringLiteral("pb_home"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window->isVisible());
        QVERIFY(offersThePort());
        QSignalSpy listed(Orchestrator::instance(), &Orchestrator::portDiscoveryFinished);
        window->findChild<QPushButton *>(QStringLiteral("discover"))->click();
        QVERIFY(listed.count() > 0 || listed.wait(10000));
        QVERIFY(offersThePort());
        QCOMPARE(controller->portType(), TQSerialPort::COMPortType);
        QCOMPARE(VelkorSettings::value(QStringLiteral("sys_interface")).toString(), text);
    }

    void runCommandStoresDemoMode_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("storedBefore");
        QTest::addColumn<int>("storedAfter");
        QTest::addColumn<QStringList>("queue");
        QTest::newRow("on") << "on" << int('u') << int('d')
                            << QStringList{"BRENIC"};
        QTest::newRow("off") << "off" << int('d') << int('u')
                             << QStringList{"Zephlink", "Zephlink", "BRENIC", "TARVO", "PELLAR", "ZR5400TQ", "ZR5410TQ", "Fennic"};
    }
    void runCommandStoresDemoMode()
    {
        // tools/run.sh --demo (--no-demo) runs this before it starts the program.
        QFETCH(QString, choice);
        QFETCH(int, storedBefore);
        QFETCH(int, storedAfter);
        QFETCH(QStringList, queue);
        VelkorSettings::setValue(QStringLiteral("language"), QStringLiteral("de-DE"));
        VelkorSettings::setValue(QStringLiteral("sys_interface"), storedBefore);
        appSettings().setValue(QStringLiteral("TARVO/0815/deviceName"), QStringLiteral("Heli [A] = 1"));
        appSettings().sync();

        QProcess script;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The folder that holds dorvane/VelkorM.conf.
        const QString settingsFolder = QFileInfo(appSettings().fileName()).absolutePath();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QFileInfo(settingsFolder).absolutePath());
        script.setProcessEnvironment(environment);
        script.start(QStringLiteral("sh"), {QStringLiteral(VELKOR_SOURCE_DIR "/tools/demo-mode.sh"), choice});
        QVERIFY(script.waitForFinished(30000));
        QCOMPARE(script.exitCode(), 0);
        appSettings().sync();
        QCOMPARE(VelkorSettings::value(QStringLiteral("sys_interface")).toInt(), storedAfter);
        QCOMPARE(VelkorSettings::value(QStringLiteral("language")).toString(), QStringLiteral("de-DE"));
        QCOMPARE(appSettings().value(QStringLiteral("TARVO/0815/deviceName")).toString(), QStringLiteral("Heli [A] = 1"));

        start();
        QCOMPARE(controller->demoMode(), storedAfter == 'd' ? VelkorM::DemoBrenic : VelkorM::DemoOff);
        controller->connectDevice(-1);
        QCOMPARE(queuedKeys(), queue);
    }

    void memberPluginsDescribeTheirFamilies_data()
    {
        // The member plugins in the order they are made, their parents, the
        // device type each serves, the demo mode whose connect runs it alone
        // and its place among the device plugins of a normal connect (the
        // adapter plugin runs before them: -1).
        QTest::addColumn<int>("made");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("ownedByController");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("demo");
        QTest::addColumn<int>("connectIndex");
        QTest::newRow("ZR5410TQ") << 0 << "ZR5410TQ" << true << 9 << 4 << 4;
        QTest::newRow("ZR5400TQ") << 1 << "ZR5400TQ" << true << 8 << 6 << 3;
        QTest::newRow("Brenic") << 2 << "BRENIC" << false << 4 << 1 << 0;
        QTest::newRow("Tarvo") << 3 << "TARVO" << true << 2 << 2 << 1;
        QTest::newRow("Pellar") << 4 << "PELLAR" << false << 1 << 5 << 2;
        QTest::newRow("Fennic") << 5 << "Fennic" << true << 5 << 3 << 5;
        QTest::newRow("Zephlink") << 6 << "Zephlink" << true << 17 << 7 << -1;
    }
    void memberPluginsDescribeTheirFamilies()
    {
        QFETCH(int, made);
        QFETCH(QString, key);
        QFETCH(bool, ownedByController);
        QFETCH(int, type);
        QFETCH(int, demo);
        QFETCH(int, connectIndex);
        start();
        const QList<VelkorPlugin *> plugins = controller->plugins();
        QCOMPARE(plugins.size(), 7);
        VelkorPlugin *plugin = plugins.at(made);
        QCOMPARE(plugin->name(), key);
        QCOMPARE(plugin->parent(), ownedByController ? static_cast<QObject *>(controller.get()) : nullptr);
        QCOMPARE(controller->memberPlugin(type), plugin);
        QCOMPARE(plugin->traits().deviceType, type);
        QCOMPARE(plugin->traits().demoMode, demo);
        QCOMPARE(plugin->traits().adapter, connectIndex < 0);

        // The plugins of a normal connect after the adapter, in order.
        const QList<int> deviceOrder{4, 2, 1, 8, 9, 5};
        QCOMPARE(deviceOrder.indexOf(type), connectIndex);
        QCOMPARE(controller->pluginOrder({}), deviceOrder);

        // A demo connect in the plugin's mode runs it alone.
        controller->toggleDemoActive(VelkorM::DEMOMODE(demo));
        controller->connectDevice(-1);
        QCOMPARE(Orchestrator::instance()->plugins(), QList<VelkorPlugin *>{plugin});
        controller->toggleDemoActive(VelkorM::DemoOff);
    }

    void typesWithoutAPluginHaveNone()
    {
        start();
        for (int type : {0, 3, 6, 7, 10, 11, 12, 13, 14, 15, 16, 18, -1})
            QVERIFY2(!controller->memberPlugin(type), qPrintable(QString::number(type)));
    }

    void updatePageAsksTheDevicesPlugin_data()
    {
        // The online device type a family's update page gives, the features
        // the page offers and the kinds of data the panel asks for.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("onlineType");
        QTest::addColumn<uint>("mask");
        QTest::addColumn<int>("dataTypes");
        QTest::newRow("Pellar") << 1 << 1 << 0u << int(dvn::CustomData);
        QTest::newRow("ZR5400TQ") << 8 << 2 << 0u << int(dvn::CustomData);
        QTest::newRow("Tarvo") << 2 << 4 << 15u << int(dvn::CustomData);
        QTest::newRow("ZR5410TQ") << 9 << 5 << 6u << int(dvn::CustomData);
        QTest::newRow("Zephlink adapter") << 17 << 6 << 0u << int(dvn::CommonData);
        QTest::newRow("Zephlink demo device") << 17 << 99 << 0u << int(dvn::CustomData);
        QTest::newRow("Fennic") << 5 << 7 << 0x44u << int(dvn::CustomData);
        QTest::newRow("Brenic") << 4 << 8 << 7u << int(dvn::CustomData);
    }
    void updatePageAsksTheDevicesPlugin()
    {
        QFETCH(int, type);
        QFETCH(int, onlineType);
        QFETCH(uint, mask);
        QFETCH(int, dataTypes);
        start();
        VelkorPlugin *plugin = controller->memberPlugin(type);
        QVERIFY(plugin);
        QPointer<TestDevice> device = new TestDevice(plugin, testPort());
        {
            VelkorUpdateView page(device, onlineType);
            QCOMPARE(page.featureMask(), mask);
            DVNetOnlineContentMinimized *panel = page.contentPanel();
            QCOMPARE(int(panel->deviceType()), onlineType);
            QCOMPARE(int(panel->dataTypes()), dataTypes);
            QCOMPARE(panel->featureMode(), mask != 0);
            int shown = 0;
            for (QCheckBox *box : panel->findChildren<QCheckBox *>())
                shown += box->isHidden() ? 0 : 1;
            QCOMPARE(shown, mask == 0 ? 0 : qPopulationCount(mask));
        }
        delete device.data();
    }

    void pluginOrder_data()
    {
        QTest::addColumn<QVariant>("lastDevice");
        QTest::addColumn<QStringList>("queue");
        const QStringList plain{"Zephlink", "Zephlink", "BRENIC", "TARVO", "PELLAR", "ZR5400TQ", "ZR5410TQ", "Fennic"};
        QTest::newRow("no last device") << QVariant() << plain;
        QTest::newRow("last Tarvo 5.2") << QVariant(3)
                                        << QStringList{"Zephlink", "TARVO", "Zephlink", "BRENIC", "PELLAR", "ZR5400TQ", "ZR5410TQ", "Fennic"};
        QTest::newRow("last Fennic") << QVariant(5)
                                     << QStringList{"Zephlink", "Fennic", "Zephlink", "BRENIC", "TARVO", "PELLAR", "ZR5400TQ", "ZR5410TQ"};
        QTest::newRow("last adapter") << QVariant(17) << plain;
        QTest::newRow("no such type") << QVariant(7) << plain;
        QTest::newRow("not a number") << QVariant("Brenic") << plain;
    }
    void pluginOrder()
    {
        QFETCH(QVariant, lastDevice);
        QFETCH(QStringList, queue);
        if (lastDevice.isValid())
            VelkorSettings::setValue(QStringLiteral("lastDevice"), lastDevice);
        start();
        QSignalSpy finished(Orchestrator::instance(), &Orchestrator::finished);
        // No port open: the order is what counts here, not the probes.
        controller->connectDevice(-1);
        QCOMPARE(queuedKeys(), queue);
        // The fresh adapter plugin is not the program's own one.
        QVERIFY(Orchestrator::instance()->plugins().at(0) != controller->memberPlugin(17));
        QCOMPARE(Orchestrator::instance()->plugins().at(queue.lastIndexOf("Zephlink")), controller->memberPlugin(17));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QCOMPARE(status()->text(), QStringLiteral("No device found."));
        QVERIFY(controller->connectWindow()->findChild<QPushButton *>(QStringLiteral("discover"))->isEnabled());
    }

    void connectLeavesOnlySelectedPortOpen()
    {
        start();
        const int index = testPortIndex();
        QVERIFY(index >= 0);
        QSignalSpy finished(Orchestrator::instance(), &Orchestrator::finished);
        controller->connectDevice(index);
        const QList<PortListEntry> ports = Orchestrator::instance()->portList();
        for (int i = 0; i < ports.size(); ++i)
            QCOMPARE(ports.at(i).isBlocked(), i != index);
        QCOMPARE(Orchestrator::instance()->listPorts(), QList<TQSerialPort *>{testPort()});
        // Nothing answers on the test port (it does not exist).
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);

        controller->connectDevice(-1);
        QVERIFY(Orchestrator::instance()->listPorts().isEmpty());
    }

    void adapterConfigurationRunsAdapterAlone()
    {
        start();
        controller->connectDevice(testPortIndex(), VelkorDevice::ZephlinkDeviceType);
        QCOMPARE(queuedKeys(), QStringList{"Zephlink"});
        QVERIFY(Orchestrator::instance()->plugins().at(0) != controller->memberPlugin(17));
    }

    void freshAdapterGoesWithItsRun_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("no device found") << "none";
        QTest::newRow("adapter configuration") << "configure";
        QTest::newRow("device of a device plugin") << "device";
        QTest::newRow("adapter passes the line through") << "passThrough";
        QTest::newRow("adapter's own device") << "adapterDevice";
    }
    void freshAdapterGoesWithItsRun()
    {
        QFETCH(QString, ending);
        start();
        auto *orchestrator = Orchestrator::instance();
        QSignalSpy finished(orchestrator, &Orchestrator::finished);
        // The test port does not exist: the device plugins' probes on it keep
        // the run going until the event loop runs.
        controller->connectDevice(testPortIndex(), ending == QLatin1String("configure")
                                                       ? VelkorDevice::ZephlinkDeviceType
                                                       : VelkorDevice::AnyDeviceType);
        QPointer<VelkorPlugin> fresh = orchestrator->plugins().value(0);
        QVERIFY(fresh);
        QVERIFY(fresh != controller->memberPlugin(VelkorDevice::ZephlinkDeviceType));
        QList<QPointer<QTranslator>> translators;
        for (QTranslator *translator : fresh->translators())
            translators.append(translator);
        QCOMPARE(translators.size(), 2);

        MenuPlugin devicePlugin;
        QPointer<MenuDevice> shown;
        if (ending == QLatin1String("device")) {
            shown = devicePlugin.create(testPort(), VelkorDevice::FennicDeviceType);
            connect(&devicePlugin, &VelkorPlugin::deviceLost, controller.get(), &VelkorM::deviceLost);
            controller->deviceDiscovered(shown);
        } else if (ending == QLatin1String("passThrough")) {
            emit fresh->deviceDiscovered(nullptr);
        } else if (ending == QLatin1String("adapterDevice")) {
            shown = new MenuDevice(fresh, testPort(), VelkorDevice::ZephlinkDeviceType);
            VelkorPlugin *adapter = fresh;
            connect(shown.data(), &VelkorDevice::stateChanged, adapter,
                    [adapter](VelkorDevice::State state, VelkorDevice *which) {
                        if (state == VelkorDevice::Disconnected)
                            emit adapter->deviceLost(which);
                    });
            QVERIFY(shown->connect());
            emit fresh->deviceDiscovered(shown);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (ending == QLatin1String("adapterDevice")) {
            // The adapter stays while its device is shown.
            QCOMPARE(controller->currentDevice(), shown.data());
            QVERIFY(fresh);
        }
        if (shown) {
            shown->disconnect();
            QVERIFY(!controller->currentDevice());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }

        QVERIFY(fresh.isNull());
        for (const QPointer<QTranslator> &translator : qAsConst(translators))
            QVERIFY(translator.isNull());
        QCOMPARE(controller->findChildren<ZephlinkPlugin *>(QString(), Qt::FindDirectChildrenOnly),
                 QList<ZephlinkPlugin *>{static_cast<ZephlinkPlugin *>(
                     controller->memberPlugin(VelkorDevice::ZephlinkDeviceType))});
        delete shown.data();
    }

    void demoConnectRunsOnePlugin_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("key");
        QTest::newRow("1") << 1 << "BRENIC";
        QTest::newRow("2") << 2 << "TARVO";
        QTest::newRow("3") << 3 << "Fennic";
        QTest::newRow("4") << 4 << "ZR5410TQ";
        QTest::newRow("5") << 5 << "PELLAR";
        QTest::newRow("6") << 6 << "ZR5400TQ";
        QTest::newRow("7") << 7 << "Zephlink";
    }
    void demoConnectRunsOnePlugin()
    {
        QFETCH(int, mode);
        QFETCH(QString, key);
        start();
        controller->toggleDemoActive(VelkorM::DEMOMODE(mode));
        QVERIFY(controller->connectWindow()->isDemo());
        controller->connectDevice(-1);
        QCOMPARE(queuedKeys(), QStringList{key});
        QVERIFY(!Orchestrator::instance()->isRunning());
        if (controller->deviceWindow()) {
            // A plugin with a demo device shows it.
            QVERIFY(controller->currentDevice());
            QVERIFY(!controller->connectWindow()->isVisible());
        } else {
            // The demo display offers the demo connect again.
            QVERIFY(controller->connectWindow()->findChild<QPushButton *>(QStringLiteral("connect"))->isEnabled());
        }
        controller->toggleDemoActive(VelkorM::DemoOff);
        QVERIFY(!controller->connectWindow()->isDemo());
    }

    void demoFlagOnlyForFirstPlugin()
    {
        start();
        controller->toggleDemoActive(VelkorM::DemoBrenic);
        RecordingPlugin probe(QStringLiteral("probe"));
        // The member plugin is the stand-in; watch the run through a plugin
        // queued behind it.
        Orchestrator::instance()->removePlugins();
        Orchestrator::instance()->addPlugin(&probe);
        Orchestrator::instance()->startDiscovery(true, true);
        QCOMPARE(probe.demoFlags, QList<bool>{true});
    }

    void lockTextClearedAtEachConnect()
    {
        start();
        controller->lockDevice(QStringLiteral("Wrong pin"));
        QCOMPARE(status()->text(), QStringLiteral("Wrong pin code!"));
        controller->connectDevice(-1);
        QVERIFY(controller->lockText().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(status()->text(), QStringLiteral("No device found."), 20000);
    }

    void portThatCannotBeOpenedSaysWhy_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("hint");
        QTest::newRow("line nobody may open") << "locked" << QString();
        QTest::newRow("adapter gone since the listing") << "gone" << QString();
        // What the user can do about it follows the system's reason.
        QTest::newRow("line the user may not open")
            << "denied"
            << "\nOnly members of the group \"dialout\" may open serial ports. Add yourself with "
               "\"sudo usermod -aG dialout $USER\", then log out and in again.";
    }
    void portThatCannotBeOpenedSaysWhy()
    {
        QFETCH(QString, line);
        QFETCH(QString, hint);
        LockedLine locked;
        QVERIFY(locked.isValid());
        std::unique_ptr<DeniedLine> denied;
        if (line == QLatin1String("denied")) {
            denied = std::make_unique<DeniedLine>();
            QVERIFY(denied->isValid());
        }
        QTemporaryDir folder;
        const QString gone = folder.filePath(QStringLiteral("ttyUSB9"));
        const QString port = denied ? denied->portName() : line == QLatin1String("locked") ? locked.portName() : gone;
        const QString reason = denied                            ? QStringLiteral("Permission denied")
                               : line == QLatin1String("locked") ? LockedLine::reason()
                                                                 : QString::fromLocal8Bit(strerror(ENOENT));
        TQCOMPort::setExtraPorts({PortName, port});
        // VelkorM -l: every message goes to velkor.log in the working folder.
        const QString previousFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        const QtMessageHandler previous = qInstallMessageHandler(logMessageHandler);
        start();
        const QString shown = connectThroughWindow(port);
        qInstallMessageHandler(previous);
        QDir::setCurrent(previousFolder);
        TQCOMPort::setExtraPorts({PortName});

        // The window says which port and why, in the system's words, and
        // not that no device was found.
        QCOMPARE(shown, QStringLiteral("The port %1 could not be opened: %2.").arg(port, reason) + hint);
        QFile log(folder.filePath(QLatin1String(VelkorLog::FileName)));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString logged = QString::fromUtf8(log.readAll());
        const QString logLine = QStringLiteral("[Warning] The port %1 could not be opened: %2 (").arg(port, reason);
        QVERIFY2(logged.contains(logLine), qPrintable(logged));
        QVERIFY(controller->connectWindow()->findChild<QPushButton *>(QStringLiteral("connect"))->isEnabled());
    }

    void portThatOpensAndStaysSilentFindsNoDevice()
    {
        SimulatedDevice silent;
        QVERIFY(silent.isOpen());
        silent.setHandler([](const SYSPacket &) { return QByteArray(); });
        TQCOMPort::setExtraPorts({PortName, silent.portName()});
        start();
        const QString shown = connectThroughWindow(silent.portName());
        TQCOMPort::setExtraPorts({PortName});
        QCOMPARE(shown, QStringLiteral("No device found."));
        QVERIFY(silent.requestCount() > 0);
    }

    void lostLineOutlastsTheEndOfItsRun()
    {
        // The device was shown and lost before the plugin that reported it
        // had finished: the end of that run leaves the loss report standing.
        start();
        MenuPlugin plugin(false);
        loseDeviceWithResetCut(plugin);
        const QString report = QStringLiteral("The factory reset did not reach the controller, or the controller "
                                              "did not confirm it. Connect again and reset the controller once more.");
        QCOMPARE(status()->text(), report);
        QSignalSpy finished(Orchestrator::instance(), &Orchestrator::finished);
        plugin.finish();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(status()->text(), report);
        QTRY_COMPARE(messages, QStringList{QStringLiteral("Controller disconnected|") + report});
    }

    void languageChangeSaysTheStatusAgain_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("startLanguage");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString port = QStringLiteral("%port");
        const QString reason = QStringLiteral("%reason");
        QTest::newRow("demo mode, Chinese to German")
            << "demo" << "zh-CN" << QByteArray("pb_deutsch") << QStringLiteral("演示模式已启用！")
            << QStringLiteral("Demomodus aktiv!");
        QTest::newRow("listing, English to German")
            << "listing" << "en" << QByteArray("pb_deutsch") << QStringLiteral("Discovery finished.")
            << QStringLiteral("Suche abgeschlossen.");
        QTest::newRow("no device, German to English")
            << "no device" << "de-DE" << QByteArray("pb_inglese") << QStringLiteral("Kein Gerät gefunden.")
            << QStringLiteral("No device found.");
        QTest::newRow("port not opened, English to German")
            << "not opened" << "en" << QByteArray("pb_deutsch")
            << QStringLiteral("The port %1 could not be opened: %2.").arg(port, reason)
            << QStringLiteral("Der Anschluss %1 konnte nicht geöffnet werden: %2.").arg(port, reason);
        QTest::newRow("port denied, English to German")
            << "denied" << "en" << QByteArray("pb_deutsch")
            << QStringLiteral("The port %1 could not be opened: %2.\nOnly members of the group \"dialout\" may "
                              "open serial ports. Add yourself with \"sudo usermod -aG dialout $USER\", then "
                              "log out and in again.")
                   .arg(port, reason)
            << QStringLiteral("Der Anschluss %1 konnte nicht geöffnet werden: %2.\nNur Mitglieder der Gruppe "
                              "„dialout“ dürfen serielle Anschlüsse öffnen. Fügen Sie sich mit „sudo usermod "
                              "-aG dialout $USER“ der Gruppe hinzu, melden Sie sich dann ab und wieder an.")
                   .arg(port, reason);
        QTest::newRow("port denied, German to French")
            << "denied" << "de-DE" << QByteArray("pb_francais")
            << QStringLiteral("Der Anschluss %1 konnte nicht geöffnet werden: %2.\nNur Mitglieder der Gruppe "
                              "„dialout“ dürfen serielle Anschlüsse öffnen. Fügen Sie sich mit „sudo usermod "
                              "-aG dialout $USER“ der Gruppe hinzu, melden Sie sich dann ab und wieder an.")
                   .arg(port, reason)
            << QStringLiteral("Le port %1 n'a pas pu être ouvert : %2.\nSeuls les membres du groupe « dialout » "
                              "peuvent ouvrir les ports série. Ajoutez-vous à ce groupe avec « sudo usermod -aG "
                              "dialout $USER », puis fermez votre session et rouvrez-la.")
                   .arg(port, reason);
        QTest::newRow("port denied, French to Chinese")
            << "denied" << "fr-FR" << QByteArray("pb_chinese")
            << QStringLiteral("Le port %1 n'a pas pu être ouvert : %2.\nSeuls les membres du groupe « dialout » "
                              "peuvent ouvrir les ports série. Ajoutez-vous à ce groupe avec « sudo usermod -aG "
                              "dialout $USER », puis fermez votre session et rouvrez-la.")
                   .arg(port, reason)
            << QStringLiteral("无法打开端口 %1：%2。\n只有“dialout”组的成员才能打开串口。请用“sudo usermod -aG "
                              "dialout $USER”将自己加入该组，然后注销并重新登录。")
                   .arg(port, reason);
        QTest::newRow("lost line, English to Chinese")
            << "lost" << "en" << QByteArray("pb_chinese")
            << QStringLiteral("The factory reset did not reach the controller, or the controller did not "
                              "confirm it. Connect again and reset the controller once more.")
            << QStringLiteral("恢复出厂设置未到达控制器，或控制器未确认。请重新连接，并再次恢复出厂设置。");
    }
    void languageChangeSaysTheStatusAgain()
    {
        QFETCH(QString, situation);
        QFETCH(QString, startLanguage);
        QFETCH(QByteArray, button);
        QFETCH(QString, before);
        QFETCH(QString, after);
        LockedLine locked;
        QVERIFY(locked.isValid());
        std::unique_ptr<DeniedLine> denied;
        if (situation == QLatin1String("denied")) {
            denied = std::make_unique<DeniedLine>();
            QVERIFY(denied->isValid());
        }
        // The system's reason stays in its words in every language.
        const QString port = denied ? denied->portName() : locked.portName();
        const QString reason = denied ? QStringLiteral("Permission denied") : LockedLine::reason();
        before.replace(QLatin1String("%port"), port).replace(QLatin1String("%reason"), reason);
        after.replace(QLatin1String("%port"), port).replace(QLatin1String("%reason"), reason);
        VelkorSettings::setValue(QStringLiteral("language"), startLanguage);
        if (situation == QLatin1String("demo"))
            VelkorSettings::setValue(QStringLiteral("sys_interface"), int('d'));
        TQCOMPort::setExtraPorts({PortName, port});
        start();
        MenuPlugin plugin(false);
        if (situation == QLatin1String("no device")) {
            QSignalSpy finished(Orchestrator::instance(), &Orchestrator::finished);
            controller->connectDevice(-1);
            QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
        } else if (situation == QLatin1String("not opened") || situation == QLatin1String("denied")) {
            connectThroughWindow(port);
        } else if (situation == QLatin1String("lost")) {
            // The family catalogues come with the plugins a connect queues.
            QSignalSpy finished(Orchestrator::instance(), &Orchestrator::finished);
            controller->connectDevice(-1);
            QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
            loseDeviceWithResetCut(plugin);
        }
        TQCOMPort::setExtraPorts({PortName});
        QCOMPARE(status()->text(), before);

        chooseLanguage(button.constData());
        QCOMPARE(status()->text(), after);
        if (situation == QLatin1String("lost"))
            plugin.finish();
    }

    void updateCheckDoesNotBlockStart()
    {
        // Without an update host there is no check; the answer comes at once
        // and shows nothing.
        start();
        QWidget *notice = controller->connectWindow()->findChild<QWidget *>(QStringLiteral("frm_newVersionAvailable"));
        QTRY_VERIFY(controller->findChildren<Updater *>().isEmpty());
        QVERIFY(!notice->isVisible());
    }

    void updateNotice()
    {
        start();
        QWidget *notice = controller->connectWindow()->findChild<QWidget *>(QStringLiteral("frm_newVersionAvailable"));
        controller->updateChecked(false);
        QVERIFY(!notice->isVisible());
        controller->updateChecked(true);
        QVERIFY(notice->isVisible());
    }

    void optionsWindowStandsIn()
    {
        start();
        controller->connectWindow()->findChild<QPushButton *>(QStringLiteral("pb_language"))->click();
        QPointer<LanguageConfig> options = controller->languageConfig();
        QVERIFY(options);
        QVERIFY(options->isVisible());
        QVERIFY(!controller->connectWindow()->isVisible());
        QCOMPARE(options->size(), controller->connectWindow()->size());

        options->findChild<QRadioButton *>(QStringLiteral("radioButton_3"))->click(); // Large
        QCOMPARE(controller->fontSize(), 2u);
        QVERIFY(controller->connectWindow()->styleSheet().contains(QStringLiteral("font-size: 17px")));
        QVERIFY(linkReadsOn(QColor(0x32, 0x32, 0x32)));
        options->findChild<QRadioButton *>(QStringLiteral("radioButton_4"))->click(); // Bright
        QCOMPARE(int(controller->colorScheme()), 1);
        QVERIFY(controller->connectWindow()->styleSheet().contains(QStringLiteral("#fffbf5")));
        QVERIFY(linkReadsOn(QColor(0xff, 0xfb, 0xf5)));
        QCOMPARE(VelkorSettings::value(QStringLiteral("font_size")).toUInt(), 2u);
        QCOMPARE(VelkorSettings::value(QStringLiteral("display_color")).toInt(), 1);

        options->findChild<QPushButton *>(QStringLiteral("pb_home"))->click();
        QVERIFY(controller->connectWindow()->isVisible());
        QVERIFY(!controller->languageConfig());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(options.isNull());
    }

    void storagePathReachesFlightLog()
    {
        start();
        controller->connectWindow()->findChild<QPushButton *>(QStringLiteral("pb_ampWatch"))->click();
        QPointer<AmpwatchGui> gui = controller->ampwatchGui();
        QVERIFY(gui);
        QCOMPARE(gui->storagePath(), controller->storagePath());
        controller->changeStoragePath(QStringLiteral("/data/logs"));
        QCOMPARE(gui->storagePath(), QStringLiteral("/data/logs"));
        gui->findChild<QPushButton *>(QStringLiteral("pb_back"))->click();
        QVERIFY(controller->connectWindow()->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gui.isNull());
    }

    void openStandInsGoWithController()
    {
        start();
        controller->showLanguageConfig();
        QPointer<LanguageConfig> options = controller->languageConfig();
        controller->showAmpwatchGui();
        QPointer<AmpwatchGui> gui = controller->ampwatchGui();
        QVERIFY(options && gui);
        controller.reset();
        QVERIFY(options.isNull());
        QVERIFY(gui.isNull());
    }

    void adapterPassThroughRunsDevicePlugins()
    {
        start();
        controller->deviceDiscovered(nullptr);
        QCOMPARE(queuedKeys(), (QStringList{"BRENIC", "TARVO", "PELLAR", "ZR5400TQ", "ZR5410TQ", "Fennic"}));
        QVERIFY(!controller->deviceWindow());
    }

    void deviceWindowByMenuAndBack_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("v2");
        QTest::newRow("MainWindowV2") << int(VelkorDevice::BrenicDeviceType) << true;
        QTest::newRow("MainWindow") << int(VelkorDevice::FennicDeviceType) << false;
        QTest::newRow("plus generation 5.2 and later") << 3 << true;
        QTest::newRow("plus generation before 5.2") << 2 << false;
        QTest::newRow("adapter") << 17 << false;
    }
    void deviceWindowByMenuAndBack()
    {
        QFETCH(int, type);
        QFETCH(bool, v2);
        start();
        MenuPlugin plugin;
        unblockTestPortOnly();
        Orchestrator::instance()->addPlugin(&plugin);
        MenuDevice *device = plugin.create(testPort(), VelkorDevice::DeviceType(type));
        QVERIFY(device);
        QSignalSpy storage(device, &VelkorDevice::storagePathChanged);
        emit plugin.deviceDiscovered(device);

        auto *window = qobject_cast<DeviceWindow *>(controller->deviceWindow());
        QVERIFY(window);
        QCOMPARE(qobject_cast<MainWindowV2 *>(window) != nullptr, v2);
        QCOMPARE(window->device(), device);
        QVERIFY(window->isVisible());
        QVERIFY(!controller->connectWindow()->isVisible());
        QCOMPARE(storage.count(), 1);
        QCOMPARE(VelkorSettings::value(QStringLiteral("lastDevice")).toInt(), type);
        QCOMPARE(VelkorSettings::value(QStringLiteral("lastPort")).toString(), controller->connectWindow()->currentPortText());

        auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        auto *combo = window->findChild<QComboBox *>(QStringLiteral("comboBox"));
        QCOMPARE(scroll->widget(), device->overview);
        QVERIFY(combo->isHidden());

        // A second report while a device is shown changes nothing.
        emit plugin.deviceDiscovered(device);
        QCOMPARE(controller->deviceWindow(), window);

        // The overview is the menu: it opens the wizard by its row.
        emit device->overview->menuLayerUpdated(2);
        QCOMPARE(scroll->widget(), device->wizard);
        QCOMPARE(window->currentView(), device->wizard);
        QVERIFY(combo->isVisible());
        QCOMPARE(combo->count(), 3);
        QCOMPARE(device->wizard->inits, 1);
        QCOMPARE(device->wizard->updates, QList<int>{0});
        if (v2)
            QVERIFY(device->wizard->hasHelpFocus());

        // Steps by the buttons and by the combo box.
        window->findChild<QPushButton *>(QStringLiteral("pb_nextStep"))->click();
        QCOMPARE(device->wizard->updates, (QList<int>{0, 1}));
        QCOMPARE(combo->currentIndex(), 1);
        combo->setCurrentIndex(2);
        QCOMPARE(device->wizard->updates, (QList<int>{0, 1, 2}));
        emit device->wizard->menuLayerUpdated(7); // no such step
        QCOMPARE(device->wizard->updates.size(), 3);
        auto *previous = window->findChild<QPushButton *>(QStringLiteral("pb_previousStep"));
        QVERIFY(previous->isVisible());
        emit device->wizard->previousButtonVisible(false);
        // MainWindowV2 keeps both arrows; MainWindow follows the page.
        QCOMPARE(previous->isVisible(), v2);
        emit device->wizard->previousButtonVisible(true);

        // The Back key is Home; other keys are swallowed.
        QTest::keyClick(window, Qt::Key_A);
        QCOMPARE(scroll->widget(), device->wizard);
        QTest::keyClick(window, Qt::Key_Back);
        QCOMPARE(scroll->widget(), device->overview);

        // A page with one step offers no steps.
        emit device->overview->menuLayerUpdated(3);
        QCOMPARE(scroll->widget(), device->single);
        QVERIFY(combo->isHidden());
        QVERIFY(!previous->isVisible());
        QCOMPARE(device->single->inits, 0);
        QCOMPARE(device->single->updates, QList<int>{0});
        window->findChild<QPushButton *>(QStringLiteral("pb_home"))->click();
        QCOMPARE(scroll->widget(), device->overview);
        emit device->overview->menuLayerUpdated(2);
        QCOMPARE(scroll->widget(), device->wizard);

        // The overview ignores rows it does not have, and the device may refuse.
        window->findChild<QPushButton *>(QStringLiteral("pb_home"))->click();
        QCOMPARE(scroll->widget(), device->overview);
        QVERIFY(!device->wizard->hasHelpFocus());
        emit device->overview->menuLayerUpdated(-1);
        emit device->overview->menuLayerUpdated(9);
        QCOMPARE(scroll->widget(), device->overview);
        device->accessible = false;
        emit device->overview->menuLayerUpdated(1);
        QCOMPARE(scroll->widget(), device->overview);
        QCOMPARE(messages, QStringList{"Stop!|Please wait until system has initialized!"});

        // Home always reaches the overview, whatever the device says.
        device->accessible = true;
        emit device->overview->menuLayerUpdated(1);
        QCOMPARE(scroll->widget(), device->receiver);
        QVERIFY(combo->isHidden());
        device->accessible = false;
        emit device->receiver->backToOverview();
        QCOMPARE(scroll->widget(), device->overview);

        // The page left behind no longer drives the window.
        device->accessible = true;
        emit device->wizard->menuLayerUpdated(1);
        QCOMPARE(scroll->widget(), device->overview);

        // Ending the connection returns to the connect window.
        QPointer<DeviceWindow> watched = window;
        QPointer<MenuDevice> watchedDevice = device;
        if (v2)
            window->findChild<QPushButton *>(QStringLiteral("pb_home"))->click();
        else
            window->findChild<QPushButton *>(QStringLiteral("disconnect"))->click();
        QVERIFY(!controller->deviceWindow());
        QVERIFY(!controller->currentDevice());
        QVERIFY(controller->connectWindow()->isVisible());
        QVERIFY(!Orchestrator::instance()->portList().at(testPortIndex()).owner());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watched.isNull());
        QVERIFY(watchedDevice); // the plugin owns it
        QVERIFY(!watchedDevice->overview->parent() || watchedDevice->overview->parentWidget() == nullptr);
        delete watchedDevice.data();
    }

    void deviceLostOfOtherDeviceIgnored()
    {
        start();
        MenuPlugin plugin;
        unblockTestPortOnly();
        Orchestrator::instance()->addPlugin(&plugin);
        MenuDevice *device = plugin.create(testPort(), VelkorDevice::FennicDeviceType);
        emit plugin.deviceDiscovered(device);
        {
            MenuDevice other(&plugin, testPort(), VelkorDevice::FennicDeviceType);
            emit plugin.deviceLost(&other);
        }
        QVERIFY(controller->deviceWindow());
        QCOMPARE(controller->currentDevice(), device);
        // Quitting with a device shown; its plugin goes first, as the
        // program's own plugins do.
        delete device;
        controller.reset();
    }
};

VELKOR_TEST_MAIN(TestVelkorM)
#include "tst_velkorm.moc"
