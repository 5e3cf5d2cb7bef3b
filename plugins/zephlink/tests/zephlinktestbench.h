#pragma once

#include <zephlinksimulator.h>
#include <testorchestrator.h>

#include <Zephlink/zephlinkplugin.h>

#include <TQCom/tqcomport.h>

#include <QPointer>
#include <QtTest>

#include <limits>
#include <memory>

class QLineEdit;
class TQSerialPort;
class VelkorDevice;
class ZephlinkApp;

// Types text into the emptied field as a user does and leaves it with
// Return; characters the test's keyboard table lacks go as their text.
void typeInto(QLineEdit *field, const QString &text);

// A simulated Zephlink adapter behind a real TQCOMPort, the port listed by
// a TestOrchestrator and a ZephlinkPlugin registered with it. The serial
// library's time-outs are lowered for the run, so a silent line is given
// up quickly.
//
//     ZephlinkTestBench bench;
//     ZephlinkApp *adapter = bench.discover();
struct ZephlinkTestBench
{
    ZephlinkTestBench();
    ~ZephlinkTestBench();
    ZephlinkTestBench(const ZephlinkTestBench &) = delete;
    ZephlinkTestBench &operator=(const ZephlinkTestBench &) = delete;

    bool isOpen() const;
    // Runs the plugin's discovery and waits until it reports a device or
    // finishes; the adapter reported, or null.
    ZephlinkApp *discover(int timeoutMs = 30000);
    // discover(), then waits until the keep-alive has read the adapter's
    // name and switch-off time (ticking the keep-alive as soon as each
    // answer is in, rather than waiting for its timer).
    ZephlinkApp *discoverLoaded(int timeoutMs = 30000);

    // What the plugin reported in the last discover(), held so that a
    // device's deletion is seen.
    QList<QPointer<VelkorDevice>> reported;
    int finishedCount = 0;

    ZephlinkSimulator adapter;
    std::unique_ptr<TQCOMPort> port;
    std::unique_ptr<TestOrchestrator> orchestrator;
    std::unique_ptr<ZephlinkPlugin> plugin;
};

// The barrier: queues the information query (BarrierCommand, which the
// device itself sends only once, while it first reads the adapter; for an
// adapter in its bootloader, the bootloader's information request) on the
// device's port behind everything queued so far, and waits until its answer
// has come. The request belongs to the test, not to the device, which lets
// the answer pass unread. The port serves its queue in order and delivers
// its answers in order, the device's before the test's: by then every
// earlier request has been answered (or given up) and its answer handled. A
// test then reads the simulator's ordered command log (beforeBarrier()) to
// show that nothing unwanted was sent, instead of waiting a fixed time for
// something that should not happen.
constexpr char BarrierCommand[] = "AT+ZLKINFO?";
bool passBarrier(ZephlinkApp *device, int timeoutMs = 20000);
// The commands of the simulator's log (since its last clearCommands()) that
// came before the last barrier's own.
QStringList beforeBarrier(const ZephlinkSimulator &adapter);
// The barrier on a port that no device holds (after a probe let it go):
// the test sends command itself, with a validator of its own for the time of
// the request, and waits for a whole answer (an AT answer or a SYS frame).
// Whatever the probe had queued was answered (or given up) before.
bool passPortBarrier(TQSerialPort *port, const QByteArray &command = BarrierCommand,
                     int timeoutMs = 20000);
// Whether the device's keep-alive timer runs: when it does not, no request
// of the keep-alive can come.
bool keepAliveRunning(VelkorDevice *device);
// The index in log of the last barrier's command before index before; -1
// when there is none.
int lastBarrier(const QStringList &log, int before = std::numeric_limits<int>::max());
