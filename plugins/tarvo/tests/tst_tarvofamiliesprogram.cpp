#include "tarvoprogramtest.h"
#include "tarvotestbench.h"

#include <brenicsimulator.h>
#include <fennicsimulator.h>
#include <zr5410simulator.h>

#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorupdateview.h>
#include <Velkor/virtualeep.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QPushButton>

#include <functional>
#include <memory>

using namespace TarvoProtocol;

Q_DECLARE_METATYPE(std::function<TarvoSimulator *()>)

// Every family built on the shared Tarvo device class, each opened by the
// program itself against its own simulated controller: how the device
// reads the controller's menu acknowledgements, and the log lines by which
// it tells why it dropped an answer or let the controller go.
class TestTarvoFamiliesProgram : public QObject
{
    Q_OBJECT

    using Simulator = std::function<TarvoSimulator *()>;

    // The program goes before the controller it talks to.
    std::shared_ptr<TarvoSimulator> device;
    std::unique_ptr<VelkorM> controller;
    std::unique_ptr<TQMessages::Responder> programBoxes;

    // An id of the controller that no page reads: a read of it queued now
    // is answered after everything sent before it, so once its value is
    // in, every earlier answer has been read.
    static constexpr quint16 MarkerId = 7778;
    static bool answered(TarvoFblv50App *app, quint16 id = MarkerId)
    {
        QSignalSpy values(app, &TarvoFblApp::valueChanged);
        if (app->parameterImage()->contains(id))
            app->requestValue(id, true);
        else
            app->requestDefinition(id);
        return QTest::qWaitFor(
            [&] {
                for (const QList<QVariant> &arguments : qAsConst(values))
                    if (arguments.at(0).toUInt() == id)
                        return true;
                return false;
            },
            20000);
    }

