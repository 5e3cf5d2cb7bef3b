// Which request each widget of the setup wizards sends: one table per
// wizard, each row a widget, what the user does with it once and what the
// controller then receives, typed from the wizard's own description, never
// read from the wizard's binding. After the action the barrier shows that
// nothing else was sent before its request.

#include "pagetestsupport.h"

#include <Tarvo/tarvofblv50wizard.h>
#include <Tarvo/tarvofblv52wizard.h>
#include <Tarvo/tarvofblv53wizard.h>
#include <Tarvo/tarvoprotocol.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QDial>
#include <QStackedWidget>

#include <memory>

Q_DECLARE_METATYPE(TarvoSimulator::Request)

using namespace PageTest;
using namespace TarvoProtocol;

namespace {

using Request = TarvoSimulator::Request;
using Requests = QList<Request>;
using Values = QList<QPair<quint16, int>>;

enum Action {
    Click,    // a push or radio button, clicked once
    StepUp,   // "+" of a value button, pressed and released once
    StepDown, // "-" of a value button, pressed and released once
    Dial,     // the dial pressed, turned to a value and released
    // The controller reports the measuring position at the setup menu's
    // point dialTo (a record with a state byte, four bytes or more), which
    // enables "neutral"; then the button is clicked once.
    ClickInMeasuringPosition
};

Request presetOf(int type, int point, int preset)
{
    return {CommandMenu, QByteArray::fromHex("04") + char(type) + char(point) + char(preset)};
}

Request stickOf(int stick, int movement)
{
    return {CommandMenu, QByteArray::fromHex("02") + char(stick) + word(movement)};
}

// The swashplate-type preset of the setup menu's point (2, 6), then the
// nine values it sets read again: rotation, the four angles, the four
// ratios.
Requests swashPreset(int preset)
{
    Requests sent{presetOf(2, 6, preset)};
    for (quint16 id : {1160, 1170, 1171, 1172, 1173, 1180, 1181, 1182, 1183})
        sent << readOf(id);
    return sent;
}

// Every id the wizards write or the rows prepare.
const QList<quint16> WizardIds{1000,  1100,  1110, 1111, 1112, 1113, 1120, 1121, 1122, 1123,
                               1150,  1160,  1170, 1171, 1172, 1173, 1180, 1181, 1182, 1183,
                               1200,  1201,  1202, 1205, 1206, 1208, 1302, 1310, 1311, 1312,
                               1313,  1330,  1331, 1332, 1333, 10800, 10801};

void columns()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<Values>("prepare");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("dialTo");
    // Requests expected in this order; then, for a value button, the write
    // of shownId with the value the button shows after the action.
    QTest::addColumn<Requests>("expected");
    QTest::addColumn<int>("shownId");
}

// A value button stepped once: one write of the id, with its new value.
void button(const char *name, int step, quint16 id, Action action = StepUp, Values prepare = {})
{
    QTest::addRow("%s %s", name, action == StepUp ? "+" : "-")
        << step << prepare << QString::fromLatin1(name) << int(action) << 0 << Requests{}
        << int(id);
}

// A radio or push button clicked once: exactly these requests.
void click(const char *name, int step, const Requests &expected, Values prepare = {})
{
    QTest::addRow("%s", name) << step << prepare << QString::fromLatin1(name) << int(Click) << 0
                              << expected << 0;
}

// A dial turned to a value and released: one write of the id.
void dial(const char *name, int step, quint16 id, int value)
{
    QTest::addRow("%s to %d", name, value) << step << Values{} << QString::fromLatin1(name)
                                           << int(Dial) << value << Requests{writeOf(id, value)}
                                           << 0;
}

// Shows the inner page of each stack between the widget and the step's
// page, as the user does with the step's gear button.
void reveal(QWidget *widget, QWidget *page)
{
    for (QWidget *w = widget; w && w != page; w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (stack && stack->objectName() != QLatin1String("stackedWidget"))
            stack->setCurrentWidget(w);
    }
}

