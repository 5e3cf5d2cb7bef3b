#include <TQCore/restorepointfolder.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include <cstring>
#include <deque>
#include <memory>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QDirIterator>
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

#ifdef Q_OS_UNIX
FileStamp stampOf(const struct stat &info)
{
    FileStamp stamp;
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    stamp.inode = quint64(info.st_ino);
    stamp.device = quint64(info.st_dev);
    return stamp;
}
#endif

// The files a list holds, as RestorePoint::loadAll lists them (the name
// filter "*.rsp" in any case, no hidden files, files and links to them),
// each with its stamp when it is a regular file (through a link, as the
// reader opens it), handed to take one at a time: the folder is never
// listed whole into memory, which for tens of thousands of files would be
// tens of megabytes every read asks for again. False when take wants no
// more.
template <typename Take>
bool listFiles(const QString &directory, Take take)
{
#ifdef Q_OS_UNIX
    DIR *dir = ::opendir(QFile::encodeName(directory).constData());
    if (!dir)
        return true;
    bool more = true;
    while (more) {
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        const char *name = entry->d_name;
        const size_t length = std::strlen(name);
        if (name[0] == '.' || length < 4 || qstrnicmp(name + length - 4, ".rsp", 4) != 0)
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(dir), name, &info, 0) != 0 || !S_ISREG(info.st_mode))
            continue;
        more = take(QFile::decodeName(name), stampOf(info));
    }
    ::closedir(dir);
    return more;
#else
    QDirIterator it(directory, {QStringLiteral("*.rsp")}, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!info.isFile())
            continue;
        FileStamp stamp;
        stamp.size = info.size();
        stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
        stamp.changedNs = info.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
        if (!take(it.fileName(), stamp))
            return false;
    }
    return true;
#endif
}

// A file the folder's thread knows: its stamp when its point was handed
// over (none yet: read it), and the read that last found it listed.
struct KnownFile
{
    FileStamp stamp;
    quint32 seen = 0;
};

// The folder's thread's own: only the jobs on that thread touch it, so it
// needs no lock, and it is the one table of stamps there is.
struct ReaderState
{
    QString directory;
    QHash<QString, KnownFile> files;
    quint32 reads = 0;

    // What a read found but did not hand over is read again, and a file
    // whose going was not heard of is reported gone again.
    void unheard(const QString &folder, const QStringList &read, const QStringList &gone)
    {
        if (folder != directory)
            return;
        for (const QString &name : read) {
            auto it = files.find(name);
            if (it != files.end())
                it->stamp = FileStamp();
        }
        for (const QString &name : gone) {
            if (!files.contains(name))
                files.insert(name, KnownFile());
        }
    }
};

struct Found
{
    QString fileName;
    // Invalid when the file holds no valid point.
    RestorePoint point;
};

// What a read hands the calling thread, under its mutex. Once the calling
// thread has given the read up, nothing more is put in, and what is left
// in it was never heard of.
struct Channel
{
    QMutex mutex;
    bool abandoned = false;
    QStringList gone;
    QVector<Found> found;
};

// A batch goes out at least this often, and at this size, while files are
// read, so that the list fills in steps the window takes without a stall.
constexpr int BatchMs = 10;
constexpr int BatchFiles = 256;

// On the folder's thread: lists directory, reads what the state does not
// hold as it is, and reports a result for each batch put in the channel.
// The state learns a file's stamp, or loses a file gone, only as it is
// handed over: a read abandoned before leaves the rest to the next one. A
// cancelled future ends it at the next file.
void readFolder(QFutureInterface<int> future, const std::shared_ptr<Channel> &channel, ReaderState *state,
                const QString &directory)
{
    if (future.isCanceled()) {
        future.reportFinished();
        return;
    }
    if (state->directory != directory) {
        state->files.clear();
        state->directory = directory;
    }
    const quint32 read = ++state->reads;
    int batches = 0;
    struct ToRead
    {
        QString name;
        FileStamp stamp;
    };
    std::vector<ToRead> toRead;
    const bool listed = listFiles(directory, [&](const QString &name, const FileStamp &stamp) {
        if (future.isCanceled())
            return false;
        auto it = state->files.find(name);
        if (it == state->files.end())
            it = state->files.insert(name, KnownFile());
        it->seen = read;
        // The table's own name: the point and its list share it.
        if (it->stamp != stamp)
            toRead.push_back({it.key(), stamp});
        return true;
    });
    if (!listed) {
        future.reportFinished();
        return;
    }
    QStringList gone;
    for (auto it = state->files.cbegin(); it != state->files.cend(); ++it) {
        if (it->seen != read)
            gone << it.key();
    }
    if (!gone.isEmpty()) {
        bool handed = false;
        {
            const QMutexLocker lock(&channel->mutex);
            if (!channel->abandoned) {
                channel->gone = gone;
                handed = true;
            }
        }
        if (handed) {
            for (const QString &name : qAsConst(gone))
                state->files.remove(name);
            future.reportResult(batches, batches);
            ++batches;
        }
    }

    QVector<Found> found;
    std::vector<const ToRead *> foundFiles;
    QElapsedTimer clock;
    clock.start();
    const auto hand = [&] {
        if (found.isEmpty())
            return;
        bool handed = false;
        {
            // Swapped when the calling thread has taken the last batch, as it
            // mostly has: a point's copy is an object of its own.
            const QMutexLocker lock(&channel->mutex);
            if (!channel->abandoned) {
                if (channel->found.isEmpty())
                    channel->found.swap(found);
                else
                    channel->found += found;
                handed = true;
            }
        }
        if (handed) {
            for (const ToRead *file : foundFiles)
                state->files[file->name].stamp = file->stamp;
            future.reportResult(batches, batches);
            ++batches;
        }
        found.clear();
        foundFiles.clear();
        clock.restart();
    };
    for (const ToRead &file : toRead) {
        if (future.isCanceled())
            break;
        found.append({file.name, RestorePoint::loadSummaryFromFile(directory, file.name)});
        foundFiles.push_back(&file);
        if (clock.elapsed() >= BatchMs || found.size() >= BatchFiles)
            hand();
    }
    if (!future.isCanceled())
        hand();
    future.reportFinished();
}

