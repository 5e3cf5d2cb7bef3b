#include "pagetestsupport.h"
#include "tarvoprogramtest.h"

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv52parameterview.h>
#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvov57receiverview.h>

#include <Velkor/virtualeep.h>

#include <velkortest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>

#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

// Skip on "Control setup" as the user meets it, through the program's own
// device window, against a simulated 5.8 controller that acknowledges its
// menu commands with 00 or with an empty payload: inside the controller's
// menu (a teach run) Skip is a request the next record takes, outside it
// Skip writes FunctionSkipped, also after the menu was left with an empty
// acknowledgement and after a control-style preset was set on the
// parameter page.
class TestTarvoMenuFlagProgram : public QObject
{
    Q_OBJECT

    using Style = TarvoSimulator::AnswerStyle;
    static constexpr quint16 SkippedId = 2500;
    static constexpr int GovernorSkipped = 0x2;
    // An id of the controller that no page reads: a read of it queued now
    // is answered after everything sent before it.
    static constexpr quint16 MarkerId = 7778;

    std::unique_ptr<TarvoSimulator> device;
    std::unique_ptr<VelkorM> controller;
    DeviceWindow *window = nullptr;
    std::unique_ptr<TQMessages::Responder> programBoxes;

    TarvoFblv50App *app() const { return qobject_cast<TarvoFblv50App *>(window->device()); }
    TarvoFblv50_TarvoOverview *overview() const { return app()->overview(); }
    QWidget *centerPage(QWidget *page) const
    {
        return child<QStackedWidget>(page, "centerStack")->currentWidget();
    }
    void answerMenuCommands(Style style)
    {
        device->setAnswerStyle(TarvoSimulator::Requests::MenuCommands, style);
    }

    // Everything sent so far has been answered and its answer read.
    bool flushed() const
    {
        QSignalSpy values(app(), &TarvoFblApp::valueChanged);
        if (app()->parameterImage()->contains(MarkerId))
            app()->requestValue(MarkerId, true);
        else
            app()->requestDefinition(MarkerId);
        return QTest::qWaitFor(
            [&] {
                for (const QList<QVariant> &arguments : qAsConst(values))
                    if (arguments.at(0).toUInt() == MarkerId)
                        return true;
                return false;
            },
            20000);
    }
    // Writes of FunctionSkipped since the last clearRequests().
    int skipWrites() const
    {
        int writes = 0;
        for (const TarvoSimulator::Request &request : device->requests(CommandWriteValue))
            writes += request.payload.mid(1, 2) == word(SkippedId);
        return writes;
    }

    // The receiver page opened from the overview, once it knows what the
    // controller has skipped.
    Tarvov57ReceiverView *openReceiverPage()
    {
        child<QAbstractButton>(overview(), "pb_radioSetup")->click();
        auto *page = qobject_cast<Tarvov57ReceiverView *>(window->currentView());
        if (!page || !QTest::qWaitFor([&] { return page->walk().skipKnown(); }, 20000))
            return nullptr;
        return page;
    }

