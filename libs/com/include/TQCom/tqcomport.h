#pragma once

#include <TQCom/tqcom_global.h>
#include <TQCom/tqserialport.h>

#include <QString>
#include <QStringList>

class QSerialPort;

// The worker of a system serial port: 115200 baud, 8 data bits, no parity,
// one stop bit, no flow control. The line is opened by the first request
// (up to 3 attempts, 100 ms apart, without holding the queue lock) and
// stays open until the thread ends or the line reports a resource error
// (adapter unplugged), after which the next request opens it again. A line
// that cannot be opened keeps the system's reason (openFailure()) and logs
// it as a warning, once for as long as the reason stays the same.
//
// One attempt of a request: discard both directions, write, pause as the
// request says (TQSerialCueEntry::pause, 20 ms unless its family made it a
// slow one), wait for the echo (echo time-out) and then for each further piece (entry
// time-out), strip the echo, and validate after every read. An attempt
// also ends when its overall deadline passes or the answer grows beyond
// max_answerSize. A request whose requester lets it go (requestGone()) is
// given up within 50 ms of a wait and never sent again.
class TQCOM_EXPORT TQCOMPort : public TQSerialPort
{
    Q_OBJECT
public:
    TQCOMPort(const QString &name, QObject *parent);
    TQCOMPort(const QString &name, int echoTimeout, QObject *parent);
    ~TQCOMPort() override;

    QString name() const override;

    // The system's serial ports in the system's order, without Bluetooth
    // links, followed by the extra ports.
    static QStringList availablePorts();
    // Paths that availablePorts() lists after the system's ports: the
    // system does not list pseudo-terminals, which tests and simulators use.
    static void setExtraPorts(const QStringList &ports);
    static QStringList extraPorts();
    // False for a Bluetooth link: a description naming Bluetooth in any
    // letter case, or a Linux rfcomm device.
    static bool isListed(const QString &portName, const QString &description);

    // The longest one attempt may take with these times, whatever the line
    // sends: the write, the pause, the echo wait and four answer waits.
    static int attemptDeadline(int timeout, int echoTimeout, int pause);

protected:
    void serveQueue() override;

private:
    bool openLine(QSerialPort &serial);
    bool serve(QSerialPort &serial, const Request &request, QByteArray *answer);
    // Waits up to milliseconds for bytes; false at once when the line is
    // lost or the request in flight is let go meanwhile.
    bool waitForBytes(QSerialPort &serial, int milliseconds);
    static bool lineLost(QSerialPort &serial);
    static QByteArray takeBuffered(QSerialPort &serial);
    static bool writeAll(QSerialPort &serial, const QByteArray &data, int timeout);
    static QByteArray readWaiting(QSerialPort &serial);

    const QString m_name;
};
