#pragma once

// The GUI thread's longest turn: the longest stretch in which its event
// loop did not come round to a fine timer, in wall time and in the
// thread's own processor time.
//
// A single-shot precise timer is armed for 1 ms and re-armed each time it
// fires. The stretch from arming to firing, less the 1 ms, is how long the
// loop was busy elsewhere (a turn that builds a page, a batch of posted
// events, a paint): while it lasts the window can neither paint nor take
// input. The thread's processor clock (CLOCK_THREAD_CPUTIME_ID) over the
// same stretch says how much of it the thread computed; the rest it waited
// (for the X server, or for a processor on a loaded machine). On a shared
// machine the processor time is the steadier figure, the wall time what a
// user sees.
//
// mark() names the step under way; a turn is reported with the step current
// when it began.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <ctime>
#include <functional>
#include <utility>

class TurnRecorder : public QObject
{
public:
    static constexpr int TickMs = 1;

    struct Turn
    {
        double wallMs = 0;
        double cpuMs = 0;
        QString step;
    };

    TurnRecorder()
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    }

    static qint64 threadCpuNs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

    // Starts a new recording; what was recorded before is forgotten.
    void start(const QString &step)
    {
        m_longestWall = Turn();
        m_longestCpu = Turn();
        m_ticks = 0;
        m_step = step;
        m_clock.start();
        arm();
    }

    // Ends the recording; a tick still pending counts with the stretch so
    // far, so that a long turn just before the end is not lost.
    void stop()
    {
        if (!m_timer.isActive())
            return;
        m_timer.stop();
        note();
    }

    void mark(const QString &step) { m_step = step; }

    // Called with every turn as it ends (to list the long ones).
    void setWatcher(std::function<void(const Turn &)> watcher) { m_watcher = std::move(watcher); }

    // The turn longest in wall time (with the processor time it took), and
    // the turn longest in processor time (with its wall time).
    Turn longestWall() const { return m_longestWall; }
    Turn longestCpu() const { return m_longestCpu; }
    // Ticks seen: a recording without any measured nothing.
    int ticks() const { return m_ticks; }

private:
    void arm()
    {
        m_armedNs = m_clock.nsecsElapsed();
        m_armedCpuNs = threadCpuNs();
        m_stepWhenArmed = m_step;
        m_timer.start(TickMs);
    }

    void tick()
    {
        note();
        arm();
    }

    void note()
    {
        ++m_ticks;
        Turn turn;
        turn.wallMs = double(m_clock.nsecsElapsed() - m_armedNs) / 1e6 - TickMs;
        if (turn.wallMs < 0)
            turn.wallMs = 0;
        turn.cpuMs = double(threadCpuNs() - m_armedCpuNs) / 1e6;
        turn.step = m_stepWhenArmed;
        if (turn.wallMs > m_longestWall.wallMs)
            m_longestWall = turn;
        if (turn.cpuMs > m_longestCpu.cpuMs)
            m_longestCpu = turn;
        if (m_watcher)
            m_watcher(turn);
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_armedNs = 0;
    qint64 m_armedCpuNs = 0;
    int m_ticks = 0;
    QString m_step;
    QString m_stepWhenArmed;
    Turn m_longestWall;
    Turn m_longestCpu;
    std::function<void(const Turn &)> m_watcher;
};
