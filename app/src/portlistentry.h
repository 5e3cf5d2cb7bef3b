#pragma once

#include <QExplicitlySharedDataPointer>
#include <QMetaType>
#include <QString>

class QObject;
class TQSerialPort;
class PortListEntryPrivate;

// One serial port of the orchestrator's list: its name, its port worker, and
// whether it is blocked or claimed. Copies share one record on purpose: a
// change made through any copy is seen by every copy, the stored one too.
class PortListEntry
{
public:
    PortListEntry();
    PortListEntry(const QString &name, bool blocked);
    PortListEntry(const PortListEntry &other);
    PortListEntry &operator=(const PortListEntry &other);
    virtual ~PortListEntry();

    bool operator==(const PortListEntry &other) const;
    bool operator!=(const PortListEntry &other) const { return !(*this == other); }

    bool isValid() const;
    QString name() const;
    TQSerialPort *port() const;
    bool isBlocked() const;
    QObject *owner() const;

    bool setPort(TQSerialPort *port);
    void setBlocked(bool blocked);
    bool claim(QObject *owner);
    bool release(QObject *owner);

private:
    QExplicitlySharedDataPointer<PortListEntryPrivate> d;
};

Q_DECLARE_METATYPE(PortListEntry)
