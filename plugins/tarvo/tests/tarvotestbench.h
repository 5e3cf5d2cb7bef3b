#pragma once

#include <tarvosimulator.h>
#include <testorchestrator.h>

#include <Tarvo/tarvoplugin.h>

#include <TQCom/tqcomport.h>

#include <QByteArray>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <QStringList>

class TarvoFblApp;
class TarvoFblv50App;
class VelkorDevice;

// A simulated Tarvo controller behind a real TQCOMPort, the port listed by
// a TestOrchestrator and a TarvoPlugin registered with it. The request
// time-outs of the serial library are lowered for the test's run, so a
// silent device is given up quickly.
//
//     TarvoTestBench bench;
//     bench.device.setFirmware(5, 4, 3);
//     VelkorDevice *found = bench.discover();
struct TarvoTestBench
{
    // Lowers the serial library's defaults; call before any port exists.
    static void useShortTimeouts();

    TarvoTestBench();
    ~TarvoTestBench();
    TarvoTestBench(const TarvoTestBench &) = delete;
    TarvoTestBench &operator=(const TarvoTestBench &) = delete;

    bool isOpen() const;
    // Runs the plugin's discovery and waits for it to finish; the device
    // reported, or null.
    VelkorDevice *discover(int timeoutMs = 60000);
    // Discovers a 5.x controller and waits until its overview has loaded
    // the parameter image; null when either does not happen.
    TarvoFblv50App *discoverLoaded(int timeoutMs = 60000);

    // A firmware update image (the decoded file) for hardware hwMajor (and
    // hwMinor, FF for any) with the given number of chunks.
    static QByteArray updateFile(quint8 hwMajor, int chunkCount, quint8 hwMinor = 0xFF);

    TarvoSimulator device;
    std::unique_ptr<TQCOMPort> port;
    std::unique_ptr<TestOrchestrator> orchestrator;
    std::unique_ptr<TarvoPlugin> plugin;
};

// The discovery of a bench: runs the orchestrator's discovery and waits for
// it to finish; the device plugin reported, or null (also when a lost line
// deleted it before the end). The second waits until a 5.x controller's
// overview has loaded the parameter image too, null when the device goes
// meanwhile. A family built on the Tarvo classes uses them with its own
// plugin and simulator. The device returned lives until the caller's next
// turn of the event loop at least; hold it in a QPointer across any wait.
VelkorDevice *discoverWith(TestOrchestrator &orchestrator, VelkorPlugin &plugin,
                           int timeoutMs = 60000);
TarvoFblv50App *discoverLoadedWith(TestOrchestrator &orchestrator, VelkorPlugin &plugin,
                                   int timeoutMs = 60000);

// Waits until predicate holds, spinning the event loop. The limit is
// generous: a sanitizer build on two busy cores loads a controller's
// parameters several times slower than an idle machine, and a wait that
// succeeds ends at once.
template <typename Predicate>
bool waitUntil(Predicate predicate, int timeoutMs = 60000)
{
    return QTest::qWaitFor(predicate, timeoutMs);
}

// The barrier: queues a definition request of a barrier id on the device's
// port behind everything queued so far, and waits until the device has
// handled its answer. The port serves its queue in order, so by then every
// earlier request has been answered (or given up) and its answer handled:
// a test then reads the simulator's ordered request log (beforeBarrier())
// to show that nothing unwanted was sent, instead of waiting a fixed time
// for something that should not happen.
//
// Each barrier asks for an id of its own, the next of the simulator's
// barrier ids (TarvoSimulator::isBarrierId(), ids no page shows), and only
// the answer carrying that id lets it pass. On a loaded machine the port
// sends a request a second time when its answer is late; the answer to
// that second copy, coming later still, must not pass for the next
// barrier before the requests queued ahead of it have gone out.
//
// passes: how many barriers to pass one after the other. A barrier queued
// right after an action goes out before the action's answers are handled,
// so a request the device or a page makes on one of those answers (the
// next write of a pair after the first one's acknowledgement, a read after
// a refused write) is queued behind it. Where such requests matter, pass
// two: the second barrier is queued once the first one's answer, and so
// every answer before it, has been handled. More than 8 passes are
// refused (false, with a warning): such a count is a time-out written in
// the count's place. A device deleted before the last barrier is passed
// (its line lost) fails it at once, with a warning.
//
//     button->click();
//     QVERIFY(passBarrier(app, 2));
//     QCOMPARE(beforeBarrier(device), expected);
bool passBarrier(TarvoFblApp *app, int passes = 1, int timeoutMs = 20000);
// The id the last barrier asked for.
quint16 lastBarrierId();
// Whether the request is a barrier's (its definition or value read).
bool isBarrierRequest(const TarvoSimulator::Request &request);
// The requests of the simulator's log (since its last clearRequests()) that
// came before the last barrier's own, without any barrier's requests
// (earlier barriers', and copies of them the port sent again), wherever
// they stand: what the device and its pages sent, in order.
QList<TarvoSimulator::Request> beforeBarrier(const TarvoSimulator &device);

// Reads and closes every modal message box that comes up while it lives, as
// a user would, pressing answer (or the box's default button when it has no
// such button), and keeps what the boxes said. Pages that show their boxes
// themselves can so be driven through the program's own objects.
class MessageBoxCatcher : public QObject
{
public:
    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    explicit MessageBoxCatcher(QMessageBox::StandardButton answer = QMessageBox::Ok);

    // How long a box stays open before it is answered, as a user reading
    // it; the program runs on meanwhile in the box's event loop.
    void setReadingTime(int milliseconds);

    QList<Message> messages;

private:
    void look();

    QMessageBox::StandardButton m_answer;
    int m_readingMs = 0;
    QTimer m_poll;
    QList<QPointer<QMessageBox>> m_seen;
};

// Notes, in the order they come, what a device tells its pages of an end:
// update progress (as the number), "write failed" and "disconnected", so a
// test can tell that the page heard of a failure before the device went.
class DeviceEvents : public QObject
{
public:
    explicit DeviceEvents(VelkorDevice *device);

    QStringList events;
};
