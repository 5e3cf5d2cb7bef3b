#include "zephlinktestbench.h"

#include <tarvosimulator.h>
#include <tarvotestbench.h>

#include <Zephlink/zephlinkapp.h>
#include <Zephlink/zephlinkprotocol.h>

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvoplugin.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqdummyport.h>

#include <velkortest.h>

#include <QSignalSpy>

using namespace ZephlinkProtocol;

// The plugin's discovery against the simulated adapter on a real port: the
// adapter in each of its states, and answers of every shape that are no
// adapter.
class TestZephlinkPlugin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }

    void findsAdapterByItsRecord()
    {
        ZephlinkTestBench bench;
        QVERIFY(bench.isOpen());
        ZephlinkApp *adapter = bench.discover();
        QVERIFY(adapter);
        QCOMPARE(adapter->property("hardwareVersion").toString(), QStringLiteral("1.2"));
        QCOMPARE(adapter->property("firmwareVersion").toString(), QStringLiteral("1.1.2"));
        QCOMPARE(adapter->property("serial").toString(), QStringLiteral("AB12"));
        QCOMPARE(adapter->hardware(), VelkorHardware(1, 2));
        QVERIFY(!adapter->isRecovery());
        QCOMPARE(adapter->state(), VelkorDevice::Connected);
        QCOMPARE(bench.orchestrator->owner(bench.port.get()), bench.plugin.get());
        // The run ends once: no port is left under probe.
        QTRY_COMPARE_WITH_TIMEOUT(bench.finishedCount, 1, 5000);
        QVERIFY(bench.plugin->probedPorts().isEmpty());
        QCOMPARE(bench.adapter.commands().first(), QStringLiteral("AT+ZLKINFO?"));
    }

    void findsAdapterInConfigurationState()
    {
        ZephlinkTestBench bench;
        bench.adapter.setMode(ZephlinkSimulator::Configuration);
        ZephlinkApp *adapter = bench.discover();
        QVERIFY(adapter);
        QVERIFY(!adapter->isRecovery());
        // Its identity comes with the keep-alive's first query.
        QVERIFY(QTest::qWaitFor([&] {
            return adapter->property("firmwareVersion").toString() == QLatin1String("1.1.2");
        }, 10000));
    }

    void passThroughEndsTheRunWithoutADevice()
    {
        ZephlinkTestBench bench;
        bench.adapter.setMode(ZephlinkSimulator::PassThrough);
        QSignalSpy discovered(bench.plugin.get(), &VelkorPlugin::deviceDiscovered);
        bench.orchestrator->startDiscovery();
        QVERIFY(discovered.wait(10000));
        QCOMPARE(discovered.count(), 1);
        QCOMPARE(discovered.at(0).at(0).value<VelkorDevice *>(), nullptr);
        // The port is free for the device plugins, and no finished report
        // follows: the probe left nothing on it (a request of the test's own
        // is answered behind whatever it might have queued).
        QVERIFY(bench.orchestrator->owner(bench.port.get()) == nullptr);
        QVERIFY(bench.plugin->probedPorts().isEmpty());
        QVERIFY(passPortBarrier(bench.port.get()));
        QCOMPARE(bench.finishedCount, 0);
        QCOMPARE(bench.adapter.commands(), QStringList({"AT+ZLKINFO?", "AT+ZLKINFO?"}));
        bench.adapter.clearCommands();

        // The controller behind the adapter answers the Tarvo plugin.
        TarvoPlugin tarvo;
        bench.orchestrator->addPlugin(&tarvo);
        QSignalSpy found(&tarvo, &VelkorPlugin::deviceDiscovered);
        tarvo.discoverDevices(false);
        QVERIFY(QTest::qWaitFor([&] { return !found.isEmpty(); }, 10000));
        QVERIFY(qobject_cast<TarvoFblv50App *>(found.at(0).at(0).value<VelkorDevice *>()));
        QCOMPARE(bench.adapter.commandCount("AT+"), 0);
        delete found.at(0).at(0).value<VelkorDevice *>();
    }

    void findsAdapterInItsBootloader_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<QString>("serialText");
        QTest::newRow("plain") << QByteArray::fromHex("0511223344556677889900AB")
                               << "51122334455667788990ab";
        // Bytes E0 to E7 travel escaped: the answer is longer than 18 bytes.
        QTest::newRow("header bytes") << QByteArray::fromHex("E0E1E2E3E4E5E6E7E0E1E2E3")
                                      << "e0e1e2e3e4e5e6e7e0e1e2e3";
    }
    void findsAdapterInItsBootloader()
    {
        QFETCH(QByteArray, serial);
        ZephlinkTestBench bench;
        bench.adapter.setMode(ZephlinkSimulator::Bootloader);
        bench.adapter.setBootloaderSerial(serial);
        ZephlinkApp *adapter = bench.discover();
        QVERIFY(adapter);
        QVERIFY(adapter->isRecovery());
        QCOMPARE(adapter->name(), QStringLiteral("RECOVERY!"));
        QCOMPARE(adapter->property("hardwareVersion").toString(), QStringLiteral("1.a"));
        QTEST(adapter->property("serial").toString(), "serialText");
        QCOMPARE(adapter->hardware(), VelkorHardware(1, 10));
        // No keep-alive in recovery: its timer never runs, and the barrier
        // (the bootloader's information request) is the first request
        // after the probe.
        QVERIFY(!keepAliveRunning(adapter));
        bench.adapter.clearCommands();
        QVERIFY(passBarrier(adapter));
        QCOMPARE(beforeBarrier(bench.adapter), QStringList());
        QCOMPARE(bench.adapter.commands().size(), 1);
    }

    void reportsNothingItDoesNotRecognise_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("portStopped");
        const int none = ZephlinkSimulator::NoFault;
        QTest::newRow("wrong checksum") << QByteArray() << int(ZephlinkSimulator::WrongChecksum)
                                        << false;
        QTest::newRow("three fields") << QByteArray("1,2,1") << none << false;
        QTest::newRow("fields not numbers") << QByteArray("a,b,c,d,e,AB12") << none << false;
        QTest::newRow("refusal") << QByteArray() << int(ZephlinkSimulator::Refusal) << false;
        QTest::newRow("noise in front") << QByteArray() << int(ZephlinkSimulator::Noise) << false;
        // A cut answer never ends, and neither does silence: both go on to
        // the bootloader probe, which the adapter does not answer.
        QTest::newRow("cut") << QByteArray() << int(ZephlinkSimulator::Cut) << true;
        QTest::newRow("silent") << QByteArray() << int(ZephlinkSimulator::Silence) << true;
    }
    void reportsNothingItDoesNotRecognise()
    {
        QFETCH(QByteArray, info);
        QFETCH(int, fault);
        QFETCH(bool, portStopped);
        ZephlinkTestBench bench;
        if (!info.isEmpty())
            bench.adapter.setInfoPayload(info);
        bench.adapter.setFault(ZephlinkSimulator::Fault(fault), CommandInfo);
        QVERIFY(!bench.discover());
        QCOMPARE(bench.reported.size(), 0);
        QCOMPARE(bench.finishedCount, 1);
        QVERIFY(bench.plugin->probedPorts().isEmpty());
        QVERIFY(bench.orchestrator->owner(bench.port.get()) == nullptr);
        QCOMPARE(bench.port->isRunning(), !portStopped);
        QCOMPARE(bench.adapter.line().received().contains(bootloaderProbe()), portStopped);
    }

    void bootloaderAnswersOfEveryLength_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("one byte") << QByteArray(1, '\x20');
        QTest::newRow("13 bytes") << QByteArray(13, '\x01');
        QTest::newRow("15 bytes") << QByteArray(15, '\x01');
        QTest::newRow("64 bytes") << QByteArray(64, '\x01');
    }
    void bootloaderAnswersOfEveryLength()
    {
        QFETCH(QByteArray, body);
        ZephlinkTestBench bench;
        bench.adapter.setMode(ZephlinkSimulator::Bootloader);
        bench.adapter.setBootloaderInfo(body);
        QVERIFY(!bench.discover());
        QCOMPARE(bench.reported.size(), 0);
        QCOMPARE(bench.finishedCount, 1);
        QVERIFY(bench.plugin->probedPorts().isEmpty());
    }

    void tarvoBootloaderIsNoAdapter()
    {
        // A Tarvo controller in its bootloader answers the probe E0 2D with
        // its own short information: not an adapter, and the port is left
        // to the device plugins unstopped.
        TarvoSimulator controller;
        controller.setMode(TarvoSimulator::Bootloader);
        TQCOMPort port(controller.portName(), nullptr);
        TestOrchestrator orchestrator;
        orchestrator.addPort(controller.portName(), &port);
        ZephlinkPlugin adapterPlugin(nullptr, true);
        TarvoPlugin tarvo;
        orchestrator.addPlugin(&adapterPlugin);
        orchestrator.addPlugin(&tarvo);
        QSignalSpy adapters(&adapterPlugin, &VelkorPlugin::deviceDiscovered);
        QSignalSpy devices(&tarvo, &VelkorPlugin::deviceDiscovered);
        orchestrator.startDiscovery();
        QVERIFY(QTest::qWaitFor([&] { return !devices.isEmpty(); }, 20000));
        QCOMPARE(adapters.count(), 0);
        auto *app = qobject_cast<TarvoFblv50App *>(devices.at(0).at(0).value<VelkorDevice *>());
        QVERIFY(app);
        QVERIFY(app->isRecovery());
        delete app;
    }

    void demoAdapterWithoutTraffic()
    {
        ZephlinkTestBench bench;
        QSignalSpy discovered(bench.plugin.get(), &VelkorPlugin::deviceDiscovered);
        bench.plugin->discoverDevices(true);
        QCOMPARE(discovered.count(), 1);
        auto *adapter = qobject_cast<ZephlinkApp *>(discovered.at(0).at(0).value<VelkorDevice *>());
        QVERIFY(adapter);
        QVERIFY(adapter->isDemo());
        QCOMPARE(adapter->property("hardwareVersion").toString(), QStringLiteral("Zephlink"));
        QCOMPARE(adapter->property("firmwareVersion").toString(), QStringLiteral("1.1.2"));
        QCOMPARE(adapter->property("serial").toString(), QStringLiteral("DEMO MODE"));
        // No keep-alive runs, and nothing went to the line: a request of the
        // test's own is the first the adapter receives.
        QVERIFY(!keepAliveRunning(adapter));
        QVERIFY(passPortBarrier(bench.port.get()));
        QCOMPARE(bench.finishedCount, 0);
        QCOMPARE(bench.adapter.commands(), QStringList({"AT+ZLKINFO?"}));
        QSignalSpy lost(bench.plugin.get(), &VelkorPlugin::deviceLost);
        adapter->disconnect();
        QCOMPARE(lost.count(), 1);
        delete adapter;
    }

    void onlySerialPortsAreProbed()
    {
        ZephlinkTestBench bench;
        TQDummyPort other(nullptr);
        bench.orchestrator->addPort(QStringLiteral("Demo Port"), &other);
        bench.orchestrator->setBlocked(bench.port.get(), true);
        QVERIFY(!bench.discover());
        QCOMPARE(bench.finishedCount, 1);
        QVERIFY(bench.adapter.line().received().isEmpty());
    }
};

VELKOR_TEST_MAIN(TestZephlinkPlugin)
#include "tst_zephlinkplugin.moc"
