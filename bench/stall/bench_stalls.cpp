// The longest stall of the GUI thread (StallRecorder: a 1 ms timer's worst
// lateness) while the program's pieces do what a user asks of them:
//
//   connect            the discovery run of the Brenic plugin through the
//                      program's discovery queue until the device window
//                      (MainWindowV2, as VelkorM makes it) is shown
//   full load          from then until the overview has every definition
//   preset write       every parameter written with its factory value
//                      through setValues() (what the backup page's preset
//                      write calls) until each write is acknowledged
//   firmware flash     updateFirmware() to progress 100
//   sign-on            open and authenticate against the local HTTPS
//                      stand-in of the online service (in its own thread,
//                      so that only the client's work is on this thread)
//   eject during a     the device window closed (its close ejects the
//   request            device) while the controller leaves a request
//                      unanswered, until the port's worker has ended
//   pulled line        the controller's pseudo-terminal closed under a
//                      request, until the device has let its port go
//
// The controller is the simulated Brenic controller on a pseudo-terminal,
// its bytes paced at 115200 baud, opened by the real TQCOMPort.
//
//     bench_stalls [runs, default 3]
//     bench_stalls --smoke         one quick pass, no time judged
//
// Each scenario prints its worst stall over the runs and where it
// happened, and a RESULT line (goal: at most one frame, 16 ms).

#include "stallrecorder.h"

#include <brenicsimulator.h>
#include <connectwindow.h>
#include <dvnetstandin.h>
#include <mainwindowv2.h>
#include <singleportqueue.h>
#include <velkortest.h>

#include <Brenic/brenicplugin.h>
#include <Brenic/brenicv50app.h>

#include <Tarvo/tarvofblv50_tarvooverview.h>

#include <Velkor/virtualeep.h>

#include <dvnetClient/dvnetclient.h>

#include <TQCom/tqcomport.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {

constexpr int Baud = 115200;
constexpr double GoalMs = 16.0;
// Generous: a loaded machine may take its time, the recorder does not mind.
constexpr int StepTimeoutMs = 120000;

struct Options
{
    bool smoke = false;
    int runs = 3;
    int chunks = 64;
    // Parameters written by the preset write; 0 for all.
    int presetSize = 0;
};

// Lets the event loop run (and the recorder tick) until done().
bool waitFor(const std::function<bool()> &done, int timeoutMs = StepTimeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// The application with every top-level event timed: the longest one of a
// recording names the object that held the thread (its class and the
// event's type), which tells more than the step alone.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0 || !m_timing) {
            ++m_depth;
            const bool result = QApplication::notify(receiver, event);
            --m_depth;
            return result;
        }
        const QString what = QString::fromLatin1(receiver->metaObject()->className());
        const int type = int(event->type());
        QElapsedTimer clock;
        clock.start();
        const qint64 cpuBefore = threadCpuNs();
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        const qint64 ns = clock.nsecsElapsed();
        if (ns > m_longestNs) {
            m_longestNs = ns;
            // The thread's own processor time tells work from waiting.
            m_longest = QStringLiteral("%1, event %2, %3 ms of it computing")
                            .arg(what)
                            .arg(type)
                            .arg(double(threadCpuNs() - cpuBefore) / 1e6, 0, 'f', 1);
        }
        return result;
    }

    static qint64 threadCpuNs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

    void startTiming()
    {
        m_timing = true;
        m_longestNs = 0;
        m_longest.clear();
    }
    // The longest event since startTiming(), as text.
    QString longest() const
    {
        return m_longest.isEmpty() ? QString()
                                   : QStringLiteral("longest event %1 ms: %2")
                                         .arg(double(m_longestNs) / 1e6, 0, 'f', 1)
                                         .arg(m_longest);
    }

private:
    int m_depth = 0;
    bool m_timing = false;
    qint64 m_longestNs = 0;
    QString m_longest;
};

TimedApplication *timedApp()
{
    return static_cast<TimedApplication *>(QCoreApplication::instance());
}

void startRecording(StallRecorder &recorder, const QString &step)
{
    timedApp()->startTiming();
    recorder.start(step);
}

struct Outcome
{
    double worstMs = 0;
    QString where;
    bool ok = true;
    QString error;

