#include <TQCore/restorepointfolder.h>
#include <TQCore/restorepointlistmodel.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <velkortest.h>

#include <algorithm>
#include <atomic>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

RestorePoint point(const QString &name, const QString &description = QString())
{
    RestorePoint p(RestorePoint::Tarvo_FBL, QStringLiteral("0011223344556677889900AA"), QStringLiteral("5.3.1"));
    p.setDeviceName(name);
    p.setDescription(description.isNull() ? QStringLiteral("about ") + name : description);
    p.addEntry(17, 42);
    return p;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a list shows of a point: its file, name and description.
QStringList shown(const QList<RestorePoint> &points)
{
    QStringList out;
    for (const RestorePoint &p : points)
        out << p.filename() + QLatin1Char(' ') + p.deviceName() + QLatin1Char(' ') + p.description();
    out.sort();
    return out;
}

bool readAndWait(RestorePointFolder &folder, const QString &directory)
{
    folder.read(directory);
    return QTest::qWaitFor([&folder] { return !folder.isReading(); });
}

// A list kept only from the folder's signals, as a panel keeps it.
class Mirror
{
public:
    explicit Mirror(RestorePointFolder &folder)
    {
        QObject::connect(&folder, &RestorePointFolder::pointsAdded, &m_model, [this](const QList<RestorePoint> &points) {
            m_model.addSourceData(points, RestorePoint::Tarvo_FBL, QString(), QString());
        });
        QObject::connect(&folder, &RestorePointFolder::pointsRemoved, &m_model,
                         [this](const QStringList &names) { m_model.removeSourceData(names); });
    }
    QList<RestorePoint> points() const
    {
        QList<RestorePoint> out;
        for (int row = 0; row < m_model.rowCount(); ++row)
            out << m_model.sourceData(row);
        return out;
    }

private:
    RestorePointListModel m_model;
};

} // namespace

