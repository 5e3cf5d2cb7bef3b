/*
 * Drives the adapter device through a simulated adapter and checks both ends: the device's
 * properties and signals, and the simulator's log of received commands. Each test builds its own
 * bench, discovers the device, sets a fault or a value and then acts on the device. Where a test
 * has to show that nothing more was sent, it passes a barrier first, so that the requests queued
 * earlier are through before the log is compared. The keep-alive runs alongside on its own timer,
 * so its pings are filtered out of such comparisons or provoked on purpose.
 */
#include "zephlinktestbench.h"

#include <tarvotestbench.h>

#include <Zephlink/zephlinkapp.h>
#include <Zephlink/zephlinkprotocol.h>

#include <velkortest.h>

#include <QSignalSpy>

using namespace ZephlinkProtocol;

namespace {

// The commands the adapter received after the probe, without the pings.
QStringList queries(const ZephlinkSimulator &adapter)
{
    // The number of pings depends on timing, so they go first; then the probe's own query is
    // dropped. A log of INFO?, INFO?, NAME? thus becomes INFO?, NAME?.
    QStringList list = adapter.commands();
    list.removeAll(QStringLiteral("AT+ZLKVERS?"));
    if (!list.isEmpty())
        list.removeFirst();
    return list;
}

// The commands before the last barrier, without the keep-alive's pings.
QStringList sentBeforeBarrier(const ZephlinkSimulator &adapter)
{
    // A ping may fall between any two commands, so an exact comparison needs them removed.
    QStringList list = beforeBarrier(adapter);
    list.removeAll(QStringLiteral("AT+ZLKVERS?"));
    return list;
}

QList<int> progressOf(const QSignalSpy &spy)
{
    // Takes the first argument of each emission, so the spy must watch a signal that starts with
    // the progress value.
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.at(0).toInt();
    return values;
}

} // namespace

