/*
 * Holds one request, its bytes with kind, flag, retries and timeout; the short constructor takes
 * the changeable defaults as they stand at that moment, so later changes leave existing objects
 * alone.
 */
#include <TQCom/datatransmission.h>

int DataTransmission::default_retries = 3;
int DataTransmission::default_timeout = 300;

DataTransmission::DataTransmission(const QByteArray &data, int kind, bool flag, int retries, int timeout,
                                   QObject *parent)
    : QObject(parent)
    , m_data(data)
    , m_kind(kind)
    , m_flag(flag)
    , m_retries(retries)
    , m_timeout(timeout)
{
}

DataTransmission::DataTransmission(const QByteArray &data, QObject *parent)
    : DataTransmission(data, 0, true, default_retries, default_timeout, parent)
{
}

DataTransmission::~DataTransmission() = default;
