/*
 * Plays a serial device on a pseudo-terminal whose slave is reachable through a link in a
 * temporary directory. One thread loops in run(): it writes what is due, sleeps until the next due
 * moment, and on input lets readLine() echo the bytes, cut them into frames and ask the handler
 * for a reply, which answer() and schedule() queue with its timing. Tests change settings from
 * their own thread under the shared lock, and a byte in a pipe then wakes the loop so that it
 * works out its sleep anew. Handlers run with the lock released.
 */
#include "simulateddevice.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {

// Monotonic, so setting the system clock neither delays nor hurries queued bytes. The due times in
// this file are on this scale.
qint64 nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Bytes without a header byte in them, so the stream never forms a frame.
constexpr char StreamByte = 0x55;
// Frames the port sends are short; a line without closing headers is not.
constexpr int MaxPending = 64 * 1024;

// One entry of the output queue. The queue is in line order and writeDue() looks only at its
// front, so an entry that is not yet due holds back those behind it.
struct Outgoing
{
    qint64 dueNs;
    QByteArray bytes;
    // For an adapter's piece that may still grow: the moment its latency
    // runs out; 0 for bytes that go out as they are.
    qint64 closesNs = 0;
};

} // namespace

class SimulatedDevicePrivate
{
public:
    // Guards the state shared with the device's thread. It is not recursive, so code that runs
    // under it must not call a function that takes it again.
    mutable std::mutex lock;
    mutable std::condition_variable arrived;
    int master = -1;
    int slave = -1;
    int wakeRead = -1;
    int wakeWrite = -1;
    QTemporaryDir dir;
    QString link;

    SimulatedDevice::Handler handler;
    SimulatedDevice::RawHandler rawHandler;
    SimulatedDevice::IdleHandler idleHandler;
    qint64 idlePauseNs = 0;
    qint64 lastReceivedNs = 0;
    // The pause after the last bytes was reported already.
    bool idleReported = true;
    bool echo = true;
    bool corruptEcho = false;
    int answerDelayMs = 0;
    int pieces = 1;
    int pieceGapMs = 0;
    QByteArray stray;
    // Time one byte takes on the line; 0 sends each block whole, without byte timing.
    qint64 byteNs = 0;
    int adapterPiece = 0;
    qint64 adapterLatencyNs = 0;
    bool endless = false;
    bool streaming = false;
    qint64 nextStreamNs = 0;
    QByteArray streamBlock;
    qint64 streamIntervalNs = 1000000;
    bool hangUpOnRequest = false;

    std::deque<Outgoing> out;
    // When the last scheduled byte has left the line; schedule() starts nothing before it.
    qint64 lineFreeNs = 0;
    // Bytes read but not yet consumed by the frame reader, the raw handler or the idle handler.
    QByteArray pending;
    QList<SYSPacket> requests;
    QByteArray received;

    bool quit = false;
    std::thread thread;

    bool openPty();
    void closePty();
    void wake();
    // Applies a setting under the lock and lets the thread see it at once.
    template <typename Change>
    void change(Change &&apply)
    {
        {
            std::lock_guard<std::mutex> locker(lock);
            apply();
        }
        // The lock is free again by now, so the woken thread need not wait for it.
        wake();
    }
    void schedule(const QByteArray &bytes, qint64 notBeforeNs);
    // One byte off the wire at arrivalNs into the adapter's current piece.
    void gather(char byte, qint64 arrivalNs);
    void run();
    void readLine();
    void checkIdle(qint64 now);
    // Sends reply (after the stray bytes, delay and pieces set); called
    // with the lock held.
    void answer(QByteArray reply);
    void writeDue(qint64 now);
};

