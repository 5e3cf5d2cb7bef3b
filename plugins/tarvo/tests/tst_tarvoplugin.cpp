#include "tarvoplugintest.h"

#include <Tarvo/tarvoplugin.h>
#include <Tarvo/tarvopluginfactory.h>

#include <velkortest.h>

#include <QFile>
#include <QImage>
#include <QTranslator>

// Recognition of Tarvo devices on a pseudo-terminal: the class chosen by
// firmware version, the bootloader probe, and everything the plugin must
// not take for a device (the body shared with the other families on the
// Tarvo protocol), and what only this family's plugin has.
class TestTarvoPlugin : public TarvoPluginTestFor<TarvoPlugin, TarvoSimulator>
{
    Q_OBJECT
public:
    TestTarvoPlugin()
        : TarvoPluginTestFor(
            {{"TARVO", "Velkor Tarvo Plugin", ":/TarvoTranslations/Resources/translations",
              "tarvo"},
             {"Tarvo", "TarvoFblv57App", "", ""},
             // The HD hardware.
             {0x21, "TarvoFblv50App", "TARVO HD", "TarvoFblv50_TarvoOverview"},
             {"TarvoFblv57App", "", "5.8.2", "", "", 15, "", 0}})
    {
    }

private slots:
    void classForVersion_data()
    {
        versionColumns();
        const QString v50 = QStringLiteral("TarvoFblv50App");
        const QString v52 = QStringLiteral("TarvoFblv52App");
        const QString v53 = QStringLiteral("TarvoFblv53App");
        const QString v57 = QStringLiteral("TarvoFblv57App");
        const QString unknown = QStringLiteral("DeviceUnknown");
        QTest::newRow("5.0.0") << 5 << 0 << 0 << unknown << false;
        QTest::newRow("5.1.0") << 5 << 1 << 0 << v50 << false;
        QTest::newRow("5.1.9") << 5 << 1 << 9 << v50 << false;
        QTest::newRow("5.1.10") << 5 << 1 << 10 << unknown << false;
        QTest::newRow("5.2.0") << 5 << 2 << 0 << v52 << false;
        QTest::newRow("5.2.10") << 5 << 2 << 10 << unknown << false;
        QTest::newRow("5.3.0") << 5 << 3 << 0 << unknown << false;
        QTest::newRow("5.3.100") << 5 << 3 << 100 << unknown << false;
        QTest::newRow("5.3.101") << 5 << 3 << 101 << v53 << false;
        QTest::newRow("5.3.65535") << 5 << 3 << 65535 << v53 << false;
        QTest::newRow("5.4.3") << 5 << 4 << 3 << v53 << false;
        QTest::newRow("5.4.10") << 5 << 4 << 10 << unknown << false;
        QTest::newRow("5.5.9") << 5 << 5 << 9 << v53 << false;
        QTest::newRow("5.5.10") << 5 << 5 << 10 << unknown << false;
        QTest::newRow("5.6.0") << 5 << 6 << 0 << unknown << false;
        QTest::newRow("5.7.0") << 5 << 7 << 0 << v57 << false;
        QTest::newRow("5.8.200") << 5 << 8 << 200 << v57 << false;
        QTest::newRow("5.9.0") << 5 << 9 << 0 << unknown << false;
        QTest::newRow("6.0.0") << 6 << 0 << 0 << unknown << false;
        QTest::newRow("4.8.0") << 4 << 8 << 0 << unknown << false;
    }

    void recognition_data()
    {
        recognitionColumns();
        const QStringList any;
        QTest::newRow("5.1.9")
            << 5 << 1 << 9 << "TarvoFblv50App" << false << 0x0020 << 2 << "" << 0 << any;
        QTest::newRow("5.2.3")
            << 5 << 2 << 3 << "TarvoFblv52App" << false << 0x0020 << 3 << "" << 0 << any;
        QTest::newRow("5.4.3")
            << 5 << 4 << 3 << "TarvoFblv53App" << false << 0x0020 << 3 << "" << 0 << any;
        QTest::newRow("5.8.0 HD")
            << 5 << 8 << 0 << "TarvoFblv57App" << false << 0x0021 << 3 << "" << 0 << any;
        QTest::newRow("5.6.0")
            << 5 << 6 << 0 << "DeviceUnknown" << false << 0x0021 << 2 << "" << 0 << any;
        QTest::newRow("wrong hardware")
            << 5 << 8 << 0 << "" << false << 0x0031 << 0 << "" << 0 << any;
        QTest::newRow("hardware 0") << 5 << 8 << 0 << "" << false << 0x0000 << 0 << "" << 0 << any;
    }

    void otherHardwareIsLeftAlone_data()
    {
        otherHardwareColumns();
        QTest::newRow("Fennic (3)") << 0x0030;
        QTest::newRow("Brenic (4)") << 0x0040;
    }

    void bootloaderAnswerChecked_data()
    {
        badBootloaderColumns();
        QTest::newRow("check pair broken") << 0x20 << true;
        QTest::newRow("hardware 3") << 0x30 << false;
    }

    void describesItsFamily()
    {
        TarvoPlugin plugin;
        QCOMPARE(plugin.traits().deviceType, 2);
        // The plus generation with firmware 5.2 and later.
        QCOMPARE(plugin.traits().reportedAlso, 3);
        QCOMPARE(plugin.traits().demoMode, 2);
        QCOMPARE(plugin.traits().adapter, false);
        QCOMPARE(plugin.traits().connectPlace, 2);
        QCOMPARE(plugin.traits().onlineDeviceType, 4);
        QCOMPARE(plugin.traits().onlineFeatures, 15u);
        QCOMPARE(plugin.traits().onlineDataTypes, 0);
        QCOMPARE(plugin.traits().secondWindowType, 3);
    }

    void helpPictureOfFrameworkAndFamily()
    {
        // The framework and this plugin both embed the help icon under the
        // same path; with both loaded it is still there, whole.
        const QImage picture(QStringLiteral(":/Tarvo/Resources/png/small/Question.png"));
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(32, 32));
        QVERIFY(QFile::exists(QStringLiteral(":/Tarvo/Resources/png/small/Gear.png")));
    }

    void factoryGivesOnePlugin() { checkFactory<TarvoPluginFactory, TarvoPlugin>(); }

    void catalogueLoads()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/TarvoTranslations/Resources/translations/tarvo_de.qm")));
        QCOMPARE(german.translate("TarvoPlaceholderWidget", "This page is not available yet."),
                 QStringLiteral("Diese Seite ist noch nicht verfügbar."));
        QCOMPARE(german.translate("TarvoFblv50_TarvoOverview", "System ready"),
                 QStringLiteral("System bereit"));
    }
};

VELKOR_TEST_MAIN(TestTarvoPlugin)
#include "tst_tarvoplugin.moc"
