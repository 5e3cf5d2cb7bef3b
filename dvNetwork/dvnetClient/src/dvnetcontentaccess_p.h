#pragma once

#include <dvnetClient/dvnetdata.h>
#include <dvnetClient/dvneterror.h>
#include <dvnetClient/dvnettypes.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

// What the firmware panel and the content browser do with one catalog
// entry, and how both merge the local cache into the service's list. Each
// widget keeps its connection, device and cache settings in one of these.
//
// The service calls block in a local event loop, so the widget may be
// destroyed while one waits (and this object with it): every operation
// looks at its owner afterwards and returns Gone without touching anything
// of it when the owner is gone.
class DVNetContentAccess
{
public:
    enum Outcome {
        Done,
        NotOffered,        // caching is off, or the entry cannot be (or is not) cached
        ServiceFailed,     // the service call failed; error() says why when it knows
        EmptyData,         // the service sent no bytes
        ChecksumMismatch,  // the bytes do not match the entry's checksum
        CacheWriteFailed,  // the cache folder could not be written or changed
        NoCacheFolder,     // the system names no folder for the cache
        Gone               // the owner was destroyed while the call waited
    };

    // On the default connection.
    DVNetContentAccess(QObject *owner, dvn::DeviceType deviceType);

    QString connectionName;
    dvn::DeviceType deviceType;
    QString deviceUID;
    QString cacheDirectory;
    bool caching = true;

    // Orders a catalog entry for the device, free of charge.
    Outcome request(const DVNetData &entry);
    // Downloads an entry to hand it over as it came: never empty, and
    // matching the entry's checksum when the service gives one (0 stands
    // for none).
    Outcome fetch(const DVNetData &entry, QByteArray *bytes);
    // The cached payload file of an entry that holds its payload, as long
    // as the file still holds exactly that payload; empty when caching is
    // off, the entry has none, or its copy was replaced or lost on disk.
    QString localFile(const DVNetData &entry) const;
    // Downloads a cacheable entry, checks it against its checksum and keeps
    // it in the cache folder; entry then holds the payload. Nothing is
    // asked of the service while no copy could be kept (canKeepCopies).
    Outcome download(DVNetData &entry);
    // Deletes the cached payload; the descriptor file stays.
    Outcome removeLocal(DVNetData &entry);
    // Gives listed entries the payloads of their sound cached copies of this
    // device type (by id, the first listed entry of an id), and appends the
    // cached entries the list does not hold. Files that do not load, do not
    // match their checksum or belong to another device type are left out.
    void mergeCache(QList<DVNetData> &entries) const;

    // Caching is on and there is a cache folder (never the working folder):
    // copies in it are read.
    bool cacheUsable() const { return caching && !cacheDirectory.isEmpty(); }
    // A copy can be kept as well: the cache folder is a folder this user
    // may write in, or the nearest folder above it that exists is, so that
    // it can be made. A file in its place or above it rules it out for
    // every user, the administrator included.
    bool canKeepCopies() const;

    // The cache folder of both widgets: "OfflineContent/" in the
    // application-data folder. Empty, which means no cache, while that
    // folder is unknown (the system names none) or not an absolute path:
    // copies never land at the file system's root or in whatever folder
    // the program was started from.
    static QString offlineContentFolder();

    // Why the last call that answered ServiceFailed failed; invalid when the
    // service refused without a reason.
    DVNetError error() const { return m_error; }

private:
    // Downloads an entry's bytes; Gone, ServiceFailed or Done.
    Outcome receive(const DVNetData &entry, QByteArray *bytes);

    QObject *m_owner;
    DVNetError m_error;
};
