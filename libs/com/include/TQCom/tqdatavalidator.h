#pragma once

#include <TQCom/tqcom_global.h>

#include <QByteArray>

class TQSerialCueEntry;

// Judges, in the port's thread, whether the bytes received so far for an
// entry (echo removed) are its complete answer. Called after every read
// until it accepts; implementations read only the entry, the bytes and data
// that does not change during the request.
class TQCOM_EXPORT TQDataValidator
{
public:
    virtual ~TQDataValidator();
    virtual bool validate(const TQSerialCueEntry *entry, const QByteArray &data) = 0;
};
