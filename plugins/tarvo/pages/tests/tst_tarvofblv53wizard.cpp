/*
 * Checks a twelve-step setup wizard for a flight controller, first as a bare form without a device
 * and then against a simulated controller. The form tests feed records, values and definitions
 * straight into the page and read its widgets back. The controller tests share one rig from
 * openRig() to closeRig(): they move the page with update(), click its widgets and compare the
 * requests the simulator logged. Because that rig keeps its parameter values between tests, the
 * order of the slots matters. Table tests list their rows here and leave the checking to the
 * verify functions of the fixture they inherit from.
 */
#include "tarvowizardtest.h"

#include <Tarvo/tarvofblv53wizard.h>
#include <Tarvo/tarvoprotocol.h>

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
using Wizard = TarvoFblv53Wizard;

// A wizard without a device, its form built as on its first show.
struct Formed : TarvoFblv53Wizard
{
    // The null device keeps every call local to the form. The show() is what builds the widgets,
    // so a findChild() before it would return null; formAsBuilt() checks that on a wizard that was
    // not shown.
    Formed()
        : TarvoFblv53Wizard(nullptr)
    {
        resize(380, 543);
        show();
    }
};

// A controller with the wizard's parameters and its wizard, in step A's
// point of its setup menu.
struct Rig : WizardRig<Wizard>
{
    // The feature bits are fixed for the life of a rig, which is why tailMotor() makes one of its
    // own instead of changing the shared one.
    explicit Rig(quint16 features)
        : WizardRig<Wizard>(features)
    {
        // A rig can come up without a page. The guard avoids a null dereference in the
        // constructor, so that a test can still report the failure, as tailMotor() does with
        // QVERIFY(r.page).
        if (page) {
            page->resize(380, 543);
            at(2, 0);
        }
    }
};

} // namespace

// Qt Test runs private slots in the order they are declared, so openRig() has to stay above the
// tests that call rig() and closeRig() below them. A slot whose name ends in _data supplies the
// rows for the slot of the same name without that ending.
class TestTarvoFblv53Wizard : public TarvoWizardTestFor<Formed, Rig>
{
    Q_OBJECT
public:
    // The last string is the common start of the button groups' object names, such as
    // btnGrpSetupTarvoOverviewG, btnGrpSetupTarvoOverviewK and btnGrpSetupTarvoOverviewEF. 79 is
    // one above the highest index, 78, in slotOrder_data().
    TestTarvoFblv53Wizard()
        : TarvoWizardTestFor({"", "", 79, "btnGrpSetupTarvoOverview"})
    {
    }

private slots:
    // The form on its own ------------------------------------------------------

