#include "zr5410testbench.h"
#include "pagetestsupport.h"
#include "tarvoprogramtest.h"

#include "appsettings.h"
#include "connectwindow.h"

#include <ZR5410TQ/zr5410views.h>
#include <ZR5410TQ/zr5410wizard.h>

#include <Tarvo/tarvofblv57app.h>
#include <Tarvo/tarvoplugin.h>
#include <Tarvo/tarvoprotocol.h>

#include <velkortest.h>

#include <TQCom/tqdummyport.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOptionButton>

#include <memory>

// The program itself with every plugin of the build queued as it queues
// them: a ZR5410TQ controller opens with its overview through the real
// plugin, a pulled line takes the program back to the connect window, a
// Tarvo controller is still found behind the ZR5410TQ plugin, demo mode 4
// shows the ZR5410TQ demo device, and "Basic heli setup" runs in the
// device window.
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

    // "Basic heli setup" as the user reaches it: the overview's button, step
    // G from the window's step list, a click on "Advanced view", which asks
    // the controller for its swashplate type and shows the four servos, the
    // fourth on AUX3; Next and Previous leave that view as it is.
    void basicHeliSetupAdvancedView()
    {
        using namespace TarvoProtocol;
        using Request = TarvoSimulator::Request;
        ZR5410Simulator device;
        device.setFeatureWord(0x0006);
        PageTest::addWizardParameters(device);
        device.setPreset(2, 6, 4);
        controller = TarvoProgramTest::start(device.portName());
        QVERIFY(controller);
        DeviceWindow *window = TarvoProgramTest::connectLoaded(*controller, device.portName(),
                                                               TarvoFblv50App::WizardRow);
        QVERIFY(window);
        auto *app = qobject_cast<ZR5410FblV50App *>(window->device());
        QVERIFY(app);
        PageTest::child<QAbstractButton>(app->statusOverview(), "pb_heliSetup")->click();
        auto *page = qobject_cast<ZR5410FblV50Wizard *>(window->currentView());
        QVERIFY(page);
        auto *steps = PageTest::child<QComboBox>(window, "comboBox");
        auto *pages = PageTest::child<QStackedWidget>(page, "stackedWidget");
        auto *inner = PageTest::child<QStackedWidget>(page, "stackedWidget_50");
        auto *check = PageTest::child<QCheckBox>(page, "cb_advancedSwashSetup");
        QVERIFY(steps && pages && inner && check);
        QCOMPARE(steps->count(), 12);
        steps->setCurrentIndex(5);
        QCOMPARE(steps->currentText(), QStringLiteral("Swashplate type and mixing"));
        QCOMPARE(pages->currentIndex(), 5);
        QVERIFY(check->isVisible());
        QVERIFY(!check->isChecked());
        QCOMPARE(inner->currentWidget()->objectName(), QStringLiteral("stackedWidget_50Page1"));

        // What the controller received, in order (status polls left out),
        // up to the answer of a read queued behind it.
        const auto barrier = [&] {
            QSignalSpy values(app, &TarvoFblApp::valueChanged);
            app->requestValue(1302, true);
            return waitUntil([&] {
                for (const QList<QVariant> &arguments : values) {
                    if (arguments.at(0).toUInt() == 1302)
                        return true;
                }
                return false;
            }, 10000);
        };
        const auto log = [&] {
            QList<Request> found;
            for (const Request &request : device.requests()) {
                if (request.command != CommandMenu || !request.payload.startsWith('\x01'))
                    found << request;
            }
            return found;
        };
        const Request presetRequest{CommandMenu, QByteArray::fromHex("030206")};
        const Request barrierRead = PageTest::readOf(1302);
        QVERIFY(barrier());
        device.clearRequests();

        // The user's click on the check box itself.
        QStyleOptionButton option;
        option.initFrom(check);
        const QPoint box = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check).center();
        QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, box);
        QVERIFY(check->isChecked());
        QCOMPARE(inner->currentWidget()->objectName(), QStringLiteral("page"));
        auto *aux3 = PageTest::child<QLabel>(page, "label_21");
        QCOMPARE(aux3->text(), QStringLiteral("Servo AUX3"));
        QVERIFY(aux3->isVisible());
        QVERIFY(PageTest::child<QWidget>(page, "ab_setupG_servoCH7_ratio")->isVisible());
        QVERIFY(barrier());
        QCOMPARE(log(), (QList<Request>{presetRequest, barrierRead}));
        QVERIFY(PageTest::child<QRadioButton>(page, "rb_setupG_140deg")->isChecked());

        // Next to H (servo AUX3 there too) and back: the view stays.
        device.clearRequests();
        PageTest::child<QPushButton>(window, "pb_nextStep")->click();
        QCOMPARE(pages->currentIndex(), 6);
        QVERIFY(PageTest::child<QLabel>(page, "label_26")->isVisible());
        QCOMPARE(PageTest::child<QLabel>(page, "label_26")->text(),
                 QStringLiteral("Servo AUX3 (Elevator 2)"));
        PageTest::child<QPushButton>(window, "pb_previousStep")->click();
        QCOMPARE(pages->currentIndex(), 5);
        QVERIFY(barrier());
        QCOMPARE(log(), (QList<Request>{{CommandMenu, QByteArray::fromHex("000207")},
                                        {CommandMenu, QByteArray(3, '\0')}, barrierRead}));
        QVERIFY(check->isChecked());
        QCOMPARE(inner->currentWidget()->objectName(), QStringLiteral("page"));

        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(controller->deviceWindow() == nullptr, 10000);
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

        // A firmware update of the demo device stays at 0 and touches
        // nothing: the device asks the demo port's bootloader, which never
        // answers. A Tarvo demo device's ticker, started alongside, shows
        // that the time for steps has passed.
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        app->updateFirmware(TarvoSimulator::updateFile(3, 4));
        TarvoPlugin plugin;
        TQDummyPort port(nullptr);
        TarvoFblv57App tarvoDemo(&plugin, VelkorDevice::demoName(), &port, 0, false, QIcon());
        QSignalSpy tarvoProgress(&tarvoDemo, &VelkorDevice::updateProgress);
        tarvoDemo.updateFirmware(QByteArray());
        QVERIFY(QTest::qWaitFor([&] { return tarvoProgress.count() >= 3; }, 15000));
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0).at(0).toInt(), 0);
        QVERIFY(!app->isUpdating());
    }
};

VELKOR_TEST_MAIN(TestZR5410Program)
#include "tst_zr5410program.moc"