// Sets master and slave only once every step has succeeded; each failure closes both descriptors
// itself and leaves the members as they were.
bool SimulatedDevicePrivate::openPty()
{
    int m = -1;
    int s = -1;
    if (openpty(&m, &s, nullptr, nullptr, nullptr) != 0)
        return false;
    // Raw from the start: no echo or line editing by the pty itself before
    // the port has set its own mode.
    termios mode;
    if (tcgetattr(s, &mode) == 0) {
        cfmakeraw(&mode);
        tcsetattr(s, TCSANOW, &mode);
    }
    // Writes to the master happen with the lock held. A blocking one would stop the thread and
    // every setter while the port does not read.
    fcntl(m, F_SETFL, fcntl(m, F_GETFL) | O_NONBLOCK);
    fcntl(m, F_SETFD, FD_CLOEXEC);
    fcntl(s, F_SETFD, FD_CLOEXEC);
    char name[256] = {};
    if (ttyname_r(s, name, sizeof name) != 0) {
        ::close(m);
        ::close(s);
        return false;
    }
    // A link cannot be made over an existing name, so one from an earlier pty goes first.
    QFile::remove(link);
    if (!QFile::link(QString::fromLocal8Bit(name), link)) {
        ::close(m);
        ::close(s);
        return false;
    }
    // The device keeps the slave open too, so the master never sees a
    // hangup while the port has the line closed.
    master = m;
    slave = s;
    return true;
}

void SimulatedDevicePrivate::closePty()
{
    // The adapter vanishes with its device node, as an unplugged USB
    // adapter does. A link left behind would point at a pty number the
    // system hands to the next pty opened anywhere, and a port that tries
    // to open the line again would write into another test's device.
    if (master >= 0 || slave >= 0)
        QFile::remove(link);
    if (master >= 0)
        ::close(master);
    if (slave >= 0)
        ::close(slave);
    master = -1;
    slave = -1;
    // Bytes meant for the old line must not come out of a reopened one.
    out.clear();
    streaming = false;
}

void SimulatedDevicePrivate::wake()
{
    const char c = 1;
    // Only an interrupted write is repeated. When the pipe is full the write fails too, but the
    // bytes already in it wake the thread just as well.
    while (::write(wakeWrite, &c, 1) < 0 && errno == EINTR) {
    }
}

void SimulatedDevicePrivate::schedule(const QByteArray &bytes, qint64 notBeforeNs)
{
    // One line: what is scheduled later goes out after what is already queued.
    qint64 start = std::max(notBeforeNs, lineFreeNs);
    // The adapter sees each byte when it has fully arrived, so every byte is timed singly here
    // even if byteNs is 0.
    if (adapterPiece > 0) {
        for (const char c : bytes) {
            start += byteNs;
            gather(c, start);
        }
        lineFreeNs = start;
        return;
    }
    if (byteNs <= 0) {
        out.push_back({start, bytes});
        lineFreeNs = start;
        return;
    }
    // A byte is due at the end of its own time: at 1042 us per byte, three bytes starting at t go
    // out at t + 1042, t + 2084 and t + 3126 us.
    for (const char c : bytes) {
        start += byteNs;
        out.push_back({start, QByteArray(1, c)});
    }
    lineFreeNs = start;
}

// Example with pieces of 3 bytes and 16 ms latency: bytes arriving at 1, 2 and 3 ms share a piece
// that would close at 17 ms, but the third fills it, so it is due at 3 ms. With only two bytes it
// goes out at 17 ms, and a byte arriving later than that opens a new piece.
void SimulatedDevicePrivate::gather(char byte, qint64 arrivalNs)
{
    // A piece not yet handed on takes the byte while its latency lasts; a
    // full one goes out with the byte that filled it.
    if (!out.empty() && out.back().closesNs > 0 && arrivalNs <= out.back().closesNs) {
        Outgoing &piece = out.back();
        piece.bytes.append(byte);
        if (piece.bytes.size() >= adapterPiece) {
            piece.dueNs = arrivalNs;
            piece.closesNs = 0;
        }
        return;
    }
    Outgoing piece{arrivalNs + adapterLatencyNs, QByteArray(1, byte), arrivalNs + adapterLatencyNs};
    // A piece of one byte is full at once and must not wait for the latency.
    if (adapterPiece <= 1) {
        piece.dueNs = arrivalNs;
        piece.closesNs = 0;
    }
    out.push_back(piece);
}