    void take(const StallRecorder &recorder)
    {
        if (recorder.ticks() == 0) {
            fail(QStringLiteral("the recorder never ticked"));
            return;
        }
        if (recorder.worstMs() >= worstMs) {
            worstMs = recorder.worstMs();
            where = recorder.worstWhere();
            const QString longest = timedApp()->longest();
            if (!longest.isEmpty())
                where += QStringLiteral("; ") + longest;
        }
    }
    void fail(const QString &why)
    {
        if (ok)
            error = why;
        ok = false;
    }
};

// One controller, its port and the plugin that finds it, with the device
// window the program makes for it. Torn down in the program's order: the
// window (which borrows the pages), the device (which owns them), the
// plugin, the port, the line.
class Session
{
public:
    Session()
    {
        m_controller.line().setBaudRate(Baud);
        m_port.reset(new TQCOMPort(m_controller.portName(), nullptr));
        m_queue.reset(new SinglePortQueue(m_port.get()));
        m_plugin.reset(new BrenicPlugin);
        m_queue->addPlugin(m_plugin.get());
        QObject::connect(m_plugin.get(), &VelkorPlugin::deviceDiscovered, m_plugin.get(),
                         [this](VelkorDevice *found) { deviceFound(found); });
    }

    ~Session()
    {
        delete m_window.data();
        delete m_device.data();
        m_plugin.reset();
        m_queue.reset();
        m_port.reset();
    }

    bool isOpen() const { return m_controller.isOpen(); }
    BrenicSimulator &controller() { return m_controller; }
    TQCOMPort *port() const { return m_port.get(); }
    Brenicv50App *device() const { return m_device; }
    MainWindowV2 *window() const { return m_window; }

    // Discovery until the device window is on screen.
    bool connect(StallRecorder *recorder)
    {
        m_recorder = recorder;
        mark("discovery");
        m_queue->startDiscovery(true, false);
        return waitFor([this] { return m_window && m_window->isVisible(); })
               && QTest::qWaitForWindowExposed(m_window.data());
    }

    // Connected and loaded before a scenario that starts from there;
    // outcome learns why not.
    bool loadUnrecorded(Outcome *outcome)
    {
        if (!isOpen())
            outcome->fail(QStringLiteral("cannot open a pseudo-terminal"));
        else if (!connect(nullptr) || !waitLoaded())
            outcome->fail(QStringLiteral("no loaded controller"));
        else
            return true;
        return false;
    }

    bool loaded() const
    {
        TarvoFblv50_TarvoOverview *overview = m_device ? m_device->overview() : nullptr;
        return overview && overview->expectedCount() > 0
               && overview->loadedCount() >= overview->expectedCount();
    }

    bool waitLoaded() { return waitFor([this] { return loaded(); }); }

    bool disconnected() const
    {
        return !m_device || m_device->state() == VelkorDevice::Disconnected;
    }

private:
    // What VelkorM does with a found device and a lost one.
    void deviceFound(VelkorDevice *found)
    {
        m_device = qobject_cast<Brenicv50App *>(found);
        if (!m_device)
            return;
        mark("window made");
        m_window = new MainWindowV2;
        mark("device set");
        m_window->setDevice(m_device);
        m_window->resize(900, 640);
        mark("window shown");
        m_window->show();
        mark("first paint");
        QObject::connect(m_device.data(), &VelkorDevice::stateChanged, m_window.data(),
                         [this](VelkorDevice::State state) {
                             if (state != VelkorDevice::Disconnected || !m_window)
                                 return;
                             m_window->setDevice(nullptr);
                             m_window->hide();
                             m_window->deleteLater();
                         });
    }

    void mark(const char *step)
    {
        if (m_recorder)
            m_recorder->mark(QLatin1String(step));
    }

    StallRecorder *m_recorder = nullptr;
    BrenicSimulator m_controller;
    std::unique_ptr<TQCOMPort> m_port;
    std::unique_ptr<SinglePortQueue> m_queue;
    std::unique_ptr<BrenicPlugin> m_plugin;
    QPointer<Brenicv50App> m_device;
    QPointer<MainWindowV2> m_window;
};

