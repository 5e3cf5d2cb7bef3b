#include "tarvoprogramtest.h"
#include "tarvotestbench.h"

#include "connectwindow.h"

#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvofblv57app.h>
#include <Tarvo/tarvofblv50backuprestoreview.h>
#include <Tarvo/tarvooverview.h>

#include <TQCom/tqcomport.h>

#include <TQCore/cortexserial.h>

#include <Velkor/virtualeep.h>

#include <TQCore/restorepoint.h>

#include <filesizelimit.h>
#include <velkortest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <memory>

#include <sys/stat.h>

// The simulated controller found and shown by the program itself: its
// controller, orchestrator, connect window and device windows, with every
// plugin of the build queued as the program queues them.
class TestTarvoProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<TarvoSimulator> device;
    std::unique_ptr<VelkorM> controller;
    std::unique_ptr<TQMessages::Responder> programBoxes;

    bool start()
    {
        controller = TarvoProgramTest::start(device->portName());
        return controller != nullptr;
    }
    DeviceWindow *connectAndWait()
    {
        // A window that does not come is a null the caller checks.
        return TarvoProgramTest::connectAndWait(*controller, device->portName());
    }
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
    void init() { device = std::make_unique<TarvoSimulator>(); }
    void cleanup()
    {
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        device.reset();
    }

    void connectShowsOverviewAndPulledLineReturns()
    {
        device->setFirmware(5, 8, 0);
        device->setStatusRecord(QByteArray::fromHex("2000320014"));
        QVERIFY(start());
        DeviceWindow *window = connectAndWait();
        QVERIFY(window);
        QVERIFY(qobject_cast<TarvoFblv57App *>(window->device()));
        auto *page = window->findChild<TarvoFblv50_TarvoOverview *>();
        QVERIFY(page);
        QVERIFY(QTest::qWaitFor([&] {
            return page->loadedCount() == 180
                   && page->currentPage() == TarvoFblv50_TarvoOverview::OverviewPage;
        }, 10000));
        QCOMPARE(text(page, "lbl_hardware"), QStringLiteral("TARVO"));
        QCOMPARE(text(page, "lbl_firmware"), QStringLiteral("5.8.0"));
        QCOMPARE(text(page, "lbl_serial"),
                 CortexSerial(device->uniqueId(), false).toString(true, false));
        QVERIFY(QTest::qWaitFor([&] { return text(page, "lbl_gyroGain") == "50 HL"; }));
        QCOMPARE(text(page, "lbl_attitudeGain"), QStringLiteral("20"));
        QVERIFY(!controller->connectWindow()->isVisible());

        device->line().hangUp();
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() == nullptr; }, 10000));
        QVERIFY(controller->connectWindow()->isVisible());
    }

    void pulledLineWhileWritingAPresetIsReported()
    {
        // The user loads a preset on the backup page; after 20 values the
        // cable comes out. The page says how many values the controller
        // confirmed before the program returns to the connect window.
        QVERIFY(start());
        DeviceWindow *window = connectAndWait();
        QVERIFY(window);
        QPointer<TarvoFblv50App> app = qobject_cast<TarvoFblv50App *>(window->device());
        QVERIFY(app);
        auto *overview = window->findChild<TarvoFblv50_TarvoOverview *>();
        QVERIFY(overview);
        QVERIFY(QTest::qWaitFor([&] {
            return overview->currentPage() == TarvoFblv50_TarvoOverview::OverviewPage
                   && app->isMenuAccessible(TarvoFblv50App::BackupRow);
        }, 15000));
        overview->findChild<QToolButton *>(QStringLiteral("pb_backupRestore"))->click();
        auto *page = qobject_cast<TarvoFblv50BackupRestoreView *>(window->currentView());
        QVERIFY(page);
        QVERIFY(QTest::qWaitFor([&] {
            for (quint16 id : page->extraIds()) {
                if (!app->parameterImage()->contains(id))
                    return false;
            }
            return true;
        }, 15000));
        device->setHangUpAfterWrites(20);
        DeviceEvents events(app);
        // The user reads the warning for a while: the line's further
        // failures come meanwhile, and the page and its box must outlive
        // them.
        MessageBoxCatcher boxes;
        boxes.setReadingTime(2000);
        page->findChild<QPushButton *>(QStringLiteral("pb_loadPreset"))->click();
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() == nullptr; }, 20000));
        QVERIFY(controller->connectWindow()->isVisible());
        QCOMPARE(events.events, QStringList({"write failed", "disconnected"}));
        QVERIFY(!boxes.messages.isEmpty());
        const MessageBoxCatcher::Message warning = boxes.messages.constLast();
        QCOMPARE(warning.title, QStringLiteral("Writing settings failed"));
        QVERIFY2(warning.text.contains(QStringLiteral("confirmed 20 of ")), qPrintable(warning.text));
        QVERIFY2(warning.text.contains(QStringLiteral("before the transfer failed")),
                 qPrintable(warning.text));
    }

    void backupPageSurvivesOddFilesAndReportsAFullDisk()
    {
        // The storage folder holds one point, a sparse file of 2 GiB whose
        // serial claims 2 GiB, and a link to a FIFO nothing writes to: the
        // connect (which lists the folder) neither crashes nor hangs, and the
        // page lists the one point. Then the disk fills up while the user
        // creates a point.
        QTemporaryDir storage;
        QTemporaryDir elsewhere;
        RestorePoint stored(RestorePoint::Tarvo_FBL, QStringLiteral("0011223344556677889900AA"),
                            QStringLiteral("5.8.0"));
        stored.setDeviceName(QStringLiteral("Stored"));
        stored.addEntry(1000, 1);
        QVERIFY(stored.writeToFile(storage.path(), QStringLiteral("good.rsp")));
        QFile good(QDir(storage.path()).filePath(QStringLiteral("good.rsp")));
        QVERIFY(good.open(QIODevice::ReadOnly));
        // Magic, version 1.2 and profile, then the serial's length.
        const QByteArray header = good.read(36) + QByteArray::fromHex("7FFFFFFE");
        QFile junk(QDir(storage.path()).filePath(QStringLiteral("junk.rsp")));
        QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write(header) == header.size());
        QVERIFY(junk.resize(qint64(0x80001000)));
        junk.close();
        const QString fifo = QDir(elsewhere.path()).filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, QDir(storage.path()).filePath(QStringLiteral("pipe.rsp"))));
        const QStringList files = QDir(storage.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                 | QDir::NoDotAndDotDot);

        QVERIFY(start());
        controller->changeStoragePath(storage.path());
        DeviceWindow *window =
            TarvoProgramTest::connectLoaded(*controller, device->portName(), TarvoFblv50App::BackupRow);
        QVERIFY(window);
        window->findChild<TarvoFblv50_TarvoOverview *>()
            ->findChild<QToolButton *>(QStringLiteral("pb_backupRestore"))
            ->click();
        auto *page = qobject_cast<TarvoFblv50BackupRestoreView *>(window->currentView());
        QVERIFY(page);
        auto *list = page->findChild<QComboBox *>(QStringLiteral("cb_restorePointList"));
        QVERIFY(QTest::qWaitFor([&] { return list->count() == 1; }));
        QVERIFY(list->itemText(0).startsWith(QLatin1String("Stored ")));

        // The point is written when the box is not yet up; the user reads
        // the box with room on the disk again.
        auto fullDisk = std::make_unique<FileSizeLimit>(64);
        QVERIFY(fullDisk->isActive());
        TQMessages::Responder user([&](const TQMessages::Message &) {
            fullDisk.reset();
            return QMessageBox::Ok;
        });
        page->findChild<QPushButton *>(QStringLiteral("pb_createRestorePoint"))->click();
        // The save runs off the window's thread; the disk stays full until
        // the user hears of it.
        QVERIFY(QTest::qWaitFor([&] { return !user.texts().isEmpty(); }));
        fullDisk.reset();
        QCOMPARE(user.texts(),
                 QStringList{QStringLiteral("Creating RestorePoint failed|Make sure the VelkorM app has write privileges!")});
        QCOMPARE(user.messages().constFirst().icon, QMessageBox::Critical);
        QCOMPARE(QDir(storage.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 files);
        QCOMPARE(list->count(), 1);
    }

    void bootloaderDeviceOpensInRecovery()
    {
        device->setMode(TarvoSimulator::Bootloader);
        QVERIFY(start());
        DeviceWindow *window = connectAndWait();
        QVERIFY(window);
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        QVERIFY(app);
        QVERIFY(app->isRecovery());
        QVERIFY(QTest::qWaitFor([&] { return app->state() == VelkorDevice::Connected; }));
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        app->updateFirmware(TarvoTestBench::updateFile(2, 3));
        QVERIFY(QTest::qWaitFor([&] {
            return !progress.isEmpty() && progress.constLast().at(0).toInt() == 100;
        }, 10000));
        QCOMPARE(device->chunks().size(), 3);
    }

    void unsupportedFirmwareOpensUpdateOnly()
    {
        device->setFirmware(6, 0, 0);
        QVERIFY(start());
        DeviceWindow *window = connectAndWait();
        QVERIFY(window);
        QVERIFY(qobject_cast<DeviceUnknown *>(window->device()));
        auto *page = window->findChild<TarvoOverview *>();
        QVERIFY(page);
        QVERIFY(QTest::qWaitFor([&] { return text(page, "lbl_firmware") == "6.0.0"; }));
        QVERIFY(page->findChild<QLabel *>(QStringLiteral("unsupportedFirmware"))->isVisible());
    }

    void demoDevice()
    {
        QVERIFY(start());
        controller->toggleDemoActive(VelkorM::DemoTarvo);
        controller->connectDevice(-1);
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() != nullptr; }, 15000));
        auto *window = qobject_cast<DeviceWindow *>(controller->deviceWindow());
        QVERIFY(window);
        QVERIFY(qobject_cast<TarvoFblv57App *>(window->device()));
        auto *page = window->findChild<TarvoFblv50_TarvoOverview *>();
        QVERIFY(page);
        QCOMPARE(text(page, "lbl_firmware"), QStringLiteral("5.8.2"));
        QCOMPARE(text(page, "lbl_features"),
                 QStringLiteral("Rescue, Bankswitch, Telemetry, Tailmotor"));
    }
};

VELKOR_TEST_MAIN(TestTarvoProgram)
#include "tst_tarvoprogram.moc"
