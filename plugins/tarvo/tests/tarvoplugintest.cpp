#include "tarvoplugintest.h"

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvostatusoverview.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCom/tqcomport.h>
#include <TQCom/tqserialcueentry.h>

#include <TQCore/cortexserial.h>

#include <QFile>
#include <QSignalSpy>

namespace {

// An orchestrator whose ports are all held by someone else: no device can
// claim one.
class HeldPortsOrchestrator : public TestOrchestrator
{
public:
    bool claimPort(QObject *, TQSerialPort *) override { return false; }
};

QString versionText(int major, int minor, int patch)
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
}

} // namespace

TarvoPluginTest::TarvoPluginTest(const Family &family)
    : m_family(family)
{
}

const TarvoPluginTest::Family &TarvoPluginTest::family() const
{
    return m_family;
}

void TarvoPluginTest::versionColumns()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("updateOnly");
}

void TarvoPluginTest::recognitionColumns()
{
    versionColumns();
    QTest::addColumn<int>("hardwareWord");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("hardware");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QStringList>("pages");
}

void TarvoPluginTest::otherHardwareColumns()
{
    QTest::addColumn<int>("hardwareWord");
}

void TarvoPluginTest::badBootloaderColumns()
{
    QTest::addColumn<int>("hardwareByte");
    QTest::addColumn<bool>("breakPair");
}

QString TarvoPluginTest::className(const QObject *object)
{
    return object ? QString::fromLatin1(object->metaObject()->className()) : QString();
}

QStringList TarvoPluginTest::pageTitles(VelkorDevice *device)
{
    QStringList titles;
    VelkorViewModel *model = device->viewModel();
    for (int row = 0; row < model->rowCount(); ++row)
        titles << model->index(row, 0).data().toString();
    return titles;
}

TarvoPluginTest::Bench::Bench(const TarvoPluginTest &test)
    : device(test.makeController())
{
    TarvoTestBench::useShortTimeouts();
    port = std::make_unique<TQCOMPort>(device->portName(), nullptr);
    orchestrator = std::make_unique<TestOrchestrator>();
    plugin = test.makePlugin();
    orchestrator->addPort(device->portName(), port.get());
    orchestrator->addPlugin(plugin.get());
}

TarvoPluginTest::Bench::~Bench()
{
    plugin.reset();
    orchestrator.reset();
    port.reset();
}

VelkorDevice *TarvoPluginTest::Bench::discover()
{
    return discoverWith(*orchestrator, *plugin);
}

void TarvoPluginTest::initTestCase()
{
    TarvoTestBench::useShortTimeouts();
}

void TarvoPluginTest::construction()
{
    const std::unique_ptr<VelkorPlugin> plugin = makePlugin();
    QCOMPARE(plugin->name(), m_family.plugin.key);
    QCOMPARE(plugin->description(), m_family.plugin.description);
    QCOMPARE(plugin->translationsPath(), m_family.plugin.translationsPath);
    QVERIFY(plugin->translators().contains(m_family.plugin.catalogue));
    QVERIFY(QMetaType::type("const TQSerialCueEntry*") != QMetaType::UnknownType);
    // Without an orchestrator nothing happens.
    plugin->discoverDevices(false);
    plugin->discoverDevices(true);
    QVERIFY(plugin->findChildren<VelkorDevice *>().isEmpty());
}

void TarvoPluginTest::catalogueFiles()
{
    for (const char *language : {"de", "fr", "zh"})
        QVERIFY(QFile::exists(QStringLiteral("%1/%2_%3.qm")
                                  .arg(m_family.plugin.translationsPath, m_family.plugin.catalogue,
                                       QLatin1String(language))));
}

