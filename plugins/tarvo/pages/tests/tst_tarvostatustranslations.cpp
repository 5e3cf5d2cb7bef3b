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
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("refresh");
    QTest::addColumn<QString>("gyroOff");
    QTest::addColumn<QString>("value");
    QTest::newRow("German") << "de" << "Aktualisieren" << "GYRO: AUS!" << "Wert";
    QTest::newRow("French") << "fr" << "Actualiser" << "GYRO : DÉSACTIVÉ !" << "Valeur";
    QTest::newRow("Chinese") << "zh" << "刷新" << "陀螺仪：关闭！" << "数值";
}

void TestTarvoStatusTranslations::pagesSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, refresh);
    QFETCH(QString, gyroOff);
    QFETCH(QString, value);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/TarvoTranslations/Resources/translations/tarvo_")
                            + language));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    TarvoFblv50AnalyzeView analyzer(nullptr);
    QCOMPARE(analyzer.findChild<QPushButton *>(QStringLiteral("pb_refresh"))->text(), refresh);
    bool pitchNext = false;
    QCOMPARE(TarvoEventLog::describe(1, 64, 0, pitchNext).event, gyroOff);
    TarvoFblv50DebugView debug(nullptr);
    QCOMPARE(debug.findChild<QTableWidget *>(QStringLiteral("tbl_settings"))
                 ->horizontalHeaderItem(TarvoFblv50DebugView::ValueColumn)
                 ->text(),
             value);
    QCoreApplication::removeTranslator(&translator);
}

VELKOR_TEST_MAIN(TestTarvoStatusTranslations)
#include "tst_tarvostatustranslations.moc"
