#include "tarvoprogramtest.h"
#include "tarvotestbench.h"

#include <brenicsimulator.h>
#include <zr5410simulator.h>

#include <Tarvo/tarvoprotocol.h>

#include <TQCom/tqserialcueentry.h>
#include <TQCore/restorepoint.h>
#include <TQWidgets/restorepointwidget_v2.h>

#include <Velkor/velkorbackupview.h>
#include <Velkor/velkorupdateview.h>
#include <Velkor/virtualeep.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>

#include <functional>
#include <memory>

using namespace TarvoProtocol;

Q_DECLARE_METATYPE(std::function<TarvoSimulator *()>)

namespace {

// The requests of a kind on the line from index on, as the controller
// received them.
int framesFrom(const QList<SYSPacket> &frames, int from, SYSPacket::SubscriberId to, quint8 command)
{
    int count = 0;
    for (int i = from; i < frames.size(); ++i) {
        if (frames.at(i).subscriberTo() == to && frames.at(i).command() == command)
            ++count;
    }
    return count;
}

} // namespace

// The user closes the device window while something is under way that the
// controller has not finished or confirmed, every family on the shared
// Tarvo device class against its own simulated controller, through the
// program: a flash, a restore point being written, a value written from a
// parameter page, a factory reset. The close asks nothing first and the
// window goes; the connect window then tells what the close cut short, as
// it tells a lost line's cut (status and box); the controller holds exactly
// what it confirmed; and nothing of the closed device reaches the line
// afterwards: an immediate reconnect finds the controller as the cut left
// it, with no request of the closed device's after the close.
class TestTarvoCutProgram : public QObject
{
    Q_OBJECT

    using Simulator = std::function<TarvoSimulator *()>;

