#include <TQCore/restorepointfolder.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFutureInterface>
#include <QFutureWatcher>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QThreadPool>
#include <QVector>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// What tells a changed file from one that is as it was read. A write moves
// the change time, which no program sets back, and a file saved anew (the
// writer renames a fresh file over the old one) is another inode: a file
// altered in any way the system sees never keeps its stamp.
struct FileStamp
{
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;

    bool operator==(const FileStamp &other) const
    {
        return size == other.size && modifiedNs == other.modifiedNs && changedNs == other.changedNs
               && inode == other.inode && device == other.device;
    }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};

// The stamp of path when it is a regular file (through a link, as the
// reader opens it).
bool stampOf(const QString &path, FileStamp *stamp)
{
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    stamp->size = qint64(info.st_size);
    stamp->modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp->changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    stamp->inode = quint64(info.st_ino);
    stamp->device = quint64(info.st_dev);
#else
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    stamp->size = info.size();
    stamp->modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    stamp->changedNs = info.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
#endif
    return true;
}

struct Found
{
    QString fileName;
    FileStamp stamp;
    // Invalid when the file holds no valid point.
    RestorePoint point;
};

// What a worker hands the calling thread, under its mutex.
struct Channel
{
    QMutex mutex;
    QStringList gone;
    QVector<Found> found;
    // At the end: the stamp of every file seen, which replaces the known
    // ones whole (the calling thread never changes the worker's copy).
    QHash<QString, FileStamp> stamps;
};

// A batch goes out at least this often, and at this size, while files are
// read, so that the list fills in steps the window takes without a stall.
constexpr int BatchMs = 10;
constexpr int BatchFiles = 256;

// In the pool: lists directory, reads what known does not hold as it is,
// and reports a result for each batch put in the channel. Reads only its
// arguments; a cancelled future ends it at the next file.
void readFolder(QFutureInterface<int> future, const std::shared_ptr<Channel> &channel, const QString &directory,
                const QHash<QString, FileStamp> &known)
{
    int batches = 0;
    const QDir dir(directory);
    const QStringList names = dir.exists() ? dir.entryList({QStringLiteral("*.rsp")}, QDir::Files, QDir::Unsorted)
                                           : QStringList();
    QHash<QString, FileStamp> seen;
    seen.reserve(names.size());
    QStringList toRead;
    for (const QString &name : names) {
        if (future.isCanceled())
            break;
        FileStamp stamp;
        if (!stampOf(dir.filePath(name), &stamp))
            continue;
        seen.insert(name, stamp);
        if (known.value(name) != stamp)
            toRead << name;
    }
    QStringList gone;
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        if (!seen.contains(it.key()))
            gone << it.key();
    }
    if (future.isCanceled()) {
        future.reportFinished();
        return;
    }
    if (!gone.isEmpty()) {
        {
            const QMutexLocker lock(&channel->mutex);
            channel->gone = gone;
        }
        future.reportResult(batches, batches);
        ++batches;
    }

    QVector<Found> found;
    QElapsedTimer clock;
    clock.start();
    const auto hand = [&] {
        if (found.isEmpty())
            return;
        {
            // Swapped when the calling thread has taken the last batch, as it
            // mostly has: a point's copy is an object of its own.
            const QMutexLocker lock(&channel->mutex);
            if (channel->found.isEmpty())
                channel->found.swap(found);
            else
                channel->found += found;
        }
        found.clear();
        future.reportResult(batches, batches);
        ++batches;
        clock.restart();
    };
    for (const QString &name : qAsConst(toRead)) {
        if (future.isCanceled())
            break;
        found.append({name, seen.value(name), RestorePoint::loadSummaryFromFile(directory, name)});
        if (clock.elapsed() >= BatchMs || found.size() >= BatchFiles)
            hand();
    }
    if (!future.isCanceled()) {
        hand();
        const QMutexLocker lock(&channel->mutex);
        channel->stamps.swap(seen);
    }
    future.reportFinished();
}

} // namespace