// Runs one row on the rig: the controller prepared, the step shown and
// the log cleared; the action; the barrier; the log compared; then what
// the row changed on the controller put back.
template <typename Rig>
void verifyRow(Rig &r)
{
    QFETCH(int, step);
    QFETCH(Values, prepare);
    QFETCH(QString, widget);
    QFETCH(int, action);
    QFETCH(int, dialTo);
    QFETCH(Requests, expected);
    QFETCH(int, shownId);

    // What the row changes on the controller is put back when it ends,
    // passed or failed, so that each row starts from the same values.
    struct PutBack
    {
        Rig &r;
        QMap<quint16, TarvoSimulator::Parameter> before;
        ~PutBack()
        {
            for (auto it = before.cbegin(); it != before.cend(); ++it) {
                if (r.bench.device.parameter(it.key()).value != it.value().value
                    || r.held(it.key()) != it.value().value) {
                    r.bench.device.setParameter(it.key(), it.value());
                    if (!r.report(it.key(), it.value().value))
                        qWarning("could not put back %u", it.key());
                }
            }
            if (r.page)
                r.page->update(QVariant(0));
        }
    } putBack{r, {}};
    for (quint16 id : WizardIds)
        putBack.before.insert(id, r.bench.device.parameter(id));
    for (const auto &[id, value] : prepare)
        QVERIFY(r.report(id, value));
    r.page->update(QVariant(step));
    QCOMPARE(r.shownStep(), step);
    auto *target = r.page->template findChild<QWidget *>(widget);
    QVERIFY2(target, qPrintable(widget));
    reveal(target, r.page.data());
    // The barrier also lets the form show what it laid out.
    QVERIFY(r.answered());
    QVERIFY2(target->isVisible(), qPrintable(widget));
    if (action == ClickInMeasuringPosition) {
        r.bench.device.setMenuPointRecord(2, quint8(dialTo), QByteArray::fromHex("01"));
        const bool polled = nextPollHandled(r.app, r.bench.device);
        r.bench.device.clearMenuPointRecord(2, quint8(dialTo));
        QVERIFY(polled);
    }
    QVERIFY2(target->isEnabled(), qPrintable(widget));
    r.bench.device.clearRequests();

    int shown = 0;
    switch (Action(action)) {
    case Click:
    case ClickInMeasuringPosition:
        userClick(target);
        break;
    case StepUp:
    case StepDown: {
        auto *value = qobject_cast<TQAppButton *>(target);
        QVERIFY(value);
        const int start = value->getValue();
        PageTest::step(value, action == StepUp);
        shown = value->getValue();
        QVERIFY2(shown != start, "the step changed nothing: choose another start value");
        break;
    }
    case Dial: {
        auto *knob = qobject_cast<QDial *>(target);
        QVERIFY(knob);
        knob->setSliderDown(true);
        knob->setValue(dialTo);
        knob->setSliderDown(false);
        break;
    }
    }
    if (shownId)
        expected << writeOf(quint16(shownId), shown);
    // The first barrier passes once every answer to the action's requests
    // is handled, the second once whatever those answers made the page
    // send is answered too.
    QVERIFY(r.answered());
    QVERIFY(r.answered());
    const Requests made = madeBeforeBarrier(r.bench.device);
    const auto listed = [](const Requests &requests) {
        QStringList lines;
        for (const Request &request : requests)
            lines << QString::number(request.command) + QLatin1Char(':')
                         + QString::fromLatin1(request.payload.toHex(' '));
        return lines.join(QLatin1String(", "));
    };
    QVERIFY2(made == expected,
             qPrintable(QStringLiteral("sent [%1], expected [%2]").arg(listed(made), listed(expected))));
}

