// The control pages' texts in the catalogue "tarvo": each page and form in
// its own context, a German translation for every text the user reads.
#include <Tarvo/tarvofblv50governorview.h>
#include <Tarvo/tarvofblv50parameterview.h>
#include <Tarvo/tarvofblv50receiverview.h>
#include <Tarvo/tarvofblv52expertview.h>
#include <Tarvo/tarvofblv52governorview.h>
#include <Tarvo/tarvofblv52parameterview.h>
#include <Tarvo/tarvofblv50wizard.h>
#include <Tarvo/tarvofblv52wizard.h>
#include <Tarvo/tarvofblv53wizard.h>
#include <Tarvo/tarvofblv53receiverview.h>
#include <Tarvo/tarvov57receiverview.h>

#include <Velkor/velkorviewmodel.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>

#include <velkortest.h>

// The tests come in two kinds. The data-driven ones ask the catalogue directly, one row per
// context and source text, and need no widget. The others build real pages and wizards and read
// the texts off their widgets, found by object name. Both rely on m_german being installed before
// they run, because the pages take their texts from it as they are built. findChild() gives null
// for a name or type that does not match, so renaming a widget in a form ends here in a crash, not
// in a failed comparison.
class TestTarvoPagesTranslations : public QObject
{
    Q_OBJECT

