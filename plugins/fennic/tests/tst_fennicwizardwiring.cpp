#include "fennicwiringtest.h"

#include <Fennic/fennicwizard.h>

#include <velkortest.h>

#include "velkorm.h"

#include <QLabel>

using namespace FennicWiring;

namespace {

// A stick command of the setup menu: stick, then the position (signed,
// high byte first).
QByteArray stickOf(int stick, int position)
{
    return QByteArray(1, char(TarvoProtocol::MenuStick)).toHex()
           + QByteArray(1, char(stick)).toHex()
           + QByteArray(1, char((position >> 8) & 0xFF)).toHex()
           + QByteArray(1, char(position & 0xFF)).toHex();
}

// The swashplate type chosen as the preset of setup point (2, 6).
QByteArray swashTypeOf(int preset)
{
    return "040206" + QByteArray(1, char(preset)).toHex();
}

} // namespace

// Which parameter each widget of the setup wizards writes, through the
// program's window ("Basic heli setup" on the overview), against a
// controller of the 5.x line and one of the helicopter edition; the rows
// go to the widget's step through the window's step list, which also
// leads the controller into the step's setup point, as for the user.
class TestFennicWizardWiring : public QObject
{
    Q_OBJECT

    Program program;
    std::unique_ptr<TQMessages::Responder> programBoxes;

    void columns()
    {
        QTest::addColumn<QByteArray>("widget");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("dial");
        QTest::addColumn<QList<Start>>("start");
        // A write of id with value, or (id 0) no write.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<QByteArray>>("choices");
    }

    void runRow(bool corax)
    {
        QFETCH(QByteArray, widget);
        QFETCH(int, action);
        QFETCH(int, dial);
        QFETCH(QList<Start>, start);
        QFETCH(int, id);
        QFETCH(int, value);
        QFETCH(QList<QByteArray>, choices);
        QVERIFY(program.open(corax, "pb_heliSetup"));
        const QByteArray failure = program.check(widget, action, start, id, value, choices, dial);
        QVERIFY2(failure.isEmpty(), failure.constData());
    }

    static void row(const char *tag, const char *widget, Action action, const QList<Start> &start,
                    int id, int value, int dial = 0)
    {
        QTest::newRow(tag) << QByteArray(widget) << int(action) << dial << start << id << value
                           << QList<QByteArray>{};
    }
    static void choiceRow(const char *tag, const char *widget, const QList<QByteArray> &choices)
    {
        QTest::newRow(tag) << QByteArray(widget) << int(Click) << 0 << QList<Start>{} << 0 << 0
                           << choices;
    }

    // The value buttons both editions share: the rudder limits (their ids
    // by the rudder direction 1313), the rudder centre, the swashplate
    // servo centres and the collective pitch limits.
    static void sharedRows()
    {
        row("left limit, rudder normal", "ab_setupEF_servo_left", StepUp, {{1313, 1}, {1206, 50}},
            1206, 51);
        row("left limit, rudder inverted", "ab_setupEF_servo_left", StepUp,
            {{1313, -1}, {1205, 50}}, 1205, 51);
        row("right limit, rudder normal", "ab_setupEF_servo_right", StepUp,
            {{1313, 1}, {1205, 60}}, 1205, 61);
        row("right limit, rudder inverted", "ab_setupEF_servo_right", StepDown,
            {{1313, -1}, {1206, 60}}, 1206, 59);
        row("rudder centre", "ab_setupEF_servo_center", StepUp, {{1333, 20}}, 1333, 21);
        row("servo CH3 centre", "ab_setupH_ch1", StepUp, {{1120, 5}}, 1120, 6);
        row("servo CH4 centre", "ab_setupH_ch2", StepDown, {{1121, 5}}, 1121, 4);
        row("servo CH5 centre", "ab_setupH_ch3", StepUp, {{1122, -7}}, 1122, -6);
        row("negative pitch", "ab_setupK_pitch_negativ", StepUp, {{10800, 90}}, 10800, 91);
        row("positive pitch", "ab_setupK_pitch_positiv", StepDown, {{10801, 110}}, 10801, 109);
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }
    void cleanupTestCase() { program.close(); }

