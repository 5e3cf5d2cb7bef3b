#include "tarvotestbench.h"

#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvopluginfactory.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorviewmodel.h>

#include <velkortest.h>

#include <QImage>
#include <QTranslator>

// Recognition of Tarvo devices on a pseudo-terminal: the class chosen by
// firmware version, the bootloader probe, and everything the plugin must
// not take for a device.
class TestTarvoPlugin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }

    void construction()
    {
        TarvoPlugin plugin;
        QCOMPARE(plugin.name(), QStringLiteral("TARVO"));
        QCOMPARE(plugin.description(), QStringLiteral("Velkor Tarvo Plugin"));
        QCOMPARE(plugin.translationsPath(),
                 QStringLiteral(":/TarvoTranslations/Resources/translations"));
        QVERIFY(plugin.translators().contains(QStringLiteral("tarvo")));
        QVERIFY(QMetaType::type("const TQSerialCueEntry*") != QMetaType::UnknownType);
        // Without an orchestrator nothing happens.
        plugin.discoverDevices(false);
        plugin.discoverDevices(true);
        QVERIFY(plugin.findChildren<VelkorDevice *>().isEmpty());
    }

    void describesItsFamily()
    {
        TarvoPlugin plugin;
        QCOMPARE(plugin.traits().deviceType, 2);
        // The plus generation with firmware 5.2 and later.
        QCOMPARE(plugin.traits().reportedAlso, 3);
        QCOMPARE(plugin.traits().demoMode, 2);
        QCOMPARE(plugin.traits().adapter, false);
        QCOMPARE(plugin.traits().connectPlace, 2);
        QCOMPARE(plugin.traits().onlineDeviceType, 4);
        QCOMPARE(plugin.traits().onlineFeatures, 15u);
        QCOMPARE(plugin.traits().onlineDataTypes, 0);
        QCOMPARE(plugin.traits().secondWindowType, 3);
    }

    void helpPictureOfFrameworkAndFamily()
    {
        // The framework and this plugin both embed the help icon under the
        // same path; with both loaded it is still there, whole.
        const QImage picture(QStringLiteral(":/Tarvo/Resources/png/small/Question.png"));
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(32, 32));
        QVERIFY(QFile::exists(QStringLiteral(":/Tarvo/Resources/png/small/Gear.png")));
    }

    void factoryGivesOnePlugin()
    {
        TarvoPluginFactory first;
        TarvoPluginFactory second;
        QVERIFY(first.create());
        QCOMPARE(first.create(), second.create());
        QVERIFY(qobject_cast<TarvoPlugin *>(first.create()));
    }

    void catalogueLoads()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/TarvoTranslations/Resources/translations/tarvo_de.qm")));
        QVERIFY(QFile::exists(QStringLiteral(":/TarvoTranslations/Resources/translations/tarvo_fr.qm")));
        QVERIFY(QFile::exists(QStringLiteral(":/TarvoTranslations/Resources/translations/tarvo_zh.qm")));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/TarvoTranslations/Resources/translations/tarvo_de.qm")));
        QCOMPARE(german.translate("TarvoPlaceholderWidget", "This page is not available yet."),
                 QStringLiteral("Diese Seite ist noch nicht verfügbar."));
        QCOMPARE(german.translate("TarvoFblv50_TarvoOverview", "System ready"),
                 QStringLiteral("System bereit"));
    }

    void classForVersion_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<QString>("cls");
        const QString v50 = QStringLiteral("TarvoFblv50App");
        const QString v52 = QStringLiteral("TarvoFblv52App");
        const QString v53 = QStringLiteral("TarvoFblv53App");
        const QString v57 = QStringLiteral("TarvoFblv57App");
        const QString unknown = QStringLiteral("DeviceUnknown");
        QTest::newRow("5.0.0") << 5 << 0 << 0 << unknown;
        QTest::newRow("5.1.0") << 5 << 1 << 0 << v50;
        QTest::newRow("5.1.9") << 5 << 1 << 9 << v50;
        QTest::newRow("5.1.10") << 5 << 1 << 10 << unknown;
        QTest::newRow("5.2.0") << 5 << 2 << 0 << v52;
        QTest::newRow("5.2.10") << 5 << 2 << 10 << unknown;
        QTest::newRow("5.3.0") << 5 << 3 << 0 << unknown;
        QTest::newRow("5.3.100") << 5 << 3 << 100 << unknown;
        QTest::newRow("5.3.101") << 5 << 3 << 101 << v53;
        QTest::newRow("5.3.65535") << 5 << 3 << 65535 << v53;
        QTest::newRow("5.4.3") << 5 << 4 << 3 << v53;
        QTest::newRow("5.4.10") << 5 << 4 << 10 << unknown;
        QTest::newRow("5.5.9") << 5 << 5 << 9 << v53;
        QTest::newRow("5.5.10") << 5 << 5 << 10 << unknown;
        QTest::newRow("5.6.0") << 5 << 6 << 0 << unknown;
        QTest::newRow("5.7.0") << 5 << 7 << 0 << v57;
        QTest::newRow("5.8.200") << 5 << 8 << 200 << v57;
        QTest::newRow("5.9.0") << 5 << 9 << 0 << unknown;
        QTest::newRow("6.0.0") << 6 << 0 << 0 << unknown;
        QTest::newRow("4.8.0") << 4 << 8 << 0 << unknown;
    }
    void classForVersion()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(QString, cls);
        QCOMPARE(TarvoPlugin::classForVersion(major, minor, patch), cls);
    }

    void recognition_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<int>("type");
        QTest::newRow("5.1.9") << 1 << 9 << 0x0020 << "TarvoFblv50App" << 2;
        QTest::newRow("5.2.3") << 2 << 3 << 0x0020 << "TarvoFblv52App" << 3;
        QTest::newRow("5.4.3") << 4 << 3 << 0x0020 << "TarvoFblv53App" << 3;
        QTest::newRow("5.8.0 HD") << 8 << 0 << 0x0021 << "TarvoFblv57App" << 3;
        QTest::newRow("5.6.0") << 6 << 0 << 0x0021 << "DeviceUnknown" << 2;
        QTest::newRow("wrong hardware") << 8 << 0 << 0x0031 << "" << 0;
        QTest::newRow("hardware 0") << 8 << 0 << 0x0000 << "" << 0;
    }
    void recognition()
    {
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(int, hardware);
        QFETCH(QString, cls);
        QFETCH(int, type);
        TarvoTestBench bench;
        QVERIFY(bench.isOpen());
        bench.device.setFirmware(5, minor, patch);
        bench.device.setHardwareWord(quint16(hardware));
        VelkorDevice *device = bench.discover();
        if (cls.isEmpty()) {
            QVERIFY(!device);
            // An answer that is not this family's drops the port from the
            // probe without a bootloader probe.
            QVERIFY(bench.plugin->probedPorts().isEmpty());
            QCOMPARE(bench.orchestrator->claimCount(), 0);
            return;
        }
        QVERIFY(device);
        QCOMPARE(QString::fromLatin1(device->metaObject()->className()), cls);
        QCOMPARE(int(device->type()), type);
        QCOMPARE(device->name(), QStringLiteral("Tarvo"));
        QCOMPARE(device->state(), VelkorDevice::Connected);
        QCOMPARE(bench.orchestrator->owner(bench.port.get()), bench.plugin.get());
    }

    void badIdentification_data()
    {
        QTest::addColumn<QByteArray>("payload");
        const QByteArray good = TarvoSimulator().identification();
        QTest::newRow("short") << good.left(25);
        QTest::newRow("long") << good + '\0';
        QTest::newRow("one byte") << QByteArray(1, '\x20');
    }
    void badIdentification()
    {
        QFETCH(QByteArray, payload);
        TarvoTestBench bench;
        bench.device.setIdentification(payload);
        QSignalSpy found(bench.plugin.get(), &VelkorPlugin::deviceDiscovered);
        VelkorDevice *device = bench.discover();
        QVERIFY(!device);
        QVERIFY(found.isEmpty());
        QVERIFY(bench.plugin->findChildren<VelkorDevice *>().isEmpty());
    }

    void garbageBeforeAnswerIsSkipped()
    {
        TarvoTestBench bench;
        bench.device.line().setStrayBytes(QByteArray::fromHex("00FF13E7"));
        VelkorDevice *device = bench.discover();
        QVERIFY(device);
        QCOMPARE(QString::fromLatin1(device->metaObject()->className()),
                 QStringLiteral("TarvoFblv57App"));
    }

    void silentPortIsStopped()
    {
        TarvoTestBench bench;
        bench.device.setMode(TarvoSimulator::Silent);
        QSignalSpy finished(bench.orchestrator.get(), &TestOrchestrator::finished);
        QVERIFY(!bench.discover());
        QCOMPARE(finished.count(), 1);
        QVERIFY(bench.plugin->probedPorts().isEmpty());
        QVERIFY(!bench.port->isRunning());
        // Both probes were sent.
        QVERIFY(bench.device.line().requestCount() >= 2);
    }

    void bootloaderDeviceOpensInRecovery()
    {
        TarvoTestBench bench;
        bench.device.setMode(TarvoSimulator::Bootloader);
        bench.device.setBootloaderHardwareByte(0x21);
        VelkorDevice *device = bench.discover();
        QVERIFY(device);
        auto *app = qobject_cast<TarvoFblv50App *>(device);
        QVERIFY(app);
        QCOMPARE(QString::fromLatin1(device->metaObject()->className()),
                 QStringLiteral("TarvoFblv50App"));
        QVERIFY(app->isRecovery());
        QVERIFY(waitUntil([&] { return device->state() == VelkorDevice::Connected; }));
        QCOMPARE(device->property("hardwareVersion").toString(), QStringLiteral("TARVO HD"));
        QCOMPARE(device->property("firmwareVersion").toString(), QStringLiteral("unknown"));
        QVERIFY(!device->property("serial").toString().isEmpty());
        QCOMPARE(device->viewModel()->rowCount(), 2);
    }

    void bootloaderAnswerChecked_data()
    {
        QTest::addColumn<int>("hardwareByte");
        QTest::addColumn<bool>("breakPair");
        QTest::newRow("check pair broken") << 0x20 << true;
        QTest::newRow("hardware 3") << 0x30 << false;
    }
    void bootloaderAnswerChecked()
    {
        QFETCH(int, hardwareByte);
        QFETCH(bool, breakPair);
        TarvoTestBench bench;
        bench.device.setMode(TarvoSimulator::Bootloader);
        bench.device.setBootloaderHardwareByte(quint8(hardwareByte));
        bench.device.setBootloaderCheckByte(0x3C, breakPair);
        QVERIFY(!bench.discover());
        QVERIFY(bench.plugin->findChildren<VelkorDevice *>().isEmpty());
    }

    void emptyPortListFinishesAtOnce()
    {
        TestOrchestrator orchestrator;
        TarvoPlugin plugin;
        orchestrator.addPlugin(&plugin);
        QSignalSpy finished(&orchestrator, &TestOrchestrator::finished);
        orchestrator.startDiscovery();
        QVERIFY(finished.count() == 1 || finished.wait(1000));
        QCOMPARE(finished.count(), 1);
    }

    void twoPortsOneSilent()
    {
        TarvoTestBench bench;
        TarvoSimulator silent;
        silent.setMode(TarvoSimulator::Silent);
        TQCOMPort secondPort(silent.portName(), nullptr);
        bench.orchestrator->addPort(silent.portName(), &secondPort);
        QSignalSpy found(bench.plugin.get(), &VelkorPlugin::deviceDiscovered);
        QSignalSpy finished(bench.orchestrator.get(), &TestOrchestrator::finished);
        bench.orchestrator->startDiscovery();
        QVERIFY(finished.wait(15000));
        QCOMPARE(found.count(), 1);
        QCOMPARE(finished.count(), 1);
        // Finished only after the silent port's bootloader probe failed.
        QVERIFY(silent.line().requestCount() >= 2);
        QVERIFY(bench.plugin->probedPorts().isEmpty());
        QVERIFY(!secondPort.isRunning());
        delete found.at(0).at(0).value<VelkorDevice *>();
    }

    void demoRun()
    {
        TestOrchestrator orchestrator;
        TarvoPlugin plugin;
        orchestrator.addPlugin(&plugin);
        QSignalSpy found(&plugin, &VelkorPlugin::deviceDiscovered);
        QSignalSpy lost(&plugin, &VelkorPlugin::deviceLost);
        QSignalSpy finished(&orchestrator, &TestOrchestrator::finished);
        plugin.discoverDevices(true);
        QCOMPARE(found.count(), 1);
        auto *device = found.at(0).at(0).value<VelkorDevice *>();
        QCOMPARE(QString::fromLatin1(device->metaObject()->className()),
                 QStringLiteral("TarvoFblv57App"));
        QCOMPARE(device->port()->name(), QStringLiteral("Demo Port"));
        QCOMPARE(device->state(), VelkorDevice::Disconnected);
        QCOMPARE(device->property("firmwareVersion").toString(), QStringLiteral("5.8.2"));
        QCOMPARE(device->property("features").toInt(), 15);
        // A demo run probes no port, so it never reports the plugin done:
        // a probe with nothing to probe would report it at once, and what
        // it may have queued is handled here.
        QVERIFY(plugin.probedPorts().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
        device->disconnect();
        QCOMPARE(lost.count(), 1);
        delete device;
    }
};

VELKOR_TEST_MAIN(TestTarvoPlugin)
#include "tst_tarvoplugin.moc"
