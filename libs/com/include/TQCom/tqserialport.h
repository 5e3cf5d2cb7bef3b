#pragma once

#include <TQCom/tqcom_global.h>
#include <TQCom/tqdatavalidator.h>
#include <TQCom/tqserialcueentry.h>

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QSemaphore>

// A worker thread that owns one line and serves a queue of request entries
// first in, first out: it writes each entry's data, strips the echo of the
// written bytes, collects the answer until the validator accepts it, retries,
// and reports dataReceived() or failure() from its thread.
//
// The first addCue() starts the thread; stop() (or the destructor) drops
// the queue, lets the request in progress finish and joins the thread; the
// next addCue() starts it again. requestStop() does the same without the
// join: it returns at once while the worker runs out the tries of the
// request in progress, whose outcome still reaches its requester. An
// addCue() meanwhile keeps that worker going (it serves the new entry after
// the one in progress), so a port can be reopened right after it was let go.
//
// A standing entry (TQSerialCueEntry::setRepeatInterval) waits after each
// answer for its interval, kept as a (coarse) QTimer of that interval
// keeps it (coarseTurn()), and then takes its place in the queue as if it
// had been queued at that moment: after the entries queued before, ahead
// of those queued later. It is served again until it fails, is withdrawn,
// the queue is dropped (stop(), requestStop()) or finishStanding() ends it.
//
// Requesters and the port: an entry that is destroyed, or removeCues() for
// a requester, takes the entries out of the queue (a standing one out of
// its wait too); the one in flight is never validated, reported or sent
// again. clearDataValidator() and
// setDataValidator() return only when no validate() call of the old
// validator is running, and the request in flight is not given to it again
// nor sent again (it fails instead). So a requester that clears its
// validator and lets its entries go in its destructor is never called back
// after it is gone, and a device that left its line puts nothing more on it.
class TQCOM_EXPORT TQSerialPort : public QThread, public TQDataValidator
{
    Q_OBJECT
public:
    enum PortType {
        COMPortType = 0,
        BLEPortType = 1
    };
    Q_ENUM(PortType)

    static int default_echoTimeout;
    // Whatever the line sends, one attempt collects no more than this many
    // bytes; a chatty line or a wrong baud rate ends the attempt instead.
    static constexpr int max_answerSize = 64 * 1024;

    TQSerialPort(PortType type, int echoTimeout, QObject *parent);
    ~TQSerialPort() override;

    quint16 addCue(TQSerialCueEntry *entry);
    // Takes entry out of the queue; when it is in flight, waits for a
    // validation of it in progress and suppresses its signal.
    void removeCue(TQSerialCueEntry *entry);
    // removeCue() for every entry whose parent is requester.
    void removeCues(QObject *requester);
    // Serves a standing entry no more after the turn it is in. Queued or in
    // flight, it is served and reported this once more, and true is
    // returned; waiting for its next turn, it leaves the port at once
    // (false), and an outcome of it already sent on its way is its last.
    bool finishStanding(const TQSerialCueEntry *entry);
    // Whether an entry whose parent is requester is queued, in flight, or
    // a standing one waiting for its next turn.
    bool holdsCues(const QObject *requester) const;

    void setDataValidator(TQDataValidator *validator);
    void clearDataValidator();

    virtual QString name() const = 0;
    virtual void stop();
    // Drops the queue and tells the worker to end once the request in
    // progress is over, without waiting for it: for the GUI thread, which
    // must not sit out a request's tries. Safe to delete the port after it
    // (the destructor joins).
    void requestStop();
    PortType getType() const { return m_type; }
    int echoTimeout() const { return m_echoTimeout; }

    // Sets every port's stop flag before joining any of them, so that the
    // requests in progress end in parallel.
    static void stopAll(const QList<TQSerialPort *> &ports);

    // Why the line could not be opened at the latest try, in the system's
    // words; empty once it opened, and after forgetOpenFailure(). Requests
    // on a line that stays closed fail with "Not connected" all the same:
    // this is what the program tells the user instead of "No device found.".
    QString openFailure() const;
    // For a new connect: the next failure is reported (and logged) afresh.
    void forgetOpenFailure();

    bool validate(const TQSerialCueEntry *entry, const QByteArray &data) override;

signals:
    void dataReceived(QByteArray rxData, const TQSerialCueEntry *entry);
    void failure(const TQSerialCueEntry *entry, QString errorString);

protected:
    // Runs serveQueue() and decides, under the queue lock, whether the
    // worker ends or goes on for entries queued while it was winding down.
    void run() final;
    // The worker's body: serves the queue until stopRequested().
    virtual void serveQueue() = 0;