class RestorePointFolderPrivate
{
public:
    QString directory;
    // Every file seen, valid or not, with its stamp when read, as the last
    // read that ended saw them; shared with the worker of a read, which only
    // reads it.
    QHash<QString, FileStamp> stamps;
    // The valid points by file name.
    QMap<QString, RestorePoint> points;

    std::shared_ptr<Channel> channel;
    QFutureInterface<int> future;
    QFutureWatcher<int> *watcher = nullptr;
};

RestorePointFolder::RestorePointFolder(QObject *parent) : QObject(parent), d(new RestorePointFolderPrivate) {}

RestorePointFolder::~RestorePointFolder()
{
    stop();
    delete d;
}

QString RestorePointFolder::directory() const
{
    return d->directory;
}

QList<RestorePoint> RestorePointFolder::points() const
{
    return d->points.values();
}

bool RestorePointFolder::isReading() const
{
    return d->watcher != nullptr;
}

void RestorePointFolder::read(const QString &directory)
{
    stop();
    if (directory != d->directory) {
        const QStringList removed = d->points.keys();
        d->points.clear();
        d->stamps.clear();
        d->directory = directory;
        if (!removed.isEmpty())
            emit pointsRemoved(removed);
    }
    d->channel = std::make_shared<Channel>();
    d->future = QFutureInterface<int>();
    d->future.reportStarted();
    d->watcher = new QFutureWatcher<int>(this);
    connect(d->watcher, &QFutureWatcher<int>::resultsReadyAt, this, &RestorePointFolder::takeBatches);
    connect(d->watcher, &QFutureWatcher<int>::finished, this, &RestorePointFolder::finishRead);
    d->watcher->setFuture(d->future.future());
    QThreadPool::globalInstance()->start(
        [future = d->future, channel = d->channel, directory = d->directory, known = d->stamps]() {
            readFolder(future, channel, directory, known);
        });
}

void RestorePointFolder::stop()
{
    if (!d->watcher)
        return;
    // The worker may be anywhere in its folder: it sees the cancel at its
    // next file, and what it hands over then goes nowhere.
    d->future.cancel();
    d->watcher->disconnect(this);
    // Later: stop() may be called from a slot its signals reached.
    d->watcher->deleteLater();
    d->watcher = nullptr;
    d->channel.reset();
}

void RestorePointFolder::forget(const QString &fileName)
{
    // A read under way has the file's stamp and would keep it.
    stop();
    auto it = d->stamps.find(fileName);
    if (it != d->stamps.end())
        *it = FileStamp();
}

void RestorePointFolder::takeBatches()
{
    if (!d->channel)
        return;
    QStringList gone;
    QVector<Found> found;
    {
        const QMutexLocker lock(&d->channel->mutex);
        gone.swap(d->channel->gone);
        found.swap(d->channel->found);
    }
    // The stamps follow at the end of the read: a read abandoned before
    // reads these files again, and finds the points here then.
    QStringList removed;
    QList<RestorePoint> added;
    for (const QString &name : qAsConst(gone)) {
        if (d->points.remove(name) > 0)
            removed << name;
    }
    for (const Found &file : qAsConst(found)) {
        if (d->points.remove(file.fileName) > 0)
            removed << file.fileName;
        if (file.point.isValid()) {
            d->points.insert(file.fileName, file.point);
            added << file.point;
        }
    }
    if (!removed.isEmpty())
        emit pointsRemoved(removed);
    if (!added.isEmpty())
        emit pointsAdded(added);
}

void RestorePointFolder::finishRead()
{
    takeBatches();
    // A slot of the signals above may have started another read.
    if (!d->watcher || !d->watcher->isFinished())
        return;
    {
        const QMutexLocker lock(&d->channel->mutex);
        d->stamps.swap(d->channel->stamps);
    }
    d->watcher->disconnect(this);
    d->watcher->deleteLater();
    d->watcher = nullptr;
    d->channel.reset();
    emit readFinished();
}