// Called with the lock held, since it changes the queue that the setters and send() also reach.
void SimulatedDevicePrivate::writeDue(qint64 now)
{
    while (master >= 0 && !out.empty() && out.front().dueNs <= now) {
        Outgoing &item = out.front();
        const ssize_t n = ::write(master, item.bytes.constData(), size_t(item.bytes.size()));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Full: the port is not reading. Try again on the next turn.
            if (errno == EAGAIN)
                return;
            out.clear();
            return;
        }
        // A short write leaves the remainder at the front, still due, so the order of bytes holds.
        item.bytes.remove(0, int(n));
        if (item.bytes.isEmpty())
            out.pop_front();
    }
    // Stream blocks bypass the queue. One that does not fit is not repeated; the next is tried an
    // interval later.
    if (master >= 0 && streaming && endless && now >= nextStreamNs) {
        const ssize_t n = ::write(master, streamBlock.constData(), size_t(streamBlock.size()));
        Q_UNUSED(n)
        nextStreamNs = now + streamIntervalNs;
    }
}

void SimulatedDevicePrivate::readLine()
{
    std::unique_lock<std::mutex> locker(lock);
    if (master < 0)
        return;
    char buffer[4096];
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0)
        return;
    const QByteArray bytes(buffer, int(n));
    const qint64 now = nowNs();
    lastReceivedNs = now;
    idleReported = false;
    received.append(bytes);
    // The echo is queued before any answer to the same bytes, so it comes first on the line. A
    // corrupt echo has the lowest bit flipped in the first byte of each read, not of each frame.
    if (echo) {
        QByteArray back = bytes;
        if (corruptEcho)
            back[0] = char(back.at(0) ^ 0x01);
        schedule(back, now);
    }
    pending.append(bytes);

    QList<SYSPacket> packets;
    QByteArray rawAnswer;
    if (rawHandler) {
        // The copy keeps the handler alive if a setter replaces it during the call. The lock is
        // released so that the handler may itself call the device's functions.
        SimulatedDevice::RawHandler raw = rawHandler;
        QByteArray unconsumed = pending;
        locker.unlock();
        rawAnswer = raw(unconsumed);
        locker.lock();
        pending = unconsumed;
    } else {
        for (;;) {
            QByteArray rest;
            QByteArray before;
            const SYSPacket packet = SYSPacket::fromData(pending, rest, before);
            // Nothing was consumed, so the bytes wait for the next read to complete a frame.
            if (rest.size() == pending.size())
                break;
            // Taken off even when the frame is not valid, so a bad frame gets no answer and does
            // not block those behind it.
            pending = rest;
            if (packet.isValid())
                packets.append(packet);
        }
    }
    if (pending.size() > MaxPending)
        pending.clear();
    if (packets.isEmpty() && rawAnswer.isEmpty())
        return;

    requests.append(packets);
    if (hangUpOnRequest) {
        // The echo still gets out before the line dies.
        hangUpOnRequest = false;
        // With the largest possible time as now, everything queued counts as due, whatever its
        // byte time or latency.
        writeDue(std::numeric_limits<qint64>::max());
        closePty();
        arrived.notify_all();
        return;
    }
    if (endless) {
        streaming = true;
        nextStreamNs = now;
    }
    SimulatedDevice::Handler answer = handler;
    // Waiting tests wake before the handler runs, so a counted request may not have been answered
    // yet.
    arrived.notify_all();

    QByteArray reply = rawAnswer;
    // Several requests from one read give one joined reply, so delay, stray bytes and pieces apply
    // once to the whole.
    if (answer) {
        locker.unlock();
        for (const SYSPacket &packet : qAsConst(packets))
            reply.append(answer(packet));
        locker.lock();
    }
    this->answer(reply);
}

// Reports a pause after bytes that formed no complete request. Nothing is reported when pending is
// empty, and the next read arms it again.
void SimulatedDevicePrivate::checkIdle(qint64 now)
{
    std::unique_lock<std::mutex> locker(lock);
    if (!idleHandler || idleReported || master < 0 || pending.isEmpty()
        || now < lastReceivedNs + idlePauseNs)
        return;
    // Set before the call, so bytes the handler leaves unconsumed do not bring the same pause up
    // again.
    idleReported = true;
    SimulatedDevice::IdleHandler idle = idleHandler;
    QByteArray unconsumed = pending;
    locker.unlock();
    const QByteArray reply = idle(unconsumed);
    locker.lock();
    pending = unconsumed;
    if (!reply.isEmpty() && endless) {
        streaming = true;
        nextStreamNs = now;
    }
    arrived.notify_all();
    answer(reply);
}

