/*
 * Checks the setup wizard for firmware 5.1 in three stages: as a form without a device, against a
 * simulated controller, and on a demo device. Many tests are pairs, in which the data slot calls
 * an inherited columns function and adds the 5.1 rows, and the test slot hands them to an
 * inherited verify function. Qt Test runs the slots in the order they are declared, so openRig()
 * has to stay ahead of the controller tests and closeRig() behind them. The tests in between share
 * one controller and one page, which is why several of them put back the values and ranges they
 * changed.
 */
#include "tarvowizardtest.h"

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvofblv50wizard.h>
#include <Tarvo/tarvoplugin.h>
#include <Tarvo/tarvoprotocol.h>

#include <TQCom/tqdummyport.h>
#include <TQWidgets/tqmessages.h>
#include <TQWidgets/tqstackbutton.h>
#include <TQWidgets/tqswashplate_v2.h>

#include <velkortest.h>

#include <QButtonGroup>
#include <QDial>
#include <QLabel>
#include <QMetaMethod>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>

#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

namespace {

using Request = TarvoSimulator::Request;
using Wizard = TarvoFblv50Wizard;

// A wizard without a device, shown as the window shows it.
struct Shown : Wizard
{
    Shown()
        : Wizard(nullptr)
    {
        // isVisible() is true only when the ancestors are shown too. helpToggle() asks it of a
        // help text, so the form has to be on screen and not just built.
        show();
    }
};

// Twelve pages cover thirteen letters because E and F share index 4. From G on, an index is
// therefore one lower than the letter's place in the alphabet: G is the seventh letter and has
// index 5 here, not 6.
const char *const Letters[12] = {"A", "B", "C", "D", "EF", "G", "H", "I", "J", "K", "L", "M"};

// A 5.1 controller with the wizard's parameters and its wizard.
struct Rig : WizardRig<Wizard>
{
    Rig()
        : WizardRig<Wizard>(FeatureProEdition, 1)
    {
    }
};

// A press on a page counter as the user makes it.
void press(TQStackButton *counter)
{
    // The click goes to the push button inside the counter, so it takes the same path as a user's
    // press. setValue() would skip that button and prove less.
    QTest::mouseClick(counter->findChild<QPushButton *>(), Qt::LeftButton);
}

} // namespace

// Binds the shared wizard tests to the two forms of the page used here: Shown for tests without a
// device and Rig for those with the simulated controller. What is specific to 5.1 comes in through
// the constructor arguments, the data rows and the tests written out below.
class TestTarvoFblv50Wizard : public TarvoWizardTestFor<Shown, Rig>
{
    Q_OBJECT
public:
    TestTarvoFblv50Wizard()
        : TarvoWizardTestFor({"TarvoFblv50App", "", 69, "btnGrpSetupTarvoOverview"})
    {
    }

private slots:
    // The form on its own ------------------------------------------------------

