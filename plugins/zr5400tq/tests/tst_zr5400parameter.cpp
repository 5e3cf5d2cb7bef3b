// The parameter page of both builds as the program shows it: VelkorM with
// its orchestrator, the device window, and a simulated controller behind a
// real TQCOMPort. The plugins are the program's shared libraries, so the
// page is reached by its class name and its widgets by object name, and
// its writes are read off the controller's line.

#include "tarvoprogramtest.h"
#include "tarvotestbench.h"
#include "zr5400barrier.h"

#include <zr5400simulator.h>

#include <ZR5400TQ/zr5400protocol.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorview.h>

#include <TQWidgets/tqappbutton.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

#include <functional>
#include <memory>

using namespace ZR5400Protocol;

namespace {

struct Write
{
    quint16 address;
    int value;
};

QString className(const QObject *object)
{
    return object ? QString::fromLatin1(object->metaObject()->className()) : QString();
}

// The firmware a controller of the row runs: the ZR5400TQ's 4.0.14 is the
// governor variant, its 3.1.0 the basic one; the Pellar's 3.0.x.
struct Build
{
    bool pellar;
    int major, minor, patch;
    bool governor;
};

const Build ZR5400Governor{false, 4, 0, 14, true};
const Build ZR5400Basic{false, 3, 1, 0, false};
const Build Pellar{true, 3, 0, 4, false};

constexpr quint16 ControlStyle = 0x1128;
constexpr quint16 DoriVudDirection = 0x1174;
constexpr quint16 SpeedFlightValue = 0x1110;

// The preset groups of the page and their ids, the governor's last.
struct PresetGroup
{
    const char *name;
    quint16 id;
};
const PresetGroup Presets[] = {
    {"btnGrp_controlStyle", 0x1128}, {"btnGrp_speed", 0x110C},  {"btnGrp_rate", 0x1154},
    {"btnGrp_deadzone", 0x1098},     {"btnGrp_doriVud", 0x1170}, {"btnGrp_cyclic", 0x1125},
    {"btnGrp_pitch", 0x111E},        {"btnGrp_throttleResponse", 0x11BC},
    {"btngrp_spoolUp", 0x11A8},      {"btngrp_bailout", 0x11B0},
};
constexpr int FlightPresets = 7;

QList<PresetGroup> presetGroups(bool governorForm)
{
    QList<PresetGroup> groups;
    for (int i = 0; i < (governorForm ? 10 : FlightPresets); ++i)
        groups.append(Presets[i]);
    return groups;
}

QList<quint16> presetIds(const Build &build)
{
    QList<quint16> ids;
    for (const PresetGroup &group : presetGroups(!build.pellar))
        ids.append(group.id);
    return ids;
}

} // namespace

Q_DECLARE_METATYPE(Build)

class TestZR5400Parameter : public QObject
{
    Q_OBJECT

    std::unique_ptr<ZR5400Simulator> simulator;
    std::unique_ptr<VelkorM> controller;
    std::unique_ptr<TQMessages::Responder> programBoxes;
    DeviceWindow *window = nullptr;
    VelkorView *page = nullptr;

