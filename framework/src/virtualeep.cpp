#include <Velkor/virtualeep.h>

#include <QSharedData>

class EEPEntryPrivate : public QSharedData
{
public:
    quint16 id = 0;
    qint32 minimum = 0;
    qint32 maximum = 0;
    qint32 defaultValue = 0;
    qint32 confirmed = 0;
    qint32 current = 0;
    quint16 address = 0;
};

EEPEntry::EEPEntry() = default;

EEPEntry::EEPEntry(quint16 id, qint32 min, qint32 max, qint32 def)
    : d(new EEPEntryPrivate)
{
    d->id = id;
    d->minimum = min;
    d->maximum = max;
    d->defaultValue = def;
}

EEPEntry::EEPEntry(const EEPEntry &other) = default;
EEPEntry &EEPEntry::operator=(const EEPEntry &other) = default;
EEPEntry::~EEPEntry() = default;

bool EEPEntry::isNull() const
{
    return !d;
}

quint16 EEPEntry::id() const
{
    return d ? d->id : 0;
}

qint32 EEPEntry::minimum() const
{
    return d ? d->minimum : 0;
}

qint32 EEPEntry::maximum() const
{
    return d ? d->maximum : 0;
}

qint32 EEPEntry::defaultValue() const
{
    return d ? d->defaultValue : 0;
}

void EEPEntry::setMinimum(qint32 min)
{
    if (d)
        d->minimum = min;
}

void EEPEntry::setMaximum(qint32 max)
{
    if (d)
        d->maximum = max;
}

void EEPEntry::setDefaultValue(qint32 def)
{
    if (d)
        d->defaultValue = def;
}

qint32 EEPEntry::value(bool current) const
{
    if (!d)
        return 0;
    return current ? d->current : d->confirmed;
}

void EEPEntry::setCurrentValue(qint32 value)
{
    if (d)
        d->current = value;
}

void EEPEntry::commit()
{
    if (d)
        d->confirmed = d->current;
}

quint16 EEPEntry::address() const
{
    return d ? d->address : 0;
}

void EEPEntry::setAddress(quint16 address)
{
    if (d)
        d->address = address;
}

bool EEPEntry::accepts(qint32 value) const
{
    return d && value >= d->minimum && value <= d->maximum;
}

VirtualEEP::VirtualEEP(QObject *parent)
    : QObject(parent)
{
}

VirtualEEP::~VirtualEEP() = default;

bool VirtualEEP::contains(quint16 id) const
{
    return m_entries.contains(id);
}

bool VirtualEEP::getDefinition(quint16 id, int &min, int &max, int &def) const
{
    const auto it = m_entries.constFind(id);
    if (it == m_entries.constEnd())
        return false;
    min = it->minimum();
    max = it->maximum();
    def = it->defaultValue();
    return true;
}

bool VirtualEEP::isSigned(quint16 id) const
{
    const auto it = m_entries.constFind(id);
    return it != m_entries.constEnd() && it->minimum() < 0;
}

void VirtualEEP::define(quint16 id, int min, int max, int def)
{
    auto it = m_entries.find(id);
    if (it == m_entries.end()) {
        m_entries.insert(id, EEPEntry(id, min, max, def));
        return;
    }
    it->setMinimum(min);
    it->setMaximum(max);
    it->setDefaultValue(def);
}

void VirtualEEP::setValue(quint16 id, int value)
{
    auto it = m_entries.find(id);
    if (it != m_entries.end())
        it->setCurrentValue(value);
}

void VirtualEEP::commit(quint16 id)
{
    auto it = m_entries.find(id);
    if (it != m_entries.end())
        it->commit();
}

bool VirtualEEP::value(quint16 id, int &value) const
{
    const auto it = m_entries.constFind(id);
    if (it == m_entries.constEnd())
        return false;
    value = it->value(true);
    return true;
}

void VirtualEEP::setAddress(quint16 id, quint16 address)
{
    auto it = m_entries.find(id);
    if (it != m_entries.end())
        it->setAddress(address);
}

bool VirtualEEP::address(quint16 id, quint16 &address) const
{
    const auto it = m_entries.constFind(id);
    if (it == m_entries.constEnd())
        return false;
    address = it->address();
    return true;
}

bool VirtualEEP::idForAddress(quint16 address, quint16 &id) const
{
    bool found = false;
    for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it) {
        if (it->address() == address && (!found || it.key() < id)) {
            id = it.key();
            found = true;
        }
    }
    return found;
}

EEPEntry VirtualEEP::entry(quint16 id) const
{
    return m_entries.value(id);
}

QList<quint16> VirtualEEP::ids() const
{
    return m_entries.keys();
}

int VirtualEEP::count() const
{
    return m_entries.size();
}
