#pragma once

#include <TQCom/tqcom_global.h>

#include <QByteArray>

class DataTransmission;

// Tells a SerialPort whether the bytes received so far are the complete
// answer to the transmission in progress. Called in the port's thread
// after every read until it accepts.
class TQCOM_EXPORT DataValidator
{
public:
    virtual ~DataValidator();
    virtual bool validate(const DataTransmission *transmission, const QByteArray &data) = 0;
};
