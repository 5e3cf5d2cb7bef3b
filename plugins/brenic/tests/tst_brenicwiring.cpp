/*
 * Drives the pages of the Brenic plugin through their real widgets and checks what each click
 * sends to the device. Four data-driven tests share the column layout set by columns(): a _data
 * function lists rows of starting values, a button to press first, the widget, the action and the
 * expected writes, then the step. The matching test function loads the program, opens the page,
 * selects the step and hands the row to verifyRow(). One wizard row is checked by hand instead,
 * because its widget name stands for a group of buttons. The device and window belong to the base
 * class, so the tests rely on program(), report() and openOnce() being called in that order.
 */
#include "brenicwiring.h"

#include <velkortest.h>

// Which parameter each value widget of the Brenic wizard, parameter,
// governor and expert pages writes, as the user meets the pages
// (BrenicWiring): each row acts on one widget once and expects exactly
// the writes and menu commands it names.
class TestBrenicWiring : public QObject, protected BrenicWiring
{
    Q_OBJECT

private slots:
    // Qt Test finds this slot by its name and runs it once before the first test function, not
    // once per row. Whatever initialise() sets up is therefore shared by the rows of all four
    // tests, and per-row preparation belongs in the test functions.
    void initTestCase() { initialise(); }
    // Runs once after the last test function, also by its name, so renaming either slot would
    // silently drop it from the run.
    void cleanupTestCase() { endProgram(); }


