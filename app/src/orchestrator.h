#pragma once

#include "portlistentry.h"

#include <TQCom/tqserialport.h>
#include <Velkor/velkordiscoveryqueue.h>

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

// Keeps the computer's serial ports, each with one port worker, for the
// program's discovery run (VelkorDiscoveryQueue): the queued plugins are
// called one after the other, each on the ports that are free.
//
// One worker per port name lives across listings; a port that is gone at a
// listing has its worker stopped and deleted, since a second worker could
// never open a port the first one holds.
class Orchestrator : public VelkorDiscoveryQueue
{
    Q_OBJECT
public:
    static Orchestrator *instance();
    static void destroyInstance();

    // Reloads the translators of every plugin that was ever queued and
    // still exists, queued or not, so that no installed catalogue keeps
    // the old language; plugins queued later load it when queued.
    void setLocale(const QLocale &locale);
    QLocale locale() const;

    // A copy whose entries share their records with the stored ones.
    QList<PortListEntry> portList() const;

    // A port the run was given (listed, not blocked) whose line could not
    // be opened at its latest try, with the system's reason.
    struct OpenFailure
    {
        QString port;
        QString reason;
    };
    QList<OpenFailure> openFailures() const;
    // For a new connect: what earlier runs met is not this run's.
    void forgetOpenFailures();

    QList<TQSerialPort *> listPorts() override;
    bool claimPort(QObject *owner, TQSerialPort *port) override;
    void releasePort(QObject *owner, TQSerialPort *port) override;
    QString portName(TQSerialPort *port) override;

signals:
    // entry is valid only during the emission.
    void portDiscovered(PortListEntry *entry);
    void portDiscoveryFinished();

public slots:
    void discoverPorts(TQSerialPort::PortType type);
    void updateCOMPortList();
    void abortDiscovery();

private:
    explicit Orchestrator(QObject *parent = nullptr);
    ~Orchestrator() override;
    Q_DISABLE_COPY(Orchestrator)

    void pluginQueued(VelkorPlugin *plugin) override;

    QList<PortListEntry> m_ports;
    // The one worker of each port name, kept across listings.
    QHash<QString, TQSerialPort *> m_workers;
    // Every plugin whose translators were loaded here, in the order queued.
    QList<QPointer<VelkorPlugin>> m_translated;
    QLocale m_locale;

    static Orchestrator *s_instance;
};
