#include "fennictestbench.h"
#include "tarvoprogramtest.h"

#include "appsettings.h"
#include "connectwindow.h"

#include <Fennic/fennicapp.h>
#include <Fennic/fennicoverview.h>

#include <velkortest.h>

#include <QLabel>

#include <memory>

// The program itself with every plugin of the build queued as it queues
// them (Fennic last, behind the Brenic and Tarvo plugins): a Fennic
// controller is shown, also in its bootloader; one that is unplugged
// brings the connect window back; demo mode 3 shows the Fennic demo device.
class TestFennicProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<VelkorM> controller;
    std::unique_ptr<TQMessages::Responder> programBoxes;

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
};

VELKOR_TEST_MAIN(TestFennicProgram)
#include "tst_fennicprogram.moc"
