#pragma once

#include <TQCom/tqcom_global.h>

#include <QExplicitlySharedDataPointer>
#include <QObject>

class SerialBasePort;
class SysInterfacePrivate;

// A device interface and the port it stands on. Copies share the record
// and have no parent. The port is not owned: once it is destroyed,
// basePort() is null.
class TQCOM_EXPORT SysInterface : public QObject
{
    Q_OBJECT
public:
    enum Type {
        NoInterface = -1,
        PortInterface = 0
    };
    Q_ENUM(Type)

    // No interface, no port.
    SysInterface();
    // An interface on port; no interface when port is null.
    explicit SysInterface(SerialBasePort *port, QObject *parent = nullptr);
    SysInterface(const SysInterface &other);
    SysInterface &operator=(const SysInterface &other);
    ~SysInterface() override;

    Type type() const;
    QObject *basePort() const;

private:
    QExplicitlySharedDataPointer<SysInterfacePrivate> d;
};
