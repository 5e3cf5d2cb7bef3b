/*
 * Pauses a thread, either for a set time that cancelSleep() can cut short from another thread, or
 * for a given time that nothing ends early. The constructor locks the mutex the wait needs held,
 * so one thread must create, use and destroy the object.
 */
#include <TQCore/sleep.h>

#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

#include <atomic>

class SleepPrivate
{
public:
    QMutex mutex;
    QWaitCondition condition;
    std::atomic<unsigned long> time{100};
};

Sleep::Sleep(unsigned long time) : d(new SleepPrivate)
{
    d->time = time;
    d->mutex.lock();
}

Sleep::~Sleep()
{
    d->mutex.unlock();
    delete d;
}

void Sleep::setTime(unsigned long time)
{
    d->time = time;
}

void Sleep::sleep()
{
    d->condition.wait(&d->mutex, d->time);
}

void Sleep::cancelSleep()
{
    d->condition.wakeAll();
}

void Sleep::sleep(unsigned long ms)
{
    QMutex mutex;
    QWaitCondition never;
    QDeadlineTimer deadline(static_cast<qint64>(ms));
    QMutexLocker lock(&mutex);
    // Nothing wakes this condition; loop over spurious wake-ups.
    while (!deadline.hasExpired())
        never.wait(&mutex, deadline);
}
