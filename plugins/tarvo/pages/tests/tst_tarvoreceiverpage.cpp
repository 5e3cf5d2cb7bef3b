#include "pagetestsupport.h"

#include <Tarvo/tarvofblv50receiverview.h>
#include <Tarvo/tarvofblv52receiverview.h>
#include <Tarvo/tarvofblv53receiverview.h>
#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvov57receiverview.h>

#include <TQCore/tqbytereader.h>

#include <velkortest.h>

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

namespace {

using W = TarvoReceiverWalk;

const QStringList functionNames = {"collective", "aileron",  "elevator", "rudder",
                                   "gyro",       "throttle", "aux",      "governor",
                                   "attitudeControl"};

// A controller of one firmware and feature word with its receiver page,
// shown on its own as the window would show it. The overview is not on
// screen, so it hands every record inside the menu on to the page.
struct Rig
{
    Rig(int minor, quint16 features)
    {
        bench.device.setFirmware(5, minor, 0);
        bench.device.setFeatureWord(features);
        addReceiverParameters(bench.device);
        bench.device.setReceiver(5);
        app = bench.discoverLoaded();
        page = app ? app->views().value(TarvoFblv50App::ControlRow) : nullptr;
        if (page) {
            page->resize(440, 800);
            page->show();
            if (!reload())
                page = nullptr;
        }
    }
    ~Rig()
    {
        // The page is the device's: hidden, not deleted, before it goes.
        if (page)
            page->hide();
    }

    QLabel *label(const QString &name) const { return page->findChild<QLabel *>(name); }
    QString text(const QString &name) const
    {
        QLabel *found = label(name);
        return found ? found->text() : QStringLiteral("<missing %1>").arg(name);
    }
    QAbstractButton *button(const char *name) const { return child<QAbstractButton>(page, name); }
    QWidget *widget(const char *name) const { return child<QWidget>(page, name); }
    QWidget *centerPage() const
    {
        return child<QStackedWidget>(page, "centerStack")->currentWidget();
    }
    QString centerPageName() const { return centerPage()->objectName(); }
    int writes() { return bench.device.requestCount(CommandWriteValue); }
    // Everything sent so far has been answered and the answers handled
    // (the bench's barrier).
    bool answered() { return passBarrier(app); }

    // The menu requests since the last clearRequests(), in order: "E1.3"
    // enters point 3 of menu type 1, "S" is the scan's stick request, "R1.0"
    // a menu reset, "X" the exit.
    QStringList trail() const { return menuTrail(bench.device); }

    // The last value the page reads: 5000, or 3000 on the 5.1 and 5.2 form.
    quint16 lastReadId() const
    {
        return qobject_cast<TarvoFblv50ReceiverPage *>(page) ? 3000 : 5000;
    }
    static bool arrived(const QSignalSpy &values, quint16 id)
    {
        for (const QList<QVariant> &arguments : values) {
            if (arguments.at(0).toUInt() == id)
                return true;
        }
        return false;
    }

    // Shows the page again, as the window does, and waits for its values.
    bool reload()
    {
        QSignalSpy values(app, &TarvoFblApp::valueChanged);
        page->update(QVariant(0));
        return waitUntil([&] { return arrived(values, lastReadId()); });
    }

    // Scans for the receiver and waits for the question after the scan
    // and for the values the scan set.
    bool scan()
    {
        button("pb_scanInputType")->click();
        if (!waitUntil([&] {
                return centerPageName() == QLatin1String("frm_functionAssign")
                       || centerPageName() == QLatin1String("frm_functionAssign_dialog_2");
            }))
            return false;
        // The values follow the question.
        QSignalSpy values(app, &TarvoFblApp::valueChanged);
        return waitUntil([&] { return arrived(values, lastReadId()); });
    }

    // Leaves the menu from wherever the walk stands, as the user would
    // (the failsafe's Skip or Cancel), and waits for the values it reads.
    void leave()
    {
        QSignalSpy values(app, &TarvoFblApp::valueChanged);
        button("pb_cancelFailsafe")->click();
        QVERIFY(waitUntil([&] { return !app->isInMenu() && arrived(values, lastReadId()); }));
    }

    TarvoTestBench bench;
    QPointer<TarvoFblv50App> app;
    QPointer<VelkorView> page;
};

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// One function's row (a caption, a value frame with its label, a Skip
// button below them) on a page between two fillers, in a scroll area as
// the device window holds its pages; a walk teaching that one function,
// with no device behind it.
struct ScrolledRow
{
    ScrolledRow(int above, int below, bool hideSkipButtons, const QString &waitingText)
        : walk(nullptr, nullptr, {QStringLiteral("Move stick!"), QStringLiteral("-"),
                                  QStringLiteral("n.A.")})
    {
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        auto *top = new QWidget(page);
        top->setFixedHeight(above);
        auto *row = new QFrame(page);
        auto *grid = new QGridLayout(row);
        caption = new QLabel(QStringLiteral("Aux"), row);
        frame = new QFrame(row);
        frame->setFixedWidth(160);
        label = new QLabel(QStringLiteral("7"), frame);
        label->setWordWrap(true);
        (new QVBoxLayout(frame))->addWidget(label);
        skip = new QPushButton(QStringLiteral("Skip"), row);
        grid->addWidget(caption, 0, 0);
        grid->addWidget(frame, 0, 1);
        grid->addWidget(skip, 1, 0);
        auto *bottom = new QWidget(page);
        bottom->setFixedHeight(below);
        layout->addWidget(top);
        layout->addWidget(row);
        layout->addWidget(bottom);
        area.setWidgetResizable(true);
        area.setWidget(page);
        area.resize(300, 200);

        W::Function function;
        function.point = 7;
        function.id = 2016;
        function.skipBits = 0x8;
        function.label = label;
        function.frame = frame;
        function.skipButton = skip;
        function.caption = caption;
        function.waitingText = waitingText;
        walk.addFunction(function);
        walk.setSkipButtonsHidden(hideSkipButtons);
        if (hideSkipButtons)
            skip->hide();
    }

    QList<QWidget *> widgets() const { return {caption, frame, label, skip}; }
    // Whether every widget of the row is shown and lies wholly inside the
    // viewport.
    bool inView() const
    {
        for (QWidget *widget : widgets()) {
            const QRect rect(widget->mapTo(area.viewport(), QPoint()), widget->size());
            if (!widget->isVisible() || !area.viewport()->rect().contains(rect))
                return false;
        }
        return true;
    }
    // The walk has taken the record, and the event loop has come round
    // behind it: a call queued after the record has run.
    bool record(const char *record)
    {
        walk.showStatus(hex(record));
        bool behind = false;
        QMetaObject::invokeMethod(
            &area, [&behind] { behind = true; }, Qt::QueuedConnection);
        return waitUntil([&] { return behind; });
    }
    QScrollBar *bar() const { return area.verticalScrollBar(); }

    QScrollArea area;
    QLabel *caption = nullptr;
    QFrame *frame = nullptr;
    QLabel *label = nullptr;
    QPushButton *skip = nullptr;
    W walk;
};

} // namespace

Q_DECLARE_METATYPE(TarvoSimulator::Parameter)

class TestTarvoReceiverPage : public QObject
{
    Q_OBJECT

    std::map<std::pair<int, int>, std::unique_ptr<Rig>> m_rigs;

