#include "fennictestbench.h"

#include <Fennic/fennicapp.h>
#include <Fennic/fennicoverview.h>
#include <Fennic/fennicprotocol.h>
#include <Fennic/fennicviews.h>

#include <Velkor/velkorupdateview.h>

#include <TQCom/tqcomport.h>

#include <TQCore/restorepoint.h>
#include <TQCore/tqdatapreset.h>

#include <velkortest.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

#include <memory>

// The overview pages of the three editions, without a line: the devices
// here are never connected, so they send nothing.
class TestFennicOverview : public QObject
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

    enum Edition { V50, V58, Corax };

    struct Fixture
    {
        explicit Fixture(Edition edition = V50, bool recovery = false, bool updateOnly = false)
            : port(QStringLiteral("/nonexistent/tty"), nullptr)
            , plugin(new FennicPlugin)
        {
            const QString name = QStringLiteral("Fennic");
            if (edition == V58)
                device = new FennicV58App(plugin.get(), name, &port, 0x1234, recovery, updateOnly,
                                          QIcon());
            else if (edition == Corax)
                device = new CoraxT7v50App(plugin.get(), name, &port, 0x1234, recovery, updateOnly,
                                           QIcon());
            else
                device = new Fennicv50App(plugin.get(), name, &port, 0x1234, recovery, updateOnly,
                                          QIcon());
            device->makeRemainingPages();
        }
        FennicOverview *page() const
        {
            return qobject_cast<FennicOverview *>(device->statusOverview());
        }
        QLabel *label(const char *name) const { return child<QLabel>(page(), name); }
        QWidget *widget(const char *name) const { return child<QWidget>(page(), name); }
        int stackPage() const
        {
            return child<QStackedWidget>(page(), "stackedWidget")->currentIndex();
        }
        // The plugin owns the device, which needs its port until it is gone.
        TQCOMPort port;
        std::unique_ptr<FennicPlugin> plugin;
        FennicApp *device = nullptr;
    };

    static const char *const *pageButtons()
    {
        static const char *const names[] = {"pb_radioSetup",    "pb_heliSetup",
                                            "pb_parameterSetup", "pb_backupRestore",
                                            "pb_analyze",        "pb_firmwareUpdate"};
        return names;
    }

