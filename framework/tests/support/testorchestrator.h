#pragma once

#include <Velkor/velkororchestrator.h>

#include <QList>
#include <QObject>
#include <QString>

class VelkorDevice;
class VelkorPlugin;

// A stand-in for the main program's orchestrator, for plugin and device
// tests. It keeps a list of port entries (name, port, blocked flag, owner)
// and the registered plugins, and follows the main program's rules:
//
// - listPorts(): the ports of the entries that are neither blocked nor
//   owned, in list order;
// - claimPort(owner, port): true and owner set when the entry of port has no
//   owner; false when it has one or no entry holds port;
// - releasePort(owner, port): clears the owner when it is owner; anything
//   else is left alone;
// - portName(port): the entry's name, "" for a port no entry holds;
// - pluginFinished(): ends the busy mark and calls the next registered
//   plugin's discoverDevices(false); after the last one the run ends
//   (finished()) or, when started as repeating, starts over. While a plugin
//   is busy the selection looks again every 100 ms.
//
// It never owns the ports. claimCount() and releaseCount() count the claims
// and releases that took effect, so a test can tell that a device claimed
// or released its port exactly once.
//
//     TestOrchestrator orchestrator;
//     orchestrator.addPort(QStringLiteral("ttyVELKOR0"), &port);
//     orchestrator.addPlugin(&plugin);       // gives it the orchestrator
//     QVERIFY(device->connect());
//     QCOMPARE(orchestrator.owner(&port), &plugin);
class TestOrchestrator : public QObject, public VelkorOrchestrator
{
    Q_OBJECT
public:
    explicit TestOrchestrator(QObject *parent = nullptr);
    ~TestOrchestrator() override;

    void addPort(const QString &name, TQSerialPort *port, bool blocked = false);
    void setBlocked(TQSerialPort *port, bool blocked);
    QObject *owner(TQSerialPort *port) const;
    int claimCount() const;
    int releaseCount() const;

    // Ignores a plugin registered already; otherwise gives it this
    // orchestrator and forwards its signals.
    void addPlugin(VelkorPlugin *plugin);
    QList<VelkorPlugin *> plugins() const;

    void startDiscovery(bool repeating = false, bool demo = false);
    void stopDiscovery();
    bool isRunning() const;
    bool isBusy() const;

    QList<TQSerialPort *> listPorts() override;
    bool claimPort(QObject *owner, TQSerialPort *port) override;
    void releasePort(QObject *owner, TQSerialPort *port) override;
    void pluginFinished(VelkorPlugin *plugin) override;
    QString portName(TQSerialPort *port) override;

signals:
    void deviceDiscovered(VelkorDevice *device);
    void deviceLost(VelkorDevice *device);
    void deviceLocked(QString uuid);
    void finished();

public slots:
    void selectNextPlugin(bool demo = false);
    void continueDiscovery();

private:
    struct PortEntry
    {
        QString name;
        TQSerialPort *port = nullptr;
        bool blocked = false;
        QObject *owner = nullptr;
    };
    PortEntry *entryOf(TQSerialPort *port);
    const PortEntry *entryOf(TQSerialPort *port) const;

    QList<PortEntry> m_ports;
    QList<VelkorPlugin *> m_plugins;
    int m_next = 0;
    bool m_running = false;
    bool m_repeating = false;
    bool m_busy = false;
    int m_claims = 0;
    int m_releases = 0;
};