// Each firmware version opens as its class, through the plugin's discovery
// as a user's controller is found.
void TarvoPluginTest::classForVersion()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, patch);
    QFETCH(QString, cls);
    QFETCH(bool, updateOnly);
    Bench bench(*this);
    bench.device->setFirmware(major, minor, patch);
    VelkorDevice *device = bench.discover();
    QVERIFY(device);
    QCOMPARE(className(device), cls);
    if (auto *app = qobject_cast<TarvoFblv50App *>(device))
        QCOMPARE(app->isUpdateOnly(), updateOnly);
    else
        QVERIFY(!updateOnly);
}

// The class table through the real plugin and port: each device comes up
// connected with the family's type, name and hardware text, and with its
// pages; an answer that is not this family's makes none.
void TarvoPluginTest::recognition()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, patch);
    QFETCH(QString, cls);
    QFETCH(bool, updateOnly);
    QFETCH(int, hardwareWord);
    QFETCH(int, type);
    QFETCH(QString, hardware);
    QFETCH(int, pageCount);
    QFETCH(QStringList, pages);
    Bench bench(*this);
    QVERIFY(bench.device->isOpen());
    bench.device->setFirmware(major, minor, patch);
    bench.device->setHardwareWord(quint16(hardwareWord));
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
    QCOMPARE(className(device), cls);
    QCOMPARE(int(device->type()), type);
    QCOMPARE(device->name(), m_family.found.name);
    QCOMPARE(device->state(), VelkorDevice::Connected);
    QCOMPARE(bench.orchestrator->owner(bench.port.get()), bench.plugin.get());
    if (auto *app = qobject_cast<TarvoFblv50App *>(device)) {
        QCOMPARE(app->isUpdateOnly(), updateOnly);
        QVERIFY(!app->isRecovery());
        if (!m_family.found.startPage.isEmpty())
            QCOMPARE(className(app->statusOverview()), m_family.found.startPage);
    } else {
        QVERIFY(!updateOnly);
    }
    QTRY_COMPARE_WITH_TIMEOUT(device->property("firmwareVersion").toString(),
                              versionText(major, minor, patch), 30000);
    if (!hardware.isEmpty())
        QCOMPARE(device->property("hardwareVersion").toString(), hardware);
    const QStringList titles = pageTitles(device);
    if (!m_family.found.startTitle.isEmpty())
        QCOMPARE(titles.value(0), m_family.found.startTitle);
    if (pageCount)
        QCOMPARE(titles.size(), pageCount);
    if (!pages.isEmpty())
        QCOMPARE(titles.mid(1), pages);
    if (updateOnly) {
        // Offered its update at once: every row opens.
        for (int row = 0; row < 5; ++row)
            QVERIFY(device->isMenuAccessible(row));
    }
}

// Another family's controller answers the identification: no device, and
// the port is left to the next plugin without a bootloader probe.
void TarvoPluginTest::otherHardwareIsLeftAlone()
{
    QFETCH(int, hardwareWord);
    Bench bench(*this);
    bench.device->setHardwareWord(quint16(hardwareWord));
    QSignalSpy finished(bench.orchestrator.get(), &TestOrchestrator::finished);
    QVERIFY(!bench.discover());
    QCOMPARE(finished.count(), 1);
    QVERIFY(bench.plugin->probedPorts().isEmpty());
    QCOMPARE(bench.orchestrator->claimCount(), 0);
    QCOMPARE(bench.device->line().requestCount(), 1);
    QVERIFY(bench.plugin->findChildren<VelkorDevice *>().isEmpty());
}

void TarvoPluginTest::badIdentification_data()
{
    QTest::addColumn<QByteArray>("payload");
    const QByteArray good = makeController()->identification();
    QTest::newRow("25 bytes") << good.left(25);
    QTest::newRow("27 bytes") << good + '\0';
    // (An empty payload would restore the simulator's own answer.)
    QTest::newRow("one byte") << QByteArray(1, '\0');
    QTest::newRow("one byte of the hardware word") << QByteArray(1, '\x20');
}

