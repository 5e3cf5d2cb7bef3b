#pragma once

#include <Velkor/velkor_global.h>
#include <Velkor/velkororchestrator.h>

#include <QList>
#include <QObject>
#include <QString>

class VelkorDevice;
class VelkorPlugin;

// The discovery run that the program, the tests and the benchmarks share:
// the queued plugins are asked one after the other to probe the free ports
// (discoverDevices()), each when the one before has reported
// pluginFinished(). The first plugin of a run gets the demo flag the run
// was started with, the others false.
//
// A single pass ends after the last plugin (finished()); otherwise the
// queue starts over with the first. While a plugin is still busy when the
// next is due, the queue looks again every 100 ms. stopDiscovery() ends
// the run: the plugin in progress finishes, then finished() comes and no
// further plugin is asked.
//
// The port list is the subclass's: it implements listPorts(), claimPort(),
// releasePort() and portName() of VelkorOrchestrator.
//
//     queue.addPlugin(&plugin);              // gives it the queue
//     queue.startDiscovery(true, false);     // one pass, no demo
class VELKOR_EXPORT VelkorDiscoveryQueue : public QObject, public VelkorOrchestrator
{
    Q_OBJECT
public:
    explicit VelkorDiscoveryQueue(QObject *parent = nullptr);
    ~VelkorDiscoveryQueue() override;

    // Ignores a plugin queued already; otherwise gives it this queue as its
    // orchestrator and forwards its signals. A plugin that is deleted
    // leaves the queue.
    void addPlugin(VelkorPlugin *plugin);
    // Empties the queue; the plugins no longer reach its signals.
    void removePlugins();
    QList<VelkorPlugin *> plugins() const;

    // Does nothing while a run is going on.
    void startDiscovery(bool singlePass = true, bool demo = false);
    void stopDiscovery();
    bool isRunning() const;
    // A plugin is probing and has not finished yet.
    bool isBusy() const;

    void pluginFinished(VelkorPlugin *plugin) override;

signals:
    void deviceDiscovered(VelkorDevice *device);
    void deviceLost(VelkorDevice *device);
    void deviceLocked(QString uuid);
    void finished();

public slots:
    // Asks the next plugin when none is busy; for a retry of the run.
    void selectNextPlugin(bool demo = false);

protected:
    // Called when plugin joins the queue, after it has been given the
    // queue; the program loads the plugin's translators here.
    virtual void pluginQueued(VelkorPlugin *plugin);

private:
    void disconnectPlugin(VelkorPlugin *plugin);

    QList<VelkorPlugin *> m_plugins;
    int m_next = 0;
    bool m_running = false;
    bool m_singlePass = true;
    bool m_busy = false;
};
