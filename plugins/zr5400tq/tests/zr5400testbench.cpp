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
    return reported.isEmpty() ? nullptr : qobject_cast<ZR5400App *>(reported.constFirst().data());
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
