#include "tarvoprogramtest.h"
#include "tarvotestbench.h"

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvofblv50backuprestoreview.h>
#include <Tarvo/tarvoprotocol.h>

#include <TQCore/restorepoint.h>
#include <TQCore/restorepointlistmodel.h>
#include <TQWidgets/restorepointwidget_v2.h>
#include <TQWidgets/tqmessages.h>

#include <slowdisk.h>
#include <velkortest.h>

#include <QComboBox>
#include <QDir>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

RestorePoint point(const QString &name, const QString &description)
{
    RestorePoint p(RestorePoint::Tarvo_FBL, QStringLiteral("0011223344556677889900AA"), QStringLiteral("5.8.0"));
    p.setDeviceName(name);
    p.setDescription(description);
    p.addEntry(1000, 1);
    p.addEntry(1001, 2);
    return p;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A letter of the file's description changed in place, its size and
// times put back: nothing in its stamp but the change time says so.
bool alterKeepingSizeAndTimes(const QString &path, char from, char to)
{
    struct stat before {};
    if (::stat(QFile::encodeName(path).constData(), &before) != 0)
        return false;
    QByteArray bytes = readBytes(path);
    const int at = bytes.lastIndexOf(QByteArray("\0", 1) + from);
    if (at < 0)
        return false;
    bytes[at + 1] = to;
    if (!writeBytes(path, bytes))
        return false;
    const timespec times[2] = {before.st_atim, before.st_mtim};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// What the list shows, row by row: file, name and description.
QStringList rows(const QAbstractItemModel *model)
{
    const auto *points = static_cast<const RestorePointListModel *>(model);
    QStringList out;
    for (int row = 0; row < points->rowCount(); ++row) {
        const RestorePoint &p = points->sourceData(row);
        out << p.filename() + QLatin1Char('|') + p.deviceName() + QLatin1Char('|') + p.description();
    }
    return out;
}

// What the list must show: every valid point of the profile in the
// folder, in the list's order.
QStringList validPoints(const QString &directory)
{
    QList<RestorePoint> all = RestorePoint::loadAll(directory);
    std::sort(all.begin(), all.end(),
              [](const RestorePoint &a, const RestorePoint &b) { return a.filename() < b.filename(); });
    RestorePointListModel model;
    model.setSourceData(all, RestorePoint::Tarvo_FBL, QString(), QString());
    return rows(&model);
}

} // namespace

// The backup page's list of restore points as the user meets it: the
// program connects a simulated Tarvo controller, the user opens "Backup
// and Presets" and its restore-point step, while files of the storage
// folder change behind the program's back.
class TestTarvoBackupProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<TarvoSimulator> device;
    std::unique_ptr<VelkorM> controller;
    std::unique_ptr<TQMessages::Responder> programBoxes;
    std::unique_ptr<QTemporaryDir> storage;

    QString file(const QString &name) const { return QDir(storage->path()).filePath(name); }

    DeviceWindow *connect()
    {
        controller = TarvoProgramTest::start(device->portName());
        if (!controller)
            return nullptr;
        controller->changeStoragePath(storage->path());
        return TarvoProgramTest::connectLoaded(*controller, device->portName(), TarvoFblv50App::BackupRow);
    }

    // The overview's backup button, then the step with the restore points;
    // the panel once its list is read.
    static RestorePointWidgetV2 *openRestorePoints(DeviceWindow *window, bool waitForTheList = true)
    {
        auto *overview = window->findChild<TarvoFblv50_TarvoOverview *>();
        if (!overview)
            return nullptr;
        overview->findChild<QToolButton *>(QStringLiteral("pb_backupRestore"))->click();
        auto *page = qobject_cast<TarvoFblv50BackupRestoreView *>(window->currentView());
        if (!page)
            return nullptr;
        window->findChild<QPushButton *>(QStringLiteral("pb_nextStep"))->click();
        auto *panel = page->findChild<RestorePointWidgetV2 *>(QStringLiteral("rpWdgt_1"));
        if (!panel || !panel->isVisible())
            return nullptr;
        if (waitForTheList && !QTest::qWaitFor([panel] { return !panel->isReloading(); }, 20000))
            return nullptr;
        return panel;
    }

    static void goHome(DeviceWindow *window)
    {
        window->findChild<QPushButton *>(QStringLiteral("pb_home"))->click();
    }

    static QComboBox *list(RestorePointWidgetV2 *panel)
    {
        return panel->findChild<QComboBox *>(QStringLiteral("cb_restorePointList"));
    }

    // Selects the point "Beta" and does what the action's row says on it:
    // the page writes, rewrites or removes a file.
    static bool startFileWork(RestorePointWidgetV2 *panel, const QString &action)
    {
        const int row = list(panel)->findText(QStringLiteral("Beta"), Qt::MatchStartsWith);
        if (row < 0)
            return false;
        list(panel)->setCurrentIndex(row);
        if (action == QLatin1String("create")) {
            panel->findChild<QPushButton *>(QStringLiteral("pb_createRestorePoint"))->click();
        } else if (action == QLatin1String("delete")) {
            panel->findChild<QPushButton *>(QStringLiteral("pb_deleteRestorePoint"))->click();
        } else {
            auto *editor = panel->findChild<QPlainTextEdit *>(QStringLiteral("tedt_restorePointDescription"));
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("rewritten"));
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(panel, &leave);
        }
        return true;
    }

    // Whether the folder holds what the action's row leaves there.
    bool holdsTheOutcome(const QString &action) const
    {
        const QList<RestorePoint> all = RestorePoint::loadAll(storage->path());
        if (action == QLatin1String("create"))
            return all.size() == 4;
        if (action == QLatin1String("delete"))
            return all.size() == 2 && !QFile::exists(file("b.rsp"));
        return RestorePoint::loadFromFile(storage->path(), QStringLiteral("b.rsp")).description()
               == QLatin1String("rewritten");
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }
    void init()
    {
        device = std::make_unique<TarvoSimulator>();
        storage = std::make_unique<QTemporaryDir>();
        QVERIFY(storage->isValid());
        QVERIFY(point(QStringLiteral("Alpha"), QStringLiteral("first")).writeToFile(storage->path(), "a.rsp"));
        QVERIFY(point(QStringLiteral("Beta"), QStringLiteral("second")).writeToFile(storage->path(), "b.rsp"));
        QVERIFY(point(QStringLiteral("Gamma"), QStringLiteral("third")).writeToFile(storage->path(), "c.rsp"));
    }
    void cleanup()
    {
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        device.reset();
        storage.reset();
    }

    void listFollowsTheFolder_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("count");
        QTest::newRow("added") << "added" << 4;
        QTest::newRow("content changed") << "content changed" << 3;
        QTest::newRow("description changed") << "description changed" << 3;
        QTest::newRow("damaged") << "damaged" << 2;
        QTest::newRow("removed") << "removed" << 2;
        QTest::newRow("altered, size and times kept") << "altered, size and times kept" << 2;
    }

    void listFollowsTheFolder()
    {
        // Each time the page is opened it lists exactly the valid points the
        // folder holds then.
        QFETCH(QString, change);
        QFETCH(int, count);
        DeviceWindow *window = connect();
        QVERIFY(window);
        RestorePointWidgetV2 *panel = openRestorePoints(window);
        QVERIFY(panel);
        QCOMPARE(rows(list(panel)->model()), validPoints(storage->path()));
        QCOMPARE(list(panel)->count(), 3);
        goHome(window);

        if (change == QLatin1String("added")) {
            QVERIFY(point(QStringLiteral("Delta"), QStringLiteral("fourth")).writeToFile(storage->path(), "d.rsp"));
        } else if (change == QLatin1String("content changed")) {
            RestorePoint p = RestorePoint::loadFromFile(storage->path(), QStringLiteral("b.rsp"));
            p.addEntry(1002, 3);
            QVERIFY(p.save());
        } else if (change == QLatin1String("description changed")) {
            RestorePoint p = RestorePoint::loadFromFile(storage->path(), QStringLiteral("b.rsp"));
            p.setDescription(QStringLiteral("changed elsewhere"));
            QVERIFY(p.save());
        } else if (change == QLatin1String("damaged")) {
            QVERIFY(writeBytes(file("b.rsp"), readBytes(file("b.rsp")).left(50)));
        } else if (change == QLatin1String("removed")) {
            QVERIFY(QFile::remove(file("b.rsp")));
        } else {
            QVERIFY(alterKeepingSizeAndTimes(file("b.rsp"), 's', 'S'));
        }

        panel = openRestorePoints(window);
        QVERIFY(panel);
        QCOMPARE(rows(list(panel)->model()), validPoints(storage->path()));
        QCOMPARE(list(panel)->count(), count);
    }

    void pointAlteredSinceTheListIsNeverLoaded()
    {
        // The list shows a point; its file is then altered so that neither
        // its size nor its times tell. Loading it sends nothing to the
        // controller: the user is told, and the list no longer shows it.
        DeviceWindow *window = connect();
        QVERIFY(window);
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        QVERIFY(app);
        RestorePointWidgetV2 *panel = openRestorePoints(window);
        QVERIFY(panel);
        const int row = list(panel)->findText(QStringLiteral("Beta"), Qt::MatchStartsWith);
        QVERIFY(row >= 0);
        list(panel)->setCurrentIndex(row);
        QVERIFY(alterKeepingSizeAndTimes(file("b.rsp"), 's', 'S'));

        TQMessages::Responder user(QMessageBox::Yes);
        device->clearRequests();
        panel->findChild<QPushButton *>(QStringLiteral("pb_loadRestorePoint"))->click();
        QVERIFY(passBarrier(app));
        for (const TarvoSimulator::Request &request : beforeBarrier(*device))
            QVERIFY2(request.command != TarvoProtocol::CommandWriteValue, "a value was written");
        QCOMPARE(user.messages().size(), 1);
        QCOMPARE(user.messages().constFirst().icon, QMessageBox::Warning);
        QCOMPARE(user.messages().constFirst().title, QStringLiteral("Load RestorePoint"));
        QVERIFY(user.messages().constFirst().text.contains(QDir::toNativeSeparators(file("b.rsp"))));
        QVERIFY(QTest::qWaitFor([panel] { return !panel->isReloading() && list(panel)->count() == 2; }));
        QCOMPARE(rows(list(panel)->model()), validPoints(storage->path()));
    }

    void descriptionTooLongIsRefusedAsTooLong()
    {
        // The user pastes a text longer than a point can hold into the
        // description and leaves the panel: the save is refused for what it
        // is, and the point keeps its file as it was.
        DeviceWindow *window = connect();
        QVERIFY(window);
        RestorePointWidgetV2 *panel = openRestorePoints(window);
        QVERIFY(panel);
        const int row = list(panel)->findText(QStringLiteral("Beta"), Qt::MatchStartsWith);
        QVERIFY(row >= 0);
        list(panel)->setCurrentIndex(row);
        const QByteArray before = readBytes(file("b.rsp"));
        auto *editor = panel->findChild<QPlainTextEdit *>(QStringLiteral("tedt_restorePointDescription"));
        QVERIFY(editor);
        const int length = RestorePoint::MaxTextLength + 1;
        editor->selectAll();
        editor->insertPlainText(QString(length, QLatin1Char('x')));

        TQMessages::Responder user(QMessageBox::Yes);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(panel, &leave);
        QVERIFY(QTest::qWaitFor([&] { return user.messages().size() == 2 && !panel->isReloading(); }));
        QCOMPARE(user.messages().at(0).title, QStringLiteral("Confirmation"));
        const TQMessages::Message refusal = user.messages().at(1);
        QCOMPARE(refusal.icon, QMessageBox::Critical);
        QCOMPARE(refusal.title, QStringLiteral("Updating RestorePoint failed"));
        QCOMPARE(refusal.text, QStringLiteral("The description is too long: it has %1 characters, and a restore "
                                              "point holds at most %2. The restore point keeps its old "
                                              "description.")
                                   .arg(QLocale().toString(length), QLocale().toString(RestorePoint::MaxTextLength)));
        QCOMPARE(readBytes(file("b.rsp")), before);
        QCOMPARE(rows(list(panel)->model()), validPoints(storage->path()));
        QCOMPARE(editor->toPlainText(), QStringLiteral("second"));
    }

    void fileWorkOnASlowDiskKeepsTheWindowAnswering_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("create") << "create";
        QTest::newRow("description") << "description";
        QTest::newRow("delete") << "delete";
    }

    void fileWorkOnASlowDiskKeepsTheWindowAnswering()
    {
        // The disk takes its time to sync or remove the point's file: the
        // window keeps answering meanwhile (its timer fires, the line is
        // served), and the list shows the outcome once the disk is done.
        QFETCH(QString, action);
        DeviceWindow *window = connect();
        QVERIFY(window);
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        RestorePointWidgetV2 *panel = openRestorePoints(window);
        QVERIFY(panel);
        const QStringList before = rows(list(panel)->model());
        SlowDisk disk;
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, &ticker, [&ticks] { ++ticks; });
        ticker.start(5);
        TQMessages::Responder user(QMessageBox::Yes);
        QVERIFY(startFileWork(panel, action));
        QVERIFY(disk.waitUntilHeld());
        QVERIFY(!disk.heldTheWindow());
        const int held = ticks;
        QVERIFY(QTest::qWaitFor([&] { return ticks >= held + 10; }));
        QVERIFY(passBarrier(app));
        QVERIFY(disk.isHeld());
        QCOMPARE(rows(list(panel)->model()), before);

        disk.letGo();
        QVERIFY(QTest::qWaitFor([&] { return !panel->isReloading() && holdsTheOutcome(action); }));
        QCOMPARE(rows(list(panel)->model()), validPoints(storage->path()));
        // Only the question of a description or a deletion, no failure.
        QCOMPARE(user.messages().size(), action == QLatin1String("create") ? 0 : 1);
    }

    void fileWorkOutlivesItsWindow_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("pullLine");
        for (const char *action : {"create", "description", "delete"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, window closed").arg(QLatin1String(action))))
                << QString::fromLatin1(action) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, line pulled").arg(QLatin1String(action))))
                << QString::fromLatin1(action) << true;
        }
    }

    void fileWorkOutlivesItsWindow()
    {
        // The window closes, or the line goes, while the disk holds the
        // save: the page and its panel go at once, the save still completes
        // whole, and nothing of it reaches what has gone.
        QFETCH(QString, action);
        QFETCH(bool, pullLine);
        DeviceWindow *window = connect();
        QVERIFY(window);
        QPointer<RestorePointWidgetV2> panel = openRestorePoints(window);
        QVERIFY(panel);
        SlowDisk disk;
        TQMessages::Responder user(QMessageBox::Yes);
        QVERIFY(startFileWork(panel, action));
        QVERIFY(disk.waitUntilHeld());
        QVERIFY(!disk.heldTheWindow());
        if (pullLine)
            device->line().hangUp();
        else
            window->close();
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() == nullptr; }, 20000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(panel.isNull());
        QVERIFY(disk.isHeld());

        disk.letGo();
        QVERIFY(QTest::qWaitFor([&] { return disk.done() > 0 && holdsTheOutcome(action); }));
        // No stray file beside the points.
        QCOMPARE(QDir(storage->path()).entryList(QDir::Files | QDir::Hidden).size(),
                 RestorePoint::loadAll(storage->path()).size());
        QCOMPARE(user.messages().size(), action == QLatin1String("create") ? 0 : 1);
        QVERIFY(controller->connectWindow()->isVisible());
    }

    void deviceGoneWhileTheListIsRead_data()
    {
        QTest::addColumn<bool>("pullLine");
        QTest::newRow("window closed") << false;
        QTest::newRow("line pulled") << true;
    }

    void deviceGoneWhileTheListIsRead()
    {
        // The storage folder changes to one with many points, the user opens
        // the page, and the device and its pages go while the list is read.
        QFETCH(bool, pullLine);
        QTemporaryDir many;
        QVERIFY(point(QStringLiteral("Many"), QStringLiteral("one of many")).writeToFile(many.path(), "0.rsp"));
        for (int i = 1; i < 3000; ++i)
            QVERIFY(QFile::copy(many.filePath(QStringLiteral("0.rsp")), many.filePath(QStringLiteral("%1.rsp").arg(i))));
        DeviceWindow *window = connect();
        QVERIFY(window);
        QPointer<VelkorDevice> app = window->device();
        controller->changeStoragePath(many.path());
        QPointer<RestorePointWidgetV2> panel = openRestorePoints(window, false);
        QVERIFY(panel);
        QVERIFY(panel->isReloading());
        if (pullLine)
            device->line().hangUp();
        else
            window->close();
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() == nullptr && app.isNull(); }, 20000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(panel.isNull());
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        QCoreApplication::processEvents();
        QVERIFY(controller->connectWindow()->isVisible());
    }
};

VELKOR_TEST_MAIN(TestTarvoBackupProgram)
#include "tst_tarvobackupprogram.moc"
