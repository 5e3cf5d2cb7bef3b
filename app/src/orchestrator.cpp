#include "orchestrator.h"

#include <TQCom/tqcomport.h>
#include <Velkor/velkordevice.h>
#include <Velkor/velkorplugin.h>

#include <QSet>

Orchestrator *Orchestrator::s_instance = nullptr;

QStringList freePortNames(const QList<PortListEntry> &list)
{
    QStringList names;
    for (const PortListEntry &entry : list) {
        if (!entry.owner() && entry.port())
            names.append(entry.port()->name());
    }
    return names;
}

Orchestrator::Orchestrator(QObject *parent)
    : VelkorDiscoveryQueue(parent)
{
}

Orchestrator::~Orchestrator()
{
    removePlugins();
    m_ports.clear();
    // Stop every worker before deleting any, so their requests in progress
    // end in parallel.
    const QList<TQSerialPort *> workers = m_workers.values();
    m_workers.clear();
    TQSerialPort::stopAll(workers);
    qDeleteAll(workers);
}

Orchestrator *Orchestrator::instance()
{
    if (!s_instance)
        s_instance = new Orchestrator;
    return s_instance;
}

void Orchestrator::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

void Orchestrator::pluginQueued(VelkorPlugin *plugin)
{
    plugin->loadTranslators(m_locale);
    m_translated.removeAll(nullptr);
    if (!m_translated.contains(plugin))
        m_translated.append(plugin);
}

void Orchestrator::setLocale(const QLocale &locale)
{
    m_locale = locale;
    // Plugins queued from now on load it when they are queued. Those that
    // were queued before follow at once, also when they have left the
    // queue: their catalogues stay installed.
    m_translated.removeAll(nullptr);
    for (VelkorPlugin *plugin : qAsConst(m_translated))
        plugin->loadTranslators(locale);
}

QLocale Orchestrator::locale() const
{
    return m_locale;
}

QList<PortListEntry> Orchestrator::portList() const
{
    return m_ports;
}

QList<Orchestrator::OpenFailure> Orchestrator::openFailures() const
{
    QList<OpenFailure> failures;
    for (const PortListEntry &entry : m_ports) {
        if (!entry.isValid() || entry.isBlocked() || !entry.port())
            continue;
        const QString reason = entry.port()->openFailure();
        if (!reason.isEmpty())
            failures.append({entry.name(), reason});
    }
    return failures;
}

void Orchestrator::forgetOpenFailures()
{
    for (TQSerialPort *worker : qAsConst(m_workers))
        worker->forgetOpenFailure();
}

void Orchestrator::abortDiscovery()
{
    emit portDiscoveryFinished();
}

void Orchestrator::discoverPorts(TQSerialPort::PortType type)
{
    m_ports.clear();
    if (type == TQSerialPort::COMPortType) {
        updateCOMPortList();
    } else {
        // This build has no Bluetooth LE listing: end the listing empty
        // rather than leave the connect window waiting for it.
        qWarning("Bluetooth LE ports are not listed by this build");
    }
    emit portDiscoveryFinished();
}

void Orchestrator::updateCOMPortList()
{
    const QStringList names = TQCOMPort::availablePorts();
    for (const QString &name : names) {
        PortListEntry entry(name, true);
        const int existing = m_ports.indexOf(entry);
        TQSerialPort *worker = m_workers.value(name);
        if (!worker) {
            worker = new TQCOMPort(name, this);
            m_workers.insert(name, worker);
        }
        if (existing >= 0) {
            if (!m_ports.at(existing).port())
                m_ports[existing].setPort(worker);
            continue;
        }
        entry.setPort(worker);
        m_ports.append(entry);
        emit portDiscovered(&entry);
    }

    // A worker whose port is gone could never open it again under the same
    // name while it held it; stop it and let a later listing make a new one.
    const QSet<QString> present(names.cbegin(), names.cend());
    for (auto it = m_workers.begin(); it != m_workers.end();) {
        if (present.contains(it.key())) {
            ++it;
            continue;
        }
        TQSerialPort *gone = it.value();
        it = m_workers.erase(it);
        gone->stop();
        delete gone;
    }
}

QList<TQSerialPort *> Orchestrator::listPorts()
{
    QList<TQSerialPort *> ports;
    for (const PortListEntry &entry : qAsConst(m_ports)) {
        if (entry.isValid() && !entry.isBlocked() && !entry.owner() && entry.port())
            ports.append(entry.port());
    }
    return ports;
}

bool Orchestrator::claimPort(QObject *owner, TQSerialPort *port)
{
    if (!port)
        return false;
    for (PortListEntry &entry : m_ports) {
        if (entry.port() == port)
            return entry.claim(owner);
    }
    return false;
}

void Orchestrator::releasePort(QObject *owner, TQSerialPort *port)
{
    if (!port)
        return;
    for (PortListEntry &entry : m_ports) {
        if (entry.port() == port)
            entry.release(owner);
    }
}

QString Orchestrator::portName(TQSerialPort *port)
{
    if (!port)
        return QString();
    for (const PortListEntry &entry : qAsConst(m_ports)) {
        if (entry.port() == port)
            return entry.name();
    }
    return QString();
}
