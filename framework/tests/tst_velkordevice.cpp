/*
 * Drives a VelkorDevice through its life on a simulated serial line: claiming and releasing the
 * port, locks, views, stored properties, parameter writes, firmware upload and the loss of the
 * connection. init() builds a new TestBench for each test and publishes its parts as plain
 * pointers, which cleanup() leaves dangling until the next init(). A device usually comes from
 * newDevice(), unconnected, or from the plugin's createDevice(), connected and deleted by the
 * plugin once it is lost. Requests are checked on the line after waiting in the event loop;
 * signals and states are often checked right after the call that causes them.
 */
#include <Velkor/velkordevice.h>
#include <Velkor/velkorprotocol.h>
#include <Velkor/velkorview.h>
#include <Velkor/velkorviewmodel.h>
#include <Velkor/virtualeep.h>

#include <TQCom/tqcomport.h>
#include <TQCom/tqdummyport.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCore/tqcore.h>
#include <TQWidgets/tqmessages.h>

#include <testbench.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

#include <velkortest.h>


namespace {

// A format-1 update file for hardware major.minor with one chunk.
QByteArray updateFile(quint8 major, quint8 minor, bool goodCrc = true, bool withChunk = true)
{
    // The fields add up to 2 + 4 + 1 + 1 + 6 * 2 = 20 bytes, and the CRC brings the header to 22,
    // the same number as in the second field. All numbers are big-endian.
    QByteArray header;
    header += TQCore::toByteArrayBigEndian(quint16(1));
    header += TQCore::toByteArrayBigEndian(quint32(22));
    header += char(major);
    header += char(minor);
    for (quint16 v : {quint16(5), quint16(8), quint16(1), quint16(1), quint16(0), quint16(0)})
        header += TQCore::toByteArrayBigEndian(v);
    // The CRC covers the 20 bytes before it, so it has to be computed before it is appended.
    quint16 crc = TQCore::crc16(header, 0);
    // Flipping a fixed set of bits guarantees a value different from the right one, whatever the
    // header holds.
    if (!goodCrc)
        crc ^= 0x5555;
    header += TQCore::toByteArrayBigEndian(crc);
    // A chunk is a two-byte big-endian length followed by that many bytes: 0003, then AA BB CC.
    // Tests add more chunks by appending to the returned array.
    if (withChunk)
        header += QByteArray::fromHex("0003AABBCC");
    return header;
}

// A family's upload rules for the tests: chunks to the bootloader's
// command 1 with a long pause, acknowledged only by 0x11; the information
// byte names the hardware in its nibbles.
VelkorUploadRules testUploadRules(int handOverDelay = 0)
{
    VelkorUploadRules rules;
    // Builds the request for one chunk. The chunk goes out as the whole payload, its length bytes
    // included, which handOverWaitsTheFamilysDelay() checks on the line.
    rules.chunkRequest = [](QObject *owner, const QByteArray &chunk) -> TQSerialCueEntry * {
        const SYSPacket packet(SYSPacket::Bootloader, SYSPacket::Command1, chunk, false,
                               SYSPacket::ConfigurationTool);
        auto *entry = new SerialCuePacket(packet, 7, owner, true, 1, 150, false);
        entry->setPause(100);
        return entry;
    };
    // Compares the whole answer, not its first byte, so two bytes of 0x11 are a refusal. The flag
    // in the second argument makes no difference to these rules.
    rules.acknowledges = [](const QByteArray &answer, bool) {
        return answer == QByteArray(1, '\x11');
    };
    // The high nibble is the code and the low nibble the revision: 0x21 gives hardware 2.1, 0x31
    // gives 3.1. At least one byte is needed, because at(0) reads without a check.
    rules.hardwareOfInformation = [](const QByteArray &information) {
        const quint8 byte = quint8(information.at(0));
        return VelkorHardware(byte >> 4, byte & 0x0F);
    };
    rules.handOverDelay = handOverDelay;
    return rules;
}

// How many requests to subscriber to with command the line has received.
int requestsTo(const SimulatedDevice &line, int to, int command)
{
    // Counts every matching request the line has recorded since the bench was built, so a test
    // compares totals and not what is new since its last look.
    int count = 0;
    for (const SYSPacket &request : line.requests())
        count += request.subscriberTo() == to && request.command() == command ? 1 : 0;
    return count;
}

// Reduces a stateChanged spy to its first arguments, so a test can compare the whole sequence of
// states, repeats included, in one step.
QList<VelkorDevice::State> states(const QSignalSpy &spy)
{
    return firstArguments<VelkorDevice::State>(spy);
}

} // namespace

// Each slot is one test with a bench of its own. A device held in a local unique_ptr goes at the
// end of the test function, before cleanup() takes the bench with its port and plugin away.
class TestVelkorDevice : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBench> bench;
    // These four are borrowed from the bench and must not be deleted. They are valid from init()
    // to cleanup(), or until a test resets the part itself, as pluginTakesItsDevicesAlong() does
    // with the plugin.
    SimulatedDevice *line = nullptr;
    TQCOMPort *port = nullptr;
    TestOrchestrator *orchestrator = nullptr;
    TestPlugin *plugin = nullptr;

    // The device is not connected yet and claims no port. The caller has to own it, though the
    // plugin is its parent and would delete it as a last resort.
    TestDevice *newDevice(const QString &name = QStringLiteral("Test Device"))
    {
        return new TestDevice(plugin, port, name);
    }

