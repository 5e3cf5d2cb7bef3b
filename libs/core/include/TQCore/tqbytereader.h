#pragma once

#include <QByteArray>
#include <QtGlobal>

// Bounds-checked reading of a device answer's payload, for every family: a
// byte the payload does not hold reads as 0, so a short or corrupt answer
// can never make a reader run past its end. Numbers are big endian, as
// every number on the devices' lines.
//
//     const TQByteReader bytes(answer.payload());
//     const quint16 id = bytes.uint16At(1);   // 0 when the answer is short
class TQByteReader
{
public:
    explicit TQByteReader(const QByteArray &record)
        : m_record(record)
    {
    }

    int size() const { return m_record.size(); }
    bool isEmpty() const { return m_record.isEmpty(); }
    // Whether the record holds count bytes from index on.
    bool has(int index, int count = 1) const
    {
        return index >= 0 && count >= 0 && index <= m_record.size() - count;
    }

    quint8 byteAt(int index) const
    {
        return has(index) ? quint8(m_record.at(index)) : quint8(0);
    }
    quint16 uint16At(int index) const
    {
        return quint16((byteAt(index) << 8) | byteAt(index + 1));
    }
    qint16 int16At(int index) const { return qint16(uint16At(index)); }
    quint32 uint32At(int index) const
    {
        return (quint32(uint16At(index)) << 16) | uint16At(index + 2);
    }
    qint32 int32At(int index) const { return qint32(uint32At(index)); }

    QByteArray record() const { return m_record; }

private:
    QByteArray m_record;
};
