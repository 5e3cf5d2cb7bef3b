/*
 * Runs the parameter pages of two controller editions against a simulated controller, and a third
 * edition's page on a dummy port. Data goes both ways: a test has the simulator report a parameter
 * and looks at the widgets, or works a widget and compares the requests the simulator recorded.
 * Requests travel with a delay, so their effects are awaited with the QTRY macros. The tests up to
 * withoutBanks share one page and one simulator, so what one of them leaves behind is the start of
 * the next, and several put values back at their end.
 */
#include "fennictestbench.h"
#include "pagetestsupport.h"

#include <Fennic/fennicapp.h>
#include <Fennic/fennicparameterview.h>

#include <velkortest.h>

#include <TQCom/tqdummyport.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStackedWidget>

#include <memory>
#include <type_traits>

using namespace PageTest;

namespace {

using Request = TarvoSimulator::Request;

// A simulated Fennic controller with the parameter page of its edition
// (the 5.x line, or the helicopter edition with firmware 2005.1.6), shown
// on its own as the window shows it.
template <typename Page>
struct PageRig : PageRigBase<Page, FennicTestBench>
{
    // Everything is set on the simulator before open(), so that the page meets these values, this
    // firmware and this feature word when it first reads the controller. Tests that compare with
    // fixed numbers, such as a boost pitch of -1, count on them.
    explicit PageRig(quint16 features)
    {
        // The base class depends on the template parameter, so its members are found only through
        // this->.
        TarvoSimulator &device = this->bench.device;
        if (std::is_same<Page, CoraxT7v50ParameterView>::value)
            device.setFirmware(2005, 1, 6);
        device.setFeatureWord(features);
        // Hover pitch and boost pitch in tenths, signed.
        for (int bank = 1; bank <= 3; ++bank) {
            // The braces hold minimum, maximum, default and value. bankId puts the bank into the
            // thousands: 410 becomes 10410 for bank 1, 11410 for bank 2 and 12410 for bank 3. The
            // values 46, 47 and 48 differ per bank but all show as 4.
            device.setParameter(FennicParameterView::bankId(bank, 410), {-35, 125, 55, 45 + bank});
            device.setParameter(FennicParameterView::bankId(bank, 412), {-100, 100, -15, -15});
            device.setParameter(FennicParameterView::bankId(bank, 401), {0, 5, 0, 2});
            // 0x64 is 0x40 (upright lock), 0x20 (collective lock) and 0x04 (level before turn)
            // together, so a fresh page has all three boxes checked.
            device.setParameter(FennicParameterView::bankId(bank, 402), {0, 255, 0, 0x64});
        }
        // 0x14 joins 0x04, which turns bank switching on, with 0x10, which shows the throttle mix
        // as long as 0x04 is set too.
        device.setParameter(2500, {0, 255, 0, 0x14});
        device.setParameter(1002, {-1, 1, 1, 1});
        this->open(440, 780);
    }
    // Closes the page while the base part of the rig, with its simulator, still exists; base
    // members are destroyed only after this body has run.
    ~PageRig() { this->close(); }
    // Clicks a check box or radio button as the user does.
    void click(const char *name) const { this->template widget<QAbstractButton>(name)->click(); }
};
using Rig = PageRig<Fennicv50ParameterView>;

// The controller's requests without its status polls, in order.
QList<Request> withoutPolls(const TarvoSimulator &device)
{
    // Keeps menu requests and parameter reads in one list, so a test can check the order between
    // the two kinds. presetAsks would lose the reads.
    QList<Request> requests;
    for (const Request &request : device.requests()) {
        // A request is dropped only if it is a menu request and its payload also begins with the
        // poll code. Another command whose payload happens to begin with that byte stays in.
        if (request.command != TarvoProtocol::CommandMenu
            || !request.payload.startsWith(char(TarvoProtocol::MenuStatusPoll)))
            requests << request;
    }
    return requests;
}

// The preset requests among the controller's menu requests (the status
// polls go to the menu too), in order.
QList<Request> presetAsks(const TarvoSimulator &device)
{
    QList<Request> asks;
    // The first payload byte tells the menu operation, the next two the menu point: 03 03 16 asks
    // for the preset of point (3, 22), since 0x16 is 22.
    for (const Request &request : device.requests(TarvoProtocol::CommandMenu)) {
        if (request.payload.startsWith(char(TarvoProtocol::MenuGetPreset)))
            asks << request;
    }
    return asks;
}
using CoraxRig = PageRig<CoraxT7v50ParameterView>;

// The index is the step number: 0 for the quick trim, then four steps per bank, so bank 3's gains
// are 1 + 2 * 4 + 3 = 12. withoutBanks picks its shorter list from here by index.
const QStringList Titles{"Quick trim",
                         "Bank 1 - Control style",
                         "Bank 1 - Parameters",
                         "Bank 1 - Attitude Control",
                         "Bank 1 - Gains",
                         "Bank 2 - Control style",
                         "Bank 2 - Parameters",
                         "Bank 2 - Attitude Control",
                         "Bank 2 - Gains",
                         "Bank 3 - Control style",
                         "Bank 3 - Parameters",
                         "Bank 3 - Attitude Control",
                         "Bank 3 - Gains"};

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once per row
// of the _data slot of the same name. withoutBanks destroys m_rig, so a new test that uses the
// shared rig has to be declared above it.
class TestFennicParameterView : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig> m_rig;

private slots:
    void initTestCase()
    {
        // Both features are needed for the full page: without FeatureRescueBanks it has four steps
        // instead of thirteen.
        m_rig = std::make_unique<Rig>(TarvoProtocol::FeatureGovernor | TarvoProtocol::FeatureRescueBanks);
        QVERIFY(m_rig->page);
    }
    // After a full run m_rig is already empty and the reset does nothing. It matters when only
    // some of the earlier tests were run.
    void cleanupTestCase() { m_rig.reset(); }

