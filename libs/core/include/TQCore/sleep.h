#pragma once

#include <TQCore/tqcore_global.h>

class SleepPrivate;

// A wait of a given number of milliseconds that another thread can end early.
//
// The constructing thread holds the object's mutex for the object's whole
// life; construction, sleep() and destruction belong to that thread, while
// cancelSleep() and setTime() are meant for others. A cancelSleep() that
// comes before sleep() has started to wait is lost.
class TQCORE_EXPORT Sleep
{
public:
    explicit Sleep(unsigned long time = 100);
    virtual ~Sleep();

    void setTime(unsigned long time);
    void sleep();
    void cancelSleep();

    // Waits ms milliseconds; nothing can end this wait early.
    static void sleep(unsigned long ms);

private:
    Sleep(const Sleep &) = delete;
    Sleep &operator=(const Sleep &) = delete;
    SleepPrivate *d;
};
