#pragma once

// Update images built field by field, as the maker's tools lay them out.

#include <TQCore/tqcore.h>

#include <QByteArray>

namespace UpdateFixtures {

inline QByteArray u16(int value)
{
    return TQCore::toByteArrayBigEndian(quint16(value));
}

inline QByteArray u32(quint32 value)
{
    return TQCore::toByteArrayBigEndian(value);
}

// Hardware major/minor as bytes, firmware and data versions as 16-bit values.
inline QByteArray versions(quint8 hwMajor, quint8 hwMinor, int fwMajor = 5, int fwMinor = 8, int fwPatch = 1,
                           int dataMajor = 1, int dataMinor = 2)
{
    QByteArray bytes;
    bytes.append(char(hwMajor));
    bytes.append(char(hwMinor));
    bytes += u16(fwMajor) + u16(fwMinor) + u16(fwPatch) + u16(dataMajor) + u16(dataMinor) + u16(0);
    return bytes;
}

inline QByteArray withCrc(const QByteArray &header)
{
    return header + TQCore::toByteArrayBigEndian(TQCore::crc16(header, 0));
}

inline QByteArray formatOne(const QByteArray &versionBytes)
{
    return withCrc(u16(1) + u32(22) + versionBytes);
}

inline QByteArray formatTwo(const QByteArray &versionBytes, const QByteArray &text)
{
    return withCrc(u16(2) + u32(quint32(text.size() + 26)) + versionBytes + u32(quint32(text.size())) + text);
}

inline QByteArray chunks()
{
    return QByteArray::fromHex("0003AABBCC0001DD");
}

} // namespace UpdateFixtures
