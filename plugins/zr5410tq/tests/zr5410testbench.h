#pragma once

#include <tarvotestbench.h>
#include <testorchestrator.h>
#include <zr5410simulator.h>

#include <ZR5410TQ/zr5410fblapp.h>
#include <ZR5410TQ/zr5410plugin.h>

#include <Tarvo/tarvostatusoverview.h>

#include <TQCom/tqcomport.h>


#include <memory>

// A simulated ZR5410TQ controller behind a real TQCOMPort, the port listed
// by a TestOrchestrator and a ZR5410Plugin registered with it; the serial
// library's time-outs lowered for the test's run (as the Tarvo bench).
//
//     ZR5410TestBench bench;
//     bench.device.setFirmware(5, 2, 0);
//     VelkorDevice *found = bench.discover();
struct ZR5410TestBench
{
    ZR5410TestBench()
    {
        TarvoTestBench::useShortTimeouts();
        port = std::make_unique<TQCOMPort>(device.portName(), nullptr);
        orchestrator = std::make_unique<TestOrchestrator>();
        plugin = std::make_unique<ZR5410Plugin>();
        orchestrator->addPort(device.portName(), port.get());
        orchestrator->addPlugin(plugin.get());
    }
    ~ZR5410TestBench()
    {
        plugin.reset();
        orchestrator.reset();
        port.reset();
    }
    ZR5410TestBench(const ZR5410TestBench &) = delete;
    ZR5410TestBench &operator=(const ZR5410TestBench &) = delete;

    VelkorDevice *discover(int timeoutMs = 60000)
    {
        return discoverWith(*orchestrator, *plugin, timeoutMs);
    }
    // A device whose overview has all its definitions; null when it does
    // not come or a lost line deletes it during the load.
    ZR5410FblV50App *discoverLoaded(int timeoutMs = 60000)
    {
        return qobject_cast<ZR5410FblV50App *>(
            discoverLoadedWith(*orchestrator, *plugin, timeoutMs));
    }

    ZR5410Simulator device;
    std::unique_ptr<TQCOMPort> port;
    std::unique_ptr<TestOrchestrator> orchestrator;
    std::unique_ptr<ZR5410Plugin> plugin;
};
