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
// and with many restore points (10,000 of the device's profile, 200
// entries each, in the storage folder the program hands the device, and as
// many in the panel's default folder, which the program does not show):
//
//   connect            as above, until the parameters are loaded and the
//                      backup page's list is complete
//   opening the        the overview's backup button and the step to
//   backup page        "Backup / Restore settings", until the list is
//                      complete: once after a connect with the points, once
//                      as their first read (the storage path handed over
//                      after a connect with an empty folder)
//   creating, deleting the panel's buttons (the import answered in the
//   and importing      toolkit's own dialog), until the list is complete
//
// with 1,000 points the opening as a first read; the times from the
// opening to the complete list, against the read-and-hash floor (every
// byte of the folder read and hashed once, as `cat *.rsp | sha256sum`).
//
// And the memory restore points take in use, with 10,000 and 50,000 of
// them: in a program of its own for each count (this one started again),
// connected with the points in its storage folder, after ten openings of
// the backup page and ten points created, the resident set against the
// same program with an empty folder that did the same, per point. Nothing
// is handed back to the system first (no malloc_trim): what the program
// holds is what the user's machine gives it.
//
// The controller is the simulated Brenic controller on a pseudo-terminal,
// its bytes paced at 115200 baud, opened by the real TQCOMPort.
//
//     bench_stalls [runs, default 3] [points, default 10000] [fewer points, default 1000]
//                  [most points, default 50000]
//     bench_stalls --smoke         one quick pass, 20 and 10 points, no time judged
//
// Each scenario prints its worst stall over the runs and where it
// happened, and a RESULT line (goal: at most one frame, 16 ms); the list
// times are medians (goals: 1 s with many points, 0.2 s with fewer), the
// memory the median, least and most of the runs (goal: at most 2 kB a
// point).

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

#include <Brenic/brenicprotocol.h>

#include <Velkor/virtualeep.h>
#include <Velkor/velkorview.h>

#include <TQCore/restorepoint.h>
#include <TQCore/restorepointlistmodel.h>
#include <TQWidgets/restorepointwidget_v2.h>
#include <TQWidgets/tqmessages.h>

#include <dvnetClient/dvnetclient.h>

