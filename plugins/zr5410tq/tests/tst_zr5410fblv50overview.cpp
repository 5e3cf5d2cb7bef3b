/*
 * Drives the ZR5410TQ start page with no hardware behind it: every test builds its own Fixture, so
 * no page state passes from one test or data row to the next. Records, parameter values,
 * definitions, clicks and resize events are handed straight to the page. The outcome is then read
 * from its child widgets, looked up by object name, from signal spies and from the device's view
 * model. Order matters inside a test: a spy records only what is emitted after it is attached, and
 * parameter 2500 has to be set before the record whose display depends on it.
 */
#include <ZR5410TQ/zr5410fblapp.h>
#include <ZR5410TQ/zr5410plugin.h>
#include <ZR5410TQ/zr5410views.h>

#include <Velkor/velkorviewmodel.h>

#include <TQCom/tqcomport.h>

#include <velkortest.h>

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QToolButton>

#include <memory>

namespace {

// Searches the whole tree below parent, not just direct children. Callers use the result at once,
// so the name must belong to an existing object of type T; renaming a widget in the form means
// changing it here too.
template <class T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// Builds the resource path of a status LED, so "red" gives
// ":/ZR5410/Resources/png/small/StatusLED_red.png".
QString ledPath(const char *colour)
{
    return QStringLiteral(":/ZR5410/Resources/png/small/StatusLED_%1.png")
        .arg(QLatin1String(colour));
}

// Compares pixel content, because two pixmaps loaded separately from one file are different
// objects. The null check comes first: with a missing resource, an empty label would otherwise
// equal the empty expected picture and the test would pass.
bool shows(QLabel *label, const QString &path)
{
    const QPixmap expected(path);
    return !expected.isNull()
           && label->pixmap(Qt::ReturnByValue).toImage() == expected.toImage();
}

// Gives the position as row, then column, both counted from 0; the spans are fetched only because
// getItemPosition asks for them.
QPair<int, int> cell(QGridLayout *grid, QWidget *widget)
{
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
    return {row, column};
}

} // namespace

// The ZR5410TQ start page on a device that is not connected: the status
// record's states and fields, the bank display, the relay of in-menu
// records, the menu access, the loading screen, the page buttons and
// their arrangement, and update mode.
class TestZR5410FblV50Overview : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // The port path names a terminal that does not exist, so nothing answers and a test sees
        // only what it feeds in itself. At most one of the two flags is set in these tests; with
        // both false the device has its normal set of pages.
        explicit Fixture(bool recovery = false, bool updateOnly = false)
            : port(QStringLiteral("/nonexistent/tty"), nullptr)
            , plugin(new ZR5410Plugin)
            , device(new ZR5410FblV50App(plugin.get(), QStringLiteral("ZR5410TQ"), &port, 0x1234,
                                         recovery, updateOnly, QIcon()))
        {
            device->makeRemainingPages();
        }
        ZR5410FblV50Overview *page() const
        {
            // The cast gives null if the device's overview is of another class. construction()
            // checks for that; the other tests rely on it.
            return qobject_cast<ZR5410FblV50Overview *>(device->statusOverview());
        }
        // Members are initialised in the order declared, and the device takes pointers to both
        // port and plugin, so these two must stay above it. On destruction the plugin goes before
        // the port.
        TQCOMPort port;
        std::unique_ptr<ZR5410Plugin> plugin;
        ZR5410FblV50App *device;
    };

