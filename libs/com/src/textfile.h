#pragma once

// Reading of the text files the library takes from users (update files,
// Intel HEX files).

#include <QByteArray>
#include <QFile>
#include <QString>

namespace TextFile {

// The whole file in text mode (line ends as '\n'); empty when it cannot be
// opened or holds more than maxSize bytes. read() stops at the limit, so a
// file that grows or a device that reports no size cannot run on.
inline QByteArray read(const QString &path, qint64 maxSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QByteArray();
    if (file.size() > maxSize)
        return QByteArray();
    const QByteArray text = file.read(maxSize + 1);
    if (text.size() > maxSize)
        return QByteArray();
    return text;
}

} // namespace TextFile
