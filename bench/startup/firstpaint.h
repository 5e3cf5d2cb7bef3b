#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <ctime>

// At the first paint of the window it is installed on (the moment the user
// sees the window) prints the monotonic clock in nanoseconds on the standard
// output, for the benchmark to compare with the moment it started the
// process, and ends the event loop.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            QCoreApplication::quit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};
