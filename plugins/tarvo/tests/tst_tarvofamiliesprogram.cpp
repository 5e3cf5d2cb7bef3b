#include "tarvoprogramtest.h"
#include "tarvotestbench.h"

#include <brenicsimulator.h>
#include <fennicsimulator.h>
#include <zr5410simulator.h>

#include <Tarvo/tarvoprotocol.h>

#include <TQCore/tqdatapreset.h>

#include <Velkor/velkorbackupview.h>
#include <Velkor/velkorupdateview.h>
#include <Velkor/virtualeep.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include <functional>
#include <memory>

using namespace TarvoProtocol;

Q_DECLARE_METATYPE(std::function<TarvoSimulator *()>)

// Every family built on the shared Tarvo device class, each opened by the
// program itself against its own simulated controller: how the device
// reads the controller's menu acknowledgements, the log lines by which it
// tells why it dropped an answer or let the controller go, the factory
// reset, and what the built-in presets write.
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
        const auto reset = [&] { return TarvoProgramTest::pressFactoryReset(window, app); };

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

    // Every built-in preset of a family, loaded on its backup page as the
    // user loads it, writes what the controller means: each direction 1 or
    // -1, the three swashplate servos of a 120 degree head at their full
    // ratio (tenths of a percent, 1000 = 100 %), CH7 at 0 (no fourth servo)
    // or in full; and every value of the preset goes out.
    void builtInPresetsWriteWhatTheControllerMeans_data()
    {
        QTest::addColumn<Simulator>("simulator");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("presets");
        QTest::newRow("Tarvo") << Simulator([] { return new TarvoSimulator; })
                               << ":/Tarvo/Resources/helipresets/" << 6;
        QTest::newRow("Brenic") << Simulator([] { return new BrenicSimulator; })
                                << ":/Brenic/Resources/helipresets/" << 6;
        QTest::newRow("Fennic") << Simulator([] { return new FennicSimulator; })
                                << ":/Presets/Resources/helipresets/" << 1;
    }
    void builtInPresetsWriteWhatTheControllerMeans()
    {
        QFETCH(Simulator, simulator);
        QFETCH(QString, folder);
        QFETCH(int, presets);
        const QList<quint16> directions{1002, 1110, 1111, 1112, 1113, 1310, 1311, 1312, 1313};
        const QList<quint16> ratios{1180, 1181, 1182};
        const quint16 ch7Ratio = 1183;

        device.reset(simulator());
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        // The presets by name, as the plugin carries them.
        QMap<QString, QMap<quint16, qint32>> builtIn;
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.tqpre")});
        for (const QString &file : files) {
            TQDataPreset preset;
            QVERIFY(preset.reloadPresetFromFile(folder + file));
            builtIn.insert(preset.getName(), *preset.getDataMap());
        }
        QVERIFY(builtIn.size() >= presets);
        // The controller's definitions hold what the presets set, so that
        // the page sends every value; its directions are defined as the
        // controller defines them, -1 to 1.
        for (const QMap<quint16, qint32> &values : qAsConst(builtIn)) {
            for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
                QVERIFY2(device->hasParameter(it.key()), qPrintable(QString::number(it.key())));
                TarvoSimulator::Parameter p = device->parameter(it.key());
                if (directions.contains(it.key())) {
                    p = {-1, 1, 1, 1};
                } else {
                    p.min = qMin(p.min, it.value());
                    p.max = qMax(p.max, it.value());
                }
                device->setParameter(it.key(), p);
            }
        }
        DeviceWindow *window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                               TarvoFblv50App::BackupRow);
        QVERIFY(window);
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        QVERIFY(app);
        // A box (settings skipped, a write refused) fails the test below
        // rather than holding it.
        TQMessages::Responder user(QMessageBox::Ok);
        const auto backupPage = [&]() -> VelkorBackupView * {
            if (auto *page = qobject_cast<VelkorBackupView *>(window->currentView()))
                return page;
            auto *backup = app->statusOverview()->findChild<QAbstractButton *>(
                QStringLiteral("pb_backupRestore"));
            if (!backup || !backup->isEnabled())
                return nullptr;
            backup->click();
            return qobject_cast<VelkorBackupView *>(window->currentView());
        };
        VelkorBackupView *page = backupPage();
        QVERIFY(page);
        auto *list = page->findChild<QComboBox *>(QStringLiteral("cb_heliPresets"));
        QVERIFY(list);
        QCOMPARE(list->count(), presets);
        for (int index = 0; index < presets; ++index) {
            page = backupPage();
            QVERIFY(page);
            const QString name = list->itemText(index);
            QVERIFY2(builtIn.contains(name), qPrintable(name));
            const QMap<quint16, qint32> values = builtIn.value(name);
            // The page asks for the definitions the start-up load left out.
            QVERIFY(QTest::qWaitFor([&] {
                for (auto it = values.constBegin(); it != values.constEnd(); ++it)
                    if (!app->parameterImage()->contains(it.key()))
                        return false;
                return true;
            }, 20000));
            list->setCurrentIndex(index);
            device->clearRequests();
            page->findChild<QPushButton *>(QStringLiteral("pb_loadPreset"))->click();
            QVERIFY(page->isWriting());
            QVERIFY(QTest::qWaitFor([&] { return !page->isWriting(); }, 30000));
            QVERIFY2(user.texts().isEmpty(), qPrintable(user.texts().join(QLatin1Char('\n'))));

            QMap<quint16, int> written;
            for (const TarvoSimulator::Request &write : device->requests(CommandWriteValue)) {
                QCOMPARE(write.payload.size(), 5);
                const quint16 id = quint16((quint8(write.payload.at(1)) << 8)
                                           | quint8(write.payload.at(2)));
                written.insert(id, qint16((quint8(write.payload.at(3)) << 8)
                                          | quint8(write.payload.at(4))));
            }
            QCOMPARE(written.keys(), values.keys());
            for (quint16 id : {1110, 1111, 1112, 1310, 1311, 1312, 1313, 1180, 1181, 1182})
                QVERIFY2(written.contains(id), qPrintable(name + QStringLiteral(": %1").arg(id)));
            for (auto it = written.constBegin(); it != written.constEnd(); ++it) {
                const QString what =
                    name + QStringLiteral(": %1 = %2").arg(it.key()).arg(it.value());
                if (directions.contains(it.key()))
                    QVERIFY2(it.value() == 1 || it.value() == -1, qPrintable(what));
                if (ratios.contains(it.key()))
                    QVERIFY2(it.value() == 1000, qPrintable(what));
                if (it.key() == ch7Ratio)
                    QVERIFY2(it.value() == 0 || it.value() == 1000, qPrintable(what));
                // Cyclic throw and cyclic limit in tenths of a percent, within
                // the ranges of the wizard's dials.
                if (it.key() == 1150)
                    QVERIFY2(it.value() >= 450 && it.value() <= 1500, qPrintable(what));
                if (it.key() == 1302)
                    QVERIFY2(it.value() >= 700 && it.value() <= 2000, qPrintable(what));
            }
        }
        QCOMPARE(app->state(), VelkorDevice::Connected);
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

        std::unique_ptr<TarvoProgramTest::UpdateFailureWatch> watching;
        if (cut == QLatin1String("flash")) {
            open("pb_firmwareUpdate");
            auto *page = qobject_cast<VelkorUpdateView *>(window->currentView());
            QVERIFY(page);
            QSignalSpy progress(app, &VelkorDevice::updateProgress);
            watching = std::make_unique<TarvoProgramTest::UpdateFailureWatch>(*controller, app, page);
            TarvoProgramTest::UpdateFailureWatch &watch = *watching;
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
            QVERIFY(TarvoProgramTest::pressFactoryReset(window, app));
        }

        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() == nullptr; }, 20000));
        QVERIFY(controller->connectWindow()->isVisible());
        // The failure of a flash stood on its page until the window went.
        if (watching)
            QVERIFY2(watching->failureStoodItsTime(), qPrintable(QString::number(watching->shownForMs())));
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
