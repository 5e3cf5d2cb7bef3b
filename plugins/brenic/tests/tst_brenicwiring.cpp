#include "brenictestbench.h"
#include "pagetestsupport.h"
#include "tarvoprogramtest.h"

#include <Brenic/brenicv50app.h>

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvoprotocol.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

using namespace PageTest;

namespace {

using Request = TarvoSimulator::Request;
using Values = QList<QPair<int, int>>;

// What the controller receives, typed as the wire carries it: a write is
// command 4 with 81, the id and the low 16 bits of the value (big-endian);
// a menu command is command 7 with its operation byte first.
Request written(int id, int value)
{
    return {4, QByteArray::fromHex("81") + word(id) + word(value)};
}
Request presetSet(int type, int point, int preset)
{
    return {7, QByteArray::fromHex("04") + char(type) + char(point) + char(preset)};
}
Request stick(int stick, int movement)
{
    return {7, QByteArray::fromHex("02") + char(stick) + word(movement)};
}

// A write whose value is the one the widget shows after the action.
constexpr int Shown = 0x7FFFFFFF;

constexpr quint16 Telemetry = 0x0001;
constexpr quint16 Governor = 0x0002;
constexpr quint16 RescueBanks = 0x0004;
constexpr quint16 TailMotor = 0x0008;

} // namespace

Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(TarvoSimulator::Request)

