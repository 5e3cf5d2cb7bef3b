// The ZR5400TQ and Pellar plugins as the program runs them: VelkorM, its
// orchestrator with every plugin of the build queued, the connect window
// and the device window, on simulated controllers behind real TQCOMPorts.
// The plugins are the program's shared libraries, so their classes are seen
// by their class names and their pages by their widgets' object names.

#include "tarvoprogramtest.h"
#include "tarvotestbench.h"
#include "zr5400barrier.h"

#include <zr5400simulator.h>

#include <ZR5400TQ/zr5400catalogue.h>
#include <ZR5400TQ/zr5400protocol.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorrecoveryview.h>
#include <Velkor/velkorupdateview.h>
#include <Velkor/virtualeep.h>

#include <TQCom/pelupdate.h>
#include <TQCom/tqserialcueentry.h>

#include <TQCore/restorepoint.h>

#include <velkortest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QToolButton>

#include <memory>

using namespace ZR5400Protocol;

namespace {

const Generation &generationOf(bool pellar)
{
    return pellar ? PellarGeneration : ZR5400Generation;
}

// The class names of a build's device and overview.
QString appClass(bool pellar)
{
    return pellar ? QStringLiteral("PelApp") : QStringLiteral("ZR5400App");
}
QString overviewClass(bool pellar)
{
    return pellar ? QStringLiteral("PelOverview") : QStringLiteral("ZR5400Overview");
}
QString backupClass(bool pellar)
{
    return pellar ? QStringLiteral("PelBackupRestoreView")
                  : QStringLiteral("ZR5400BackupRestoreView");
}

QString className(const QObject *object)
{
    return object ? QString::fromLatin1(object->metaObject()->className()) : QString();
}

QString text(const QObject *page, const char *name)
{
    auto *label = page ? page->findChild<QLabel *>(QLatin1String(name)) : nullptr;
    return label ? label->text() : QString();
}

// Whether the overview shows its main page (the load has ended).
bool showsOverview(const QObject *page)
{
    auto *stack = page ? page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget")) : nullptr;
    return stack && stack->currentWidget()
           && stack->currentWidget()->objectName() == QLatin1String("frm_overview");
}

QList<quint16> definitionIds(const ZR5400Simulator &controller)
{
    QList<quint16> ids;
    for (const SYSPacket &packet : controller.requestsOf(1, CommandDefinition)) {
        const QByteArray payload = packet.payload();
        if (payload.size() >= 2)
            ids << quint16((quint8(payload.at(0)) << 8) | quint8(payload.at(1)));
    }
    return ids;
}

} // namespace

class TestZR5400Program : public QObject
{
    Q_OBJECT

    // One controller of each generation, each on a port of its own.
    std::unique_ptr<ZR5400Simulator> zr5400;
    std::unique_ptr<ZR5400Simulator> pellar;
    std::unique_ptr<VelkorM> controller;
    std::unique_ptr<TQMessages::Responder> programBoxes;
    // The storage folder of a row's restore points; it outlives the program.
    std::unique_ptr<QTemporaryDir> storage;

    ZR5400Simulator &simulator(bool isPellar) { return isPellar ? *pellar : *zr5400; }

    // Starts the program with both ports listed.
    bool start()
    {
        const QString first = zr5400->portName();
        const QString second = pellar->portName();
        TQCOMPort::setExtraPorts({first, second});
        controller = std::make_unique<VelkorM>();
        return QTest::qWaitFor([&] {
            return TarvoProgramTest::portIndex(first) >= 0
                   && TarvoProgramTest::portIndex(second) >= 0;
        }, 10000);
    }
    DeviceWindow *connectAndWait(bool isPellar)
    {
        return TarvoProgramTest::connectAndWait(*controller, simulator(isPellar).portName());
    }
    bool backInTheConnectWindow()
    {
        return QTest::qWaitFor([&] { return controller->deviceWindow() == nullptr; }, 30000)
               && controller->connectWindow()->isVisible();
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }
    void init()
    {
        zr5400 = std::make_unique<ZR5400Simulator>(ZR5400Generation);
        pellar = std::make_unique<ZR5400Simulator>(PellarGeneration);
        QVERIFY(zr5400->isOpen());
        QVERIFY(pellar->isOpen());
    }
    void cleanup()
    {
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        zr5400.reset();
        pellar.reset();
        storage.reset();
        TarvoTestBench::useShortTimeouts();
    }