#include <TQCom/tqcomport.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include <malloc.h>
#include <unistd.h>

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
    // Restore points in the storage folder of the scenarios with many and
    // with fewer points.
    int manyPoints = 10000;
    int fewerPoints = 1000;
    // The memory in use is measured with many and with most points, after
    // these openings of the backup page and creates.
    int mostPoints = 50000;
    int openings = 10;
    int creates = 10;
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

    // The storage path the program hands the device once its window is
    // made (VelkorM's storagePathChanged); none when null.
    void setStoragePath(const QString &path) { m_storagePath = path; }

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
        if (!m_storagePath.isNull())
            emit m_device->storagePathChanged(m_storagePath);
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
    QString m_storagePath;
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
    // The device is held so that its deletion (a lost line) is seen.
    const QPointer<Brenicv50App> device = session.device();
    if (!device) {
        preset->fail(QStringLiteral("the device was lost"));
        return;
    }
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
    const bool written = waitFor([&] { return !device || pending.isEmpty() || writeFailed; });
    recorder.stop();
    QObject::disconnect(acknowledged);
    QObject::disconnect(failed);
    preset->take(recorder);
    if (!device) {
        preset->fail(QStringLiteral("the device was lost during the preset"));
        return;
    }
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
    if (!waitFor([&] { return session.controller().line().requestCount() > before; })
        || !session.window()) {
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

// Restore points as the backup page writes them: the device's profile, a
// device name, the page's description and 200 entries.
bool writePoints(const QString &directory, int count, int seed)
{
    const auto profile = RestorePoint::Profile(BrenicProtocol::RestorePointProfile);
    for (int i = 0; i < count; ++i) {
        RestorePoint point(profile, QStringLiteral("0011223344556677889900AA"), QStringLiteral("5.7.0"));
        const QString name = QStringLiteral("Heli %1").arg((i * 7919 + seed) % 997);
        point.setDeviceName(name);
        point.setDescription(QStringLiteral("BRENIC Restore Point\n%1\nSerial Nr.: 0011223344556677889900AA\n"
                                            "Firmware: 5.7.0\nDate: %2")
                                 .arg(name, point.created().toString(Qt::TextDate)));
        for (int id = 0; id < 200; ++id)
            point.addEntry(quint16(1000 + id * 50), (i + id * 13) % 1000 - 200);
        if (!point.writeToFile(directory, QString()))
            return false;
    }
    return true;
}

// Restore points as writePoints() writes them, without waiting for a sync
// of every file: each is saved by the program's writer into a scratch
// folder (on a memory file system where there is one, where a sync costs
// nothing) and its bytes copied under a name of the writer's form, fifteen
// digits. Tens of thousands of points then take seconds, not minutes.
bool writePointsQuickly(const QString &directory, int count, int seed)
{
    const QString shm = QStringLiteral("/dev/shm");
    const QFileInfo memory(shm);
    QTemporaryDir scratch(memory.isDir() && memory.isWritable() ? shm + QStringLiteral("/velkorm-bench-XXXXXX")
                                                                : directory + QStringLiteral("-scratch-XXXXXX"));
    if (!scratch.isValid() || !QDir().mkpath(directory))
        return false;
    const QString scratchFile = scratch.filePath(QStringLiteral("point.rsp"));
    const auto profile = RestorePoint::Profile(BrenicProtocol::RestorePointProfile);
    for (int i = 0; i < count; ++i) {
        RestorePoint point(profile, QStringLiteral("0011223344556677889900AA"), QStringLiteral("5.7.0"));
        const QString name = QStringLiteral("Heli %1").arg((i * 7919 + seed) % 997);
        point.setDeviceName(name);
        point.setDescription(QStringLiteral("BRENIC Restore Point\n%1\nSerial Nr.: 0011223344556677889900AA\n"
                                            "Firmware: 5.7.0\nDate: %2")
                                 .arg(name, point.created().toString(Qt::TextDate)));
        for (int id = 0; id < 200; ++id)
            point.addEntry(quint16(1000 + id * 50), (i + id * 13) % 1000 - 200);
        if (!point.exportToFile(scratchFile))
            return false;
        QFile in(scratchFile);
        QFile out(QDir(directory).filePath(QString::number(Q_INT64_C(100000000000000) + i) + QStringLiteral(".rsp")));
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) || out.write(in.readAll()) != in.size())
            return false;
    }
    return true;
}

