#include "zr5400testbench.h"

#include "zr5400app.h"
#include "zr5400line.h"
#include "zr5400overview.h"

#include <Velkor/velkorprotocol.h>

#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <QSet>
#include <QSignalSpy>
#include <QtTest>

void ZR5400TestBench::useShortTimeouts()
{
    // Three attempts of 400 ms each must all go unanswered before a line is
    // given up: quick for a silent line, safe for a sanitizer build on two
    // busy cores.
    TQSerialCueEntry::default_timeout = 400;
    TQSerialCueEntry::default_retries = 3;
    TQSerialPort::default_echoTimeout = 500;
    // The simulated controller answers as soon as a request is complete, so
    // the pause a real one needs before its answer only makes a full load of
    // several hundred requests sleep.
    TQSerialCueEntry::default_pause = 1;
}

ZR5400TestBench::ZR5400TestBench()
{
    useShortTimeouts();
    port = std::make_unique<TQCOMPort>(controller.portName(), nullptr);
    orchestrator = std::make_unique<TestOrchestrator>();
    plugin = std::make_unique<ZR5400Plugin>(nullptr);
    orchestrator->addPort(controller.portName(), port.get());
    orchestrator->addPlugin(plugin.get());
    QObject::connect(plugin.get(), &VelkorPlugin::deviceDiscovered, orchestrator.get(),
                     [this](VelkorDevice *device) { reported << device; });
    QObject::connect(plugin.get(), &VelkorPlugin::deviceLost, orchestrator.get(),
                     [this](VelkorDevice *device) { lost << device; });
    QObject::connect(orchestrator.get(), &TestOrchestrator::finished, orchestrator.get(),
                     [this]() { ++finishedCount; });
}

ZR5400TestBench::~ZR5400TestBench()
{
    plugin.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    orchestrator.reset();
    port.reset();
}

bool ZR5400TestBench::isOpen() const
{
    return controller.isOpen();
}

ZR5400App *ZR5400TestBench::discover(int timeoutMs)
{
    reported.clear();
    finishedCount = 0;
    orchestrator->startDiscovery();
    if (!QTest::qWaitFor([this] { return !reported.isEmpty() || finishedCount > 0; }, timeoutMs))
        return nullptr;
    return reported.isEmpty() ? nullptr : qobject_cast<ZR5400App *>(reported.constFirst());
}

ZR5400App *ZR5400TestBench::discoverLoaded(int timeoutMs)
{
    ZR5400App *device = discover(timeoutMs);
    if (!device || !device->overview())
        return device;
    QPointer<ZR5400App> guard(device);
    // Loaded: every id of the load has its definition and its value.
    QSet<ushort> valued;
    QObject::connect(device, &ZR5400App::valueChanged, device,
                     [&valued](ushort id, int) { valued.insert(id); });
    if (!QTest::qWaitFor([&] {
            return !guard
                   || (guard->property("serial").isValid() && !guard->overview()->isLoading()
                       && guard->overview()->loadTotal() > 0
                       && valued.size() == guard->overview()->loadTotal());
        }, timeoutMs))
        return nullptr;
    if (guard)
        QObject::disconnect(guard, &ZR5400App::valueChanged, guard, nullptr);
    return guard;
}

bool passBarrier(ZR5400App *device, int timeoutMs)
{
    if (!device || device->state() != VelkorDevice::Connected)
        return false;
    // The definition's answer asks for the value; the barrier is passed
    // when that value has come back, so the definition's own read is behind
    // it too.
    QSignalSpy values(device, &ZR5400App::valueChanged);
    device->requestDefinition(BarrierId);
    return QTest::qWaitFor([&] {
        for (const QList<QVariant> &arguments : values) {
            if (arguments.at(0).toUInt() == BarrierId)
                return true;
        }
        return false;
    }, timeoutMs);
}

bool passBootloaderBarrier(ZR5400App *device, int timeoutMs)
{
    if (!device || !device->port())
        return false;
    QObject owner;
    QPointer<TQSerialCueEntry> entry =
        ZR5400Line::request(&owner, VelkorProtocol::SubscriberBootloader,
                            ZR5400Protocol::CommandBootloaderInfo, QByteArray(), -1);
    bool answered = false;
    bool failed = false;
    const TQSerialCueEntry *sent = entry.data();
    QObject::connect(device->port(), &TQSerialPort::dataReceived, &owner,
                     [&](const QByteArray &, const TQSerialCueEntry *done) {
                         if (done == sent)
                             answered = true;
                     });
    QObject::connect(device->port(), &TQSerialPort::failure, &owner,
                     [&](const TQSerialCueEntry *done, const QString &) {
                         if (done == sent)
                             failed = true;
                     });
    device->port()->addCue(entry);
    const bool done = QTest::qWaitFor([&] { return answered || failed; }, timeoutMs);
    // Still queued after a time-out: the entry leaves the port as it goes.
    return done && answered;
}

QList<SYSPacket> beforeBarrier(const ZR5400Simulator &controller)
{
    const QList<SYSPacket> log = controller.requests();
    const auto isBarrier = [](const SYSPacket &packet) {
        if (packet.subscriberTo() == VelkorProtocol::SubscriberBootloader)
            return packet.command() == ZR5400Protocol::CommandBootloaderInfo;
        const QByteArray payload = packet.payload();
        return packet.command() == ZR5400Protocol::CommandDefinition && payload.size() >= 2
               && quint16((quint8(payload.at(0)) << 8) | quint8(payload.at(1))) == BarrierId;
    };
    int last = log.size() - 1;
    while (last >= 0 && !isBarrier(log.at(last)))
        --last;
    return last < 0 ? log : log.mid(0, last);
}

QList<SYSPacket> commandsOf(const QList<SYSPacket> &requests, int command)
{
    QList<SYSPacket> found;
    for (const SYSPacket &packet : requests) {
        if (packet.subscriberTo() == VelkorProtocol::SubscriberApplication && packet.command() == command)
            found << packet;
    }
    return found;
}
