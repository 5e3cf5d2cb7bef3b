#pragma once

#include <Velkor/velkordiscoveryqueue.h>

#include <QList>
#include <QObject>
#include <QString>

// A stand-in for the main program's orchestrator, for plugin and device
// tests. It keeps a list of port entries (name, port, blocked flag, owner)
// and runs the program's own discovery queue (VelkorDiscoveryQueue) on
// them, following the main program's rules:
//
// - listPorts(): the ports of the entries that are neither blocked nor
//   owned, in list order;
// - claimPort(owner, port): true and owner set when the entry of port has no
//   owner; false when it has one or no entry holds port;
// - releasePort(owner, port): clears the owner when it is owner; anything
//   else is left alone;
// - portName(port): the entry's name, "" for a port no entry holds;
// - the run: as the program's (startDiscovery(singlePass, demo)).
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
class TestOrchestrator : public VelkorDiscoveryQueue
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

    QList<TQSerialPort *> listPorts() override;
    bool claimPort(QObject *owner, TQSerialPort *port) override;
    void releasePort(QObject *owner, TQSerialPort *port) override;
    QString portName(TQSerialPort *port) override;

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
    int m_claims = 0;
    int m_releases = 0;
};