// Firmware 5.2 and 5.3 and later draw the same steps A (0) to M (11);
// from 5.3 on a new pitch direction also exchanges the two pitch limits.
void rows52And53(bool exchangesPitchLimits)
{
    columns();
    // A: the orientation (1000 = 2) turned on by one, either way.
    click("pb_setupA_plus", 0, {writeOf(1000, 3)});
    click("pb_setupA_minus", 0, {writeOf(1000, 1)});
    // B: swash servo frequency 1100.
    button("ab_setupB", 1, 1100);
    button("ab_setupB", 1, 1100, StepDown);
    for (int hz : {50, 65, 120, 165, 200, 333})
        click(qPrintable(QStringLiteral("rb_setupB_%1Hz").arg(hz)), 1, {writeOf(1100, hz)});
    dial("dial_setupB_value", 1, 1100, 200);
    // C: tail servo pulse 1201.
    button("ab_setupC", 2, 1201);
    button("ab_setupC", 2, 1201, StepDown);
    for (int us : {1520, 760, 960})
        click(qPrintable(QStringLiteral("rb_setupC_%1us").arg(us)), 2, {writeOf(1201, us)});
    dial("dial_setupC_value", 2, 1201, 960);
    // D: tail servo frequency 1200; 560 Hz with the 760 us pulse only.
    button("ab_setupD", 3, 1200);
    button("ab_setupD", 3, 1200, StepDown);
    for (int hz : {50, 120, 165, 200, 333})
        click(qPrintable(QStringLiteral("rb_setupD_%1Hz").arg(hz)), 3, {writeOf(1200, hz)});
    click("rb_setupD_560Hz", 3, {writeOf(1200, 560)}, {{1201, 760}});
    dial("dial_setupD_value", 3, 1200, 333);
    // E & F: the throw limits follow the tail direction 1313.
    button("ab_setupEF_servo_left", 4, 1206);
    button("ab_setupEF_servo_right", 4, 1205);
    QTest::addRow("ab_setupEF_servo_left + inverted")
        << 4 << Values{{1313, -1}} << QStringLiteral("ab_setupEF_servo_left") << int(StepUp) << 0
        << Requests{} << 1205;
    QTest::addRow("ab_setupEF_servo_right + inverted")
        << 4 << Values{{1313, -1}} << QStringLiteral("ab_setupEF_servo_right") << int(StepUp) << 0
        << Requests{} << 1206;
    button("ab_setupEF_servo_center", 4, 1333);
    click("rbSetupTailSensorNor", 4, {writeOf(1313, 1)});
    click("rbSetupTailSensorRev", 4, {writeOf(1313, -1)});
    // G: rotation, angles and ratios, the swashplate presets.
    button("ab_setupG", 5, 1160);
    button("ab_setupG_servoCH1_angle", 5, 1170);
    button("ab_setupG_servoCH2_angle", 5, 1171);
    button("ab_setupG_servoCH3_angle", 5, 1172);
    button("ab_setupG_servoCH7_angle", 5, 1173);
    button("ab_setupG_servoCH1_ratio", 5, 1180);
    button("ab_setupG_servoCH2_ratio", 5, 1181);
    button("ab_setupG_servoCH3_ratio", 5, 1182);
    button("ab_setupG_servoCH7_ratio", 5, 1183);
    click("rb_setupG_noMix", 5, swashPreset(0));
    click("rb_setupG_90deg", 5, swashPreset(1));
    click("rb_setupG_120deg", 5, swashPreset(2));
    click("rb_setupG_140deg", 5, swashPreset(4));
    // H: servo directions 1110 to 1113.
    const struct
    {
        const char *channel;
        quint16 id;
    } servos[] = {{"ch1", 1110}, {"ch2", 1111}, {"ch3", 1112}, {"ch7", 1113}};
    // CH7 is there while its ratio 1183 is not zero.
    const Values ch7{{1183, 1000}};
    for (const auto &servo : servos) {
        const Values prepare = servo.id == 1113 ? ch7 : Values{};
        click(qPrintable(QStringLiteral("rb_setupH_%1_normal").arg(servo.channel)), 6,
              {writeOf(servo.id, 1)}, prepare);
        click(qPrintable(QStringLiteral("rb_setupH_%1_reversed").arg(servo.channel)), 6,
              {writeOf(servo.id, -1)}, prepare);
    }
    // I: aileron 1311 and elevator 1312 directions.
    click("rb_setupI_aileron_normal", 7, {writeOf(1311, 1)});
    click("rb_setupI_aileron_inverted", 7, {writeOf(1311, -1)});
    click("rb_setupI_elevator_normal", 7, {writeOf(1312, 1)});
    click("rb_setupI_elevator_inverted", 7, {writeOf(1312, -1)});
    // J: subtrims 1120 to 1123, then the swashplate trims.
    button("ab_setupJ_ch1", 8, 1120);
    button("ab_setupJ_ch2", 8, 1121);
    button("ab_setupJ_ch3", 8, 1122);
    button("ab_setupJ_ch7", 8, 1123, StepUp, ch7);
    button("ab_setupJ_roll", 8, 1331);
    button("ab_setupJ_pitch", 8, 1332);
    button("ab_setupJ_collective", 8, 1330);
    // K: the swashplate travel 1150 and the stick command.
    button("ab_setupK", 9, 1150);
    dial("dial_setupK_value", 9, 1150, 1200);
    // "measure" is enabled as the wizard starts, "neutral" once the
    // controller reports the measuring position: in this order.
    click("rb_setupK_measure", 9, {stickOf(3, 0), stickOf(3, 1600)});
    QTest::addRow("rb_setupK_neutral") << 9 << Values{} << QStringLiteral("rb_setupK_neutral")
                                       << int(ClickInMeasuringPosition) << 10
                                       << Requests{stickOf(3, 0), stickOf(3, 1600)} << 0;
    // L: the pitch limits (10800 = 90, 10801 = 110); a new direction
    // exchanges them.
    button("ab_setupL_pitch_negativ", 10, 10800);
    button("ab_setupL_pitch_positiv", 10, 10801);
    if (exchangesPitchLimits) {
        click("rb_setupL_pitchInverted", 10,
              {writeOf(1310, -1), writeOf(10800, 110), writeOf(10801, 90)});
        click("rb_setupL_pitchNormal", 10,
              {writeOf(1310, 1), writeOf(10800, 110), writeOf(10801, 90)}, {{1310, -1}});
    } else {
        click("rb_setupL_pitchInverted", 10, {writeOf(1310, -1)});
        click("rb_setupL_pitchNormal", 10, {writeOf(1310, 1)}, {{1310, -1}});
    }
    // M: the cyclic ring 1302.
    button("ab_setupM", 11, 1302);
    button("ab_setupM", 11, 1302, StepDown);
    dial("dial_setupM_value", 11, 1302, 1200);
}

