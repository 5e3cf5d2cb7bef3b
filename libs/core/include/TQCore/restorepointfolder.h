#pragma once

#include <TQCore/restorepoint.h>
#include <TQCore/tqcore_global.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class RestorePointFolderPrivate;

// The valid restore points of one storage folder, read off the calling
// thread and kept between reads, for a list that must not hold up its
// window however many points the folder holds.
//
// read() lists the folder's "*.rsp" files (as RestorePoint::loadAll does)
// on a worker thread and reads only those it does not know yet or whose
// size, times or inode changed since it read them; each is read whole and
// its hash checked, but kept as a summary without its entries
// (RestorePoint::loadSummaryFromFile). What changes arrives on the calling
// thread as the read goes on, in batches: pointsRemoved() (files gone, or
// changed and read again, or no longer valid), then pointsAdded(). A file
// that holds no valid point is remembered too and read again only once it
// changes. readFinished() ends a read; points() then holds the folder as it
// was read.
//
// A summary is for showing: RestorePoint::reloadFromFile() reads the whole
// point again, checks it and confirms the file still holds what the list
// shows, so that a file altered without a trace in its times is never
// loaded. forget() has the next read read a file again whatever its times
// say.
//
// Reading another folder forgets the points of the one before. Deleting
// the object, or starting another read, abandons a running read without
// waiting for it: the worker stops at its next file and nothing it still
// finds arrives.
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

    // Starts reading directory; a read already running is abandoned.
    void read(const QString &directory);
    // Abandons a running read; what it delivered stays.
    void stop();
    // The next read reads fileName again.
    void forget(const QString &fileName);

signals:
    void pointsRemoved(const QStringList &fileNames);
    void pointsAdded(const QList<RestorePoint> &points);
    void readFinished();

private:
    void takeBatches();
    void finishRead();

    Q_DISABLE_COPY(RestorePointFolder)
    RestorePointFolderPrivate *d;
};
