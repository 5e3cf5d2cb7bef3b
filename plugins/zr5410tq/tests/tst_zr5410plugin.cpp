#include "tarvoplugintest.h"

#include <zr5410simulator.h>

#include <ZR5410TQ/zr5410fblapp.h>
#include <ZR5410TQ/zr5410plugin.h>
#include <ZR5410TQ/zr5410pluginfactory.h>

#include <Velkor/velkordevice.h>

#include <TQCom/tqdummyport.h>

#include <velkortest.h>

#include <QLocale>

// Recognition of ZR5410TQ controllers on a pseudo-terminal: the mode chosen
// by firmware, the bootloader probe and recovery, two ports in one run, the
// demo device, and everything the plugin must not take for one of its
// devices (the body shared with the other families on the Tarvo protocol);
// and the family's catalogues.
class TestZR5410Plugin : public TarvoPluginTestFor<ZR5410Plugin, ZR5410Simulator>
{
    Q_OBJECT
public:
    TestZR5410Plugin()
        : TarvoPluginTestFor(
            {{"ZR5410TQ", "Velkor ZR5410TQ Plugin", ":/Translations/Resources/translations",
              "zr5410"},
             {"ZR5410TQ", "ZR5410FblV50App", "", "ZR5410FblV50Overview"},
             {0x95, "ZR5410FblV50App", "Vexaro ZR5410TQ", "ZR5410FblV50Overview"},
             {"ZR5410FblV50App", "ZR5410FblV50Overview", "5.1.3", "Vexaro ZR5410TQ",
              "DEMO MODE", 4, "Governor, ZezeduzoRaverov", 8}})
    {
    }

private slots:
    // Normal for firmware 5.1, for its update only for any other.
    void classForVersion_data()
    {
        versionColumns();
        const QString app = QStringLiteral("ZR5410FblV50App");
        QTest::newRow("5.1.0") << 5 << 1 << 0 << app << false;
        QTest::newRow("5.1.65535") << 5 << 1 << 65535 << app << false;
        QTest::newRow("5.0.9") << 5 << 0 << 9 << app << true;
        QTest::newRow("5.2.0") << 5 << 2 << 0 << app << true;
        QTest::newRow("4.1.0") << 4 << 1 << 0 << app << true;
        QTest::newRow("6.1.0") << 6 << 1 << 0 << app << true;
        QTest::newRow("2005.1.6") << 2005 << 1 << 6 << app << true;
    }

    // The mode table through the real plugin and port.
    void recognition_data()
    {
        recognitionColumns();
        const int type = VelkorDevice::ZR5410DeviceType;
        const QString app = QStringLiteral("ZR5410FblV50App");
        const QString hardware = QStringLiteral("Vexaro ZR5410TQ");
        const QStringList full{"Control setup",  "Basic heli setup",   "Parameter setup",
                               "Governor setup", "Backup and Presets", "Analyzation",
                               "Firmware update"};
        const QStringList update{QStringLiteral("Firmware update")};
        QTest::newRow("5.1.0")
            << 5 << 1 << 0 << app << false << 0x0090 << type << hardware << 8 << full;
        QTest::newRow("5.1.3")
            << 5 << 1 << 3 << app << false << 0x0090 << type << hardware << 8 << full;
        QTest::newRow("5.1.250")
            << 5 << 1 << 250 << app << false << 0x0090 << type << hardware << 8 << full;
        QTest::newRow("5.2.0")
            << 5 << 2 << 0 << app << true << 0x0090 << type << hardware << 2 << update;
        QTest::newRow("4.1.0")
            << 4 << 1 << 0 << app << true << 0x0090 << type << hardware << 2 << update;
        QTest::newRow("6.1.0")
            << 6 << 1 << 0 << app << true << 0x0090 << type << hardware << 2 << update;
    }

    void otherHardwareIsLeftAlone_data()
    {
        otherHardwareColumns();
        QTest::newRow("Fennic (3)") << 0x0030;
    }

    void bootloaderAnswerChecked_data()
    {
        badBootloaderColumns();
        QTest::newRow("check pair broken") << 0x95 << true;
        QTest::newRow("nibble 3") << 0x35 << false;
        QTest::newRow("nibble 4") << 0x40 << false;
    }

    void factoryGivesOnePlugin() { checkFactory<ZR5410PluginFactory, ZR5410Plugin>(); }

    // The plugin's catalogues translate the device class's texts.
    void catalogues()
    {
        TestOrchestrator orchestrator;
        ZR5410Plugin plugin;
        orchestrator.addPlugin(&plugin);
        plugin.loadTranslators(QLocale(QLocale::German));
        TQDummyPort port(nullptr);
        ZR5410FblV50App demo(&plugin, QStringLiteral("Demo Port"), &port, 0, false, false,
                             QIcon());
        const QStringList titles = pageTitles(&demo);
        QVERIFY2(titles.contains(QStringLiteral("Parameter einstellen")),
                 qPrintable(titles.join(QLatin1Char('|'))));
        QCOMPARE(demo.property("serial").toString(), QStringLiteral("DEMO-MODUS"));
        plugin.loadTranslators(QLocale(QLocale::English));
    }
};

VELKOR_TEST_MAIN(TestZR5410Plugin)
#include "tst_zr5410plugin.moc"