// Which parameter each value widget of the Brenic pages writes, as the user
// meets the pages: the program's own controller, orchestrator, plugins and
// device window against a simulated Brenic controller on a
// pseudo-terminal, each page opened from the overview's own button. Each
// row acts on one widget once and expects exactly the writes (and menu
// commands) it names, nothing else: the barrier behind the action, then
// the controller's ordered log.
class TestBrenicWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<BrenicSimulator> device;
    std::unique_ptr<VelkorM> controller;
    DeviceWindow *window = nullptr;
    std::unique_ptr<TQMessages::Responder> programBoxes;
    int minor = -1;

    TarvoFblv50App *app() const
    {
        return window ? qobject_cast<TarvoFblv50App *>(window->device()) : nullptr;
    }

    // One connected program per firmware line, made when a test first
    // needs that line; the one before goes first (one program at a time).
    bool program(int firmwareMinor)
    {
        if (minor == firmwareMinor && app())
            return true;
        endProgram();
        device = std::make_unique<BrenicSimulator>();
        device->setFirmware(5, firmwareMinor, 0);
        device->setFeatureWord(Telemetry | Governor | RescueBanks | TailMotor);
        addGovernorParameters(*device);
        addWizardParameters(*device);
        addReceiverParameters(*device);
        controller = TarvoProgramTest::start(device->portName());
        if (!controller)
            return false;
        window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                 TarvoFblv50App::WizardRow);
        minor = firmwareMinor;
        return app() != nullptr;
    }
    void endProgram()
    {
        // The program before the controller it talks to.
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        device.reset();
        window = nullptr;
        minor = -1;
    }

    // The controller holds these values and reports them (definition with
    // the value) to the device and its pages.
    bool report(const Values &values)
    {
        for (const auto &value : values) {
            TarvoSimulator::Parameter p = device->parameter(quint16(value.first));
            p.value = value.second;
            device->setParameter(quint16(value.first), p);
            app()->requestDefinition(quint16(value.first));
        }
        return passBarrier(app());
    }

    // Home, then the page of the overview's button, as the user opens it.
    VelkorView *open(const char *overviewButton)
    {
        // Home at the overview closes the window: pressed on a page only.
        if (window->currentView() != app()->overview())
            child<QAbstractButton>(window, "pb_home")->click();
        if (qstrcmp(overviewButton, "label_2") == 0) {
            // The expert page opens on a double click on "Hardware".
            auto *caption = child<QWidget>(app()->overview(), overviewButton);
            if (!caption)
                return nullptr;
            QTest::mouseDClick(caption, Qt::LeftButton);
            return window->currentView();
        }
        auto *button = child<QAbstractButton>(app()->overview(), overviewButton);
        if (!button)
            return nullptr;
        button->click();
        return window->currentView();
    }

    // Clicks the user's button (an inner stack's "more" button, a
    // telemetry step's button) until the widget shows, at most four times.
    static bool reach(VelkorView *page, QWidget *widget, const QString &via)
    {
        // The first time the window shows the page its step comes up a
        // moment after the page itself.
        QTest::qWaitFor([&] { return widget->isVisible() || !via.isEmpty(); }, 10000);
        for (int clicks = 0; !widget->isVisible() && !via.isEmpty() && clicks < 4; ++clicks) {
            auto *button = page->findChild<QAbstractButton *>(via);
            if (!button || !button->isEnabled())
                return false;
            button->click();
        }
        return widget->isVisible() && widget->isEnabled();
    }

    // The action on the widget: "click" for a button or an option, "+" or
    // "-" for a value button's step.
    static bool act(QWidget *widget, const QString &action)
    {
        if (action == QLatin1String("click")) {
            auto *button = qobject_cast<QAbstractButton *>(widget);
            if (!button)
                return false;
            button->click();
            return true;
        }
        auto *value = qobject_cast<TQAppButton *>(widget);
        if (!value)
            return false;
        step(value, action == QLatin1String("+"));
        return true;
    }

    // The writes and the menu commands of the log up to the barrier (the
    // status polls left out); reads are the pages' own business.
    QList<Request> sentBeforeBarrier() const
    {
        QList<Request> found;
        for (const Request &request : beforeBarrier(*device)) {
            if (request.command == 4)
                found << request;
            else if (request.command == 7 && !request.payload.startsWith('\x01'))
                found << request;
        }
        return found;
    }

    // How many writes and menu commands (status polls left out) the whole
    // log holds.
    int sentUpTo() const
    {
        int count = 0;
        for (const Request &request : device->requests()) {
            if (request.command == 4
                || (request.command == 7 && !request.payload.startsWith('\x01')))
                ++count;
        }
        return count;
    }

    static Values none() { return {}; }

    static void columns()
    {
        QTest::addColumn<Values>("before");
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<Request>>("more");
    }

    // The row's action on the opened page, and its check.
    void verifyRow(VelkorView *page)
    {
        QFETCH(QString, via);
        QFETCH(QString, widget);
        QFETCH(QString, action);
        QFETCH(int, id);
        QFETCH(int, value);
        QFETCH(QList<Request>, more);
        QVERIFY(page);
        auto *target = page->findChild<QWidget *>(widget);
        QVERIFY2(target, qPrintable(widget));
        QVERIFY2(reach(page, target, via), qPrintable(widget + QStringLiteral(" out of reach")));
        QVERIFY(passBarrier(app()));
        device->clearRequests();

        auto *valueButton = qobject_cast<TQAppButton *>(target);
        const int shownBefore = valueButton ? valueButton->getValue() : 0;
        QVERIFY(act(target, action));
        QVERIFY(passBarrier(app()));

        QList<Request> expected;
        if (id != 0) {
            if (value == Shown) {
                QVERIFY(valueButton);
                QVERIFY2(valueButton->getValue() != shownBefore, "the step changed nothing");
                value = valueButton->getValue();
            }
            expected << written(id, value);
        }
        expected << more;
        // Writes that follow an acknowledgement (the pitch limits after the
        // direction) are queued after the first barrier: once they are all
        // in, a second barrier shows that nothing more came.
        if (sentBeforeBarrier().size() < expected.size()) {
            QVERIFY(waitUntil([&] { return sentUpTo() >= expected.size(); }, 10000));
            QVERIFY(passBarrier(app()));
        }
        QCOMPARE(sentBeforeBarrier(), expected);
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }
    void cleanupTestCase() { endProgram(); }

    // "Basic heli setup": every step's value buttons, options and presets.
    void wizard_data()
    {
        columns();
        QTest::addColumn<int>("step");
        const Values none;
        const QList<Request> only;
        // Step A: the orientation goes round 0 to 7.
        QTest::newRow("A plus") << Values{{1000, 2}} << "" << "pb_setupA_plus" << "click" << 1000 << 3 << only << 0;
        QTest::newRow("A minus") << Values{{1000, 2}} << "" << "pb_setupA_minus" << "click" << 1000 << 1 << only << 0;
        QTest::newRow("A minus from 0") << Values{{1000, 0}} << "" << "pb_setupA_minus" << "click" << 1000 << 7 << only << 0;
        QTest::newRow("A plus from 7") << Values{{1000, 7}} << "" << "pb_setupA_plus" << "click" << 1000 << 0 << only << 0;
        // Step B: swashplate servo rate.
        QTest::newRow("B value +") << none << "stkbtn_setup_B" << "ab_setupB" << "+" << 1100 << Shown << only << 1;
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
        QTest::newRow("D value -") << Values{{1200, 200}} << "stkbtn_setup_D" << "ab_setupD" << "-" << 1200 << Shown << only << 3;
        QTest::newRow("D 120 Hz") << none << "stkbtn_setup_D" << "rb_setupD_120Hz" << "click" << 1200 << 120 << only << 3;
        QTest::newRow("D 333 Hz") << none << "stkbtn_setup_D" << "rb_setupD_333Hz" << "click" << 1200 << 333 << only << 3;
        // Steps E & F: the throw buttons take their ids by the direction.
        QTest::newRow("EF left, normal") << Values{{1313, 1}} << "stkbtn_setup_EF" << "ab_setupEF_servo_left" << "+" << 1206 << Shown << only << 4;
        QTest::newRow("EF right, normal") << Values{{1313, 1}} << "stkbtn_setup_EF" << "ab_setupEF_servo_right" << "+" << 1205 << Shown << only << 4;
        QTest::newRow("EF left, inverted") << Values{{1313, -1}} << "stkbtn_setup_EF" << "ab_setupEF_servo_left" << "-" << 1205 << Shown << only << 4;
        QTest::newRow("EF right, inverted") << Values{{1313, -1}} << "stkbtn_setup_EF" << "ab_setupEF_servo_right" << "-" << 1206 << Shown << only << 4;
        QTest::newRow("EF center") << none << "stkbtn_setup_EF" << "ab_setupEF_servo_center" << "+" << 1333 << Shown << only << 4;
        QTest::newRow("EF motor off") << none << "stkbtn_setup_EF" << "ab_setupEF_motor_off" << "+" << 1208 << Shown << only << 4;
        QTest::newRow("EF left boost") << none << "stkbtn_setup_EF" << "ab_setupEF_left_boost" << "+" << 1202 << Shown << only << 4;
        QTest::newRow("EF inverted") << Values{{1313, 1}} << "stkbtn_setup_EF" << "rbSetupTailSensorRev" << "click" << 1313 << -1 << only << 4;
        QTest::newRow("EF normal") << Values{{1313, -1}} << "stkbtn_setup_EF" << "rbSetupTailSensorNor" << "click" << 1313 << 1 << only << 4;
        // Step G: swashplate type, angles and ratios; the type is a preset.
        const Values fourServos{{1173, 180}, {1182, 1000}, {1183, 1000}};
        QTest::newRow("G rotation") << none << "stkbtn_setup_G" << "ab_setupG" << "+" << 1160 << Shown << only << 5;
        QTest::newRow("G CH1 angle") << fourServos << "stkbtn_setup_G" << "ab_setupG_servoCH1_angle" << "+" << 1170 << Shown << only << 5;
        QTest::newRow("G CH2 angle") << fourServos << "stkbtn_setup_G" << "ab_setupG_servoCH2_angle" << "+" << 1171 << Shown << only << 5;
        QTest::newRow("G CH3 angle") << fourServos << "stkbtn_setup_G" << "ab_setupG_servoCH3_angle" << "+" << 1172 << Shown << only << 5;
        QTest::newRow("G CH7 angle") << fourServos << "stkbtn_setup_G" << "ab_setupG_servoCH7_angle" << "+" << 1173 << Shown << only << 5;
        QTest::newRow("G CH1 ratio") << fourServos << "stkbtn_setup_G" << "ab_setupG_servoCH1_ratio" << "-" << 1180 << Shown << only << 5;
        QTest::newRow("G CH2 ratio") << fourServos << "stkbtn_setup_G" << "ab_setupG_servoCH2_ratio" << "-" << 1181 << Shown << only << 5;
        QTest::newRow("G CH3 ratio") << fourServos << "stkbtn_setup_G" << "ab_setupG_servoCH3_ratio" << "-" << 1182 << Shown << only << 5;
        QTest::newRow("G CH7 ratio") << fourServos << "stkbtn_setup_G" << "ab_setupG_servoCH7_ratio" << "-" << 1183 << Shown << only << 5;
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
        QTest::newRow("J roll") << none << "stkbtn_setup_J" << "ab_setupJ_roll" << "+" << 1331 << Shown << only << 8;
        QTest::newRow("J pitch") << none << "stkbtn_setup_J" << "ab_setupJ_pitch" << "-" << 1332 << Shown << only << 8;
        QTest::newRow("J collective") << none << "stkbtn_setup_J" << "ab_setupJ_collective" << "+" << 1330 << Shown << only << 8;
        // Step K: cyclic throw; the group moves the stick, whichever button.
        QTest::newRow("K throw") << none << "" << "ab_setupK" << "+" << 1150 << Shown << only << 9;
        QTest::newRow("K stick") << none << "" << "btnGrpSetupBrenicOverviewK" << "click" << 0 << 0
                                 << QList<Request>{stick(3, 0), stick(3, 1600)} << 9;
        // Step L: pitch limits; the direction swaps the two limits.
        QTest::newRow("L negative") << none << "" << "ab_setupL_pitch_negativ" << "+" << 10800 << Shown << only << 10;
        QTest::newRow("L positive") << none << "" << "ab_setupL_pitch_positiv" << "-" << 10801 << Shown << only << 10;
        QTest::newRow("L inverted") << Values{{1310, 1}, {10800, 90}, {10801, 110}} << "" << "rb_setupL_pitchInverted" << "click"
                                    << 1310 << -1 << QList<Request>{written(10800, 110), written(10801, 90)} << 10;
        QTest::newRow("L normal") << Values{{1310, -1}, {10800, 80}, {10801, 120}} << "" << "rb_setupL_pitchNormal" << "click"
                                  << 1310 << 1 << QList<Request>{written(10800, 120), written(10801, 80)} << 10;
        // Step M: servo range.
        QTest::newRow("M range") << none << "" << "ab_setupM" << "+" << 1302 << Shown << only << 11;
    }

    void wizard()
    {
        QFETCH(Values, before);
        QFETCH(QString, widget);
        QFETCH(int, step);
        QVERIFY(program(7));
        QVERIFY(report(before));
        VelkorView *page = open("pb_heliSetup");
        QVERIFY(page);
        QCOMPARE(page->metaObject()->className(), "Brenicv54Wizard");
        child<QComboBox>(window, "comboBox")->setCurrentIndex(step);
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), step);
        if (widget == QLatin1String("btnGrpSetupBrenicOverviewK")) {
            // The controller's record of point 10 enables one of the two
            // options; either moves the stick the same way.
            QAbstractButton *enabled = nullptr;
            QVERIFY(QTest::qWaitFor([&] {
                for (const char *name : {"rb_setupK_measure", "rb_setupK_neutral"}) {
                    auto *option = child<QAbstractButton>(page, name);
                    if (option && option->isVisible() && option->isEnabled())
                        enabled = option;
                }
                return enabled != nullptr;
            }, 10000));
            QVERIFY(passBarrier(app()));
            device->clearRequests();
            enabled->click();
            QVERIFY(passBarrier(app()));
            QCOMPARE(sentBeforeBarrier(), (QList<Request>{stick(3, 0), stick(3, 1600)}));
            return;
        }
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
        QFETCH(int, step);
        QVERIFY(program(7));
        VelkorView *page = open("label_2");
        QVERIFY(page);
        QCOMPARE(page->metaObject()->className(), "Brenicv52ExpertView");
        child<QComboBox>(window, "comboBox")->setCurrentIndex(step);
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
        const Values banks{{2500, 4}};
        QTest::newRow("mode off") << Values{{3000, 1}} << "" << "rb_govType_off" << "click" << 3000 << 0 << only << 0;
        QTest::newRow("mode electric") << Values{{3000, 0}} << "" << "rb_govType_electric" << "click" << 3000 << 1 << only << 0;
        QTest::newRow("mode nitro") << Values{{3000, 1}} << "" << "rb_govType_nitro" << "click" << 3000 << 2 << only << 0;
        QTest::newRow("signal divider") << Values{{3001, 3}} << "" << "ab_setup_signalDivider" << "+" << 3001 << Shown << only << 0;
        QTest::newRow("main gear ratio") << Values{{3002, 850}} << "" << "ab_setup_mainGearRatio" << "-" << 3002 << Shown << only << 0;
        QTest::newRow("calculator set") << Values{{3002, 850}} << "" << "pb_maingear_result" << "click" << 3002 << 1000 << only << 0;
        QTest::newRow("softstart on") << Values{{3020, 0}} << "" << "cb_parameter_softstart" << "click" << 3020 << 200 << only << 2;
        QTest::newRow("softstart off") << Values{{3020, 300}} << "" << "cb_parameter_softstart" << "click" << 3020 << 0 << only << 2;
        QTest::newRow("slow ramp up") << Values{{3020, 300}} << "" << "ab_setup_slowRampUp" << "+" << 3020 << Shown << only << 2;
        QTest::newRow("fast ramp up") << Values{{3021, 25}} << "" << "ab_setup_fastRampUp" << "+" << 3021 << Shown << only << 2;
        QTest::newRow("bailout timeout") << Values{{3035, 120}} << "" << "ab_setup_bailoutTimeout" << "-" << 3035 << Shown << only << 2;
        QTest::newRow("bank 1 collective ff") << none() << "" << "ab_parameter_pitchFF_bank1" << "+" << 10300 << Shown << only << 2;
        QTest::newRow("bank 1 cyclic ff") << none() << "" << "ab_parameter_cyclicFF_bank1" << "+" << 10301 << Shown << only << 2;
        QTest::newRow("throttle response") << none() << "" << "ab_parameter_throttleResponse_bank1" << "+" << 3051 << Shown << only << 2;
        QTest::newRow("gain") << none() << "" << "ab_parameter_gain_bank1" << "-" << 3050 << Shown << only << 2;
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
        VelkorView *page = open("pb_governorSetup");
        QVERIFY(page);
        QCOMPARE(page->metaObject()->className(), "Brenicv52GovernorView");
        child<QComboBox>(window, "comboBox")->setCurrentIndex(step);
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), step);
        verifyRow(page);
    }

    // "Control setup" of firmware 5.7 and 5.8: the SYS port's device and
    // the IO2 port's ESC make one value, 5000 (output in the high byte,
    // input in the low one); the capacity correction is 5010. SRXL (2000 =
    // 5) opens the SYS port's step, SBUS2 (12) the IO2 port's.
    void receiver57_data()
    {
        columns();
        const QList<Request> only;
        const QString sys = QStringLiteral("pb_go_telemetry_out");
        const QString io2 = QStringLiteral("pb_go_telemetry_in");
        QTest::newRow("SYS HOTT") << Values{{2000, 5}, {5000, 0x0000}} << sys << "rb_hott" << "click" << 5000 << 0x0400 << only;
        QTest::newRow("SYS Vexaro ESC, input Kosmik") << Values{{2000, 5}, {5000, 0x0009}} << sys << "radioButton_10" << "click" << 5000 << 0x0109 << only;
        QTest::newRow("SYS standard, input HW V4") << Values{{2000, 5}, {5000, 0x0401}} << sys << "radioButton_12" << "click" << 5000 << 0x0001 << only;
        QTest::newRow("IO2 none, output HOTT") << Values{{2000, 12}, {5000, 0x0401}} << io2 << "radioButton" << "click" << 5000 << 0x0400 << only;
        QTest::newRow("IO2 Hobbywing V4") << Values{{2000, 12}, {5000, 0x0000}} << io2 << "radioButton_2" << "click" << 5000 << 0x0001 << only;
        QTest::newRow("IO2 HW V5, output HOTT") << Values{{2000, 12}, {5000, 0x0400}} << io2 << "radioButton_6" << "click" << 5000 << 0x0402 << only;
        QTest::newRow("IO2 Jive") << Values{{2000, 12}, {5000, 0x0000}} << io2 << "radioButton_3" << "click" << 5000 << 0x0008 << only;
        QTest::newRow("IO2 Kosmik, output Vexaro") << Values{{2000, 12}, {5000, 0x0100}} << io2 << "radioButton_5" << "click" << 5000 << 0x0109 << only;
        QTest::newRow("IO2 YGE") << Values{{2000, 12}, {5000, 0x0000}} << io2 << "radioButton_7" << "click" << 5000 << 0x000C << only;
        QTest::newRow("IO2 UnSc") << Values{{2000, 12}, {5000, 0x0000}} << io2 << "radioButton_4" << "click" << 5000 << 0x0010 << only;
        QTest::newRow("IO2 capacity +") << Values{{2000, 12}} << io2 << "ab_telemetry_ampgain" << "+" << 5010 << Shown << only;
        QTest::newRow("IO2 capacity -") << Values{{2000, 12}} << io2 << "ab_telemetry_ampgain" << "-" << 5010 << Shown << only;
    }
    void receiver57() { receiver(7, "Brenicv57ReceiverView"); }

    // "Control setup" of firmware 5.6: the same value, the 5.6 devices.
    // SBus (2000 = 4) opens the output's step, SRXL2 (9) the input's.
    void receiver56_data()
    {
        columns();
        const QList<Request> only;
        const QString out = QStringLiteral("pb_go_telemetry_out");
        const QString in = QStringLiteral("pb_go_telemetry_in");
        QTest::newRow("output HOTT, input HW V5") << Values{{2000, 4}, {5000, 0x0002}} << out << "radioButton_11" << "click" << 5000 << 0x0402 << only;
        QTest::newRow("output S.Port") << Values{{2000, 4}, {5000, 0x0000}} << out << "radioButton_10" << "click" << 5000 << 0x0100 << only;
        QTest::newRow("output none, input Kosmik") << Values{{2000, 4}, {5000, 0x0409}} << out << "radioButton_12" << "click" << 5000 << 0x0009 << only;
        QTest::newRow("input none, output HOTT") << Values{{2000, 9}, {5000, 0x0409}} << in << "radioButton" << "click" << 5000 << 0x0400 << only;
        QTest::newRow("input Hobbywing V4") << Values{{2000, 9}, {5000, 0x0000}} << in << "radioButton_2" << "click" << 5000 << 0x0001 << only;
        QTest::newRow("input Hobbywing V5") << Values{{2000, 9}, {5000, 0x0000}} << in << "radioButton_6" << "click" << 5000 << 0x0002 << only;
        QTest::newRow("input Jive, output S.Port") << Values{{2000, 9}, {5000, 0x0100}} << in << "radioButton_3" << "click" << 5000 << 0x0108 << only;
        QTest::newRow("input Kosmik") << Values{{2000, 9}, {5000, 0x0000}} << in << "radioButton_5" << "click" << 5000 << 0x0009 << only;
        QTest::newRow("input UnSc") << Values{{2000, 9}, {5000, 0x0000}} << in << "radioButton_4" << "click" << 5000 << 0x0010 << only;
        QTest::newRow("capacity +") << Values{{2000, 9}} << in << "ab_telemetry_ampgain" << "+" << 5010 << Shown << only;
        QTest::newRow("capacity -") << Values{{2000, 9}} << in << "ab_telemetry_ampgain" << "-" << 5010 << Shown << only;
    }
    void receiver56() { receiver(6, "Brenicv56ReceiverView"); }

    // "Control setup" of firmware 5.4 and 5.5: one ESC type, the whole of
    // 5000. SRXL2 (2000 = 9) opens the telemetry step.
    void receiver54_data()
    {
        columns();
        const QList<Request> only;
        const QString tel = QStringLiteral("pb_telemetry");
        QTest::newRow("none") << Values{{2000, 9}, {5000, 9}} << tel << "radioButton" << "click" << 5000 << 0 << only;
        QTest::newRow("Hobbywing V4") << Values{{2000, 9}, {5000, 0}} << tel << "radioButton_2" << "click" << 5000 << 1 << only;
        QTest::newRow("Hobbywing V5") << Values{{2000, 9}, {5000, 0}} << tel << "radioButton_6" << "click" << 5000 << 2 << only;
        QTest::newRow("Jive") << Values{{2000, 9}, {5000, 0}} << tel << "radioButton_3" << "click" << 5000 << 8 << only;
        QTest::newRow("Kosmik") << Values{{2000, 9}, {5000, 0}} << tel << "radioButton_5" << "click" << 5000 << 9 << only;
        QTest::newRow("UnSc") << Values{{2000, 9}, {5000, 0}} << tel << "radioButton_4" << "click" << 5000 << 16 << only;
        QTest::newRow("capacity +") << Values{{2000, 9}} << tel << "ab_telemetry_ampgain" << "+" << 5010 << Shown << only;
        QTest::newRow("capacity -") << Values{{2000, 9}} << tel << "ab_telemetry_ampgain" << "-" << 5010 << Shown << only;
    }
    void receiver54() { receiver(4, "Brenicv54ReceiverView"); }

private:
    void receiver(int firmwareMinor, const char *className)
    {
        QFETCH(Values, before);
        QVERIFY(program(firmwareMinor));
        QVERIFY(report(before));
        VelkorView *page = open("pb_radioSetup");
        QVERIFY(page);
        QCOMPARE(page->metaObject()->className(), className);
        // The values the page reads as it opens decide its buttons.
        QVERIFY(passBarrier(app()));
        verifyRow(page);
    }
};

VELKOR_TEST_MAIN(TestBrenicWiring)
#include "tst_brenicwiring.moc"
