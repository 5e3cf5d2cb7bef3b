#include "portlistentry.h"

#include <QSharedData>

class PortListEntryPrivate : public QSharedData
{
public:
    QString name;
    TQSerialPort *port = nullptr;
    bool blocked = true;
    QObject *owner = nullptr;
    bool valid = false;
};

namespace {
// The one record every default-constructed entry refers to. It never
// changes, and its extra reference keeps the last entry from deleting it.
PortListEntryPrivate *sharedNull()
{
    static PortListEntryPrivate *const null = [] {
        auto *record = new PortListEntryPrivate;
        record->ref.ref();
        return record;
    }();
    return null;
}
} // namespace

PortListEntry::PortListEntry()
    : d(sharedNull())
{
}

PortListEntry::PortListEntry(const QString &name, bool blocked)
    : d(new PortListEntryPrivate)
{
    static const int registered = qRegisterMetaType<PortListEntry>("PortListEntry");
    Q_UNUSED(registered)
    d->name = name;
    d->blocked = blocked;
    d->valid = true;
}

PortListEntry::PortListEntry(const PortListEntry &other) = default;
PortListEntry &PortListEntry::operator=(const PortListEntry &other) = default;
PortListEntry::~PortListEntry() = default;

bool PortListEntry::operator==(const PortListEntry &other) const
{
    return d->name == other.d->name;
}

bool PortListEntry::isValid() const
{
    return d->valid;
}

QString PortListEntry::name() const
{
    return d->name;
}

TQSerialPort *PortListEntry::port() const
{
    return d->port;
}

bool PortListEntry::isBlocked() const
{
    return d->blocked;
}

QObject *PortListEntry::owner() const
{
    return d->owner;
}

bool PortListEntry::setPort(TQSerialPort *port)
{
    if (!d->valid)
        return false;
    d->port = port;
    return true;
}

void PortListEntry::setBlocked(bool blocked)
{
    if (d->valid)
        d->blocked = blocked;
}

bool PortListEntry::claim(QObject *owner)
{
    if (!d->valid || d->owner)
        return false;
    d->owner = owner;
    return true;
}

bool PortListEntry::release(QObject *owner)
{
    if (!d->valid || !d->owner || d->owner != owner)
        return false;
    d->owner = nullptr;
    return true;
}