void TarvoPluginTest::badIdentification()
{
    QFETCH(QByteArray, payload);
    Bench bench(*this);
    bench.device->setIdentification(payload);
    QSignalSpy found(bench.plugin.get(), &VelkorPlugin::deviceDiscovered);
    QVERIFY(!bench.discover());
    QVERIFY(found.isEmpty());
    // No bootloader probe follows an answer.
    QCOMPARE(bench.device->line().requestCount(), 1);
    QVERIFY(bench.plugin->findChildren<VelkorDevice *>().isEmpty());
}

void TarvoPluginTest::garbageAroundTheAnswerIsSkipped_data()
{
    QTest::addColumn<QByteArray>("stray");
    QTest::newRow("before") << QByteArray::fromHex("00FF13E7");
    QTest::newRow("before, ending as a frame starts") << QByteArray::fromHex("00FF13E7E7");
}

void TarvoPluginTest::garbageAroundTheAnswerIsSkipped()
{
    QFETCH(QByteArray, stray);
    Bench bench(*this);
    bench.device->line().setStrayBytes(stray);
    VelkorDevice *device = bench.discover();
    QVERIFY(device);
    QCOMPARE(className(device), m_family.found.standardClass);
    auto *app = qobject_cast<TarvoFblv50App *>(device);
    QVERIFY(app);
    QVERIFY(!app->isUpdateOnly());
}

// A silent port gets one bootloader probe after the identification's tries,
// then its worker is stopped.
void TarvoPluginTest::silentPortIsDropped()
{
    Bench bench(*this);
    bench.device->setMode(TarvoSimulator::Silent);
    QSignalSpy finished(bench.orchestrator.get(), &TestOrchestrator::finished);
    QVERIFY(!bench.discover());
    QCOMPARE(finished.count(), 1);
    QVERIFY(bench.plugin->probedPorts().isEmpty());
    QVERIFY(!bench.port->isRunning());
    // Both probes were sent.
    const int requests = bench.device->line().requestCount();
    QVERIFY(requests >= 2);
    QVERIFY(requests > TQSerialCueEntry::default_retries);
    QVERIFY(requests <= 2 * TQSerialCueEntry::default_retries);
}

// Two ports: one controller and one silent line; the orchestrator is told
// once, after both are done.
void TarvoPluginTest::twoPortsOneSilent()
{
    Bench bench(*this);
    const std::unique_ptr<TarvoSimulator> silent = makeController();
    silent->setMode(TarvoSimulator::Silent);
    TQCOMPort secondPort(silent->portName(), nullptr);
    bench.orchestrator->addPort(silent->portName(), &secondPort);
    QSignalSpy found(bench.plugin.get(), &VelkorPlugin::deviceDiscovered);
    QSignalSpy finished(bench.orchestrator.get(), &TestOrchestrator::finished);
    bench.orchestrator->startDiscovery();
    QVERIFY(waitUntil([&] { return finished.count() >= 1; }));
    // The run ends only when both ports' probes are over, so no port
    // thread has anything left to report; what this thread has queued
    // (posted events, zero timers) is handled here.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(found.count(), 1);
    QCOMPARE(finished.count(), 1);
    // Finished only after the silent port's bootloader probe failed.
    QVERIFY(silent->line().requestCount() >= 2);
    QVERIFY(bench.plugin->probedPorts().isEmpty());
    QVERIFY(!secondPort.isRunning());
    delete found.at(0).at(0).value<VelkorDevice *>();
}