// The floor of reading a folder's points: every byte of every file read
// and hashed once, as `cat *.rsp | sha256sum`.
double readAndHashMs(const QString &directory)
{
    QElapsedTimer clock;
    clock.start();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QDir dir(directory);
    for (const QString &name : dir.entryList({QStringLiteral("*.rsp")}, QDir::Files, QDir::Unsorted)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            hash.addData(file.readAll());
    }
    hash.result();
    return double(clock.nsecsElapsed()) / 1e6;
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

qint64 heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// The folders of the restore-point scenarios, written once.
struct PointFolders
{
    QString many;
    QString fewer;
    QString empty;
    // Points for the panel's default folder, which the program never shows;
    // moved there for the scenarios.
    QString unshown;
    QString importSource;
    // The most points, for the memory in use only.
    QString most;
    int manyCount = 0;
    int fewerCount = 0;
    int mostCount = 0;
    double manyFloorMs = 0;
    double fewerFloorMs = 0;

    bool write(const Options &options)
    {
        const QString root = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        many = root + QStringLiteral("/points-many");
        fewer = root + QStringLiteral("/points-fewer");
        empty = root + QStringLiteral("/points-none");
        unshown = root + QStringLiteral("/points-unshown");
        importSource = root + QStringLiteral("/import");
        most = root + QStringLiteral("/points-most");
        manyCount = options.manyPoints;
        fewerCount = options.fewerPoints;
        mostCount = options.mostPoints;
        QElapsedTimer clock;
        clock.start();
        const bool written = QDir().mkpath(empty) && writePoints(many, manyCount, 1)
                             && writePoints(fewer, fewerCount, 2) && writePoints(unshown, manyCount, 3)
                             && writePoints(importSource, 1, 4);
        std::printf("restore points: %d, %d and %d written in %.1f s\n", manyCount, fewerCount, manyCount,
                    double(clock.elapsed()) / 1000);
        clock.restart();
        const bool mostWritten = written && writePointsQuickly(most, mostCount, 5);
        std::printf("restore points: %d written in %.1f s\n", mostCount, double(clock.elapsed()) / 1000);
        return mostWritten;
    }

    QString importFile() const
    {
        const QStringList names = QDir(importSource).entryList({QStringLiteral("*.rsp")}, QDir::Files);
        return names.isEmpty() ? QString() : QDir(importSource).filePath(names.first());
    }

    // The floors as the folders are now (cached by the system as the
    // scenarios find them).
    void measureFloors(int runs)
    {
        std::vector<double> manyMs;
        std::vector<double> fewerMs;
        for (int i = 0; i < runs; ++i) {
            manyMs.push_back(readAndHashMs(many));
            fewerMs.push_back(readAndHashMs(fewer));
        }
        std::sort(manyMs.begin(), manyMs.end());
        std::sort(fewerMs.begin(), fewerMs.end());
        manyFloorMs = manyMs[manyMs.size() / 2];
        fewerFloorMs = fewerMs[fewerMs.size() / 2];
        std::printf("read-and-hash floor: %.1f ms for %d points, %.1f ms for %d\n", manyFloorMs, manyCount,
                    fewerFloorMs, fewerCount);
    }
};

// Moves the unshown points into the panel's default folder while it
// lives, and back.
class DefaultFolderFilled
{
public:
    explicit DefaultFolderFilled(const PointFolders &folders)
        : m_from(folders.unshown)
        , m_to(QDir::cleanPath(RestorePointWidgetV2::defaultStoragePath()))
    {
        QDir().rmdir(m_to);
        m_moved = QDir().rename(m_from, m_to);
    }
    ~DefaultFolderFilled()
    {
        if (m_moved)
            QDir().rename(m_to, m_from);
    }
    bool moved() const { return m_moved; }

private:
    QString m_from;
    QString m_to;
    bool m_moved = false;
};

RestorePointWidgetV2 *backupPanel(VelkorDevice *device)
{
    if (!device)
        return nullptr;
    for (VelkorView *view : device->views()) {
        if (auto *panel = view->findChild<RestorePointWidgetV2 *>(QStringLiteral("rpWdgt_1")))
            return panel;
    }
    return nullptr;
}

QComboBox *pointList(RestorePointWidgetV2 *panel)
{
    return panel->findChild<QComboBox *>(QStringLiteral("cb_restorePointList"));
}

// The list holds count points and nothing is being read for it.
bool listComplete(RestorePointWidgetV2 *panel, int count)
{
    return panel && pointList(panel)->count() == count && !panel->isReloading();
}

QAbstractButton *button(QObject *parent, const char *name)
{
    return parent ? parent->findChild<QAbstractButton *>(QLatin1String(name)) : nullptr;
}

// Lets the event loop (and the recorder) run a little longer: work that
// follows what a scenario waited for counts too.
void tail()
{
    QElapsedTimer clock;
    clock.start();
    waitFor([&] { return clock.elapsed() >= 200; });
}

struct PointFigures
{
    Outcome connect;
    Outcome open;
    Outcome create;
    Outcome remove;
    Outcome import;
    // The toolkit's file dialog closing before the import.
    Outcome importDialog;
    Outcome openFewer;
    std::vector<double> openMs;
    std::vector<double> firstReadMs;
    std::vector<double> fewerFirstReadMs;
};

// The overview's backup button, then the step with the panel, as the user
// opens it; the time until the list holds count points.
bool openBackupStep(Session &session, StallRecorder &recorder, int count, double *ms)
{
    // The window lets the user on only once the controller's status says so.
    if (!session.device()
        || !waitFor([&] {
               return !session.device()
                      || session.device()->isMenuAccessible(TarvoFblv50App::BackupRow);
           })
        || !session.device())
        return false;
    QElapsedTimer clock;
    clock.start();
    recorder.mark(QStringLiteral("backup page"));
    QAbstractButton *backup = button(session.device() ? session.device()->overview() : nullptr,
                                     "pb_backupRestore");
    if (!backup)
        return false;
    backup->click();
    recorder.mark(QStringLiteral("backup step"));
    QAbstractButton *next = button(session.window(), "pb_nextStep");
    if (!next)
        return false;
    next->click();
    recorder.mark(QStringLiteral("list"));
    // The panel goes with the device when a lost line deletes it.
    const QPointer<RestorePointWidgetV2> panel = backupPanel(session.device());
    if (!waitFor([&] { return !panel || listComplete(panel, count); }) || !panel)
        return false;
    *ms = double(clock.nsecsElapsed()) / 1e6;
    return true;
}

void goHome(Session &session)
{
    if (QAbstractButton *home = button(session.window(), "pb_home"))
        home->click();
}

// The row of the panel's list that shows the point stored as fileName.
int rowOf(RestorePointWidgetV2 *panel, const QString &fileName)
{
    const auto *model = static_cast<const RestorePointListModel *>(pointList(panel)->model());
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->sourceData(row).filename() == fileName)
            return row;
    }
    return -1;
}

