/*
 * Sends queued transmissions over one serial line, one at a time, driven by the event loop.
 * workQueue() writes the next entry and starts the answer timer; readyRead() collects bytes until
 * the validator accepts them, and timeout() ends a wait that brought nothing acceptable. In both
 * cases finishCurrent() clears the state of the request before success() or failure() goes out,
 * and postWorkQueue() schedules the next entry. Entries may be destroyed by others at any moment,
 * so they are held by guarded pointers. A separate periodic timer samples the status lines and
 * turns steady changes of the ring indicator into connect and disconnect signals.
 */
#include <TQCom/comport.h>

#include <TQCom/datatransmission.h>
#include <TQCom/datavalidator.h>

#include <QTimer>
#include <QTimerEvent>

#include <utility>

namespace {

const QString SendFailed = QStringLiteral("send data failed");
const QString TimedOut = QStringLiteral("timeout");

constexpr int StatusLineIntervalMs = 100;
constexpr int BlinkOffMs = 250;
constexpr int BlinkBackMs = 500;

QSerialPort::DataBits dataBitsOf(ComPort::DataBits bits)
{
    switch (bits) {
    case ComPort::Data5:
        return QSerialPort::Data5;
    case ComPort::Data6:
        return QSerialPort::Data6;
    case ComPort::Data7:
        return QSerialPort::Data7;
    default:
        return QSerialPort::Data8;
    }
}

// The cast needs both enums to use the same numbers for these values; anything else becomes no
// parity.
QSerialPort::Parity parityOf(ComPort::Parity parity)
{
    switch (parity) {
    case ComPort::EvenParity:
    case ComPort::OddParity:
    case ComPort::SpaceParity:
    case ComPort::MarkParity:
        return QSerialPort::Parity(parity);
    default:
        return QSerialPort::NoParity;
    }
}

QSerialPort::StopBits stopBitsOf(ComPort::StopBits stopBits)
{
    switch (stopBits) {
    case ComPort::TwoStop:
    case ComPort::OneAndHalfStop:
        return QSerialPort::StopBits(stopBits);
    default:
        return QSerialPort::OneStop;
    }
}

QSerialPort::FlowControl flowControlOf(ComPort::FlowControl flowControl)
{
    switch (flowControl) {
    case ComPort::HardwareControl:
    case ComPort::SoftwareControl:
        return QSerialPort::FlowControl(flowControl);
    default:
        return QSerialPort::NoFlowControl;
    }
}

} // namespace

ComPort::ComPort(const QString &name, BaudRate baudRate, DataBits dataBits, Parity parity, StopBits stopBits,
                 FlowControl flowControl, bool openNow, QObject *parent)
    : SerialPort(parent)
    , m_baudRate(baudRate)
    , m_dataBits(dataBits)
    , m_parity(parity)
    , m_stopBits(stopBits)
    , m_flowControl(flowControl)
    , m_serial(new QSerialPort(name, this))
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // Bytes that come while nothing is in progress wait in the port's
    // buffer until the next write discards them; the buffer is bounded so
    // that a chattering line cannot fill the memory meanwhile.
    m_serial->setReadBufferSize(max_receiveSize + 1);
    connect(m_serial, &QSerialPort::readyRead, this, &ComPort::readyRead);
    connect(m_timer, &QTimer::timeout, this, &ComPort::timeout);
    if (openNow)
        open();
}

ComPort::ComPort(const QString &name, bool openNow, QObject *parent)
    : ComPort(name, Baud115200, Data8, NoParity, OneStop, NoFlowControl, openNow, parent)
{
}

ComPort::~ComPort()
{
    close();
}

QString ComPort::name() const
{
    return m_serial->portName();
}

bool ComPort::isOpen() const
{
    return m_serial->isOpen();
}

bool ComPort::open()
{
    // False also means that the port was open already, so it does not by itself say that the line
    // is unusable.
    if (m_serial->isOpen())
        return false;
    if (!m_serial->open(QIODevice::ReadWrite))
        return false;
    const bool configured = m_serial->setBaudRate(m_baudRate, QSerialPort::AllDirections)
        && m_serial->setDataBits(dataBitsOf(m_dataBits)) && m_serial->setParity(parityOf(m_parity))
        && m_serial->setStopBits(stopBitsOf(m_stopBits)) && m_serial->setFlowControl(flowControlOf(m_flowControl));
    if (!configured) {
        // A line in the wrong mode would garble every transmission.
        m_serial->close();
        return false;
    }
    // The present state is the baseline: a device attached before opening causes no
    // deviceConnected(), and isDeviceConnected() has to be asked for it.
    m_lastRead = statusLines();
    m_lastReported = m_lastRead;
    m_stableCount = 0;
    m_statusTimer = startTimer(StatusLineIntervalMs, Qt::CoarseTimer);
    // Entries queued while the port was closed were left alone by workQueue(), so they are started
    // from here.
    postWorkQueue();
    return true;
}

