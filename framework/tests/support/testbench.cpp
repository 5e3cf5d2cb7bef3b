#include "testbench.h"

TestBench::TestBench(const VelkorPlugin::Traits &traits)
    : line(std::make_unique<SimulatedDevice>())
    , port(std::make_unique<TQCOMPort>(line->portName(), nullptr))
    , orchestrator(std::make_unique<TestOrchestrator>())
    , plugin(std::make_unique<TestPlugin>(QStringLiteral("TEST"), traits))
{
    answerWrites();
    orchestrator->addPort(line->portName(), port.get());
    orchestrator->addPlugin(plugin.get());
}

TestBench::~TestBench()
{
    plugin.reset();
    orchestrator.reset();
    port.reset();
    line.reset();
}

bool TestBench::isOpen() const
{
    return line->isOpen();
}

void TestBench::answerWrites(const QSet<quint16> &silentIds,
                             const QMap<quint16, qint32> &keptValues)
{
    line->setHandler([silentIds, keptValues](const SYSPacket &request) {
        return testDeviceAnswer(request, silentIds, keptValues);
    });
}

void TestBench::silence()
{
    line->setHandler([](const SYSPacket &) { return QByteArray(); });
}