    void formAsBuilt()
    {
        {
            // Built on the first show, not before.
            Wizard hidden(nullptr);
            QVERIFY(!hidden.hasForm());
            QVERIFY(!hidden.findChild<QStackedWidget *>("stackedWidget"));
            // The step list does not depend on the form: its twelve rows are there before the
            // widgets are.
            QCOMPARE(hidden.menuLayers->rowCount(), 12);
            // A status record, a value and a definition may arrive before the first show. They
            // have to return without touching a widget, since none exists yet, and must not build
            // the form as a side effect.
            hidden.updateMenuStatus(QByteArray::fromHex("2102050006400000"));
            hidden.valueChanged(1000, 3);
            hidden.definitionChanged(1100, 50, 333, 50);
            QVERIFY(!hidden.hasForm());
        }
        Formed w;
        QVERIFY(w.hasForm());
        auto *pages = w.findChild<QStackedWidget *>("stackedWidget");
        QCOMPARE(pages->count(), 12);
        // The form opens on page 4, not on page 0. shownValues() relies on this when it checks
        // that a step outside the list leaves the page at 4.
        QCOMPARE(pages->currentIndex(), 4);
        QCOMPARE(w.size(), QSize(380, 543));
        QCOMPARE(w.windowTitle(), QStringLiteral("Setup Point  "));
        QCOMPARE(w.findChild<QStackedWidget *>("stack_content_setupEF")->currentIndex(), 1);
        // The button's name goes along as the failure message; without it a failing pass through
        // the loop would not show which button was meant.
        for (const char *checked : {"rb_setupB_50Hz", "rb_setupC_1520us", "rb_setupD_50Hz",
                                    "rb_setupG_120deg", "rbSetupTailSensorNor", "rb_setupK_neutral"})
            QVERIFY2(w.findChild<QRadioButton *>(checked)->isChecked(), checked);
        // The 560 Hz choice starts out disabled because it depends on parameter 1201.
        // rudderRateCap() shows it enabled once 1201 is 760 and disabled again at 1520.
        QVERIFY(!w.findChild<QRadioButton *>("rb_setupD_560Hz")->isEnabled());
        // One button of this pair is enabled at a time. "measure" comes first, and
        // throwStepButtons() shows which status records swap them.
        QVERIFY(w.findChild<QRadioButton *>("rb_setupK_measure")->isEnabled());
        QVERIFY(!w.findChild<QRadioButton *>("rb_setupK_neutral")->isEnabled());
        // Disabled as long as no tail motor is known; tailMotor() finds the same button enabled
        // with the motor feature bit set.
        QVERIFY(!w.findChild<TQAppButton *>("ab_setupEF_motor_off")->isEnabled());
        // This property is the preset number that goes to the controller: swashplatePreset()
        // clicks the same button and expects the 4 as the last byte of the payload 04020604.
        QCOMPARE(w.findChild<QRadioButton *>("rb_setupG_140deg")->property("value").toInt(), 4);
        QCOMPARE(w.findChild<QRadioButton *>("rb_setupD_120Hz")->text(),
                 QStringLiteral("120Hz (low quality digital servo)"));
        // A fresh wizard shows orientation 0, never the form's placeholder.
        QCOMPARE(w.findChild<QLabel *>("lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>horizontal<br />(socket front)</html>"));
        // Asking for the pixmap by value gives a null QPixmap when the label has none, so a
        // missing picture fails the check instead of crashing on a null pointer.
        QVERIFY(!w.findChild<QLabel *>("lbl_setupA_deviceOrientation_pic")->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(w.findChild<QLabel *>("lbl_setupA_deviceOrientation_pic")->pixmap(Qt::ReturnByValue).width(), 250);
        // The step list, by the topics.
        QCOMPARE(w.menuLayers->rowCount(), 12);
        QCOMPARE(w.menuLayers->index(0, 0).data().toString(), QStringLiteral("Device orientation"));
        QCOMPARE(w.menuLayers->index(11, 0).data().toString(),
                 QStringLiteral("Swashplate servo range"));
        // The help-stack table, and "showHelp" on the top frames.
        QCOMPARE(w.helpStack[4], w.helpStack[5]);
        QCOMPARE(w.helpStack[12], w.findChild<QStackedWidget *>("stack_content_setupM"));
        // 6 is the menu point of this step, the same number that updatePreset({2, 6}, ...)
        // carries, while its page index is 5.
        QCOMPARE(w.findChild<QFrame *>("frm_top_setupG")->property("showHelp").toUInt(), 6u);
        QCOMPARE(w.findChild<QWidget *>("setupH")->property("menu_point").toString(),
                 QStringLiteral("I"));
        // The swashplate as the form sets it.
        auto *swash = w.findChild<TQSwashplateV2 *>("tQSwashplat_setupG");
        QCOMPARE(swash->minimum(), -360);
        QCOMPARE(swash->maximum(), 360);
        QVERIFY(swash->property("useGlobalRotation").toBool());
        QCOMPARE(swash->property("desc4").toString(), QStringLiteral("CH7"));
        QCOMPARE(swash->property("color1").value<QColor>(), QColor(255, 170, 0));
        QCOMPARE(swash->type(), TQSwashplateV2::ThreePoint);
        // The help links.
        const QString help = w.findChild<QLabel *>("lbl_infotext_setupEF")->text();
        QVERIFY(help.contains(
            "https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_E/en?setlang=en"));
        QVERIFY(w.findChild<QLabel *>("lbl_infotext_setupB")->text().contains(
            "/index.php/The_TORQEN_servo_list/en?setlang=en"));
    }

    void slotOrder_data()
    {
        // The rows are samples of the slot table, each an index with Qt's normalized signature,
        // which has no space after a comma and no const reference. A slot added or moved in the
        // middle shifts the later rows, so the tail entries catch changes the first ones miss.
        slotOrderColumns();
        QTest::newRow("0") << 0 << QByteArray("init()");
        QTest::newRow("2") << 2 << QByteArray("resizeEvent(QResizeEvent*)");
        QTest::newRow("8") << 8 << QByteArray("updatePreset(QPair<int,int>,int)");
        QTest::newRow("9") << 9 << QByteArray("updateProperty(QString)");
        QTest::newRow("13") << 13 << QByteArray("on_ab_setupB_valueChanged(int)");
        QTest::newRow("22") << 22 << QByteArray("on_ab_setupEF_servo_right_valueChanged(int,bool)");
        QTest::newRow("39") << 39
                            << QByteArray("on_btnGrpSetupTarvoOverviewG_buttonClicked(QAbstractButton*)");
        QTest::newRow("59") << 59 << QByteArray("on_ab_setupJ_collective_valueChanged(int,bool)");
        QTest::newRow("62") << 62
                            << QByteArray("on_btnGrpSetupTarvoOverviewK_buttonClicked(QAbstractButton*)");
        QTest::newRow("69") << 69 << QByteArray("on_ab_setupM_valueChanged(int,bool)");
        QTest::newRow("70") << 70 << QByteArray("on_btnExitWizard_clicked()");
        QTest::newRow("77") << 77 << QByteArray("on_stkbtn_setup_J_clicked()");
        QTest::newRow("78") << 78 << QByteArray("resetStacks()");
    }
    void slotOrder() { verifySlotOrder(); }

    // The dial passes each value to its button without a report; its
    // release reports the value once.
    void dialCoupling_data()
    {
        dialCouplingColumns();
        QTest::newRow("B") << "dial_setupB_value" << "ab_setupB" << 200 << true;
    }
    void dialCoupling() { verifyDialCoupling(); }

    // Stick sides and the throw step's buttons, as the records say.
    void menuStatus_data()
    {
        menuStatusColumns();
        const QStringList ef{"frm_setupEF_right", "frm_setupEF_left"};
        const QStringList cyc{"frm_setupI_right", "frm_setupI_left", "frm_setupI_forwards",
                              "frm_setupI_backwards"};
        const QStringList col{"frm_setupL_positive", "frm_setupL_negative"};
        // In these records byte 1 is the menu, byte 2 the point, and a stick value is a signed
        // 16-bit number, high byte first, from byte 4 on. Here 02 and 05 select the rudder step
        // and 06 40 is 1600, which is far enough to the right for "OK".
        QTest::newRow("rudder full right") << QByteArray::fromHex("2102050006400000") << ef
                                           << QStringList{Blue, White} << QStringList{"OK", "left"};
        // Bytes 6 and 7 hold fe0c, which is -500, but the rudder step has one stick and reads one
        // value. Were the second read too, the left side would not stay white.
        QTest::newRow("rudder centre") << QByteArray::fromHex("210205000000fe0c") << ef
                                       << QStringList{White, White} << QStringList{"right", "left"};
        // 063d is 1597, still "Increase!", while the collective row below with f9c2 = -1598 is
        // already "OK". Together the two rows pin the limit to a single count.
        QTest::newRow("rudder 1597") << QByteArray::fromHex("21020500063d") << ef
                                     << QStringList{Cyan, White} << QStringList{"Increase!", "left"};
        // The sign picks the side: ff9b is -101, so the left frame is coloured and the right one
        // goes back to its plain text.
        QTest::newRow("rudder -101") << QByteArray::fromHex("210205ffff9b") << ef
                                     << QStringList{White, Cyan} << QStringList{"right", "Increase!"};
        // The value needs bytes 4 and 5 and this record ends after byte 4, so the form stays as
        // built instead of reading past the end.
        QTest::newRow("rudder five bytes") << QByteArray::fromHex("2102050006") << ef
                                           << QStringList{White, White} << QStringList{"right", "left"};
        // The cyclic step takes two values: 0640 = 1600 for right and left, f9c0 = -1600 for
        // forwards and backwards. A positive "OK" is blue, a negative one red.
        QTest::newRow("cyclic") << QByteArray::fromHex("210208000640f9c0") << cyc
                                << QStringList{Blue, White, White, Red}
                                << QStringList{"OK", "left", "forwards", "OK"};
        // The first value is complete at 1600, yet the right side stays white too: a record that
        // can't fill both sticks is dropped as a whole.
        QTest::newRow("cyclic seven bytes") << QByteArray::fromHex("2102080006400f") << cyc
                                            << QStringList{White, White, White, White}
                                            << QStringList{"right", "left", "forwards", "backwards"};
        QTest::newRow("collective -1598") << QByteArray::fromHex("21020b00f9c2") << col
                                          << QStringList{White, Red} << QStringList{"positive", "OK"};
        QTest::newRow("collective 1597") << QByteArray::fromHex("21020b00063d") << col
                                         << QStringList{Cyan, White}
                                         << QStringList{"Increase!", "negative"};
        QTest::newRow("menu type 3") << QByteArray::fromHex("2103050006400000") << ef
                                     << QStringList{White, White} << QStringList{"right", "left"};
        QTest::newRow("two bytes") << QByteArray::fromHex("2102") << ef << QStringList{White, White}
                                   << QStringList{"right", "left"};
        // The same 1600 under a point that has no stick display here. The next row does it with
        // fd, which is -3 as a signed byte and would be an index below zero.
        QTest::newRow("point 6") << QByteArray::fromHex("2102060006400000") << ef
                                 << QStringList{White, White} << QStringList{"right", "left"};
        QTest::newRow("point -3") << QByteArray::fromHex("2102fd0006400000") << ef
                                  << QStringList{White, White} << QStringList{"right", "left"};
    }
    void menuStatus() { verifyMenuStatus(); }

    void throwStepButtons()
    {
        Formed w;
        auto *measure = w.findChild<QRadioButton *>("rb_setupK_measure");
        auto *neutral = w.findChild<QRadioButton *>("rb_setupK_neutral");
        // 0a is point 10, step K. A fourth byte of 00 enables "neutral"; the same record without
        // that byte goes back to "measure", so the length of the record counts here and not just
        // its contents.
        w.updateMenuStatus(QByteArray::fromHex("21020a00"));
        QVERIFY(!measure->isEnabled());
        QVERIFY(neutral->isEnabled());
        w.updateMenuStatus(QByteArray::fromHex("21020a"));
        QVERIFY(measure->isEnabled());
        QVERIFY(!neutral->isEnabled());
        // Another menu type touches nothing.
        w.updateMenuStatus(QByteArray::fromHex("21030a00"));
        QVERIFY(measure->isEnabled());
    }

    // The controller's values as they show, without a device ----------------

    void shownValues()
    {
        Formed w;
        auto *text = w.findChild<QLabel *>("lbl_setupA_deviceOrientation_text");
        // The eight orientations run from 0 to 7 and other numbers wrap around: 9 shows as 1, -1
        // as 7, and 32767 = 8 * 4095 + 7 as 7 as well. A plain % in C++ would leave -1 negative
        // and index before the first text.
        w.valueChanged(1000, 9);
        QCOMPARE(text->text(), QStringLiteral("<html>vertical,btn. up<br />(socket front)</html>"));
        w.valueChanged(1000, -1);
        QCOMPARE(text->text(), QStringLiteral("<html>vertical,btn. down<br />(socket rear)</html>"));
        w.valueChanged(1000, 32767);
        QCOMPARE(text->text(), QStringLiteral("<html>vertical,btn. down<br />(socket rear)</html>"));
        // 1310 by value; a value no button has leaves none checked.
        auto *normal = w.findChild<QRadioButton *>("rb_setupL_pitchNormal");
        auto *inverted = w.findChild<QRadioButton *>("rb_setupL_pitchInverted");
        w.valueChanged(1310, -1);
        QVERIFY(inverted->isChecked());
        w.valueChanged(1310, 0);
        QVERIFY(!normal->isChecked() && !inverted->isChecked());
        // Ratios switch frames and the swashplate's type.
        auto *swash = w.findChild<TQSwashplateV2 *>("tQSwashplat_setupG");
        // A ratio above zero in 1183 brings in the fourth servo and makes the swashplate
        // four-point; a ratio of 0 takes it out again. A zero ratio also disables the frames that
        // belong to it: 60 and 59 for 1182, 25 and 55 for 1183.
        w.valueChanged(1183, 800);
        QCOMPARE(swash->type(), TQSwashplateV2::FourPoint);
        w.valueChanged(1182, 0);
        QVERIFY(!w.findChild<QWidget *>("frame_60")->isEnabled());
        QVERIFY(!w.findChild<QWidget *>("frame_59")->isEnabled());
        w.valueChanged(1183, 0);
        QCOMPARE(swash->type(), TQSwashplateV2::ThreePoint);
        QVERIFY(!w.findChild<QWidget *>("frame_25")->isEnabled());
        QVERIFY(!w.findChild<QWidget *>("frame_55")->isEnabled());
        w.valueChanged(1160, 45);
        QCOMPARE(swash->value(), 45);
        // Presets of (2, 6) only.
        w.updatePreset({2, 6}, 1);
        QVERIFY(w.findChild<QRadioButton *>("rb_setupG_90deg")->isChecked());
        w.updatePreset({2, 5}, 2);
        QVERIFY(w.findChild<QRadioButton *>("rb_setupG_90deg")->isChecked());
        w.updatePreset({2, 6}, 3);
        QVERIFY(!w.findChild<QButtonGroup *>("btnGrpSetupTarvoOverviewG")->checkedButton());
        // Definitions: ranges and the default; one with min above max, or of
        // another id, changes nothing.
        auto *dial = w.findChild<QDial *>("dial_setupB_value");
        auto *defaults = w.findChild<QLabel *>("lbl_setupTarvoOverviewB_default");
        // The arguments after the id are minimum, maximum and default. The second definition, with
        // 400 above 100, is refused as a whole: its default of 65 does not reach the label either.
        w.definitionChanged(1100, 50, 333, 50);
        QCOMPARE(dial->maximum(), 333);
        QCOMPARE(defaults->text(), QStringLiteral("Default: 50 Hz"));
        w.definitionChanged(1100, 400, 100, 65);
        QCOMPARE(dial->minimum(), 50);
        QCOMPARE(defaults->text(), QStringLiteral("Default: 50 Hz"));
        w.definitionChanged(1310, -1, 1, 1);
        // Properties other than "featureString" change nothing.
        auto *throwLabel = w.findChild<QLabel *>("lbl_setupEF_servo_throw");
        // Within one thread invokeMethod() calls the slot directly, so the label can be compared
        // at once. The second name differs from "featureString" by its capital F alone, which
        // shows that the comparison respects case.
        QMetaObject::invokeMethod(&w, "updateProperty", Q_ARG(QString, QStringLiteral("features")));
        QMetaObject::invokeMethod(&w, "updateProperty",
                                  Q_ARG(QString, QStringLiteral("FeatureString")));
        QCOMPARE(throwLabel->text(), QStringLiteral("Servo throw"));
        // Steps beyond the list: nothing.
        auto *pages = w.findChild<QStackedWidget *>("stackedWidget");
        // With twelve pages 12 is the first number past the end and -1 the first below it. The 11
        // that follows proves that the last real step still works.
        w.update(QVariant(12));
        w.update(QVariant(-1));
        QCOMPARE(pages->currentIndex(), 4);
        w.update(QVariant(11));
        QCOMPARE(pages->currentIndex(), 11);
    }

    // Against the simulated controller ----------------------------------------

    void openRig()
    {
        // A tail servo first (no motor bit).
        useRig(std::make_unique<Rig>(FeatureProEdition));
    }

    // Has to run before the tests that write: it expects the simulator's starting values, such as
    // 120 for 1100, and presetsWrite() and those after it change them for the rest of the rig's
    // life.
    void shownFromController()
    {
        Rig &r = rig();
        QCOMPARE(r.label("lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>inverted<br />(socket front)</html>"));
        QVERIFY(r.widget<QRadioButton>("rb_setupB_120Hz")->isChecked());
        QCOMPARE(r.widget<QDial>("dial_setupB_value")->value(), 120);
        QCOMPARE(r.button("ab_setupB")->getValue(), 120);
        QCOMPARE(r.widget<QDial>("dial_setupD_value")->value(), 200);
        QCOMPARE(r.label("lbl_setupTarvoOverviewC_default")->text(),
                 QStringLiteral("Default: 1520 <html>&mu;</html>s"));
        QVERIFY(r.widget<QRadioButton>("rb_setupH_ch2_reversed")->isChecked());
        QCOMPARE(r.button("ab_setupJ_ch3")->getValue(), 7);
        QCOMPARE(r.button("ab_setupJ_roll")->getValue(), -4);
        // Direction 1: limit 1205 on the right, 1206 on the left.
        QCOMPARE(r.button("ab_setupEF_servo_right")->getValue(), 110);
        QCOMPARE(r.button("ab_setupEF_servo_left")->getValue(), 120);
        QCOMPARE(r.button("ab_setupEF_motor_off")->getValue(), 40);
        QCOMPARE(r.button("ab_setupL_pitch_negativ")->getValue(), 90);
        QCOMPARE(r.button("ab_setupL_pitch_positiv")->getValue(), 110);
        QCOMPARE(r.widget<QDial>("dial_setupM_value")->value(), 1100);
        QCOMPARE(r.button("ab_setupM")->getValue(), 1100);
        QVERIFY(!r.widget<QWidget>("frame_25")->isEnabled());
        // Opening asked for the swashplate preset; showing wrote nothing.
        QVERIFY(!r.sent({CommandMenu, QByteArray::fromHex("030206")}).isEmpty());
        // Setting dials and radio buttons from the controller's values can raise the same signals
        // as a user's action. An empty list shows that displaying a value does not send it back.
        QVERIFY(r.writes().isEmpty());
    }

    // Every step enters its point once, in page order, from step A on.
    void enterRequests()
    {
        Rig &r = rig();
        QVERIFY(r.at(2, 0));
        r.bench.device.clearRequests();
        // Step 0 comes last because the rig already shows it: QStackedWidget reports no change
        // when it is set to the page it is on, so starting with 0 would enter nothing.
        for (int step = 1; step < 12; ++step)
            r.page->update(QVariant(step));
        r.page->update(QVariant(0));
        QList<Request> expected;
        // 4 is absent because step 4 covers E and F together and enters point 5. From there on the
        // point is the step plus one, so step 11 enters point 12.
        for (int point : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 0})
            expected << enterOf(2, point);
        QTRY_COMPARE_WITH_TIMEOUT(r.menu('\0'), expected, 10000);
        QCOMPARE(r.page->menuPoint(), qMakePair(2, 0));
        // Step K was shown with "neutral", and no stick command went out.
        QVERIFY(r.widget<QRadioButton>("rb_setupK_neutral")->isChecked());
        // Showing step K must not move anything. The stick commands belong to a click on
        // "measure", which throwStick() covers.
        QVERIFY(r.sent(stickOf(3, 0)).isEmpty());
    }

