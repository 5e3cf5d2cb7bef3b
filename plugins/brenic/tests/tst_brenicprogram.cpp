#include "brenictestbench.h"
#include "tarvoprogramtest.h"

#include "appsettings.h"
#include "connectwindow.h"
#include "devicewindow.h"

#include <Brenic/brenicreceiverviews.h>
#include <Brenic/brenicv50app.h>
#include <Brenic/brenicviews.h>

#include <Tarvo/tarvofblv57app.h>

#include <Velkor/velkorupdateview.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

// The program itself with every plugin of the build queued as it queues
// them (Brenic ahead of Tarvo): a Brenic controller is shown, a Tarvo
// controller is still found behind the real Brenic plugin, and demo mode 1
// shows the Brenic demo device.
class TestBrenicProgram : public QObject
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

    void brenicControllerIsShown()
    {
        BrenicSimulator device;
        controller = TarvoProgramTest::start(device.portName());
        QVERIFY(controller);
        DeviceWindow *window = TarvoProgramTest::connectLoaded(*controller, device.portName(), 1);
        QVERIFY(window);
        QVERIFY(qobject_cast<Brenicv57App *>(window->device()));
        auto *page = window->findChild<Brenicv50Overview *>();
        QVERIFY(page);
        QCOMPARE(text(page, "lbl_hardware"), QStringLiteral("PELLAR VANTRO"));
        QCOMPARE(text(page, "lbl_firmware"), QStringLiteral("5.7.0"));
        QCOMPARE(text(page, "lbl_features"), QStringLiteral("Governor, Rescue, Banks, Telemetry"));
        device.line().hangUp();
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() == nullptr; }, 20000));
        QVERIFY(controller->connectWindow()->isVisible());
    }

    // A controller that answers only in its bootloader opens in the device
    // window for recovery, takes its firmware again and, restarted, is
    // found with its application.
    void recoveryThroughTheDeviceWindow()
    {
        BrenicSimulator device;
        device.setMode(TarvoSimulator::Bootloader);
        controller = TarvoProgramTest::start(device.portName());
        QVERIFY(controller);
        DeviceWindow *window = TarvoProgramTest::connectAndWait(*controller, device.portName());
        QVERIFY(window);
        QPointer<Brenicv54App> app = qobject_cast<Brenicv54App *>(window->device());
        QVERIFY(app);
        QVERIFY(app->isRecovery());
        auto *page = window->findChild<Brenicv50Overview *>();
        QVERIFY(page);
        QCOMPARE(window->currentView(), page);
        QCOMPARE(text(page, "lbl_systemStatus"), QStringLiteral("Recovery Mode"));
        QVERIFY(QTest::qWaitFor([&] { return app->state() == VelkorDevice::Connected; }, 20000));
        QCOMPARE(text(page, "lbl_hardware"), QStringLiteral("PELLAR VANTRO"));
        QCOMPARE(text(page, "lbl_firmware"), QStringLiteral("unknown"));
        QCOMPARE(app->views().size(), 2);
        QVERIFY(qobject_cast<VelkorUpdateView *>(app->views().at(1)));

        QSignalSpy progress(app.data(), &VelkorDevice::updateProgress);
        app->updateFirmware(BrenicSimulator::updateFile(4, 3));
        QVERIFY(QTest::qWaitFor([&] {
            return !progress.isEmpty() && progress.constLast().at(0).toInt() == 100;
        }, 20000));
        QCOMPARE(device.chunks().size(), 3);
        QCOMPARE(device.bootloaderResets(), 0);

        // The controller starts the firmware it was given; the program lets
        // the recovery device go and finds the application on the next
        // connect.
        device.setMode(TarvoSimulator::Application);
        app->disconnect();
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() == nullptr; }, 20000));
        QVERIFY(controller->connectWindow()->isVisible());
        window = TarvoProgramTest::connectLoaded(*controller, device.portName(), 1);
        QVERIFY(window);
        auto *restarted = qobject_cast<Brenicv57App *>(window->device());
        QVERIFY(restarted);
        QVERIFY(!restarted->isRecovery());
        page = window->findChild<Brenicv50Overview *>();
        QVERIFY(page);
        QCOMPARE(text(page, "lbl_firmware"), QStringLiteral("5.7.0"));
    }

    void tarvoControllerIsFoundBehindBrenic()
    {
        TarvoSimulator device;
        controller = TarvoProgramTest::start(device.portName());
        QVERIFY(controller);
        DeviceWindow *window = TarvoProgramTest::connectAndWait(*controller, device.portName());
        QVERIFY(window);
        // The Brenic plugin asked first and left the port to the next one.
        QVERIFY(qobject_cast<TarvoFblv57App *>(window->device()));
    }

    void demoModeShowsTheBrenicDemoDevice()
    {
        VelkorSettings::setValue(QStringLiteral("sys_interface"), 100);
        controller = std::make_unique<VelkorM>();
        QCOMPARE(controller->demoMode(), VelkorM::DemoBrenic);
        controller->connectDevice(-1);
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() != nullptr; }, 20000));
        auto *app = qobject_cast<Brenicv57App *>(controller->currentDevice());
        QVERIFY(app);
        QCOMPARE(app->port()->name(), QStringLiteral("Demo Port"));
        auto *page = controller->deviceWindow()->findChild<Brenicv50Overview *>();
        QVERIFY(page);
        QCOMPARE(text(page, "lbl_firmware"), QStringLiteral("5.7.0"));
        QCOMPARE(text(page, "lbl_features"), QStringLiteral("Rescue, Bankswitch, Telemetry"));

        // Its "Control setup" page shows without a line behind it: the
        // form's own values, and a scan that waits for records that never
        // come.
        auto *open = page->findChild<QAbstractButton *>(QStringLiteral("pb_radioSetup"));
        QVERIFY(open);
        open->click();
        auto *window = qobject_cast<DeviceWindow *>(controller->deviceWindow());
        QVERIFY(window);
        auto *receiver = qobject_cast<Brenicv57ReceiverView *>(window->currentView());
        QVERIFY(receiver);
        QVERIFY(receiver->isVisible());
        QCOMPARE(text(receiver, "lbl_inputType"), QStringLiteral("Standard"));
        QCOMPARE(text(receiver, "lbl_telemetry_in"), QStringLiteral("none"));
        QCOMPARE(text(receiver, "lbl_preview_governor"), QStringLiteral("8"));
        auto *scan = receiver->findChild<QAbstractButton *>(QStringLiteral("pb_scanInputType"));
        scan->click();
        // The demo device has no line: nothing is sent, no answer comes, and
        // whatever the click would still do is an event already posted.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(receiver->isVisible());
        QCOMPARE(window->currentView(), static_cast<VelkorView *>(receiver));
    }
};

VELKOR_TEST_MAIN(TestBrenicProgram)
#include "tst_brenicprogram.moc"
