#pragma once

// Restore-point files for the panel and table tests: valid ones written by
// the core library, and the kinds of bad file a user may pick.

#include <TQCore/restorepoint.h>

#include <QDir>
#include <QFile>

namespace Files {

inline RestorePoint point(const QString &name, RestorePoint::Profile profile = RestorePoint::Tarvo_FBL,
                          const QString &id = QStringLiteral("0011223344556677889900AA"),
                          const QString &firmware = QStringLiteral("5.3.1"))
{
    RestorePoint p(profile, id, firmware);
    p.setDeviceName(name);
    p.setDescription(QStringLiteral("about ") + name);
    p.addEntry(17, 42);
    return p;
}

// Writes the point into directory as fileName and returns it as loaded.
inline RestorePoint write(const QString &directory, const QString &fileName, RestorePoint p)
{
    if (!p.writeToFile(directory, fileName))
        return RestorePoint();
    return RestorePoint::loadFromFile(directory, fileName);
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

enum class Damage { Garbage, Truncated, Tampered, UnknownVersion, Empty };

// The bytes of a valid file for name, spoiled as asked.
inline QByteArray damaged(const QString &scratchDirectory, Damage damage)
{
    const QString name = QStringLiteral("source.rsp");
    write(scratchDirectory, name, point(QStringLiteral("Spoiled")));
    QByteArray bytes = readBytes(QDir(scratchDirectory).filePath(name));
    QFile::remove(QDir(scratchDirectory).filePath(name));
    switch (damage) {
    case Damage::Garbage:
        return QByteArray("this is no restore point at all");
    case Damage::Truncated:
        return bytes.left(bytes.size() / 2);
    case Damage::Tampered: {
        // The description "about Spoiled" in UTF-16: one letter changed
        // leaves a well-formed file whose hash no longer fits.
        const QByteArray letter("\0S", 2);
        const int at = bytes.lastIndexOf(letter);
        if (at >= 0)
            bytes[at + 1] = 'Z';
        return bytes;
    }
    case Damage::UnknownVersion:
        // After the magic text (4 bytes of length and 12 UTF-16 characters)
        // the big-endian version 0x00010002; 0x00010007 is none we know.
        if (bytes.size() > 31)
            bytes[31] = 0x07;
        return bytes;
    case Damage::Empty:
        return QByteArray();
    }
    return bytes;
}

inline QStringList fileNames(const QString &directory)
{
    return QDir(directory).entryList(QDir::Files, QDir::Name);
}

} // namespace Files

Q_DECLARE_METATYPE(Files::Damage)
