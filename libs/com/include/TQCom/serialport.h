#pragma once

#include <TQCom/tqcom_global.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class DataTransmission;
class DataValidator;

// The line of the event-driven port stack: it serves queued transmissions
// in its owner's thread and reports each one's answer or failure. The
// port does not own its validator.
class TQCOM_EXPORT SerialPort : public QObject
{
    Q_OBJECT
public:
    ~SerialPort() override;

    virtual QString name() const = 0;
    // Returns the queue id given to the transmission.
    virtual quint16 queueTransmission(DataTransmission *transmission) = 0;
    virtual void queueTransmissions(const QList<DataTransmission *> &transmissions);
    virtual void close();
    virtual bool isOpen() const;
    virtual bool open();

    void setValidator(DataValidator *validator);
    void clearValidator();
    DataValidator *validator() const;

signals:
    void success(DataTransmission *transmission, QByteArray data);
    void failure(DataTransmission *transmission, QString error);

protected:
    explicit SerialPort(QObject *parent);
    // The next queue id: 1 to 65535, then 1 again; never 0.
    quint16 queueId();

private:
    Q_DISABLE_COPY(SerialPort)
    quint16 m_nextQueueId = 1;
    DataValidator *m_validator = nullptr;
};