void ComPort::close()
{
    m_timer->stop();
    if (m_statusTimer) {
        killTimer(m_statusTimer);
        m_statusTimer = 0;
    }
    // The entry in progress ends without success() or failure(), and it is not among those deleted
    // below.
    finishCurrent();
    if (m_serial->isOpen())
        m_serial->close();
    // Deleting one may delete others it owns: their guards go null.
    const QList<QPointer<DataTransmission>> queued = std::exchange(m_queue, {});
    // m_queue is already empty, so transmissionDestroyed(), called during these deletions, cannot
    // change the list being walked.
    for (const QPointer<DataTransmission> &transmission : queued)
        delete transmission.data();
}

quint16 ComPort::queueTransmission(DataTransmission *transmission)
{
    if (!transmission)
        return 0;
    const quint16 id = queueId();
    transmission->setQueueId(id);
    connect(transmission, &QObject::destroyed, this, &ComPort::transmissionDestroyed);
    m_queue.append(transmission);
    postWorkQueue();
    return id;
}

void ComPort::queueTransmissions(const QList<DataTransmission *> &transmissions)
{
    for (DataTransmission *transmission : transmissions) {
        if (!transmission)
            continue;
        transmission->setQueueId(queueId());
        connect(transmission, &QObject::destroyed, this, &ComPort::transmissionDestroyed);
        m_queue.append(transmission);
    }
    // One call is enough for the whole list, because the end of each request posts the next.
    postWorkQueue();
}

// Gives the latest sample, not the debounced state, so it can run ahead of the connect and
// disconnect signals.
bool ComPort::isDeviceConnected() const
{
    return m_lastRead.testFlag(QSerialPort::RingIndicatorSignal);
}

// Power and the red lamp share RTS, and low means on: powerOn() and redLedOn() have the same
// effect.
void ComPort::powerOn()
{
    setRequestToSend(false);
}

void ComPort::powerOff()
{
    setRequestToSend(true);
}

void ComPort::redLedOn()
{
    setRequestToSend(false);
}

void ComPort::redLedOff()
{
    setRequestToSend(true);
}

void ComPort::greenLedOn()
{
    // Some adapters move RTS with DTR; the red lamp and the power stay.
    const bool rts = requestToSend();
    setDataTerminalReady(true);
    setRequestToSend(rts);
}

void ComPort::greenLedOff()
{
    const bool rts = requestToSend();
    setDataTerminalReady(false);
    setRequestToSend(rts);
}

// Shows green alone, after 250 ms red alone, and at 500 ms puts back the lamps found at the start.
// Red is read inverted because its lamp is lit while RTS is low.
void ComPort::blinkLed()
{
    const bool green = dataTerminalReady();
    const bool red = !requestToSend();
    // DTR is set before RTS, so that an adapter that moves both together still ends with the
    // wanted RTS.
    setDataTerminalReady(true);
    setRequestToSend(true);
    QTimer::singleShot(BlinkOffMs, this, [this] {
        greenLedOff();
        redLedOn();
    });
    QTimer::singleShot(BlinkBackMs, this, [this, green, red] {
        if (green)
            greenLedOn();
        else
            greenLedOff();
        if (red)
            redLedOn();
        else
            redLedOff();
    });
}

// Goes through the event loop rather than calling directly, so a caller in this thread has its
// queue id before any signal about that entry, and receivers of a signal never run inside the
// start of the next request.
void ComPort::postWorkQueue()
{
    QMetaObject::invokeMethod(this, "workQueue", Qt::QueuedConnection);
}

// Returns the entry, or null if it was destroyed meanwhile. It does not touch m_timer: callers
// stop it first, or an old timeout could hit the next request.
DataTransmission *ComPort::finishCurrent()
{
    DataTransmission *transmission = m_current.data();
    m_current.clear();
    m_busy = false;
    m_buffer.clear();
    return transmission;
}

void ComPort::failCurrent(const QString &error)
{
    m_timer->stop();
    // The port is done with it before anyone hears of it: a receiver may
    // queue, close or delete the transmission.
    DataTransmission *transmission = finishCurrent();
    postWorkQueue();
    if (transmission)
        emit failure(transmission, error);
}

