#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50analyzeview.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvofblv50backuprestoreview.h>
#include <Tarvo/tarvofblv50debugview.h>
#include <Tarvo/tarvofblv52app.h>
#include <Tarvo/tarvofblv53app.h>
#include <Tarvo/tarvofblv57app.h>
#include <Tarvo/tarvooverview.h>
#include <Tarvo/tarvofblv50governorview.h>
#include <Tarvo/tarvofblv52expertview.h>
#include <Tarvo/tarvofblv52governorview.h>
#include <Tarvo/tarvofblv50parameterview.h>
#include <Tarvo/tarvofblv52parameterview.h>
#include <Tarvo/tarvofblv53wizard.h>
#include <Tarvo/tarvofblv50wizard.h>
#include <Tarvo/tarvofblv52wizard.h>
#include <Tarvo/tarvoplugin.h>

#include <Velkor/velkorupdateview.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCom/tqcomport.h>
#include <TQCom/tqdummyport.h>

#include <velkortest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>

#include <memory>

namespace {

// Counts the events of these types that reach page's window or a widget
// of page, while it lives.
class EventCounter : public QObject
{
public:
    EventCounter(QWidget *page, QList<QEvent::Type> types, int *count)
        : m_page(page), m_types(std::move(types)), m_count(count)
    {
        qApp->installEventFilter(this);
    }
    ~EventCounter() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && m_types.contains(event->type())
            && (widget == m_page->window() || widget == m_page || m_page->isAncestorOf(widget)))
            ++*m_count;
        return false;
    }

private:
    QWidget *m_page;
    QList<QEvent::Type> m_types;
    int *m_count;
};

} // namespace

// The overview pages, page lists and demo devices, without a line: the
// devices here are never connected, so they send nothing.
class TestTarvoOverview : public QObject
{
    Q_OBJECT

    template <typename T>
    static T *child(QObject *parent, const char *name)
    {
        T *found = parent->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }

    // The device class of firmware 5.<minor>, its pages made at once.
    static TarvoFblv50App *deviceOfMinor(int minor, TarvoPlugin *plugin, TQSerialPort *port,
                                         const QString &name)
    {
        TarvoFblv50App *device = nullptr;
        if (minor == 1)
            device = new TarvoFblv50App(plugin, name, port, 0, false, QIcon());
        else if (minor == 2)
            device = new TarvoFblv52App(plugin, name, port, 0, false, QIcon());
        else if (minor == 4)
            device = new TarvoFblv53App(plugin, name, port, 0, false, QIcon());
        else
            device = new TarvoFblv57App(plugin, name, port, 0, false, QIcon());
        device->makeRemainingPages();
        return device;
    }

