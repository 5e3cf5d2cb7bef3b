#include "tarvoprogramtest.h"
#include "wiringtestsupport.h"

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50parameterview.h>
#include <Tarvo/tarvofblv52parameterview.h>
#include <Tarvo/tarvoprotocol.h>

#include <velkortest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>

#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

// The parameter pages as the user reaches them: the program's own
// controller, orchestrator, plugins and device window against a simulated
// 5.8 or 5.1 controller on a pseudo-terminal.
class TestTarvoParameterProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<TarvoSimulator> device;
    std::unique_ptr<VelkorM> controller;
    DeviceWindow *window = nullptr;
    std::unique_ptr<TQMessages::Responder> programBoxes;

    bool connectDevice()
    {
        controller = TarvoProgramTest::start(device->portName());
        if (!controller)
            return false;
        window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                 TarvoFblv50App::ParameterRow);
        return window != nullptr;
    }

    void closeWindow()
    {
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(controller->deviceWindow() == nullptr, 10000);
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QComboBox *steps() const { return child<QComboBox>(window, "comboBox"); }
    void next() const { child<QPushButton>(window, "pb_nextStep")->click(); }
    void previous() const { child<QPushButton>(window, "pb_previousStep")->click(); }

    // Rows of the page's wiring table where the user meets them: the step
    // picked in the window's menu, the widget acted on once, and exactly
    // its request (or the preset and its re-reads) up to the barrier.
    // Bank switching is on, bank 2 in an attitude mode above 1.
    void checkWiring(TarvoFblv50App *app)
    {
        const auto widget = [&](int step, const char *name) {
            steps()->setCurrentIndex(step);
            return child<QWidget>(window->currentView(), name);
        };
        const auto button = [&](int step, const char *name) {
            return qobject_cast<TQAppButton *>(widget(step, name));
        };
        Wiring::verifyStepWrites(app, *device, button(0, "ab_parametersQuickTrim_elevator"), false,
                                 1332);
        if (QTest::currentTestFailed())
            return;
        Wiring::verifyStepWrites(app, *device, button(8, "ab_parameterGains_gyroGain_bank_2"), true,
                                 11100);
        if (QTest::currentTestFailed())
            return;
        Wiring::verifyStepWrites(app, *device,
                                 button(7, "ab_parameterAttCtrl_rescuePitch_bank_2"), true, 11410,
                                 10);
        if (QTest::currentTestFailed())
            return;
        // "Pro" of bank 2: the preset of point (3, 22), then the seven
        // control-style values of bank 2 read again, then the preset the
        // controller holds.
        Wiring::verifyClickSends(app, *device,
                                 qobject_cast<QAbstractButton *>(widget(5, "radioButton_8")),
                                 {Wiring::menuOf("04031602"), readOf(11804), readOf(11802),
                                  readOf(11805), readOf(11803), readOf(11808), readOf(11807),
                                  readOf(11806), Wiring::menuOf("030316")});
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }
    void cleanupTestCase()
    {
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        device.reset();
    }

    void parameterSetupOnFirmware58()
    {
        device = std::make_unique<TarvoSimulator>();
        device->setFirmware(5, 8, 0);
        addParameterPageParameters(*device);
        device->setParameter(2500, {0, 255, 0, 0x01});
        device->setPreset(3, 1, 2);
        QVERIFY(connectDevice());
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        child<QAbstractButton>(app->overview(), "pb_parameterSetup")->click();
        auto *page = qobject_cast<TarvoFblv52ParameterView *>(window->currentView());
        QVERIFY(page);
        auto *pages = child<QStackedWidget>(page, "stackedWidget");
        QCOMPARE(steps()->count(), 13);
        QCOMPARE(steps()->currentText(), QStringLiteral("Quick trim"));
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(child<TQAppButton>(page, "ab_parametersQuickTrim_rudder")->getValue(), 5);
        // Opening the page asked for the presets.
        QTRY_VERIFY_WITH_TIMEOUT(child<QRadioButton>(page, "radioButton_3")->isChecked(), 10000);

        // Next walks bank 1 and stops at its gains while bank switching is off.
        for (int step = 1; step <= 4; ++step) {
            next();
            QCOMPARE(steps()->currentIndex(), step);
            QCOMPARE(pages->currentIndex(), step);
        }
        QCOMPARE(steps()->currentText(), QStringLiteral("Bank 1 - Gains"));
        next();
        QCOMPARE(pages->currentIndex(), 4);
        QVERIFY(!child<QWidget>(page, "stk_parameter_gains_1")->isEnabled());

        // Bank switching on: written, and Next goes on to bank 2.
        device->clearRequests();
        child<QCheckBox>(page, "cb_parameterGains_bankswitchActive")->click();
        QTRY_COMPARE_WITH_TIMEOUT(device->parameter(2500).value, 0x05, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(child<QWidget>(page, "gains2")->isEnabled(), 10000);
        next();
        QCOMPARE(steps()->currentText(), QStringLiteral("Bank 2 - Control style"));
        QCOMPARE(pages->currentIndex(), 5);
        previous();
        QCOMPARE(pages->currentIndex(), 4);

        // A step picked in the menu; a change written there.
        steps()->setCurrentIndex(7);
        QCOMPARE(pages->currentIndex(), 7);
        child<QRadioButton>(page, "rb_attCtrlMode_3DPitch_bank_2")->click();
        QTRY_COMPARE_WITH_TIMEOUT(device->parameter(11401).value, 5, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(child<QWidget>(page, "cb_parameterAttCtrl_collectiveLock_bank_2")
                                     ->isEnabled(),
                                 10000);

        checkWiring(app);
        if (QTest::currentTestFailed())
            return;

        // The hover test ends when the user goes home.
        steps()->setCurrentIndex(3);
        const int exits = device->menuExitCount();
        auto *test = child<QPushButton>(page, "pb_parameterAttCtrl_rescuePitch_bank_1");
        test->click();
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(3), quint8(12)), 10000);
        child<QPushButton>(window, "pb_home")->click();
        QCOMPARE(window->currentView(), static_cast<VelkorView *>(app->overview()));
        QCOMPARE(test->text(), QStringLiteral("Test"));
        QTRY_VERIFY_WITH_TIMEOUT(device->menuExitCount() > exits, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(0), quint8(0)), 10000);

        closeWindow();
    }

    // The 5.1 window follows the page's Next and Previous signals.
    void parameterSetupOnFirmware51()
    {
        device = std::make_unique<TarvoSimulator>();
        device->setFirmware(5, 1, 0);
        addParameterPageParameters(*device);
        device->setParameter(2500, {0, 255, 0, 0x01});
        device->setPreset(3, 25, 2);
        QVERIFY(connectDevice());
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        QVERIFY(app);
        child<QAbstractButton>(app->overview(), "pb_parameterSetup")->click();
        auto *page = qobject_cast<TarvoFblv50ParameterView *>(window->currentView());
        QVERIFY(page);
        auto *pages = child<QStackedWidget>(page, "stackedWidget");
        QPushButton *nextButton = child<QPushButton>(window, "pb_nextStep");
        QPushButton *previousButton = child<QPushButton>(window, "pb_previousStep");
        QCOMPARE(steps()->count(), 13);
        QCOMPARE(steps()->currentText(), QStringLiteral("Quick trim"));
        QVERIFY(nextButton->isVisible());
        QVERIFY(!previousButton->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(child<QRadioButton>(page, "radioButton_15")->isChecked(), 10000);

        // Next walks bank 1 and is hidden at its gains while bank switching is off.
        for (int step = 1; step <= 4; ++step) {
            next();
            QCOMPARE(steps()->currentIndex(), step);
            QCOMPARE(pages->currentIndex(), step);
            QVERIFY(previousButton->isVisible());
        }
        QCOMPARE(steps()->currentText(), QStringLiteral("Bank 1 - Gains"));
        QVERIFY(!nextButton->isVisible());
        QVERIFY(!child<QWidget>(page, "stk_gains_bank1")->isEnabled());

        // Bank switching on: written, Next shown at once, and on to bank 3.
        child<QCheckBox>(page, "cb_parameterGains_bankswitchActive")->click();
        QVERIFY(nextButton->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(device->parameter(2500).value, 0x05, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(child<QWidget>(page, "gains3")->isEnabled(), 10000);
        for (int step = 5; step <= 12; ++step)
            next();
        QCOMPARE(steps()->currentText(), QStringLiteral("Bank 3 - Gains"));
        QCOMPARE(pages->currentIndex(), 12);
        QVERIFY(!nextButton->isVisible());
        previous();
        QCOMPARE(pages->currentIndex(), 11);
        QVERIFY(nextButton->isVisible());

        checkWiring(app);
        if (QTest::currentTestFailed())
            return;

        // The rescue-pitch test ends when the user goes home.
        steps()->setCurrentIndex(3);
        const int exits = device->menuExitCount();
        auto *test = child<QPushButton>(page, "pb_parameterAttCtrl_rescuePitch_bank_1");
        test->click();
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(3), quint8(12)), 10000);
        child<QPushButton>(window, "pb_home")->click();
        QCOMPARE(test->text(), QStringLiteral("Test"));
        QTRY_VERIFY_WITH_TIMEOUT(device->menuExitCount() > exits, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(0), quint8(0)), 10000);

        closeWindow();
    }
};

VELKOR_TEST_MAIN(TestTarvoParameterProgram)
#include "tst_tarvoparameterprogram.moc"
