#include "tarvotestbench.h"

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvostatusoverview.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkordevice.h>

#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <TQCore/tqbytereader.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QtTest>

void TarvoTestBench::useShortTimeouts()
{
    // Short enough that a silent line is given up in about two seconds,
    // long enough that a sanitizer build on two busy cores does not lose a
    // live device: three attempts of 400 ms each must all go unanswered.
    TQSerialCueEntry::default_timeout = 400;
    TQSerialCueEntry::default_retries = 3;
    TQSerialPort::default_echoTimeout = 500;
    // The simulated controller answers as soon as a request is complete, so
    // the pause a real one needs before its answer only makes a full load of
    // several hundred requests sleep.
    TQSerialCueEntry::default_pause = 1;
}

TarvoTestBench::TarvoTestBench()
{
    useShortTimeouts();
    port = std::make_unique<TQCOMPort>(device.portName(), nullptr);
    orchestrator = std::make_unique<TestOrchestrator>();
    plugin = std::make_unique<TarvoPlugin>();
    orchestrator->addPort(device.portName(), port.get());
    orchestrator->addPlugin(plugin.get());
}

TarvoTestBench::~TarvoTestBench()
{
    plugin.reset();
    orchestrator.reset();
    port.reset();
}

bool TarvoTestBench::isOpen() const
{
    return device.isOpen();
}

VelkorDevice *TarvoTestBench::discover(int timeoutMs)
{
    return discoverWith(*orchestrator, *plugin, timeoutMs);
}

VelkorDevice *discoverWith(TestOrchestrator &orchestrator, VelkorPlugin &plugin, int timeoutMs)
{
    // The device reported is held so that its deletion is seen: the queue
    // goes on with the other ports after the report, and a line lost
    // meanwhile deletes the device before the wait ends.
    QPointer<VelkorDevice> found;
    bool reported = false;
    QObject scope;
    QObject::connect(&plugin, &VelkorPlugin::deviceDiscovered, &scope,
                     [&](VelkorDevice *device) {
                         found = device;
                         reported = true;
                     });
    QSignalSpy finished(&orchestrator, &TestOrchestrator::finished);
    orchestrator.startDiscovery();
    if (!finished.wait(timeoutMs) && finished.isEmpty())
        return nullptr;
    if (reported && !found)
        qWarning("discoverWith: the device reported was gone before the discovery ended");
    return found.data();
}

TarvoFblv50App *TarvoTestBench::discoverLoaded(int timeoutMs)
{
    return discoverLoadedWith(*orchestrator, *plugin, timeoutMs);
}

TarvoFblv50App *discoverLoadedWith(TestOrchestrator &orchestrator, VelkorPlugin &plugin,
                                   int timeoutMs)
{
    const QPointer<TarvoFblv50App> app =
        qobject_cast<TarvoFblv50App *>(discoverWith(orchestrator, plugin, timeoutMs));
    if (!app)
        return nullptr;
    // The overview is the device's: a line lost during the load deletes
    // both, and the wait ends on it instead of reading a freed overview.
    const QPointer<TarvoStatusOverview> overview = app->statusOverview();
    if (!waitUntil([&] {
            return !app || !overview
                   || (overview->expectedCount() > 0
                       && overview->loadedCount() >= overview->expectedCount());
        })
        || !app || !overview) {
        if (!app)
            qWarning("discoverLoadedWith: the device was lost during its load");
        return nullptr;
    }
    return app.data();
}

QByteArray TarvoTestBench::updateFile(quint8 hwMajor, int chunkCount, quint8 hwMinor)
{
    return TarvoSimulator::updateFile(hwMajor, chunkCount, hwMinor);
}

MessageBoxCatcher::MessageBoxCatcher(QMessageBox::StandardButton answer)
    : m_answer(answer)
{
    m_poll.setInterval(20);
    QObject::connect(&m_poll, &QTimer::timeout, this, &MessageBoxCatcher::look);
    m_poll.start();
}

void MessageBoxCatcher::look()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || m_seen.contains(box))
        return;
    m_seen << box;
    messages.append({box->icon(), box->windowTitle(), box->text()});
    QAbstractButton *button = box->button(m_answer);
    if (!button)
        button = box->defaultButton();
    if (!button && !box->buttons().isEmpty())
        button = box->buttons().constFirst();
    if (button)
        QTimer::singleShot(m_readingMs, button, [button] { button->click(); });
}

