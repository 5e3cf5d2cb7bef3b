#include <Velkor/velkororchestrator.h>
#include <Velkor/velkorpagehost.h>
#include <Velkor/velkorplugin.h>
#include <Velkor/velkorportprobe.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqcomport.h>
#include <TQCom/tqdatavalidator.h>
#include <TQCom/tqserialcueentry.h>

#include <simulateddevice.h>
#include <testdevice.h>

#include <memory>

#include <QPointer>

#include <velkortest.h>

namespace {

// The free ports as the program lists them, and its finished reports.
class Orchestrator : public VelkorOrchestrator
{
public:
    QList<TQSerialPort *> ports;
    int finished = 0;

    QList<TQSerialPort *> listPorts() override { return ports; }
    bool claimPort(QObject *, TQSerialPort *) override { return true; }
    void releasePort(QObject *, TQSerialPort *) override {}
    void pluginFinished(VelkorPlugin *) override { ++finished; }
    QString portName(TQSerialPort *) override { return QString(); }
};

// A family whose first probe is command 1, its fallback command 3 and its
// further stage command 2; the recogniser's answers are set per test.
class ProbingPlugin : public VelkorPlugin, public TQDataValidator
{
public:
    struct Seen
    {
        TQSerialPort *port;
        int kind;
        int stage;
    };

    ProbingPlugin()
        : VelkorPlugin(QStringLiteral("PROBE"), QIcon(), QString(), QString(), QString())
    {
        setDiscovery({{frame(1), 1, 1, 150}, {frame(3), 3, 1, 150}}, this,
                     [this](TQSerialPort *port, int kind, const QByteArray &, int stage) {
                         seen.append({port, kind, stage});
                         return step ? step(port, kind, stage) : VelkorProbeStep::release();
                     });
    }

    static QByteArray frame(int command)
    {
        return SYSPacket(SYSPacket::Application, SYSPacket::Command(command), QByteArray(), true,
                         SYSPacket::ConfigurationTool)
            .data();
    }

    void discoverDevices(bool) override { probeFreePorts(); }
    using VelkorPlugin::adoptDevice;

    bool validate(const TQSerialCueEntry *, const QByteArray &data) override
    {
        QByteArray rest;
        QByteArray before;
        return SYSPacket::fromData(data, rest, before).isValid();
    }

    std::function<VelkorProbeStep(TQSerialPort *, int, int)> step;
    QList<Seen> seen;
};

// A line that answers the commands in answered, each with an empty frame.
std::unique_ptr<SimulatedDevice> line(const QList<int> &answered)
{
    auto device = std::make_unique<SimulatedDevice>();
    device->setHandler([answered](const SYSPacket &request) {
        if (!answered.contains(request.command()))
            return QByteArray();
        return SYSPacket(SYSPacket::ConfigurationTool, request.command(), QByteArray(), true,
                         SYSPacket::Application)
            .data();
    });
    return device;
}

} // namespace

// The probing every plugin shares: fallbacks, stages kept per port, the
// finished report exactly once per run.
class TestVelkorPortProbe : public QObject
{
    Q_OBJECT

    Orchestrator m_orchestrator;
    std::unique_ptr<ProbingPlugin> m_plugin;
    QList<std::shared_ptr<SimulatedDevice>> m_lines;
    QList<std::shared_ptr<TQCOMPort>> m_ports;

    TQCOMPort *addPort(const QList<int> &answered)
    {
        std::shared_ptr<SimulatedDevice> device = line(answered);
        auto port = std::make_shared<TQCOMPort>(device->portName(), nullptr);
        m_lines << device;
        m_ports << port;
        m_orchestrator.ports << port.get();
        return port.get();
    }

private slots:
    void initTestCase() { qRegisterMetaType<const TQSerialCueEntry *>("const TQSerialCueEntry*"); }

    void init()
    {
        m_plugin = std::make_unique<ProbingPlugin>();
        m_plugin->setOrchestrator(&m_orchestrator);
        m_orchestrator.finished = 0;
    }

    void cleanup()
    {
        m_plugin.reset();
        m_orchestrator.ports.clear();
        m_ports.clear();
        m_lines.clear();
    }

    void noPortFinishesAtOnce()
    {
        m_plugin->discoverDevices(false);
        QCOMPARE(m_orchestrator.finished, 1);
        QVERIFY(m_plugin->seen.isEmpty());
    }