// Firmware 5.1: the same parameters, in another order from step H on and
// with other object names: A orientation, B swash frequency (its presets
// named after A), C tail pulse, D tail frequency, E & F tail, G swashplate
// with the mixing switch, H subtrims, I servo directions, J travel and
// its stick command (stick 1), K pitch, L cyclic ring, M directions.
void rows50()
{
    columns();
    click("pb_setupA_plus", 0, {writeOf(1000, 3)});
    click("pb_setupA_minus", 0, {writeOf(1000, 1)});
    button("ab_setupB", 1, 1100);
    button("ab_setupB", 1, 1100, StepDown);
    for (int hz : {50, 65, 120, 165, 200, 333})
        click(qPrintable(QStringLiteral("rb_setupA_%1Hz").arg(hz)), 1, {writeOf(1100, hz)});
    dial("dial_setupB_value", 1, 1100, 200);
    button("ab_setupC", 2, 1201);
    button("ab_setupC", 2, 1201, StepDown);
    for (int us : {1520, 760, 960})
        click(qPrintable(QStringLiteral("rb_setupC_%1us").arg(us)), 2, {writeOf(1201, us)});
    dial("dial_setupC_value", 2, 1201, 960);
    button("ab_setupD", 3, 1200);
    button("ab_setupD", 3, 1200, StepDown);
    for (int hz : {50, 120, 165, 200, 333})
        click(qPrintable(QStringLiteral("rb_setupD_%1Hz").arg(hz)), 3, {writeOf(1200, hz)});
    click("rb_setupD_560Hz", 3, {writeOf(1200, 560)}, {{1201, 760}});
    dial("dial_setupD_value", 3, 1200, 333);
    button("ab_setupEF_servo_left", 4, 1206);
    button("ab_setupEF_servo_right", 4, 1205);
    QTest::addRow("ab_setupEF_servo_left + inverted")
        << 4 << Values{{1313, -1}} << QStringLiteral("ab_setupEF_servo_left") << int(StepUp) << 0
        << Requests{} << 1205;
    QTest::addRow("ab_setupEF_servo_right + inverted")
        << 4 << Values{{1313, -1}} << QStringLiteral("ab_setupEF_servo_right") << int(StepUp) << 0
        << Requests{} << 1206;
    button("ab_setupEF_servo_center", 4, 1333);
    click("rbSetupTailSensorNor", 4, {writeOf(1313, 1)});
    click("rbSetupTailSensorRev", 4, {writeOf(1313, -1)});
    button("ab_setupG", 5, 1160);
    button("ab_setupG_servoCH1_angle", 5, 1170);
    button("ab_setupG_servoCH2_angle", 5, 1171);
    button("ab_setupG_servoCH3_angle", 5, 1172);
    button("ab_setupG_servoCH7_angle", 5, 1173);
    button("ab_setupG_servoCH1_ratio", 5, 1180);
    button("ab_setupG_servoCH2_ratio", 5, 1181);
    button("ab_setupG_servoCH3_ratio", 5, 1182);
    button("ab_setupG_servoCH7_ratio", 5, 1183);
    click("rb_setupG_noMix", 5, swashPreset(0));
    click("rb_setupG_90deg", 5, swashPreset(1));
    click("rb_setupG_120deg", 5, swashPreset(2));
    click("rb_setupG_140deg", 5, swashPreset(4));
    // The mixing switch writes its whole set; "Off" disables the angle
    // buttons until "On" is clicked, so it comes last but one.
    click("rb_eCCPMOff", 5,
          {writeOf(1170, 0), writeOf(1171, 90), writeOf(1172, 0), writeOf(1182, 0),
           writeOf(1173, 0), writeOf(1183, 0)});
    click("rb_eCCPMOn", 5,
          {writeOf(1180, 1000), writeOf(1181, 1000), writeOf(1182, 1000), writeOf(1183, 0),
           writeOf(1170, 0), writeOf(1171, 120), writeOf(1172, 240), writeOf(1173, 0)});
    // CH7 is there while its ratio 1183 is not zero.
    const Values ch7{{1183, 1000}};
    button("ab_setupH_ch1", 6, 1120);
    button("ab_setupH_ch2", 6, 1121);
    button("ab_setupH_ch3", 6, 1122);
    button("ab_setupH_ch7", 6, 1123, StepUp, ch7);
    const struct
    {
        const char *channel;
        quint16 id;
    } servos[] = {{"ch1", 1110}, {"ch2", 1111}, {"ch3", 1112}, {"ch7", 1113}};
    for (const auto &servo : servos) {
        const Values prepare = servo.id == 1113 ? ch7 : Values{};
        click(qPrintable(QStringLiteral("rb_setupI_%1_normal").arg(servo.channel)), 7,
              {writeOf(servo.id, 1)}, prepare);
        click(qPrintable(QStringLiteral("rb_setupI_%1_reversed").arg(servo.channel)), 7,
              {writeOf(servo.id, -1)}, prepare);
    }
    button("ab_setupJ", 8, 1150);
    dial("dial_setupJ_value", 8, 1150, 1200);
    // "measure" first, as for the later wizards.
    click("rb_setupJ_measure", 8, {stickOf(1, 0), stickOf(1, 1600)});
    QTest::addRow("rb_setupJ_neutral") << 8 << Values{} << QStringLiteral("rb_setupJ_neutral")
                                       << int(ClickInMeasuringPosition) << 9
                                       << Requests{stickOf(1, 0), stickOf(1, 1600)} << 0;
    button("ab_setupK_pitch_negativ", 9, 10800);
    button("ab_setupK_pitch_positiv", 9, 10801);
    click("rb_setupK_pitchInverted", 9, {writeOf(1310, -1)});
    click("rb_setupK_pitchNormal", 9, {writeOf(1310, 1)}, {{1310, -1}});
    button("ab_setupL", 10, 1302);
    button("ab_setupL", 10, 1302, StepDown);
    dial("dial_setupL_value", 10, 1302, 1200);
    click("rb_setupM_aileron_normal", 11, {writeOf(1311, 1)});
    click("rb_setupM_aileron_inverted", 11, {writeOf(1311, -1)});
    click("rb_setupM_elevator_normal", 11, {writeOf(1312, 1)});
    click("rb_setupM_elevator_inverted", 11, {writeOf(1312, -1)});
}