    // "Basic heli setup": every step's value buttons, options and presets.
    void wizard_data()
    {
        // columns() declares the columns that the four tests have in common. It must come before
        // "step" is added, because values are streamed into a row in the order its columns were
        // declared.
        columns();
        // Added last, so the step closes every row. It is the index used both for the combo box in
        // the window and for the page's stacked widget, and it counts from 0: step A is 0, step M
        // is 11.
        QTest::addColumn<int>("step");
        // An empty list of starting values, for rows whose result does not depend on a value being
        // reported first.
        const Values none;
        // An empty list of further requests: the row then expects the single write named by its id
        // and value, and nothing beside it.
        const QList<Request> only;
        // Step A: the orientation goes round 0 to 7.
        QTest::newRow("A plus") << Values{{1000, 2}} << "" << "pb_setupA_plus" << "click" << 1000 << 3 << only << 0;
        QTest::newRow("A minus") << Values{{1000, 2}} << "" << "pb_setupA_minus" << "click" << 1000 << 1 << only << 0;
        // The two ends have rows of their own because plain counting would leave the range here: 0
        // - 1 has to give 7 and 7 + 1 has to give 0, not -1 and 8.
        QTest::newRow("A minus from 0") << Values{{1000, 0}} << "" << "pb_setupA_minus" << "click" << 1000 << 7 << only << 0;
        QTest::newRow("A plus from 7") << Values{{1000, 7}} << "" << "pb_setupA_plus" << "click" << 1000 << 0 << only << 0;
        // Step B: swashplate servo rate.
        QTest::newRow("B value +") << none << "stkbtn_setup_B" << "ab_setupB" << "+" << 1100 << Shown << only << 1;
        // Shown takes the place of a fixed number where a value widget is stepped with + or -. The
        // option buttons below name the exact number they must write.
        QTest::newRow("B value -") << none << "stkbtn_setup_B" << "ab_setupB" << "-" << 1100 << Shown << only << 1;
        QTest::newRow("B 65 Hz") << none << "stkbtn_setup_B" << "rb_setupB_65Hz" << "click" << 1100 << 65 << only << 1;
        QTest::newRow("B 300 Hz") << none << "stkbtn_setup_B" << "rb_setupB_333Hz" << "click" << 1100 << 300 << only << 1;
        QTest::newRow("B 50 Hz") << none << "stkbtn_setup_B" << "rb_setupB_50Hz" << "click" << 1100 << 50 << only << 1;
        // Step C: rudder servo centre pulse.
        QTest::newRow("C value +") << none << "stkbtn_setup_C" << "ab_setupC" << "+" << 1201 << Shown << only << 2;
        QTest::newRow("C 960 us") << none << "stkbtn_setup_C" << "rb_setupC_960us" << "click" << 1201 << 960 << only << 2;
        QTest::newRow("C 760 us") << none << "stkbtn_setup_C" << "rb_setupC_760us" << "click" << 1201 << 760 << only << 2;
        QTest::newRow("C 1520 us") << none << "stkbtn_setup_C" << "rb_setupC_1520us" << "click" << 1201 << 1520 << only << 2;
        // Step D: rudder servo rate.
        QTest::newRow("D value +") << Values{{1200, 200}} << "stkbtn_setup_D" << "ab_setupD" << "+" << 1200 << Shown << only << 3;
        // Both rows of this value widget report 200 first, so plus and minus start from the same
        // known value.
        QTest::newRow("D value -") << Values{{1200, 200}} << "stkbtn_setup_D" << "ab_setupD" << "-" << 1200 << Shown << only << 3;
        QTest::newRow("D 120 Hz") << none << "stkbtn_setup_D" << "rb_setupD_120Hz" << "click" << 1200 << 120 << only << 3;
        QTest::newRow("D 333 Hz") << none << "stkbtn_setup_D" << "rb_setupD_333Hz" << "click" << 1200 << 333 << only << 3;
        // Steps E & F: the throw buttons take their ids by the direction.
        QTest::newRow("EF left, normal") << Values{{1313, 1}} << "stkbtn_setup_EF" << "ab_setupEF_servo_left" << "+" << 1206 << Shown << only << 4;
        QTest::newRow("EF right, normal") << Values{{1313, 1}} << "stkbtn_setup_EF" << "ab_setupEF_servo_right" << "+" << 1205 << Shown << only << 4;
        // With 1313 at -1 the two throw ids change places: left now writes 1205 and right 1206,
        // while with 1313 at 1 left writes 1206 and right 1205. All four combinations are needed,
        // since a page that ignored the direction would still pass two of them.
        QTest::newRow("EF left, inverted") << Values{{1313, -1}} << "stkbtn_setup_EF" << "ab_setupEF_servo_left" << "-" << 1205 << Shown << only << 4;
        QTest::newRow("EF right, inverted") << Values{{1313, -1}} << "stkbtn_setup_EF" << "ab_setupEF_servo_right" << "-" << 1206 << Shown << only << 4;
        QTest::newRow("EF center") << none << "stkbtn_setup_EF" << "ab_setupEF_servo_center" << "+" << 1333 << Shown << only << 4;
        QTest::newRow("EF motor off") << none << "stkbtn_setup_EF" << "ab_setupEF_motor_off" << "+" << 1208 << Shown << only << 4;
        QTest::newRow("EF left boost") << none << "stkbtn_setup_EF" << "ab_setupEF_left_boost" << "+" << 1202 << Shown << only << 4;
        // Each direction row starts from the opposite direction, here 1 before a click that must
        // write -1. Starting from the value to be written would make the click no change at all.
        QTest::newRow("EF inverted") << Values{{1313, 1}} << "stkbtn_setup_EF" << "rbSetupTailSensorRev" << "click" << 1313 << -1 << only << 4;
        QTest::newRow("EF normal") << Values{{1313, -1}} << "stkbtn_setup_EF" << "rbSetupTailSensorNor" << "click" << 1313 << 1 << only << 4;
        // Step G: swashplate type, angles and ratios; the type is a preset.
        const Values fourServos{{1173, 180}, {1182, 1000}, {1183, 1000}};
        QTest::newRow("G rotation") << none << "stkbtn_setup_G" << "ab_setupG" << "+" << 1160 << Shown << only << 5;
        // The CH1 to CH7 rows start from fourServos, and steps H and J reuse the same list, so
        // editing it affects those steps too. CH7 is the fourth servo and takes the fourth id of
        // each block: 1173 for the angle, 1183 for the ratio, 1113 for the direction and 1123 for
        // the subtrim.
        QTest::newRow("G CH1 angle") << fourServos << "stkbtn_setup_G" << "ab_setupG_servoCH1_angle" << "+" << 1170 << Shown << only << 5;
        QTest::newRow("G CH2 angle") << fourServos << "stkbtn_setup_G" << "ab_setupG_servoCH2_angle" << "+" << 1171 << Shown << only << 5;
        QTest::newRow("G CH3 angle") << fourServos << "stkbtn_setup_G" << "ab_setupG_servoCH3_angle" << "+" << 1172 << Shown << only << 5;
        QTest::newRow("G CH7 angle") << fourServos << "stkbtn_setup_G" << "ab_setupG_servoCH7_angle" << "+" << 1173 << Shown << only << 5;
        QTest::newRow("G CH1 ratio") << fourServos << "stkbtn_setup_G" << "ab_setupG_servoCH1_ratio" << "-" << 1180 << Shown << only << 5;
        QTest::newRow("G CH2 ratio") << fourServos << "stkbtn_setup_G" << "ab_setupG_servoCH2_ratio" << "-" << 1181 << Shown << only << 5;
        QTest::newRow("G CH3 ratio") << fourServos << "stkbtn_setup_G" << "ab_setupG_servoCH3_ratio" << "-" << 1182 << Shown << only << 5;
        QTest::newRow("G CH7 ratio") << fourServos << "stkbtn_setup_G" << "ab_setupG_servoCH7_ratio" << "-" << 1183 << Shown << only << 5;
        // A swashplate type is not a parameter write, so id and value are both 0 and the
        // expectation is the preset request in the list. The last argument is the preset number,
        // which does not follow the order of the buttons: 90 degrees is 1, 135/140 is 4, no mixing
        // is 0 and 120 degrees is 2.
        QTest::newRow("G 90 deg") << none << "stkbtn_setup_G" << "rb_setupG_90deg" << "click" << 0 << 0 << QList<Request>{presetSet(2, 6, 1)} << 5;
        QTest::newRow("G 135/140 deg") << none << "stkbtn_setup_G" << "rb_setupG_140deg" << "click" << 0 << 0 << QList<Request>{presetSet(2, 6, 4)} << 5;
        QTest::newRow("G no mixing") << none << "stkbtn_setup_G" << "rb_setupG_noMix" << "click" << 0 << 0 << QList<Request>{presetSet(2, 6, 0)} << 5;
        QTest::newRow("G 120 deg") << none << "stkbtn_setup_G" << "rb_setupG_120deg" << "click" << 0 << 0 << QList<Request>{presetSet(2, 6, 2)} << 5;
        // Step H: servo directions.
        QTest::newRow("H CH1 reversed") << fourServos << "" << "rb_setupH_ch1_reversed" << "click" << 1110 << -1 << only << 6;
        QTest::newRow("H CH1 normal") << fourServos << "" << "rb_setupH_ch1_normal" << "click" << 1110 << 1 << only << 6;
        QTest::newRow("H CH2 reversed") << fourServos << "" << "rb_setupH_ch2_reversed" << "click" << 1111 << -1 << only << 6;
        QTest::newRow("H CH3 reversed") << fourServos << "" << "rb_setupH_ch3_reversed" << "click" << 1112 << -1 << only << 6;
        QTest::newRow("H CH7 reversed") << fourServos << "" << "rb_setupH_ch7_reversed" << "click" << 1113 << -1 << only << 6;
        QTest::newRow("H CH7 normal") << fourServos << "" << "rb_setupH_ch7_normal" << "click" << 1113 << 1 << only << 6;
        // Step I: cyclic directions.
        QTest::newRow("I aileron inverted") << none << "" << "rb_setupI_aileron_inverted" << "click" << 1311 << -1 << only << 7;
        QTest::newRow("I aileron normal") << none << "" << "rb_setupI_aileron_normal" << "click" << 1311 << 1 << only << 7;
        QTest::newRow("I elevator inverted") << none << "" << "rb_setupI_elevator_inverted" << "click" << 1312 << -1 << only << 7;
        QTest::newRow("I elevator normal") << none << "" << "rb_setupI_elevator_normal" << "click" << 1312 << 1 << only << 7;
        // Step J: subtrims of the servos, then of the swashplate (inner page
        // 1, the parameter menu).
        QTest::newRow("J CH1") << fourServos << "" << "ab_setupJ_ch1" << "+" << 1120 << Shown << only << 8;
        QTest::newRow("J CH2") << fourServos << "" << "ab_setupJ_ch2" << "-" << 1121 << Shown << only << 8;
        QTest::newRow("J CH3") << fourServos << "" << "ab_setupJ_ch3" << "+" << 1122 << Shown << only << 8;
        QTest::newRow("J CH7") << fourServos << "" << "ab_setupJ_ch7" << "-" << 1123 << Shown << only << 8;
        // Unlike the four servo subtrims above, the swashplate rows name stkbtn_setup_J, because
        // these widgets sit on the step's inner page. The step index stays 8 for both groups.
        QTest::newRow("J roll") << none << "stkbtn_setup_J" << "ab_setupJ_roll" << "+" << 1331 << Shown << only << 8;
        QTest::newRow("J pitch") << none << "stkbtn_setup_J" << "ab_setupJ_pitch" << "-" << 1332 << Shown << only << 8;
        QTest::newRow("J collective") << none << "stkbtn_setup_J" << "ab_setupJ_collective" << "+" << 1330 << Shown << only << 8;
        // Step K: cyclic throw; the group moves the stick, whichever button.
        QTest::newRow("K throw") << none << "" << "ab_setupK" << "+" << 1150 << Shown << only << 9;
        // The widget name here is a marker that wizard() compares against, not a button to look
        // up. The id and value of 0 are fillers, and wizard() checks the two stick requests
        // itself.
        QTest::newRow("K stick") << none << "" << "btnGrpSetupBrenicOverviewK" << "click" << 0 << 0
                                 << QList<Request>{stick(3, 0), stick(3, 1600)} << 9;
        // Step L: pitch limits; the direction swaps the two limits.
        QTest::newRow("L negative") << none << "" << "ab_setupL_pitch_negativ" << "+" << 10800 << Shown << only << 10;
        QTest::newRow("L positive") << none << "" << "ab_setupL_pitch_positiv" << "-" << 10801 << Shown << only << 10;
        // The limits differ on purpose, so that a swap can be seen. Going from 1 to -1 with 10800
        // at 90 and 10801 at 110 must write 110 to 10800 and 90 to 10801, besides the direction
        // itself. With equal limits a page that forgot the swap would write the same numbers.
        QTest::newRow("L inverted") << Values{{1310, 1}, {10800, 90}, {10801, 110}} << "" << "rb_setupL_pitchInverted" << "click"
                                    << 1310 << -1 << QList<Request>{written(10800, 110), written(10801, 90)} << 10;
        QTest::newRow("L normal") << Values{{1310, -1}, {10800, 80}, {10801, 120}} << "" << "rb_setupL_pitchNormal" << "click"
                                  << 1310 << 1 << QList<Request>{written(10800, 120), written(10801, 80)} << 10;
        // Step M: servo range.
        QTest::newRow("M range") << none << "" << "ab_setupM" << "+" << 1302 << Shown << only << 11;
    }

