// What the status poll costs while the program sits idle on the overview:
// the processor time of the program, against a bare program that sends the
// same poll and reads its answer, measured side by side.
//
// Both run as processes of their own, at the same time, each against a
// simulated Tarvo controller (firmware 5.8, its status record "ready" with
// both gains) on a pseudo-terminal paced at 115200 baud, which this process
// serves:
//
//   the program       the Tarvo plugin through the program's discovery
//                     queue and the device window VelkorM makes for it
//                     (MainWindowV2), shown offscreen on the overview once
//                     every parameter has loaded; the device polls its
//                     status every 500 ms after the last answer
//   the bare poller   the same status request (SYSPacket), written on the
//                     line 500 ms after the last answer, its echo and
//                     answer read on a socket notifier until the answer's
//                     frame is whole: what the poll costs at the least
//
// Once both are ready, each measures its own processor time (getrusage,
// every thread of the process) over the same seconds and counts the
// answers it took. The figure is the ratio of their times per answer.
//
//     bench_statuspoll [seconds, default 20]
//     bench_statuspoll --smoke        2 seconds, nothing judged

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
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int Baud = 115200;
constexpr double Goal = 2.0;
constexpr int PollPauseMs = 500;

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

// The processor time of every thread of this process so far.
double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1000
           + (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1000;
}

// A client's side of the measurement: "ready" on its output, then the
// parent's "go" on its input, then the window of seconds, then one line
// "cpu <ms> answers <n>".
int measure(int seconds, const std::function<int()> &answers)
{
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    bool go = false;
    QObject::connect(&input, &QSocketNotifier::activated, &input, [&] {
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) <= 0 || byte == 'g')
            go = true;
    });
    if (!waitFor([&] { return go; }, 120000))
        return 1;
    input.setEnabled(false);
    const double cpuBefore = cpuMs();
    const int answersBefore = answers();
    QEventLoop idle;
    QTimer::singleShot(seconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    std::printf("cpu %.3f answers %d\n", cpuMs() - cpuBefore, answers() - answersBefore);
    std::fflush(stdout);
    return 0;
}

// The program's side: the device window on the overview.
int runProgram(const QString &portName, int seconds)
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
    const int result = measure(seconds, [&answers] { return answers; });
    window.reset();
    delete device.data();
    return result;
}

// The bare poller's side: the request on the line, its answer read.
int runBare(const QString &portName, int seconds)
{
    const int fd = ::open(QFile::encodeName(portName).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(portName));
        return 1;
    }
    termios settings{};
    tcgetattr(fd, &settings);
    cfmakeraw(&settings);
    cfsetspeed(&settings, B115200);
    tcsetattr(fd, TCSANOW, &settings);
    const QByteArray request =
        SYSPacket(SYSPacket::Application, SYSPacket::Command(TarvoProtocol::CommandMenu),
                  QByteArray(1, char(TarvoProtocol::MenuStatusPoll)), true, SYSPacket::ConfigurationTool)
            .data();
    QByteArray received;
    int answers = 0;
    QTimer next;
    next.setSingleShot(true);
    QTimer lost;
    lost.setSingleShot(true);
    const auto send = [&] {
        received.clear();
        if (::write(fd, request.constData(), size_t(request.size())) == request.size())
            lost.start(1000);
    };
    QObject::connect(&next, &QTimer::timeout, &next, send);
    // An answer that never comes is asked again, as the program's retry.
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
    const int result = measure(seconds, [&answers] { return answers; });
    ::close(fd);
    return result;
}

struct Client
{
    QProcess process;
    QByteArray output;
    bool ready = false;
    double cpuMs = 0;
    int answers = 0;

    bool finished() const { return answers > 0 || process.state() == QProcess::NotRunning; }
    bool parse()
    {
        for (const QByteArray &line : output.split('\n')) {
            if (line == "ready")
                ready = true;
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 4 && fields.at(0) == "cpu" && fields.at(2) == "answers") {
                cpuMs = fields.at(1).toDouble();
                answers = fields.at(3).toInt();
            }
        }
        return ready;
    }
};