// A controller in its bootloader opens in recovery mode with its start page
// and the update page; it holds its port from the moment it is made, before
// the bootloader has answered its query.
void TarvoPluginTest::bootloaderDeviceOpensInRecovery()
{
    Bench bench(*this);
    bench.device->setMode(TarvoSimulator::Bootloader);
    bench.device->setBootloaderHardwareByte(m_family.recovery.hardwareByte);
    QObject *ownerAtDiscovery = nullptr;
    QObject::connect(bench.plugin.get(), &VelkorPlugin::deviceDiscovered, bench.plugin.get(),
                     [&](VelkorDevice *) {
                         ownerAtDiscovery = bench.orchestrator->owner(bench.port.get());
                     });
    VelkorDevice *device = bench.discover();
    QVERIFY(device);
    QCOMPARE(ownerAtDiscovery, bench.plugin.get());
    QCOMPARE(className(device), m_family.recovery.cls);
    auto *app = qobject_cast<TarvoFblv50App *>(device);
    QVERIFY(app);
    QVERIFY(app->isRecovery());
    QVERIFY(!app->isUpdateOnly());
    QVERIFY(waitUntil([&] { return device->state() == VelkorDevice::Connected; }));
    QCOMPARE(device->name(), m_family.found.name);
    QCOMPARE(device->property("hardwareVersion").toString(), m_family.recovery.hardware);
    QCOMPARE(device->property("firmwareVersion").toString(), QStringLiteral("unknown"));
    QVERIFY(!device->property("serial").toString().isEmpty());
    QCOMPARE(device->property("serial").toString(),
             CortexSerial(bench.device->uniqueId(), false).toString(true, false));
    const QStringList titles = pageTitles(device);
    if (!m_family.found.startTitle.isEmpty())
        QCOMPARE(titles.value(0), m_family.found.startTitle);
    QCOMPARE(titles.mid(1), QStringList{QStringLiteral("Firmware update")});
    QCOMPARE(className(app->statusOverview()), m_family.recovery.startPage);
    // A start page on the Tarvo form is the same page by either name; one
    // with a form of its own has no Tarvo overview.
    QCOMPARE(app->overview(),
             qobject_cast<TarvoFblv50_TarvoOverview *>(app->statusOverview()));
    for (int row = 0; row < 2; ++row)
        QVERIFY(device->isMenuAccessible(row));
}

// A bootloader answer that fails its checks (the check pair, another
// family's hardware) makes no device.
void TarvoPluginTest::bootloaderAnswerChecked()
{
    QFETCH(int, hardwareByte);
    QFETCH(bool, breakPair);
    Bench bench(*this);
    bench.device->setMode(TarvoSimulator::Bootloader);
    bench.device->setBootloaderHardwareByte(quint8(hardwareByte));
    bench.device->setBootloaderCheckByte(0x3C, breakPair);
    QVERIFY(!bench.discover());
    QVERIFY(bench.plugin->findChildren<VelkorDevice *>().isEmpty());
    QCOMPARE(bench.orchestrator->claimCount(), 0);
}

// A device that cannot claim its port is no device of this run: deleted,
// never reported, and (found in its bootloader) never asked further.
void TarvoPluginTest::deviceWithoutItsPortIsDropped_data()
{
    QTest::addColumn<bool>("bootloader");
    QTest::newRow("application") << false;
    QTest::newRow("bootloader") << true;
}

void TarvoPluginTest::deviceWithoutItsPortIsDropped()
{
    QFETCH(bool, bootloader);
    const std::unique_ptr<TarvoSimulator> simulator = makeController();
    if (bootloader) {
        simulator->setMode(TarvoSimulator::Bootloader);
        simulator->setBootloaderHardwareByte(m_family.recovery.hardwareByte);
    }
    TQCOMPort port(simulator->portName(), nullptr);
    HeldPortsOrchestrator orchestrator;
    const std::unique_ptr<VelkorPlugin> plugin = makePlugin();
    orchestrator.addPort(simulator->portName(), &port);
    orchestrator.addPlugin(plugin.get());
    QSignalSpy found(plugin.get(), &VelkorPlugin::deviceDiscovered);
    QVERIFY(!discoverWith(orchestrator, *plugin));
    QVERIFY(found.isEmpty());
    QVERIFY(plugin->findChildren<VelkorDevice *>().isEmpty());
    // The probes only (the identification's tries, then the bootloader
    // probe), no query of the bootloader. A second discovery is the
    // barrier: the controller takes its requests in order and answers the
    // last probe of each run, so once the second run is over everything
    // the first sent has arrived. Exactly the probes twice, nothing more.
    QVERIFY(!discoverWith(orchestrator, *plugin));
    QVERIFY(found.isEmpty());
    QVERIFY(plugin->findChildren<VelkorDevice *>().isEmpty());
    QCOMPARE(simulator->line().requestCount(),
             2 * (bootloader ? TQSerialCueEntry::default_retries + 1 : 1));
}

