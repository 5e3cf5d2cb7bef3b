#include "fennictestbench.h"

#include <Fennic/fennicapp.h>
#include <Fennic/fennicoverview.h>
#include <Fennic/fennicpluginfactory.h>
#include <Fennic/fennicprotocol.h>

#include <Brenic/brenicplugin.h>

#include <Tarvo/tarvoplugin.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkordevice.h>

#include <TQCom/tqdummyport.h>
#include <TQCom/tqserialcueentry.h>

#include <TQCore/cortexserial.h>

#include <velkortest.h>

#include <QFile>
#include <QLocale>
#include <QSignalSpy>

// Recognition of Fennic controllers on a pseudo-terminal: the class and mode
// chosen by firmware, the bootloader probe and recovery, the demo device,
// and everything the plugin must not take for one of its devices.
class TestFennicPlugin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }

    void construction()
    {
        FennicPlugin plugin;
        QCOMPARE(plugin.name(), QStringLiteral("Fennic"));
        QCOMPARE(plugin.description(), QStringLiteral("Velkor Fennic Plus Plugin"));
        QCOMPARE(plugin.translationsPath(), QStringLiteral(":/Translations/Resources/translations"));
        QVERIFY(plugin.translators().contains(QStringLiteral("fennic")));
        QVERIFY(QMetaType::type("const TQSerialCueEntry*") != QMetaType::UnknownType);
        // Without an orchestrator nothing happens.
        plugin.discoverDevices(false);
        plugin.discoverDevices(true);
        QVERIFY(plugin.findChildren<VelkorDevice *>().isEmpty());

        FennicPluginFactory factory;
        VelkorPlugin *made = factory.create();
        QVERIFY(qobject_cast<FennicPlugin *>(made));
        QCOMPARE(factory.create(), made);
    }

    void choiceForVersion_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<bool>("updateOnly");
        const QString v50 = QStringLiteral("Fennicv50App");
        const QString corax = QStringLiteral("CoraxT7v50App");
        QTest::newRow("5.1.6") << 5 << 1 << 6 << v50 << false;
        QTest::newRow("5.1.10") << 5 << 1 << 10 << v50 << false;
        QTest::newRow("5.1.255") << 5 << 1 << 255 << v50 << false;
        QTest::newRow("5.1.5") << 5 << 1 << 5 << v50 << true;
        QTest::newRow("5.1.0") << 5 << 1 << 0 << v50 << true;
        QTest::newRow("5.2.0") << 5 << 2 << 0 << v50 << true;
        QTest::newRow("5.0.9") << 5 << 0 << 9 << v50 << true;
        QTest::newRow("2005.1.6") << 2005 << 1 << 6 << corax << false;
        QTest::newRow("2005.1.40") << 2005 << 1 << 40 << corax << false;
        QTest::newRow("2005.1.5") << 2005 << 1 << 5 << v50 << true;
        QTest::newRow("2005.2.0") << 2005 << 2 << 0 << v50 << true;
        QTest::newRow("6.1.6") << 6 << 1 << 6 << v50 << true;
        QTest::newRow("0.0.0") << 0 << 0 << 0 << v50 << true;
    }
    void choiceForVersion()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(QString, cls);
        QFETCH(bool, updateOnly);
        const FennicPlugin::Choice choice = FennicPlugin::choiceForVersion(major, minor, patch);
        QCOMPARE(choice.cls, cls);
        QCOMPARE(choice.updateOnly, updateOnly);
    }

    // The class table through the real plugin and port: each device comes
    // up connected with the family's type, name and hardware text, and with
    // its page list.
    void recognition_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<bool>("updateOnly");
        QTest::newRow("5.1.6") << 5 << 1 << 6 << "Fennicv50App" << false;
        QTest::newRow("5.1.5") << 5 << 1 << 5 << "Fennicv50App" << true;
        QTest::newRow("5.2.0") << 5 << 2 << 0 << "Fennicv50App" << true;
        QTest::newRow("2005.1.6") << 2005 << 1 << 6 << "CoraxT7v50App" << false;
        QTest::newRow("2005.2.0") << 2005 << 2 << 0 << "Fennicv50App" << true;
    }
    void recognition()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(QString, cls);
        QFETCH(bool, updateOnly);
        FennicTestBench bench;
        bench.device.setFirmware(major, minor, patch);
        VelkorDevice *device = bench.discover();
        QVERIFY(device);
        QCOMPARE(className(device), cls);
        auto *app = qobject_cast<FennicApp *>(device);
        QVERIFY(app);
        QCOMPARE(app->isUpdateOnly(), updateOnly);
        QVERIFY(!app->isRecovery());
        QCOMPARE(int(device->type()), int(VelkorDevice::FennicDeviceType));
        QCOMPARE(device->name(), QStringLiteral("Fennic"));
        QCOMPARE(device->state(), VelkorDevice::Connected);
        QCOMPARE(bench.orchestrator->owner(bench.port.get()), bench.plugin.get());
        const QString version = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
        QTRY_COMPARE_WITH_TIMEOUT(device->property("firmwareVersion").toString(), version, 30000);
        QCOMPARE(device->property("hardwareVersion").toString(), QStringLiteral("FENNIC"));
        if (updateOnly) {
            QCOMPARE(pageTitles(device),
                     (QStringList{QStringLiteral("TarvoOverview"), QStringLiteral("Firmware update")}));
            // Offered its update at once: every row opens.
            for (int row = 0; row < 2; ++row)
                QVERIFY(device->isMenuAccessible(row));
        } else {
            QCOMPARE(pageTitles(device),
                     (QStringList{"TarvoOverview", "Control setup", "Basic heli setup",
                                  "Parameter setup", "Backup and Presets", "Analysis",
                                  "Firmware update"}));
        }
    }

    // Another hardware id in the identification: no device, and the port is
    // left to the next plugin without a bootloader probe.
    void otherHardwareIsLeftAlone_data()
    {
        QTest::addColumn<int>("hardwareWord");
        QTest::newRow("Tarvo (2)") << 0x0020;
        QTest::newRow("Brenic (4)") << 0x0040;
        QTest::newRow("byte 10 not zero") << 0x0130;
        QTest::newRow("nibble 3 in byte 10") << 0x0300;
    }
    void otherHardwareIsLeftAlone()
    {
        QFETCH(int, hardwareWord);
        FennicTestBench bench;
        bench.device.setHardwareWord(quint16(hardwareWord));
        QVERIFY(!bench.discover());
        QVERIFY(bench.plugin->probedPorts().isEmpty());
        QCOMPARE(bench.orchestrator->claimCount(), 0);
        QCOMPARE(bench.device.line().requestCount(), 1);
        QVERIFY(bench.plugin->findChildren<VelkorDevice *>().isEmpty());
    }

    // The low nibble of byte 11 is no part of the hardware id.
    void lowNibbleIsIgnored()
    {
        FennicTestBench bench;
        bench.device.setHardwareWord(0x003B);
        VelkorDevice *device = bench.discover();
        QVERIFY(device);
        QCOMPARE(className(device), QStringLiteral("Fennicv50App"));
    }

    void badIdentification_data()
    {
        QTest::addColumn<QByteArray>("payload");
        const QByteArray good = FennicSimulator().identification();
        QTest::newRow("25 bytes") << good.left(25);
        QTest::newRow("27 bytes") << good + '\0';
        QTest::newRow("one byte") << QByteArray(1, '\0');
    }
    void badIdentification()
    {
        QFETCH(QByteArray, payload);
        FennicTestBench bench;
        bench.device.setIdentification(payload);
        QSignalSpy found(bench.plugin.get(), &VelkorPlugin::deviceDiscovered);
        QVERIFY(!bench.discover());
        QVERIFY(found.isEmpty());
        QCOMPARE(bench.device.line().requestCount(), 1);
        QVERIFY(bench.plugin->findChildren<VelkorDevice *>().isEmpty());
    }

    void garbageAroundTheAnswerIsSkipped()
    {
        FennicTestBench bench;
        bench.device.line().setStrayBytes(QByteArray::fromHex("00FF13E7E7"));
        VelkorDevice *device = bench.discover();
        QVERIFY(device);
        QCOMPARE(className(device), QStringLiteral("Fennicv50App"));
    }

    void silentPortIsDropped()
    {
        FennicTestBench bench;
        bench.device.setMode(TarvoSimulator::Silent);
        QSignalSpy finished(bench.orchestrator.get(), &TestOrchestrator::finished);
        QVERIFY(!bench.discover());
        QCOMPARE(finished.count(), 1);
        QVERIFY(bench.plugin->probedPorts().isEmpty());
        QVERIFY(!bench.port->isRunning());
        QVERIFY(bench.device.line().requestCount() >= 2);
    }

    // A controller in its bootloader opens in recovery mode with two pages.
    void bootloaderDeviceOpensInRecovery()
    {
        FennicTestBench bench;
        bench.device.setMode(TarvoSimulator::Bootloader);
        VelkorDevice *device = bench.discover();
        QVERIFY(device);
        auto *app = qobject_cast<Fennicv50App *>(device);
        QVERIFY(app);
        QVERIFY(app->isRecovery());
        QVERIFY(!app->isUpdateOnly());
        QVERIFY(waitUntil([&] { return device->state() == VelkorDevice::Connected; }));
        QCOMPARE(device->name(), QStringLiteral("Fennic"));
        QCOMPARE(device->property("hardwareVersion").toString(), QStringLiteral("FENNIC"));
        QCOMPARE(device->property("firmwareVersion").toString(), QStringLiteral("unknown"));
        QCOMPARE(device->property("serial").toString(),
                 CortexSerial(bench.device.uniqueId(), false).toString(true, false));
        QCOMPARE(pageTitles(device),
                 (QStringList{QStringLiteral("TarvoOverview"), QStringLiteral("Firmware update")}));
        QVERIFY(qobject_cast<FennicV50Overview *>(app->statusOverview()));
        for (int row = 0; row < 2; ++row)
            QVERIFY(device->isMenuAccessible(row));
    }

    void bootloaderAnswerChecked_data()
    {
        QTest::addColumn<int>("nibble");
        QTest::addColumn<bool>("breakPair");
        QTest::newRow("check pair broken") << 3 << true;
        QTest::newRow("nibble 2") << 2 << false;
        QTest::newRow("nibble 4") << 4 << false;
    }
    void bootloaderAnswerChecked()
    {
        QFETCH(int, nibble);
        QFETCH(bool, breakPair);
        FennicTestBench bench;
        bench.device.setMode(TarvoSimulator::Bootloader);
        bench.device.setBootloaderNibble(quint8(nibble));
        bench.device.setBootloaderCheckByte(0x3C, breakPair);
        QVERIFY(!bench.discover());
        QVERIFY(bench.plugin->findChildren<VelkorDevice *>().isEmpty());
        QCOMPARE(bench.orchestrator->claimCount(), 0);
    }

    void emptyPortListFinishesAtOnce()
    {
        TestOrchestrator orchestrator;
        FennicPlugin plugin;
        orchestrator.addPlugin(&plugin);
        QSignalSpy finished(&orchestrator, &TestOrchestrator::finished);
        orchestrator.startDiscovery();
        QVERIFY(finished.count() == 1 || finished.wait(5000));
        QCOMPARE(finished.count(), 1);
    }

    // Demo mode: the newer line's edition on the demo port, never
    // connected, never deleted by the plugin.
    void demoRun()
    {
        TestOrchestrator orchestrator;
        FennicPlugin plugin;
        orchestrator.addPlugin(&plugin);
        QSignalSpy found(&plugin, &VelkorPlugin::deviceDiscovered);
        QSignalSpy lost(&plugin, &VelkorPlugin::deviceLost);
        QSignalSpy finished(&orchestrator, &TestOrchestrator::finished);
        plugin.discoverDevices(true);
        QCOMPARE(found.count(), 1);
        auto *device = found.at(0).at(0).value<VelkorDevice *>();
        QCOMPARE(className(device), QStringLiteral("FennicV58App"));
        QCOMPARE(device->name(), QStringLiteral("Demo Port"));
        QCOMPARE(device->port()->name(), QStringLiteral("Demo Port"));
        QCOMPARE(device->state(), VelkorDevice::Disconnected);
        QCOMPARE(device->property("firmwareVersion").toString(), QStringLiteral("5.8.3"));
        QCOMPARE(device->property("hardwareVersion").toString(), QStringLiteral("FENNIC"));
        QCOMPARE(device->property("features").toInt(), 7);
        QCOMPARE(device->property("featureString").toString(),
                 QStringLiteral("Rescue, Bankswitch, Telemetry"));
        const QByteArray uid = QByteArray::fromHex("0102030405060708090A0B0D");
        QCOMPARE(device->property("serial").toString(),
                 CortexSerial(uid, false).toString(true, false));
        auto *app = qobject_cast<FennicV58App *>(device);
        QVERIFY(qobject_cast<FennicV58Overview *>(app->statusOverview()));
        QCOMPARE(pageTitles(device).size(), 7);
        QVERIFY(!app->isWaitingForFirstStatus());
        QTest::qWait(150);
        QCOMPARE(finished.count(), 0);
        device->disconnect();
        QCOMPARE(lost.count(), 1);
        delete device;
    }

    // The plugin's catalogue translates the 5.x line's and the helicopter
    // edition's texts in their own contexts; the newer line's edition (the
    // demo device) keeps its texts in English, and French has no entries.
    void catalogue()
    {
        for (const char *lang : {"de", "fr", "zh"})
            QVERIFY(QFile::exists(
                QStringLiteral(":/Translations/Resources/translations/fennic_%1.qm").arg(lang)));
        // The plugin owns the devices, which need their ports until they
        // are gone.
        TQCOMPort port(QStringLiteral("/nonexistent/tty"), nullptr);
        TQDummyPort demoPort(nullptr);
        TestOrchestrator orchestrator;
        FennicPlugin plugin;
        orchestrator.addPlugin(&plugin);
        plugin.loadTranslators(QLocale(QLocale::German));
        auto *v50 = new Fennicv50App(&plugin, QStringLiteral("Fennic"), &port, 0, false, false,
                                     QIcon());
        auto *corax = new CoraxT7v50App(&plugin, QStringLiteral("Fennic"), &port, 0, false, false,
                                        QIcon());
        v50->makeRemainingPages();
        corax->makeRemainingPages();
        QCOMPARE(pageTitles(v50).at(3), QStringLiteral("Parameter einstellen"));
        QCOMPARE(pageTitles(corax).at(5), QStringLiteral("Analyse"));
        QCOMPARE(v50->featureText(0x0006), QStringLiteral("Drehzahlregler, Rettung, Bänke"));
        QCOMPARE(corax->featureText(0x0800), QStringLiteral("Corax T7 Heli, Beta"));
        FennicV58App demo(&plugin, QStringLiteral("Demo Port"), &demoPort, 0, false, false,
                          QIcon());
        QCOMPARE(pageTitles(&demo).at(3), QStringLiteral("Parameter setup"));
        QCOMPARE(demo.property("featureString").toString(),
                 QStringLiteral("Rescue, Bankswitch, Telemetry"));
        plugin.loadTranslators(QLocale(QLocale::French));
        Fennicv50App french(&plugin, QStringLiteral("Fennic"), &port, 0, false, false, QIcon());
        french.makeRemainingPages();
        QCOMPARE(pageTitles(&french).at(3), QStringLiteral("Parameter setup"));
        plugin.loadTranslators(QLocale(QLocale::English));
    }

    // Found after the other families' plugins have looked at the port and
    // left it: the Tarvo and Brenic plugins leave a controller of hardware
    // id 3 alone, in its application and in its bootloader.
    void foundPastTheOtherFamilies_data()
    {
        QTest::addColumn<bool>("bootloader");
        QTest::newRow("application") << false;
        QTest::newRow("bootloader") << true;
    }
    void foundPastTheOtherFamilies()
    {
        QFETCH(bool, bootloader);
        FennicSimulator simulator;
        if (bootloader)
            simulator.setMode(TarvoSimulator::Bootloader);
        TQCOMPort port(simulator.portName(), nullptr);
        TestOrchestrator orchestrator;
        BrenicPlugin brenic;
        TarvoPlugin tarvo;
        FennicPlugin fennic;
        orchestrator.addPort(simulator.portName(), &port);
        orchestrator.addPlugin(&brenic);
        orchestrator.addPlugin(&tarvo);
        orchestrator.addPlugin(&fennic);
        QSignalSpy brenicFound(&brenic, &VelkorPlugin::deviceDiscovered);
        QSignalSpy tarvoFound(&tarvo, &VelkorPlugin::deviceDiscovered);
        QSignalSpy fennicFound(&fennic, &VelkorPlugin::deviceDiscovered);
        QSignalSpy finished(&orchestrator, &TestOrchestrator::finished);
        orchestrator.startDiscovery();
        QVERIFY(finished.wait(120000) || !finished.isEmpty());
        QVERIFY(brenicFound.isEmpty());
        QVERIFY(tarvoFound.isEmpty());
        QCOMPARE(fennicFound.count(), 1);
        auto *app = qobject_cast<Fennicv50App *>(fennicFound.at(0).at(0).value<VelkorDevice *>());
        QVERIFY(app);
        QCOMPARE(app->isRecovery(), bootloader);
        QCOMPARE(orchestrator.owner(&port), &fennic);
    }
};

VELKOR_TEST_MAIN(TestFennicPlugin)
#include "tst_fennicplugin.moc"
