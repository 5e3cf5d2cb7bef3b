#include "pagetestsupport.h"
#include "tarvoprogramtest.h"

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50wizard.h>
#include <Tarvo/tarvofblv52wizard.h>
#include <Tarvo/tarvofblv53wizard.h>
#include <Tarvo/tarvofblv57app.h>
#include <Tarvo/tarvoprotocol.h>

#include <velkortest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QDial>
#include <QFrame>
#include <QPointer>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>

#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

namespace {

using Request = TarvoSimulator::Request;

Request enterOf(int type, int point)
{
    return {CommandMenu, QByteArray::fromHex("00") + char(type) + char(point)};
}

// The wizard as the device window shows it, for the checks the page
// tests share: its widgets by name, the controller and the device.
struct WindowRig
{
    struct
    {
        TarvoSimulator &device;
    } bench;
    QPointer<TarvoFblv50App> app;
    QPointer<VelkorView> page;

    TarvoSimulator &simulator() const { return bench.device; }
    QRadioButton *radio(const char *name) const { return child<QRadioButton>(page.data(), name); }
    TQAppButton *button(const char *name) const { return child<TQAppButton>(page.data(), name); }
    QFrame *frame(const char *name) const { return child<QFrame>(page.data(), name); }
    int held(quint16 id) const
    {
        int value = -99999;
        return app && app->getValue(id, value) ? value : -99999;
    }
    bool report(quint16 id, int value)
    {
        TarvoSimulator::Parameter p = bench.device.parameter(id);
        p.value = value;
        bench.device.setParameter(id, p);
        app->requestDefinition(id);
        return answered() && held(id) == value;
    }
    bool answered() { return PageTest::answered(app.data()); }
    bool settle()
    {
        const bool done = answered();
        bench.device.clearRequests();
        return done;
    }
    QList<Request> writes() const { return bench.device.requests(CommandWriteValue); }
};

} // namespace

