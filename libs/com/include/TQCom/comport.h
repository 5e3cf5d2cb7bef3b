#pragma once

#include <TQCom/serialport.h>
#include <TQCom/tqcom_global.h>

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSerialPort>
#include <QString>

class QTimer;

// A serial line served from its owner's thread through events: each queued
// transmission is written after the line's buffers were discarded, and its
// answer is collected until the validator (if any) accepts it or its
// time-out passes. There is one attempt and no echo removal.
//
// The port also watches the modem status lines every 100 ms and reports
// a device attached when the ring indicator line comes on and stays so for
// three further readings, and it drives the lamps and the power of the
// device through the control lines: DTR high is the green lamp on, RTS low
// the red lamp on and the power on (high and low as QSerialPort sets and
// reads them).
//
// The port holds its transmissions through guarded pointers: one that its
// owner destroys leaves the queue, and the one in progress then ends
// without a signal. close() and the destructor delete the transmissions
// still queued, never the one in progress. An answer may grow to
// max_receiveSize bytes; beyond that the transmission fails as on its
// time-out.
class TQCOM_EXPORT ComPort : public SerialPort
{
    Q_OBJECT
public:
    enum BaudRate {
        Baud1200 = 1200,
        Baud2400 = 2400,
        Baud4800 = 4800,
        Baud9600 = 9600,
        Baud19200 = 19200,
        Baud38400 = 38400,
        Baud57600 = 57600,
        Baud115200 = 115200,
        UnknownBaud = -1
    };
    Q_ENUM(BaudRate)
    enum DataBits {
        Data5 = 5,
        Data6 = 6,
        Data7 = 7,
        Data8 = 8,
        UnknownDataBits = -1
    };
    Q_ENUM(DataBits)
    enum Parity {
        NoParity = 0,
        EvenParity = 2,
        OddParity = 3,
        SpaceParity = 4,
        MarkParity = 5,
        UnknownParity = -1
    };
    Q_ENUM(Parity)
    enum StopBits {
        OneStop = 1,
        TwoStop = 2,
        OneAndHalfStop = 3,
        UnknownStopBits = -1
    };
    Q_ENUM(StopBits)
    enum FlowControl {
        NoFlowControl = 0,
        HardwareControl = 1,
        SoftwareControl = 2,
        UnknownFlowControl = -1
    };
    Q_ENUM(FlowControl)

    static constexpr int max_receiveSize = 64 * 1024;

    ComPort(const QString &name, BaudRate baudRate, DataBits dataBits, Parity parity, StopBits stopBits,
            FlowControl flowControl, bool openNow, QObject *parent);
    // 115200 baud, 8 data bits, no parity, one stop bit, no flow control.
    ComPort(const QString &name, bool openNow, QObject *parent);
    ~ComPort() override;

    QString name() const override;
    quint16 queueTransmission(DataTransmission *transmission) override;
    void queueTransmissions(const QList<DataTransmission *> &transmissions) override;
    // Stops the time-out and the status-line watch, forgets the
    // transmission in progress without a signal, closes the line and
    // deletes the transmissions still queued.
    void close() override;
    bool isOpen() const override;
    // False when already open or when the line or one of its settings
    // cannot be set (the line is then closed again).
    bool open() override;

    // The ring indicator in the last status-line reading.
    bool isDeviceConnected() const;

public slots:
    void powerOn();
    void powerOff();
    void redLedOn();
    void redLedOff();
    void greenLedOn();
    void greenLedOff();
    // Green on and red off at once, after 250 ms green off and red on,
    // after 500 ms both lamps as they were.
    void blinkLed();

signals:
    void deviceConnected();
    void deviceDisconnected();

protected slots:
    // Always reached through the event queue.
    void workQueue();
    void readyRead();
    void timeout();

protected:
    void timerEvent(QTimerEvent *event) override;

    // The modem lines. A pseudo-terminal has none, so tests replace these.
    virtual QSerialPort::PinoutSignals statusLines();
    virtual bool dataTerminalReady();
    virtual void setDataTerminalReady(bool high);
    virtual bool requestToSend();
    virtual void setRequestToSend(bool high);

private:
    void postWorkQueue();
    // Forgets the transmission in progress and its answer so far.
    DataTransmission *finishCurrent();
    void transmissionDestroyed(QObject *object);
    void failCurrent(const QString &error);

    static constexpr int pinoutCount = 3;

    BaudRate m_baudRate;
    DataBits m_dataBits;
    Parity m_parity;
    StopBits m_stopBits;
    FlowControl m_flowControl;
    QSerialPort *m_serial;
    int m_statusTimer = 0;
    QSerialPort::PinoutSignals m_lastRead;
    int m_stableCount = 0;
    QSerialPort::PinoutSignals m_lastReported;
    QList<QPointer<DataTransmission>> m_queue;
    QPointer<DataTransmission> m_current;
    // Whether m_current stands for a transmission: the guard reads null
    // once its transmission is destroyed.
    bool m_busy = false;
    QByteArray m_buffer;
    QTimer *m_timer;
};
