#include "testorchestrator.h"

#include <Velkor/velkordevice.h>
#include <Velkor/velkorplugin.h>

#include <QTimer>

TestOrchestrator::TestOrchestrator(QObject *parent)
    : QObject(parent)
{
}

TestOrchestrator::~TestOrchestrator()
{
    for (VelkorPlugin *plugin : qAsConst(m_plugins)) {
        if (plugin->orchestrator() == this)
            plugin->setOrchestrator(nullptr);
    }
}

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

void TestOrchestrator::addPlugin(VelkorPlugin *plugin)
{
    if (!plugin || m_plugins.contains(plugin))
        return;
    plugin->setOrchestrator(this);
    connect(plugin, &VelkorPlugin::deviceDiscovered, this, &TestOrchestrator::deviceDiscovered);
    connect(plugin, &VelkorPlugin::deviceLost, this, &TestOrchestrator::deviceLost);
    connect(plugin, &VelkorPlugin::deviceLocked, this, &TestOrchestrator::deviceLocked);
    connect(plugin, &VelkorPlugin::deviceDiscovered, this, &TestOrchestrator::continueDiscovery);
    connect(plugin, &VelkorPlugin::deviceLost, this, &TestOrchestrator::continueDiscovery);
    connect(plugin, &VelkorPlugin::deviceLocked, this, &TestOrchestrator::continueDiscovery);
    connect(plugin, &QObject::destroyed, this, [this, plugin] { m_plugins.removeAll(plugin); });
    m_plugins.append(plugin);
}

QList<VelkorPlugin *> TestOrchestrator::plugins() const
{
    return m_plugins;
}

void TestOrchestrator::startDiscovery(bool repeating, bool demo)
{
    if (m_running)
        return;
    m_next = 0;
    m_repeating = repeating;
    m_running = true;
    selectNextPlugin(demo);
}

void TestOrchestrator::stopDiscovery()
{
    m_running = false;
    m_busy = false;
}

bool TestOrchestrator::isRunning() const
{
    return m_running;
}

bool TestOrchestrator::isBusy() const
{
    return m_busy;
}

void TestOrchestrator::selectNextPlugin(bool demo)
{
    VelkorPlugin *plugin = nullptr;
    if (!m_busy) {
        if (m_next < m_plugins.size()) {
            plugin = m_plugins.at(m_next++);
        } else {
            m_next = 0;
            if (!m_repeating)
                m_running = false;
        }
    }
    if (!m_running) {
        m_busy = false;
        emit finished();
        return;
    }
    if (plugin) {
        m_busy = true;
        plugin->discoverDevices(demo);
        return;
    }
    QTimer::singleShot(100, this, [this] {
        if (m_running)
            selectNextPlugin(false);
    });
}

void TestOrchestrator::continueDiscovery() {}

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

void TestOrchestrator::pluginFinished(VelkorPlugin *)
{
    m_busy = false;
    selectNextPlugin(false);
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
