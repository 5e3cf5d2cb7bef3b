/*
 * Drives the port list and the plugin queue of the one Orchestrator instance with made-up port
 * names and plugins that live on the test's stack. A listing makes entries that start out blocked,
 * so a test unblocks the ports its plugins are to see. A discovery run then calls the plugins in
 * turn, moving on when one reports that it is finished. Signal spies are set up before the step
 * they watch, as much of the work is done within the call itself. The instance is destroyed after
 * each test, so no list, claim or plugin carries over.
 */
#include "orchestrator.h"
#include "testplugin.h"

#include <TQCom/tqcomport.h>
#include <TQCom/tqserialcueentry.h>

#include <QPointer>
#include <QSignalSpy>

#include <velkortest.h>

#include <errno.h>
#include <string.h>

namespace {
// Probes every free port with one request, as device plugins do, and
// reports that it is done once every probe has ended.
class ProbingPlugin : public VelkorPlugin
{
    Q_OBJECT
public:
    ProbingPlugin()
        : VelkorPlugin(QStringLiteral("PROBE"), QIcon(), QString(), QString(), QString())
    {
        // The failure signal is connected as queued, so Qt has to copy its arguments into an event
        // and needs this pointer type registered under the name used in the signal.
        qRegisterMetaType<const TQSerialCueEntry *>("const TQSerialCueEntry*");
    }
    QStringList failures;

public slots:
    void discoverDevices(bool) override
    {
        const QList<TQSerialPort *> ports = orchestrator()->listPorts();
        m_outstanding = ports.size();
        for (TQSerialPort *port : ports) {
            // Queued, so probeFailed() runs from the event loop: never inside discoverDevices(),
            // and not while the port is still emitting the signal with the entry that the slot
            // deletes.
            connect(port, &TQSerialPort::failure, this, &ProbingPlugin::probeFailed, Qt::QueuedConnection);
            port->addCue(new TQSerialCueEntry(QByteArray("\xE1\x1D", 2), 1, this, false, 1, 50, false));
        }
        // Without a free port no failure will ever arrive, so the plugin has to report here or the
        // run would wait for it.
        if (m_outstanding == 0)
            orchestrator()->pluginFinished(this);
    }

private slots:
    void probeFailed(const TQSerialCueEntry *entry, QString error)
    {
        failures.append(error);
        // The entry was made with new in discoverDevices() and ends here. With two ports the
        // counter goes from 2 to 1 on the first failure and to 0 on the second, which finishes the
        // plugin.
        delete entry;
        if (--m_outstanding == 0)
            orchestrator()->pluginFinished(this);
    }

private:
    int m_outstanding = 0;
};
} // namespace

class TestOrchestrator : public QObject
{
    Q_OBJECT

    // The system's own ports come first; tests add theirs behind them.
    QStringList systemPorts;

    // Asked for anew on each use, since cleanup() destroys the instance and a kept pointer would
    // dangle in the next test.
    static Orchestrator *orchestrator() { return Orchestrator::instance(); }

    // Lists the system's ports plus extra, and returns the entries of extra.
    QList<PortListEntry> listWith(const QStringList &extra)
    {
        // The extra names must be set before the listing that is to include them. With two system
        // ports, mid(2) then starts at the first extra one; this relies on the system's ports
        // staying the same as in initTestCase().
        TQCOMPort::setExtraPorts(extra);
        orchestrator()->discoverPorts(TQSerialPort::COMPortType);
        return orchestrator()->portList().mid(systemPorts.size());
    }

private slots:
    void initTestCase()
    {
        TQCOMPort::setExtraPorts({});
        systemPorts = TQCOMPort::availablePorts();
    }

    // Runs after each test, also a failed one. The plugins on the test's stack are gone by then,
    // so the instance outlives them.
    void cleanup()
    {
        Orchestrator::destroyInstance();
        TQCOMPort::setExtraPorts({});
    }

