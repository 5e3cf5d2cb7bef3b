#include "pagetestsupport.h"
#include "tarvoprogramtest.h"

#include <fennicsimulator.h>

#include <Tarvo/tarvoprotocol.h>

#include <velkortest.h>

#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>

#include <functional>
#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

namespace {

using Simulator = std::function<TarvoSimulator *()>;
using Controller = std::function<void(TarvoSimulator &)>;
using PageAction = std::function<void(VelkorView *)>;

// What the pages sent, in order, as "command:payload in hex", without the
// status polls and keep-alives of the device's own timer, and without value
// reads: the receiver page reads its values again 500 ms after a scan, on
// a timer of its own, which may fire on either side of a minimise.
QStringList pageRequests(const QList<TarvoSimulator::Request> &log)
{
    QStringList list;
    for (const TarvoSimulator::Request &r : log) {
        if (r.command == CommandKeepAlive || r.command == CommandReadValue)
            continue;
        if (r.command == CommandMenu && !r.payload.isEmpty()
            && quint8(r.payload.at(0)) == MenuStatusPoll)
            continue;
        list << QStringLiteral("%1:%2").arg(r.command).arg(QString::fromLatin1(r.payload.toHex()));
    }
    return list;
}

// The menu command (7): enter (operation 00) a menu type and point; the
// exit is the enter of type and point 0.
const QString ExitMenu = QStringLiteral("7:000000");

} // namespace

Q_DECLARE_METATYPE(Simulator)
Q_DECLARE_METATYPE(Controller)
Q_DECLARE_METATYPE(PageAction)

// A page that holds the controller in a point of its menu, in the device
// window as the user reaches it through the program, with the window
// minimised and restored. Minimised, the page is out of sight and the
// controller leaves the point; restored, the page enters the same point
// again and its live indicators follow the controller's records once more;
// a live test, the user's own action, ends and stays ended.
// The offscreen platform hands a minimise and a restore to the widgets as
// any window system does: the window's state change hides and shows its
// widgets with spontaneous events.
class TestTarvoMinimiseProgram : public QObject
{
    Q_OBJECT