    // The rig of firmware 5.minor and the feature word, made on first use.
    Rig *rig(int minor, quint16 features)
    {
        auto &rig = m_rigs[{minor, features}];
        if (!rig)
            rig = std::make_unique<Rig>(minor, features);
        return rig->page ? rig.get() : nullptr;
    }

private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }
    void cleanupTestCase() { m_rigs.clear(); }

    // A teach run after a scan over devices with and without governor and
    // rescue: the walk goes as far as the features allow, skips aux when
    // asked inside the menu, and ends on the system port or the failsafe.
    // A second run (the sticks slower now) skips nothing by itself.
    void teachRun_data()
    {
        QTest::addColumn<int>("features");
        QTest::addColumn<QStringList>("trail");
        QTest::addColumn<QString>("governor");
        QTest::addColumn<QString>("attitude");
        QTest::addColumn<QString>("end");
        const QStringList walk = {"E1.1", "E1.2", "E1.3", "E1.4", "E1.5", "E1.6", "E1.7"};
        QTest::newRow("all features")
            << int(FeatureProEdition | FeatureTailMotor) << walk + QStringList{"E1.8", "E1.9", "E1.11"}
            << "8" << "9" << "frm_sysport";
        QTest::newRow("telemetry only")
            << int(FeatureTelemetry) << walk + QStringList{"E1.11"} << "" << "" << "frm_sysport";
        QTest::newRow("governor, no rescue")
            << int(FeatureGovernor) << walk + QStringList{"E1.8"} << "8" << ""
            << "frm_teachFailsafe";
        QTest::newRow("rescue without governor")
            << int(FeatureRescueBanks) << walk << "" << "" << "frm_teachFailsafe";
    }

    void teachRun()
    {
        QFETCH(int, features);
        QFETCH(QStringList, trail);
        QFETCH(QString, governor);
        QFETCH(QString, attitude);
        QFETCH(QString, end);
        Rig *r = rig(8, quint16(features));
        QVERIFY(r);
        TarvoSimulator &device = r->bench.device;
        QMap<quint8, quint8> sticks;
        for (quint8 point = 1; point <= 9; ++point)
            sticks.insert(point, quint8(point - 1));
        sticks.remove(7);
        device.setTeachChannels(sticks);
        device.setStickDelay(0);
        QVERIFY(r->scan());
        device.clearRequests();

        r->button("pb_noAssignManually")->click();
        QCOMPARE(child<QStackedWidget>(r->page, "stk_teach_functions_head")->currentIndex(), 1);
        // Aux waits for its stick; Skip inside the menu is taken by the
        // next record.
        QVERIFY(waitUntil([&] { return r->text("lbl_aux") == QLatin1String("Move stick!"); }));
        QCOMPARE(child<QStackedWidget>(r->page, "stk_teach_functions")->currentIndex(), 2);
        QCOMPARE(r->widget("frm_aux")->styleSheet(), QLatin1String(W::WaitingFrame));
        QVERIFY(r->button("pb_aux")->isEnabled());
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(r->text("lbl_" + functionNames.at(i)), QString::number(i + 1));
            QCOMPARE(r->widget(qPrintable("frm_" + functionNames.at(i)))->styleSheet(),
                     QLatin1String(W::IdleFrame));
        }
        r->button("pb_aux")->click();
        QVERIFY(waitUntil([&] { return r->centerPageName() == end; }));
        // The page shows the last step as it asks to enter its point: the
        // barrier lets that request reach the controller's log.
        QVERIFY(r->answered());
        QCOMPARE(r->text("lbl_aux"), QStringLiteral("-"));
        QVERIFY(!r->button("pb_aux")->isEnabled());
        QCOMPARE(r->text("lbl_governor"), governor);
        QCOMPARE(r->text("lbl_attitudeControl"), attitude);
        QCOMPARE(r->trail(), trail);
        QCOMPARE(child<QStackedWidget>(r->page, "stk_teach_functions")->currentIndex(), 0);
        QVERIFY(!static_cast<Tarvov57ReceiverView *>(r->page.data())->walk().skipRequested());
        r->leave();

        // The second run, every stick after one record of waiting: nothing
        // is skipped that the user did not skip.
        sticks.insert(7, 6);
        device.setTeachChannels(sticks);
        device.setStickDelay(1);
        device.clearRequests();
        r->button("pb_noAssignManually")->click();
        QVERIFY(waitUntil([&] { return r->centerPageName() == end; }, 40000));
        QVERIFY(r->answered());
        QCOMPARE(r->text("lbl_aux"), QStringLiteral("7"));
        QCOMPARE(r->text("lbl_governor"), governor);
        QCOMPARE(r->text("lbl_attitudeControl"), attitude);
        QCOMPARE(r->trail(), trail);
        QCOMPARE(device.parameter(2016).value, 6);
        r->leave();
        // Only the first controller serves the further tests.
        if (features != int(FeatureProEdition | FeatureTailMotor))
            m_rigs.erase({8, features});
    }

    // Skip pressed as the stick moves: the channel the controller found is
    // taken, and the request, which was for aux, goes with it; the
    // governor is taught, not skipped.
    void channelAfterSkipRequest()
    {
        Rig *r = rig(8, FeatureProEdition | FeatureTailMotor);
        QVERIFY(r);
        TarvoSimulator &device = r->bench.device;
        const TarvoReceiverWalk &walk = static_cast<Tarvov57ReceiverView *>(r->page.data())->walk();
        device.setTeachChannels({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {8, 7}, {9, 8}});
        device.setStickDelay(1);
        QSignalSpy records(r->app, &TarvoFblv50App::menuStatusUpdated);
        r->button("pb_noAssignManually")->click();
        QVERIFY(waitUntil([&] { return r->widget("frm_aux")->styleSheet() == W::WaitingFrame; }));
        // Right after a record the next poll is half a second away: the
        // click and the stick come before it.
        records.clear();
        QVERIFY(waitUntil([&] { return !records.isEmpty(); }));
        r->button("pb_aux")->click();
        QVERIFY(walk.skipRequested());
        device.queueStatusRecords({hex("21010706")});
        QVERIFY(waitUntil([&] { return records.contains(QList<QVariant>{hex("21010706")}); }));
        QCOMPARE(r->text("lbl_aux"), QStringLiteral("7"));
        QVERIFY(!walk.skipRequested());
        QVERIFY(waitUntil([&] { return r->centerPageName() == "frm_sysport"; }, 20000));
        QCOMPARE(r->text("lbl_governor"), QStringLiteral("8"));
        QCOMPARE(r->text("lbl_attitudeControl"), QStringLiteral("9"));
        r->leave();
    }

    // The channels and skips as the controller reports them, and Skip
    // outside the menu adding its bit to what the controller has.
    void valuesAndSkipsOutsideTheMenu()
    {
        Rig *r = rig(8, FeatureProEdition | FeatureTailMotor);
        QVERIFY(r);
        TarvoSimulator &device = r->bench.device;
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_preview_throttle_2"), QStringLiteral("6"), 10000);
        QCOMPARE(r->text("lbl_throttleFailsafe_2"), QStringLiteral("-120"));
        device.setParameter(2500, {0, 255, 0, 0x4 | 0x8});
        QVERIFY(r->reload());
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_preview_aux"), QStringLiteral("-"), 10000);
        QCOMPARE(r->text("lbl_preview_aux_2"), QStringLiteral("-"));
        QVERIFY(!r->button("pb_aux")->isEnabled());
        QVERIFY(r->button("pb_governor")->isEnabled());
        QCOMPARE(r->text("lbl_preview_governor"), QStringLiteral("8"));
        const int writes = r->writes();
        r->button("pb_governor")->click();
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(2500).value, 0x4 | 0x8 | 0x2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_preview_governor"), QStringLiteral("-"), 10000);
        QCOMPARE(r->writes(), writes + 1);
        device.setParameter(2500, {0, 255, 0, 0});
        QVERIFY(r->reload());
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_preview_governor"), QStringLiteral("8"), 10000);
    }

    // TelemetryInput: two bytes, each written with the other as the
    // controller reported it.
    void telemetryBytes()
    {
        Rig *r = rig(8, FeatureProEdition | FeatureTailMotor);
        QVERIFY(r);
        TarvoSimulator &device = r->bench.device;
        auto *view = static_cast<Tarvov57ReceiverView *>(r->page.data());
        auto *yge = child<QRadioButton>(r->page, "radioButton_7");
        auto *sbus2 = child<QRadioButton>(r->page, "radioButton_8");

        // SBUS2 is offered with an SBus receiver.
        device.setParameter(2000, {0, 20, 8, 4});
        device.setParameter(5000, {0, 0xFFFF, 0, 0x000C});
        QVERIFY(r->reload());
        QTRY_VERIFY_WITH_TIMEOUT(yge->isChecked(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(sbus2->isEnabled(), 10000);
        QVERIFY(!child<QRadioButton>(r->page, "radioButton_11")->isEnabled());
        QCOMPARE(r->text("lbl_telemetry_in"), QStringLiteral("YGE"));
        QCOMPARE(r->text("lbl_telemetry_out"), QStringLiteral("-"));
        device.line().clearRecord();
        sbus2->click();
        QTRY_COMPARE_WITH_TIMEOUT(received(device, "e14c811388080cbf03e14d"), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_telemetry_out"), QStringLiteral("SBUS2"), 10000);

        device.setParameter(5000, {0, 0xFFFF, 0, 0x0408});
        r->app->requestValue(5000, true);
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_telemetry_in"), QStringLiteral("Jive"), 10000);
        QCOMPARE(r->text("lbl_telemetry_out"), QStringLiteral("HOTT"));
        QVERIFY(child<QRadioButton>(r->page, "radioButton_3")->isChecked());
        QVERIFY(child<QRadioButton>(r->page, "radioButton_11")->isChecked());
        QCOMPARE(r->widget("frm_telemetry_outType")->styleSheet(),
                 QStringLiteral("background-color: rgb(51, 51, 255); color: rgb(255, 255, 255);"));

        // A stale choice in the other group does not travel: YGE is written
        // with the HOTT the controller has.
        child<QRadioButton>(r->page, "radioButton_12")->setChecked(true);
        yge->click();
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(5000).value, 0x040C, 10000);

        // A value no button has: the old buttons stay, the display says so.
        device.setParameter(5000, {0, 0xFFFF, 0, 0x0303});
        r->app->requestValue(5000, true);
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_telemetry_in"), QStringLiteral("-"), 10000);
        QCOMPARE(r->text("lbl_telemetry_out"), QStringLiteral("-"));
        QVERIFY(yge->isChecked());

        // A button without a value writes nothing.
        const int writes = r->writes();
        auto *stray = new QRadioButton(QStringLiteral("stray"), r->widget("frame_4"));
        child<QButtonGroup>(r->page, "btngrp_telemetry")->addButton(stray);
        stray->click();
        QVERIFY(r->answered());
        QCOMPARE(r->writes(), writes);
        delete stray;

        // The capacity correction: its range and value shown, not written
        // back; the user's step written.
        device.setParameter(5010, {60, 140, 100, 90});
        r->app->requestDefinition(5010);
        auto *gain = child<TQAppButton>(r->page, "ab_telemetry_ampgain");
        QTRY_COMPARE_WITH_TIMEOUT(gain->getValue(), 90, 10000);
        QCOMPARE(gain->property("value_min").toInt(), 60);
        QCOMPARE(gain->property("value_max").toInt(), 140);
        QVERIFY(r->answered());
        QCOMPARE(r->writes(), writes);
        step(gain);
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(5010).value, 91, 10000);

        // A page that has not heard of 5000 writes nothing: it asks.
        Tarvov57ReceiverView fresh(r->app);
        const int reads = device.readCount(5000);
        child<QRadioButton>(&fresh, "radioButton_8")->click();
        QTRY_COMPARE_WITH_TIMEOUT(device.readCount(5000), reads + 1, 10000);
        // The first barrier passes once the read's answer is handled, the
        // second once anything that answer made the page send is answered.
        QVERIFY(r->answered());
        QVERIFY(r->answered());
        QCOMPARE(r->writes(), writes + 1);
        QCOMPARE(view->telemetryEntry(), quint16(Tarvov57ReceiverView::InSequence));
        device.setParameter(2000, {0, 20, 8, 5});
        device.setParameter(5000, {0, 0xFFFF, 0, 0});
        QVERIFY(r->reload());
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_inputType"), QStringLiteral("SRXL"), 10000);
    }

    // The telemetry steps alone from the overview end in the overview and
    // out of the menu; in the sequence they lead on to the failsafe.
    void telemetryStepsAlone()
    {
        Rig *r = rig(8, FeatureProEdition | FeatureTailMotor);
        QVERIFY(r);
        TarvoSimulator &device = r->bench.device;
        QTRY_VERIFY_WITH_TIMEOUT(r->button("pb_go_telemetry_out")->isEnabled(), 10000);
        QVERIFY(!r->button("pb_go_telemetry_in")->isEnabled());
        device.clearRequests();
        r->button("pb_go_telemetry_out")->click();
        QCOMPARE(r->centerPageName(), QStringLiteral("frm_sysport"));
        r->button("pb_skip_telemetry_out")->click();
        QCOMPARE(r->centerPage(), r->widget("frm_scanReceiver"));
        QTRY_COMPARE_WITH_TIMEOUT(r->trail(), QStringList({"E1.11", "X"}), 10000);
        QVERIFY(!static_cast<Tarvov57ReceiverView *>(r->page.data())->walk().holdsMenu());
    }

    // Firmware 5.4: the ESC type is one value, the capacity correction is
    // bound, the failsafe's Set returns to the overview.
    void firmware54()
    {
        Rig *r = rig(4, FeatureTelemetry | FeatureGovernor | FeatureRescueBanks);
        QVERIFY(r);
        QVERIFY(qobject_cast<TarvoFblv53ReceiverView *>(r->page));
        TarvoSimulator &device = r->bench.device;
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_inputType"), QStringLiteral("SRXL"), 10000);
        QCOMPARE(r->widget("frm_inputType")->styleSheet(), QLatin1String(W::BlueFrame));
        QVERIFY(!r->button("pb_telemetry")->isEnabled());

        child<QRadioButton>(r->page, "radioButton_3")->click();
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(5000).value, 8, 10000);
        step(child<TQAppButton>(r->page, "ab_telemetry_ampgain"));
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(5010).value, 101, 10000);

        // A receiver with telemetry opens the step and shows the ESC.
        device.setParameter(2000, {0, 20, 8, 9});
        QVERIFY(r->reload());
        QTRY_VERIFY_WITH_TIMEOUT(r->button("pb_telemetry")->isEnabled(), 10000);
        QCOMPARE(r->text("lbl_telemetry_type"), QStringLiteral("Jive"));
        device.setParameter(5000, {0, 0xFFFF, 0, 12});
        QVERIFY(r->reload());
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_telemetry_type"), QStringLiteral("none"), 10000);
        QVERIFY(child<QRadioButton>(r->page, "radioButton_3")->isChecked());

        // The failsafe: taught at point 13 with the live position, Set.
        device.setThrottlePosition(-500);
        device.clearRequests();
        QSignalSpy home(r->page, &VelkorView::backToOverview);
        r->button("pb_failsafe")->click();
        QCOMPARE(r->centerPageName(), QStringLiteral("frm_teachFailsafe"));
        QVERIFY(r->button("pb_setFailsafe")->isHidden());
        r->button("pb_teachFailsafe")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_throttleFailsafe_1"), QStringLiteral("-500"), 10000);
        QCOMPARE(r->text("lbl_throttleFailsafe_2"), QStringLiteral("-500"));
        QCOMPARE(r->widget("frm_throttleFailsafe")->styleSheet(), QLatin1String(W::WaitingFrame));
        QVERIFY(!r->button("pb_setFailsafe")->isHidden());
        r->button("pb_setFailsafe")->click();
        QCOMPARE(home.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(2050).value, -500, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r->trail(), QStringList({"E1.13", "X"}), 10000);
        QCOMPARE(r->centerPage(), r->widget("frm_scanReceiver"));
        QCOMPARE(r->widget("frm_throttleFailsafe")->styleSheet(), QLatin1String(W::IdleFrame));
        device.setParameter(2000, {0, 20, 8, 5});
        device.setParameter(5000, {0, 0xFFFF, 0, 0});
    }

    // Firmware 5.2: Cancel after the scan resets the controller's point 0
    // and reads the values once; Skip adds its bit to what the controller
    // has.
    void firmware52()
    {
        Rig *r = rig(2, FeatureGovernor | FeatureRescueBanks);
        QVERIFY(r);
        QVERIFY(qobject_cast<TarvoFblv52ReceiverView *>(r->page));
        TarvoSimulator &device = r->bench.device;
        device.setReceiver(3, {8, 7, 6, 5, 4, 3, 2, 1, 0});
        QVERIFY(r->scan());
        QCOMPARE(r->text("lbl_inputType"), QStringLiteral("SPPM"));
        // The scan's reload brings the new order.
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_preview_collective"), QStringLiteral("9"), 10000);
        device.clearRequests();
        r->button("pb_cancelKeepAssignment")->click();
        QCOMPARE(r->centerPageName(), QStringLiteral("frm_teachFailsafe"));
        QCOMPARE(child<QStackedWidget>(r->page, "stk_receiver_scan")->currentIndex(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(device.readCount(2010), 1, 10000);
        // The reload is a timer's: another, scheduled by a later record (a
        // poll each half second), would come within twice its delay, so
        // time itself is checked here; the barrier then shows that nothing
        // more is on its way.
        QTest::qWait(2 * TarvoReceiverWalk::ReloadDelayMs);
        QVERIFY(r->answered());
        QCOMPARE(device.readCount(2010), 1);
        QCOMPARE(r->trail(), QStringList({"R1.0"}));
        QCOMPARE(device.menuResetCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_preview_collective"), QStringLiteral("1"), 10000);
        r->leave();

        device.setParameter(2500, {0, 255, 0, 10});
        QVERIFY(r->reload());
        QTRY_VERIFY_WITH_TIMEOUT(r->button("pb_attitudeControl")->isEnabled(), 10000);
        QVERIFY(!r->button("pb_aux")->isEnabled());
        QVERIFY(!r->button("pb_governor")->isEnabled());
        QCOMPARE(r->text("lbl_aux"), QStringLiteral("-"));
        QCOMPARE(r->text("lbl_governor"), QStringLiteral("-"));
        r->button("pb_attitudeControl")->click();
        QTRY_COMPARE_WITH_TIMEOUT(device.parameter(2500).value, 11, 10000);
        device.setParameter(2500, {0, 255, 0, 0});
    }

    // The 5.3 page on a controller without telemetry: the feature text
    // disables the telemetry button, a receiver with telemetry enables it
    // again (the later wins), and a click then only disables it; "Use
    // default" goes straight to the failsafe.
    void firmware53WithoutTelemetry()
    {
        Rig *r = rig(2, FeatureGovernor | FeatureRescueBanks);
        QVERIFY(r);
        TarvoFblv53ReceiverView page(r->app);
        auto *telemetry = child<QAbstractButton>(&page, "pb_telemetry");
        emit r->app->propertyChanged(QStringLiteral("featureString"));
        QVERIFY(!telemetry->isEnabled());
        QCOMPARE(child<QLabel>(&page, "lbl_telemetry_type")->text(), QStringLiteral("none"));
        page.valueChanged(2000, 10);
        QVERIFY(telemetry->isEnabled());
        QCOMPARE(child<QLabel>(&page, "lbl_inputType")->text(), QStringLiteral("EXBus"));
        r->bench.device.clearRequests();
        telemetry->click();
        QVERIFY(!telemetry->isEnabled());
        QCOMPARE(child<QStackedWidget>(&page, "centerStack")->currentIndex(), 0);
        child<QAbstractButton>(&page, "pb_yesUseDefault")->click();
        QCOMPARE(child<QStackedWidget>(&page, "centerStack")->currentWidget()->objectName(),
                 QStringLiteral("frm_teachFailsafe"));
        QVERIFY(r->answered());
        QCOMPARE(r->trail(), QStringList());
    }

    // Skip in every state: inside the menu only a request, outside it a
    // write once FunctionSkipped is known, never before.
    void skipInEveryState()
    {
        Rig *r = rig(8, FeatureProEdition | FeatureTailMotor);
        QVERIFY(r);
        const TarvoReceiverWalk &walk = static_cast<Tarvov57ReceiverView *>(r->page.data())->walk();
        const int writes = r->writes();
        // A page that has not heard of FunctionSkipped writes nothing.
        {
            Tarvov57ReceiverView fresh(r->app);
            child<QAbstractButton>(&fresh, "pb_aux")->click();
            QVERIFY(r->answered());
            QCOMPARE(r->writes(), writes);
        }
        // Inside the menu (the failsafe step): a request only, which a scan
        // or a teach run clears.
        for (const char *start : {"pb_scanInputType", "pb_noAssignManually"}) {
            r->button("pb_teachFailsafe")->click();
            QVERIFY(waitUntil([&] { return r->app->isInMenu(); }));
            for (const char *skip : {"pb_aux", "pb_governor", "pb_attitudeControl"}) {
                QVERIFY(r->button(skip)->isEnabled());
                r->button(skip)->click();
                QVERIFY(walk.skipRequested());
            }
            r->button(start)->click();
            QVERIFY(!walk.skipRequested());
            r->page->hide();
            QTRY_VERIFY_WITH_TIMEOUT(!r->app->isInMenu(), 10000);
            r->page->show();
            QVERIFY(r->reload());
        }
        QCOMPARE(r->writes(), writes);
        r->button("pb_teachFailsafe")->click();
        QVERIFY(waitUntil([&] { return r->app->isInMenu(); }));
        r->button("pb_aux")->click();
        r->page->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!r->app->isInMenu(), 10000);
        r->page->show();
        QVERIFY(r->reload());
        QVERIFY(!walk.skipRequested());
        // The page's init() clears a request too.
        r->button("pb_teachFailsafe")->click();
        QVERIFY(waitUntil([&] { return r->app->isInMenu(); }));
        r->button("pb_governor")->click();
        QVERIFY(walk.skipRequested());
        r->page->init();
        QVERIFY(!walk.skipRequested());
        QTRY_VERIFY_WITH_TIMEOUT(!r->app->isInMenu(), 10000);
        QVERIFY(r->reload());
        QCOMPARE(r->writes(), writes);
    }

    // A controller that stops answering in a scan, a teach run or the
    // failsafe step is lost, and its page with it; nothing is left to
    // crash.
    void controllerFallsSilent_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("scan") << "scan";
        QTest::newRow("teach") << "teach";
        QTest::newRow("failsafe") << "failsafe";
    }

    void controllerFallsSilent()
    {
        QFETCH(QString, step);
        TarvoTestBench bench;
        bench.device.setFeatureWord(FeatureProEdition);
        addReceiverParameters(bench.device);
        bench.device.setReceiver(5);
        QPointer<TarvoFblv50App> app = bench.discoverLoaded();
        QVERIFY(app);
        QPointer<VelkorView> page = app->views().value(TarvoFblv50App::ControlRow);
        QVERIFY(page);
        page->show();
        page->update(QVariant(0));
        if (step == QLatin1String("scan")) {
            // The scan runs on, the controller reporting the type found so
            // far, when it falls silent.
            bench.device.setMenuPointRecord(1, 0, hex("0500"));
            child<QAbstractButton>(page, "pb_scanInputType")->click();
        } else if (step == QLatin1String("teach")) {
            bench.device.setTeachChannels({});
            child<QAbstractButton>(page, "pb_noAssignManually")->click();
        } else {
            child<QAbstractButton>(page, "pb_failsafe")->click();
            child<QAbstractButton>(page, "pb_teachFailsafe")->click();
        }
        QVERIFY(waitUntil([&] { return app->isInMenu(); }));
        bench.device.setMode(TarvoSimulator::Silent);
        QVERIFY(waitUntil([&] { return !app || app->state() != VelkorDevice::Connected; }));
        if (page)
            page->hide();
        QVERIFY(waitUntil([&] { return !app; }, 20000));
        QVERIFY(!page);
    }

    // Point-0 records cut short on the 5.1 and 5.2 pages: a missing byte
    // reads 0, so a record without its code reads code 0 (on 5.2 no
    // receiver, which ends the scan; on 5.1 the remote satellite) and one
    // without byte 4 leaves the scan running. Nothing is read again.
    void shortScanRecords_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("features");
        QTest::addColumn<QByteArray>("running");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("busy");
        const int v51 = FeatureGovernor;
        const int v52 = FeatureGovernor | FeatureRescueBanks;
        QTest::newRow("5.2 without code") << 2 << v52 << hex("0500") << hex("210100") << "No RX"
                                          << false;
        QTest::newRow("5.2 without done") << 2 << v52 << hex("0500") << hex("21010003") << "SPPM"
                                          << true;
        QTest::newRow("5.1 without code") << 1 << v51 << hex("0200") << hex("210100")
                                          << "Remote sat" << true;
        QTest::newRow("5.1 standard without done")
            << 1 << v51 << hex("0200") << hex("21010001") << "Standard" << true;
        QTest::newRow("5.1 no receiver without done")
            << 1 << v51 << hex("0200") << hex("21010005") << "No RX" << false;
    }

    void shortScanRecords()
    {
        QFETCH(int, minor);
        QFETCH(int, features);
        QFETCH(QByteArray, running);
        QFETCH(QByteArray, record);
        QFETCH(QString, shown);
        QFETCH(bool, busy);
        Rig *r = rig(minor, quint16(features));
        QVERIFY(r);
        TarvoSimulator &device = r->bench.device;
        const TarvoReceiverWalk &walk = static_cast<TarvoReceiverPage *>(r->page.data())->walk();
        // The controller's own records say the scan is running.
        device.setMenuPointRecord(1, 0, running);
        r->button("pb_scanInputType")->click();
        QVERIFY(waitUntil([&] { return r->app->isInMenu() && walk.isBusy(); }));
        const int reads = device.readCount(2010);
        const int exits = device.menuExitCount();
        QSignalSpy records(r->app, &TarvoFblv50App::menuStatusUpdated);
        device.queueStatusRecords({record});
        QVERIFY(waitUntil([&] { return records.contains(QList<QVariant>{record}); }));
        QCOMPARE(r->text("lbl_inputType"), shown);
        QCOMPARE(walk.isBusy(), busy);
        QCOMPARE(r->button("pb_scanInputType")->isEnabled(), !busy);
        QCOMPARE(r->centerPage(), r->widget("frm_scanReceiver"));
        // A reload would come by a timer, ReloadDelayMs after the record:
        // time itself is what is checked, then the barrier.
        QTest::qWait(2 * TarvoReceiverWalk::ReloadDelayMs);
        QVERIFY(r->answered());
        QCOMPARE(device.readCount(2010), reads);
        QCOMPARE(device.menuExitCount(), exits);
        r->page->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!r->app->isInMenu(), 10000);
        device.clearMenuPointRecord(1, 0);
        r->page->show();
        QVERIFY(r->reload());
        QCOMPARE(r->centerPage(), r->widget("frm_scanReceiver"));
        QVERIFY(r->button("pb_scanInputType")->isEnabled());
    }

    // Firmware 5.1 reads its scan's own codes; its failsafe position is
    // signed.
    void firmware51_data()
    {
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("trail");
        QTest::addColumn<bool>("question");
        QTest::newRow("standard") << hex("0101") << "Standard" << QString(W::BlueFrame)
                                  << QStringList({"E1.0", "S", "X"}) << false;
        QTest::newRow("no receiver") << hex("0501") << "No RX" << QString(W::PlainFrame)
                                     << QStringList({"E1.0", "S"}) << false;
        QTest::newRow("remote satellite") << hex("0001") << "Remote sat" << QString(W::PlainFrame)
                                          << QStringList({"E1.0", "S"}) << true;
        QTest::newRow("data signal") << hex("0201") << "Data signal"
                                     << "background-color: rgb(255, 20, 0); color: rgb(255, 255, 255);"
                                     << QStringList({"E1.0", "S"}) << true;
    }

    void firmware51()
    {
        QFETCH(QByteArray, result);
        QFETCH(QString, shown);
        QFETCH(QString, style);
        QFETCH(QStringList, trail);
        QFETCH(bool, question);
        Rig *r = rig(1, FeatureGovernor);
        QVERIFY(r);
        QVERIFY(qobject_cast<TarvoFblv50ReceiverView *>(r->page));
        TarvoSimulator &device = r->bench.device;
        // The scan reports its code running, then done.
        device.setMenuPointRecord(1, 0, result);
        device.clearRequests();
        r->button("pb_scanInputType")->click();
        device.queueStatusRecords({hex("210100") + result.left(1) + hex("00")});
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_inputType"), shown, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r->trail(), trail, 10000);
        QCOMPARE(r->widget("frm_inputType")->styleSheet(), style);
        if (question) {
            QTRY_COMPARE_WITH_TIMEOUT(r->centerPageName(),
                                      QStringLiteral("frm_functionAssign_dialog_2"), 10000);
        } else {
            QVERIFY(r->button("pb_scanInputType")->isEnabled());
            QCOMPARE(r->centerPage(), r->widget("frm_scanReceiver"));
        }
        r->page->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!r->app->isInMenu(), 10000);
        r->page->show();
        QVERIFY(r->reload());
        QCOMPARE(r->centerPage(), r->widget("frm_scanReceiver"));
    }

    void firmware51Failsafe()
    {
        Rig *r = rig(1, FeatureGovernor);
        QVERIFY(r);
        TarvoSimulator &device = r->bench.device;
        // The controller's records at point 13: 21 01 0D FF 38.
        device.setThrottlePosition(-200);
        QSignalSpy records(r->app, &TarvoFblv50App::menuStatusUpdated);
        r->button("pb_teachFailsafe")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_throttleFailsafe"), QStringLiteral("-200"), 10000);
        QVERIFY(records.contains(QList<QVariant>{hex("21010DFF38")}));
        QVERIFY(!r->button("pbSetFailsafe")->isHidden());
        QSignalSpy home(r->page, &VelkorView::backToOverview);
        r->button("pbSetFailsafe")->click();
        QCOMPARE(home.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!r->app->isInMenu(), 10000);
        // Without the rescue feature the attitude row is not offered.
        QVERIFY(r->button("pb_attitudeControl")->isHidden());
        QCOMPARE(r->text("lbl_preview_attitudeControl"), QStringLiteral("n.A."));
        QVERIFY(r->reload());
    }

    // Hidden, out of focus or reset while the walk holds the menu: one exit
    // request each time; never from the destructor.
    void leavingTheMenu_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("step");
        for (const char *how : {"hide", "focus", "init"}) {
            for (const char *step : {"scan", "teach", "failsafe"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(how, step))) << how << step;
        }
    }

    void leavingTheMenu()
    {
        QFETCH(QString, how);
        QFETCH(QString, step);
        Rig *r = rig(8, FeatureProEdition | FeatureTailMotor);
        QVERIFY(r);
        TarvoSimulator &device = r->bench.device;
        device.setTeachChannels({});
        if (step == QLatin1String("scan"))
            r->button("pb_scanInputType")->click();
        else if (step == QLatin1String("teach"))
            r->button("pb_noAssignManually")->click();
        else
            r->button("pb_teachFailsafe")->click();
        QVERIFY(waitUntil([&] { return r->app->isInMenu(); }));
        const int exits = device.menuExitCount();
        r->page->setFocus();
        if (how == QLatin1String("hide"))
            r->page->hide();
        else if (how == QLatin1String("focus"))
            r->page->removeFocus();
        else
            r->page->init();
        QTRY_COMPARE_WITH_TIMEOUT(device.menuExitCount(), exits + 1, 10000);
        // Both taken away: still one request.
        r->page->removeFocus();
        r->page->hide();
        QVERIFY(r->answered());
        QCOMPARE(device.menuExitCount(), exits + 1);
        r->page->show();
        QVERIFY(r->reload());
        QCOMPARE(r->centerPage(), r->widget("frm_scanReceiver"));
        QVERIFY(r->button("pb_scanInputType")->isEnabled());
        // An abandoned scan holds nothing back.
        QVERIFY(!static_cast<Tarvov57ReceiverView *>(r->page.data())->walk().isBusy());
        QVERIFY(r->button("pb_failsafe")->isEnabled());
        QVERIFY(r->button("pb_go_telemetry_out")->isEnabled());

        // A page destroyed inside the menu sends nothing.
        auto *other = new Tarvov57ReceiverView(r->app);
        child<QAbstractButton>(other, "pb_teachFailsafe")->click();
        QVERIFY(waitUntil([&] { return r->app->isInMenu(); }));
        const int before = device.menuExitCount();
        delete other;
        QVERIFY(r->answered());
        QCOMPARE(device.menuExitCount(), before);
        r->app->sendExitMenu();
        QVERIFY(waitUntil([&] { return !r->app->isInMenu(); }));
    }

    // The reload after a scan is the page's: a page gone before it comes
    // reads nothing.
    void noReloadAfterThePageIsGone()
    {
        Rig *r = rig(8, FeatureProEdition | FeatureTailMotor);
        QVERIFY(r);
        TarvoSimulator &device = r->bench.device;
        auto *other = new Tarvov57ReceiverView(r->app);
        child<QAbstractButton>(other, "pb_scanInputType")->click();
        QVERIFY(waitUntil([&] { return r->app->isInMenu(); }));
        const int reads = device.readCount(2010);
        other->updateMenuStatus(hex("2101000501"));
        QCOMPARE(child<QStackedWidget>(other, "centerStack")->currentWidget()->objectName(),
                 QStringLiteral("frm_functionAssign"));
        delete other;
        // The reload would come by a timer, ReloadDelayMs after the record:
        // time itself is what is checked, then the barrier.
        QTest::qWait(2 * TarvoReceiverWalk::ReloadDelayMs);
        QVERIFY(r->answered());
        QCOMPARE(device.readCount(2010), reads);
        r->app->sendExitMenu();
        QVERIFY(waitUntil([&] { return !r->app->isInMenu(); }));
        QVERIFY(r->reload());
    }

    // Records of any length and content while the page walks: shown as far
    // as they go, nothing read past their end. The controller's own records
    // go on around them: the scan running with an SRXL receiver, the sticks
    // waiting, the throttle at 0.
    void oddRecords_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("busy");
        QTest::newRow("3-byte scan record ends the scan")
            << "scan" << hex("210100") << "lbl_inputType" << "-" << false;
        QTest::newRow("scan record without done")
            << "scan" << hex("21010004") << "lbl_inputType" << "SBus" << true;
        QTest::newRow("type beyond the table")
            << "scan" << hex("210100C800") << "lbl_inputType" << "-" << true;
        // The channel is a signed byte: FE reads -2, shown counted from 1.
        QTest::newRow("channel FE") << "teach" << hex("210101FE") << "lbl_collective" << "-1"
                                    << false;
        QTest::newRow("function record without channel")
            << "teach" << hex("210101") << "lbl_collective" << "Move stick!" << false;
        QTest::newRow("point 10") << "teach" << hex("21010A05") << "lbl_collective"
                                  << "Move stick!" << false;
        QTest::newRow("point 12") << "teach" << hex("21010C0000") << "lbl_collective"
                                  << "Move stick!" << false;
        QTest::newRow("unknown point") << "teach" << hex("2101EE0505") << "lbl_collective"
                                       << "Move stick!" << false;
        QTest::newRow("other menu") << "teach" << hex("2102010505") << "lbl_collective"
                                    << "Move stick!" << false;
        QTest::newRow("two bytes") << "teach" << hex("2101") << "lbl_collective" << "Move stick!"
                                   << false;
        QTest::newRow("state only") << "teach" << hex("21") << "lbl_collective" << "Move stick!"
                                    << false;
        QTest::newRow("function record outside a teach run")
            << "failsafe" << hex("2101010505") << "lbl_collective" << "1" << false;
        QTest::newRow("failsafe without position")
            << "failsafe" << hex("21010DFE") << "lbl_throttleFailsafe_1" << "0" << false;
        QTest::newRow("failsafe position")
            << "failsafe" << hex("21010DFE0C") << "lbl_throttleFailsafe_1" << "-500" << false;
    }

    void oddRecords()
    {
        QFETCH(QString, step);
        QFETCH(QByteArray, record);
        QFETCH(QString, widget);
        QFETCH(QString, shown);
        QFETCH(bool, busy);
        Rig *r = rig(8, FeatureProEdition | FeatureTailMotor);
        QVERIFY(r);
        TarvoSimulator &device = r->bench.device;
        const TarvoReceiverWalk &walk = static_cast<Tarvov57ReceiverView *>(r->page.data())->walk();
        device.setMenuPointRecord(1, 0, hex("0500"));
        device.setTeachChannels({});
        device.setThrottlePosition(0);
        if (step == QLatin1String("scan")) {
            r->button("pb_scanInputType")->click();
            QVERIFY(waitUntil([&] { return r->text("lbl_inputType") == "SRXL"; }));
        } else if (step == QLatin1String("teach")) {
            r->button("pb_noAssignManually")->click();
            QVERIFY(waitUntil([&] { return r->text("lbl_collective") == "Move stick!"; }));
        } else {
            r->button("pb_teachFailsafe")->click();
            QVERIFY(waitUntil([&] { return r->text("lbl_throttleFailsafe_1") == "0"; }));
        }
        const int reads = device.readCount(2010);
        QSignalSpy records(r->app, &TarvoFblv50App::menuStatusUpdated);
        device.queueStatusRecords({record});
        // The page has taken the record once the device has handed it on.
        QVERIFY(waitUntil([&] { return records.contains(QList<QVariant>{record}); }));
        QCOMPARE(r->text(widget), shown);
        if (step == QLatin1String("scan")) {
            QCOMPARE(walk.isBusy(), busy);
            QCOMPARE(r->button("pb_scanInputType")->isEnabled(), !busy);
        }
        if (step == QLatin1String("failsafe"))
            QVERIFY(!r->button("pb_setFailsafe")->isHidden());
        QCOMPARE(device.readCount(2010), reads);
        r->page->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!r->app->isInMenu(), 10000);
        device.clearMenuPointRecord(1, 0);
        r->page->show();
        QVERIFY(r->reload());
        QCOMPARE(r->centerPage(), r->widget("frm_scanReceiver"));
    }

    // Values no table has: shown as far as they go, nothing written.
    void oddValues_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<TarvoSimulator::Parameter>("parameter");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("shown");
        QTest::newRow("receiver type 200") << 2000 << TarvoSimulator::Parameter{0, 255, 0, 200}
                                           << "lbl_inputType" << "-";
        QTest::newRow("receiver type 0") << 2000 << TarvoSimulator::Parameter{0, 255, 0, 0}
                                         << "lbl_inputType" << "-";
        QTest::newRow("failsafe 65535") << 2050 << TarvoSimulator::Parameter{0, 0xFFFF, 0, 0xFFFF}
                                        << "lbl_throttleFailsafe_2" << "-1";
        QTest::newRow("channel 255") << 2012 << TarvoSimulator::Parameter{0, 255, 0, 255}
                                     << "lbl_preview_elevator" << "256";
        QTest::newRow("telemetry without buttons")
            << 5000 << TarvoSimulator::Parameter{0, 0xFFFF, 0, 0x7777} << "lbl_telemetry_out" << "-";
    }

    void oddValues()
    {
        QFETCH(int, id);
        QFETCH(TarvoSimulator::Parameter, parameter);
        QFETCH(QString, widget);
        QFETCH(QString, shown);
        Rig *r = rig(8, FeatureProEdition | FeatureTailMotor);
        QVERIFY(r);
        TarvoSimulator &device = r->bench.device;
        const int writes = r->writes();
        const TarvoSimulator::Parameter before = device.parameter(quint16(id));
        device.setParameter(quint16(id), parameter);
        r->app->requestDefinition(quint16(id));
        QTRY_COMPARE_WITH_TIMEOUT(r->text(widget), shown, 10000);
        // Beyond 16 bits: the page reads the low 16 of what it is given.
        if (id == 2050) {
            r->page->valueChanged(2050, 0x12345);
            QCOMPARE(r->text(widget), QStringLiteral("9029"));
        }
        QVERIFY(r->answered());
        QCOMPARE(r->writes(), writes);
        device.setParameter(quint16(id), before);
        r->app->requestDefinition(quint16(id));
    }

    // The receiver-type table of each firmware line, every value of
    // RXType: the text, the frame's colours and, on an idle page of a
    // device with every feature, which buttons the type enables.
    void receiverTypes_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");
        // Of the page's buttons that follow the type (5.8: the telemetry
        // buttons, the failsafe and the SBUS2 and HOTT system-port
        // choices; 5.4: the telemetry and failsafe buttons), those enabled;
        // 5.4 also shows the checked ESC type with the telemetry types.
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QString>("telemetry");
        const QString purple = "background-color: rgb(220, 120, 220); color: rgb(255, 255, 255);";
        const QString blue = "background-color: rgb(20, 100, 255); color: rgb(255, 255, 255);";
        const QString red = "background-color: rgb(255, 20, 0); color: rgb(255, 255, 255);";
        const QString white = "background-color: rgb(255, 255, 255);";
        const QStringList failsafe{"pb_failsafe"};
        const QStringList none;

        // Firmware 5.7 and 5.8.
        QTest::newRow("5.8 none") << 8 << 0 << "-" << white << failsafe << "";
        QTest::newRow("5.8 Vexaro") << 8 << 1 << "Vexaro" << purple << failsafe << "";
        QTest::newRow("5.8 JR DMSS") << 8 << 2 << "JR DMSS" << purple << failsafe << "";
        QTest::newRow("5.8 SPPM") << 8 << 3 << "SPPM" << blue << failsafe << "";
        QTest::newRow("5.8 SBus") << 8 << 4 << "SBus" << blue
                                  << QStringList{"pb_go_telemetry_out", "pb_failsafe",
                                                 "radioButton_8"}
                                  << "";
        QTest::newRow("5.8 SRXL") << 8 << 5 << "SRXL" << blue
                                  << QStringList{"pb_go_telemetry_out", "pb_failsafe",
                                                 "radioButton_11"}
                                  << "";
        QTest::newRow("5.8 EXBus blue") << 8 << 6 << "EXBus" << blue << failsafe << "";
        QTest::newRow("5.8 iBus") << 8 << 7 << "iBus" << purple << failsafe << "";
        QTest::newRow("5.8 Standard") << 8 << 8 << "Standard" << white << none << "";
        QTest::newRow("5.8 SRXL2") << 8 << 9 << "SRXL2" << purple
                                   << QStringList{"pb_go_telemetry_in", "pb_failsafe"} << "";
        QTest::newRow("5.8 EXBus purple") << 8 << 10 << "EXBus" << purple
                                          << QStringList{"pb_go_telemetry_in", "pb_failsafe"}
                                          << "";
        QTest::newRow("5.8 F.Port") << 8 << 11 << "F.Port" << purple
                                    << QStringList{"pb_go_telemetry_in", "pb_failsafe"} << "";
        QTest::newRow("5.8 12") << 8 << 12 << "-" << white << failsafe << "";

        // Firmware 5.3 to 5.5: SRXL2 and the purple EXBus open the
        // telemetry step and show the checked ESC type.
        QTest::newRow("5.4 none") << 4 << 0 << "No RX" << white << failsafe << "none";
        QTest::newRow("5.4 Vexaro") << 4 << 1 << "Vexaro" << purple << failsafe << "none";
        QTest::newRow("5.4 JR DMSS") << 4 << 2 << "JR DMSS" << purple << failsafe << "none";
        QTest::newRow("5.4 SPPM") << 4 << 3 << "SPPM" << blue << failsafe << "none";
        QTest::newRow("5.4 SBus") << 4 << 4 << "SBus" << blue << failsafe << "none";
        QTest::newRow("5.4 SRXL") << 4 << 5 << "SRXL" << blue << failsafe << "none";
        QTest::newRow("5.4 EXBus blue") << 4 << 6 << "EXBus" << blue << failsafe << "none";
        QTest::newRow("5.4 iBus") << 4 << 7 << "iBus" << purple << failsafe << "none";
        QTest::newRow("5.4 Standard") << 4 << 8 << "Standard" << white << none << "none";
        QTest::newRow("5.4 SRXL2") << 4 << 9 << "SRXL2" << purple
                                   << QStringList{"pb_telemetry", "pb_failsafe"} << "HW V4";
        QTest::newRow("5.4 EXBus purple") << 4 << 10 << "EXBus" << purple
                                          << QStringList{"pb_telemetry", "pb_failsafe"}
                                          << "HW V4";
        QTest::newRow("5.4 11") << 4 << 11 << "No RX" << white << failsafe << "none";

        // Firmware 5.2.
        QTest::newRow("5.2 none") << 2 << 0 << "No RX" << white << none << "";
        QTest::newRow("5.2 Vexaro") << 2 << 1 << "Vexaro" << purple << none << "";
        QTest::newRow("5.2 JR DMSS") << 2 << 2 << "JR DMSS" << purple << none << "";
        QTest::newRow("5.2 SPPM") << 2 << 3 << "SPPM" << blue << none << "";
        QTest::newRow("5.2 SBus") << 2 << 4 << "SBus" << blue << none << "";
        QTest::newRow("5.2 SRXL") << 2 << 5 << "SRXL" << blue << none << "";
        QTest::newRow("5.2 EXBus") << 2 << 6 << "EXBus" << blue << none << "";
        QTest::newRow("5.2 iBus") << 2 << 7 << "iBus" << purple << none << "";
        QTest::newRow("5.2 Standard") << 2 << 8 << "Standard" << white << none << "";
        QTest::newRow("5.2 SRXL2") << 2 << 9 << "SRXL2" << purple << none << "";
        QTest::newRow("5.2 10") << 2 << 10 << "No RX" << white << none << "";

        // Firmware 5.1: its own input types.
        QTest::newRow("5.1 none") << 1 << 0 << "No RX" << white << none << "";
        QTest::newRow("5.1 satellite 1") << 1 << 1 << "Remote sat" << white << none << "";
        QTest::newRow("5.1 satellite 2") << 1 << 2 << "Remote sat" << white << none << "";
        QTest::newRow("5.1 SPPM") << 1 << 3 << "SPPM" << purple << none << "";
        for (int type = 4; type <= 7; ++type) {
            QTest::newRow(qPrintable(QStringLiteral("5.1 data signal %1").arg(type)))
                << 1 << type << "Data signal" << red << none << "";
        }
        QTest::newRow("5.1 Standard") << 1 << 8 << "Standard" << blue << none << "";
        QTest::newRow("5.1 9") << 1 << 9 << "No RX" << white << none << "";
    }

    void receiverTypes()
    {
        QFETCH(int, minor);
        QFETCH(int, type);
        QFETCH(QStringList, enabled);
        QFETCH(QString, telemetry);
        const QMap<int, quint16> features = {{1, FeatureGovernor},
                                             {2, FeatureGovernor | FeatureRescueBanks},
                                             {4, FeatureProEdition},
                                             {8, FeatureProEdition | FeatureTailMotor}};
        Rig *r = rig(minor, features.value(minor));
        QVERIFY(r);
        TarvoSimulator &device = r->bench.device;
        if (minor == 4) {
            // The ESC type the user picked last (no write: not clicked).
            child<QRadioButton>(r->page, "radioButton_2")->setChecked(true);
        }
        // RXType with its definition: the 5.1 and 5.2 pages do not read it
        // with their values.
        device.setParameter(2000, {0, 255, 0, type});
        QSignalSpy values(r->app.data(), &TarvoFblApp::valueChanged);
        r->app->requestDefinition(2000);
        QVERIFY(waitUntil([&] { return values.contains(QList<QVariant>{ushort(2000), type}); }));
        QTEST(r->text("lbl_inputType"), "text");
        QTEST(r->widget(minor == 8 ? "frm_rx_input" : "frm_inputType")->styleSheet(), "style");
        QStringList buttons;
        if (minor == 8)
            buttons = QStringList{"pb_go_telemetry_in", "pb_go_telemetry_out", "pb_failsafe",
                                  "radioButton_8", "radioButton_11"};
        else if (minor == 4)
            buttons = QStringList{"pb_telemetry", "pb_failsafe"};
        for (const QString &name : qAsConst(buttons))
            QVERIFY2(r->button(qPrintable(name))->isEnabled() == enabled.contains(name),
                     qPrintable(name));
        if (minor == 4) {
            QCOMPARE(r->text("lbl_telemetry_type"), telemetry);
            device.setParameter(5000, {0, 0xFFFF, 0, 0});
        }
        device.setParameter(2000, {0, 20, 8, 5});
        values.clear();
        r->app->requestDefinition(2000);
        QVERIFY(waitUntil([&] { return values.contains(QList<QVariant>{ushort(2000), 5}); }));
    }

    // A receiver without channel map shows no channel, whatever the
    // device's features: the governor's labels stay empty on a device
    // without governor too, and attitude control's previews tell its
    // absence ("-" on 5.7 and 5.8, "n.A." before) only where the device
    // lacks it.
    void standardReceiverWithoutFeatures_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("features");
        QTest::addColumn<QString>("attitude");
        QTest::addColumn<bool>("attitudeShown");
        QTest::newRow("5.8 telemetry only") << 8 << int(FeatureTelemetry) << "-" << false;
        QTest::newRow("5.8 every feature")
            << 8 << int(FeatureProEdition | FeatureTailMotor) << "" << true;
        QTest::newRow("5.4 telemetry only") << 4 << int(FeatureTelemetry) << "n.A." << false;
        QTest::newRow("5.2 no feature") << 2 << 0 << "n.A." << false;
        QTest::newRow("5.1 no feature") << 1 << 0 << "n.A." << false;
    }

    void standardReceiverWithoutFeatures()
    {
        QFETCH(int, minor);
        QFETCH(int, features);
        QFETCH(QString, attitude);
        QFETCH(bool, attitudeShown);
        Rig *r = rig(minor, quint16(features));
        QVERIFY(r);
        TarvoSimulator &device = r->bench.device;
        // The type first, then the channels read again with it: new
        // channels, so that what the page shows is the answer to this read.
        device.setParameter(2000, {0, 20, 8, 8});
        QSignalSpy values(r->app.data(), &TarvoFblApp::valueChanged);
        r->app->requestValue(2000, true);
        QVERIFY(waitUntil([&] { return values.contains(QList<QVariant>{ushort(2000), 8}); }));
        device.setParameter(2017, {0, 17, 7, 12});
        device.setParameter(2018, {0, 17, 8, 13});
        r->page->update(QVariant(0));
        QVERIFY(waitUntil([&] { return values.contains(QList<QVariant>{ushort(2018), 13}); }));
        QVERIFY(values.contains(QList<QVariant>{ushort(2017), 12}));
        const bool twoPreviews = minor >= 4;
        QStringList governor{"lbl_governor", "lbl_preview_governor"};
        QStringList previews{"lbl_preview_attitudeControl"};
        if (twoPreviews) {
            governor << "lbl_preview_governor_2";
            previews << "lbl_preview_attitudeControl_2";
        }
        for (const QString &name : qAsConst(governor))
            QVERIFY2(r->text(name).isEmpty(), qPrintable(name + ": " + r->text(name)));
        QVERIFY(!r->button("pb_governor")->isEnabled());
        QCOMPARE(r->text("lbl_attitudeControl"), QString());
        for (const QString &name : qAsConst(previews))
            QCOMPARE(r->text(name), attitude);
        QVERIFY(!r->button("pb_attitudeControl")->isEnabled());
        for (const char *name : {"label_124", "frm_attitudeControl", "pb_attitudeControl"})
            QVERIFY2(r->widget(name)->isHidden() == !attitudeShown, name);
        QCOMPARE(r->text("lbl_preview_aux"), QString());
        device.setParameter(2000, {0, 20, 8, 5});
        device.setParameter(2017, {0, 17, 7, 7});
        device.setParameter(2018, {0, 17, 8, 8});
        values.clear();
        r->page->update(QVariant(0));
        QVERIFY(waitUntil([&] { return values.contains(QList<QVariant>{ushort(2018), 8}); }));
        if (features != int(FeatureProEdition | FeatureTailMotor))
            m_rigs.erase({minor, features});
    }

    // The row whose stick the controller waits for, on a page taller than
    // its scroll area, is brought wholly into view, from below and from
    // above the viewport, also where the page grows as the point waits: a
    // Skip button shown only then, a label grown with its text. A row already wholly in view does
    // not move, nor does the page once the user has scrolled away while the
    // controller waits; entering the point again brings the row back.
    void waitingRowComesIntoView_data()
    {
        QTest::addColumn<int>("above");
        QTest::addColumn<int>("below");
        QTest::addColumn<bool>("hideSkipButtons");
        QTest::addColumn<QString>("waitingText");
        // The scroll position as the run starts: 0 the top, -1 the end,
        // -2 with the row's last line on the viewport's bottom edge.
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("scrolls");
        const QString longer = QStringLiteral("Flip the\nswitch\nto its other\nend and\nback");
        QTest::newRow("below, Skip shown as it waits")
            << 600 << 0 << true << QString() << 0 << true;
        QTest::newRow("below, the label grown") << 600 << 0 << false << longer << 0 << true;
        QTest::newRow("below") << 600 << 300 << false << QString() << 0 << true;
        QTest::newRow("above") << 300 << 600 << false << QString() << -1 << true;
        QTest::newRow("at the bottom edge") << 300 << 600 << false << QString() << -2 << false;
        QTest::newRow("in view") << 0 << 600 << false << QString() << 0 << false;
    }
    void waitingRowComesIntoView()
    {
        QFETCH(int, above);
        QFETCH(int, below);
        QFETCH(bool, hideSkipButtons);
        QFETCH(QString, waitingText);
        QFETCH(int, start);
        QFETCH(bool, scrolls);
        ScrolledRow r(above, below, hideSkipButtons, waitingText);
        r.area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r.area));
        QVERIFY(r.bar()->maximum() > 0);
        if (start == -2) {
            const QRect row(r.skip->mapTo(r.area.viewport(), QPoint()), r.skip->size());
            r.bar()->setValue(r.bar()->value() + row.bottom() + 1 - r.area.viewport()->height());
            QVERIFY(r.inView());
        } else {
            r.bar()->setValue(start == -1 ? r.bar()->maximum() : start);
        }
        const int startValue = r.bar()->value();
        QCOMPARE(r.inView(), !scrolls);

        r.walk.startTeach();
        QVERIFY(r.record("210107ff"));
        QCOMPARE(r.label->text(),
                 waitingText.isEmpty() ? QStringLiteral("Move stick!") : waitingText);
        QVERIFY2(r.inView(), qPrintable(QStringLiteral("scrolled to %1 of %2")
                                            .arg(r.bar()->value())
                                            .arg(r.bar()->maximum())));
        QCOMPARE(r.bar()->value() != startValue, scrolls);

        // The user scrolls away; the controller goes on waiting.
        const int shown = r.bar()->value();
        const int away = shown > 0 ? 0 : r.bar()->maximum();
        r.bar()->setValue(away);
        QVERIFY(r.record("210107ff"));
        QCOMPARE(r.bar()->value(), away);
        // A new run enters the point again.
        r.walk.startTeach();
        QVERIFY(r.record("210107ff"));
        QVERIFY(r.inView());
    }

    // A receiver without channel map: the scan leaves the menu, the
    // channels and the failsafe show empty, no failsafe to teach.
    void standardReceiver()
    {
        Rig *r = rig(8, FeatureProEdition | FeatureTailMotor);
        QVERIFY(r);
        TarvoSimulator &device = r->bench.device;
        device.setReceiver(8);
        device.clearRequests();
        r->button("pb_scanInputType")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->trail(), QStringList({"E1.0", "S", "X"}), 10000);
        QCOMPARE(r->text("lbl_inputType"), QStringLiteral("Standard"));
        QCOMPARE(r->widget("frm_rx_input")->styleSheet(), QLatin1String(W::PlainFrame));
        QCOMPARE(r->centerPage(), r->widget("frm_scanReceiver"));
        QVERIFY(!r->button("pb_failsafe")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_preview_collective"), QString(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r->text("lbl_throttleFailsafe_2"), QString(), 10000);
        // The page shows a standard receiver's rows empty without waiting
        // for its values, which it reads once, half a second after the
        // scan.
        QTRY_COMPARE_WITH_TIMEOUT(device.readCount(2010), 1, 10000);
        QVERIFY(PageTest::answered(r->app));
        QCOMPARE(device.readCount(2010), 1);
        // The next scan finds a receiver with a channel map again.
        device.setReceiver(5);
        QVERIFY(r->scan());
        QCOMPARE(r->text("lbl_preview_collective"), QStringLiteral("1"));
        QVERIFY(r->button("pb_failsafe")->isEnabled());
        r->leave();
    }
};

VELKOR_TEST_MAIN(TestTarvoReceiverPage)
#include "tst_tarvoreceiverpage.moc"

