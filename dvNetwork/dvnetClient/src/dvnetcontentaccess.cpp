/*
 * Carries out a widget's catalog operations: service calls on a connection looked up by name for
 * each call, and upkeep of the local copies. fetch and download both get their bytes through
 * receive; fetch hands them over, while download stores them with the entry in the cache folder.
 * Arguments are copied before a call that may wait, and the owner is checked before members are
 * touched again, since this object can vanish with it.
 */
#include "dvnetcontentaccess_p.h"

#include <dvnetClient/dvnetclient.h>

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include <algorithm>

DVNetContentAccess::DVNetContentAccess(QObject *owner, dvn::DeviceType deviceType)
    : connectionName(QString::fromLatin1(DVNetClient::defaultConnection))
    , deviceType(deviceType)
    , m_owner(owner)
{
}

QString DVNetContentAccess::offlineContentFolder()
{
    // The trailing slash added below is needed, because cache paths are made by plain joining, as
    // in folder + "5/manual.pdf".
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (location.isEmpty() || !QDir::isAbsolutePath(location))
        return QString();
    return location + QStringLiteral("/OfflineContent/");
}

bool DVNetContentAccess::canKeepCopies() const
{
    if (!cacheUsable())
        return false;
    QString path = QDir::cleanPath(cacheDirectory);
    QFileInfo folder(path);
    // Climbs to the nearest path that exists. For /data/App/OfflineContent with only /data
    // present, it tries all three and then judges /data. At the root the parent equals the path
    // itself, which ends the loop.
    while (!folder.exists()) {
        const QString parent = folder.absolutePath();
        if (parent == path)
            return false;
        path = parent;
        folder = QFileInfo(path);
    }
    return folder.isDir() && folder.isWritable() && folder.isExecutable();
}

DVNetContentAccess::Outcome DVNetContentAccess::request(const DVNetData &entry)
{
    const DVNetClient client = DVNetClient::client(connectionName, false);
    const QPointer<QObject> owner(m_owner);
    // The caller's entry may belong to the widget and die with it while the call waits, so the
    // driver gets a local copy.
    const DVNetData ordered = entry;
    const bool done = client.driver()->commissionCatalogEntry(ordered, deviceType, deviceUID, nullptr, true);
    if (!owner)
        return Gone;
    if (done)
        return Done;
    m_error = client.lastError();
    return ServiceFailed;
}

DVNetContentAccess::Outcome DVNetContentAccess::receive(const DVNetData &entry, QByteArray *bytes)
{
    // bytes is written while the call waits, so it must outlive the owner; fetch and download pass
    // a local array.
    const DVNetClient client = DVNetClient::client(connectionName, false);
    const QPointer<QObject> owner(m_owner);
    const DVNetData wanted = entry;
    const bool answered = client.driver()->getData(wanted, deviceType, deviceUID, *bytes);
    if (!owner)
        return Gone;
    if (!answered) {
        m_error = client.lastError();
        return ServiceFailed;
    }
    return Done;
}

DVNetContentAccess::Outcome DVNetContentAccess::fetch(const DVNetData &entry, QByteArray *bytes)
{
    const DVNetData wanted = entry;
    QByteArray received;
    const Outcome outcome = receive(wanted, &received);
    if (outcome != Done)
        return outcome;
    if (received.isEmpty())
        return EmptyData;
    const quint16 crc = qChecksum(received.constData(), uint(received.size()), Qt::ChecksumIso3309);
    // Compared as 16-bit values, so a stored checksum of -1 matches a CRC of 65535.
    if (wanted.checksum() != 0 && crc != quint16(wanted.checksum()))
        return ChecksumMismatch;
    *bytes = received;
    return Done;
}

QString DVNetContentAccess::localFile(const DVNetData &entry) const
{
    if (!cacheUsable())
        return QString();
    return entry.cachedFile(cacheDirectory);
}

DVNetContentAccess::Outcome DVNetContentAccess::download(DVNetData &entry)
{
    if (!caching || !(entry.cacheState() & DVNetData::CanCache))
        return NotOffered;
    if (cacheDirectory.isEmpty())
        return NoCacheFolder;
    if (!canKeepCopies())
        return CacheWriteFailed;
    // Work is done on a copy, so a failed download leaves entry as it was.
    DVNetData wanted = entry;
    QByteArray received;
    const Outcome outcome = receive(wanted, &received);
    if (outcome != Done)
        return outcome;
    // Bytes that do not match the entry's checksum never reach the cache.
    if (!wanted.setData(received))
        return ChecksumMismatch;
    if (!wanted.saveToCache(cacheDirectory))
        return CacheWriteFailed;
    entry = wanted;
    return Done;
}

DVNetContentAccess::Outcome DVNetContentAccess::removeLocal(DVNetData &entry)
{
    // Its own file goes even when it no longer holds the payload.
    const int flags = entry.cacheState();
    if (!cacheUsable() || !(flags & DVNetData::CanCache) || !(flags & DVNetData::IsCached))
        return NotOffered;
    return entry.removeFromCache(cacheDirectory) ? Done : CacheWriteFailed;
}

void DVNetContentAccess::mergeCache(QList<DVNetData> &entries) const
{
    if (!cacheUsable())
        return;
    const QStringList files = DVNetDataDescriptor::listDescriptorFiles(cacheDirectory);
    for (const QString &file : files) {
        const DVNetData cached = DVNetData::fromCache(cacheDirectory, file);
        if (!cached.isValid() || cached.deviceType() != deviceType)
            continue;
        auto same = std::find_if(entries.begin(), entries.end(),
                                 [&cached](const DVNetData &entry) { return entry.id() == cached.id(); });
        // The listed entry checks the bytes against its own checksum. If the service lists 200 and
        // the cached copy has 100, the entry becomes cached but not up to date.
        if (same != entries.end())
            same->setData(cached.data());
        else
            entries << cached;
    }
}
