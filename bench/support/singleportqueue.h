#pragma once

// For the benchmarks: the program's discovery queue with one port, free
// for the plugins and claimed by the device one of them makes.

#include <Velkor/velkordiscoveryqueue.h>

#include <TQCom/tqserialport.h>

class SinglePortQueue : public VelkorDiscoveryQueue
{
public:
    explicit SinglePortQueue(TQSerialPort *port)
        : m_port(port)
    {
    }
    QList<TQSerialPort *> listPorts() override
    {
        return m_owner ? QList<TQSerialPort *>() : QList<TQSerialPort *>{m_port};
    }
    bool claimPort(QObject *owner, TQSerialPort *port) override
    {
        if (port != m_port || m_owner)
            return false;
        m_owner = owner;
        return true;
    }
    void releasePort(QObject *owner, TQSerialPort *port) override
    {
        if (port == m_port && owner == m_owner)
            m_owner = nullptr;
    }
    QString portName(TQSerialPort *port) override
    {
        return port == m_port ? m_port->name() : QString();
    }

private:
    TQSerialPort *m_port;
    QObject *m_owner = nullptr;
};
