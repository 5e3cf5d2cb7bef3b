#pragma once

#include "portlistentry.h"

#include <TQCom/tqserialport.h>
#include <Velkor/velkororchestrator.h>

#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QStringList>

class VelkorDevice;
class VelkorPlugin;

// The names of the ports of list that have a worker and no owner, as the
// workers name them, in list order.
QStringList freePortNames(const QList<PortListEntry> &list);

// Keeps the computer's serial ports, each with one port worker, and runs a
// discovery: the queued plugins are called one after the other, each on the
// ports that are free, until one reports a device or all have finished.
//
// One worker per port name lives across listings; a port that is gone at a
// listing has its worker stopped and deleted, since a second worker could
// never open a port the first one holds.
class Orchestrator : public QObject, public VelkorOrchestrator
{
    Q_OBJECT
public:
    static Orchestrator *instance();
    static void destroyInstance();

    void addPlugin(VelkorPlugin *plugin);
    void removePlugins();
    QList<VelkorPlugin *> plugins() const;

    void startDiscovery(bool singlePass, bool demo);
    void stopDiscovery();
    bool isRunning() const;
    bool isBusy() const;

    // Reloads the translators of every plugin that was ever queued and
    // still exists, queued or not, so that no installed catalogue keeps
    // the old language; plugins queued later load it when queued.
    void setLocale(const QLocale &locale);
    QLocale locale() const;

    // A copy whose entries share their records with the stored ones.
    QList<PortListEntry> portList() const;

    QList<TQSerialPort *> listPorts() override;
    bool claimPort(QObject *owner, TQSerialPort *port) override;
    void releasePort(QObject *owner, TQSerialPort *port) override;
    void pluginFinished(VelkorPlugin *plugin) override;
    QString portName(TQSerialPort *port) override;

signals:
    void deviceLocked(QString uuid);
    // entry is valid only during the emission.
    void portDiscovered(PortListEntry *entry);
    void portDiscoveryFinished();
    void deviceDiscovered(VelkorDevice *device);
    void deviceLost(VelkorDevice *device);
    void finished();

public slots:
    void discoverPorts(TQSerialPort::PortType type);
    void updateCOMPortList();
    void selectNextPlugin(bool DemoActive);
    void selectNextPlugin();
    void abortDiscovery();
    void continueDiscovery();

private:
    explicit Orchestrator(QObject *parent = nullptr);
    ~Orchestrator() override;
    Q_DISABLE_COPY(Orchestrator)

    void disconnectPlugin(VelkorPlugin *plugin);

    QList<PortListEntry> m_ports;
    // The one worker of each port name, kept across listings.
    QHash<QString, TQSerialPort *> m_workers;
    QList<VelkorPlugin *> m_plugins;
    // Every plugin whose translators were loaded here, in the order queued.
    QList<QPointer<VelkorPlugin>> m_translated;
    QLocale m_locale;
    bool m_running = false;
    bool m_singlePass = false;
    bool m_busy = false;
    int m_next = 0;

    static Orchestrator *s_instance;
};
