#include <TQCom/tqserialport.h>

#include <QDeadlineTimer>
#include <QMutexLocker>

#include <algorithm>
#include <limits>

int TQSerialPort::default_echoTimeout = 500;

namespace {

qint64 nowNs()
{
    return QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
}

// Lets queued signals carry entry pointers to receivers in other threads.
const int entryPointerType = qRegisterMetaType<const TQSerialCueEntry *>("const TQSerialCueEntry*");
}

TQSerialPort::TQSerialPort(PortType type, int echoTimeout, QObject *parent)
    : QThread(parent)
    , m_type(type)
    , m_echoTimeout(echoTimeout)
    , m_validator(this)
{
    Q_UNUSED(entryPointerType)
}

TQSerialPort::~TQSerialPort()
{
    // Not stop(): a subclass's override is gone by now.
    TQSerialPort::stop();
}

quint16 TQSerialPort::addCue(TQSerialCueEntry *entry)
{
    if (!entry)
        return 0;
    // The previous port, if any, must not keep a pointer to it.
    if (entry->m_port && entry->m_port.data() != this)
        entry->m_port->removeCue(entry);
    entry->m_port = this;

    bool startWorker = false;
    quint16 id;
    {
        QMutexLocker locker(&m_lock);
        id = m_nextCueId++;
        entry->setCueId(id);
        m_queue.append({entry, nowNs(), entry->repeatInterval()});
        if (!m_workerLive) {
            m_workerLive = true;
            m_stop = false;
            m_revived = false;
            startWorker = true;
        } else {
            // A worker told to stop is still running out its request: it
            // stays and serves this entry next.
            if (m_stop) {
                m_stop = false;
                m_revived = true;
            }
        }
    }
    // Woken once the lock is free, so that the worker does not wake only
    // to wait for the lock this thread still holds; the semaphore keeps
    // the wake-up for a worker that is not asleep yet.
    if (!startWorker)
        m_wakeUp.release();
    if (startWorker) {
        // The previous worker, if any, has decided to end and is only
        // leaving run(): its line is closed and it holds no request, so
        // this join is short.
        if (QThread::currentThread() != this)
            wait();
        start();
    }
    return id;
}

void TQSerialPort::removeCue(TQSerialCueEntry *entry)
{
    bool inFlight = false;
    {
        QMutexLocker locker(&m_lock);
        m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(),
                                     [entry](const Queued &queued) { return queued.entry == entry; }),
                      m_queue.end());
        m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                                       [entry](const Waiting &waiting) { return waiting.entry == entry; }),
                        m_waiting.end());
        if (entry && m_inFlight == entry) {
            m_inFlightWithdrawn = true;
            inFlight = true;
        }
    }
    if (inFlight)
        waitForValidation();
}

void TQSerialPort::removeCues(QObject *requester)
{
    QList<TQSerialCueEntry *> mine;
    {
        QMutexLocker locker(&m_lock);
        for (const Queued &queued : qAsConst(m_queue)) {
            if (queued.entry->parent() == requester)
                mine.append(queued.entry);
        }
        for (const Waiting &waiting : qAsConst(m_waiting)) {
            if (waiting.entry->parent() == requester)
                mine.append(waiting.entry);
        }
        // m_inFlight may already be deleted; only its recorded parent counts.
    }
    for (TQSerialCueEntry *entry : qAsConst(mine))
        removeCue(entry);
    bool inFlight = false;
    {
        QMutexLocker locker(&m_lock);
        if (m_inFlight && !m_inFlightWithdrawn && m_inFlight->parent() == requester) {
            m_inFlightWithdrawn = true;
            inFlight = true;
        }
    }
    if (inFlight)
        waitForValidation();
}

bool TQSerialPort::finishStanding(const TQSerialCueEntry *entry)
{
    QMutexLocker locker(&m_lock);
    if (!entry)
        return false;
    for (int i = 0; i < m_waiting.size(); ++i) {
        if (m_waiting.at(i).entry == entry) {
            m_waiting.removeAt(i);
            if (entry->m_port.data() == this)
                const_cast<TQSerialCueEntry *>(entry)->m_port.clear();
            return false;
        }
    }
    for (Queued &queued : m_queue) {
        if (queued.entry == entry) {
            queued.repeatInterval = 0;
            return true;
        }
    }
    if (m_inFlight == entry && !m_inFlightWithdrawn) {
        m_inFlightLastTurn = true;
        return true;
    }
    return false;
}

