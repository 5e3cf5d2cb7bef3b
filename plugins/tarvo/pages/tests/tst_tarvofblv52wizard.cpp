/*
 * Tests the setup wizard of the 5.2 controller, first as a bare form and then against a simulated
 * controller. The early slots build a wizard without a device, call its update slots directly and
 * read the widgets back. From openRig() on, the slots share one rig: they drive the page like a
 * user and compare the requests the simulator received. Qt Test runs slots in the order they are
 * declared, so openRig() has to stay ahead of the rig's users and closeRig() behind them, and
 * values one slot leaves in the simulated controller are still there for the next. Where a check
 * is handed to a verify function, the slot's data rows carry what is particular to this wizard.
 * The last test uses a demo device instead of the rig.
 */
#include "tarvowizardtest.h"

#include <Tarvo/tarvofblv52app.h>
#include <Tarvo/tarvofblv52wizard.h>
#include <Tarvo/tarvoplugin.h>
#include <Tarvo/tarvoprotocol.h>

#include <TQCom/tqdummyport.h>
#include <TQCore/tqcore.h>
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
using Wizard = TarvoFblv52Wizard;

// A wizard without a device, shown as the window shows it.
struct Shown : Wizard
{
    // formAsBuilt() builds a plain Wizard instead, so that what it checks is the state before any
    // show event.
    Shown()
        : Wizard(nullptr)
    {
        show();
    }
};

// Counts the style sheet changes of the object it watches.
struct StyleChanges : QObject
{
    // Adds up from the moment the filter is installed and is not reset, so a second expectation
    // has to include the changes already counted.
    int count = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends a widget this event when its style sheet is set, so a setting that is skipped
        // leaves no trace here.
        if (event->type() == QEvent::StyleChange)
            ++count;
        // The base class returns false, so the event still reaches the watched object; returning
        // true would swallow it and the frame would miss its own restyling.
        return QObject::eventFilter(watched, event);
    }
};

// A 5.2 controller with the wizard's parameters and its wizard.
struct Rig : WizardRig<Wizard>
{
    Rig()
        : WizardRig<Wizard>(FeatureProEdition, 2)
    {
    }
};

} // namespace

// Shown serves the tests without a device, Rig those against the simulator. A slot whose name ends
// in _data is not run as a test; Qt Test calls it to fill the rows of the slot with the same name
// before the ending.
class TestTarvoFblv52Wizard : public TarvoWizardTestFor<Shown, Rig>
{
    Q_OBJECT
public:
    // The last argument is the common start of the button groups' object names; a step's letter
    // completes it, as in btnGrpSetupTarvoOverviewG.
    TestTarvoFblv52Wizard()
        : TarvoWizardTestFor({"TarvoFblv52App", "", 72, "btnGrpSetupTarvoOverview"})
    {
    }

private slots:
    // The form on its own ------------------------------------------------------

