#include <TQCore/restorepoint.h>
#include <TQCore/restorepointdisk.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSharedData>
#include <QTimeZone>
#include <QtEndian>

#include <charconv>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

class RestorePointPrivate : public QSharedData
{
public:
    QString path;
    QString filename;
    int profile = 0;
    QString uniqueIdentifier;
    QString deviceName{QLatin1String("")};
    QString firmwareVersion;
    QDateTime created;
    QString description;
    QMap<quint16, qint32> entries;
    // The digest the file held when the point was read from it; empty for
    // a point made here or changed since.
    QByteArray fileHash;
    // Read without its entries, for a list (RestorePoint::isSummary()).
    bool summary = false;
};

namespace {

const QString magicText = QStringLiteral("RestorePoint");

// The one record behind every invalid point. It holds a reference of its
// own, so a point referring to it always detaches before a change.
RestorePointPrivate *sharedEmpty()
{
    static RestorePointPrivate *const empty = [] {
        auto *record = new RestorePointPrivate;
        record->ref.ref();
        return record;
    }();
    return empty;
}

// What a restore point can hold. A length in a file is believed only up to
// these and up to what the file still holds, and a file larger than any
// point can be is refused before it is read, so that a damaged or foreign
// file can neither grow a text until memory runs out nor keep the reader
// busy.
//
// Texts (serial, device name, firmware version, description) are stored as
// UTF-16. 64 Ki characters is far beyond a serial or a version text and
// beyond any description typed into the panel; the writer refuses a longer
// text rather than save a file that would never load.
constexpr qint64 MaxTextBytes = qint64(RestorePoint::MaxTextLength) * 2;
// The magic text "RestorePoint".
constexpr qint64 MagicBytes = 12 * 2;
// A SHA-256 digest; a longer stored hash can never match.
constexpr qint64 HashBytes = 32;
// The ids are 16 bits wide, so a point holds at most 65536 entries, each an
// id and a value of 4 bytes.
constexpr qint64 MaxEntries = 65536;
constexpr qint64 EntryBytes = 8;
// The length before every text and byte array.
constexpr qint64 LengthBytes = 4;
constexpr qint64 MaxTextFieldBytes = LengthBytes + MaxTextBytes;
// The creation time of a 1.0 file at its largest: date, time and its
// Qt::TimeSpec, then a time zone of the toolkit's own making (a marker, its
// id, name, abbreviation and comment texts, its offset and its country).
constexpr qint64 MaxCreatedBytes = 8 + 4 + 1 + 5 * MaxTextFieldBytes + 4 + 4;
// Every version at its largest fits in magic, version, profile, four texts,
// the largest creation time, the count, the entries and the hash.
constexpr qint64 MaxFileBytes = LengthBytes + MagicBytes + 4 + 4 + 4 * MaxTextFieldBytes + MaxCreatedBytes
                                + 4 + MaxEntries * EntryBytes + LengthBytes + HashBytes;

struct FileBody
{
    qint32 profile = 0;
    QString uniqueIdentifier;
    QString deviceName{QLatin1String("")};
    QString firmwareVersion;
    qint64 createdSeconds = 0;
    QDateTime createdDateTime;
    QString description;
    // The entries as the file stores them, count times id and value, big
    // endian: a summary hashes them without building their map.
    QByteArray entryBytes;
    QByteArray hash;
};

// The text the hash is taken over, built in one buffer: profile,
// identifier, firmware version, creation seconds, description, then each
// entry's id and value, all in decimal or Latin-1 and without separators.
class HashText
{
public:
    void number(qint64 value)
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        m_text.append(digits, int(end - digits));
    }
    // toLatin1 turns characters outside Latin-1 into '?'.
    void text(const QString &value) { m_text.append(value.toLatin1()); }
    void reserveEntries(int count) { m_text.reserve(m_text.size() + count * 12); }
    QByteArray digest() const { return QCryptographicHash::hash(m_text, QCryptographicHash::Sha256); }

private:
    QByteArray m_text;
};

