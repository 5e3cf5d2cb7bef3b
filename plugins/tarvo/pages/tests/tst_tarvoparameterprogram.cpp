#include "pagetestsupport.h"
#include "tarvoprogramtest.h"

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