    // The answering port is recognised; the silent one gets the fallback,
    // then is dropped; the run ends once, after the last port.
    void fallbackThenDrop()
    {
        TQCOMPort *answering = addPort({1});
        TQCOMPort *bootloader = addPort({3});
        TQCOMPort *silent = addPort({});
        m_plugin->discoverDevices(false);
        QCOMPARE(m_plugin->probedPorts().size(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(m_orchestrator.finished, 1, 20000);
        // No port is under probe any more: none of them reaches the probe
        // again, so nothing can end the run a second time (what the ports
        // had already posted is delivered here).
        QVERIFY(m_plugin->probedPorts().isEmpty());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_orchestrator.finished, 1);
        QCOMPARE(m_plugin->seen.size(), 2);
        for (const ProbingPlugin::Seen &seen : qAsConst(m_plugin->seen)) {
            QVERIFY(seen.port == answering || seen.port == bootloader);
            QCOMPARE(seen.kind, seen.port == answering ? 1 : 3);
            QCOMPARE(seen.stage, 0);
        }
        // The port that failed every probe is stopped; the others are not.
        QTRY_VERIFY(!silent->isRunning());
        QVERIFY(answering->isRunning());
    }

    // A staged probe: the recogniser asks a second probe of the same port,
    // and gets its answer with the next stage.
    void stagesArePerPort()
    {
        TQCOMPort *first = addPort({1, 2});
        TQCOMPort *second = addPort({1});
        m_plugin->step = [](TQSerialPort *, int kind, int stage) {
            return kind == 1 && stage == 0
                       ? VelkorProbeStep::ask({ProbingPlugin::frame(2), 2, 1, 150})
                       : VelkorProbeStep::release();
        };
        m_plugin->discoverDevices(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_orchestrator.finished, 1, 20000);
        QList<QString> stages;
        for (const ProbingPlugin::Seen &seen : qAsConst(m_plugin->seen))
            stages << QStringLiteral("%1:%2:%3")
                          .arg(seen.port == first ? "first" : "second")
                          .arg(seen.kind)
                          .arg(seen.stage);
        std::sort(stages.begin(), stages.end());
        // The second port's further probe is not answered: it is dropped
        // without a fallback.
        QCOMPARE(stages, QList<QString>({"first:1:0", "first:2:1", "second:1:0"}));
        QVERIFY(m_plugin->probedPorts().isEmpty());
        QTRY_VERIFY(!second->isRunning());
    }

    void endRunReportsNoEnd()
    {
        addPort({1});
        m_plugin->step = [](TQSerialPort *, int, int) { return VelkorProbeStep::endRun(); };
        m_plugin->discoverDevices(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_plugin->seen.size(), 1, 10000);
        // The port left the probe with its answer: nothing reaches the probe
        // again that could end the run.
        QVERIFY(m_plugin->probedPorts().isEmpty());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_orchestrator.finished, 0);
    }

    // A device whose pages are still to be made is connected and announced
    // once they all exist, before its plugin's run ends.
    void deviceAnnouncedOnceItsPagesExist()
    {
        addPort({1});
        QStringList log;
        QPointer<TestDevice> made;
        m_plugin->step = [&](TQSerialPort *port, int, int) {
            auto *device = new TestDevice(m_plugin.get(), port);
            auto *host = new VelkorPageHost(device);
            for (int i = 1; i <= 2; ++i)
                host->add([&log, i] { log << QStringLiteral("page %1").arg(i); });
            device->setPageHost(host);
            made = device;
            m_plugin->adoptDevice(device);
            log << QStringLiteral("adopted, %1")
                       .arg(device->state() == VelkorDevice::Connected ? "connected"
                                                                         : "not connected");
            return VelkorProbeStep::release();
        };
        QObject::connect(m_plugin.get(), &VelkorPlugin::deviceDiscovered, m_plugin.get(),
                         [&](VelkorDevice *device) {
                             log << QStringLiteral("announced, %1, %2 finished")
                                        .arg(device->state() == VelkorDevice::Connected
                                                 ? "connected"
                                                 : "not connected")
                                        .arg(m_orchestrator.finished);
                         });
        m_plugin->discoverDevices(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_orchestrator.finished, 1, 20000);
        QCOMPARE(log, (QStringList{"adopted, not connected", "page 1", "page 2",
                                   "announced, connected, 0 finished"}));
        QVERIFY(made);
        delete made.data();
    }

    // A port under probe when the next run starts is not probed twice; the
    // runs end with one report.
    void secondRunWhileProbing()
    {
        addPort({});
        m_plugin->discoverDevices(false);
        m_plugin->discoverDevices(false);
        QCOMPARE(m_plugin->probedPorts().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_orchestrator.finished, 1, 20000);
        // The port left the probe once: nothing reaches it again.
        QVERIFY(m_plugin->probedPorts().isEmpty());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_orchestrator.finished, 1);
    }
};

VELKOR_TEST_CORE_MAIN(TestVelkorPortProbe)
#include "tst_velkorportprobe.moc"