    void formAsBuilt()
    {
        // Uses the plain Wizard and not Shown, so the size and starting states are read from a
        // form that was built but not shown.
        Wizard w(nullptr);
        QCOMPARE(w.size(), QSize(362, 607));
        QCOMPARE(w.windowTitle(), QStringLiteral("Setup Point  "));
        auto *pages = w.findChild<QStackedWidget *>("stackedWidget");
        QCOMPARE(pages->count(), 12);
        QCOMPARE(pages->currentIndex(), 0);
        const char *titles[12] = {"Device orientation", "Swashplate servo update rate",
                                  "Rudder servo center pulse width", "Rudder servo update rate",
                                  "Rudder servo and gyro adjustment", "Swashplate type and mixing",
                                  "Swashplate servo center positions", "Swashplate servo directions",
                                  "Swashplate servo throw (cyclic pitch ratio)",
                                  "Collective pitch adjustment", "Cyclic limit adjustment",
                                  "Cyclic control directions"};
        // The help points count letters from 0, so E & F takes 4, F's own 5 is left out and G goes
        // on with 6. This is not the numbering of the controller's menu, where the point is the
        // page index plus 1: E & F has help point 4 but menu point 5, while J, at index 8, has 9
        // in both.
        const int helpIndex[12] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12};
        QCOMPARE(w.menuLayers->rowCount(), 12);
        auto *helpGroup = w.findChild<QButtonGroup *>("btnGroupsetupHelp");
        QCOMPARE(helpGroup->buttons().size(), 12);
        for (int i = 0; i < 12; ++i) {
            const QString letter = QLatin1String(Letters[i]);
            QWidget *page = pages->widget(i);
            QCOMPARE(page->objectName(), QStringLiteral("setup") + letter);
            QCOMPARE(page->property("menu_point").toString(),
                     i == 4 ? QStringLiteral("E & F") : letter);
            QCOMPARE(w.menuLayers->index(i, 0).data().toString(), QLatin1String(titles[i]));
            auto *help = w.findChild<QPushButton *>(QStringLiteral("pb_help_setup") + letter);
            QCOMPARE(help->text(), QStringLiteral("?"));
            QCOMPARE(help->property("Point").toUInt(), uint(helpIndex[i]));
            QCOMPARE(help->group(), helpGroup);
            QVERIFY(page->isAncestorOf(help));
            // Every help text starts hidden and links its page of the manual.
            auto *text = w.findChild<QLabel *>(QStringLiteral("lbl_infotext_setup") + letter);
            // isHidden() asks whether the text itself was hidden. isVisible() would be false for
            // every widget of a form that is not shown and would prove nothing here.
            QVERIFY(text->isHidden());
            QVERIFY(page->isAncestorOf(text));
            // The shared page links the manual under E alone, as the manual address takes a single
            // letter.
            const QString manual = QLatin1String(i == 4 ? "E" : Letters[i]);
            QVERIFY2(text->text().contains(QStringLiteral("/index.php/"
                                                          "Manuals:TarvoFblV5:setupLenu_%1/en?setlang=en")
                                               .arg(manual)),
                     Letters[i]);
            // Only the two update rate steps, B at index 1 and D at index 3, link the servo list.
            // Comparing with the condition also proves that the other ten texts do not.
            QCOMPARE(text->text().contains(QStringLiteral("/index.php/The_TORQEN_servo_list/en?setlang=en")),
                     i == 1 || i == 3);
            QVERIFY(!w.findChild<QStackedWidget *>(QStringLiteral("stack_content_setup") + letter));
        }
        // The page counters and their inner stacks, all on their first page.
        const struct
        {
            const char *letter;
            int count;
        } inner[] = {{"B", 2}, {"C", 2}, {"D", 2}, {"EF", 3}, {"G", 4}, {"H", 2}, {"I", 2}};
        // Counters count from 1 and stacks from 0, so the first page is value 1 on the counter and
        // index 0 in the stack.
        for (const auto &[letter, count] : inner) {
            auto *stack = w.findChild<QStackedWidget *>(QStringLiteral("stk_parameter_%1").arg(letter));
            auto *counter = w.findChild<TQStackButton *>(QStringLiteral("stkbtn_parameter_%1").arg(letter));
            QCOMPARE(stack->count(), count);
            QCOMPARE(stack->currentIndex(), 0);
            QCOMPARE(counter->count(), count);
            QCOMPARE(counter->value(), 1);
        }
        QCOMPARE(w.findChild<QStackedWidget *>("stk_parameter_G")->currentWidget()->objectName(),
                 QStringLiteral("page_swashplate"));
        // Step B's presets keep the names the form gives them.
        for (const char *name : {"rb_setupA_50Hz", "rb_setupA_65Hz", "rb_setupA_120Hz",
                                 "rb_setupA_165Hz", "rb_setupA_200Hz", "rb_setupA_333Hz"})
            QCOMPARE(w.findChild<QRadioButton *>(name)->group()->objectName(),
                     QStringLiteral("btnGrpSetupTarvoOverviewB"));
        QVERIFY(w.findChild<QWidget *>("setupM")->isAncestorOf(
            w.findChild<QPushButton *>("btnExitWizard")));
        // The starting states.
        for (const char *checked : {"rb_setupA_50Hz", "rb_setupC_1520us", "rb_setupD_50Hz",
                                    "rb_setupG_120deg", "rb_eCCPMOn", "rbSetupTailSensorNor",
                                    "rb_setupJ_neutral", "rb_setupK_pitchNormal",
                                    "rb_setupI_ch7_normal", "rb_setupM_elevator_normal"})
            QVERIFY2(w.findChild<QRadioButton *>(checked)->isChecked(), checked);
        // These are values of the buttons, not of parameter 1182: the controller reports "on" as
        // 1000, as shownValues() passes it, while the button carries 1.
        QCOMPARE(w.findChild<QRadioButton *>("rb_eCCPMOn")->property("value").toInt(), 1);
        QCOMPARE(w.findChild<QRadioButton *>("rb_eCCPMOff")->property("value").toInt(), 0);
        // 560 Hz stays locked until the controller reports a suitable 1201; shownValues() unlocks
        // it with 760.
        QVERIFY(!w.findChild<QRadioButton *>("rb_setupD_560Hz")->isEnabled());
        // "Measure" and "neutral" take turns: one is enabled while the other is not. A status
        // record of point 9 swaps them, see sticksAndThrowButtons().
        QVERIFY(w.findChild<QRadioButton *>("rb_setupJ_measure")->isEnabled());
        QVERIFY(!w.findChild<QRadioButton *>("rb_setupJ_neutral")->isEnabled());
        QCOMPARE(w.findChild<QLabel *>("lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>horizontal<br />(socket front)</html>"));
        QVERIFY(!w.findChild<QLabel *>("lbl_setupA_deviceOrientation_pic")->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(w.menuPoint(), qMakePair(0, 0));
        // No trims of the swashplate on 5.1.
        QVERIFY(!w.findChild<TQAppButton *>("ab_setupJ_roll"));
    }

    void slotOrder_data()
    {
        // The columns have to exist before the first newRow(), and each row has to stream its
        // values in the same order and with the same types as the columns. The same holds for the
        // other data slots.
        slotOrderColumns();
        // The rows are samples at chosen places of the order, not a full list. A slot added
        // between two samples moves the later ones by one, so the next row after it no longer
        // fits.
        QTest::newRow("0") << 0 << QByteArray("init()");
        QTest::newRow("2") << 2 << QByteArray("resizeEvent(QResizeEvent*)");
        QTest::newRow("8") << 8 << QByteArray("updatePreset(QPair<int,int>,int)");
        QTest::newRow("9") << 9 << QByteArray("on_stackedWidget_currentChanged(int)");
        QTest::newRow("10") << 10 << QByteArray("on_pb_setupA_plus_clicked()");
        QTest::newRow("35") << 35 << QByteArray("on_btnGrpMixingType_buttonClicked(QAbstractButton*)");
        QTest::newRow("36") << 36 << QByteArray("on_ab_setupH_ch1_valueChanged(int)");
        QTest::newRow("60") << 60 << QByteArray("on_btnExitWizard_clicked()");
        QTest::newRow("61") << 61 << QByteArray("on_btnGroupsetupHelp_buttonClicked(QAbstractButton*)");
        QTest::newRow("68") << 68 << QByteArray("on_stkbtn_parameter_I_valueChanged(int)");
    }
    void slotOrder() { verifySlotOrder(); }