class TestRestorePointFolder : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    QString file(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        for (const QString &name : QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                               | QDir::NoDotAndDotDot))
            QFile::remove(file(name));
        for (const char *name : {"a", "b", "c"})
            QVERIFY(point(QLatin1String(name)).writeToFile(m_dir.path(), QLatin1String(name) + QLatin1String(".rsp")));
    }

    void listsTheValidPointsAsSummaries()
    {
        // Beside the valid points: a damaged one, a valid point that is no
        // ".rsp", a hidden one, a FIFO nothing writes to and a link to it.
        QByteArray damaged = readBytes(file("c.rsp"));
        damaged[damaged.size() - 1] = char(damaged.at(damaged.size() - 1) ^ 1);
        QVERIFY(writeBytes(file("d.rsp"), damaged));
        QVERIFY(point("text").writeToFile(m_dir.path(), QStringLiteral("e.txt")));
        QVERIFY(point("hidden").writeToFile(m_dir.path(), QStringLiteral(".f.rsp")));
        QCOMPARE(::mkfifo(QFile::encodeName(file("g.rsp")).constData(), 0600), 0);
        QVERIFY(QFile::link(file("g.rsp"), file("h.rsp")));

        RestorePointFolder folder;
        QSignalSpy finished(&folder, &RestorePointFolder::readFinished);
        QVERIFY(readAndWait(folder, m_dir.path()));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(folder.directory(), m_dir.path());
        const QList<RestorePoint> points = folder.points();
        QCOMPARE(shown(points), shown(RestorePoint::loadAll(m_dir.path())));
        QCOMPARE(points.size(), 3);
        QCOMPARE(points.first().filename(), QStringLiteral("a.rsp"));
        for (const RestorePoint &p : points) {
            QVERIFY(p.isSummary());
            QVERIFY(p.entries()->isEmpty());
            QCOMPARE(p.path(), m_dir.path());
        }
    }

    void followsTheFolder_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("count");
        QTest::newRow("added") << "added" << 4;
        QTest::newRow("description rewritten") << "description rewritten" << 3;
        QTest::newRow("entries rewritten") << "entries rewritten" << 3;
        QTest::newRow("damaged") << "damaged" << 2;
        QTest::newRow("removed") << "removed" << 2;
        QTest::newRow("altered, size and modification time kept") << "altered, size and modification time kept" << 2;
        QTest::newRow("emptied") << "emptied" << 2;
        QTest::newRow("replaced by a FIFO") << "replaced by a FIFO" << 2;
        QTest::newRow("renamed") << "renamed" << 3;
    }

    void followsTheFolder()
    {
        // Changed behind the folder's back between two reads: the points
        // and a list kept from the signals alone both hold exactly what the
        // files hold now.
        QFETCH(QString, change);
        QFETCH(int, count);
        RestorePointFolder folder;
        Mirror mirror(folder);
        QVERIFY(readAndWait(folder, m_dir.path()));
        QCOMPARE(shown(mirror.points()), shown(RestorePoint::loadAll(m_dir.path())));

        const QString b = file("b.rsp");
        if (change == QLatin1String("added")) {
            QVERIFY(point("d").writeToFile(m_dir.path(), QStringLiteral("d.rsp")));
        } else if (change == QLatin1String("description rewritten")) {
            QVERIFY(point("b", QStringLiteral("rewritten")).writeToFile(m_dir.path(), QStringLiteral("b.rsp")));
        } else if (change == QLatin1String("entries rewritten")) {
            RestorePoint p = RestorePoint::loadFromFile(m_dir.path(), QStringLiteral("b.rsp"));
            p.addEntry(18, 1);
            QVERIFY(p.save());
        } else if (change == QLatin1String("damaged")) {
            QVERIFY(writeBytes(b, readBytes(b).left(40)));
        } else if (change == QLatin1String("removed")) {
            QVERIFY(QFile::remove(b));
        } else if (change == QLatin1String("altered, size and modification time kept")) {
            struct stat before {};
            QCOMPARE(::stat(QFile::encodeName(b).constData(), &before), 0);
            QByteArray bytes = readBytes(b);
            const int at = bytes.lastIndexOf(QByteArray("\0a\0b\0o\0u\0t", 10));
            QVERIFY(at > 0);
            bytes[at + 1] = 'A';
            QVERIFY(writeBytes(b, bytes));
            const timespec times[2] = {before.st_atim, before.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(b).constData(), times, 0), 0);
        } else if (change == QLatin1String("emptied")) {
            QVERIFY(writeBytes(b, QByteArray()));
        } else if (change == QLatin1String("replaced by a FIFO")) {
            QVERIFY(QFile::remove(b));
            QCOMPARE(::mkfifo(QFile::encodeName(b).constData(), 0600), 0);
        } else {
            QVERIFY(QFile::rename(b, file("z.rsp")));
        }
        QVERIFY(readAndWait(folder, m_dir.path()));
        const QStringList expected = shown(RestorePoint::loadAll(m_dir.path()));
        QCOMPARE(shown(folder.points()), expected);
        QCOMPARE(shown(mirror.points()), expected);
        QCOMPARE(expected.size(), count);
    }

    void unchangedFilesAreKept()
    {
        RestorePointFolder folder;
        QVERIFY(readAndWait(folder, m_dir.path()));
        QSignalSpy added(&folder, &RestorePointFolder::pointsAdded);
        QSignalSpy removed(&folder, &RestorePointFolder::pointsRemoved);
        QVERIFY(readAndWait(folder, m_dir.path()));
        QCOMPARE(added.count(), 0);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(folder.points().size(), 3);

        // Forgotten, a file is read again at the next read, its point
        // replaced.
        folder.forget(QStringLiteral("b.rsp"));
        QVERIFY(readAndWait(folder, m_dir.path()));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().toStringList(), QStringList{"b.rsp"});
        QCOMPARE(added.count(), 1);
        QCOMPARE(shown(added.first().first().value<QList<RestorePoint>>()), shown({folder.points().at(1)}));
    }

    void anotherFolderForgetsTheFirst()
    {
        QTemporaryDir other;
        QVERIFY(point("x").writeToFile(other.path(), QStringLiteral("x.rsp")));
        RestorePointFolder folder;
        Mirror mirror(folder);
        QVERIFY(readAndWait(folder, m_dir.path()));
        QVERIFY(readAndWait(folder, other.path()));
        QCOMPARE(shown(folder.points()), shown(RestorePoint::loadAll(other.path())));
        QCOMPARE(shown(mirror.points()), shown(RestorePoint::loadAll(other.path())));
        // A folder that is not there has no points.
        QVERIFY(readAndWait(folder, other.filePath(QStringLiteral("missing"))));
        QVERIFY(folder.points().isEmpty());
        QVERIFY(mirror.points().isEmpty());
    }

    void abandonedReadDeliversNothing_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("another read") << false;
        QTest::newRow("folder deleted") << true;
    }

    void abandonedReadDeliversNothing()
    {
        // Abandoned at once and after its first batch: the worker ends on
        // its own, and nothing it found arrives later.
        QFETCH(bool, deleted);
        for (int i = 0; i < 400; ++i)
            QVERIFY(point(QStringLiteral("p%1").arg(i)).writeToFile(m_dir.path(), QStringLiteral("p%1.rsp").arg(i)));
        QTemporaryDir empty;
        for (int round = 0; round < 2; ++round) {
            auto folder = std::make_unique<RestorePointFolder>();
            Mirror mirror(*folder);
            QSignalSpy added(folder.get(), &RestorePointFolder::pointsAdded);
            folder->read(m_dir.path());
            QVERIFY(folder->isReading());
            if (round == 1)
                QVERIFY(QTest::qWaitFor([&] { return added.count() > 0; }));
            if (deleted) {
                folder.reset();
            } else {
                folder->read(empty.path());
                added.clear();
            }
            QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            if (!deleted) {
                QVERIFY(QTest::qWaitFor([&] { return !folder->isReading(); }));
                QCOMPARE(added.count(), 0);
                QVERIFY(folder->points().isEmpty());
                QVERIFY(mirror.points().isEmpty());
            }
        }
    }

    void readAbandonedBeforeItsBatchesAreTakenIsReadAgain_data()
    {
        QTest::addColumn<bool>("anotherRead");
        QTest::newRow("stopped") << false;
        QTest::newRow("another read") << true;
    }

    void readAbandonedBeforeItsBatchesAreTakenIsReadAgain()
    {
        // The folder's thread has read everything and handed it over, but
        // the window has not taken it yet when the read is given up: the
        // next read brings all of it, the new points and the one gone.
        QFETCH(bool, anotherRead);
        RestorePointFolder folder;
        Mirror mirror(folder);
        QVERIFY(readAndWait(folder, m_dir.path()));
        for (int i = 0; i < 300; ++i)
            QVERIFY(point(QStringLiteral("p%1").arg(i)).writeToFile(m_dir.path(), QStringLiteral("p%1.rsp").arg(i)));
        QVERIFY(QFile::remove(file("b.rsp")));
        folder.read(m_dir.path());
        // Work asked after the read runs once the read is done; the window
        // takes nothing meanwhile.
        std::atomic<bool> readDone{false};
        folder.run(&folder, [&readDone] { return readDone = true; }, [](bool) {});
        for (int i = 0; i < 30000 && !readDone; ++i)
            QThread::msleep(1);
        QVERIFY(readDone);
        if (anotherRead)
            QVERIFY(readAndWait(folder, m_dir.path()));
        else
            folder.stop();
        QVERIFY(readAndWait(folder, m_dir.path()));
        const QStringList expected = shown(RestorePoint::loadAll(m_dir.path()));
        QCOMPARE(expected.size(), 302);
        QCOMPARE(shown(folder.points()), expected);
        QCOMPARE(shown(mirror.points()), expected);
    }

    void readsAndWorkTakeTurnsOnTheFolderThread()
    {
        // One thread of the folder's own, neither the window's nor one of
        // the global pool's: work asked after a read finds it done, and the
        // next work runs on the same thread.
        RestorePointFolder folder;
        RestorePointFolder another;
        QStringList order;
        connect(&folder, &RestorePointFolder::readFinished, this, [&order] { order << QStringLiteral("read"); });
        const auto thread = [] { return QThread::currentThread(); };
        QThread *first = nullptr;
        QThread *second = nullptr;
        QThread *other = nullptr;
        folder.read(m_dir.path());
        folder.run(this, thread, [&](QThread *ran) {
            first = ran;
            order << QStringLiteral("work");
        });
        folder.run(this, thread, [&](QThread *ran) { second = ran; });
        another.run(this, thread, [&](QThread *ran) { other = ran; });
        QVERIFY(folder.isWorking());
        QVERIFY(QTest::qWaitFor([&] { return first && second && other && !folder.isWorking(); }));
        QCOMPARE(order, (QStringList{"read", "work"}));
        QCOMPARE(second, first);
        QVERIFY(first != QThread::currentThread());
        QVERIFY(other != first);
        QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
    }

    void workRunsToItsEndWhenTheFolderGoes()
    {
        // The folder (its panel, its page) goes while a save waits: the save
        // completes, nothing waits for it, and its result goes nowhere.
        auto folder = std::make_unique<RestorePointFolder>();
        QObject context;
        std::atomic<bool> started{false};
        std::atomic<bool> release{false};
        bool delivered = false;
        const QString target = file("late.rsp");
        RestorePoint late = point("late");
        folder->run(
            &context,
            [&started, &release, late, target]() mutable {
                started = true;
                while (!release)
                    QThread::msleep(1);
                return late.exportToFile(target);
            },
            [&delivered](bool) { delivered = true; });
        QVERIFY(QTest::qWaitFor([&] { return bool(started); }));
        folder.reset();
        release = true;
        QVERIFY(QTest::qWaitFor([&] { return RestorePoint::importFromFile(target).isValid(); }));
        QCoreApplication::processEvents();
        QVERIFY(!delivered);
    }
};

VELKOR_TEST_MAIN(TestRestorePointFolder)
#include "tst_restorepointfolder.moc"
