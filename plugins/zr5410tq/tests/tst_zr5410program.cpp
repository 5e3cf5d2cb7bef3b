#include "zr5410testbench.h"
#include "tarvoprogramtest.h"

#include "appsettings.h"
#include "connectwindow.h"

#include <ZR5410TQ/zr5410views.h>

#include <Tarvo/tarvofblv57app.h>

#include <velkortest.h>

#include <QLabel>

#include <memory>

// The program itself with every plugin of the build queued as it queues
// them: a ZR5410TQ controller opens with its overview through the real
// plugin, a pulled line takes the program back to the connect window, a
// Tarvo controller is still found behind the ZR5410TQ plugin, and demo mode
// 4 shows the ZR5410TQ demo device.
class TestZR5410Program : public QObject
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

    void controllerIsShownThenPulled()
    {
        ZR5410Simulator device;
        device.setFeatureWord(0x0006);
        controller = TarvoProgramTest::start(device.portName());
        QVERIFY(controller);
        DeviceWindow *window = TarvoProgramTest::connectAndWait(*controller, device.portName());
        QVERIFY(window);
        auto *app = qobject_cast<ZR5410FblV50App *>(window->device());
        QVERIFY(app);
        auto *page = window->findChild<ZR5410FblV50Overview *>();
        QVERIFY(page);
        QVERIFY(QTest::qWaitFor([&] {
            return page->expectedCount() == 139 && page->loadedCount() >= 139
                   && page->currentPage() == TarvoStatusOverview::OverviewPage;
        }, 60000));
        QCOMPARE(text(page, "lbl_hardware"), QStringLiteral("Vexaro ZR5410TQ"));
        QCOMPARE(text(page, "lbl_firmware"), QStringLiteral("5.1.3"));
        QCOMPARE(text(page, "lbl_features"), QStringLiteral("Governor, Rescue, Banks"));
        device.line().hangUp();
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() == nullptr; }, 20000));
        QVERIFY(controller->connectWindow()->isVisible());
    }

    void tarvoControllerIsFoundBehindZR5410()
    {
        TarvoSimulator device;
        controller = TarvoProgramTest::start(device.portName());
        QVERIFY(controller);
        DeviceWindow *window = TarvoProgramTest::connectAndWait(*controller, device.portName());
        QVERIFY(window);
        QVERIFY(qobject_cast<TarvoFblv57App *>(window->device()));
    }

    void demoModeShowsTheZR5410DemoDevice()
    {
        controller = std::make_unique<VelkorM>();
        controller->toggleDemoActive(VelkorM::DemoZR5410);
        QCOMPARE(controller->demoMode(), VelkorM::DemoZR5410);
        controller->connectDevice(-1);
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() != nullptr; }, 20000));
        auto *app = qobject_cast<ZR5410FblV50App *>(controller->currentDevice());
        QVERIFY(app);
        QCOMPARE(app->port()->name(), QStringLiteral("Demo Port"));
        auto *page = controller->deviceWindow()->findChild<ZR5410FblV50Overview *>();
        QVERIFY(page);
        QCOMPARE(text(page, "lbl_firmware"), QStringLiteral("5.1.3"));
        QCOMPARE(text(page, "lbl_serial"), QStringLiteral("DEMO MODE"));
        QCOMPARE(text(page, "lbl_features"), QStringLiteral("Governor, ZezeduzoRaverov"));
        QCOMPARE(page->currentPage(), int(TarvoStatusOverview::OverviewPage));
        QVERIFY(app->isMenuAccessible(3));
    }
};

VELKOR_TEST_MAIN(TestZR5410Program)
#include "tst_zr5410program.moc"
