/*
 * Describes one entry by id, address, range, default and two values; the original starts equal to
 * the current one unless given, and setValue() moves it only when asked to.
 */
#include <TQCom/peleepentry.h>

PelEEPEntry::PelEEPEntry() = default;

PelEEPEntry::PelEEPEntry(quint16 id, quint16 address, int min, int max, int def, int value)
    : PelEEPEntry(id, address, min, max, def, value, value)
{
}

PelEEPEntry::PelEEPEntry(quint16 id, quint16 address, int min, int max, int def, int originalValue, int value)
    : m_valid(true)
    , m_id(id)
    , m_address(address)
    , m_min(min)
    , m_max(max)
    , m_def(def)
    , m_originalValue(originalValue)
    , m_value(value)
{
}

void PelEEPEntry::setValue(int value, bool alsoOriginal)
{
    m_value = value;
    if (alsoOriginal)
        m_originalValue = value;
}