    // The program goes before the controller it talks to.
    std::shared_ptr<TarvoSimulator> device;
    std::unique_ptr<VelkorM> controller;
    std::unique_ptr<TQMessages::Responder> programBoxes;
    // The storage folder of a row's restore points; it outlives the program.
    std::unique_ptr<QTemporaryDir> storage;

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
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        device.reset();
        storage.reset();
        TarvoTestBench::useShortTimeouts();
    }

    void closedWindowReportsTheCut_data()
    {
        QTest::addColumn<Simulator>("simulator");
        QTest::addColumn<QString>("cut");
        const Simulator tarvo([] { return new TarvoSimulator; });
        QTest::newRow("Tarvo: flash") << tarvo << "flash";
        QTest::newRow("Tarvo: restore") << tarvo << "restore";
        QTest::newRow("Tarvo: quick trim written") << tarvo << "write";
        QTest::newRow("Tarvo: factory reset") << tarvo << "reset";
        QTest::newRow("Brenic: restore") << Simulator([] { return new BrenicSimulator; })
                                         << "restore";
        QTest::newRow("ZR5410TQ: factory reset")
            << Simulator([] { return new ZR5410Simulator; }) << "reset";
    }
    void closedWindowReportsTheCut()
    {
        QFETCH(Simulator, simulator);
        QFETCH(QString, cut);
        // The quick trim of the elevator writes id 1332.
        constexpr quint16 elevatorTrim = 1332;
        device.reset(simulator());
        device->setParameter(elevatorTrim, {-100, 100, 0, -4});
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        storage = std::make_unique<QTemporaryDir>();
        QVERIFY(storage->isValid());
        controller->changeStoragePath(storage->path());
        const int row = cut == QLatin1String("flash")     ? TarvoFblv50App::UpdateRow
                        : cut == QLatin1String("restore") ? TarvoFblv50App::BackupRow
                        : cut == QLatin1String("write")   ? TarvoFblv50App::ParameterRow
                                                          : TarvoFblv50App::ControlRow;
        DeviceWindow *window =
            TarvoProgramTest::connectLoaded(*controller, device->portName(), row);
        QVERIFY(window);
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        QVERIFY(app);
        programBoxes->clear();
        // A request the controller holds unanswered is not tried again
        // before the user has closed the window: the cut is the user's, not
        // the line's.
        TQSerialCueEntry::default_timeout = 3000;
        const auto open = [&](const char *button) {
            auto *opener = app->statusOverview()->findChild<QAbstractButton *>(
                QLatin1String(button));
            QVERIFY(opener && opener->isEnabled());
            opener->click();
        };
        SimulatedDevice &line = device->line();
        // The boxes of the device's pages, answered as the user answers them.
        TQMessages::Responder user(QMessageBox::Yes);
        user.setFilter([](const TQMessages::Message &message) {
            return !qobject_cast<ConnectWindow *>(message.parent.data())
                   && !qobject_cast<DeviceWindow *>(message.parent.data());
        });

        QByteArray image;
        QMap<quint16, qint32> point;
        QMap<quint16, int> changed;
        int answeredWrites = 0;
        QString report;
        if (cut == QLatin1String("flash")) {
            open("pb_firmwareUpdate");
            auto *page = qobject_cast<VelkorUpdateView *>(window->currentView());
            QVERIFY(page);
            // The controller takes two of the twenty chunks and holds the
            // third unanswered.
            QObject holding;
            QObject::connect(app, &VelkorDevice::updateProgress, &holding, [this](int value) {
                if (value == 10)
                    device->setAnswerLimit(0);
            });
            image = TarvoTestBench::updateFile(2, 20);
            QVERIFY(TarvoProgramTest::deliverFirmware(page, image));
            QVERIFY(QTest::qWaitFor([&] {
                return framesFrom(line.requests(), 0, SYSPacket::Bootloader, CommandChunk) == 3;
            }, 20000));
            // The user closes the window while the bootloader holds the
            // chunk: the port has written it and waits for its answer.
            report = QStringLiteral(
                "The firmware update failed before it was complete. Connect the controller "
                "again: if its firmware is incomplete, it opens in recovery mode, from which "
                "the firmware can be flashed again.");
        } else if (cut == QLatin1String("restore")) {
            open("pb_backupRestore");
            auto *page = qobject_cast<VelkorBackupView *>(window->currentView());
            QVERIFY(page);
            window->findChild<QPushButton *>(QStringLiteral("pb_nextStep"))->click();
            auto *panel = page->findChild<RestorePointWidgetV2 *>(QStringLiteral("rpWdgt_1"));
            QVERIFY(panel && panel->isVisible());
            auto *points = panel->findChild<QComboBox *>(QStringLiteral("cb_restorePointList"));
            QVERIFY(points);
            QTRY_VERIFY_WITH_TIMEOUT(!panel->isReloading(), 20000);
            panel->findChild<QPushButton *>(QStringLiteral("pb_createRestorePoint"))->click();
            QTRY_COMPARE_WITH_TIMEOUT(points->count(), 1, 20000);
            const QList<RestorePoint> files = RestorePoint::loadAll(storage->path());
            QCOMPARE(files.size(), 1);
            QVERIFY(files.constFirst().entries());
            point = *files.constFirst().entries();
            QVERIFY(point.size() > 40);
            // The controller's settings change meanwhile, so that what the
            // restore wrote can be told from what it did not.
            for (auto it = point.constBegin(); it != point.constEnd(); ++it) {
                TarvoSimulator::Parameter p = device->parameter(it.key());
                if (p.min < p.max) {
                    p.value = it.value() == p.max ? p.min : p.max;
                    changed.insert(it.key(), p.value);
                    device->setParameter(it.key(), p);
                }
            }
            QVERIFY(changed.size() > 20);
            // Twenty more answers, then the controller holds the next
            // request unanswered; the user closes the window once the page
            // has read the answers.
            QSignalSpy confirming(page, SIGNAL(loadingValueChanged(int)));
            const int from = line.requestCount();
            device->setAnswerLimit(20);
            panel->findChild<QPushButton *>(QStringLiteral("pb_loadRestorePoint"))->click();
            QVERIFY(QTest::qWaitFor([&] { return line.requestCount() > from + 20; }, 20000));
            const QList<SYSPacket> sent = line.requests();
            for (int i = from; i < from + 20; ++i) {
                if (sent.at(i).command() == CommandWriteValue)
                    ++answeredWrites;
            }
            QVERIFY(answeredWrites > 0);
            QVERIFY(QTest::qWaitFor([&] {
                return !confirming.isEmpty()
                       && confirming.constLast().at(0).toInt() == answeredWrites;
            }, 20000));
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
            QVERIFY(QTest::qWaitFor([&] { return device->requestCount(CommandWriteValue) == 1; },
                                    10000));
            report = QStringLiteral(
                "The last change did not reach the controller, or the controller did not confirm "
                "it. Connect again and check the setting before the next flight.");
        } else {
            device->setSilentCommands({CommandReset});
            QVERIFY(TarvoProgramTest::pressFactoryReset(window, app));
            QVERIFY(QTest::qWaitFor([&] { return device->requestCount(CommandReset) == 1; },
                                    10000));
            report = QStringLiteral(
                "The factory reset did not reach the controller, or the controller did not "
                "confirm it. Connect again and reset the controller once more.");
        }

        // The user closes the window: it goes without a question.
        const int atClose = line.requestCount();
        window->close();
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() == nullptr; }, 20000));
        QVERIFY(controller->connectWindow()->isVisible());

        if (cut == QLatin1String("restore")) {
            // The backup page said how many values the controller confirmed.
            QCOMPARE(user.texts().size(), 2);
            QVERIFY(user.texts().at(0).startsWith(QLatin1String("Load RestorePoint data|")));
            const QString warning = user.texts().at(1);
            const QRegularExpressionMatch confirmed =
                QRegularExpression(QStringLiteral("^Writing settings failed\\|The device "
                                                  "confirmed (\\d+) of (\\d+) values before the "
                                                  "transfer failed: the connection to the "
                                                  "controller was closed"))
                    .match(warning);
            QVERIFY2(confirmed.hasMatch(), qPrintable(warning));
            const int n = confirmed.captured(1).toInt();
            QCOMPARE(n, answeredWrites);
            QCOMPARE(confirmed.captured(2).toInt(), point.size());
            // The controller holds the first n values of the point, written
            // in the order of their ids, and its own for the rest.
            const QList<quint16> ids = point.keys();
            for (int i = 0; i < ids.size(); ++i) {
                const quint16 id = ids.at(i);
                if (i < n)
                    QCOMPARE(device->parameter(id).value, point.value(id));
                else if (changed.contains(id))
                    QCOMPARE(device->parameter(id).value, changed.value(id));
            }
            report = QStringLiteral("The last %1 changes did not reach the controller, or the "
                                    "controller did not confirm them. Connect again and check the "
                                    "settings before the next flight.")
                         .arg(point.size() - n);
        } else {
            // The update page's own notes of the online service are no
            // word on the cut.
            QStringList told;
            for (const TQMessages::Message &message : user.messages()) {
                if (!qobject_cast<VelkorUpdateView *>(message.parent.data()))
                    told << message.title + QLatin1Char('|') + message.text;
            }
            QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));
        }
        QCOMPARE(TarvoProgramTest::connectStatus(*controller), report);
        QTRY_COMPARE_WITH_TIMEOUT(programBoxes->texts(),
                                  QStringList{QStringLiteral("Controller disconnected|") + report},
                                  10000);
        QCOMPARE(programBoxes->messages().constFirst().icon, QMessageBox::Warning);

        // The controller answers again; the user connects at once.
        device->setAnswerLimit(-1);
        device->setSilentCommands({});
        const QMap<quint16, int> held = [&] {
            QMap<quint16, int> values;
            for (quint16 id : point.keys())
                values.insert(id, device->parameter(id).value);
            return values;
        }();
        window = TarvoProgramTest::connectAndWait(*controller, device->portName());
        QVERIFY(window);
        app = qobject_cast<TarvoFblv50App *>(window->device());
        QVERIFY(app);
        // The reconnect's requests went out behind everything the port still
        // held of the closed device.
        const QList<SYSPacket> frames = line.requests();
        if (cut == QLatin1String("flash")) {
            // Waiting in its bootloader with the two chunks it took.
            QVERIFY(app->isRecovery());
            PelUpdate update;
            QVERIFY(update.fromData(image));
            QCOMPARE(device->chunks(), update.getChunks().mid(0, 2));
            QCOMPARE(framesFrom(frames, atClose, SYSPacket::Bootloader, CommandChunk), 0);
        } else if (cut == QLatin1String("restore")) {
            QVERIFY(!app->isRecovery());
            QCOMPARE(framesFrom(frames, atClose, SYSPacket::Application, CommandWriteValue), 0);
            for (auto it = held.constBegin(); it != held.constEnd(); ++it)
                QCOMPARE(device->parameter(it.key()).value, it.value());
        } else if (cut == QLatin1String("write")) {
            QCOMPARE(framesFrom(frames, atClose, SYSPacket::Application, CommandWriteValue), 0);
            QCOMPARE(device->parameter(elevatorTrim).value, -4);
        } else {
            QCOMPARE(framesFrom(frames, atClose, SYSPacket::Application, CommandReset), 0);
            QCOMPARE(device->factoryResets(), 0);
        }
    }
};

VELKOR_TEST_MAIN(TestTarvoCutProgram)
#include "tst_tarvocutprogram.moc"
