#include "tarvoplugintest.h"

#include <brenicsimulator.h>

#include <Brenic/brenicfamily.h>
#include <Brenic/brenicplugin.h>
#include <Brenic/brenicprotocol.h>
#include <Brenic/brenicunknown.h>
#include <Brenic/brenicv50app.h>
#include <Brenic/brenicviews.h>

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCom/tqdummyport.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>

#include <memory>

// Recognition of square-generation controllers on a pseudo-terminal: the
// class chosen by firmware line, the bootloader probe and recovery, the demo
// device, and everything the plugin must not take for one of its devices
// (the body shared with the other families on the Tarvo protocol); and the
// family's catalogue on its own and the shared pages.
class TestBrenicPlugin : public TarvoPluginTestFor<BrenicPlugin, BrenicSimulator>
{
    Q_OBJECT
public:
    TestBrenicPlugin()
        : TarvoPluginTestFor(
            {{"BRENIC", "Velkor Pellar2 Plugin", ":/Brenic/Resources/translations", "brenic"},
             {"PELLAR VANTRO", "Brenicv57App", "", ""},
             // The HD hardware.
             {0x41, "Brenicv54App", "PELLAR VANTRO HD", "Brenicv50Overview"},
             {"Brenicv57App", "", "5.7.0", "PELLAR VANTRO", "", 7,
              "Rescue, Bankswitch, Telemetry", 9}})
    {
    }

private slots:
    void classForVersion_data()
    {
        versionColumns();
        const QString v54 = QStringLiteral("Brenicv54App");
        const QString v56 = QStringLiteral("Brenicv56App");
        const QString v57 = QStringLiteral("Brenicv57App");
        const QString unknown = QStringLiteral("BrenicUnknown");
        QTest::newRow("5.3.101") << 5 << 3 << 101 << unknown << false;
        QTest::newRow("5.4.0") << 5 << 4 << 0 << v54 << false;
        QTest::newRow("5.4.9") << 5 << 4 << 9 << v54 << false;
        QTest::newRow("5.4.10") << 5 << 4 << 10 << unknown << false;
        QTest::newRow("5.5.9") << 5 << 5 << 9 << v54 << false;
        QTest::newRow("5.5.10") << 5 << 5 << 10 << unknown << false;
        QTest::newRow("5.6.0") << 5 << 6 << 0 << v56 << false;
        QTest::newRow("5.6.9") << 5 << 6 << 9 << v56 << false;
        QTest::newRow("5.6.10") << 5 << 6 << 10 << unknown << false;
        QTest::newRow("5.7.0") << 5 << 7 << 0 << v57 << false;
        QTest::newRow("5.8.250") << 5 << 8 << 250 << v57 << false;
        QTest::newRow("5.9.0") << 5 << 9 << 0 << unknown << false;
        QTest::newRow("6.0.0") << 6 << 0 << 0 << unknown << false;
    }

    // A device whose firmware no class serves is offered its update.
    void recognition_data()
    {
        recognitionColumns();
        const int type = VelkorDevice::BrenicDeviceType;
        const QString plain = QStringLiteral("PELLAR VANTRO");
        const QStringList any;
        QTest::newRow("5.4.9")
            << 5 << 4 << 9 << "Brenicv54App" << false << 0x0040 << type << plain << 0 << any;
        QTest::newRow("5.4.10")
            << 5 << 4 << 10 << "BrenicUnknown" << false << 0x0040 << type << "" << 2 << any;
        QTest::newRow("5.6.3 HD") << 5 << 6 << 3 << "Brenicv56App" << false << 0x0041 << type
                                  << "PELLAR VANTRO HD" << 0 << any;
        QTest::newRow("5.8.250")
            << 5 << 8 << 250 << "Brenicv57App" << false << 0x0040 << type << plain << 0 << any;
        QTest::newRow("5.9.0")
            << 5 << 9 << 0 << "BrenicUnknown" << false << 0x0040 << type << "" << 2 << any;
    }

    void otherHardwareIsLeftAlone_data()
    {
        otherHardwareColumns();
        QTest::newRow("Tarvo (2)") << 0x0020;
    }

    void bootloaderAnswerChecked_data()
    {
        badBootloaderColumns();
        QTest::newRow("check pair broken") << 0x40 << true;
        QTest::newRow("nibble 3") << 0x30 << false;
        QTest::newRow("nibble 2") << 0x20 << false;
    }

    // The plugin's catalogue translates the titles in each class's own
    // context; "Expert setup" stays English in every language.
    void germanCatalogue()
    {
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
