// What each widget of the setup wizard sends: the program itself against
// the simulated ZR5410TQ controller behind a real port, the wizard opened
// through the overview's button and its steps picked in the device
// window's step list. Each row names a step, a widget and what the user
// does with it once, and the writes (and the menu requests, stick commands
// and reads of a preset or a stick button) the controller must then
// receive, in order and nothing else, read off the controller's ordered
// log behind the barrier. The ids, values and menu points are typed in
// here by hand from the wizard's tables.

#include "zr5410wiring.h"

#include <ZR5410TQ/zr5410wizard.h>

using namespace ZR5410Wiring;

namespace {

using View = ZR5410FblV50Wizard;

struct Row
{
    int step; // index of the wizard's stacked widget
    // "Edit custom values" of step G: ticked first when named, cleared
    // first when named after '!'; empty: left as it is.
    const char *box;
    QList<Write> before; // reported first
    const char *widget;
    Action action;
    const char *text; // the radio's text (Choose)
    QList<Write> written;
    QList<Request> sent = {}; // menu requests and reads after the writes
};

// The controller's ranges: (id, min, max); every other value id 0 to 200.
struct Range
{
    quint16 id;
    int min, max;
};
const Range Ranges[] = {
    {1000, 0, 7},     {1100, 0, 400},   {1201, 0, 2000},  {1200, 0, 600},  {1313, -1, 1},
    {1205, 0, 200},   {1206, 0, 200},   {1333, 0, 200},   {1160, 0, 200},  {1170, 0, 359},
    {1171, 0, 359},   {1172, 0, 359},   {1173, 0, 359},   {1180, 0, 2000}, {1181, 0, 2000},
    {1182, 0, 2000},  {1183, 0, 2000},  {1120, 0, 200},   {1121, 0, 200},  {1122, 0, 200},
    {1123, 0, 200},   {1110, -1, 1},    {1111, -1, 1},    {1112, -1, 1},   {1113, -1, 1},
    {1150, 0, 200},   {10800, 0, 200},  {10801, 0, 200},  {1310, -1, 1},   {1302, 0, 200},
    {1311, -1, 1},    {1312, -1, 1},
};

const Row Rows[] = {
    // A: the orientation, 0 to 7 with wrap.
    {0, "", {{1000, 3}}, "pb_setupA_plus", Action::Click, "", {{1000, 4}}},
    {0, "", {{1000, 7}}, "pb_setupA_plus", Action::Click, "", {{1000, 0}}},
    {0, "", {{1000, 0}}, "pb_setupA_minus", Action::Click, "", {{1000, 7}}},
    {0, "", {{1000, 5}}, "pb_setupA_minus", Action::Click, "", {{1000, 4}}},
    // B.
    {1, "", {{1100, Start}}, "ab_setupB", Action::Plus, "", {{1100, Start + 1}}},
    {1, "", {}, "btnGrpSetupzr5410OverviewB", Action::Choose, "65 Hz (analog servo)", {{1100, 65}}},
    {1, "", {}, "btnGrpSetupzr5410OverviewB", Action::Choose, "333 Hz (top end servo)", {{1100, 333}}},
    // C.
    {2, "", {{1201, Start}}, "ab_setupC", Action::Minus, "", {{1201, Start - 1}}},
    {2, "", {}, "btnGrpSetupzr5410OverviewC", Action::Choose, "960 µs (Logictec gyro servo)", {{1201, 960}}},
    {2, "", {}, "btnGrpSetupzr5410OverviewC", Action::Choose, "1520 µs (Normal servo)", {{1201, 1520}}},
    // D.
    {3, "", {{1200, Start}}, "ab_setupD", Action::Plus, "", {{1200, Start + 1}}},
    {3, "", {}, "btnGrpSetupzr5410OverviewD", Action::Choose, "120Hz (low quality digital servo)", {{1200, 120}}},
    {3, "", {}, "btnGrpSetupzr5410OverviewD", Action::Choose, "333 Hz (high speed gyro servo)", {{1200, 333}}},
    // E & F: the rudder direction decides which limit each button is.
    {4, "", {{1313, 1}, {1206, Start}}, "ab_setupEF_servo_left", Action::Plus, "", {{1206, Start + 1}}},
    {4, "", {{1313, 1}, {1205, Start}}, "ab_setupEF_servo_right", Action::Minus, "", {{1205, Start - 1}}},
    {4, "", {{1313, -1}, {1205, Start}}, "ab_setupEF_servo_left", Action::Minus, "", {{1205, Start - 1}}},
    {4, "", {{1313, -1}, {1206, Start}}, "ab_setupEF_servo_right", Action::Plus, "", {{1206, Start + 1}}},
    // With a rudder direction of neither 1 nor -1, no limit is written.
    {4, "", {{1313, 0}, {1206, Start}}, "ab_setupEF_servo_left", Action::Plus, "", {}},
    {4, "", {{1313, 0}, {1205, Start}}, "ab_setupEF_servo_right", Action::Minus, "", {}},
    {4, "", {{1333, Start}}, "ab_setupEF_servo_center", Action::Plus, "", {{1333, Start + 1}}},
    {4, "", {}, "btnGrpSetupzr5410OverviewEF", Action::Choose, "inverted", {{1313, -1}}},
    {4, "", {}, "btnGrpSetupzr5410OverviewEF", Action::Choose, "normal", {{1313, 1}}},
    // G, the preset view.
    {5, "!cb_advancedSwashSetup", {{1160, Start}}, "ab_setupG", Action::Minus, "", {{1160, Start - 1}}},
    // G, the advanced view: mixing off writes the 90-degree angles, on the
    // 120-degree ones and full ratios.
    {5, "cb_advancedSwashSetup", {}, "btnGrpMixingType", Action::Choose, "Off",
     {{1170, 0}, {1171, 90}, {1172, 0}, {1182, 0}, {1173, 0}, {1183, 0}}},
    {5, "cb_advancedSwashSetup", {}, "btnGrpMixingType", Action::Choose, "On",
     {{1180, 1000}, {1181, 1000}, {1182, 1000}, {1183, 0}, {1170, 0}, {1171, 120}, {1172, 240}, {1173, 0}}},
    {5, "cb_advancedSwashSetup", {{1170, Start}}, "ab_setupG_servoCH1_angle", Action::Plus, "", {{1170, Start + 1}}},
    {5, "cb_advancedSwashSetup", {{1171, Start}}, "ab_setupG_servoCH2_angle", Action::Minus, "", {{1171, Start - 1}}},
    {5, "cb_advancedSwashSetup", {{1172, Start}}, "ab_setupG_servoCH3_angle", Action::Plus, "", {{1172, Start + 1}}},
    {5, "cb_advancedSwashSetup", {{1173, Start}}, "ab_setupG_servoCH7_angle", Action::Minus, "", {{1173, Start - 1}}},
    {5, "cb_advancedSwashSetup", {{1180, Start}}, "ab_setupG_servoCH1_ratio", Action::Plus, "", {{1180, Start + 1}}},
    {5, "cb_advancedSwashSetup", {{1181, Start}}, "ab_setupG_servoCH2_ratio", Action::Minus, "", {{1181, Start - 1}}},
    {5, "cb_advancedSwashSetup", {{1182, Start}}, "ab_setupG_servoCH3_ratio", Action::Plus, "", {{1182, Start + 1}}},
    {5, "cb_advancedSwashSetup", {{1183, Start}}, "ab_setupG_servoCH7_ratio", Action::Minus, "", {{1183, Start - 1}}},
    // H: the servo centres, AUX3 the fourth.
    {6, "", {{1120, Start}}, "ab_setupH_ch1", Action::Plus, "", {{1120, Start + 1}}},
    {6, "", {{1121, Start}}, "ab_setupH_ch2", Action::Minus, "", {{1121, Start - 1}}},
    {6, "", {{1122, Start}}, "ab_setupH_ch3", Action::Plus, "", {{1122, Start + 1}}},
    {6, "", {{1123, Start}}, "ab_setupH_ch7", Action::Minus, "", {{1123, Start - 1}}},
    // I: the servo directions.
    {7, "", {}, "btnGrpSetupzr5410OverviewI_ch1", Action::Choose, "inverted", {{1110, -1}}},
    {7, "", {}, "btnGrpSetupzr5410OverviewI_ch2", Action::Choose, "inverted", {{1111, -1}}},
    {7, "", {}, "btnGrpSetupzr5410OverviewI_ch3", Action::Choose, "inverted", {{1112, -1}}},
    {7, "", {}, "btnGrpSetupzr5410OverviewI_ch7", Action::Choose, "inverted", {{1113, -1}}},
    {7, "", {}, "btnGrpSetupzr5410OverviewI_ch1", Action::Choose, "normal", {{1110, 1}}},
    {7, "", {}, "btnGrpSetupzr5410OverviewI_ch7", Action::Choose, "normal", {{1113, 1}}},
    // J.
    {8, "", {{1150, Start}}, "ab_setupJ", Action::Plus, "", {{1150, Start + 1}}},
    // K.
    {9, "", {{10800, Start}}, "ab_setupK_pitch_negativ", Action::Minus, "", {{10800, Start - 1}}},
    {9, "", {{10801, Start}}, "ab_setupK_pitch_positiv", Action::Plus, "", {{10801, Start + 1}}},
    {9, "", {}, "btnGrpSetupzr5410OverviewK", Action::Choose, "inverted", {{1310, -1}}},
    {9, "", {}, "btnGrpSetupzr5410OverviewK", Action::Choose, "normal", {{1310, 1}}},
    // L.
    {10, "", {{1302, Start}}, "ab_setupL", Action::Minus, "", {{1302, Start - 1}}},
    // M.
    {11, "", {}, "btnGrpSetupzr5410OverviewM_aileron", Action::Choose, "inverted", {{1311, -1}}},
    {11, "", {}, "btnGrpSetupzr5410OverviewM_elevator", Action::Choose, "inverted", {{1312, -1}}},
    {11, "", {}, "btnGrpSetupzr5410OverviewM_aileron", Action::Choose, "normal", {{1311, 1}}},
    {11, "", {}, "btnGrpSetupzr5410OverviewM_elevator", Action::Choose, "normal", {{1312, 1}}},
    // The other preset radios of B, C and D and the directions of I.
    {1, "", {}, "btnGrpSetupzr5410OverviewB", Action::Choose, "50 Hz (old analog servo)", {{1100, 50}}},
    {1, "", {}, "btnGrpSetupzr5410OverviewB", Action::Choose, "120 Hz (digital servo)", {{1100, 120}}},
    {1, "", {}, "btnGrpSetupzr5410OverviewB", Action::Choose, "165 Hz (high quality servo)", {{1100, 165}}},
    {1, "", {}, "btnGrpSetupzr5410OverviewB", Action::Choose, "200 Hz (high speed servo)", {{1100, 200}}},
    {1, "", {}, "btnGrpSetupzr5410OverviewB", Action::Choose, "200 Hz (high speed servo)", {{1100, 200}}},
    {2, "", {}, "btnGrpSetupzr5410OverviewC", Action::Choose, "760 µs (special gyro servo)", {{1201, 760}}},
    {3, "", {}, "btnGrpSetupzr5410OverviewD", Action::Choose, "50 Hz (analog servo)", {{1200, 50}}},
    {3, "", {}, "btnGrpSetupzr5410OverviewD", Action::Choose, "165 Hz (slow digital servo)", {{1200, 165}}},
    {3, "", {}, "btnGrpSetupzr5410OverviewD", Action::Choose, "200 Hz (high quality servo)", {{1200, 200}}},
    // 560 Hz takes input only with a rudder centre pulse of 760 µs.
    {3, "", {{1201, 760}}, "btnGrpSetupzr5410OverviewD", Action::Choose, "560 Hz (760µs pulse servo only)", {{1200, 560}}},
    {7, "", {}, "btnGrpSetupzr5410OverviewI_ch2", Action::Choose, "normal", {{1111, 1}}},
    {7, "", {}, "btnGrpSetupzr5410OverviewI_ch3", Action::Choose, "normal", {{1112, 1}}},
    {7, "", {}, "btnGrpSetupzr5410OverviewI_ch3", Action::Choose, "normal", {{1112, 1}}},
    // The dials: taken, turned and let go, the value written once.
    {1, "", {{1100, Start}}, "dial_setupB_value", Action::Dial, "", {{1100, DialTo}}},
    {2, "", {{1201, Start}}, "dial_setupC_value", Action::Dial, "", {{1201, DialTo}}},
    {3, "", {{1200, Start}}, "dial_setupD_value", Action::Dial, "", {{1200, DialTo}}},
    {8, "", {{1150, Start}}, "dial_setupJ_value", Action::Dial, "", {{1150, DialTo}}},
    {10, "", {{1302, Start}}, "dial_setupL_value", Action::Dial, "", {{1302, DialTo}}},
    // J: a stick button moves stick 1 to 0 and then to 1600; nothing is
    // written ("neutral" is not for the user to click).
    {8, "", {}, "btnGrpSetupzr5410OverviewJ", Action::Choose, "measure", {}, {menu("02010000"), menu("02010640")}},
    {8, "", {}, "btnGrpSetupzr5410OverviewJ", Action::Choose, "measure", {}, {menu("02010000"), menu("02010640")}},
    // G, the preset view: the swashplate type as the preset of point 6 of
    // the setup menu, then the nine values it sets read again in order.
    {5, "!cb_advancedSwashSetup", {}, "btnGrpSetupzr5410OverviewG", Action::Choose, "120 deg (mostly used)", {},
     {menu("04020602"), readOf(1160), readOf(1170), readOf(1171), readOf(1172), readOf(1173), readOf(1180),
      readOf(1181), readOf(1182), readOf(1183)}},
    {5, "!cb_advancedSwashSetup", {}, "btnGrpSetupzr5410OverviewG", Action::Choose, "135/140 deg", {},
     {menu("04020604"), readOf(1160), readOf(1170), readOf(1171), readOf(1172), readOf(1173), readOf(1180),
      readOf(1181), readOf(1182), readOf(1183)}},
    {5, "!cb_advancedSwashSetup", {}, "btnGrpSetupzr5410OverviewG", Action::Choose, "90 deg (3 or 4 servos)", {},
     {menu("04020601"), readOf(1160), readOf(1170), readOf(1171), readOf(1172), readOf(1173), readOf(1180),
      readOf(1181), readOf(1182), readOf(1183)}},
    {5, "!cb_advancedSwashSetup", {}, "btnGrpSetupzr5410OverviewG", Action::Choose, "no Mixing (mCCPM)", {},
     {menu("04020600"), readOf(1160), readOf(1170), readOf(1171), readOf(1172), readOf(1173), readOf(1180),
      readOf(1181), readOf(1182), readOf(1183)}},
    {5, "!cb_advancedSwashSetup", {}, "btnGrpSetupzr5410OverviewG", Action::Choose, "no Mixing (mCCPM)", {},
     {menu("04020600"), readOf(1160), readOf(1170), readOf(1171), readOf(1172), readOf(1173), readOf(1180),
      readOf(1181), readOf(1182), readOf(1183)}},
    // "Edit custom values", ticked and cleared: the swashplate type read
    // back from the controller each time; nothing written.
    {5, "!cb_advancedSwashSetup", {}, "cb_advancedSwashSetup", Action::Click, "", {}, {menu("030206")}},
    {5, "cb_advancedSwashSetup", {}, "cb_advancedSwashSetup", Action::Click, "", {}, {menu("030206")}},
};

// A value button held through several steps. Those of E & F, H, J, K and
// L write the values they pass while held and the one they show when let
// go; the others write only that one.
struct Held
{
    int step;
    const char *box;
    QList<Write> before;
    const char *widget;
    quint16 id;
    bool live;
};

const Held HeldRows[] = {
    {1, "", {{1100, Start}}, "ab_setupB", 1100, false},
    {5, "!cb_advancedSwashSetup", {{1160, Start}}, "ab_setupG", 1160, false},
    {4, "", {{1313, 1}, {1206, Start}}, "ab_setupEF_servo_left", 1206, true},
    {4, "", {{1313, -1}, {1205, Start}}, "ab_setupEF_servo_left", 1205, true},
    {4, "", {{1313, 1}, {1205, Start}}, "ab_setupEF_servo_right", 1205, true},
    {4, "", {{1333, Start}}, "ab_setupEF_servo_center", 1333, true},
    {6, "", {{1120, Start}}, "ab_setupH_ch1", 1120, true},
    {6, "", {{1122, Start}}, "ab_setupH_ch3", 1122, true},
    {8, "", {{1150, Start}}, "ab_setupJ", 1150, true},
    {9, "", {{10800, Start}}, "ab_setupK_pitch_negativ", 10800, true},
    {9, "", {{10801, Start}}, "ab_setupK_pitch_positiv", 10801, true},
    {10, "", {{1302, Start}}, "ab_setupL", 1302, true},
};

} // namespace

