// Which parameters each widget of the setup wizard writes, for both builds,
// as the program shows the wizard: VelkorM's device window against a
// simulated controller behind a real TQCOMPort. Each row names a step, a
// widget and what the user does with it once, and the writes the
// controller must then receive, in order and nothing else, read off its
// ordered log behind the barrier. The ids, texts and values are typed in
// here by hand from the wizard's tables.

#include "zr5400programwiring.h"

#include <TQWidgets/tqmessages.h>
#include <TQWidgets/tqswashplate_v2.h>

#include <velkortest.h>

namespace {

using Action = ZR5400ProgramWiring::Action;
using Write = ZR5400ProgramWiring::Write;
using Request = ZR5400ProgramWiring::Request;

// The value every value button shows before its row, inside the range the
// controller gives it, so that one step either way is written.
constexpr int Start = 100;

const QList<int> ZR5400Firmware{4, 0, 14};
const QList<int> PellarFirmware{3, 0, 4};

// The controller's own ranges of the ids whose values are no plain number.
void prepare(ZR5400Simulator &simulator)
{
    for (quint16 id : {0x1000, 0x1058, 0x1060, 0x1040})
        simulator.setRange(id, 0, 5, 3);
    simulator.setRange(0x1044, 0, 7, 7);
    for (quint16 id : {0x1010, 0x1011, 0x1012, 0x1080, 0x1084, 0x1088, 0x108C})
        simulator.setRange(id, -1, 1, 1);
    simulator.setRange(0x107C, 0, 1, 0);
    for (quint16 id : {0x1048, 0x1049, 0x104A})
        simulator.setRange(id, 0, 359, 0);
    simulator.setRange(0x105C, 0, 600, 50);
}

// The swashplate geometry before the phasing rows: 120 degrees with its
// angles, and the phasing one step up from CH1's angle.
const QList<Write> OldGeometry{{0x1040, 3}, {0x1048, Start}, {0x1049, Start + 120},
                               {0x104A, Start + 240}};
// What the phasing writes from there, in this order.
const QList<Write> NewGeometry{{0x1040, 0}, {0x1048, Start + 1}, {0x1049, Start + 1 + 120},
                               {0x104A, Start + 1 + 240}};

const QString RefusedText = QStringLiteral(
    "Value refused|The controller did not accept the new setting. The page shows the setting "
    "the controller keeps.");

QList<Request> writesOf(const QList<Write> &writes)
{
    QList<Request> requests;
    for (const Write &write : writes)
        requests << Request::write(write.id, write.value);
    return requests;
}

// The radio button checked in a group of the page, or null.
QAbstractButton *checkedIn(const ZR5400ProgramWiring &w, const char *group)
{
    auto *g = w.child<QButtonGroup>(QLatin1String(group));
    return g ? g->checkedButton() : nullptr;
}

} // namespace

class TestZR5400SetupWiring : public QObject
{
    Q_OBJECT

    ZR5400ProgramWiring w;

private slots:
    void initTestCase() { w.initialise(); }
    void cleanupTestCase() { w.close(); }