    struct Fixture
    {
        Fixture(bool recovery = false)
            : port(QStringLiteral("/nonexistent/tty"), nullptr)
            , plugin(new TarvoPlugin)
            , device(new TarvoFblv57App(plugin.get(), QStringLiteral("Tarvo"), &port, 0x1234, recovery,
                                        QIcon()))
        {
            device->makeRemainingPages();
        }
        TarvoFblv50_TarvoOverview *overview() const { return device->overview(); }
        // The plugin owns the device, which needs its port until it is gone.
        TQCOMPort port;
        std::unique_ptr<TarvoPlugin> plugin;
        TarvoFblv57App *device;
    };

private slots:
    void statusRecord_data()
    {
        QTest::addColumn<int>("bankValue");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("statusVisible");
        QTest::addColumn<QString>("gyro");
        QTest::addColumn<QString>("attitude");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<int>("access"); // -1 not emitted, 0 false, 1 true
        QTest::newRow("power up") << 0 << QByteArray::fromHex("00") << "Powerup" << true << "off"
                                  << "off" << false << 0;
        QTest::newRow("sensor init") << 0 << QByteArray::fromHex("01") << "Sensor init" << true
                                     << "off" << "off" << false << 0;
        QTest::newRow("radio init") << 0 << QByteArray::fromHex("02") << "Radio init" << true
                                    << "off" << "off" << false << 0;
        QTest::newRow("ready, state only") << 0 << QByteArray::fromHex("20") << "System ready"
                                           << false << "off" << "off" << false << 1;
        QTest::newRow("gyro 11") << 0 << QByteArray::fromHex("20000B") << "System ready" << false
                                 << "off" << "off" << true << 1;
        QTest::newRow("gyro 12") << 0 << QByteArray::fromHex("20000C") << "System ready" << false
                                 << "12 HL" << "off" << false << 1;
        QTest::newRow("gyro -12") << 0 << QByteArray::fromHex("20FFF4") << "System ready" << false
                                  << "-12 Normal" << "off" << false << 1;
        QTest::newRow("attitude 12") << 0 << QByteArray::fromHex("200032000C") << "System ready"
                                     << false << "50 HL" << "off" << false << 1;
        QTest::newRow("attitude 13") << 0 << QByteArray::fromHex("200032000D") << "System ready"
                                     << false << "50 HL" << "13" << false << 1;
        QTest::newRow("bank 3") << 4 << QByteArray::fromHex("20003200140" "3") << "System ready"
                                << false << "Flightmode/Bank 3" << "20" << false << 1;
        QTest::newRow("bank other") << 4 << QByteArray::fromHex("200032001409") << "System ready"
                                    << false << "Flightmode/Bank 2" << "20" << false << 1;
        QTest::newRow("bank shown, 3 bytes") << 4 << QByteArray::fromHex("20000C")
                                             << "System ready" << false << "12 HL" << "off"
                                             << false << 1;
        QTest::newRow("bank shown, 4 bytes") << 4 << QByteArray::fromHex("20000C00")
                                             << "System ready" << false << "off" << "off" << false
                                             << 1;
        QTest::newRow("reset") << 0 << QByteArray::fromHex("A0") << "Warning! Reset occured."
                               << true << "off" << "off" << false << 1;
        QTest::newRow("sensor failure") << 0 << QByteArray::fromHex("C0")
                                        << "Error! Sensor failure." << true << "off" << "off"
                                        << false << 0;
        QTest::newRow("no radio") << 0 << QByteArray::fromHex("C1") << "Error! No radio signal."
                                  << true << "off" << "off" << false << 0;
        QTest::newRow("unknown state") << 0 << QByteArray::fromHex("55") << "Status" << true
                                       << "off" << "off" << false << -1;
    }
    void statusRecord()
    {
        QFETCH(int, bankValue);
        QFETCH(QByteArray, record);
        QFETCH(QString, status);
        QFETCH(bool, statusVisible);
        QFETCH(QString, gyro);
        QFETCH(QString, attitude);
        QFETCH(bool, warning);
        QFETCH(int, access);
        Fixture f;
        TarvoFblv50_TarvoOverview *page = f.overview();
        page->show();
        page->valueChanged(2500, bankValue);
        QSignalSpy accessSpy(page, &TarvoFblv50_TarvoOverview::menuAccessChanged);
        page->updateMenuStatus(record);
        QCOMPARE(child<QLabel>(page, "lbl_systemStatus")->text(), status);
        QCOMPARE(child<QLabel>(page, "lbl_systemStatus")->isVisibleTo(page), statusVisible);
        QCOMPARE(child<QLabel>(page, "lbl_gyroGain")->text(), gyro);
        QCOMPARE(child<QLabel>(page, "lbl_attitudeGain")->text(), attitude);
        QCOMPARE(child<QLabel>(page, "lbl_gyroWarning")->isVisibleTo(page), warning);
        if (access < 0) {
            QVERIFY(accessSpy.isEmpty());
        } else {
            QCOMPARE(accessSpy.count(), 1);
            QCOMPARE(accessSpy.at(0).at(0).toBool(), access == 1);
        }
        const bool menus = record.at(0) == '\x20' || record.at(0) == '\xA0';
        QCOMPARE(child<QToolButton>(page, "pb_heliSetup")->isEnabled(), menus);
        QVERIFY(child<QToolButton>(page, "pb_radioSetup")->isEnabled());
    }

