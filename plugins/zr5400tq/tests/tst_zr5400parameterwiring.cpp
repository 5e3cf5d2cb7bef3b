// Which parameter each widget of the parameter page writes, for both builds,
// as the program shows the page: VelkorM's device window against a
// simulated controller behind a real TQCOMPort. Each row names a widget,
// what the user does with it once, and the parameter id and value the
// controller must then receive: exactly that one write and no other, read
// off the controller's ordered log behind the barrier. The ids and texts
// are typed in here by hand; a swapped id in one slot of the page fails
// its row.

#include "zr5400programwiring.h"

#include <velkortest.h>

namespace {

using Action = ZR5400ProgramWiring::Action;
using Write = ZR5400ProgramWiring::Write;

// The value every value button shows before its row, inside the range the
// controller gives it (0 to 200), so that one step either way is written.
constexpr int Start = 100;

// The ZR5400TQ's 4.0.14 lists the governor section; the Pellar has none.
const QList<int> ZR5400Governor{4, 0, 14};
const QList<int> Pellar{3, 0, 4};

} // namespace

class TestZR5400ParameterWiring : public QObject
{
    Q_OBJECT

    ZR5400ProgramWiring w;

    bool open(bool pellar)
    {
        return w.open(pellar, pellar ? Pellar : ZR5400Governor, "pb_parameterSetup",
                      pellar ? "PelParameter" : "ZR5400Parameter", [](ZR5400Simulator &simulator) {
                          // The controller's own range of the DoriVud
                          // direction: -1 or 1.
                          simulator.setRange(0x1174, -1, 1, 1);
                      });
    }

private slots:
    void initTestCase() { w.initialise(); }
    void cleanupTestCase() { w.close(); }

