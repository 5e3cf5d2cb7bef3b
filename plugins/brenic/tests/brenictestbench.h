#pragma once

#include <brenicsimulator.h>
#include <tarvotestbench.h>
#include <testorchestrator.h>

#include <Brenic/brenicplugin.h>

#include <TQCom/tqcomport.h>

#include <memory>

// A simulated Brenic controller behind a real TQCOMPort, the port listed by
// a TestOrchestrator and a BrenicPlugin registered with it; the serial
// library's time-outs lowered for the test's run (as the Tarvo bench).
//
//     BrenicTestBench bench;
//     bench.device.setFirmware(5, 6, 2);
//     VelkorDevice *found = bench.discover();
struct BrenicTestBench
{
    BrenicTestBench()
    {
        TarvoTestBench::useShortTimeouts();
        port = std::make_unique<TQCOMPort>(device.portName(), nullptr);
        orchestrator = std::make_unique<TestOrchestrator>();
        plugin = std::make_unique<BrenicPlugin>();
        orchestrator->addPort(device.portName(), port.get());
        orchestrator->addPlugin(plugin.get());
    }
    ~BrenicTestBench()
    {
        plugin.reset();
        orchestrator.reset();
        port.reset();
    }
    BrenicTestBench(const BrenicTestBench &) = delete;
    BrenicTestBench &operator=(const BrenicTestBench &) = delete;

    VelkorDevice *discover(int timeoutMs = 60000)
    {
        return discoverWith(*orchestrator, *plugin, timeoutMs);
    }
    TarvoFblv50App *discoverLoaded(int timeoutMs = 60000)
    {
        return discoverLoadedWith(*orchestrator, *plugin, timeoutMs);
    }

    BrenicSimulator device;
    std::unique_ptr<TQCOMPort> port;
    std::unique_ptr<TestOrchestrator> orchestrator;
    std::unique_ptr<BrenicPlugin> plugin;
};