    // Every value button, group and counter reaches its slot by name.
    // (Whether a signal reaches the page is asked by disconnecting it.)
    void everyWidgetBound_data()
    {
        everyWidgetBoundColumns();
        QTest::newRow("5.1") << 23
                             << QStringList{"ab_setupB", "ab_setupC", "ab_setupD", "ab_setupG",
                                  "ab_setupG_servoCH1_angle", "ab_setupG_servoCH1_ratio",
                                  "ab_setupG_servoCH2_angle", "ab_setupG_servoCH2_ratio",
                                  "ab_setupG_servoCH3_angle", "ab_setupG_servoCH3_ratio",
                                  "ab_setupG_servoCH7_angle", "ab_setupG_servoCH7_ratio"}
                             << 15
                             << QStringList{"btnExitWizard", "pb_setupA_plus", "pb_setupA_minus"};
    }
    void everyWidgetBound() { verifyEveryWidgetBound(); }

    // Each dial passes its values to its button without a report; its
    // release reports the value once.
    void dialCoupling_data()
    {
        dialCouplingColumns();
        QTest::newRow("B") << "dial_setupB_value" << "ab_setupB" << 200 << false;
        QTest::newRow("C") << "dial_setupC_value" << "ab_setupC" << 960 << false;
        QTest::newRow("D") << "dial_setupD_value" << "ab_setupD" << 165 << false;
        QTest::newRow("J") << "dial_setupJ_value" << "ab_setupJ" << 1000 << false;
        QTest::newRow("L") << "dial_setupL_value" << "ab_setupL" << 1200 << false;
    }
    void dialCoupling() { verifyDialCoupling(); }

    // One "?" shows the help texts of every step, also of steps not yet
    // seen; any "?" hides them all again. Buttons without a usable "Point"
    // change nothing.
    void helpToggle()
    {
        Shown w;
        QList<QLabel *> texts;
        for (const char *letter : Letters)
            texts << w.findChild<QLabel *>(QStringLiteral("lbl_infotext_setup%1").arg(letter));
        // allHidden(false) means that every text is shown, not merely that some text is. A mixed
        // state returns false for both arguments, so a toggle that misses one step fails either
        // way.
        const auto allHidden = [&texts](bool hidden) {
            for (QLabel *text : texts)
                if (text->isHidden() != hidden)
                    return false;
            return true;
        };
        QVERIFY(allHidden(true));
        // Index 2 is step C, so the "?" pressed next belongs to the step on screen.
        w.update(QVariant(2));
        w.findChild<QPushButton *>("pb_help_setupC")->click();
        QVERIFY(allHidden(false));
        w.update(QVariant(9));
        // Index 9 is step K, which was not open when the help was switched on. Its text has to be
        // visible as soon as the step is entered.
        QVERIFY(texts.at(9)->isVisible());
        // The help was opened at C and is closed at K, which shows that the state is shared by the
        // steps and not kept for each of them.
        w.findChild<QPushButton *>("pb_help_setupK")->click();
        QVERIFY(allHidden(true));
        // E & F holds two help entries in one text.
        w.findChild<QPushButton *>("pb_help_setupEF")->click();
        QVERIFY(allHidden(false));
        w.findChild<QPushButton *>("pb_help_setupEF")->click();
        QVERIFY(allHidden(true));
        auto *group = w.findChild<QButtonGroup *>("btnGroupsetupHelp");
        // The cases are a missing property, a text that is no number, 13 as the first value past
        // M's 12, a negative number and one far out of range.
        for (const QVariant &point : {QVariant(), QVariant(QStringLiteral("x")), QVariant(13),
                                      QVariant(-1), QVariant(99999)}) {
            // A button added to the group raises the group's click signal just like one of the
            // form's own, so odd values can be tried without altering the form. It is taken out
            // again before it is destroyed at the end of the pass.
            QPushButton stray;
            if (point.isValid())
                stray.setProperty("Point", point);
            group->addButton(&stray);
            stray.click();
            group->removeButton(&stray);
            QVERIFY(allHidden(true));
        }
    }

    // Pressed page counters leaf through their steps and wrap.
    void pageCounters()
    {
        Shown w;
        auto *ef = w.findChild<QStackedWidget *>("stk_parameter_EF");
        auto *efCounter = w.findChild<TQStackButton *>("stkbtn_parameter_EF");
        // E & F has three inner pages, so the third press goes from index 2 back to 0, and the
        // counter then reads 1 again.
        for (int expected : {1, 2, 0}) {
            press(efCounter);
            QCOMPARE(ef->currentIndex(), expected);
        }
        QCOMPARE(efCounter->value(), 1);
        auto *b = w.findChild<QStackedWidget *>("stk_parameter_B");
        press(w.findChild<TQStackButton *>("stkbtn_parameter_B"));
        QCOMPARE(b->currentWidget()->objectName(), QStringLiteral("page_5"));
        press(w.findChild<TQStackButton *>("stkbtn_parameter_B"));
        QCOMPARE(b->currentIndex(), 0);
        auto *i = w.findChild<QStackedWidget *>("stk_parameter_I");
        // Set before leafing away and asked again after coming back: turning the inner pages must
        // not reset a choice made on one of them.
        w.findChild<QRadioButton *>("rb_setupI_ch1_reversed")->setChecked(true);
        press(w.findChild<TQStackButton *>("stkbtn_parameter_I"));
        QCOMPARE(i->currentWidget()->objectName(), QStringLiteral("page_13"));
        press(w.findChild<TQStackButton *>("stkbtn_parameter_I"));
        QCOMPARE(i->currentIndex(), 0);
        QVERIFY(w.findChild<QRadioButton *>("rb_setupI_ch1_reversed")->isChecked());
        // A value beyond the stack changes nothing.
        w.findChild<TQStackButton *>("stkbtn_parameter_H")->setValue(7);
        // H has two inner pages. Value 7 would mean index 6, so the stack has to stay where it
        // was.
        QCOMPARE(w.findChild<QStackedWidget *>("stk_parameter_H")->currentIndex(), 0);
    }