    void repeatedRecordChangesNothingOnScreen_data()
    {
        QTest::addColumn<int>("bankValue");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("ready, both gains") << 0 << QByteArray::fromHex("200032001401");
        QTest::newRow("ready, gyro off") << 0 << QByteArray::fromHex("20000B");
        QTest::newRow("ready, banks") << 4 << QByteArray::fromHex("200032001403");
        QTest::newRow("power up") << 0 << QByteArray::fromHex("00");
        QTest::newRow("radio init") << 0 << QByteArray::fromHex("02");
        QTest::newRow("reset") << 0 << QByteArray::fromHex("A0");
    }

    void repeatedRecordChangesNothingOnScreen()
    {
        // The poll brings the same record twice a second: once it is shown,
        // the next ones ask for no layout and no painting, which would have
        // the device window measure every page anew.
        QFETCH(int, bankValue);
        QFETCH(QByteArray, record);
        Fixture f;
        TarvoFblv50_TarvoOverview *page = f.overview();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        page->valueChanged(2500, bankValue);
        page->updateMenuStatus(record);
        int requests = 0;
        EventCounter counter(page, {QEvent::LayoutRequest, QEvent::UpdateRequest}, &requests);
        // A layout asks its parent's in turn, one posted event later: the
        // first record is shown once no more requests come.
        const auto settle = [&requests] {
            for (int round = 0; round < 20; ++round) {
                const int before = requests;
                QCoreApplication::sendPostedEvents();
                if (requests == before)
                    return;
            }
        };
        settle();
        const QString status = child<QLabel>(page, "lbl_systemStatus")->text();
        const QString gyro = child<QLabel>(page, "lbl_gyroGain")->text();

        requests = 0;
        for (int i = 0; i < 3; ++i)
            page->updateMenuStatus(record);
        settle();
        QCOMPARE(requests, 0);
        QCOMPARE(child<QLabel>(page, "lbl_systemStatus")->text(), status);
        QCOMPARE(child<QLabel>(page, "lbl_gyroGain")->text(), gyro);

        // What changes still shows.
        page->updateMenuStatus(QByteArray::fromHex("20FFCE"));
        settle();
        QVERIFY(requests > 0);
        QCOMPARE(child<QLabel>(page, "lbl_systemStatus")->text(), QStringLiteral("System ready"));
        QCOMPARE(child<QLabel>(page, "lbl_gyroGain")->text(), QStringLiteral("-50 Normal"));
        QVERIFY(!child<QLabel>(page, "lbl_attitudeGain")->isVisibleTo(page));
    }

    void emptyRecordIgnoredAndMenuRecordForwarded()
    {
        Fixture f;
        TarvoFblv50_TarvoOverview *page = f.overview();
        QSignalSpy forwarded(page, &TarvoFblv50_TarvoOverview::menuStatusUpdated);
        page->updateMenuStatus(QByteArray());
        QVERIFY(!child<QToolButton>(page, "pb_radioSetup")->isEnabled());
        // Not on screen: a record from inside a menu goes on to the pages.
        page->updateMenuStatus(QByteArray::fromHex("210104AA"));
        QCOMPARE(forwarded.count(), 1);
        QCOMPARE(forwarded.at(0).at(0).toByteArray(), QByteArray::fromHex("210104AA"));
    }

    void menuAccessReachesDevice()
    {
        Fixture f;
        QVERIFY(!f.device->isMenuAccessible(3));
        f.overview()->updateMenuStatus(QByteArray::fromHex("20"));
        // Still waiting for the device's first status record.
        QVERIFY(!f.device->isMenuAccessible(3));
    }

