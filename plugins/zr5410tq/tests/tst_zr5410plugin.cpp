#include "zr5410testbench.h"

#include <ZR5410TQ/zr5410pluginfactory.h>
#include <ZR5410TQ/zr5410protocol.h>
#include <ZR5410TQ/zr5410views.h>

#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorupdateview.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCom/tqdummyport.h>
#include <TQCom/tqserialcueentry.h>

#include <velkortest.h>

#include <QFile>
#include <QLocale>
#include <QSignalSpy>

namespace {

QStringList pageTitles(VelkorDevice *device)
{
    QStringList titles;
    VelkorViewModel *model = device->viewModel();
    for (int row = 1; row < model->rowCount(); ++row)
        titles << model->index(row, 0).data().toString();
    return titles;
}

} // namespace

// Recognition of ZR5410TQ controllers on a pseudo-terminal: the mode chosen
// by firmware, the bootloader probe and recovery, two ports in one run, the
// demo device, and everything the plugin must not take for one of its
// devices.
class TestZR5410Plugin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }

    void construction()
    {
        ZR5410Plugin plugin;
        QCOMPARE(plugin.name(), QStringLiteral("ZR5410TQ"));
        QCOMPARE(plugin.description(), QStringLiteral("Velkor ZR5410TQ Plugin"));
        QCOMPARE(plugin.translationsPath(), QStringLiteral(":/Translations/Resources/translations"));
        QVERIFY(plugin.translators().contains(QStringLiteral("zr5410")));
        QVERIFY(QMetaType::type("const TQSerialCueEntry*") != QMetaType::UnknownType);
        // Without an orchestrator nothing happens.
        plugin.discoverDevices(false);
        plugin.discoverDevices(true);
        QVERIFY(plugin.findChildren<VelkorDevice *>().isEmpty());

        ZR5410PluginFactory factory;
        VelkorPlugin *first = factory.create();
        QVERIFY(qobject_cast<ZR5410Plugin *>(first));
        QCOMPARE(factory.create(), first);
    }

    // The mode table through the real plugin and port.
    void recognition_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<bool>("updateOnly");
        QTest::newRow("5.1.0") << 5 << 1 << 0 << false;
        QTest::newRow("5.1.3") << 5 << 1 << 3 << false;
        QTest::newRow("5.1.250") << 5 << 1 << 250 << false;
        QTest::newRow("5.2.0") << 5 << 2 << 0 << true;
        QTest::newRow("4.1.0") << 4 << 1 << 0 << true;
        QTest::newRow("6.1.0") << 6 << 1 << 0 << true;
    }
    void recognition()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(bool, updateOnly);
        ZR5410TestBench bench;
        bench.device.setFirmware(major, minor, patch);
        auto *app = qobject_cast<ZR5410FblV50App *>(bench.discover());
        QVERIFY(app);
        QCOMPARE(app->isUpdateOnly(), updateOnly);
        QVERIFY(!app->isRecovery());
        QCOMPARE(int(app->type()), int(VelkorDevice::ZR5410DeviceType));
        QCOMPARE(app->name(), QStringLiteral("ZR5410TQ"));
        QCOMPARE(app->state(), VelkorDevice::Connected);
        QCOMPARE(bench.orchestrator->owner(bench.port.get()), bench.plugin.get());
        QVERIFY(qobject_cast<ZR5410FblV50Overview *>(app->statusOverview()));
        const QString version = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
        QTRY_COMPARE_WITH_TIMEOUT(app->property("firmwareVersion").toString(), version, 30000);
        QCOMPARE(app->property("hardwareVersion").toString(), QStringLiteral("Vexaro ZR5410TQ"));
        if (updateOnly) {
            QCOMPARE(pageTitles(app), QStringList{QStringLiteral("Firmware update")});
            for (int row : {0, 1, 2, 3, 4})
                QVERIFY(app->isMenuAccessible(row));
        } else {
            QCOMPARE(pageTitles(app).size(), 7);
        }
    }

    // Another family's controller answers the identification: no device,
    // and the port is left to the next plugin without a bootloader probe.
    void otherHardwareIsLeftAlone()
    {
        ZR5410TestBench bench;
        bench.device.setHardwareCode(3);
        QSignalSpy finished(bench.orchestrator.get(), &TestOrchestrator::finished);
        QVERIFY(!bench.discover());
        QCOMPARE(finished.count(), 1);
        QVERIFY(bench.plugin->probedPorts().isEmpty());
        QCOMPARE(bench.orchestrator->claimCount(), 0);
        QCOMPARE(bench.device.line().requestCount(), 1);
        QVERIFY(bench.plugin->findChildren<VelkorDevice *>().isEmpty());
    }

    void badIdentification_data()
    {
        QTest::addColumn<QByteArray>("payload");
        const QByteArray good = ZR5410Simulator().identification();
        QTest::newRow("25 bytes") << good.left(25);
        QTest::newRow("27 bytes") << good + '\0';
        QTest::newRow("one byte") << QByteArray(1, '\0');
    }
    void badIdentification()
    {
        QFETCH(QByteArray, payload);
        ZR5410TestBench bench;
        bench.device.setIdentification(payload);
        QSignalSpy found(bench.plugin.get(), &VelkorPlugin::deviceDiscovered);
        QVERIFY(!bench.discover());
        QVERIFY(found.isEmpty());
        // No bootloader probe follows an answer.
        QCOMPARE(bench.device.line().requestCount(), 1);
        QVERIFY(bench.plugin->findChildren<VelkorDevice *>().isEmpty());
    }

    void garbageAroundTheAnswerIsSkipped()
    {
        ZR5410TestBench bench;
        bench.device.line().setStrayBytes(QByteArray::fromHex("00FF13E7E7"));
        auto *app = qobject_cast<ZR5410FblV50App *>(bench.discover());
        QVERIFY(app);
        QVERIFY(!app->isUpdateOnly());
    }

    // A silent port gets exactly one bootloader probe after the
    // identification's tries, then its worker is stopped.
    void silentPortIsDropped()
    {
        ZR5410TestBench bench;
        bench.device.setMode(TarvoSimulator::Silent);
        QSignalSpy finished(bench.orchestrator.get(), &TestOrchestrator::finished);
        QVERIFY(!bench.discover());
        QCOMPARE(finished.count(), 1);
        QVERIFY(bench.plugin->probedPorts().isEmpty());
        QVERIFY(!bench.port->isRunning());
        const int requests = bench.device.line().requestCount();
        QVERIFY(requests > TQSerialCueEntry::default_retries);
        QVERIFY(requests <= 2 * TQSerialCueEntry::default_retries);
    }

    // A controller in its bootloader (0x95) opens in recovery mode; it
    // holds its port from the moment it is made.
    void bootloaderDeviceOpensInRecovery()
    {
        ZR5410TestBench bench;
        bench.device.setMode(TarvoSimulator::Bootloader);
        bench.device.setBootloaderHardwareByte(0x95);
        QObject *ownerAtDiscovery = nullptr;
        QObject::connect(bench.plugin.get(), &VelkorPlugin::deviceDiscovered, bench.plugin.get(),
                         [&](VelkorDevice *) {
                             ownerAtDiscovery = bench.orchestrator->owner(bench.port.get());
                         });
        auto *app = qobject_cast<ZR5410FblV50App *>(bench.discover());
        QVERIFY(app);
        QCOMPARE(ownerAtDiscovery, bench.plugin.get());
        QVERIFY(app->isRecovery());
        QVERIFY(waitUntil([&] { return app->state() == VelkorDevice::Connected; }));
        QCOMPARE(app->property("hardwareVersion").toString(), QStringLiteral("Vexaro ZR5410TQ"));
        QCOMPARE(app->property("firmwareVersion").toString(), QStringLiteral("unknown"));
        QVERIFY(!app->property("serial").toString().isEmpty());
        QCOMPARE(pageTitles(app), QStringList{QStringLiteral("Firmware update")});
        for (int row = 0; row < 2; ++row)
            QVERIFY(app->isMenuAccessible(row));
    }

    void bootloaderAnswerChecked_data()
    {
        QTest::addColumn<int>("hardwareByte");
        QTest::addColumn<bool>("breakPair");
        QTest::newRow("check pair broken") << 0x95 << true;
        QTest::newRow("nibble 3") << 0x35 << false;
        QTest::newRow("nibble 4") << 0x40 << false;
    }
    void bootloaderAnswerChecked()
    {
        QFETCH(int, hardwareByte);
        QFETCH(bool, breakPair);
        ZR5410TestBench bench;
        bench.device.setMode(TarvoSimulator::Bootloader);
        bench.device.setBootloaderHardwareByte(quint8(hardwareByte));
        bench.device.setBootloaderCheckByte(0x3C, breakPair);
        QVERIFY(!bench.discover());
        QVERIFY(bench.plugin->findChildren<VelkorDevice *>().isEmpty());
        QCOMPARE(bench.orchestrator->claimCount(), 0);
    }

    // Two ports: one controller and one silent line; the orchestrator is
    // told once, after both are done.
    void twoPortsFinishOnce()
    {
        ZR5410TestBench bench;
        ZR5410Simulator silent;
        silent.setMode(TarvoSimulator::Silent);
        TQCOMPort second(silent.portName(), nullptr);
        bench.orchestrator->addPort(silent.portName(), &second);
        QSignalSpy finished(bench.orchestrator.get(), &TestOrchestrator::finished);
        QSignalSpy found(bench.plugin.get(), &VelkorPlugin::deviceDiscovered);
        bench.orchestrator->startDiscovery();
        QVERIFY(waitUntil([&] { return finished.count() >= 1; }));
        // The run ends only when both ports' probes are over, so no port
        // thread has anything left to report; what this thread has queued
        // (posted events, zero timers) is handled here.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(found.count(), 1);
        QVERIFY(silent.line().requestCount() >= 2);
    }

    void emptyPortListFinishesAtOnce()
    {
        TestOrchestrator orchestrator;
        ZR5410Plugin plugin;
        orchestrator.addPlugin(&plugin);
        QSignalSpy finished(&orchestrator, &TestOrchestrator::finished);
        orchestrator.startDiscovery();
        QVERIFY(finished.count() == 1 || finished.wait(5000));
        QCOMPARE(finished.count(), 1);
    }

    // Demo mode: the demo device at once, fixed data, no probe, no end of
    // the run; it owns its port.
    void demoRun()
    {
        TestOrchestrator orchestrator;
        ZR5410Plugin plugin;
        orchestrator.addPlugin(&plugin);
        QSignalSpy found(&plugin, &VelkorPlugin::deviceDiscovered);
        QSignalSpy lost(&plugin, &VelkorPlugin::deviceLost);
        QSignalSpy finished(&orchestrator, &TestOrchestrator::finished);
        plugin.discoverDevices(true);
        QCOMPARE(found.count(), 1);
        auto *app = qobject_cast<ZR5410FblV50App *>(found.at(0).at(0).value<VelkorDevice *>());
        QVERIFY(app);
        QCOMPARE(app->name(), QStringLiteral("Demo Port"));
        QCOMPARE(app->port()->name(), QStringLiteral("Demo Port"));
        QCOMPARE(app->port()->parent(), app);
        QCOMPARE(app->state(), VelkorDevice::Disconnected);
        QCOMPARE(app->property("firmwareVersion").toString(), QStringLiteral("5.1.3"));
        QCOMPARE(app->property("serial").toString(), QStringLiteral("DEMO MODE"));
        QCOMPARE(app->property("hardwareVersion").toString(), QStringLiteral("Vexaro ZR5410TQ"));
        QCOMPARE(app->property("features").toInt(), 4);
        QCOMPARE(app->property("featureString").toString(),
                 QStringLiteral("Governor, ZezeduzoRaverov"));
        QVERIFY(app->hasFeature(0x0004));
        QVERIFY(!app->hasFeature(0x0002));
        QCOMPARE(pageTitles(app).size(), 7);
        QVERIFY(app->isMenuAccessible(3));
        QCOMPARE(app->statusOverview()->currentPage(), int(TarvoStatusOverview::OverviewPage));
        // No probe runs, so no other thread can end the run; whatever this
        // one has queued (posted events, zero timers) is handled here.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
        app->disconnect();
        QCOMPARE(lost.count(), 1);
        delete app;
    }

    // The plugin's catalogues translate the device class's texts.
    void catalogues()
    {
        for (const char *lang : {"de", "fr", "zh"})
            QVERIFY(QFile::exists(
                QStringLiteral(":/Translations/Resources/translations/zr5410_%1.qm").arg(lang)));
        TestOrchestrator orchestrator;
        ZR5410Plugin plugin;
        orchestrator.addPlugin(&plugin);
        plugin.loadTranslators(QLocale(QLocale::German));
        TQDummyPort port(nullptr);
        ZR5410FblV50App demo(&plugin, QStringLiteral("Demo Port"), &port, 0, false, false,
                             QIcon());
        const QStringList titles = pageTitles(&demo);
        QVERIFY2(titles.contains(QStringLiteral("Parameter einstellen")),
                 qPrintable(titles.join(QLatin1Char('|'))));
        QCOMPARE(demo.property("serial").toString(), QStringLiteral("DEMO-MODUS"));
        plugin.loadTranslators(QLocale(QLocale::English));
    }
};

VELKOR_TEST_MAIN(TestZR5410Plugin)
#include "tst_zr5410plugin.moc"