    // Each port is connected on its own: the chosen controller loads every
    // parameter and shows its overview while the other one hears nothing;
    // pulling its line returns to the connect window, from which the other
    // port opens the other family.
    void twoPortsOpenTheirFamilies_data()
    {
        QTest::addColumn<bool>("firstIsPellar");
        QTest::addColumn<QList<int>>("firmware");
        QTest::addColumn<int>("loaded");
        QTest::newRow("ZR5400TQ 4.0.14, then Pellar") << false << QList<int>{4, 0, 14} << 74;
        QTest::newRow("ZR5400TQ 3.1.0, then Pellar") << false << QList<int>{3, 1, 0} << 63;
        QTest::newRow("Pellar 3.0.4, then ZR5400TQ") << true << QList<int>{3, 0, 4} << 63;
    }
    void twoPortsOpenTheirFamilies()
    {
        QFETCH(bool, firstIsPellar);
        QFETCH(QList<int>, firmware);
        QFETCH(int, loaded);
        ZR5400Simulator &first = simulator(firstIsPellar);
        ZR5400Simulator &second = simulator(!firstIsPellar);
        first.setFirmware(firmware.at(0), firmware.at(1), firmware.at(2));
        const Generation &family = generationOf(firstIsPellar);
        QVERIFY(start());

        DeviceWindow *window = connectAndWait(firstIsPellar);
        QVERIFY(window);
        QCOMPARE(className(window->device()), appClass(firstIsPellar));
        QVERIFY(!controller->connectWindow()->isVisible());
        QWidget *page = window->currentView();
        QCOMPARE(className(page), overviewClass(firstIsPellar));
        // The overview's main page shows before the identification, then
        // again once the load has ended.
        const QList<quint16> expected = ZR5400Catalogue::loadIds(loaded == 74);
        QCOMPARE(expected.size(), loaded);
        QVERIFY(QTest::qWaitFor([&] {
            return first.requestsOf(1, CommandReadValue).size() >= loaded && showsOverview(page);
        }, 60000));
        QCOMPARE(text(page, "lbl_hardware"), QLatin1String(family.hardwareName));
        QCOMPARE(text(page, "lbl_firmware"), QStringLiteral("%1.%2.%3")
                                                 .arg(firmware.at(0))
                                                 .arg(firmware.at(1))
                                                 .arg(firmware.at(2)));
        QCOMPARE(text(page, "lbl_serial").size(), 24);
        // The wire after the identification: every definition of the load,
        // a value read of each, and the handshake with the link code's
        // check, which repeats.
        QCOMPARE(definitionIds(first), expected);
        QVERIFY(QTest::qWaitFor([&] { return first.handshakes() >= 2; }, 20000));
        QCOMPARE(first.requestsOf(1, CommandHandshake).first().payload(),
                 handshakePayload(first.linkCode()));
        QCOMPARE(second.requestCount(), 0);

        first.line().hangUp();
        QVERIFY(backInTheConnectWindow());

        window = connectAndWait(!firstIsPellar);
        QVERIFY(window);
        QCOMPARE(className(window->device()), appClass(!firstIsPellar));
        QVERIFY(QTest::qWaitFor([&] {
            return second.requestsOf(1, CommandReadValue).size() >= 63
                   && showsOverview(window->currentView());
        }, 60000));
        QCOMPARE(text(window->currentView(), "lbl_hardware"),
                 QLatin1String(generationOf(!firstIsPellar).hardwareName));
    }

    // A controller that fails after it was shown returns the program to the
    // connect window: the line falls silent mid-load, the identification
    // names another controller, a definition is refused.
    void failingControllerReturnsToTheConnectWindow_data()
    {
        QTest::addColumn<bool>("isPellar");
        QTest::addColumn<QString>("fault");
        for (bool isPellar : {false, true}) {
            const char *family = isPellar ? "Pellar" : "ZR5400TQ";
            for (const char *fault : {"silent mid-load", "other link code", "definition refused"})
                QTest::addRow("%s, %s", family, fault) << isPellar << QString::fromLatin1(fault);
        }
    }
    void failingControllerReturnsToTheConnectWindow()
    {
        QFETCH(bool, isPellar);
        QFETCH(QString, fault);
        ZR5400Simulator &device = simulator(isPellar);
        if (fault == QLatin1String("silent mid-load"))
            device.setAnswerLimit(20);
        else if (fault == QLatin1String("other link code"))
            device.setNextLinkCode(quint16(device.linkCode() ^ 0x0101));
        else
            device.setDefinitionStatus(ZR5400Catalogue::loadIds(false).at(5), 1);
        QVERIFY(start());
        DeviceWindow *window = connectAndWait(isPellar);
        QVERIFY(window);
        QCOMPARE(className(window->device()), appClass(isPellar));
        QVERIFY(backInTheConnectWindow());
        // Nothing was asked of the other port meanwhile.
        QCOMPARE(simulator(!isPellar).requestCount(), 0);
    }

