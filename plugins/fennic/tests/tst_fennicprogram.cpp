#include "fennictestbench.h"
#include "tarvoprogramtest.h"

#include "appsettings.h"
#include "connectwindow.h"

#include <Fennic/fennicapp.h>
#include <Fennic/fennicoverview.h>
#include <Fennic/fennicwizard.h>

#include <Tarvo/tarvofblv57app.h>
#include <Tarvo/tarvoplugin.h>
#include <Tarvo/tarvoprotocol.h>

#include <TQCom/tqdummyport.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include <memory>

using namespace TarvoProtocol;

namespace {

using Request = TarvoSimulator::Request;

Request enterOf(int type, int point)
{
    return {CommandMenu, QByteArray(1, char(MenuEnter)) + char(type) + char(point)};
}

QList<int> progressValues(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.at(0).toInt();
    return values;
}

} // namespace

// The program itself with every plugin of the build queued as it queues
// them (Fennic last, behind the Brenic and Tarvo plugins): a Fennic
// controller is shown, also in its bootloader; one that is unplugged
// brings the connect window back; demo mode 3 shows the Fennic demo device.
class TestFennicProgram : public QObject
{
    Q_OBJECT

    // The controller outlives the program that talks to it.
    std::unique_ptr<FennicSimulator> simulated;
    std::unique_ptr<VelkorM> controller;
    std::unique_ptr<TQMessages::Responder> programBoxes;

    // The requests to enter a menu point or leave the menu that reached the
    // controller since clearRequests(), once everything sent before now has
    // arrived: a read queued now is answered after them.
    QList<Request> menuEntries(TarvoFblv50App *app) const
    {
        const int reads = simulated->readCount(1000);
        app->requestValue(1000, true);
        if (!QTest::qWaitFor([&] { return simulated->readCount(1000) > reads; }, 10000))
            return {Request{0xFF, QByteArray("no answer")}};
        QList<Request> commands;
        for (const Request &request : simulated->requests(CommandMenu)) {
            if (request.payload.startsWith(char(MenuEnter)))
                commands << request;
        }
        return commands;
    }

    static QString text(QObject *page, const char *name)
    {
        auto *label = page->findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QString();
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }
    void cleanup()
    {
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        simulated.reset();
        VelkorSettings::setValue(QStringLiteral("sys_interface"), int('u'));
    }