void hashHeader(HashText *text, int profile, const QString &uniqueIdentifier, const QString &firmwareVersion,
                const QDateTime &created, const QString &description)
{
    text->number(profile);
    text->text(uniqueIdentifier);
    text->text(firmwareVersion);
    text->number(created.isValid() ? created.toSecsSinceEpoch() : 0);
    text->text(description);
}

void hashEntries(HashText *text, const QMap<quint16, qint32> &entries)
{
    text->reserveEntries(entries.size());
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        text->number(it.key());
        text->number(it.value());
    }
}

// The ids are 16 bits wide in a point: a file's 32-bit id keeps its low
// bits, as the map the reader builds keeps them.
quint16 entryId(const char *entry)
{
    return static_cast<quint16>(qFromBigEndian<qint32>(entry) & 0xFFFF);
}

// Entries whose ids rise strictly are the map the reader would build, in
// its order: hashed as they are stored. A file that stores them otherwise
// (repeated or unordered ids, which the writer never does) is hashed over
// the map it gives.
void hashStoredEntries(HashText *text, const QByteArray &entryBytes)
{
    const int count = entryBytes.size() / int(EntryBytes);
    const char *bytes = entryBytes.constData();
    bool ascending = true;
    for (int i = 1; i < count && ascending; ++i)
        ascending = entryId(bytes + i * EntryBytes) > entryId(bytes + (i - 1) * EntryBytes);
    if (!ascending) {
        QMap<quint16, qint32> entries;
        for (int i = 0; i < count; ++i)
            entries.insert(entryId(bytes + i * EntryBytes), qFromBigEndian<qint32>(bytes + i * EntryBytes + 4));
        hashEntries(text, entries);
        return;
    }
    text->reserveEntries(count);
    for (int i = 0; i < count; ++i) {
        text->number(entryId(bytes + i * EntryBytes));
        text->number(qFromBigEndian<qint32>(bytes + i * EntryBytes + 4));
    }
}

// The stream reads from data wholly in memory: what is left of it is known.
qint64 remaining(const QDataStream &in)
{
    return in.device()->bytesAvailable();
}

// Reads a QString or QByteArray once its length is known to be within limit
// and within what the data still holds; the toolkit itself would grow the
// value for as long as the data gives bytes.
template <typename T>
bool readBounded(QDataStream &in, qint64 limit, T *value)
{
    if (in.status() != QDataStream::Ok)
        return false;
    const QByteArray prefix = in.device()->peek(LengthBytes);
    if (prefix.size() < LengthBytes) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    // All bits set stands for a null value, which has no bytes.
    const quint32 length = qFromBigEndian<quint32>(prefix.constData());
    if (length != 0xFFFFFFFFu && (length > limit || length > remaining(in) - LengthBytes)) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    in >> *value;
    return in.status() == QDataStream::Ok;
}

// The time zone of a 1.0 file's creation time. The toolkit's own reader
// looks any id up as a file below the system's zone folder, so a crafted id
// ("../../dev/...") would make it open any path, a FIFO or a serial port
// among them; only ids the system lists are looked up here.
QTimeZone readTimeZone(QDataStream &in)
{
    QString id;
    if (!readBounded(in, MaxTextBytes, &id))
        return QTimeZone();
    if (id == QLatin1String("OffsetFromUtc")) {
        QString zoneId;
        QString name;
        QString abbreviation;
        QString comment;
        qint32 offset = 0;
        qint32 country = 0;
        readBounded(in, MaxTextBytes, &zoneId);
        in >> offset;
        readBounded(in, MaxTextBytes, &name);
        readBounded(in, MaxTextBytes, &abbreviation);
        in >> country;
        readBounded(in, MaxTextBytes, &comment);
        if (in.status() != QDataStream::Ok)
            return QTimeZone();
        if (country < QLocale::AnyCountry || country > QLocale::LastCountry)
            country = QLocale::AnyCountry;
        return QTimeZone(zoneId.toUtf8(), offset, name, abbreviation, QLocale::Country(country), comment);
    }
    const QByteArray zoneId = id.toUtf8();
    return QTimeZone::isTimeZoneIdAvailable(zoneId) ? QTimeZone(zoneId) : QTimeZone();
}