    // Connects a controller of the build, waits for its load and opens
    // the parameter page by the overview's button.
    bool open(const Build &build)
    {
        if (!openPage(build, "pb_parameterSetup"))
            return false;
        const QString expected = build.pellar ? QStringLiteral("PelParameter")
                                              : QStringLiteral("ZR5400Parameter");
        if (className(page) != expected)
            return false;
        // The load has ended when the last id the page shows is shown.
        const quint16 last = build.governor ? 0x11C0 : 0x1178;
        auto *lastButton = child<TQAppButton>(build.governor ? "ab_throttleResponse_custom"
                                                             : "ab_doriVud_pitch");
        return lastButton && QTest::qWaitFor([&] {
                   return lastButton->getValue() == simulator->value(last)
                          && lastButton->property("value_max").toInt() == 200;
               }, 60000);
    }
    // Connects a controller of the build (prepared further by prepare, when
    // given), waits for its load and opens a page by the overview's button.
    bool openPage(const Build &build, const char *overviewButton,
                  const std::function<void(ZR5400Simulator &)> &prepare = {})
    {
        simulator = std::make_unique<ZR5400Simulator>(build.pellar ? PellarGeneration
                                                                   : ZR5400Generation);
        if (!simulator->isOpen())
            return false;
        simulator->setFirmware(build.major, build.minor, build.patch);
        // The controller's own ranges: presets 0 to 5, the DoriVud
        // direction -1 or 1.
        for (quint16 id : presetIds(build))
            simulator->setRange(id, 0, 5, 1);
        simulator->setRange(DoriVudDirection, -1, 1, 1);
        if (prepare)
            prepare(*simulator);
        controller = TarvoProgramTest::start(simulator->portName());
        if (!controller)
            return false;
        window = TarvoProgramTest::connectAndWait(*controller, simulator->portName());
        if (!window)
            return false;
        // A controller lost meanwhile takes its pages along.
        const QPointer<QWidget> overview = window->currentView();
        const QPointer<QAbstractButton> button =
            overview ? overview->findChild<QAbstractButton *>(QLatin1String(overviewButton)) : nullptr;
        const bool loaded = QTest::qWaitFor([&] {
            return !overview
                   || (button && button->isVisible() && button->isEnabled() && overviewLoaded(overview));
        }, 60000);
        if (!loaded || !overview)
            return false;
        button->click();
        page = window->currentView();
        return page != nullptr;
    }
    static bool overviewLoaded(QWidget *overview)
    {
        auto *stack = overview->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        return stack && stack->currentWidget()
               && stack->currentWidget()->objectName() == QLatin1String("frm_overview");
    }

