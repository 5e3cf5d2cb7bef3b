#pragma once

#include "zr5400build.h"

#include ZR5400_PLUGIN_HEADER

#include <zr5400simulator.h>
#include <testorchestrator.h>

#include <TQCom/tqcomport.h>

#include <QList>
#include <QPointer>
#include <QtGlobal>

#include <memory>

class ZR5400App;
class VelkorDevice;

// A simulated controller of this build's generation behind a real
// TQCOMPort, the port listed by a TestOrchestrator and this build's plugin
// registered with it. The serial library's time-outs are lowered for the
// run, so a silent line is given up in about two seconds.
//
//     ZR5400TestBench bench;
//     ZR5400App *device = bench.discover();
struct ZR5400TestBench
{
    ZR5400TestBench();
    ~ZR5400TestBench();
    ZR5400TestBench(const ZR5400TestBench &) = delete;
    ZR5400TestBench &operator=(const ZR5400TestBench &) = delete;

    static void useShortTimeouts();

    bool isOpen() const;
    // Runs the plugin's discovery and waits until it reports a device or
    // finishes; the device reported, or null.
    ZR5400App *discover(int timeoutMs = 30000);
    // discover(), then waits until the overview's load has ended.
    ZR5400App *discoverLoaded(int timeoutMs = 60000);

    QList<VelkorDevice *> reported;
    QList<VelkorDevice *> lost;
    int finishedCount = 0;

    ZR5400Simulator controller{ZR5400Build::generation};
    std::unique_ptr<TQCOMPort> port;
    std::unique_ptr<TestOrchestrator> orchestrator;
    std::unique_ptr<ZR5400Plugin> plugin;
};

// The barrier: queues a definition request of BarrierId (the last id of
// the basic load, which no page shows and none asks for once the overview
// has loaded) on the device's port behind everything queued so far, and
// waits until the device has handled its answer and the value read that
// follows it. The port serves its queue in order, so by then every earlier
// request has been answered (or given up) and its answer handled: a test
// then reads the simulator's ordered request log (beforeBarrier()) to show
// that nothing unwanted was sent, instead of waiting a fixed time for
// something that should not happen.
constexpr quint16 BarrierId = 0x1180;
bool passBarrier(ZR5400App *device, int timeoutMs = 20000);
// The barrier of a controller in its bootloader (a recovery device, which
// asks nothing of the controller until the user starts the recovery): the
// test itself queues a request for the bootloader's information on the
// device's port and waits for its answer. The device takes no part in it
// (it never sent the request, so it drops its outcome).
bool passBootloaderBarrier(ZR5400App *device, int timeoutMs = 20000);
// The requests of the simulator's log (since its last clearRecord()) that
// came before the last barrier's own (of either kind).
QList<SYSPacket> beforeBarrier(const ZR5400Simulator &controller);
// Of requests, those of command to the application, in order.
QList<SYSPacket> commandsOf(const QList<SYSPacket> &requests, int command);