// A QDateTime as the toolkit streams it at stream version 15.
QDateTime readDateTime(QDataStream &in)
{
    QDate date;
    QTime time;
    qint8 spec = 0;
    in >> date >> time >> spec;
    switch (spec) {
    case Qt::LocalTime:
    case Qt::UTC:
        return QDateTime(date, time, Qt::TimeSpec(spec));
    case Qt::OffsetFromUTC: {
        qint32 offset = 0;
        in >> offset;
        return QDateTime(date, time, Qt::OffsetFromUTC, offset);
    }
    case Qt::TimeZone:
        return QDateTime(date, time, readTimeZone(in));
    default:
        // No toolkit writes another Qt::TimeSpec.
        in.setStatus(QDataStream::ReadCorruptData);
        return QDateTime();
    }
}

// Takes the bytes of count entries. A count above what the ids allow or the
// data still holds is refused before anything is read; one below 1 takes
// none.
bool readEntries(QDataStream &in, qint32 count, QByteArray *entryBytes)
{
    if (count > MaxEntries || qint64(count) * EntryBytes > remaining(in))
        return false;
    if (count < 1)
        return true;
    *entryBytes = in.device()->read(qint64(count) * EntryBytes);
    return entryBytes->size() == qint64(count) * EntryBytes;
}

QMap<quint16, qint32> entryMap(const QByteArray &entryBytes)
{
    QMap<quint16, qint32> entries;
    const char *bytes = entryBytes.constData();
    for (int i = 0; i + EntryBytes <= entryBytes.size(); i += int(EntryBytes))
        entries.insert(entryId(bytes + i), qFromBigEndian<qint32>(bytes + i + 4));
    return entries;
}

bool readBody(QDataStream &in, qint32 version, FileBody *body)
{
    qint32 count = 0;
    in >> body->profile;
    readBounded(in, MaxTextBytes, &body->uniqueIdentifier);
    if (version == RestorePoint::Version12)
        readBounded(in, MaxTextBytes, &body->deviceName);
    readBounded(in, MaxTextBytes, &body->firmwareVersion);
    if (version == RestorePoint::Version10)
        body->createdDateTime = readDateTime(in);
    else
        in >> body->createdSeconds;
    readBounded(in, MaxTextBytes, &body->description);
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    if (!readEntries(in, count, &body->entryBytes))
        return false;
    return readBounded(in, HashBytes, &body->hash);
}

// Opens filePath for reading only when it is a regular file no larger than
// any point can be. A FIFO (or a link to one) would block the open and every
// read until something writes to it, and opening a device has effects of
// its own (a serial port raises its lines), so the type is checked before
// the open; the open itself never waits, and what it opened is checked
// again, since the name may have been replaced in between.
bool openRegularFile(const QString &filePath, QFile *file)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(filePath);
    struct stat info {};
    const auto fits = [&info] { return S_ISREG(info.st_mode) && info.st_size <= MaxFileBytes; };
    if (::stat(name.constData(), &info) != 0 || !fits())
        return false;
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    // O_NONBLOCK stays: a regular file ignores it, and a file of /proc that
    // only looks regular then cannot hold the reader either.
    if (::fstat(fd, &info) != 0 || !fits() || !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    const QFileInfo info(filePath);
    if (!info.isFile() || info.size() > MaxFileBytes)
        return false;
    file->setFileName(filePath);
    return file->open(QIODevice::ReadOnly);
#endif
}

QMutex &diskHookMutex()
{
    static QMutex mutex;
    return mutex;
}

RestorePointDisk::Hook &diskHook()
{
    static RestorePointDisk::Hook hook;
    return hook;
}

