#pragma once

#include <TQCore/restorepoint.h>
#include <TQCore/tqcore_global.h>

#include <QFutureInterface>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class RestorePointFolderPrivate;

// The valid restore points of one storage folder, read off the calling
// thread and kept between reads, for a list that must not hold up its
// window however many points the folder holds; and the file work done on
// those points (saves, deletions, imports), off the calling thread too.
//
// The folder has one thread of its own for all of it, started with the
// first read or work and kept as long as the folder: reads and work run on
// it one after another, in the order they were asked for, so that a read
// asked after a save sees the saved file. One thread, not a pool's: the
// memory its reads take is handed out again to its next read, where every
// thread of a pool would keep the peak of the reads it happened to serve.
//
// read() lists the folder's "*.rsp" files (as RestorePoint::loadAll does)
// and reads only those it does not know yet or whose size, times or inode
// changed since it read them; each is read whole and its hash checked, but
// kept as a summary without its entries (RestorePoint::loadSummaryFromFile).
// What changes arrives on the calling thread as the read goes on, in
// batches: pointsRemoved() (files gone, or changed and read again, or no
// longer valid), then pointsAdded(). A file that holds no valid point is
// remembered too and read again only once it changes. readFinished() ends a
// read; points() then holds the folder as it was read. What the thread
// knows of each file (its stamp) is one table, changed in place by each
// read; the calling thread keeps only the valid points.
//
// A summary is for showing: RestorePoint::reloadFromFile() reads the whole
// point again, checks it and confirms the file still holds what the list
// shows, so that a file altered without a trace in its times is never
// loaded. forget() has the next read read a file again whatever its times
// say.
//
// Reading another folder forgets the points of the one before. Starting
// another read abandons a running one without waiting for it: it stops at
// its next file, and nothing it still finds arrives; a file it read but
// could not hand over is read again by the next read.
//
// run() does file work on the thread and hands its result back. Work is
// never abandoned: deleting the folder neither waits for it nor cuts it
// (a save in flight completes or fails whole); the thread then ends once
// the work asked of it is done, and the result goes nowhere. Before the
// application's object goes, it waits for such threads.
class TQCORE_EXPORT RestorePointFolder : public QObject
{
    Q_OBJECT
public:
    explicit RestorePointFolder(QObject *parent = nullptr);
    ~RestorePointFolder() override;

    // The folder of the last read, null before the first.
    QString directory() const;
    // The valid points known, in file-name order.
    QList<RestorePoint> points() const;
    bool isReading() const;
    // Whether work asked of run() has not yet handed back its result.
    bool isWorking() const;

    // Starts reading directory; a read already running is abandoned.
    void read(const QString &directory);
    // Abandons a running read; what it delivered stays.
    void stop();
    // The next read reads fileName again.
    void forget(const QString &fileName);

    // Runs work (a callable returning a copyable result) on the folder's
    // thread, after every read and work asked before it, and calls done
    // with its result on the calling thread once it has run, unless context
    // or the folder has gone by then. work must own everything it uses: it
    // may run on after both have gone.
    template <typename Work, typename Done>
    void run(QObject *context, Work work, Done done)
    {
        using Result = decltype(work());
        auto *watcher = new QFutureWatcher<Result>(this);
        QFutureInterface<Result> future;
        future.reportStarted();
        workStarted();
        connect(watcher, &QFutureWatcherBase::finished, this,
                [this, watcher, receiver = QPointer<QObject>(context), done = std::move(done)]() mutable {
                    const Result result = watcher->future().result();
                    watcher->deleteLater();
                    workEnded();
                    if (receiver)
                        done(result);
                });
        watcher->setFuture(future.future());
        post([future, work = std::move(work)]() mutable {
            const Result result = work();
            future.reportResult(result);
            future.reportFinished();
        });
    }

signals:
    void pointsRemoved(const QStringList &fileNames);
    void pointsAdded(const QList<RestorePoint> &points);
    void readFinished();

private:
    // Queues job on the folder's thread, starting it if need be.
    void post(std::function<void()> job);
    void workStarted();
    void workEnded();
    void takeBatches();
    void finishRead();

    Q_DISABLE_COPY(RestorePointFolder)
    RestorePointFolderPrivate *d;
};
