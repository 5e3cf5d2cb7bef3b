#include "tarvotestbench.h"

#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvofirmwarecheck.h>
#include <Tarvo/tarvooverview.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorprotocol.h>
#include <Velkor/velkorviewmodel.h>
#include <Velkor/virtualeep.h>

#include <TQCom/syspacket.h>

#include <TQCore/cortexserial.h>
#include <TQCore/restorepoint.h>
#include <TQCore/tqcore.h>

#include <velkortest.h>

#include <QPointer>
#include <QScopeGuard>

#include <algorithm>

using namespace TarvoProtocol;

namespace {

// Answers every firmware check after a while with a fixed result; counts
// the checks and remembers the last product key.
class FakeCheck : public TarvoFirmwareCheck
{
public:
    static int started;
    static QString lastKey;
    static bool answer;
    static int delayMs;

    explicit FakeCheck(QObject *parent)
        : TarvoFirmwareCheck(parent)
    {
    }
    void start(int, int, int, const QString &key) override
    {
        ++started;
        lastKey = key;
        if (delayMs >= 0)
            QTimer::singleShot(delayMs, this, [this]() { emit finished(answer); });
    }
};
int FakeCheck::started = 0;
QString FakeCheck::lastKey;
bool FakeCheck::answer = false;
int FakeCheck::delayMs = 0;

TarvoFblv50App *loaded(TarvoTestBench &bench)
{
    auto *app = qobject_cast<TarvoFblv50App *>(bench.discover());
    if (!app)
        return nullptr;
    TarvoFblv50_TarvoOverview *overview = app->overview();
    if (!waitUntil([&] { return overview->loadedCount() >= overview->expectedCount()
                                && overview->expectedCount() > 0; }))
        return nullptr;
    return app;
}

QList<int> progressValues(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.at(0).toInt();
    return values;
}

} // namespace

class TestTarvoDevice : public QObject
{
    Q_OBJECT