    void writes_data()
    {
        QTest::addColumn<bool>("pellar");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QList<Write>>("before");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Write>>("written");

        struct Row
        {
            int step;
            // "Edit custom values" of step H: ticked first when named,
            // cleared first when named after '!'; empty: left as it is.
            const char *box;
            QList<Write> before; // what the controller reports first
            const char *widget;
            Action action;
            const char *text; // the radio's text (Choose)
            QList<Write> written;
        };
        const Row rows[] = {
            // A: the orientation steps between 0 and 1.
            {0, "", {{0x107C, 0}}, "pb_setupA_plus", Action::Click, "", {{0x107C, 1}}},
            {0, "", {{0x107C, 1}}, "pb_setupA_plus", Action::Click, "", {{0x107C, 0}}},
            {0, "", {{0x107C, 1}}, "pb_setupA_minus", Action::Click, "", {{0x107C, 0}}},
            {0, "", {{0x107C, 0}}, "pb_setupA_minus", Action::Click, "", {{0x107C, 1}}},
            // B.
            {1, "", {}, "btnGrp_setupB", Action::Choose, "50 Hz (old analog servo)", {{0x1000, 1}}},
            {1, "", {}, "btnGrp_setupB", Action::Choose, "65 Hz (analog servo)", {{0x1000, 2}}},
            {1, "", {}, "btnGrp_setupB", Action::Choose, "200 Hz (high speed servo)", {{0x1000, 5}}},
            {1, "", {}, "btnGrp_setupB", Action::Choose, "Custom value", {{0x1000, 0}}},
            // A custom rate counts on the controller only while its list
            // stands on the custom entry: the page puts it there first.
            {1, "", {{0x1000, 3}, {0x1004, Start}}, "ab_swashFrequency", Action::Plus, "", {{0x1000, 0}, {0x1004, Start + 1}}},
            {1, "", {{0x1000, 0}, {0x1004, Start}}, "ab_swashFrequency", Action::Minus, "", {{0x1004, Start - 1}}},
            // C.
            {2, "", {}, "btnGrp_setupC", Action::Choose, "760 µs (special gyro servo)", {{0x1060, 2}}},
            {2, "", {}, "btnGrp_setupC", Action::Choose, "960 µs (Logictec gyro servo)", {{0x1060, 1}}},
            {2, "", {}, "btnGrp_setupC", Action::Choose, "1520 µs (Normal servo)", {{0x1060, 3}}},
            {2, "", {}, "btnGrp_setupC", Action::Choose, "Custom value", {{0x1060, 0}}},
            {2, "", {{0x1064, Start}}, "ab_rudderPulse", Action::Minus, "", {{0x1064, Start - 1}}},
            // D (560 Hz only with the 760 µs pulse).
            {3, "", {}, "btnGrp_setupD", Action::Choose, "165 Hz (slow digital servo)", {{0x1058, 2}}},
            {3, "", {}, "btnGrp_setupD", Action::Choose, "333 Hz (high speed gyro servo)", {{0x1058, 4}}},
            {3, "", {{0x1060, 2}}, "btnGrp_setupD", Action::Choose, "560 Hz (760µs pulse servo only)", {{0x1058, 5}}},
            {3, "", {{0x1060, 3}, {0x1058, 4}, {0x105C, Start}}, "ab_rudderFrequency", Action::Plus, "", {{0x1058, 0}, {0x105C, Start + 1}}},
            {3, "", {{0x1060, 3}, {0x1058, 0}, {0x105C, Start}}, "ab_rudderFrequency", Action::Minus, "", {{0x105C, Start - 1}}},
            // E.
            {4, "", {{0x106C, Start}}, "ab_setupEF_servo_left", Action::Plus, "", {{0x106C, Start + 1}}},
            {4, "", {{0x1070, Start}}, "ab_setupEF_servo_right", Action::Minus, "", {{0x1070, Start - 1}}},
            // F.
            {5, "", {}, "btnGrp_setupF", Action::Choose, "inverted", {{0x1088, -1}}},
            {5, "", {}, "btnGrp_setupF", Action::Choose, "normal", {{0x1088, 1}}},
            // G: the servo centres.
            {6, "", {{0x1018, Start}}, "ab_setupH_ch1", Action::Plus, "", {{0x1018, Start + 1}}},
            {6, "", {{0x1019, Start}}, "ab_setupH_ch2", Action::Minus, "", {{0x1019, Start - 1}}},
            {6, "", {{0x101A, Start}}, "ab_setupH_ch3", Action::Plus, "", {{0x101A, Start + 1}}},
            // H, the simple view: the type alone.
            {7, "!cb_advancedSwashSetup", {}, "btnGrp_setupG2", Action::Choose, "no Mixing (mCCPM)", {{0x1040, 1}}},
            {7, "!cb_advancedSwashSetup", {}, "btnGrp_setupG2", Action::Choose, "90 deg", {{0x1040, 2}}},
            {7, "!cb_advancedSwashSetup", {}, "btnGrp_setupG2", Action::Choose, "120 deg (mostly used)", {{0x1040, 3}}},
            {7, "!cb_advancedSwashSetup", {}, "btnGrp_setupG2", Action::Choose, "135/140 deg", {{0x1040, 5}}},
            {7, "!cb_advancedSwashSetup", {}, "btnGrp_setupG2", Action::Choose, "Custom values", {{0x1040, 0}}},
            // The virtual phasing turns a preset type into custom angles:
            // CH2 and CH3 keep the type's offsets from CH1.
            {7, "!cb_advancedSwashSetup", {{0x1040, 3}, {0x1048, Start}}, "ab_setupG_2", Action::Plus, "",
             {{0x1040, 0}, {0x1048, Start + 1}, {0x1049, Start + 1 + 120}, {0x104A, Start + 1 + 240}}},
            {7, "!cb_advancedSwashSetup", {{0x1040, 2}, {0x1048, Start}}, "ab_setupG_2", Action::Minus, "",
             {{0x1040, 0}, {0x1048, Start - 1}, {0x1049, Start - 1 + 90}, {0x104A, (Start - 1 + 270) % 360}}},
            {7, "!cb_advancedSwashSetup", {{0x1040, 5}, {0x1048, Start}}, "ab_setupG_2", Action::Plus, "",
             {{0x1040, 0}, {0x1048, Start + 1}, {0x1049, Start + 1 + 135}, {0x104A, (Start + 1 + 225) % 360}}},
            // H, the advanced view.
            {7, "cb_advancedSwashSetup", {}, "btnGrp_setupG", Action::Choose, "Off", {{0x1044, 4}}},
            {7, "cb_advancedSwashSetup", {}, "btnGrp_setupG", Action::Choose, "On", {{0x1044, 7}}},
            {7, "cb_advancedSwashSetup", {{0x1048, Start}}, "ab_setupG_servoCH1_angle", Action::Plus, "", {{0x1048, Start + 1}}},
            {7, "cb_advancedSwashSetup", {{0x1049, Start}}, "ab_setupG_servoCH2_angle", Action::Minus, "", {{0x1049, Start - 1}}},
            {7, "cb_advancedSwashSetup", {{0x104A, Start}}, "ab_setupG_servoCH3_angle", Action::Plus, "", {{0x104A, Start + 1}}},
            {7, "cb_advancedSwashSetup", {{0x1050, Start}}, "ab_setupG_servoCH1_ratio", Action::Minus, "", {{0x1050, Start - 1}}},
            {7, "cb_advancedSwashSetup", {{0x1051, Start}}, "ab_setupG_servoCH2_ratio", Action::Plus, "", {{0x1051, Start + 1}}},
            {7, "cb_advancedSwashSetup", {{0x1052, Start}}, "ab_setupG_servoCH3_ratio", Action::Minus, "", {{0x1052, Start - 1}}},
            // I.
            {8, "", {}, "buttonGroup_3", Action::Choose, "inverted", {{0x1010, -1}}},
            {8, "", {}, "buttonGroup_2", Action::Choose, "inverted", {{0x1011, -1}}},
            {8, "", {}, "buttonGroup", Action::Choose, "inverted", {{0x1012, -1}}},
            {8, "", {}, "buttonGroup_3", Action::Choose, "normal", {{0x1010, 1}}},
            {8, "", {}, "buttonGroup_2", Action::Choose, "normal", {{0x1011, 1}}},
            {8, "", {}, "buttonGroup", Action::Choose, "normal", {{0x1012, 1}}},
            // K.
            {10, "", {{0x111C, Start}}, "ab_setupK_pitch_positiv", Action::Plus, "", {{0x111C, Start + 1}}},
            {10, "", {{0x1118, Start}}, "ab_setupK_pitch_negativ", Action::Minus, "", {{0x1118, Start - 1}}},
            // L.
            {11, "", {{0x10A8, Start}}, "ab_setupL", Action::Plus, "", {{0x10A8, Start + 1}}},
            // M.
            {12, "", {}, "buttonGroup_4", Action::Choose, "inverted", {{0x1080, -1}}},
            {12, "", {}, "buttonGroup_5", Action::Choose, "inverted", {{0x1084, -1}}},
            {12, "", {}, "buttonGroup_4", Action::Choose, "normal", {{0x1080, 1}}},
            {12, "", {}, "buttonGroup_5", Action::Choose, "normal", {{0x1084, 1}}},
            // N.
            {13, "", {}, "btnGrp_piroOpt", Action::Choose, "inverted", {{0x108C, -1}}},
            {13, "", {}, "btnGrp_piroOpt", Action::Choose, "normal", {{0x108C, 1}}},
        };
        int n = 0;
        for (bool pellar : {false, true}) {
            for (const Row &row : rows) {
                const QString tag = QStringLiteral("%1 %2: %3 %4")
                                        .arg(pellar ? "Pellar" : "ZR5400TQ")
                                        .arg(++n)
                                        .arg(QLatin1String(row.widget))
                                        .arg(ZR5400ProgramWiring::actionText(row.action, row.text));
                QTest::newRow(tag.toUtf8().constData())
                    << pellar << row.step << QString::fromLatin1(row.box) << row.before
                    << QString::fromLatin1(row.widget) << row.action << QString::fromUtf8(row.text)
                    << row.written;
            }
        }
    }
    void writes()
    {
        QFETCH(bool, pellar);
        QFETCH(int, step);
        QFETCH(QString, box);
        QFETCH(QList<Write>, before);
        QFETCH(QString, widget);
        QFETCH(Action, action);
        QFETCH(QString, text);
        QFETCH(QList<Write>, written);
        QVERIFY(w.open(pellar, pellar ? PellarFirmware : ZR5400Firmware, "pb_heliSetup",
                       pellar ? "PelSetup" : "ZR5400Setup", prepare));

        // The step, chosen in the window's step selector as a user does.
        QVERIFY(w.choose(step));
        QVERIFY2(w.setBox(box), qPrintable(box));
        QSignalSpy values(w.window->device(), SIGNAL(valueChanged(ushort, int)));
        for (const Write &report : before)
            QVERIFY(w.report(report.id, report.value));
        // The reports have reached the device and the page.
        for (const Write &report : before) {
            QVERIFY2(waitUntil([&] {
                         return values.contains(QVariantList{ushort(report.id), report.value});
                     }, 20000),
                     QTest::toString(report));
        }
        // And the log starts afresh.
        QVERIFY(w.settle());

        QWidget *target = w.target(action, widget, text);
        QVERIFY2(target, qPrintable(widget + QLatin1Char(' ') + text));
        QVERIFY2(target->isVisible() && target->isEnabled(),
                 "the widget is on the step the user sees, and takes a click");
        if (auto *valueButton = qobject_cast<TQAppButton *>(target))
            QCOMPARE(valueButton->getValue(), Start);
        QVERIFY(w.act(target, action));
        QCOMPARE(w.writesBeforeBarrier(), written);
    }

