#include <TQCore/restorepoint.h>

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSharedData>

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

struct FileBody
{
    qint32 profile = 0;
    QString uniqueIdentifier;
    QString deviceName{QLatin1String("")};
    QString firmwareVersion;
    qint64 createdSeconds = 0;
    QDateTime createdDateTime;
    QString description;
    QMap<quint16, qint32> entries;
    QByteArray hash;
};

// Reads count entries, stopping at the first stream error. Nothing is
// reserved from the count: a damaged count ends with the file.
bool readEntries(QDataStream &in, qint32 count, QMap<quint16, qint32> *entries)
{
    for (qint32 i = 0; i < count; ++i) {
        qint32 id = 0;
        qint32 value = 0;
        in >> id >> value;
        if (in.status() != QDataStream::Ok)
            return false;
        entries->insert(static_cast<quint16>(id & 0xFFFF), value);
    }
    return true;
}

bool readBody(QDataStream &in, qint32 version, FileBody *body)
{
    qint32 count = 0;
    in >> body->profile >> body->uniqueIdentifier;
    if (version == RestorePoint::Version12)
        in >> body->deviceName;
    in >> body->firmwareVersion;
    if (version == RestorePoint::Version10)
        in >> body->createdDateTime;
    else
        in >> body->createdSeconds;
    in >> body->description >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    if (!readEntries(in, count, &body->entries))
        return false;
    in >> body->hash;
    return in.status() == QDataStream::Ok;
}

QByteArray latin1(const QString &text)
{
    // toLatin1 turns characters outside Latin-1 into '?'.
    return text.toLatin1();
}

void registerMetaType()
{
    qRegisterMetaType<RestorePoint>("RestorePoint");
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

void RestorePoint::setDescription(const QString &comment) { detached()->description = comment; }
void RestorePoint::setDeviceName(const QString &name) { detached()->deviceName = name; }
void RestorePoint::setCreated(const QDateTime &created) { detached()->created = created; }
void RestorePoint::setFilename(const QString &fileName) { detached()->filename = fileName; }
void RestorePoint::setPath(const QString &path) { detached()->path = path; }

void RestorePoint::addEntry(ushort id, int value)
{
    detached()->entries.insert(id, value);
}

void RestorePoint::addEntries(const QMap<quint16, qint32> &entries)
{
    RestorePointPrivate *record = detached();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        record->entries.insert(it.key(), it.value());
}

QByteArray RestorePoint::calcHash() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(d->profile));
    hash.addData(latin1(d->uniqueIdentifier));
    hash.addData(latin1(d->firmwareVersion));
    hash.addData(QByteArray::number(d->created.isValid() ? d->created.toSecsSinceEpoch() : 0));
    hash.addData(latin1(d->description));
    for (auto it = d->entries.cbegin(); it != d->entries.cend(); ++it) {
        hash.addData(QByteArray::number(it.key()));
        hash.addData(QByteArray::number(it.value()));
    }
    return hash.result();
}

bool RestorePoint::exportToFile(const QString &filePath) const
{
    // Written next to the old file and renamed over it only when complete:
    // a failed write never destroys the point that was there.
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
    if (out.status() != QDataStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

RestorePoint RestorePoint::importFromFile(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return RestorePoint();
    return importFromDevice(&file);
}

RestorePoint RestorePoint::importFromDevice(QIODevice *device)
{
    QDataStream in(device);
    in.setVersion(7);
    QString magic;
    qint32 version = 0;
    in >> magic >> version;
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
    point.addEntries(body.entries);

    if (point.calcHash() != body.hash)
        return RestorePoint();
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
    if (dir.exists() && !d->filename.isEmpty())
        QFile::remove(dir.filePath(d->filename));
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
