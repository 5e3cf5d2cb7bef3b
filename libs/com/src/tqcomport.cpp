#include <TQCom/tqcomport.h>

#include <QDeadlineTimer>
#include <QMetaEnum>
#include <QMutex>
#include <QMutexLocker>
#include <QSerialPort>
#include <QSerialPortInfo>

#ifdef Q_OS_UNIX
#include <errno.h>
#include <unistd.h>
#endif

namespace {

const QString NotConnected = QStringLiteral("Not connected");
const QString NoValidAnswer = QStringLiteral("no valid answer received");

constexpr int OpenAttempts = 3;
constexpr int OpenPauseMs = 100;
constexpr int AnswerWaits = 4;
// How often a wait for an answer looks whether its request is still wanted.
constexpr int GoneCheckMs = 50;

QMutex extraPortsLock;
QStringList extraPortList;

} // namespace

TQCOMPort::TQCOMPort(const QString &name, QObject *parent)
    : TQCOMPort(name, default_echoTimeout, parent)
{
}

TQCOMPort::TQCOMPort(const QString &name, int echoTimeout, QObject *parent)
    : TQSerialPort(COMPortType, echoTimeout, parent)
    , m_name(name)
{
}

TQCOMPort::~TQCOMPort()
{
    // serveQueue() reads m_name; end the thread while it still exists.
    stop();
}

QString TQCOMPort::name() const
{
    return m_name;
}

bool TQCOMPort::isListed(const QString &portName, const QString &description)
{
    if (description.contains(QLatin1String("bluetooth"), Qt::CaseInsensitive))
        return false;
    return !portName.startsWith(QLatin1String("rfcomm"));
}

QStringList TQCOMPort::availablePorts()
{
    QStringList names;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        if (isListed(info.portName(), info.description()))
            names.append(info.portName());
    }
    return names + extraPorts();
}

void TQCOMPort::setExtraPorts(const QStringList &ports)
{
    QMutexLocker locker(&extraPortsLock);
    extraPortList = ports;
}

QStringList TQCOMPort::extraPorts()
{
    QMutexLocker locker(&extraPortsLock);
    return extraPortList;
}

int TQCOMPort::attemptDeadline(int timeout, int echoTimeout, int pause)
{
    const qint64 wait = qMax(timeout, 0);
    const qint64 total = wait + qMax(pause, 0) + qMax(echoTimeout, 0) + AnswerWaits * wait;
    return int(qMin<qint64>(total, std::numeric_limits<int>::max()));
}

QByteArray TQCOMPort::takeBuffered(QSerialPort &serial)
{
    // What the port has read from the line so far, all of it, as readAll()
    // gives it; but readAll() makes room for a whole read chunk of the port
    // (32 KiB) first and grows again after each piece, which costs more
    // than the few bytes of an answer are worth.
    const qint64 available = serial.bytesAvailable();
    return available > 0 ? serial.read(available) : QByteArray();
}

// The port's own write and read first wait on the line with poll(2), one
// call more for every write and every piece; the line mostly takes a
// request at once and holds the answer when the pause is over. So both go
// to the descriptor first, and only what it does not do at once (a full
// line, nothing yet to read, an error) takes the port's way, which waits
// and reports errors as it always does.
bool TQCOMPort::writeAll(QSerialPort &serial, const QByteArray &data, int timeout)
{
    qint64 written = 0;
#ifdef Q_OS_UNIX
    const int descriptor = int(serial.handle());
    if (descriptor >= 0 && serial.bytesToWrite() == 0) {
        ssize_t count;
        do {
            count = ::write(descriptor, data.constData(), size_t(data.size()));
        } while (count < 0 && errno == EINTR);
        written = qMax<qint64>(count, 0);
        if (written == data.size())
            return true;
    }
#endif
    const QByteArray rest = data.mid(int(written));
    return serial.write(rest) == rest.size() && serial.waitForBytesWritten(timeout);
}

QByteArray TQCOMPort::readWaiting(QSerialPort &serial)
{
#ifdef Q_OS_UNIX
    const int descriptor = int(serial.handle());
    if (descriptor < 0)
        return QByteArray();
    char bytes[4096];
    ssize_t count;
    do {
        count = ::read(descriptor, bytes, sizeof bytes);
    } while (count < 0 && errno == EINTR);
    if (count > 0)
        return QByteArray(bytes, int(count));
#else
    Q_UNUSED(serial)
#endif
    return QByteArray();
}

bool TQCOMPort::lineLost(QSerialPort &serial)
{
    if (serial.error() != QSerialPort::ResourceError)
        return false;
    // The adapter is gone; the next request opens the line anew.
    serial.close();
    serial.clearError();
    return true;
}

