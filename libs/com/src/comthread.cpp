#include <TQCom/comthread.h>

ComThread::ComThread(QObject *parent)
    : QThread(parent)
{
}

ComThread::~ComThread()
{
    // Destroying a running QThread aborts the program; end its event loop
    // first (a thread cannot wait for itself).
    if (QThread::currentThread() != this) {
        quit();
        wait();
    }
}