    // Qt Test calls this once for each row of wizard_data(), so the program is loaded and the page
    // opened anew for each of them. A failed QVERIFY or QCOMPARE returns from the function, which
    // ends the current row but not the rows after it.
    void wizard()
    {
        QFETCH(Values, before);
        QFETCH(QString, widget);
        QFETCH(int, step);
        QVERIFY(program(7));
        // The starting values go in before the page is opened, so that the page comes up with
        // them; the expected results, such as the swapped pitch limits, are worked out from these
        // numbers.
        QVERIFY(report(before));
        VelkorView *page = openOnce("pb_heliSetup", "Brenicv54Wizard");
        QVERIFY(page);
        // openOnce() hands back the common base type VelkorView, so the class name is compared to
        // prove that this button opened the intended page and not another one.
        QCOMPARE(page->metaObject()->className(), "Brenicv54Wizard");
        // The step selector is looked up in the window, while the stack it controls is looked up
        // in the page. The check that follows proves that the two indexes agree; without it a row
        // could act on a widget of a hidden step.
        child<QComboBox>(window, "comboBox")->setCurrentIndex(step);
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), step);
        if (widget == QLatin1String("btnGrpSetupBrenicOverviewK")) {
            // The controller's record of point 10 enables one of the two
            // options; either moves the stick the same way.
            QAbstractButton *enabled = nullptr;
            // The option is enabled only once the controller's answer has arrived, so the test
            // polls for up to 10 seconds while events keep being handled. Clicking at once would
            // hit a disabled button, which ignores clicks.
            QVERIFY(QTest::qWaitFor([&] {
                for (const char *name : {"rb_setupK_measure", "rb_setupK_neutral"}) {
                    // Either name may be missing, hidden or disabled at a given poll, so each is
                    // tested in full before it is taken. If both qualify, the second one is
                    // clicked, which is fine because both must send the same requests.
                    auto *option = child<QAbstractButton>(page, name);
                    if (option && option->isVisible() && option->isEnabled())
                        enabled = option;
                }
                return enabled != nullptr;
            }, 10000));
            // The first barrier comes before the record is cleared, so that requests caused by
            // opening the page are not counted against the click. Swapping the two lines would let
            // late requests slip into the comparison below.
            QVERIFY(passBarrier(app()));
            device->clearRequests();
            enabled->click();
            // The second barrier marks the end of what the click caused; comparing without it
            // could look at the record before the requests have got there.
            QVERIFY(passBarrier(app()));
            // The comparison covers content and order: stick 3 goes to 0 first, then to 1600. The
            // extra parentheses are required, because the preprocessor would otherwise split the
            // macro's arguments at the comma between the braces.
            QCOMPARE(sentBeforeBarrier(), (QList<Request>{stick(3, 0), stick(3, 1600)}));
            return;
        }
        // The other rows go through the shared check, which takes the remaining columns from the
        // current row; only the page has to be passed in.
        verifyRow(page);
    }

    // "Expert setup": nine gains per bank, one step per bank; the tail
    // loop and the swashplate loop share a bank's page, its arrow button
    // turns between them. Bank b writes bank 1's id + (b - 1) x 1000.
    void expert_data()
    {
        columns();
        QTest::addColumn<int>("step");
        const QList<Request> only;
        // Each entry holds the middle part of a widget name, the ids for banks 1 to 3 and one
        // action. Plus and minus alternate down the table, so both buttons are exercised across
        // the gains, though each gain is tried in one direction only.
        const struct
        {
            const char *gain;
            int ids[3];
            const char *action;
        } rows[] = {
            {"tail_P", {10101, 11101, 12101}, "+"},
            {"tail_I", {10102, 11102, 12102}, "-"},
            {"tail_D", {10103, 11103, 12103}, "+"},
            {"tail_Sym", {10120, 11120, 12120}, "-"},
            {"swash_P", {10001, 11001, 12001}, "+"},
            {"swash_I", {10002, 11002, 12002}, "-"},
            {"swash_D", {10003, 11003, 12003}, "+"},
            {"swash_I_Drain", {10006, 11006, 12006}, "-"},
            {"swash_D_Dyn", {10007, 11007, 12007}, "+"},
        };
        // Nine gains times three banks give 27 rows. For bank 2 and tail_P the widget becomes
        // ab_expert_tail_P_2, the id is ids[1] = 11101 and the step is 1. The widget name also
        // serves as the row name, so it has to be unique within the table.
        for (int bank = 1; bank <= 3; ++bank) {
            const QString turn = QStringLiteral("stkbtn_expert_parameters_bank_%1").arg(bank);
            for (const auto &row : rows) {
                const QString widget = QStringLiteral("ab_expert_%1_%2").arg(QLatin1String(row.gain)).arg(bank);
                QTest::newRow(qPrintable(widget)) << Values{} << turn << widget << row.action
                                                  << row.ids[bank - 1] << Shown << only << bank - 1;
            }
        }
    }
    void expert()
    {
        // Only the step is fetched here. The rows of expert_data() carry an empty list of starting
        // values, so nothing is reported before the page opens; a row that needs a starting value
        // would need a report() call added here, as in the other tests.
        QFETCH(int, step);
        QVERIFY(program(7));
        VelkorView *page = openOnce("label_2", "Brenicv52ExpertView");
        QVERIFY(page);
        QCOMPARE(page->metaObject()->className(), "Brenicv52ExpertView");
        child<QComboBox>(window, "comboBox")->setCurrentIndex(step);
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), step);
        verifyRow(page);
    }

    // "Parameter setup": the quick trims, rotor rotation, stick deadzone
    // and bank switch of the whole device, and per bank the control style
    // (and its presets), the flight parameters, attitude control and gains.
    // The ids of each bank are typed out by hand, never computed the way the
    // page computes them; the widget of bank b carries the digit b in place
    // of bank 1's.
    // Hover and boost pitch are held in tenths of the degrees shown. Bank
    // switching on (2500 bit 0x4) opens banks 2 and 3.
    void parameters_data()
    {
        columns();
        QTest::addColumn<int>("step");
        const QList<Request> only;
        // 0x05 is the bank switch bit 0x4 together with bit 0x1. The extra bit is there to be
        // preserved: the bank switch rows below start from or end at 0x05 and show that 0x1
        // survives.
        const Values banks{{2500, 0x05}};
        // Quick trim (step 0): the servos, then the artificial horizon.
        QTest::newRow("trim aileron") << banks << "stkbtn_parameter_A" << "ab_parametersQuickTrim_aileron" << "+" << 1331 << Shown << only << 0;
        // The first four trims write parameters that the wizard also reaches: 1331, 1332 and 1330
        // are roll, pitch and collective of step J, and 1333 is the rudder centre of steps E and
        // F. A change to one of these ids concerns both tests.
        QTest::newRow("trim elevator") << banks << "stkbtn_parameter_A" << "ab_parametersQuickTrim_elevator" << "-" << 1332 << Shown << only << 0;
        QTest::newRow("trim rudder") << banks << "stkbtn_parameter_A" << "ab_parametersQuickTrim_rudder" << "+" << 1333 << Shown << only << 0;
        QTest::newRow("trim collective") << banks << "stkbtn_parameter_A" << "ab_parametersQuickTrim_collective" << "-" << 1330 << Shown << only << 0;
        QTest::newRow("trim roll axis") << banks << "stkbtn_parameter_A" << "ab_parametersQuickTrim_rollAxis" << "+" << 4020 << Shown << only << 0;
        QTest::newRow("trim pitch axis") << banks << "stkbtn_parameter_A" << "ab_parametersQuickTrim_pitchAxis" << "-" << 4021 << Shown << only << 0;
        // Bank 1's parameters page only.
        QTest::newRow("stick deadzone") << banks << "stkbtn_parameters_bank_1" << "ab_StickDeadzone" << "+" << 1301 << Shown << only << 2;
        QTest::newRow("rotor counterclockwise") << Values{{2500, 0x05}, {1002, 1}} << "stkbtn_parameters_bank_1" << "rb_counterclockwiseRotor_bank_1" << "click" << 1002 << -1 << only << 2;
        QTest::newRow("rotor clockwise") << Values{{2500, 0x05}, {1002, -1}} << "stkbtn_parameters_bank_1" << "rb_clockwiseRotor_bank_1" << "click" << 1002 << 1 << only << 2;
        // Bank switch, on bank 1's gains page: bit 0x4 of 2500, the other
        // bits kept.
        QTest::newRow("bank switch off") << Values{{2500, 0x05}} << "stkbtn_parameter_gains_1" << "cb_parameterGains_bankswitchActive" << "click" << 2500 << 0x01 << only << 4;
        QTest::newRow("bank switch on") << Values{{2500, 0x01}} << "stkbtn_parameter_gains_1" << "cb_parameterGains_bankswitchActive" << "click" << 2500 << 0x05 << only << 4;

        // Per bank: widget of bank 1, the row's ids for banks 1 to 3, the
        // step of bank 1 (banks 2 and 3: + 4 and + 8), the stack button of
        // each bank, the action, and whether the id holds tenths.
        const struct
        {
            // Written with bank 1's ending; the loop below replaces "_bank_1" to get the names for
            // banks 2 and 3, so an entry without that part would yield the same widget three
            // times.
            const char *widget;
            // Indexed by bank - 1. Some ids are shared with the expert page: 10102, the rudder
            // rate consistency here, is the gain tail_I there.
            int ids[3];
            int step;
            // Spelled out for each bank because the button names follow no single pattern: bank 1
            // has stkbtn_parameters_bank_1, but bank 2 has stkbtn_parameters_2.
            const char *via[3];
            const char *action;
            bool tenths;
            // The attitude mode to report for the bank before the widget is used, or -1 when the
            // row does not depend on it. The attitude widgets need a matching mode: maximum tilt
            // uses 1, the other three use 2.
            int mode;
        } values[] = {
            {"ab_parametersControlStyle_aileronRate_bank_1", {10802, 11802, 12802}, 1, {"stkbtn_parameter_B_1_1", "stkbtn_parameter_B_2_1", "stkbtn_parameter_B_3_1"}, "-", false, -1},
            {"ab_parametersControlStyle_elevatorRate_bank_1", {10803, 11803, 12803}, 1, {"stkbtn_parameter_B_1_1", "stkbtn_parameter_B_2_1", "stkbtn_parameter_B_3_1"}, "+", false, -1},
            {"ab_parametersControlStyle_aileronExpo_bank_1", {10804, 11804, 12804}, 1, {"stkbtn_parameter_B_1_1", "stkbtn_parameter_B_2_1", "stkbtn_parameter_B_3_1"}, "-", false, -1},
            {"ab_parametersControlStyle_elevatorExpo_bank_1", {10805, 11805, 12805}, 1, {"stkbtn_parameter_B_1_1", "stkbtn_parameter_B_2_1", "stkbtn_parameter_B_3_1"}, "+", false, -1},
            {"ab_parametersControlStyle_collectiveExpo_bank_1", {10806, 11806, 12806}, 1, {"stkbtn_parameter_B_1_1", "stkbtn_parameter_B_2_1", "stkbtn_parameter_B_3_1"}, "+", false, -1},
            {"ab_parametersControlStyle_rudderRate_bank_1", {10807, 11807, 12807}, 1, {"stkbtn_parameter_B_1_1", "stkbtn_parameter_B_2_1", "stkbtn_parameter_B_3_1"}, "-", false, -1},
            {"ab_parametersControlStyle_rudderExpo_bank_1", {10808, 11808, 12808}, 1, {"stkbtn_parameter_B_1_1", "stkbtn_parameter_B_2_1", "stkbtn_parameter_B_3_1"}, "+", false, -1},
            {"ab_rudderRateConsistency_bank_1", {10102, 11102, 12102}, 2, {"stkbtn_parameters_bank_1", "stkbtn_parameters_2", "stkbtn_parameters_3"}, "+", false, -1},
            {"ab_doriVud_pitch_bank_1", {10110, 11110, 12110}, 2, {"stkbtn_parameters_bank_1", "stkbtn_parameters_2", "stkbtn_parameters_3"}, "+", false, -1},
            {"ab_doriVud_cyclic_bank_1", {10111, 11111, 12111}, 2, {"stkbtn_parameters_bank_1", "stkbtn_parameters_2", "stkbtn_parameters_3"}, "-", false, -1},
            {"ab_speedFlightStability_bank_1", {10005, 11005, 12005}, 2, {"stkbtn_parameters_bank_1", "stkbtn_parameters_2", "stkbtn_parameters_3"}, "+", false, -1},
            {"ab_pitchBoost_bank_1", {10821, 11821, 12821}, 2, {"stkbtn_parameters_bank_1", "stkbtn_parameters_2", "stkbtn_parameters_3"}, "-", false, -1},
            {"ab_cyclicResponse_bank_1", {10820, 11820, 12820}, 2, {"stkbtn_parameters_bank_1", "stkbtn_parameters_2", "stkbtn_parameters_3"}, "+", false, -1},
            {"ab_parameterAttCtrl_rescuePitch_bank_1", {10410, 11410, 12410}, 3, {"stkbtn_parameter_attitude_1", "stkbtn_parameter_attitude_2", "stkbtn_parameter_attitude_3"}, "+", true, 2},
            {"ab_parameterAttCtrl_maxTilt_bank_1", {10411, 11411, 12411}, 3, {"stkbtn_parameter_attitude_1", "stkbtn_parameter_attitude_2", "stkbtn_parameter_attitude_3"}, "+", false, 1},
            {"ab_parameterAttCtrl_boostPitch_bank_1", {10412, 11412, 12412}, 3, {"stkbtn_parameter_attitude_1", "stkbtn_parameter_attitude_2", "stkbtn_parameter_attitude_3"}, "-", true, 2},
            {"ab_parameterAttCtrl_boostTime_bank_1", {10413, 11413, 12413}, 3, {"stkbtn_parameter_attitude_1", "stkbtn_parameter_attitude_2", "stkbtn_parameter_attitude_3"}, "+", false, 2},
            {"ab_parameterGains_cyclicGain_bank_1", {10000, 11000, 12000}, 4, {"stkbtn_parameter_gains_1", "stkbtn_parameter_gains_2", "stkbtn_parameter_gains_3"}, "+", false, -1},
            {"ab_parameterGains_cyclicFF_bank_1", {10004, 11004, 12004}, 4, {"stkbtn_parameter_gains_1", "stkbtn_parameter_gains_2", "stkbtn_parameter_gains_3"}, "-", false, -1},
            {"ab_parameterGains_gyroGain_bank_1", {10100, 11100, 12100}, 4, {"stkbtn_parameter_gains_1", "stkbtn_parameter_gains_2", "stkbtn_parameter_gains_3"}, "+", false, -1},
            {"ab_parameterGains_gyroDynamic_bank_1", {10104, 11104, 12104}, 4, {"stkbtn_parameter_gains_1", "stkbtn_parameter_gains_2", "stkbtn_parameter_gains_3"}, "-", false, -1},
            {"ab_parameterGains_attitudeGain_bank_1", {10400, 11400, 12400}, 4, {"stkbtn_parameter_gains_1", "stkbtn_parameter_gains_2", "stkbtn_parameter_gains_3"}, "+", false, -1},
        };
        // The attitude mode of each bank, and its widgets' enabling.
        const int modeIds[3] = {10401, 11401, 12401};
        // Holds the feature bits of each bank, one id after its mode. Both are needed for the
        // check boxes, since the mode decides whether a box is enabled and this value decides what
        // a click writes.
        const int featureIds[3] = {10402, 11402, 12402};
        const char *attitudeVia[3] = {"stkbtn_parameter_attitude_1", "stkbtn_parameter_attitude_2", "stkbtn_parameter_attitude_3"};
        for (int bank = 1; bank <= 3; ++bank) {
            // Turns a bank 1 widget name into the one of the current bank, for example
            // ab_pitchBoost_bank_1 into ab_pitchBoost_bank_3. It is meant for widgets only, as the
            // stack buttons do not share this ending.
            const auto named = [bank](const char *widget) {
                QString name = QLatin1String(widget);
                name.replace(QLatin1String("_bank_1"), QStringLiteral("_bank_%1").arg(bank));
                return name;
            };
            for (const auto &row : values) {
                // A fresh copy for each row, so that a mode added for one widget does not carry
                // over to the next.
                Values before = banks;
                if (row.mode >= 0)
                    before << qMakePair(modeIds[bank - 1], row.mode);
                const QString widget = named(row.widget);
                // Traced for boost pitch in bank 2: 2500 is 0x05 and 11401 is 2, the widget ends
                // in _bank_2, the id is 11412 and the step is 3 + 4 = 7. As its id holds tenths,
                // it expects ShownTenths: 12.5 degrees on the page would be 125 in the parameter.
                QTest::newRow(qPrintable(widget)) << before << row.via[bank - 1] << widget << row.action
                                                  << row.ids[bank - 1] << (row.tenths ? ShownTenths : Shown)
                                                  << only << row.step + (bank - 1) * 4;
            }
            const struct
            {
                const char *widget;
                int value;
            } modes[] = {
                {"rb_attCtrlMode_off_bank_1", 0},     {"rb_attCtrlMode_angular_bank_1", 1},
                {"rb_attCtrlMode_rescue_bank_1", 2},  {"rb_attCtrlMode_rescuePitch_bank_1", 3},
                {"rb_attCtrlMode_3D_bank_1", 4},      {"rb_attCtrlMode_3DPitch_bank_1", 5},
            };
            for (const auto &mode : modes) {
                const QString widget = named(mode.widget);
                // The reported mode must differ from the one clicked, or the button would already
                // be selected. Mode 1 therefore starts from 0 and the other modes start from 1.
                QTest::newRow(qPrintable(widget))
                    << Values{{2500, 0x05}, {modeIds[bank - 1], mode.value == 1 ? 0 : 1}} << attitudeVia[bank - 1]
                    << widget << "click" << modeIds[bank - 1] << mode.value << only << 3 + (bank - 1) * 4;
            }
            // Mode 3 enables every feature box; the image holds 0x24 (level
            // before turn and collective lock): a click sets or clears the
            // box's bit alone.
            const struct
            {
                const char *widget;
                // The whole value expected after the click, not the box's bit. From 0x24, upright
                // lock adds 0x40 and gives 0x64, auto deactivate adds 0x80 and gives 0xA4,
                // collective lock clears 0x20 and leaves 0x04, and level before turn clears 0x04
                // and leaves 0x20.
                int written;
            } features[] = {
                {"cb_parameterAttCtrl_uprightLock_bank_1", 0x64},
                {"cb_parameterAttCtrl_collectiveLock_bank_1", 0x04},
                {"cb_parameterAttCtrl_levelBeforeTurn_bank_1", 0x20},
                {"cb_parameterAttCtrl_auto_deactivate_bank_1", 0xA4},
            };
            for (const auto &feature : features) {
                const QString widget = named(feature.widget);
                // Mode and features are reported together, and the bank bit with them. Leaving out
                // the mode could keep the box disabled, and leaving out 0x24 would make the
                // expected numbers above wrong.
                QTest::newRow(qPrintable(widget))
                    << Values{{2500, 0x05}, {modeIds[bank - 1], 3}, {featureIds[bank - 1], 0x24}}
                    << attitudeVia[bank - 1] << widget << "click" << featureIds[bank - 1]
                    << feature.written << only << 3 + (bank - 1) * 4;
            }
        }
        // The control-style presets: menu points (3, 1), (3, 22), (3, 25);
        // after the values the preset changes, the page reads back which
        // preset the controller holds.
        const struct
        {
            // The numbers in the button names do not follow the presets, so the pairs have to be
            // listed: in bank 2 radioButton_7 is preset 0 and radioButton_6 is preset 1, and in
            // bank 3 radioButton_11 is preset 4.
            const char *widget;
            // The menu point tells the banks apart: 1 for bank 1 on step 1, 22 for bank 2 on step
            // 5 and 25 for bank 3 on step 9.
            int point;
            int preset;
            int step;
            const char *via;
        } presets[] = {
            {"radioButton", 1, 0, 1, "stkbtn_parameter_B_1_1"},    {"radioButton_2", 1, 1, 1, "stkbtn_parameter_B_1_1"},
            {"radioButton_3", 1, 2, 1, "stkbtn_parameter_B_1_1"},  {"radioButton_4", 1, 3, 1, "stkbtn_parameter_B_1_1"},
            {"radioButton_5", 1, 4, 1, "stkbtn_parameter_B_1_1"},  {"radioButton_7", 22, 0, 5, "stkbtn_parameter_B_2_1"},
            {"radioButton_6", 22, 1, 5, "stkbtn_parameter_B_2_1"}, {"radioButton_8", 22, 2, 5, "stkbtn_parameter_B_2_1"},
            {"radioButton_10", 22, 3, 5, "stkbtn_parameter_B_2_1"}, {"radioButton_9", 22, 4, 5, "stkbtn_parameter_B_2_1"},
            {"radioButton_13", 25, 0, 9, "stkbtn_parameter_B_3_1"}, {"radioButton_12", 25, 1, 9, "stkbtn_parameter_B_3_1"},
            {"radioButton_15", 25, 2, 9, "stkbtn_parameter_B_3_1"}, {"radioButton_14", 25, 3, 9, "stkbtn_parameter_B_3_1"},
            {"radioButton_11", 25, 4, 9, "stkbtn_parameter_B_3_1"},
        };
        // As with the swashplate types, id and value are 0 and the expectation lies in the list:
        // first the request that sets the preset, then the one that reads the same point back. The
        // row name joins point, preset and widget, for example "preset 22.3 radioButton_10".
        for (const auto &preset : presets) {
            QTest::newRow(qPrintable(QStringLiteral("preset %1.%2 %3").arg(preset.point).arg(preset.preset).arg(QLatin1String(preset.widget))))
                << banks << preset.via << preset.widget << "click" << 0 << 0
                << QList<Request>{presetSet(3, preset.point, preset.preset), presetRead(3, preset.point)}
                << preset.step;
        }
    }
    void parameters()
    {
        QFETCH(Values, before);
        QFETCH(int, step);
        QVERIFY(program(7));
        // Reporting comes before opening the page, because the bank switch bit in these values
        // decides whether the steps of banks 2 and 3 can be reached at all.
        QVERIFY(report(before));
        VelkorView *page = openOnce("pb_parameterSetup", "Brenicv52ParameterView");
        QVERIFY(page);
        QCOMPARE(page->metaObject()->className(), "Brenicv52ParameterView");
        child<QComboBox>(window, "comboBox")->setCurrentIndex(step);
        // Makes sure the step was really entered. If a bank were still closed, the row would stop
        // here rather than later with a confusing failure at the widget.
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), step);
        verifyRow(page);
    }

    // "Governor setup": the mode, divider, gear ratio (and the calculator's
    // "Set" for 180 and 18 teeth, 10.00), the soft start and ramps, and the
    // feed forward of each bank; gain and throttle response are one value
    // each, on bank 1's step. Bit 2 of 2500 opens banks 2 and 3.
    void governor_data()
    {
        columns();
        QTest::addColumn<int>("step");
        const QList<Request> only;
        // Only the bank switch bit is set, as no row in this table writes 2500 and there is no
        // neighbouring bit to watch.
        const Values banks{{2500, 4}};
        // The three mode rows start from a mode other than the one clicked: off from 1, electric
        // from 0 and nitro from 1.
        QTest::newRow("mode off") << Values{{3000, 1}} << "" << "rb_govType_off" << "click" << 3000 << 0 << only << 0;
        QTest::newRow("mode electric") << Values{{3000, 0}} << "" << "rb_govType_electric" << "click" << 3000 << 1 << only << 0;
        QTest::newRow("mode nitro") << Values{{3000, 1}} << "" << "rb_govType_nitro" << "click" << 3000 << 2 << only << 0;
        QTest::newRow("signal divider") << Values{{3001, 3}} << "" << "ab_setup_signalDivider" << "+" << 3001 << Shown << only << 0;
        QTest::newRow("main gear ratio") << Values{{3002, 850}} << "" << "ab_setup_mainGearRatio" << "-" << 3002 << Shown << only << 0;
        // The ratio is held in hundredths: 180 / 18 = 10.00 is written as 1000. The starting value
        // 850, a ratio of 8.50, differs from the result, so the write has a visible effect.
        QTest::newRow("calculator set") << Values{{3002, 850}} << "" << "pb_maingear_result" << "click" << 3002 << 1000 << only << 0;
        // The soft start box has no parameter of its own but shares 3020 with the slow ramp up:
        // ticking it turns 0 into 200 and clearing it turns 300 into 0.
        QTest::newRow("softstart on") << Values{{3020, 0}} << "" << "cb_parameter_softstart" << "click" << 3020 << 200 << only << 2;
        QTest::newRow("softstart off") << Values{{3020, 300}} << "" << "cb_parameter_softstart" << "click" << 3020 << 0 << only << 2;
        // Starts from 300 because 0 in this parameter means that the soft start is off, as the two
        // rows above show.
        QTest::newRow("slow ramp up") << Values{{3020, 300}} << "" << "ab_setup_slowRampUp" << "+" << 3020 << Shown << only << 2;
        QTest::newRow("fast ramp up") << Values{{3021, 25}} << "" << "ab_setup_fastRampUp" << "+" << 3021 << Shown << only << 2;
        QTest::newRow("bailout timeout") << Values{{3035, 120}} << "" << "ab_setup_bailoutTimeout" << "-" << 3035 << Shown << only << 2;
        QTest::newRow("bank 1 collective ff") << none() << "" << "ab_parameter_pitchFF_bank1" << "+" << 10300 << Shown << only << 2;
        QTest::newRow("bank 1 cyclic ff") << none() << "" << "ab_parameter_cyclicFF_bank1" << "+" << 10301 << Shown << only << 2;
        QTest::newRow("throttle response") << none() << "" << "ab_parameter_throttleResponse_bank1" << "+" << 3051 << Shown << only << 2;
        QTest::newRow("gain") << none() << "" << "ab_parameter_gain_bank1" << "-" << 3050 << Shown << only << 2;
        // The feed forward ids follow the bank, 10300, 11300 and 12300, and so do the steps, 2, 3
        // and 4. Banks 2 and 3 need the bank switch bit reported first, which bank 1's rows above
        // do without.
        QTest::newRow("bank 2 collective ff") << banks << "" << "ab_parameter_pitchFF_bank2" << "+" << 11300 << Shown << only << 3;
        QTest::newRow("bank 2 cyclic ff") << banks << "" << "ab_parameter_cyclicFF_bank2" << "-" << 11301 << Shown << only << 3;
        QTest::newRow("bank 3 collective ff") << banks << "" << "ab_parameter_pitchFF_bank3" << "+" << 12300 << Shown << only << 4;
        QTest::newRow("bank 3 cyclic ff") << banks << "" << "ab_parameter_cyclicFF_bank3" << "-" << 12301 << Shown << only << 4;
    }
    void governor()
    {
        QFETCH(Values, before);
        QFETCH(int, step);
        QVERIFY(program(7));
        QVERIFY(report(before));
        VelkorView *page = openOnce("pb_governorSetup", "Brenicv52GovernorView");
        QVERIFY(page);
        QCOMPARE(page->metaObject()->className(), "Brenicv52GovernorView");
        child<QComboBox>(window, "comboBox")->setCurrentIndex(step);
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), step);
        // Comes last, since it acts on the page as it stands: the starting values must be in and
        // the right step showing by now.
        verifyRow(page);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so its generated moc code has to be
// included here, after the class is complete. The include carries the file's name and must change
// along with it.
VELKOR_TEST_MAIN(TestBrenicWiring)
#include "tst_brenicwiring.moc"