void TarvoPluginTest::emptyPortListFinishesAtOnce()
{
    TestOrchestrator orchestrator;
    const std::unique_ptr<VelkorPlugin> plugin = makePlugin();
    orchestrator.addPlugin(plugin.get());
    QSignalSpy finished(&orchestrator, &TestOrchestrator::finished);
    orchestrator.startDiscovery();
    QVERIFY(finished.count() == 1 || finished.wait(5000));
    QCOMPARE(finished.count(), 1);
}

// Demo mode: the demo device at once, with the family's demo data, on the
// demo port it owns; no probe, no end of the run; never connected, never
// deleted by the plugin.
void TarvoPluginTest::demoRun()
{
    TestOrchestrator orchestrator;
    const std::unique_ptr<VelkorPlugin> plugin = makePlugin();
    orchestrator.addPlugin(plugin.get());
    QSignalSpy found(plugin.get(), &VelkorPlugin::deviceDiscovered);
    QSignalSpy lost(plugin.get(), &VelkorPlugin::deviceLost);
    QSignalSpy finished(&orchestrator, &TestOrchestrator::finished);
    plugin->discoverDevices(true);
    QCOMPARE(found.count(), 1);
    auto *device = found.at(0).at(0).value<VelkorDevice *>();
    QCOMPARE(className(device), m_family.demo.cls);
    auto *app = qobject_cast<TarvoFblv50App *>(device);
    QVERIFY(app);
    QCOMPARE(device->name(), QStringLiteral("Demo Port"));
    QCOMPARE(device->port()->name(), QStringLiteral("Demo Port"));
    QCOMPARE(device->port()->parent(), device);
    QCOMPARE(device->state(), VelkorDevice::Disconnected);
    QCOMPARE(device->property("firmwareVersion").toString(), m_family.demo.firmware);
    if (!m_family.demo.hardware.isEmpty())
        QCOMPARE(device->property("hardwareVersion").toString(), m_family.demo.hardware);
    if (!m_family.demo.serial.isEmpty())
        QCOMPARE(device->property("serial").toString(), m_family.demo.serial);
    QCOMPARE(device->property("features").toInt(), m_family.demo.features);
    for (int bit = 0; bit < 16; ++bit) {
        const quint16 feature = quint16(1u << bit);
        QCOMPARE(app->hasFeature(feature), (m_family.demo.features & feature) != 0);
    }
    if (!m_family.demo.featureString.isEmpty())
        QCOMPARE(device->property("featureString").toString(), m_family.demo.featureString);
    if (!m_family.demo.startPage.isEmpty())
        QCOMPARE(className(app->statusOverview()), m_family.demo.startPage);
    if (m_family.demo.pageCount)
        QCOMPARE(pageTitles(device).size(), m_family.demo.pageCount);
    QVERIFY(!app->isWaitingForFirstStatus());
    QCOMPARE(app->statusOverview()->currentPage(), int(TarvoStatusOverview::OverviewPage));
    for (int row = 0; row < device->viewModel()->rowCount(); ++row)
        QVERIFY(device->isMenuAccessible(row));
    // A demo run probes no port, so no other thread can end the run; a
    // probe with nothing to probe would report it at once, and whatever
    // this thread has queued (posted events, zero timers) is handled here.
    QVERIFY(plugin->probedPorts().isEmpty());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 0);
    device->disconnect();
    QCOMPARE(lost.count(), 1);
    delete device;
}
