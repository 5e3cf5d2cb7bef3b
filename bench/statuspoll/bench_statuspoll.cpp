// What the status poll costs while the program sits idle on the overview:
// the processor time of the program, against a bare program that sends the
// same poll and reads its answer, measured side by side.
//
// Three clients run as processes of their own, at the same time, each
// against a simulated Tarvo controller (firmware 5.8, its status record
// "ready" with both gains) on a pseudo-terminal paced at 115200 baud, which
// this process serves. The line hands its bytes on as a USB adapter does:
// in pieces of at most 64 bytes, each once it is full or the adapter's
// latency after its first byte (16 ms unless given: an adapter's own
// default, so that echo and answer come as one piece), never byte by byte.
//
//   the program       the Tarvo plugin through the program's discovery
//                     queue and the device window VelkorM makes for it
//                     (MainWindowV2), shown offscreen on the overview once
//                     every parameter has loaded; the device polls its
//                     status every 500 ms after the last answer
//   the bare poller   the same status request (SYSPacket), written on the
//                     line 500 ms after the last answer, its echo and
//                     answer read on a socket notifier until the answer's
//                     frame is whole: what the poll costs in a Qt program
//                     at the least
//   the plain poller  the same request written and read by a plain C loop
//                     on poll(2), without Qt's event loop: what the poll
//                     costs at all
//
// Once all are ready, each measures its own processor time (getrusage,
// every thread of the process) over the same seconds and counts the
// answers it took, as many times as there are runs. The figure is the
// ratio of their times per answer, each run's own.
//
//     bench_statuspoll [seconds a run, default 20] [runs, default 3]
//                      [adapter latency in ms, default 16; 0 to 100]
//     bench_statuspoll --smoke        one run of 2 seconds, nothing judged
//
// For a profile by hand, BENCH_STATUSPOLL_WRAPPER names a command the
// program (or the client BENCH_STATUSPOLL_WRAPPED names: program, bare or
// plain) runs under: with "valgrind --tool=callgrind --instr-atstart=no"
// each measured window is one dump of its own.

#include <benchcommon.h>
#include <singleportqueue.h>
#include <velkortest.h>

#include <mainwindowv2.h>
#include <tarvosimulator.h>

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvoplugin.h>
#include <Tarvo/tarvoprotocol.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqcomport.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

// A profile under callgrind counts the measured windows alone.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define WINDOW_BEGINS() CALLGRIND_START_INSTRUMENTATION
#define WINDOW_ENDS()                                                                                           \
    do {                                                                                                        \
        CALLGRIND_STOP_INSTRUMENTATION;                                                                         \
        CALLGRIND_DUMP_STATS;                                                                                   \
    } while (false)
#else
#define WINDOW_BEGINS()
#define WINDOW_ENDS()
#endif

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int Baud = 115200;
constexpr double Goal = 2.0;
constexpr int PollPauseMs = 500;
// An answer that never comes is asked again after this long, as the
// program's retry does.
constexpr int LostMs = 1000;
// What a USB adapter hands on at most at once: one packet of its bulk
// endpoint.
constexpr int AdapterPiece = 64;
constexpr int DefaultLatencyMs = 16;

