#pragma once

#include <TQCom/tqcom_global.h>

#include <QtGlobal>

// One device parameter as a plain record: id, memory address, limits,
// default, and the value beside the value as read. Copied field by field.
// Note the order of the two values in the seven-value constructor:
// original value first, unlike TQDataEntry.
class TQCOM_EXPORT PelEEPEntry
{
public:
    // Not valid; id and address 0xFFFF, every number 0.
    PelEEPEntry();
    PelEEPEntry(quint16 id, quint16 address, int min, int max, int def, int value);
    PelEEPEntry(quint16 id, quint16 address, int min, int max, int def, int originalValue, int value);

    bool isValid() const { return m_valid; }
    quint16 id() const { return m_id; }
    quint16 address() const { return m_address; }
    int min() const { return m_min; }
    int max() const { return m_max; }
    int def() const { return m_def; }
    int originalValue() const { return m_originalValue; }
    int value() const { return m_value; }
    bool modified() const { return m_value != m_originalValue; }

    void setValue(int value, bool alsoOriginal);

private:
    bool m_valid = false;
    quint16 m_id = 0xFFFF;
    quint16 m_address = 0xFFFF;
    int m_min = 0;
    int m_max = 0;
    int m_def = 0;
    int m_originalValue = 0;
    int m_value = 0;
};
