/*
 * Tests the "Basic heli setup" wizard pages: their built form, how they show menu records and
 * reported values, and the requests they send to a simulated controller. The first tests work on
 * pages without a device. The tests between openRig and closeRig then share one simulated 5.x
 * controller with its open page, so what one of them leaves behind is what the next one finds, and
 * Qt Test's running in declared order matters. The CoraxT7 and newer line's tests after that build
 * their own devices. A report from the controller goes to the page, and the page's answer is read
 * back as the list of requests the simulator received.
 */
#include "fennictestbench.h"
#include "tarvowizardtest.h"

#include <Fennic/fennicapp.h>
#include <Fennic/fennicwizard.h>

#include <Tarvo/tarvoprotocol.h>

#include <TQCom/tqdummyport.h>
#include <TQWidgets/tqappbutton.h>
#include <TQWidgets/tqswashplate_v2.h>

#include <velkortest.h>

#include <QButtonGroup>
#include <QDial>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>

#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

namespace {

using Request = TarvoSimulator::Request;
using Wizard = Fennicv50Wizard;

// The page without a device, shown as the window shows it.
struct Shown : Wizard
{
    Shown()
        : Wizard(nullptr)
    {
        show();
    }
};

// A Fennic controller of the 5.x line with the wizard's parameters and its
// "Basic heli setup" page shown on its own.
struct Rig : WizardRig<Wizard, FennicTestBench>
{
    Rig()
        : WizardRig<Wizard, FennicTestBench>(FeatureGovernor | FeatureRescueBanks)
    {
    }
};

// The helicopter edition's controller.
struct CoraxBench : FennicTestBench
{
    // The firmware is set while the bench is built, so it is in place for whatever the rig does
    // with the finished bench. Major 2005 is what makes the device come up as CoraxT7v50App, which
    // coraxSteps checks by class name.
    CoraxBench() { device.setFirmware(2005, 1, 6); }
};

// A CoraxT7 controller with the wizard's parameters and its four-step page,
// opened once by the window after the device's own first initialisation.
struct CoraxRig : WizardRig<CoraxT7v50Wizard, CoraxBench>
{
    CoraxRig()
        : WizardRig<CoraxT7v50Wizard, CoraxBench>(FeatureGovernor | FeatureRescueBanks)
    {
    }
};

} // namespace

// Slots ending in _data fill the rows for the slot of the same name. Several tests hold only this
// page's rows and leave the checking to a verify function inherited from the base class, so a
// change there reaches this page too.
class TestFennicWizard : public TarvoWizardTestFor<Shown, Rig>
{
    Q_OBJECT
public:
    // The last string is the common beginning of the page's button group names; the step's letter
    // completes it, as in "btnGrpSetupTarvoOverviewB".
    TestFennicWizard()
        : TarvoWizardTestFor({"Fennicv50App", "", 0, "btnGrpSetupTarvoOverview"})
    {
    }

private slots:
    // The form on its own --------------------------------------------------------

