// The control pages' texts in the catalogue "tarvo": each page and form in
// its own context, a German translation for every text the user reads.
#include <Tarvo/tarvofblv50governorview.h>
#include <Tarvo/tarvofblv52expertview.h>
#include <Tarvo/tarvofblv52governorview.h>

#include <Velkor/velkorviewmodel.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>

#include <velkortest.h>

class TestTarvoPagesTranslations : public QObject
{
    Q_OBJECT

    QTranslator m_german;

private slots:
    void initTestCase()
    {
        QVERIFY(m_german.load(QStringLiteral(":/TarvoTranslations/Resources/translations/tarvo_de.qm")));
        QCoreApplication::installTranslator(&m_german);
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_german); }

    void contexts_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("text");
        for (const char *context : {"TarvoFblv50GovernorView", "TarvoFblv52GovernorView"}) {
            for (const char *text : {"Activate", "Exit", "Adjust", "Done", "no signal", "invalid",
                                     "Governor off"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(context, text)))
                    << context << text;
        }
        for (const char *text : {"Governor Basic Setup", "Governor Parameters", "Sensor test",
                                 "Main gear ratio", "Calculator", "Set", "Electric Heli"})
            QTest::newRow(text) << "TarvoFblv50GovernorWidget" << text;
        for (const char *text : {"Governor basic setup", "Governor radio setup",
                                 "Governor parameters - Bank 1", "Transmitter test",
                                 "Collective feed forward", "Slow ramp up", "Bailout timeout"})
            QTest::newRow(text) << "TarvoFblv52GovernorWidget" << text;
    }

    void contexts()
    {
        QFETCH(QString, context);
        QFETCH(QString, text);
        const QString german = QCoreApplication::translate(qPrintable(context), qPrintable(text));
        QVERIFY2(german != text, qPrintable(text));
        QVERIFY(!german.isEmpty());
    }

    void pagesSpeakGerman()
    {
        TarvoFblv52GovernorView v52(nullptr);
        v52.init();
        QCOMPARE(v52.findChild<QPushButton *>("pb_setup_activateSensorTest")->text(),
                 QCoreApplication::translate("TarvoFblv52GovernorView", "Activate"));
        QCOMPARE(v52.menuLayers->index(1, 0).data().toString(),
                 QCoreApplication::translate("TarvoFblv52GovernorWidget", "Governor radio setup"));
        TarvoFblv50GovernorView v51(nullptr);
        QCOMPARE(v51.findChild<QRadioButton *>("rb_govType_off")->text(),
                 QCoreApplication::translate("TarvoFblv50GovernorWidget", "off"));
        // Fixed texts stay as they are.
        QCOMPARE(v51.findChild<QPushButton *>("pb_help_setup")->text(), QStringLiteral("?"));
        QCOMPARE(v51.findChild<QLabel *>("lbl_maingear_result")->text(),
                 QStringLiteral("10.0 : 1"));
        TarvoFblv52ExpertView expert(nullptr);
        QCOMPARE(expert.findChild<QLabel *>("lbl_expert_parameters_bank_2")->text(),
                 QStringLiteral("Bank 2 - Expert parameters"));
        QCOMPARE(expert.windowTitle(), QCoreApplication::translate("TarvoFblv52ExpertWidget", "Form"));
    }
};

VELKOR_TEST_MAIN(TestTarvoPagesTranslations)
#include "tst_tarvopagestranslations.moc"