    // The virtual phasing's type and three angles are one geometry: when
    // the controller refuses any one of them, the page puts back those it
    // had taken (also those whose writes were still on their way when the
    // refusal came), the controller holds the old geometry again, the step
    // shows it and the user is told. Nothing refused, the four writes go
    // out as they always did and nothing is said. Pellar first: the
    // writes table ends on its connection.
    void refusedPhasing_data()
    {
        QTest::addColumn<bool>("pellar");
        QTest::addColumn<int>("refused");
        QTest::addColumn<QList<Request>>("requests");
        // The geometry the controller then holds, and the type the list
        // shows of it.
        QTest::addColumn<QList<Write>>("held");
        QTest::addColumn<QString>("type");

        const auto write = Request::write;
        const QList<Request> sent = writesOf(NewGeometry);
        struct Row
        {
            int refused;
            QList<Request> putBack;
        };
        const Row rows[] = {
            {0x1040, {write(0x1048, Start), write(0x1049, Start + 120), write(0x104A, Start + 240),
                      Request::read(0x1040)}},
            {0x1048, {write(0x1040, 3), write(0x1049, Start + 120), write(0x104A, Start + 240),
                      Request::read(0x1048)}},
            {0x1049, {write(0x1040, 3), write(0x1048, Start), write(0x104A, Start + 240),
                      Request::read(0x1049)}},
            {0x104A, {write(0x1040, 3), write(0x1048, Start), write(0x1049, Start + 120),
                      Request::read(0x104A)}},
        };
        for (bool pellar : {true, false}) {
            const char *build = pellar ? "Pellar" : "ZR5400TQ";
            QTest::addRow("%s: nothing refused", build)
                << pellar << 0 << sent << NewGeometry << QStringLiteral("Custom values");
            for (const Row &row : rows)
                QTest::addRow("%s: 0x%x refused", build, row.refused)
                    << pellar << row.refused << sent + row.putBack << OldGeometry
                    << QStringLiteral("120 deg (mostly used)");
        }
    }
    void refusedPhasing()
    {
        QFETCH(bool, pellar);
        QFETCH(int, refused);
        QFETCH(QList<Request>, requests);
        QFETCH(QList<Write>, held);
        QFETCH(QString, type);
        QVERIFY(w.open(pellar, pellar ? PellarFirmware : ZR5400Firmware, "pb_heliSetup",
                       pellar ? "PelSetup" : "ZR5400Setup", prepare));
        QVERIFY(w.choose(7));
        QVERIFY(w.setBox(QStringLiteral("!cb_advancedSwashSetup")));
        w.simulator->setRefusedWrites({});
        QSignalSpy values(w.window->device(), SIGNAL(valueChanged(ushort, int)));
        for (const Write &report : OldGeometry)
            QVERIFY(w.report(report.id, report.value));
        for (const Write &report : OldGeometry) {
            QVERIFY2(waitUntil([&] {
                         return values.contains(QVariantList{ushort(report.id), report.value});
                     }, 20000),
                     QTest::toString(report));
        }
        QVERIFY(w.settle());
        if (refused)
            w.simulator->setRefusedWrites({quint16(refused)});

        TQMessages::Responder user(QMessageBox::Ok);
        const QPointer<QWidget> page = w.page;
        user.setFilter([page](const TQMessages::Message &message) {
            return page && message.parent == page;
        });
        auto *phasing = w.child<TQAppButton>(QStringLiteral("ab_setupG_2"));
        QVERIFY(phasing && phasing->isVisible() && phasing->isEnabled());
        QCOMPARE(phasing->getValue(), Start);
        // The refusal's answer queues what puts the geometry back, and the
        // read of the refused value, behind the first barrier: the second
        // one comes after them.
        QVERIFY(w.act(phasing, Action::Plus));
        QVERIFY(passBarrier(w.window->device()));
        QCOMPARE(describe(w.parameterRequestsBeforeBarrier()), describe(requests));
        w.simulator->setRefusedWrites({});

        for (const Write &write : held)
            QCOMPARE((Write{write.id, w.simulator->value(write.id)}), write);
        // The step follows the controller.
        QAbstractButton *shown = checkedIn(w, "btnGrp_setupG2");
        QVERIFY(shown);
        QCOMPARE(shown->text(), type);
        QCOMPARE(phasing->getValue(), held.at(1).value);
        QVERIFY(phasing->isEnabled());
        const char *angleButtons[] = {"ab_setupG_servoCH1_angle", "ab_setupG_servoCH2_angle",
                                      "ab_setupG_servoCH3_angle"};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w.child<TQAppButton>(QLatin1String(angleButtons[i]))->getValue(),
                     held.at(i + 1).value);
        auto *picture = w.child<TQSwashplateV2>(QStringLiteral("tQSwashplat_setupG"));
        QVERIFY(picture);
        QCOMPARE(QList<int>({picture->angle1(), picture->angle2(), picture->angle3()}),
                 QList<int>({held.at(1).value, held.at(2).value, held.at(3).value}));
        // And the user is told, once, of a refusal.
        QCOMPARE(user.texts(), refused ? QStringList{RefusedText} : QStringList());
        if (refused)
            QCOMPARE(user.messages().first().icon, QMessageBox::Warning);
    }

    // The line falls silent in the middle of the phasing's writes: the
    // device is lost and the window closes; nothing is put back on a
    // controller that is gone, and the page names no refusal.
    void phasingOnALostLine_data()
    {
        QTest::addColumn<bool>("pellar");
        QTest::newRow("ZR5400TQ") << false;
        QTest::newRow("Pellar") << true;
    }
    void phasingOnALostLine()
    {
        QFETCH(bool, pellar);
        QVERIFY(w.open(pellar, pellar ? PellarFirmware : ZR5400Firmware, "pb_heliSetup",
                       pellar ? "PelSetup" : "ZR5400Setup", prepare));
        QVERIFY(w.choose(7));
        QVERIFY(w.setBox(QStringLiteral("!cb_advancedSwashSetup")));
        w.simulator->setRefusedWrites({});
        QSignalSpy values(w.window->device(), SIGNAL(valueChanged(ushort, int)));
        for (const Write &report : OldGeometry)
            QVERIFY(w.report(report.id, report.value));
        for (const Write &report : OldGeometry)
            QVERIFY(waitUntil([&] {
                return values.contains(QVariantList{ushort(report.id), report.value});
            }, 20000));
        QVERIFY(w.settle());

        TQMessages::Responder user(QMessageBox::Ok);
        QWidget *const page = w.page;
        user.setFilter([page](const TQMessages::Message &message) {
            return message.parent && message.parent == page;
        });
        // The type and CH1's angle are answered, then nothing more.
        w.simulator->setAnswerLimit(2);
        auto *phasing = w.child<TQAppButton>(QStringLiteral("ab_setupG_2"));
        QVERIFY(phasing && phasing->isVisible() && phasing->isEnabled());
        QVERIFY(ZR5400ProgramWiring::step(phasing, Action::Plus));
        QVERIFY(waitUntil([&] { return w.controller->deviceWindow() == nullptr; }, 60000));

        // What reached the line is the start of the phasing's writes, the
        // unanswered one sent again, and none of the old geometry.
        QList<Request> sent;
        for (const Request &request : w.parameterRequests(w.simulator->requests())) {
            // A copy of the last barrier the port may have sent again.
            if (request.id == ZR5400Barrier::Id)
                continue;
            if (sent.isEmpty() || !(sent.last() == request))
                sent << request;
        }
        const QList<Request> set = writesOf(NewGeometry);
        QVERIFY2(!sent.isEmpty() && sent.size() <= set.size() && set.mid(0, sent.size()) == sent,
                 qPrintable(describe(sent)));
        for (const QString &text : user.texts())
            QVERIFY2(!text.startsWith(QLatin1String("Value refused|")), qPrintable(text));
        w.close();
    }
};

VELKOR_TEST_MAIN(TestZR5400SetupWiring)
#include "tst_zr5400setupwiring.moc"
