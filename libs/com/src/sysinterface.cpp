/*
 * Records what an interface is attached to: a serial base port or nothing. Copies start out with
 * the same record as their source, but as QObjects they have no parent.
 */
#include <TQCom/sysinterface.h>

#include <TQCom/serialbaseport.h>

#include <QPointer>
#include <QSharedData>

class SysInterfacePrivate : public QSharedData
{
public:
    SysInterface::Type type = SysInterface::NoInterface;
    // Guarded, so basePort() returns null once the port is destroyed, while type() still says
    // PortInterface.
    QPointer<SerialBasePort> port;
};

SysInterface::SysInterface()
    : QObject(nullptr)
    , d(new SysInterfacePrivate)
{
}

SysInterface::SysInterface(SerialBasePort *port, QObject *parent)
    : QObject(parent)
    , d(new SysInterfacePrivate)
{
    if (port) {
        d->type = PortInterface;
        d->port = port;
    }
}

SysInterface::SysInterface(const SysInterface &other)
    : QObject(nullptr)
    , d(other.d)
{
}

SysInterface &SysInterface::operator=(const SysInterface &other)
{
    d = other.d;
    return *this;
}

SysInterface::~SysInterface() = default;

SysInterface::Type SysInterface::type() const
{
    return d->type;
}

QObject *SysInterface::basePort() const
{
    return d->port.data();
}