// Connected with many points: the connect, the opening, a point created,
// deleted and imported.
void connectWithPoints(const PointFolders &folders, PointFigures *figures)
{
    Session session;
    if (!session.isOpen()) {
        figures->connect.fail(QStringLiteral("cannot open a pseudo-terminal"));
        return;
    }
    session.setStoragePath(folders.many);
    const int count = folders.manyCount;
    StallRecorder recorder;
    const qint64 residentBefore = residentBytes();
    startRecording(recorder, QStringLiteral("connect"));
    bool ok = session.connect(&recorder);
    recorder.mark(QStringLiteral("load"));
    ok = ok && session.waitLoaded();
    recorder.mark(QStringLiteral("list"));
    // The panel goes with the device when a lost line deletes it.
    const QPointer<RestorePointWidgetV2> panel = backupPanel(session.device());
    ok = ok && waitFor([&] { return !panel || listComplete(panel, count); }) && panel;
    recorder.mark(QStringLiteral("after"));
    tail();
    recorder.stop();
    figures->connect.take(recorder);
    std::printf("connect with %d restore points: resident set +%.1f MB\n", count,
                double(residentBytes() - residentBefore) / 1e6);
    if (!ok) {
        figures->connect.fail(QStringLiteral("no loaded controller with its list"));
        return;
    }

    double ms = 0;
    startRecording(recorder, QStringLiteral("open"));
    ok = openBackupStep(session, recorder, count, &ms);
    recorder.mark(QStringLiteral("after"));
    tail();
    recorder.stop();
    figures->open.take(recorder);
    if (!ok) {
        figures->open.fail(QStringLiteral("the list did not come"));
        return;
    }
    figures->openMs.push_back(ms);
    std::printf("opening with %d restore points read at connect: list complete after %.1f ms\n", count, ms);

    // A point created, then deleted: the folder stays as it was.
    const QStringList before = QDir(folders.many).entryList({QStringLiteral("*.rsp")}, QDir::Files);
    if (!panel) {
        figures->create.fail(QStringLiteral("the device was lost"));
        return;
    }
    startRecording(recorder, QStringLiteral("create"));
    button(panel, "pb_createRestorePoint")->click();
    recorder.mark(QStringLiteral("list"));
    ok = waitFor([&] { return listComplete(panel, count + 1); });
    recorder.mark(QStringLiteral("after"));
    tail();
    recorder.stop();
    figures->create.take(recorder);
    QStringList added = QDir(folders.many).entryList({QStringLiteral("*.rsp")}, QDir::Files);
    for (const QString &name : before)
        added.removeOne(name);
    if (!ok || added.size() != 1) {
        figures->create.fail(QStringLiteral("no point was created"));
        return;
    }
    if (!panel) {
        figures->remove.fail(QStringLiteral("the device was lost"));
        return;
    }
    const int row = rowOf(panel, added.first());
    if (row < 0) {
        figures->remove.fail(QStringLiteral("the created point is not listed"));
        return;
    }
    pointList(panel)->setCurrentIndex(row);
    {
        TQMessages::Responder user(QMessageBox::Yes);
        startRecording(recorder, QStringLiteral("delete"));
        button(panel, "pb_deleteRestorePoint")->click();
        recorder.mark(QStringLiteral("list"));
        ok = waitFor([&] { return listComplete(panel, count); });
        recorder.mark(QStringLiteral("after"));
        tail();
        recorder.stop();
        figures->remove.take(recorder);
        if (!ok || QFile::exists(QDir(folders.many).filePath(added.first())))
            figures->remove.fail(QStringLiteral("the point was not deleted"));
    }

    // The import, answered in the toolkit's dialog. The dialog closes as
    // the user accepts the file, on a folder of count files it listed: that
    // is the toolkit's, recorded apart (the panel imports on the next turn
    // of the event loop); the import from then on.
    const QString picked = folders.importFile();
    QTimer answer;
    bool accepted = false;
    QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            if (!dialog || !dialog->isVisible())
                continue;
            answer.stop();
            dialog->selectFile(picked);
            startRecording(recorder, QStringLiteral("file dialog closing"));
            accepted = true;
            static_cast<QDialog *>(dialog)->accept();
        }
    });
    answer.start(0);
    const QStringList beforeImport = QDir(folders.many).entryList({QStringLiteral("*.rsp")}, QDir::Files);
    if (!panel) {
        figures->import.fail(QStringLiteral("the device was lost"));
        return;
    }
    button(panel, "pb_importRestorePoint")->click();
    recorder.stop();
    if (accepted)
        figures->importDialog.take(recorder);
    startRecording(recorder, QStringLiteral("import"));
    recorder.mark(QStringLiteral("list"));
    ok = accepted && waitFor([&] { return listComplete(panel, count + 1); });
    recorder.mark(QStringLiteral("after"));
    tail();
    recorder.stop();
    if (accepted)
        figures->import.take(recorder);
    QStringList imported = QDir(folders.many).entryList({QStringLiteral("*.rsp")}, QDir::Files);
    for (const QString &name : beforeImport)
        imported.removeOne(name);
    for (const QString &name : imported)
        QFile::remove(QDir(folders.many).filePath(name));
    if (!ok || imported.size() != 1)
        figures->import.fail(QStringLiteral("the point was not imported"));
    goHome(session);
}