// "Basic heli setup" as the user reaches it: the program's own controller,
// orchestrator, plugins and device window against a simulated 5.8
// controller with a tail motor on a pseudo-terminal, and the demo device.
class TestTarvoWizardProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<TarvoSimulator> device;
    std::unique_ptr<VelkorM> controller;
    DeviceWindow *window = nullptr;
    std::unique_ptr<TQMessages::Responder> programBoxes;

    QComboBox *steps() const { return child<QComboBox>(window, "comboBox"); }
    void next() const { child<QPushButton>(window, "pb_nextStep")->click(); }
    QList<Request> entered() const
    {
        QList<Request> found;
        for (const Request &request : device->requests(CommandMenu))
            if (request.payload.size() == 3 && request.payload.at(0) == '\0')
                found << request;
        return found;
    }
    Request exitRequest() const { return {CommandMenu, QByteArray(3, '\0')}; }

    // Widgets of each wizard as the device window shows it, the step
    // picked in the window's step list: each acts once and the controller
    // receives exactly the requests of the table, nothing else before the
    // barrier. The values follow from what the controller holds
    // (addWizardParameters): CH2 angle 120, CH3 ratio 1000, CH7 ratio 0,
    // pitch limits 90 and 110.
    void verifyWiringInTheWindow(int minor, TarvoFblv50App *app, VelkorView *page)
    {
        const struct
        {
            int minor;
            int step;
            const char *widget;
            bool stepUp; // "+" once; else a click
            QList<Request> expected;
        } table[] = {
            {1, 5, "ab_setupG_servoCH2_angle", true, {writeOf(1171, 121)}},
            {1, 5, "ab_setupG_servoCH3_ratio", true, {writeOf(1182, 1001)}},
            {1, 7, "rb_setupI_ch2_reversed", false, {writeOf(1111, -1)}},
            {1, 9, "rb_setupK_pitchInverted", false, {writeOf(1310, -1)}},
            {2, 5, "ab_setupG_servoCH2_angle", true, {writeOf(1171, 121)}},
            {2, 5, "ab_setupG_servoCH7_ratio", true, {writeOf(1183, 1)}},
            {2, 6, "rb_setupH_ch2_reversed", false, {writeOf(1111, -1)}},
            {2, 10, "rb_setupL_pitchInverted", false, {writeOf(1310, -1)}},
            {8, 5, "ab_setupG_servoCH2_angle", true, {writeOf(1171, 121)}},
            {8, 5, "ab_setupG_servoCH3_ratio", true, {writeOf(1182, 1001)}},
            {8, 6, "rb_setupH_ch2_reversed", false, {writeOf(1111, -1)}},
            {8, 10, "rb_setupL_pitchInverted", false,
             {writeOf(1310, -1), writeOf(10800, 110), writeOf(10801, 90)}},
        };
        for (const auto &row : table) {
            if (row.minor != minor)
                continue;
            steps()->setCurrentIndex(row.step);
            QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), row.step);
            auto *target = child<QWidget>(page, row.widget);
            QVERIFY2(target, row.widget);
            // The inner page that holds it, as its stack button shows it.
            for (QWidget *w = target; w && w != page; w = w->parentWidget()) {
                auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
                if (stack && stack->objectName() != QLatin1String("stackedWidget"))
                    stack->setCurrentWidget(w);
            }
            QVERIFY(PageTest::answered(app));
            QVERIFY2(target->isVisible() && target->isEnabled(), row.widget);
            device->clearRequests();
            if (row.stepUp)
                step(qobject_cast<TQAppButton *>(target));
            else
                userClick(target);
            // Twice: what the answers to the action made the page send is
            // answered before the second barrier.
            QVERIFY(PageTest::answered(app));
            QVERIFY(PageTest::answered(app));
            QCOMPARE(madeBeforeBarrier(*device), row.expected);
        }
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
        device.reset();
    }

    void basicHeliSetupOnFirmware58()
    {
        device = std::make_unique<TarvoSimulator>();
        device->setFirmware(5, 8, 0);
        addWizardParameters(*device);
        device->setSticks(5, {-1600});
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                 TarvoFblv50App::WizardRow);
        QVERIFY(window);
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        device->clearRequests();
        child<QAbstractButton>(app->overview(), "pb_heliSetup")->click();
        auto *page = qobject_cast<TarvoFblv53Wizard *>(window->currentView());
        QVERIFY(page);
        auto *pages = child<QStackedWidget>(page, "stackedWidget");
        QCOMPARE(steps()->count(), 12);
        QCOMPARE(steps()->currentText(), QStringLiteral("Device orientation"));
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(child<QLabel>(page, "lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>inverted<br />(socket front)</html>"));
        QTRY_COMPARE_WITH_TIMEOUT(entered(), QList<Request>{enterOf(2, 0)}, 10000);

        // With the tail motor Next passes over the rudder servo's pulse.
        next();
        QCOMPARE(pages->currentIndex(), 1);
        next();
        QCOMPARE(steps()->currentIndex(), 3);
        QCOMPARE(pages->currentIndex(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(entered(),
                                  (QList<Request>{enterOf(2, 0), enterOf(2, 1), enterOf(2, 3)}),
                                  10000);

        // The rudder step picked in the menu: live sticks in the motor form.
        steps()->setCurrentIndex(4);
        QCOMPARE(pages->currentIndex(), 4);
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(2), quint8(5)), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(page, "lbl_moveRudderToLeft")->text(),
                                  QStringLiteral("OK"), 10000);
        QCOMPARE(child<QLabel>(page, "lbl_setupEF_servo_throw")->text(),
                 QStringLiteral("Tail motor"));

        // Home: the controller leaves its setup point.
        const int exits = device->menuExitCount();
        child<QPushButton>(window, "pb_home")->click();
        QCOMPARE(window->currentView(), static_cast<VelkorView *>(app->overview()));
        QTRY_VERIFY_WITH_TIMEOUT(device->menuExitCount() > exits, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(0), quint8(0)), 10000);

        // Opened again: step A, in the setup menu again.
        device->clearRequests();
        child<QAbstractButton>(app->overview(), "pb_heliSetup")->click();
        QCOMPARE(window->currentView(), static_cast<VelkorView *>(page));
        QCOMPARE(pages->currentIndex(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(2), quint8(0)), 10000);

        // The exit button of the last step leads home.
        steps()->setCurrentIndex(11);
        child<QPushButton>(page, "btnExitWizard")->click();
        QCOMPARE(window->currentView(), static_cast<VelkorView *>(app->overview()));
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(0), quint8(0)), 10000);

        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(controller->deviceWindow() == nullptr, 10000);
    }

    // Firmware 5.2: opened on step A without a menu request, then Next
    // through every step in the device window: A to D and G leave the
    // menu, the others enter their points; the exit button leads home.
    void basicHeliSetupOnFirmware52()
    {
        device = std::make_unique<TarvoSimulator>();
        device->setFirmware(5, 2, 0);
        addWizardParameters(*device);
        device->setSticks(5, {-1600});
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                 TarvoFblv50App::WizardRow);
        QVERIFY(window);
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        QCOMPARE(app->metaObject()->className(), "TarvoFblv52App");
        device->clearRequests();
        child<QAbstractButton>(app->overview(), "pb_heliSetup")->click();
        auto *page = qobject_cast<TarvoFblv52Wizard *>(window->currentView());
        QVERIFY(page);
        auto *pages = child<QStackedWidget>(page, "stackedWidget");
        QCOMPARE(steps()->count(), 12);
        QCOMPARE(steps()->currentText(), QStringLiteral("Device orientation"));
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(child<QLabel>(page, "lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>inverted<br />(socket front)</html>"));
        QTRY_VERIFY_WITH_TIMEOUT(
            device->requests(CommandMenu).contains({CommandMenu, QByteArray::fromHex("030206")}),
            10000);

        QList<Request> expected;
        const int points[12] = {0, 0, 0, 0, 5, 0, 7, 8, 9, 10, 11, 12};
        for (int step = 1; step < 12; ++step) {
            next();
            QCOMPARE(pages->currentIndex(), step);
            QCOMPARE(steps()->currentIndex(), step);
            expected << (points[step] ? enterOf(2, points[step]) : exitRequest());
            if (step == 4)
                QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(page, "lbl_moveRudderToLeft")->text(),
                                          QStringLiteral("OK"), 10000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(entered().size() >= expected.size(), 10000);
        QCOMPARE(entered(), expected);
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(2), quint8(12)), 10000);

        // The exit button: the overview takes the controller out of its menu.
        child<QPushButton>(page, "btnExitWizard")->click();
        QCOMPARE(window->currentView(), static_cast<VelkorView *>(app->overview()));
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(0), quint8(0)), 10000);

        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(controller->deviceWindow() == nullptr, 10000);
    }

    // Firmware 5.1: Next through every step in the device window, which
    // shows its previous and next buttons as the page asks; step J enters
    // point 9 and shows "neutral"; the exit button leads home.
    void basicHeliSetupOnFirmware51()
    {
        device = std::make_unique<TarvoSimulator>();
        device->setFirmware(5, 1, 0);
        addWizardParameters(*device);
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                 TarvoFblv50App::WizardRow);
        QVERIFY(window);
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        QCOMPARE(app->metaObject()->className(), "TarvoFblv50App");
        device->clearRequests();
        child<QAbstractButton>(app->overview(), "pb_heliSetup")->click();
        auto *page = qobject_cast<TarvoFblv50Wizard *>(window->currentView());
        QVERIFY(page);
        auto *pages = child<QStackedWidget>(page, "stackedWidget");
        auto *previousButton = child<QPushButton>(window, "pb_previousStep");
        auto *nextButton = child<QPushButton>(window, "pb_nextStep");
        QCOMPARE(steps()->count(), 12);
        QCOMPARE(steps()->itemText(8),
                 QStringLiteral("Swashplate servo throw (cyclic pitch ratio)"));
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(previousButton->isHidden());
        QVERIFY(!nextButton->isHidden());

        QList<Request> expected;
        const int points[12] = {0, 0, 0, 0, 5, 0, 7, 8, 9, 10, 11, 12};
        for (int step = 1; step < 12; ++step) {
            next();
            QCOMPARE(pages->currentIndex(), step);
            QCOMPARE(steps()->currentIndex(), step);
            QVERIFY(!previousButton->isHidden());
            QCOMPARE(nextButton->isHidden(), step == 11);
            expected << (points[step] ? enterOf(2, points[step]) : exitRequest());
            if (step == 8)
                QVERIFY(child<QRadioButton>(page, "rb_setupJ_neutral")->isChecked());
        }
        QTRY_VERIFY_WITH_TIMEOUT(entered().size() >= expected.size(), 10000);
        QCOMPARE(entered(), expected);
        QVERIFY(device->requests(CommandWriteValue).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(2), quint8(12)), 10000);

        child<QPushButton>(page, "btnExitWizard")->click();
        QCOMPARE(window->currentView(), static_cast<VelkorView *>(app->overview()));
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(0), quint8(0)), 10000);

        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(controller->deviceWindow() == nullptr, 10000);
    }

    // A preset of steps B to D that the controller's range leaves out, on
    // every Tarvo wizard as the device window shows it: nothing written,
    // dial, value button and group stay on the controller's value, and the
    // user is told; a preset within the range is written and moves the
    // dial. The same connected window then serves the wizard's wiring rows
    // (verifyWiringInTheWindow), one program per firmware for both.
    void refusedPresetOnTheDial_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QByteArray>("wizard");
        QTest::newRow("5.1") << 1 << QByteArray("TarvoFblv50Wizard");
        QTest::newRow("5.2") << 2 << QByteArray("TarvoFblv52Wizard");
        QTest::newRow("5.8") << 8 << QByteArray("TarvoFblv53Wizard");
    }
    void refusedPresetOnTheDial()
    {
        QFETCH(int, minor);
        QFETCH(QByteArray, wizard);
        device = std::make_unique<TarvoSimulator>();
        device->setFirmware(5, minor, 0);
        // A rudder servo: step C is one of the steps.
        device->setFeatureWord(FeatureProEdition);
        addWizardParameters(*device);
        for (const Presets::Refusal &row : Presets::Steps)
            device->setParameter(row.id, row.narrowed);
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                 TarvoFblv50App::WizardRow);
        QVERIFY(window);
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        child<QAbstractButton>(app->overview(), "pb_heliSetup")->click();
        VelkorView *page = window->currentView();
        QVERIFY(page);
        QCOMPARE(page->metaObject()->className(), wizard.constData());
        const auto answered = [app] { return PageTest::answered(app); };

        TQMessages::Responder user;
        for (const Presets::Refusal &row : Presets::Steps) {
            const QString letter(QLatin1Char(row.step));
            steps()->setCurrentIndex(row.page);
            QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), row.page);
            auto *group =
                child<QButtonGroup>(page, qPrintable("btnGrpSetupTarvoOverview" + letter));
            auto *dial = child<QDial>(page, qPrintable("dial_setup" + letter + "_value"));
            auto *button = child<TQAppButton>(page, qPrintable("ab_setup" + letter));
            QVERIFY(group && dial && button);
            const int value = row.narrowed.value;
            QCOMPARE(dial->value(), value);
            QVERIFY(answered());
            device->clearRequests();
            user.clear();

            Presets::buttonOf(group, row.outside)->click();
            QTRY_COMPARE_WITH_TIMEOUT(user.texts(), QStringList{RefusedBox}, 10000);
            QVERIFY(answered());
            QVERIFY2(device->requests(CommandWriteValue).isEmpty(), qPrintable(letter));
            QCOMPARE(dial->value(), value);
            QCOMPARE(button->getValue(), value);
            QCOMPARE(Presets::checkedValue(group), value);
            QCOMPARE(user.messages().size(), 1);

            Presets::buttonOf(group, row.within)->click();
            QTRY_COMPARE_WITH_TIMEOUT(device->requests(CommandWriteValue),
                                      QList<Request>{writeOf(row.id, row.within)}, 10000);
            QVERIFY(answered());
            QCOMPARE(device->parameter(row.id).value, row.within);
            QCOMPARE(dial->value(), row.within);
            QCOMPARE(Presets::checkedValue(group), row.within);
        }
        QCOMPARE(user.messages().size(), 1);

        // Then, in the same window, the wiring rows of the firmware's wizard.
        verifyWiringInTheWindow(minor, app, page);
        if (QTest::currentTestFailed())
            return;

        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(controller->deviceWindow() == nullptr, 10000);
    }

    // Firmware 5.1, step G picked in the device window: the controller
    // refuses one write of the mixing switch's geometry; what the click
    // changed is put back and the step follows the controller.
    void mixingRefusedOnFirmware51()
    {
        device = std::make_unique<TarvoSimulator>();
        device->setFirmware(5, 1, 0);
        addWizardParameters(*device);
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                 TarvoFblv50App::WizardRow);
        QVERIFY(window);
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        child<QAbstractButton>(app->overview(), "pb_heliSetup")->click();
        auto *page = qobject_cast<TarvoFblv50Wizard *>(window->currentView());
        QVERIFY(page);
        steps()->setCurrentIndex(5);
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), 5);
        WindowRig r{{*device}, app, page};
        Mixing::verifyRefused(r, false, 1182);
        if (QTest::currentTestFailed())
            return;
        Mixing::verifyRefused(r, true, 1171);
        if (QTest::currentTestFailed())
            return;

        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(controller->deviceWindow() == nullptr, 10000);
    }

    // The demo device opens the wizard on step A; nothing answers there.
    void demoStepA()
    {
        controller = std::make_unique<VelkorM>();
        controller->toggleDemoActive(VelkorM::DemoTarvo);
        controller->connectDevice(-1);
        QTRY_VERIFY_WITH_TIMEOUT(controller->deviceWindow() != nullptr, 15000);
        window = qobject_cast<DeviceWindow *>(controller->deviceWindow());
        QVERIFY(window);
        auto *app = qobject_cast<TarvoFblv57App *>(window->device());
        QVERIFY(app);
        child<QAbstractButton>(app->overview(), "pb_heliSetup")->click();
        auto *page = qobject_cast<TarvoFblv53Wizard *>(window->currentView());
        QVERIFY(page);
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), 0);
        QCOMPARE(page->menuPoint(), qMakePair(2, 0));
        QCOMPARE(child<QLabel>(page, "lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>horizontal<br />(socket front)</html>"));
        // The demo holds no orientation: the buttons write and show nothing.
        child<QPushButton>(page, "pb_setupA_plus")->click();
        QCOMPARE(child<QLabel>(page, "lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>horizontal<br />(socket front)</html>"));
        // The tail motor of the demo.
        QCOMPARE(child<QLabel>(page, "lbl_setupEF_servo_throw")->text(),
                 QStringLiteral("Tail motor"));
        // Nor do the presets of step B: the demo describes no rate, so the
        // dial stays and nothing is named as refused.
        steps()->setCurrentIndex(1);
        auto *dial = child<QDial>(page, "dial_setupB_value");
        auto *rate = child<TQAppButton>(page, "ab_setupB");
        const int shown = dial->value();
        const int shownRate = rate->getValue();
        TQMessages::Responder user;
        Presets::buttonOf(child<QButtonGroup>(page, "btnGrpSetupTarvoOverviewB"), 200)->click();
        // The box would be shown from the event queue: run what it holds.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(user.messages().isEmpty());
        QCOMPARE(dial->value(), shown);
        QCOMPARE(rate->getValue(), shownRate);
        QVERIFY(!child<QButtonGroup>(page, "btnGrpSetupTarvoOverviewB")->checkedButton());
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(controller->deviceWindow() == nullptr, 10000);
    }
};

VELKOR_TEST_MAIN(TestTarvoWizardProgram)
#include "tst_tarvowizardprogram.moc"