    // The status records of the 5.1 menu: the throw at point 9, the
    // collective at 10, the cyclic sticks at 12; 8 and 11 are not read.
    void menuStatus_data()
    {
        menuStatusColumns();
        const QStringList ef{"frm_setupEF_right", "frm_setupEF_left"};
        const QStringList cyc{"frm_setupM_right", "frm_setupM_left", "frm_setupM_forwards",
                              "frm_setupM_backwards"};
        const QStringList col{"frm_setupK_positive", "frm_setupK_negative"};
        // A record holds 21, the menu type, the point and one further byte, then signed 16-bit
        // values with the high byte first. Here 02 and 05 name type 2, point 5, and 06 40 is 1600,
        // far enough to mark the right side "OK".
        QTest::newRow("rudder 1600") << QByteArray::fromHex("2102050006400000") << ef
                                     << QStringList{Blue, White} << QStringList{"OK", "left"};
        // The record ends after the high byte of its value. Half a value must not be shown, so
        // both sides keep their starting text and colour.
        QTest::newRow("rudder five bytes") << QByteArray::fromHex("2102050006") << ef
                                           << QStringList{White, White} << QStringList{"right", "left"};
        QTest::newRow("collective 1598") << QByteArray::fromHex("21020a00063e") << col
                                         << QStringList{Blue, White} << QStringList{"OK", "negative"};
        // f9 c3 is -1597, one short of the -1598 that the cyclic row shows as "OK". The two rows
        // pin the limit: 1598 either way is enough, and 1597 still asks for more.
        QTest::newRow("collective -1597") << QByteArray::fromHex("21020a00f9c3") << col
                                          << QStringList{White, Cyan}
                                          << QStringList{"positive", "Increase!"};
        QTest::newRow("collective five bytes") << QByteArray::fromHex("21020a0006") << col
                                               << QStringList{White, White}
                                               << QStringList{"positive", "negative"};
        // The first value is the aileron and the second the elevator. 06 40 is 1600 and marks the
        // right; f9 c2 is -1598 and marks backwards. The other two frames stay neutral.
        QTest::newRow("cyclic 1600 -1598") << QByteArray::fromHex("21020c000640f9c2") << cyc
                                           << QStringList{Blue, White, White, Red}
                                           << QStringList{"OK", "left", "forwards", "OK"};
        // The first value is complete, 06 40 for 1600, but the second has only one byte. The
        // record is dropped as a whole, so not even the aileron side changes.
        QTest::newRow("cyclic seven bytes") << QByteArray::fromHex("21020c0006400f") << cyc
                                            << QStringList{White, White, White, White}
                                            << QStringList{"right", "left", "forwards", "backwards"};
        // The record is complete and carries 1600 and -1600, which would mark two frames under
        // point 12. The point alone has to keep it from being shown.
        QTest::newRow("point 8") << QByteArray::fromHex("210208000640f9c0") << cyc
                                 << QStringList{White, White, White, White}
                                 << QStringList{"right", "left", "forwards", "backwards"};
        QTest::newRow("point 11") << QByteArray::fromHex("21020b00f9c2") << col
                                  << QStringList{White, White} << QStringList{"positive", "negative"};
        // Same point and value as a good collective record, but with menu type 3. The type has to
        // be checked as well as the point.
        QTest::newRow("menu type 3") << QByteArray::fromHex("21030a0006400000") << col
                                     << QStringList{White, White} << QStringList{"positive", "negative"};
    }
    void menuStatus() { verifyMenuStatus(); }

    void sticksAndThrowButtons()
    {
        Shown w;
        // f9 c0 is -1600 as a signed 16-bit value. Read as unsigned it would be 63936, so the
        // elevator slider also proves the sign.
        w.updateMenuStatus(QByteArray::fromHex("21020c000640f9c0"));
        QCOMPARE(w.findChild<QSlider *>("sldr_aileron")->value(), 1600);
        QCOMPARE(w.findChild<QSlider *>("sldr_elevator")->value(), -1600);
        w.updateMenuStatus(QByteArray::fromHex("21020a00fc18"));
        QCOMPARE(w.findChild<QSlider *>("sldr_collective")->value(), -1000);
        // Point 9: exactly three bytes offer "measure", four or more
        // "neutral"; the 5.2 throw point 10 is the collective here.
        auto *measure = w.findChild<QRadioButton *>("rb_setupJ_measure");
        auto *neutral = w.findChild<QRadioButton *>("rb_setupJ_neutral");
        // Four bytes, one more than the header: the step now offers "neutral" and locks "measure",
        // the reverse of the starting state.
        w.updateMenuStatus(QByteArray::fromHex("210209ff"));
        QVERIFY(!measure->isEnabled());
        QVERIFY(neutral->isEnabled());
        // The header alone, three bytes, swaps the two buttons back.
        w.updateMenuStatus(QByteArray::fromHex("210209"));
        QVERIFY(measure->isEnabled());
        QVERIFY(!neutral->isEnabled());
        // Four bytes again, but for point 10. Had it been taken for the throw, "measure" would be
        // locked as it was two records earlier.
        w.updateMenuStatus(QByteArray::fromHex("21020aff"));
        QVERIFY(measure->isEnabled());
    }