    void writes_data()
    {
        QTest::addColumn<bool>("pellar");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");

        struct Row
        {
            bool governor;
            int section;
            const char *box; // "Edit custom setup", ticked first; empty: none
            const char *widget;
            Action action;
            const char *text; // the radio's text (Choose)
            int id;
            int value;
        };
        const Row rows[] = {
            // Control style.
            {false, 0, "", "btnGrp_controlStyle", Action::Choose, "Beginner", 0x1128, 1},
            {false, 0, "", "btnGrp_controlStyle", Action::Choose, "Pro", 0x1128, 3},
            {false, 0, "", "btnGrp_controlStyle", Action::Choose, "Linear", 0x1128, 5},
            {false, 0, "", "btnGrp_controlStyle", Action::Choose, "Custom setup", 0x1128, 0},
            {false, 0, "cb_controlStyleAdvanced_1", "ab_parametersControlStyle_aileronRate_bank_1", Action::Plus, "", 0x112C, Start + 1},
            {false, 0, "cb_controlStyleAdvanced_1", "ab_parametersControlStyle_aileronExpo_bank_1", Action::Minus, "", 0x1134, Start - 1},
            {false, 0, "cb_controlStyleAdvanced_1", "ab_parametersControlStyle_elevatorRate_bank_1", Action::Plus, "", 0x1130, Start + 1},
            {false, 0, "cb_controlStyleAdvanced_1", "ab_parametersControlStyle_elevatorExpo_bank_1", Action::Minus, "", 0x1138, Start - 1},
            {false, 0, "cb_controlStyleAdvanced_1", "ab_parametersControlStyle_rudderRate_bank_1", Action::Plus, "", 0x1140, Start + 1},
            {false, 0, "cb_controlStyleAdvanced_1", "ab_parametersControlStyle_rudderExpo_bank_1", Action::Minus, "", 0x1144, Start - 1},
            {false, 0, "cb_controlStyleAdvanced_1", "ab_parametersControlStyle_collectiveExpo_bank_1", Action::Plus, "", 0x113C, Start + 1},
            // Speed flight stability.
            {false, 1, "", "btnGrp_speed", Action::Choose, "Medium", 0x110C, 3},
            {false, 1, "", "btnGrp_speed", Action::Choose, "Very high", 0x110C, 5},
            {false, 1, "cb_speedFlight", "ab_speedFlight", Action::Minus, "", 0x1110, Start - 1},
            // Rudder rate consistency.
            {false, 2, "", "btnGrp_rate", Action::Choose, "Low", 0x1154, 2},
            {false, 2, "", "btnGrp_rate", Action::Choose, "Custom setup", 0x1154, 0},
            {false, 2, "cb_rudderConsistency", "ab_rudderConsistency", Action::Plus, "", 0x1158, Start + 1},
            // Stick deadzone.
            {false, 3, "", "btnGrp_deadzone", Action::Choose, "Large", 0x1098, 4},
            {false, 3, "", "btnGrp_deadzone", Action::Choose, "Small", 0x1098, 2},
            {false, 3, "cb_stickDeadzone", "ab_stickDeadzone", Action::Minus, "", 0x109C, Start - 1},
            // DoriVud.
            {false, 4, "", "btnGrp_doriVud", Action::Choose, "Off", 0x1170, 1},
            {false, 4, "", "btnGrp_doriVud", Action::Choose, "Low - reversed", 0x1170, 4},
            {false, 4, "", "btnGrp_doriVud", Action::Choose, "Custom", 0x1170, 0},
            {false, 4, "cb_doriVud", "ab_doriVud_pitch", Action::Plus, "", 0x1178, Start + 1},
            {false, 4, "cb_doriVud", "ab_doriVud_cyclic", Action::Minus, "", 0x117C, Start - 1},
            {false, 4, "cb_doriVud", "btnGrp_doriVudCustom", Action::Choose, "reversed", 0x1174, -1},
            {false, 4, "cb_doriVud", "btnGrp_doriVudCustom", Action::Choose, "normal", 0x1174, 1},
            // Cyclic response.
            {false, 5, "", "btnGrp_cyclic", Action::Choose, "Slightly increased", 0x1125, 2},
            {false, 5, "", "btnGrp_cyclic", Action::Choose, "High", 0x1125, 4},
            {false, 5, "cb_cyclicCustom", "ab_cyclicResponse", Action::Plus, "", 0x1126, Start + 1},
            // Pitch boost.
            {false, 6, "", "btnGrp_pitch", Action::Choose, "Medium", 0x111E, 3},
            {false, 6, "", "btnGrp_pitch", Action::Choose, "Off", 0x111E, 1},
            {false, 6, "cb_customPitchBoost", "ab_pitchBoost", Action::Minus, "", 0x111F, Start - 1},
            // Nitro Governor.
            {true, 7, "", "btnGrp_governor", Action::Choose, "on", 0x1190, 1},
            {true, 7, "", "btnGrp_governor", Action::Choose, "off", 0x1190, 0},
            {true, 7, "", "ab_prescaler", Action::Plus, "", 0x1194, Start + 1},
            {true, 7, "", "ab_govGearRatio", Action::Minus, "", 0x1198, Start - 1},
            // Throttle response in unloaded conditions.
            {true, 8, "", "btnGrp_throttleResponse", Action::Choose, "Moderate", 0x11BC, 2},
            {true, 8, "", "btnGrp_throttleResponse", Action::Choose, "Aggressive", 0x11BC, 5},
            {true, 8, "cb_govThrottleResponse_advanced", "ab_throttleResponse_custom", Action::Plus, "", 0x11C0, Start + 1},
            // Initial rotor spool-up rate.
            {true, 9, "", "btngrp_spoolUp", Action::Choose, "200 rpm/s", 0x11A8, 3},
            {true, 9, "", "btngrp_spoolUp", Action::Choose, "Custom setup", 0x11A8, 0},
            {true, 9, "cb_govSpoolUp_advanced", "ab_spoolUp_custom", Action::Minus, "", 0x11AC, Start - 1},
            // Bailout function.
            {true, 10, "", "btngrp_bailout", Action::Choose, "Bailout OFF", 0x11B0, 1},
            {true, 10, "", "btngrp_bailout", Action::Choose, "Increased", 0x11B0, 4},
            {true, 10, "cb_govBailout_advanced", "ab_bailout_custom", Action::Plus, "", 0x11B4, Start + 1},
        };
        for (bool pellar : {false, true}) {
            for (const Row &row : rows) {
                // The Pellar build has no governor section.
                if (pellar && row.governor)
                    continue;
                const QString tag = QStringLiteral("%1: %2 %3")
                                        .arg(pellar ? "Pellar" : "ZR5400TQ")
                                        .arg(QLatin1String(row.widget))
                                        .arg(ZR5400ProgramWiring::actionText(row.action, row.text));
                QTest::newRow(tag.toUtf8().constData())
                    << pellar << row.section << QString::fromLatin1(row.box)
                    << QString::fromLatin1(row.widget) << row.action << QString::fromUtf8(row.text)
                    << row.id << row.value;
            }
        }
    }
    void writes()
    {
        QFETCH(bool, pellar);
        QFETCH(int, section);
        QFETCH(QString, box);
        QFETCH(QString, widget);
        QFETCH(Action, action);
        QFETCH(QString, text);
        QFETCH(int, id);
        QFETCH(int, value);
        QVERIFY(open(pellar));

        // The section, chosen in the window's step selector as a user does.
        QVERIFY(w.choose(section));
        // A value button, or the radio button of the row's text.
        QWidget *target = w.target<TQAppButton>(action, widget, text);
        QVERIFY2(target, qPrintable(widget + QLatin1Char(' ') + text));
        if (auto *valueButton = qobject_cast<TQAppButton *>(target)) {
            // A known value to step from.
            QVERIFY(w.report(quint16(id), Start));
            QVERIFY(waitUntil([&] { return valueButton->getValue() == Start; }, 20000));
        }
        QVERIFY2(w.setBox(box), qPrintable(box));
        QVERIFY2(target->isVisible(), "the widget is on the section the user sees");

        QVERIFY(w.settle());
        QVERIFY(w.act(target, action));
        QCOMPARE(w.writesBeforeBarrier(), (QList<Write>{{quint16(id), value}}));
        QCOMPARE(w.simulator->value(quint16(id)), value);
    }
};

VELKOR_TEST_MAIN(TestZR5400ParameterWiring)
#include "tst_zr5400parameterwiring.moc"