// A first read of count points at the opening: the device connected with
// an empty storage folder, then handed the one with the points (the user
// chose it in the options).
void firstRead(const QString &folder, int count, Outcome *stall, std::vector<double> *listMs,
               const PointFolders &folders)
{
    Session session;
    session.setStoragePath(folders.empty);
    if (!session.loadUnrecorded(stall))
        return;
    StallRecorder recorder;
    double ms = 0;
    // The page's first showing costs what it costs without points.
    startRecording(recorder, QStringLiteral("empty"));
    const bool shown = openBackupStep(session, recorder, 0, &ms);
    recorder.stop();
    goHome(session);
    if (!shown) {
        stall->fail(QStringLiteral("the empty list did not come"));
        return;
    }
    tail();
    const qint64 residentBefore = residentBytes();
    const qint64 heapBefore = heapBytes();
    if (!session.device()) {
        stall->fail(QStringLiteral("the device was lost"));
        return;
    }
    emit session.device()->storagePathChanged(folder);
    startRecording(recorder, QStringLiteral("open for the first read"));
    const bool ok = openBackupStep(session, recorder, count, &ms);
    recorder.mark(QStringLiteral("after"));
    tail();
    recorder.stop();
    stall->take(recorder);
    if (!ok) {
        stall->fail(QStringLiteral("the list did not come"));
        return;
    }
    const double resident = double(residentBytes() - residentBefore);
    const double heap = double(heapBytes() - heapBefore);
    listMs->push_back(ms);
    std::printf("first read of %d restore points at the opening: list complete after %.1f ms, "
                "resident set +%.1f MB, heap +%.1f MB\n",
                count, ms, resident / 1e6, heap / 1e6);
    goHome(session);
}