    // The 5.x line's wizard, steps A to M.
    void wizard_data()
    {
        columns();
        // A: the orientation, 0 to 7 with wrap.
        row("orientation up", "pb_setupA_plus", Click, {{1000, 2}}, 1000, 3);
        row("orientation up wraps", "pb_setupA_plus", Click, {{1000, 7}}, 1000, 0);
        row("orientation down", "pb_setupA_minus", Click, {{1000, 5}}, 1000, 4);
        row("orientation down wraps", "pb_setupA_minus", Click, {{1000, 0}}, 1000, 7);
        // B: the swashplate servo rate.
        row("swash rate", "ab_setupB", StepUp, {{1100, 120}}, 1100, 121);
        row("swash rate dial", "dial_setupB_value", Dial, {{1100, 120}}, 1100, 200, 200);
        const struct
        {
            const char *widget;
            int value;
        } rates[] = {{"rb_setupA_50Hz", 50},   {"rb_setupA_65Hz", 65},   {"rb_setupA_120Hz", 120},
                     {"rb_setupA_165Hz", 165}, {"rb_setupA_200Hz", 200}, {"rb_setupA_333Hz", 333}};
        for (const auto &rate : rates)
            row(rate.widget, rate.widget, Click, {{1100, 100}}, 1100, rate.value);
        // C: the rudder servo's centre pulse (with a rudder rate the
        // 1520 us servos take, which none of these changes).
        row("rudder pulse", "ab_setupC", StepUp, {{1200, 200}, {1201, 1520}}, 1201, 1521);
        row("rudder pulse dial", "dial_setupC_value", Dial, {{1200, 200}, {1201, 1520}}, 1201,
            960, 960);
        const struct
        {
            const char *widget;
            int value;
        } pulses[] = {{"rb_setupC_1520us", 1520}, {"rb_setupC_760us", 760}, {"rb_setupC_960us", 960}};
        for (const auto &pulse : pulses)
            row(pulse.widget, pulse.widget, Click, {{1200, 200}, {1201, 1000}}, 1201, pulse.value);
        // D: the rudder servo rate; 560 Hz only for the 760 us pulse.
        row("rudder rate", "ab_setupD", StepUp, {{1201, 1520}, {1200, 120}}, 1200, 121);
        row("rudder rate dial", "dial_setupD_value", Dial, {{1201, 1520}, {1200, 120}}, 1200, 200,
            200);
        const struct
        {
            const char *widget;
            int value;
        } tailRates[] = {{"rb_setupD_50Hz", 50},   {"rb_setupD_120Hz", 120}, {"rb_setupD_165Hz", 165},
                         {"rb_setupD_200Hz", 200}, {"rb_setupD_333Hz", 333}};
        for (const auto &rate : tailRates)
            row(rate.widget, rate.widget, Click, {{1201, 1520}, {1200, 100}}, 1200, rate.value);
        row("rb_setupD_560Hz", "rb_setupD_560Hz", Click, {{1201, 760}, {1200, 100}}, 1200, 560);
        // E & F: the rudder direction, then the shared value buttons.
        row("rudder normal", "rbSetupTailSensorNor", Click, {{1313, -1}}, 1313, 1);
        row("rudder inverted", "rbSetupTailSensorRev", Click, {{1313, 1}}, 1313, -1);
        sharedRows();
        // G: the swashplate type through the setup menu's preset, and the
        // virtual phasing.
        choiceRow("no mixing", "rb_setupG_noMix", {swashTypeOf(0)});
        choiceRow("90 degrees", "rb_setupG_90deg", {swashTypeOf(1)});
        choiceRow("120 degrees", "rb_setupG_120deg", {swashTypeOf(2)});
        choiceRow("140 degrees", "rb_setupG_140deg", {swashTypeOf(4)});
        row("phasing", "ab_setupG", StepUp, {{1160, 20}}, 1160, 21);
        // I: the swashplate servo directions.
        row("CH3 normal", "rb_setupI_ch1_normal", Click, {{1110, -1}}, 1110, 1);
        row("CH3 reversed", "rb_setupI_ch1_reversed", Click, {{1110, 1}}, 1110, -1);
        row("CH4 normal", "rb_setupI_ch2_normal", Click, {{1111, -1}}, 1111, 1);
        row("CH4 reversed", "rb_setupI_ch2_reversed", Click, {{1111, 1}}, 1111, -1);
        row("CH5 normal", "rb_setupI_ch3_normal", Click, {{1112, -1}}, 1112, 1);
        row("CH5 reversed", "rb_setupI_ch3_reversed", Click, {{1112, 1}}, 1112, -1);
        // J: the cyclic pitch ratio, and "measure": two stick commands.
        row("cyclic ratio", "ab_setupJ", StepUp, {{1150, 900}}, 1150, 901);
        row("cyclic ratio dial", "dial_setupJ_value", Dial, {{1150, 900}}, 1150, 1000, 1000);
        choiceRow("measure", "rb_setupJ_measure", {stickOf(1, 0), stickOf(1, 1600)});
        // K: the pitch direction.
        row("pitch normal", "rb_setupK_pitchNormal", Click, {{1310, -1}}, 1310, 1);
        row("pitch inverted", "rb_setupK_pitchInverted", Click, {{1310, 1}}, 1310, -1);
        // L: the cyclic limit.
        row("cyclic limit", "ab_setupL", StepUp, {{1302, 1000}}, 1302, 1001);
        row("cyclic limit dial", "dial_setupL_value", Dial, {{1302, 1000}}, 1302, 1500, 1500);
        // M: the cyclic control directions.
        row("aileron normal", "rb_setupM_aileron_normal", Click, {{1311, -1}}, 1311, 1);
        row("aileron inverted", "rb_setupM_aileron_inverted", Click, {{1311, 1}}, 1311, -1);
        row("elevator normal", "rb_setupM_elevator_normal", Click, {{1312, -1}}, 1312, 1);
        row("elevator inverted", "rb_setupM_elevator_inverted", Click, {{1312, 1}}, 1312, -1);
    }
    void wizard()
    {
        runRow(false);
        QCOMPARE(program.page->metaObject()->className(), "Fennicv50Wizard");
    }

