#pragma once

#include "zr5400build.h"

#include ZR5400_PLUGIN_HEADER

#include "zr5400barrier.h"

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

    // What the plugin reported, held so that a device's deletion is seen:
    // a lost device is deleted soon after its report.
    QList<QPointer<VelkorDevice>> reported;
    QList<QPointer<VelkorDevice>> lost;
    int finishedCount = 0;

    ZR5400Simulator controller{ZR5400Build::generation};
    std::unique_ptr<TQCOMPort> port;
    std::unique_ptr<TestOrchestrator> orchestrator;
    std::unique_ptr<ZR5400Plugin> plugin;
};

// passBarrier(), beforeBarrier() and commandsOf(): zr5400barrier.h.

// The barrier of a controller in its bootloader (a recovery device, which
// asks nothing of the controller until the user starts the recovery): the
// test itself queues a request for the bootloader's information on the
// device's port and waits for its answer. The device takes no part in it
// (it never sent the request, so it drops its outcome).
bool passBootloaderBarrier(ZR5400App *device, int timeoutMs = 20000);