    void loadingProgress()
    {
        Fixture f;
        TarvoFblv50_TarvoOverview *page = f.overview();
        QCOMPARE(page->currentPage(), int(TarvoFblv50_TarvoOverview::OverviewPage));
        page->init();
        QCOMPARE(page->expectedCount(), 180);
        QCOMPARE(page->currentPage(), int(TarvoFblv50_TarvoOverview::LoadingPage));
        for (int i = 0; i < 90; ++i)
            page->definitionChanged(ushort(60000 + i), 0, 1, 0);
        QCOMPARE(child<QLabel>(page, "lbl_loadingStatus")->text(),
                 QStringLiteral("Loading data...49%"));
        // A banner shown meanwhile stays until OK, which goes back to loading.
        page->showUpdateAvailable();
        QCOMPARE(page->currentPage(), int(TarvoFblv50_TarvoOverview::BannerPage));
        QTest::mouseClick(child<QPushButton>(page, "pb_updateOk"), Qt::LeftButton);
        QCOMPARE(page->currentPage(), int(TarvoFblv50_TarvoOverview::LoadingPage));
        for (int i = 90; i < 180; ++i)
            page->definitionChanged(ushort(i), 0, 1, 0);
        QCOMPARE(page->currentPage(), int(TarvoFblv50_TarvoOverview::OverviewPage));
        page->definitionChanged(1, 0, 1, 0);
        QCOMPARE(page->currentPage(), int(TarvoFblv50_TarvoOverview::OverviewPage));
        page->showLoadingScreen(5);
        QCOMPARE(page->currentPage(), int(TarvoFblv50_TarvoOverview::LoadingPage));
        page->updateLoadingScreen(5);
        QCOMPARE(page->currentPage(), int(TarvoFblv50_TarvoOverview::OverviewPage));
    }