    void formAsBuilt()
    {
        // Nothing has been shown, updated or reported yet, so page 0 and menu point (0, 0) further
        // down are the values the constructor leaves.
        Wizard w(nullptr);
        QCOMPARE(w.size(), QSize(294, 543));
        // The two spaces at the end of the title belong to it; the comparison is exact.
        QCOMPARE(w.windowTitle(), QStringLiteral("Setup Point  "));
        auto *pages = w.findChild<QStackedWidget *>("stackedWidget");
        QCOMPARE(pages->count(), 12);
        QCOMPARE(pages->currentIndex(), 0);
        // What a step is called and what its widgets are called part ways after G. Row 6 is setupH
        // in the form but carries the menu point I, row 7 is setupI with M, and row 11 is setupM
        // with L. The comments and test rows in this class go by the object letter, so step K
        // means row 9.
        const char *letters[12] = {"A", "B", "C", "D", "E & F", "G", "I", "M", "H", "J", "K", "L"};
        const char *titles[12] = {"Device orientation", "Swashplate servo update rate",
                                  "Rudder servo center pulse width", "Rudder servo update rate",
                                  "Rudder setup", "Swashplate type and mixing",
                                  "Swashplate servo directions", "Cyclic control directions",
                                  "Swashplate servo subtrim", "Swashplate cyclic throw",
                                  "Collective pitch adjustment", "Swashplate servo range"};
        const char *objects[12] = {"A", "B", "C", "D", "EF", "G", "H", "I", "J", "K", "L", "M"};
        // The help index runs one ahead of the row from step G on, because E & F takes two places,
        // 4 and 5. Row 4 therefore has index 4, row 5 has 6 and row 11 has 12.
        const int helpIndex[12] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12};
        QCOMPARE(w.menuLayers->rowCount(), 12);
        for (int i = 0; i < 12; ++i) {
            const QString letter = QLatin1String(objects[i]);
            QWidget *page = pages->widget(i);
            QCOMPARE(page->objectName(), QStringLiteral("setup") + letter);
            QCOMPARE(page->property("menu_point").toString(), QLatin1String(letters[i]));
            QCOMPARE(w.menuLayers->index(i, 0).data().toString(), QLatin1String(titles[i]));
            auto *top = w.findChild<QFrame *>(QStringLiteral("frm_top_setup") + letter);
            QCOMPARE(top->property("showHelp").toUInt(), uint(helpIndex[i]));
            auto *content = w.findChild<QStackedWidget *>(QStringLiteral("stack_content_setup") + letter);
            // Compares pointers: the help table must refer to the very stack found by name.
            // helpFlip() depends on this link between title row and stack.
            QCOMPARE(w.helpStack[helpIndex[i]], content);
            QCOMPARE(content->currentIndex(), 0);
            // Page 0 of a content stack holds the controls and page 1 the help, so swapping them
            // in the form would open each step on its help text.
            QCOMPARE(content->widget(1)->objectName(), QStringLiteral("setup%1_help").arg(letter));
            // Every help text links its page of the manual.
            const QString help =
                w.findChild<QLabel *>(QStringLiteral("lbl_infotext_setup") + letter)->text();
            // The manual has one page for the joined step, filed under E, so the object name EF
            // cannot be used for the link.
            const QString manual = QLatin1String(i == 4 ? "E" : objects[i]);
            QVERIFY2(help.contains(QStringLiteral("https://wiki.dorvane.net/index.php/"
                                                  "Manuals:TarvoFblV52:Setupmenu_%1/en?setlang=en")
                                       .arg(manual)),
                     objects[i]);
            // Compares two booleans, so it fails both when steps B or D, the two servo rate steps,
            // lack the servo list and when another step has it.
            QCOMPARE(help.contains(QStringLiteral("/index.php/The_TORQEN_servo_list/en?setlang=en")),
                     i == 1 || i == 3);
        }
        // Both places of the joined step lead to the same stack; the loop above looked at index 4
        // but not at 5.
        QCOMPARE(w.helpStack[4], w.helpStack[5]);
        // Inner stacks: G on its servo page, the others on page 0; E & F has
        // none.
        QCOMPARE(w.findChild<QStackedWidget *>("stk_parameter_G")->currentIndex(), 1);
        // The name is checked as well as the index, because index 1 alone would still pass if the
        // pages of the stack were reordered.
        QCOMPARE(w.findChild<QStackedWidget *>("stk_parameter_G")->currentWidget()->objectName(),
                 QStringLiteral("page_servo_2"));
        for (const char *inner : {"stk_parameter_B", "stk_parameter_C", "stk_parameter_D",
                                  "stk_parameter_J"})
            QCOMPARE(w.findChild<QStackedWidget *>(inner)->currentIndex(), 0);
        // Guards the difference from the steps with a gear button: a stack added here would have
        // no button to turn it.
        QVERIFY(!w.findChild<QStackedWidget *>("stk_parameter_EF"));
        for (const char *gear : {"stkbtn_setup_B", "stkbtn_setup_C", "stkbtn_setup_D",
                                 "stkbtn_setup_J"})
            QCOMPARE(w.findChild<QPushButton *>(gear)->maximumSize(), QSize(50, 40));
        QCOMPARE(w.findChild<QPushButton *>("stkbtn_setup_G")->maximumSize(), QSize(70, 35));
        QCOMPARE(w.findChild<QPushButton *>("stkbtn_setup_G_2")->maximumSize(), QSize(70, 35));
        // Step E & F in its own words; the exit button on step M only.
        QCOMPARE(w.findChild<QLabel *>("label_16")->text(), QStringLiteral("Servo throw"));
        QCOMPARE(w.findChild<QLabel *>("label")->text(), QStringLiteral("left"));
        QCOMPARE(w.findChild<QLabel *>("label_3")->text(), QStringLiteral("right"));
        QCOMPARE(w.findChild<QLabel *>("label_33")->text(), QStringLiteral("Center position"));
        QVERIFY(w.findChild<QWidget *>("setupM")->isAncestorOf(
            w.findChild<QPushButton *>("btnExitWizard")));
        // The starting states.
        for (const char *checked : {"rb_setupB_50Hz", "rb_setupC_1520us", "rb_setupD_50Hz",
                                    "rb_setupG_120deg", "rbSetupTailSensorNor", "rb_setupK_neutral",
                                    "rb_setupL_pitchNormal", "rb_setupH_ch7_normal"})
            QVERIFY2(w.findChild<QRadioButton *>(checked)->isChecked(), checked);
        // Follows from the 1520 us checked above: 560 Hz becomes available once parameter 1201 is
        // 760, as shownValues() shows.
        QVERIFY(!w.findChild<QRadioButton *>("rb_setupD_560Hz")->isEnabled());
        // The step offers the move that is still open. Neutral is the checked state, so its button
        // is disabled and measure can be pressed; the record 21 02 0a in sticksOnSliders() leads
        // to the same pair.
        QVERIFY(w.findChild<QRadioButton *>("rb_setupK_measure")->isEnabled());
        QVERIFY(!w.findChild<QRadioButton *>("rb_setupK_neutral")->isEnabled());
        // This property is what a click sends. The 4 comes back as the last byte of the preset
        // request 04 02 06 04 in swashplatePreset().
        QCOMPARE(w.findChild<QRadioButton *>("rb_setupG_140deg")->property("value").toInt(), 4);
        QCOMPARE(w.findChild<QLabel *>("lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>horizontal<br />(socket front)</html>"));
        // Qt::ReturnByValue selects the overload that returns the pixmap itself; the older one
        // returns a pointer.
        QCOMPARE(w.findChild<QLabel *>("lbl_setupA_deviceOrientation_pic")->pixmap(Qt::ReturnByValue).width(), 250);
        auto *swash = w.findChild<TQSwashplateV2 *>("tQSwashplat_setupG");
        QCOMPARE(swash->minimum(), -360);
        QCOMPARE(swash->maximum(), 360);
        QCOMPARE(swash->property("desc4").toString(), QStringLiteral("CH7"));
        QCOMPARE(w.menuPoint(), qMakePair(0, 0));
    }

    void slotOrder_data()
    {
        slotOrderColumns();
        // The signatures are in Qt's normalised form: no spaces, no parameter names, and no const
        // or reference on an argument. A row written as in the header would not match. The rows
        // are samples, but a slot inserted ahead of one of them shifts its number and so shows up.
        QTest::newRow("0") << 0 << QByteArray("init()");
        QTest::newRow("1") << 1 << QByteArray("updateMenuStatus(QByteArray)");
        QTest::newRow("2") << 2 << QByteArray("resizeEvent(QResizeEvent*)");
        QTest::newRow("8") << 8 << QByteArray("updatePreset(QPair<int,int>,int)");
        QTest::newRow("9") << 9 << QByteArray("on_stackedWidget_currentChanged(int)");
        QTest::newRow("10") << 10 << QByteArray("on_pb_setupA_plus_clicked()");
        QTest::newRow("16") << 16
                            << QByteArray("on_btnGrpSetupTarvoOverviewD_buttonClicked(QAbstractButton*)");
        QTest::newRow("34") << 34
                            << QByteArray("on_btnGrpSetupTarvoOverviewG_buttonClicked(QAbstractButton*)");
        QTest::newRow("57") << 57
                            << QByteArray("on_btnGrpSetupTarvoOverviewK_buttonClicked(QAbstractButton*)");
        QTest::newRow("63") << 63 << QByteArray("on_ab_setupM_valueChanged(int)");
        QTest::newRow("65") << 65 << QByteArray("on_btnExitWizard_clicked()");
        QTest::newRow("71") << 71 << QByteArray("on_stkbtn_setup_J_clicked()");
    }
    void slotOrder() { verifySlotOrder(); }

    // Every value button, group and gear reaches its slot by name; the
    // buttons of steps B, C, D and G write only on release. (Whether a
    // signal reaches the page is asked by disconnecting it.)
    void everyWidgetBound_data()
    {
        everyWidgetBoundColumns();
        // The first list is the buttons that write on release: one each for steps B, C and D, and
        // nine for G, its own and an angle and a ratio for each of four channels. The second list
        // is the push buttons bound by name.
        QTest::newRow("5.2") << 26
                             << QStringList{"ab_setupB", "ab_setupC", "ab_setupD", "ab_setupG",
                                  "ab_setupG_servoCH1_angle", "ab_setupG_servoCH1_ratio",
                                  "ab_setupG_servoCH2_angle", "ab_setupG_servoCH2_ratio",
                                  "ab_setupG_servoCH3_angle", "ab_setupG_servoCH3_ratio",
                                  "ab_setupG_servoCH7_angle", "ab_setupG_servoCH7_ratio"}
                             << 13
                             << QStringList{"stkbtn_setup_B", "stkbtn_setup_C", "stkbtn_setup_D",
                                            "stkbtn_setup_G", "stkbtn_setup_G_2", "stkbtn_setup_J",
                                            "btnExitWizard", "pb_setupA_plus", "pb_setupA_minus"};
    }
    void everyWidgetBound() { verifyEveryWidgetBound(); }

    // Each dial passes its values to its button without a report; its
    // release reports the value once; the button's own steps move the dial.
    void dialCoupling_data()
    {
        dialCouplingColumns();
        // The number is the value the dial is moved to. In row D it is 165, below both upper ends
        // that dial can have, 333 and 560, so the row does not depend on parameter 1201.
        QTest::newRow("B") << "dial_setupB_value" << "ab_setupB" << 200 << true;
        QTest::newRow("C") << "dial_setupC_value" << "ab_setupC" << 960 << true;
        QTest::newRow("D") << "dial_setupD_value" << "ab_setupD" << 165 << true;
        QTest::newRow("K") << "dial_setupK_value" << "ab_setupK" << 1000 << true;
        QTest::newRow("M") << "dial_setupM_value" << "ab_setupM" << 1200 << true;
    }
    void dialCoupling() { verifyDialCoupling(); }

    // The status records as the controller sends them: sticks on their
    // sides, the throw step's buttons, and what is ignored.
    void menuStatus_data()
    {
        menuStatusColumns();
        // The expected styles and texts in the rows follow the order of these names, so right
        // comes before left. Changing the order here silently swaps the meaning of the rows.
        const QStringList ef{"frm_setupEF_right", "frm_setupEF_left"};
        const QStringList cyc{"frm_setupI_right", "frm_setupI_left", "frm_setupI_forwards",
                              "frm_setupI_backwards"};
        const QStringList col{"frm_setupL_positive", "frm_setupL_negative"};
        // Byte 1 of a record is the menu type and byte 2 the point; the stick value is a signed
        // 16-bit number in bytes 4 and 5, high byte first. Here 06 40 is 1600, past the limit for
        // full travel, so the right side turns blue and says OK while the left keeps its name.
        QTest::newRow("rudder 1600") << QByteArray::fromHex("2102050006400000") << ef
                                     << QStringList{Blue, White} << QStringList{"OK", "left"};
        QTest::newRow("rudder 0") << QByteArray::fromHex("21020500000000") << ef
                                  << QStringList{White, White} << QStringList{"right", "left"};
        // One below the limit: 1597 still asks for more, 1598 in the next row is enough.
        QTest::newRow("rudder 1597") << QByteArray::fromHex("21020500063d") << ef
                                     << QStringList{Cyan, White} << QStringList{"Increase!", "left"};
        QTest::newRow("rudder 1598") << QByteArray::fromHex("21020500063e") << ef
                                     << QStringList{Blue, White} << QStringList{"OK", "left"};
        // Up to 100 either way counts as centred and leaves both sides white. The first value
        // beyond, 101, colours its side.
        QTest::newRow("rudder 100") << QByteArray::fromHex("2102050000640000") << ef
                                    << QStringList{White, White} << QStringList{"right", "left"};
        QTest::newRow("rudder 101") << QByteArray::fromHex("210205000065") << ef
                                    << QStringList{Cyan, White} << QStringList{"Increase!", "left"};
        // Byte 3 is ff here but 00 in the negative collective row below, and both read as
        // negative. The sign comes from the 16-bit value alone: ff9c is -100 and f9c2 is -1598.
        QTest::newRow("rudder -100") << QByteArray::fromHex("210205ffff9c") << ef
                                     << QStringList{White, White} << QStringList{"right", "left"};
        QTest::newRow("rudder -101") << QByteArray::fromHex("210205ffff9b") << ef
                                     << QStringList{White, Cyan} << QStringList{"right", "Increase!"};
        QTest::newRow("rudder -1597") << QByteArray::fromHex("210205fff9c3") << ef
                                      << QStringList{White, Cyan} << QStringList{"right", "Increase!"};
        // The limits are the same on the negative side, but full travel is red there instead of
        // blue.
        QTest::newRow("rudder -1598") << QByteArray::fromHex("210205fff9c2") << ef
                                      << QStringList{White, Red} << QStringList{"right", "OK"};
        // A value needs byte 5, so a rudder record has at least six bytes. Cut to five it is
        // ignored as a whole, and the 06 that did arrive is not taken for a value.
        QTest::newRow("rudder five bytes") << QByteArray::fromHex("2102050006") << ef
                                           << QStringList{White, White} << QStringList{"right", "left"};
        // The cyclic record holds two values, the right-left one first. 0640 is 1600 and fills the
        // right frame, f9c0 is -1600 and fills the backwards frame; the frames in between stay as
        // they were.
        QTest::newRow("cyclic 1600 -1600") << QByteArray::fromHex("210208000640f9c0") << cyc
                                           << QStringList{Blue, White, White, Red}
                                           << QStringList{"OK", "left", "forwards", "OK"};
        // Both values or neither: the first one is complete in these seven bytes, yet no frame
        // changes because the second lacks its last byte.
        QTest::newRow("cyclic seven bytes") << QByteArray::fromHex("2102080006400f") << cyc
                                            << QStringList{White, White, White, White}
                                            << QStringList{"right", "left", "forwards", "backwards"};
        QTest::newRow("collective -1598") << QByteArray::fromHex("21020b00f9c2") << col
                                          << QStringList{White, Red} << QStringList{"positive", "OK"};
        QTest::newRow("collective 1597") << QByteArray::fromHex("21020b00063d") << col
                                         << QStringList{Cyan, White}
                                         << QStringList{"Increase!", "negative"};
        // Same point and same value as the first row, but another menu type. Points are numbered
        // anew in each type, so the point alone must not be enough to move the sticks.
        QTest::newRow("menu type 3") << QByteArray::fromHex("2103050006400000") << ef
                                     << QStringList{White, White} << QStringList{"right", "left"};
        QTest::newRow("menu type 1") << QByteArray::fromHex("2101050006400000") << ef
                                     << QStringList{White, White} << QStringList{"right", "left"};
        QTest::newRow("two bytes") << QByteArray::fromHex("2102") << ef << QStringList{White, White}
                                   << QStringList{"right", "left"};
        // These points have no stick display. The record is otherwise the full one for 1600, so
        // nothing but the point number keeps the frames white.
        for (const char *point : {"06", "07", "09", "fd"})
            QTest::newRow(qPrintable(QStringLiteral("point %1").arg(point)))
                << QByteArray::fromHex(QByteArray("2102") + point + "0006400000") << ef
                << QStringList{White, White} << QStringList{"right", "left"};
    }
    void menuStatus() { verifyMenuStatus(); }

    void sticksOnSliders()
    {
        Shown w;
        // The sliders take the raw values, sign included, while the frames show just the range a
        // value falls in.
        w.updateMenuStatus(QByteArray::fromHex("210208000640f9c0"));
        QCOMPARE(w.findChild<QSlider *>("sldr_aileron")->value(), 1600);
        QCOMPARE(w.findChild<QSlider *>("sldr_elevator")->value(), -1600);
        // fc18 is -1000, between the centre range and full travel, which is why the frame is cyan
        // below.
        w.updateMenuStatus(QByteArray::fromHex("21020b00fc18"));
        QCOMPARE(w.findChild<QSlider *>("sldr_collective")->value(), -1000);
        // The same style twice is not set again (each setting restyles the
        // frame and its label).
        auto *frame = w.findChild<QFrame *>("frm_setupL_negative");
        QCOMPARE(frame->styleSheet(), Cyan);
        StyleChanges changes;
        // Installed after the first record, so the change to cyan is not counted. The same record
        // again must leave the count at 0, and f9c0, which is -1600, raises it to 1 by going from
        // cyan to red.
        frame->installEventFilter(&changes);
        w.updateMenuStatus(QByteArray::fromHex("21020b00fc18"));
        QCOMPARE(changes.count, 0);
        w.updateMenuStatus(QByteArray::fromHex("21020b00f9c0"));
        QCOMPARE(changes.count, 1);
        QCOMPARE(frame->styleSheet(), Red);
        // Point 10: exactly three bytes offer "measure", four or more
        // "neutral"; another menu type changes nothing.
        auto *measure = w.findChild<QRadioButton *>("rb_setupK_measure");
        auto *neutral = w.findChild<QRadioButton *>("rb_setupK_neutral");
        // The fourth byte alone makes the difference to the record three lines on; its content is
        // not a stick value here.
        w.updateMenuStatus(QByteArray::fromHex("21020aff"));
        QVERIFY(!measure->isEnabled());
        QVERIFY(neutral->isEnabled());
        w.updateMenuStatus(QByteArray::fromHex("21020a"));
        QVERIFY(measure->isEnabled());
        QVERIFY(!neutral->isEnabled());
        // With menu type 2 these four bytes would have disabled measure again, so its staying
        // enabled proves that the type is looked at.
        w.updateMenuStatus(QByteArray::fromHex("21030a00"));
        QVERIFY(measure->isEnabled());
    }

    // Values, presets and definitions as they show, without a device.
    void shownValues()
    {
        Shown w;
        auto *text = w.findChild<QLabel *>("lbl_setupA_deviceOrientation_text");
        // The table has eight entries and a value outside it wraps around: 9 shows entry 1, -1
        // shows entry 7, and INT_MIN, a multiple of 8, shows entry 0. Negative values need care,
        // because the remainder of a negative number is zero or negative in C++ and cannot be used
        // as an index directly.
        w.valueChanged(1000, 9);
        QCOMPARE(text->text(), QStringLiteral("<html>vertical,btn. up<br />(socket front)</html>"));
        w.valueChanged(1000, -1);
        QCOMPARE(text->text(), QStringLiteral("<html>vertical,btn. down<br />(socket rear)</html>"));
        w.valueChanged(1000, INT_MIN);
        QCOMPARE(text->text(), QStringLiteral("<html>horizontal<br />(socket front)</html>"));
        auto *normal = w.findChild<QRadioButton *>("rb_setupL_pitchNormal");
        auto *inverted = w.findChild<QRadioButton *>("rb_setupL_pitchInverted");
        w.valueChanged(1310, -1);
        QVERIFY(inverted->isChecked());
        w.valueChanged(1310, 1);
        QVERIFY(normal->isChecked());
        // 0 is neither direction, so no button may stay checked. An exclusive button group does
        // not let its checked button be unchecked by a plain setChecked(false), which makes this a
        // case of its own.
        w.valueChanged(1310, 0);
        QVERIFY(!normal->isChecked() && !inverted->isChecked());
        w.valueChanged(1112, -1);
        QVERIFY(w.findChild<QRadioButton *>("rb_setupH_ch3_reversed")->isChecked());
        // 1313 without limits in an image: the group only.
        auto *throwLeft = w.findChild<TQAppButton *>("ab_setupEF_servo_left");
        // Kept to show that the button does not move. With a controller the inverted direction
        // puts limit 1205 on the left button, see rudderDirection(); without limits in an image
        // neither the direction nor the 60 reaches it.
        const int before = throwLeft->getValue();
        w.valueChanged(1313, -1);
        QVERIFY(w.findChild<QRadioButton *>("rbSetupTailSensorRev")->isChecked());
        w.valueChanged(1205, 60);
        QCOMPARE(throwLeft->getValue(), before);
        w.valueChanged(1313, 0);
        QVERIFY(!w.findChild<QButtonGroup *>("btnGrpSetupTarvoOverviewEF")->checkedButton());
        // Ratios switch frames and the swashplate's type.
        auto *swash = w.findChild<TQSwashplateV2 *>("tQSwashplat_setupG");
        // A fourth servo makes the swashplate a four point one, and either its ratio 1183 or its
        // angle 1173 is enough. With 1183 at 0 the type falls back to three points, and 1173 = 30
        // brings four back although the ratio is still 0.
        w.valueChanged(1183, 800);
        QCOMPARE(swash->type(), TQSwashplateV2::FourPoint);
        // A ratio of 0 switches off the two frames that belong to it and leaves frame_58 alone;
        // any later check on frame_60 needs the ratio set again, as 1000 does below.
        w.valueChanged(1182, 0);
        QVERIFY(!w.findChild<QWidget *>("frame_60")->isEnabled());
        QVERIFY(!w.findChild<QWidget *>("frame_59")->isEnabled());
        QVERIFY(w.findChild<QWidget *>("frame_58")->isEnabled());
        w.valueChanged(1182, 1000);
        QVERIFY(w.findChild<QWidget *>("frame_60")->isEnabled());
        w.valueChanged(1183, 0);
        QCOMPARE(swash->type(), TQSwashplateV2::ThreePoint);
        QVERIFY(!w.findChild<QWidget *>("frame_25")->isEnabled());
        QVERIFY(!w.findChild<QWidget *>("frame_55")->isEnabled());
        w.valueChanged(1173, 30);
        QCOMPARE(swash->type(), TQSwashplateV2::FourPoint);
        // One report has two places to reach, the picture and the button, and they must agree.
        w.valueChanged(1160, 45);
        QCOMPARE(swash->value(), 45);
        QCOMPARE(w.findChild<TQAppButton *>("ab_setupG")->getValue(), 45);
        // The centre pulse width decides the highest rudder servo rate: 760 allows 560 Hz, 1520
        // allows 333 Hz. The button and the upper end of the dial must change together, or the
        // dial could reach a rate whose button is disabled.
        w.valueChanged(1201, 760);
        QVERIFY(w.findChild<QRadioButton *>("rb_setupD_560Hz")->isEnabled());
        QCOMPARE(w.findChild<QDial *>("dial_setupD_value")->maximum(), 560);
        w.valueChanged(1201, 1520);
        QVERIFY(!w.findChild<QRadioButton *>("rb_setupD_560Hz")->isEnabled());
        QCOMPARE(w.findChild<QDial *>("dial_setupD_value")->maximum(), 333);
        // Presets of (2, 6) only.
        w.updatePreset({2, 6}, 1);
        QVERIFY(w.findChild<QRadioButton *>("rb_setupG_90deg")->isChecked());
        // The preset of another point must not touch this group, so 90 degrees, checked by the 1
        // before, stays checked.
        w.updatePreset({2, 5}, 2);
        QVERIFY(w.findChild<QRadioButton *>("rb_setupG_90deg")->isChecked());
        // No button of the group stands for preset 3. The group ends up with nothing checked
        // instead of still showing 90 degrees.
        w.updatePreset({2, 6}, 3);
        QVERIFY(!w.findChild<QButtonGroup *>("btnGrpSetupTarvoOverviewG")->checkedButton());
    }

    void definitions_data()
    {
        definitionsColumns();
        // The number in the text is the default the definition reports, the same 50 in the three
        // rows that have a label; the page adds the unit. The rig reports 1520 for 1201 and gets
        // 1520 in the same label.
        QTest::newRow("1100") << 1100 << "ab_setupB" << "dial_setupB_value"
                              << "lbl_setupTarvoOverviewB_default" << "Default: 50 Hz";
        QTest::newRow("1201") << 1201 << "ab_setupC" << "dial_setupC_value"
                              << "lbl_setupTarvoOverviewC_default"
                              << "Default: 50 <html>&mu;</html>s";
        QTest::newRow("1200") << 1200 << "ab_setupD" << "dial_setupD_value"
                              << "lbl_setupTarvoOverviewD_default" << "Default: 50 Hz";
        // An empty name means that the step has no such widget for this parameter; here the dial
        // exists but there is no label for the default.
        QTest::newRow("1150") << 1150 << "ab_setupK" << "dial_setupK_value" << "" << "";
        QTest::newRow("1302") << 1302 << "ab_setupM" << "dial_setupM_value" << "" << "";
        // With no direction known, the limits lie as they do for direction 1: 1205 on the right,
        // 1206 on the left.
        QTest::newRow("1205") << 1205 << "ab_setupEF_servo_right" << "" << "" << "";
        QTest::newRow("1206") << 1206 << "ab_setupEF_servo_left" << "" << "" << "";
        QTest::newRow("1333") << 1333 << "ab_setupEF_servo_center" << "" << "" << "";
        QTest::newRow("1331") << 1331 << "ab_setupJ_roll" << "" << "" << "";
        QTest::newRow("1173") << 1173 << "ab_setupG_servoCH7_angle" << "" << "" << "";
        QTest::newRow("10801") << 10801 << "ab_setupL_pitch_positiv" << "" << "" << "";
    }
    void definitions() { verifyDefinitions(); }

    // update: the step and both buttons; beyond the last nothing; a
    // negative row the buttons of the step shown. Next and Previous ask the
    // window for the neighbour, never past the ends.
    void navigation()
    {
        Shown w;
        auto *pages = w.findChild<QStackedWidget *>("stackedWidget");
        // The spies are read with takeFirst(), which also removes the signal. The isEmpty() checks
        // further on therefore see just what was emitted since the last read.
        QSignalSpy previous(&w, &VelkorView::previousButtonVisible);
        QSignalSpy next(&w, &VelkorView::nextButtonVisible);
        QSignalSpy layers(&w, &VelkorView::menuLayerUpdated);
        w.update(QVariant(0));
        QCOMPARE(previous.takeFirst().at(0).toBool(), false);
        QCOMPARE(next.takeFirst().at(0).toBool(), true);
        w.previousStep();
        QVERIFY(layers.isEmpty());
        // The wizard does not turn the page itself. It asks for row 1 through menuLayerUpdated,
        // and the step changes when update() is called with a row.
        w.nextStep();
        QCOMPARE(layers.takeFirst().at(0).toInt(), 1);
        w.update(QVariant(11));
        QCOMPARE(pages->currentIndex(), 11);
        QCOMPARE(previous.takeFirst().at(0).toBool(), true);
        QCOMPARE(next.takeFirst().at(0).toBool(), false);
        w.nextStep();
        QVERIFY(layers.isEmpty());
        w.previousStep();
        QCOMPARE(layers.takeFirst().at(0).toInt(), 10);
        // Row 12 is one past the last step: neither button signal is sent, unlike for the negative
        // row that follows, which sends both for step 11 again.
        w.update(QVariant(12));
        QVERIFY(previous.isEmpty() && next.isEmpty());
        w.update(QVariant(-3));
        QCOMPARE(pages->currentIndex(), 11);
        QCOMPARE(previous.takeFirst().at(0).toBool(), true);
        QCOMPARE(next.takeFirst().at(0).toBool(), false);
        // The gears wrap; both G buttons turn one stack.
        auto *g = w.findChild<QStackedWidget *>("stk_parameter_G");
        // The stack starts on page 1 and has two pages, so the first click wraps to 0 and the
        // other button takes it back to 1.
        w.findChild<QPushButton *>("stkbtn_setup_G_2")->click();
        QCOMPARE(g->currentIndex(), 0);
        w.findChild<QPushButton *>("stkbtn_setup_G")->click();
        QCOMPARE(g->currentIndex(), 1);
        auto *b = w.findChild<QStackedWidget *>("stk_parameter_B");
        w.findChild<QPushButton *>("stkbtn_setup_B")->click();
        w.findChild<QPushButton *>("stkbtn_setup_B")->click();
        QCOMPARE(b->currentIndex(), 0);
    }

    // A press on a title row flips its step between controls and help,
    // only while the page has the focus flag.
    void helpFlip()
    {
        Shown w;
        // E & F is the step with two places in the help table, so its row goes through the index
        // that differs from the simple pattern.
        w.update(QVariant(4));
        auto *content = w.findChild<QStackedWidget *>("stack_content_setupEF");
        // Without the flag this click must do nothing. setFocus() and removeFocus() below set and
        // clear it, and both the label and the frame around it are tried.
        QTest::mouseClick(w.findChild<QLabel *>("lbl_setupEF_topic"), Qt::LeftButton);
        QCOMPARE(content->currentIndex(), 0);
        w.setFocus();
        QTest::mouseClick(w.findChild<QLabel *>("lbl_setupEF_topic"), Qt::LeftButton);
        QCOMPARE(content->currentIndex(), 1);
        QTest::mouseClick(w.findChild<QFrame *>("frm_top_setupEF"), Qt::LeftButton);
        QCOMPARE(content->currentIndex(), 0);
        w.removeFocus();
        QTest::mouseClick(w.findChild<QFrame *>("frm_top_setupEF"), Qt::LeftButton);
        QCOMPARE(content->currentIndex(), 0);
    }

    // Against the simulated 5.2 controller ------------------------------------

    void openRig() { useRig(std::make_unique<Rig>()); }

    // Runs right after openRig(), before a test has changed anything, so these are the values the
    // simulated controller starts with. Later slots build on them, for example on 110 and 120 for
    // the two rudder limits.
    void shownFromController()
    {
        Rig &r = rig();
        QCOMPARE(r.label("lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>inverted<br />(socket front)</html>"));
        QVERIFY(r.radio("rb_setupB_120Hz")->isChecked());
        QCOMPARE(r.widget<QDial>("dial_setupB_value")->value(), 120);
        QCOMPARE(r.button("ab_setupB")->getValue(), 120);
        QCOMPARE(r.widget<QDial>("dial_setupD_value")->value(), 200);
        QCOMPARE(r.label("lbl_setupTarvoOverviewC_default")->text(),
                 QStringLiteral("Default: 1520 <html>&mu;</html>s"));
        QVERIFY(r.radio("rb_setupH_ch2_reversed")->isChecked());
        QCOMPARE(r.button("ab_setupJ_ch3")->getValue(), 7);
        QCOMPARE(r.button("ab_setupJ_roll")->getValue(), -4);
        // Direction 1: limit 1205 on the right, 1206 on the left.
        QCOMPARE(r.button("ab_setupEF_servo_right")->getValue(), 110);
        // rudderDirection() starts from this value: one step turns 120 into 121 and writes it to
        // 1206.
        QCOMPARE(r.button("ab_setupEF_servo_left")->getValue(), 120);
        QCOMPARE(r.button("ab_setupEF_servo_center")->getValue(), 10);
        QCOMPARE(r.button("ab_setupL_pitch_negativ")->getValue(), 90);
        QCOMPARE(r.button("ab_setupL_pitch_positiv")->getValue(), 110);
        QCOMPARE(r.widget<QDial>("dial_setupK_value")->value(), 1000);
        QCOMPARE(r.widget<QDial>("dial_setupM_value")->value(), 1100);
        QCOMPARE(r.button("ab_setupM")->getValue(), 1100);
        // The frame is disabled here as it is after 1183 = 0 in shownValues().
        QVERIFY(!r.widget<QWidget>("frame_25")->isEnabled());
        // Filling the page sets dials, buttons and radio buttons from code. None of that may come
        // back as a write, or opening the wizard would change the controller.
        QVERIFY(r.writes().isEmpty());
    }

    // The request each step change sends; nothing when the step is the
    // one shown.
    void pageChanges_data()
    {
        pageChangesColumns();
        // Steps A, B, C, D and G have no menu point of their own and send the exit request. The
        // others enter type 2 at the point one above their row: row 4 enters 5, row 11 enters 12.
        // Point 6 would be step G's, but it appears only in its preset request.
        const QList<Request> exit{exitRequest()};
        QTest::newRow("A to B") << QList<int>{0, 1} << exit;
        QTest::newRow("B to A") << QList<int>{1, 0} << exit;
        QTest::newRow("C to D") << QList<int>{2, 3} << exit;
        QTest::newRow("D to E & F") << QList<int>{3, 4} << QList<Request>{enterOf(2, 5)};
        QTest::newRow("E & F to G") << QList<int>{4, 5} << exit;
        QTest::newRow("G to H") << QList<int>{5, 6} << QList<Request>{enterOf(2, 7)};
        QTest::newRow("H to I") << QList<int>{6, 7} << QList<Request>{enterOf(2, 8)};
        QTest::newRow("I to J") << QList<int>{7, 8} << QList<Request>{enterOf(2, 9)};
        QTest::newRow("J to K") << QList<int>{8, 9} << QList<Request>{enterOf(2, 10)};
        QTest::newRow("K to L") << QList<int>{9, 10} << QList<Request>{enterOf(2, 11)};
        QTest::newRow("L to M") << QList<int>{10, 11} << QList<Request>{enterOf(2, 12)};
        QTest::newRow("M to A") << QList<int>{11, 0} << exit;
        // Going from one point to another takes a single request; no exit is sent in between.
        QTest::newRow("M to E & F") << QList<int>{11, 4} << QList<Request>{enterOf(2, 5)};
        // An empty list is a real expectation: choosing the step already shown must not enter its
        // point a second time or leave the menu.
        QTest::newRow("A again") << QList<int>{0, 0} << QList<Request>();
        QTest::newRow("G again") << QList<int>{5, 5} << QList<Request>();
        QTest::newRow("E & F again") << QList<int>{4, 4} << QList<Request>();
        QTest::newRow("K again") << QList<int>{9, 9} << QList<Request>();
        QTest::newRow("M again") << QList<int>{11, 11} << QList<Request>();
    }
    void pageChanges() { verifyPageChanges(); }

    // Opening the wizard left on step K: one preset request, one exit
    // request, step A.
    void openedLeftOnK()
    {
        Rig &r = rig();
        r.page->update(QVariant(9));
        // settle() lets the requests of the step just opened finish and leaves them out of the
        // log, so the lists compared afterwards start with what follows. Without it the request
        // entering (2, 10) would be in the way.
        QVERIFY(r.settle());
        r.page->init();
        r.page->update(QVariant(0));
        QCOMPARE(r.shownStep(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(r.menuRequests(), (QList<Request>{presetRequest(), exitRequest()}),
                                  10000);
        QVERIFY(r.answered());
        // The waiting comparison stops at the first match and would not notice a third request
        // arriving later, so the size is checked again after the controller has answered.
        QCOMPARE(r.menuRequests().size(), 2);
    }

    // Step J's gear moves the controller between the subtrims (2, 9) and
    // the swashplate trims (3, 0); the page kept is entered directly.
    void subtrimGear()
    {
        Rig &r = rig();
        r.page->update(QVariant(8));
        QVERIFY(r.settle());
        auto *gear = r.widget<QPushButton>("stkbtn_setup_J");
        gear->click();
        gear->click();
        gear->click();
        QTRY_COMPARE_WITH_TIMEOUT(
            r.menuRequests(), (QList<Request>{enterOf(3, 0), enterOf(2, 9), enterOf(3, 0)}), 10000);
        r.page->update(QVariant(7));
        QVERIFY(r.settle());
        r.page->update(QVariant(8));
        QTRY_COMPARE_WITH_TIMEOUT(r.menuRequests(), QList<Request>{enterOf(3, 0)}, 10000);
        gear->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.menuRequests(), (QList<Request>{enterOf(3, 0), enterOf(2, 9)}),
                                  10000);
    }

    // Entering K checks "neutral" without a stick command; either button
    // sends the throw stick to its centre, then to full travel.
    void throwStep()
    {
        Rig &r = rig();
        r.page->update(QVariant(8));
        // Checks the other button on purpose, so that finding neutral checked after the step
        // change proves that entering the step does it.
        r.radio("rb_setupK_measure")->setChecked(true);
        QVERIFY(r.settle());
        r.page->update(QVariant(9));
        QVERIFY(r.radio("rb_setupK_neutral")->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(r.menuRequests(), QList<Request>{enterOf(2, 10)}, 10000);
        // Drops the request that entered the step, leaving the stick commands alone in the log.
        r.bench.device.clearRequests();
        for (const char *name : {"rb_setupK_measure", "rb_setupK_neutral"}) {
            // The page offers one of the two buttons at a time and a disabled button ignores
            // click(), so each is enabled by hand first.
            r.radio(name)->setEnabled(true);
            r.radio(name)->click();
        }
        // Two clicks give the same pair twice: stick 3 to 0, then to 1600. The order matters,
        // since the stick has to pass its centre before it goes to full travel.
        QTRY_COMPARE_WITH_TIMEOUT(r.menuRequests(),
                                  (QList<Request>{stickOf(3, 0), stickOf(3, 1600), stickOf(3, 0),
                                                  stickOf(3, 1600)}),
                                  10000);
        QVERIFY(r.writes().isEmpty());
    }

    void liveSticks_data()
    {
        liveSticksColumns();
        // The point is one above the row of the step, 5 for row 4 and 11 for row 10. 1600 is full
        // travel and gives OK; -700 lies between 101 and 1597 in size and gives the request for
        // more.
        QTest::newRow("rudder") << 5 << QList<qint16>{1600} << 4 << "lbl_moveRudderToRight"
                                << "OK" << "sldr_rudder" << 1600 << "" << "";
        QTest::newRow("collective") << 11 << QList<qint16>{-700} << 10 << "label_41"
                                    << "Increase!" << "sldr_collective" << -700 << "" << "";
    }
    void liveSticks() { verifyLiveSticks(); }

    // "inverted" writes 1313 = -1; once the controller confirms it, the
    // limits change sides and the left throw button writes 1205.
    void rudderDirection()
    {
        Rig &r = rig();
        r.page->update(QVariant(4));
        QVERIFY(r.settle());
        // Direction is still 1, so the left button belongs to 1206 and goes from 120 to 121.
        step(r.button("ab_setupEF_servo_left"));
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1206, 121)}, 10000);
        r.bench.device.clearRequests();
        r.radio("rbSetupTailSensorRev")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1313, -1)}, 10000);
        // The left button now shows limit 1205, which is 110, and the right one takes 1206 with
        // the 121 written a moment ago. The values change sides on the page; the controller's two
        // limits are not rewritten.
        QTRY_COMPARE_WITH_TIMEOUT(r.button("ab_setupEF_servo_left")->getValue(), 110, 10000);
        QCOMPARE(r.button("ab_setupEF_servo_right")->getValue(), 121);
        r.bench.device.clearRequests();
        step(r.button("ab_setupEF_servo_left"));
        // The same button as before now writes the other parameter, 110 plus 1 into 1205. A stale
        // link here would send the value to the wrong side's limit.
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1205, 111)}, 10000);
        // Direction 0: neither throw button writes.
        QVERIFY(r.report(1313, 0));
        r.bench.device.clearRequests();
        step(r.button("ab_setupEF_servo_left"));
        step(r.button("ab_setupEF_servo_right"));
        QVERIFY(r.answered());
        QVERIFY(r.writes().isEmpty());
        // Puts the direction back for the slots that follow. The limits are not put back and stay
        // at 111 and 121.
        QVERIFY(r.report(1313, 1));
    }

    // A preset of step G, then the nine values it sets read again.
    void swashplatePreset()
    {
        Rig &r = rig();
        r.page->update(QVariant(5));
        QVERIFY(r.settle());
        r.radio("rb_setupG_140deg")->click();
        // The payload is the set-preset command, menu type 2, point 6 and preset 4, the value
        // property of the 140 degree button.
        QList<Request> expected{{CommandMenu, QByteArray::fromHex("04020604")}};
        // The list is compared in order: the rotation 1160, then the four angles, then the four
        // ratios. The page has to read them again because the controller changes them by itself
        // when it takes a preset.
        for (quint16 id : {1160, 1170, 1171, 1172, 1173, 1180, 1181, 1182, 1183})
            expected << readOf(id);
        // The status polls go on meanwhile, more of them the slower the
        // machine: the preset's menu request and the reads are compared.
        const auto made = [&r] {
            // Keeps value reads and preset requests in the order they arrived. Other menu requests
            // share the command number, so the first payload byte has to tell them apart.
            QList<Request> found;
            for (const Request &request : r.bench.device.requests())
                if (request.command == CommandReadValue
                    || (request.command == CommandMenu
                        && request.payload.startsWith(char(MenuSetPreset))))
                    found << request;
            return found;
        };
        QTRY_COMPARE_WITH_TIMEOUT(made(), expected, 10000);
        // The reads are on their way when the list matches, so the button is waited for as well:
        // 140 on the page can only have come from the controller, as no write was made.
        QTRY_COMPARE_WITH_TIMEOUT(r.button("ab_setupG_servoCH2_angle")->getValue(), 140, 10000);
        QVERIFY(r.writes().isEmpty());
        // Returns the controller to 120 degrees and waits until the page shows it, so the next
        // slot does not start in the middle of the reads.
        r.radio("rb_setupG_120deg")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.button("ab_setupG_servoCH2_angle")->getValue(), 120, 10000);
    }

    // Step L writes the direction alone, every click.
    void pitchDirection()
    {
        Rig &r = rig();
        r.page->update(QVariant(10));
        QVERIFY(r.settle());
        r.radio("rb_setupL_pitchInverted")->click();
        // The button is already checked, so this click toggles nothing but still counts as a
        // click. A page that listened to toggles would write once instead of twice.
        r.radio("rb_setupL_pitchInverted")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(),
                                  (QList<Request>{writeOf(1310, -1), writeOf(1310, -1)}), 10000);
        QVERIFY(r.answered());
        QCOMPARE(r.writes().size(), 2);
        // Unlike the rudder direction, this one does not move the limits: the negative pitch keeps
        // its 90.
        QCOMPARE(r.button("ab_setupL_pitch_negativ")->getValue(), 90);
        r.radio("rb_setupL_pitchNormal")->click();
        // Waits for the controller to hold 1 again, which is the direction later slots expect.
        QTRY_COMPARE_WITH_TIMEOUT(r.held(1310), 1, 10000);
    }

    // Held "+" of the throw and range dials' buttons: burst writes while
    // held, then one plain write of the final value.
    void heldButtons_data()
    {
        heldButtonsColumns();
        // The columns are the row of the step, the button held down and the parameter it writes.
        QTest::newRow("K") << 9 << "ab_setupK" << 1150;
        QTest::newRow("M") << 11 << "ab_setupM" << 1302;
    }
    void heldButtons() { verifyHeldButtons(); }

    // 1201 = 1520 while the image holds 1200 = 560: 50 is written once; at
    // 333 nothing.
    void rudderRateCap()
    {
        Rig &r = rig();
        // 760 comes first because 560 is a rate the page allows only at that pulse width.
        QVERIFY(r.report(1201, 760));
        QVERIFY(r.radio("rb_setupD_560Hz")->isEnabled());
        QVERIFY(r.report(1200, 560));
        // Clears the log, so the single write expected below can only stem from the change to
        // 1520.
        QVERIFY(r.settle());
        QVERIFY(r.report(1201, 1520));
        QVERIFY(!r.radio("rb_setupD_560Hz")->isEnabled());
        QCOMPARE(r.widget<QDial>("dial_setupD_value")->maximum(), 333);
        // 560 is above the new upper end of 333, so the page writes 50 rather than leaving the
        // controller at a rate that no longer fits.
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.parameter(1200).value, 50, 10000);
        // The same report again: 1200 is 50 by now and fits, so a second write would show that the
        // page reacts to the report instead of to the excess.
        QVERIFY(r.report(1201, 1520));
        QVERIFY(r.answered());
        QCOMPARE(r.writes(), QList<Request>{writeOf(1200, 50)});
        // The border case: 333 is the upper end itself and not above it, so the change to 960
        // leaves it as it is.
        QVERIFY(r.report(1200, 333));
        QVERIFY(r.settle());
        QVERIFY(r.report(1201, 960));
        QVERIFY(r.answered());
        QVERIFY(r.writes().isEmpty());
    }

    // Minus and plus step from the entry shown, 0 to 7 only; on a real
    // port the picture follows the controller's report.
    void orientationButtons()
    {
        Rig &r = rig();
        r.page->update(QVariant(0));
        // Starting from the last entry makes plus wrap from 7 to 0, and minus then has to wrap
        // back from 0 to 7.
        QVERIFY(r.report(1000, 7));
        QVERIFY(r.settle());
        r.widget<QPushButton>("pb_setupA_plus")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1000, 0)}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r.label("lbl_setupA_deviceOrientation_text")->text(),
                                  QStringLiteral("<html>horizontal<br />(socket front)</html>"),
                                  10000);
        r.bench.device.clearRequests();
        r.widget<QPushButton>("pb_setupA_minus")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1000, 7)}, 10000);
        // A value beyond the table steps from the entry it shows.
        r.bench.device.setParameter(1000, {-8, 7, 0, -3});
        // -3 wraps to entry 5 of the eight, the text below. Minus steps from that entry and writes
        // 4; stepping from the raw value would write -4.
        QVERIFY(r.report(1000, -3));
        QCOMPARE(r.label("lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>vertical,btn. up<br />(socket rear)</html>"));
        r.bench.device.clearRequests();
        r.widget<QPushButton>("pb_setupA_minus")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1000, 4)}, 10000);
        // Gives 1000 its range of 0 to 7 back, with the value 2.
        r.bench.device.setParameter(1000, {0, 7, 0, 2});
        QVERIFY(r.report(1000, 2));
    }

    // A write the controller refuses comes back as what it holds, and the
    // user is told once.
    void refusedWrite_data()
    {
        refusedWriteColumns();
        QTest::newRow("D") << 3 << 1200 << "rb_setupD_165Hz" << "rb_setupD_120Hz"
                           << "dial_setupD_value" << "";
    }
    void refusedWrite() { verifyRefusedWrite(); }

    // The exit button leaves the menu to the overview (the point kept, no
    // exit request on the hide that follows); hidden any other way in a
    // setup point, or losing the focus flag, the page sends it once.
    void leavingTheMenu()
    {
        Rig &r = rig();
        r.page->update(QVariant(11));
        QVERIFY(r.settle());
        QSignalSpy back(r.page.data(), &VelkorView::backToOverview);
        r.widget<QPushButton>("btnExitWizard")->click();
        QCOMPARE(back.count(), 1);
        // The exit button deliberately keeps the point, which tells the hide below not to send an
        // exit request.
        QCOMPARE(r.page->menuPoint(), qMakePair(2, 12));
        r.page->hide();
        QVERIFY(r.answered());
        QVERIFY(r.menuRequests().isEmpty());

        r.page->show();
        r.page->update(QVariant(6));
        QVERIFY(r.settle());
        r.page->hide();
        // A second hide() and a second removeFocus() below repeat the leaving on purpose: the
        // point is already 0 in type, so the request must not go out again.
        r.page->hide();
        QTRY_COMPARE_WITH_TIMEOUT(r.menuRequests(), QList<Request>{exitRequest()}, 10000);
        QCOMPARE(r.page->menuPoint().first, 0);

        r.page->show();
        r.page->update(QVariant(7));
        QVERIFY(r.settle());
        // Losing the flag counts as leaving even though the page stays visible, so this path needs
        // its own request.
        r.page->removeFocus();
        r.page->removeFocus();
        QTRY_COMPARE_WITH_TIMEOUT(r.menuRequests(), QList<Request>{exitRequest()}, 10000);
        // Later slots use the same page, so the flag is put back.
        r.page->setFocus();
        // Outside the menu nothing is sent on hiding.
        r.page->update(QVariant(0));
        QVERIFY(r.settle());
        r.page->hide();
        QVERIFY(r.answered());
        QVERIFY(r.menuRequests().isEmpty());
        r.page->show();
    }

    // Odd input from the controller: shown as it holds, nothing written,
    // nothing read past a record's end.
    void badInput()
    {
        Rig &r = rig();
        QVERIFY(r.settle());
        // The records are cut off at different lengths, some within a value: 21 02 0b 00 06 ends
        // after its high byte, and the cyclic record lacks its second value or the last byte of
        // it. The two long ones test size without a menu type the page knows.
        for (const QByteArray &record :
             {QByteArray(), QByteArray::fromHex("21"), QByteArray::fromHex("2102"),
              QByteArray::fromHex("210205"), QByteArray::fromHex("21020500"),
              QByteArray::fromHex("21020b0006"), QByteArray::fromHex("210208000640"),
              QByteArray::fromHex("2102080006400f"), QByteArray(300, '\x21'),
              QByteArray(300, '\xff')})
            r.page->updateMenuStatus(record);
        // Calls the slot directly, so the limits of the simulated parameters do not filter the
        // values. The set takes the ends of int and of 16 bits, where negating or narrowing goes
        // wrong first, and -9, which is just past one full turn of the orientation table.
        for (int value : {INT_MIN, -32768, -9, 32767, INT_MAX}) {
            r.page->valueChanged(1000, value);
            r.page->valueChanged(1310, value);
            r.page->valueChanged(1313, value);
            r.page->valueChanged(1201, value);
            r.page->valueChanged(1160, value);
            r.page->valueChanged(1173, value);
            r.page->valueChanged(1183, value);
        }
        // The upper end of the range comes before the lower one in this call.
        r.page->definitionChanged(1302, 2000, 700, 1000);
        r.page->definitionChanged(1205, 200, -200, 0);
        r.page->updatePreset({3, 6}, 4);
        r.page->updatePreset({2, 7}, 4);
        // Rows out of range.
        const int shown = r.shownStep();
        r.page->update(QVariant(-1));
        r.page->update(QVariant(12));
        // QVariant turns a text that is no number into 0 and reports failure separately, so the
        // result alone looks like a valid row.
        r.page->update(QVariant(QStringLiteral("x")));
        QCOMPARE(r.shownStep(), shown);
        // Buttons without "value" in every group write nothing.
        for (QButtonGroup *group : r.page->findChildren<QButtonGroup *>()) {
            // Left out because in throwStep() either button of this group moves the stick whatever
            // else it carries; a stray one would add menu requests that the check below forbids.
            if (group->objectName() == QLatin1String("btnGrpSetupTarvoOverviewK"))
                continue;
            // Has no value property, so the slot reading it gets an invalid QVariant, which
            // converts to 0. Taken as a choice, that 0 would be written or sent as a preset.
            QRadioButton stray;
            group->addButton(&stray);
            stray.click();
            // The button lives on the stack and is taken out before it goes, so that the group is
            // unchanged for the rest of the run.
            group->removeButton(&stray);
        }
        // Has to come before the two checks: an empty log means something only after requests
        // still on their way have had time to arrive.
        QVERIFY(r.answered());
        QVERIFY(r.writes().isEmpty());
        QVERIFY(r.menuRequests().isEmpty());
    }

    // A controller that stops answering: the page shows what the device
    // last held and never claims a write went through.
    void silentController_data()
    {
        silentControllerColumns();
        // The steps and buttons pair up: row 1 with the 65 Hz button, row 5 with the 90 degree
        // one. The record is the rudder one for 1600 from menuStatus_data().
        QTest::newRow("B then G")
            << QList<int>{1, 5} << QStringList{"rb_setupB_65Hz", "rb_setupG_90deg"} << 1100 << false
            << 4 << QByteArray::fromHex("2102050006400000") << "rb_setupL_pitchInverted";
    }
    void silentController() { verifySilentController(); }

    // Comes after the last test that calls rig(); the demo test below brings its own port and
    // device.
    void closeRig() { dropRig(); }

    // The 5.2 demo device: step A shows its own step at once, from entry 0
    // when its image holds no orientation.
    void demoStepA_data()
    {
        demoStepAColumns();
        // Both texts are one step away from entry 0: plus leads to entry 1, minus wraps to entry
        // 7. The second is therefore not the result of undoing the first.
        QTest::newRow("up and down")
            << QStringList{"pb_setupA_plus", "pb_setupA_minus"}
            << QStringList{"<html>vertical,btn. up<br />(socket front)</html>",
                           "<html>vertical,btn. down<br />(socket rear)</html>"};
    }
    void demoStepA()
    {
        // The order of these three matters: the device is given pointers to the plugin and the
        // port, and locals are destroyed in reverse, so it goes before they do.
        TarvoPlugin plugin;
        TQDummyPort port(nullptr);
        TarvoFblv52App device(&plugin, VelkorDevice::demoName(), &port, 0, false, QIcon());
        verifyDemoStepA(&device);
    }
};

// The .moc file included after this line is needed because the class with Q_OBJECT is defined in a
// source file rather than a header; without it the meta-object code is missing at link time.
VELKOR_TEST_MAIN(TestTarvoFblv52Wizard)
#include "tst_tarvofblv52wizard.moc"
