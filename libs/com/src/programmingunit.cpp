/*
 * Holds the state of one programming job: status, task, progress, counters and run time. Each
 * change made through a setter or counter is announced by dataChanged(), even if the value stays
 * the same. While the timer runs, the same signal goes out twice a second, so a displayed duration
 * keeps moving.
 */
#include <TQCom/programmingunit.h>

#include <QDateTime>
#include <QTimerEvent>

#include <limits>

namespace {

constexpr int RefreshMs = 500;

} // namespace

ProgrammingUnit::ProgrammingUnit(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

ProgrammingUnit::~ProgrammingUnit() = default;

QString ProgrammingUnit::name() const { return m_name; }
ProgrammingUnit::Status ProgrammingUnit::status() const { return m_status; }
QString ProgrammingUnit::currentTask() const { return m_task; }
uint ProgrammingUnit::progress() const { return m_progress; }
uint ProgrammingUnit::successCount() const { return m_successCount; }
uint ProgrammingUnit::failCount() const { return m_failCount; }

// Whole seconds. A stop time of 0 means still running, so the current time is used; a start at
// 1000 and a stop at 1090 give 90.
uint ProgrammingUnit::duration() const
{
    if (m_startTime == 0)
        return 0;
    const qint64 end = m_stopTime != 0 ? m_stopTime : QDateTime::currentSecsSinceEpoch();
    // A clock set back while running shows 0, not four billion seconds.
    return uint(qBound<qint64>(0, end - m_startTime, std::numeric_limits<uint>::max()));
}

void ProgrammingUnit::setStatus(ProgrammingUnit::Status status)
{
    m_status = status;
    emit dataChanged();
}

void ProgrammingUnit::setTask(QString task)
{
    m_task = task;
    emit dataChanged();
}

void ProgrammingUnit::setProgress(uint progress)
{
    m_progress = progress;
    emit dataChanged();
}

void ProgrammingUnit::incrementSuccessCount()
{
    ++m_successCount;
    emit dataChanged();
}

void ProgrammingUnit::incrementFailCount()
{
    ++m_failCount;
    emit dataChanged();
}

void ProgrammingUnit::startTimer()
{
    // A second start during a run is ignored, which keeps the start time and a single timer.
    if (m_timerId != -1)
        return;
    m_startTime = QDateTime::currentSecsSinceEpoch();
    // The stop time of an earlier run would end this one before it began.
    m_stopTime = 0;
    // Qualified because this class's own startTimer() hides the inherited one.
    m_timerId = QObject::startTimer(RefreshMs, Qt::CoarseTimer);
}

void ProgrammingUnit::stopTimer()
{
    if (m_timerId == -1)
        return;
    m_stopTime = QDateTime::currentSecsSinceEpoch();
    killTimer(m_timerId);
    m_timerId = -1;
}

void ProgrammingUnit::resetTimer()
{
    // Must come first: stopTimer() writes a stop time, which is then cleared.
    stopTimer();
    m_startTime = 0;
    m_stopTime = 0;
}

void ProgrammingUnit::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId) {
        QObject::timerEvent(event);
        return;
    }
    emit dataChanged();
}