// Runs the event loop until done() (asked every 20 ms) or the time is up.
// Outside the measured window: in it, the loop only sleeps between events.
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer ask;
    QObject::connect(&ask, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    ask.start(20);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// The processor time of every thread of this process so far, and how often
// its threads gave up the processor (each wake-up ends with one).
struct Usage
{
    double cpuMs = 0;
    long switches = 0;
};

Usage usage()
{
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    Usage u;
    u.cpuMs = (double(self.ru_utime.tv_sec) + double(self.ru_stime.tv_sec)) * 1000
              + (double(self.ru_utime.tv_usec) + double(self.ru_stime.tv_usec)) / 1000;
    u.switches = self.ru_nvcsw + self.ru_nivcsw;
    return u;
}

void report(const Usage &before, const Usage &after, int answers)
{
    std::printf("cpu %.3f answers %d switches %ld\n", after.cpuMs - before.cpuMs, answers,
                after.switches - before.switches);
    std::fflush(stdout);
}

void announceReady()
{
    std::printf("ready\n");
    std::fflush(stdout);
}

// A Qt client's side of the measurement: "ready" on its output, then for
// each run the parent's "g" on its input, the window of seconds, and one
// line "cpu <ms> answers <n> switches <n>".
int measure(int seconds, int runs, const std::function<int()> &answers)
{
    announceReady();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    bool go = false;
    bool closed = false;
    QObject::connect(&input, &QSocketNotifier::activated, &input, [&] {
        char byte = 0;
        const ssize_t count = ::read(STDIN_FILENO, &byte, 1);
        if (count <= 0)
            closed = true;
        else if (byte == 'g')
            go = true;
    });
    for (int run = 0; run < runs; ++run) {
        go = false;
        input.setEnabled(true);
        if (!waitFor([&] { return go || closed; }, 600000) || closed)
            return 1;
        // Nothing but the poll wakes the client while it measures.
        input.setEnabled(false);
        const Usage before = usage();
        const int answersBefore = answers();
        WINDOW_BEGINS();
        QEventLoop idle;
        QTimer::singleShot(seconds * 1000, &idle, &QEventLoop::quit);
        idle.exec();
        WINDOW_ENDS();
        report(before, usage(), answers() - answersBefore);
    }
    return 0;
}

// The program's side: the device window on the overview.
int runProgram(const QString &portName, int seconds, int runs)
{
    TQCOMPort port(portName, nullptr);
    SinglePortQueue queue(&port);
    TarvoPlugin plugin;
    queue.addPlugin(&plugin);
    QPointer<TarvoFblv50App> device;
    std::unique_ptr<MainWindowV2> window;
    QObject::connect(&plugin, &VelkorPlugin::deviceDiscovered, &plugin, [&](VelkorDevice *found) {
        device = qobject_cast<TarvoFblv50App *>(found);
        if (!device)
            return;
        window = std::make_unique<MainWindowV2>();
        window->setDevice(device);
        window->resize(900, 640);
        window->show();
    });
    int answers = 0;
    queue.startDiscovery(true, false);
    const bool loaded = waitFor(
        [&] {
            TarvoFblv50_TarvoOverview *overview = device ? device->overview() : nullptr;
            return overview && window && window->isVisible() && overview->expectedCount() > 0
                   && overview->loadedCount() >= overview->expectedCount() && overview->showsOverview();
        },
        60000);
    if (!loaded || !QTest::qWaitForWindowExposed(window.get())) {
        std::fprintf(stderr, "the program did not load the controller\n");
        return 1;
    }
    QObject::connect(device.data(), &TarvoFblv50App::menuStatusUpdated, device.data(),
                     [&answers](const QByteArray &) { ++answers; });
    // The reads the pages make after the load are over before the idle
    // window starts.
    waitFor([&] { return answers >= 3; }, 30000);
    const int result = measure(seconds, runs, [&answers] { return answers; });
    window.reset();
    delete device.data();
    return result;
}

QByteArray statusRequest()
{
    return SYSPacket(SYSPacket::Application, SYSPacket::Command(TarvoProtocol::CommandMenu),
                     QByteArray(1, char(TarvoProtocol::MenuStatusPoll)), true, SYSPacket::ConfigurationTool)
        .data();
}

int openRaw(const QString &portName)
{
    const int fd = ::open(QFile::encodeName(portName).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(portName));
        return -1;
    }
    termios settings{};
    tcgetattr(fd, &settings);
    cfmakeraw(&settings);
    cfsetspeed(&settings, B115200);
    tcsetattr(fd, TCSANOW, &settings);
    return fd;
}

