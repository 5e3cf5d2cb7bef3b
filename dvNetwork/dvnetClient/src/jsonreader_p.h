#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <limits>

// Reads values of a reply object by the service's typing rules: a missing
// or differently typed value reads as false, 0, an empty string, an invalid
// date-time or an empty object or array, never as a converted value.
class JsonReader
{
public:
    explicit JsonReader(const QJsonObject &object)
        : m_object(object)
    {
    }

    QString string(const char *key) const
    {
        const QJsonValue v = value(key);
        return v.isString() ? v.toString() : QString();
    }

    bool boolean(const char *key) const
    {
        const QJsonValue v = value(key);
        return v.isBool() && v.toBool();
    }

    // A whole number within the signed 32-bit range.
    bool isInteger(const char *key) const
    {
        const QJsonValue v = value(key);
        if (!v.isDouble())
            return false;
        const double number = v.toDouble();
        return std::isfinite(number) && std::trunc(number) == number
            && number >= double(std::numeric_limits<qint32>::min())
            && number <= double(std::numeric_limits<qint32>::max());
    }

    int integer(const char *key) const { return isInteger(key) ? int(value(key).toDouble()) : 0; }

    // Any number, truncated toward zero; 0 when it does not fit.
    int price(const char *key) const
    {
        const QJsonValue v = value(key);
        if (!v.isDouble())
            return 0;
        const double number = std::trunc(v.toDouble());
        if (!std::isfinite(number) || number < double(std::numeric_limits<qint32>::min())
            || number > double(std::numeric_limits<qint32>::max()))
            return 0;
        return int(number);
    }

    // "yyyy-MM-dd HH:mm:ss" in local time.
    QDateTime dateTime(const char *key) const
    {
        const QJsonValue v = value(key);
        if (!v.isString())
            return QDateTime();
        return QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    QJsonObject object(const char *key) const
    {
        const QJsonValue v = value(key);
        return v.isObject() ? v.toObject() : QJsonObject();
    }

    QJsonArray array(const char *key) const
    {
        const QJsonValue v = value(key);
        return v.isArray() ? v.toArray() : QJsonArray();
    }

private:
    QJsonValue value(const char *key) const { return m_object.value(QLatin1String(key)); }

    QJsonObject m_object;
};
