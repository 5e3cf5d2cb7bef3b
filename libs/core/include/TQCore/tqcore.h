#pragma once

#include <TQCore/tqcore_global.h>

#include <QByteArray>

// Checksums and byte-order helpers of the device protocol.
//
// The CRC-16 (polynomial 0x0413, MSB first, no reflection, no final XOR)
// protects SYS packets and firmware update headers: a message followed by
// its CRC, most significant byte first, checks to 0. The word-wise CRC-32
// (polynomial 0x04C11DB7) is the one the Bluetooth adapter appends to some
// of its answers. Every CRC is computed bit by bit; there are no tables.
//
// The readers treat bytes missing at the end of a short array as 0 and
// ignore bytes beyond the ones they read.
class TQCORE_EXPORT TQCore
{
public:
    TQCore() = delete;
    TQCore &operator=(const TQCore &) { return *this; }

    static quint16 crc16(const QByteArray &data, quint16 initial);

    // Over consecutive big-endian words; 0xFFFFFFFF when the length is not
    // a multiple of 4.
    static quint32 crc32(const QByteArray &data, quint32 initial);
    // One word step; symmetric in its two arguments.
    static quint32 crc32(quint32 word, quint32 crc);
    static quint32 crc32LittleEndian(const QByteArray &data, quint32 initial);

    static QByteArray toByteArrayBigEndian(quint16 value);
    static QByteArray toByteArrayBigEndian(qint16 value);
    static QByteArray toByteArrayBigEndian(qint32 value);
    static QByteArray toByteArrayBigEndian(quint32 value);
    static QByteArray toByteArrayLittleEndian(quint16 value);
    static QByteArray toByteArrayLittleEndian(qint16 value);
    static QByteArray toByteArrayLittleEndian(qint32 value);
    static QByteArray toByteArrayLittleEndian(quint32 value);

    static quint16 toUint16BigEndian(const QByteArray &data);
    static qint16 toInt16BigEndian(const QByteArray &data);
    static quint16 toUint16LittleEndian(const QByteArray &data);
    static qint16 toInt16LittleEndian(const QByteArray &data);
    static quint32 toUint32BigEndian(const QByteArray &data);
    static qint32 toInt32BigEndian(const QByteArray &data);
    static quint32 toUint32LittleEndian(const QByteArray &data);
    static qint32 toInt32LittleEndian(const QByteArray &data);
};