    void fennicControllerIsShown()
    {
        FennicSimulator device;
        controller = TarvoProgramTest::start(device.portName());
        QVERIFY(controller);
        DeviceWindow *window = TarvoProgramTest::connectLoaded(*controller, device.portName(), 1);
        QVERIFY(window);
        QVERIFY(qobject_cast<Fennicv50App *>(window->device()));
        auto *page = window->findChild<FennicV50Overview *>();
        QVERIFY(page);
        QCOMPARE(text(page, "lbl_hardware"), QStringLiteral("FENNIC"));
        QCOMPARE(text(page, "lbl_firmware"), QStringLiteral("5.1.6"));
        QCOMPARE(text(page, "lbl_features"), QStringLiteral("Governor, Rescue, Banks"));
        device.line().hangUp();
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() == nullptr; }, 20000));
        QVERIFY(controller->connectWindow()->isVisible());
    }

    void bootloaderControllerOpensForRecovery()
    {
        FennicSimulator device;
        device.setMode(TarvoSimulator::Bootloader);
        controller = TarvoProgramTest::start(device.portName());
        QVERIFY(controller);
        DeviceWindow *window = TarvoProgramTest::connectAndWait(*controller, device.portName());
        QVERIFY(window);
        auto *app = qobject_cast<Fennicv50App *>(window->device());
        QVERIFY(app);
        QVERIFY(app->isRecovery());
        auto *page = window->findChild<FennicV50Overview *>();
        QVERIFY(page);
        QCOMPARE(text(page, "lbl_systemStatus"), QStringLiteral("Recovery Mode"));
    }

    void demoModeShowsTheFennicDemoDevice()
    {
        controller = std::make_unique<VelkorM>();
        controller->toggleDemoActive(VelkorM::DemoFennic);
        QCOMPARE(controller->demoMode(), VelkorM::DemoFennic);
        controller->connectDevice(-1);
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() != nullptr; }, 20000));
        auto *app = qobject_cast<FennicV58App *>(controller->currentDevice());
        QVERIFY(app);
        QCOMPARE(app->port()->name(), QStringLiteral("Demo Port"));
        QCOMPARE(app->state(), VelkorDevice::Disconnected);
        auto *page = controller->deviceWindow()->findChild<FennicV58Overview *>();
        QVERIFY(page);
        QCOMPARE(text(page, "lbl_firmware"), QStringLiteral("5.8.3"));
        QCOMPARE(text(page, "lbl_features"), QStringLiteral("Rescue, Bankswitch, Telemetry"));
        QVERIFY(page->showsOverview());
    }

    // "Basic heli setup" of the helicopter edition as the user opens it, in
    // the window the program gives a Fennic device (which gives its pages
    // no focus flag): each opening leads the controller into setup point 5
    // (step E & F), once; Home takes it out again.
    void coraxWizardEntersItsSetupPointFromTheWindow()
    {
        simulated = std::make_unique<FennicSimulator>();
        simulated->setFirmware(2005, 1, 6);
        controller = TarvoProgramTest::start(simulated->portName());
        QVERIFY(controller);
        DeviceWindow *window = TarvoProgramTest::connectLoaded(*controller, simulated->portName(),
                                                               FennicApp::FennicWizardRow);
        QVERIFY(window);
        QCOMPARE(window->metaObject()->className(), "MainWindow");
        auto *app = qobject_cast<CoraxT7v50App *>(window->device());
        QVERIFY(app);
        TarvoStatusOverview *overview = app->statusOverview();
        auto *open = overview->findChild<QAbstractButton *>(QStringLiteral("pb_heliSetup"));
        auto *home = window->findChild<QPushButton *>(QStringLiteral("pb_home"));
        QVERIFY(open);
        QVERIFY(home);
        // The device's own first initialisation of its pages entered nothing.
        QCOMPARE(menuEntries(app), QList<Request>{});
        for (int opening = 1; opening <= 2; ++opening) {
            simulated->clearRequests();
            open->click();
            auto *page = qobject_cast<CoraxT7v50Wizard *>(window->currentView());
            QVERIFY(page);
            QCOMPARE(menuEntries(app), QList<Request>{enterOf(2, 5)});
            QCOMPARE(simulated->menuPoint(), qMakePair(quint8(2), quint8(5)));
            QCOMPARE(page->menuPoint(), qMakePair(2, 5));
            home->click();
            QCOMPARE(window->currentView(), static_cast<VelkorView *>(overview));
            QTRY_COMPARE_WITH_TIMEOUT(simulated->menuPoint(), qMakePair(quint8(0), quint8(0)),
                                      10000);
        }
    }

    // A firmware update on the Fennic demo device reports 0 and goes no
    // further: no step, and no update left running. A Tarvo demo
    // device's update started alongside shows the demo progress; by its
    // second step a ticker of the Fennic one would have stepped too.
    void demoUpdateStaysAtZero()
    {
        controller = std::make_unique<VelkorM>();
        controller->toggleDemoActive(VelkorM::DemoFennic);
        controller->connectDevice(-1);
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() != nullptr; }, 20000));
        auto *app = qobject_cast<FennicV58App *>(controller->currentDevice());
        QVERIFY(app);
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        app->updateFirmware(TarvoSimulator::updateFile(3, 4));
        QCOMPARE(progressValues(progress), QList<int>{0});
        QVERIFY(!app->isUpdating());
        QCOMPARE(app->state(), VelkorDevice::Disconnected);

        TarvoPlugin plugin;
        TQDummyPort port(nullptr);
        TarvoFblv57App tarvoDemo(&plugin, VelkorDevice::demoName(), &port, 0, false, QIcon());
        QSignalSpy tarvoProgress(&tarvoDemo, &VelkorDevice::updateProgress);
        tarvoDemo.updateFirmware(QByteArray());
        QVERIFY(QTest::qWaitFor([&] { return tarvoProgress.count() >= 3; }, 15000));
        QCOMPARE(progressValues(progress), QList<int>{0});
        QVERIFY(!app->isUpdating());
        QCOMPARE(progressValues(tarvoProgress), (QList<int>{0, 10, 20}));
    }
};

VELKOR_TEST_MAIN(TestFennicProgram)
#include "tst_fennicprogram.moc"
