#pragma once

#include <TQCore/tqcore_global.h>

#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

class QIODevice;
class RestorePointPrivate;

// One saved configuration of a device: parameter id to value, with the
// device family, the device's serial text, the firmware version, a device
// name, a description and the creation time.
//
// A value class on top of QObject (for its slots and the Profile
// enumeration): copies share one record, and every change detaches first.
// All invalid points share one empty record, which is never modified.
//
// Restore-point file (.rsp): a big-endian QDataStream. At stream version 7
// the magic QString "RestorePoint" and the format version as qint32 (major
// in the high 16 bits: 65536 = 1.0, 65537 = 1.1, 65538 = 1.2); then at
// stream version 15 the body:
//   1.2: profile qint32, uniqueIdentifier, deviceName, firmwareVersion,
//        created as qint64 seconds since the epoch, description,
//        entry count qint32, entries (qint32 id, qint32 value) ascending,
//        hash QByteArray
//   1.1: as 1.2 without the device name
//   1.0: profile, uniqueIdentifier, firmwareVersion, created as QDateTime,
//        description, count, entries, hash
// Only 1.2 is written.
//
// A file is read only when it is a regular file (never a FIFO or a device,
// which could block or act on the open) no larger than a point can be; each
// text is at most 65536 characters, and no length is believed beyond what
// the file still holds.
//
// A list of a folder's points needs everything but their entries: a
// summary is read and checked as a whole point is (every byte, the hash
// over the entries included) but keeps no entries. It is never written
// (exportToFile() refuses it); reloadFromFile() gives the whole point, and
// only while its file still holds what the summary shows.
class TQCORE_EXPORT RestorePoint : public QObject
{
    Q_OBJECT
public:
    enum Profile {
        Pellar_FBL = 1,
        ZR5x00TQ = 2,
        Tarvo_FBL = 3,
        Tarvo_MR = 4,
        ZR5x10TQ_FBL = 5,
        Fennic_Fbl = 6
    };
    Q_ENUM(Profile)

    static constexpr qint32 Version10 = 65536;
    static constexpr qint32 Version11 = 65537;
    static constexpr qint32 Version12 = 65538;
    // The longest text (serial, device name, firmware version, description)
    // a point holds, in UTF-16 code units (QString::size()): the reader
    // refuses a longer one, and so the writer never writes it.
    static constexpr int MaxTextLength = 65536;

    RestorePoint();
    RestorePoint(Profile profile, const QString &uniqueIdentifier, const QString &firmwareVersion);
    // The copy shares the record but not the QObject parent: a copy owned by
    // the source's parent would be deleted twice.
    RestorePoint(const RestorePoint &other);
    RestorePoint &operator=(const RestorePoint &other);
    ~RestorePoint() override;

    bool isValid() const;
    Profile profile() const;
    QString uniqueIdentifier() const;
    QString deviceName() const;
    QString firmwareVersion() const;
    QDateTime created() const;
    QString description() const;
    const QMap<quint16, qint32> *entries() const;
    QString path() const;
    QString filename() const;
    // Read without its entries (loadSummaryFromFile()).
    bool isSummary() const;

    // False, with the file at filePath as it was, when a text is longer than
    // the reader takes or any byte fails to reach the file.
    bool exportToFile(const QString &filePath) const;
    static RestorePoint importFromFile(const QString &filePath);
    // Reads one restore point from an open device; what importFromFile does
    // after opening the file. It reads no more than a point can be.
    static RestorePoint importFromDevice(QIODevice *device);
    static RestorePoint loadFromFile(const QString &directory, const QString &fileName);
    static QList<RestorePoint> loadAll(const QString &directory);
    // As importFromDevice and loadFromFile, without the entries: valid
    // exactly when the whole point would be.
    static RestorePoint importSummaryFromDevice(QIODevice *device);
    static RestorePoint loadSummaryFromFile(const QString &directory, const QString &fileName);
    // The point as its file (path() and filename()) holds it now, entries
    // included, read and checked again; invalid when the file cannot be
    // read, is no valid point, or no longer holds this one: other hashed
    // content (another digest) or another device name.
    RestorePoint reloadFromFile() const;

    bool save() const;
    bool writeToFile(const QString &directory, const QString &fileName);
    void removeFromFilesystem();

public slots:
    void setDescription(const QString &comment);
    void setDeviceName(const QString &name);
    void addEntry(ushort id, int value);
    void addEntries(const QMap<quint16, qint32> &entries);

protected:
    void setCreated(const QDateTime &created);
    void setFilename(const QString &fileName);
    void setPath(const QString &path);
    // SHA-256 over the profile, identifier, firmware version, creation
    // seconds, description and the entries. It detects damage to a file,
    // not forgery: anyone can compute it.
    QByteArray calcHash() const;
    static QString randomFilename(const QString &directory);

private:
    static RestorePoint readFromDevice(QIODevice *device, bool summary);
    RestorePointPrivate *detached();
    QExplicitlySharedDataPointer<RestorePointPrivate> d;
};

Q_DECLARE_METATYPE(RestorePoint)
