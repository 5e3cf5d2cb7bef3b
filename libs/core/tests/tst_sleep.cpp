/*
 * Measures from outside how long Sleep blocks: by default, with a time of zero, when cancelled
 * from a second thread, and through the static call.
 */
#include <TQCore/sleep.h>

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QThread>

#include <velkortest.h>

class TestSleep : public QObject
{
    Q_OBJECT
private slots:
    void defaultIs100ms()
    {
        Sleep sleep;
        QElapsedTimer timer;
        timer.start();
        sleep.sleep();
        // There is no upper limit, as a busy machine may wake the thread late.
        QVERIFY2(timer.elapsed() >= 95, qPrintable(QString::number(timer.elapsed())));
    }

    void zeroReturnsAtOnce()
    {
        Sleep sleep(5000);
        // If the new time were ignored, the wait would take the 5000 ms from the constructor and
        // miss the limit below.
        sleep.setTime(0);
        QElapsedTimer timer;
        timer.start();
        sleep.sleep();
        QVERIFY(timer.elapsed() < 1000);
    }

    void cancelFromAnotherThread()
    {
        Sleep sleep(5000);
        QAtomicInt done(0);
        // A cancel before the wait starts is lost, so keep cancelling until
        // the sleeper is back.
        QThread *canceller = QThread::create([&] {
            while (!done.loadAcquire()) {
                sleep.cancelSleep();
                QThread::msleep(10);
            }
        });
        canceller->start();
        QElapsedTimer timer;
        timer.start();
        sleep.sleep();
        // Must come before wait(), or the cancelling loop would never end; the thread object may
        // be deleted only after it has finished.
        done.storeRelease(1);
        canceller->wait();
        delete canceller;
        QVERIFY2(timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed())));
    }

    void staticSleep()
    {
        QElapsedTimer timer;
        timer.start();
        Sleep::sleep(50);
        QVERIFY(timer.elapsed() >= 48);
    }
};

VELKOR_TEST_CORE_MAIN(TestSleep)
#include "tst_sleep.moc"