    // The overview's backup button, the page's steps up to the reset, and
    // the reset pressed twice, as the user does; false when any of it is
    // not there.
    static bool pressFactoryReset(DeviceWindow *window, TarvoFblv50App *app)
    {
        auto *backup = app->statusOverview()->findChild<QAbstractButton *>(
            QStringLiteral("pb_backupRestore"));
        if (!backup || !backup->isEnabled())
            return false;
        backup->click();
        QWidget *page = window->currentView();
        auto *button = page->findChild<QPushButton *>(QStringLiteral("pb_resetDevice"));
        auto *next = window->findChild<QPushButton *>(QStringLiteral("pb_nextStep"));
        for (int step = 0; button && next && !button->isVisible() && step < 3; ++step)
            next->click();
        if (!button || !button->isVisible())
            return false;
        button->click();
        if (button->text() != QLatin1String("Yes, reset now!"))
            return false;
        button->click();
        return true;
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

    void menuAnswersAndLogLines_data()
    {
        QTest::addColumn<Simulator>("simulator");
        QTest::addColumn<QString>("deviceClass");
        QTest::newRow("Tarvo") << Simulator([] { return new TarvoSimulator; })
                               << "TarvoFblv57App";
        QTest::newRow("Brenic") << Simulator([] { return new BrenicSimulator; })
                                << "Brenicv57App";
        QTest::newRow("Fennic") << Simulator([] { return new FennicSimulator; })
                                << "Fennicv50App";
        QTest::newRow("CoraxT7") << Simulator([] {
            auto *corax = new FennicSimulator;
            corax->setFirmware(2005, 1, 6);
            return corax;
        }) << "CoraxT7v50App";
        QTest::newRow("ZR5410TQ") << Simulator([] { return new ZR5410Simulator; })
                                  << "ZR5410FblV50App";
    }
    void menuAnswersAndLogLines()
    {
        QFETCH(Simulator, simulator);
        QFETCH(QString, deviceClass);
        device.reset(simulator());
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        DeviceWindow *window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                               TarvoFblv50App::ControlRow);
        QVERIFY(window);
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        QVERIFY(app);
        QCOMPARE(QString::fromLatin1(app->metaObject()->className()), deviceClass);
        device->setParameter(MarkerId, {0, 100, 0, 17});
        QVERIFY(answered(app));
        // Off the overview, which would take the controller out of any
        // menu point it reports.
        auto *control = app->statusOverview()->findChild<QAbstractButton *>(
            QStringLiteral("pb_radioSetup"));
        QVERIFY(control);
        control->click();
        QVERIFY(window->currentView() != app->statusOverview());

        // An enter and the exit acknowledged with an empty payload count;
        // a preset set and a stick acknowledged with 00 leave the flag as
        // it is; a refused enter does not count.
        using Style = TarvoSimulator::AnswerStyle;
        const auto answerMenuCommands = [&](Style style) {
            device->setAnswerStyle(TarvoSimulator::Requests::MenuCommands, style);
        };
        answerMenuCommands(Style::EmptyAcknowledge);
        app->sendEnterMenu(qMakePair(quint8(2), quint8(9)));
        QVERIFY(answered(app));
        QVERIFY(app->isInMenu());
        app->sendExitMenu();
        QVERIFY(answered(app));
        QVERIFY(!app->isInMenu());
        answerMenuCommands(Style::Usual);
        app->setPresetForMenuPoint(qMakePair(quint8(2), quint8(6)), 2);
        app->sendStickControl(0, 0);
        QVERIFY(answered(app));
        QVERIFY(!app->isInMenu());
        answerMenuCommands(Style::Refusal);
        app->sendEnterMenu(qMakePair(quint8(2), quint8(9)));
        QVERIFY(answered(app));
        QVERIFY(!app->isInMenu());
        answerMenuCommands(Style::Usual);

        // A value of an id the image lacks: a line, and nothing changes.
        const quint16 unknown = 7777;
        QVERIFY(!app->parameterImage()->contains(unknown));
        device->setParameter(unknown, {0, 100, 0, 42});
        QTest::ignoreMessage(QtDebugMsg, "Got value for undefined id: 7777");
        app->requestValue(unknown, true);
        QVERIFY(answered(app));
        QVERIFY(!app->parameterImage()->contains(unknown));

        // A request the port gives up on: a line; a log read the analyzer
        // page reports leaves the device.
        device->setSilentCommands({CommandEventLog});
        QSignalSpy failed(app, &TarvoFblv50App::readFailed);
        QTest::ignoreMessage(QtDebugMsg, "Transmission failed: no valid answer received");
        app->updateLogData();
        QVERIFY(failed.wait(20000));
        QCOMPARE(app->state(), VelkorDevice::Connected);

        // An answer that does not fit its request: a line, and the program
        // lets the controller go.
        device->setValueAnswer(MarkerId, QByteArray::fromHex("002A01"));
        QTest::ignoreMessage(QtDebugMsg, "DeviceApp: Command 4 not handled, or malicous response");
        app->requestValue(MarkerId, true);
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() == nullptr; }, 20000));
        QVERIFY(controller->connectWindow()->isVisible());
    }

    // A factory reset the controller refuses reaches the user, who would
    // otherwise take the return to the overview for a reset done; one it
    // performs shows nothing.
    void factoryReset_data() { menuAnswersAndLogLines_data(); }
    void factoryReset()
    {
        QFETCH(Simulator, simulator);
        QFETCH(QString, deviceClass);
        device.reset(simulator());
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        DeviceWindow *window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                               TarvoFblv50App::ControlRow);
        QVERIFY(window);
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        QVERIFY(app);
        QCOMPARE(QString::fromLatin1(app->metaObject()->className()), deviceClass);
        device->setParameter(MarkerId, {0, 100, 0, 17});
        QVERIFY(answered(app));

        TQMessages::Responder user(QMessageBox::Ok);
        user.setFilter([](const TQMessages::Message &message) {
            return message.title == QLatin1String("Factory reset");
        });
        const auto reset = [&] { return pressFactoryReset(window, app); };

        device->setAnswerStyle(TarvoSimulator::Requests::FactoryReset,
                               TarvoSimulator::AnswerStyle::Refusal);
        QVERIFY(reset());
        QTRY_COMPARE_WITH_TIMEOUT(user.texts(),
                                  QStringList{QStringLiteral("Factory reset|The device did not "
                                                             "perform the reset; its settings "
                                                             "are unchanged.")},
                                  10000);
        QCOMPARE(user.messages().first().icon, QMessageBox::Warning);
        QCOMPARE(device->factoryResets(), 0);
        QCOMPARE(app->state(), VelkorDevice::Connected);

        device->setAnswerStyle(TarvoSimulator::Requests::FactoryReset,
                               TarvoSimulator::AnswerStyle::Usual);
        user.clear();
        auto *home = window->findChild<QPushButton *>(QStringLiteral("pb_home"));
        if (window->currentView() != app->statusOverview()) {
            QVERIFY(home);
            home->click();
        }
        QVERIFY(reset());
        QTRY_COMPARE_WITH_TIMEOUT(device->factoryResets(), 1, 10000);
        QVERIFY(answered(app));
        QVERIFY(user.texts().isEmpty());
    }

    // The line goes while something is under way that the controller has
    // not finished or confirmed: a flash, a value write from a parameter
    // page, a factory reset. The window closes (a failed flash shown on its
    // page first, until the window goes about 2 s later), and the connect
    // window then tells the user what did not happen and what to do next,
    // in its status line and in a box.
    void lostLineIsReported_data()
    {
        QTest::addColumn<Simulator>("simulator");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("report");
        const QString flash = QStringLiteral(
            "The firmware update failed before it was complete. Connect the controller again: "
            "if its firmware is incomplete, it opens in recovery mode, from which the firmware "
            "can be flashed again.");
        const QString write = QStringLiteral(
            "The last change did not reach the controller, or the controller did not confirm "
            "it. Connect again and check the setting before the next flight.");
        const QString reset = QStringLiteral(
            "The factory reset did not reach the controller, or the controller did not confirm "
            "it. Connect again and reset the controller once more.");
        const Simulator tarvo([] { return new TarvoSimulator; });
        QTest::newRow("Tarvo: flash") << tarvo << "flash" << flash;
        QTest::newRow("Tarvo: quick trim written") << tarvo << "write" << write;
        QTest::newRow("Tarvo: factory reset") << tarvo << "reset" << reset;
        QTest::newRow("ZR5410TQ: factory reset")
            << Simulator([] { return new ZR5410Simulator; }) << "reset" << reset;
    }
    void lostLineIsReported()
    {
        QFETCH(Simulator, simulator);
        QFETCH(QString, cut);
        QFETCH(QString, report);
        // The quick trim of the elevator writes id 1332.
        constexpr quint16 elevatorTrim = 1332;
        device.reset(simulator());
        device->setParameter(elevatorTrim, {-100, 100, 0, -4});
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        const int row = cut == QLatin1String("flash")   ? TarvoFblv50App::UpdateRow
                        : cut == QLatin1String("write") ? TarvoFblv50App::ParameterRow
                                                        : TarvoFblv50App::ControlRow;
        DeviceWindow *window =
            TarvoProgramTest::connectLoaded(*controller, device->portName(), row);
        QVERIFY(window);
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        QVERIFY(app);
        programBoxes->clear();
        const auto open = [&](const char *button) {
            auto *opener = app->statusOverview()->findChild<QAbstractButton *>(
                QLatin1String(button));
            QVERIFY(opener && opener->isEnabled());
            opener->click();
        };

        if (cut == QLatin1String("flash")) {
            open("pb_firmwareUpdate");
            auto *page = qobject_cast<VelkorUpdateView *>(window->currentView());
            QVERIFY(page);
            QSignalSpy progress(app, &VelkorDevice::updateProgress);
            TarvoProgramTest::UpdateFailureWatch watch(*controller, app, page);
            // The line falls silent once the bootloader has taken two of
            // the twenty chunks.
            QObject pulling;
            QObject::connect(app, &VelkorDevice::updateProgress, &pulling, [this](int value) {
                if (value == 10)
                    device->setAnswerLimit(0);
            });
            QVERIFY(TarvoProgramTest::deliverFirmware(page, TarvoTestBench::updateFile(2, 20)));
            QVERIFY(watch.waitForFailure());
            QVERIFY(device->chunks().size() >= 2 && device->chunks().size() < 20);
            for (const QList<QVariant> &arguments : qAsConst(progress))
                QVERIFY(arguments.at(0).toInt() < 100 || arguments.at(0).toInt() == 999);
            // The failure shows on the page, whose window is still there.
            QVERIFY(watch.failureShown());
        } else if (cut == QLatin1String("write")) {
            open("pb_parameterSetup");
            QWidget *trim = window->currentView()->findChild<QWidget *>(
                QStringLiteral("ab_parametersQuickTrim_elevator"));
            QVERIFY(trim);
            auto *plus = trim->findChild<QPushButton *>(QStringLiteral("pb_plus"));
            QVERIFY(plus);
            QTRY_VERIFY_WITH_TIMEOUT(plus->isEnabled(), 10000);
            device->setSilentCommands({CommandWriteValue});
            QTest::mouseClick(plus, Qt::LeftButton);
        } else {
            device->setSilentCommands({CommandReset});
            QVERIFY(pressFactoryReset(window, app));
        }

        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() == nullptr; }, 20000));
        QVERIFY(controller->connectWindow()->isVisible());
        QCOMPARE(TarvoProgramTest::connectStatus(*controller), report);
        QTRY_COMPARE_WITH_TIMEOUT(programBoxes->texts(),
                                  QStringList{QStringLiteral("Controller disconnected|") + report},
                                  10000);
        QCOMPARE(programBoxes->messages().constFirst().icon, QMessageBox::Warning);
        // What was cut short had reached the line.
        if (cut == QLatin1String("write")) {
            // The port tried it again before it gave up.
            const QList<TarvoSimulator::Request> writes = device->requests(CommandWriteValue);
            QVERIFY(!writes.isEmpty());
            for (const TarvoSimulator::Request &write : writes)
                QCOMPARE(write.payload, QByteArray::fromHex("810534FFFD"));
        } else if (cut == QLatin1String("reset")) {
            QVERIFY(device->requestCount(CommandReset) >= 1);
            QCOMPARE(device->factoryResets(), 0);
        }
    }
};

VELKOR_TEST_MAIN(TestTarvoFamiliesProgram)
#include "tst_tarvofamiliesprogram.moc"