    void portListEntryRecordIsShared()
    {
        const PortListEntry null;
        QVERIFY(!null.isValid());
        QVERIFY(null.isBlocked());
        // claim() changes the entry, so it is tried on a copy of the constant one; an entry
        // without a record refuses the claim.
        QVERIFY(!PortListEntry(null).claim(this));
        QVERIFY(!PortListEntry().setPort(nullptr));

        PortListEntry entry(QStringLiteral("/dev/ttyUSB0"), true);
        // Copies share one record: unblocking and claiming through the copy shows in the original,
        // and releasing through the original clears the copy's owner.
        PortListEntry copy = entry;
        copy.setBlocked(false);
        QVERIFY(copy.claim(this));
        QVERIFY(!entry.isBlocked());
        QCOMPARE(entry.owner(), this);
        QObject stranger;
        QVERIFY(!entry.release(&stranger));
        QVERIFY(entry.release(this));
        QVERIFY(!copy.owner());
        QVERIFY(entry == PortListEntry(QStringLiteral("/dev/ttyUSB0"), false));
        QVERIFY(QMetaType::type("PortListEntry") != QMetaType::UnknownType);
    }

    void listingBlocksEveryPort()
    {
        QSignalSpy discovered(orchestrator(), &Orchestrator::portDiscovered);
        QSignalSpy finished(orchestrator(), &Orchestrator::portDiscoveryFinished);
        const QList<PortListEntry> entries =
            listWith({QStringLiteral("/tmp/velkor-a"), QStringLiteral("/tmp/velkor-b"), QStringLiteral("/tmp/velkor-a")});
        QCOMPARE(entries.size(), 2); // the name given twice is one entry
        // System ports are announced too: with three of them the count is 5, as the repeated name
        // adds nothing.
        QCOMPARE(discovered.count(), systemPorts.size() + 2);
        QCOMPARE(finished.count(), 1);
        for (const PortListEntry &entry : entries) {
            QVERIFY(entry.isBlocked());
            QVERIFY(entry.port());
            QCOMPARE(entry.port()->name(), entry.name());
        }
        QVERIFY(orchestrator()->listPorts().isEmpty());

        // The temporary copy shares the listed entry's record, so this unblocks the port in the
        // orchestrator's own list. The system's ports stay blocked, which leaves this port alone
        // in listPorts().
        PortListEntry(entries.at(1)).setBlocked(false);
        QCOMPARE(orchestrator()->listPorts(), QList<TQSerialPort *>{entries.at(1).port()});
        // A block does not keep a name out of freePortNames(): the first port is still blocked and
        // is named all the same. A claim does, as claimAndRelease() shows.
        QCOMPARE(freePortNames(entries), (QStringList{"/tmp/velkor-a", "/tmp/velkor-b"}));
    }

    void bluetoothListingEndsEmpty()
    {
        // Fills the list first, so that the empty list at the end shows that the Bluetooth listing
        // replaced it.
        listWith({QStringLiteral("/tmp/velkor-a")});
        QSignalSpy finished(orchestrator(), &Orchestrator::portDiscoveryFinished);
        // Has to be announced before the call; the test also fails if this warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "Bluetooth LE ports are not listed by this build");
        orchestrator()->discoverPorts(TQSerialPort::BLEPortType);
        QCOMPARE(finished.count(), 1);
        QVERIFY(orchestrator()->portList().isEmpty());
    }

    void claimAndRelease()
    {
        QList<PortListEntry> entries = listWith({QStringLiteral("/tmp/velkor-a")});
        entries[0].setBlocked(false);
        TQSerialPort *port = entries.at(0).port();
        QObject first;
        QObject second;

        QVERIFY(orchestrator()->claimPort(&first, port));
        QVERIFY(!orchestrator()->claimPort(&second, port));
        // The port is unblocked, so it is the claim alone that takes it out of listPorts().
        QVERIFY(orchestrator()->listPorts().isEmpty());
        QVERIFY(freePortNames(orchestrator()->portList().mid(systemPorts.size())).isEmpty());

        orchestrator()->releasePort(&second, port); // not the owner: nothing changes
        QCOMPARE(orchestrator()->portList().at(systemPorts.size()).owner(), &first);
        orchestrator()->releasePort(&first, port);
        QVERIFY(orchestrator()->claimPort(&second, port));

        QCOMPARE(orchestrator()->portName(port), QStringLiteral("/tmp/velkor-a"));
        // A null port is refused by a claim, ignored by a release and has an empty name.
        QVERIFY(!orchestrator()->claimPort(&first, nullptr));
        orchestrator()->releasePort(&first, nullptr);
        QCOMPARE(orchestrator()->portName(nullptr), QString());
    }