    void buttonsSelectPages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("layer");
        QTest::newRow("radio") << "pb_radioSetup" << 1;
        QTest::newRow("heli") << "pb_heliSetup" << 2;
        QTest::newRow("parameter") << "pb_parameterSetup" << 3;
        QTest::newRow("governor") << "pb_governorSetup" << 4;
        QTest::newRow("backup") << "pb_backupRestore" << 5;
        QTest::newRow("analyze") << "pb_analyze" << 6;
        QTest::newRow("update") << "pb_firmwareUpdate" << 8;
    }
    void buttonsSelectPages()
    {
        QFETCH(QString, button);
        QFETCH(int, layer);
        Fixture f;
        TarvoFblv50_TarvoOverview *page = f.overview();
        page->updateMenuStatus(QByteArray::fromHex("20"));
        QSignalSpy layers(page, &VelkorView::menuLayerUpdated);
        child<QToolButton>(page, button.toLatin1().constData())->click();
        QCOMPARE(layers.count(), 1);
        QCOMPARE(layers.at(0).at(0).toInt(), layer);
        QCOMPARE(page->menuLayers, f.device->viewModel());
    }

    void doubleClickOnHardwareOpensExpertPage()
    {
        Fixture f;
        QSignalSpy layers(f.overview(), &VelkorView::menuLayerUpdated);
        QTest::mouseDClick(child<QLabel>(f.overview(), "label_2"), Qt::LeftButton);
        QCOMPARE(layers.count(), 1);
        QCOMPARE(layers.at(0).at(0).toInt(), 7);
    }

    void recoveryOverview()
    {
        Fixture f(true);
        TarvoFblv50_TarvoOverview *page = f.overview();
        QCOMPARE(f.device->viewModel()->rowCount(), 2);
        QCOMPARE(child<QLabel>(page, "lbl_systemStatus")->text(), QStringLiteral("Recovery Mode"));
        QVERIFY(!child<QFrame>(page, "frm_buttonGrid")->isVisibleTo(page));
        QVERIFY(child<QToolButton>(page, "pb_firmwareUpdate")->isEnabled());
        QSignalSpy layers(page, &VelkorView::menuLayerUpdated);
        child<QToolButton>(page, "pb_firmwareUpdate")->click();
        QCOMPARE(layers.at(0).at(0).toInt(), 1);
        QVERIFY(f.device->isMenuAccessible(1));
    }

    void resizePlacesButtons()
    {
        Fixture f;
        TarvoFblv50_TarvoOverview *page = f.overview();
        auto *grid = page->findChild<QGridLayout *>(QStringLiteral("gridLayout_7"));
        QVERIFY(grid);
        page->resize(300, 700);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QCOMPARE(page->orientation, 1);
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(child<QToolButton>(page, "pb_governorSetup")), &row,
                              &column, &rowSpan, &columnSpan);
        QCOMPARE(row, 1);
        QCOMPARE(column, 0);
        page->resize(900, 400);
        QVERIFY(QTest::qWaitFor([&] { return page->orientation == 2; }));
        grid->getItemPosition(grid->indexOf(child<QToolButton>(page, "pb_parameterSetup")), &row,
                              &column, &rowSpan, &columnSpan);
        QCOMPARE(row, 0);
        QCOMPARE(column, 2);
    }

    void nameEditIsStored()
    {
        Fixture f;
        f.device->setProperty("serial", QStringLiteral("SERIAL1"));
        auto *edit = child<QLineEdit>(f.overview(), "edt_deviceName");
        QTest::keyClicks(edit, QStringLiteral("Logo"));
        QCOMPARE(f.device->property("deviceName").toString(), QStringLiteral("Logo"));
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("TARVO/SERIAL1/deviceName")).toString(),
                 QStringLiteral("Logo"));
    }

    void pageLists_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("type");
        QTest::newRow("5.1") << 1 << "Debugging" << 2;
        QTest::newRow("5.2") << 2 << "Expert setup" << 3;
        QTest::newRow("5.4") << 4 << "Expert setup" << 3;
        QTest::newRow("5.8") << 8 << "Expert setup" << 3;
    }
    void pageLists()
    {
        QFETCH(int, minor);
        QFETCH(QString, last);
        QFETCH(int, type);
        TarvoPlugin plugin;
        TQCOMPort port(QStringLiteral("/nonexistent/tty"), nullptr);
        std::unique_ptr<TarvoFblv50App> device(
            deviceOfMinor(minor, &plugin, &port, QStringLiteral("Tarvo")));
        QCOMPARE(int(device->type()), type);
        VelkorViewModel *model = device->viewModel();
        QCOMPARE(model->rowCount(), 9);
        const QStringList titles = {QString(),
                                    QStringLiteral("Control setup"),
                                    QStringLiteral("Basic heli setup"),
                                    QStringLiteral("Parameter setup"),
                                    QStringLiteral("Governor setup"),
                                    QStringLiteral("Backup and Presets"),
                                    QStringLiteral("Analyzation"),
                                    last,
                                    QStringLiteral("Firmware update")};
        for (int row = 1; row < titles.size(); ++row)
            QCOMPARE(model->index(row, 0).data().toString(), titles.at(row));
        QCOMPARE(device->overrideView(), static_cast<VelkorView *>(device->overview()));
        // The receiver page of each version, the governor, backup and
        // analyzer and parameter pages of every version, the debug page of
        // 5.1, the expert pages of the later ones, the setup wizard of each
        // edition.
        const QList<VelkorView *> views = device->views();
        QCOMPARE(views.size(), 9);
        QVERIFY(qobject_cast<VelkorUpdateView *>(views.last()));
        const char *receiverPages[] = {"", "TarvoFblv50ReceiverView", "TarvoFblv52ReceiverView",
                                       "", "TarvoFblv53ReceiverView", "", "", "",
                                       "Tarvov57ReceiverView"};
        QCOMPARE(views.at(1)->metaObject()->className(), receiverPages[minor]);
        QCOMPARE(qobject_cast<TarvoFblv50GovernorView *>(views.at(4)) != nullptr, minor == 1);
        QCOMPARE(qobject_cast<TarvoFblv52GovernorView *>(views.at(4)) != nullptr, minor != 1);
        QVERIFY(qobject_cast<TarvoFblv50BackupRestoreView *>(views.at(5)));
        QVERIFY(qobject_cast<TarvoFblv50AnalyzeView *>(views.at(6)));
        QCOMPARE(qobject_cast<TarvoFblv50DebugView *>(views.at(7)) != nullptr, minor == 1);
        QCOMPARE(qobject_cast<TarvoFblv52ExpertView *>(views.at(7)) != nullptr, minor != 1);
        QCOMPARE(qobject_cast<TarvoFblv52ParameterView *>(views.at(3)) != nullptr, minor != 1);
        QCOMPARE(qobject_cast<TarvoFblv50ParameterView *>(views.at(3)) != nullptr, minor == 1);
        QCOMPARE(qobject_cast<TarvoFblv53Wizard *>(views.at(2)) != nullptr, minor >= 3);
        QCOMPARE(qobject_cast<TarvoFblv52Wizard *>(views.at(2)) != nullptr, minor == 2);
        QCOMPARE(qobject_cast<TarvoFblv50Wizard *>(views.at(2)) != nullptr, minor == 1);
    }

    void demoDevices_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("features");
        QTest::addColumn<QString>("featureString");
        QTest::addColumn<bool>("demoSerial");
        QTest::newRow("5.1") << 1 << "5.1.0" << 2 << "" << true;
        QTest::newRow("5.2") << 2 << "5.2.0" << 2 << "Governor" << true;
        QTest::newRow("5.4") << 4 << "5.4.0" << 7 << "Rescue, Bankswitch, Telemetry" << false;
        QTest::newRow("5.8") << 8 << "5.8.2" << 15 << "Rescue, Bankswitch, Telemetry, Tailmotor"
                             << false;
    }
    void demoDevices()
    {
        QFETCH(int, minor);
        QFETCH(QString, firmware);
        QFETCH(int, features);
        QFETCH(QString, featureString);
        QFETCH(bool, demoSerial);
        TarvoPlugin plugin;
        TQDummyPort port(nullptr);
        std::unique_ptr<TarvoFblv50App> device(
            deviceOfMinor(minor, &plugin, &port, QStringLiteral("Demo Port")));
        QCOMPARE(device->property("hardwareVersion").toString(), QStringLiteral("TARVO"));
        QCOMPARE(device->property("firmwareVersion").toString(), firmware);
        QCOMPARE(device->property("features").toInt(), features);
        QCOMPARE(device->property("featureString").toString(), featureString);
        if (demoSerial)
            QCOMPARE(device->property("serial").toString(), QStringLiteral("DEMO MODE"));
        else
            QCOMPARE(device->property("serial").toString().size(), 24);
        TarvoFblv50_TarvoOverview *page = device->overview();
        QCOMPARE(page->currentPage(), int(TarvoFblv50_TarvoOverview::OverviewPage));
        QCOMPARE(child<QLabel>(page, "lbl_firmware")->text(), firmware);
        QVERIFY(device->isMenuAccessible(1));
        QCOMPARE(device->state(), VelkorDevice::Disconnected);
    }

    void demoUpdateRestarts()
    {
        TarvoPlugin plugin;
        TQDummyPort port(nullptr);
        TarvoFblv57App device(&plugin, QStringLiteral("Demo Port"), &port, 0, false, QIcon());
        QSignalSpy progress(&device, &VelkorDevice::updateProgress);
        device.updateFirmware(QByteArray());
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0).at(0).toInt(), 0);
        // Ten steps a second after three seconds are too slow for a test;
        // the first step shows the pattern.
        QVERIFY(QTest::qWaitFor([&] { return progress.count() >= 2; }, 10000));
        QCOMPARE(progress.at(1).at(0).toInt(), 10);
    }

    void unsupportedOverview_data()
    {
        QTest::addColumn<bool>("unsupported");
        QTest::newRow("unsupported") << true;
        QTest::newRow("supported") << false;
    }
    void unsupportedOverview()
    {
        QFETCH(bool, unsupported);
        TarvoPlugin plugin;
        TQCOMPort port(QStringLiteral("/nonexistent/tty"), nullptr);
        DeviceUnknown device(&plugin, QStringLiteral("Tarvo"), &port, 0x1234, QIcon());
        device.makeRemainingPages();
        TarvoOverview page(&device, unsupported);
        QCOMPARE(child<QLabel>(&page, "unsupportedFirmware")->isVisibleTo(&page), unsupported);
        for (const char *name : {"pb_heliSetup", "pb_parameterSetup", "pb_governorSetup",
                                 "pb_expertSetup"})
            QCOMPARE(child<QToolButton>(&page, name)->isVisibleTo(&page), !unsupported);
        QVERIFY(child<QToolButton>(&page, "pb_firmwareUpdate")->isVisibleTo(&page));
        QSignalSpy layers(&page, &VelkorView::menuLayerUpdated);
        child<QToolButton>(&page, "pb_firmwareUpdate")->click();
        QCOMPARE(layers.at(0).at(0).toInt(), unsupported ? 1 : 5);
        device.setProperty("firmwareVersion", QStringLiteral("5.6.0"));
        emit device.propertyChanged(QStringLiteral("firmwareVersion"));
        QCOMPARE(child<QLabel>(&page, "lbl_firmware")->text(), QStringLiteral("5.6.0"));
        QCOMPARE(device.viewModel()->rowCount(), 2);
        QVERIFY(qobject_cast<TarvoOverview *>(device.overrideView()));
        QVERIFY(qobject_cast<VelkorUpdateView *>(device.views().at(1)));
    }

    void updatePageShowsItsHelpIcons()
    {
        // The update page is the framework's, its help icons the plugin's.
        Fixture f;
        auto *page = qobject_cast<VelkorUpdateView *>(f.device->views().last());
        QVERIFY(page);
        for (const char *name : {"lbl_question_login", "lbl_question_update"}) {
            const QPixmap icon = child<QLabel>(page, name)->pixmap(Qt::ReturnByValue);
            QVERIFY2(!icon.isNull(), name);
            // A picture, not a transparent square.
            const QImage image = icon.toImage();
            QVERIFY2(image.pixelColor(image.width() / 2, image.height() / 2).alpha() > 0, name);
        }
    }

    void picturesAreBuiltIn()
    {
        for (const char *path :
             {":/Tarvo/Resources/png/mid/warning.png", ":/Tarvo/Resources/png/mid/tarvo_3D@2x.png",
              ":/Tarvo/Resources/png/large/futaba.png",
              ":/Tarvo/Resources/png/large/heli_left_128.png",
              ":/Tarvo/Resources/png/mid/meter_64.png", ":/Tarvo/Resources/png/mid/hammer_64.png",
              ":/Tarvo/Resources/png/mid/archive.png", ":/Tarvo/Resources/png/mid/diagnostic.png",
              ":/Tarvo/Resources/png/mid/update.png", ":/Tarvo/Resources/png/small/torqen.png",
              ":/Tarvo/Resources/png/small/StatusLED_black.png",
              ":/Tarvo/Resources/png/small/StatusLED_red.png",
              ":/Tarvo/Resources/png/small/StatusLED_blue.png",
              ":/Tarvo/Resources/png/small/StatusLED_purple.png"})
            QVERIFY2(QFile::exists(QLatin1String(path)), path);
    }
};

VELKOR_TEST_MAIN(TestTarvoOverview)
#include "tst_tarvooverview.moc"