void restorePoints(const PointFolders &folders, PointFigures *figures)
{
    const DefaultFolderFilled unshown(folders);
    if (!unshown.moved()) {
        figures->connect.fail(QStringLiteral("the default folder could not be filled"));
        return;
    }
    connectWithPoints(folders, figures);
    firstRead(folders.many, folders.manyCount, &figures->open, &figures->firstReadMs, folders);
    firstRead(folders.fewer, folders.fewerCount, &figures->openFewer, &figures->fewerFirstReadMs, folders);
}

// The restore-point memory in use. Each figure comes from a program of its
// own (this one, started again with --restore-point-memory): in one
// process, memory that earlier scenarios freed would be handed out again
// and hide what the points take, and the program as a user starts it has
// none of that.

struct MemoryReading
{
    qint64 resident = 0;
    qint64 heap = 0;
};

// The stages a measuring program reports, in order.
const char *const MemoryStages[] = {"connect", "openings", "creates"};

// What the program started for it does: connected with count points in
// folder (the list complete), the backup page opened and left openings
// times, then opened once more and creates points created on it, each
// until the list is complete. After each of the three it prints
//     MEMORY<TAB>stage<TAB>resident bytes<TAB>heap bytes
int measureMemoryInUse(const QString &folder, int count, int openings, int creates)
{
    Session session;
    session.setStoragePath(folder);
    Outcome outcome;
    if (!session.loadUnrecorded(&outcome)) {
        std::fprintf(stderr, "restore-point memory: %s\n", qPrintable(outcome.error));
        return 1;
    }
    const auto report = [](const char *stage) {
        tail();
        std::printf("MEMORY\t%s\t%lld\t%lld\n", stage, static_cast<long long>(residentBytes()),
                    static_cast<long long>(heapBytes()));
        std::fflush(stdout);
    };
    RestorePointWidgetV2 *panel = backupPanel(session.device());
    if (!waitFor([&] { return listComplete(panel, count); })) {
        std::fprintf(stderr, "restore-point memory: no list at the connect\n");
        return 1;
    }
    report(MemoryStages[0]);
    StallRecorder recorder;
    double ms = 0;
    for (int i = 0; i < openings; ++i) {
        if (!openBackupStep(session, recorder, count, &ms)) {
            std::fprintf(stderr, "restore-point memory: no list at opening %d\n", i + 1);
            return 1;
        }
        goHome(session);
    }
    report(MemoryStages[1]);
    if (!openBackupStep(session, recorder, count, &ms)) {
        std::fprintf(stderr, "restore-point memory: no list to create points on\n");
        return 1;
    }
    for (int i = 1; i <= creates; ++i) {
        button(panel, "pb_createRestorePoint")->click();
        if (!waitFor([&] { return listComplete(panel, count + i); })) {
            std::fprintf(stderr, "restore-point memory: point %d was not created\n", i);
            return 1;
        }
    }
    goHome(session);
    report(MemoryStages[2]);
    return 0;
}

// Starts the measuring program for folder with count points; the readings
// of its stages by name, none when it failed. The points it created are
// removed afterwards.
QMap<QString, MemoryReading> memoryInUse(const QString &folder, int count, const Options &options)
{
    QMap<QString, MemoryReading> readings;
    const QStringList before = QDir(folder).entryList({QStringLiteral("*.rsp")}, QDir::Files);
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--restore-point-memory"), folder, QString::number(count),
                   QString::number(options.openings), QString::number(options.creates)});
    const bool ended = program.waitForFinished(StepTimeoutMs * 10);
    if (!ended)
        program.kill();
    program.waitForFinished();
    QStringList created = QDir(folder).entryList({QStringLiteral("*.rsp")}, QDir::Files);
    for (const QString &name : before)
        created.removeOne(name);
    for (const QString &name : created)
        QFile::remove(QDir(folder).filePath(name));
    if (!ended || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        return {};
    for (const QByteArray &line : program.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 4 && fields.at(0) == "MEMORY")
            readings.insert(QString::fromLatin1(fields.at(1)), {fields.at(2).toLongLong(), fields.at(3).toLongLong()});
    }
    return readings;
}