// The bare poller's side: the request on the line, its answer read.
int runBare(const QString &portName, int seconds, int runs)
{
    const int fd = openRaw(portName);
    if (fd < 0)
        return 1;
    const QByteArray request = statusRequest();
    QByteArray received;
    int answers = 0;
    QTimer next;
    next.setSingleShot(true);
    QTimer lost;
    lost.setSingleShot(true);
    const auto send = [&] {
        received.clear();
        if (::write(fd, request.constData(), size_t(request.size())) == request.size())
            lost.start(LostMs);
    };
    QObject::connect(&next, &QTimer::timeout, &next, send);
    QObject::connect(&lost, &QTimer::timeout, &lost, send);
    QSocketNotifier readable(fd, QSocketNotifier::Read);
    QObject::connect(&readable, &QSocketNotifier::activated, &readable, [&] {
        char buffer[512];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count <= 0)
            return;
        received.append(buffer, int(count));
        QByteArray data = received;
        while (true) {
            QByteArray rest;
            QByteArray before;
            const SYSPacket frame = SYSPacket::fromData(data, rest, before);
            if (!frame.isValid())
                return;
            if (frame.subscriberFrom() == SYSPacket::Application
                && frame.subscriberTo() == SYSPacket::ConfigurationTool
                && frame.command() == SYSPacket::Command(TarvoProtocol::CommandMenu)) {
                ++answers;
                lost.stop();
                received.clear();
                next.start(PollPauseMs);
                return;
            }
            data = rest;
        }
    });
    send();
    waitFor([&] { return answers >= 3; }, 30000);
    const int result = measure(seconds, runs, [&answers] { return answers; });
    ::close(fd);
    return result;
}

qint64 monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Whether bytes, after the echo of the request, hold the closing header of
// the controller's answer to the tool: E0 with the tool's subscriber, then
// the command, the sender and the closing bit (a header byte never stands
// inside a frame's escaped body).
bool answerWhole(const unsigned char *bytes, size_t length, size_t echoLength)
{
    const unsigned char closer = (TarvoProtocol::CommandMenu << 4) | (SYSPacket::Application << 1) | 1;
    for (size_t i = echoLength; i + 1 < length; ++i) {
        if (bytes[i] == (0xE0 | SYSPacket::ConfigurationTool) && bytes[i + 1] == closer)
            return true;
    }
    return false;
}

// The plain poller's side: the same request and the same pause, in a
// poll(2) loop of its own. Its input is read only between the windows.
int runPlain(const QString &portName, int seconds, int runs)
{
    const int fd = openRaw(portName);
    if (fd < 0)
        return 1;
    const QByteArray requestBytes = statusRequest();
    const char *request = requestBytes.constData();
    const size_t requestLength = size_t(requestBytes.size());

    unsigned char received[512];
    size_t length = 0;
    int answers = 0;
    bool awaiting = false;
    qint64 sendAt = monotonicMs();
    qint64 lostAt = 0;
    bool ready = false;
    bool measuring = false;
    qint64 windowEnd = 0;
    int windowAnswers = 0;
    Usage before;
    int runsDone = 0;
    const auto send = [&](qint64 now) {
        length = 0;
        awaiting = ::write(fd, request, requestLength) == ssize_t(requestLength);
        lostAt = now + LostMs;
        sendAt = lostAt;
    };
    for (;;) {
        const qint64 now = monotonicMs();
        if (measuring && now >= windowEnd) {
            WINDOW_ENDS();
            report(before, usage(), answers - windowAnswers);
            measuring = false;
            if (++runsDone == runs)
                break;
        }
        if (!ready && answers >= 3) {
            ready = true;
            announceReady();
        }
        if (now >= (awaiting ? lostAt : sendAt)) {
            send(now);
            continue;
        }
        qint64 until = (awaiting ? lostAt : sendAt) - now;
        if (measuring && windowEnd - now < until)
            until = windowEnd - now;
        pollfd fds[2] = {{fd, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        const nfds_t count = (ready && !measuring) ? 2 : 1;
        if (::poll(fds, count, int(until)) < 0)
            continue;
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::read(fd, received + length, sizeof received - length);
            if (n > 0) {
                length += size_t(n);
                if (awaiting && answerWhole(received, length, requestLength)) {
                    ++answers;
                    awaiting = false;
                    sendAt = monotonicMs() + PollPauseMs;
                    length = 0;
                } else if (length == sizeof received) {
                    length = 0;
                }
            }
        }
        if (count == 2 && (fds[1].revents & (POLLIN | POLLHUP))) {
            char byte = 0;
            if (::read(STDIN_FILENO, &byte, 1) <= 0)
                return 1;
            if (byte == 'g') {
                measuring = true;
                windowEnd = monotonicMs() + qint64(seconds) * 1000;
                windowAnswers = answers;
                before = usage();
                WINDOW_BEGINS();
            }
        }
    }
    ::close(fd);
    return 0;
}

struct Run
{
    double cpuMs = 0;
    int answers = 0;
    long switches = 0;
    double perAnswer() const { return cpuMs / answers; }
};

struct Client
{
    const char *name = "";
    QProcess process;
    QByteArray output;
    bool ready = false;
    std::vector<Run> runs;

    bool ended() const { return process.state() == QProcess::NotRunning; }
    void parse()
    {
        int end;
        while ((end = output.indexOf('\n')) >= 0) {
            const QByteArray line = output.left(end);
            output.remove(0, end + 1);
            if (line == "ready")
                ready = true;
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 6 && fields.at(0) == "cpu" && fields.at(2) == "answers"
                && fields.at(4) == "switches")
                runs.push_back({fields.at(1).toDouble(), fields.at(3).toInt(), fields.at(5).toLong()});
        }
    }
};