// The adapter device against the simulated adapter: its keep-alive, its
// set commands and their saving, what it does with answers it cannot use,
// and its firmware upload.
class TestZephlinkApp : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this once before the first test, so the short time-outs hold for all of them.
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }

    void keepAliveReadsTheAdapterThenPings()
    {
        ZephlinkTestBench bench;
        bench.adapter.setName(QStringLiteral("Heli 3"));
        bench.adapter.setOffTime(120);
        // The keep-alive's own timer reads the adapter here (discoverLoaded()
        // would tick it).
        ZephlinkApp *adapter = bench.discover();
        QVERIFY(adapter);
        // The switch-off time is the last of the queries, so once it is there the name has been
        // read as well.
        QVERIFY(QTest::qWaitFor([&] { return adapter->property("deviceTimeout").isValid(); }, 15000));
        QCOMPARE(adapter->name(), QStringLiteral("Heli 3"));
        QCOMPARE(adapter->property("deviceTimeout").toInt(), 120);
        // Waiting for a second ping shows that the keep-alive stays with pings: a second round of
        // queries would show up in the list below.
        QVERIFY(QTest::qWaitFor([&] { return bench.adapter.commandCount(CommandPing) >= 2; },
                                15000));
        QCOMPARE(queries(bench.adapter),
                 QStringList({"AT+ZLKINFO?", "AT+ZLKNAME?", "AT+ZLKPIN?", "AT+ZLKOFFTIME?"}));
        // The PIN is read and never kept.
        QVERIFY(!adapter->property("pinCode").isValid());
        QVERIFY(!adapter->dynamicPropertyNames().contains("pinCode"));
    }

    void oldFirmwareSkipsPinAndSwitchOffTime()
    {
        ZephlinkTestBench bench;
        // The default firmware 1.1.2 gets all four queries; 1.0.7 counts as old and gets just the
        // first two.
        bench.adapter.setFirmware(1, 0, 7);
        ZephlinkApp *adapter = bench.discover();
        QVERIFY(adapter);
        QCOMPARE(adapter->property("firmwareVersion").toString(), QStringLiteral("1.0.7"));
        QVERIFY(adapter->isOldFirmware());
        // By the second ping the reading is over, so a query for the PIN or the time would be in
        // the log already.
        QVERIFY(QTest::qWaitFor([&] { return bench.adapter.commandCount(CommandPing) >= 2; },
                                15000));
        QCOMPARE(queries(bench.adapter), QStringList({"AT+ZLKINFO?", "AT+ZLKNAME?"}));
    }

    void keepAliveWaitsForItsLastQuery()
    {
        ZephlinkTestBench bench;
        ZephlinkApp *adapter = bench.discoverLoaded();
        QVERIFY(adapter);
        QVERIFY(QTest::qWaitFor([&] { return adapter->keepAliveStep() == 0; }, 10000));
        // Between two barriers the calls are the only code that runs: one
        // ping goes out, the other calls find it waiting for its answer. A
        // tick of the timer while the first barrier waited may have sent
        // that one ping instead; then all the calls find it waiting.
        QVERIFY(passBarrier(adapter));
        for (int i = 0; i < 5; ++i)
            adapter->keepAlive();
        QVERIFY(passBarrier(adapter));
        const QStringList log = bench.adapter.commands();
        // The second call searches before the barrier found first. With barriers at 4 and 6,
        // mid(5, 1) is the single command between them.
        const int second = lastBarrier(log);
        const int first = lastBarrier(log, second);
        // Checked before the slice, since a missing barrier would make the positions below
        // meaningless.
        QVERIFY(first >= 0 && second > first);
        QCOMPARE(log.mid(first + 1, second - first - 1), QStringList({"AT+ZLKVERS?"}));
    }

    void setCommandsAreSavedEachOnItsOwn_data()
    {
        // The first column picks the setter to call, the second is the exact text expected on the
        // line. PIN 7 has to go out as "7", without zeros in front, and a time of 0 stands for
        // never.
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("command");
        QTest::newRow("name") << "name" << "AT+ZLKNAMEHeli 7";
        QTest::newRow("pin without padding") << "pin" << "AT+ZLKPIN7";
        QTest::newRow("pin 9999") << "pin9999" << "AT+ZLKPIN9999";
        QTest::newRow("switch-off time") << "time" << "AT+ZLKOFFTIME20";
        QTest::newRow("switch-off never") << "never" << "AT+ZLKOFFTIME0";
    }
    void setCommandsAreSavedEachOnItsOwn()
    {
        QFETCH(QString, what);
        QFETCH(QString, command);
        ZephlinkTestBench bench;
        ZephlinkApp *adapter = bench.discoverLoaded();
        QVERIFY(adapter);
        // Discovery has filled the log with its own queries; they must not count below.
        bench.adapter.clearCommands();
        bool sent = false;
        if (what == QLatin1String("name"))
            sent = adapter->setInterfaceName(QStringLiteral("Heli 7"));
        else if (what == QLatin1String("pin"))
            sent = adapter->setInterfacePin(7);
        else if (what == QLatin1String("pin9999"))
            sent = adapter->setInterfacePin(9999);
        else if (what == QLatin1String("time"))
            sent = adapter->setInterfaceTimeout(20);
        else
            sent = adapter->setInterfaceTimeout(0);
        QVERIFY(sent);
        // The save follows the answer to the set command, so its count tells that the whole
        // sequence has run.
        QVERIFY(QTest::qWaitFor([&] { return bench.adapter.saveCount() == 1; }, 10000));
        QVERIFY(passBarrier(adapter));
        // One set command and one save, in this order. The barrier before it would let a surplus
        // save or a repeated command show up.
        QCOMPARE(sentBeforeBarrier(bench.adapter), QStringList({command, "AT+ZLKSAVE"}));
        QCOMPARE(bench.adapter.saveCount(), 1);
        // The saved value is compared, not the held one, which proves that the save came after the
        // change. The rows "pin9999" and "never" end with the log.
        if (what == QLatin1String("name"))
            QCOMPARE(bench.adapter.savedName(), QStringLiteral("Heli 7"));
        else if (what == QLatin1String("pin"))
            QCOMPARE(bench.adapter.savedPin(), 7);
        else if (what == QLatin1String("time"))
            QCOMPARE(bench.adapter.savedOffTime(), 20);
    }

    void valuesTheAdapterCannotStoreAreNotSent()
    {
        ZephlinkTestBench bench;
        bench.adapter.setName(QStringLiteral("Heli 3"));
        ZephlinkApp *adapter = bench.discoverLoaded();
        QVERIFY(adapter);
        bench.adapter.clearCommands();
        // Each setter has to say no by its return value; the log below then shows that nothing
        // went out all the same.
        QVERIFY(!adapter->setInterfacePin(-1));
        QVERIFY(!adapter->setInterfacePin(10000));
        QVERIFY(!adapter->setInterfaceName(QString()));
        QVERIFY(!adapter->setInterfaceName(QStringLiteral("a,b")));
        QVERIFY(!adapter->setInterfaceName(QStringLiteral("ABCDEFGHIJKL")));
        // The name the adapter holds already.
        QVERIFY(!adapter->setInterfaceName(QStringLiteral("Heli 3")));
        QVERIFY(!adapter->setInterfaceTimeout(5));
        QVERIFY(!adapter->setInterfaceTimeout(301));
        // Without the barrier an empty log could just mean that a command had not arrived yet.
        QVERIFY(passBarrier(adapter));
        const QStringList commands = sentBeforeBarrier(bench.adapter);
        QVERIFY2(commands.isEmpty(), qPrintable(commands.join(',')));
    }

    void refusedSettingIsReportedAndReadAgain_data()
    {
        // The faults are given the whole command with its value. A fault matches by prefix, so
        // "AT+ZLKOFFTIME" alone would refuse the query "AT+ZLKOFFTIME?" too, and the device could
        // not read the value back.
        QTest::addColumn<QString>("what");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("switch-off time") << "time" << QByteArray("AT+ZLKOFFTIME300")
                                         << QByteArray(CommandOffTime);
        QTest::newRow("name") << "name" << QByteArray("AT+ZLKNAMEXY") << QByteArray(CommandName);
        QTest::newRow("pin") << "pin" << QByteArray("AT+ZLKPIN42") << QByteArray(CommandPin);
    }
    void refusedSettingIsReportedAndReadAgain()
    {
        QFETCH(QString, what);
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, query);
        ZephlinkTestBench bench;
        ZephlinkApp *adapter = bench.discoverLoaded();
        QVERIFY(adapter);
        bench.adapter.setFault(ZephlinkSimulator::Refusal, command);
        QSignalSpy refused(adapter, &ZephlinkApp::settingRefused);
        // Lets requests still under way finish before the log is cleared, so that none of them
        // lands among the commands compared below.
        QVERIFY(passBarrier(adapter));
        bench.adapter.clearCommands();
        const int queriesBefore = bench.adapter.commandCount(query);
        if (what == QLatin1String("time"))
            QVERIFY(adapter->setInterfaceTimeout(300));
        else if (what == QLatin1String("name"))
            QVERIFY(adapter->setInterfaceName(QStringLiteral("XY")));
        else
            QVERIFY(adapter->setInterfacePin(42));
        QVERIFY(refused.wait(10000));
        // The signal may come before the query has reached the adapter, so the query is waited for
        // on its own.
        QVERIFY(QTest::qWaitFor([&] { return bench.adapter.commandCount(query) > queriesBefore; },
                                10000));
        QVERIFY(passBarrier(adapter));
        // The refused value, then the query of what the adapter holds; no save.
        QCOMPARE(sentBeforeBarrier(bench.adapter),
                 QStringList({QString::fromLatin1(command), QString::fromLatin1(query)}));
        QCOMPARE(bench.adapter.saveCount(), 0);
        QCOMPARE(adapter->state(), VelkorDevice::Connected);
        // The adapter still holds its default of 120, so in the time row the refused 300 must not
        // remain in the property.
        QCOMPARE(adapter->property("deviceTimeout").toInt(), 120);
    }

    void switchOffAnswers_data()
    {
        // An expected value of -1 marks an answer the device must ignore, keeping the 120 read at
        // discovery. "-5" is a number but no valid time, so it belongs to these.
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("expected");
        QTest::newRow("number") << QByteArray("45") << 45;
        QTest::newRow("empty") << QByteArray("") << -1;
        QTest::newRow("not a number") << QByteArray("4x5") << -1;
        QTest::newRow("negative") << QByteArray("-5") << -1;
    }
    void switchOffAnswers()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, expected);
        ZephlinkTestBench bench;
        ZephlinkApp *adapter = bench.discoverLoaded();
        QVERIFY(adapter);
        // Checked up front, as the rows with ignored answers prove something only if 120 was there
        // before.
        QCOMPARE(adapter->property("deviceTimeout").toInt(), 120);
        bench.adapter.setOffTimePayload(payload);
        // The log still holds the query from discovery, so the wait looks for an increase and not
        // for the first one.
        const int before = bench.adapter.commandCount(CommandOffTime);
        adapter->updateInterfaceTimeout();
        QVERIFY(QTest::qWaitFor([&] { return bench.adapter.commandCount(CommandOffTime) > before; },
                                10000));
        // Its answer has been handled once the barrier's has come.
        QVERIFY(passBarrier(adapter));
        QCOMPARE(adapter->property("deviceTimeout").toInt(), expected < 0 ? 120 : expected);
        QCOMPARE(adapter->state(), VelkorDevice::Connected);
    }

    void brokenAnswerLosesTheAdapter_data()
    {
        // Carried as an int, a type QtTest's columns know without registration, and cast back to
        // the enum where it is used.
        QTest::addColumn<int>("fault");
        QTest::newRow("wrong checksum") << int(ZephlinkSimulator::WrongChecksum);
        QTest::newRow("silence") << int(ZephlinkSimulator::Silence);
        QTest::newRow("cut") << int(ZephlinkSimulator::Cut);
        QTest::newRow("noise") << int(ZephlinkSimulator::Noise);
    }
    void brokenAnswerLosesTheAdapter()
    {
        QFETCH(int, fault);
        ZephlinkTestBench bench;
        ZephlinkApp *adapter = bench.discoverLoaded();
        QVERIFY(adapter);
        QSignalSpy lost(bench.plugin.get(), &VelkorPlugin::deviceLost);
        // Limited to the ping, so that discovery and loading succeed and the loss comes from the
        // keep-alive.
        bench.adapter.setFault(ZephlinkSimulator::Fault(fault), CommandPing);
        // The next tick pings; the test ticks rather than waiting 2 s for
        // the timer (a tick while a query waits does nothing).
        QVERIFY(QTest::qWaitFor([&] {
            // The check for the loss must stay in front: after it the device may be gone, and the
            // pointer must not be used any more.
            if (lost.isEmpty() && adapter->keepAliveStep() == 0)
                adapter->keepAlive();
            return !lost.isEmpty();
        }, 20000));
        QVERIFY(bench.orchestrator->owner(bench.port.get()) == nullptr);
        // The port has to be given back exactly once, even though the answer may have failed over
        // several tries.
        QCOMPARE(bench.orchestrator->releaseCount(), 1);
    }

    void moduleInformation()
    {
        ZephlinkTestBench bench;
        ZephlinkApp *adapter = bench.discoverLoaded();
        QVERIFY(adapter);
        adapter->updateHmInfo();
        // The address is waited for and the version is compared straight after, so the version has
        // to be in by then.
        QVERIFY(QTest::qWaitFor([&] { return adapter->property("HMAddress").isValid(); }, 10000));
        QCOMPARE(adapter->property("HMVersion").toByteArray(), QByteArray("HMSoft V605"));
        // The simulator sends "OK+ADDR:A4C138D0E1F2"; the property keeps just the part after the
        // colon, while the version is kept as the whole text.
        QCOMPARE(adapter->property("HMAddress").toByteArray(), QByteArray("A4C138D0E1F2"));
    }

    void firmwareUpdate_data()
    {
        // The adapter reports hardware 1.2 in normal operation and 1.10, written 1.a in hex, from
        // its bootloader. A file with minor 0xFF fits both.
        QTest::addColumn<int>("hwMinor");
        QTest::addColumn<bool>("recovery");
        QTest::newRow("for 1.2") << 2 << false;
        QTest::newRow("for 1.x") << 0xFF << false;
        QTest::newRow("recovery 1.a for 1.10") << 10 << true;
        QTest::newRow("recovery 1.a for 1.x") << 0xFF << true;
    }
    void firmwareUpdate()
    {
        QFETCH(int, hwMinor);
        QFETCH(bool, recovery);
        ZephlinkTestBench bench;
        // Set before discovery, so that the probe already finds the bootloader.
        if (recovery)
            bench.adapter.setMode(ZephlinkSimulator::Bootloader);
        // A bootloader answers no AT commands, so there are no settings to wait for in recovery.
        ZephlinkApp *adapter = recovery ? bench.discover() : bench.discoverLoaded();
        QVERIFY(adapter);
        QCOMPARE(adapter->isRecovery(), recovery);
        // Created before the update starts, because the first value may be emitted during the call
        // itself.
        QSignalSpy progress(adapter, &VelkorDevice::updateProgress);
        const QByteArray file = TarvoTestBench::updateFile(1, 4, quint8(hwMinor));
        adapter->updateFirmware(file);
        QVERIFY(QTest::qWaitFor([&] { return progress.size() >= 5; }, 20000));
        // The file has four chunks, so after the 0 at the start each acknowledged chunk adds 25.
        QCOMPARE(progressOf(progress), QList<int>({0, 25, 50, 75, 100}));
        QCOMPARE(bench.adapter.chunks().size(), 4);
        // The command that enters the bootloader is sent once from normal operation and not at all
        // if the adapter is there already.
        QCOMPARE(bench.adapter.commandCount(CommandBootloader), recovery ? 0 : 1);
        QVERIFY(!adapter->isUpdating());
    }

    void firmwareTheAdapterCannotTakeIsRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("recovery");
        // Fits hardware 1.2, so each row built from it fails for one reason alone: the adapter's
        // hardware, the missing last 3 bytes or the hex form.
        const QByteArray good = TarvoTestBench::updateFile(1, 4, 2);
        // The minor 0xFF fits any revision, which leaves the major number as the sole reason for
        // the refusal.
        QTest::newRow("other hardware") << TarvoTestBench::updateFile(2, 4, 0xFF) << false;
        QTest::newRow("other revision") << TarvoTestBench::updateFile(1, 4, 3) << false;
        QTest::newRow("recovery 1.a, file 1.2") << good << true;
        QTest::newRow("not a file") << QByteArray("hello") << false;
        QTest::newRow("last chunk cut") << good.left(good.size() - 3) << false;
        QTest::newRow("hex text") << good.toHex() << false;
    }
    void firmwareTheAdapterCannotTakeIsRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, recovery);
        ZephlinkTestBench bench;
        if (recovery)
            bench.adapter.setMode(ZephlinkSimulator::Bootloader);
        ZephlinkApp *adapter = recovery ? bench.discover() : bench.discoverLoaded();
        QVERIFY(adapter);
        QSignalSpy progress(adapter, &VelkorDevice::updateProgress);
        adapter->updateFirmware(file);
        // The value 999 reports the failure. It is compared right after the call, with no event
        // loop between, so the refusal has to come from within updateFirmware().
        QCOMPARE(progressOf(progress), QList<int>({999}));
        QVERIFY(passBarrier(adapter));
        // Compared again after the barrier, to catch a second report or an upload that starts
        // late.
        QCOMPARE(progressOf(progress), QList<int>({999}));
        QCOMPARE(bench.adapter.commandCount(CommandBootloader), 0);
        QVERIFY(bench.adapter.chunks().isEmpty());
        QCOMPARE(adapter->state(), VelkorDevice::Connected);
        QVERIFY(!adapter->isUpdating());
    }

    void unacknowledgedChunkFailsBeforeTheAdapterGoes()
    {
        ZephlinkTestBench bench;
        ZephlinkApp *adapter = bench.discoverLoaded();
        QVERIFY(adapter);
        bench.adapter.setChunkLimit(2);
        // Collects progress and state in one list, which shows their order; two separate spies
        // could not tell whether 999 came before the disconnect.
        DeviceEvents events(adapter);
        adapter->updateFirmware(TarvoTestBench::updateFile(1, 4, 2));
        // Five tries of 5 s each for the third chunk.
        QVERIFY(QTest::qWaitFor([&] { return events.events.contains("disconnected"); }, 60000));
        // Two acknowledged chunks out of four give 25 and 50. The failure must be reported before
        // the device goes, or a listener would lose it without learning why.
        QCOMPARE(events.events, QStringList({"0", "25", "50", "999", "disconnected"}));
        // The simulator does not keep chunks past its limit, so the repeats of the third one do
        // not count here.
        QCOMPARE(bench.adapter.chunks().size(), 2);
    }
};

VELKOR_TEST_MAIN(TestZephlinkApp)
#include "tst_zephlinkapp.moc"