bool TQSerialPort::holdsCues(const QObject *requester) const
{
    QMutexLocker locker(&m_lock);
    // Only an entry in flight that was not withdrawn is still alive.
    if (m_inFlight && !m_inFlightWithdrawn && m_inFlight->parent() == requester)
        return true;
    return std::any_of(m_queue.cbegin(), m_queue.cend(),
                       [requester](const Queued &queued) { return queued.entry->parent() == requester; })
           || std::any_of(m_waiting.cbegin(), m_waiting.cend(),
                          [requester](const Waiting &waiting) { return waiting.entry->parent() == requester; });
}

void TQSerialPort::setDataValidator(TQDataValidator *validator)
{
    {
        QMutexLocker locker(&m_lock);
        if (m_inFlight && validator != m_validator)
            m_validatorChanged = true;
        m_validator = validator ? validator : this;
    }
    waitForValidation();
}

void TQSerialPort::clearDataValidator()
{
    setDataValidator(this);
}

void TQSerialPort::waitForValidation()
{
    // From inside validate() or a directly connected slot the validation
    // is this very call; waiting would never end.
    if (QThread::currentThread() == this)
        return;
    QMutexLocker wait(&m_validationLock);
}

void TQSerialPort::requestStop()
{
    QMutexLocker locker(&m_lock);
    m_stop = true;
    m_revived = false;
    // Dropped entries stay with their requesters and get no signal.
    for (const Queued &queued : qAsConst(m_queue)) {
        if (queued.entry->m_port.data() == this)
            queued.entry->m_port.clear();
    }
    for (const Waiting &waiting : qAsConst(m_waiting)) {
        if (waiting.entry->m_port.data() == this)
            waiting.entry->m_port.clear();
    }
    m_queue.clear();
    m_waiting.clear();
    if (m_inFlight)
        m_inFlightLastTurn = true;
    m_wakeUp.release();
}

void TQSerialPort::stop()
{
    requestStop();
    if (QThread::currentThread() != this)
        wait();
}

void TQSerialPort::stopAll(const QList<TQSerialPort *> &ports)
{
    for (TQSerialPort *port : ports) {
        if (port)
            port->requestStop();
    }
    for (TQSerialPort *port : ports) {
        if (port)
            port->stop();
    }
}

void TQSerialPort::run()
{
    for (;;) {
        serveQueue();
        QMutexLocker locker(&m_lock);
        if (m_revived && !m_stop) {
            m_revived = false;
            continue;
        }
        m_revived = false;
        m_workerLive = false;
        return;
    }
}

bool TQSerialPort::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    Q_UNUSED(entry)
    Q_UNUSED(data)
    return true;
}

TQSerialPort::Request TQSerialPort::takeRequest()
{
    QMutexLocker locker(&m_lock);
    Request request;
    request.validator = m_validator;
    queueDue(nowNs());
    if (m_queue.isEmpty())
        return request;
    const Queued next = m_queue.takeFirst();
    TQSerialCueEntry *entry = next.entry;
    request.entry = entry;
    request.data = entry->data();
    request.kind = entry->kind();
    request.retries = entry->retries();
    request.timeout = entry->timeout();
    request.pause = entry->pause();
    request.repeatInterval = next.repeatInterval;
    m_inFlight = entry;
    m_inFlightWithdrawn = false;
    m_inFlightLastTurn = false;
    m_validatorChanged = false;
    return request;
}

void TQSerialPort::queueDue(qint64 now)
{
    for (auto waiting = m_waiting.begin(); waiting != m_waiting.end();) {
        if (waiting->dueNs > now) {
            ++waiting;
            continue;
        }
        // In line as if it had been queued when its turn came, as a timer
        // of its requester's would have queued it.
        const qint64 due = waiting->dueNs;
        const auto later = std::find_if(m_queue.begin(), m_queue.end(),
                                        [due](const Queued &queued) { return queued.sinceNs > due; });
        m_queue.insert(later, {waiting->entry, due, waiting->repeatInterval});
        waiting = m_waiting.erase(waiting);
    }
}

qint64 TQSerialPort::coarseTurn(qint64 now, int interval)
{
    constexpr qint64 Second = 1000000000;
    constexpr qint64 Millisecond = 1000000;
    const qint64 due = now + qint64(interval) * Millisecond;
    if (interval < 100)
        return due;
    const qint64 secondStart = due - due % Second;
    // In whole ms of its second, as the timer counts.
    qint64 ms = (due % Second) / Millisecond;
    const qint64 reach = interval / 20;
    const qint64 earliest = qMax<qint64>(0, ms - reach);
    const qint64 latest = qMin<qint64>(1000, ms + reach);
    if (earliest == 0) {
        ms = 0;
    } else if (latest == 1000) {
        ms = 1000;
    } else if (interval % 500 == 0 && interval >= 5000) {
        ms = ms >= 500 ? latest : earliest;
    } else {
        const int step = interval % 500 == 0 ? 500
                         : interval % 200 == 0 ? 200
                         : interval % 100 == 0 ? 100
                         : interval % 250 == 0 ? 250
                         : interval % 50 == 0 ? 50
                                               : 25;
        const qint64 below = ms / step * step;
        ms = ms < below + step / 2 ? qMax(below, earliest) : qMin(below + step, latest);
    }
    return secondStart + ms * Millisecond;
}