    void unlistedPort()
    {
        listWith({QStringLiteral("/tmp/velkor-a")});
        // A port object made outside the listing is unknown to the orchestrator, which treats it
        // like a null port: no claim, no effect on release, no name.
        TQCOMPort stranger(QStringLiteral("/tmp/velkor-stranger"), nullptr);
        QVERIFY(!orchestrator()->claimPort(this, &stranger));
        orchestrator()->releasePort(this, &stranger);
        QCOMPARE(orchestrator()->portName(&stranger), QString());
    }

    void workerLivesAcrossListings()
    {
        QList<PortListEntry> entries = listWith({QStringLiteral("/tmp/velkor-a"), QStringLiteral("/tmp/velkor-b")});
        // QPointer turns null when its object is deleted, so the test can ask whether a port is
        // gone without touching freed memory.
        QPointer<TQSerialPort> kept = entries.at(0).port();
        QPointer<TQSerialPort> vanishing = entries.at(1).port();
        orchestrator()->claimPort(this, kept); // blocked ports can still be claimed by a device

        entries = listWith({QStringLiteral("/tmp/velkor-a")});
        QCOMPARE(entries.size(), 1);
        // A name found in both listings keeps its port object, so pointers to it stay good, while
        // the port whose name is gone has been deleted by the time the listing returns.
        QCOMPARE(entries.at(0).port(), kept.data());
        QVERIFY(!entries.at(0).owner()); // a listing drops claims and blocks
        QVERIFY(entries.at(0).isBlocked());
        QVERIFY(vanishing.isNull());

        entries = listWith({QStringLiteral("/tmp/velkor-a"), QStringLiteral("/tmp/velkor-b")});
        QVERIFY(entries.at(1).port());
        QCOMPARE(orchestrator()->portName(entries.at(1).port()), QStringLiteral("/tmp/velkor-b"));
    }

    void runCallsPluginsOneAfterAnother()
    {
        QList<QString> calls;
        RecordingPlugin a(QStringLiteral("A"), &calls);
        RecordingPlugin b(QStringLiteral("B"), &calls);
        RecordingPlugin c(QStringLiteral("C"), &calls);
        for (RecordingPlugin *plugin : {&a, &b, &c})
            orchestrator()->addPlugin(plugin);
        QCOMPARE(a.orchestrator(), static_cast<VelkorOrchestrator *>(orchestrator()));

        QSignalSpy finished(orchestrator(), &Orchestrator::finished);
        // The second flag asks for the demo, and just the first plugin is passed it. These plugins
        // finish as soon as they are called, so the whole run is over when startDiscovery()
        // returns.
        orchestrator()->startDiscovery(true, true);
        QCOMPARE(calls, (QList<QString>{"A", "B", "C"}));
        QCOMPARE(a.demoFlags, QList<bool>{true});
        QCOMPARE(b.demoFlags, QList<bool>{false});
        QCOMPARE(c.demoFlags, QList<bool>{false});
        QCOMPARE(finished.count(), 1);
        QVERIFY(!orchestrator()->isRunning());
    }

