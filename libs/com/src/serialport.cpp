/*
 * Supplies the base behaviour of a serial port, which never opens: open() and isOpen() return
 * false and close() does nothing. It also hands out queue ids, keeps a validator and passes lists
 * of transmissions on one by one, in order.
 */
#include <TQCom/serialport.h>

#include <TQCom/datatransmission.h>
#include <TQCom/datavalidator.h>

DataValidator::~DataValidator() = default;

SerialPort::SerialPort(QObject *parent)
    : QObject(parent)
{
}

SerialPort::~SerialPort() = default;

void SerialPort::queueTransmissions(const QList<DataTransmission *> &transmissions)
{
    for (DataTransmission *transmission : transmissions)
        queueTransmission(transmission);
}

void SerialPort::close()
{
}

bool SerialPort::isOpen() const
{
    return false;
}

bool SerialPort::open()
{
    return false;
}

void SerialPort::setValidator(DataValidator *validator)
{
    // Only the pointer is kept; replacing or clearing it deletes nothing.
    m_validator = validator;
}

void SerialPort::clearValidator()
{
    m_validator = nullptr;
}

DataValidator *SerialPort::validator() const
{
    return m_validator;
}

quint16 SerialPort::queueId()
{
    const quint16 id = m_nextQueueId;
    // 0 stands for "not queued" and is never given.
    m_nextQueueId = id == 0xFFFF ? 1 : quint16(id + 1);
    return id;
}