// The tests' slow disk, if one is set.
void beforeDiskWork(const QString &path)
{
    RestorePointDisk::Hook hook;
    {
        const QMutexLocker lock(&diskHookMutex());
        hook = diskHook();
    }
    if (hook)
        hook(path);
}

// fsync where the system has it: a file system that is full or failing may
// only say so when the data is written out. One that cannot sync a file
// (EINVAL) has nothing to report.
bool syncToDisk(QFileDevice &file, const QString &path)
{
    beforeDiskWork(path);
#ifdef Q_OS_UNIX
    int result = 0;
    do {
        result = ::fsync(file.handle());
    } while (result != 0 && errno == EINTR);
    return result == 0 || errno == EINVAL;
#else
    Q_UNUSED(file)
    return true;
#endif
}

void registerMetaType()
{
    qRegisterMetaType<RestorePoint>("RestorePoint");
    qRegisterMetaType<QList<RestorePoint>>("QList<RestorePoint>");
}
Q_CONSTRUCTOR_FUNCTION(registerMetaType)

} // namespace

RestorePoint::RestorePoint() : QObject(nullptr), d(sharedEmpty()) {}

RestorePoint::RestorePoint(Profile profile, const QString &uniqueIdentifier, const QString &firmwareVersion)
    : QObject(nullptr), d(sharedEmpty())
{
    if (uniqueIdentifier.isEmpty() || firmwareVersion.isEmpty())
        return;
    d = new RestorePointPrivate;
    d->profile = profile;
    d->uniqueIdentifier = uniqueIdentifier;
    d->firmwareVersion = firmwareVersion;
    d->created = QDateTime::currentDateTime();
}

RestorePoint::RestorePoint(const RestorePoint &other) : QObject(nullptr), d(other.d) {}

RestorePoint &RestorePoint::operator=(const RestorePoint &other)
{
    d = other.d;
    return *this;
}

RestorePoint::~RestorePoint() = default;

RestorePointPrivate *RestorePoint::detached()
{
    d.detach();
    return d.data();
}

bool RestorePoint::isValid() const { return d.constData() != sharedEmpty(); }
RestorePoint::Profile RestorePoint::profile() const { return static_cast<Profile>(d->profile); }
QString RestorePoint::uniqueIdentifier() const { return d->uniqueIdentifier; }
QString RestorePoint::deviceName() const { return d->deviceName; }
QString RestorePoint::firmwareVersion() const { return d->firmwareVersion; }
QDateTime RestorePoint::created() const { return d->created; }
QString RestorePoint::description() const { return d->description; }
const QMap<quint16, qint32> *RestorePoint::entries() const { return &d->entries; }
QString RestorePoint::path() const { return d->path; }
QString RestorePoint::filename() const { return d->filename; }

bool RestorePoint::isSummary() const { return d->summary; }

// What the hash covers changes: the point no longer holds what its file
// held (the device name is not hashed).
void RestorePoint::setDescription(const QString &comment)
{
    RestorePointPrivate *record = detached();
    record->description = comment;
    record->fileHash.clear();
}

void RestorePoint::setDeviceName(const QString &name) { detached()->deviceName = name; }

void RestorePoint::setCreated(const QDateTime &created)
{
    RestorePointPrivate *record = detached();
    record->created = created;
    record->fileHash.clear();
}

void RestorePoint::setFilename(const QString &fileName) { detached()->filename = fileName; }
void RestorePoint::setPath(const QString &path) { detached()->path = path; }

void RestorePoint::addEntry(ushort id, int value)
{
    RestorePointPrivate *record = detached();
    record->entries.insert(id, value);
    record->fileHash.clear();
}

void RestorePoint::addEntries(const QMap<quint16, qint32> &entries)
{
    RestorePointPrivate *record = detached();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        record->entries.insert(it.key(), it.value());
    record->fileHash.clear();
}