    // Values, presets and definitions as they show, without a device.
    void shownValues()
    {
        // QSignalSpy stores the signal's arguments by their meta type, so the pointer type is
        // registered before the spy is made.
        qRegisterMetaType<QAbstractButton *>();
        Shown w;
        auto *on = w.findChild<QRadioButton *>("rb_eCCPMOn");
        auto *off = w.findChild<QRadioButton *>("rb_eCCPMOff");
        // A click on the mixing switch writes the geometry to the controller. Values that come
        // from the controller must therefore move the radio buttons without raising this signal,
        // or showing a value would send it back.
        QSignalSpy clicks(w.findChild<QButtonGroup *>("btnGrpMixingType"),
                          qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked));
        w.valueChanged(1182, 0);
        QVERIFY(off->isChecked());
        QVERIFY(!w.findChild<QWidget *>("frame_60")->isEnabled());
        QVERIFY(!w.findChild<QWidget *>("frame_59")->isEnabled());
        // A reported "off" disables the two frames but leaves this button usable. A click on "Off"
        // does lock it, as mixingSwitch() shows, so the two ways into the same state differ on
        // purpose in this test.
        QVERIFY(w.findChild<QWidget *>("ab_setupG_servoCH1_angle")->isEnabled());
        QCOMPARE(w.findChild<TQAppButton *>("ab_setupG_servoCH3_ratio")->getValue(), 0);
        w.valueChanged(1182, 1000);
        QVERIFY(on->isChecked());
        QVERIFY(w.findChild<QWidget *>("frame_60")->isEnabled());
        QVERIFY(clicks.isEmpty());
        w.valueChanged(1183, 0);
        QVERIFY(!w.findChild<QWidget *>("frame_25")->isEnabled());
        QVERIFY(!w.findChild<QWidget *>("frame_55")->isEnabled());
        w.valueChanged(1310, -1);
        QVERIFY(w.findChild<QRadioButton *>("rb_setupK_pitchInverted")->isChecked());
        w.valueChanged(1310, 1);
        QVERIFY(w.findChild<QRadioButton *>("rb_setupK_pitchNormal")->isChecked());
        // 3 matches neither direction, 1 or -1. An exclusive group holds on to its checked button,
        // so showing none at all takes more than skipping the unknown value.
        w.valueChanged(1310, 3);
        QVERIFY(!w.findChild<QButtonGroup *>("btnGrpSetupTarvoOverviewK")->checkedButton());
        w.valueChanged(1120, 25);
        QCOMPARE(w.findChild<TQAppButton *>("ab_setupH_ch1")->getValue(), 25);
        w.valueChanged(1113, -1);
        QVERIFY(w.findChild<QRadioButton *>("rb_setupI_ch7_reversed")->isChecked());
        w.valueChanged(1312, -1);
        QVERIFY(w.findChild<QRadioButton *>("rb_setupM_elevator_inverted")->isChecked());
        w.valueChanged(1150, 1200);
        QCOMPARE(w.findChild<QDial *>("dial_setupJ_value")->value(), 1200);
        w.valueChanged(1302, 1300);
        QCOMPARE(w.findChild<QDial *>("dial_setupL_value")->value(), 1300);
        w.valueChanged(10801, 80);
        QCOMPARE(w.findChild<TQAppButton *>("ab_setupK_pitch_positiv")->getValue(), 80);
        w.valueChanged(1201, 760);
        QVERIFY(w.findChild<QRadioButton *>("rb_setupD_560Hz")->isEnabled());
        // The swashplate trims of newer firmware show nowhere.
        const QList<TQAppButton *> buttons = w.findChildren<TQAppButton *>();
        // No button is expected to react, so there is no name to look for: the values of all of
        // them are kept and compared after the calls.
        QList<int> before;
        for (TQAppButton *button : buttons)
            before << button->getValue();
        for (quint16 id : {1330, 1331, 1332}) {
            w.valueChanged(id, 77);
            w.definitionChanged(id, 70, 80, 75);
        }
        for (int i = 0; i < buttons.size(); ++i)
            QCOMPARE(buttons.at(i)->getValue(), before.at(i));
        // Presets of (2, 6) only; the mixing switch is not one.
        w.updatePreset({2, 6}, 1);
        // Preset 1 of point (2, 6) selects 90 degrees. The mixing switch sits on the same step but
        // follows 1182, so "on" has to stay checked.
        QVERIFY(w.findChild<QRadioButton *>("rb_setupG_90deg")->isChecked());
        QVERIFY(on->isChecked());
        // The same step must ignore a preset of another point, here (2, 9), so 90 degrees stays
        // selected.
        w.updatePreset({2, 9}, 2);
        QVERIFY(w.findChild<QRadioButton *>("rb_setupG_90deg")->isChecked());
    }

    void definitions_data()
    {
        definitionsColumns();
        QTest::newRow("1100") << 1100 << "ab_setupB" << "dial_setupB_value" << "" << "";
        QTest::newRow("1200") << 1200 << "ab_setupD" << "dial_setupD_value" << "" << "";
        QTest::newRow("1150") << 1150 << "ab_setupJ" << "dial_setupJ_value" << "" << "";
        QTest::newRow("1302") << 1302 << "ab_setupL" << "dial_setupL_value" << "" << "";
        QTest::newRow("1121") << 1121 << "ab_setupH_ch2" << "" << "" << "";
        QTest::newRow("1206") << 1206 << "ab_setupEF_servo_left" << "" << "" << "";
        QTest::newRow("10800") << 10800 << "ab_setupK_pitch_negativ" << "" << "" << "";
    }
    void definitions() { verifyDefinitions(); }

    // Against the simulated 5.1 controller ------------------------------------

    void openRig() { useRig(std::make_unique<Rig>()); }

    void shownFromController()
    {
        // Runs straight after openRig(), while the controller still holds its starting values.
        // Placed behind a test that writes, the numbers below could no longer be relied on.
        Rig &r = rig();
        QCOMPARE(r.label("lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>inverted<br />(socket front)</html>"));
        QVERIFY(r.radio("rb_setupA_120Hz")->isChecked());
        QCOMPARE(r.widget<QDial>("dial_setupB_value")->value(), 120);
        QCOMPARE(r.button("ab_setupH_ch3")->getValue(), 7);
        QVERIFY(r.radio("rb_setupI_ch2_reversed")->isChecked());
        QVERIFY(r.radio("rb_setupM_elevator_inverted")->isChecked());
        QCOMPARE(r.button("ab_setupEF_servo_right")->getValue(), 110);
        QCOMPARE(r.button("ab_setupEF_servo_left")->getValue(), 120);
        QCOMPARE(r.button("ab_setupK_pitch_negativ")->getValue(), 90);
        QCOMPARE(r.widget<QDial>("dial_setupJ_value")->value(), 1000);
        QCOMPARE(r.widget<QDial>("dial_setupL_value")->value(), 1100);
        QVERIFY(r.radio("rb_eCCPMOn")->isChecked());
        QVERIFY(!r.widget<QWidget>("frame_25")->isEnabled());
        // Showing the controller's values must not send them back as writes.
        QVERIFY(r.writes().isEmpty());
    }

    // The request each step change sends; nothing when the step is the
    // one shown.
    void pageChanges_data()
    {
        pageChangesColumns();
        // A to D and G have no menu point to enter, so going to one of them leaves the menu. The
        // other steps enter type 2 with the page index plus 1, for example index 8, step J, with
        // point 9.
        const QList<Request> exit{exitRequest()};
        QTest::newRow("A to B") << QList<int>{0, 1} << exit;
        QTest::newRow("C to D") << QList<int>{2, 3} << exit;
        QTest::newRow("D to E & F") << QList<int>{3, 4} << QList<Request>{enterOf(2, 5)};
        QTest::newRow("E & F to G") << QList<int>{4, 5} << exit;
        QTest::newRow("G to H") << QList<int>{5, 6} << QList<Request>{enterOf(2, 7)};
        QTest::newRow("H to I") << QList<int>{6, 7} << QList<Request>{enterOf(2, 8)};
        QTest::newRow("I to J") << QList<int>{7, 8} << QList<Request>{enterOf(2, 9)};
        QTest::newRow("J to K") << QList<int>{8, 9} << QList<Request>{enterOf(2, 10)};
        QTest::newRow("K to L") << QList<int>{9, 10} << QList<Request>{enterOf(2, 11)};
        QTest::newRow("L to M") << QList<int>{10, 11} << QList<Request>{enterOf(2, 12)};
        // Leaves the last step for one without a menu point, which shows that the request depends
        // on the step gone to and not on the direction.
        QTest::newRow("M to G") << QList<int>{11, 5} << exit;
        QTest::newRow("A again") << QList<int>{0, 0} << QList<Request>();
        QTest::newRow("J again") << QList<int>{8, 8} << QList<Request>();
    }
    void pageChanges() { verifyPageChanges(); }

    // Entering J checks "neutral" without a stick command; either button
    // sends stick 1 to its centre, then to full travel; going on to K
    // changes no radio button.
    void throwStep()
    {
        Rig &r = rig();
        r.page->update(QVariant(7));
        // Checks "measure" beforehand, so that "neutral" being checked after the move can only
        // come from entering J.
        r.radio("rb_setupJ_measure")->setChecked(true);
        QVERIFY(r.settle());
        r.page->update(QVariant(8));
        QVERIFY(r.radio("rb_setupJ_neutral")->isChecked());
        // The list has to hold the menu entry and nothing more. A stick command sent by the
        // automatic change to "neutral" would show up here.
        QTRY_COMPARE_WITH_TIMEOUT(r.menuRequests(), QList<Request>{enterOf(2, 9)}, 10000);
        r.bench.device.clearRequests();
        for (const char *name : {"rb_setupJ_measure", "rb_setupJ_neutral"}) {
            // Only one of the two buttons is enabled at a time, and click() does nothing on a
            // disabled button, so each is unlocked just before its click.
            r.radio(name)->setEnabled(true);
            r.radio(name)->click();
        }
        // Two clicks give four commands, each click sending 0 and then 1600. The centre position
        // has to come first in both pairs.
        QTRY_COMPARE_WITH_TIMEOUT(r.menuRequests(),
                                  (QList<Request>{stickOf(1, 0), stickOf(1, 1600), stickOf(1, 0),
                                                  stickOf(1, 1600)}),
                                  10000);
        QVERIFY(r.writes().isEmpty());
        // setChecked() raises no click, so this sets the button without a stick command. The step
        // to K then has to leave it alone.
        r.radio("rb_setupJ_measure")->setChecked(true);
        r.page->update(QVariant(9));
        QVERIFY(r.radio("rb_setupJ_measure")->isChecked());
    }

    // Four presses of G's counter walk pages 1, 2, 3, 0, each asking for
    // the swashplate-type preset; the counters send no menu point.
    void swashplateCounter()
    {
        Rig &r = rig();
        r.page->update(QVariant(5));
        QVERIFY(r.settle());
        auto *g = r.widget<QStackedWidget>("stk_parameter_G");
        for (int expected : {1, 2, 3, 0}) {
            press(r.widget<TQStackButton>("stkbtn_parameter_G"));
            QCOMPARE(g->currentIndex(), expected);
        }
        // One request for each of the four presses, including the one that wraps back to page 0.
        QTRY_COMPARE_WITH_TIMEOUT(r.menuRequests(), (QList<Request>{presetRequest(), presetRequest(), presetRequest(), presetRequest()}), 10000);
        r.bench.device.clearRequests();
        r.page->update(QVariant(4));
        QVERIFY(r.settle());
        // E & F has three pages, so three presses end at the first one again.
        for (int i = 0; i < 3; ++i)
            press(r.widget<TQStackButton>("stkbtn_parameter_EF"));
        QCOMPARE(r.widget<QStackedWidget>("stk_parameter_EF")->currentIndex(), 0);
        // An empty list proves something only after everything sent so far has reached the
        // controller, so this comes before the check.
        QVERIFY(r.flush());
        QVERIFY(r.menuRequests().isEmpty());
    }

    // The mixing switch writes its whole geometry in order; the controller
    // reports it back and the step follows.
    void mixingSwitch()
    {
        Rig &r = rig();
        r.page->update(QVariant(5));
        QVERIFY(r.settle());
        r.radio("rb_eCCPMOff")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), Mixing::writesOf(Mixing::Off), 10000);
        // A click on "Off" locks the four angles and the ratio of CH3, while the ratio of CH1
        // stays adjustable.
        for (const char *name : {"ab_setupG_servoCH1_angle", "ab_setupG_servoCH2_angle",
                                 "ab_setupG_servoCH3_angle", "ab_setupG_servoCH7_angle",
                                 "ab_setupG_servoCH3_ratio"})
            QVERIFY2(!r.widget<QWidget>(name)->isEnabled(), name);
        QVERIFY(r.button("ab_setupG_servoCH1_ratio")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!r.widget<QWidget>("frame_60")->isEnabled(), 10000);
        // The frame follows 1182, whose answer may come before the others'.
        QVERIFY(r.answered());
        // With "Off" the controller holds 90 in 1171, the angle of CH2, and 1000 in 1180. After
        // "On" the button of CH2 shows 120 again.
        QCOMPARE(r.held(1171), 90);
        QCOMPARE(r.held(1180), 1000);
        r.bench.device.clearRequests();
        r.radio("rb_eCCPMOn")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), Mixing::writesOf(Mixing::On), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QWidget>("frame_60")->isEnabled(), 10000);
        // The buttons show what the controller took: 1171's answer comes
        // after 1182's, which the frame follows.
        QVERIFY(r.answered());
        QVERIFY(r.button("ab_setupG_servoCH3_angle")->isEnabled());
        QCOMPARE(r.button("ab_setupG_servoCH2_angle")->getValue(), 120);
        // "On" again writes the set again.
        r.bench.device.clearRequests();
        // The button is already checked, so nothing changes on screen, yet the click still has to
        // send the full set.
        r.radio("rb_eCCPMOn")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), Mixing::writesOf(Mixing::On), 10000);
        // 1182 = 0 from the controller: "Off" shown, nothing written.
        QVERIFY(r.settle());
        QVERIFY(r.report(1182, 0));
        QVERIFY(r.radio("rb_eCCPMOff")->isChecked());
        QVERIFY(!r.widget<QWidget>("frame_60")->isEnabled());
        // Unlike after a click on "Off", the angle stays usable when the state came from the
        // controller.
        QVERIFY(r.button("ab_setupG_servoCH1_angle")->isEnabled());
        QVERIFY(r.answered());
        QVERIFY(r.writes().isEmpty());
        // Puts the controller back to "on", which mixingOutsideRange() expects to find after its
        // refused click.
        QVERIFY(r.report(1182, 1000));
    }

    // A set the image does not allow as a whole writes nothing, the switch
    // shows what the controller holds and the user is told.
    void mixingOutsideRange()
    {
        Rig &r = rig();
        r.page->update(QVariant(5));
        // 90 degrees lie outside the range the controller gives CH2.
        const auto describe = [&r](int max) {
            r.bench.device.setParameter(1171, {0, max, 0, 120});
            r.app->requestDefinition(1171);
            // The answer arrives later, and until then getDefinition() may still give the old
            // range. Waiting for the new maximum is what tells the two apart.
            return waitUntil([&] {
                int min = 0, top = 0, def = 0;
                return r.app->getDefinition(1171, min, top, def) && top == max;
            }, 10000);
        };
        // With a maximum of 60 the 90 degrees that "Off" needs for CH2 no longer fit.
        QVERIFY(describe(60));
        QVERIFY(r.settle());
        // Has to exist before the click so that it catches the message box; its texts are compared
        // further down.
        TQMessages::Responder user;
        r.radio("rb_eCCPMOff")->click();
        QVERIFY(r.radio("rb_eCCPMOn")->isChecked());
        QVERIFY(r.button("ab_setupG_servoCH3_angle")->isEnabled());
        QVERIFY(r.flush());
        // The set is all or nothing: values that would have fitted must not be sent either, or the
        // controller would be left with half a geometry.
        QVERIFY(r.writes().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(user.texts(), QStringList{RefusedBox}, 10000);
        // Restores a range that admits both 90 and 120, since the tests that follow switch the
        // mixing again on the same controller.
        QVERIFY(describe(359));
    }

    // The controller refuses one write of the geometry: everything the
    // click changed is put back and the step follows the controller.
    void mixingRefused_data() { Mixing::refusedRows(); }
    void mixingRefused() { verifyMixingRefused(); }

    // Held "+" of the throw and limit buttons: burst writes while held,
    // then one plain write of the final value; 1120 from H's first button.
    void heldButtons_data()
    {
        heldButtonsColumns();
        // The first number is the page index: 6 is H, 8 is J and 10 is L. The last is the
        // parameter the held button has to write.
        QTest::newRow("H") << 6 << "ab_setupH_ch1" << 1120;
        QTest::newRow("J") << 8 << "ab_setupJ" << 1150;
        QTest::newRow("L") << 10 << "ab_setupL" << 1302;
    }
    void heldButtons() { verifyHeldButtons(); }

    // Directions of steps I, K and M write the clicked "value" every click.
    void directions_data()
    {
        QTest::addColumn<int>("stepIndex");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        QTest::newRow("I CH3") << 7 << "rb_setupI_ch3_reversed" << 1112 << -1;
        QTest::newRow("K pitch") << 9 << "rb_setupK_pitchInverted" << 1310 << -1;
        QTest::newRow("M elevator") << 11 << "rb_setupM_elevator_normal" << 1312 << 1;
    }
    void directions()
    {
        QFETCH(int, stepIndex);
        QFETCH(QString, name);
        QFETCH(int, id);
        QFETCH(int, value);
        Rig &r = rig();
        r.page->update(QVariant(stepIndex));
        QVERIFY(r.settle());
        r.radio(qPrintable(name))->click();
        // The second click meets a button that is already checked. It still has to write, so two
        // equal requests are expected below.
        r.radio(qPrintable(name))->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), (QList<Request>{writeOf(quint16(id), value),
                                                              writeOf(quint16(id), value)}),
                                  10000);
        QTRY_COMPARE_WITH_TIMEOUT(r.held(quint16(id)), value, 10000);
        // Directions are 1 or -1, so the negated value is the opposite one. Once the controller
        // reports it, the clicked button has to give up its check mark.
        QVERIFY(r.report(quint16(id), -value));
        QVERIFY(!r.radio(qPrintable(name))->isChecked());
    }

    void liveSticks_data()
    {
        liveSticksColumns();
        // Point 12 belongs to page index 11. The aileron at 300 only moves its slider, while the
        // elevator at -1598 just reaches the limit and shows "OK".
        QTest::newRow("cyclic") << 12 << QList<qint16>{300, -1598} << 11 << "lbl_movePitchToLeft"
                                << "OK" << "sldr_aileron" << 300 << "" << "";
        // -700 is well short of -1598, so the negative side asks for more.
        QTest::newRow("collective") << 10 << QList<qint16>{-700} << 9 << "label_41" << "Increase!"
                                    << "" << 0 << "" << "";
    }
    void liveSticks() { verifyLiveSticks(); }

    // Odd input from the controller: shown as it holds, nothing written,
    // nothing read past a record's end.
    void badInput()
    {
        Rig &r = rig();
        r.page->update(QVariant(5));
        QVERIFY(r.settle());
        // The records run from nothing at all through cut headers and half values to 300 equal
        // bytes, so the length has to be checked before each byte is read.
        for (const QByteArray &record :
             {QByteArray(), QByteArray::fromHex("21"), QByteArray::fromHex("2102"),
              QByteArray::fromHex("210205"), QByteArray::fromHex("21020900"),
              QByteArray::fromHex("21020a0006"), QByteArray::fromHex("21020c000640"),
              QByteArray::fromHex("21020c0006400f"), QByteArray(300, '\x21'),
              QByteArray(300, '\xff')})
            r.page->updateMenuStatus(record);
        // Covers the limits of int and of 16 bits, and -9, which is neither a direction nor a
        // switch value. None of them may cause a write.
        for (int value : {INT_MIN, -32768, -9, 32767, INT_MAX}) {
            for (quint16 id : {1000, 1182, 1310, 1313, 1201, 1183})
                r.page->valueChanged(id, value);
        }
        // The range is upside down, with a minimum of 2000 above a maximum of 700.
        r.page->definitionChanged(1302, 2000, 700, 1000);
        r.page->definitionChanged(1150, 2000, 700, 1000);
        // Only point (2, 6) has presets here. The first call has the wrong menu type and the
        // second the wrong point.
        r.page->updatePreset({3, 6}, 4);
        r.page->updatePreset({2, 7}, 4);
        const int shown = r.shownStep();
        // Valid steps are 0 to 11, so -1 and 12 lie just outside, and the text cannot be read as a
        // number. The step shown has to stay.
        r.page->update(QVariant(-1));
        r.page->update(QVariant(12));
        r.page->update(QVariant(QStringLiteral("x")));
        QCOMPARE(r.shownStep(), shown);
        // Buttons without "value" in every group write nothing.
        for (QButtonGroup *group : r.page->findChildren<QButtonGroup *>()) {
            // Two groups are left out: the buttons of J send stick commands and not a "value", and
            // helpToggle() covers the help group.
            const QString name = group->objectName();
            if (name == QLatin1String("btnGrpSetupTarvoOverviewJ")
                || name == QLatin1String("btnGroupsetupHelp"))
                continue;
            // The property is missing on this button. A slot that read it without checking would
            // get 0 and write that to the controller.
            QRadioButton stray;
            group->addButton(&stray);
            stray.click();
            group->removeButton(&stray);
        }
        QVERIFY(r.answered());
        QVERIFY(r.writes().isEmpty());
        QVERIFY(r.menuRequests().isEmpty());
        // Put the controller's report back.
        for (quint16 id : {1000, 1182, 1310, 1313, 1201, 1183})
            QVERIFY(r.report(id, r.bench.device.parameter(id).value));
    }

    // A controller that stops answering: the page shows what the device
    // last held and never claims a write went through.
    void silentController_data()
    {
        silentControllerColumns();
        // "Off" is clicked at step G while the controller is silent. "On" has to be shown in the
        // end, because that is what the controller last held.
        QTest::newRow("mixing") << QList<int>{5} << QStringList{"rb_eCCPMOff"} << 1171 << false
                                << 8 << QByteArray::fromHex("210209") << "rb_eCCPMOn";
    }
    void silentController() { verifySilentController(); }

    // A slot of its own and not part of the cleanup, so the simulated controller is gone before
    // the demo test below builds its own device.
    void closeRig() { dropRig(); }

    // The 5.1 demo device: step A shows its own step at once.
    void demoStepA_data()
    {
        demoStepAColumns();
        QTest::newRow("up and down")
            << QStringList{"pb_setupA_plus", "pb_setupA_minus"}
            << QStringList{"<html>vertical,btn. up<br />(socket front)</html>",
                           "<html>vertical,btn. down<br />(socket rear)</html>"};
    }
    void demoStepA()
    {
        // The device is given pointers to the plugin and the port. Locals are destroyed in reverse
        // order, so declaring it last makes it go first, while both still exist.
        TarvoPlugin plugin;
        TQDummyPort port(nullptr);
        TarvoFblv50App device(&plugin, VelkorDevice::demoName(), &port, 0, false, QIcon());
        verifyDemoStepA(&device);
    }
};

VELKOR_TEST_MAIN(TestTarvoFblv50Wizard)
#include "tst_tarvofblv50wizard.moc"