int runBoth(const Bench::Arguments &arguments)
{
    const int seconds = arguments.number(0, 20, 2, 1, 3600);
    TarvoSimulator programLine;
    TarvoSimulator bareLine;
    if (!programLine.isOpen() || !bareLine.isOpen()) {
        std::fprintf(stderr, "cannot open a pseudo-terminal\n");
        return 1;
    }
    programLine.line().setBaudRate(Baud);
    bareLine.line().setBaudRate(Baud);

    const QString self = QCoreApplication::applicationFilePath();
    Client program;
    Client bare;
    const std::pair<Client *, QStringList> clients[] = {
        {&program, {QStringLiteral("--program"), programLine.portName(), QString::number(seconds)}},
        {&bare, {QStringLiteral("--bare"), bareLine.portName(), QString::number(seconds)}},
    };
    for (const auto &client : clients) {
        Client *c = client.first;
        c->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&c->process, &QProcess::readyReadStandardOutput, &c->process, [c] {
            c->output += c->process.readAllStandardOutput();
            c->parse();
        });
        c->process.start(self, client.second);
    }
    if (!waitFor([&] { return (program.ready || program.finished()) && (bare.ready || bare.finished()); },
                 180000)
        || !program.ready || !bare.ready) {
        std::fprintf(stderr, "a client did not get ready\n");
        return 1;
    }
    const int programRequests = programLine.line().requestCount();
    const int bareRequests = bareLine.line().requestCount();
    for (Client *c : {&program, &bare})
        c->process.write("g\n");
    const bool done = waitFor([&] { return program.finished() && bare.finished(); }, seconds * 1000 + 60000);
    for (Client *c : {&program, &bare}) {
        c->process.waitForFinished(10000);
        c->output += c->process.readAllStandardOutput();
        c->parse();
    }
    if (!done || program.answers == 0 || bare.answers == 0) {
        std::fprintf(stderr, "a client did not finish its measurement\n");
        return 1;
    }
    // A client that failed on its way out (a sanitizer's report among
    // other things) fails the benchmark too.
    for (Client *c : {&program, &bare}) {
        if (c->process.exitStatus() != QProcess::NormalExit || c->process.exitCode() != 0) {
            std::fprintf(stderr, "a client ended with status %d\n", c->process.exitCode());
            return 1;
        }
    }
    const double programPerAnswer = program.cpuMs / program.answers;
    const double barePerAnswer = bare.cpuMs / bare.answers;
    const double ratio = programPerAnswer / barePerAnswer;
    std::printf("idle %d s: the program %.1f ms of processor time for %d answers (%.3f ms each, "
                "%.3f %% of a core), %d requests on its line\n",
                seconds, program.cpuMs, program.answers, programPerAnswer, program.cpuMs / (seconds * 10.0),
                programLine.line().requestCount() - programRequests);
    std::printf("idle %d s: the bare poller %.1f ms for %d answers (%.3f ms each, %.3f %% of a core), "
                "%d requests on its line\n",
                seconds, bare.cpuMs, bare.answers, barePerAnswer, bare.cpuMs / (seconds * 10.0),
                bareLine.line().requestCount() - bareRequests);
    const char *met = arguments.smoke() ? "-" : ratio <= Goal ? "yes" : "no";
    Bench::result("Status poll idle on the overview: processor time per answer (ratio to a bare poller)",
                  QByteArray::number(ratio, 'f', 2) + " (" + QByteArray::number(programPerAnswer, 'f', 3)
                      + " ms against " + QByteArray::number(barePerAnswer, 'f', 3) + " ms)",
                  "<= " + QByteArray::number(Goal), met);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // No setting or file of the user's is read or written.
    VelkorTest::IsolatedEnvironment environment;
    if (argc == 4 && QByteArray(argv[1]) == "--program") {
        QApplication app(argc, argv);
        return runProgram(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    if (argc == 4 && QByteArray(argv[1]) == "--bare") {
        QCoreApplication app(argc, argv);
        return runBare(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    QCoreApplication app(argc, argv);
    return runBoth(Bench::Arguments(argc, argv));
}
