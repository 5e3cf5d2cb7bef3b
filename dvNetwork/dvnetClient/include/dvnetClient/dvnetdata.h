#pragma once

#include <dvnetClient/dvnetclient_global.h>
#include <dvnetClient/dvnettypes.h>

#include <QAbstractTableModel>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

class DVNetDataDescriptorPrivate;

// One catalog entry of online content: a firmware image or a PDF document,
// common to a device type, made for one device, or a catalog entry that can
// be made for one.
//
// Copies share one record; cropDescription() detaches first. Every default
// descriptor shares one empty record and is invalid.
//
// Cache file "<id>.dvndatadescriptor": a big-endian QDataStream. At stream
// version 7 the QString "DVNetDataDescriptor" and the format version 65536
// (1.0) as qint32; then at stream version 15 data type code (1 common,
// 2 custom, 3 catalog), id, device type code (the dvn::DeviceType value),
// content type code (1 firmware, 2 PDF) as qint32, description, filename,
// status (QString), checksum (qint32), error (QString), level, price
// (qint32), created, modified (QDateTime). Features are not stored.
class DVNETCLIENT_EXPORT DVNetDataDescriptor
{
public:
    DVNetDataDescriptor();
    DVNetDataDescriptor(dvn::DataType dataType, int id, dvn::DeviceType deviceType, dvn::ContentType contentType,
                        const QString &description, const QString &filename, int checksum, const QString &status,
                        const QString &error, int level, int price, const QDateTime &created,
                        const QDateTime &modified, int features);
    DVNetDataDescriptor(const DVNetDataDescriptor &other);
    DVNetDataDescriptor &operator=(const DVNetDataDescriptor &other);
    virtual ~DVNetDataDescriptor();

    static DVNetDataDescriptor commonData(int id, dvn::DeviceType deviceType, dvn::ContentType contentType,
                                          const QString &description, const QString &filename, int checksum,
                                          const QDateTime &created, const QDateTime &modified);
    static DVNetDataDescriptor customData(int id, dvn::DeviceType deviceType, dvn::ContentType contentType,
                                          const QString &description, const QString &status, const QString &error,
                                          const QDateTime &created, const QDateTime &modified);
    static DVNetDataDescriptor customCatalogData(int id, dvn::DeviceType deviceType, dvn::ContentType contentType,
                                                 const QString &description, int level, int price,
                                                 const QDateTime &created, const QDateTime &modified);

    dvn::DataType dataType() const;
    int id() const;
    dvn::DeviceType deviceType() const;
    dvn::ContentType contentType() const;
    QString description() const;
    QString filename() const;
    QString status() const;
    int checksum() const;
    QString error() const;
    int level() const;
    // In hundredths of a euro.
    int price() const;
    QDateTime created() const;
    QDateTime modified() const;
    int features() const;
    virtual bool isValid() const;

    // The last word of the description that starts with "V" becomes the
    // description (for version lists); without one it stays.
    void cropDescription();

    // The payload's path inside a cache folder: a folder of the entry's own,
    // named by the id, holding the base name of filename() reduced to
    // letters, digits, '.', '_' and '-', without leading dots ("12/manual.pdf");
    // "<id>.payload" stands for the name when nothing usable is left, for a
    // device name of Windows, and for a name ending like a descriptor file
    // (".dvndatadescriptor" in any letter case). Two entries of one file
    // name never share a file, and a name from the service never reaches
    // the file system as a path.
    QString cacheFileName() const;

    // Writes directory + id + ".dvndatadescriptor" (directory is expected to
    // end in '/'), creating the directory. False when the directory, the
    // file or a write fails, for a descriptor without a storable data,
    // device or content type and for one whose file would be larger than a
    // reader takes; the file is written in full and checked before it
    // replaces an earlier one, which a failure leaves whole.
    bool writeToFile(const QString &directory) const;
    // The invalid descriptor for a file that is not a regular file, is
    // larger than any descriptor file, cannot be opened or is not a
    // descriptor file of a known version and known codes.
    static DVNetDataDescriptor fromFile(const QString &path);
    static QStringList listDescriptorFiles(const QString &directory);

private:
    QSharedDataPointer<DVNetDataDescriptorPrivate> d;
};

// A descriptor with its payload and its cache state. Only common PDF
// documents are cached.
class DVNETCLIENT_EXPORT DVNetData : public DVNetDataDescriptor
{
public:
    enum CacheFlag {
        CanCache = 1,           // common PDF content
        LocallyCachedOnly = 2,  // read from the cache
        IsCached = 4,           // holds its payload
        IsUpToDate = 8          // the payload's checksum matches
    };

    // The largest payload the cache keeps and reads back: what the
    // middleware driver takes in one reply.
    static constexpr qint64 MaximumPayloadSize = 32 * 1024 * 1024;

    DVNetData();
    DVNetData(const DVNetDataDescriptor &descriptor, const QByteArray &data);

    bool setData(const QByteArray &data);
    QByteArray data() const { return m_data; }
    int cacheState() const { return m_flags; }

    // The descriptor is valid and the payload's CRC-16 (ISO 3309) equals
    // checksum().
    bool isValid() const override;

    // Writes the descriptor file and the payload file into cacheDir. Both
    // are written in full and checked before either replaces a file; a
    // failure leaves the earlier copy whole.
    bool saveToCache(const QString &cacheDir);
    // Deletes the payload file (the entry's own, and a copy of earlier
    // versions that holds exactly this payload); the descriptor file stays.
    bool removeFromCache(const QString &cacheDir);
    // An invalid entry unless the descriptor file, its payload file and the
    // payload's checksum are all sound. The payload is the entry's own file
    // or, kept by earlier versions under the file name alone in cacheDir
    // itself, a file that matches this entry's checksum; only regular
    // files of at most MaximumPayloadSize bytes are read.
    static DVNetData fromCache(const QString &cacheDir, const QString &fileName);
    // The file in cacheDir that still holds exactly this entry's payload
    // (its own file first, then one of earlier versions); empty when the
    // entry holds none or no such file is left, since a copy replaced or
    // lost on disk is never handed out as this entry's.
    QString cachedFile(const QString &cacheDir) const;

private:
    QByteArray m_data;
    int m_flags = 0;
};

// Read-only table of content entries, 14 columns; the panels replace the
// whole model when their content changes.
class DVNETCLIENT_EXPORT DVNetDataListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DVNetDataListModel(const QList<DVNetData> &entries = QList<DVNetData>());
    ~DVNetDataListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The entry behind an index's row; an invalid entry outside the rows.
    DVNetData dataAt(const QModelIndex &index) const;

private:
    QStringList m_headers;
    QList<DVNetData> m_entries;
};

Q_DECLARE_METATYPE(DVNetDataDescriptor)