void SimulatedDevicePrivate::answer(QByteArray reply)
{
    if (reply.isEmpty() || master < 0)
        return;
    reply.prepend(stray);
    const qint64 due = nowNs() + qint64(answerDelayMs) * 1000000;
    const int count = std::max(1, std::min(pieces, reply.size()));
    // Rounded up so that no byte is left over: 10 bytes in 4 pieces gives a size of 3, sent as 3,
    // 3, 3 and 1. The gap counts from start to start; if a piece is still on the line, schedule()
    // moves the next one back.
    const int size = (reply.size() + count - 1) / count;
    for (int i = 0; i < count; ++i)
        schedule(reply.mid(i * size, size), due + qint64(i) * pieceGapMs * 1000000);
}

void SimulatedDevicePrivate::run()
{
    for (;;) {
        int fd;
        // Stays -1, a wait without end, unless queued bytes, the stream or the idle pause set a
        // nearer moment; the earliest wins.
        qint64 timeoutNs = -1;
        {
            std::lock_guard<std::mutex> locker(lock);
            if (quit)
                return;
            const qint64 now = nowNs();
            writeDue(now);
            fd = master;
            if (!out.empty())
                timeoutNs = std::max<qint64>(0, out.front().dueNs - now);
            if (streaming && endless && fd >= 0) {
                const qint64 untilStream = std::max<qint64>(0, nextStreamNs - now);
                timeoutNs = timeoutNs < 0 ? untilStream : std::min(timeoutNs, untilStream);
            }
            if (idleHandler && !idleReported && fd >= 0 && !pending.isEmpty()) {
                const qint64 untilIdle = std::max<qint64>(0, lastReceivedNs + idlePauseNs - now);
                timeoutNs = timeoutNs < 0 ? untilIdle : std::min(timeoutNs, untilIdle);
            }
        }
        // With the line closed only the pipe is polled, so the thread sleeps until a setter,
        // reopen() or the destructor wakes it.
        pollfd fds[2] = {{wakeRead, POLLIN, 0}, {fd, POLLIN, 0}};
        timespec ts{timeoutNs / 1000000000, long(timeoutNs % 1000000000)};
        // Needs finer steps than the milliseconds of poll(): at 115200 baud a byte lasts about 87
        // us.
        const int ready = ppoll(fds, fd >= 0 ? 2 : 1, timeoutNs < 0 ? nullptr : &ts, nullptr);
        if (ready < 0)
            continue;
        if (fds[0].revents & POLLIN) {
            char drain[64];
            // Empties the non-blocking pipe; a byte left in it would end the next wait at once.
            while (::read(wakeRead, drain, sizeof drain) > 0) {
            }
        }
        if (fd >= 0 && (fds[1].revents & POLLIN))
            readLine();
        checkIdle(nowNs());
    }
}