QByteArray spread(std::vector<double> values, int decimals)
{
    std::sort(values.begin(), values.end());
    return QByteArray::number(values.front(), 'f', decimals) + " / "
           + QByteArray::number(Bench::median(values), 'f', decimals) + " / "
           + QByteArray::number(values.back(), 'f', decimals);
}

int runAll(const Bench::Arguments &arguments)
{
    const int seconds = arguments.number(0, 20, 2, 1, 3600);
    const int runs = arguments.number(1, 3, 1, 1, 100);
    const int latencyMs = arguments.number(2, DefaultLatencyMs, DefaultLatencyMs, 0, 100);
    TarvoSimulator programLine;
    TarvoSimulator bareLine;
    TarvoSimulator plainLine;
    TarvoSimulator *const lines[] = {&programLine, &bareLine, &plainLine};
    for (TarvoSimulator *line : lines) {
        if (!line->isOpen()) {
            std::fprintf(stderr, "cannot open a pseudo-terminal\n");
            return 1;
        }
        line->line().setBaudRate(Baud);
        line->line().setAdapterPieces(AdapterPiece, latencyMs * 1000);
    }

    const QString self = QCoreApplication::applicationFilePath();
    Client program;
    Client bare;
    Client plain;
    program.name = "the program";
    bare.name = "the bare poller";
    plain.name = "the plain poller";
    Client *const clients[] = {&program, &bare, &plain};
    const QString mode[] = {QStringLiteral("--program"), QStringLiteral("--bare"), QStringLiteral("--plain")};
    for (int i = 0; i < 3; ++i) {
        Client *c = clients[i];
        c->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&c->process, &QProcess::readyReadStandardOutput, &c->process, [c] {
            c->output += c->process.readAllStandardOutput();
            c->parse();
        });
        QStringList clientArguments{mode[i], lines[i]->portName(), QString::number(seconds), QString::number(runs)};
        // For a profile by hand: a client runs under the command this
        // names (split at spaces), e.g. "valgrind --tool=callgrind".
        const QStringList wrapper = qEnvironmentVariable("BENCH_STATUSPOLL_WRAPPER").split(u' ', Qt::SkipEmptyParts);
        const QString wrapped = qEnvironmentVariable("BENCH_STATUSPOLL_WRAPPED", QStringLiteral("program"));
        if (mode[i] == QLatin1String("--") + wrapped && !wrapper.isEmpty()) {
            c->process.start(wrapper.first(), wrapper.mid(1) + QStringList(self) + clientArguments);
            continue;
        }
        c->process.start(self, clientArguments);
    }
    const auto all = [&](const std::function<bool(const Client &)> &test) {
        for (const Client *c : clients) {
            if (!test(*c))
                return false;
        }
        return true;
    };
    if (!waitFor([&] { return all([](const Client &c) { return c.ready || c.ended(); }); }, 180000)
        || !all([](const Client &c) { return c.ready; })) {
        std::fprintf(stderr, "a client did not get ready\n");
        return 1;
    }
    std::vector<int> requests[3];
    for (int run = 0; run < runs; ++run) {
        for (int i = 0; i < 3; ++i)
            requests[i].push_back(lines[i]->line().requestCount());
        for (Client *c : clients)
            c->process.write("g");
        std::fprintf(stderr, "run %d of %d: measuring for %d s\n", run + 1, runs, seconds);
        const size_t done = size_t(run + 1);
        if (!waitFor([&] { return all([done](const Client &c) { return c.runs.size() >= done || c.ended(); }); },
                     seconds * 1000 + 60000)
            || !all([done](const Client &c) { return c.runs.size() >= done && c.runs.back().answers > 0; })) {
            std::fprintf(stderr, "a client did not finish its measurement\n");
            return 1;
        }
        for (int i = 0; i < 3; ++i)
            requests[i].back() = lines[i]->line().requestCount() - requests[i].back();
    }
    for (Client *c : clients) {
        c->process.closeWriteChannel();
        c->process.waitForFinished(30000);
        c->output += c->process.readAllStandardOutput();
        c->parse();
    }
    // A client that failed on its way out (a sanitizer's report among
    // other things) fails the benchmark too.
    for (Client *c : clients) {
        if (c->process.state() != QProcess::NotRunning || c->process.exitStatus() != QProcess::NormalExit
            || c->process.exitCode() != 0) {
            std::fprintf(stderr, "%s ended with status %d\n", c->name, c->process.exitCode());
            return 1;
        }
    }

    std::vector<double> toBare;
    std::vector<double> toPlain;
    for (int run = 0; run < runs; ++run) {
        std::printf("run %d of %d, %d s idle, the line in pieces of up to %d bytes with %d ms latency:\n", run + 1,
                    runs, seconds, AdapterPiece, latencyMs);
        for (int i = 0; i < 3; ++i) {
            const Run &r = clients[i]->runs[size_t(run)];
            std::printf("  %-16s %8.1f ms for %3d answers: %.3f ms each (%.3f %% of a core), "
                        "%.1f switches each, %d requests on its line\n",
                        clients[i]->name, r.cpuMs, r.answers, r.perAnswer(), r.cpuMs / (seconds * 10.0),
                        double(r.switches) / r.answers, requests[i][size_t(run)]);
        }
        const double perAnswer = program.runs[size_t(run)].perAnswer();
        toBare.push_back(perAnswer / bare.runs[size_t(run)].perAnswer());
        toPlain.push_back(perAnswer / plain.runs[size_t(run)].perAnswer());
        std::printf("  ratio %.2f to the bare poller, %.2f to the plain poller\n", toBare.back(), toPlain.back());
    }
    std::vector<double> programTimes;
    std::vector<double> bareTimes;
    std::vector<double> plainTimes;
    for (int run = 0; run < runs; ++run) {
        programTimes.push_back(program.runs[size_t(run)].perAnswer());
        bareTimes.push_back(bare.runs[size_t(run)].perAnswer());
        plainTimes.push_back(plain.runs[size_t(run)].perAnswer());
    }
    const double median = Bench::median(toBare);
    const char *met = arguments.smoke() ? "-" : median <= Goal ? "yes" : "no";
    const QByteArray runsText = runs > 1 ? " (min / median / max of " + QByteArray::number(runs) + " runs)" : "";
    Bench::result("Status poll idle on the overview: processor time per answer (ratio to a bare poller)",
                  spread(toBare, 2) + runsText + "; " + spread(programTimes, 3) + " ms against "
                      + spread(bareTimes, 3) + " ms",
                  "<= " + QByteArray::number(Goal), met);
    Bench::result("Status poll idle on the overview: processor time per answer (ratio to a plain C poller)",
                  spread(toPlain, 2) + runsText + "; the plain poller " + spread(plainTimes, 3) + " ms", "-",
                  "-");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // No setting or file of the user's is read or written.
    VelkorTest::IsolatedEnvironment environment;
    if (argc == 5) {
        const QByteArray mode(argv[1]);
        const QString port = QString::fromLocal8Bit(argv[2]);
        const int seconds = QByteArray(argv[3]).toInt();
        const int runs = QByteArray(argv[4]).toInt();
        if (mode == "--program") {
            QApplication app(argc, argv);
            return runProgram(port, seconds, runs);
        }
        if (mode == "--bare") {
            QCoreApplication app(argc, argv);
            return runBare(port, seconds, runs);
        }
        if (mode == "--plain")
            return runPlain(port, seconds, runs);
    }
    QCoreApplication app(argc, argv);
    return runAll(Bench::Arguments(argc, argv));
}