QByteArray RestorePoint::calcHash() const
{
    HashText text;
    hashHeader(&text, d->profile, d->uniqueIdentifier, d->firmwareVersion, d->created, d->description);
    hashEntries(&text, d->entries);
    return text.digest();
}

bool RestorePoint::exportToFile(const QString &filePath) const
{
    // A summary lacks its entries: written, it would replace the point's
    // file with an empty configuration.
    if (d->summary)
        return false;
    // A point the reader would refuse is never written: the user would
    // believe it saved and never see it again.
    for (const QString *text : {&d->uniqueIdentifier, &d->deviceName, &d->firmwareVersion, &d->description}) {
        if (text->size() > MaxTextLength)
            return false;
    }
    // Written next to the old file and renamed over it only when every byte
    // has reached the file: a failed write never destroys the point that
    // was there.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(7);
    out << magicText << Version12;
    out.setVersion(15);
    out << qint32(d->profile) << d->uniqueIdentifier << d->deviceName << d->firmwareVersion
        << qint64(d->created.isValid() ? d->created.toSecsSinceEpoch() : 0) << d->description
        << qint32(d->entries.size());
    for (auto it = d->entries.cbegin(); it != d->entries.cend(); ++it)
        out << qint32(it.key()) << qint32(it.value());
    out << calcHash();
    // commit() flushes the last buffered bytes itself but renames the file
    // even when that write fails (a full disk), so the flush is done and
    // checked here, and so is the sync commit() would ignore.
    if (out.status() != QDataStream::Ok || !file.flush() || !syncToDisk(file, filePath)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

RestorePoint RestorePoint::importFromFile(const QString &filePath)
{
    QFile file;
    if (!openRegularFile(filePath, &file))
        return RestorePoint();
    return importFromDevice(&file);
}

RestorePoint RestorePoint::importFromDevice(QIODevice *device)
{
    return readFromDevice(device, false);
}

RestorePoint RestorePoint::importSummaryFromDevice(QIODevice *device)
{
    return readFromDevice(device, true);
}

RestorePoint RestorePoint::readFromDevice(QIODevice *device, bool summary)
{
    // Read whole before it is parsed: every length check then knows what is
    // left, and a source larger than any point can be is refused unread.
    // Where the size is unknown (a stream, or a file of /proc that reports
    // none) no more is read than one byte beyond the largest point.
    qint64 wanted = MaxFileBytes + 1;
    if (!device->isSequential() && device->size() > 0) {
        wanted = device->size() - device->pos();
        if (wanted > MaxFileBytes)
            return RestorePoint();
    }
    QByteArray data = device->read(wanted);
    if (data.size() > MaxFileBytes)
        return RestorePoint();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);

    QDataStream in(&buffer);
    in.setVersion(7);
    QString magic;
    qint32 version = 0;
    readBounded(in, MagicBytes, &magic);
    in >> version;
    if (in.status() != QDataStream::Ok || magic != magicText)
        return RestorePoint();
    if (version != Version10 && version != Version11 && version != Version12)
        return RestorePoint();

    in.setVersion(15);
    FileBody body;
    if (!readBody(in, version, &body))
        return RestorePoint();
    if (body.profile < Pellar_FBL || body.profile > Fennic_Fbl)
        return RestorePoint();

    RestorePoint point(static_cast<Profile>(body.profile), body.uniqueIdentifier, body.firmwareVersion);
    if (body.createdSeconds != 0)
        point.setCreated(QDateTime::fromSecsSinceEpoch(body.createdSeconds));
    else
        point.setCreated(body.createdDateTime);
    point.setDeviceName(body.deviceName);
    point.setDescription(body.description);

    // The hash over what was read; a summary hashes the stored entries
    // without keeping them, and so accepts exactly the files a whole read
    // accepts.
    HashText text;
    hashHeader(&text, point.d->profile, point.d->uniqueIdentifier, point.d->firmwareVersion, point.d->created,
               point.d->description);
    RestorePointPrivate *record = point.detached();
    if (summary) {
        hashStoredEntries(&text, body.entryBytes);
        record->summary = true;
    } else {
        record->entries = entryMap(body.entryBytes);
        hashEntries(&text, record->entries);
    }
    if (text.digest() != body.hash)
        return RestorePoint();
    record->fileHash = body.hash;
    return point;
}

RestorePoint RestorePoint::loadFromFile(const QString &directory, const QString &fileName)
{
    const QDir dir(directory);
    if (!dir.exists())
        return RestorePoint();
    RestorePoint point = importFromFile(dir.filePath(fileName));
    if (point.isValid()) {
        point.setPath(directory);
        point.setFilename(fileName);
    }
    return point;
}

RestorePoint RestorePoint::loadSummaryFromFile(const QString &directory, const QString &fileName)
{
    // A folder that is gone fails the open: no look of its own at it for
    // every file of a list.
    QFile file;
    if (!openRegularFile(QDir(directory).filePath(fileName), &file))
        return RestorePoint();
    RestorePoint point = importSummaryFromDevice(&file);
    if (point.isValid()) {
        RestorePointPrivate *record = point.detached();
        record->path = directory;
        record->filename = fileName;
    }
    return point;
}

RestorePoint RestorePoint::reloadFromFile() const
{
    if (!isValid() || d->filename.isEmpty())
        return RestorePoint();
    const RestorePoint point = loadFromFile(d->path, d->filename);
    // A point read from its file knows the file's digest; one made here is
    // what its own fields hash to, which a summary cannot be.
    const QByteArray expected = !d->fileHash.isEmpty() ? d->fileHash : d->summary ? QByteArray() : calcHash();
    if (!point.isValid() || expected.isEmpty() || point.d->fileHash != expected
        || point.deviceName() != d->deviceName)
        return RestorePoint();
    return point;
}

QList<RestorePoint> RestorePoint::loadAll(const QString &directory)
{
    QList<RestorePoint> points;
    const QDir dir(directory);
    if (!dir.exists())
        return points;
    const QStringList names = dir.entryList({QStringLiteral("*.rsp")}, QDir::Files, QDir::Unsorted);
    for (const QString &name : names) {
        RestorePoint point = loadFromFile(directory, name);
        if (point.isValid())
            points.append(point);
    }
    return points;
}

bool RestorePoint::save() const
{
    const QDir dir(d->path);
    if (!dir.exists())
        return false;
    return exportToFile(dir.filePath(d->filename));
}

bool RestorePoint::writeToFile(const QString &directory, const QString &fileName)
{
    // An invalid point has nothing to write, and the shared empty record
    // must never take a directory or a name.
    if (!isValid())
        return false;
    if (!QDir().mkpath(directory))
        return false;
    QString name = fileName;
    if (name.isEmpty())
        name = d->filename;
    if (name.isEmpty())
        name = randomFilename(directory);
    if (name.isEmpty())
        return false;
    // Recorded in the shared record on purpose: every point sharing it
    // learns where it is stored.
    d->path = directory;
    d->filename = name;
    return save();
}

void RestorePoint::removeFromFilesystem()
{
    const QDir dir(d->path);
    if (dir.exists() && !d->filename.isEmpty()) {
        const QString path = dir.filePath(d->filename);
        beforeDiskWork(path);
        QFile::remove(path);
    }
}

void RestorePointDisk::setHook(Hook hook)
{
    const QMutexLocker lock(&diskHookMutex());
    diskHook() = std::move(hook);
}

QString RestorePoint::randomFilename(const QString &directory)
{
    const QDir dir(directory);
    if (!dir.exists())
        return QString();
    QString name;
    do {
        name.clear();
        for (int i = 0; i < 15; ++i)
            name += QChar(QLatin1Char('0' + static_cast<char>(QRandomGenerator::global()->bounded(10))));
        name += QLatin1String(".rsp");
    } while (dir.exists(name));
    return name;
}
