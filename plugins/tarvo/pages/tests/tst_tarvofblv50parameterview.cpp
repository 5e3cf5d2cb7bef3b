/*
 * Drives the TarvoFblv50ParameterView page against a simulated controller and compares what the
 * page shows with the requests that reach the simulator. One shared rig holds page, connection and
 * device; most tests put a parameter into the device with report(), act on a widget or call a slot
 * of the page, and then look at the widgets and the request log. Because the rig is shared, the
 * current step, the bank switch and the held values carry over from one test to the next, so tests
 * set or restore what they depend on. Checks that nothing was sent usually wait for passBarrier()
 * first, and the test that silences the controller runs after the others that use the shared rig.
 * Three tests build a page or rig of their own, without a device or without banks.
 */
#include "pagetestsupport.h"

#include <Tarvo/tarvofblv50parameterview.h>
#include <Tarvo/tarvoprotocol.h>

#include <velkortest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QMetaMethod>
#include <QStackedWidget>

#include <functional>
#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

namespace {

using Request = TarvoSimulator::Request;
using View = TarvoFblv50ParameterView;
using Rig = ParameterPageRig<View>;


// Object names of the five "?" buttons. help() uses the entry at index 4 as its toggle, and the
// index of pb_help_style_1, 1, is the "Point" value it restores there, so the order matters.
const char *const HelpButtons[] = {"pb_help_quicktrim", "pb_help_style_1",
                                   "pb_help_parameters_bank1", "pb_help_attitudecontrol_bank1",
                                   "pb_help_gains_bank1"};
// Labels that the "?" buttons show or hide, looked up by object name.
const char *const HelpTexts[] = {"lbl_infotext_quicktrim", "lbl_infotext_style_bank_1",
                                 "lbl_infotext_parameters_bank1",
                                 "lbl_infotext_attitudecontrol_bank1", "lbl_infotext_gains_bank1"};

// The menu requests of the log other than the status polls.
QList<Request> menuRequests(const TarvoSimulator &device)
{
    // Status polls are dropped so that exact comparisons of the list do not depend on how many of
    // them happened to be logged.
    QList<Request> menu;
    for (const Request &request : device.requests(CommandMenu)) {
        // The first payload byte tells the kind of menu request. at(0) needs a payload of at least
        // one byte.
        if (request.payload.at(0) != MenuStatusPoll)
            menu << request;
    }
    return menu;
}

} // namespace

// The parameter page of firmware 5.1 on a simulated 5.1 controller with
// parameter banks, over a pseudo-terminal.
class TestTarvoFblv50ParameterView : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig> m_rig;

    // Puts the shared page into a known bank state. Tests call it at their start because an
    // earlier test or data row may have left the switch the other way.
    void setBankSwitching(bool on)
    {
        // The braces hold minimum, maximum, default and value, in this order. Bit 0x04 of
        // parameter 2500 is the bank switch: 0x05 has it set and 0x01 has it clear, while bit 0x01
        // stays set in both.
        QVERIFY(m_rig->report(2500, {0, 255, 0, on ? 0x05 : 0x01}));
        QCOMPARE(m_rig->widget<QCheckBox>("cb_parameterGains_bankswitchActive")->isChecked(), on);
    }