// The memory in use a point, in bytes, over the runs.
struct MemoryFigures
{
    int count = 0;
    std::vector<double> residentPerPoint;
    std::vector<double> heapPerPoint;
    bool ok = true;
};

// One run: the program with an empty folder, then with each count; each
// count's figure is its resident set after the creates against the empty
// folder's, per point. Every stage is printed as it compares.
void measureMemory(const PointFolders &folders, const Options &options, std::vector<MemoryFigures> *figures)
{
    const QMap<QString, MemoryReading> none = memoryInUse(folders.empty, 0, options);
    for (MemoryFigures &figure : *figures) {
        const QString folder = figure.count == folders.manyCount ? folders.many : folders.most;
        const QMap<QString, MemoryReading> some = none.isEmpty() ? none : memoryInUse(folder, figure.count, options);
        if (some.size() != int(std::size(MemoryStages)) || none.size() != int(std::size(MemoryStages))) {
            figure.ok = false;
            continue;
        }
        for (const char *stage : MemoryStages) {
            const MemoryReading with = some.value(QLatin1String(stage));
            const MemoryReading without = none.value(QLatin1String(stage));
            std::printf("restore-point memory in use, %s points, after the %s: %.2f kB a point "
                        "(resident set %.1f MB against %.1f MB; heap %.2f kB a point)\n",
                        qPrintable(QLocale(QLocale::English).toString(figure.count)), stage,
                        double(with.resident - without.resident) / figure.count / 1024, with.resident / 1e6,
                        without.resident / 1e6, double(with.heap - without.heap) / figure.count / 1024);
        }
        const MemoryReading with = some.value(QLatin1String(MemoryStages[2]));
        const MemoryReading without = none.value(QLatin1String(MemoryStages[2]));
        figure.residentPerPoint.push_back(double(with.resident - without.resident) / figure.count);
        figure.heapPerPoint.push_back(double(with.heap - without.heap) / figure.count);
    }
    std::fflush(stdout);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// "10,000"
QString points(int count)
{
    return QLocale(QLocale::English).toString(count);
}

bool reportList(const QString &measure, const std::vector<double> &ms, double goalMs, const QString &more,
                bool smoke)
{
    if (ms.empty()) {
        std::printf("%s: FAILED: no list\n", qPrintable(measure));
        return false;
    }
    const double figure = median(ms);
    std::printf("RESULT\t%s\t%.2f s (%s)\t<= %g s\t%s\n", qPrintable(measure), figure / 1000, qPrintable(more),
                goalMs / 1000, smoke ? "-" : (figure <= goalMs ? "yes" : "no"));
    return true;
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
        options.manyPoints = 20;
        options.fewerPoints = 10;
        options.mostPoints = 40;
        options.openings = 2;
        options.creates = 2;
    } else if (argc > 1 && QByteArray(argv[1]) != "--restore-point-memory") {
        options.runs = qMax(1, QByteArray(argv[1]).toInt());
        if (argc > 2)
            options.manyPoints = qBound(1, QByteArray(argv[2]).toInt(), 1000000);
        if (argc > 3)
            options.fewerPoints = qBound(1, QByteArray(argv[3]).toInt(), 1000000);
        if (argc > 4)
            options.mostPoints = qBound(1, QByteArray(argv[4]).toInt(), 1000000);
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

    // A program started to measure the restore-point memory in use.
    if (argc > 5 && QByteArray(argv[1]) == "--restore-point-memory")
        return measureMemoryInUse(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(),
                                  QByteArray(argv[4]).toInt(), QByteArray(argv[5]).toInt());

    PointFolders folders;
    if (!folders.write(options)) {
        std::fprintf(stderr, "the restore points could not be written\n");
        return 1;
    }

    Outcome connect, load, preset, firmware, signOnOutcome, eject, pulled;
    PointFigures pointFigures;
    std::vector<MemoryFigures> memoryFigures(2);
    memoryFigures[0].count = folders.manyCount;
    memoryFigures[1].count = folders.mostCount;
    for (int run = 1; run <= options.runs; ++run) {
        std::printf("run %d of %d\n", run, options.runs);
        std::fflush(stdout);
        connectAndUse(options, &connect, &load, &preset, &eject);
        flash(options, &firmware);
        signOn(&signOnOutcome);
        pullLine(&pulled);
        folders.measureFloors(3);
        restorePoints(folders, &pointFigures);
        measureMemory(folders, options, &memoryFigures);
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

    const QString many = points(folders.manyCount);
    const QString fewer = points(folders.fewerCount);
    const std::pair<QString, const Outcome *> pointScenarios[] = {
        {QStringLiteral("connect with %1 restore points").arg(many), &pointFigures.connect},
        {QStringLiteral("opening the backup page with %1 restore points").arg(many), &pointFigures.open},
        {QStringLiteral("creating a restore point among %1").arg(many), &pointFigures.create},
        {QStringLiteral("deleting a restore point among %1").arg(many), &pointFigures.remove},
        {QStringLiteral("importing a restore point among %1").arg(many), &pointFigures.import},
        {QStringLiteral("opening the backup page with %1 restore points").arg(fewer), &pointFigures.openFewer},
    };
    for (const auto &scenario : pointScenarios) {
        report(scenario.first.toUtf8().constData(), *scenario.second, options.smoke);
        ok = ok && scenario.second->ok;
    }
    // Not the program's: the toolkit's own dialog tearing down its list of
    // the folder it showed.
    if (pointFigures.importDialog.ok)
        std::printf("RESULT\tGUI stall: the toolkit's file dialog closing on %s restore points\t%.1f ms\t-\t-\n",
                    qPrintable(many), pointFigures.importDialog.worstMs);
    ok = reportList(QStringLiteral("Backup page, %1 restore points: list complete after opening").arg(many),
               pointFigures.firstReadMs, 1000,
               QStringLiteral("first read; %1 s when read at connect; read-and-hash floor %2 s")
                   .arg(median(pointFigures.openMs) / 1000, 0, 'f', 2)
                   .arg(folders.manyFloorMs / 1000, 0, 'f', 2),
               options.smoke)
         && ok;
    ok = reportList(QStringLiteral("Backup page, %1 restore points: list complete after opening").arg(fewer),
               pointFigures.fewerFirstReadMs, 200,
               QStringLiteral("first read; read-and-hash floor %1 s").arg(folders.fewerFloorMs / 1000, 0, 'f', 3),
               options.smoke)
         && ok;
    for (const MemoryFigures &figure : memoryFigures) {
        const QString measure = QStringLiteral("Restore-point memory in use, %1 points, after %2 openings of the "
                                               "backup page and %3 creates (resident set over an empty folder's)")
                                    .arg(points(figure.count))
                                    .arg(options.openings)
                                    .arg(options.creates);
        if (!figure.ok || figure.residentPerPoint.empty()) {
            std::printf("%s: FAILED: no measurement\n", qPrintable(measure));
            ok = false;
            continue;
        }
        const auto [least, most] =
            std::minmax_element(figure.residentPerPoint.cbegin(), figure.residentPerPoint.cend());
        const double kilobytes = median(figure.residentPerPoint) / 1024;
        std::printf("RESULT\t%s\t%.2f kB a point (%.2f to %.2f kB; heap %.2f kB)\t<= 2 kB a point\t%s\n",
                    qPrintable(measure), kilobytes, *least / 1024, *most / 1024, median(figure.heapPerPoint) / 1024,
                    options.smoke ? "-" : (kilobytes <= 2 ? "yes" : "no"));
    }
    return ok ? 0 : 1;
}