    void vanishedPortEndsItsProbeAndRunGoesOn()
    {
        // The port was listed, but it is gone when the probe opens it.
        QList<PortListEntry> entries = listWith({QStringLiteral("/tmp/velkor-vanished-port")});
        // Unblocked, or the probe would get no port from listPorts() and finish without a failure.
        entries[0].setBlocked(false);
        ProbingPlugin probe;
        QList<QString> calls;
        RecordingPlugin next(QStringLiteral("next"), &calls);
        orchestrator()->addPlugin(&probe);
        orchestrator()->addPlugin(&next);
        QSignalSpy finished(orchestrator(), &Orchestrator::finished);
        orchestrator()->startDiscovery(true, false);
        // The probe's failure comes through the event loop, so the run can't end within
        // startDiscovery() and has to be waited for.
        QVERIFY(finished.wait(5000));
        // The probe hears just this general text; the system's own reason is kept in
        // openFailures(), checked below.
        QCOMPARE(probe.failures, QStringList{QStringLiteral("Not connected")});
        QCOMPARE(calls, QList<QString>{"next"});
        QCOMPARE(finished.count(), 1);
        // Why, for the connect window: the port and the system's reason.
        const QList<Orchestrator::OpenFailure> failures = orchestrator()->openFailures();
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.at(0).port, QStringLiteral("/tmp/velkor-vanished-port"));
        QCOMPARE(failures.at(0).reason, QString::fromLocal8Bit(strerror(ENOENT)));
        // Only the ports a run is given count; a new connect starts afresh.
        entries[0].setBlocked(true);
        QVERIFY(orchestrator()->openFailures().isEmpty());
        // Unblocked again first, so that the empty list after forgetOpenFailures() is due to the
        // forgetting and not to the block.
        entries[0].setBlocked(false);
        orchestrator()->forgetOpenFailures();
        QVERIFY(orchestrator()->openFailures().isEmpty());
    }

    void emptyQueueEndsAtOnce()
    {
        // With no plugin added, the end is signalled inside startDiscovery() itself, so a caller
        // has to be connected before starting.
        QSignalSpy finished(orchestrator(), &Orchestrator::finished);
        orchestrator()->startDiscovery(true, false);
        QCOMPARE(finished.count(), 1);
    }

    void busyPluginHoldsTheRun()
    {
        QList<QString> calls;
        // The last argument keeps this plugin from finishing by itself; it stays busy until
        // finish() is called.
        RecordingPlugin slow(QStringLiteral("slow"), &calls, false);
        RecordingPlugin next(QStringLiteral("next"), &calls);
        orchestrator()->addPlugin(&slow);
        orchestrator()->addPlugin(&next);
        QSignalSpy finished(orchestrator(), &Orchestrator::finished);

        orchestrator()->startDiscovery(true, false);
        QVERIFY(orchestrator()->isBusy());
        orchestrator()->startDiscovery(true, true); // already running: nothing happens
        QCOMPARE(calls, QList<QString>{"slow"});

        // Time is the behaviour: the queue looks again every 100 ms while a
        // plugin is busy; 250 ms lets the retries find it still busy (a
        // loaded machine sees fewer of them, never a false fail).
        QTest::qWait(250);
        QCOMPARE(calls, QList<QString>{"slow"});
        QCOMPARE(finished.count(), 0);

        slow.finish();
        // The next plugin is called within finish(), without waiting for the queue's next look: no
        // event loop runs between the two lines.
        QCOMPARE(calls, (QList<QString>{"slow", "next"}));
        QCOMPARE(finished.count(), 1);
    }

    void stopEndsRunWhenPluginFinishes()
    {
        RecordingPlugin slow(QStringLiteral("slow"), nullptr, false);
        RecordingPlugin never(QStringLiteral("never"));
        orchestrator()->addPlugin(&slow);
        orchestrator()->addPlugin(&never);
        QSignalSpy finished(orchestrator(), &Orchestrator::finished);
        orchestrator()->startDiscovery(true, false);
        orchestrator()->stopDiscovery();
        // The run counts as stopped at once, though the slow plugin is still at work. When that
        // plugin finishes, the end is signalled once and the queue does not go on to the next.
        QVERIFY(!orchestrator()->isRunning());
        slow.finish();
        QCOMPARE(finished.count(), 1);
        QVERIFY(never.demoFlags.isEmpty());
    }

    void pluginSignalsForwardedOnce()
    {
        RecordingPlugin plugin(QStringLiteral("P"));
        orchestrator()->addPlugin(&plugin);
        // Adding a plugin again must neither list it twice nor connect its signals twice, which
        // would double each count below.
        orchestrator()->addPlugin(&plugin);
        QCOMPARE(orchestrator()->plugins().size(), 1);

        QSignalSpy locked(orchestrator(), &Orchestrator::deviceLocked);
        QSignalSpy discovered(orchestrator(), &Orchestrator::deviceDiscovered);
        QSignalSpy lost(orchestrator(), &Orchestrator::deviceLost);
        emit plugin.deviceLocked(QStringLiteral("uuid"));
        emit plugin.deviceDiscovered(nullptr);
        emit plugin.deviceLost(nullptr);
        QCOMPARE(locked.count(), 1);
        QCOMPARE(locked.at(0).at(0).toString(), QStringLiteral("uuid"));
        QCOMPARE(discovered.count(), 1);
        QCOMPARE(lost.count(), 1);

        orchestrator()->removePlugins();
        QVERIFY(orchestrator()->plugins().isEmpty());
        // The plugin is still alive and can emit after its removal, but its signals no longer
        // reach the orchestrator's listeners, so the count stays at 1.
        emit plugin.deviceLocked(QStringLiteral("again"));
        QCOMPARE(locked.count(), 1);
    }
};

VELKOR_TEST_MAIN(TestOrchestrator)
#include "tst_orchestrator.moc"