    // The factory reset as the user meets it: the overview's button opens
    // the backup page, its next step the reset, and the second press sends
    // it. A reset the controller refuses keeps the page and tells the user
    // that nothing was reset; the user tries again, the controller resets,
    // and the page returns to the overview, which loads again. The link
    // check goes on all along: the line pulled afterwards returns the
    // program to the connect window.
    void factoryResetKeepsTheLinkCheck_data()
    {
        QTest::addColumn<bool>("isPellar");
        QTest::newRow("ZR5400TQ") << false;
        QTest::newRow("Pellar") << true;
    }
    void factoryResetKeepsTheLinkCheck()
    {
        QFETCH(bool, isPellar);
        ZR5400Simulator &device = simulator(isPellar);
        device.setResetRefused(true);
        QVERIFY(start());
        DeviceWindow *window = connectAndWait(isPellar);
        QVERIFY(window);
        QWidget *overview = window->currentView();
        QCOMPARE(className(overview), overviewClass(isPellar));
        QVERIFY(QTest::qWaitFor([&] {
            return device.requestsOf(1, CommandReadValue).size() >= 63 && showsOverview(overview);
        }, 60000));
        auto *backupButton = overview->findChild<QToolButton *>(QStringLiteral("pb_backupRestore"));
        QVERIFY(backupButton);
        QTest::mouseClick(backupButton, Qt::LeftButton);
        QWidget *page = window->currentView();
        QCOMPARE(className(page), backupClass(isPellar));
        auto *next = window->findChild<QPushButton *>(QStringLiteral("pb_nextStep"));
        QVERIFY(next && next->isVisible());
        QTest::mouseClick(next, Qt::LeftButton);
        auto *steps = page->findChild<QStackedWidget *>(QStringLiteral("stkWdgt_backupRestore"));
        QVERIFY(steps);
        QCOMPARE(steps->currentIndex(), 2);
        auto *reset = page->findChild<QPushButton *>(QStringLiteral("pb_resetDevice"));
        QVERIFY(reset && reset->isVisible());
        const auto pressTwice = [reset] {
            QTest::mouseClick(reset, Qt::LeftButton);
            if (reset->text() != QLatin1String("Yes, reset now!"))
                return false;
            QTest::mouseClick(reset, Qt::LeftButton);
            return true;
        };

        TQMessages::Responder user(QMessageBox::Ok);
        user.setFilter([page](const TQMessages::Message &message) { return message.parent == page; });
        QVERIFY(pressTwice());
        QTRY_COMPARE_WITH_TIMEOUT(user.texts(),
                                  QStringList{QStringLiteral("Factory reset|The device did not "
                                                             "perform the reset; its settings "
                                                             "are unchanged.")},
                                  10000);
        QCOMPARE(user.messages().first().icon, QMessageBox::Warning);
        // The page stays: nothing was reset.
        QCOMPARE(static_cast<QWidget *>(window->currentView()), page);
        QCOMPARE(steps->currentIndex(), 2);
        QCOMPARE(reset->text(), QStringLiteral("Reset"));
        QCOMPARE(device.factoryResets(), 0);
        QCOMPARE(device.requestsOf(1, CommandReset).size(), 1);
        // The handshake goes on.
        int handshakes = device.handshakes();
        QVERIFY(QTest::qWaitFor([&] { return device.handshakes() > handshakes; }, 10000));

        // Again, and the controller resets: back to the overview, which
        // loads every parameter again.
        device.setResetRefused(false);
        user.clear();
        const int definitions = device.requestsOf(1, CommandDefinition).size();
        QVERIFY(pressTwice());
        QTRY_COMPARE_WITH_TIMEOUT(static_cast<QWidget *>(window->currentView()), overview, 10000);
        QCOMPARE(device.factoryResets(), 1);
        QVERIFY(QTest::qWaitFor([&] {
            return device.requestsOf(1, CommandDefinition).size() >= 2 * definitions
                   && showsOverview(overview);
        }, 60000));
        QVERIFY(user.messages().isEmpty());
        const QList<SYSPacket> resets = device.requestsOf(1, CommandReset);
        QCOMPARE(resets.size(), 2);
        for (const SYSPacket &packet : resets)
            QCOMPARE(packet.payload(), factoryResetGuard());

        // The handshake goes on and notices the pulled line.
        handshakes = device.handshakes();
        QVERIFY(QTest::qWaitFor([&] { return device.handshakes() > handshakes; }, 10000));
        device.line().hangUp();
        QVERIFY(backInTheConnectWindow());
    }