    // A loaded controller shared by the tests that only talk to one, since
    // loading the parameter image takes its time on the line.
    std::unique_ptr<TarvoTestBench> m_bench;
    QPointer<TarvoFblv50App> m_app;
    TarvoFblv50App *shared()
    {
        if (!m_app) {
            m_bench.reset();
            m_bench = std::make_unique<TarvoTestBench>();
            m_app = loaded(*m_bench);
        }
        return m_app;
    }

private slots:
    void cleanupTestCase()
    {
        m_bench.reset();
    }

    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        TarvoFirmwareCheck::setFactory([](QObject *parent) { return new FakeCheck(parent); });
    }
    void init()
    {
        FakeCheck::started = 0;
        FakeCheck::lastKey.clear();
        FakeCheck::answer = false;
        FakeCheck::delayMs = 0;
    }

    void loadsIdentityFeaturesAndParameters()
    {
        TarvoTestBench bench;
        bench.device.setFirmware(5, 8, 0);
        TarvoFblv50App *app = loaded(bench);
        QVERIFY(app);
        QCOMPARE(app->property("hardwareVersion").toString(), QStringLiteral("TARVO"));
        QCOMPARE(app->property("firmwareVersion").toString(), QStringLiteral("5.8.0"));
        QCOMPARE(app->property("serial").toString(),
                 CortexSerial(bench.device.uniqueId(), false).toString(true, false));
        QCOMPARE(app->property("featureString").toString(),
                 QStringLiteral("PRO-Edition, Tailmotor"));
        QCOMPARE(app->featureWord(), quint16(0x000F));
        QCOMPARE(app->overview()->loadedCount(), 180);
        QCOMPARE(app->parameterImage()->count(), 180);
        QCOMPARE(app->overview()->currentPage(), int(TarvoFblv50_TarvoOverview::OverviewPage));
        // The status poll runs and opens the menus.
        QVERIFY(waitUntil([&] { return !app->isWaitingForFirstStatus(); }));
        QVERIFY(waitUntil([&] { return app->isMenuAccessible(3); }));
        QVERIFY(app->isMenuAccessible(0));
        // The firmware check went out with the edition's key.
        QCOMPARE(FakeCheck::started, 1);
        QCOMPARE(FakeCheck::lastKey, QStringLiteral("TarvoPRO"));
    }

    void baseKeepAliveChecksTheLinkWord()
    {
        TarvoTestBench bench;
        bench.device.setLinkWord(0x1111);
        bench.device.setFeatureWord(FeatureGovernor | FeatureBeta);
        // The base class reads a definition in the older form (the barrier
        // below is one).
        bench.device.setDefinitionForm(TarvoSimulator::BaseDefinition);
        auto *app = new TarvoFblApp(bench.plugin.get(), QStringLiteral("Tarvo"), bench.port.get(),
                                    0x4321, QIcon());
        QVERIFY(!app->legacyPages());
        QVERIFY(app->connect());
        // An identification with another link word is ignored: the
        // identification is all that went out, no feature request and no
        // keep-alive followed it. The first barrier is passed once the
        // identification's answer has been handled; what that answer asked
        // for would then be queued before the second.
        QVERIFY(passBarrier(app, 2));
        QCOMPARE(beforeBarrier(bench.device),
                 (QList<TarvoSimulator::Request>{{CommandIdentify, QByteArray()}}));
        QCOMPARE(bench.device.requestCount(CommandIdentify), 1);
        QVERIFY(app->property("serial").isNull());
        QCOMPARE(app->state(), VelkorDevice::Connected);
        delete app;

        bench.device.setLinkWord(0x4321);
        app = new TarvoFblApp(bench.plugin.get(), QStringLiteral("Tarvo"), bench.port.get(), 0x4321,
                              QIcon());
        QVERIFY(app->connect());
        QVERIFY(waitUntil([&] { return bench.device.requestCount(CommandKeepAlive) >= 3; }));
        QCOMPARE(app->state(), VelkorDevice::Connected);
        QCOMPARE(app->property("featureString").toString(), QStringLiteral("Governor, Beta"));
        // Another device on the line cannot answer this one's challenge.
        bench.device.setLinkWord(0x1111);
        QVERIFY(waitUntil([&] { return app->state() == VelkorDevice::Disconnected; }));
        delete app;
    }

    void signedDefinition()
    {
        TarvoTestBench bench;
        bench.device.setParameter(10800, {-200, 200, -5, -150});
        TarvoFblv50App *app = loaded(bench);
        QVERIFY(app);
        int min = 0, max = 0, def = 0, value = 0;
        QVERIFY(app->getDefinition(10800, min, max, def));
        QCOMPARE(min, -200);
        QCOMPARE(max, 200);
        QCOMPARE(def, -5);
        QVERIFY(app->getValue(10800, value));
        QCOMPARE(value, -150);
    }

    void writes_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("burst");
        QTest::newRow("accepted") << false << false;
        QTest::newRow("refused") << true << false;
        QTest::newRow("burst accepted") << false << true;
        QTest::newRow("burst refused") << true << true;
    }
    void writes()
    {
        QFETCH(bool, refused);
        QFETCH(bool, burst);
        TarvoFblv50App *app = shared();
        QVERIFY(app);
        TarvoTestBench &bench = *m_bench;
        // The lambda below reads the same id.
        const quint16 id = 1100;
        const int before = bench.device.parameter(id).value;
        if (refused)
            bench.device.setRefusedIds({id});
        // The values of this id only: the pages read theirs meanwhile.
        QSignalSpy values(app, &TarvoFblApp::valueChanged);
        const auto valuesOfId = [](const QSignalSpy &spy) {
            QList<int> list;
            for (const QList<QVariant> &arguments : spy)
                if (arguments.at(0).toUInt() == 1100)
                    list << arguments.at(1).toInt();
            return list;
        };
        app->writeValue(id, 321, burst);
        int shown = 0;
        if (refused) {
            // The device's own value comes back, never the refused one.
            QVERIFY(waitUntil([&] { return !valuesOfId(values).isEmpty(); }));
            QCOMPARE(valuesOfId(values).constLast(), before);
            QVERIFY(app->getValue(id, shown));
            QCOMPARE(shown, before);
            QCOMPARE(bench.device.parameter(id).value, before);
        } else {
            QVERIFY(waitUntil([&] { return bench.device.parameter(id).value == 321; }));
            if (!burst) {
                QVERIFY(waitUntil([&] { return !valuesOfId(values).isEmpty(); }));
                QCOMPARE(valuesOfId(values).constLast(), 321);
            }
            QVERIFY(app->getValue(id, shown));
            QCOMPARE(shown, 321);
        }
        QCOMPARE(app->state(), VelkorDevice::Connected);
        bench.device.setRefusedIds({});
        // Back to a known value, confirmed, for the next row.
        QSignalSpy confirmed(app, &TarvoFblApp::valueChanged);
        app->writeValue(id, 7, false);
        QVERIFY(waitUntil([&] { return !valuesOfId(confirmed).isEmpty(); }));
        QCOMPARE(valuesOfId(confirmed).constLast(), 7);
    }

    // Negative values of a signed parameter (its range reaches below 0)
    // go out as 16-bit two's complement, big-endian, in plain and in burst
    // writes, and come back negative: the acknowledgement confirms the
    // value sent, a refusal brings the controller's own negative value
    // back.
    void negativeValuesOnTheWire_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<bool>("burst");
        QTest::addColumn<int>("refusedHolding");
        QTest::newRow("-1") << -1 << QByteArray("FFFF") << false << 0;
        QTest::newRow("-129, past one byte") << -129 << QByteArray("FF7F") << false << 0;
        QTest::newRow("-200, the minimum") << -200 << QByteArray("FF38") << false << 0;
        QTest::newRow("burst -77") << -77 << QByteArray("FFB3") << true << 0;
        QTest::newRow("burst -200") << -200 << QByteArray("FF38") << true << 0;
        QTest::newRow("refused, the controller keeps -150") << -3 << QByteArray("FFFD") << false << -150;
    }
    void negativeValuesOnTheWire()
    {
        QFETCH(int, value);
        QFETCH(QByteArray, wire);
        QFETCH(bool, burst);
        QFETCH(int, refusedHolding);
        TarvoFblv50App *app = shared();
        QVERIFY(app);
        TarvoTestBench &bench = *m_bench;
        // A trim: signed around zero, -200 to 200.
        constexpr quint16 id = 10800;
        int min = 0, max = 0, def = 0;
        QVERIFY(app->getDefinition(id, min, max, def));
        QCOMPARE(min, -200);
        if (refusedHolding != 0) {
            bench.device.setParameter(id, {-200, 200, 0, refusedHolding});
            bench.device.setRefusedIds({id});
        }
        QSignalSpy values(app, &TarvoFblApp::valueChanged);
        bench.device.clearRequests();
        app->writeValue(id, value, burst);
        QVERIFY(passBarrier(app, 2));
        const QList<TarvoSimulator::Request> sent = beforeBarrier(bench.device);
        QList<TarvoSimulator::Request> written;
        for (const TarvoSimulator::Request &request : sent) {
            if (request.command == CommandWriteValue)
                written << request;
        }
        QCOMPARE(written, (QList<TarvoSimulator::Request>{
                              {CommandWriteValue, QByteArray::fromHex("812A30" + wire)}}));
        const int holds = refusedHolding != 0 ? refusedHolding : value;
        QCOMPARE(bench.device.parameter(id).value, holds);
        QList<int> reported;
        for (const QList<QVariant> &arguments : qAsConst(values)) {
            if (arguments.at(0).toUInt() == id)
                reported << arguments.at(1).toInt();
        }
        // A burst write is not confirmed one by one.
        if (!burst)
            QCOMPARE(reported, QList<int>{holds});
        else
            QVERIFY(reported.isEmpty() || reported == QList<int>{holds});
        int shown = 0;
        QVERIFY(app->getValue(id, shown));
        QCOMPARE(shown, holds);
        bench.device.setRefusedIds({});
        QCOMPARE(app->state(), VelkorDevice::Connected);
    }

    // The barrier passes on its own answer only. A late answer to an
    // earlier barrier (the port had sent that one again after its time-out,
    // and took the first answer) that comes while this one waits, and that
    // the port takes for this one's answer, does not let it pass.
    void barrierPassesOnItsOwnAnswerOnly()
    {
        TarvoFblv50App *app = shared();
        QVERIFY(app);
        TarvoTestBench &bench = *m_bench;
        QVERIFY(passBarrier(app));
        const quint16 earlier = lastBarrierId();
        // The earlier barrier's definition: its id, from 0 to 1, default
        // and value 0.
        const QByteArray definition = TQCore::toByteArrayBigEndian(quint16(earlier))
                                      + QByteArray::fromHex("0000000100000000");
        const QByteArray late = SYSPacket(SYSPacket::ConfigurationTool,
                                          SYSPacket::Command(CommandDefinition), definition, true,
                                          SYSPacket::Application)
                                    .data();
        // Definitions are heard but not answered from now on; once the
        // next barrier's request is out, the late answer arrives.
        bench.device.setSilentCommands({CommandDefinition});
        const auto answerAgain = qScopeGuard([&bench] { bench.device.setSilentCommands({}); });
        const int definitions = bench.device.requestCount(CommandDefinition);
        bool sent = false;
        QTimer lateAnswer;
        lateAnswer.setInterval(2);
        connect(&lateAnswer, &QTimer::timeout, this, [&] {
            if (sent || bench.device.requestCount(CommandDefinition) <= definitions)
                return;
            bench.device.line().send(late);
            sent = true;
        });
        lateAnswer.start();
        QVERIFY(!passBarrier(app, 1, 1500));
        QVERIFY(sent);
        bench.device.setSilentCommands({});
        // The line goes on as before.
        QVERIFY(passBarrier(app));
        QCOMPARE(app->state(), VelkorDevice::Connected);
    }

    // beforeBarrier() leaves out every barrier's requests, also an earlier
    // barrier's among the test's own. A barrier queued right after an
    // action is passed before what the action's answers asked for goes out
    // (the read back of a refused write); passing it twice takes that in.
    void barrierLogAndPassingTwice()
    {
        TarvoFblv50App *app = shared();
        QVERIFY(app);
        TarvoTestBench &bench = *m_bench;
        const auto readOf = [](quint16 id) {
            return TarvoSimulator::Request{CommandReadValue,
                                          TQCore::toByteArrayBigEndian(quint16(id))};
        };
        const auto writeOf = [](quint16 id, quint16 value) {
            return TarvoSimulator::Request{CommandWriteValue,
                                          QByteArray(1, char(WriteMarker))
                                              + TQCore::toByteArrayBigEndian(quint16(id))
                                              + TQCore::toByteArrayBigEndian(quint16(value))};
        };
        // What the controller heard up to the barrier, without the status
        // polls and keep-alives that come on their own.
        const auto heard = [&bench] {
            QList<TarvoSimulator::Request> requests;
            for (const TarvoSimulator::Request &request : beforeBarrier(bench.device)) {
                if (request.command != CommandMenu && request.command != CommandKeepAlive)
                    requests << request;
            }
            return requests;
        };
        QVERIFY(passBarrier(app));
        bench.device.clearRequests();
        app->requestValue(1101, true);
        QVERIFY(passBarrier(app));
        bench.device.setRefusedIds({1100});
        const auto takeAgain = qScopeGuard([&bench] { bench.device.setRefusedIds({}); });
        app->writeValue(1100, 5, false);
        QVERIFY(passBarrier(app));
        QCOMPARE(heard(), (QList<TarvoSimulator::Request>{readOf(1101), writeOf(1100, 5)}));
        app->writeValue(1100, 6, false);
        QVERIFY(passBarrier(app, 2));
        QCOMPARE(heard(), (QList<TarvoSimulator::Request>{readOf(1101), writeOf(1100, 5),
                                                          readOf(1100), writeOf(1100, 6),
                                                          readOf(1100)}));
        // A count that stands for a time-out is refused.
        QTest::ignoreMessage(QtWarningMsg, "passBarrier: 20000 passes asked for");
        QVERIFY(!passBarrier(app, 20000));
    }

    // A read sent before a write is answered with the old value after the
    // write put the new one into the image; the acknowledgement of the
    // write leaves the image with what the device holds.
    void readOvertakenByWrite()
    {
        TarvoFblv50App *app = shared();
        QVERIFY(app);
        TarvoTestBench &bench = *m_bench;
        const quint16 id = 1100;
        app->writeValue(id, 40, false);
        QVERIFY(waitUntil([&] { return bench.device.parameter(id).value == 40; }));
        QSignalSpy values(app, &TarvoFblApp::valueChanged);
        const auto ofId = [&values] {
            QList<int> list;
            for (const QList<QVariant> &arguments : qAsConst(values))
                if (arguments.at(0).toUInt() == 1100)
                    list << arguments.at(1).toInt();
            return list;
        };
        app->requestValue(id, true);
        app->writeValue(id, 41, false);
        QVERIFY(waitUntil([&] { return ofId().contains(41); }));
        QCOMPARE(ofId().constLast(), 41);
        QCOMPARE(bench.device.parameter(id).value, 41);
        int held = 0;
        QVERIFY(app->getValue(id, held));
        QCOMPARE(held, 41);
    }

    void factoryReset()
    {
        TarvoTestBench bench;
        TarvoFblv50App *app = loaded(bench);
        QVERIFY(app);
        QSignalSpy values(app, &TarvoFblApp::valueChanged);
        app->resetDevice();
        QVERIFY(waitUntil([&] {
            for (const QList<QVariant> &arguments : values)
                if (arguments.at(0).toUInt() == VelkorProtocol::ResetAckId
                    && arguments.at(1).toInt() == VelkorProtocol::ResetAckValue)
                    return true;
            return false;
        }));
        QCOMPARE(bench.device.factoryResets(), 1);
        QCOMPARE(bench.device.bootloaderResets(), 0);
        // The pages load again.
        QVERIFY(waitUntil([&] { return app->overview()->loadedCount() == 180; }));
    }

    void menuLogAndSpectrum()
    {
        TarvoTestBench bench;
        bench.device.setPreset(1, 4, -3);
        bench.device.setEventLog(QByteArray::fromHex("AABBCC"));
        TarvoFblv50App *app = loaded(bench);
        QVERIFY(app);
        QSignalSpy presets(app, &TarvoFblv50App::presetUpdated);
        QSignalSpy logs(app, &TarvoFblv50App::logDataReceived);
        QSignalSpy spectra(app, &TarvoFblv50App::fftUpdated);
        QSignalSpy records(app, &TarvoFblv50App::menuStatusUpdated);
        app->sendEnterMenu(qMakePair(quint8(1), quint8(4)));
        QVERIFY(waitUntil([&] { return app->isInMenu(); }));
        QCOMPARE(bench.device.menuPoint(), qMakePair(quint8(1), quint8(4)));
        QVERIFY(waitUntil([&] {
            return !records.isEmpty()
                   && records.constLast().at(0).toByteArray() == QByteArray::fromHex("210104");
        }));
        // The parameter page asks for its presets too: this answer is the
        // one for (1, 4).
        presets.clear();
        app->getPresetForMenuPoint(qMakePair(quint8(1), quint8(4)));
        const auto answer = [&]() -> const QList<QVariant> * {
            for (const QList<QVariant> &preset : qAsConst(presets)) {
                if (preset.at(0).value<QPair<int, int>>() == qMakePair(1, 4))
                    return &preset;
            }
            return nullptr;
        };
        QVERIFY(waitUntil([&] { return answer() != nullptr; }));
        QCOMPARE(answer()->at(1).toInt(), -3);
        app->sendExitMenu();
        QVERIFY(waitUntil([&] { return !app->isInMenu(); }));
        app->updateLogData();
        QVERIFY(waitUntil([&] { return !logs.isEmpty(); }));
        QCOMPARE(logs.at(0).at(0).toByteArray(), QByteArray::fromHex("AABBCC"));
        app->updateFftData(GyroZ);
        app->updateFftData(GyroZ);
        QVERIFY(waitUntil([&] { return spectra.count() == 2; }));
        // The sample count, then the first block.
        QCOMPARE(spectra.at(0).at(0).toByteArray(), QByteArray::fromHex("0100"));
        const QByteArray block = spectra.at(1).at(0).toByteArray();
        QCOMPARE(block.size(), 1 + 2 * TarvoSimulator::spectrumBlockSize());
        QCOMPARE(int(block.at(0)), 0);
    }

    // The menu-entered flag as the device reads the controller's answers:
    // an enter or exit counts when acknowledged with 00 or an empty
    // payload and not when refused; a stick, a preset set or a point's
    // reset leaves the flag as it was, whatever the answer. The bytes on
    // the line are the menu command's own in every case.
    void menuFlag_data()
    {
        using Style = TarvoSimulator::AnswerStyle;
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("inMenuBefore");
        QTest::addColumn<bool>("inMenuAfter");
        QTest::addColumn<QByteArray>("sent");
        const QByteArray enter = QByteArray::fromHex("000104");
        const QByteArray exit = QByteArray::fromHex("000000");
        const QByteArray stick = QByteArray::fromHex("02000640");
        const QByteArray preset = QByteArray::fromHex("04030102");
        const QByteArray reset = QByteArray::fromHex("050100");
        QTest::newRow("enter, 00") << "enter" << int(Style::Usual) << false << true << enter;
        QTest::newRow("enter, empty") << "enter" << int(Style::EmptyAcknowledge) << false << true
                                      << enter;
        QTest::newRow("enter, refused") << "enter" << int(Style::Refusal) << false << false
                                        << enter;
        QTest::newRow("exit, 00") << "exit" << int(Style::Usual) << true << false << exit;
        QTest::newRow("exit, empty") << "exit" << int(Style::EmptyAcknowledge) << true << false
                                     << exit;
        QTest::newRow("exit, refused") << "exit" << int(Style::Refusal) << true << true << exit;
        QTest::newRow("preset outside, 00") << "preset" << int(Style::Usual) << false << false
                                            << preset;
        QTest::newRow("preset outside, empty")
            << "preset" << int(Style::EmptyAcknowledge) << false << false << preset;
        QTest::newRow("preset inside, 00") << "preset" << int(Style::Usual) << true << true
                                           << preset;
        QTest::newRow("preset inside, refused") << "preset" << int(Style::Refusal) << true << true
                                                << preset;
        QTest::newRow("stick outside, 00") << "stick" << int(Style::Usual) << false << false
                                           << stick;
        QTest::newRow("stick inside, empty") << "stick" << int(Style::EmptyAcknowledge) << true
                                             << true << stick;
        QTest::newRow("reset outside, 00") << "reset" << int(Style::Usual) << false << false
                                           << reset;
        QTest::newRow("reset inside, 00") << "reset" << int(Style::Usual) << true << true << reset;
    }
    void menuFlag()
    {
        QFETCH(QString, request);
        QFETCH(int, style);
        QFETCH(bool, inMenuBefore);
        QFETCH(bool, inMenuAfter);
        QFETCH(QByteArray, sent);
        TarvoFblv50App *app = shared();
        QVERIFY(app);
        TarvoSimulator &device = m_bench->device;
        using Requests = TarvoSimulator::Requests;
        device.setAnswerStyle(Requests::MenuCommands, TarvoSimulator::AnswerStyle::Usual);
        // A read queued behind a menu command is answered after it: once
        // its value is in, the command's answer has been read too.
        const auto answered = [&] {
            QSignalSpy values(app, &TarvoFblApp::valueChanged);
            app->requestValue(1000, true);
            return waitUntil([&] {
                for (const QList<QVariant> &arguments : qAsConst(values))
                    if (arguments.at(0).toUInt() == 1000)
                        return true;
                return false;
            });
        };
        if (inMenuBefore)
            app->sendEnterMenu(qMakePair(quint8(1), quint8(4)));
        else
            app->sendExitMenu();
        QVERIFY(answered());
        QCOMPARE(app->isInMenu(), inMenuBefore);

        device.setAnswerStyle(Requests::MenuCommands, TarvoSimulator::AnswerStyle(style));
        device.clearRequests();
        if (request == QLatin1String("enter"))
            app->sendEnterMenu(qMakePair(quint8(1), quint8(4)));
        else if (request == QLatin1String("exit"))
            app->sendExitMenu();
        else if (request == QLatin1String("stick"))
            app->startReceiverScan();
        else if (request == QLatin1String("preset"))
            app->setPresetForMenuPoint(qMakePair(quint8(3), quint8(1)), 2);
        else
            app->sendResetMenu(qMakePair(quint8(1), quint8(0)));
        QVERIFY(answered());
        QCOMPARE(app->isInMenu(), inMenuAfter);
        // The menu commands of this operation (the pages poll and read
        // presets meanwhile).
        QList<TarvoSimulator::Request> commands;
        for (const TarvoSimulator::Request &menu : device.requests(CommandMenu)) {
            if (menu.payload.startsWith(sent.at(0)))
                commands << menu;
        }
        QCOMPARE(commands, (QList<TarvoSimulator::Request>{{CommandMenu, sent}}));
        QCOMPARE(app->state(), VelkorDevice::Connected);
        // Out of the menu for the tests after this one.
        device.setAnswerStyle(Requests::MenuCommands, TarvoSimulator::AnswerStyle::Usual);
        app->sendExitMenu();
        QVERIFY(answered());
        QVERIFY(!app->isInMenu());
    }

    // The log's lines on what the device drops, through the device on the
    // line: a value of an id it does not know, a request the port gives up
    // on, and an answer that does not fit its request (the device is let
    // go then). No line carries a payload.
    void debugLineForValueOfUndefinedId()
    {
        TarvoFblv50App *app = shared();
        QVERIFY(app);
        TarvoSimulator &device = m_bench->device;
        device.setParameter(7777, {0, 100, 0, 42});
        QVERIFY(!app->parameterImage()->contains(7777));
        QSignalSpy values(app, &TarvoFblApp::valueChanged);
        QTest::ignoreMessage(QtDebugMsg, "Got value for undefined id: 7777");
        app->requestValue(7777, true);
        app->requestValue(1000, true);
        QVERIFY(waitUntil([&] {
            for (const QList<QVariant> &arguments : qAsConst(values))
                if (arguments.at(0).toUInt() == 1000)
                    return true;
            return false;
        }));
        QCOMPARE(device.readCount(7777), 1);
        for (const QList<QVariant> &arguments : qAsConst(values))
            QVERIFY(arguments.at(0).toUInt() != 7777);
        QVERIFY(!app->parameterImage()->contains(7777));
        QCOMPARE(app->state(), VelkorDevice::Connected);
        device.removeParameter(7777);
    }

    void debugLineForFailedTransmission()
    {
        TarvoFblv50App *app = shared();
        QVERIFY(app);
        TarvoSimulator &device = m_bench->device;
        // An unanswered log read is the analyzer page's to report; the
        // device stays.
        device.setSilentCommands({CommandEventLog});
        QSignalSpy failed(app, &TarvoFblv50App::readFailed);
        QTest::ignoreMessage(QtDebugMsg, "Transmission failed: no valid answer received");
        app->updateLogData();
        QVERIFY(failed.wait(15000));
        QCOMPARE(app->state(), VelkorDevice::Connected);
        device.setSilentCommands({});
    }

    void restorePoint()
    {
        TarvoTestBench bench;
        // Beside the family's own ids, the two ends of the saved range and
        // an id just outside each end, which the controller describes when
        // asked.
        const QList<quint16> edges = {999, 1000, 12850, 12851};
        for (quint16 id : edges)
            bench.device.setParameter(id, {0, 1000, 5, 300 + id % 100});
        TarvoFblv50App *app = loaded(bench);
        QVERIFY(app);
        for (quint16 id : edges)
            app->requestDefinition(id);
        VirtualEEP *image = app->parameterImage();
        int value = 0;
        QVERIFY(waitUntil([&] {
            return std::all_of(edges.cbegin(), edges.cend(),
                               [&](quint16 id) { return image->value(id, value); });
        }));

        std::unique_ptr<RestorePoint> point(app->createRestorePointForConfiguration());
        QVERIFY(point);
        QCOMPARE(point->profile(), RestorePoint::Tarvo_FBL);
        QCOMPARE(point->uniqueIdentifier(), app->property("serial").toString());
        QCOMPARE(point->firmwareVersion(), app->property("firmwareVersion").toString());
        // Every id from 1000 to 12850 that the image holds a value of, with
        // that value, and nothing else.
        QMap<quint16, qint32> expected;
        const QList<quint16> held = image->ids();
        for (quint16 id : held) {
            if (id >= 1000 && id <= 12850 && image->value(id, value))
                expected.insert(id, value);
        }
        QCOMPARE(*point->entries(), expected);
        QCOMPARE(point->entries()->value(1000), 300);
        QCOMPARE(point->entries()->value(12850), 350);
        QVERIFY(!point->entries()->contains(999));
        QVERIFY(!point->entries()->contains(12851));
        QVERIFY(point->entries()->contains(12413));
    }

    void firmwareUpdate()
    {
        TarvoTestBench bench;
        TarvoFblv50App *app = loaded(bench);
        QVERIFY(app);
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        app->updateFirmware(TarvoTestBench::updateFile(2, 3));
        QVERIFY(waitUntil([&] { return progressValues(progress).contains(100); }));
        QCOMPARE(progressValues(progress), (QList<int>{0, 33, 66, 100}));
        QCOMPARE(bench.device.bootloaderResets(), 1);
        QCOMPARE(bench.device.chunks().size(), 3);
        QVERIFY(!app->isUpdating());
    }

    // A status poll sent just before the update is answered while the
    // device goes into its bootloader. That answer must not start the
    // polling again: a poll after the last chunk reaches a controller that
    // restarts, goes unanswered and drops the device before the update
    // page lets it go.
    void pollAnsweredDuringUpdateStaysStopped()
    {
        TarvoTestBench bench;
        // A device that lost its line is deleted.
        QPointer<TarvoFblv50App> app = loaded(bench);
        QVERIFY(app);
        // The answer to the next poll is held back until the update began.
        bench.device.line().setAnswerDelay(150);
        const int pollsBefore = bench.device.requestCount(CommandMenu);
        QVERIFY(waitUntil([&] { return bench.device.requestCount(CommandMenu) > pollsBefore; }));
        bench.device.line().setAnswerDelay(0);
        QSignalSpy status(app.data(), &TarvoFblv50App::menuStatusUpdated);
        QSignalSpy progress(app.data(), &VelkorDevice::updateProgress);
        app->updateFirmware(TarvoTestBench::updateFile(2, 4));
        QVERIFY(waitUntil([&] { return progressValues(progress).contains(100); }));
        QCOMPARE(status.count(), 1);
        QCOMPARE(bench.device.chunks().size(), 4);

        // Longer than a poll interval and all tries of a poll: nothing goes
        // to the restarting application, and the device keeps its port.
        const auto polls = [&] {
            return bench.device.requestCount(CommandMenu)
                   + bench.device.requestCount(CommandKeepAlive);
        };
        const int pollsAfterFlash = polls();
        QVERIFY(!waitUntil(
            [&] {
                return !app || app->state() != VelkorDevice::Connected
                       || polls() > pollsAfterFlash;
            },
            2500));
        QCOMPARE(progressValues(progress), (QList<int>{0, 25, 50, 75, 100}));
    }

    // The status poll stands on the port, served again after each answer
    // by the port's worker, while the device is connected. It goes with
    // the connection: a device ejected while a page still holds it (its
    // window not yet gone) leaves its port, and no poll of it waits there
    // for its turn.
    void statusPollGoesWithTheConnection()
    {
        TarvoTestBench bench;
        QPointer<TarvoFblv50App> app = loaded(bench);
        QVERIFY(app);
        const auto polls = [&] {
            int count = 0;
            for (const TarvoSimulator::Request &request : bench.device.requests(CommandMenu))
                count += request.payload == QByteArray(1, char(MenuStatusPoll)) ? 1 : 0;
            return count;
        };
        const int before = polls();
        QVERIFY(waitUntil([&] { return polls() >= before + 2; }));
        QVERIFY(bench.port->holdsCues(app));

        QVERIFY(app->lock());
        app->eject(true);
        QCOMPARE(app->state(), VelkorDevice::Ejected);
        QVERIFY(waitUntil([&] { return !bench.port->holdsCues(app); }));
        app->unlock();
    }

    void onlyTheAcknowledgeAdvancesTheUpload_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("chunk");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<int>>("expected");
        // Three chunks; the chunk of the row is answered with the row's
        // answer, every other one with the acknowledgement.
        const QList<int> first{0, 999};
        const QList<int> last{0, 33, 66, 999};
        const QByteArray longer = QByteArray::fromHex("1100");
        const QByteArray refused = QByteArray::fromHex("00");
        QTest::newRow("application, first, longer") << "application" << 0 << longer << first;
        QTest::newRow("application, last, longer") << "application" << 2 << longer << last;
        QTest::newRow("application, last, refused") << "application" << 2 << refused << last;
        QTest::newRow("application, last, empty") << "application" << 2 << QByteArray() << last;
        QTest::newRow("application, middle, other byte")
            << "application" << 1 << QByteArray::fromHex("12") << QList<int>{0, 33, 999};
        QTest::newRow("recovery, first, refused") << "recovery" << 0 << refused << first;
        QTest::newRow("recovery, last, longer") << "recovery" << 2 << longer << last;
        QTest::newRow("unsupported, last, longer") << "unsupported" << 2 << longer << last;
        QTest::newRow("unsupported, last, refused") << "unsupported" << 2 << refused << last;
    }
    void onlyTheAcknowledgeAdvancesTheUpload()
    {
        QFETCH(QString, kind);
        QFETCH(int, chunk);
        QFETCH(QByteArray, answer);
        QFETCH(QList<int>, expected);
        TarvoTestBench bench;
        QPointer<VelkorDevice> device;
        if (kind == QLatin1String("application")) {
            device = loaded(bench);
        } else if (kind == QLatin1String("recovery")) {
            bench.device.setMode(TarvoSimulator::Bootloader);
            device = bench.discover();
        } else {
            bench.device.setFirmware(6, 0, 0);
            device = bench.discover();
        }
        QVERIFY(device);
        QVERIFY(waitUntil([&] {
            return device->state() == VelkorDevice::Connected && device->hardware().isValid();
        }));
        bench.device.setChunkAnswer(chunk, answer);
        // The page must see the failure while the device still holds its
        // port: 999 comes before the disconnect.
        DeviceEvents events(device);
        device->updateFirmware(TarvoTestBench::updateFile(2, 3));
        QVERIFY(waitUntil([&] { return events.events.contains(QStringLiteral("disconnected")); }));
        QStringList wanted;
        for (int progress : expected)
            wanted << QString::number(progress);
        wanted << QStringLiteral("disconnected");
        QCOMPARE(events.events, wanted);
        // Nothing went out after the chunk that was not acknowledged.
        QCOMPARE(bench.device.chunks().size(), chunk + 1);
    }

    void firmwareForOtherHardwareIsRefused()
    {
        TarvoTestBench bench;
        TarvoFblv50App *app = loaded(bench);
        QVERIFY(app);
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        app->updateFirmware(TarvoTestBench::updateFile(3, 2));
        QCOMPARE(progressValues(progress), (QList<int>{0, 999}));
        app->updateFirmware("not an update file");
        QCOMPARE(progressValues(progress), (QList<int>{0, 999, 0, 999}));
        // The right hardware, but the last chunk is cut short.
        app->updateFirmware(TarvoTestBench::updateFile(2, 2).chopped(1));
        QCOMPARE(progressValues(progress), (QList<int>{0, 999, 0, 999, 0, 999}));
        // None of the three sent the controller into its bootloader.
        QVERIFY(passBarrier(app));
        for (const TarvoSimulator::Request &request : beforeBarrier(bench.device))
            QVERIFY2(request.command != CommandReset, qPrintable(request.payload.toHex()));
        QCOMPARE(bench.device.bootloaderResets(), 0);
        QCOMPARE(app->state(), VelkorDevice::Connected);
    }

    void bootloaderOfOtherHardwareEndsUpdate()
    {
        TarvoTestBench bench;
        TarvoFblv50App *app = loaded(bench);
        QVERIFY(app);
        bench.device.setBootloaderHardwareByte(0x30);
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        app->updateFirmware(TarvoTestBench::updateFile(2, 2));
        QVERIFY(waitUntil([&] { return progressValues(progress).contains(999); }));
        QVERIFY(bench.device.chunks().isEmpty());
        QVERIFY(!app->isUpdating());
    }

    void stopsAnsweringMidLoad()
    {
        TarvoTestBench bench;
        bench.device.setAnswerLimit(40);
        QSignalSpy lost(bench.plugin.get(), &VelkorPlugin::deviceLost);
        QPointer<VelkorDevice> device = bench.discover();
        QVERIFY(device);
        QVERIFY(lost.count() == 1 || lost.wait(15000));
        QCOMPARE(lost.count(), 1);
        QVERIFY(waitUntil([&] { return device.isNull(); }));
        QCOMPARE(bench.orchestrator->owner(bench.port.get()), nullptr);
    }

    void garbageOnTheLineMidLoad()
    {
        // The garbage comes in front of answers, after their echo. Sent at a
        // moment of its own it could also come before an echo, which by the
        // port's rule uses up that request's attempts; which of the two
        // happens would be up to the machine's load.
        TarvoTestBench bench;
        QPointer<TarvoFblv50App> app = qobject_cast<TarvoFblv50App *>(bench.discover());
        QVERIFY(app);
        const int loadedBefore = app->overview()->loadedCount();
        bench.device.line().setStrayBytes(QByteArray::fromHex("E1FF00E7E7E21D99E3"));
        QVERIFY(waitUntil([&] {
            return !app || app->overview()->loadedCount() >= qMin(loadedBefore + 10, 180);
        }));
        bench.device.line().setStrayBytes(QByteArray::fromHex("E3"));
        QVERIFY(waitUntil([&] { return app && app->overview()->loadedCount() == 180; }));
        QCOMPARE(app->state(), VelkorDevice::Connected);
    }

    void statusRecordsOfAnyLength_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("ready only") << QByteArray::fromHex("20");
        QTest::newRow("ready half") << QByteArray::fromHex("2000");
        QTest::newRow("ready four") << QByteArray::fromHex("20000C00");
        QTest::newRow("menu only") << QByteArray::fromHex("21");
        QTest::newRow("unknown") << QByteArray::fromHex("7F0102");
        QTest::newRow("long") << QByteArray(200, '\x20');
    }
    void statusRecordsOfAnyLength()
    {
        QFETCH(QByteArray, record);
        TarvoFblv50App *app = shared();
        QVERIFY(app);
        m_bench->device.setStatusRecord(record);
        QSignalSpy records(app, &TarvoFblv50App::menuStatusUpdated);
        QVERIFY(waitUntil([&] {
            return !records.isEmpty() && records.constLast().at(0).toByteArray() == record;
        }));
        QCOMPARE(app->state(), VelkorDevice::Connected);
    }

    void updateBannerFromCheck()
    {
        FakeCheck::answer = true;
        TarvoTestBench bench;
        bench.device.setFeatureWord(FeatureGovernor);
        TarvoFblv50App *app = loaded(bench);
        QVERIFY(app);
        QCOMPARE(FakeCheck::lastKey, QStringLiteral("TarvoBASIC"));
        QVERIFY(waitUntil([&] {
            return app->overview()->currentPage() == TarvoFblv50_TarvoOverview::BannerPage;
        }));
    }

    void unansweredCheckIsForgotten()
    {
        FakeCheck::delayMs = -1;
        const int saved = TarvoFirmwareCheck::timeoutMs;
        TarvoFirmwareCheck::timeoutMs = 100;
        {
            TarvoTestBench bench;
            TarvoFblv50App *app = loaded(bench);
            QVERIFY(app);
            QVERIFY(waitUntil([&] { return app->findChildren<TarvoFirmwareCheck *>().isEmpty(); }));
        }
        {
            // A device deleted while its check runs takes the check along.
            TarvoFirmwareCheck::timeoutMs = 60000;
            TarvoTestBench bench;
            TarvoFblv50App *app = loaded(bench);
            QVERIFY(app);
            const QList<TarvoFirmwareCheck *> checks = app->findChildren<TarvoFirmwareCheck *>();
            QCOMPARE(checks.size(), 1);
            QPointer<TarvoFirmwareCheck> check = checks.constFirst();
            delete app;
            QVERIFY(check.isNull());
        }
        TarvoFirmwareCheck::timeoutMs = saved;
    }

    void recoveryUpdate()
    {
        TarvoTestBench bench;
        bench.device.setMode(TarvoSimulator::Bootloader);
        auto *app = qobject_cast<TarvoFblv50App *>(bench.discover());
        QVERIFY(app);
        QVERIFY(app->isRecovery());
        QVERIFY(waitUntil([&] { return app->state() == VelkorDevice::Connected; }));
        QVERIFY(app->isMenuAccessible(1));
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        app->updateFirmware(TarvoTestBench::updateFile(2, 4));
        QVERIFY(waitUntil([&] { return progressValues(progress).contains(100); }));
        QCOMPARE(progressValues(progress), (QList<int>{0, 25, 50, 75, 100}));
        QCOMPARE(bench.device.chunks().size(), 4);
        QCOMPARE(bench.device.bootloaderResets(), 0);
    }

    void recoveryUpdateEndsOnAShortBootloaderAnswer()
    {
        // The update starts with the bootloader's identification; an answer
        // of another length ends it with 999 rather than leaving the page
        // waiting for ever.
        TarvoTestBench bench;
        bench.device.setMode(TarvoSimulator::Bootloader);
        auto *app = qobject_cast<TarvoFblv50App *>(bench.discover());
        QVERIFY(app);
        QVERIFY(waitUntil([&] { return app->state() == VelkorDevice::Connected; }));
        bench.device.setBootloaderIdentification(QByteArray::fromHex("5AA521"));
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        app->updateFirmware(TarvoTestBench::updateFile(2, 3));
        QVERIFY(waitUntil([&] { return progressValues(progress).contains(999); }));
        QCOMPARE(progressValues(progress), (QList<int>{0, 999}));
        QVERIFY(!app->isUpdating());
        QVERIFY(bench.device.chunks().isEmpty());
    }

    void unsupportedFirmware()
    {
        TarvoTestBench bench;
        bench.device.setFirmware(5, 6, 0);
        bench.device.setHardwareWord(0x0021);
        auto *device = qobject_cast<DeviceUnknown *>(bench.discover());
        QVERIFY(device);
        QVERIFY(waitUntil([&] { return !device->property("serial").toString().isEmpty(); }));
        QCOMPARE(device->property("hardwareVersion").toString(), QStringLiteral("2.1"));
        QCOMPARE(device->property("firmwareVersion").toString(), QStringLiteral("5.6.0"));
        QCOMPARE(device->property("featureString").toString(), QStringLiteral("Unknown"));
        QCOMPARE(device->property("serial").toString(),
                 CortexSerial(bench.device.uniqueId(), false).toString(true, true));
        QVERIFY(device->property("serial").toString().contains(QLatin1Char(' ')));
        QCOMPARE(device->viewModel()->rowCount(), 2);
        QVERIFY(device->isMenuAccessible(1));
        QVERIFY(!device->parameterImage());
        // The keep-alive keeps it connected.
        const int before = bench.device.requestCount(CommandKeepAlive);
        QVERIFY(waitUntil([&] { return bench.device.requestCount(CommandKeepAlive) > before + 1; }));
        QCOMPARE(device->state(), VelkorDevice::Connected);
    }

    void unsupportedFirmwareUpdate_data()
    {
        QTest::addColumn<QByteArray>("ack");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<bool>("connected");
        QTest::newRow("acknowledged") << QByteArray::fromHex("11") << QList<int>{0, 50, 100}
                                      << true;
        QTest::newRow("refused") << QByteArray::fromHex("00") << QList<int>{0, 999} << false;
        QTest::newRow("two bytes") << QByteArray::fromHex("1111") << QList<int>{0, 999} << false;
    }
    void unsupportedFirmwareUpdate()
    {
        QFETCH(QByteArray, ack);
        QFETCH(QList<int>, expected);
        QFETCH(bool, connected);
        TarvoTestBench bench;
        bench.device.setFirmware(6, 0, 0);
        bench.device.setChunkAcknowledge(ack);
        QPointer<DeviceUnknown> device = qobject_cast<DeviceUnknown *>(bench.discover());
        QVERIFY(device);
        QVERIFY(waitUntil([&] { return !device->property("serial").toString().isEmpty(); }));
        QSignalSpy progress(device.data(), &VelkorDevice::updateProgress);
        QSignalSpy lost(bench.plugin.get(), &VelkorPlugin::deviceLost);
        device->updateFirmware(TarvoTestBench::updateFile(2, 2));
        QVERIFY(waitUntil([&] { return progressValues(progress) == expected; }));
        if (connected) {
            QCOMPARE(bench.device.chunks().size(), 2);
        } else {
            // The first chunk was refused: nothing further went out.
            QCOMPARE(bench.device.chunks().size(), 1);
            QVERIFY(waitUntil([&] { return lost.count() == 1; }));
        }
    }

    // Last, as it lets the shared controller go.
    void debugLineForUnhandledAnswer()
    {
        TarvoFblv50App *app = shared();
        QVERIFY(app);
        TarvoSimulator &device = m_bench->device;
        // A value answer with a status byte other than 0.
        device.setValueAnswer(1000, QByteArray::fromHex("002A01"));
        QPointer<TarvoFblv50App> gone(app);
        QTest::ignoreMessage(QtDebugMsg, "DeviceApp: Command 4 not handled, or malicous response");
        app->requestValue(1000, true);
        QVERIFY(waitUntil([&] { return !gone || gone->state() == VelkorDevice::Disconnected; }));
        m_bench.reset();
    }
};

VELKOR_TEST_MAIN(TestTarvoDevice)
#include "tst_tarvodevice.moc"