// A controller with a tail motor: the motor's idle 1208 and boost 1202
// are the user's, the tail direction is not.
void rows53TailMotor()
{
    columns();
    button("ab_setupEF_motor_off", 4, 1208);
    button("ab_setupEF_left_boost", 4, 1202);
    button("ab_setupEF_servo_center", 4, 1333);
}

} // namespace

class TestTarvoWizardWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<WizardRig<TarvoFblv53Wizard>> m_rig53;
    std::unique_ptr<WizardRig<TarvoFblv53Wizard>> m_rig53Motor;
    std::unique_ptr<WizardRig<TarvoFblv52Wizard>> m_rig52;
    std::unique_ptr<WizardRig<TarvoFblv50Wizard>> m_rig50;

    template <typename Rig, typename... Args>
    Rig *rig(std::unique_ptr<Rig> &held, Args... args)
    {
        if (!held)
            held = std::make_unique<Rig>(args...);
        return held->page ? held.get() : nullptr;
    }

private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }
    void cleanupTestCase()
    {
        m_rig53.reset();
        m_rig53Motor.reset();
        m_rig52.reset();
        m_rig50.reset();
    }

    void wizard53_data() { rows52And53(true); }
    void wizard53()
    {
        auto *r = rig(m_rig53, FeatureProEdition);
        QVERIFY(r);
        verifyRow(*r);
    }

    void wizard53TailMotor_data() { rows53TailMotor(); }
    void wizard53TailMotor()
    {
        m_rig53.reset();
        auto *r = rig(m_rig53Motor, quint16(FeatureProEdition | FeatureTailMotor));
        QVERIFY(r);
        verifyRow(*r);
    }

    void wizard52_data() { rows52And53(false); }
    void wizard52()
    {
        m_rig53Motor.reset();
        auto *r = rig(m_rig52, FeatureProEdition, 2);
        QVERIFY(r);
        QCOMPARE(r->app->metaObject()->className(), "TarvoFblv52App");
        verifyRow(*r);
    }

    void wizard50_data() { rows50(); }
    void wizard50()
    {
        m_rig52.reset();
        auto *r = rig(m_rig50, FeatureProEdition, 1);
        QVERIFY(r);
        QCOMPARE(r->app->metaObject()->className(), "TarvoFblv50App");
        verifyRow(*r);
    }
};

VELKOR_TEST_MAIN(TestTarvoWizardWiring)
#include "tst_tarvowizardwiring.moc"