    void liveSticks()
    {
        Rig &r = rig();
        r.bench.device.setSticks(5, {1600});
        r.page->update(QVariant(4));
        QTRY_COMPARE_WITH_TIMEOUT(r.label("lbl_moveRudderToRight")->text(), QStringLiteral("OK"),
                                  10000);
        QCOMPARE(r.frame("frm_setupEF_right")->styleSheet(), Blue);
        QCOMPARE(r.widget<QSlider>("sldr_rudder")->value(), 1600);
        QCOMPARE(r.label("lbl_moveRudderToLeft")->text(), QStringLiteral("left"));
        // The first value is right and left, so -700 reaches sldr_aileron and the left label as
        // "Increase!". The second, 1600, is forwards and shows in lbl_movePitchToRight, whose name
        // suggests the other axis.
        r.bench.device.setSticks(8, {-700, 1600});
        r.page->update(QVariant(7));
        QTRY_COMPARE_WITH_TIMEOUT(r.label("lbl_movePitchToRight")->text(), QStringLiteral("OK"),
                                  10000);
        QCOMPARE(r.label("lbl_moveRollToLeft")->text(), QStringLiteral("Increase!"));
        QCOMPARE(r.widget<QSlider>("sldr_aileron")->value(), -700);
        // A record too short for both sticks changes nothing.
        r.bench.device.setMenuPointRecord(2, 8, QByteArray::fromHex("000000"));
        // The labels already hold the expected text, so comparing right away would pass without
        // the short record having been seen. A handled poll has to come first.
        QVERIFY(nextPollHandled(r.app, r.bench.device));
        QCOMPARE(r.label("lbl_movePitchToRight")->text(), QStringLiteral("OK"));
        r.page->update(QVariant(0));
    }