    // What the worker takes from an entry: it never reads the entry again.
    struct Request
    {
        const TQSerialCueEntry *entry = nullptr;
        QByteArray data;
        int kind = -1;
        int retries = 0;
        int timeout = 0;
        int pause = TQSerialCueEntry::default_pause;
        int repeatInterval = 0;
        TQDataValidator *validator = nullptr;
    };

    // For run(): the next entry (entry null when the queue is empty). The
    // entry stays "in flight" until finishRequest().
    Request takeRequest();
    // Validates with the request's validator unless the entry was withdrawn
    // or the validator was cleared or replaced meanwhile; *gone tells that
    // the request must end.
    bool validateRequest(const Request &request, const QByteArray &data, bool *gone);
    // Emits the answer or, with a non-empty error, the failure, unless the
    // entry was withdrawn; then forgets the entry in flight.
    void finishRequest(const Request &request, const QByteArray &answer, const QString &error);
    // Forgets the entry in flight without any signal (an empty request).
    void releaseRequest(const Request &request);
    // Whether the requester let the entry in flight go since the worker
    // took it (withdrew it, or changed the validator): it must not go out
    // again, and waiting for its answer is over.
    bool requestGone() const;
    bool stopRequested() const;
    bool hasQueuedWork() const;
    // Sleeps until an entry is queued, a standing one's turn comes, or stop
    // is requested.
    void waitForWork();

public:
    // When a standing entry's next turn comes, interval ms after now (both
    // on the monotonic clock, in ns): where a QTimer of Qt's default,
    // coarse type would fire, so that a request its requester once timed
    // keeps its rhythm on the line. Such a timer moves its timeout by up to
    // 5 % of the interval onto a mark of the clock's second: the second
    // itself if it is within reach, otherwise the nearest multiple of the
    // interval's largest step among 500, 200, 100, 250, 50 and 25 ms (an
    // interval of 5 s and more goes to the second). Intervals under 100 ms
    // are kept as they are.
    static qint64 coarseTurn(qint64 nowNs, int intervalMs);

protected:
    // The worker's latest open: the system's reason, or empty when the line
    // opened. True when the reason differs from the one kept, so that a
    // line that keeps failing is logged once, not for every request.
    bool setOpenFailure(const QString &reason);

private:
    void waitForValidation();
    // An entry in the queue, since when (or since when its turn came), in
    // monotonic nanoseconds, and its repeat interval (0: served once).
    struct Queued
    {
        TQSerialCueEntry *entry;
        qint64 sinceNs;
        int repeatInterval;
    };
    // A standing entry between its turns, and when the next one comes.
    struct Waiting
    {
        TQSerialCueEntry *entry;
        qint64 dueNs;
        int repeatInterval;
    };
    // Puts the standing entries whose turn has come in the queue; under
    // m_lock.
    void queueDue(qint64 nowNs);
    bool anyDue(qint64 nowNs) const;

    PortType m_type;
    int m_echoTimeout;
    quint16 m_nextCueId = 1;
    TQDataValidator *m_validator;
    QList<Queued> m_queue;
    QList<Waiting> m_waiting;
    mutable QMutex m_lock;
    // Wakes the worker; a wake-up given while it is busy is kept until
    // it next looks.
    QSemaphore m_wakeUp;
    bool m_stop = false;
    // True from the start of a worker until it has decided to end (under
    // m_lock): an addCue() while it is set need not start a thread.
    bool m_workerLive = false;
    // An addCue() cancelled a stop while the worker was winding down.
    bool m_revived = false;
    // The entry the worker serves and whether its requester let it go or
    // changed the validator meanwhile.
    const TQSerialCueEntry *m_inFlight = nullptr;
    bool m_inFlightWithdrawn = false;
    // The entry in flight gets no next turn (the queue was dropped, or its
    // standing ended).
    bool m_inFlightLastTurn = false;
    bool m_validatorChanged = false;
    // Held around every validate() and signal of the request in flight, so
    // that withdrawing can wait for them.
    QMutex m_validationLock;
    // Written by the worker, read by the GUI thread; its own lock, so that
    // reading it never waits for the queue lock.
    mutable QMutex m_openFailureLock;
    QString m_openFailure;

    Q_DISABLE_COPY(TQSerialPort)
};