SimulatedDevice::SimulatedDevice()
    : d(new SimulatedDevicePrivate)
{
    int pipeFds[2];
    if (!d->dir.isValid() || pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    d->wakeRead = pipeFds[0];
    d->wakeWrite = pipeFds[1];
    d->link = d->dir.filePath(QStringLiteral("ttySIM"));
    if (!d->openPty())
        return;
    // Started last, so the thread finds pipe and pty ready. After an earlier failure there is no
    // thread and isOpen() stays false.
    d->thread = std::thread([this] { d->run(); });
}

SimulatedDevice::~SimulatedDevice()
{
    if (d->thread.joinable()) {
        {
            std::lock_guard<std::mutex> locker(d->lock);
            d->quit = true;
        }
        d->wake();
        // The thread uses the descriptors until it ends, so they are closed only after the join.
        d->thread.join();
    }
    d->closePty();
    if (d->wakeRead >= 0)
        ::close(d->wakeRead);
    if (d->wakeWrite >= 0)
        ::close(d->wakeWrite);
}

bool SimulatedDevice::isOpen() const
{
    std::lock_guard<std::mutex> locker(d->lock);
    return d->master >= 0 && d->thread.joinable();
}

QString SimulatedDevice::portName() const
{
    return d->link;
}

void SimulatedDevice::setHandler(Handler handler)
{
    d->change([&] { d->handler = std::move(handler); });
}

void SimulatedDevice::setRawHandler(RawHandler handler)
{
    d->change([&] { d->rawHandler = std::move(handler); });
}

void SimulatedDevice::setIdleHandler(int pauseMilliseconds, IdleHandler handler)
{
    d->change([&] {
        d->idleHandler = std::move(handler);
        d->idlePauseNs = qint64(std::max(0, pauseMilliseconds)) * 1000000;
    });
}

void SimulatedDevice::setEcho(bool on)
{
    d->change([&] { d->echo = on; });
}

void SimulatedDevice::setCorruptEcho(bool on)
{
    d->change([&] { d->corruptEcho = on; });
}

void SimulatedDevice::setAnswerDelay(int milliseconds)
{
    d->change([&] { d->answerDelayMs = std::max(0, milliseconds); });
}

void SimulatedDevice::setPieces(int count, int gapMilliseconds)
{
    d->change([&] {
        d->pieces = std::max(1, count);
        d->pieceGapMs = std::max(0, gapMilliseconds);
    });
}

void SimulatedDevice::setStrayBytes(const QByteArray &bytes)
{
    d->change([&] { d->stray = bytes; });
}

void SimulatedDevice::setBaudRate(int baud)
{
    d->change([&] { d->byteNs = byteTimeUs(baud) * 1000; });
}

void SimulatedDevice::setAdapterPieces(int maxBytes, int latencyUs)
{
    d->change([&] {
        d->adapterPiece = std::max(0, maxBytes);
        d->adapterLatencyNs = qint64(std::max(0, latencyUs)) * 1000;
    });
}

// Switching on only arms the stream: it starts with the next request, or with an idle handler's
// reply. Switching off stops it at once.
void SimulatedDevice::setEndlessStream(bool on, int blockSize, int intervalMs)
{
    d->change([&] {
        d->endless = on;
        d->streamBlock = QByteArray(std::max(1, blockSize), StreamByte);
        d->streamIntervalNs = qint64(std::max(1, intervalMs)) * 1000000;
        if (!on)
            d->streaming = false;
    });
}

void SimulatedDevice::setHangUpOnRequest(bool on)
{
    d->change([&] { d->hangUpOnRequest = on; });
}

// Goes straight to schedule(): byte time and adapter pieces apply, but not the answer delay, stray
// bytes or pieces.
void SimulatedDevice::send(const QByteArray &bytes)
{
    d->change([&] { d->schedule(bytes, nowNs()); });
}

void SimulatedDevice::hangUp()
{
    d->change([&] { d->closePty(); });
}

bool SimulatedDevice::reopen()
{
    bool opened = false;
    d->change([&] {
        d->closePty();
        // Half a frame from the old line must not join the first bytes of the new one. The records
        // of requests and received bytes stay.
        d->pending.clear();
        opened = d->openPty();
    });
    return opened;
}

QList<SYSPacket> SimulatedDevice::requests() const
{
    std::lock_guard<std::mutex> locker(d->lock);
    return d->requests;
}

int SimulatedDevice::requestCount() const
{
    std::lock_guard<std::mutex> locker(d->lock);
    return d->requests.size();
}

QByteArray SimulatedDevice::received() const
{
    std::lock_guard<std::mutex> locker(d->lock);
    return d->received;
}

void SimulatedDevice::clearRecord()
{
    std::lock_guard<std::mutex> locker(d->lock);
    d->requests.clear();
    d->received.clear();
}

// Counts requests since the last clearRecord(), including those already there, and returns false
// if the time runs out first.
bool SimulatedDevice::waitForRequests(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> locker(d->lock);
    return d->arrived.wait_for(locker, std::chrono::milliseconds(timeoutMs),
                               [this, count] { return d->requests.size() >= count; });
}

qint64 SimulatedDevice::byteTimeUs(int baud)
{
    // Ten bit times per byte, rounded to the nearest microsecond: 9600 baud gives 10004800 / 9600
    // = 1042. A baud of 0 or less gives 0, which turns byte timing off.
    return baud > 0 ? (10 * 1000000 + baud / 2) / baud : 0;
}
