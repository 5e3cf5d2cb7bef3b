#pragma once

// Builds restore-point files byte by byte, independently of the reader, so
// that the tests can make the versions the code no longer writes (1.0 and
// 1.1) and damaged files.

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>

namespace Fixture {

struct Point
{
    qint32 version = 65538;
    qint32 profile = 3;
    QString uniqueIdentifier = QStringLiteral("A1B2C3D4E5F6A7B8C9D0E1F2");
    QString deviceName = QStringLiteral("Goblin 700");
    QString firmwareVersion = QStringLiteral("5.3.1");
    QDateTime created = QDateTime::fromSecsSinceEpoch(1700000000);
    QString description = QStringLiteral("after the spring service");
    QMap<quint16, qint32> entries{{1, 10}, {2, -20}, {300, 65535}};
    QString magic = QStringLiteral("RestorePoint");
    qint32 countOverride = -1; // >= 0: write this count instead of the real one
    bool breakHash = false;
    // 1.0 only, when not empty: these bytes in place of the streamed creation
    // time (records the toolkit would not write itself).
    QByteArray createdRecord;
    // When not empty: the entries as stored, in this order (ids of 32 bits),
    // in place of entries, whose map (what the reader builds of them) the
    // hash still covers, unless hashStoredOrder has it cover them as stored.
    QList<QPair<qint32, qint32>> stored;
    bool hashStoredOrder = false;
};

inline QByteArray hashOf(const Point &p)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(p.profile));
    hash.addData(p.uniqueIdentifier.toLatin1());
    hash.addData(p.firmwareVersion.toLatin1());
    hash.addData(QByteArray::number(p.created.isValid() ? p.created.toSecsSinceEpoch() : 0));
    hash.addData(p.description.toLatin1());
    if (p.hashStoredOrder) {
        for (const auto &entry : p.stored)
            hash.addData(QByteArray::number(entry.first) + QByteArray::number(entry.second));
    } else {
        for (auto it = p.entries.cbegin(); it != p.entries.cend(); ++it)
            hash.addData(QByteArray::number(it.key()) + QByteArray::number(it.value()));
    }
    QByteArray digest = hash.result();
    if (p.breakHash)
        digest[0] = char(digest.at(0) ^ 1);
    return digest;
}

inline QByteArray bytes(const Point &p)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(7);
    out << p.magic << p.version;
    out.setVersion(15);
    out << p.profile << p.uniqueIdentifier;
    if (p.version == 65538)
        out << p.deviceName;
    out << p.firmwareVersion;
    if (p.version == 65536 && !p.createdRecord.isEmpty())
        buffer.write(p.createdRecord);
    else if (p.version == 65536)
        out << p.created;
    else
        out << qint64(p.created.toSecsSinceEpoch());
    const int count = p.stored.isEmpty() ? p.entries.size() : p.stored.size();
    out << p.description << qint32(p.countOverride >= 0 ? p.countOverride : count);
    if (p.stored.isEmpty()) {
        for (auto it = p.entries.cbegin(); it != p.entries.cend(); ++it)
            out << qint32(it.key()) << qint32(it.value());
    } else {
        for (const auto &entry : p.stored)
            out << entry.first << entry.second;
    }
    out << hashOf(p);
    return data;
}

} // namespace Fixture
