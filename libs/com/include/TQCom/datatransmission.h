#pragma once

#include <TQCom/tqcom_global.h>

#include <QByteArray>
#include <QObject>

// One request of the event-driven port stack (SerialPort, ComPort): the
// bytes to write and the time to wait for their answer. Kind, flag and
// retries are carried for the requester; ComPort makes one attempt only.
// The requester owns it; a port never deletes one that is in progress.
class TQCOM_EXPORT DataTransmission : public QObject
{
    Q_OBJECT
public:
    static int default_retries;
    static int default_timeout;

    DataTransmission(const QByteArray &data, int kind, bool flag, int retries, int timeout, QObject *parent);
    // Kind 0, flag true, default_retries and default_timeout.
    DataTransmission(const QByteArray &data, QObject *parent);
    ~DataTransmission() override;

    QByteArray data() const { return m_data; }
    int kind() const { return m_kind; }
    bool flag() const { return m_flag; }
    int retries() const { return m_retries; }
    // Milliseconds.
    int timeout() const { return m_timeout; }
    // 0 until a port queued it.
    quint16 queueId() const { return m_queueId; }
    void setQueueId(quint16 id) { m_queueId = id; }

private:
    Q_DISABLE_COPY(DataTransmission)
    QByteArray m_data;
    int m_kind;
    bool m_flag;
    int m_retries;
    int m_timeout;
    quint16 m_queueId = 0;
};