    // The program goes before the controller it talks to.
    std::unique_ptr<TarvoSimulator> device;
    std::unique_ptr<VelkorM> controller;
    std::unique_ptr<TQMessages::Responder> programBoxes;

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }
    void cleanup()
    {
        TarvoProgramTest::stop(controller);
        device.reset();
    }

    void restoredPageEntersItsPointAgain_data()
    {
        QTest::addColumn<Simulator>("simulator");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("button");
        // The step picked in the window's step list (-1: none), then what
        // the user does on it, and the stack whose page stays on show.
        QTest::addColumn<int>("step");
        QTest::addColumn<PageAction>("action");
        QTest::addColumn<QString>("stack");
        // What the restore sends.
        QTest::addColumn<QStringList>("again");
        // The indicator shown before the minimise, what the controller
        // changes while the window is minimised, and the indicator that
        // shows it after the restore (a label's or a button's text).
        QTest::addColumn<QString>("beforeWidget");
        QTest::addColumn<QString>("beforeText");
        QTest::addColumn<Controller>("whileMinimised");
        QTest::addColumn<QString>("afterWidget");
        QTest::addColumn<QString>("afterText");

        const PageAction none([](VelkorView *) {});
        const Controller nothing([](TarvoSimulator &) {});
        // CoraxT7, step M (setup point 12): the cyclic sticks, roll right
        // at full travel, then left.
        QTest::newRow("CoraxT7 wizard step M")
            << Simulator([] {
                   auto *corax = new FennicSimulator;
                   corax->setFirmware(2005, 1, 6);
                   corax->setSticks(12, {1600, 0});
                   return static_cast<TarvoSimulator *>(corax);
               })
            << "MainWindow" << "pb_heliSetup" << 3 << none << "stackedWidget"
            << QStringList{"7:00020c"} << "lbl_moveRollToRight" << "OK"
            << Controller([](TarvoSimulator &d) { d.setSticks(12, {-1600, 0}); })
            << "lbl_moveRollToLeft" << "OK";
        // Tarvo 5.8, step E & F (setup point 5): the rudder stick left at
        // full travel, then right.
        QTest::newRow("Tarvo 5.8 wizard step E & F")
            << Simulator([] {
                   auto *tarvo = new TarvoSimulator;
                   tarvo->setFirmware(5, 8, 0);
                   addWizardParameters(*tarvo);
                   tarvo->setSticks(5, {-1600});
                   return tarvo;
               })
            << "MainWindowV2" << "pb_heliSetup" << 4 << none << "stackedWidget"
            << QStringList{"7:000205"} << "lbl_moveRudderToLeft" << "OK"
            << Controller([](TarvoSimulator &d) { d.setSticks(5, {1600}); })
            << "lbl_moveRudderToRight" << "OK";
        // Tarvo 5.8, the teach run after a scan, at collective (receiver
        // point 1): the point waits for its stick; restored, the stick of
        // channel 5 is taken.
        QTest::newRow("Tarvo 5.8 receiver teach")
            << Simulator([] {
                   auto *tarvo = new TarvoSimulator;
                   tarvo->setFirmware(5, 8, 0);
                   addReceiverParameters(*tarvo);
                   tarvo->setFeatureWord(0x000F);
                   tarvo->setReceiver(5);
                   return tarvo;
               })
            << "MainWindowV2" << "pb_radioSetup" << -1 << PageAction([](VelkorView *page) {
                   auto *steps = child<QStackedWidget>(page, "centerStack");
                   child<QAbstractButton>(page, "pb_scanInputType")->click();
                   QTRY_COMPARE_WITH_TIMEOUT(steps->currentWidget(),
                                             child<QWidget>(page, "frm_functionAssign"), 20000);
                   child<QAbstractButton>(page, "pb_noAssignManually")->click();
               })
            << "centerStack" << QStringList{"7:000101"} << "lbl_collective" << "Move stick!"
            << Controller([](TarvoSimulator &d) { d.setTeachChannels({{1, 4}}); })
            << "lbl_collective" << "5";
        // Tarvo 5.8, the governor's sensor test (setup point 14): a live
        // test is the user's, ended by the minimise and not started again.
        QTest::newRow("Tarvo 5.8 governor live test")
            << Simulator([] {
                   auto *tarvo = new TarvoSimulator;
                   tarvo->setFirmware(5, 8, 0);
                   addGovernorParameters(*tarvo);
                   tarvo->setMenuPointRecord(2, 14, QByteArray::fromHex("01"));
                   return tarvo;
               })
            << "MainWindowV2" << "pb_governorSetup" << 1 << PageAction([](VelkorView *page) {
                   child<QAbstractButton>(page, "pb_setup_activateSensorTest")->click();
               })
            << "stackedWidget" << QStringList{} << "lbl_setup_sensorTest_value" << "OK"
            << nothing << "pb_setup_activateSensorTest" << "Activate";
    }
    void restoredPageEntersItsPointAgain()
    {
        QFETCH(Simulator, simulator);
        QFETCH(QString, windowClass);
        QFETCH(QString, button);
        QFETCH(int, step);
        QFETCH(PageAction, action);
        QFETCH(QString, stack);
        QFETCH(QStringList, again);
        QFETCH(QString, beforeWidget);
        QFETCH(QString, beforeText);
        QFETCH(Controller, whileMinimised);
        QFETCH(QString, afterWidget);
        QFETCH(QString, afterText);

        device.reset(simulator());
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        DeviceWindow *window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                               TarvoFblv50App::ControlRow);
        QVERIFY(window);
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), windowClass);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        QVERIFY(app);
        auto *open = child<QAbstractButton>(app->statusOverview(), qPrintable(button));
        QVERIFY(open);
        open->click();
        VelkorView *page = window->currentView();
        QVERIFY(page && page != app->statusOverview());
        if (step >= 0) {
            child<QComboBox>(window, "comboBox")->setCurrentIndex(step);
            QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), step);
        }
        action(page);
        if (QTest::currentTestFailed())
            return;
        auto *steps = child<QStackedWidget>(page, qPrintable(stack));
        QVERIFY(steps);
        QWidget *shownStep = steps->currentWidget();
        const auto text = [page](const QString &name) {
            QWidget *widget = child<QWidget>(page, qPrintable(name));
            return widget ? widget->property("text").toString() : QStringLiteral("<missing>");
        };
        QTRY_COMPARE_WITH_TIMEOUT(text(beforeWidget), beforeText, 20000);
        QVERIFY(passBarrier(app));
        device->clearRequests();

        // Minimised: the controller leaves its point.
        window->showMinimized();
        QVERIFY(window->isMinimized());
        QVERIFY(passBarrier(app));
        QCOMPARE(pageRequests(beforeBarrier(*device)), QStringList{ExitMenu});
        QCOMPARE(device->menuPoint(), qMakePair(quint8(0), quint8(0)));
        whileMinimised(*device);
        device->clearRequests();

        // Restored: the page on the same step, the point entered again, and
        // the page follows what the controller reports there now.
        window->showNormal();
        QVERIFY(!window->isMinimized());
        QVERIFY(passBarrier(app));
        QCOMPARE(pageRequests(beforeBarrier(*device)), again);
        QCOMPARE(window->currentView(), page);
        QCOMPARE(steps->currentWidget(), shownStep);
        QTRY_COMPARE_WITH_TIMEOUT(text(afterWidget), afterText, 20000);
        if (again.isEmpty())
            QCOMPARE(device->menuPoint(), qMakePair(quint8(0), quint8(0)));

        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(controller->deviceWindow() == nullptr, 10000);
    }
};

VELKOR_TEST_MAIN(TestTarvoMinimiseProgram)
#include "tst_tarvominimiseprogram.moc"
