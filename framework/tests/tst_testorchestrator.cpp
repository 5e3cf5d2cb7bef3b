#include <TQCom/tqdummyport.h>

#include <testdevice.h>
#include <testorchestrator.h>

#include <QSignalSpy>

#include <velkortest.h>

// The stand-in orchestrator must keep the main program's port rules, or
// plugin tests built on it would prove nothing.
class TestTestOrchestrator : public QObject
{
    Q_OBJECT
private slots:
    void listsFreePortsInOrder()
    {
        TQDummyPort a(nullptr), b(nullptr), c(nullptr);
        TestOrchestrator orchestrator;
        orchestrator.addPort(QStringLiteral("A"), &a);
        orchestrator.addPort(QStringLiteral("B"), &b, true);
        orchestrator.addPort(QStringLiteral("C"), &c);
        QCOMPARE(orchestrator.listPorts(), QList<TQSerialPort *>({&a, &c}));
        QObject owner;
        QVERIFY(orchestrator.claimPort(&owner, &c));
        QCOMPARE(orchestrator.listPorts(), QList<TQSerialPort *>({&a}));
        orchestrator.setBlocked(&b, false);
        QCOMPARE(orchestrator.listPorts(), QList<TQSerialPort *>({&a, &b}));
        QCOMPARE(orchestrator.portName(&b), QStringLiteral("B"));
        TQDummyPort unlisted(nullptr);
        QCOMPARE(orchestrator.portName(&unlisted), QString());
    }

    void claimAndRelease()
    {
        TQDummyPort port(nullptr), unlisted(nullptr);
        TestOrchestrator orchestrator;
        orchestrator.addPort(QStringLiteral("A"), &port);
        QObject first, second;
        QVERIFY(!orchestrator.claimPort(&first, &unlisted));
        QVERIFY(orchestrator.claimPort(&first, &port));
        QVERIFY(!orchestrator.claimPort(&second, &port));
        orchestrator.releasePort(&second, &port); // not the owner
        QCOMPARE(orchestrator.owner(&port), &first);
        orchestrator.releasePort(&first, &unlisted);
        orchestrator.releasePort(&first, &port);
        QCOMPARE(orchestrator.owner(&port), nullptr);
        QVERIFY(orchestrator.claimPort(&second, &port));
        QCOMPARE(orchestrator.claimCount(), 2);
        QCOMPARE(orchestrator.releaseCount(), 1);
    }

    void registersEachPluginOnce()
    {
        TestOrchestrator orchestrator;
        TestPlugin plugin;
        orchestrator.addPlugin(&plugin);
        orchestrator.addPlugin(&plugin);
        QCOMPARE(orchestrator.plugins().size(), 1);
        QCOMPARE(plugin.orchestrator(), &orchestrator);
        QSignalSpy lost(&orchestrator, &TestOrchestrator::deviceLost);
        emit plugin.deviceLost(nullptr);
        QCOMPARE(lost.count(), 1);
    }

    void runsThePluginsInTurn()
    {
        TestOrchestrator orchestrator;
        TestPlugin first(QStringLiteral("FIRST")), second(QStringLiteral("SECOND"));
        orchestrator.addPlugin(&first);
        orchestrator.addPlugin(&second);
        QSignalSpy finished(&orchestrator, &TestOrchestrator::finished);
        orchestrator.startDiscovery(true, true);
        QCOMPARE(first.discoveries, 1);
        QVERIFY(first.lastDemo);
        QCOMPARE(second.discoveries, 1);
        QVERIFY(!second.lastDemo);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!orchestrator.isRunning());
    }

    void aBusyPluginHoldsTheRun()
    {
        TestOrchestrator orchestrator;
        TestPlugin slow(QStringLiteral("SLOW")), next(QStringLiteral("NEXT"));
        slow.finishAtOnce = false;
        orchestrator.addPlugin(&slow);
        orchestrator.addPlugin(&next);
        QSignalSpy finished(&orchestrator, &TestOrchestrator::finished);
        orchestrator.startDiscovery();
        QVERIFY(orchestrator.isBusy());
        orchestrator.selectNextPlugin(); // looks again, finds it busy
        // Time is the behaviour: a busy plugin makes the queue look again
        // every 100 ms, and no look may pass it by. 250 ms lets two looks
        // come on an idle machine; on a loaded one fewer, never a false fail.
        QTest::qWait(250);
        QCOMPARE(next.discoveries, 0);
        orchestrator.pluginFinished(&slow);
        QCOMPARE(next.discoveries, 1);
        QCOMPARE(finished.count(), 1);
    }

    void aRepeatingRunStartsOver()
    {
        TestOrchestrator orchestrator;
        TestPlugin plugin;
        plugin.finishAtOnce = false;
        orchestrator.addPlugin(&plugin);
        orchestrator.startDiscovery(false);
        QCOMPARE(plugin.discoveries, 1);
        orchestrator.pluginFinished(&plugin); // the pass wraps: a retry later
        QTRY_COMPARE(plugin.discoveries, 2);
        orchestrator.stopDiscovery();
        QSignalSpy finished(&orchestrator, &TestOrchestrator::finished);
        orchestrator.pluginFinished(&plugin);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(plugin.discoveries, 2);
    }

    // A look-again that was due when the run was stopped asks no further
    // plugin and does not end the run a second time.
    void aStoppedRunEndsOnce()
    {
        TestOrchestrator orchestrator;
        TestPlugin slow(QStringLiteral("SLOW")), next(QStringLiteral("NEXT"));
        slow.finishAtOnce = false;
        orchestrator.addPlugin(&slow);
        orchestrator.addPlugin(&next);
        QSignalSpy finished(&orchestrator, &TestOrchestrator::finished);
        orchestrator.startDiscovery();
        orchestrator.selectNextPlugin(); // busy: looks again later
        orchestrator.stopDiscovery();
        // Time is the behaviour: the look-again due 100 ms after the busy
        // call must end nothing once the run is stopped; 300 ms lets it come.
        QTest::qWait(300);
        QCOMPARE(finished.count(), 0);
        orchestrator.pluginFinished(&slow);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(next.discoveries, 0);
        QVERIFY(!orchestrator.isRunning());
    }

    // The queue gives its plugins up when it goes before them.
    void aPluginOutlivesTheQueue()
    {
        TestPlugin plugin;
        {
            TestOrchestrator orchestrator;
            orchestrator.addPlugin(&plugin);
            QCOMPARE(plugin.orchestrator(), static_cast<VelkorOrchestrator *>(&orchestrator));
        }
        QCOMPARE(plugin.orchestrator(), static_cast<VelkorOrchestrator *>(nullptr));
    }
};

VELKOR_TEST_MAIN(TestTestOrchestrator)
#include "tst_testorchestrator.moc"