    template <typename T>
    T *child(const char *name) const
    {
        return page ? page->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    int section() const { return child<QStackedWidget>("stackedWidget")->currentIndex(); }

    QList<Write> writes() const
    {
        QList<Write> list;
        for (const SYSPacket &packet : simulator->requestsOf(1, CommandWriteValue)) {
            const QByteArray p = packet.payload();
            if (p.size() == 5)
                list.append({quint16((quint8(p.at(1)) << 8) | quint8(p.at(2))),
                             qint16((quint8(p.at(3)) << 8) | quint8(p.at(4)))});
        }
        return list;
    }
    // The controller reports the value of id again, as after a change on
    // its own buttons.
    bool report(quint16 id, int value)
    {
        simulator->setValue(id, value);
        return QMetaObject::invokeMethod(window->device(), "requestValue", Q_ARG(quint16, id),
                                         Q_ARG(bool, true));
    }
    // The "value" of the checked button of group, or -99 for none.
    int checkedValue(const char *group) const
    {
        auto *g = child<QButtonGroup>(group);
        QAbstractButton *button = g ? g->checkedButton() : nullptr;
        return button ? button->property("value").toInt() : -99;
    }
    QAbstractButton *buttonOf(const char *group, int value) const
    {
        auto *g = child<QButtonGroup>(group);
        const QList<QAbstractButton *> buttons = g ? g->buttons() : QList<QAbstractButton *>();
        for (QAbstractButton *button : buttons)
            if (button->property("value").toInt() == value)
                return button;
        return nullptr;
    }
    static QByteArray writePayload(quint16 address, int value)
    {
        QByteArray payload;
        payload.append(char(0x81)).append(char(address >> 8)).append(char(address & 0xFF));
        payload.append(char((value >> 8) & 0xFF)).append(char(value & 0xFF));
        return payload;
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
        qRegisterMetaType<Build>();
    }
    void cleanup()
    {
        page = nullptr;
        window = nullptr;
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        simulator.reset();
    }

    void steps_data()
    {
        QTest::addColumn<Build>("build");
        QTest::newRow("ZR5400TQ 4.0.14: governor") << ZR5400Governor;
        QTest::newRow("ZR5400TQ 3.1.0") << ZR5400Basic;
        QTest::newRow("Pellar") << Pellar;
    }
    // Seven steps, or eleven with "Nitro Governor" eighth on a governor
    // device; the next and previous buttons stop at both ends, and a step
    // past the last one is refused.
    void steps()
    {
        QFETCH(Build, build);
        QVERIFY(open(build));
        QCOMPARE(page->property("hasGovernorSection").isValid(), !build.pellar);
        QCOMPARE(page->property("hasGovernorSection").toBool(), build.governor);
        auto *combo = window->findChild<QComboBox *>(QStringLiteral("comboBox"));
        QVERIFY(combo);
        const int last = build.governor ? 10 : 6;
        QCOMPARE(combo->count(), last + 1);
        QCOMPARE(combo->itemText(0), QStringLiteral("Control style"));
        QCOMPARE(combo->itemText(6), QStringLiteral("Pitch boost"));
        if (build.governor) {
            QCOMPARE(combo->itemText(7), QStringLiteral("Nitro Governor"));
            QCOMPARE(combo->itemText(8), QStringLiteral("Throttle response in unloaded conditions"));
            QCOMPARE(combo->itemText(9), QStringLiteral("Initial rotor spool-up rate"));
            QCOMPARE(combo->itemText(10), QStringLiteral("Bailout function"));
        }
        // The Pellar build has no governor section at all.
        const bool governorWidgets = child<QWidget>("page_govSetup") != nullptr;
        QCOMPARE(governorWidgets, !build.pellar);
        QCOMPARE(page->metaObject()->indexOfSlot("on_btnGrp_governor_buttonClicked(QAbstractButton*)") >= 0,
                 !build.pellar);
        QCOMPARE(child<QStackedWidget>("stackedWidget")->count(), build.pellar ? 7 : 11);

        auto *next = window->findChild<QPushButton *>(QStringLiteral("pb_nextStep"));
        auto *previous = window->findChild<QPushButton *>(QStringLiteral("pb_previousStep"));
        QCOMPARE(section(), 0);
        QVERIFY(QMetaObject::invokeMethod(page, "previousStep"));
        QCOMPARE(section(), 0);
        for (int step = 1; step <= last; ++step) {
            next->click();
            QCOMPARE(section(), step);
            QCOMPARE(combo->currentIndex(), step);
        }
        QVERIFY(QMetaObject::invokeMethod(page, "nextStep"));
        QCOMPARE(section(), last);
        QSignalSpy nextShown(page, SIGNAL(nextButtonVisible(bool)));
        QSignalSpy previousShown(page, SIGNAL(previousButtonVisible(bool)));
        // Beyond the last step, and the governor's steps on a page
        // without them, nothing happens.
        for (int refused : {last + 1, 11, -1}) {
            QVERIFY(QMetaObject::invokeMethod(page, "update", Q_ARG(QVariant, QVariant(refused))));
            QCOMPARE(section(), last);
        }
        QCOMPARE(nextShown.count(), 0);
        QVERIFY(QMetaObject::invokeMethod(page, "update", Q_ARG(QVariant, QVariant(last))));
        QCOMPARE(nextShown.takeLast().at(0).toBool(), false);
        QCOMPARE(previousShown.takeLast().at(0).toBool(), true);
        QVERIFY(QMetaObject::invokeMethod(page, "update", Q_ARG(QVariant, QVariant(0))));
        QCOMPARE(nextShown.takeLast().at(0).toBool(), true);
        QCOMPARE(previousShown.takeLast().at(0).toBool(), false);
        Q_UNUSED(previous)
        QVERIFY(writes().isEmpty());
    }

    void builds_data()
    {
        QTest::addColumn<Build>("build");
        QTest::newRow("ZR5400TQ 4.0.14: governor") << ZR5400Governor;
        QTest::newRow("Pellar") << Pellar;
    }

    // Every list checks the row of a reported preset: 1 to 5 their rows,
    // 0 the custom row; 6 leaves the row that was checked. The direction
    // of DoriVud takes 1 and -1 only. Nothing is written back.
    void presetValues_data() { builds_data(); }
    void presetValues()
    {
        QFETCH(Build, build);
        QVERIFY(open(build));
        simulator->clearRecord();
        const QList<PresetGroup> groups = presetGroups(!build.pellar);
        for (const PresetGroup &group : groups) {
            const QByteArray name(group.name);
            auto *g = child<QButtonGroup>(group.name);
            QVERIFY2(g, name);
            QCOMPARE(g->buttons().size(), 6);
            for (int value : {3, 1, 5, 0, 6, 2, 7, -1}) {
                QVERIFY(report(group.id, value));
                // What no row stands for leaves the previous one.
                const int expected = value == 6 ? 0 : (value == 7 || value == -1) ? 2 : value;
                QTRY_COMPARE_WITH_TIMEOUT(checkedValue(group.name), expected, 10000);
            }
            QVERIFY(report(group.id, 0));
            QTRY_COMPARE_WITH_TIMEOUT(checkedValue(group.name), 0, 10000);
            const QString custom = QLatin1String(group.id == 0x1170 ? "Custom" : "Custom setup");
            QCOMPARE(g->checkedButton()->text(), custom);
        }
        QCOMPARE(checkedValue("btnGrp_doriVudCustom"), -99);
        for (auto [value, shown] : {std::pair{-1, -1}, {0, -1}, {1, 1}, {2, 1}, {-1, -1}}) {
            QVERIFY(report(DoriVudDirection, value));
            QTRY_COMPARE_WITH_TIMEOUT(checkedValue("btnGrp_doriVudCustom"), shown, 10000);
        }
        QCOMPARE(child<QAbstractButton>("rb_counterclockwiseRotor")->isChecked(), true);
        // A custom row reported never ticks "Edit custom setup".
        QVERIFY(!child<QAbstractButton>("cb_controlStyleAdvanced_1")->isChecked());
        QCOMPARE(simulator->requestsOf(1, CommandWriteValue).size(), 0);
    }

    // "Pro" writes 3 at the address of the control style, and a second
    // click on it writes again; the direction writes -1 as a signed word.
    void presetWrites_data() { builds_data(); }
    void presetWrites()
    {
        QFETCH(Build, build);
        QVERIFY(open(build));
        simulator->clearRecord();
        QAbstractButton *pro = buttonOf("btnGrp_controlStyle", 3);
        QVERIFY(pro);
        QCOMPARE(pro->text(), QStringLiteral("Pro"));
        const QByteArray expected = writePayload(simulator->address(ControlStyle), 3);
        pro->click();
        QTRY_COMPARE_WITH_TIMEOUT(simulator->requestsOf(1, CommandWriteValue).size(), 1, 10000);
        QCOMPARE(simulator->requestsOf(1, CommandWriteValue).first().payload(), expected);
        QTRY_COMPARE_WITH_TIMEOUT(simulator->value(ControlStyle), 3, 10000);
        pro->click();
        QTRY_COMPARE_WITH_TIMEOUT(simulator->requestsOf(1, CommandWriteValue).size(), 2, 10000);
        QCOMPARE(simulator->requestsOf(1, CommandWriteValue).last().payload(), expected);

        child<QAbstractButton>("rb_counterclockwiseRotor")->click();
        QTRY_COMPARE_WITH_TIMEOUT(simulator->requestsOf(1, CommandWriteValue).size(), 3, 10000);
        QCOMPARE(simulator->requestsOf(1, CommandWriteValue).last().payload(),
                 writePayload(simulator->address(DoriVudDirection), -1));
        QTRY_COMPARE_WITH_TIMEOUT(simulator->value(DoriVudDirection), -1, 10000);
    }

    // A write the controller refuses is read back: the list shows what
    // the controller holds again, and nothing else is written.
    void refusedWrite_data() { builds_data(); }
    void refusedWrite()
    {
        QFETCH(Build, build);
        QVERIFY(open(build));
        QVERIFY(report(ControlStyle, 2));
        QTRY_COMPARE_WITH_TIMEOUT(checkedValue("btnGrp_controlStyle"), 2, 10000);
        simulator->setRefusedWrites({ControlStyle});
        simulator->clearRecord();
        buttonOf("btnGrp_controlStyle", 3)->click();
        QCOMPARE(checkedValue("btnGrp_controlStyle"), 3);
        QTRY_COMPARE_WITH_TIMEOUT(simulator->requestsOf(1, CommandReadValue).size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(checkedValue("btnGrp_controlStyle"), 2, 10000);
        QCOMPARE(simulator->value(ControlStyle), 2);
        QCOMPARE(writes().size(), 1);
    }

    // "Edit custom setup" swaps the list for the custom editor and writes
    // nothing; a custom value writes only its own id and leaves the preset
    // as it is.
    void customValue_data() { builds_data(); }
    void customValue()
    {
        QFETCH(Build, build);
        QVERIFY(open(build));
        QVERIFY(report(0x110C, 4));
        QTRY_COMPARE_WITH_TIMEOUT(checkedValue("btnGrp_speed"), 4, 10000);
        QVERIFY(report(SpeedFlightValue, 40));
        auto *button = child<TQAppButton>("ab_speedFlight");
        QTRY_COMPARE_WITH_TIMEOUT(button->getValue(), 40, 10000);
        simulator->clearRecord();
        auto *box = child<QAbstractButton>("cb_speedFlight");
        auto *inner = child<QStackedWidget>("stack_parameterB_2");
        QCOMPARE(inner->currentIndex(), 1);
        QVERIFY(QMetaObject::invokeMethod(page, "update", Q_ARG(QVariant, QVariant(1))));
        box->click();
        QCOMPARE(inner->currentIndex(), 0);
        QCOMPARE(inner->currentWidget()->objectName(), QStringLiteral("frm_parameterB_advanced_2"));
        auto *plus = button->findChild<QPushButton *>(QStringLiteral("pb_plus"));
        QVERIFY(plus);
        QTest::mousePress(plus, Qt::LeftButton);
        QTest::mouseRelease(plus, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(simulator->value(SpeedFlightValue), 41, 10000);
        const QList<Write> sent = writes();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().address, simulator->address(SpeedFlightValue));
        QCOMPARE(sent.first().value, 41);
        QCOMPARE(checkedValue("btnGrp_speed"), 4);
        box->click();
        QCOMPARE(inner->currentIndex(), 1);
        QCOMPARE(writes().size(), 1);
    }

    // A new definition moves the value button's range: the shown value is
    // clamped to it, and nothing is written.
    void definitionClamps_data() { builds_data(); }
    void definitionClamps()
    {
        QFETCH(Build, build);
        QVERIFY(open(build));
        QVERIFY(report(SpeedFlightValue, 50));
        auto *button = child<TQAppButton>("ab_speedFlight");
        QTRY_COMPARE_WITH_TIMEOUT(button->getValue(), 50, 10000);
        simulator->clearRecord();
        simulator->setRange(SpeedFlightValue, 0, 20, 10);
        QVERIFY(QMetaObject::invokeMethod(window->device(), "requestDefinition",
                                          Q_ARG(quint16, SpeedFlightValue)));
        QTRY_COMPARE_WITH_TIMEOUT(button->property("value_max").toInt(), 20, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(simulator->requestsOf(1, CommandReadValue).size(), 1, 10000);
        QCOMPARE(button->getValue(), 20);
        // A definition without a range changes nothing.
        QVERIFY(QMetaObject::invokeMethod(page, "definitionChanged", Q_ARG(ushort, SpeedFlightValue),
                                          Q_ARG(int, 30), Q_ARG(int, 10), Q_ARG(int, 0)));
        QCOMPARE(button->property("value_max").toInt(), 20);
        QCOMPARE(button->getValue(), 20);
        // Nor does one for a preset id, or an id of no widget.
        QVERIFY(QMetaObject::invokeMethod(page, "definitionChanged", Q_ARG(ushort, 0x1128),
                                          Q_ARG(int, 0), Q_ARG(int, 2), Q_ARG(int, 0)));
        QVERIFY(QMetaObject::invokeMethod(page, "definitionChanged", Q_ARG(ushort, 0x1000),
                                          Q_ARG(int, 0), Q_ARG(int, 2), Q_ARG(int, 0)));
        QVERIFY(passBarrier(window->device()));
        QVERIFY(commandsOf(beforeBarrier(*simulator), CommandWriteValue).isEmpty());
        QCOMPARE(writes().size(), 0);
    }

    // The Pellar page ignores the governor's ids like any id it does not
    // show; the ZR5400TQ page shows them also where the governor section
    // is not listed.
    void governorIds_data()
    {
        QTest::addColumn<Build>("build");
        QTest::newRow("ZR5400TQ 3.1.0") << ZR5400Basic;
        QTest::newRow("Pellar") << Pellar;
    }
    void governorIds()
    {
        QFETCH(Build, build);
        QVERIFY(open(build));
        simulator->clearRecord();
        for (ushort id : {0x1190, 0x1194, 0x1198, 0x11A8, 0x11AC, 0x11B0, 0x11B4, 0x11BC, 0x11C0}) {
            QVERIFY(QMetaObject::invokeMethod(page, "definitionChanged", Q_ARG(ushort, id),
                                              Q_ARG(int, 0), Q_ARG(int, 9), Q_ARG(int, 0)));
            QVERIFY(QMetaObject::invokeMethod(page, "valueChanged", Q_ARG(ushort, id), Q_ARG(int, 1)));
        }
        if (!build.pellar) {
            QCOMPARE(checkedValue("btnGrp_governor"), 1);
            QCOMPARE(checkedValue("btngrp_spoolUp"), 1);
            QCOMPARE(child<TQAppButton>("ab_prescaler")->getValue(), 1);
        } else {
            QVERIFY(!child<QButtonGroup>("btnGrp_governor"));
            QVERIFY(!child<QWidget>("ab_prescaler"));
        }
        QVERIFY(passBarrier(window->device()));
        QVERIFY(commandsOf(beforeBarrier(*simulator), CommandWriteValue).isEmpty());
        QCOMPARE(writes().size(), 0);
    }

    // A controller of the governor variant that lacks the throttle
    // response's two ids refuses their definitions: it stays connected, the
    // load ends, and the rows of those two ids stay disabled while the
    // governor's other rows take values and writes.
    void refusedGovernorIdsKeepTheirRowsDisabled()
    {
        QVERIFY(openPage(ZR5400Governor, "pb_parameterSetup", [](ZR5400Simulator &controller) {
            controller.setDefinitionStatus(0x11BC, 1);
            controller.setDefinitionStatus(0x11C0, 1);
        }));
        QCOMPARE(className(page), QStringLiteral("ZR5400Parameter"));
        // The governor's last row with a definition shows the controller's
        // (or the controller was lost, and the page with it).
        const QPointer<TQAppButton> bailout = child<TQAppButton>("ab_bailout_custom");
        QVERIFY(bailout);
        QTRY_VERIFY_WITH_TIMEOUT(!bailout
                                     || (bailout->getValue() == simulator->value(0x11B4)
                                         && bailout->property("value_max").toInt() == 200),
                                 60000);
        QVERIFY2(bailout, "the controller was lost");
        QVERIFY(controller->deviceWindow() == window);
        QCOMPARE(window->device()->state(), VelkorDevice::Connected);
        auto *combo = window->findChild<QComboBox *>(QStringLiteral("comboBox"));
        QVERIFY(combo);
        combo->setCurrentIndex(8);
        QCOMPARE(section(), 8);
        const QList<QAbstractButton *> responses = child<QButtonGroup>("btnGrp_throttleResponse")->buttons();
        QCOMPARE(responses.size(), 6);
        for (QAbstractButton *button : responses)
            QVERIFY2(!button->isEnabled(), qPrintable(button->text()));
        QVERIFY(!child<QWidget>("ab_throttleResponse_custom")->isEnabled());
        for (QAbstractButton *button : child<QButtonGroup>("btngrp_spoolUp")->buttons())
            QVERIFY(button->isEnabled());
        QVERIFY(bailout->isEnabled());
        QVERIFY(child<QWidget>("ab_spoolUp_custom")->isEnabled());

        // A click on a disabled row sends nothing; one on the spool-up
        // list, after it, is the first write on the line.
        simulator->clearRecord();
        QTest::mouseClick(buttonOf("btnGrp_throttleResponse", 2), Qt::LeftButton);
        buttonOf("btngrp_spoolUp", 3)->click();
        QTRY_COMPARE_WITH_TIMEOUT(simulator->value(0x11A8), 3, 10000);
        const QList<Write> sent = writes();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().address, simulator->address(0x11A8));
        // The link check runs on.
        const int handshakes = simulator->handshakes();
        QTRY_VERIFY_WITH_TIMEOUT(simulator->handshakes() > handshakes, 10000);
        QVERIFY(controller->deviceWindow() == window);
    }

    // "Basic heli setup" opens the setup wizard in the device window: its
    // fourteen steps in the window's step selector, Next through all of
    // them, a choice on the line, and "Exit Wizard" back to the overview.
    void wizardInTheWindow_data() { builds_data(); }
    void wizardInTheWindow()
    {
        QFETCH(Build, build);
        QVERIFY(openPage(build, "pb_heliSetup"));
        QCOMPARE(className(page), build.pellar ? QStringLiteral("PelSetup") : QStringLiteral("ZR5400Setup"));
        // The wizard writes nothing the device has not described: the load
        // has come past the wizard's ids when step K shows its pitch.
        auto *pitch = child<TQAppButton>("ab_setupK_pitch_positiv");
        QTRY_VERIFY_WITH_TIMEOUT(pitch->getValue() == simulator->value(0x111C)
                                     && pitch->property("value_max").toInt() == 200, 60000);
        auto *combo = window->findChild<QComboBox *>(QStringLiteral("comboBox"));
        QVERIFY(combo);
        QCOMPARE(combo->count(), 14);
        QCOMPARE(combo->itemText(0), QStringLiteral("Device orientation"));
        QCOMPARE(combo->itemText(7), QStringLiteral("Swashplate type and mixing"));
        QCOMPARE(combo->itemText(13), QStringLiteral("Pirouette optimization direction"));
        auto *next = window->findChild<QPushButton *>(QStringLiteral("pb_nextStep"));
        auto *stack = child<QStackedWidget>("stackedWidget");
        for (int step = 1; step <= 13; ++step) {
            next->click();
            QCOMPARE(stack->currentIndex(), step);
        }
        QVERIFY(!next->isVisible());
        simulator->clearRecord();
        combo->setCurrentIndex(1);
        QCOMPARE(stack->currentIndex(), 1);
        buttonOf("btnGrp_setupB", 4)->click();
        QTRY_COMPARE_WITH_TIMEOUT(simulator->value(0x1000), 4, 10000);
        QCOMPARE(writes().size(), 1);
        combo->setCurrentIndex(13);
        child<QAbstractButton>("btnExitWizard")->click();
        QTRY_VERIFY_WITH_TIMEOUT(overviewLoaded(window->currentView()), 10000);
        QCOMPARE(className(window->currentView()),
                 build.pellar ? QStringLiteral("PelOverview") : QStringLiteral("ZR5400Overview"));
    }

    // The demo controller of the ZR5400TQ build has the governor section;
    // before any definition the prescaler keeps to 1 to 7, and nothing
    // goes out.
    void demoPrescaler()
    {
        simulator = std::make_unique<ZR5400Simulator>(ZR5400Generation);
        QVERIFY(simulator->isOpen());
        controller = TarvoProgramTest::start(simulator->portName());
        QVERIFY(controller);
        controller->toggleDemoActive(VelkorM::DEMOMODE(VelkorM::DemoZR5400));
        controller->connectDevice(-1);
        QTRY_VERIFY_WITH_TIMEOUT(controller->deviceWindow() != nullptr, 15000);
        window = qobject_cast<DeviceWindow *>(controller->deviceWindow());
        QVERIFY(window);
        auto *button = window->currentView()->findChild<QAbstractButton *>(
            QStringLiteral("pb_parameterSetup"));
        QVERIFY(button);
        button->click();
        page = window->currentView();
        QCOMPARE(className(page), QStringLiteral("ZR5400Parameter"));
        QCOMPARE(page->property("hasGovernorSection").toBool(), true);
        auto *prescaler = child<TQAppButton>("ab_prescaler");
        QCOMPARE(prescaler->property("value_min").toInt(), 1);
        QCOMPARE(prescaler->property("value_max").toInt(), 7);
        QCOMPARE(prescaler->property("longIncrement").toInt(), 1);
        QCOMPARE(prescaler->getValue(), 1);
        QCOMPARE(checkedValue("btnGrp_governor"), 0);
        for (auto [value, shown] : {std::pair{9, 7}, {0, 1}, {4, 4}}) {
            QVERIFY(QMetaObject::invokeMethod(page, "valueChanged", Q_ARG(ushort, 0x1194),
                                              Q_ARG(int, value)));
            QCOMPARE(prescaler->getValue(), shown);
        }
        // A governor value other than 0 and 1 leaves "off".
        QVERIFY(QMetaObject::invokeMethod(page, "valueChanged", Q_ARG(ushort, 0x1190), Q_ARG(int, 2)));
        QCOMPARE(checkedValue("btnGrp_governor"), 0);
        // The demo has no controller to define the throttle response: its
        // rows show as every other row does.
        for (QAbstractButton *button : child<QButtonGroup>("btnGrp_throttleResponse")->buttons())
            QVERIFY(button->isEnabled());
        QVERIFY(child<QWidget>("ab_throttleResponse_custom")->isEnabled());
        // Clicks on the demo device reach no line.
        // The demo device was made on a port of its own, so its click
        // reaches no line: the controller's has heard nothing.
        buttonOf("btnGrp_controlStyle", 3)->click();
        auto *device = qobject_cast<VelkorDevice *>(window->device());
        QVERIFY(device && device->isDemo());
        QVERIFY(VelkorDevice::isDemoPort(device->port()));
        QVERIFY(simulator->line().received().isEmpty());
    }
};

VELKOR_TEST_MAIN(TestZR5400Parameter)
#include "tst_zr5400parameter.moc"