    QTranslator m_german;

private slots:
    // Runs once before the other slots. If it fails, Qt Test runs none of the tests, so a
    // catalogue missing from the resources shows up as one failure here and not as one per text.
    void initTestCase()
    {
        QVERIFY(m_german.load(QStringLiteral(":/TarvoTranslations/Resources/translations/tarvo_de.qm")));
        // The application keeps only a pointer and does not take ownership. That is why the
        // translator is a member, which lives as long as the test object, and not a local
        // variable.
        QCoreApplication::installTranslator(&m_german);
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_german); }

    // Qt Test finds this table by its name, the test's name plus "_data". The texts must be
    // spelled exactly as in the sources: the lookup compares the whole string, and a text that is
    // not found comes back unchanged.
    void contexts_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("text");
        // Both governor views use the same seven texts, so the row name carries the context as
        // well, as in "TarvoFblv50GovernorView Exit". Without it a failing row would not tell
        // which view lacks the translation.
        for (const char *context : {"TarvoFblv50GovernorView", "TarvoFblv52GovernorView"}) {
            for (const char *text : {"Activate", "Exit", "Adjust", "Done", "no signal", "invalid",
                                     "Governor off"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(context, text)))
                    << context << text;
        }
        for (const char *text : {"Governor Basic Setup", "Governor Parameters", "Sensor test",
                                 "Main gear ratio", "Calculator", "Set", "Electric Heli"})
            QTest::newRow(text) << "TarvoFblv50GovernorWidget" << text;
        // Some of these differ from the 5.1 form's texts only in capitals: "Governor basic setup"
        // here, "Governor Basic Setup" there. They are separate entries in separate contexts, so
        // one spelling cannot stand in for the other.
        for (const char *text : {"Governor basic setup", "Governor radio setup",
                                 "Governor parameters - Bank 1", "Transmitter test",
                                 "Collective feed forward", "Slow ramp up", "Bailout timeout"})
            QTest::newRow(text) << "TarvoFblv52GovernorWidget" << text;
        // "Exit" and "Test" come up again for the 5.1 page, hence the prefix in the row name.
        // These are the page's own context; the texts of its form follow under the widget's
        // context.
        for (const char *text : {"Exit", "Test"})
            QTest::newRow(qPrintable(QStringLiteral("parameter page %1").arg(text)))
                << "TarvoFblv52ParameterView" << text;
        for (const char *text : {"Quick trim", "Bank 2 - Control style", "Beginner", "Pro",
                                 "Tail rate consistency", "counter clockwise", "Stick deadzone",
                                 "Bank 3 - Attitude Control", "Bailout with collective",
                                 "Don't engage in vertical position", "Rescue boost",
                                 "Bank switching active", "Tail gyro dynamic", "Bank 1 - Gains"})
            QTest::newRow(qPrintable(QStringLiteral("parameter form %1").arg(text)))
                << "TarvoFblv52ParametersWidget" << text;
        for (const char *text : {"Exit", "Test"})
            QTest::newRow(qPrintable(QStringLiteral("5.1 parameter page %1").arg(text)))
                << "TarvoFblv50ParameterView" << text;
        // "Form" is the window title of the form; parameterPage51SpeaksGerman() expects it as
        // "Formular".
        for (const char *text : {"Form", "Quick trim", "Bank 3 - Gains", "Beginner", "Rudder rate consistency",
                                 "clockwise", "Hover pitch", "3D with collective", "Lock thrust",
                                 "Tail gyro gain", "Bank switching active"})
            QTest::newRow(qPrintable(QStringLiteral("5.1 parameter form %1").arg(text)))
                << "TarvoFblv50ParametersWidget" << text;
        // The receiver pages, each in its own context; the walk's texts too.
        const struct
        {
            // The texts are a list because the entries differ in length, from one text to eight. A
            // new page needs only a new entry; the loop below makes its rows.
            const char *context;
            QList<const char *> texts;
        } receiver[] = {
            {"Tarvov57ReceiverView", {"Move stick!"}},
            {"TarvoFblv53ReceiverView", {"Move stick!", "n.A.", "No RX"}},
            {"TarvoFblv52ReceiverView", {"Move stick!", "n.A.", "No RX"}},
            {"TarvoFblv50ReceiverView", {"Move stick!", "n.A.", "Remote sat", "Data signal", "No RX"}},
            {"Tarvo57ReceiverSetupWidget",
             {"Receiver type setup", "Signal input", "Receiver", "Use default", "Skip",
              "Capacity correction", "Teach throttle failsafe position now?", "Proceed"}},
            {"TarvoFblv53ReceiverSetupWidget",
             {"Signal input type", "Scan", "no telemetry or rpm signal", "Current function assignment"}},
            {"TarvoFblv50ReceiverSetupWidget",
             {"Channel order", "Do you want to teach the throttle failsafe position now?", "Cancel",
              "Throttle failsafe"}},
        };
        // "No RX" is listed for three views and "Move stick!" for four, so the context goes into
        // the row name to keep them apart.
        for (const auto &page : receiver) {
            for (const char *text : page.texts)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(page.context, text)))
                    << page.context << text;
        }
    }

    // Feeds wizardContexts(). The columns must keep the names "context" and "text", since
    // contexts() fetches them by name.
    void wizardContexts_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("text");
        // "%1" belongs to the source text. The wizard has to translate first and fill in the
        // number afterwards: "Default: 65 Hz" would be a different key from "Default: %1 Hz".
        for (const char *text : {"Increase!", "right", "backwards", "negative", "Tail motor", "Idle",
                                 "Default: %1 Hz", "<html>inverted<br />(socket rear)</html>"})
            QTest::newRow(text) << "TarvoFblv53Wizard" << text;
        for (const char *text : {"Device orientation", "Swashplate cyclic throw", "Exit Wizard",
                                 "120Hz (low quality digital servo)", "Virtual phasing",
                                 "Maximum collective pitch", "Servo CH7 (Elevator 2)"})
            QTest::newRow(text) << "TarvoFblv53WizardWidget" << text;
        // The prefix keeps "Increase!" apart from the rows of the other wizards. Only the "%1" of
        // "5.2 %1" is replaced, so the row for the default reads "5.2 Default: %1 Hz" with its own
        // placeholder intact.
        for (const char *text : {"Increase!", "left", "forwards", "positive", "Default: %1 Hz",
                                 "Default: %1 <html>&mu;</html>s",
                                 "<html>vertical,btn. down<br />(socket front)</html>"})
            QTest::newRow(qPrintable(QStringLiteral("5.2 %1").arg(text)))
                << "TarvoFblv52Wizard" << text;
        // The two blanks at the end of "Setup Point  " are part of the key. Trimming them would
        // make the lookup miss.
        for (const char *text : {"Rudder setup", "Swashplate servo subtrim", "Exit Wizard",
                                 "Center position", "Servo throw", "560 Hz (760µs pulse servo only)",
                                 "Collective pitch adjustment", "Setup Point  "})
            QTest::newRow(qPrintable(QStringLiteral("5.2 %1").arg(text)))
                << "TarvoFblv52WizardWidget" << text;
        for (const char *text : {"Increase!", "right", "Default: %1 Hz",
                                 "<html>inverted<br />(socket front)</html>"})
            QTest::newRow(qPrintable(QStringLiteral("5.1 %1").arg(text)))
                << "TarvoFblv50Wizard" << text;
        for (const char *text : {"Rudder servo and gyro adjustment", "Swash mixing (eCCPM)", "On",
                                 "Off", "Swashplate servo center positions",
                                 "Cyclic limit adjustment", "Rudder direction", "Exit Wizard"})
            QTest::newRow(qPrintable(QStringLiteral("5.1 %1").arg(text)))
                << "TarvoFblv50WizardWidget" << text;
    }
    // QFETCH reads from the row of the test now running, so the shared body sees the rows of
    // wizardContexts_data() here. A failed check only returns from contexts(), which does no harm
    // as nothing follows the call.
    void wizardContexts() { contexts(); }

    void wizard51SpeaksGerman()
    {
        // This wizard is never shown: its form must be there after construction, unlike that of
        // the 5.3 wizard, which needs show() first.
        TarvoFblv50Wizard wizard(nullptr);
        QCOMPARE(wizard.menuLayers->index(0, 0).data().toString(), QStringLiteral("Einbaulage"));
        QCOMPARE(wizard.findChild<QLabel *>("lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>waagerecht<br />(Buchse vorn)</html>"));
        // The help texts link the 5.1 manual's pages, also where the text
        // is adapted to the 5.1 step.
        for (const char *letter : {"B", "H", "L"}) {
            // The letter picks both the label and the manual page it must link to: for "B",
            // lbl_infotext_setupB has to name the page ending in "_B". A help text put on the
            // wrong step is caught this way.
            const QString help =
                wizard.findChild<QLabel *>(QStringLiteral("lbl_infotext_setup%1").arg(letter))->text();
            // Only parts of the help are checked, so its wording may change freely. The link
            // itself keeps its English language setting even in the German text.
            QVERIFY(help.contains(
                QStringLiteral("Manuals:TarvoFblV5:setupLenu_%1/en?setlang=en").arg(letter)));
            QVERIFY(help.contains(QStringLiteral("Online-Handbuch")));
        }
        QVERIFY(wizard.findChild<QLabel *>("lbl_infotext_setupL")->text().contains(
            QStringLiteral("Begrenzung")));
        QCOMPARE(wizard.findChild<QRadioButton *>("rb_eCCPMOff")->text(), QStringLiteral("Aus"));
        // "Increase!" stands in the wizard's own context, not in the form's, so the label is
        // checked after a menu status has come in.
        wizard.updateMenuStatus(QByteArray::fromHex("21020a000300"));
        QCOMPARE(wizard.findChild<QLabel *>("label_40")->text(), QStringLiteral("Erhöhen!"));
    }

    void wizard52SpeaksGerman()
    {
        TarvoFblv52Wizard wizard(nullptr);
        QCOMPARE(wizard.menuLayers->index(0, 0).data().toString(), QStringLiteral("Einbaulage"));
        QCOMPARE(wizard.findChild<QLabel *>("lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>waagerecht<br />(Buchse vorn)</html>"));
        const QString help = wizard.findChild<QLabel *>("lbl_infotext_setupD")->text();
        QVERIFY(help.contains(QStringLiteral("Manuals:TarvoFblV52:Setupmenu_D/en?setlang=en")));
        QVERIFY(help.contains(QStringLiteral("/index.php/The_TORQEN_servo_list/en?setlang=en")));
        QVERIFY(help.contains(QStringLiteral("Online-Handbuch")));
        wizard.updateMenuStatus(QByteArray::fromHex("210205000300"));
        QCOMPARE(wizard.findChild<QLabel *>("lbl_moveRudderToRight")->text(),
                 QStringLiteral("Erhöhen!"));
        // The last argument, 65, is the default the label must show. The 50 and 333 have no place
        // in the expected text, so a mix-up of the arguments would be noticed.
        wizard.definitionChanged(1100, 50, 333, 65);
        // The expected text is built by the same lookup and then filled in, so this checks the
        // context and the number. That the German differs from the English is left to the rows of
        // wizardContexts_data().
        QCOMPARE(wizard.findChild<QLabel *>("lbl_setupTarvoOverviewB_default")->text(),
                 QCoreApplication::translate("TarvoFblv52Wizard", "Default: %1 Hz").arg(65));
    }

    void wizardSpeaksGerman()
    {
        TarvoFblv53Wizard wizard(nullptr);
        // The step list before the form exists, and the form's own texts.
        QCOMPARE(wizard.menuLayers->index(0, 0).data().toString(), QStringLiteral("Einbaulage"));
        // The form's labels can be looked up only from here on. Moving one of the checks below
        // above this line would dereference a null pointer.
        wizard.show();
        QCOMPARE(wizard.findChild<QLabel *>("lbl_setupA_topic")->text(), QStringLiteral("Einbaulage"));
        QCOMPARE(wizard.findChild<QLabel *>("lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>waagerecht<br />(Buchse vorn)</html>"));
        const QString help = wizard.findChild<QLabel *>("lbl_infotext_setupK")->text();
        // The help of the 5.3 wizard is expected to link to the same manual as that of the 5.2
        // wizard, not to one of its own.
        QVERIFY(help.contains(QStringLiteral("Manuals:TarvoFblV52:Setupmenu_K/en?setlang=en")));
        QVERIFY(help.contains(QStringLiteral("Online-Handbuch")));
        wizard.updateMenuStatus(QByteArray::fromHex("21020b000300"));
        QCOMPARE(wizard.findChild<QLabel *>("label_40")->text(), QStringLiteral("Erhöhen!"));
        QCOMPARE(wizard.findChild<QLabel *>("label_41")->text(), QStringLiteral("negativ"));
        wizard.hide();
    }

    // Shared by both tables. A text whose German equals its English cannot be a row, because the
    // check could not tell it from a missing entry.
    void contexts()
    {
        QFETCH(QString, context);
        QFETCH(QString, text);
        // translate() hands back the source text when the catalogue has no entry for this context
        // and text. A result that differs from the source is therefore proof that an entry was
        // found.
        const QString german = QCoreApplication::translate(qPrintable(context), qPrintable(text));
        QVERIFY2(german != text, qPrintable(text));
        // An empty result also differs from the source and would pass the check above.
        QVERIFY(!german.isEmpty());
    }

    void pagesSpeakGerman()
    {
        TarvoFblv52GovernorView v52(nullptr);
        v52.init();
        // The button's text comes from the view's context, the step name below from the widget's.
        // Expecting the result of the lookup and not fixed German lets the catalogue be reworded
        // without touching this test.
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
        // This label is expected in English although the German translator is installed, while the
        // window title below follows the catalogue.
        QCOMPARE(expert.findChild<QLabel *>("lbl_expert_parameters_bank_2")->text(),
                 QStringLiteral("Bank 2 - Expert parameters"));
        QCOMPARE(expert.windowTitle(), QCoreApplication::translate("TarvoFblv52ExpertWidget", "Form"));

        TarvoFblv52ParameterView parameters(nullptr);
        parameters.init();
        // The form comes with the first show.
        QVERIFY(!parameters.hasForm());
        parameters.updateProperty(QStringLiteral("featureString"));
        // Row 2 is the third step, counted from 0. It is read before show(), so the step names
        // must be available while the page still has no form.
        QCOMPARE(parameters.menuLayers->index(2, 0).data().toString(),
                 QCoreApplication::translate("TarvoFblv52ParametersWidget", "Bank 1 - Parameters"));
        parameters.show();
        QVERIFY(parameters.hasForm());
        // "Extrem" is the source text as the form spells it, not the German result.
        QCOMPARE(parameters.findChild<QRadioButton *>("radioButton_4")->text(),
                 QCoreApplication::translate("TarvoFblv52ParametersWidget", "Extrem"));
        QCOMPARE(parameters.findChild<QLabel *>("lbl_gains_bank_3")->text(),
                 QStringLiteral("Bank 3 - Verstärkungen"));
        // The help keeps its link, the link's text in German.
        const QString help = parameters.findChild<QLabel *>("lbl_infotext_gains_bank1")->text();
        QVERIFY(help.contains(QStringLiteral("Manuals:TarvoFblV52:Gains/en?setlang=en")));
        QVERIFY(help.contains(QStringLiteral("Online-Handbuch")));
        // The stack buttons and help icons carry no text in any language.
        QVERIFY(parameters.findChild<QPushButton *>("stkbtn_parameter_B_1_1")->text().isEmpty());
        QVERIFY(parameters.findChild<QLabel *>("label_help_parameter_A")->text().isEmpty());
        // Run-time texts in the page's own context.
        QPushButton *test = parameters.findChild<QPushButton *>("pb_parameterAttCtrl_rescuePitch_bank_1");
        QCOMPARE(test->text(), QStringLiteral("Testen"));
        // The button toggles: the first click turns its text to "Exit", the second back to "Test".
        // Both are set by the page at run time, so they are looked up in the view's context.
        test->click();
        QCOMPARE(test->text(), QCoreApplication::translate("TarvoFblv52ParameterView", "Exit"));
        test->click();
        QCOMPARE(test->text(), QCoreApplication::translate("TarvoFblv52ParameterView", "Test"));

        // The receiver pages: their forms, and the walk's texts in each
        // page's own context.
        Tarvov57ReceiverView receiver57(nullptr);
        // The form's context is spelled "Tarvo57ReceiverSetupWidget", without the "v" of the
        // view's "Tarvov57ReceiverView". The lookup needs it exactly so.
        QCOMPARE(receiver57.findChild<QPushButton *>("pb_scanInputType")->text(),
                 QCoreApplication::translate("Tarvo57ReceiverSetupWidget", "Receiver"));
        TarvoFblv53ReceiverView receiver53(nullptr);
        receiver53.updateMenuStatus(QByteArray::fromHex("21010100"));
        // The click belongs between the two menu messages. The prompt to move the stick is checked
        // only after all three steps.
        receiver53.findChild<QPushButton *>("pb_noAssignManually")->click();
        receiver53.updateMenuStatus(QByteArray::fromHex("210101FF"));
        QCOMPARE(receiver53.findChild<QLabel *>("lbl_collective")->text(),
                 QCoreApplication::translate("TarvoFblv53ReceiverView", "Move stick!"));
        receiver53.valueChanged(2017, 3);
        QCOMPARE(receiver53.findChild<QLabel *>("lbl_preview_governor")->text(),
                 QCoreApplication::translate("TarvoFblv53ReceiverView", "n.A."));
        TarvoFblv50ReceiverView receiver51(nullptr);
        receiver51.valueChanged(2000, 2);
        QCOMPARE(receiver51.findChild<QLabel *>("lbl_inputType")->text(),
                 QCoreApplication::translate("TarvoFblv50ReceiverView", "Remote sat"));
        // The comparison above would also hold if the entry were missing, since both sides would
        // then be the English text. This line rules that out.
        QVERIFY(receiver51.findChild<QLabel *>("lbl_inputType")->text() != QStringLiteral("Remote sat"));
    }

    // The 5.1 parameter page: its form in German when built, the help
    // with its link, the untranslated "?" and counters, the run-time texts
    // in the page's own context.
    void parameterPage51SpeaksGerman()
    {
        TarvoFblv50ParameterView page(nullptr);
        QCOMPARE(page.windowTitle(), QStringLiteral("Formular"));
        QCOMPARE(page.findChild<QLabel *>("lbl_gains_bank_3")->text(),
                 QStringLiteral("Bank 3 - Verstärkungen"));
        const QString help = page.findChild<QLabel *>("lbl_infotext_parameters_bank1")->text();
        QVERIFY(help.contains(QStringLiteral("Manuals:TarvoFblV5:Parametermenu/en?setlang=en")));
        QVERIFY(help.contains(QStringLiteral("Online-Handbuch")));
        QCOMPARE(page.findChild<QPushButton *>("pb_help_gains_bank1")->text(), QStringLiteral("?"));
        QCOMPARE(page.findChild<QLabel *>("lbl_style_next_3")->text(), QStringLiteral("1/3"));
        for (const char *name : {"pb_gains_next_bank_1", "pb_style_next_3", "pb_parameters2_next"})
            QCOMPARE(page.findChild<QPushButton *>(name)->text(), QStringLiteral(">>"));
        QPushButton *test = page.findChild<QPushButton *>("pb_parameterAttCtrl_rescuePitch_bank_1");
        // Before the first click the text comes from the form's context, after it from the page's.
        // "Test" therefore needs an entry in both.
        QCOMPARE(test->text(), QCoreApplication::translate("TarvoFblv50ParametersWidget", "Test"));
        test->click();
        QCOMPARE(test->text(), QCoreApplication::translate("TarvoFblv50ParameterView", "Exit"));
        test->click();
        QCOMPARE(test->text(), QCoreApplication::translate("TarvoFblv50ParameterView", "Test"));
        // A later change of language leaves the built page as it is.
        QCoreApplication::removeTranslator(&m_german);
        QCOMPARE(page.findChild<QLabel *>("lbl_gains_bank_3")->text(),
                 QStringLiteral("Bank 3 - Verstärkungen"));
        // Put back so that cleanup, and a test added after this one, find the translator installed
        // again.
        QCoreApplication::installTranslator(&m_german);
    }
};

VELKOR_TEST_MAIN(TestTarvoPagesTranslations)
#include "tst_tarvopagestranslations.moc"