// Connect, full load, preset write and eject during a request, on one
// controller.
void connectAndUse(const Options &options, Outcome *connect, Outcome *load, Outcome *preset,
                   Outcome *eject)
{
    Session session;
    if (!session.isOpen()) {
        connect->fail(QStringLiteral("cannot open a pseudo-terminal"));
        return;
    }
    StallRecorder recorder;

    startRecording(recorder, QStringLiteral("connect"));
    const bool shown = session.connect(&recorder);
    recorder.stop();
    connect->take(recorder);
    if (!shown) {
        connect->fail(QStringLiteral("no device window"));
        return;
    }

    startRecording(recorder, QStringLiteral("load"));
    const bool loaded = session.waitLoaded();
    recorder.stop();
    load->take(recorder);
    if (!loaded) {
        load->fail(QStringLiteral("the parameters did not load"));
        return;
    }

    // A factory preset: every parameter the device knows, at its default.
    Brenicv50App *device = session.device();
    const VirtualEEP *image = device->parameterImage();
    QMap<quint16, qint32> values;
    for (quint16 id : image->ids()) {
        const EEPEntry entry = image->entry(id);
        if (id != 0xFFFF && entry.accepts(entry.defaultValue()))
            values.insert(id, entry.defaultValue());
        if (options.presetSize > 0 && values.size() >= options.presetSize)
            break;
    }
    QSet<quint16> pending;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        pending.insert(it.key());
    bool writeFailed = false;
    const QMetaObject::Connection acknowledged = QObject::connect(
        device, &TarvoFblApp::valueChanged, device, [&pending](ushort id, int) { pending.remove(id); });
    const QMetaObject::Connection failed = QObject::connect(
        device, &VelkorDevice::writeFailed, device, [&writeFailed](const QString &) { writeFailed = true; });
    startRecording(recorder, QStringLiteral("preset write"));
    device->setValues(values);
    const bool written = waitFor([&] { return pending.isEmpty() || writeFailed; });
    recorder.stop();
    QObject::disconnect(acknowledged);
    QObject::disconnect(failed);
    preset->take(recorder);
    if (values.isEmpty() || !written || writeFailed)
        preset->fail(QStringLiteral("the preset was not written (%1 of %2 left)")
                         .arg(pending.size())
                         .arg(values.size()));

    // The controller stops answering; the status poll's next request stays
    // in flight for all its tries while the user closes the window.
    const int before = session.controller().line().requestCount();
    session.controller().setMode(TarvoSimulator::Silent);
    startRecording(recorder, QStringLiteral("waiting for a request"));
    device->keepAlive();
    if (!waitFor([&] { return session.controller().line().requestCount() > before; })) {
        recorder.stop();
        eject->fail(QStringLiteral("no request went out"));
        return;
    }
    recorder.mark(QStringLiteral("eject"));
    QElapsedTimer clock;
    clock.start();
    session.window()->close();
    const double closeMs = double(clock.nsecsElapsed()) / 1e6;
    recorder.mark(QStringLiteral("winding down"));
    const bool ended = waitFor([&] { return session.disconnected() && !session.port()->isRunning(); });
    recorder.stop();
    eject->take(recorder);
    std::printf("eject: the window's close returned after %.1f ms, the worker ended after %.1f ms "
                "(%d tries sent)\n",
                closeMs, double(clock.nsecsElapsed()) / 1e6,
                session.controller().line().requestCount() - before);
    if (!ended)
        eject->fail(QStringLiteral("the device did not let its port go"));
}

void flash(const Options &options, Outcome *outcome)
{
    Session session;
    if (!session.loadUnrecorded(outcome))
        return;
    const QByteArray image = BrenicSimulator::updateFile(4, options.chunks, 0xFF, 256);
    int last = -1;
    QObject::connect(session.device(), &VelkorDevice::updateProgress, session.device(),
                     [&last](int progress) { last = progress; });
    StallRecorder recorder;
    startRecording(recorder, QStringLiteral("firmware flash"));
    session.device()->updateFirmware(image);
    const bool ended = waitFor([&] { return last == 100 || last == 999; });
    recorder.stop();
    outcome->take(recorder);
    if (!ended || last != 100)
        outcome->fail(QStringLiteral("the update ended with %1").arg(last));
}

void pullLine(Outcome *outcome)
{
    Session session;
    if (!session.loadUnrecorded(outcome))
        return;
    StallRecorder recorder;
    startRecording(recorder, QStringLiteral("request"));
    // The next request is echoed, then the pseudo-terminal closes.
    session.controller().line().setHangUpOnRequest(true);
    session.device()->keepAlive();
    const bool lost = waitFor([&] { return session.disconnected() && !session.window(); });
    recorder.stop();
    outcome->take(recorder);
    if (!lost)
        outcome->fail(QStringLiteral("the device did not notice the pulled line"));
}