    void presetsWrite()
    {
        Rig &r = rig();
        r.page->update(QVariant(1));
        r.bench.device.clearRequests();
        // The checked preset writes again; the dial follows it.
        r.widget<QRadioButton>("rb_setupB_120Hz")->click();
        r.widget<QRadioButton>("rb_setupB_200Hz")->click();
        // Waiting for the device to hold 200 means that both writes have arrived, so their order
        // and number can then be compared exactly.
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.parameter(1100).value, 200, 10000);
        QCOMPARE(r.writes(), (QList<Request>{writeOf(1100, 120), writeOf(1100, 200)}));
        QTRY_COMPARE_WITH_TIMEOUT(r.widget<QDial>("dial_setupB_value")->value(), 200, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QRadioButton>("rb_setupB_200Hz")->isChecked(), 10000);
        // A held "-" on a button without bursts writes once, at the release.
        r.bench.device.clearRequests();
        step(r.button("ab_setupB"), false);
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1100, 199)}, 10000);
        r.page->update(QVariant(0));
    }

    // 1201 = 1520 while the image holds 1200 = 560: 50 is written once.
    void rudderRateCap()
    {
        Rig &r = rig();
        // 760 in 1201 permits rates up to 560 Hz and 1520 just 333 Hz. The test first brings 1200
        // to 560 under the wide limit, then narrows the limit, which leaves a held value above the
        // new maximum.
        QVERIFY(r.report(1201, 760));
        QVERIFY(r.widget<QRadioButton>("rb_setupD_560Hz")->isEnabled());
        QCOMPARE(r.widget<QDial>("dial_setupD_value")->maximum(), 560);
        QVERIFY(r.report(1200, 560));
        r.bench.device.clearRequests();
        QVERIFY(r.report(1201, 1520));
        QVERIFY(!r.widget<QRadioButton>("rb_setupD_560Hz")->isEnabled());
        QCOMPARE(r.widget<QDial>("dial_setupD_value")->maximum(), 333);
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.parameter(1200).value, 50, 10000);
        // The same report again finds 1200 at 50, which is within 333, so there is nothing left to
        // correct. A second write here would mean the rule fires on every report and not on an
        // excess.
        QVERIFY(r.report(1201, 1520));
        // A missing write proves nothing while requests are still on their way, so answered()
        // comes before the log is checked. The same holds for the other tests that expect silence.
        QVERIFY(r.answered());
        QCOMPARE(r.sent(writeOf(1200, 50)).size(), 1);
        // 333 stays.
        QVERIFY(r.report(1200, 333));
        r.bench.device.clearRequests();
        QVERIFY(r.report(1201, 960));
        QVERIFY(r.answered());
        QVERIFY(r.writes().isEmpty());
    }

    void tailThrowByDirection()
    {
        Rig &r = rig();
        r.page->update(QVariant(4));
        r.bench.device.clearRequests();
        step(r.button("ab_setupEF_servo_left"));
        // With direction 1 the left button stands for 1206, so one step takes it from 120 to 121.
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1206, 121)}, 10000);
        // "inverted": the direction, then the limits change sides.
        r.widget<QRadioButton>("rbSetupTailSensorRev")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.held(1313), -1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r.button("ab_setupEF_servo_left")->getValue(), 110, 10000);
        QCOMPARE(r.button("ab_setupEF_servo_right")->getValue(), 121);
        r.bench.device.clearRequests();
        // After the reversal the left button stands for 1205, so the step goes from 110 to 111. A
        // button that kept its old id would write 1206 here and change the limit of the wrong
        // side.
        step(r.button("ab_setupEF_servo_left"));
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1205, 111)}, 10000);
        // Direction 0: neither throw button writes, the group shows none.
        QVERIFY(r.report(1313, 0));
        QVERIFY(!r.widget<QButtonGroup>("btnGrpSetupTarvoOverviewEF")->checkedButton());
        r.bench.device.clearRequests();
        step(r.button("ab_setupEF_servo_left"));
        step(r.button("ab_setupEF_servo_right"));
        QVERIFY(r.answered());
        QVERIFY(r.writes().isEmpty());
        // The rig is shared, so a valid direction goes back in before the next tests use it.
        QVERIFY(r.report(1313, 1));
    }

    void swashplatePreset()
    {
        Rig &r = rig();
        r.page->update(QVariant(5));
        r.bench.device.clearRequests();
        r.widget<QRadioButton>("rb_setupG_140deg")->click();
        // 04 sets a preset, 02 06 is the menu and point, and the last byte is the button's number
        // 4. The nine reads after it are needed because the controller changes these parameters
        // itself when it takes a preset; the page fetches them instead of working them out.
        QList<Request> expected{{CommandMenu, QByteArray::fromHex("04020604")}};
        for (quint16 id : {1160, 1170, 1171, 1172, 1173, 1180, 1181, 1182, 1183})
            expected << readOf(id);
        // The page also polls its menu point in the meantime. Keeping just the reads and the
        // preset commands makes the order comparable without depending on when a poll happens to
        // fall.
        const auto made = [&r] {
            QList<Request> found;
            for (const Request &request : r.bench.device.requests())
                if (request.command == CommandReadValue
                    || (request.command == CommandMenu && request.payload.startsWith('\x04')))
                    found << request;
            return found;
        };
        QTRY_COMPARE_WITH_TIMEOUT(made(), expected, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r.button("ab_setupG_servoCH2_angle")->getValue(), 140, 10000);
        // The two angles mirror each other: 360 - 140 = 220.
        QCOMPARE(r.button("ab_setupG_servoCH3_angle")->getValue(), 220);
        r.widget<QRadioButton>("rb_setupG_90deg")->click();
        // This preset gives the fourth servo a ratio of 1000. Being above zero, it enables
        // frame_25 and turns the drawing four-point, the same path shownValues() takes with 1183 =
        // 800.
        QTRY_COMPARE_WITH_TIMEOUT(r.button("ab_setupG_servoCH7_ratio")->getValue(), 1000, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QWidget>("frame_25")->isEnabled(), 10000);
        QCOMPARE(r.widget<TQSwashplateV2>("tQSwashplat_setupG")->type(), TQSwashplateV2::FourPoint);
        r.widget<QRadioButton>("rb_setupG_120deg")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!r.widget<QWidget>("frame_25")->isEnabled(), 10000);
    }

    void subtrimGear()
    {
        Rig &r = rig();
        r.page->update(QVariant(8));
        // Waiting for point 9 lets the enter request of the step itself arrive before the log is
        // cleared; otherwise it could turn up among the two expected below.
        QVERIFY(r.at(2, 9));
        r.bench.device.clearRequests();
        // The button works as a toggle: the first click goes to menu 3, point 0, the second
        // returns to the step's own point 9 in menu 2.
        r.widget<QPushButton>("stkbtn_setup_J")->click();
        r.widget<QPushButton>("stkbtn_setup_J")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.menu('\0'), (QList<Request>{enterOf(3, 0), enterOf(2, 9)}),
                                  10000);
    }

    void throwStick()
    {
        Rig &r = rig();
        r.page->update(QVariant(9));
        r.bench.device.clearRequests();
        r.widget<QRadioButton>("rb_setupK_measure")->click();
        // One click sends two stick commands, and their order is part of the check: 0 first, then
        // 1600.
        QTRY_COMPARE_WITH_TIMEOUT(r.menu('\x02'), (QList<Request>{stickOf(3, 0), stickOf(3, 1600)}),
                                  10000);
    }

    void pitchDirection()
    {
        Rig &r = rig();
        r.page->update(QVariant(10));
        r.bench.device.clearRequests();
        // A change of direction exchanges the limits.
        r.widget<QRadioButton>("rb_setupL_pitchInverted")->click();
        QTRY_COMPARE_WITH_TIMEOUT(
            r.writes(),
            (QList<Request>{writeOf(1310, -1), writeOf(10800, 110), writeOf(10801, 90)}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r.button("ab_setupL_pitch_negativ")->getValue(), 110, 10000);
        // The direction the device holds: written alone.
        r.bench.device.clearRequests();
        // Exchanging the limits once more here would undo the first exchange although the
        // direction stayed the same, so -1 on top of -1 may write the direction and nothing else.
        r.widget<QRadioButton>("rb_setupL_pitchInverted")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1310, -1)}, 10000);
        QVERIFY(r.answered());
        // The retrying comparison passes as soon as the direction write appears. Counting again
        // after answered() catches limit writes that come later.
        QCOMPARE(r.writes().size(), 1);
    }

    // A change of the pitch direction exchanges the limits the controller
    // holds, only once it took the direction, and within their ranges; a
    // refusal of any of the three writes puts back what was changed and
    // is named to the user.
    void pitchExchange_data() { PitchDirection::rows(); }
    void pitchExchange() { verifyPitchExchange(); }

    // Held "+" of the servo range: bursts while held, one plain write at the
    // release with the final value.
    void heldServoRange()
    {
        Rig &r = rig();
        r.page->update(QVariant(11));
        TQAppButton *range = r.button("ab_setupM");
        // Read from the button and not given as a number, so the test still holds if an earlier
        // one has moved the range.
        const int start = range->getValue();
        r.bench.device.clearRequests();
        QPushButton *plus = range->findChild<QPushButton *>(QStringLiteral("pb_plus"));
        QTest::mousePress(plus, Qt::LeftButton);
        // A press without a release lets the button repeat. Two writes before the release show
        // that the bursts go out while the button is held and are not saved up.
        QVERIFY(waitUntil([&] { return r.writes().size() >= 2; }, 15000));
        QTest::mouseRelease(plus, Qt::LeftButton);
        const int final = range->getValue();
        QVERIFY(final > start + 1);
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.parameter(1302).value, final, 10000);
        QVERIFY(r.answered());
        const QList<Request> writes = r.writes();
        QCOMPARE(writes.last(), writeOf(1302, final));
        // At least two bursts and the write at the release.
        QVERIFY(writes.size() >= 3);
        // The last burst may already have carried the final value and the release then writes it
        // once more, so two are allowed; a third would be a repeat without a reason.
        QVERIFY(writes.count(writeOf(1302, final)) <= 2);
        QCOMPARE(r.widget<QDial>("dial_setupM_value")->value(), final);
    }

    void orientationButtons()
    {
        Rig &r = rig();
        r.page->update(QVariant(0));
        // Starting from 7, the last orientation, makes plus wrap to 0 and the minus after it wrap
        // back to 7. Without the wrap the two clicks would write 8 and -1.
        QVERIFY(r.report(1000, 7));
        r.bench.device.clearRequests();
        r.widget<QPushButton>("pb_setupA_plus")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1000, 0)}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r.label("lbl_setupA_deviceOrientation_text")->text(),
                                  QStringLiteral("<html>horizontal<br />(socket front)</html>"),
                                  10000);
        r.bench.device.clearRequests();
        r.widget<QPushButton>("pb_setupA_minus")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1000, 7)}, 10000);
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

    // Leaving: the exit button leaves the menu to the overview; hiding the
    // page in a setup point sends the exit request once, and so does losing
    // the focus flag; a step beyond the table leaves too.
    void leavingTheMenu()
    {
        Rig &r = rig();
        r.page->update(QVariant(11));
        QSignalSpy back(r.page.data(), &VelkorView::backToOverview);
        r.bench.device.clearRequests();
        r.widget<QPushButton>("btnExitWizard")->click();
        QCOMPARE(back.count(), 1);
        // 13 lies one past the last setup point. The exit button leaves the menu by this route, so
        // the hide() that follows has nothing left to exit and must not send the request.
        QCOMPARE(r.page->menuPoint(), qMakePair(2, 13));
        r.page->hide();
        QVERIFY(r.answered());
        QVERIFY(r.sent(exitRequest()).isEmpty());

        r.page->show();
        r.page->init();
        r.page->update(QVariant(6));
        r.bench.device.clearRequests();
        r.page->hide();
        // The second hide() finds the page already hidden, and the menu point is already gone, so
        // the count has to stay at one.
        r.page->hide();
        QTRY_COMPARE_WITH_TIMEOUT(r.sent(exitRequest()).size(), 1, 10000);
        QCOMPARE(r.page->menuPoint().first, 0);

        r.page->show();
        r.page->init();
        r.page->update(QVariant(6));
        r.bench.device.clearRequests();
        r.page->removeFocus();
        QTRY_COMPARE_WITH_TIMEOUT(r.sent(exitRequest()).size(), 1, 10000);
        // The focus flag has to be back before init(): as initOffScreen() shows, a page without it
        // asks for its preset but enters no point.
        r.page->setFocus();

        r.page->init();
        r.page->update(QVariant(2));
        r.bench.device.clearRequests();
        // Called by name with 12 because the normal way can't get there: update(12) is ignored and
        // the stack has pages 0 to 11.
        QMetaObject::invokeMethod(r.page.data(), "on_stackedWidget_currentChanged", Q_ARG(int, 12));
        QTRY_COMPARE_WITH_TIMEOUT(r.sent(exitRequest()).size(), 1, 10000);
        r.page->update(QVariant(0));
    }

    // The device's own initialisation of its pages (a factory reset) asks
    // only for the preset while the wizard is not on show.
    void initOffScreen()
    {
        Rig &r = rig();
        r.page->hide();
        r.page->removeFocus();
        r.bench.device.clearRequests();
        r.page->init();
        // Waits until something has been asked, so that the loop below does not pass on an empty
        // list.
        QTRY_COMPARE_WITH_TIMEOUT(r.menuRequests().isEmpty(), false, 10000);
        QVERIFY(r.answered());
        // A leading 0 byte marks a request that enters a point. Hidden pages must not send one, or
        // the controller would be put into its setup menu with no wizard on screen.
        for (const Request &request : r.menuRequests())
            QVERIFY2(!request.payload.startsWith('\0'), request.payload.toHex().constData());
        r.page->setFocus();
        r.page->show();
    }

    // Odd input from the controller: shown as it holds, nothing written.
    void badInput()
    {
        Rig &r = rig();
        r.bench.device.clearRequests();
        // The records run from empty to half a value (21020b0006) and one value where two are due
        // (210208000640). The last one is long enough for any point, but its menu byte is 0x21 and
        // not 2.
        for (const QByteArray &record :
             {QByteArray(), QByteArray::fromHex("21"), QByteArray::fromHex("2102"),
              QByteArray::fromHex("210205"), QByteArray::fromHex("21020b0006"),
              QByteArray::fromHex("210208000640"), QByteArray(300, '\x21')})
            r.page->updateMenuStatus(record);
        // The edges of 16 and 32 bits. INT_MIN matters most, since it has no positive counterpart
        // and negating it overflows an int.
        for (int value : {INT_MIN, -32768, 32767, INT_MAX}) {
            r.page->valueChanged(1000, value);
            r.page->valueChanged(1310, value);
            r.page->valueChanged(1313, value);
            r.page->valueChanged(1160, value);
            r.page->valueChanged(1173, value);
        }
        // The minimum of 2000 lies above the maximum of 700, and the preset after it names menu 3
        // instead of 2, so both have to be passed over.
        r.page->definitionChanged(1302, 2000, 700, 1000);
        r.page->updatePreset({3, 6}, 4);
        QVERIFY(r.answered());
        QVERIFY(r.writes().isEmpty());
        // 1201 of any size writes only where the rate rule says so.
        r.page->valueChanged(1201, INT_MIN);
        // The number is not one that permits 560 Hz, so the lower maximum of 333 applies. No write
        // follows, because the rate rule corrects a held 1200 only when it is above that maximum.
        QCOMPARE(r.widget<QDial>("dial_setupD_value")->maximum(), 333);
        QVERIFY(r.answered());
        QVERIFY(r.writes().isEmpty());
    }

    // A controller that stops answering: the page asks, shows what the
    // device last held and never claims a write went through.
    void silentController_data()
    {
        silentControllerColumns();
        // The two steps cover two kinds of request: the button of B writes parameter 1100, while
        // that of G sends a preset command through the menu.
        QTest::newRow("B then G")
            << QList<int>{1, 5} << QStringList{"rb_setupB_65Hz", "rb_setupG_90deg"} << 1100 << true
            << 0 << QByteArray::fromHex("2102050006400000") << "";
    }
    void silentController() { verifySilentController(); }

    // Ends the shared rig before tailMotor() creates a controller with other features.
    void closeRig() { dropRig(); }

    // A tail motor: step C is passed over, step E & F in pulse widths.
    void tailMotor()
    {
        Rig r(FeatureProEdition | FeatureTailMotor);
        QVERIFY(r.page);
        QCOMPARE(r.label("lbl_setupEF_servo_throw")->text(), QStringLiteral("Tail motor"));
        QVERIFY(r.button("ab_setupEF_motor_off")->isEnabled());
        QVERIFY(!r.widget<QRadioButton>("rbSetupTailSensorNor")->isEnabled());
        // 1208 = 40 shows as 1514 + 40 / 2.
        QVERIFY(r.report(1208, 40));
        QCOMPARE(r.button("ab_setupEF_motor_off")->findChild<QLabel *>("lbl_value")->text(),
                 QStringLiteral("1534"));
        // Just the label is converted. The button keeps the raw 40, so what it would write stays
        // in the controller's own units.
        QCOMPARE(r.button("ab_setupEF_motor_off")->getValue(), 40);
        QSignalSpy layers(r.page.data(), &VelkorView::menuLayerUpdated);
        r.bench.device.clearRequests();
        r.page->update(QVariant(1));
        r.page->nextStep();
        // Going forward from step 1 announces 3 and going back from 3 announces 1. takeFirst()
        // removes each announcement, so the second check can't read the first one again. The test
        // then moves the page itself with update().
        QCOMPARE(layers.takeFirst().at(0).toInt(), 3);
        r.page->update(QVariant(3));
        r.page->previousStep();
        QCOMPARE(layers.takeFirst().at(0).toInt(), 1);
        // Step C picked directly sends nothing and keeps the point.
        r.page->update(QVariant(1));
        QTRY_COMPARE_WITH_TIMEOUT(r.menu('\0'),
                                  (QList<Request>{enterOf(2, 1), enterOf(2, 3), enterOf(2, 1)}),
                                  10000);
        r.bench.device.clearRequests();
        r.page->update(QVariant(2));
        // Going back to step 1 enters nothing either: passing through step C left the controller
        // at the point of step B, so there is no other point to return from.
        r.page->update(QVariant(1));
        QVERIFY(r.answered());
        for (const Request &request : r.menuRequests())
            QVERIFY(!request.payload.startsWith('\0'));
        // A release on what the pulse display shows of the device's own
        // value writes nothing; a real step writes.
        r.page->update(QVariant(4));
        r.widget<QStackedWidget>("stk_parameter_EF")->setCurrentIndex(1);
        // The value is odd on purpose for this check: halving it in whole numbers, as the display
        // of 1208 does, would lose a unit (11 / 2 = 5, 5 * 2 = 10). A write made from such a
        // number would alter a value the user had not touched.
        QVERIFY(r.report(1333, 11));
        r.bench.device.clearRequests();
        TQAppButton *center = r.button("ab_setupEF_servo_center");
        // Stands in for a release without a change, by sending the signal with the value the
        // button already holds.
        emit center->valueChanged(center->getValue());
        QVERIFY(r.answered());
        QVERIFY(r.writes().isEmpty());
        step(center);
        QTRY_COMPARE_WITH_TIMEOUT(r.writes().size(), 1, 10000);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output is included after it.
// Without that include the test's meta-object would be undefined and the program would not link.
VELKOR_TEST_MAIN(TestTarvoFblv53Wizard)
#include "tst_tarvofblv53wizard.moc"
