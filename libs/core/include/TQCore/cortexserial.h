#pragma once

#include <TQCore/tqcore_global.h>

#include <QByteArray>
#include <QSharedDataPointer>
#include <QString>

class CortexSerialPrivate;

// The 96-bit unique ID of a device's microcontroller.
//
// The raw bytes are the controller's unique ID; passed through transform()
// (a byte-wise XOR with serialCorrect, its own inverse) they are the device's
// serial number. A value is either empty or exactly 12 bytes.
class TQCORE_EXPORT CortexSerial
{
public:
    static constexpr int Size = 12;

    CortexSerial();
    CortexSerial(const QByteArray &bytes, bool transformed);
    CortexSerial(const QString &hex, bool transformed);
    CortexSerial(const CortexSerial &other);
    CortexSerial &operator=(const CortexSerial &other);
    ~CortexSerial();

    QByteArray toData(bool transformed) const;
    QString toString(bool transformed, bool spaced) const;
    bool isEmpty() const;

    bool operator==(const CortexSerial &other) const;
    bool operator!=(const CortexSerial &other) const { return !(*this == other); }

protected:
    static QByteArray transform(const QByteArray &bytes);
    static const unsigned char serialCorrect[Size];

private:
    QSharedDataPointer<CortexSerialPrivate> d;
};
