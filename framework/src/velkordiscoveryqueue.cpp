#include <Velkor/velkordiscoveryqueue.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorplugin.h>

#include <QTimer>

// The pause before the queue looks again at a plugin still busy.
static constexpr int RetryMs = 100;

VelkorDiscoveryQueue::VelkorDiscoveryQueue(QObject *parent)
    : QObject(parent)
{
}

VelkorDiscoveryQueue::~VelkorDiscoveryQueue()
{
    // A plugin that outlives the queue must not call it any more.
    for (VelkorPlugin *plugin : qAsConst(m_plugins)) {
        if (plugin->orchestrator() == this)
            plugin->setOrchestrator(nullptr);
    }
    removePlugins();
}

void VelkorDiscoveryQueue::addPlugin(VelkorPlugin *plugin)
{
    if (!plugin || m_plugins.contains(plugin))
        return;
    plugin->setOrchestrator(this);
    pluginQueued(plugin);
    connect(plugin, &VelkorPlugin::deviceDiscovered, this, &VelkorDiscoveryQueue::deviceDiscovered);
    connect(plugin, &VelkorPlugin::deviceLost, this, &VelkorDiscoveryQueue::deviceLost);
    connect(plugin, &VelkorPlugin::deviceLocked, this, &VelkorDiscoveryQueue::deviceLocked);
    // The pointer is only compared: by then the plugin is no longer one.
    connect(plugin, &QObject::destroyed, this, [this, plugin] { m_plugins.removeAll(plugin); });
    m_plugins.append(plugin);
}

void VelkorDiscoveryQueue::disconnectPlugin(VelkorPlugin *plugin)
{
    disconnect(plugin, nullptr, this, nullptr);
}

void VelkorDiscoveryQueue::removePlugins()
{
    for (VelkorPlugin *plugin : qAsConst(m_plugins))
        disconnectPlugin(plugin);
    m_plugins.clear();
}

QList<VelkorPlugin *> VelkorDiscoveryQueue::plugins() const
{
    return m_plugins;
}

void VelkorDiscoveryQueue::startDiscovery(bool singlePass, bool demo)
{
    if (m_running)
        return;
    m_next = 0;
    m_singlePass = singlePass;
    m_running = true;
    selectNextPlugin(demo);
}

void VelkorDiscoveryQueue::stopDiscovery()
{
    m_running = false;
    m_busy = false;
}

bool VelkorDiscoveryQueue::isRunning() const
{
    return m_running;
}

bool VelkorDiscoveryQueue::isBusy() const
{
    return m_busy;
}

void VelkorDiscoveryQueue::selectNextPlugin(bool demo)
{
    VelkorPlugin *taken = nullptr;
    if (!m_busy) {
        if (m_next < m_plugins.size()) {
            taken = m_plugins.at(m_next++);
        } else {
            m_next = 0;
            if (m_singlePass)
                m_running = false;
        }
    }
    if (!m_running) {
        m_busy = false;
        emit finished();
        return;
    }
    if (taken) {
        m_busy = true;
        taken->discoverDevices(demo);
        return;
    }
    // A retry that comes after the run was stopped ends nothing again.
    QTimer::singleShot(RetryMs, this, [this] {
        if (m_running)
            selectNextPlugin(false);
    });
}

void VelkorDiscoveryQueue::pluginFinished(VelkorPlugin *)
{
    m_busy = false;
    selectNextPlugin(false);
}

void VelkorDiscoveryQueue::pluginQueued(VelkorPlugin *) {}
