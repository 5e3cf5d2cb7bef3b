#include "zephlinktestbench.h"

#include <tarvotestbench.h>

#include <Zephlink/zephlinkapp.h>

#include <TQCom/tqdatavalidator.h>
#include <TQCom/tqserialcueentry.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

void typeInto(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->clear();
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(field, QString(c));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
    }
    QTest::keyClick(field, Qt::Key_Return);
}

ZephlinkTestBench::ZephlinkTestBench()
{
    TarvoTestBench::useShortTimeouts();
    port = std::make_unique<TQCOMPort>(adapter.portName(), nullptr);
    orchestrator = std::make_unique<TestOrchestrator>();
    plugin = std::make_unique<ZephlinkPlugin>(nullptr, true);
    orchestrator->addPort(adapter.portName(), port.get());
    orchestrator->addPlugin(plugin.get());
    QObject::connect(plugin.get(), &VelkorPlugin::deviceDiscovered, orchestrator.get(),
                     [this](VelkorDevice *device) { reported << device; });
    QObject::connect(orchestrator.get(), &TestOrchestrator::finished, orchestrator.get(),
                     [this]() { ++finishedCount; });
}

ZephlinkTestBench::~ZephlinkTestBench()
{
    plugin.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    orchestrator.reset();
    port.reset();
}

bool ZephlinkTestBench::isOpen() const
{
    return adapter.isOpen();
}

ZephlinkApp *ZephlinkTestBench::discover(int timeoutMs)
{
    reported.clear();
    finishedCount = 0;
    orchestrator->startDiscovery();
    if (!QTest::qWaitFor([this] { return !reported.isEmpty() || finishedCount > 0; }, timeoutMs))
        return nullptr;
    return reported.isEmpty() ? nullptr : qobject_cast<ZephlinkApp *>(reported.constFirst().data());
}

ZephlinkApp *ZephlinkTestBench::discoverLoaded(int timeoutMs)
{
    ZephlinkApp *device = discover(timeoutMs);
    if (!device)
        return nullptr;
    QPointer<ZephlinkApp> guard(device);
    // The keep-alive reads the adapter one query a tick, 500 ms apart. The
    // test ticks it itself as soon as the last answer is in (a tick while a
    // query waits does nothing), so the reading is paced by the answers.
    if (!QTest::qWaitFor([&] {
            if (!guard)
                return true;
            if (guard->property("deviceTimeout").isValid() && guard->name() == adapter.name())
                return true;
            guard->keepAlive();
            return false;
        }, timeoutMs))
        return nullptr;
    return guard;
}

bool passBarrier(ZephlinkApp *device, int timeoutMs)
{
    if (!device || !device->port())
        return false;
    TQSerialPort *port = device->port();
    QObject owner;
    // The line ending the device itself puts after a query on this port.
    const QByteArray ending = port->getType() == TQSerialPort::BLEPortType ? "\n" : "";
    // An adapter in its bootloader knows no AT command: there the barrier
    // is the bootloader's information request, answered by a SYS frame.
    auto *entry = device->isRecovery()
        ? new TQSerialCueEntry(ZephlinkProtocol::bootloaderProbe(), ZephlinkProtocol::KindChunk, &owner, true,
                               ZephlinkProtocol::BootloaderProbeRetries, TQSerialCueEntry::default_timeout, false)
        : new TQSerialCueEntry(QByteArray(BarrierCommand) + ending, ZephlinkProtocol::KindQuery, &owner, true,
                               TQSerialCueEntry::default_retries, TQSerialCueEntry::default_timeout, false);
    bool answered = false;
    bool failed = false;
    // Only the pointer is compared: an entry is never read once handed back.
    const TQSerialCueEntry *sent = entry;
    QObject::connect(port, &TQSerialPort::dataReceived, &owner,
                     [&](const QByteArray &, const TQSerialCueEntry *which) { answered |= which == sent; });
    QObject::connect(port, &TQSerialPort::failure, &owner,
                     [&](const TQSerialCueEntry *which, const QString &) { failed |= which == sent; });
    port->addCue(entry);
    const bool done = QTest::qWaitFor([&] { return answered || failed; }, timeoutMs);
    // Not answered in time: the entry must not outlive its owner in the queue.
    port->removeCue(entry);
    return done && answered;
}

int lastBarrier(const QStringList &log, int before)
{
    // The bootloader's information request is logged as "SYS <to> 2".
    const QString bootloaderInfo = QStringLiteral(" %1").arg(ZephlinkProtocol::BootloaderCommandInfo);
    for (int i = qMin(before, log.size()) - 1; i >= 0; --i) {
        const QString &command = log.at(i);
        if (command.startsWith(QLatin1String(BarrierCommand))
            || (command.startsWith(QLatin1String("SYS ")) && command.endsWith(bootloaderInfo)))
            return i;
    }
    return -1;
}

namespace {

// Takes a whole AT answer or a whole SYS frame.
class WholeAnswer : public TQDataValidator
{
public:
    bool validate(const TQSerialCueEntry *, const QByteArray &data) override
    {
        return ZephlinkProtocol::answerComplete(data) || ZephlinkProtocol::frameComplete(data);
    }
};

// Names the device's protected keep-alive timer for a look at it.
struct KeepAliveTimer : VelkorDevice
{
    using VelkorDevice::keepAliveTimer;
};

} // namespace

bool passPortBarrier(TQSerialPort *port, const QByteArray &command, int timeoutMs)
{
    if (!port)
        return false;
    WholeAnswer whole;
    port->setDataValidator(&whole);
    QObject owner;
    auto *entry = new TQSerialCueEntry(command, -1, &owner, true, TQSerialCueEntry::default_retries,
                                       TQSerialCueEntry::default_timeout, false);
    bool answered = false;
    bool failed = false;
    const TQSerialCueEntry *sent = entry;
    QObject::connect(port, &TQSerialPort::dataReceived, &owner,
                     [&](const QByteArray &, const TQSerialCueEntry *which) { answered |= which == sent; });
    QObject::connect(port, &TQSerialPort::failure, &owner,
                     [&](const TQSerialCueEntry *which, const QString &) { failed |= which == sent; });
    port->addCue(entry);
    const bool done = QTest::qWaitFor([&] { return answered || failed; }, timeoutMs);
    port->removeCue(entry);
    port->clearDataValidator();
    return done && answered;
}

bool keepAliveRunning(VelkorDevice *device)
{
    QTimer VelkorDevice::*timer = &KeepAliveTimer::keepAliveTimer;
    return device && (device->*timer).isActive();
}

QStringList beforeBarrier(const ZephlinkSimulator &adapter)
{
    const QStringList log = adapter.commands();
    const int barrier = lastBarrier(log);
    return barrier < 0 ? log : QStringList(log.mid(0, barrier));
}
