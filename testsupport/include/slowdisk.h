#pragma once

// A disk that takes its time, for tests of saving restore points: while a
// SlowDisk lives, every sync of a file a point is saved to, and every
// removal of a point's file, waits until the test lets it go. Only work off
// the window's thread waits: the window's own is noted instead
// (heldTheWindow()), so that a test of a save the window does itself fails
// rather than hangs.

#include <TQCore/restorepointdisk.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

class SlowDisk
{
public:
    SlowDisk() : m_state(std::make_shared<State>())
    {
        RestorePointDisk::setHook([state = m_state](const QString &) {
            if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
                state->heldTheWindow = true;
                return;
            }
            ++state->waiting;
            state->letGo.acquire();
            --state->waiting;
            ++state->done;
        });
    }
    ~SlowDisk()
    {
        RestorePointDisk::setHook({});
        m_state->letGo.release(1000);
    }
    SlowDisk(const SlowDisk &) = delete;
    SlowDisk &operator=(const SlowDisk &) = delete;

    // Waits until a sync or removal waits for the disk.
    bool waitUntilHeld(int timeoutMs = 10000) const
    {
        return QTest::qWaitFor([this] { return m_state->waiting > 0 || m_state->heldTheWindow; }, timeoutMs);
    }
    bool isHeld() const { return m_state->waiting > 0; }
    // Whether the window's own thread came to the disk.
    bool heldTheWindow() const { return m_state->heldTheWindow; }
    // The disk does the one waiting piece of work, and every one after it.
    void letGo() { m_state->letGo.release(1000); }
    // The pieces of work the disk has done since it was made.
    int done() const { return m_state->done; }

private:
    struct State
    {
        QSemaphore letGo;
        std::atomic<int> waiting{0};
        std::atomic<int> done{0};
        std::atomic<bool> heldTheWindow{false};
    };
    std::shared_ptr<State> m_state;
};