private slots:
    void construction()
    {
        Fixture f;
        ZR5410FblV50Overview *page = f.page();
        QVERIFY(page);
        QCOMPARE(page->objectName(), QStringLiteral("ZR5410FblV50OverviewWidget"));
        QCOMPARE(page->currentPage(), int(TarvoStatusOverview::OverviewPage));
        for (const char *button : {"pb_backupRestore", "pb_firmwareUpdate", "pb_radioSetup",
                                   "pb_analyze", "pb_governorSetup", "pb_heliSetup",
                                   "pb_parameterSetup"})
            QVERIFY(!child<QToolButton>(page, button)->isEnabled());
        // isVisibleTo(page) tells whether a label would appear if the page were shown. The page is
        // not shown in this test, so isVisible() would be false for every label and prove nothing.
        for (const char *label : {"lbl_gyroGain", "lbl_gyroIcn", "lbl_attitudeGain",
                                  "lbl_gyroWarning"})
            QVERIFY(!child<QLabel>(page, label)->isVisibleTo(page));
        QVERIFY(child<QLabel>(page, "lbl_hardware")->text().isEmpty());
        // The page has to use the very same model object as the device, not an equal copy, so that
        // both see the same rows.
        QCOMPARE(page->menuLayers, f.device->viewModel());
        // Every picture the form names is there.
        QVERIFY(!child<QLabel>(page, "label_9")->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!child<QToolButton>(page, "pb_radioSetup")->icon().isNull());
        QVERIFY(!QPixmap(ledPath("purple")).isNull());
    }

    // The rows give the record as hex: byte 0 is the state, bytes 1 and 2 the gyro gain, bytes 3
    // and 4 the attitude gain, byte 5 the bank. Gains are signed, high byte first: in 20FFF4 the
    // gain FFF4 is -12, shown as "-12 Normal" with a purple LED, while 000C is 12, shown as "12
    // HL" in blue.
    void statusRecord_data()
    {
        QTest::addColumn<int>("skipped"); // parameter 2500
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("statusVisible");
        QTest::addColumn<QString>("gyro");
        QTest::addColumn<QString>("gyroLed"); // empty: hidden
        QTest::addColumn<QString>("attitude"); // empty: hidden
        QTest::addColumn<bool>("warning");
        QTest::addColumn<int>("access"); // -1 not emitted, 0 false, 1 true
        QTest::newRow("power up") << 0 << QByteArray::fromHex("00") << "Powerup" << true << ""
                                  << "" << "" << false << 0;
        // During both init states the LED is shown in red although no gain text is visible, so the
        // two labels are checked separately.
        QTest::newRow("sensor init") << 0 << QByteArray::fromHex("01") << "Sensor init" << true
                                     << "" << "red" << "" << false << 0;
        QTest::newRow("radio init") << 0 << QByteArray::fromHex("02") << "Radio init" << true
                                    << "" << "red" << "" << false << 0;
        QTest::newRow("ready, state only") << 0 << QByteArray::fromHex("20") << "System ready"
                                           << false << "" << "" << "" << false << 1;
        QTest::newRow("gyro 12") << 0 << QByteArray::fromHex("20000C") << "System ready" << false
                                 << "12 HL" << "blue" << "" << false << 1;
        QTest::newRow("gyro -12") << 0 << QByteArray::fromHex("20FFF4") << "System ready" << false
                                  << "-12 Normal" << "purple" << "" << false << 1;
        // Together with the row for 12 this fixes the limit: a gyro gain of 12 still counts, 11
        // reads "off" with a black LED and brings up the warning.
        QTest::newRow("gyro 11") << 0 << QByteArray::fromHex("20000B") << "System ready" << false
                                 << "off" << "black" << "" << true << 1;
        // The attitude limit lies one higher than the gyro's: here 0032 is a gyro gain of 50 and
        // 000C an attitude gain of 12, which is already "off"; 13 is the first of the two shown as
        // a number.
        QTest::newRow("attitude 12") << 0 << QByteArray::fromHex("200032000C") << "System ready"
                                     << false << "50 HL" << "blue" << "off" << false << 1;
        QTest::newRow("attitude 13") << 0 << QByteArray::fromHex("200032000D") << "System ready"
                                     << false << "50 HL" << "blue" << "13" << false << 1;
        // With bit 4 set in parameter 2500, the gyro label names the bank from byte 5 and its LED
        // is hidden, while the attitude gain, 0014 or 20, is still shown.
        QTest::newRow("bank 1") << 4 << QByteArray::fromHex("200032001401") << "System ready"
                                << false << "Flightmode/Bank 1" << "" << "20" << false << 1;
        QTest::newRow("bank 2") << 4 << QByteArray::fromHex("200032001402") << "System ready"
                                << false << "Flightmode/Bank 2" << "" << "20" << false << 1;
        QTest::newRow("bank 3") << 4 << QByteArray::fromHex("200032001403") << "System ready"
                                << false << "Flightmode/Bank 3" << "" << "20" << false << 1;
        // A bank number outside 1 to 3 falls back to the text of bank 2.
        QTest::newRow("bank 7") << 4 << QByteArray::fromHex("200032001407") << "System ready"
                                << false << "Flightmode/Bank 2" << "" << "20" << false << 1;
        // A record too short to carry a bank byte shows the gyro gain as usual, even with the bank
        // display on.
        QTest::newRow("banks, 3 bytes") << 4 << QByteArray::fromHex("20000C") << "System ready"
                                        << false << "12 HL" << "blue" << "" << false << 1;
        QTest::newRow("reset") << 0 << QByteArray::fromHex("A0") << "Warning! Reset occured."
                               << true << "" << "" << "" << false << 1;
        QTest::newRow("sensor failure") << 0 << QByteArray::fromHex("C0")
                                        << "Error! Sensor failure." << true << "" << "" << ""
                                        << false << 0;
        QTest::newRow("no radio") << 0 << QByteArray::fromHex("C1") << "Error! No radio signal."
                                  << true << "" << "" << "" << false << 0;
        // An unknown state ignores the bytes after it: 0102 would be a gain of 258, yet no gain is
        // shown. It also leaves the menu access unannounced, which is neither true nor false.
        QTest::newRow("unknown state") << 0 << QByteArray::fromHex("7F0102") << "Status" << true
                                       << "" << "" << "" << false << -1;
    }
    void statusRecord()
    {
        QFETCH(int, skipped);
        QFETCH(QByteArray, record);
        QFETCH(QString, status);
        QFETCH(bool, statusVisible);
        QFETCH(QString, gyro);
        QFETCH(QString, gyroLed);
        QFETCH(QString, attitude);
        QFETCH(bool, warning);
        QFETCH(int, access);
        Fixture f;
        ZR5410FblV50Overview *page = f.page();
        // The bank display must be switched before the record arrives, since the record is
        // rendered according to it. Only bit 4 counts here: 4 turns it on, 0 leaves it off.
        page->valueChanged(2500, skipped);
        QCOMPARE(page->bankDisplay(), (skipped & 4) != 0);
        QSignalSpy accessSpy(page, &ZR5410FblV50Overview::menuAccessChanged);
        page->updateMenuStatus(record);
        QCOMPARE(child<QLabel>(page, "lbl_systemStatus")->text(), status);
        QCOMPARE(child<QLabel>(page, "lbl_systemStatus")->isVisibleTo(page), statusVisible);
        auto *gain = child<QLabel>(page, "lbl_gyroGain");
        QCOMPARE(gain->isVisibleTo(page), !gyro.isEmpty());
        if (!gyro.isEmpty())
            QCOMPARE(gain->text(), gyro);
        auto *led = child<QLabel>(page, "lbl_gyroIcn");
        QCOMPARE(led->isVisibleTo(page), !gyroLed.isEmpty());
        if (!gyroLed.isEmpty())
            QVERIFY(shows(led, ledPath(gyroLed.toLatin1().constData())));
        auto *attitudeGain = child<QLabel>(page, "lbl_attitudeGain");
        QCOMPARE(attitudeGain->isVisibleTo(page), !attitude.isEmpty());
        if (!attitude.isEmpty()) {
            QCOMPARE(attitudeGain->text(), attitude);
            // The attitude LED has two colours in these rows: black for "off", red for a number
            // such as 13.
            QVERIFY(shows(child<QLabel>(page, "lbl_attitudeIcn"),
                          ledPath(attitude == QLatin1String("off") ? "black" : "red")));
        }
        QCOMPARE(child<QLabel>(page, "lbl_gyroWarning")->isVisibleTo(page), warning);
        QCOMPARE(child<QLabel>(page, "lbl_gyroWarning_icon")->isVisibleTo(page), warning);
        if (access < 0) {
            QVERIFY(accessSpy.isEmpty());
        } else {
            QCOMPARE(accessSpy.count(), 1);
            QCOMPARE(accessSpy.at(0).at(0).toBool(), access == 1);
        }
        // Three buttons need a state that allows menus, 0x20 or 0xA0. The other four, disabled
        // when the page is built, are enabled after every record in the table, even a sensor
        // failure or an unknown state.
        const quint8 state = quint8(record.at(0));
        const bool menus = state == 0x20 || state == 0xA0;
        for (const char *button : {"pb_heliSetup", "pb_governorSetup", "pb_parameterSetup"})
            QCOMPARE(child<QToolButton>(page, button)->isEnabled(), menus);
        for (const char *button : {"pb_radioSetup", "pb_backupRestore", "pb_analyze",
                                   "pb_firmwareUpdate"})
            QVERIFY(child<QToolButton>(page, button)->isEnabled());
    }

    // A record from inside a menu: passed on while another page is on
    // screen, the device is taken out of its menu while the overview is.
    void inMenuRecord_data()
    {
        QTest::addColumn<bool>("overviewActive");
        QTest::newRow("another page active") << false;
        QTest::newRow("overview active") << true;
    }
    void inMenuRecord()
    {
        QFETCH(bool, overviewActive);
        Fixture f;
        ZR5410FblV50Overview *page = f.page();
        QWidget other;
        // The cast gives both branches of the conditional one common type, QWidget pointer.
        QWidget *active = overviewActive ? static_cast<QWidget *>(page) : &other;
        active->show();
        active->activateWindow();
        // The window system grants activation asynchronously, and the page's reaction depends on
        // isActiveWindow(), so the record must not be sent before the wait has succeeded.
        QVERIFY(QTest::qWaitForWindowActive(active));
        QCOMPARE(page->isActiveWindow(), overviewActive);
        QSignalSpy forwarded(page, &ZR5410FblV50Overview::menuStatusUpdated);
        QSignalSpy access(page, &ZR5410FblV50Overview::menuAccessChanged);
        // State 0x21 marks this record as coming from a menu, unlike the 0x20 of a ready device.
        // All seven bytes must be passed on unchanged, and no menu access may be announced in
        // either case.
        const QByteArray record = QByteArray::fromHex("21020500640001");
        page->updateMenuStatus(record);
        QVERIFY(access.isEmpty());
        if (overviewActive) {
            QVERIFY(forwarded.isEmpty());
        } else {
            QCOMPARE(forwarded.count(), 1);
            QCOMPARE(forwarded.at(0).at(0).toByteArray(), record);
        }
        active->hide();
    }

    void menuAccess()
    {
        Fixture f;
        // No status yet: the menu pages stay shut whatever the overview says.
        QVERIFY(!f.device->isMenuAccessible(3));
        // State 0x20 makes the page announce access as true, as statusRecord() shows, yet the
        // device goes on refusing both row 3 and row 0.
        f.page()->updateMenuStatus(QByteArray::fromHex("20"));
        QVERIFY(!f.device->isMenuAccessible(3));
        QVERIFY(!f.device->isMenuAccessible(0));
    }

    void loadingScreen()
    {
        Fixture f;
        ZR5410FblV50Overview *page = f.page();
        auto *text = child<QLabel>(page, "lbl_loadingStatus");
        page->init();
        QCOMPARE(page->expectedCount(), 139);
        QCOMPARE(page->currentPage(), int(TarvoStatusOverview::LoadingPage));
        QCOMPARE(text->text(), QStringLiteral("Loading..."));
        QStringList seen;
        for (int i = 0; i < 139; ++i) {
            // Each call counts towards the 139 expected, even though the id is the same every
            // time. The text fits a percentage of the definitions before the current one, rounded
            // down: 0, then 100/139 = 0, then 200/139 = 1. The page may leave the loading screen
            // only at the last call.
            page->definitionChanged(1000, 0, 1, 0);
            seen << text->text();
            if (i < 138)
                QCOMPARE(page->currentPage(), int(TarvoStatusOverview::LoadingPage));
        }
        QCOMPARE(seen.at(0), QStringLiteral("Loading data...0%"));
        QCOMPARE(seen.at(1), QStringLiteral("Loading data...0%"));
        QCOMPARE(seen.at(2), QStringLiteral("Loading data...1%"));
        QCOMPARE(page->currentPage(), int(TarvoStatusOverview::OverviewPage));
        // The banner is not replaced by the end of a load.
        page->init();
        // The banner is raised while the load is still running, so all 139 definitions arrive
        // behind it and the usual switch to the overview must not happen. Only the click on the
        // button leads there.
        page->showUpdateAvailable();
        for (int i = 0; i < 139; ++i)
            page->definitionChanged(1000, 0, 1, 0);
        QCOMPARE(page->currentPage(), int(TarvoStatusOverview::BannerPage));
        child<QPushButton>(page, "pb_updateOk")->click();
        QCOMPARE(page->currentPage(), int(TarvoStatusOverview::OverviewPage));
    }

    void pageButtons_data()
    {
        // The row is the button's place in the device's view model. The numbers start at 1 since
        // no button leads to row 0, which makes eight rows for seven buttons.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("row");
        QTest::newRow("control") << "pb_radioSetup" << 1;
        QTest::newRow("heli") << "pb_heliSetup" << 2;
        QTest::newRow("parameter") << "pb_parameterSetup" << 3;
        QTest::newRow("governor") << "pb_governorSetup" << 4;
        QTest::newRow("backup") << "pb_backupRestore" << 5;
        QTest::newRow("analyze") << "pb_analyze" << 6;
        QTest::newRow("update") << "pb_firmwareUpdate" << 7;
    }
    void pageButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, row);
        Fixture f;
        ZR5410FblV50Overview *page = f.page();
        // The buttons start disabled and click() does nothing on a disabled button, so a ready
        // record has to come first.
        page->updateMenuStatus(QByteArray::fromHex("20"));
        QSignalSpy layers(page, &VelkorView::menuLayerUpdated);
        // The temporary byte array lives until the end of the full statement, which is long enough
        // for the lookup and the click.
        child<QToolButton>(page, button.toLatin1().constData())->click();
        QCOMPARE(layers.count(), 1);
        QCOMPARE(layers.at(0).at(0).toInt(), row);
        QCOMPARE(f.device->viewModel()->rowCount(), 8);
    }

    void updateMode_data()
    {
        QTest::addColumn<bool>("recovery");
        QTest::newRow("recovery") << true;
        QTest::newRow("update only") << false;
    }
    void updateMode()
    {
        QFETCH(bool, recovery);
        // Exactly one flag is set per row: recovery alone, or update only alone. Both must lead to
        // the same reduced page.
        Fixture f(recovery, !recovery);
        ZR5410FblV50Overview *page = f.page();
        QCOMPARE(f.device->viewModel()->rowCount(), 2);
        auto *status = child<QLabel>(page, "lbl_systemStatus");
        QCOMPARE(status->text(), QStringLiteral("Update Mode"));
        QCOMPARE(status->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
        QVERIFY(!child<QFrame>(page, "frame_2")->isVisibleTo(page));
        // In update mode the device grants access without any status record, the opposite of
        // menuAccess().
        QVERIFY(f.device->isMenuAccessible(3));
        QSignalSpy layers(page, &VelkorView::menuLayerUpdated);
        child<QToolButton>(page, "pb_firmwareUpdate")->click();
        // With just two rows in the model, the update button leads to row 1 here, not to row 7 as
        // in pageButtons(). It also works without a record having enabled it first.
        QCOMPARE(layers.at(0).at(0).toInt(), 1);
        // Status records still overwrite the text; the red stays.
        page->updateMenuStatus(QByteArray::fromHex("C1"));
        QCOMPARE(status->text(), QStringLiteral("Error! No radio signal."));
        QCOMPARE(status->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    }

    void resizePlacesButtons()
    {
        Fixture f;
        ZR5410FblV50Overview *page = f.page();
        auto *grid = page->findChild<QGridLayout *>(QStringLiteral("layout_setupButtons"));
        QVERIFY(grid);
        auto *parameter = child<QToolButton>(page, "pb_parameterSetup");
        // The sizes the window gives the page, whatever the form's minimum.
        const auto resizeTo = [page](int width, int height) {
            // Sending the event directly runs the handler before sendEvent() returns, and the
            // page's real geometry stays as it was. The handler therefore has to take the new size
            // from the event, not from the widget.
            QResizeEvent event(QSize(width, height), page->size());
            QCoreApplication::sendEvent(page, &event);
        };
        // Taller than wide gives orientation 1, wider than tall gives 2. The parameter button
        // moves from row 1, column 1 to row 0, column 2 between them.
        resizeTo(300, 600);
        QCOMPARE(page->orientation, 1);
        QCOMPARE(cell(grid, parameter), qMakePair(1, 1));
        resizeTo(600, 300);
        QCOMPARE(page->orientation, 2);
        QCOMPARE(cell(grid, parameter), qMakePair(0, 2));
        QCOMPARE(cell(grid, child<QToolButton>(page, "pb_backupRestore")), qMakePair(1, 1));
        QCOMPARE(cell(grid, child<QToolButton>(page, "pb_analyze")), qMakePair(1, 2));
        QCOMPARE(cell(grid, child<QToolButton>(page, "pb_governorSetup")), qMakePair(1, 0));
        // The same orientation again leaves the grid as it is.
        grid->removeWidget(parameter);
        // The button is parked in a cell the wide arrangement does not give it. At 700 by 300 the
        // page is still wide, so a needless rearrangement would show up as the button returning to
        // row 0, column 2.
        grid->addWidget(parameter, 3, 3);
        resizeTo(700, 300);
        QCOMPARE(cell(grid, parameter), qMakePair(3, 3));
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it, or its meta-object would be missing at link time.
VELKOR_TEST_MAIN(TestZR5410FblV50Overview)
#include "tst_zr5410fblv50overview.moc"