    // The line goes while the program writes a restore point, flashes or
    // waits for the answer to a factory reset: the window closes (a failed
    // flash shown on its page first, until the window goes about 2 s
    // later), the backup page has said how many values the controller
    // confirmed, which are exactly those it holds, and the connect window
    // then tells what did not happen and what to do next, in its status
    // line and in a box.
    void lostLineIsReported_data()
    {
        QTest::addColumn<bool>("isPellar");
        QTest::addColumn<QString>("cut");
        QTest::newRow("ZR5400TQ: restore") << false << "restore";
        QTest::newRow("Pellar: restore") << true << "restore";
        QTest::newRow("ZR5400TQ: flash") << false << "flash";
        QTest::newRow("ZR5400TQ: factory reset") << false << "reset";
        QTest::newRow("Pellar: factory reset") << true << "reset";
    }
    void lostLineIsReported()
    {
        QFETCH(bool, isPellar);
        QFETCH(QString, cut);
        ZR5400Simulator &device = simulator(isPellar);
        QVERIFY(start());
        DeviceWindow *window = connectAndWait(isPellar);
        QVERIFY(window);
        // The values come once every definition is in, in the order of the
        // load: once the last is in, nothing the restore writes is read
        // back meanwhile.
        QSignalSpy values(window->device(), SIGNAL(valueChanged(ushort, int)));
        QWidget *overview = window->currentView();
        QCOMPARE(className(overview), overviewClass(isPellar));
        const QList<quint16> load = ZR5400Catalogue::loadIds(!isPellar);
        const int loaded = load.size();
        QVERIFY(QTest::qWaitFor([&] {
            for (const QList<QVariant> &arguments : qAsConst(values)) {
                if (arguments.at(0).toUInt() == load.constLast())
                    return showsOverview(overview);
            }
            return false;
        }, 60000));
        auto *app = qobject_cast<VelkorDevice *>(window->device());
        QVERIFY(app);
        programBoxes->clear();
        QString report;

        if (cut == QLatin1String("flash")) {
            QTest::mouseClick(overview->findChild<QToolButton *>(QStringLiteral("pb_firmwareUpdate")),
                              Qt::LeftButton);
            auto *page = qobject_cast<VelkorUpdateView *>(window->currentView());
            QVERIFY(page);
            QSignalSpy progress(app, &VelkorDevice::updateProgress);
            TarvoProgramTest::UpdateFailureWatch watch(*controller, app, page);
            // The cable comes out once the bootloader has taken two of the
            // twenty chunks.
            QObject pulling;
            QObject::connect(app, &VelkorDevice::updateProgress, &pulling, [&device](int value) {
                if (value == 10)
                    device.line().hangUp();
            });
            QVERIFY(TarvoProgramTest::deliverFirmware(
                page, ZR5400Simulator::updateFile(generationOf(isPellar).hardwareCode, 20)));
            QVERIFY(watch.waitForFailure());
            QCOMPARE(device.chunks().size(), 2);
            for (const QList<QVariant> &arguments : qAsConst(progress))
                QVERIFY(arguments.at(0).toInt() < 100 || arguments.at(0).toInt() == 999);
            // The failure shows on the page, whose window is still there.
            QVERIFY(watch.failureShown());
            QVERIFY(backInTheConnectWindow());
            QVERIFY2(watch.failureStoodItsTime(), qPrintable(QString::number(watch.shownForMs())));
            report = QStringLiteral(
                "The firmware update failed before it was complete. Connect the controller "
                "again: if its firmware is incomplete, it opens in recovery mode, from which the "
                "firmware can be flashed again.");
        } else if (cut == QLatin1String("reset")) {
            // The reset pressed twice on the backup page's reset step, and
            // the controller gone before it answers.
            QTest::mouseClick(overview->findChild<QToolButton *>(QStringLiteral("pb_backupRestore")),
                              Qt::LeftButton);
            QWidget *page = window->currentView();
            QCOMPARE(className(page), backupClass(isPellar));
            QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("pb_nextStep")), Qt::LeftButton);
            auto *reset = page->findChild<QPushButton *>(QStringLiteral("pb_resetDevice"));
            QVERIFY(reset && reset->isVisible());
            QTest::mouseClick(reset, Qt::LeftButton);
            QCOMPARE(reset->text(), QStringLiteral("Yes, reset now!"));
            device.setMode(ZR5400Simulator::Silent);
            QTest::mouseClick(reset, Qt::LeftButton);
            QVERIFY(backInTheConnectWindow());
            QVERIFY(!device.requestsOf(1, CommandReset).isEmpty());
            for (const SYSPacket &packet : device.requestsOf(1, CommandReset))
                QCOMPARE(packet.payload(), factoryResetGuard());
            QCOMPARE(device.factoryResets(), 0);
            report = QStringLiteral("The factory reset did not reach the controller, or the controller did "
                                    "not confirm it. Connect again and reset the controller once more.");
        } else {
            QTest::mouseClick(overview->findChild<QToolButton *>(QStringLiteral("pb_backupRestore")),
                              Qt::LeftButton);
            QWidget *page = window->currentView();
            QCOMPARE(className(page), backupClass(isPellar));
            auto *points = page->findChild<QComboBox *>(QStringLiteral("cb_restorePointList"));
            QVERIFY(points);
            page->findChild<QPushButton *>(QStringLiteral("pb_createRestorePoint"))->click();
            QTRY_COMPARE_WITH_TIMEOUT(points->count(), 1, 10000);
            // The other family's point of an earlier row is no point of
            // this controller.
            const auto profile = RestorePoint::Profile(generationOf(isPellar).restorePointProfile);
            QList<RestorePoint> files;
            for (const RestorePoint &file : RestorePoint::loadAll(controller->storagePath())) {
                if (file.profile() == profile)
                    files << file;
            }
            QCOMPARE(files.size(), 1);
            const QMap<quint16, qint32> point = *files.constFirst().entries();
            QCOMPARE(point.size(), loaded);
            const QList<quint16> ids = point.keys();
            // The controller's settings change meanwhile, so that what the
            // restore wrote can be told from what it did not.
            QMap<quint16, int> changed;
            for (quint16 id : ids) {
                int min = 0;
                int max = 0;
                int def = 0;
                QVERIFY(app->parameterImage()->getDefinition(id, min, max, def));
                if (min < max) {
                    changed.insert(id, point.value(id) == max ? min : max);
                    device.setValue(id, changed.value(id));
                }
            }
            QVERIFY(changed.size() > 20);

            TQMessages::Responder user(QMessageBox::Yes);
            user.setFilter(
                [page](const TQMessages::Message &message) { return message.parent == page; });
            device.setAnswerLimit(20);

            page->findChild<QPushButton *>(QStringLiteral("pb_loadRestorePoint"))->click();
            QVERIFY(backInTheConnectWindow());
            QCOMPARE(user.texts().size(), 2);
            QCOMPARE(user.texts().at(0),
                     QStringLiteral("Load RestorePoint data|Are you sure you want to load %1 "
                                    "settings from this RestorePoint?")
                         .arg(point.size()));
            const QString warning = user.texts().at(1);
            const QRegularExpressionMatch confirmed =
                QRegularExpression(QStringLiteral("confirmed (\\d+) of")).match(warning);
            QVERIFY2(confirmed.hasMatch(), qPrintable(warning));
            const int n = confirmed.captured(1).toInt();
            QVERIFY(n > 0 && n <= 20);
            QCOMPARE(warning, QStringLiteral("Writing settings failed|The device confirmed %1 of %2 "
                                             "values before the transfer failed: the connection "
                                             "to the controller was lost.\nCheck the connection "
                                             "and load the settings again.")
                                  .arg(n)
                                  .arg(point.size()));
            // The controller holds the first n values of the restore point,
            // written in the order of their ids, and its own for the rest.
            for (int i = 0; i < ids.size(); ++i) {
                const quint16 id = ids.at(i);
                if (i < n)
                    QCOMPARE(device.value(id), point.value(id));
                else if (changed.contains(id))
                    QCOMPARE(device.value(id), changed.value(id));
            }
            report = QStringLiteral("The last %1 changes did not reach the controller, or the "
                                    "controller did not confirm them. Connect again and check the "
                                    "settings before the next flight.")
                         .arg(point.size() - n);
        }
        QCOMPARE(TarvoProgramTest::connectStatus(*controller), report);
        QTRY_COMPARE_WITH_TIMEOUT(programBoxes->texts(),
                                  QStringList{QStringLiteral("Controller disconnected|") + report},
                                  10000);
        QCOMPARE(programBoxes->messages().constFirst().icon, QMessageBox::Warning);
    }

    // The user presses the window's Disconnect while the program writes a
    // restore point, flashes or recovers: the window goes without a
    // question; the backup page has said how many values the controller
    // confirmed, which are exactly those it holds; the connect window tells
    // what was cut short, as for a lost line; and nothing of the closed
    // device reaches the line afterwards: an immediate reconnect finds the
    // controller as the cut left it (a flash or recovery cut, waiting in its
    // bootloader), with no request of the closed device's after the press.
    void disconnectReportsTheCut_data()
    {
        QTest::addColumn<bool>("isPellar");
        QTest::addColumn<QString>("cut");
        for (bool isPellar : {false, true}) {
            const char *family = isPellar ? "Pellar" : "ZR5400TQ";
            for (const char *cut : {"restore", "flash", "recovery"})
                QTest::addRow("%s: %s", family, cut) << isPellar << QString::fromLatin1(cut);
        }
    }
    void disconnectReportsTheCut()
    {
        QFETCH(bool, isPellar);
        QFETCH(QString, cut);
        ZR5400Simulator &device = simulator(isPellar);
        const Generation &family = generationOf(isPellar);
        SimulatedDevice &line = device.line();
        const bool recovery = cut == QLatin1String("recovery");
        PelUpdate image;
        if (recovery) {
            device.setMode(ZR5400Simulator::Bootloader);
            QVERIFY(image.fromFile(QLatin1String(family.recoveryImage)));
            QVERIFY(image.getChunks().size() > 4);
            device.setImageChunks(image.getChunks().size());
        }
        QVERIFY(start());
        storage = std::make_unique<QTemporaryDir>();
        QVERIFY(storage->isValid());
        controller->changeStoragePath(storage->path());
        DeviceWindow *window = connectAndWait(isPellar);
        QVERIFY(window);
        auto *app = qobject_cast<VelkorDevice *>(window->device());
        QVERIFY(app);
        QWidget *overview = window->currentView();
        if (!recovery) {
            QSignalSpy values(app, SIGNAL(valueChanged(ushort, int)));
            const QList<quint16> load = ZR5400Catalogue::loadIds(!isPellar);
            QVERIFY(QTest::qWaitFor([&] {
                for (const QList<QVariant> &arguments : qAsConst(values)) {
                    if (arguments.at(0).toUInt() == load.constLast())
                        return showsOverview(overview);
                }
                return false;
            }, 60000));
        }
        programBoxes->clear();
        // A request the controller holds unanswered is not tried again
        // before the user has pressed Disconnect: the cut is the user's.
        TQSerialCueEntry::default_timeout = 3000;
        TQMessages::Responder user(QMessageBox::Yes);
        user.setFilter([](const TQMessages::Message &message) {
            return !qobject_cast<ConnectWindow *>(message.parent.data())
                   && !qobject_cast<DeviceWindow *>(message.parent.data());
        });
        const QString flashReport = QStringLiteral(
            "The firmware update failed before it was complete. Connect the controller again: "
            "if its firmware is incomplete, it opens in recovery mode, from which the firmware "
            "can be flashed again.");
        const auto chunkFrames = [&line](int from) {
            const QList<SYSPacket> frames = line.requests();
            int count = 0;
            for (int i = from; i < frames.size(); ++i) {
                if (frames.at(i).subscriberTo() == SYSPacket::Bootloader
                    && frames.at(i).command() == CommandChunk)
                    ++count;
            }
            return count;
        };

        QMap<quint16, qint32> point;
        QMap<quint16, int> changed;
        int answeredWrites = 0;
        int taken = 0;
        if (recovery) {
            auto *page = window->findChild<VelkorRecoveryView *>();
            QVERIFY(page && page->isVisible());
            // The bootloader takes three chunks and holds the fourth
            // unanswered.
            taken = 3;
            device.setChunkLimit(taken);
            QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("pb_startRecovery")),
                              Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return chunkFrames(0) == taken + 1; }, 30000));
        } else if (cut == QLatin1String("flash")) {
            QTest::mouseClick(overview->findChild<QToolButton *>(QStringLiteral("pb_firmwareUpdate")),
                              Qt::LeftButton);
            auto *page = qobject_cast<VelkorUpdateView *>(window->currentView());
            QVERIFY(page);
            const QByteArray file = ZR5400Simulator::updateFile(family.hardwareCode, 20);
            QVERIFY(image.fromData(file));
            device.setImageChunks(20);
            taken = 2;
            device.setChunkLimit(taken);
            QVERIFY(TarvoProgramTest::deliverFirmware(page, file));
            QVERIFY(QTest::qWaitFor([&] { return chunkFrames(0) == taken + 1; }, 30000));
        } else {
            QTest::mouseClick(overview->findChild<QToolButton *>(QStringLiteral("pb_backupRestore")),
                              Qt::LeftButton);
            QWidget *page = window->currentView();
            QCOMPARE(className(page), backupClass(isPellar));
            auto *points = page->findChild<QComboBox *>(QStringLiteral("cb_restorePointList"));
            QVERIFY(points);
            page->findChild<QPushButton *>(QStringLiteral("pb_createRestorePoint"))->click();
            QTRY_COMPARE_WITH_TIMEOUT(points->count(), 1, 10000);
            const QList<RestorePoint> files = RestorePoint::loadAll(storage->path());
            QCOMPARE(files.size(), 1);
            QVERIFY(files.constFirst().entries());
            point = *files.constFirst().entries();
            for (quint16 id : point.keys()) {
                int min = 0;
                int max = 0;
                int def = 0;
                QVERIFY(app->parameterImage()->getDefinition(id, min, max, def));
                if (min < max) {
                    changed.insert(id, point.value(id) == max ? min : max);
                    device.setValue(id, changed.value(id));
                }
            }
            QVERIFY(changed.size() > 20);
            // Twenty more answers, then the controller holds the next
            // request unanswered; the user presses Disconnect once the page
            // has read the answers.
            QSignalSpy loading(page, SIGNAL(loadingValueChanged(int)));
            const int from = line.requestCount();
            device.setAnswerLimit(20);
            page->findChild<QPushButton *>(QStringLiteral("pb_loadRestorePoint"))->click();
            QVERIFY(QTest::qWaitFor([&] { return line.requestCount() > from + 20; }, 30000));
            const QList<SYSPacket> sent = line.requests();
            for (int i = from; i < from + 20; ++i) {
                if (sent.at(i).subscriberTo() == SYSPacket::Application
                    && sent.at(i).command() == CommandWriteValue)
                    ++answeredWrites;
            }
            QVERIFY(answeredWrites > 0);
            QVERIFY(QTest::qWaitFor([&] {
                return !loading.isEmpty() && loading.constLast().at(0).toInt() == answeredWrites;
            }, 20000));
        }

        // The user presses Disconnect while the controller holds the last
        // request: the port has written it and waits for its answer.
        const int atCut = line.requestCount();
        auto *disconnect = window->findChild<QPushButton *>(QStringLiteral("disconnect"));
        QVERIFY(disconnect && disconnect->isVisible());
        QTest::mouseClick(disconnect, Qt::LeftButton);
        QVERIFY(backInTheConnectWindow());

        QString report = flashReport;
        QStringList told;
        for (const TQMessages::Message &message : user.messages()) {
            if (!qobject_cast<VelkorUpdateView *>(message.parent.data()))
                told << message.title + QLatin1Char('|') + message.text;
        }
        if (cut == QLatin1String("restore")) {
            QCOMPARE(told.size(), 2);
            QVERIFY(told.at(0).startsWith(QLatin1String("Load RestorePoint data|")));
            const QString expected = QStringLiteral("Writing settings failed|The device confirmed %1 "
                                                    "of %2 values before the transfer failed: the "
                                                    "connection to the controller was closed")
                                         .arg(answeredWrites)
                                         .arg(point.size());
            QVERIFY2(told.at(1).startsWith(expected), qPrintable(told.at(1)));
            // The controller holds the first values of the restore point,
            // written in the order of their ids, and its own for the rest.
            const QList<quint16> ids = point.keys();
            for (int i = 0; i < ids.size(); ++i) {
                const quint16 id = ids.at(i);
                if (i < answeredWrites)
                    QCOMPARE(device.value(id), point.value(id));
                else if (changed.contains(id))
                    QCOMPARE(device.value(id), changed.value(id));
            }
            report = QStringLiteral("The last %1 changes did not reach the controller, or the "
                                    "controller did not confirm them. Connect again and check the "
                                    "settings before the next flight.")
                         .arg(point.size() - answeredWrites);
        } else {
            QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));
            QCOMPARE(device.chunks(), image.getChunks().mid(0, taken));
        }
        QCOMPARE(TarvoProgramTest::connectStatus(*controller), report);
        QTRY_COMPARE_WITH_TIMEOUT(programBoxes->texts(),
                                  QStringList{QStringLiteral("Controller disconnected|") + report},
                                  10000);
        QCOMPARE(programBoxes->messages().constFirst().icon, QMessageBox::Warning);

        // The controller answers again; the user connects at once.
        device.setAnswerLimit(-1);
        device.setChunkLimit(-1);
        QMap<quint16, int> held;
        for (quint16 id : point.keys())
            held.insert(id, device.value(id));
        window = connectAndWait(isPellar);
        QVERIFY(window);
        QCOMPARE(className(window->device()), appClass(isPellar));
        // The reconnect's requests went out behind everything the port still
        // held of the closed device.
        QCOMPARE(chunkFrames(atCut), 0);
        if (cut == QLatin1String("restore")) {
            QVERIFY(!window->findChild<VelkorRecoveryView *>());
            const QList<SYSPacket> frames = line.requests();
            for (int i = atCut; i < frames.size(); ++i)
                QVERIFY(frames.at(i).command() != CommandWriteValue
                        || frames.at(i).subscriberTo() != SYSPacket::Application);
            for (auto it = held.constBegin(); it != held.constEnd(); ++it)
                QCOMPARE(device.value(it.key()), it.value());
        } else {
            // Waiting in its bootloader with the chunks it took.
            auto *page = window->findChild<VelkorRecoveryView *>();
            QVERIFY(page);
            QVERIFY(page->isVisible());
            QCOMPARE(device.chunks(), image.getChunks().mid(0, taken));
        }
    }

    // Firmware the plugin does not know opens for the update only, and
    // nothing but the identification is asked.
    void updateOnlyAsksNothing_data()
    {
        QTest::addColumn<bool>("isPellar");
        QTest::addColumn<QList<int>>("firmware");
        QTest::newRow("ZR5400TQ 4.0.15") << false << QList<int>{4, 0, 15};
        QTest::newRow("ZR5400TQ 3.1.1") << false << QList<int>{3, 1, 1};
        QTest::newRow("Pellar 3.1.12") << true << QList<int>{3, 1, 12};
    }
    void updateOnlyAsksNothing()
    {
        QFETCH(bool, isPellar);
        QFETCH(QList<int>, firmware);
        ZR5400Simulator &device = simulator(isPellar);
        device.setFirmware(firmware.at(0), firmware.at(1), firmware.at(2));
        QVERIFY(start());
        DeviceWindow *window = connectAndWait(isPellar);
        QVERIFY(window);
        QCOMPARE(className(window->device()), appClass(isPellar));
        QWidget *page = window->currentView();
        QCOMPARE(className(page), overviewClass(isPellar));
        QVERIFY(showsOverview(page));
        auto *notice = page->findChild<QLabel *>(QStringLiteral("unsupportedFirmware"));
        QVERIFY(notice && notice->isVisible());
        QVERIFY(!page->findChild<QToolButton *>(QStringLiteral("pb_backupRestore"))->isVisible());
        QVERIFY(page->findChild<QToolButton *>(QStringLiteral("pb_firmwareUpdate"))->isVisible());
        // No handshake in update-only mode: it would come every 2 s, so
        // time itself is what is checked here, a little more than one
        // period, which a loaded machine's timer still keeps.
        QTest::qWait(2500);
        // Whatever was queued meanwhile has reached the line.
        QVERIFY(passBarrier(window->device()));
        const QList<SYSPacket> before = beforeBarrier(device);
        QVERIFY(commandsOf(before, CommandDefinition).isEmpty());
        QVERIFY(commandsOf(before, CommandReadValue).isEmpty());
        QCOMPARE(device.handshakes(), 0);
        QVERIFY(controller->deviceWindow() != nullptr);
    }

    // A controller waiting in its bootloader opens on the recovery page;
    // the recovery flashes the built-in image, the program returns to the
    // connect window, and the next connect finds the application.
    void recoveryReturnsToTheApplication_data()
    {
        QTest::addColumn<bool>("isPellar");
        QTest::newRow("ZR5400TQ") << false;
        QTest::newRow("Pellar") << true;
    }
    void recoveryReturnsToTheApplication()
    {
        QFETCH(bool, isPellar);
        ZR5400Simulator &device = simulator(isPellar);
        const Generation &family = generationOf(isPellar);
        device.setMode(ZR5400Simulator::Bootloader);
        device.setFirmwareAfterUpdate(3, 0, 9);
        QVERIFY(start());
        DeviceWindow *window = connectAndWait(isPellar);
        QVERIFY(window);
        QCOMPARE(className(window->device()), appClass(isPellar));
        auto *page = window->findChild<VelkorRecoveryView *>();
        QVERIFY(page);
        QVERIFY(page->isVisible());
        QCOMPARE(page->windowTitle(), QStringLiteral("ZR5400Recovery"));
        auto *start = page->findChild<QToolButton *>(QStringLiteral("pb_startRecovery"));
        QVERIFY(start);
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(page->isWaiting());
        QVERIFY(backInTheConnectWindow());
        // Exactly the chunks of the build's own image went out.
        PelUpdate image;
        QVERIFY(image.fromFile(QLatin1String(family.recoveryImage)));
        QVERIFY(!image.getChunks().isEmpty());
        QCOMPARE(device.chunks(), image.getChunks());

        window = connectAndWait(isPellar);
        QVERIFY(window);
        QCOMPARE(className(window->device()), appClass(isPellar));
        QVERIFY(!window->findChild<VelkorRecoveryView *>());
        QVERIFY(QTest::qWaitFor([&] {
            return text(window->currentView(), "lbl_firmware") == QLatin1String("3.0.9");
        }, 20000));
    }

    // The demo modes of both families open their demo device without a
    // byte on either line.
    void demoModesSendNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("isPellar");
        QTest::newRow("6: ZR5400TQ") << int(VelkorM::DemoZR5400) << false;
        QTest::newRow("5: Pellar") << int(VelkorM::DemoPellar) << true;
    }
    void demoModesSendNothing()
    {
        QFETCH(int, mode);
        QFETCH(bool, isPellar);
        const Generation &family = generationOf(isPellar);
        QVERIFY(start());
        controller->toggleDemoActive(VelkorM::DEMOMODE(mode));
        controller->connectDevice(-1);
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() != nullptr; }, 15000));
        auto *window = qobject_cast<DeviceWindow *>(controller->deviceWindow());
        QVERIFY(window);
        QCOMPARE(className(window->device()), appClass(isPellar));
        QWidget *page = window->currentView();
        QCOMPARE(className(page), overviewClass(isPellar));
        QVERIFY(showsOverview(page));
        QCOMPARE(text(page, "lbl_hardware"), QLatin1String(family.demoHardwareName));
        QCOMPARE(text(page, "lbl_firmware"), QStringLiteral("%1.%2.%3")
                                                 .arg(family.demoMajor)
                                                 .arg(family.demoMinor)
                                                 .arg(family.demoPatch));
        // The buttons' pictures (the Pellar build's come from the Tarvo
        // plugin's resources, which the program holds) are all there.
        for (const char *name : {"pb_heliSetup", "pb_parameterSetup", "pb_backupRestore",
                                 "pb_firmwareUpdate"}) {
            auto *button = page->findChild<QToolButton *>(QLatin1String(name));
            QVERIFY2(button && !button->icon().pixmap(32).isNull(), name);
        }
        // The demo device was made on a port of its own: nothing it does
        // can reach either controller's line, which have heard nothing.
        auto *device = qobject_cast<VelkorDevice *>(window->device());
        QVERIFY(device && device->isDemo());
        QVERIFY(VelkorDevice::isDemoPort(device->port()));
        QVERIFY(zr5400->line().received().isEmpty());
        QVERIFY(pellar->line().received().isEmpty());
    }

    // With both plugins queued, a Tarvo controller is still found, running
    // or in its bootloader.
    void tarvoIsStillFound_data()
    {
        QTest::addColumn<bool>("bootloader");
        QTest::newRow("application") << false;
        QTest::newRow("bootloader") << true;
    }
    void tarvoIsStillFound()
    {
        QFETCH(bool, bootloader);
        QVERIFY(TarvoProgramTest::opensTarvo(bootloader));
    }
};

VELKOR_TEST_MAIN(TestZR5400Program)
#include "tst_zr5400program.moc"
