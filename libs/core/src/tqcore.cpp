/*
 * Computes CRCs over byte arrays and turns 16 and 32 bit integers into bytes and back in either
 * byte order. The conversions share one reading and one writing helper that work on unsigned
 * values; signed ones are cast on the way in or out. The 32 bit CRC takes its words from the same
 * reading helper.
 */
#include <TQCore/tqcore.h>

namespace {

// A byte past the end counts as zero, so short input gives a value instead of a failure.
quint8 byteAt(const QByteArray &data, int index)
{
    return index < data.size() ? static_cast<quint8>(data.at(index)) : 0;
}

// Takes the most significant byte first. Bytes 12 34 give 0x1234 big endian and 0x3412 little
// endian; the single byte 12 read as two gives 0x1200 and 0x0012.
quint32 readUnsigned(const QByteArray &data, int count, bool bigEndian)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i) {
        const int index = bigEndian ? i : count - 1 - i;
        value = (value << 8) | byteAt(data, index);
    }
    return value;
}

// Peels off the lowest byte first, so big endian fills the array from its end.
QByteArray writeUnsigned(quint32 value, int count, bool bigEndian)
{
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i) {
        const int index = bigEndian ? count - 1 - i : i;
        bytes[index] = static_cast<char>(value & 0xFF);
        value >>= 8;
    }
    return bytes;
}

quint32 crc32Words(const QByteArray &data, quint32 crc, bool bigEndian)
{
    // Only whole words can be summed; other lengths give this fixed value instead. Empty data
    // passes and returns the starting value.
    if (data.size() % 4 != 0)
        return 0xFFFFFFFFu;
    for (int i = 0; i < data.size(); i += 4)
        crc = TQCore::crc32(readUnsigned(data.mid(i, 4), 4, bigEndian), crc);
    return crc;
}

} // namespace

quint16 TQCore::crc16(const QByteArray &data, quint16 initial)
{
    quint16 crc = initial;
    for (qsizetype i = 0; i < data.size(); ++i) {
        // Each byte enters at the top eight bits and leaves high bit first.
        crc ^= static_cast<quint16>(static_cast<quint8>(data.at(i)) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? static_cast<quint16>((crc << 1) ^ 0x0413) : static_cast<quint16>(crc << 1);
    }
    return crc;
}

// Takes in a whole word, then shifts 32 times. Passing an earlier result as crc continues that
// sum.
quint32 TQCore::crc32(quint32 word, quint32 crc)
{
    crc ^= word;
    for (int bit = 0; bit < 32; ++bit)
        crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    return crc;
}

quint32 TQCore::crc32(const QByteArray &data, quint32 initial)
{
    return crc32Words(data, initial, true);
}

quint32 TQCore::crc32LittleEndian(const QByteArray &data, quint32 initial)
{
    return crc32Words(data, initial, false);
}

QByteArray TQCore::toByteArrayBigEndian(quint16 value) { return writeUnsigned(value, 2, true); }
QByteArray TQCore::toByteArrayBigEndian(qint16 value) { return writeUnsigned(static_cast<quint16>(value), 2, true); }
QByteArray TQCore::toByteArrayBigEndian(qint32 value) { return writeUnsigned(static_cast<quint32>(value), 4, true); }
QByteArray TQCore::toByteArrayBigEndian(quint32 value) { return writeUnsigned(value, 4, true); }
QByteArray TQCore::toByteArrayLittleEndian(quint16 value) { return writeUnsigned(value, 2, false); }
QByteArray TQCore::toByteArrayLittleEndian(qint16 value) { return writeUnsigned(static_cast<quint16>(value), 2, false); }
QByteArray TQCore::toByteArrayLittleEndian(qint32 value) { return writeUnsigned(static_cast<quint32>(value), 4, false); }
QByteArray TQCore::toByteArrayLittleEndian(quint32 value) { return writeUnsigned(value, 4, false); }

quint16 TQCore::toUint16BigEndian(const QByteArray &data) { return static_cast<quint16>(readUnsigned(data, 2, true)); }
qint16 TQCore::toInt16BigEndian(const QByteArray &data) { return static_cast<qint16>(toUint16BigEndian(data)); }
quint16 TQCore::toUint16LittleEndian(const QByteArray &data) { return static_cast<quint16>(readUnsigned(data, 2, false)); }
qint16 TQCore::toInt16LittleEndian(const QByteArray &data) { return static_cast<qint16>(toUint16LittleEndian(data)); }
quint32 TQCore::toUint32BigEndian(const QByteArray &data) { return readUnsigned(data, 4, true); }
qint32 TQCore::toInt32BigEndian(const QByteArray &data) { return static_cast<qint32>(toUint32BigEndian(data)); }
quint32 TQCore::toUint32LittleEndian(const QByteArray &data) { return readUnsigned(data, 4, false); }
qint32 TQCore::toInt32LittleEndian(const QByteArray &data) { return static_cast<qint32>(toUint32LittleEndian(data)); }