// The value a write carries (its last two bytes, signed).
qint16 writtenValue(const Request &write)
{
    return qint16((quint8(write.payload.at(3)) << 8) | quint8(write.payload.at(4)));
}

class TestZR5410WizardWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<Stage<View>> m_stage;

    // The step as the user picks it in the window's step list, the box
    // set, and the controller's reports heard.
    void prepareStep(int step, const char *box, const QList<Write> &before)
    {
        Stage<View> &r = *m_stage;
        QVERIFY(r.showStep(step));
        QCOMPARE(r.widget<QStackedWidget>("stackedWidget")->currentIndex(), step);
        QVERIFY2(setBox(r, box), box);
        QVERIFY(report(r, before));
    }

private slots:
    void initTestCase()
    {
        openPage(m_stage, "pb_heliSetup", TarvoFblv50App::WizardRow, [](TarvoSimulator &device) {
            for (const Range &range : Ranges) {
                const int value = range.min < 0 ? 1 : qMin(Start, range.max);
                device.setParameter(range.id, {range.min, range.max, value, value});
            }
        });
    }
    void cleanupTestCase() { m_stage.reset(); }

    void writes_data() { addRows(Rows); }
    void writes()
    {
        const Row &w = fetchRow(Rows);
        prepareStep(w.step, w.box, w.before);
        if (QTest::currentTestFailed())
            return;
        checkRow(*m_stage, w.widget, w.action, w.text, requestsOf(w.written) + w.sent,
                 "the widget is on the step the user sees, and takes input");
    }

    void held_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(HeldRows)); ++i)
            QTest::newRow(QByteArray::number(i + 1) + ": " + HeldRows[i].widget) << i;
    }
    void held()
    {
        const Held &w = fetchRow(HeldRows);
        prepareStep(w.step, w.box, w.before);
        if (QTest::currentTestFailed())
            return;
        Stage<View> &r = *m_stage;
        auto *button = r.widget<TQAppButton>(w.widget);
        QVERIFY2(button, w.widget);
        QVERIFY(button->isVisible() && button->isEnabled());
        QCOMPARE(button->getValue(), Start);

        QList<Request> sent;
        QVERIFY(act(r, button, Action::Hold, sent));
        const int final = button->getValue();
        QVERIFY(final >= HeldTo);
        // The value shown when let go, written last.
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.last(), writeOf(w.id, final));
        if (!w.live) {
            QCOMPARE(sent, QList<Request>{writeOf(w.id, final)});
            return;
        }
        // Before it, the values passed while held: writes of the same id
        // only, rising, at least one short of the last (a live write of
        // the last value may come before the release's).
        int passed = 0;
        int previous = Start;
        for (int i = 0; i + 1 < sent.size(); ++i) {
            const Request &write = sent.at(i);
            QCOMPARE(write.command, quint8(CommandWriteValue));
            QCOMPARE(write.payload.left(3), writeOf(w.id, 0).payload.left(3));
            const int value = writtenValue(write);
            QVERIFY2(value > previous && value <= final, qPrintable(QString::number(value)));
            previous = value;
            passed += value < final ? 1 : 0;
        }
        QVERIFY(passed >= 1);
    }
};

VELKOR_TEST_MAIN(TestZR5410WizardWiring)
#include "tst_zr5410wizardwiring.moc"