private slots:
    void initTestCase()
    {
        // Set before the rig is built, so that the connection the rig sets up can already run with
        // them.
        TarvoTestBench::useShortTimeouts();
        m_rig = std::make_unique<Rig>(FeatureProEdition | FeatureTailMotor, 1);
        // The tests below use the page without a null check, so a rig without one has to stop the
        // run here.
        QVERIFY(m_rig->page);
    }
    void cleanupTestCase() { m_rig.reset(); }

    // Thirteen entries, rebuilt on every announcement, named by the titles.
    void menuWithBanks() { verifyMenuWithBanks(*m_rig); }

    // The form as built: the stacks on their first pages, the counters,
    // the help texts hidden, values and ranges from the controller.
    void formAndValues()
    {
        Rig &r = *m_rig;
        // One page for the quick trims and four for each of three banks: 1 + 3 * 4 = 13. The gains
        // page of bank b is therefore step 4 * b, which gives 4, 8 and 12.
        QCOMPARE(r.widget<QStackedWidget>("stackedWidget")->count(), 13);
        QVERIFY(r.widget<QWidget>("parameters1") && r.widget<QWidget>("parameter2")
                && r.widget<QWidget>("parameter3"));
        QCOMPARE(r.widget<QButtonGroup>("btnGrpParameters_help")->buttons().size(), 5);
        for (const char *name : HelpTexts)
            QVERIFY(r.label(name)->isHidden());
        QCOMPARE(r.button("ab_parametersQuickTrim_rudder")->getValue(), 5);
        // Hover pitch is kept in tenths and shown in whole units with the fraction cut off, so a
        // held 45 shows as 4.
        QCOMPARE(r.button("ab_parameterAttCtrl_rescuePitch_bank_1")->getValue(), 4);
        QCOMPARE(r.button("ab_parameterAttCtrl_boostPitch_bank_2")->getValue(), 8);
        QCOMPARE(r.button("ab_parameterGains_gyroDynamic_bank_2")->getValue(), 24);
        // The 5.1 default labels.
        QCOMPARE(r.label("label_32")->text(), QStringLiteral("Speed flight stability (50)"));
        QCOMPARE(r.label("label_52")->text(), QStringLiteral("Cyclic dynamic (50)"));
        // The number in parentheses is the default, not the current value. It goes through the
        // same division by ten, so 45 gives "(4)".
        QCOMPARE(r.label("label_8")->text(), QStringLiteral("Hover pitch (4)"));
        QCOMPARE(r.label("label_13")->text(), QStringLiteral("Hover pitch (4)"));
        QCOMPARE(r.label("label_107")->text(), QStringLiteral("Maximum tilt in Angular mode (45)"));
        QCOMPARE(r.label("label_118")->text(), QStringLiteral("Tail gyro dynamic (20)"));
        QCOMPARE(r.label("label_119")->text(), QStringLiteral("ZezeduzoRaverov gain (50)"));
        QCOMPARE(r.label("label_90")->text(), QStringLiteral("Collective"));
        QCOMPARE(r.widget<QRadioButton>("rb_clockwiseRotor_bank_1")->isChecked(), true);
        // Filling the form sets many widgets from code. None of that may go back to the controller
        // as a write.
        QVERIFY(r.writes().isEmpty());
    }

    // Next and Previous by the page's signals, with and without bank
    // switching; an entry beyond the pages changes nothing.
    void steps_data()
    {
        // The columns are the bank switch, the step asked for, the page shown afterwards, whether
        // the page reports its buttons at all, and the states it reports for Previous and Next.
        QTest::addColumn<bool>("switching");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::newRow("quick trim") << false << 0 << 0 << true << false << true;
        QTest::newRow("bank 1 attitude") << false << 3 << 3 << true << true << true;
        QTest::newRow("bank 1 gains, off") << false << 4 << 4 << true << true << false;
        // Step 6 belongs to bank 2. With switching off it can still be shown when asked for
        // directly, but Next stays off because the walk ends at step 4.
        QTest::newRow("bank 2 picked, off") << false << 6 << 6 << true << true << false;
        QTest::newRow("bank 1 gains, on") << true << 4 << 4 << true << true << true;
        // Leaves the page on step 12, which the three rows after it rely on: they expect 12 to
        // stay shown when the step asked for is out of range. Rows added in between must end on 12
        // too.
        QTest::newRow("bank 3 gains, on") << true << 12 << 12 << true << true << false;
        QTest::newRow("beyond") << true << 13 << 12 << false << false << false;
        QTest::newRow("far beyond") << true << 1000 << 12 << false << false << false;
        QTest::newRow("negative") << true << -1 << 12 << false << false << false;
    }

    void steps()
    {
        QFETCH(bool, switching);
        QFETCH(int, step);
        QFETCH(int, shown);
        QFETCH(bool, reported);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        Rig &r = *m_rig;
        // Done before the spies exist, so that signals caused by the reported switch are not
        // counted as signals of update().
        setBankSwitching(switching);
        QSignalSpy nextSpy(r.page.data(), &VelkorView::nextButtonVisible);
        QSignalSpy previousSpy(r.page.data(), &VelkorView::previousButtonVisible);
        QSignalSpy layers(r.page.data(), &VelkorView::menuLayerUpdated);
        // The step arrives as a QVariant holding an int. Going to a step beyond 12 or below 0
        // keeps the page and sends no button signals.
        r.page->update(QVariant(step));
        QCOMPARE(r.shownPage(), shown);
        QCOMPARE(nextSpy.isEmpty(), !reported);
        if (reported) {
            // The last emission is compared, since what counts is the state the buttons end up in;
            // earlier ones in the same call do no harm.
            QCOMPARE(nextSpy.takeLast().at(0).toBool(), next);
            QCOMPARE(previousSpy.takeLast().at(0).toBool(), previous);
        }
        // nextStep() asks for a move through menuLayerUpdated. The page shown stays as it is here,
        // so the call of previousStep() below starts from the same step.
        r.page->nextStep();
        // The last reachable step is 12 with switching on and 4 with it off. On step 3 with it off
        // 3 < 4 holds and layer 4 is asked for; on step 6 with it off 6 < 4 fails and no signal
        // comes.
        const bool goesOn = shown < (switching ? 12 : 4);
        QCOMPARE(layers.size(), goesOn ? 1 : 0);
        // takeFirst() also empties the spy, so the count after previousStep() starts from zero
        // whether or not Next sent a signal.
        if (goesOn)
            QCOMPARE(layers.takeFirst().at(0).toInt(), shown + 1);
        r.page->previousStep();
        QCOMPARE(layers.size(), shown > 0 ? 1 : 0);
    }

    // Each ">>" leafs through its inner stack, wrapping, with its counter.
    void innerPages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("stack");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("pages");
        // One row for the quick trims and four for each bank, 13 in total, the same number of ">>"
        // buttons that everyWidgetBound() counts. The parameters stack has three pages in bank 1
        // but two in banks 2 and 3.
        const struct
        {
            const char *button, *stack, *counter;
            int pages;
        } rows[] = {
            {"pb_quicktrim_next", "stk_quicktrim", "lbl_quicktrim_next", 2},
            {"pb_style_next_1", "stk_controlstyle_bank1", "lbl_style_next_1", 3},
            {"pb_parameters1_next", "stk_parameters_bank1", "lbl_parameters1_next", 3},
            {"pb_parameterAttCtrl_next_bank_1", "stk_attitudecontrol_bank1", "lbl_parameterAttCtrl_next_bank_1", 3},
            {"pb_gains_next_bank_1", "stk_gains_bank1", "lbl_gains_next_bank_1", 3},
            {"pb_style_next_2", "stk_controlstyle_bank2", "lbl_style_next_2", 3},
            {"pb_parameters2_next", "stk_parameters_bank2", "lbl_parameters2_next", 2},
            {"pb_parameterAttCtrl_next_bank_2", "stk_attitudecontrol_bank2", "lbl_parameterAttCtrl_next_bank_2", 3},
            {"pb_gains_next_bank_2", "stk_gains_bank2", "lbl_gains_next_bank_2", 3},
            {"pb_style_next_3", "stk_controlstyle_bank3", "lbl_style_next_3", 3},
            {"pb_parameters3_next", "stk_parameters_bank3", "lbl_parameters3_next", 2},
            {"pb_parameterAttCtrl_next_bank_3", "stk_attitudecontrol_bank3", "lbl_parameterAttCtrl_next_bank_3", 3},
            {"pb_gains_next_bank_3", "stk_gains_bank3", "lbl_gains_next_bank_3", 3},
        };
        for (const auto &row : rows)
            QTest::newRow(row.button) << row.button << row.stack << row.counter << row.pages;
    }

    void innerPages()
    {
        QFETCH(QString, button);
        QFETCH(QString, stack);
        QFETCH(QString, counter);
        QFETCH(int, pages);
        Rig &r = *m_rig;
        auto *next = r.page->findChild<QPushButton *>(button);
        auto *inner = r.page->findChild<QStackedWidget *>(stack);
        QLabel *count = r.page->findChild<QLabel *>(counter);
        QVERIFY(next && inner && count);
        QCOMPARE(next->text(), QStringLiteral(">>"));
        QCOMPARE(inner->count(), pages);
        // Holds only if earlier tests left the stack on its first page. The loop below ends there
        // again, and badInput() sets its stack back for the same reason.
        QCOMPARE(inner->currentIndex(), 0);
        QCOMPARE(count->text(), QStringLiteral("1/%1").arg(pages));
        // As many clicks as pages make one full round. With 3 pages the index goes 1, 2, 0 and the
        // counter "2/3", "3/3", "1/3".
        for (int click = 1; click <= pages; ++click) {
            next->click();
            QCOMPARE(inner->currentIndex(), click % pages);
            QCOMPARE(count->text(), QStringLiteral("%1/%2").arg(click % pages + 1).arg(pages));
        }
    }

    // All five help texts shown and hidden together, also off screen;
    // a "?" naming none of them does nothing.
    void help()
    {
        Rig &r = *m_rig;
        // Uses isHidden() rather than isVisible(): it tells whether the label itself was hidden,
        // whatever the state of its parents. Labels on stack pages that are not current, or on a
        // hidden page, can therefore be checked as well.
        auto allHidden = [&](bool hidden) {
            for (const char *name : HelpTexts) {
                if (r.label(name)->isHidden() != hidden)
                    return false;
            }
            return true;
        };
        // Starts with the texts hidden. Each round shows them with one button and hides them with
        // the one at index 4, so the buttons share a single state. In the last round both clicks
        // go to the same button.
        for (const char *name : HelpButtons) {
            r.widget<QPushButton>(name)->click();
            QVERIFY(allHidden(false));
            r.widget<QPushButton>(HelpButtons[4])->click();
            QVERIFY(allHidden(true));
        }
        r.page->hide();
        r.widget<QPushButton>("pb_help_gains_bank1")->click();
        QVERIFY(allHidden(false));
        r.page->show();
        r.widget<QPushButton>("pb_help_quicktrim")->click();
        QVERIFY(allHidden(true));
        auto *help = r.widget<QPushButton>("pb_help_style_1");
        // The button carries its number in the dynamic property "Point". Tried here are a missing
        // value (an invalid QVariant removes the property), 5 as the first number past the five
        // entries, a text that is no number, and a negative number.
        for (const QVariant &point : {QVariant(), QVariant(5u), QVariant(QStringLiteral("x")), QVariant(-1)}) {
            help->setProperty("Point", point);
            help->click();
            QVERIFY(allHidden(true));
        }
        // Puts back the number the button needs, because the page is shared with the tests that
        // follow.
        help->setProperty("Point", 1u);
        QVERIFY(r.label("lbl_infotext_gains_bank1")->text().contains(
            QStringLiteral("/index.php/Manuals:TarvoFblV5:Gains/en?setlang=en")));
    }

    // The writes of the page as the controller receives them.
    void writes_data()
    {
        QTest::addColumn<quint16>("id");
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("next");   // nextButtonVisible, -1: none
        // Lock thrust is a choice of the bailout with collective (mode 3).
        QTest::newRow("level before turn 4 -> 36")
            << quint16(10402) << 4 << "cb_parameterAttCtrl_collectiveLock_bank_1" << 36 << -1;
        QTest::newRow("and back 36 -> 4")
            << quint16(10402) << 36 << "cb_parameterAttCtrl_collectiveLock_bank_1" << 4 << -1;
        // Bit 0x40 is added to 0x81, which gives 0xC1. Bits 0x80 and 0x01 must come through
        // unchanged, as the whole word is written back.
        QTest::newRow("unshown bits kept 0x81 -> 0xC1")
            << quint16(11402) << 0x81 << "cb_parameterAttCtrl_uprightLock_bank_2" << 0xC1 << -1;
        // Bit 0x04 again: 0x13 | 0x04 = 0x17. The click also has to report the state of Next at
        // once, because the switch decides how far the steps go.
        QTest::newRow("bank switch on 0x13 -> 0x17")
            << quint16(2500) << 0x13 << "cb_parameterGains_bankswitchActive" << 0x17 << 1;
        QTest::newRow("bank switch off 0x17 -> 0x13")
            << quint16(2500) << 0x17 << "cb_parameterGains_bankswitchActive" << 0x13 << 0;
        // The button is already checked when it is clicked. The group still reports the click, so
        // the same mode 2 is written once more.
        QTest::newRow("mode again") << quint16(12401) << 2 << "rb_attCtrlMode_rescue_bank_3" << 2 << -1;
        // The two directions are stored as 1 and -1, so the write has to carry a negative number
        // correctly.
        QTest::newRow("rotor") << quint16(1002) << 1 << "rb_counterclockwiseRotor_bank_1" << -1 << -1;
    }

    void writes()
    {
        QFETCH(quint16, id);
        QFETCH(int, held);
        QFETCH(QString, widget);
        QFETCH(int, written);
        QFETCH(int, next);
        Rig &r = *m_rig;
        setBankSwitching(true);
        // Matches the feature words 10402 and 11402, whose bank's mode has the id one lower. Mode
        // 3 enables the boxes concerned; click() on a disabled button does nothing, and the wait
        // for a write would run out.
        if (id % 1000 == 402)
            QVERIFY(r.report(quint16(id - 1), {0, 5, 0, 3}));
        // Takes over the device's own range and default and replaces just the value, so the report
        // changes nothing else about the parameter.
        TarvoSimulator::Parameter p = r.bench.device.parameter(id);
        p.value = held;
        QVERIFY(r.report(id, p));
        // Cleared after the reports, so that the log holds what the click causes and the exact
        // comparison below can work.
        r.bench.device.clearRequests();
        QSignalSpy nextSpy(r.page.data(), &VelkorView::nextButtonVisible);
        r.page->findChild<QAbstractButton *>(widget)->click();
        // Waits for the request to reach the device. The comparison of the whole list then proves
        // that it is the right write and that no second one came with it.
        QTRY_COMPARE_WITH_TIMEOUT(r.writes().size(), 1, 10000);
        QCOMPARE(r.writes(), QList<Request>{writeOf(id, written)});
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.parameter(id).value, written, 10000);
        if (next >= 0) {
            QVERIFY(!nextSpy.isEmpty());
            // The first emission is taken: the page must answer the click itself with the right
            // state, not correct it later.
            QCOMPARE(nextSpy.first().at(0).toBool(), next == 1);
        }
    }

    // Bursts while held, for the quick trims only.
    void heldTrim()
    {
        verifyHeldTrimUpToBarrier(*m_rig, "ab_parametersQuickTrim_aileron", 1331);
        // A value button of a bank has no burst: held, it writes at its
        // release only.
        Rig &r = *m_rig;
        setBankSwitching(true);
        // Step 4 is the gains page of bank 1. It has to be current so that the simulated mouse
        // press goes to a button that is on screen.
        r.page->update(QVariant(4));
        TQAppButton *gain = r.button("ab_parameterGains_cyclicGain_bank_1");
        r.bench.device.clearRequests();
        QPushButton *plus = gain->findChild<QPushButton *>(QStringLiteral("pb_plus"));
        QTest::mousePress(plus, Qt::LeftButton);
        // Holding "+" counts up by auto-repeat while the event loop runs. Three steps above the
        // value the device holds show that repeating has begun, so the missing writes below mean
        // something.
        QVERIFY(waitUntil([&] { return gain->getValue() >= r.held(10000) + 3; }, 15000));
        QVERIFY(r.writes().isEmpty());
        QTest::mouseRelease(plus, Qt::LeftButton);
        // One write with the final value. getValue() is read again on each try, so the comparison
        // uses the value the button ended on.
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(10000, gain->getValue())}, 10000);
        r.page->update(QVariant(0));
    }

    // Hover pitch in tenths: 5 shown is 50 written; a release that ends
    // on the held value as shown writes nothing.
    void tenths()
    {
        Rig &r = *m_rig;
        setBankSwitching(true);
        QVERIFY(r.report(11410, {-125, 125, 45, 45}));
        TQAppButton *hover = r.button("ab_parameterAttCtrl_rescuePitch_bank_2");
        // Mode 2 enables the hover pitch of bank 2; in mode 0 the button would be disabled and
        // could not be stepped.
        QVERIFY(r.report(11401, {0, 5, 0, 2}));
        QVERIFY(hover->isEnabled());
        QCOMPARE(hover->getValue(), 4);
        r.bench.device.clearRequests();
        step(hover);
        // The held 45 shows as 4, one step makes it 5, and 5 * 10 = 50 is written. The lost half
        // is not added back, so 55 would be wrong.
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.parameter(11410).value, 50, 10000);
        QCOMPARE(r.writes(), QList<Request>{writeOf(11410, 50)});
        // At the top of its range 125 shows as 12: "+" ends there, and
        // 125 is not rewritten as 120.
        QVERIFY(r.report(11410, {-125, 125, 45, 125}));
        QCOMPARE(hover->getValue(), 12);
        r.bench.device.clearRequests();
        step(hover);
        // A write could still be on its way right after the click, so its absence is checked once
        // the barrier has passed. Shown 12 equals 125 / 10 cut off, which is how the page can tell
        // that nothing changed.
        QVERIFY(passBarrier(r.app));
        QVERIFY(r.writes().isEmpty());
        QCOMPARE(r.bench.device.parameter(11410).value, 125);
    }

    // Definitions: ranges (tenths divided) and defaults replaced, never
    // appended; minimum above maximum ignored.
    void definitions_data()
    {
        QTest::addColumn<quint16>("id");
        QTest::addColumn<QList<int>>("definition");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        // Limits and default are divided by ten: 0 to 150 becomes 0 to 15, and 45 becomes 4.
        QTest::newRow("hover pitch") << quint16(10410) << QList<int>{0, 150, 45}
                                     << "ab_parameterAttCtrl_rescuePitch_bank_1" << 0 << 15
                                     << "label_8" << "Hover pitch (4)";
        // Division cuts towards zero for negative numbers as well: -15 gives -1, not -2.
        QTest::newRow("boost pitch") << quint16(11412) << QList<int>{-40, 40, -15}
                                     << "ab_parameterAttCtrl_boostPitch_bank_2" << -4 << 4
                                     << "lbl_parameterAttCtrl_boostPitch_bank_2" << "Pitch (-1)";
        // These values are not in tenths, so 0 to 90 stays as it is, and the label carries no
        // default.
        QTest::newRow("stick style, no label") << quint16(12806) << QList<int>{0, 90, 10}
                                     << "ab_parametersControlStyle_collectiveExpo_bank_3" << 0 << 90
                                     << "label_142" << "Expo";
        QTest::newRow("quick trim, no label") << quint16(1333) << QList<int>{-20, 20, 0}
                                     << "ab_parametersQuickTrim_rudder" << -20 << 20
                                     << "label_69" << "Rudder";
    }

    void definitions()
    {
        QFETCH(quint16, id);
        QFETCH(QList<int>, definition);
        QFETCH(QString, button);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, label);
        QFETCH(QString, text);
        Rig &r = *m_rig;
        TarvoSimulator::Parameter p = r.bench.device.parameter(id);
        p.min = definition.at(0);
        p.max = definition.at(1);
        p.def = definition.at(2);
        // Keeps the held value inside the new range, so that the device does not report a value
        // that contradicts its own limits.
        p.value = qBound(p.min, p.value, p.max);
        r.bench.device.clearRequests();
        QVERIFY(r.report(id, p));
        // Reported a second time on purpose. A label that appended its default instead of
        // replacing it would now read "Hover pitch (4) (4)".
        QVERIFY(r.report(id, p));
        auto *b = r.page->findChild<TQAppButton *>(button);
        QCOMPARE(b->property("value_min").toInt(), min);
        QCOMPARE(b->property("value_max").toInt(), max);
        QCOMPARE(r.page->findChild<QLabel *>(label)->text(), text);
        // A definition whose minimum lies above its maximum is ignored.
        r.page->definitionChanged(id, 50, -50, 0);
        QCOMPARE(b->property("value_min").toInt(), min);
        QCOMPARE(b->property("value_max").toInt(), max);
        QCOMPARE(r.page->findChild<QLabel *>(label)->text(), text);
        // A new range may move the button's limits, but that must not send the held value back as
        // a write.
        QVERIFY(r.writes().isEmpty());
    }

    // What a bank's attitude mode enables.
    void modeTable_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("boost");
        QTest::addColumn<bool>("tilt");
        QTest::addColumn<bool>("lock");
        QTest::addColumn<bool>("level");
        QTest::addColumn<bool>("hover");
        QTest::newRow("bank 1 angular") << 1 << 1 << "rb_attCtrlMode_angular_bank_1" << false << true << false << false << true;
        QTest::newRow("bank 2 bailout with collective") << 2 << 3 << "rb_attCtrlMode_rescuePitch_bank_2" << true << false << true << true << true;
        // An unknown mode leaves the radio button of the previous mode checked. Boost and hover
        // pitch stay usable, while tilt and the two mode-dependent boxes are off.
        QTest::newRow("bank 1 unknown 7") << 1 << 7 << "rb_attCtrlMode_rescuePitch_bank_1" << true << false << false << false << true;
        QTest::newRow("bank 3 off") << 3 << 0 << "rb_attCtrlMode_off_bank_3" << false << false << false << false << false;
        QTest::newRow("bank 3 3D with collective") << 3 << 5 << "rb_attCtrlMode_3DPitch_bank_3" << true << false << true << false << true;
        // A negative mode switches off everything that depends on the mode, just as mode 0 does.
        QTest::newRow("bank 2 negative") << 2 << -3 << "rb_attCtrlMode_3DPitch_bank_3" << false << false << false << false << false;
    }

    void modeTable()
    {
        QFETCH(int, bank);
        QFETCH(int, mode);
        QFETCH(QString, checked);
        QFETCH(bool, boost);
        QFETCH(bool, tilt);
        QFETCH(bool, lock);
        QFETCH(bool, level);
        QFETCH(bool, hover);
        Rig &r = *m_rig;
        setBankSwitching(true);
        // Bank 1 stands on bailout with collective before the unknown mode.
        if (mode == 7)
            QVERIFY(r.report(10401, {0, 5, 0, 3}));
        // Banks lie 1000 ids apart: bank 1 is 10401, bank 2 is 11401 and bank 3 is 12401.
        const quint16 id = quint16(10401 + (bank - 1) * 1000);
        r.bench.device.clearRequests();
        // Goes straight to the page's slot, so odd modes such as 7 or -3 can be tried without
        // storing them in the device.
        r.page->valueChanged(id, mode);
        const QString suffix = QStringLiteral("_bank_%1").arg(bank);
        auto w = [&](const char *name) {
            return r.page->findChild<QWidget *>(QLatin1String(name) + suffix);
        };
        // For a negative mode the radio buttons are left out of the check; that row is about the
        // enabled states.
        if (mode >= 0)
            QVERIFY(r.page->findChild<QRadioButton *>(checked)->isChecked());
        QCOMPARE(w("frm_parameterAttCtrl_boost")->isEnabled(), boost);
        QCOMPARE(w("frm_parameterAttCtrl_tilt")->isEnabled(), tilt);
        QCOMPARE(w("ab_parameterAttCtrl_maxTilt")->isEnabled(), tilt);
        QCOMPARE(w("cb_parameterAttCtrl_collectiveLock")->isEnabled(), lock);
        QCOMPARE(w("cb_parameterAttCtrl_levelBeforeTurn")->isEnabled(), level);
        QVERIFY(w("cb_parameterAttCtrl_uprightLock")->isEnabled());
        // Bank 1's hover pitch stays usable for its test.
        QCOMPARE(w("ab_parameterAttCtrl_rescuePitch")->isEnabled(), bank == 1 || hover);
        QVERIFY(r.writes().isEmpty());
    }

    // "Pro" of bank 3: the preset, then the seven control-style reads.
    void preset()
    {
        Rig &r = *m_rig;
        setBankSwitching(true);
        // Arguments are the menu, the point and the preset. The page does not know them until
        // init() fetches them, so the three waits below prove the loading.
        r.bench.device.setPreset(3, 1, 3);
        r.bench.device.setPreset(3, 22, 1);
        r.bench.device.setPreset(3, 25, 4);
        r.page->init();
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QRadioButton>("radioButton_4")->isChecked(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QRadioButton>("radioButton_6")->isChecked(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QRadioButton>("radioButton_11")->isChecked(), 10000);
        // Other points and values no button carries.
        r.page->updatePreset({2, 1}, 0);
        r.page->updatePreset({3, 2}, 0);
        QVERIFY(r.widget<QRadioButton>("radioButton_4")->isChecked());
        // Point 25 has no button for 9, so its group must end with no button checked instead of
        // keeping a choice that is no longer true.
        r.page->updatePreset({3, 25}, 9);
        QVERIFY(!r.widget<QButtonGroup>("btnGrpParametersB_3")->checkedButton());

        r.bench.device.clearRequests();
        r.widget<QRadioButton>("radioButton_15")->click();
        const QMap<quint16, int> preset = TarvoSimulator::controlStylePreset(3, 2);
        // The last of the seven reads is the one for 12806, so waiting for its button means that
        // the others have been asked for before.
        QTRY_COMPARE_WITH_TIMEOUT(r.button("ab_parametersControlStyle_collectiveExpo_bank_3")->getValue(),
                                  preset.value(12806), 10000);
        QVERIFY(passBarrier(r.app));
        // In the order sent; then the bank's preset as the controller
        // holds it afterwards.
        QList<Request> sent;
        // Goes through the whole log, not just the menu requests, so that the order between menu
        // commands and reads can be compared.
        for (const Request &request : r.bench.device.requests()) {
            if (request.command == CommandReadValue
                || (request.command == CommandMenu && request.payload.at(0) != MenuStatusPoll))
                sent << request;
        }
        // 04 sets and 03 asks for a preset. 03 19 is menu 3, point 25 (0x19), and the final 02 is
        // the preset chosen. The reads have to come after the set command, or they would fetch the
        // values from before it.
        const QList<Request> expected{{CommandMenu, QByteArray::fromHex("04031902")},
                                      readOf(12804), readOf(12802), readOf(12805), readOf(12803),
                                      readOf(12808), readOf(12807), readOf(12806),
                                      {CommandMenu, QByteArray::fromHex("030319")}};
        QCOMPARE(sent, expected);
        QVERIFY(r.writes().isEmpty());
    }

    // The rescue-pitch test: enter (3, 12), exit; it also ends when the page
    // is hidden, loses the focus flag or is initialised. The tilt frame
    // comes back only in the angular mode.
    void rescueTest()
    {
        Rig &r = *m_rig;
        // Starts in mode 2, where the tilt frame is off, so the first exit can show that the test
        // does not enable it by mistake.
        QVERIFY(r.report(10401, {0, 5, 0, 2}));
        r.page->update(QVariant(3));
        auto *test = r.widget<QPushButton>("pb_parameterAttCtrl_rescuePitch_bank_1");
        auto *mode = r.widget<QWidget>("frm_parameterAttCtrl_mode_bank_1");
        auto *features = r.widget<QWidget>("frm_parameterAttCtrl_features_bank_1");
        auto *tilt = r.widget<QWidget>("frm_parameterAttCtrl_tilt_bank_1");
        QSignalSpy block(r.page.data(), &VelkorView::blockCurrentView);
        QCOMPARE(test->text(), QStringLiteral("Test"));
        r.bench.device.clearRequests();

        test->click();
        // The page takes on the new point at once; the device follows later, which is why its side
        // is waited for below.
        QCOMPARE(r.page->currentMenuPoint(), qMakePair(3, 12));
        QCOMPARE(test->text(), QStringLiteral("Exit"));
        QVERIFY(!mode->isEnabled() && !features->isEnabled() && !tilt->isEnabled());
        QVERIFY(r.button("ab_parameterAttCtrl_rescuePitch_bank_1")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.menuPoint(), qMakePair(quint8(3), quint8(12)), 10000);
        // A mode that arrives meanwhile leaves the tilt frame locked.
        r.page->valueChanged(10401, 1);
        QVERIFY(!tilt->isEnabled());
        r.page->valueChanged(10401, 2);
        test->click();
        QCOMPARE(test->text(), QStringLiteral("Test"));
        // On exit the menu falls back to 0 while the point stays at 12.
        QCOMPARE(r.page->currentMenuPoint(), qMakePair(0, 12));
        QVERIFY(mode->isEnabled() && features->isEnabled());
        QVERIFY(!tilt->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(menuRequests(r.bench.device).size(), 2, 10000);
        // Entering sends 00 03 0C, that is menu 3 and point 12 (0x0C). Leaving sends three zero
        // bytes.
        QCOMPARE(menuRequests(r.bench.device),
                 (QList<Request>{{CommandMenu, QByteArray::fromHex("00030C")},
                                 {CommandMenu, QByteArray::fromHex("000000")}}));
        // The page asks its surroundings to block the view on entry and to release it on exit,
        // once each and in this order.
        QCOMPARE(block.size(), 2);
        QCOMPARE(block.at(0).at(0).toBool(), true);
        QCOMPARE(block.at(1).at(0).toBool(), false);

        // In the angular mode the tilt frame comes back with the test's end.
        QVERIFY(r.report(10401, {0, 5, 0, 1}));
        // Three ways to end the test without a second click. The first two put the page back into
        // its former state, so the next round can start from there.
        const std::function<void()> enders[] = {
            [&] { r.page->hide(); r.page->show(); },
            [&] { r.page->setFocus(); r.page->removeFocus(); },
            [&] { r.page->init(); },
        };
        // The device's count includes the exit made above, so it is taken as the base and raised
        // by one per round.
        int exits = r.bench.device.menuExitCount();
        for (const auto &end : enders) {
            test->click();
            QVERIFY(!tilt->isEnabled());
            end();
            QCOMPARE(test->text(), QStringLiteral("Test"));
            QVERIFY(tilt->isEnabled());
            ++exits;
            QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.menuExitCount(), exits, 10000);
        }
        // Nothing further once it has ended.
        r.page->hide();
        r.page->show();
        r.page->init();
        QVERIFY(passBarrier(r.app));
        QCOMPARE(r.bench.device.menuExitCount(), exits);
        r.page->update(QVariant(0));
    }

    // Bad input from the controller and the window: shown as held, nothing
    // written unasked.
    void badInput()
    {
        Rig &r = *m_rig;
        r.bench.device.clearRequests();
        // Remembered so that the trim can be put back after the overflow; formAndValues() checked
        // it against the device, and it should not stay at its limit.
        const int rudder = r.button("ab_parametersQuickTrim_rudder")->getValue();
        // Far above the range. The button must stop at its upper limit, and this correction must
        // not be written to the controller.
        r.page->valueChanged(1333, 100000);
        QCOMPARE(r.button("ab_parametersQuickTrim_rudder")->getValue(),
                 r.button("ab_parametersQuickTrim_rudder")->property("value_max").toInt());
        r.page->valueChanged(1333, rudder);
        r.page->valueChanged(1000, 3);
        // All 16 bits set, far beyond the flags the page knows. Bit 0x04 is among them, so the
        // switch shows as on.
        r.page->valueChanged(2500, 0xFFFF);
        QVERIFY(r.widget<QCheckBox>("cb_parameterGains_bankswitchActive")->isChecked());
        // 0xFFDB has bit 0x40 set and bits 0x20 and 0x04 clear, so the upright box is checked and
        // the level box is not, whatever the other bits say.
        r.page->valueChanged(10402, 0xFFDB);
        QVERIFY(r.widget<QCheckBox>("cb_parameterAttCtrl_uprightLock_bank_1")->isChecked());
        QVERIFY(!r.widget<QCheckBox>("cb_parameterAttCtrl_levelBeforeTurn_bank_1")->isChecked());
        // 0 is neither of the two directions, 1 and -1. The group keeps a button checked.
        r.page->valueChanged(1002, 0);
        QVERIFY(r.widget<QButtonGroup>("btnGrp_rotorRotation")->checkedButton());
        // A status of two bytes and an empty one: both must be taken without a write or a menu
        // request as the answer.
        r.page->updateMenuStatus(QByteArray::fromHex("2103"));
        r.page->updateMenuStatus(QByteArray());
        QVERIFY(passBarrier(r.app));
        QVERIFY(r.writes().isEmpty());
        QVERIFY(menuRequests(r.bench.device).isEmpty());
        // A write the controller refuses comes back as it holds it, and the
        // user is told once.
        QVERIFY(r.report(10821, {0, 100, 50, 57}));
        // The boost button lies on the second inner page, which must be current for the button to
        // be operated.
        r.widget<QStackedWidget>("stk_parameters_bank1")->setCurrentIndex(1);
        TQAppButton *boost = r.button("ab_pitchBoost_bank_1");
        // Answers the message box and records its text. It has to exist before the step, since an
        // open box would otherwise wait for a user.
        TQMessages::Responder user;
        r.bench.device.setRefusedIds({10821});
        step(boost);
        // After the refusal the page reads the parameter again instead of keeping the stepped
        // value, and 57 comes back from the device.
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.readCount(10821), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(boost->getValue(), 57, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(user.texts(), QStringList{RefusedBox}, 10000);
        QVERIFY(passBarrier(r.app));
        // Checked after the barrier, so that a second message for the same refusal would have had
        // time to arrive.
        QCOMPARE(user.messages().size(), 1);
        r.bench.device.setRefusedIds({});
        r.widget<QStackedWidget>("stk_parameters_bank1")->setCurrentIndex(0);
        // The direct slot calls above gave the page words that the device does not hold. These
        // reports bring both sides together again for the tests that follow.
        QVERIFY(r.report(10402, {0, 0xFFFF, 32, 0x24}));
        QVERIFY(r.report(2500, {0, 255, 0, 0x05}));
    }

    // Without the device's word of a read-modify-write parameter (here: no
    // device at all) a click sets the box back and writes nothing.
    void flagsWithoutTheDevicesWord()
    {
        // No device, so no parameter word has been received. A write would have to make up the
        // bits that the box does not show, which is why the click is undone.
        View page(nullptr);
        page.show();
        QSignalSpy next(&page, &VelkorView::nextButtonVisible);
        auto *box = child<QCheckBox>(&page, "cb_parameterGains_bankswitchActive");
        box->click();
        QVERIFY(!box->isChecked());
        auto *feature = child<QCheckBox>(&page, "cb_parameterAttCtrl_uprightLock_bank_1");
        feature->click();
        QVERIFY(!feature->isChecked());
        // The undone click must not announce a changed Next button either.
        QVERIFY(next.isEmpty());
        // The slots the page does not call itself work through the
        // meta-object.
        QVERIFY(QMetaObject::invokeMethod(&page, "enableFrames", Q_ARG(bool, false), Q_ARG(int, 3)));
        QVERIFY(!child<QWidget>(&page, "ab_parameterAttCtrl_maxTilt_bank_3")->isEnabled());
        // Bank 2 must stay untouched when bank 3 is disabled.
        QVERIFY(child<QWidget>(&page, "rb_attCtrlMode_off_bank_2")->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(&page, "enableFrames", Q_ARG(bool, false), Q_ARG(int, 2)));
        // The mode choice itself stays usable while the frames are off; otherwise the user could
        // not leave the mode that disabled them.
        QVERIFY(child<QWidget>(&page, "rb_attCtrlMode_off_bank_2")->isEnabled());
        QVERIFY(!child<QWidget>(&page, "label_14")->isEnabled());
        // 4 is no bank. The call just has to be accepted and return.
        QVERIFY(QMetaObject::invokeMethod(&page, "enableFrames", Q_ARG(bool, false), Q_ARG(int, 4)));
        QVERIFY(QMetaObject::invokeMethod(&page, "enableAttitudeBoost", Q_ARG(bool, false), Q_ARG(int, 1)));
        QVERIFY(!child<QWidget>(&page, "frm_parameterAttCtrl_boost_bank_1")->isEnabled());
    }

    // Every value button reaches its slot by name; only the six quick
    // trims have a slot for the held signal. Every group and ">>" too.
    // (A page of its own: whether a signal reaches the page is asked by
    // disconnecting it.)
    void everyWidgetBound()
    {
        View page(nullptr);
        const auto bound = [&page](QObject *sender, const QMetaMethod &signal) {
            // disconnect() returns true if there was a connection to break; the empty QMetaMethod
            // stands for whichever slot of the page it led to. Asking therefore cuts the
            // connection, and a second question about the same signal would get false.
            return QObject::disconnect(sender, signal, &page, QMetaMethod());
        };
        // valueChanged has two overloads, and the cast picks the one with a single int. The other
        // one, with the extra bool, is the held signal.
        const QMetaMethod plain = QMetaMethod::fromSignal(
            static_cast<void (TQAppButton::*)(int)>(&TQAppButton::valueChanged));
        const QMetaMethod held = QMetaMethod::fromSignal(
            static_cast<void (TQAppButton::*)(int, bool)>(&TQAppButton::valueChanged));
        const QList<TQAppButton *> buttons = page.findChildren<TQAppButton *>();
        QCOMPARE(buttons.size(), 73);
        int bursts = 0;
        for (TQAppButton *button : buttons) {
            QVERIFY2(bound(button, plain), qPrintable(button->objectName()));
            // A plain condition, not a check, because most value buttons rightly have no slot for
            // this signal. Those that have one are counted and must be quick trims.
            if (bound(button, held)) {
                ++bursts;
                QVERIFY2(button->objectName().startsWith(QLatin1String("ab_parametersQuickTrim_")),
                         qPrintable(button->objectName()));
            }
        }
        QCOMPARE(bursts, 6);
        const QMetaMethod clicked = QMetaMethod::fromSignal(
            static_cast<void (QButtonGroup::*)(QAbstractButton *)>(&QButtonGroup::buttonClicked));
        const QList<QButtonGroup *> groups = page.findChildren<QButtonGroup *>();
        // A fixed count: a group added to the form or lost from it shows up here, even if the ones
        // found are connected.
        QCOMPARE(groups.size(), 11);
        for (QButtonGroup *group : groups)
            QVERIFY2(bound(group, clicked), qPrintable(group->objectName()));
        const QMetaMethod pressed = QMetaMethod::fromSignal(&QAbstractButton::clicked);
        int nexts = 0;
        for (QPushButton *button : page.findChildren<QPushButton *>()) {
            // Picked by their text, so a new ">>" button is included without being listed by name.
            // The count of 13 must then be raised along with the rows of innerPages_data().
            if (button->text() == QLatin1String(">>")) {
                ++nexts;
                QVERIFY2(bound(button, pressed), qPrintable(button->objectName()));
            }
        }
        QCOMPARE(nexts, 13);
    }

    // The controller falls silent while the rescue-pitch test runs.
    void controllerStopsAnswering()
    {
        Rig &r = *m_rig;
        r.page->update(QVariant(3));
        // The device stays silent from here on and the shared rig is not repaired, so tests that
        // need an answering controller belong before this one.
        r.bench.device.setMode(TarvoSimulator::Silent);
        auto *test = r.widget<QPushButton>("pb_parameterAttCtrl_rescuePitch_bank_1");
        test->click();
        step(r.button("ab_parameterAttCtrl_rescuePitch_bank_1"));
        // Leaving the test works on the page alone: the button reads "Test" again without waiting
        // for the device to confirm.
        test->click();
        QCOMPARE(test->text(), QStringLiteral("Test"));
        // The connection may be marked as lost or its object may be gone by then, so both count as
        // the expected end.
        QTRY_VERIFY_WITH_TIMEOUT(!r.app || r.app->state() != VelkorDevice::Connected, 30000);
        // The page can disappear together with the connection. If it is still there, using it
        // without a controller must do no harm.
        if (r.page) {
            step(r.button("ab_parameterGains_gyroGain_bank_1"));
            r.page->update(QVariant(4));
        }
    }

    // A 5.1 controller without banks: three entries, no artificial horizon.
    void withoutBanks()
    {
        // A local rig with other features, independent of the shared one, whose controller no
        // longer answers by now.
        Rig r(FeatureTelemetry | FeatureGovernor, 1);
        verifyWithoutBanks(r);
    }
};

// The moc file is included after it because the class with Q_OBJECT is defined in this source file
// and not in a header.
VELKOR_TEST_MAIN(TestTarvoFblv50ParameterView)
#include "tst_tarvofblv50parameterview.moc"