bool TQSerialPort::anyDue(qint64 now) const
{
    return std::any_of(m_waiting.cbegin(), m_waiting.cend(), [now](const Waiting &waiting) { return waiting.dueNs <= now; });
}

bool TQSerialPort::validateRequest(const Request &request, const QByteArray &data, bool *gone)
{
    QMutexLocker validation(&m_validationLock);
    {
        QMutexLocker locker(&m_lock);
        if (m_inFlightWithdrawn || m_validatorChanged) {
            *gone = true;
            return false;
        }
    }
    *gone = false;
    return request.validator->validate(request.entry, data);
}

void TQSerialPort::finishRequest(const Request &request, const QByteArray &answer, const QString &error)
{
    if (!request.entry)
        return;
    QMutexLocker validation(&m_validationLock);
    bool withdrawn;
    {
        QMutexLocker locker(&m_lock);
        withdrawn = m_inFlightWithdrawn;
    }
    // Still in flight while the signal goes out: a requester deleting the
    // entry now waits until it has been posted.
    if (!withdrawn) {
        if (error.isEmpty())
            emit dataReceived(answer, request.entry);
        else
            emit failure(request.entry, error);
    }
    QMutexLocker locker(&m_lock);
    // Its next turn counts from the answer.
    if (!withdrawn && error.isEmpty() && request.repeatInterval > 0 && !m_inFlightWithdrawn && !m_inFlightLastTurn)
        m_waiting.append({const_cast<TQSerialCueEntry *>(request.entry), coarseTurn(nowNs(), request.repeatInterval),
                          request.repeatInterval});
    m_inFlight = nullptr;
    m_inFlightWithdrawn = false;
    m_inFlightLastTurn = false;
    m_validatorChanged = false;
}

void TQSerialPort::releaseRequest(const Request &request)
{
    if (!request.entry)
        return;
    QMutexLocker validation(&m_validationLock);
    QMutexLocker locker(&m_lock);
    m_inFlight = nullptr;
    m_inFlightWithdrawn = false;
    m_inFlightLastTurn = false;
    m_validatorChanged = false;
}

bool TQSerialPort::requestGone() const
{
    QMutexLocker locker(&m_lock);
    return m_inFlight && (m_inFlightWithdrawn || m_validatorChanged);
}

bool TQSerialPort::hasQueuedWork() const
{
    QMutexLocker locker(&m_lock);
    return !m_queue.isEmpty() || anyDue(nowNs());
}

bool TQSerialPort::stopRequested() const
{
    QMutexLocker locker(&m_lock);
    return m_stop;
}

void TQSerialPort::waitForWork()
{
    int timeoutMs = -1;
    {
        QMutexLocker locker(&m_lock);
        if (m_stop || !m_queue.isEmpty())
            return;
        if (!m_waiting.isEmpty()) {
            qint64 next = m_waiting.first().dueNs;
            for (const Waiting &waiting : qAsConst(m_waiting))
                next = qMin(next, waiting.dueNs);
            // Rounded up: woken before the turn, the worker would only
            // sleep again.
            timeoutMs = int(qBound<qint64>(0, (next - nowNs() + 999999) / 1000000, std::numeric_limits<int>::max()));
        }
    }
    // A wake-up given since the look above is kept by the semaphore: none
    // is lost. (A semaphore rather than a wait condition: its timed wait
    // is one system call, without a second to hand a lock back.)
    if (timeoutMs < 0)
        m_wakeUp.acquire();
    else
        m_wakeUp.tryAcquire(1, timeoutMs);
    // Those given while the worker was busy count as one.
    m_wakeUp.tryAcquire(m_wakeUp.available());
}

QString TQSerialPort::openFailure() const
{
    QMutexLocker locker(&m_openFailureLock);
    return m_openFailure;
}

void TQSerialPort::forgetOpenFailure()
{
    QMutexLocker locker(&m_openFailureLock);
    m_openFailure.clear();
}

bool TQSerialPort::setOpenFailure(const QString &reason)
{
    QMutexLocker locker(&m_openFailureLock);
    if (m_openFailure == reason)
        return false;
    m_openFailure = reason;
    return true;
}