void MessageBoxCatcher::setReadingTime(int milliseconds)
{
    m_readingMs = milliseconds;
}

DeviceEvents::DeviceEvents(VelkorDevice *device)
{
    QObject::connect(device, &VelkorDevice::updateProgress, this,
                     [this](int progress) { events << QString::number(progress); });
    QObject::connect(device, &VelkorDevice::writeFailed, this,
                     [this](const QString &) { events << QStringLiteral("write failed"); });
    QObject::connect(device, &VelkorDevice::stateChanged, this,
                     [this](VelkorDevice::State state) {
                         if (state == VelkorDevice::Disconnected)
                             events << QStringLiteral("disconnected");
                     });
}

namespace {

quint16 &barrierId()
{
    static quint16 id = TarvoSimulator::FirstBarrierId;
    return id;
}

// One barrier with a fresh id: passed once its own answer is handled.
bool passOneBarrier(const QPointer<TarvoFblApp> &app, int timeoutMs)
{
    static int next = 0;
    const quint16 id = quint16(TarvoSimulator::FirstBarrierId + next);
    next = (next + 1) % TarvoSimulator::BarrierIdCount;
    barrierId() = id;
    // The 5.x device asks for the definition with the value; the older one
    // asks for the definition and then the value, or for the value alone
    // once it has the definition.
    QSignalSpy definitions(app, &TarvoFblApp::definitionChanged);
    QSignalSpy values(app, &TarvoFblApp::valueChanged);
    app->requestDefinition(id);
    const auto answered = [id](const QSignalSpy &spy) {
        for (const QList<QVariant> &arguments : spy) {
            if (arguments.at(0).toUInt() == id)
                return true;
        }
        return false;
    };
    // A device deleted meanwhile (its line lost) answers no barrier: the
    // wait ends at once, and the barrier fails even when its answer came in
    // the same turn as the deletion.
    const bool passed =
        waitUntil([&] { return !app || answered(definitions) || answered(values); }, timeoutMs);
    if (!app) {
        qWarning("passBarrier: the device was deleted before the barrier was passed");
        return false;
    }
    return passed;
}

quint16 barrierIdOf(const TarvoSimulator::Request &request)
{
    if ((request.command != TarvoProtocol::CommandDefinition
         && request.command != TarvoProtocol::CommandReadValue)
        || request.payload.size() < 2)
        return 0;
    const quint16 id = TQByteReader(request.payload).uint16At(0);
    return TarvoSimulator::isBarrierId(id) ? id : 0;
}

} // namespace

bool passBarrier(TarvoFblApp *device, int passes, int timeoutMs)
{
    const QPointer<TarvoFblApp> app(device);
    if (!app)
        return false;
    // A handful at most: a large count is a time-out given where the count
    // belongs.
    if (passes < 1 || passes > 8) {
        qWarning("passBarrier: %d passes asked for", passes);
        return false;
    }
    for (int pass = 0; pass < passes; ++pass) {
        if (!passOneBarrier(app, timeoutMs))
            return false;
    }
    return true;
}

quint16 lastBarrierId()
{
    return barrierId();
}

bool isBarrierRequest(const TarvoSimulator::Request &request)
{
    return barrierIdOf(request) != 0;
}

QList<TarvoSimulator::Request> beforeBarrier(const TarvoSimulator &device)
{
    const QList<TarvoSimulator::Request> log = device.requests();
    const quint16 last = lastBarrierId();
    int end = log.size() - 1;
    while (end >= 0 && barrierIdOf(log.at(end)) != last)
        --end;
    // The older device's barrier is a definition and a read, one after the
    // other, and the port may have sent either again.
    while (end > 0 && barrierIdOf(log.at(end - 1)) == last)
        --end;
    if (end < 0)
        end = log.size();
    QList<TarvoSimulator::Request> before;
    for (int i = 0; i < end; ++i) {
        if (!isBarrierRequest(log.at(i)))
            before << log.at(i);
    }
    return before;
}
