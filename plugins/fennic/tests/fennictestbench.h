#pragma once

#include <fennicsimulator.h>
#include <tarvotestbench.h>
#include <testorchestrator.h>

#include <Fennic/fennicplugin.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCom/tqcomport.h>

#include <QStringList>

#include <memory>

// A simulated Fennic controller behind a real TQCOMPort, the port listed by
// a TestOrchestrator and a FennicPlugin registered with it; the serial
// library's time-outs lowered for the test's run (as the Tarvo bench).
//
//     FennicTestBench bench;
//     bench.device.setFirmware(2005, 1, 6);
//     VelkorDevice *found = bench.discover();
struct FennicTestBench
{
    FennicTestBench()
    {
        TarvoTestBench::useShortTimeouts();
        port = std::make_unique<TQCOMPort>(device.portName(), nullptr);
        orchestrator = std::make_unique<TestOrchestrator>();
        plugin = std::make_unique<FennicPlugin>();
        orchestrator->addPort(device.portName(), port.get());
        orchestrator->addPlugin(plugin.get());
    }
    ~FennicTestBench()
    {
        plugin.reset();
        orchestrator.reset();
        port.reset();
    }
    FennicTestBench(const FennicTestBench &) = delete;
    FennicTestBench &operator=(const FennicTestBench &) = delete;

    VelkorDevice *discover(int timeoutMs = 60000)
    {
        return discoverWith(*orchestrator, *plugin, timeoutMs);
    }
    TarvoFblv50App *discoverLoaded(int timeoutMs = 60000)
    {
        return discoverLoadedWith(*orchestrator, *plugin, timeoutMs);
    }

    FennicSimulator device;
    std::unique_ptr<TQCOMPort> port;
    std::unique_ptr<TestOrchestrator> orchestrator;
    std::unique_ptr<FennicPlugin> plugin;
};

inline QString className(const QObject *object)
{
    return QString::fromLatin1(object->metaObject()->className());
}

inline QStringList pageTitles(VelkorDevice *device)
{
    QStringList titles;
    VelkorViewModel *model = device->viewModel();
    for (int row = 0; row < model->rowCount(); ++row)
        titles << model->index(row, 0).data().toString();
    return titles;
}
