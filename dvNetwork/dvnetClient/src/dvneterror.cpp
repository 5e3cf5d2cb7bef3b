/*
 * Holds one error as message, detail, type and number; text() joins the first two for display, and
 * two errors are equal only when all four fields match.
 */
#include <dvnetClient/dvneterror.h>

DVNetError::DVNetError(const QString &message, const QString &detail, ErrorType type, int number)
    : m_message(message)
    , m_detail(detail)
    , m_type(type)
    , m_number(number)
{
}

QString DVNetError::text() const
{
    return m_message + QLatin1String(" - ") + m_detail;
}

bool DVNetError::operator==(const DVNetError &other) const
{
    return m_message == other.m_message && m_detail == other.m_detail && m_type == other.m_type
        && m_number == other.m_number;
}
