#pragma once

// Records how long the GUI thread stalls: the longest lateness of a fine
// timer on that thread.
//
// A single-shot precise timer is armed for Tick ms and re-armed each time
// it fires; its lateness is the time it fired minus the time it was due.
// Any stretch in which the thread's event loop does not run (a blocking
// wait, a join, a long computation, a flood of posted events) delays the
// next tick by about that much, so the worst lateness is the longest time
// the window could not paint or take input. A local event loop (a modal
// box, a network call that spins one) lets the timer run and counts only
// for what it blocks itself, as it does for the user.
//
// A timer rather than a watchdog thread pinging the GUI thread: it needs no
// second thread and no cross-thread post whose own scheduling delay would
// be counted, it measures in the very loop that paints, and it costs the
// loop one cheap event per millisecond.
//
// Where: the scenario names its steps with mark(); a stall is reported
// with the step current when the late tick was armed followed by every step
// marked while the thread did not come back to its timer ("a -> b -> c":
// the stall began in a and ran through b and c).

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class StallRecorder : public QObject
{
public:
    static constexpr int Tick = 1;

    StallRecorder()
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    }

    // Starts a new recording; the worst so far is forgotten.
    void start(const QString &step)
    {
        m_worstNs = 0;
        m_worstWhere.clear();
        m_ticks = 0;
        m_step = step;
        m_stepsSinceDue.clear();
        m_clock.start();
        arm();
    }

    // Ends the recording. A tick still pending counts with its lateness so
    // far: a stall just before the end is not lost because the event loop
    // never came round to the timer again.
    void stop()
    {
        if (!m_timer.isActive())
            return;
        m_timer.stop();
        note(m_clock.nsecsElapsed() - m_dueNs);
    }

    void mark(const QString &step)
    {
        m_step = step;
        m_stepsSinceDue.append(step);
    }

    double worstMs() const { return double(m_worstNs) / 1e6; }
    QString worstWhere() const { return m_worstWhere; }
    // Ticks seen: a recording without any measured nothing.
    int ticks() const { return m_ticks; }

private:
    void arm()
    {
        m_dueNs = m_clock.nsecsElapsed() + qint64(Tick) * 1000000;
        m_stepWhenDue = m_step;
        m_stepsSinceDue.clear();
        m_timer.start(Tick);
    }

    void tick()
    {
        note(m_clock.nsecsElapsed() - m_dueNs);
        arm();
    }

    void note(qint64 late)
    {
        ++m_ticks;
        if (late > m_worstNs) {
            m_worstNs = late;
            m_worstWhere = (QStringList{m_stepWhenDue} + m_stepsSinceDue).join(QStringLiteral(" -> "));
        }
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_dueNs = 0;
    qint64 m_worstNs = 0;
    int m_ticks = 0;
    QString m_step;
    QString m_stepWhenDue;
    QStringList m_stepsSinceDue;
    QString m_worstWhere;
};