private slots:
    void initTestCase()
    {
        // Queued connections and QSignalSpy carry these types in a QVariant, which needs them
        // registered before the first signal.
        qRegisterMetaType<VelkorDevice::State>();
        qRegisterMetaType<VelkorDevice *>();
        // Process-wide defaults, set once for all tests here. They bound how long an unanswered
        // request is tried, and failedWriteIsReported() depends on that end coming within its 5 s
        // wait.
        TQSerialCueEntry::default_retries = 2;
        TQSerialCueEntry::default_timeout = 150;
    }

    void init()
    {
        bench = std::make_unique<TestBench>();
        // A failure here keeps the test function from running, so no test meets the null or stale
        // pointers below.
        QVERIFY(bench->isOpen());
        line = bench->line.get();
        port = bench->port.get();
        orchestrator = bench->orchestrator.get();
        plugin = bench->plugin.get();
    }

    void cleanup()
    {
        bench.reset();
    }

    void constructedDisconnected()
    {
        std::unique_ptr<TestDevice> device(newDevice());
        QCOMPARE(device->state(), VelkorDevice::Disconnected);
        QCOMPARE(device->parent(), plugin);
        // Item models declare parent() for an index, which hides the one without arguments; the
        // qualified call reaches the QObject parent.
        QCOMPARE(device->viewModel()->QObject::parent(), plugin);
        QCOMPARE(device->port(), port);
        QCOMPARE(device->type(), VelkorDevice::TarvoV2DeviceType);
        QVERIFY(!device->updating);
        QVERIFY(!device->keepAliveTimer.isActive());
        QCOMPARE(device->overrideView(), nullptr);
        // Pins the numbers of two types, so inserting an enumerator ahead of them shows up here.
        QCOMPARE(int(VelkorDevice::ZephlinkDeviceType), 17);
        QCOMPARE(int(VelkorDevice::ZR5400DeviceType), 8);
    }

    void connectClaimsThePortForThePlugin()
    {
        std::unique_ptr<TestDevice> device(newDevice());
        // The spy is made before connect(), since the state change is reported during the call.
        QSignalSpy spy(device.get(), &VelkorDevice::stateChanged);
        QVERIFY(device->connect());
        QCOMPARE(device->state(), VelkorDevice::Connected);
        QCOMPARE(orchestrator->owner(port), plugin);
        QCOMPARE(states(spy), QList<VelkorDevice::State>({VelkorDevice::Connected}));
        QCOMPARE(spy.at(0).at(1).value<VelkorDevice *>(), device.get());
        // A claimed port is no longer offered, so the list of the bench's one free port is now
        // empty.
        QVERIFY(orchestrator->listPorts().isEmpty());

        // A second connect claims nothing and says nothing.
        QVERIFY(device->connect());
        QCOMPARE(orchestrator->claimCount(), 1);
        QCOMPARE(spy.count(), 1);
    }

    void connectRefused()
    {
        QObject stranger;
        // The port belongs to someone else, so connect() has to fail with no state change, no
        // signal and no effect on the owner.
        QVERIFY(orchestrator->claimPort(&stranger, port));
        std::unique_ptr<TestDevice> device(newDevice());
        QSignalSpy spy(device.get(), &VelkorDevice::stateChanged);
        QVERIFY(!device->connect());
        QCOMPARE(device->state(), VelkorDevice::Disconnected);
        QCOMPARE(orchestrator->owner(port), &stranger);
        QCOMPARE(spy.count(), 0);

        // Now the port is free but the plugin has no orchestrator to claim it from. connect() has
        // to report failure here too instead of using the null pointer.
        plugin->setOrchestrator(nullptr);
        orchestrator->releasePort(&stranger, port);
        QVERIFY(!device->connect());
        QCOMPARE(orchestrator->owner(port), nullptr);
    }

    void disconnectEjectsThenReleasesOnce()
    {
        std::unique_ptr<TestDevice> device(newDevice());
        QVERIFY(device->connect());
        QSignalSpy spy(device.get(), &VelkorDevice::stateChanged);
        device->disconnect();
        // Leaving always goes through Ejected first, so listeners can stop using the device before
        // its port is given back.
        QCOMPARE(states(spy), QList<VelkorDevice::State>({VelkorDevice::Ejected, VelkorDevice::Disconnected}));
        QCOMPARE(orchestrator->releaseCount(), 1);
        QCOMPARE(orchestrator->owner(port), nullptr);

        // The plugin claims the port again for a new device; a late
        // disconnect of the old object must not take it away.
        std::unique_ptr<TestDevice> successor(newDevice());
        // Both devices claim in the plugin's name, so the orchestrator could not tell the old
        // one's release from the new one's. The old device's own state has to stop the second
        // disconnect().
        QVERIFY(successor->connect());
        device->disconnect();
        QCOMPARE(orchestrator->releaseCount(), 1);
        QCOMPARE(orchestrator->owner(port), plugin);
        QCOMPARE(spy.count(), 2);
    }

    void ejectWhileLockedCompletesOnUnlock()
    {
        std::unique_ptr<TestDevice> device(newDevice());
        QVERIFY(device->connect());
        // A lock keeps the port while somebody still works with the device; eject() changes the
        // state at once but leaves the release to the last unlock().
        QVERIFY(device->lock());
        QSignalSpy spy(device.get(), &VelkorDevice::stateChanged);
        device->eject();
        QCOMPARE(device->state(), VelkorDevice::Ejected);
        QCOMPARE(orchestrator->owner(port), plugin);
        device->disconnect(); // still locked: the release waits
        QCOMPARE(orchestrator->owner(port), plugin);
        // No new lock once ejected, or the release could be put off again and again.
        QVERIFY(!device->lock());
        // The count falls from 1 to 0, and with an eject pending that completes the disconnect.
        // Ejected is reported once in all, although both eject() and disconnect() were called.
        device->unlock();
        QCOMPARE(device->state(), VelkorDevice::Disconnected);
        QCOMPARE(orchestrator->owner(port), nullptr);
        QCOMPARE(states(spy), QList<VelkorDevice::State>({VelkorDevice::Ejected, VelkorDevice::Disconnected}));
        QCOMPARE(device->lockCount(), 0);
        // An unlock() too many leaves the count at 0; a negative count would swallow the next
        // lock.
        device->unlock();
        QCOMPARE(device->lockCount(), 0);
    }

    void ejectWithoutDisconnectKeepsThePort()
    {
        std::unique_ptr<TestDevice> device(newDevice());
        QVERIFY(device->connect());
        // With false the device leaves the line but stays the holder of its port until someone
        // calls disconnect().
        device->eject(false);
        QCOMPARE(device->state(), VelkorDevice::Ejected);
        QCOMPARE(orchestrator->owner(port), plugin);
    }

    void lockOnlyWhileConnected()
    {
        std::unique_ptr<TestDevice> device(newDevice());
        // A refused lock must not count, or a later unlock() would be owed for something never
        // held.
        QVERIFY(!device->lock());
        QCOMPARE(device->lockCount(), 0);
        QVERIFY(device->connect());
        QVERIFY(device->lock());
        // Locks nest: two calls need two unlocks. The test ends with both held, and the destructor
        // still has to cope.
        QVERIFY(device->lock());
        QCOMPARE(device->lockCount(), 2);
    }

    void demoDeviceOnlyReportsDisconnected()
    {
        // Declared before the device so that it is destroyed after it; the device keeps a pointer
        // to the port.
        TQDummyPort demoPort(nullptr);
        std::unique_ptr<TestDevice> device(new TestDevice(plugin, &demoPort, VelkorDevice::demoName()));
        QVERIFY(device->isDemo());
        QSignalSpy spy(device.get(), &VelkorDevice::stateChanged);
        device->disconnect();
        device->eject();
        // Both calls report Disconnected although the state was that already. There is no Ejected
        // step and no release, since no orchestrator ever lent this port.
        QCOMPARE(states(spy), QList<VelkorDevice::State>({VelkorDevice::Disconnected, VelkorDevice::Disconnected}));
        QCOMPARE(device->state(), VelkorDevice::Disconnected);
        QCOMPARE(orchestrator->releaseCount(), 0);
    }

    void demoIsThePortsNotTheName_data()
    {
        QTest::addColumn<bool>("onDemoPort");
        // The name given at construction; "reported" is the one set afterwards. The rows cross
        // both with the kind of port, so a test for the demo name in either place would fail a
        // row.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reported");
        QTest::newRow("demo port") << true << "Demo Port" << "Demo Port";
        QTest::newRow("demo port, renamed") << true << "Demo Port" << "Heli 3";
        QTest::newRow("demo port, other name") << true << "Zephlink" << "Zephlink";
        QTest::newRow("real port, named Demo Port") << false << "Demo Port" << "Demo Port";
        QTest::newRow("real port, renamed Demo Port") << false << "Test Device" << "Demo Port";
    }

    void demoIsThePortsNotTheName()
    {
        QFETCH(bool, onDemoPort);
        QFETCH(QString, name);
        QFETCH(QString, reported);
        // A demo device is made on its own port, which no orchestrator
        // lists; a device on a real port is made and connected by its plugin.
        TQDummyPort demoPort(nullptr);
        TestDevice *device = onDemoPort ? new TestDevice(plugin, &demoPort, name) : plugin->createDevice(port, name);
        QVERIFY(device);
        // Follows the device through the plugin's own deletion, so the clean-up below never sees a
        // dangling pointer.
        QPointer<TestDevice> guard(device);
        // Gone before its port, however the test ends.
        struct Release {
            QPointer<TestDevice> &device;
            // A failing check returns early, and locals go in reverse order, so this runs before
            // demoPort is destroyed. If the plugin has already deleted the device, data() is null
            // and the delete does nothing.
            ~Release() { delete device.data(); }
        } releaseDevice{guard};
        QCOMPARE(device->isDemo(), onDemoPort);
        device->setName(reported);
        QCOMPARE(device->name(), reported);
        QCOMPARE(device->isDemo(), onDemoPort);

        QSignalSpy spy(device, &VelkorDevice::stateChanged);
        device->disconnect();
        if (onDemoPort) {
            QCOMPARE(states(spy), QList<VelkorDevice::State>({VelkorDevice::Disconnected}));
            QCOMPARE(orchestrator->releaseCount(), 0);
            return;
        }
        // A device on a real port gives its port back whatever it is called.
        QCOMPARE(states(spy), QList<VelkorDevice::State>({VelkorDevice::Ejected, VelkorDevice::Disconnected}));
        QCOMPARE(orchestrator->releaseCount(), 1);
        // The port is on offer again, which is what a device wrongly taken for a demo would fail
        // to bring about.
        QVERIFY(orchestrator->listPorts().contains(port));
        // Deferred deletions normally wait for the event loop; this carries them out now, so the
        // plugin's deletion of the lost device can be checked at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
    }

    void destructionDisconnects()
    {
        TestDevice *device = plugin->createDevice(port);
        QVERIFY(device);
        QSignalSpy lost(plugin, &VelkorPlugin::deviceLost);
        // The destructor of a connected device does the full disconnect: the plugin hears of it
        // once and the port is released once.
        delete device;
        QCOMPARE(lost.count(), 1);
        QCOMPARE(orchestrator->owner(port), nullptr);
        QCOMPARE(orchestrator->releaseCount(), 1);
    }

    void destroyedWhileLockedReleasesThePort()
    {
        TestDevice *device = plugin->createDevice(port);
        QVERIFY(device);
        QVERIFY(device->lock());
        // Nobody is left to call unlock(), so destruction must not wait for the lock as
        // disconnect() does.
        delete device;
        QCOMPARE(orchestrator->owner(port), nullptr);
        QCOMPARE(orchestrator->releaseCount(), 1);
    }

    void pluginTakesItsDevicesAlong()
    {
        QPointer<TestDevice> device = plugin->createDevice(port);
        QVERIFY(device);
        QSignalSpy lost(orchestrator, &TestOrchestrator::deviceLost);
        // Deletes the plugin and with it the child device. The port still has to come back, but
        // the orchestrator gets no deviceLost from a plugin that is going away. The member
        // "plugin" dangles from here on.
        bench->plugin.reset();
        QVERIFY(device.isNull());
        QCOMPARE(lost.count(), 0);
        QCOMPARE(orchestrator->owner(port), nullptr);
    }

    void pluginDeletesALostDevice()
    {
        QPointer<TestDevice> device = plugin->createDevice(port);
        QVERIFY(device);
        QSignalSpy lost(orchestrator, &TestOrchestrator::deviceLost);
        device->disconnect();
        QCOMPARE(lost.count(), 1);
        // The deletion is deferred, so the object outlives the signal and the handlers up the call
        // stack; QTRY_VERIFY runs the event loop until it is gone.
        QTRY_VERIFY(device.isNull());
    }

    void namesAndIcons()
    {
        std::unique_ptr<TestDevice> device(newDevice());
        QSignalSpy names(device.get(), &VelkorDevice::nameChanged);
        QSignalSpy icons(device.get(), &VelkorDevice::iconChanged);
        // The name the device already has: no change, no signal. The comparison is case-sensitive,
        // so the lower-case form below does count as a change.
        device->setName(QStringLiteral("Test Device"));
        QCOMPARE(names.count(), 0);
        device->setName(QStringLiteral("test device"));
        QCOMPARE(names.count(), 1);
        QCOMPARE(names.at(0).at(0).toString(), QStringLiteral("test device"));
        device->setIcon(QIcon());
        // Icons are not compared, so setting an equally empty one signals again, giving two
        // signals for two calls.
        device->setIcon(QIcon());
        QCOMPARE(icons.count(), 2);
        device->setType(VelkorDevice::FennicDeviceType);
        QCOMPARE(device->type(), VelkorDevice::FennicDeviceType);
    }

    void viewsAppendedTwiceAreOwnedOnce()
    {
        std::unique_ptr<TestDevice> device(newDevice());
        auto *view = new VelkorView(device.get());
        view->setName(QStringLiteral("Setup"));
        QPointer<VelkorView> watch(view);
        device->appendView(view);
        device->appendView(view, QStringLiteral("Again"));
        // Each call adds a row to the model, three in all, but the view is listed once in views().
        // The row made from these two numbers shows the name with "E & F" directly behind it.
        device->appendView(view, 2, 5);
        QCOMPARE(device->viewModel()->rowCount(), 3);
        QCOMPARE(device->views().size(), 1);
        QCOMPARE(device->viewModel()->index(2, 0).data().toString(), QStringLiteral("SetupE & F"));
        device->setOverrideView(view);
        QCOMPARE(device->overrideView(), view);
        device->resetOverrideView();
        QCOMPARE(device->overrideView(), nullptr);
        // The device deletes the view, once, though three rows refer to it; owning it per row
        // would delete it three times.
        device.reset();
        QVERIFY(watch.isNull());
    }

    void initializeViewsCallsInitInOrder()
    {
        // Writes its own name into a log shared with the test, which gives both the number of
        // init() calls and their order.
        struct CountingView : VelkorView {
            CountingView(VelkorDevice *d, QStringList *log, QString n) : VelkorView(d), log(log), n(n) {}
            void init() override { log->append(n); }
            QStringList *log;
            QString n;
        };
        // Declared before the device, because the views keep a pointer to it and go with the
        // device.
        QStringList log;
        std::unique_ptr<TestDevice> device(newDevice());
        device->appendView(new CountingView(device.get(), &log, QStringLiteral("a")));
        device->appendView(new CountingView(device.get(), &log, QStringLiteral("b")));
        device->initializeViews();
        QCOMPARE(log, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    }

    void storedProperties()
    {
        std::unique_ptr<TestDevice> device(newDevice());
        // The serial is part of the storage key, so it has to be set before properties are loaded
        // or stored.
        device->setProperty("serial", QStringLiteral("0123456789ABCDEF01234567"));
        QSignalSpy changed(device.get(), &VelkorDevice::propertyChanged);
        device->loadProperties();
        // Nothing is stored for this serial yet, so loading reports no property.
        QCOMPARE(changed.count(), 0);

        // Storing sets the property on the object and saves it, but emits no propertyChanged; that
        // signal belongs to loading.
        device->storeProperty(QStringLiteral("deviceName"), QStringLiteral("Goblin"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(device->property("deviceName").toString(), QStringLiteral("Goblin"));
        QSettings store(QStringLiteral("dorvane"), QStringLiteral("VelkorM"));
        // The key is built as prefix, serial and property name. Changing this layout would cut
        // users off from what they have already stored.
        QCOMPARE(store.value(QStringLiteral("TEST/0123456789ABCDEF01234567/deviceName")).toString(),
                 QStringLiteral("Goblin"));

        // A second device with the same serial stands for the next session: it gets the name back
        // and signals exactly the one property found.
        std::unique_ptr<TestDevice> again(newDevice());
        again->setProperty("serial", QStringLiteral("0123456789ABCDEF01234567"));
        QSignalSpy loaded(again.get(), &VelkorDevice::propertyChanged);
        again->loadProperties();
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.at(0).at(0).toString(), QStringLiteral("deviceName"));
        QCOMPARE(again->property("deviceName").toString(), QStringLiteral("Goblin"));
    }

    void writesAreConfirmedOverTheLine()
    {
        TestDevice *device = plugin->createDevice(port);
        QVERIFY(device);
        // The parameter starts at 0 within -100 to 100, so -42 is a legal value and differs from
        // the start.
        device->define(300, -100, 100, 0);
        QSignalSpy values(device, &TestDevice::valueChanged);
        device->setValue(300, -42);
        int current = 0;
        QVERIFY(device->parameterImage()->value(300, current));
        QCOMPARE(current, -42);
        // The image keeps two values: value() gives the one just written, entry().value(false) the
        // last one confirmed. Until the line answers they are -42 and 0.
        QCOMPARE(device->parameterImage()->entry(300).value(false), 0);
        QVERIFY(values.wait(3000));
        QCOMPARE(values.at(0).at(0).value<quint16>(), quint16(300));
        QCOMPARE(values.at(0).at(1).value<qint32>(), -42);
        // The answer has moved the confirmed value to -42 as well, and valueChanged has carried
        // the same id and value.
        QCOMPARE(device->parameterImage()->entry(300).value(false), -42);
    }

    void bootloaderInformationRequest()
    {
        std::unique_ptr<TestDevice> device(newDevice());
        device->getBootloaderInfo();
        QVERIFY(line->waitForRequests(1, 3000));
        const SYSPacket request = line->requests().first();
        // Subscriber 0 is the bootloader and command 2 its information request, the pair the
        // simulated bootloader in uploadFollowsTheFamilysRules() answers. The request goes out
        // although connect() was not called.
        QCOMPARE(int(request.subscriberTo()), 0);
        QCOMPARE(int(request.subscriberFrom()), 6);
        QCOMPARE(int(request.command()), 2);
        QVERIFY(request.payload().isEmpty());
    }

    void resetIntoTheBootloader()
    {
        std::unique_ptr<TestDevice> device(newDevice());
        device->resetToBootloader();
        QVERIFY(line->waitForRequests(1, 3000));
        const SYSPacket request = line->requests().first();
        QCOMPARE(int(request.subscriberTo()), 1);
        QCOMPARE(int(request.subscriberFrom()), 6);
        QCOMPARE(int(request.command()), 0);
        // The reset goes to subscriber 1, not to the bootloader, and carries the guard as its
        // payload.
        QCOMPARE(request.payload(), VelkorProtocol::bootloaderGuard());
    }

    void bootloaderGuardIsNoFactoryResetGuard()
    {
        const QByteArray bootloader = VelkorProtocol::bootloaderGuard();
        const QByteArray factory = TestDeviceProtocol::factoryResetGuard();
        QCOMPARE(bootloader.size(), 6);
        QVERIFY(bootloader != factory);
        // The guards differ from the first byte on, so not even a shortened comparison could take
        // a bootloader reset for a factory reset.
        QVERIFY(bootloader.at(0) != factory.at(0));
    }

    void hardwareDecidesAcceptance_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("accepted");
        // Minor 0xFF in a file means any revision of that major. The file's major always has to
        // match the hardware code.
        QTest::newRow("any revision") << 2 << 0 << updateFile(2, 0xFF) << true;
        QTest::newRow("any revision of 2.1") << 2 << 1 << updateFile(2, 0xFF) << true;
        QTest::newRow("its revision") << 2 << 1 << updateFile(2, 1) << true;
        QTest::newRow("another revision") << 2 << 0 << updateFile(2, 1) << false;
        QTest::newRow("another code") << 2 << 0 << updateFile(3, 0xFF) << false;
        // Minors compare as numbers: revision 10 is "1.10", not "1.1".
        QTest::newRow("revision 10") << 1 << 10 << updateFile(1, 10) << true;
        QTest::newRow("revision 1 is not 10") << 1 << 1 << updateFile(1, 10) << false;
        // A code of -1 makes the test use a default-constructed VelkorHardware, which has to
        // refuse even an image for any revision.
        QTest::newRow("unknown hardware") << -1 << -1 << updateFile(2, 0xFF) << false;
        QTest::newRow("no image") << 2 << 0 << QByteArray("not an update file") << false;
    }

    void hardwareDecidesAcceptance()
    {
        QFETCH(int, code);
        QFETCH(int, revision);
        QFETCH(QByteArray, file);
        QFETCH(bool, accepted);
        PelUpdate image;
        // The result is not checked, because one row feeds data that is no image; accepts() has to
        // refuse what is left.
        image.fromData(file);
        const VelkorHardware hardware = code < 0 ? VelkorHardware() : VelkorHardware(code, revision);
        QCOMPARE(hardware.accepts(image), accepted);
        std::unique_ptr<TestDevice> device(newDevice());
        device->setHardware(hardware);
        // With no hardware text set, the answer must equal the one the VelkorHardware object gave
        // by itself.
        QCOMPARE(device->acceptsFirmware(image), accepted);
        // The text the device shows plays no part, whatever it says.
        device->setProperty("hardwareVersion", QStringLiteral("%1.x").arg(image.targetHardwareMajor()));
        QCOMPARE(device->acceptsFirmware(image), accepted);
        device->setProperty("hardwareVersion", QStringLiteral("TARVO"));
        QCOMPARE(device->acceptsFirmware(image), accepted);
    }

    void updateRefusedBeforeTheReset_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("not an update file");
        QTest::newRow("bad header crc") << updateFile(5, 2, false);
        QTest::newRow("header only") << updateFile(5, 2, true, false);
        // Drops the last byte, so the chunk announces three bytes and holds two.
        QTest::newRow("last chunk cut short") << updateFile(5, 2).chopped(1);
        // This file and the next are well formed and fail on the hardware alone: the device is
        // 5.2, the files are for any 4 and for 5.3.
        QTest::newRow("other major") << updateFile(4, 0xFF);
        QTest::newRow("other minor") << updateFile(5, 3);
    }

    void updateRefusedBeforeTheReset()
    {
        QFETCH(QByteArray, data);
        std::unique_ptr<TestDevice> device(newDevice());
        QVERIFY(device->connect());
        device->setHardware(VelkorHardware(5, 2));
        // A minute is longer than the test lasts, so the timer cannot fire and add a request to
        // those counted below.
        device->keepAliveTimer.start(60000);
        QSignalSpy progress(device.get(), &VelkorDevice::updateProgress);
        device->updateFirmware(data);
        QCOMPARE(progress.count(), 1);
        // 999 is the failure value of updateProgress. It comes alone, without the 0 that marks a
        // started update.
        QCOMPARE(progress.at(0).at(0).toInt(), 999);
        QVERIFY(!device->updating);
        // A refused update has to leave the device working as before: keep-alive still running,
        // not updating, and no half-read image kept.
        QVERIFY(device->keepAliveTimer.isActive());
        QVERIFY(!device->firmwareImage.isReady());
        // A write of the device's own, answered, is the barrier: the line
        // holds it alone, no reset went before it.
        device->define(7, 0, 100, 0);
        QSignalSpy values(device.get(), &TestDevice::valueChanged);
        device->setValue(7, 9);
        QVERIFY(values.wait(3000));
        // Exactly one request, and it is the write. A reset would have left the controller in its
        // bootloader for a file that could not be used.
        QCOMPARE(line->requestCount(), 1);
        QCOMPARE(line->requests().first().payload(), TestDeviceProtocol::writePayload(7, 9));
    }

    void updateOfMatchingHardwareResets_data()
    {
        QTest::addColumn<int>("minor");
        QTest::newRow("any minor") << 0xFF;
        QTest::newRow("exact") << 2;
    }

    void updateOfMatchingHardwareResets()
    {
        QFETCH(int, minor);
        std::unique_ptr<TestDevice> device(newDevice());
        device->setHardware(VelkorHardware(5, 2));
        device->keepAliveTimer.start(60000);
        QSignalSpy progress(device.get(), &VelkorDevice::updateProgress);
        // The file passes every check, so the update starts in this call: progress 0, the flag
        // set, the image kept, and the keep-alive stopped so that it does not talk into the
        // upload.
        device->updateFirmware(updateFile(5, quint8(minor)));
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0).at(0).toInt(), 0);
        QVERIFY(device->updating);
        QVERIFY(!device->keepAliveTimer.isActive());
        // A chunk is kept with its two length bytes, in the form in which it is sent.
        QCOMPARE(device->firmwareImage.getChunks(), QList<QByteArray>({QByteArray::fromHex("0003AABBCC")}));
        QVERIFY(line->waitForRequests(1, 3000));
        QCOMPARE(line->requests().first().payload(), VelkorProtocol::bootloaderGuard());
    }

    void destroyedDeviceWithdrawsItsRequests()
    {
        // The answers come late, so writes are still queued or in flight
        // when the device goes, and the port would hand their answers to a
        // freed validator and freed requests.
        line->setAnswerDelay(100);
        TestDevice *device = plugin->createDevice(port);
        QVERIFY(device);
        // Twenty writes against one slow line make sure that some are still queued when the first
        // is on its way.
        for (quint16 id = 1; id <= 20; ++id) {
            device->define(id, 0, 100, 0);
            device->setValue(id, 5);
        }
        // Waits until a request has really left, so that the deletion hits both cases: one in
        // flight and others in the queue.
        QVERIFY(line->waitForRequests(1, 3000));
        delete device;
        // The late answer of the request in flight is handed to no one: a
        // probe of the test's own shows it has passed. The line sends it
        // before the echo of anything written later, so it either spoils
        // the probe (which fails once the line is silent) or was discarded
        // at the probe's write. The probe is no frame and gets no answer.
        QObject owner;
        bool settled = false;
        auto *probe = new TQSerialCueEntry(QByteArray(1, '\x00'), -1, &owner, true, 1, 300, false);
        // Kept for comparing addresses only. After addCue() the entry belongs to the port's
        // processing and must not be read through this pointer.
        const TQSerialCueEntry *sentProbe = probe;
        QObject::connect(port, &TQSerialPort::dataReceived, &owner,
                         [&](const QByteArray &, const TQSerialCueEntry *entry) { settled |= entry == sentProbe; });
        QObject::connect(port, &TQSerialPort::failure, &owner,
                         [&](const TQSerialCueEntry *entry, const QString &) { settled |= entry == sentProbe; });
        port->addCue(probe);
        // Either signal for the probe settles it. What matters is that the port has finished with
        // it, not whether it succeeded.
        QTRY_VERIFY_WITH_TIMEOUT(settled, 10000);

        // The port serves the next device of the plugin as if nothing was.
        line->setAnswerDelay(0);
        TestDevice *next = plugin->createDevice(port);
        QVERIFY(next);
        next->define(7, 0, 100, 0);
        QSignalSpy values(next, &TestDevice::valueChanged);
        next->setValue(7, 9);
        QVERIFY(values.wait(3000));
        QCOMPARE(values.at(0).at(1).value<qint32>(), 9);
    }

    // The one upload of every family: progress per acknowledged chunk, and
    // any other answer fails the update with 999 before the device lets
    // its port go.
    void uploadFollowsTheFamilysRules_data()
    {
        QTest::addColumn<QList<QByteArray>>("answers");
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<bool>("lost");
        const QByteArray ack(1, '\x11');
        QTest::newRow("every chunk acknowledged")
            << QList<QByteArray>{ack, ack, ack} << QList<int>{0, 33, 66, 100} << false;
        QTest::newRow("second chunk refused")
            << QList<QByteArray>{ack, QByteArray(1, '\x00')} << QList<int>{0, 33, 999} << true;
        // Only the defined acknowledgement counts, for the last chunk too.
        QTest::newRow("last chunk answered otherwise")
            << QList<QByteArray>{ack, ack, QByteArray("\x11\x11")} << QList<int>{0, 33, 66, 999}
            << true;
    }

    void uploadFollowsTheFamilysRules()
    {
        QFETCH(QList<QByteArray>, answers);
        QFETCH(QList<int>, progress);
        QFETCH(bool, lost);
        TestDevice *device = plugin->createDevice(port);
        QVERIFY(device);
        QPointer<TestDevice> alive(device);
        device->setHardware(VelkorHardware(2, 1));
        device->setUploadRules(testUploadRules());
        // The bootloader answers its information request, nothing else.
        line->setHandler([](const SYSPacket &request) {
            if (request.subscriberTo() != SYSPacket::Bootloader || request.command() != 2)
                return QByteArray();
            return SYSPacket(SYSPacket::ConfigurationTool, SYSPacket::Command2,
                             QByteArray(1, '\x21'), true, SYSPacket::Bootloader)
                .data();
        });
        QStringList log;
        // The connections end with the test, the device may live on.
        QObject scope;
        QObject::connect(device, &VelkorDevice::updateProgress, &scope,
                         [&log](int value) { log << QString::number(value); });
        // Only Disconnected is logged, in the same list as the progress values, so the log shows
        // whether the failure was reported before the port was given up.
        QObject::connect(device, &VelkorDevice::stateChanged, &scope,
                         [&log](VelkorDevice::State state) {
                             if (state == VelkorDevice::Disconnected)
                                 log << QStringLiteral("lost");
                         });
        // Three chunks in all: the one of updateFile() with three bytes, then one byte DD, then
        // the two bytes EE FF.
        device->updateFirmware(updateFile(2, 0xFF) + QByteArray::fromHex("0001DD0002EEFF"));
        QVERIFY(device->isUpdating());
        // The reset's answer leads to the information request, whose
        // answer names the hardware and starts the upload.
        QVERIFY(device->bootloaderAnswered(QByteArray()));
        QTRY_VERIFY_WITH_TIMEOUT(requestsTo(*line, 0, 2) > 0, 5000);
        QVERIFY(!device->bootloaderAnswered(QByteArray(2, '\0')));
        QVERIFY(device->bootloaderAnswered(QByteArray(1, '\x21')));
        int sent = 0;
        for (const QByteArray &answer : answers) {
            ++sent;
            // Waits for the chunk to reach the line before answering it, as an answer ahead of its
            // request would put the upload out of step.
            QTRY_VERIFY_WITH_TIMEOUT(requestsTo(*line, 0, 1) >= sent, 5000);
            device->chunkAnswered(answer);
        }
        QStringList expected;
        for (int value : qAsConst(progress))
            expected << QString::number(value);
        if (lost) {
            // The page shows the failure first: the device has left the
            // line, but keeps its port (and the window) a little longer.
            QCOMPARE(log, expected);
            QCOMPARE(device->state(), VelkorDevice::Ejected);
            expected << QStringLiteral("lost");
            // The port goes only after FailureShownMs; the extra 5 s is room for a slow machine.
            QTRY_COMPARE_WITH_TIMEOUT(log, expected, VelkorDevice::FailureShownMs + 5000);
        }
        QCOMPARE(log, expected);
        if (!lost) {
            QVERIFY(!device->isUpdating());
            QCOMPARE(device->uploadedChunks(), 3);
            // After a complete upload the device is still connected and holds its port, with the
            // update flag cleared.
            QCOMPARE(device->state(), VelkorDevice::Connected);
        }
    }

    void uploadRefusesImagesForOtherHardware_data()
    {
        QTest::addColumn<QByteArray>("information");
        // By the nibbles of the test rules these bytes read as 3.1 and 15.15; the image is for
        // 2.1.
        QTest::newRow("other code") << QByteArray(1, '\x31');
        QTest::newRow("no hardware at all") << QByteArray(1, '\xFF');
    }

    void uploadRefusesImagesForOtherHardware()
    {
        QFETCH(QByteArray, information);
        std::unique_ptr<TestDevice> device(newDevice());
        QVERIFY(device->connect());
        device->setHardware(VelkorHardware(2, 1));
        device->setUploadRules(testUploadRules());
        QSignalSpy progress(device.get(), &VelkorDevice::updateProgress);
        device->updateFirmware(updateFile(2, 1));
        // updateFirmware() accepted the file by the hardware the device was told. The bootloader's
        // own answer is checked again, and it overrules that: 0 for the start, then 999.
        device->bootloaderAnswered(information);
        QCOMPARE(firstArguments<int>(progress), QList<int>({0, 999}));
        QVERIFY(!device->isUpdating());
        // A write of the device's own, answered, is the barrier: a chunk
        // queued by the refused update would have gone out before it.
        device->define(7, 0, 100, 0);
        QSignalSpy values(device.get(), &TestDevice::valueChanged);
        device->setValue(7, 9);
        QVERIFY(values.wait(3000));
        // Command 1 to subscriber 0 is a chunk; not one may have gone to hardware the image was
        // not made for.
        QCOMPARE(requestsTo(*line, 0, 1), 0);
        // Without an update the bootloader's answers change nothing.
        device->bootloaderAnswered(QByteArray(1, '\x21'));
        device->chunkAnswered(QByteArray(1, '\x11'));
        QCOMPARE(progress.count(), 2);
    }

    // A family's recovery sends an image it trusts: no hardware check, no
    // update flag, the same acknowledgement rule.
    void recoveryUploadSkipsTheCheck()
    {
        std::unique_ptr<TestDevice> device(newDevice());
        QVERIFY(device->connect());
        device->setUploadRules(testUploadRules());
        QSignalSpy progress(device.get(), &VelkorDevice::updateProgress);
        // The test fills the image itself, because this path does not go through updateFirmware().
        // No hardware was set on the device, so a check would have refused the image for 7.1.
        QVERIFY(device->firmwareImage.fromData(updateFile(7, 1) + QByteArray::fromHex("0001DD")));
        device->startUploadWithoutCheck();
        QTRY_VERIFY_WITH_TIMEOUT(requestsTo(*line, 0, 1) == 1, 5000);
        QVERIFY(!device->isUpdating());
        device->chunkAnswered(QByteArray(1, '\x11'));
        QTRY_VERIFY_WITH_TIMEOUT(requestsTo(*line, 0, 1) == 2, 5000);
        device->chunkAnswered(QByteArray(1, '\x11'));
        // Two chunks give 50 and 100. There is no leading 0, since that is reported by
        // updateFirmware().
        QCOMPARE(firstArguments<int>(progress), QList<int>({50, 100}));
        QCOMPARE(device->uploadedChunks(), 2);
        // Over: a late answer changes nothing.
        device->chunkAnswered(QByteArray(1, '\x11'));
        QCOMPARE(progress.count(), 2);
    }

    void handOverWaitsTheFamilysDelay()
    {
        std::unique_ptr<TestDevice> device(newDevice());
        QVERIFY(device->connect());
        device->setHardware(VelkorHardware(2, 1));
        device->setUploadRules(testUploadRules(350));
        device->updateFirmware(updateFile(2, 1));
        QElapsedTimer clock;
        // Started before the answer is handed over, so the whole delay is inside the measured
        // time. Travel on the line only adds to it, hence a lower limit alone.
        clock.start();
        device->bootloaderAnswered(QByteArray(1, '\x21'));
        QTRY_VERIFY_WITH_TIMEOUT(requestsTo(*line, 0, 1) == 1, 5000);
        QVERIFY2(clock.elapsed() >= 340, qPrintable(QString::number(clock.elapsed())));
        for (const SYSPacket &request : line->requests()) {
            // Whatever went to the bootloader has to be the chunk. An information request would
            // also go to subscriber 0, but with an empty payload, and would fail here.
            if (request.subscriberTo() == 0)
                QCOMPARE(request.payload(), QByteArray::fromHex("0003AABBCC"));
        }
    }

    // The device gives the controller up with something under way: what
    // was cut short is kept for the program (loss(), lossReport()), pages
    // waiting for writes hear of them first, with the device kept until
    // they are done, and the device lets its port go: at once, or after a
    // failed update once its page has shown the failure for 2 s.
    void lostLineKeepsWhatItCut_data()
    {
        QTest::addColumn<int>("writes");
        QTest::addColumn<int>("answered");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("resetAnswered");
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("leftFirst");
        // The number of writes expected to be cut: those sent less those answered, so 5 and 2 give
        // 3, or 0 if the device had already left the line.
        QTest::addColumn<int>("writesCut");
        QTest::addColumn<QString>("report");
        // One cut write has a sentence of its own; from two on, the number is put into the plural
        // text.
        const QString one = QStringLiteral("The last change did not reach the controller, or the controller did "
                                           "not confirm it. Connect again and check the setting before the next "
                                           "flight.");
        const QString three = QStringLiteral("The last 3 changes did not reach the controller, or the controller "
                                             "did not confirm them. Connect again and check the settings before "
                                             "the next flight.");
        const QString reset = QStringLiteral("The factory reset did not reach the controller, or the controller "
                                             "did not confirm it. Connect again and reset the controller once "
                                             "more.");
        const QString flash = QStringLiteral("The firmware update failed before it was complete. Connect the "
                                             "controller again: if its firmware is incomplete, it opens in "
                                             "recovery mode, from which the firmware can be flashed again.");
        QTest::newRow("nothing under way") << 0 << 0 << false << false << false << false << 0 << QString();
        QTest::newRow("every write answered") << 2 << 2 << false << false << false << false << 0 << QString();
        QTest::newRow("one write unanswered") << 1 << 0 << false << false << false << false << 1 << one;
        QTest::newRow("three of five unanswered") << 5 << 2 << false << false << false << false << 3 << three;
        QTest::newRow("reset unanswered") << 0 << 0 << true << false << false << false << 0 << reset;
        QTest::newRow("reset answered") << 0 << 0 << true << true << false << false << 0 << QString();
        QTest::newRow("update running") << 0 << 0 << false << false << true << false << 0 << flash;
        // Several losses are joined with line breaks in a fixed order: update, writes, reset.
        QTest::newRow("all of it") << 1 << 0 << true << false << true << false << 1
                                   << flash + QLatin1Char('\n') + one + QLatin1Char('\n') + reset;
        // A device that had already left the line cut nothing by losing it.
        QTest::newRow("write and reset after leaving the line")
            << 1 << 0 << true << false << false << true << 0 << QString();
    }
    void lostLineKeepsWhatItCut()
    {
        QFETCH(int, writes);
        QFETCH(int, answered);
        QFETCH(bool, reset);
        QFETCH(bool, resetAnswered);
        QFETCH(bool, update);
        QFETCH(bool, leftFirst);
        QFETCH(int, writesCut);
        QFETCH(QString, report);
        // Nothing on the line answers any more, so the counts come from the note calls below
        // alone.
        bench->silence();
        TestDevice *created = plugin->createDevice(port);
        QVERIFY(created);
        QPointer<TestDevice> device(created);
        // The device has to be off the line before the writes are noted; noted the other way round
        // they would count as cut.
        if (leftFirst) {
            device->eject(false);
            QCOMPARE(device->state(), VelkorDevice::Ejected);
        }
        for (int i = 0; i < writes; ++i)
            device->noteWriteSent();
        for (int i = 0; i < answered; ++i)
            device->noteWriteAnswered();
        if (reset)
            device->noteResetSent();
        if (resetAnswered)
            device->noteResetAnswered();
        device->updating = update;

        // What the pages hear, in order. The device is locked while they
        // hear of the failed writes: a page telling the user in a modal box
        // keeps it until the box is answered.
        QStringList heard;
        QObject scope;
        QObject::connect(device, &VelkorDevice::updateProgress, &scope,
                         [&heard](int value) { heard << QString::number(value); });
        QObject::connect(device, &VelkorDevice::writeFailed, &scope, [&heard, &device](const QString &reason) {
            heard << QStringLiteral("write failed: ") + reason;
            heard << QStringLiteral("locked %1").arg(device->lockCount());
        });
        QElapsedTimer sinceLoss;
        // -1 means the device has not disconnected yet; the polling below relies on it.
        qint64 disconnectedAfter = -1;
        QObject::connect(device, &VelkorDevice::stateChanged, &scope,
                         [&heard, &sinceLoss, &disconnectedAfter](VelkorDevice::State state) {
                             // Logged for each state change, so the expected list covers Ejected
                             // and Disconnected in their places among the other signals.
                             heard << QStringLiteral("state %1").arg(int(state));
                             if (state == VelkorDevice::Disconnected)
                                 disconnectedAfter = sinceLoss.elapsed();
                         });
        const int releases = orchestrator->releaseCount();
        sinceLoss.start();
        device->loseConnection(QStringLiteral("the line went"));

        // The row "all of it" gives 999, then the failed write with the lock held, then Ejected;
        // Disconnected follows later. A device that had left first gives Disconnected alone.
        QStringList expected;
        if (update)
            expected << QStringLiteral("999");
        if (writesCut > 0)
            expected << QStringLiteral("write failed: the line went") << QStringLiteral("locked 1");
        if (!leftFirst)
            expected << QStringLiteral("state %1").arg(int(VelkorDevice::Ejected));
        if (!update)
            expected << QStringLiteral("state %1").arg(int(VelkorDevice::Disconnected));
        QCOMPARE(heard, expected);
        // The disconnected device still exists, because its deletion waits for the event loop; the
        // program can read loss() until then.
        QVERIFY(device);
        const VelkorDevice::Loss loss = device->loss();
        QCOMPARE(loss.update, update);
        QCOMPARE(loss.writes, writesCut);
        // A reset counts as cut if it was sent, not answered, and the device was still on the
        // line.
        QCOMPARE(loss.reset, reset && !resetAnswered && !leftFirst);
        QCOMPARE(device->lossReport(), report);
        QCOMPARE(VelkorDevice::lossReport(loss), report);
        QVERIFY(!device->isUpdating());
        QCOMPARE(device->lockCount(), 0);
        if (update) {
            // Off the line at once, the port kept while the page shows the
            // failure, then let go.
            QCOMPARE(device->state(), VelkorDevice::Ejected);
            QCOMPARE(orchestrator->releaseCount(), releases);
            // Polls the noted time and not the device's state, since the plugin deletes the device
            // soon after it disconnects.
            QTRY_COMPARE_WITH_TIMEOUT(disconnectedAfter >= 0, true, 10000);
            // The 2 s of the failure on screen. Coarse timers may fire up to
            // 5 % early, reckoned from the event loop's idea of the time when
            // they were started, which may stand a few ms behind the clock.
            QVERIFY2(disconnectedAfter >= VelkorDevice::FailureShownMs * 19 / 20 - 5,
                     qPrintable(QString::number(disconnectedAfter)));
        } else {
            // What was cut stays cut: a second loss of the device that has
            // let its line go adds nothing and takes nothing away.
            device->noteWriteSent();
            device->noteResetSent();
            device->loseConnection(QStringLiteral("again"));
            QCOMPARE(device->lossReport(), report);
        }
        // One release in every case, delayed or not, and the second loss above has not added
        // another.
        QCOMPARE(orchestrator->releaseCount(), releases + 1);
        QVERIFY(!orchestrator->owner(port));
    }

    // The user lets the controller go (the window closed, Disconnect) while
    // it has work under way: what that cuts short is kept and told as a
    // lost line's cut is; without work under way nothing is.
    void disconnectKeepsWhatItCutsShort_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<int>("writes");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("update");
        QTest::newRow("nothing") << "nothing" << 0 << false << false;
        // Three are sent and one is answered, so the two left over are expected as cut.
        QTest::newRow("writes, one of three answered") << "writes" << 2 << false << false;
        QTest::newRow("factory reset") << "reset" << 0 << true << false;
        QTest::newRow("update") << "update" << 0 << false << true;
    }
    void disconnectKeepsWhatItCutsShort()
    {
        QFETCH(QString, work);
        QFETCH(int, writes);
        QFETCH(bool, reset);
        QFETCH(bool, update);
        QPointer<TestDevice> device = plugin->createDevice(port);
        QVERIFY(device);
        // The work is noted on the device directly; nothing is sent, so the line's answers cannot
        // change the counts.
        if (work == QLatin1String("writes")) {
            for (int i = 0; i < 3; ++i)
                device->noteWriteSent();
            device->noteWriteAnswered();
        } else if (work == QLatin1String("reset")) {
            device->noteResetSent();
        } else if (work == QLatin1String("update")) {
            device->updating = true;
        }
        QSignalSpy failed(device.data(), &VelkorDevice::writeFailed);
        QSignalSpy progress(device.data(), &VelkorDevice::updateProgress);
        QSignalSpy lost(plugin, &VelkorPlugin::deviceLost);
        device->disconnect();
        // The plugin is told within the call, in the update row too. loseConnection() would hold
        // the port back there to show the failure.
        QCOMPARE(lost.size(), 1);
        const VelkorDevice::Loss loss = device->loss();
        QCOMPARE(loss.writes, writes);
        QCOMPARE(loss.reset, reset);
        QCOMPARE(loss.update, update);
        // One signal for all cut writes together, with a reason of its own for a deliberate
        // disconnect.
        QCOMPARE(failed.size(), writes > 0 ? 1 : 0);
        if (writes > 0)
            QCOMPARE(failed.first().first().toString(),
                     QStringLiteral("the connection to the controller was closed"));
        QCOMPARE(firstArguments<int>(progress), update ? QList<int>{999} : QList<int>{});
        QVERIFY(!device->isUpdating());
        QTRY_VERIFY(device.isNull());
    }

    // Once the device has let its port go nothing it queues goes out (a
    // page's handler still running, its deletion waiting): the port may
    // serve the next device already.
    void nothingGoesOutOnceThePortIsLeft()
    {
        QPointer<TestDevice> device = plugin->createDevice(port);
        QVERIFY(device);
        device->resetToBootloader();
        // The reset is counted as pending from the moment it is queued. It serves as the base for
        // the comparison after the disconnect.
        QCOMPARE(device->pendingRequests(), 1);
        QVERIFY(line->waitForRequests(1, 3000));
        device->disconnect();
        QVERIFY(device);
        // Not queued at all: the device holds no request more than before.
        device->resetToBootloader();
        device->getBootloaderInfo();
        QCOMPARE(device->pendingRequests(), 1);
        QTRY_VERIFY(device.isNull());
    }

    // A device asked to go while one of its pages has a box open (its line
    // lost meanwhile) stays, with the page, until the box has gone and the
    // page's handler that opened it has returned.
    void deletionWaitsForAnOpenPageBox()
    {
        // Not held by a unique_ptr, because the test is about deleteLater() destroying the device;
        // the QPointer shows when that has happened.
        QPointer<TestDevice> device = newDevice();
        auto *page = new VelkorView(device);
        device->appendView(page);
        bool whileOpen = false;
        bool afterTheBox = false;
        bool handlerDone = false;
        // Runs inside QTRY_VERIFY's event loop, as a real page handler would. The page is the
        // timer's context, so the handler is dropped if the page goes first.
        QTimer::singleShot(0, page, [&, page] {
            // Queued before the box opens but run by the box's own event loop, which puts the
            // deletion request in the middle of the handler.
            QTimer::singleShot(0, [&] {
                device->deleteLater();
                // Every deferred deletion the box's loop may carry out has
                // had its turn once this runs.
                QTimer::singleShot(20, [&] {
                    whileOpen = !device.isNull();
                    // Rejecting the box is what lets show() return; the cast gives null if another
                    // kind of widget, or none, is active.
                    if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                        box->reject();
                });
            });
            TQMessages::show(page, QMessageBox::Question, QStringLiteral("Question"),
                             QStringLiteral("Really?"), QMessageBox::Yes | QMessageBox::No);
            // Reached once the box has closed but with the handler still on the stack. The device,
            // and the page with it, has to be alive here as well.
            afterTheBox = !device.isNull();
            // The handler goes on with its page.
            page->setObjectName(QStringLiteral("answered"));
            handlerDone = true;
        });
        QTRY_VERIFY(handlerDone);
        QVERIFY(whileOpen);
        QVERIFY(afterTheBox);
        // The deletion was put off, not dropped: once the handler has returned the device goes
        // without a second request.
        QTRY_VERIFY(device.isNull());
    }

    void failedWriteIsReported()
    {
        // A silent line makes the write run out of tries, which has to end in writeFailed.
        bench->silence();
        TestDevice *device = plugin->createDevice(port);
        QVERIFY(device);
        QSignalSpy failed(device, &VelkorDevice::writeFailed);
        device->setValue(1, 1);
        QVERIFY(failed.wait(5000));
        // A failed request is taken off the books like an answered one; otherwise the device would
        // seem to be waiting for ever.
        QCOMPARE(device->pendingRequests(), 0);
    }
};

// The include below brings in the moc output for the Q_OBJECT class defined in this .cpp, which
// the test runner needs to find the slots by name.
VELKOR_TEST_MAIN(TestVelkorDevice)
#include "tst_velkordevice.moc"
