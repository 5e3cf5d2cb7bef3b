#pragma once

#include <dvnetClient/dvnetclient_global.h>

#include <QMetaType>
#include <QString>

// The last failure of a driver: what failed (shown to the user), further
// detail such as the network layer's own text, its kind and its number.
// Callers tell errors apart by number (see the drivers for the numbers).
class DVNETCLIENT_EXPORT DVNetError
{
public:
    enum ErrorType {
        NoError = 0,
        ConnectionError = 1,
        CommandError = -1
    };

    DVNetError(const QString &message = QString(), const QString &detail = QString(), ErrorType type = NoError,
               int number = 0);

    QString message() const { return m_message; }
    QString detail() const { return m_detail; }
    ErrorType type() const { return m_type; }
    int number() const { return m_number; }
    bool isValid() const { return m_type != NoError; }

    // Message and detail joined by " - ", also when either is empty.
    QString text() const;

    bool operator==(const DVNetError &other) const;
    bool operator!=(const DVNetError &other) const { return !(*this == other); }

private:
    QString m_message;
    QString m_detail;
    ErrorType m_type;
    int m_number;
};

Q_DECLARE_METATYPE(DVNetError)
Q_DECLARE_METATYPE(DVNetError::ErrorType)
