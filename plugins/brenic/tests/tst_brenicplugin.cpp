#include "brenictestbench.h"

#include <Brenic/brenicfamily.h>
#include <Brenic/brenicprotocol.h>
#include <Brenic/brenicunknown.h>
#include <Brenic/brenicv50app.h>
#include <Brenic/brenicviews.h>

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCom/tqdummyport.h>
#include <TQCom/tqserialcueentry.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTabWidget>

#include <memory>

namespace {

QString className(const QObject *object)
{
    return QString::fromLatin1(object->metaObject()->className());
}

QStringList pageTitles(VelkorDevice *device)
{
    QStringList titles;
    VelkorViewModel *model = device->viewModel();
    for (int row = 0; row < model->rowCount(); ++row)
        titles << model->index(row, 0).data().toString();
    return titles;
}

// An orchestrator whose ports are all held by someone else: no device can
// claim one.
class HeldPortsOrchestrator : public TestOrchestrator
{
public:
    bool claimPort(QObject *, TQSerialPort *) override { return false; }
};

} // namespace

// Recognition of square-generation controllers on a pseudo-terminal: the
// class chosen by firmware line, the bootloader probe and recovery, the demo
// device, and everything the plugin must not take for one of its devices.
class TestBrenicPlugin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }

    void construction()
    {
        BrenicPlugin plugin;
        QCOMPARE(plugin.name(), QStringLiteral("BRENIC"));
        QCOMPARE(plugin.description(), QStringLiteral("Velkor Pellar2 Plugin"));
        QCOMPARE(plugin.translationsPath(), QStringLiteral(":/Brenic/Resources/translations"));
        QVERIFY(plugin.translators().contains(QStringLiteral("brenic")));
        QVERIFY(QMetaType::type("const TQSerialCueEntry*") != QMetaType::UnknownType);
        // Without an orchestrator nothing happens.
        plugin.discoverDevices(false);
        plugin.discoverDevices(true);
        QVERIFY(plugin.findChildren<VelkorDevice *>().isEmpty());
    }

    void classForVersion_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<QString>("cls");
        const QString v54 = QStringLiteral("Brenicv54App");
        const QString v56 = QStringLiteral("Brenicv56App");
        const QString v57 = QStringLiteral("Brenicv57App");
        const QString unknown = QStringLiteral("BrenicUnknown");
        QTest::newRow("5.3.101") << 5 << 3 << 101 << unknown;
        QTest::newRow("5.4.0") << 5 << 4 << 0 << v54;
        QTest::newRow("5.4.9") << 5 << 4 << 9 << v54;
        QTest::newRow("5.4.10") << 5 << 4 << 10 << unknown;
        QTest::newRow("5.5.9") << 5 << 5 << 9 << v54;
        QTest::newRow("5.5.10") << 5 << 5 << 10 << unknown;
        QTest::newRow("5.6.0") << 5 << 6 << 0 << v56;
        QTest::newRow("5.6.9") << 5 << 6 << 9 << v56;
        QTest::newRow("5.6.10") << 5 << 6 << 10 << unknown;
        QTest::newRow("5.7.0") << 5 << 7 << 0 << v57;
        QTest::newRow("5.8.250") << 5 << 8 << 250 << v57;
        QTest::newRow("5.9.0") << 5 << 9 << 0 << unknown;
        QTest::newRow("6.0.0") << 6 << 0 << 0 << unknown;
    }
    void classForVersion()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(QString, cls);
        QCOMPARE(BrenicPlugin::classForVersion(major, minor, patch), cls);
    }

    // The class table through the real plugin and port: each device comes
    // up connected with the family's type, name and hardware text.
    void recognition_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<bool>("hd");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("hardware");
        QTest::newRow("5.4.9") << 4 << 9 << false << "Brenicv54App" << "PELLAR VANTRO";
        QTest::newRow("5.4.10") << 4 << 10 << false << "BrenicUnknown" << "";
        QTest::newRow("5.6.3 HD") << 6 << 3 << true << "Brenicv56App" << "PELLAR VANTRO HD";
        QTest::newRow("5.8.250") << 8 << 250 << false << "Brenicv57App" << "PELLAR VANTRO";
        QTest::newRow("5.9.0") << 9 << 0 << false << "BrenicUnknown" << "";
    }
    void recognition()
    {
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(bool, hd);
        QFETCH(QString, cls);
        QFETCH(QString, hardware);
        BrenicTestBench bench;
        bench.device.setFirmware(5, minor, patch);
        bench.device.setHd(hd);
        VelkorDevice *device = bench.discover();
        QVERIFY(device);
        QCOMPARE(className(device), cls);
        QCOMPARE(int(device->type()), int(VelkorDevice::BrenicDeviceType));
        QCOMPARE(device->name(), QStringLiteral("PELLAR VANTRO"));
        QCOMPARE(device->state(), VelkorDevice::Connected);
        QCOMPARE(bench.orchestrator->owner(bench.port.get()), bench.plugin.get());
        const QString version = QStringLiteral("5.%1.%2").arg(minor).arg(patch);
        QTRY_COMPARE_WITH_TIMEOUT(device->property("firmwareVersion").toString(), version, 30000);
        if (!hardware.isEmpty())
            QCOMPARE(device->property("hardwareVersion").toString(), hardware);
        // A device whose firmware no class serves is offered its update.
        if (cls == QLatin1String("BrenicUnknown"))
            QCOMPARE(device->viewModel()->rowCount(), 2);
    }

    // Another generation's controller answers the identification: no device,
    // and the port is left to the next plugin without a bootloader probe.
    void otherHardwareIsLeftAlone()
    {
        BrenicTestBench bench;
        bench.device.setHardwareCode(2);
        QVERIFY(!bench.discover());
        QVERIFY(bench.plugin->probedPorts().isEmpty());
        QCOMPARE(bench.orchestrator->claimCount(), 0);
        QCOMPARE(bench.device.line().requestCount(), 1);
        QVERIFY(bench.plugin->findChildren<VelkorDevice *>().isEmpty());
    }

    void badIdentification_data()
    {
        QTest::addColumn<QByteArray>("payload");
        const QByteArray good = BrenicSimulator().identification();
        QTest::newRow("25 bytes") << good.left(25);
        QTest::newRow("27 bytes") << good + '\0';
        QTest::newRow("empty") << QByteArray();
    }
    void badIdentification()
    {
        QFETCH(QByteArray, payload);
        BrenicTestBench bench;
        bench.device.setIdentification(payload.isEmpty() ? QByteArray(1, '\0') : payload);
        QSignalSpy found(bench.plugin.get(), &VelkorPlugin::deviceDiscovered);
        QVERIFY(!bench.discover());
        QVERIFY(found.isEmpty());
        // No bootloader probe follows an answer.
        QCOMPARE(bench.device.line().requestCount(), 1);
        QVERIFY(bench.plugin->findChildren<VelkorDevice *>().isEmpty());
    }

    void garbageAroundTheAnswerIsSkipped()
    {
        BrenicTestBench bench;
        bench.device.line().setStrayBytes(QByteArray::fromHex("00FF13E7E7"));
        VelkorDevice *device = bench.discover();
        QVERIFY(device);
        QCOMPARE(className(device), QStringLiteral("Brenicv57App"));
    }

    void silentPortIsDropped()
    {
        BrenicTestBench bench;
        bench.device.setMode(TarvoSimulator::Silent);
        QSignalSpy finished(bench.orchestrator.get(), &TestOrchestrator::finished);
        QVERIFY(!bench.discover());
        QCOMPARE(finished.count(), 1);
        QVERIFY(bench.plugin->probedPorts().isEmpty());
        QVERIFY(!bench.port->isRunning());
        QVERIFY(bench.device.line().requestCount() >= 2);
    }

    // A controller in its bootloader opens in recovery mode with two pages;
    // it holds its port from the moment it is made, before the bootloader
    // has answered its query.
    void bootloaderDeviceOpensInRecovery()
    {
        BrenicTestBench bench;
        bench.device.setMode(TarvoSimulator::Bootloader);
        bench.device.setHd(true);
        QObject *ownerAtDiscovery = nullptr;
        QObject::connect(bench.plugin.get(), &VelkorPlugin::deviceDiscovered, bench.plugin.get(),
                         [&](VelkorDevice *) {
                             ownerAtDiscovery = bench.orchestrator->owner(bench.port.get());
                         });
        VelkorDevice *device = bench.discover();
        QVERIFY(device);
        QCOMPARE(ownerAtDiscovery, bench.plugin.get());
        auto *app = qobject_cast<Brenicv54App *>(device);
        QVERIFY(app);
        QVERIFY(app->isRecovery());
        QVERIFY(waitUntil([&] { return device->state() == VelkorDevice::Connected; }));
        QCOMPARE(device->property("hardwareVersion").toString(),
                 QStringLiteral("PELLAR VANTRO HD"));
        QCOMPARE(device->property("firmwareVersion").toString(), QStringLiteral("unknown"));
        QVERIFY(!device->property("serial").toString().isEmpty());
        QCOMPARE(pageTitles(device).size(), 2);
        QCOMPARE(pageTitles(device).constLast(), QStringLiteral("Firmware update"));
        QVERIFY(qobject_cast<Brenicv50Overview *>(app->overview()));
        for (int row = 0; row < 2; ++row)
            QVERIFY(device->isMenuAccessible(row));
    }

    void bootloaderAnswerChecked_data()
    {
        QTest::addColumn<int>("hardwareByte");
        QTest::addColumn<bool>("breakPair");
        QTest::newRow("check pair broken") << 0x40 << true;
        QTest::newRow("nibble 3") << 0x30 << false;
        QTest::newRow("nibble 2") << 0x20 << false;
    }
    void bootloaderAnswerChecked()
    {
        QFETCH(int, hardwareByte);
        QFETCH(bool, breakPair);
        BrenicTestBench bench;
        bench.device.setMode(TarvoSimulator::Bootloader);
        bench.device.setBootloaderHardwareByte(quint8(hardwareByte));
        bench.device.setBootloaderCheckByte(0x3C, breakPair);
        QVERIFY(!bench.discover());
        QVERIFY(bench.plugin->findChildren<VelkorDevice *>().isEmpty());
        QCOMPARE(bench.orchestrator->claimCount(), 0);
    }

    // A device that cannot claim its port is no device of this run: deleted,
    // never reported, and (found in its bootloader) never asked further.
    void deviceWithoutItsPortIsDropped_data()
    {
        QTest::addColumn<bool>("bootloader");
        QTest::newRow("application") << false;
        QTest::newRow("bootloader") << true;
    }
    void deviceWithoutItsPortIsDropped()
    {
        QFETCH(bool, bootloader);
        BrenicSimulator simulator;
        if (bootloader)
            simulator.setMode(TarvoSimulator::Bootloader);
        TQCOMPort port(simulator.portName(), nullptr);
        HeldPortsOrchestrator orchestrator;
        BrenicPlugin plugin;
        orchestrator.addPort(simulator.portName(), &port);
        orchestrator.addPlugin(&plugin);
        QSignalSpy found(&plugin, &VelkorPlugin::deviceDiscovered);
        QVERIFY(!discoverWith(orchestrator, plugin));
        QVERIFY(found.isEmpty());
        QVERIFY(plugin.findChildren<VelkorDevice *>().isEmpty());
        // The probes only (the identification's tries, then the bootloader
        // probe), no query of the bootloader. A second discovery is the
        // barrier: the controller takes its requests in order and answers the
        // last probe of each run, so once the second run is over everything
        // the first sent has arrived. Exactly the probes twice, nothing more.
        QVERIFY(!discoverWith(orchestrator, plugin));
        QVERIFY(found.isEmpty());
        QVERIFY(plugin.findChildren<VelkorDevice *>().isEmpty());
        QCOMPARE(simulator.line().requestCount(),
                 2 * (bootloader ? TQSerialCueEntry::default_retries + 1 : 1));
    }

    void emptyPortListFinishesAtOnce()
    {
        TestOrchestrator orchestrator;
        BrenicPlugin plugin;
        orchestrator.addPlugin(&plugin);
        QSignalSpy finished(&orchestrator, &TestOrchestrator::finished);
        orchestrator.startDiscovery();
        QVERIFY(finished.count() == 1 || finished.wait(5000));
        QCOMPARE(finished.count(), 1);
    }

    void demoRun()
    {
        TestOrchestrator orchestrator;
        BrenicPlugin plugin;
        orchestrator.addPlugin(&plugin);
        QSignalSpy found(&plugin, &VelkorPlugin::deviceDiscovered);
        QSignalSpy lost(&plugin, &VelkorPlugin::deviceLost);
        QSignalSpy finished(&orchestrator, &TestOrchestrator::finished);
        plugin.discoverDevices(true);
        QCOMPARE(found.count(), 1);
        auto *device = found.at(0).at(0).value<VelkorDevice *>();
        QCOMPARE(className(device), QStringLiteral("Brenicv57App"));
        QCOMPARE(device->name(), QStringLiteral("Demo Port"));
        QCOMPARE(device->port()->name(), QStringLiteral("Demo Port"));
        QCOMPARE(device->state(), VelkorDevice::Disconnected);
        QCOMPARE(device->property("firmwareVersion").toString(), QStringLiteral("5.7.0"));
        QCOMPARE(device->property("hardwareVersion").toString(), QStringLiteral("PELLAR VANTRO"));
        QCOMPARE(device->property("features").toInt(), 7);
        QCOMPARE(device->property("featureString").toString(),
                 QStringLiteral("Rescue, Bankswitch, Telemetry"));
        auto *app = qobject_cast<Brenicv57App *>(device);
        QVERIFY(app->hasFeature(TarvoProtocol::FeatureGovernor));
        QVERIFY(!app->hasFeature(TarvoProtocol::FeatureTailMotor));
        QCOMPARE(pageTitles(device).size(), 9);
        // The demo run sends nothing on any line: whatever it would still do
        // is an event or a call already posted.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
        device->disconnect();
        QCOMPARE(lost.count(), 1);
        delete device;
    }

    // The plugin's catalogue translates the titles in each class's own
    // context; "Expert setup" stays English in every language.
    void germanCatalogue()
    {
        for (const char *lang : {"de", "fr", "zh"})
            QVERIFY(QFile::exists(
                QStringLiteral(":/Brenic/Resources/translations/brenic_%1.qm").arg(lang)));
        TestOrchestrator orchestrator;
        BrenicPlugin plugin;
        orchestrator.addPlugin(&plugin);
        plugin.loadTranslators(QLocale(QLocale::German));
        TQDummyPort port(nullptr);
        Brenicv57App demo(&plugin, QStringLiteral("Demo Port"), &port, 0, false, QIcon());
        const QStringList titles = pageTitles(&demo);
        QVERIFY(titles.contains(QStringLiteral("Parameter einstellen")));
        QVERIFY(titles.contains(QStringLiteral("Expert setup")));
        QCOMPARE(demo.property("featureString").toString(),
                 QStringLiteral("Rettung, Bankumschaltung, Telemetrie"));
        // A text the shared code sets at run time, asked in the Brenic
        // class's context, reads as the shared class translates it.
        QCOMPARE(Brenic::family().context("TarvoFblv50AnalyzeView"),
                 QByteArray("Brenicv50AnalyzeView"));
        QCOMPARE(Brenic::family().translate("TarvoFblv50AnalyzeView", "Wait..."),
                 QStringLiteral("Bitte warten..."));
        QCOMPARE(Brenic::family().translate("TarvoFblv50_TarvoOverview", "Recovery Mode"),
                 QStringLiteral("Wiederherstellungsmodus"));
        plugin.loadTranslators(QLocale(QLocale::English));
    }

    // The receiver pages in German: each form in its own context, the
    // page's own texts ("No RX", "n.A.") in the page's, the names of the
    // receiver types and telemetry devices as they stand.
    void germanReceiverPages_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("text");
        QTest::newRow("5.7 heading") << 57 << "label_125" << "Telemetriegeräte";
        QTest::newRow("5.7 SYS port") << 57 << "pb_go_telemetry_out" << "SYS-Port";
        QTest::newRow("5.7 scan") << 57 << "pb_scanInputType" << "Suchen";
        QTest::newRow("5.7 HOTT untranslated") << 57 << "rb_hott" << "Graupner HOTT RX";
        QTest::newRow("5.7 Cancel") << 57 << "pb_cancelFailsafe" << "Abbrechen";
        QTest::newRow("5.6 output") << 56 << "label_125" << "Signalausgang";
        QTest::newRow("5.6 no telemetry") << 56 << "radioButton_12" << "keine Telemetrie";
        QTest::newRow("5.6 S.Port untranslated") << 56 << "radioButton_10" << "frSky S.Port";
        QTest::newRow("5.4 heading") << 54 << "label_115" << "Signaleingang";
        QTest::newRow("5.4 Skip") << 54 << "pb_cancelFailsafe" << "Überspringen";
        // The demo device has found no receiver yet.
        QTest::newRow("5.4 no receiver") << 54 << "lbl_inputType" << "Kein Empfänger";
        QTest::newRow("5.4 ESC untranslated") << 54 << "lbl_telemetry_type" << "Kosmik";
    }
    void germanReceiverPages()
    {
        QFETCH(int, line);
        QFETCH(QString, widget);
        TestOrchestrator orchestrator;
        BrenicPlugin plugin;
        orchestrator.addPlugin(&plugin);
        plugin.loadTranslators(QLocale(QLocale::German));
        TQDummyPort port(nullptr);
        std::unique_ptr<TarvoFblv50App> demo;
        const QString name = QStringLiteral("Demo Port");
        if (line == 54)
            demo = std::make_unique<Brenicv54App>(&plugin, name, &port, 0, false, QIcon());
        else if (line == 56)
            demo = std::make_unique<Brenicv56App>(&plugin, name, &port, 0, false, QIcon());
        else
            demo = std::make_unique<Brenicv57App>(&plugin, name, &port, 0, false, QIcon());
        VelkorView *page = demo->views().value(TarvoFblv50App::ControlRow);
        QVERIFY(page);
        page->valueChanged(2000, 0);
        page->valueChanged(2017, 7);
        page->valueChanged(5000, 9);
        QObject *shown = page->findChild<QObject *>(widget);
        QVERIFY(shown);
        QTEST(shown->property("text").toString(), "text");
        // What the pages show only on a device without governor or while a
        // stick is awaited.
        QCOMPARE(QCoreApplication::translate("Brenicv54ReceiverView", "n.A."),
                 QStringLiteral("n.v."));
        QCOMPARE(QCoreApplication::translate(page->metaObject()->className(), "Move stick!"),
                 QStringLiteral("Knüppel bewegen!"));
        plugin.loadTranslators(QLocale(QLocale::English));
    }

    // The pages Brenic shows from the Tarvo pages speak German in a run
    // with the Brenic plugin alone: their forms' texts, the texts they set
    // at run time and those of the Tarvo device classes all come from the
    // "brenic" catalogue.
    void sharedPagesGerman_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::newRow("overview") << "Brenicv50Overview" << "Firmware-Update verf\u00fcgbar!";
        QTest::newRow("analyzer form") << "Brenicv50AnalyzeView" << "Ereignisprotokoll";
        QTest::newRow("analyzer at run time") << "Brenicv50AnalyzeView" << "Aktualisieren";
        QTest::newRow("parameter") << "Brenicv52ParameterView" << "Schnelltrimmung";
        QTest::newRow("governor") << "Brenicv52GovernorView" << "Governor-Grundeinstellung";
    }

    void sharedPagesGerman()
    {
        QFETCH(QString, page);
        QFETCH(QString, text);
        TestOrchestrator orchestrator;
        BrenicPlugin plugin;
        orchestrator.addPlugin(&plugin);
        plugin.loadTranslators(QLocale(QLocale::German));
        TQDummyPort port(nullptr);
        Brenicv57App demo(&plugin, QStringLiteral("Demo Port"), &port, 0, false, QIcon());
        QWidget *view = nullptr;
        for (VelkorView *candidate : demo.views())
            if (className(candidate) == page)
                view = candidate;
        QVERIFY(view);
        // Some pages build their form when first shown.
        view->show();
        QStringList texts;
        for (const QLabel *label : view->findChildren<QLabel *>())
            texts << label->text();
        for (const QAbstractButton *button : view->findChildren<QAbstractButton *>())
            texts << button->text();
        for (const QGroupBox *group : view->findChildren<QGroupBox *>())
            texts << group->title();
        for (const QTabWidget *tabs : view->findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        plugin.loadTranslators(QLocale(QLocale::English));
        QVERIFY2(texts.contains(text), qPrintable(texts.join(QLatin1String(" | "))));
        QCOMPARE(demo.property("firmwareVersion").toString(), QStringLiteral("5.7.0"));
    }

    // The other firmware lines' demo devices show their own versions.
    void demoVersions()
    {
        TestOrchestrator orchestrator;
        BrenicPlugin plugin;
        orchestrator.addPlugin(&plugin);
        TQDummyPort port54(nullptr);
        TQDummyPort port56(nullptr);
        Brenicv54App v54(&plugin, QStringLiteral("Demo Port"), &port54, 0, false, QIcon());
        Brenicv56App v56(&plugin, QStringLiteral("Demo Port"), &port56, 0, false, QIcon());
        QCOMPARE(v54.property("firmwareVersion").toString(), QStringLiteral("5.4.1"));
        QCOMPARE(v56.property("firmwareVersion").toString(), QStringLiteral("5.6.0"));
    }
};

VELKOR_TEST_MAIN(TestBrenicPlugin)
#include "tst_brenicplugin.moc"
