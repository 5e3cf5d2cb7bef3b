#include "tarvoplugintest.h"

#include <fennicsimulator.h>

#include <Fennic/fennicapp.h>
#include <Fennic/fennicoverview.h>
#include <Fennic/fennicplugin.h>
#include <Fennic/fennicpluginfactory.h>
#include <Fennic/fennicprotocol.h>

#include <Brenic/brenicplugin.h>

#include <Tarvo/tarvoplugin.h>

#include <Velkor/velkordevice.h>

#include <TQCom/tqdummyport.h>

#include <TQCore/cortexserial.h>

#include <velkortest.h>

#include <QLocale>
#include <QSignalSpy>

// Recognition of Fennic controllers on a pseudo-terminal: the class and mode
// chosen by firmware, the bootloader probe and recovery, the demo device,
// and everything the plugin must not take for one of its devices (the body
// shared with the other families on the Tarvo protocol); and the family's
// catalogue and its place after the other families in a run.
class TestFennicPlugin : public TarvoPluginTestFor<FennicPlugin, FennicSimulator>
{
    Q_OBJECT
public:
    TestFennicPlugin()
        : TarvoPluginTestFor(
            {{"Fennic", "Velkor Fennic Plus Plugin", ":/Translations/Resources/translations",
              "fennic"},
             {"Fennic", "Fennicv50App", "TarvoOverview", ""},
             {0x30, "Fennicv50App", "FENNIC", "FennicV50Overview"},
             // The newer line's edition on the demo port.
             {"FennicV58App", "FennicV58Overview", "5.8.3", "FENNIC",
              CortexSerial(QByteArray::fromHex("0102030405060708090A0B0D"), false)
                  .toString(true, false),
              7, "Rescue, Bankswitch, Telemetry", 7}})
    {
    }

private slots:
    void classForVersion_data()
    {
        versionColumns();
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

    void recognition_data()
    {
        recognitionColumns();
        const int type = VelkorDevice::FennicDeviceType;
        const QString hardware = QStringLiteral("FENNIC");
        const QString v50 = QStringLiteral("Fennicv50App");
        const QStringList full{"Control setup",      "Basic heli setup", "Parameter setup",
                               "Backup and Presets", "Analysis",         "Firmware update"};
        const QStringList update{QStringLiteral("Firmware update")};
        QTest::newRow("5.1.6")
            << 5 << 1 << 6 << v50 << false << 0x0030 << type << hardware << 7 << full;
        QTest::newRow("5.1.5")
            << 5 << 1 << 5 << v50 << true << 0x0030 << type << hardware << 2 << update;
        QTest::newRow("5.2.0")
            << 5 << 2 << 0 << v50 << true << 0x0030 << type << hardware << 2 << update;
        QTest::newRow("2005.1.6") << 2005 << 1 << 6 << "CoraxT7v50App" << false << 0x0030 << type
                                  << hardware << 7 << full;
        QTest::newRow("2005.2.0")
            << 2005 << 2 << 0 << v50 << true << 0x0030 << type << hardware << 2 << update;
    }

    void otherHardwareIsLeftAlone_data()
    {
        otherHardwareColumns();
        QTest::newRow("Tarvo (2)") << 0x0020;
        QTest::newRow("Brenic (4)") << 0x0040;
        QTest::newRow("byte 10 not zero") << 0x0130;
        QTest::newRow("nibble 3 in byte 10") << 0x0300;
    }

    void bootloaderAnswerChecked_data()
    {
        badBootloaderColumns();
        QTest::newRow("check pair broken") << 0x30 << true;
        QTest::newRow("nibble 2") << 0x20 << false;
        QTest::newRow("nibble 4") << 0x40 << false;
    }

    void factoryGivesOnePlugin() { checkFactory<FennicPluginFactory, FennicPlugin>(); }

    // The low nibble of byte 11 is no part of the hardware id.
    void lowNibbleIsIgnored()
    {
        Bench bench(*this);
        bench.device->setHardwareWord(0x003B);
        VelkorDevice *device = bench.discover();
        QVERIFY(device);
        QCOMPARE(className(device), QStringLiteral("Fennicv50App"));
    }

    // The plugin's catalogue translates the 5.x line's and the helicopter
    // edition's texts in their own contexts; the newer line's edition (the
    // demo device) keeps its texts in English, and French has no entries.
    void catalogue()
    {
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
