#include "testorchestrator.h"

TestOrchestrator::TestOrchestrator(QObject *parent)
    : VelkorDiscoveryQueue(parent)
{
}

TestOrchestrator::~TestOrchestrator() = default;

void TestOrchestrator::addPort(const QString &name, TQSerialPort *port, bool blocked)
{
    PortEntry entry;
    entry.name = name;
    entry.port = port;
    entry.blocked = blocked;
    m_ports.append(entry);
}

void TestOrchestrator::setBlocked(TQSerialPort *port, bool blocked)
{
    if (PortEntry *entry = entryOf(port))
        entry->blocked = blocked;
}

QObject *TestOrchestrator::owner(TQSerialPort *port) const
{
    const PortEntry *entry = entryOf(port);
    return entry ? entry->owner : nullptr;
}

int TestOrchestrator::claimCount() const
{
    return m_claims;
}

int TestOrchestrator::releaseCount() const
{
    return m_releases;
}

QList<TQSerialPort *> TestOrchestrator::listPorts()
{
    QList<TQSerialPort *> ports;
    for (const PortEntry &entry : qAsConst(m_ports)) {
        if (entry.port && !entry.blocked && !entry.owner)
            ports.append(entry.port);
    }
    return ports;
}

bool TestOrchestrator::claimPort(QObject *owner, TQSerialPort *port)
{
    PortEntry *entry = entryOf(port);
    if (!entry || entry->owner || !owner)
        return false;
    entry->owner = owner;
    ++m_claims;
    return true;
}

void TestOrchestrator::releasePort(QObject *owner, TQSerialPort *port)
{
    PortEntry *entry = entryOf(port);
    if (!entry || !entry->owner || entry->owner != owner)
        return;
    entry->owner = nullptr;
    ++m_releases;
}

QString TestOrchestrator::portName(TQSerialPort *port)
{
    const PortEntry *entry = entryOf(port);
    return entry ? entry->name : QString();
}

TestOrchestrator::PortEntry *TestOrchestrator::entryOf(TQSerialPort *port)
{
    if (!port)
        return nullptr;
    for (PortEntry &entry : m_ports) {
        if (entry.port == port)
            return &entry;
    }
    return nullptr;
}

const TestOrchestrator::PortEntry *TestOrchestrator::entryOf(TQSerialPort *port) const
{
    return const_cast<TestOrchestrator *>(this)->entryOf(port);
}
