#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <ctime>

// At the first paint of the window it is installed on (the moment the user
// sees the window) prints the monotonic clock in nanoseconds on the standard
// output, for the benchmark to compare with the moment it started the
// process. With `quitAtPaint` it then ends the event loop; otherwise the
// probe ends it once the work the program starts after its first paint has
// settled, so that the peak memory covers that work too.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(bool quitAtPaint = true)
        : m_quitAtPaint(quitAtPaint)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            if (m_quitAtPaint)
                QCoreApplication::quit();
        }
        return QObject::eventFilter(watched, event);
    }

    bool seen() const { return m_seen; }

private:
    bool m_quitAtPaint;
    bool m_seen = false;
};
