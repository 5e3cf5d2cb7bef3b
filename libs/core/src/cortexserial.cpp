#include <TQCore/cortexserial.h>

#include <QSharedData>

class CortexSerialPrivate : public QSharedData
{
public:
    QByteArray bytes; // empty or exactly CortexSerial::Size bytes
};

// Serial numbers are the unique ID XOR this table. Every installation must use
// the same bytes, or serial texts (restore points, device settings) no longer
// match their devices.
const unsigned char CortexSerial::serialCorrect[CortexSerial::Size] = {
    0x5A, 0xC3, 0x17, 0x8E, 0x2B, 0xF0, 0x64, 0x9D, 0x31, 0xA7, 0x4E, 0xD8
};

CortexSerial::CortexSerial() : d(new CortexSerialPrivate) {}

CortexSerial::CortexSerial(const QByteArray &bytes, bool transformed) : d(new CortexSerialPrivate)
{
    const QByteArray value = transformed ? transform(bytes) : bytes;
    if (value.size() == Size)
        d->bytes = value;
}

CortexSerial::CortexSerial(const QString &hex, bool transformed)
    : CortexSerial(QByteArray::fromHex(hex.toLatin1()), transformed)
{
}

CortexSerial::CortexSerial(const CortexSerial &other) = default;
CortexSerial &CortexSerial::operator=(const CortexSerial &other) = default;
CortexSerial::~CortexSerial() = default;

QByteArray CortexSerial::toData(bool transformed) const
{
    return transformed ? transform(d->bytes) : d->bytes;
}

QString CortexSerial::toString(bool transformed, bool spaced) const
{
    const QString hex = QString::fromLatin1(toData(transformed).toHex().toUpper());
    if (!spaced)
        return hex;
    QString out;
    for (int i = 0; i < hex.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            out += QLatin1Char(' ');
        out += hex.at(i);
    }
    return out;
}

bool CortexSerial::isEmpty() const
{
    return d->bytes.isEmpty();
}

bool CortexSerial::operator==(const CortexSerial &other) const
{
    return d->bytes == other.d->bytes;
}

QByteArray CortexSerial::transform(const QByteArray &bytes)
{
    if (bytes.size() != Size)
        return QByteArray();
    QByteArray out(bytes);
    for (int i = 0; i < Size; ++i)
        out[i] = static_cast<char>(static_cast<quint8>(bytes.at(i)) ^ serialCorrect[i]);
    return out;
}