bool TQCOMPort::openLine(QSerialPort &serial)
{
    QString reason;
    QSerialPort::SerialPortError error = QSerialPort::NoError;
    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        if (stopRequested())
            return false;
        serial.clearError();
        if (serial.open(QIODevice::ReadWrite) && serial.setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections)
            && serial.setDataBits(QSerialPort::Data8) && serial.setParity(QSerialPort::NoParity)
            && serial.setStopBits(QSerialPort::OneStop) && serial.setFlowControl(QSerialPort::NoFlowControl)) {
            setOpenFailure(QString());
            return true;
        }
        // Read before close(), which may set an error of its own. On Unix
        // the text is the system's own for errno (strerror), on Windows the
        // system's message for the error code; Qt words only what it checks
        // itself (the lock file).
        error = serial.error();
        reason = serial.errorString().trimmed();
        if (reason.isEmpty())
            reason = QStringLiteral("error %1").arg(int(error));
        if (serial.isOpen())
            serial.close();
        QThread::msleep(OpenPauseMs);
    }
    // Every request on a closed line tries again; the log gets the line once
    // for as long as the port keeps failing for the same reason.
    if (setOpenFailure(reason)) {
        const char *kind = QMetaEnum::fromType<QSerialPort::SerialPortError>().valueToKey(error);
        qWarning("The port %s could not be opened: %s (%s)", qUtf8Printable(m_name), qUtf8Printable(reason),
                 kind ? kind : "UnknownError");
    }
    return false;
}

void TQCOMPort::serveQueue()
{
    QSerialPort serial;
    serial.setPortName(m_name);
    if (stopRequested())
        return;

    for (;;) {
        // Opened outside the queue lock: a dead port must not hold up the
        // GUI thread queuing its next request.
        if (!serial.isOpen() && hasQueuedWork())
            openLine(serial);
        const Request request = takeRequest();
        if (request.entry) {
            if (!serial.isOpen()) {
                finishRequest(request, QByteArray(), NotConnected);
            } else if (request.data.isEmpty()) {
                releaseRequest(request);
            } else {
                QByteArray answer;
                const bool accepted = serve(serial, request, &answer);
                finishRequest(request, answer, accepted ? QString() : NoValidAnswer);
            }
        }
        if (stopRequested())
            break;
        waitForWork();
        if (stopRequested())
            break;
    }
}

bool TQCOMPort::waitForBytes(QSerialPort &serial, int milliseconds)
{
    const QDeadlineTimer until(qMax(milliseconds, 0));
    for (;;) {
        const int slice = int(qMin<qint64>(until.remainingTime(), GoneCheckMs));
        if (slice > 0 && serial.waitForReadyRead(slice))
            return true;
        // Any error but the wait's own time-out ends the wait at once, as
        // one wait of the whole time would.
        const QSerialPort::SerialPortError error = serial.error();
        if ((error != QSerialPort::TimeoutError && error != QSerialPort::NoError) || until.hasExpired()
            || requestGone())
            return false;
    }
}

bool TQCOMPort::serve(QSerialPort &serial, const Request &request, QByteArray *answer)
{
    const int echoWait = echoTimeout();
    int remaining = request.retries;
    do {
        // A request its requester let go is not tried again: the device that
        // sent it has left the line (its window closed), and another may be
        // about to use it.
        if (!serial.isOpen() || requestGone())
            return false;
        const QDeadlineTimer deadline(attemptDeadline(request.timeout, echoWait, request.pause));
        QByteArray buffer;
        serial.clear(QSerialPort::AllDirections);
        takeBuffered(serial);

        bool attemptOver = false;
        if (!writeAll(serial, request.data, qMax(request.timeout, 0))) {
            if (lineLost(serial))
                return false;
            attemptOver = true;
        }
        if (!attemptOver)
            QThread::msleep(ulong(qMax(request.pause, 0)));

        bool echoPending = echoWait > 0;
        bool firstRead = true;
        while (!attemptOver) {
            int wait = (firstRead && echoWait > 0) ? echoWait : request.timeout;
            firstRead = false;
            wait = int(qMin<qint64>(qMax(wait, 0), deadline.remainingTime()));
            QByteArray piece = takeBuffered(serial);
            if (piece.isEmpty() && wait > 0)
                piece = readWaiting(serial);
            if (piece.isEmpty()) {
                if (wait <= 0 || !waitForBytes(serial, wait)) {
                    if (lineLost(serial))
                        return false;
                    break;
                }
                piece = takeBuffered(serial);
            }
            buffer.append(piece);
            if (buffer.size() > max_answerSize)
                break;

            if (echoPending) {
                if (buffer.size() < request.data.size())
                    continue;
                if (!buffer.startsWith(request.data)) {
                    // Not our bytes coming back: this attempt cannot be trusted.
                    --remaining;
                    continue;
                }
                buffer.remove(0, request.data.size());
                echoPending = false;
            }

            bool gone = false;
            if (validateRequest(request, buffer, &gone)) {
                *answer = buffer;
                return true;
            }
            if (gone)
                return false;
            if (deadline.hasExpired())
                break;
        }
        --remaining;
    } while (remaining > 0);
    return false;
}