    // The helicopter edition's wizard: steps E & F, H and K write; M shows
    // only.
    void coraxWizard_data()
    {
        columns();
        sharedRows();
    }
    void coraxWizard()
    {
        runRow(true);
        QCOMPARE(program.page->metaObject()->className(), "CoraxT7v50Wizard");
    }

    // The newer line's wizard lives on the demo device only, which is
    // never connected: the orientation buttons write nothing into its
    // image but show the orientation they chose at once; a value button
    // keeps what the user set.
    void demoWizard()
    {
        program.close();
        VelkorM demo;
        demo.toggleDemoActive(VelkorM::DemoFennic);
        demo.connectDevice(-1);
        QVERIFY(QTest::qWaitFor([&] { return demo.deviceWindow() != nullptr; }, 20000));
        auto *app = qobject_cast<FennicV58App *>(demo.currentDevice());
        QVERIFY(app);
        PageTest::child<QAbstractButton>(app->statusOverview(), "pb_heliSetup")->click();
        auto *page = PageTest::devicePage<FennicV58Wizard>(app);
        QVERIFY(page);
        QVERIFY(page->isVisible());
        const QStringList orientations{
            "<html>horizontal<br />(socket front)</html>",
            "<html>vertical, LED up<br />(socket front)</html>",
            "<html>inverted<br />(socket front)</html>",
            "<html>vertical, LED down<br />(socket front)</html>",
            "<html>horizontal<br />(socket rear)</html>",
            "<html>vertical, LED up<br />(socket rear)</html>",
            "<html>inverted<br />(socket rear)</html>",
            "<html>vertical, LED down<br />(socket rear)</html>"};
        int orientation = 0;
        const bool held = app->getValue(1000, orientation);
        auto *text = PageTest::child<QLabel>(page, "lbl_setupA_deviceOrientation_text");
        QVERIFY(text);
        PageTest::child<QAbstractButton>(page, "pb_setupA_plus")->click();
        QCOMPARE(text->text(), orientations.at((orientation + 1) % 8));
        PageTest::child<QAbstractButton>(page, "pb_setupA_minus")->click();
        QCOMPARE(text->text(), orientations.at((orientation + 7) % 8));
        int after = 0;
        QCOMPARE(app->getValue(1000, after), held);
        QCOMPARE(after, orientation);
        auto *centre = PageTest::child<TQAppButton>(page, "ab_setupH_ch1");
        const int shown = centre->getValue();
        int image = 0;
        const bool centreHeld = app->getValue(1120, image);
        PageTest::step(centre);
        QCOMPARE(centre->getValue(), shown + 1);
        int imageAfter = 0;
        QCOMPARE(app->getValue(1120, imageAfter), centreHeld);
        QCOMPARE(imageAfter, image);
        demo.deviceWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

VELKOR_TEST_MAIN(TestFennicWizardWiring)
#include "tst_fennicwizardwiring.moc"