    // Home, the controller out of its menu, nothing skipped, every answer
    // read.
    bool home()
    {
        answerMenuCommands(Style::Usual);
        // (Home on the overview would close this window.)
        if (window->currentView() != overview())
            child<QPushButton>(window, "pb_home")->click();
        if (window->currentView() != overview())
            return false;
        app()->sendExitMenu();
        device->setParameter(SkippedId, {0, 255, 0, 0});
        return flushed() && device->menuPoint() == qMakePair(quint8(0), quint8(0))
               && !app()->isInMenu();
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
        device = std::make_unique<TarvoSimulator>();
        device->setFirmware(5, 8, 0);
        device->setFeatureWord(FeatureProEdition | FeatureTailMotor);
        addParameterPageParameters(*device);
        addReceiverParameters(*device);
        device->setParameter(MarkerId, {0, 100, 0, 17});
        device->setPreset(3, 1, 2);
        device->setReceiver(5);
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                 TarvoFblv50App::ParameterRow);
        QVERIFY(window);
    }
    void cleanupTestCase()
    {
        // The program before the controller it talks to.
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        device.reset();
    }
    void init() { QVERIFY(home()); }

    // Skip while aux waits for its stick in a teach run: a request, taken
    // with the next record of the point (aux shows "-" and the run goes on
    // to the governor); FunctionSkipped is not written.
    void skipDuringATeachRunIsRequested_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("acknowledged with 00") << int(Style::Usual);
        QTest::newRow("acknowledged empty") << int(Style::EmptyAcknowledge);
    }
    void skipDuringATeachRunIsRequested()
    {
        QFETCH(int, style);
        answerMenuCommands(Style(style));
        // Every stick but aux's moves at once.
        device->setTeachChannels({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {8, 7}, {9, 8}});
        device->setStickDelay(0);
        Tarvov57ReceiverView *page = openReceiverPage();
        QVERIFY(page);
        child<QAbstractButton>(page, "pb_scanInputType")->click();
        QTRY_COMPARE_WITH_TIMEOUT(centerPage(page), child<QWidget>(page, "frm_functionAssign"),
                                  20000);
        child<QAbstractButton>(page, "pb_noAssignManually")->click();
        auto *aux = child<QLabel>(page, "lbl_aux");
        QTRY_COMPARE_WITH_TIMEOUT(aux->text(), QStringLiteral("Move stick!"), 20000);

        device->clearRequests();
        child<QAbstractButton>(page, "pb_aux")->click();
        QVERIFY(page->walk().skipRequested());
        QVERIFY(flushed());
        QCOMPARE(skipWrites(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(aux->text(), QStringLiteral("-"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(page, "lbl_governor")->text(),
                                  QStringLiteral("8"), 20000);
        QVERIFY(!page->walk().skipRequested());
        QCOMPARE(skipWrites(), 0);
        QCOMPARE(device->parameter(SkippedId).value, 0);
        QVERIFY(app()->isInMenu());
    }

    // The failsafe set, the menu left with an empty acknowledgement: Skip
    // outside the menu writes the governor's bit.
    void skipOutsideTheMenuAfterAnEmptyExit()
    {
        device->clearRequests();
        Tarvov57ReceiverView *page = openReceiverPage();
        QVERIFY(page);
        child<QAbstractButton>(page, "pb_failsafe")->click();
        child<QAbstractButton>(page, "pb_teachFailsafe")->click();
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(1), quint8(13)), 20000);
        auto *set = child<QAbstractButton>(page, "pb_setFailsafe");
        QTRY_VERIFY_WITH_TIMEOUT(set->isVisible(), 20000);
        QVERIFY(flushed());
        QVERIFY2(app()->isInMenu(), qPrintable(menuTrail(*device).join(QLatin1Char(' '))));

        answerMenuCommands(Style::EmptyAcknowledge);
        set->click();
        QCOMPARE(centerPage(page), child<QWidget>(page, "frm_scanReceiver"));
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(0), quint8(0)), 20000);
        QVERIFY(flushed());
        device->clearRequests();
        auto *governor = child<QAbstractButton>(page, "pb_governor");
        QVERIFY(governor->isEnabled());
        governor->click();
        QTRY_COMPARE_WITH_TIMEOUT(device->parameter(SkippedId).value, GovernorSkipped, 20000);
        QCOMPARE(skipWrites(), 1);
        QVERIFY(!page->walk().skipRequested());
    }

    // A control-style preset chosen on the parameter page, then Skip on
    // "Control setup" outside a teach run: written.
    void skipOutsideATeachRunAfterAControlStylePreset()
    {
        child<QAbstractButton>(overview(), "pb_parameterSetup")->click();
        auto *parameters = qobject_cast<TarvoFblv52ParameterView *>(window->currentView());
        QVERIFY(parameters);
        auto *steps = child<QComboBox>(window, "comboBox");
        steps->setCurrentIndex(steps->findText(QStringLiteral("Bank 1 - Control style")));
        QAbstractButton *beginner = nullptr;
        for (QAbstractButton *button : child<QButtonGroup>(parameters, "btnGrpParametersB_1")
                                           ->buttons()) {
            if (button->property("value").toInt() == 0)
                beginner = button;
        }
        QVERIFY(beginner);
        // The page builds its form when first shown; its widgets show a
        // moment later.
        QTRY_VERIFY_WITH_TIMEOUT(beginner->isVisible(), 10000);
        beginner->click();
        // The beginner's aileron rate is in.
        QTRY_COMPARE_WITH_TIMEOUT(device->parameter(10802).value, 40, 20000);
        QVERIFY(flushed());

        child<QPushButton>(window, "pb_home")->click();
        Tarvov57ReceiverView *page = openReceiverPage();
        QVERIFY(page);
        device->clearRequests();
        child<QAbstractButton>(page, "pb_governor")->click();
        QTRY_COMPARE_WITH_TIMEOUT(device->parameter(SkippedId).value, GovernorSkipped, 20000);
        QCOMPARE(skipWrites(), 1);
        QVERIFY(!page->walk().skipRequested());
        QVERIFY(!app()->isInMenu());
    }
};

VELKOR_TEST_MAIN(TestTarvoMenuFlagProgram)
#include "tst_tarvomenuflagprogram.moc"