    void formAsBuilt()
    {
        // No device and no show(): what is checked here is the form just as its constructor leaves
        // it.
        Wizard w(nullptr);
        QCOMPARE(w.objectName(), QStringLiteral("FennicV50WizardWidget"));
        QCOMPARE(w.size(), QSize(311, 543));
        QCOMPARE(w.windowTitle(), QStringLiteral("Setup Point  "));
        auto *pages = w.findChild<QStackedWidget *>("stackedWidget");
        QCOMPARE(pages->count(), 12);
        QCOMPARE(pages->currentIndex(), 0);
        // E and F share one page, so twelve steps cover thirteen letters. Up to E & F the index
        // follows the alphabet, after it the index is one lower: G is 5 and M is 11. Object names
        // use "EF", while the manual's link uses "E", hence the separate list below.
        const char *const letters[12] = {"A", "B", "C", "D", "EF", "G",
                                         "H", "I", "J", "K", "L", "M"};
        const char *const titles[12] = {"Device orientation", "Swashplate servo update rate",
                                        "Rudder servo center pulse width", "Rudder servo update rate",
                                        "Rudder servo and gyro adjustment", "Swashplate type and mixing",
                                        "Swashplate servo center position", "Swashplate servo directions",
                                        "Swashplate servo throw (cyclic pitch ratio)",
                                        "Collective pitch adjustment", "Cyclic limit adjustment",
                                        "Cyclic control directions"};
        const char *const manual[12] = {"A", "B", "C", "D", "E", "G", "H", "I", "J", "K", "L", "M"};
        // Each help label is looked up inside its own step's page, so a label moved to another
        // step fails the test even if its link is right.
        const char *const help[12] = {"label_5",  "label_2",  "label_7",  "label_10",
                                      "label_13", "label_23", "label_19", "label_29",
                                      "label_35", "label_37", "label_43", "label_45"};
        QCOMPARE(w.menuLayers->rowCount(), 12);
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(pages->widget(i)->objectName(), QStringLiteral("setup") + letters[i]);
            QCOMPARE(w.menuLayers->index(i, 0).data().toString(), QLatin1String(titles[i]));
            auto *label = pages->widget(i)->findChild<QLabel *>(help[i]);
            QVERIFY(label);
            QVERIFY(label->openExternalLinks());
            QVERIFY(label->text().contains(
                QStringLiteral("/index.php/Manuals:FennicV5:Setupmenu_%1/en?setlang=en").arg(manual[i])));
        }
        // Presets and their values; J's buttons carry none.
        const struct
        {
            const char *group;
            QList<int> values;
            // An index into the group's buttons, not a value. For G, index 2 is the third button,
            // which carries 2; for B, index 0 is the button carrying 50.
            int checked;
        } groups[] = {{"btnGrpSetupTarvoOverviewB", {50, 65, 120, 165, 200, 333}, 0},
                      {"btnGrpSetupTarvoOverviewC", {1520, 760, 960}, 0},
                      {"btnGrpSetupTarvoOverviewD", {50, 120, 165, 200, 333, 560}, 0},
                      {"btnGrpSetupTarvoOverviewEF", {1, -1}, 0},
                      {"btnGrpSetupTarvoOverviewG", {0, 1, 2, 4}, 2},
                      {"btnGrpSetupTarvoOverviewI_ch1", {1, -1}, 0},
                      {"btnGrpSetupTarvoOverviewI_ch2", {1, -1}, 0},
                      {"btnGrpSetupTarvoOverviewI_ch3", {1, -1}, 0},
                      {"btnGrpSetupTarvoOverviewK", {1, -1}, 0},
                      {"btnGrpSetupTarvoOverviewM_aileron", {1, -1}, 0},
                      {"btnGrpSetupTarvoOverviewM_elevator", {1, -1}, 0}};
        for (const auto &g : groups) {
            auto *group = w.findChild<QButtonGroup *>(g.group);
            QVERIFY2(group, g.group);
            // The values are collected in the order the group returns its buttons, so reordering
            // the buttons of a group breaks the comparison as well as changing a value does.
            QList<int> values;
            for (QAbstractButton *button : group->buttons())
                values << button->property("value").toInt();
            QCOMPARE(values, g.values);
            QVERIFY(group->buttons().at(g.checked)->isChecked());
        }
        // J is checked apart from the table because toInt() turns a missing property into 0, which
        // would look like a real value. isValid() tells the two apart.
        for (QAbstractButton *button :
             w.findChild<QButtonGroup *>("btnGrpSetupTarvoOverviewJ")->buttons())
            QVERIFY(!button->property("value").isValid());
        // The 560 Hz rate starts out disabled because the pulse preset checked at first is 1520,
        // and that rate belongs to 760; rudderRate covers the switch.
        QVERIFY(!w.findChild<QRadioButton *>("rb_setupD_560Hz")->isEnabled());
        QVERIFY(w.findChild<QRadioButton *>("rb_setupJ_measure")->isEnabled());
        QVERIFY(!w.findChild<QRadioButton *>("rb_setupJ_neutral")->isEnabled());
        QCOMPARE(w.findChild<QLabel *>("lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>horizontal<br />(socket front)</html>"));
        QVERIFY(!w.findChild<QLabel *>("lbl_setupA_deviceOrientation_pic")->pixmap(Qt::ReturnByValue).isNull());
        auto *swash = w.findChild<TQSwashplateV2 *>("tQSwashplat_setupG");
        QCOMPARE(swash->property("desc1").toString(), QStringLiteral("CH3"));
        QCOMPARE(swash->property("desc3").toString(), QStringLiteral("CH5"));
    }

    // The dial follows the value button and the button writes once, when
    // the dial is let go.
    void dialCoupling_data()
    {
        dialCouplingColumns();
        // 90 falls between the presets 65 and 120, so no preset button of step B carries it.
        QTest::newRow("B") << "dial_setupB_value" << "ab_setupB" << 90 << false;
    }
    void dialCoupling() { verifyDialCoupling(); }

    // Menu records as the page shows them; records too short for their
    // point change nothing.
    void menuStatus_data()
    {
        // A record is 21, the menu type, the point, one byte whose content does not matter, then
        // signed 16-bit values with the high byte first. 210205000640 is therefore type 2, point
        // 5, value 0x0640 = 1600, and f9c0 is -1600. Frames and texts are listed in the same
        // order, positive side first for the rudder and the collective.
        menuStatusColumns();
        const QStringList ef{"frm_setupEF_right", "frm_setupEF_left"};
        const QStringList cyc{"frm_setupM_right", "frm_setupM_left", "frm_setupM_forwards",
                              "frm_setupM_backwards"};
        const QStringList col{"frm_setupK_positive", "frm_setupK_negative"};
        QTest::newRow("rudder 1600") << QByteArray::fromHex("210205000640") << ef
                                     << QStringList{Blue, White} << QStringList{"OK", "left"};
        QTest::newRow("rudder -1600") << QByteArray::fromHex("21020500f9c0") << ef
                                      << QStringList{White, Red} << QStringList{"right", "OK"};
        // 100 and 101 sit on the two sides of the threshold: up to 100 the stick counts as centred
        // and both frames stay white, from 101 the side it moves to turns cyan and asks for more.
        QTest::newRow("rudder 100") << QByteArray::fromHex("210205000064") << ef
                                    << QStringList{White, White} << QStringList{"right", "left"};
        QTest::newRow("rudder 101") << QByteArray::fromHex("210205000065") << ef
                                    << QStringList{Cyan, White} << QStringList{"Increase!", "left"};
        // The fifth byte is only the high half of the value. Reading on would go past the end of
        // the record, so the page has to stay as it was.
        QTest::newRow("rudder five bytes") << QByteArray::fromHex("2102050006") << ef
                                           << QStringList{White, White} << QStringList{"right", "left"};
        // -1597 is still too little throw and asks for more, while -1598 in the next row is
        // already "OK". The two rows together hold the upper limit to a single unit on the
        // negative side.
        QTest::newRow("collective -1597") << QByteArray::fromHex("21020a00f9c3") << col
                                          << QStringList{White, Cyan}
                                          << QStringList{"positive", "Increase!"};
        QTest::newRow("cyclic 1600 -1598") << QByteArray::fromHex("21020c000640f9c2") << cyc
                                           << QStringList{Blue, White, White, Red}
                                           << QStringList{"OK", "left", "forwards", "OK"};
        // The first value, 1600, is complete here and the second lacks its low byte. The record
        // must be dropped as a whole, so even the aileron frames stay white.
        QTest::newRow("cyclic seven bytes") << QByteArray::fromHex("21020c0006400f") << cyc
                                            << QStringList{White, White, White, White}
                                            << QStringList{"right", "left", "forwards", "backwards"};
        // This record and the next are long enough and carry 1600, but one is for another point
        // and the other for another menu type, so the rudder frames must not react.
        QTest::newRow("point 4") << QByteArray::fromHex("210204000640") << ef
                                 << QStringList{White, White} << QStringList{"right", "left"};
        QTest::newRow("menu type 1") << QByteArray::fromHex("210105000640") << ef
                                     << QStringList{White, White} << QStringList{"right", "left"};
    }
    void menuStatus() { verifyMenuStatus(); }

    // Point 9: four bytes or more offer "neutral", exactly three "measure".
    void throwState()
    {
        Shown w;
        auto *measure = w.findChild<QRadioButton *>("rb_setupJ_measure");
        auto *neutral = w.findChild<QRadioButton *>("rb_setupJ_neutral");
        w.updateMenuStatus(QByteArray::fromHex("210209ff"));
        QVERIFY(!measure->isEnabled());
        QVERIFY(neutral->isEnabled());
        w.updateMenuStatus(QByteArray::fromHex("210209"));
        QVERIFY(measure->isEnabled());
        QVERIFY(!neutral->isEnabled());
        // A record for point 12 must leave J's buttons as they were. It also shows that the fourth
        // byte, ff here, is not part of the value: 0640 gives 1600 and ff06 gives -250.
        w.updateMenuStatus(QByteArray::fromHex("21020cff0640ff06"));
        QVERIFY(measure->isEnabled());
        QCOMPARE(w.findChild<QSlider *>("sldr_aileron")->value(), 1600);
        QCOMPARE(w.findChild<QSlider *>("sldr_elevator")->value(), -250);
    }

    // Reported values without a device: presets no button carries leave
    // the group empty; orientations wrap into 0 to 7.
    void shownValues()
    {
        Shown w;
        // The dial takes the reported 100 although no preset matches it; the group is emptied so
        // that no button claims a rate the controller does not hold.
        w.valueChanged(1100, 100);
        QVERIFY(!w.findChild<QButtonGroup *>("btnGrpSetupTarvoOverviewB")->checkedButton());
        QCOMPARE(w.findChild<QDial *>("dial_setupB_value")->value(), 100);
        auto *text = w.findChild<QLabel *>("lbl_setupA_deviceOrientation_text");
        // 13 wraps to 5 and the -1 below to 7. A plain % 8 would leave -1 negative in C++, so the
        // wrap has to handle values below zero too.
        w.valueChanged(1000, 13);
        QCOMPARE(text->text(), QStringLiteral("<html>vertical, LED up<br />(socket rear)</html>"));
        w.valueChanged(1000, -1);
        QCOMPARE(text->text(), QStringLiteral("<html>vertical, LED down<br />(socket rear)</html>"));
        // 3 is the gap in the swashplate values 0, 1, 2 and 4, so no button may stay checked. The
        // last call names point 7 instead of 6 and must leave the 140 degree choice alone.
        w.updatePreset({2, 6}, 3);
        QVERIFY(!w.findChild<QButtonGroup *>("btnGrpSetupTarvoOverviewG")->checkedButton());
        w.updatePreset({2, 6}, 4);
        QVERIFY(w.findChild<QRadioButton *>("rb_setupG_140deg")->isChecked());
        w.updatePreset({2, 7}, 0);
        QVERIFY(w.findChild<QRadioButton *>("rb_setupG_140deg")->isChecked());
        // The step list's ends.
        QSignalSpy prev(&w, &VelkorView::previousButtonVisible);
        QSignalSpy next(&w, &VelkorView::nextButtonVisible);
        // 12 is one past the last step. It must be ignored without any signal about the step
        // buttons, while 11, the real last step, hides "next" and keeps "previous".
        w.update(QVariant(12));
        QCOMPARE(prev.count(), 0);
        w.update(QVariant(11));
        QCOMPARE(prev.last().at(0).toBool(), true);
        QCOMPARE(next.last().at(0).toBool(), false);
        QSignalSpy layer(&w, &VelkorView::menuLayerUpdated);
        w.nextStep();
        QCOMPARE(layer.count(), 0);
        QSignalSpy back(&w, &VelkorView::backToOverview);
        w.findChild<QPushButton *>("btnExitWizard")->click();
        QCOMPARE(back.count(), 1);
    }

    // Against the simulated controller ------------------------------------------

    void openRig() { useRig(std::make_unique<Rig>()); }

    // The request each step change sends; nothing for the step shown.
    void pageChanges_data()
    {
        // A step tied to a menu point enters the point one above its index: E & F is index 4 and
        // enters point 5, M is index 11 and enters 12. A to D and G are set outside the menu, so
        // changing to them sends an exit, even from A to B where no point was entered before.
        pageChangesColumns();
        const QList<Request> exit{exitRequest()};
        QTest::newRow("A to B") << QList<int>{0, 1} << exit;
        QTest::newRow("D to E & F") << QList<int>{3, 4} << QList<Request>{enterOf(2, 5)};
        QTest::newRow("E & F to G") << QList<int>{4, 5} << exit;
        QTest::newRow("A to H") << QList<int>{0, 6} << QList<Request>{enterOf(2, 7)};
        QTest::newRow("H to I") << QList<int>{6, 7} << QList<Request>{enterOf(2, 8)};
        QTest::newRow("I to J") << QList<int>{7, 8} << QList<Request>{enterOf(2, 9)};
        QTest::newRow("J to K") << QList<int>{8, 9} << QList<Request>{enterOf(2, 10)};
        QTest::newRow("K to L") << QList<int>{9, 10} << QList<Request>{enterOf(2, 11)};
        QTest::newRow("L to M") << QList<int>{10, 11} << QList<Request>{enterOf(2, 12)};
        QTest::newRow("I to G") << QList<int>{7, 5} << exit;
        // Choosing the step already shown must stay silent; a repeated enter would start the point
        // again under the user's hands.
        QTest::newRow("J again") << QList<int>{8, 8} << QList<Request>();
    }
    void pageChanges() { verifyPageChanges(); }

    // 760 µs opens the 560 Hz rate; any other pulse caps it at 333 and puts
    // a faster rate the controller holds back to 50.
    void rudderRate()
    {
        Rig &r = rig();
        r.page->update(QVariant(3));
        QVERIFY(r.report(1201, 760));
        QTRY_VERIFY_WITH_TIMEOUT(r.radio("rb_setupD_560Hz")->isEnabled(), 10000);
        QCOMPARE(r.widget<QDial>("dial_setupD_value")->maximum(), 560);
        // 560 is reported after the 760 pulse has opened that rate, so the write expected below
        // can be put down to the pulse changing back to 1520. The page then writes 1200 by itself,
        // with 50 and not with the new maximum of 333.
        QVERIFY(r.report(1200, 560));
        QVERIFY(r.settle());
        QVERIFY(r.report(1201, 1520));
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1200, 50)}, 10000);
        QVERIFY(!r.radio("rb_setupD_560Hz")->isEnabled());
        QCOMPARE(r.widget<QDial>("dial_setupD_value")->maximum(), 333);
    }

    // The rudder limits are written by the direction the controller holds;
    // with none of 1 and -1 nothing is written.
    void rudderLimits_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QList<Request>>("sent");
        // The left limit belongs to 1206 while the direction is 1 and to 1205 while it is -1.
        // Mixing them up would limit the wrong end of the rudder's travel.
        QTest::newRow("normal") << 1 << QList<Request>{writeOf(1206, 101)};
        QTest::newRow("inverted") << -1 << QList<Request>{writeOf(1205, 101)};
        QTest::newRow("none") << 0 << QList<Request>();
    }
    void rudderLimits()
    {
        QFETCH(int, direction);
        QFETCH(QList<Request>, sent);
        Rig &r = rig();
        r.page->update(QVariant(4));
        QVERIFY(r.report(1313, direction));
        QVERIFY(r.settle());
        TQAppButton *left = r.button("ab_setupEF_servo_left");
        emit left->valueChanged(101);
        // The queue is flushed before comparing because the row "none" expects an empty list,
        // which would match at once if a wrong write were still on its way.
        QVERIFY(r.flush());
        QCOMPARE(r.writes(), sent);
        // The rig is shared, so the direction goes back to 1 for the rows and tests that follow.
        QVERIFY(r.report(1313, 1));
    }

    // A swashplate type goes out as the preset of point (2, 6); the seven
    // values it sets are read again.
    void swashPreset()
    {
        Rig &r = rig();
        r.page->update(QVariant(5));
        QVERIFY(r.settle());
        r.radio("rb_setupG_90deg")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.menu('\x04').size(), 1, 10000);
        // The payload reads as command 04, point (2, 6), preset 1, the value carried by the 90
        // degree button.
        QCOMPARE(r.menu('\x04').first().payload, QByteArray::fromHex("04020601"));
        for (quint16 id : {1160, 1170, 1171, 1172, 1180, 1181, 1182})
            QTRY_VERIFY_WITH_TIMEOUT(!r.sent(readOf(id)).isEmpty(), 10000);
        // 1173 follows directly on 1172 but is not set by the preset. Looking for it after the
        // seven reads have arrived shows that the page asks for single ids and not for a whole
        // block.
        QVERIFY(r.sent(readOf(1173)).isEmpty());
    }

    // A preset of steps B to D outside the controller's range writes
    // nothing; dial, value button and group stay on the controller's value
    // and the user is told. One within the range is written and moves the
    // dial.
    void presetOutsideRange_data() { Presets::rows(); }
    void presetOutsideRange() { verifyPresetOutsideRange(); }

    // A write the controller refuses reaches the user: the page shows what
    // the controller holds, not what was clicked.
    void refusedWrite_data()
    {
        refusedWriteColumns();
        // Step B's radio buttons have "setupA" in their names but write the swashplate rate 1100,
        // so the step index 1 and these names do belong together.
        QTest::newRow("B") << 1 << 1100 << "rb_setupA_165Hz" << "rb_setupA_120Hz"
                           << "dial_setupB_value" << "";
    }
    void refusedWrite() { verifyRefusedWrite(); }

    // Bad records, values and presets: nothing written, nothing entered.
    void badInput()
    {
        Rig &r = rig();
        r.page->update(QVariant(5));
        QVERIFY(r.settle());
        // The records run from empty to three bytes without a value, then a cyclic record with one
        // value instead of two, then two long runs of one repeated byte.
        for (const QByteArray &record :
             {QByteArray(), QByteArray::fromHex("21"), QByteArray::fromHex("2102"),
              QByteArray::fromHex("210205"), QByteArray::fromHex("21020c000640"),
              QByteArray(300, '\x21'), QByteArray(300, '\xff')})
            r.page->updateMenuStatus(record);
        for (int value : {INT_MIN, -32768, -9, 32767, INT_MAX})
            for (quint16 id : {1000, 1160, 1310, 1313, 1201, 1170})
                r.page->valueChanged(id, value);
        r.page->definitionChanged(1302, 2000, 700, 1000);
        r.page->updatePreset({3, 6}, 4);
        r.page->update(QVariant(-1));
        // A QVariant that holds "x" converts to 0, which is a valid step. The page must notice the
        // failed conversion, or it would jump to step A; shownStep still being 5 proves that it
        // does.
        r.page->update(QVariant(QStringLiteral("x")));
        QCOMPARE(r.shownStep(), 5);
        for (QButtonGroup *group : r.page->findChildren<QButtonGroup *>()) {
            // J's own buttons carry no value either, so a button without one is nothing unusual in
            // that group.
            if (group->objectName() == QLatin1String("btnGrpSetupTarvoOverviewJ"))
                continue;
            // The stray button has no "value" property, which toInt() would read as 0. A handler
            // that does not check for this would write 0 to the group's parameter. The button
            // lives on the stack and is taken out of the group before it goes.
            QRadioButton stray;
            group->addButton(&stray);
            stray.click();
            group->removeButton(&stray);
        }
        QVERIFY(r.flush());
        QVERIFY(r.writes().isEmpty());
        QVERIFY(r.menuRequests().isEmpty());
        // The page was fed values the controller does not hold. Reporting the controller's real
        // ones brings both back in line before the next test uses the same rig.
        for (quint16 id : {1000, 1160, 1310, 1313, 1201, 1170})
            QVERIFY(r.report(id, r.bench.device.parameter(id).value));
    }

    // Hidden inside a setup point: one exit request.
    void leavingHidden()
    {
        Rig &r = rig();
        r.page->update(QVariant(6));
        QVERIFY(r.at(2, 7));
        // The enter request for point 7 is cleared away, so that what follows is what hiding the
        // page sends. The second hide() finds the page already hidden and must not add another
        // exit.
        r.bench.device.clearRequests();
        r.page->hide();
        r.page->hide();
        QTRY_COMPARE_WITH_TIMEOUT(r.sent(exitRequest()).size(), 1, 10000);
        // Puts the shared page back on a step outside the menu, visible again.
        r.page->show();
        r.page->update(QVariant(0));
    }

    void closeRig() { dropRig(); }

    // The helicopter edition ------------------------------------------------------

    void coraxForm()
    {
        CoraxT7v50Wizard w(nullptr);
        QCOMPARE(w.objectName(), QStringLiteral("CoraxT7v50WizardWidget"));
        QCOMPARE(w.size(), QSize(331, 572));
        auto *pages = w.findChild<QStackedWidget *>("stackedWidget");
        QCOMPARE(pages->count(), 4);
        // Here the index no longer gives the menu point: steps 0 to 3 stand for points 5, 7, 10
        // and 12.
        const char *const names[4] = {"setupEF", "setupH", "setupK", "setupM"};
        const char *const points[4] = {"E & F", "H", "K", "M"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(pages->widget(i)->objectName(), QLatin1String(names[i]));
            QCOMPARE(pages->widget(i)->property("menu_point").toString(), QLatin1String(points[i]));
        }
        QCOMPARE(w.menuLayers->rowCount(), 4);
        // Without these widgets, the record for point 9 and the preset sent below have nothing to
        // act on. They must pass without the page reaching for buttons that exist on the 5.x page
        // alone.
        QVERIFY(w.findChildren<QButtonGroup *>().isEmpty());
        QVERIFY(w.findChildren<QRadioButton *>().isEmpty());
        // Point 9 and presets change nothing; the sticks show as on the 5.x page.
        w.show();
        w.updateMenuStatus(QByteArray::fromHex("210209ff"));
        w.updatePreset({2, 6}, 2);
        w.updateMenuStatus(QByteArray::fromHex("21020a000640"));
        QCOMPARE(w.findChild<QSlider *>("sldr_collective")->value(), 1600);
        QCOMPARE(w.findChild<QLabel *>("label_40")->text(), QStringLiteral("OK"));
        // Five bytes hold half a value, so the slider keeps the 1600 of the complete record
        // before.
        w.updateMenuStatus(QByteArray::fromHex("21020a0006"));
        QCOMPARE(w.findChild<QSlider *>("sldr_collective")->value(), 1600);
        QSignalSpy back(&w, &VelkorView::backToOverview);
        w.findChild<QPushButton *>("btnExitWizard")->click();
        QCOMPARE(back.count(), 1);
    }

    // The device's first initialisation sent nothing; the window's opening
    // entered point 5. Steps enter 7, 10 and 12, never leaving the menu;
    // opening the page again on step K leads back to E & F and point 5.
    void coraxSteps()
    {
        CoraxRig r;
        QVERIFY(r.app);
        QVERIFY(r.page);
        QCOMPARE(r.app->metaObject()->className(), "CoraxT7v50App");
        QVERIFY(r.at(2, 5));
        QTRY_COMPARE_WITH_TIMEOUT(r.menu('\x00'), QList<Request>{enterOf(2, 5)}, 10000);
        QVERIFY(r.settle());
        // Each of the four steps has a menu point, so the page moves from point to point and the
        // exact list below leaves no room for an exit between them.
        for (int step : {1, 2, 3})
            r.page->update(QVariant(step));
        QVERIFY(r.flush());
        QCOMPARE(r.menuRequests(),
                 (QList<Request>{enterOf(2, 7), enterOf(2, 10), enterOf(2, 12)}));
        r.page->update(QVariant(2));
        QVERIFY(r.settle());
        // init followed by update(0) is how the window opens the page. Coming from step K, the two
        // calls together must enter point 5 once, not once each.
        r.page->init();
        r.page->update(QVariant(0));
        QCOMPARE(r.shownStep(), 0);
        QVERIFY(r.flush());
        QCOMPARE(r.menuRequests(), QList<Request>{enterOf(2, 5)});
        // Again on step E & F: init itself enters point 5 once more.
        QVERIFY(r.settle());
        // The page already shows step 0, so update(0) alone would send nothing. The controller
        // still has to be led into point 5, which is why init must do it here.
        r.page->init();
        r.page->update(QVariant(0));
        QVERIFY(r.flush());
        QCOMPARE(r.menuRequests(), QList<Request>{enterOf(2, 5)});
        // A later initialisation of the device while another page is open
        // sends nothing.
        r.page->removeFocus();
        QVERIFY(r.settle());
        r.page->init();
        QVERIFY(r.flush());
        QVERIFY(r.menu('\x00').isEmpty());

        // The rudder limits by the direction the controller holds; a
        // reported -1 loads left from 1205 and right from 1206.
        r.page->setFocus();
        QVERIFY(r.report(1313, -1));
        QTRY_COMPARE_WITH_TIMEOUT(r.button("ab_setupEF_servo_left")->getValue(), r.held(1205),
                                  10000);
        QCOMPARE(r.button("ab_setupEF_servo_right")->getValue(), r.held(1206));
        QVERIFY(r.settle());
        emit r.button("ab_setupEF_servo_left")->valueChanged(99);
        // The button belongs to step H while E & F is shown; its value is written all the same.
        emit r.button("ab_setupH_ch2")->valueChanged(5);
        QVERIFY(r.flush());
        QCOMPARE(r.writes(), (QList<Request>{writeOf(1205, 99), writeOf(1121, 5)}));
        // The rudder pulse is not this page's: no rate correction.
        QVERIFY(r.report(1200, 560));
        // The same two reports make the 5.x page write 50 to 1200, as rudderRate shows. Here the
        // list of writes must stay empty.
        QVERIFY(r.settle());
        QVERIFY(r.report(1201, 1520));
        QVERIFY(r.flush());
        QVERIFY(r.writes().isEmpty());
    }

    // The newer line's page keeps its texts in English under German; the
    // 5.x page translates them. On the demo port the orientation steps at
    // once.
    void newerLineUnderGerman()
    {
        TQDummyPort demoPort(nullptr);
        TQCOMPort port(QStringLiteral("/nonexistent/tty"), nullptr);
        TestOrchestrator orchestrator;
        FennicPlugin plugin;
        orchestrator.addPlugin(&plugin);
        // The German texts are loaded before either device is built, so both build their pages
        // under the same language and the difference in their labels comes from the pages
        // themselves.
        plugin.loadTranslators(QLocale(QLocale::German));
        {
            // The inner block destroys both devices before the language changes back, and before
            // the plugin and ports they point to.
            FennicV58App demo(&plugin, VelkorDevice::demoName(), &demoPort, 0, false, false,
                              QIcon());
            Fennicv50App v50(&plugin, QStringLiteral("Fennic"), &port, 0, false, false, QIcon());
            v50.makeRemainingPages();
            auto *newer = devicePage<FennicV58Wizard>(&demo);
            auto *older = devicePage<Fennicv50Wizard>(&v50);
            QVERIFY(newer);
            QVERIFY(older);
            QCOMPARE(newer->objectName(), QStringLiteral("FennicV58WizardWidget"));
            QCOMPARE(child<QLabel>(newer, "lbl_setupA_topic")->text(),
                     QStringLiteral("Device orientation"));
            // Compared against the English text and not a German one, so the translation can be
            // reworded without breaking the test.
            QVERIFY(child<QLabel>(older, "lbl_setupA_topic")->text()
                    != QLatin1String("Device orientation"));
            // 0x0065 is 101, just past the centre threshold, so the right side must ask for more
            // while the left keeps its plain label.
            newer->updateMenuStatus(QByteArray::fromHex("210205000065"));
            QCOMPARE(child<QLabel>(newer, "lbl_moveRudderToRight")->text(),
                     QStringLiteral("Increase!"));
            QCOMPARE(child<QLabel>(newer, "lbl_moveRudderToLeft")->text(), QStringLiteral("left"));
            older->updateMenuStatus(QByteArray::fromHex("210205000065"));
            QVERIFY(child<QLabel>(older, "lbl_moveRudderToRight")->text()
                    != QLatin1String("Increase!"));
            newer->show();
            auto *text = child<QLabel>(newer, "lbl_setupA_deviceOrientation_text");
            const QString before = text->text();
            child<QPushButton>(newer, "pb_setupA_plus")->click();
            QVERIFY(text->text() != before);
            // The LED is named in the odd orientations 1, 3, 5 and 7. Starting from horizontal,
            // which is 0, one step up gives 1, "vertical, LED up".
            QVERIFY(text->text().contains(QLatin1String("LED")));
            newer->hide();
        }
        // Translators act on the whole application, so English is put back for whatever runs
        // afterwards.
        plugin.loadTranslators(QLocale(QLocale::English));
    }
};

// The class has Q_OBJECT but is declared in a source file, so its generated moc code has to be
// included at the end, after the class is known.
VELKOR_TEST_MAIN(TestFennicWizard)
#include "tst_fennicwizard.moc"