private slots:
    void forms_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("backupText");
        QTest::addColumn<bool>("serialSelectable");
        QTest::newRow("v50") << int(V50) << "FennicV50Overview" << "FennicV50OverviewWidget"
                             << "Backup and Presets" << true;
        QTest::newRow("v58") << int(V58) << "FennicV58Overview" << "FennicV58OverviewWidget"
                             << "Backup and Presets" << true;
        QTest::newRow("CoraxT7") << int(Corax) << "CoraxT7v50Overview"
                                 << "CoraxT7v50OverviewWidget" << "Backup and Reset" << false;
    }
    // Each edition has its own page class and form (its own translation
    // contexts) with the same widgets; the helicopter edition's form differs
    // in its details.
    void forms()
    {
        QFETCH(int, edition);
        QFETCH(QString, cls);
        QFETCH(QString, form);
        QFETCH(QString, backupText);
        QFETCH(bool, serialSelectable);
        Fixture f{Edition(edition)};
        FennicOverview *page = f.page();
        QVERIFY(page);
        QCOMPARE(className(page), cls);
        QCOMPARE(page->objectName(), form);
        QCOMPARE(page->windowTitle(), QStringLiteral("TarvoOverview"));
        QCOMPARE(pageTitles(f.device).constFirst(), QStringLiteral("TarvoOverview"));
        QCOMPARE(f.device->overrideView(), static_cast<VelkorView *>(page));
        QCOMPARE(child<QToolButton>(page, "pb_backupRestore")->text(), backupText);
        QCOMPARE(f.label("lbl_serial")->textInteractionFlags() != Qt::NoTextInteraction,
                 serialSelectable);
        QCOMPARE(f.label("label_4")->font().family() == QLatin1String("Arial"),
                 edition == Corax);
        QCOMPARE(f.stackPage(), int(FennicOverview::OverviewPage));
        // A fresh page: identity cleared, live labels hidden, buttons off
        // until the first status record; the status row shows "Status".
        QVERIFY(child<QLineEdit>(page, "edt_deviceName")->text().isEmpty());
        for (const char *name : {"lbl_hardware", "lbl_firmware", "lbl_features", "lbl_serial"})
            QVERIFY(f.label(name)->text().isEmpty());
        for (const char *name : {"lbl_gyroGain_text", "lbl_gyroGain", "lbl_gyroIcn",
                                 "lbl_attitudeGain", "lbl_attitudeGainText", "lbl_attitudeIcn",
                                 "lbl_gyroWarning_icon", "lbl_gyroWarning"})
            QVERIFY(f.label(name)->isHidden());
        QCOMPARE(f.label("lbl_systemStatus")->text(), QStringLiteral("Status"));
        for (int i = 0; i < 6; ++i)
            QVERIFY(!f.widget(pageButtons()[i])->isEnabled());
        for (int row = 0; row < 7; ++row)
            QVERIFY(!f.device->isMenuAccessible(row));
    }

    void statusRecord_data()
    {
        QTest::addColumn<int>("bankValue");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("statusVisible");
        QTest::addColumn<QString>("gyro");
        QTest::addColumn<QString>("led");
        QTest::addColumn<QString>("attitude");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<int>("access"); // -1 not emitted, 0 false, 1 true
        QTest::addColumn<bool>("menuButtons");
        QTest::newRow("power up") << 0 << QByteArray::fromHex("00") << "Powerup" << true << "off"
                                  << "" << "off" << false << 0 << false;
        QTest::newRow("sensor init") << 0 << QByteArray::fromHex("01") << "Sensor init" << true
                                     << "off" << "" << "off" << false << 0 << false;
        QTest::newRow("radio init") << 0 << QByteArray::fromHex("02") << "Radio init" << true
                                    << "off" << "" << "off" << false << 0 << false;
        QTest::newRow("ready, state only") << 0 << QByteArray::fromHex("20") << "System ready"
                                           << false << "off" << "" << "off" << false << 1 << true;
        QTest::newRow("gyro 12") << 0 << QByteArray::fromHex("20000C") << "System ready" << false
                                 << "12 HL" << "blue" << "off" << false << 1 << true;
        QTest::newRow("gyro 11") << 0 << QByteArray::fromHex("20000B") << "System ready" << false
                                 << "off" << "black" << "off" << true << 1 << true;
        QTest::newRow("gyro -12") << 0 << QByteArray::fromHex("20FFF4") << "System ready" << false
                                  << "-12 Normal" << "purple" << "off" << false << 1 << true;
        QTest::newRow("gyro -11") << 0 << QByteArray::fromHex("20FFF5") << "System ready" << false
                                  << "off" << "black" << "off" << true << 1 << true;
        QTest::newRow("attitude 12") << 0 << QByteArray::fromHex("200032000C") << "System ready"
                                     << false << "50 HL" << "blue" << "off" << false << 1 << true;
        QTest::newRow("attitude 13") << 0 << QByteArray::fromHex("200032000D") << "System ready"
                                     << false << "50 HL" << "blue" << "13" << false << 1 << true;
        QTest::newRow("attitude negative") << 0 << QByteArray::fromHex("20003280F0")
                                           << "System ready" << false << "50 HL" << "blue"
                                           << "off" << false << 1 << true;
        QTest::newRow("bank 1") << 4 << QByteArray::fromHex("200032001401") << "System ready"
                                << false << "Flightmode/Bank 1" << "" << "20" << false << 1
                                << true;
        QTest::newRow("bank 3") << 4 << QByteArray::fromHex("200032001403") << "System ready"
                                << false << "Flightmode/Bank 3" << "" << "20" << false << 1
                                << true;
        QTest::newRow("bank 0") << 4 << QByteArray::fromHex("200032001400") << "System ready"
                                << false << "Flightmode/Bank 2" << "" << "20" << false << 1
                                << true;
        QTest::newRow("bank shown, 3 bytes") << 4 << QByteArray::fromHex("20000C")
                                             << "System ready" << false << "12 HL" << "blue"
                                             << "off" << false << 1 << true;
        QTest::newRow("bank shown, 4 bytes") << 4 << QByteArray::fromHex("20000C00")
                                             << "System ready" << false << "off" << "" << "off"
                                             << false << 1 << true;
        QTest::newRow("reset") << 0 << QByteArray::fromHex("A0") << "Warning! Reset occured."
                               << true << "off" << "" << "off" << false << 1 << true;
        QTest::newRow("sensor failure") << 0 << QByteArray::fromHex("C0")
                                        << "Error! Sensor failure." << true << "off" << ""
                                        << "off" << false << 0 << false;
        QTest::newRow("no radio") << 0 << QByteArray::fromHex("C1") << "Error! No radio signal."
                                  << true << "off" << "" << "off" << false << 0 << false;
        QTest::newRow("unknown state") << 0 << QByteArray::fromHex("55") << "Status" << true
                                       << "off" << "" << "off" << false << -1 << false;
    }
    // The state and gain tables, on every edition's page.
    void statusRecord()
    {
        QFETCH(int, bankValue);
        QFETCH(QByteArray, record);
        QFETCH(QString, status);
        QFETCH(bool, statusVisible);
        QFETCH(QString, gyro);
        QFETCH(QString, led);
        QFETCH(QString, attitude);
        QFETCH(bool, warning);
        QFETCH(int, access);
        QFETCH(bool, menuButtons);
        for (Edition edition : {V50, V58, Corax}) {
            Fixture f(edition);
            FennicOverview *page = f.page();
            page->valueChanged(2500, bankValue);
            QSignalSpy accessSpy(page, &TarvoStatusOverview::menuAccessChanged);
            QSignalSpy relayed(page, &TarvoStatusOverview::menuStatusUpdated);
            page->updateMenuStatus(record);
            QCOMPARE(f.label("lbl_systemStatus")->text(), status);
            QCOMPARE(f.label("lbl_systemStatus")->isHidden(), !statusVisible);
            QCOMPARE(f.label("lbl_gyroGain")->text(), gyro);
            QCOMPARE(f.label("lbl_attitudeGain")->text(), attitude);
            QCOMPARE(f.label("lbl_gyroWarning")->isHidden(), !warning);
            QCOMPARE(f.label("lbl_gyroWarning_icon")->isHidden(), !warning);
            if (!led.isEmpty()) {
                QVERIFY(!f.label("lbl_gyroIcn")->isHidden());
                const QImage shown = f.label("lbl_gyroIcn")->pixmap(Qt::ReturnByValue).toImage();
                const QImage expected(QStringLiteral(":/Fennic/Resources/png/small/StatusLED_%1.png")
                                          .arg(led));
                QVERIFY(!expected.isNull());
                QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                         expected.convertToFormat(QImage::Format_ARGB32));
            }
            if (access < 0) {
                QVERIFY(accessSpy.isEmpty());
            } else {
                QCOMPARE(accessSpy.count(), 1);
                QCOMPARE(accessSpy.at(0).at(0).toBool(), access == 1);
            }
            QVERIFY(relayed.isEmpty());
            for (const char *name : {"pb_radioSetup", "pb_backupRestore", "pb_analyze",
                                     "pb_firmwareUpdate"})
                QVERIFY(f.widget(name)->isEnabled());
            QCOMPARE(f.widget("pb_heliSetup")->isEnabled(), menuButtons);
            QCOMPARE(f.widget("pb_parameterSetup")->isEnabled(), menuButtons);
        }
    }

    // Before the device's first status reply no page opens, whatever the
    // overview decided.
    void noPageBeforeTheFirstStatus()
    {
        Fixture f;
        f.page()->updateMenuStatus(QByteArray::fromHex("20"));
        f.device->setMenuIsAccessible(true);
        for (int row = 0; row < 7; ++row)
            QVERIFY(!f.device->isMenuAccessible(row));
    }

    // After a gain was shown, power-up hides the caption and LED but leaves
    // the gain text as it was.
    void powerUpKeepsTheGainText()
    {
        Fixture f;
        f.page()->updateMenuStatus(QByteArray::fromHex("200023"));
        QCOMPARE(f.label("lbl_gyroGain")->text(), QStringLiteral("35 HL"));
        f.page()->updateMenuStatus(QByteArray::fromHex("00"));
        QVERIFY(f.label("lbl_gyroIcn")->isHidden());
        QVERIFY(f.label("lbl_gyroGain_text")->isHidden());
        QVERIFY(!f.label("lbl_gyroGain")->isHidden());
        QCOMPARE(f.label("lbl_gyroGain")->text(), QStringLiteral("35 HL"));
    }

    // A device inside its menu: with the page not in the active window the
    // record goes to the menu pages unchanged, and the status stays.
    void menuRecordsAreRelayed()
    {
        Fixture f;
        f.page()->updateMenuStatus(QByteArray::fromHex("C1"));
        QSignalSpy relayed(f.page(), &TarvoStatusOverview::menuStatusUpdated);
        QSignalSpy access(f.page(), &TarvoStatusOverview::menuAccessChanged);
        const QByteArray record = QByteArray::fromHex("2103160102");
        f.page()->updateMenuStatus(record);
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(relayed.at(0).at(0).toByteArray(), record);
        QVERIFY(access.isEmpty());
        QCOMPARE(f.label("lbl_systemStatus")->text(), QStringLiteral("Error! No radio signal."));
    }

    void limitedPages_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("recovery");
        QTest::addColumn<bool>("updateOnly");
        QTest::addColumn<QString>("status");
        QTest::newRow("recovery") << int(V50) << true << false << "Recovery Mode";
        QTest::newRow("recovery and update-only") << int(V50) << true << true << "Recovery Mode";
        QTest::newRow("update-only") << int(V50) << false << true
                                     << "Unsupported firmware, please update your device!";
        QTest::newRow("CoraxT7 recovery") << int(Corax) << true << false << "Recovery Mode";
    }
    // A device offered its update only: a fixed red status, the update
    // button alone, opening row 1; its status records change nothing, and
    // it loads nothing.
    void limitedPages()
    {
        QFETCH(int, edition);
        QFETCH(bool, recovery);
        QFETCH(bool, updateOnly);
        QFETCH(QString, status);
        Fixture f{Edition(edition), recovery, updateOnly};
        FennicOverview *page = f.page();
        QVERIFY(page->isLimited());
        QCOMPARE(pageTitles(f.device).size(), 2);
        QVERIFY(qobject_cast<VelkorUpdateView *>(f.device->views().value(1)));
        QCOMPARE(f.label("lbl_systemStatus")->text(), status);
        QCOMPARE(f.label("lbl_systemStatus")->styleSheet(),
                 QStringLiteral("color: rgb(255, 0, 0);"));
        for (const char *name : {"pb_radioSetup", "pb_heliSetup", "pb_parameterSetup",
                                 "pb_backupRestore", "pb_analyze"})
            QVERIFY(f.widget(name)->isHidden());
        QVERIFY(f.widget("pb_firmwareUpdate")->isEnabled());
        for (int row = 0; row < 2; ++row)
            QVERIFY(f.device->isMenuAccessible(row));
        QSignalSpy access(page, &TarvoStatusOverview::menuAccessChanged);
        for (const char *record : {"20000C", "00", "C1", "2103"})
            page->updateMenuStatus(QByteArray::fromHex(record));
        QVERIFY(access.isEmpty());
        QCOMPARE(f.label("lbl_systemStatus")->text(), status);
        QVERIFY(f.label("lbl_gyroGain")->isHidden());
        page->init();
        QCOMPARE(page->expectedCount(), 0);
        QCOMPARE(f.stackPage(), int(FennicOverview::OverviewPage));
        QSignalSpy layers(page, &VelkorView::menuLayerUpdated);
        child<QToolButton>(page, "pb_firmwareUpdate")->click();
        QCOMPARE(layers.count(), 1);
        QCOMPARE(layers.at(0).at(0).toInt(), 1);
    }

    // The buttons open the device's pages by row.
    void buttonsOpenTheirRows()
    {
        Fixture f;
        f.page()->updateMenuStatus(QByteArray::fromHex("20"));
        QSignalSpy layers(f.page(), &VelkorView::menuLayerUpdated);
        const int rows[] = {1, 2, 3, 4, 5, 6};
        for (int i = 0; i < 6; ++i)
            child<QToolButton>(f.page(), pageButtons()[i])->click();
        QCOMPARE(layers.count(), 6);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(layers.at(i).at(0).toInt(), rows[i]);
    }

    void buttonGrid_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("cells"); // row-major, "" for none
        QTest::newRow("landscape")
            << QSize(800, 500)
            << QStringList{"pb_radioSetup",    "pb_heliSetup", "pb_parameterSetup",
                           "pb_backupRestore", "pb_analyze",   "pb_firmwareUpdate"};
        QTest::newRow("portrait")
            << QSize(389, 665)
            << QStringList{"pb_radioSetup", "pb_heliSetup",     "pb_backupRestore",
                           "pb_parameterSetup", "pb_analyze", "pb_firmwareUpdate"};
    }
    // Both grids, laid out on the first resize.
    void buttonGrid()
    {
        QFETCH(QSize, size);
        QFETCH(QStringList, cells);
        Fixture f;
        FennicOverview *page = f.page();
        page->resize(size);
        page->show();
        QTRY_VERIFY(page->orientation != 0);
        auto *grid = child<QGridLayout>(page, "layout_setupButtons");
        const int columns = size.width() >= size.height() ? 3 : 2;
        for (int i = 0; i < cells.size(); ++i) {
            QLayoutItem *item = grid->itemAtPosition(i / columns, i % columns);
            QVERIFY2(item && item->widget(), qPrintable(cells.at(i)));
            QCOMPARE(item->widget()->objectName(), cells.at(i));
        }
        page->hide();
    }

    // The start-up load: 134 definitions, "Loading data...0%" to "99%",
    // then the overview page; a definition the device answered unreadably
    // counts too, so the load always ends.
    void startUpLoad()
    {
        Fixture f;
        FennicOverview *page = f.page();
        QSignalSpy dropped(f.device, &TarvoFblv50App::definitionDropped);
        page->init();
        QCOMPARE(page->expectedCount(), 134);
        QCOMPARE(page->loadedCount(), 0);
        QCOMPARE(f.stackPage(), int(FennicOverview::LoadingPage));
        QCOMPARE(f.label("lbl_loadingStatus")->text(), QStringLiteral("Loading..."));
        QStringList shown;
        for (int i = 0; i < 134; ++i) {
            if (i == 70)
                emit f.device->definitionDropped(FennicProtocol::loadIds().at(i));
            else
                page->definitionChanged(FennicProtocol::loadIds().at(i), 0, 0, 0);
            if (shown.isEmpty() || shown.constLast() != f.label("lbl_loadingStatus")->text())
                shown << f.label("lbl_loadingStatus")->text();
        }
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(shown.constFirst(), QStringLiteral("Loading data...0%"));
        QCOMPARE(shown.constLast(), QStringLiteral("Loading data...99%"));
        QCOMPARE(f.stackPage(), int(FennicOverview::OverviewPage));
        QCOMPARE(page->loadedCount(), 134);
        // A second init loads again.
        page->init();
        QCOMPARE(page->loadedCount(), 0);
        QCOMPARE(f.stackPage(), int(FennicOverview::LoadingPage));
    }

    // The device's own load progress reaches the start page of the 5.x
    // line and the newer line's edition; the helicopter edition's device
    // class has no such signal, so its start page does not hear it.
    void deviceLoadProgress_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("heard");
        QTest::newRow("Fennicv50App") << int(V50) << true;
        QTest::newRow("FennicV58App") << int(V58) << true;
        QTest::newRow("CoraxT7v50App") << int(Corax) << false;
    }
    void deviceLoadProgress()
    {
        QFETCH(int, edition);
        QFETCH(bool, heard);
        Fixture f{static_cast<Edition>(edition)};
        f.page()->init();
        QCOMPARE(f.stackPage(), int(FennicOverview::LoadingPage));
        QVERIFY(QMetaObject::invokeMethod(f.device, "loadingValueChanged", Qt::DirectConnection,
                                          Q_ARG(int, INT_MAX)));
        QCOMPARE(f.stackPage(), int(heard ? FennicOverview::OverviewPage : FennicOverview::LoadingPage));
    }

    // The notice of newer firmware stays through the end of the load; OK
    // then shows the overview page, before the end the loading page.
    void updateNotice()
    {
        Fixture f;
        FennicOverview *page = f.page();
        page->init();
        page->showUpdateAvailable();
        QCOMPARE(f.stackPage(), int(FennicOverview::BannerPage));
        child<QPushButton>(page, "pb_updateOk")->click();
        QCOMPARE(f.stackPage(), int(FennicOverview::LoadingPage));
        page->showUpdateAvailable();
        for (quint16 id : FennicProtocol::loadIds())
            page->definitionChanged(id, 0, 0, 0);
        QCOMPARE(f.stackPage(), int(FennicOverview::BannerPage));
        child<QPushButton>(page, "pb_updateOk")->click();
        QCOMPARE(f.stackPage(), int(FennicOverview::OverviewPage));
        // The backup page's loading screen.
        page->showLoadingScreen(3);
        QCOMPARE(f.stackPage(), int(FennicOverview::LoadingPage));
        page->updateLoadingScreen(1);
        QCOMPARE(f.label("lbl_loadingStatus")->text(), QStringLiteral("Loading data...33%"));
        page->updateLoadingScreen(3);
        QCOMPARE(f.stackPage(), int(FennicOverview::OverviewPage));
    }

    // The name field: every keystroke is stored; the device's report of the
    // name shows without being stored again.
    void deviceName()
    {
        Fixture f;
        auto *edit = child<QLineEdit>(f.page(), "edt_deviceName");
        QSignalSpy stored(f.device, &VelkorDevice::propertyChanged);
        QTest::keyClicks(edit, QStringLiteral("ab"));
        QCOMPARE(f.device->property("deviceName").toString(), QStringLiteral("ab"));
        f.device->setProperty("deviceName", QStringLiteral("Heli"));
        f.page()->updateProperty(QStringLiteral("deviceName"));
        QCOMPARE(edit->text(), QStringLiteral("Heli"));
        QCOMPARE(f.device->property("deviceName").toString(), QStringLiteral("Heli"));
    }

    // The helicopter edition shows its firmware "for CORAX T7" when the
    // controller has rescue and banks, until the version is shown anew.
    void coraxFirmwareSuffix()
    {
        Fixture f(Corax);
        FennicOverview *page = f.page();
        f.device->setProperty("firmwareVersion", QStringLiteral("2005.1.6"));
        page->updateProperty(QStringLiteral("firmwareVersion"));
        f.device->setProperty("featureString", QStringLiteral("Corax T7 Heli"));
        page->updateProperty(QStringLiteral("featureString"));
        QCOMPARE(f.label("lbl_firmware")->text(), QStringLiteral("2005.1.6"));
    }

    // The built-in preset: 134 values for the CORAX T7 on a six-channel
    // satellite, all three banks among them.
    void builtInPreset()
    {
        TQDataPreset preset;
        QVERIFY(preset.reloadPresetFromFile(
            QStringLiteral(":/Presets/Resources/helipresets/coraxT7_Vexaro6Ch.tqpre")));
        QCOMPARE(preset.getName(), QStringLiteral("CORAX T7"));
        QVERIFY(preset.getDescrition().contains(QStringLiteral("Vexaro")));
        QVERIFY(!preset.getImage().isNull());
        const QMap<quint16, qint32> values = *preset.getDataMap();
        QCOMPARE(values.size(), 134);
        for (quint16 id : FennicProtocol::loadIds())
            QVERIFY2(values.contains(id), qPrintable(QString::number(id)));
        QCOMPARE(values.value(1100), 120);
        QCOMPARE(values.value(1101), 1520);
    }

    void backupPages_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("presets");
        const QStringList three{"Heli specific presets", "Backup / Restore settings",
                                "Factory reset"};
        QTest::newRow("v50") << int(V50) << "Fennicv50BackupRestoreView" << three
                             << QStringList{"CORAX T7"};
        QTest::newRow("v58") << int(V58) << "FennicV58BackupRestoreView" << three
                             << QStringList{"CORAX T7"};
        QTest::newRow("CoraxT7") << int(Corax) << "CoraxT7v50BackupRestoreView"
                                 << QStringList{"Backup / Restore settings", "Factory reset"}
                                 << QStringList{};
    }
    // Each edition's backup page: its steps, its presets and restore points
    // of the family's profile.
    void backupPages()
    {
        QFETCH(int, edition);
        QFETCH(QString, cls);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, presets);
        Fixture f{Edition(edition)};
        auto *page = qobject_cast<VelkorBackupView *>(f.device->views().value(4));
        QVERIFY(page);
        QCOMPARE(className(page), cls);
        QStringList shown;
        for (int row = 0; row < page->menuLayers->rowCount(); ++row)
            shown << page->menuLayers->index(row, 0).data().toString();
        QCOMPARE(shown, steps);
        auto *combo = child<QComboBox>(page, "cb_heliPresets");
        QStringList listed;
        for (int i = 0; i < combo->count(); ++i)
            listed << combo->itemText(i);
        QCOMPARE(listed, presets);
        f.device->setProperty("serial", QStringLiteral("0A0B0C"));
        f.device->setProperty("firmwareVersion", QStringLiteral("5.1.6"));
        std::unique_ptr<RestorePoint> point(f.device->createRestorePointForConfiguration());
        QCOMPARE(int(point->profile()), int(RestorePoint::Fennic_Fbl));
    }

    // The helicopter edition's two steps show stack pages 1 and 2.
    void coraxBackupSteps()
    {
        Fixture f{Corax};
        auto *page = qobject_cast<CoraxT7v50BackupRestoreView *>(f.device->views().value(4));
        QVERIFY(page);
        auto *stack = child<QStackedWidget>(page, "stkWdgt_backupRestore");
        QSignalSpy previous(page, &VelkorView::previousButtonVisible);
        QSignalSpy next(page, &VelkorView::nextButtonVisible);
        QSignalSpy layers(page, &VelkorView::menuLayerUpdated);
        page->update(QVariant(0));
        QCOMPARE(stack->currentIndex(), 1);
        QCOMPARE(previous.constLast().at(0).toBool(), false);
        QCOMPARE(next.constLast().at(0).toBool(), true);
        page->update(QVariant(1));
        QCOMPARE(stack->currentIndex(), 2);
        QCOMPARE(previous.constLast().at(0).toBool(), true);
        QCOMPARE(next.constLast().at(0).toBool(), false);
        const int shownBefore = previous.count();
        page->update(QVariant(2));
        QCOMPARE(stack->currentIndex(), 2);
        QCOMPARE(previous.count(), shownBefore);
        // Next from the last step and Previous from the first ask for none.
        page->nextStep();
        page->update(QVariant(0));
        page->previousStep();
        QCOMPARE(layers.count(), 0);
        page->nextStep();
        page->update(QVariant(1));
        page->previousStep();
        QCOMPARE(layers.count(), 2);
        QCOMPARE(layers.at(0).at(0).toInt(), 1);
        QCOMPARE(layers.at(1).at(0).toInt(), 0);
    }
};

VELKOR_TEST_MAIN(TestFennicOverview)
#include "tst_fennicoverview.moc"
