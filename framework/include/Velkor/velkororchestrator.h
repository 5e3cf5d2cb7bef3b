#pragma once

#include <Velkor/velkor_global.h>

#include <QList>
#include <QString>

class QObject;
class TQSerialPort;
class VelkorPlugin;

// What plugins and devices need of the main program's port list and
// discovery run. The main program implements it once per process.
class VELKOR_EXPORT VelkorOrchestrator
{
public:
    virtual ~VelkorOrchestrator();

    // Ports that are present, not blocked and without owner, in list order.
    virtual QList<TQSerialPort *> listPorts() = 0;
    // Gives a port without owner to owner; false when the port is not
    // listed or already has an owner.
    virtual bool claimPort(QObject *owner, TQSerialPort *port) = 0;
    // Frees the port when owner holds it; anything else is left alone.
    virtual void releasePort(QObject *owner, TQSerialPort *port) = 0;
    // The plugin has finished probing; discovery goes on with the next one.
    virtual void pluginFinished(VelkorPlugin *plugin) = 0;
    // The port's name; empty when the port is not listed.
    virtual QString portName(TQSerialPort *port) = 0;

protected:
    VelkorOrchestrator() = default;
    VelkorOrchestrator(const VelkorOrchestrator &) = default;
    VelkorOrchestrator &operator=(const VelkorOrchestrator &) = default;
};
