#pragma once

#include "testdevice.h"
#include "testorchestrator.h"

#include <TQCom/tqcomport.h>

#include <simulateddevice.h>

#include <QList>
#include <QSet>
#include <QSignalSpy>

#include <memory>

// What a device or page test stands on: a simulated device of the test
// family behind a real TQCOMPort, the port listed (free) by a
// TestOrchestrator, and a TestPlugin registered with it.
//
//     TestBench bench;
//     QVERIFY(bench.isOpen());
//     TestDevice *device = bench.plugin->createDevice(bench.port.get());
//
// Members go in reverse order: plugin (and its devices), orchestrator,
// port, line. The plugin describes its family as traits say (by default,
// as a plugin that describes nothing).
struct TestBench
{
    explicit TestBench(const VelkorPlugin::Traits &traits = VelkorPlugin::Traits());
    ~TestBench();
    TestBench(const TestBench &) = delete;
    TestBench &operator=(const TestBench &) = delete;

    bool isOpen() const;
    // The simulated firmware answers as testDeviceAnswer() does, leaving
    // writes of silentIds unanswered and refusing those of keptValues.
    void answerWrites(const QSet<quint16> &silentIds = {},
                      const QMap<quint16, qint32> &keptValues = {});
    // The line stays silent whatever it is asked.
    void silence();

    std::unique_ptr<SimulatedDevice> line;
    std::unique_ptr<TQCOMPort> port;
    std::unique_ptr<TestOrchestrator> orchestrator;
    std::unique_ptr<TestPlugin> plugin;
};

// The first argument of every emission a spy recorded.
template <typename T>
QList<T> firstArguments(const QSignalSpy &spy)
{
    QList<T> list;
    for (const QList<QVariant> &arguments : spy)
        list << arguments.at(0).value<T>();
    return list;
}
