/*
 * Checks that texts of two pages and of the event log appear in the chosen language, by loading
 * that translation and comparing them with wording typed in a table. The test method runs once per
 * table row and builds its pages afresh each time.
 */
#include <Tarvo/tarvoanalyzerdata.h>
#include <Tarvo/tarvofblv50analyzeview.h>
#include <Tarvo/tarvofblv50debugview.h>

#include <velkortest.h>

#include <QPushButton>
#include <QTableWidget>
#include <QTranslator>

class TestTarvoStatusTranslations : public QObject
{
    Q_OBJECT
private slots:
    void pagesSpeakTheLanguage_data();
    void pagesSpeakTheLanguage();
};

void TestTarvoStatusTranslations::pagesSpeakTheLanguage_data()
{
    // QFETCH finds these columns by name and type, so a renamed column needs the same change in
    // the test.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("refresh");
    QTest::addColumn<QString>("gyroOff");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("flying");
    QTest::newRow("German") << "de" << "Aktualisieren" << "GYRO: AUS!" << "Wert"
                            << "LAGE: Heli fliegt";
    QTest::newRow("French") << "fr" << "Actualiser" << "GYRO : DÉSACTIVÉ !" << "Valeur"
                            << "ASSIETTE : hélico en vol";
    QTest::newRow("Chinese") << "zh" << "刷新" << "陀螺仪：关闭！" << "数值"
                             << "姿态：直升机正在飞行";
}

void TestTarvoStatusTranslations::pagesSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, refresh);
    QFETCH(QString, gyroOff);
    QFETCH(QString, value);
    QFETCH(QString, flying);
    QTranslator translator;
    // For "de" the name ends in tarvo_de; QTranslator also tries it with .qm appended.
    QVERIFY(translator.load(QStringLiteral(":/TarvoTranslations/Resources/translations/tarvo_")
                            + language));
    // Installed before the views are built, so texts looked up during their construction already
    // use this language.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    TarvoFblv50AnalyzeView analyzer(nullptr);
    QCOMPARE(analyzer.findChild<QPushButton *>(QStringLiteral("pb_refresh"))->text(), refresh);
    bool pitchNext = false;
    QCOMPARE(TarvoEventLog::describe(1, 64, 0, pitchNext).event, gyroOff);
    // The attitude states have their own texts, apart from the other events.
    QCOMPARE(TarvoEventLog::describe(1, 8, 0x8040, pitchNext).event, flying);
    TarvoFblv50DebugView debug(nullptr);
    QCOMPARE(debug.findChild<QTableWidget *>(QStringLiteral("tbl_settings"))
                 ->horizontalHeaderItem(TarvoFblv50DebugView::ValueColumn)
                 ->text(),
             value);
    // A failed check returns before this line; the translator's destructor then removes it,
    // keeping the language out of the next row.
    QCoreApplication::removeTranslator(&translator);
}

VELKOR_TEST_MAIN(TestTarvoStatusTranslations)
#include "tst_tarvostatustranslations.moc"