    // Thirteen steps, listed afresh on every announcement, never doubled.
    void stepsWithBanks()
    {
        Rig &r = *m_rig;
        QCOMPARE(r.steps(), Titles);
        // The page rebuilds its list on such a signal; a rebuild that did not clear the old rows
        // first would give 26 steps here.
        emit r.app->propertyChanged(QStringLiteral("featureString"));
        QCOMPARE(r.steps(), Titles);
        emit r.app->propertyChanged(QStringLiteral("FeatureString"));
        emit r.app->propertyChanged(QStringLiteral("firmwareVersion"));
        QCOMPARE(r.steps(), Titles);
        // The spies are made after the announcements, so they hold only what the navigation below
        // emits.
        QSignalSpy layers(r.page.data(), &VelkorView::menuLayerUpdated);
        QSignalSpy next(r.page.data(), &VelkorView::nextButtonVisible);
        QSignalSpy previous(r.page.data(), &VelkorView::previousButtonVisible);
        r.page->update(QVariant(12));
        QCOMPARE(r.shownPage(), 12);
        QCOMPARE(next.takeLast().at(0).toBool(), false);
        // Step 12 is the last, so nextStep must not ask for a layer 13.
        r.page->nextStep();
        QVERIFY(layers.isEmpty());
        // A step past the end is ignored as a whole: the page shown stays, and no button signal
        // goes out. The spy is empty because takeLast removed the single signal of update(12).
        r.page->update(QVariant(13));
        QCOMPARE(r.shownPage(), 12);
        QVERIFY(next.isEmpty());
        r.page->update(QVariant(0));
        QCOMPARE(previous.takeLast().at(0).toBool(), false);
        r.page->previousStep();
        QVERIFY(layers.isEmpty());
        // From step 0 the page only announces the step it wants, here 1, through menuLayerUpdated.
        r.page->nextStep();
        QCOMPARE(layers.takeFirst().at(0).toInt(), 1);
    }