// The folder's thread: runs its jobs one after another, in the order they
// came. A folder that goes leaves it to end on its own once its jobs have
// run; the application waits for such threads before it goes.
class FolderThread : public QThread
{
public:
    FolderThread()
    {
        setObjectName(QStringLiteral("RestorePointFolder"));
        // A thread that ended while its folder was gone is deleted by the
        // event loop of the thread that made it.
        connect(this, &QThread::finished, this, &QObject::deleteLater);
    }

    ~FolderThread() override
    {
        wait();
        const QMutexLocker lock(&leavingMutex());
        leaving().remove(this);
    }

    void post(std::function<void()> job)
    {
        {
            const QMutexLocker lock(&m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.wakeOne();
        if (!isRunning())
            start();
    }

    // The folder has gone: the jobs posted run, then the thread ends.
    void leave()
    {
        {
            const QMutexLocker lock(&leavingMutex());
            if (!waitRegistered()) {
                qAddPostRoutine(waitForLeaving);
                waitRegistered() = true;
            }
            leaving().insert(this);
        }
        {
            const QMutexLocker lock(&m_mutex);
            m_leaving = true;
        }
        m_wake.wakeOne();
    }

protected:
    void run() override
    {
        for (;;) {
            std::function<void()> job;
            {
                QMutexLocker lock(&m_mutex);
                while (m_jobs.empty() && !m_leaving)
                    m_wake.wait(&m_mutex);
                if (m_jobs.empty())
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

private:
    static QMutex &leavingMutex()
    {
        static QMutex mutex;
        return mutex;
    }
    static QSet<FolderThread *> &leaving()
    {
        static QSet<FolderThread *> threads;
        return threads;
    }
    static bool &waitRegistered()
    {
        static bool registered = false;
        return registered;
    }
    // As the application's object goes: the threads whose folders went
    // finish their work (a save completes), and go too.
    static void waitForLeaving()
    {
        {
            const QMutexLocker lock(&leavingMutex());
            waitRegistered() = false;
        }
        for (;;) {
            FolderThread *thread = nullptr;
            {
                const QMutexLocker lock(&leavingMutex());
                if (leaving().isEmpty())
                    return;
                thread = *leaving().cbegin();
            }
            delete thread;
        }
    }

    QMutex m_mutex;
    QWaitCondition m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_leaving = false;
};

} // namespace

class RestorePointFolderPrivate
{
public:
    QString directory;
    // The valid points by file name.
    QMap<QString, RestorePoint> points;
    int working = 0;

    // Made with the first job; the reader state goes with the thread's last
    // job that holds it.
    FolderThread *thread = nullptr;
    std::shared_ptr<ReaderState> state = std::make_shared<ReaderState>();

    std::shared_ptr<Channel> channel;
    QFutureInterface<int> future;
    QFutureWatcher<int> *watcher = nullptr;
};

RestorePointFolder::RestorePointFolder(QObject *parent) : QObject(parent), d(new RestorePointFolderPrivate) {}

RestorePointFolder::~RestorePointFolder()
{
    stop();
    if (d->thread)
        d->thread->leave();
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

bool RestorePointFolder::isWorking() const
{
    return d->working > 0;
}

void RestorePointFolder::post(std::function<void()> job)
{
    if (!d->thread)
        d->thread = new FolderThread;
    d->thread->post(std::move(job));
}

void RestorePointFolder::workStarted()
{
    ++d->working;
}

void RestorePointFolder::workEnded()
{
    --d->working;
}

void RestorePointFolder::read(const QString &directory)
{
    stop();
    if (directory != d->directory) {
        const QStringList removed = d->points.keys();
        d->points.clear();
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
    post([future = d->future, channel = d->channel, state = d->state, directory = d->directory]() {
        readFolder(future, channel, state.get(), directory);
    });
}

void RestorePointFolder::stop()
{
    if (!d->watcher)
        return;
    // The read may be anywhere in its folder: it sees the cancel at its next
    // file and hands nothing over from now on. What it handed over that is
    // not taken yet is left to the next read.
    d->future.cancel();
    QStringList read;
    QStringList gone;
    {
        const QMutexLocker lock(&d->channel->mutex);
        d->channel->abandoned = true;
        for (const Found &file : qAsConst(d->channel->found))
            read << file.fileName;
        gone.swap(d->channel->gone);
        d->channel->found.clear();
    }
    if (!read.isEmpty() || !gone.isEmpty())
        post([state = d->state, directory = d->directory, read, gone] { state->unheard(directory, read, gone); });
    d->watcher->disconnect(this);
    // Later: stop() may be called from a slot its signals reached.
    d->watcher->deleteLater();
    d->watcher = nullptr;
    d->channel.reset();
    d->future = QFutureInterface<int>();
}

void RestorePointFolder::forget(const QString &fileName)
{
    // After the read under way, if any: it may hand the file's stamp over
    // yet.
    post([state = d->state, directory = d->directory, fileName] { state->unheard(directory, {fileName}, {}); });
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
    d->watcher->disconnect(this);
    d->watcher->deleteLater();
    d->watcher = nullptr;
    d->channel.reset();
    // Its results (a count a batch) are of no use to anyone now.
    d->future = QFutureInterface<int>();
    emit readFinished();
}