void signOn(Outcome *outcome)
{
    // The stand-in serves from a thread of its own: its TLS work is the
    // server's, not the program's.
    QThread serviceThread;
    serviceThread.start();
    auto *service = new DVNetStandIn;
    service->moveToThread(&serviceThread);
    bool started = false;
    QString why;
    QMetaObject::invokeMethod(
        service,
        [&] {
            started = service->start();
            why = service->errorString();
            if (started)
                service->addAccount(QStringLiteral("pilot"), QStringLiteral("secret"));
        },
        Qt::BlockingQueuedConnection);
    if (started) {
        service->trustCertificates();
        service->configureClientSettings();

        StallRecorder recorder;
        startRecording(recorder, QStringLiteral("open"));
        {
            DVNetClient client = DVNetClient::addClient(QStringLiteral("DVNMWDriver"), QStringLiteral("stall"));
            client.setHostName(DVNetClient::serviceHost());
            bool ok = client.open();
            recorder.mark(QStringLiteral("authenticate"));
            ok = ok && client.authenticate(QStringLiteral("pilot"), QStringLiteral("secret"));
            recorder.mark(QStringLiteral("close"));
            if (!ok)
                why = client.lastError().text();
            client.close();
            started = ok;
        }
        DVNetClient::removeclient(QStringLiteral("stall"));
        recorder.stop();
        outcome->take(recorder);
    }
    if (!started)
        outcome->fail(QStringLiteral("sign-on failed: %1").arg(why));
    QMetaObject::invokeMethod(service, [service] { delete service; }, Qt::BlockingQueuedConnection);
    serviceThread.quit();
    serviceThread.wait();
}

void report(const char *measure, const Outcome &outcome, bool smoke)
{
    if (!outcome.ok) {
        std::printf("%s: FAILED: %s\n", measure, qPrintable(outcome.error));
        return;
    }
    const bool met = outcome.worstMs <= GoalMs;
    std::printf("%s: worst stall %.1f ms (%s)\n", measure, outcome.worstMs, qPrintable(outcome.where));
    std::printf("RESULT\tGUI stall: %s\t%.1f ms\t<= 16 ms\t%s\n", measure, outcome.worstMs,
                smoke ? "-" : (met ? "yes" : "no"));
}

} // namespace

int main(int argc, char **argv)
{
    // No setting or file of the user's is read or written.
    VelkorTest::IsolatedEnvironment environment;
    TimedApplication app(argc, argv);

    Options options;
    if (argc > 1 && QByteArray(argv[1]) == "--smoke") {
        options.smoke = true;
        options.runs = 1;
        options.chunks = 4;
        options.presetSize = 8;
    } else if (argc > 1) {
        options.runs = qMax(1, QByteArray(argv[1]).toInt());
    }

    // The program shows its connect window before any device is found: its
    // fonts, style, window system and picture readers (its logo) are set up
    // by then, which the first widgets of a process otherwise pay for inside
    // the connect. The same window, so the connect pays what it pays there.
    {
        ConnectWindow connectWindow;
        connectWindow.show();
        if (!QTest::qWaitForWindowExposed(&connectWindow)) {
            std::fprintf(stderr, "no window could be shown\n");
            return 1;
        }
    }

    Outcome connect, load, preset, firmware, signOnOutcome, eject, pulled;
    for (int run = 1; run <= options.runs; ++run) {
        std::printf("run %d of %d\n", run, options.runs);
        std::fflush(stdout);
        connectAndUse(options, &connect, &load, &preset, &eject);
        flash(options, &firmware);
        signOn(&signOnOutcome);
        pullLine(&pulled);
    }

    const std::pair<const char *, const Outcome *> all[] = {
        {"connect", &connect},
        {"full load", &load},
        {"preset write", &preset},
        {"firmware flash", &firmware},
        {"sign-on", &signOnOutcome},
        {"eject during a request", &eject},
        {"pulled line", &pulled},
    };
    bool ok = true;
    for (const auto &scenario : all) {
        report(scenario.first, *scenario.second, options.smoke);
        ok = ok && scenario.second->ok;
    }
    return ok ? 0 : 1;
}