void ComPort::transmissionDestroyed(QObject *object)
{
    Q_UNUSED(object)
    // The guard of the destroyed one already reads null.
    m_queue.removeAll(QPointer<DataTransmission>());
    // m_busy tells a destroyed entry in progress from an idle port, since m_current is null in
    // both cases.
    if (m_busy && m_current.isNull()) {
        // Its answer no longer has anyone to go to.
        m_timer->stop();
        finishCurrent();
        postWorkQueue();
    }
}

void ComPort::workQueue()
{
    // Surplus posted calls end here or at the empty queue, so posting once too often does no harm.
    if (!isOpen() || m_busy)
        return;
    while (!m_queue.isEmpty() && m_queue.first().isNull())
        m_queue.removeFirst();
    if (m_queue.isEmpty())
        return;

    m_current = m_queue.takeFirst();
    m_busy = true;
    m_buffer.clear();
    // Late bytes of an earlier answer must not be taken for the start of this one.
    m_serial->clear(QSerialPort::AllDirections);
    // Empties what the port had read and lets it read again after its
    // bounded buffer was full.
    m_serial->readAll();
    const QByteArray data = m_current->data();
    if (m_serial->write(data) == data.size()) {
        // write() only buffers the bytes, so the timeout includes the time they need to go out.
        // QTimer takes no negative interval; such a timeout counts as 0.
        m_timer->start(qMax(0, m_current->timeout()));
        return;
    }
    failCurrent(SendFailed);
}

void ComPort::readyRead()
{
    if (!m_busy)
        return;
    // Reading one byte beyond the limit tells an answer of exactly max_receiveSize, which is
    // accepted, from a longer one, which fails. The count stays at least 1, as a larger buffer has
    // ended its request.
    m_buffer.append(m_serial->read(max_receiveSize + 1 - m_buffer.size()));
    if (m_buffer.size() > max_receiveSize) {
        failCurrent(TimedOut);
        return;
    }
    DataValidator *check = validator();
    // The validator sees everything collected so far, each time more arrives. A refusal means
    // waiting on without restarting the timer, so the timeout bounds the whole answer. With no
    // validator the first bytes complete the request.
    if (check && !check->validate(m_current.data(), m_buffer))
        return;
    m_timer->stop();
    // Kept before finishCurrent() empties m_buffer.
    const QByteArray answer = m_buffer;
    DataTransmission *transmission = finishCurrent();
    postWorkQueue();
    emit success(transmission, answer);
}

void ComPort::timeout()
{
    if (m_busy)
        failCurrent(TimedOut);
}

void ComPort::timerEvent(QTimerEvent *event)
{
    if (m_statusTimer == 0 || event->timerId() != m_statusTimer) {
        SerialPort::timerEvent(event);
        return;
    }
    const QSerialPort::PinoutSignals lines = statusLines();
    // A change on any status line restarts the count, not only one of the ring indicator. The new
    // state counts once pinoutCount further samples agree with it, so a shorter flicker is never
    // reported.
    if (lines != m_lastRead) {
        m_lastRead = lines;
        m_stableCount = 0;
    } else if (m_stableCount < pinoutCount) {
        // The count stops at pinoutCount, so a steady line passes the check below at every tick;
        // comparing with m_lastReported keeps the signals from repeating.
        ++m_stableCount;
    }
    if (m_stableCount != pinoutCount)
        return;
    const bool ring = lines.testFlag(QSerialPort::RingIndicatorSignal);
    const bool wasRing = m_lastReported.testFlag(QSerialPort::RingIndicatorSignal);
    m_lastReported = lines;
    if (ring && !wasRing)
        emit deviceConnected();
    else if (!ring && wasRing)
        emit deviceDisconnected();
}

QSerialPort::PinoutSignals ComPort::statusLines()
{
    return m_serial->isOpen() ? m_serial->pinoutSignals() : QSerialPort::NoSignal;
}

// Reads as low while the port is closed, just as the setters do nothing then, so the lamp methods
// need no check of their own.
bool ComPort::dataTerminalReady()
{
    return m_serial->isOpen() && m_serial->isDataTerminalReady();
}

void ComPort::setDataTerminalReady(bool high)
{
    if (m_serial->isOpen())
        m_serial->setDataTerminalReady(high);
}

bool ComPort::requestToSend()
{
    return m_serial->isOpen() && m_serial->isRequestToSend();
}

void ComPort::setRequestToSend(bool high)
{
    if (m_serial->isOpen())
        m_serial->setRequestToSend(high);
}