    // Values, ranges and defaults as the controller holds them; the tenths
    // shown divided toward zero; nothing written back.
    void controllersValuesShown()
    {
        Rig &r = *m_rig;
        // One row per control: its button, the parameter behind it, the divisor between controller
        // and display units, and the label that carries the default, or nullptr where none is
        // checked.
        const struct
        {
            const char *button;
            quint16 id;
            int divisor;
            const char *label;
        } rows[] = {
            {"ab_parametersQuickTrim_collective", 1330, 1, nullptr},
            {"ab_StickDeadzone", 1301, 1, "label_47"},
            {"ab_parametersControlStyle_rudderExpo_bank_2", 11808, 1, nullptr},
            {"ab_throttleValue_3", 12850, 1, nullptr},
            {"ab_throttleMix_cyclic_bank_2", 11301, 1, nullptr},
            {"ab_rudderRateConsistency_bank_3", 12102, 1, "label_50"},
            {"ab_parameterAttCtrl_rescuePitch_bank_3", 12410, 10, "label_19"},
            {"ab_parameterAttCtrl_boostPitch_bank_1", 10412, 10, "lbl_parameterAttCtrl_boostPitch_bank_1"},
            {"ab_parameterGains_attitudeGain_bank_3", 12400, 1, "label_124"},
        };
        for (const auto &row : rows) {
            TQAppButton *button = r.button(row.button);
            QVERIFY2(button, row.button);
            const TarvoSimulator::Parameter p = r.bench.device.parameter(row.id);
            // The expected numbers are computed from what the simulator holds now. Integer
            // division cuts toward zero as the page must: for 12410 the value 48 shows as 4, the
            // minimum -35 as -3 and the maximum 125 as 12.
            QCOMPARE(button->getValue(), p.value / row.divisor);
            QCOMPARE(button->property("value_min").toInt(), p.min / row.divisor);
            QCOMPARE(button->property("value_max").toInt(), p.max / row.divisor);
            if (row.label)
                QVERIFY2(r.label(row.label)->text().endsWith(QStringLiteral(" (%1)").arg(p.def / row.divisor)),
                         qPrintable(r.label(row.label)->text()));
        }
        // -15 tenths show as -1, the default too.
        QCOMPARE(r.button("ab_parameterAttCtrl_boostPitch_bank_3")->getValue(), -1);
        QCOMPARE(r.label("lbl_parameterAttCtrl_boostPitch_bank_3")->text(), QStringLiteral("Pitch (-1)"));
        QVERIFY(r.widget<QRadioButton>("rb_clockwiseRotor_bank_1")->isChecked());
        // The rig set mode 2 in x401, which is the rescue button.
        QVERIFY(r.widget<QRadioButton>("rb_attCtrlMode_rescue_bank_2")->isChecked());
        QVERIFY(r.widget<QCheckBox>("cb_parameterAttCtrl_collectiveLock_bank_1")->isChecked());
        QVERIFY(r.widget<QCheckBox>("cb_parameterAttCtrl_uprightLock_bank_1")->isChecked());
        QVERIFY(r.widget<QCheckBox>("cb_parameterAttCtrl_levelBeforeTurn_bank_1")->isChecked());
        QVERIFY(r.widget<QCheckBox>("cb_parameterGains_bankswitchActive_bank_1")->isChecked());
        // init asked for the three presets; the simulator answers 0.
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QRadioButton>("radioButton")->isChecked(), 10000);
        // Preset answers come through the menu and later than the parameter values, so these two
        // buttons are waited for while the ones above are checked at once.
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QRadioButton>("radioButton_11")->isChecked(), 10000);
        // Setting a widget from a controller value must not run the path of a user's change, or
        // opening the page would write to the controller.
        QVERIFY(r.writes().isEmpty());
        // An option word 0x24: level before turn and collective lock, not
        // upright.
        QVERIFY(r.report(11402, {0, 255, 0, 0x24}));
        QVERIFY(r.widget<QCheckBox>("cb_parameterAttCtrl_levelBeforeTurn_bank_2")->isChecked());
        QVERIFY(r.widget<QCheckBox>("cb_parameterAttCtrl_collectiveLock_bank_2")->isChecked());
        QVERIFY(!r.widget<QCheckBox>("cb_parameterAttCtrl_uprightLock_bank_2")->isChecked());
        QVERIFY(r.writes().isEmpty());
    }

    // The definition rules: tenths truncated toward zero, the default after
    // the form's caption, replaced (not appended) by a second definition.
    void definitions()
    {
        Rig &r = *m_rig;
        QVERIFY(r.report(10410, {-35, 125, 55, 40}));
        TQAppButton *pitch = r.button("ab_parameterAttCtrl_rescuePitch_bank_1");
        QCOMPARE(pitch->property("value_min").toInt(), -3);
        QCOMPARE(pitch->property("value_max").toInt(), 12);
        QCOMPARE(r.label("label_8")->text(), QStringLiteral("Hover pitch (5)"));
        // Appending to the caption as it stands would give "Hover pitch (5) (7)"; the page has to
        // start from the form's own caption each time.
        QVERIFY(r.report(10410, {-35, 125, 75, 40}));
        QCOMPARE(r.label("label_8")->text(), QStringLiteral("Hover pitch (7)"));
        // Minimum above maximum: passed on, the page stays usable and
        // writes nothing.
        r.bench.device.clearRequests();
        // The arguments are id, minimum, maximum and default, so this is a range from 90 down to
        // 10 with default 50. The default still has to reach the label.
        r.page->definitionChanged(12000, 90, 10, 50);
        r.page->definitionChanged(1002, 0, 1, 0);
        r.page->definitionChanged(65535, 0, 1, 0);
        QCOMPARE(r.label("label_120")->text(), QStringLiteral("Cyclic gain (50)"));
        // Another label with the same caption must still start with its own text after the calls
        // above.
        QCOMPARE(r.label("label_59")->text().startsWith(QStringLiteral("Cyclic gain (")), true);
        // A write would reach the simulator only some time after the call, so the list is looked
        // at once the barrier has been passed; an earlier look could find it empty too soon.
        QVERIFY(passBarrier(r.app));
        QVERIFY(r.writes().isEmpty());
        // Gives 12000 a usable range again, because the shared page goes on to the next tests.
        QVERIFY(r.report(12000, {0, 100, 50, 40}));
    }

    // One write per control, in the controller's units.
    void writes_data()
    {
        // start and written are in the controller's units, while the step is taken in the unit
        // shown. The id is the parameter expected to be written.
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("written");
        // 60 tenths show as 6, one step up makes 7, and 7 goes back to the controller as 70. A
        // page that forgot the factor would write 7.
        QTest::newRow("bank 2 hover pitch 7") << QByteArray("ab_parameterAttCtrl_rescuePitch_bank_2") << 60 << true << 11410 << 70;
        // The same with a negative value: -20 shows as -2, one step down is -3, written as -30.
        QTest::newRow("bank 3 boost pitch -3") << QByteArray("ab_parameterAttCtrl_boostPitch_bank_3") << -20 << false << 12412 << -30;
        QTest::newRow("bank 3 throttle value") << QByteArray("ab_throttleValue_3") << 40 << true << 12850 << 41;
        QTest::newRow("throttle mix") << QByteArray("ab_throttleMix_pitch_bank_1") << 40 << false << 10300 << 39;
        QTest::newRow("stick deadzone") << QByteArray("ab_StickDeadzone") << 30 << true << 1301 << 31;
        QTest::newRow("quick trim") << QByteArray("ab_parametersQuickTrim_rollAxis") << 20 << true << 4020 << 21;
        QTest::newRow("gain bank 2") << QByteArray("ab_parameterGains_cyclicGain_bank_2") << 50 << true << 11000 << 51;
    }
    void writes()
    {
        QFETCH(QByteArray, button);
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, id);
        QFETCH(int, written);
        Rig &r = *m_rig;
        // Takes the parameter as the simulator holds it and changes only the value, so range and
        // default stay those of the rig or the simulator.
        TarvoSimulator::Parameter p = r.bench.device.parameter(quint16(id));
        p.value = start;
        QVERIFY(r.report(quint16(id), p));
        // Cleared after the report and before the step, so that the list holds only what the step
        // causes.
        r.bench.device.clearRequests();
        step(r.button(button.constData()), up);
        // The whole list is compared, so a second write for the same step, or one to another id,
        // fails the test as well.
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(quint16(id), written)}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.parameter(quint16(id)).value, written, 10000);
    }

    // Option bits of a bank's x402 and the bank-switch bit of 2500: one bit
    // changed, the others kept as the device reported them.
    void bitWrites_data()
    {
        // held is the full word before the click and written the full word after it. Single bits
        // cannot be written, so the page has to compute the new word from the one reported last.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("held");
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<int>("written");
        // 0x64 without 0x20 is 0x44; the upright bit 0x40 and the level bit 0x04 survive.
        QTest::newRow("collective lock off") << 10402 << 0x64 << QByteArray("cb_parameterAttCtrl_collectiveLock_bank_1") << 0x44;
        QTest::newRow("collective lock on") << 10402 << 0x44 << QByteArray("cb_parameterAttCtrl_collectiveLock_bank_1") << 0x64;
        QTest::newRow("level before turn off") << 10402 << 0x64 << QByteArray("cb_parameterAttCtrl_levelBeforeTurn_bank_1") << 0x60;
        QTest::newRow("bank 3 upright") << 12402 << 0x04 << QByteArray("cb_parameterAttCtrl_uprightLock_bank_3") << 0x44;
        QTest::newRow("bank switch on") << 2500 << 0x10 << QByteArray("cb_parameterGains_bankswitchActive_bank_1") << 0x14;
        QTest::newRow("bank switch off") << 2500 << 0x14 << QByteArray("cb_parameterGains_bankswitchActive_bank_1") << 0x10;
        // Bit 0x01 has no box in this test but must come through: 0x15 without 0x04 is 0x11. A
        // word put together from the boxes alone would lose it.
        QTest::newRow("bank switch off keeps bits") << 2500 << 0x15 << QByteArray("cb_parameterGains_bankswitchActive_bank_1") << 0x11;
    }
    void bitWrites()
    {
        QFETCH(int, id);
        QFETCH(int, held);
        QFETCH(QByteArray, box);
        QFETCH(int, written);
        Rig &r = *m_rig;
        // The reported word also sets the box, so the click below turns the bit over from the held
        // state and not from what the row before left.
        QVERIFY(r.report(quint16(id), {0, 255, 0, held}));
        // Level before turn is usable in modes 2 and 3 only.
        QVERIFY(r.report(10401, {0, 5, 0, 3}));
        // Clicking a disabled button does nothing in Qt, so the banks used by the rows are put
        // into a mode that leaves their boxes usable.
        QVERIFY(r.report(12401, {0, 5, 0, 3}));
        r.bench.device.clearRequests();
        r.click(box.constData());
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(quint16(id), written)}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r.held(quint16(id)), written, 10000);
        // The bank switch rows end with 0x04 cleared, which disables the pages of banks 2 and 3.
        // The following tests need them enabled.
        QVERIFY(r.report(2500, {0, 255, 0, 0x14}));
    }

    // The bank switch word shown: the box, the banks' pages, the throttle mix.
    void bankSwitchShown_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<bool>("banks");
        QTest::addColumn<bool>("throttleMix");
        // The box and the banks' pages follow 0x04 alone; the throttle mix needs 0x04 and 0x10
        // together, so 0x10 by itself shows nothing.
        QTest::newRow("0x14") << 0x14 << true << true;
        QTest::newRow("0x04") << 0x04 << true << false;
        QTest::newRow("0x10") << 0x10 << false << false;
    }
    void bankSwitchShown()
    {
        QFETCH(int, word);
        QFETCH(bool, banks);
        QFETCH(bool, throttleMix);
        Rig &r = *m_rig;
        r.bench.device.clearRequests();
        QVERIFY(r.report(2500, {0, 255, 0, word}));
        QCOMPARE(r.widget<QCheckBox>("cb_parameterGains_bankswitchActive_bank_1")->isChecked(), banks);
        for (const char *page : {"controlStyle2", "parameter2", "parameterAttCtrl2", "gains2", "gains3"})
            QCOMPARE(r.widget<QWidget>(page)->isEnabled(), banks);
        // isHidden asks whether the frame itself was hidden. isVisible would also be false for a
        // frame on a step that is not the current one.
        for (const char *frame : {"frm_throttleMix_Fm1", "frm_throttleMix_Fm2", "frm_throttleMix_Fm3"})
            QCOMPARE(!r.widget<QWidget>(frame)->isHidden(), throttleMix);
        // The box changed its state through a report here, which must not be taken for a click and
        // written back.
        QVERIFY(r.writes().isEmpty());
        QVERIFY(r.report(2500, {0, 255, 0, 0x14}));
    }

    // What an attitude mode enables, per bank.
    void attitudeModes_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("checked");
        QTest::addColumn<bool>("boost");
        QTest::addColumn<bool>("tilt");
        QTest::addColumn<bool>("collectiveLock");
        QTest::addColumn<bool>("levelBeforeTurn");
        QTest::addColumn<bool>("hoverPitch");
        // Mode 1 is the one that enables the tilt controls in these rows; boost, locks and hover
        // pitch stay off.
        QTest::newRow("bank 3 angular") << 3 << 1 << QByteArray("rb_attCtrlMode_angular_bank_3") << false << true << false << false << false;
        QTest::newRow("bank 3 bailout collective") << 3 << 3 << QByteArray("rb_attCtrlMode_rescuePitch_bank_3") << true << false << true << true << true;
        // Mode 5 enables what mode 3 does except level before turn.
        QTest::newRow("bank 2 3D collective") << 2 << 5 << QByteArray("rb_attCtrlMode_3DPitch_bank_2") << true << false << true << false << true;
        QTest::newRow("bank 2 off") << 2 << 0 << QByteArray("rb_attCtrlMode_off_bank_2") << false << false << false << false << false;
        // Bank 1's hover pitch stays usable beside its test.
        QTest::newRow("bank 1 off") << 1 << 0 << QByteArray("rb_attCtrlMode_off_bank_1") << false << false << false << false << true;
        // Outside 0 to 5: the buttons stay, the enabling follows the number.
        QTest::newRow("bank 1 mode 9") << 1 << 9 << QByteArray("rb_attCtrlMode_off_bank_1") << true << false << false << false << true;
    }
    void attitudeModes()
    {
        QFETCH(int, bank);
        QFETCH(int, mode);
        QFETCH(QByteArray, checked);
        QFETCH(bool, boost);
        QFETCH(bool, tilt);
        QFETCH(bool, collectiveLock);
        QFETCH(bool, levelBeforeTurn);
        QFETCH(bool, hoverPitch);
        Rig &r = *m_rig;
        const QByteArray b = QByteArray::number(bank);
        // The maximum is 20 so that mode 9 lies inside the reported range and reaches the enabling
        // code as it is.
        QVERIFY(r.report(FennicParameterView::bankId(bank, 401), {0, 20, 0, mode}));
        QVERIFY(r.widget<QRadioButton>(checked.constData())->isChecked());
        QCOMPARE(r.widget<QWidget>("frm_parameterAttCtrl_boost_bank_" + b)->isEnabled(), boost);
        QCOMPARE(r.widget<QWidget>("frm_parameterAttCtrl_tilt_bank_" + b)->isEnabled(), tilt);
        QCOMPARE(r.widget<QWidget>("ab_parameterAttCtrl_maxTilt_bank_" + b)->isEnabled(), tilt);
        QCOMPARE(r.widget<QWidget>("cb_parameterAttCtrl_collectiveLock_bank_" + b)->isEnabled(), collectiveLock);
        QCOMPARE(r.widget<QWidget>("cb_parameterAttCtrl_levelBeforeTurn_bank_" + b)->isEnabled(), levelBeforeTurn);
        QCOMPARE(r.widget<QWidget>("ab_parameterAttCtrl_rescuePitch_bank_" + b)->isEnabled(), hoverPitch);
    }

    // "Pro" in bank 2: the preset through the controller's menu, then the
    // seven control-style values read again, in order; the advanced view.
    void presets()
    {
        Rig &r = *m_rig;
        r.bench.device.clearRequests();
        r.widget<QAbstractButton>("radioButton_8")->click();
        // The first payload reads 04 for setting a preset, 03 16 for point (3, 22), which is bank
        // 2, and 02 for the preset chosen. The reads have to follow it, or they would fetch the
        // values from before the preset.
        const QList<Request> expected{
            {TarvoProtocol::CommandMenu, QByteArray::fromHex("04031602")},
            readOf(11804), readOf(11802), readOf(11805), readOf(11803), readOf(11808), readOf(11807), readOf(11806),
            // and the bank's preset as the controller then holds it
            {TarvoProtocol::CommandMenu, QByteArray::fromHex("030316")}};
        // One menu request, seven reads and one ask make nine; whatever comes after them is left
        // out of the comparison.
        QTRY_COMPARE_WITH_TIMEOUT(withoutPolls(r.bench.device).mid(0, 9), expected, 10000);
        // The simulator's own table gives the value expected for each id, so the test needs no
        // copy of the numbers.
        const QMap<quint16, int> pro = TarvoSimulator::controlStylePreset(2, 2);
        for (auto it = pro.cbegin(); it != pro.cend(); ++it)
            QTRY_COMPARE_WITH_TIMEOUT(r.held(it.key()), it.value(), 10000);
        QCOMPARE(r.button("ab_parametersControlStyle_aileronRate_bank_2")->getValue(), r.held(11802));
        // A preset the controller refuses: the buttons go back to the
        // controller's own preset, the values stay the controller's.
        r.bench.device.setMenuAnswer(TarvoProtocol::MenuSetPreset, TarvoSimulator::MenuRefused);
        r.widget<QAbstractButton>("radioButton_10")->click();
        // The click has already checked radioButton_10, so the page must ask the controller again
        // to get back to preset 2.
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QRadioButton>("radioButton_8")->isChecked(), 10000);
        QCOMPARE(r.button("ab_parametersControlStyle_aileronRate_bank_2")->getValue(), r.held(11802));
        // The refusal would otherwise last into the tests that follow.
        r.bench.device.setMenuAnswer(TarvoProtocol::MenuSetPreset, TarvoSimulator::MenuAccepted);
        // An answer no button carries clears the bank's presets; other
        // points change nothing.
        r.page->updatePreset({3, 22}, 9);
        for (const char *name : {"radioButton_6", "radioButton_7", "radioButton_8", "radioButton_9", "radioButton_10"})
            QVERIFY(!r.widget<QRadioButton>(name)->isChecked());
        // Preset n of bank 2 sits on radioButton_(6 + n), so 1 checks radioButton_7. The next two
        // calls each miss one half of the point (3, 22); if either were accepted, its 3 would
        // check radioButton_9.
        r.page->updatePreset({3, 22}, 1);
        r.page->updatePreset({3, 9}, 3);
        r.page->updatePreset({2, 22}, 3);
        QVERIFY(r.widget<QRadioButton>("radioButton_7")->isChecked());
        // "Advanced view" asks for the bank's preset each time.
        r.bench.device.clearRequests();
        r.click("cb_controlStyleAdvanced_3");
        QCOMPARE(r.widget<QStackedWidget>("stack_parameterB_3")->currentIndex(), 0);
        r.click("cb_controlStyleAdvanced_3");
        QCOMPARE(r.widget<QStackedWidget>("stack_parameterB_3")->currentIndex(), 1);
        const Request ask{TarvoProtocol::CommandMenu, QByteArray::fromHex("030319")};
        // Only the asks for bank 3 are counted, one for each click; asks for other banks do not
        // disturb the number.
        QTRY_COMPARE_WITH_TIMEOUT(presetAsks(r.bench.device).count(ask), 2, 10000);
    }

    // init asks for the three presets in order.
    void initAsksForPresets()
    {
        Rig &r = *m_rig;
        r.bench.device.clearRequests();
        r.page->init();
        const QList<Request> expected{{TarvoProtocol::CommandMenu, QByteArray::fromHex("030301")},
                                      {TarvoProtocol::CommandMenu, QByteArray::fromHex("030316")},
                                      {TarvoProtocol::CommandMenu, QByteArray::fromHex("030319")}};
        // Comparing the whole list checks the order (3, 1), (3, 22), (3, 25) as well as that no
        // bank is asked for twice.
        QTRY_COMPARE_WITH_TIMEOUT(presetAsks(r.bench.device), expected, 10000);
    }

    // The rescue-pitch test: enter (3, 9), the frames of bank 1 locked, the
    // hover pitch still written; left by the button, by hiding the page and
    // by init.
    void rescuePitchTest()
    {
        Rig &r = *m_rig;
        // attitudeModes left bank 1 at mode 9. Mode 2 gives the frames below a known state before
        // they are locked.
        QVERIFY(r.report(10401, {0, 5, 0, 2}));
        r.page->update(QVariant(3));
        QSignalSpy block(r.page.data(), &VelkorView::blockCurrentView);
        QPushButton *test = r.widget<QPushButton>("pb_parameterAttCtrl_rescuePitch_bank_1");
        // Each round enters the test in the same way and leaves it in another: by the button, by
        // hiding the page, by init. All three must give the same result.
        for (int round = 0; round < 3; ++round) {
            r.bench.device.clearRequests();
            test->click();
            QCOMPARE(r.page->currentTestPoint(), qMakePair(3, 9));
            QCOMPARE(test->text(), QStringLiteral("Exit"));
            QCOMPARE(block.takeLast().at(0).toBool(), true);
            for (const char *frame : {"frm_parameterAttCtrl_mode_bank_1", "frm_parameterAttCtrl_features_bank_1",
                                      "frm_parameterAttCtrl_tilt_bank_1"})
                QVERIFY(!r.widget<QWidget>(frame)->isEnabled());
            QTRY_COMPARE_WITH_TIMEOUT(menuTrail(r.bench.device), QStringList{"E3.9"}, 10000);
            TQAppButton *pitch = r.button("ab_parameterAttCtrl_rescuePitch_bank_1");
            // The hover pitch is what the test is for, so its button stays usable while the frames
            // around it are locked, and a step is still written.
            QVERIFY(pitch->isEnabled());
            step(pitch);
            QTRY_COMPARE_WITH_TIMEOUT(r.writes().size(), 1, 10000);
            switch (round) {
            case 0: test->click(); break;
            case 1: r.page->hide(); break;
            default: r.page->init(); break;
            }
            QCOMPARE(test->text(), QStringLiteral("Test"));
            QCOMPARE(block.takeLast().at(0).toBool(), false);
            // A first number of 0 stands for no running test. The state on the page is back at
            // once, while the exit request is awaited below.
            QCOMPARE(r.page->currentTestPoint().first, 0);
            QVERIFY(r.widget<QWidget>("frm_parameterAttCtrl_mode_bank_1")->isEnabled());
            QTRY_VERIFY_WITH_TIMEOUT(menuTrail(r.bench.device).contains(QStringLiteral("X")), 10000);
            // Only round 1 leaves the page hidden; the next round and the later tests need it
            // shown again.
            if (!r.page->isVisible())
                r.page->show();
        }
    }

    // A write the controller refuses: the page shows the controller's value
    // again; bad reports change nothing and write nothing.
    void refusedAndBadInput()
    {
        Rig &r = *m_rig;
        QVERIFY(r.report(10821, {0, 100, 50, 40}));
        // Stands in for the user at the message box the refusal brings up, so it has to exist
        // before the step. It also keeps the texts for the checks below.
        TQMessages::Responder user;
        r.bench.device.setRefusedIds({10821});
        r.bench.device.clearRequests();
        TQAppButton *boost = r.button("ab_pitchBoost_bank_1");
        step(boost);
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(10821, 41)}, 10000);
        // The button showed 41 after the step; going back to 40 proves that the page took up the
        // controller's value and did not keep its own.
        QTRY_COMPARE_WITH_TIMEOUT(boost->getValue(), 40, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r.held(10821), 40, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(user.texts(), QStringList{RefusedBox}, 10000);
        QVERIFY(passBarrier(r.app));
        // Looked at after the barrier, so that a second box for the same refusal would be noticed.
        QCOMPARE(user.messages().size(), 1);
        r.bench.device.setRefusedIds({});
        r.bench.device.clearRequests();
        r.page->valueChanged(65535, 1);
        r.page->valueChanged(1000, 7);
        // A value outside the range is held at the limit: 5000 shows as 100, the maximum reported
        // above, and the correction must not be written to the controller.
        r.page->valueChanged(10821, 5000);
        QCOMPARE(boost->getValue(), 100);
        // 0 lies between the two directions -1 and 1 and belongs to no button, so the one checked
        // before stays.
        r.page->valueChanged(1002, 0);
        QVERIFY(r.widget<QRadioButton>("rb_clockwiseRotor_bank_1")->isChecked());
        QVERIFY(passBarrier(r.app));
        QVERIFY(r.writes().isEmpty());
        // Puts 40 back on the button, which still shows 100 from the bad report.
        QVERIFY(r.report(10821, {0, 100, 50, 40}));
    }

    // Bit writes with no word in the device's image to start from (here no
    // device at all): nothing is written, the boxes stay as they were.
    void bitWritesWithoutTheDevicesWord()
    {
        // Without an app the page has neither a device nor an image of its parameters, yet it must
        // still open and take clicks.
        Fennicv50ParameterView page(nullptr);
        page.show();
        for (const char *name : {"cb_parameterGains_bankswitchActive_bank_1",
                                 "cb_parameterAttCtrl_uprightLock_bank_1"}) {
            auto *box = child<QCheckBox>(&page, name);
            // Makes sure that the click below really arrives; a disabled box would stay unchecked
            // for the wrong reason.
            QVERIFY(box->isEnabled());
            box->click();
            // A check box turns itself over when clicked, so the page has to set it back once it
            // finds no word to change.
            QVERIFY2(!box->isChecked(), name);
        }
    }

    // The page's shape follows its size.
    void orientation()
    {
        Rig &r = *m_rig;
        // The event is sent straight to the page without resizing it, so the result depends on the
        // size in the event alone.
        QResizeEvent tall(QSize(300, 400), QSize());
        QApplication::sendEvent(r.page.data(), &tall);
        QCOMPARE(r.page->orientation, 1);
        QResizeEvent square(QSize(400, 400), QSize());
        QApplication::sendEvent(r.page.data(), &square);
        // The limit case: equal width and height count as 2, and only a page taller than wide is
        // 1.
        QCOMPARE(r.page->orientation, 2);
    }

    // Without banks: four steps, step 3 is bank 1's gains, four frames off.
    void withoutBanks()
    {
        // The shared rig ends here, and the tests from here on build their own.
        m_rig.reset();
        Rig r(TarvoProtocol::FeatureGovernor);
        QVERIFY(r.page);
        // The attitude control step, index 3, drops out together with the steps of banks 2 and 3.
        QCOMPARE(r.steps(), (QStringList{Titles.at(0), Titles.at(1), Titles.at(2), Titles.at(4)}));
        for (const char *frame : {"frm_parametersQuickTrim_horizon", "frm_throttleMix_Fm1", "frame_27", "frame_3"})
            QVERIFY(!r.widget<QWidget>(frame)->isEnabled());
        QSignalSpy layers(r.page.data(), &VelkorView::menuLayerUpdated);
        QSignalSpy next(r.page.data(), &VelkorView::nextButtonVisible);
        QSignalSpy previous(r.page.data(), &VelkorView::previousButtonVisible);
        r.page->update(QVariant(2));
        r.page->nextStep();
        QCOMPARE(layers.takeFirst().at(0).toInt(), 3);
        r.page->update(QVariant(3));
        // Step number and stack page part ways here: step 3 is the gains, which keep page 4
        // because the page of the attitude control stays in the stack.
        QCOMPARE(r.shownPage(), 4);
        QCOMPARE(next.takeLast().at(0).toBool(), false);
        QCOMPARE(previous.takeLast().at(0).toBool(), true);
        r.page->nextStep();
        // At the last step nextStep announces step 3 itself, where the page with banks announces
        // nothing.
        QCOMPARE(layers.takeFirst().at(0).toInt(), 3);
        r.page->previousStep();
        QCOMPARE(layers.takeFirst().at(0).toInt(), 2);
        r.page->update(QVariant(0));
        QCOMPARE(previous.takeLast().at(0).toBool(), false);
        QCOMPARE(next.takeLast().at(0).toBool(), true);

    }

    // CoraxT7: seven steps with the banks feature, the values of banks 2
    // and 3, the throttle frames by 2500, nothing of bank 1 or of the
    // attitude control, and the presets of (3, 22) and (3, 25).
    void coraxPage()
    {
        // Does nothing after withoutBanks, but frees the rig of initTestCase when this test is run
        // by itself.
        m_rig.reset();
        CoraxRig r(TarvoProtocol::FeatureGovernor | TarvoProtocol::FeatureRescueBanks);
        QVERIFY(r.page);
        const QStringList titles{"Quick trim",
                                 "Flightmode 1 - Control style",
                                 "Flightmode 1 - Parameters",
                                 "Flightmode 1 - Gains",
                                 "Flightmode 2 - Control style",
                                 "Flightmode 2 - Parameters",
                                 "Flightmode 2 - Gains"};
        QCOMPARE(r.steps(), titles);
        emit r.app->propertyChanged(QStringLiteral("featureString"));
        QCOMPARE(r.steps(), titles);
        QSignalSpy layers(r.page.data(), &VelkorView::menuLayerUpdated);
        QSignalSpy next(r.page.data(), &VelkorView::nextButtonVisible);
        QSignalSpy previous(r.page.data(), &VelkorView::previousButtonVisible);
        r.page->update(QVariant(6));
        QCOMPARE(r.shownPage(), 6);
        QCOMPARE(next.takeLast().at(0).toBool(), false);
        QCOMPARE(previous.takeLast().at(0).toBool(), true);
        r.page->nextStep();
        QVERIFY(layers.isEmpty());
        // Step 5 is a middle step, so previousStep has a step to announce: 4.
        r.page->update(QVariant(5));
        r.page->previousStep();
        QCOMPARE(layers.takeFirst().at(0).toInt(), 4);
        r.page->update(QVariant(0));
        QCOMPARE(previous.takeLast().at(0).toBool(), false);

        // Values and defaults of banks 2 and 3, unscaled.
        const TarvoSimulator::Parameter stability = r.bench.device.parameter(12005);
        // Compared without a divisor, and with the numbers the simulator holds, as this rig sets
        // nothing for 12005.
        QCOMPARE(r.button("ab_speedFlightStability_bank_3")->getValue(), stability.value);
        QCOMPARE(r.label("label_34")->text(), QStringLiteral("Speed flight stability (%1)").arg(stability.def));
        QCOMPARE(r.button("ab_parametersControlStyle_throttle_bank_2")->getValue(),
                 r.bench.device.parameter(11850).value);
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QRadioButton>("radioButton_6")->isChecked(), 10000);
        QVERIFY(r.writes().isEmpty());

        // The throttle frames follow bits 0x4 and 0x10 of 2500.
        for (int word : {0x14, 0x04, 0x10, 0x14}) {
            QVERIFY(r.report(2500, {0, 255, 0, word}));
            for (const char *frame : {"frm_parametersControlStyle_throttle_bank_2", "frm_parametersControlStyle_throttle_bank_3",
                                      "frm_throttleMix_bank2", "frm_throttleMix_bank3"})
                QCOMPARE(!r.widget<QWidget>(frame)->isHidden(), word == 0x14);
        }
        // Bank 1 and attitude ids are not this page's.
        r.page->valueChanged(10004, 77);
        r.page->valueChanged(11401, 3);
        r.page->definitionChanged(10000, 0, 10, 5);
        // 77 was sent for bank 1's 10004; finding it on bank 2's button would mean that the page
        // ignored the bank in the id.
        QVERIFY(r.button("ab_parameterGains_cyclicFF_bank_2")->getValue() != 77);

        // A write per control: the throttle value of bank 3.
        QVERIFY(r.report(12850, {0, 100, 50, 40}));
        r.bench.device.clearRequests();
        step(r.button("ab_parametersControlStyle_throttle_bank_3"));
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(12850, 41)}, 10000);

        // "Pro" in bank 3: the preset of (3, 25), then the seven reads.
        r.bench.device.clearRequests();
        // This form numbers its buttons differently: radioButton_3 is preset 2 of bank 3, point
        // (3, 25), and 25 is 0x19 in the payload.
        r.widget<QAbstractButton>("radioButton_3")->click();
        const QList<Request> expected{
            {TarvoProtocol::CommandMenu, QByteArray::fromHex("04031902")},
            readOf(12804), readOf(12802), readOf(12805), readOf(12803), readOf(12808), readOf(12807), readOf(12806),
            {TarvoProtocol::CommandMenu, QByteArray::fromHex("030319")}};
        QTRY_COMPARE_WITH_TIMEOUT(withoutPolls(r.bench.device).mid(0, 9), expected, 10000);
        // init asks for banks 2 and 3 only.
        r.bench.device.clearRequests();
        r.page->init();
        // The whole list is compared, so an ask for bank 1's point (3, 1) would fail here.
        QTRY_COMPARE_WITH_TIMEOUT(presetAsks(r.bench.device),
                                  (QList<Request>{{TarvoProtocol::CommandMenu, QByteArray::fromHex("030316")},
                                                  {TarvoProtocol::CommandMenu, QByteArray::fromHex("030319")}}),
                                  10000);
        // "Advanced view" of bank 2.
        r.click("cb_controlStyleAdvanced_2");
        QCOMPARE(r.widget<QStackedWidget>("stack_parameterB_2")->currentIndex(), 0);
        // Point (3, 1) belongs to bank 1, which this page does not have. The 9 that follows fits
        // no button and must leave bank 2's group with none checked.
        r.page->updatePreset({3, 1}, 4);
        r.page->updatePreset({3, 22}, 9);
        for (const char *name : {"radioButton_6", "radioButton_7", "radioButton_8", "radioButton_9", "radioButton_10"})
            QVERIFY(!r.widget<QRadioButton>(name)->isChecked());
    }

    // CoraxT7 without the banks feature: four steps.
    void coraxWithoutBanks()
    {
        CoraxRig r(TarvoProtocol::FeatureGovernor);
        QVERIFY(r.page);
        QCOMPARE(r.page->menuLayers->rowCount(), 4);
        QSignalSpy layers(r.page.data(), &VelkorView::menuLayerUpdated);
        QSignalSpy next(r.page.data(), &VelkorView::nextButtonVisible);
        QSignalSpy previous(r.page.data(), &VelkorView::previousButtonVisible);
        r.page->update(QVariant(3));
        QCOMPARE(next.takeLast().at(0).toBool(), false);
        QCOMPARE(previous.takeLast().at(0).toBool(), true);
        r.page->nextStep();
        QVERIFY(layers.isEmpty());
        // Steps 4 to 6 exist only with the banks feature. Here each of them must leave both the
        // page shown and the next button alone.
        for (int step = 4; step <= 6; ++step)
            r.page->update(QVariant(step));
        QCOMPARE(r.shownPage(), 3);
        QVERIFY(next.isEmpty());
    }

    // The demo device's V58 page: thirteen steps, the same form under its
    // own name, nothing on any line.
    void demoPage()
    {
        // Plugin and port are declared before the app that gets their addresses, so they are
        // destroyed after it.
        FennicPlugin plugin;
        TQDummyPort port(nullptr);
        FennicV58App app(&plugin, QStringLiteral("Fennic"), &port, 0, false, false, QIcon());
        auto *page = devicePage<FennicV58ParameterView>(&app);
        QVERIFY(page);
        QCOMPARE(page->menuLayers->rowCount(), 13);
        QCOMPARE(page->menuLayers->index(12, 0).data().toString(), QStringLiteral("Bank 3 - Gains"));
        // findChild looks only below the page, so nullptr here and the name on the page itself
        // show that the form is the page and not a widget nested in it.
        QVERIFY(page->findChild<QWidget *>(QStringLiteral("FennicV58ParametersWidget")) == nullptr);
        QCOMPARE(page->objectName(), QStringLiteral("FennicV58ParametersWidget"));
        QSignalSpy block(page, &VelkorView::blockCurrentView);
        page->findChild<QPushButton *>(QStringLiteral("pb_parameterAttCtrl_rescuePitch_bank_1"))->click();
        // One signal per click: the first enters the rescue-pitch test and blocks the view, the
        // second leaves it. This has to work although no controller answers.
        QCOMPARE(block.size(), 1);
        page->findChild<QPushButton *>(QStringLiteral("pb_parameterAttCtrl_rescuePitch_bank_1"))->click();
        QCOMPARE(block.size(), 2);
    }
};

// The test class with its Q_OBJECT is declared in this .cpp, so the moc output is included at the
// end, after the declaration it refers to.
VELKOR_TEST_MAIN(TestFennicParameterView)
#include "tst_fennicparameterview.moc"
