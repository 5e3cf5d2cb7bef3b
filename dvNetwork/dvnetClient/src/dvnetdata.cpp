#include <dvnetClient/dvnetdata.h>

#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QSaveFile>
#include <QSharedData>
#include <QtEndian>

namespace {

const QString headerText = QStringLiteral("DVNetDataDescriptor");
constexpr qint32 formatVersion = 65536;
const QString descriptorSuffix = QStringLiteral(".dvndatadescriptor");

// Stream versions of the file: the header as the toolkit 4.0 wrote it, the
// body as 5.2 did. Both are fixed by the files already in users' caches.
constexpr int headerStreamVersion = 7;  // QDataStream::Qt_4_0
constexpr int bodyStreamVersion = 15;   // QDataStream::Qt_5_2

int dataTypeCode(dvn::DataType type)
{
    switch (type) {
    case dvn::CommonData:
        return 1;
    case dvn::CustomData:
        return 2;
    case dvn::CustomCatalogData:
        return 3;
    }
    return 0;
}

bool dataTypeFromCode(qint32 code, dvn::DataType *type)
{
    switch (code) {
    case 1:
        *type = dvn::CommonData;
        return true;
    case 2:
        *type = dvn::CustomData;
        return true;
    case 3:
        *type = dvn::CustomCatalogData;
        return true;
    default:
        return false;
    }
}

// Device types are stored as their own value. 3 belongs to no family but
// was always accepted by readers, so files holding it stay readable.
bool isStorableDeviceType(qint32 code)
{
    return (code >= 1 && code <= 8) || code == dvn::DemoDevice;
}

bool contentTypeFromCode(qint32 code, dvn::ContentType *type)
{
    if (code == dvn::Firmware || code == dvn::PdfDocument) {
        *type = dvn::ContentType(code);
        return true;
    }
    return false;
}

// Names Windows keeps for devices, whatever the extension.
bool isReservedDeviceName(const QString &name)
{
    const QString stem = name.section(QLatin1Char('.'), 0, 0).toUpper();
    static const QStringList reserved{QStringLiteral("CON"),  QStringLiteral("PRN"),  QStringLiteral("AUX"),
                                      QStringLiteral("NUL"),  QStringLiteral("COM1"), QStringLiteral("COM2"),
                                      QStringLiteral("COM3"), QStringLiteral("COM4"), QStringLiteral("COM5"),
                                      QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8"),
                                      QStringLiteral("COM9"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
                                      QStringLiteral("LPT3"), QStringLiteral("LPT4"), QStringLiteral("LPT5"),
                                      QStringLiteral("LPT6"), QStringLiteral("LPT7"), QStringLiteral("LPT8"),
                                      QStringLiteral("LPT9")};
    return reserved.contains(stem);
}

// Every text of an entry came in one reply of the service, which the
// middleware driver takes up to DVNetData::MaximumPayloadSize bytes long,
// and the stream stores a character in two bytes: no descriptor file that
// this client wrote is larger.
constexpr qint64 maximumDescriptorFileSize = 2 * DVNetData::MaximumPayloadSize + 4096;

// A string whose byte count runs past the end of what is left is never
// read: the stream would set aside room for it first.
bool stringFits(QDataStream &in)
{
    QIODevice *device = in.device();
    const QByteArray count = device->peek(4);
    if (count.size() < 4)
        return true;  // the stream itself reports the end
    const quint32 bytes = qFromBigEndian<quint32>(count.constData());
    return bytes == 0xffffffffu || qint64(bytes) <= device->bytesAvailable() - 4;
}

// Takes the next value only while the stream is sound.
template <typename T>
void readField(QDataStream &in, T &field)
{
    if (in.status() != QDataStream::Ok)
        return;
    T value{};
    in >> value;
    if (in.status() == QDataStream::Ok)
        field = value;
}

void readField(QDataStream &in, QString &field)
{
    if (in.status() != QDataStream::Ok)
        return;
    if (!stringFits(in)) {
        in.setStatus(QDataStream::ReadPastEnd);
        return;
    }
    QString value;
    in >> value;
    if (in.status() == QDataStream::Ok)
        field = value;
}

// Reads a whole cache file of at most limit bytes. Only a regular file: a
// pipe or a device would block the GUI thread on the open or never end.
bool readCacheFile(const QString &path, qint64 limit, QByteArray *bytes)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > limit)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // One byte more than the file held a moment ago shows that it grew.
    const QByteArray read = file.read(info.size() + 1);
    if (file.error() != QFileDevice::NoError || read.size() > info.size())
        return false;
    *bytes = read;
    return true;
}

// Whether the file at path holds exactly these bytes.
bool holdsExactly(const QString &path, const QByteArray &bytes)
{
    QByteArray read;
    return readCacheFile(path, DVNetData::MaximumPayloadSize, &read) && read == bytes;
}

// Writes bytes into a save file that is not committed yet, every write and
// the flush checked: QSaveFile::commit() (Qt 5.15) renames even when its
// own last flush fails, which would put a cut file (a full disk) in place
// of a whole one.
bool writeWhole(QSaveFile &file, const QByteArray &bytes)
{
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return true;
}

// A file name read from a folder listing, reduced to its last component.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace

class DVNetDataDescriptorPrivate : public QSharedData
{
public:
    dvn::DataType dataType = dvn::DataType(0);
    int id = 0;
    dvn::DeviceType deviceType = dvn::DeviceType(0);
    dvn::ContentType contentType = dvn::ContentType(0);
    QString description;
    QString filename;
    QString status;
    int checksum = 0;
    QString error;
    int level = 0;
    int price = 0;
    QDateTime created;
    QDateTime modified;
    int features = 0;

    // The record of every invalid descriptor; holds a reference of its own
    // so that a change always detaches from it.
    static DVNetDataDescriptorPrivate *sharedNull()
    {
        static DVNetDataDescriptorPrivate *const record = [] {
            auto *r = new DVNetDataDescriptorPrivate;
            r->ref.ref();
            return r;
        }();
        return record;
    }
};

DVNetDataDescriptor::DVNetDataDescriptor()
    : d(DVNetDataDescriptorPrivate::sharedNull())
{
}

DVNetDataDescriptor::DVNetDataDescriptor(dvn::DataType dataType, int id, dvn::DeviceType deviceType,
                                         dvn::ContentType contentType, const QString &description,
                                         const QString &filename, int checksum, const QString &status,
                                         const QString &error, int level, int price, const QDateTime &created,
                                         const QDateTime &modified, int features)
    : d(new DVNetDataDescriptorPrivate)
{
    d->dataType = dataType;
    d->id = id;
    d->deviceType = deviceType;
    d->contentType = contentType;
    d->description = description;
    d->filename = filename;
    d->checksum = checksum;
    d->status = status;
    d->error = error;
    d->level = level;
    d->price = price;
    d->created = created;
    d->modified = modified;
    d->features = features;
}

DVNetDataDescriptor::DVNetDataDescriptor(const DVNetDataDescriptor &other) = default;
DVNetDataDescriptor &DVNetDataDescriptor::operator=(const DVNetDataDescriptor &other) = default;
DVNetDataDescriptor::~DVNetDataDescriptor() = default;

DVNetDataDescriptor DVNetDataDescriptor::commonData(int id, dvn::DeviceType deviceType, dvn::ContentType contentType,
                                                    const QString &description, const QString &filename,
                                                    int checksum, const QDateTime &created,
                                                    const QDateTime &modified)
{
    return DVNetDataDescriptor(dvn::CommonData, id, deviceType, contentType, description, filename, checksum,
                               QStringLiteral("done"), QString(), 0, 0, created, modified, 0);
}

DVNetDataDescriptor DVNetDataDescriptor::customData(int id, dvn::DeviceType deviceType, dvn::ContentType contentType,
                                                    const QString &description, const QString &status,
                                                    const QString &error, const QDateTime &created,
                                                    const QDateTime &modified)
{
    return DVNetDataDescriptor(dvn::CustomData, id, deviceType, contentType, description, QString(), 0, status,
                               error, 0, 0, created, modified, 0);
}

DVNetDataDescriptor DVNetDataDescriptor::customCatalogData(int id, dvn::DeviceType deviceType,
                                                           dvn::ContentType contentType, const QString &description,
                                                           int level, int price, const QDateTime &created,
                                                           const QDateTime &modified)
{
    return DVNetDataDescriptor(dvn::CustomCatalogData, id, deviceType, contentType, description, QString(), 0,
                               QStringLiteral("available"), QString(), level, price, created, modified, 0);
}

dvn::DataType DVNetDataDescriptor::dataType() const { return d->dataType; }
int DVNetDataDescriptor::id() const { return d->id; }
dvn::DeviceType DVNetDataDescriptor::deviceType() const { return d->deviceType; }
dvn::ContentType DVNetDataDescriptor::contentType() const { return d->contentType; }
QString DVNetDataDescriptor::description() const { return d->description; }
QString DVNetDataDescriptor::filename() const { return d->filename; }
QString DVNetDataDescriptor::status() const { return d->status; }
int DVNetDataDescriptor::checksum() const { return d->checksum; }
QString DVNetDataDescriptor::error() const { return d->error; }
int DVNetDataDescriptor::level() const { return d->level; }
int DVNetDataDescriptor::price() const { return d->price; }
QDateTime DVNetDataDescriptor::created() const { return d->created; }
QDateTime DVNetDataDescriptor::modified() const { return d->modified; }
int DVNetDataDescriptor::features() const { return d->features; }

bool DVNetDataDescriptor::isValid() const
{
    return d.constData() != DVNetDataDescriptorPrivate::sharedNull();
}

void DVNetDataDescriptor::cropDescription()
{
    // Read through the constant record: only a change may detach it.
    const QString current = d.constData()->description;
    QString cropped = current;
    const QStringList parts = current.split(QLatin1Char(' '));
    for (const QString &part : parts) {
        if (part.startsWith(QLatin1Char('V')))
            cropped = part;
    }
    if (cropped != current)
        d->description = cropped;
}

namespace {

// The payload's name as the cache has always made it from the service's
// file name; earlier versions kept it in the cache folder itself.
QString payloadName(const QString &filename, int id)
{
    QString base = filename;
    const int cut = qMax(base.lastIndexOf(QLatin1Char('/')), base.lastIndexOf(QLatin1Char('\\')));
    base = base.mid(cut + 1);
    QString name;
    for (const QChar c : qAsConst(base)) {
        const ushort u = c.unicode();
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.'
            || u == '_' || u == '-';
        if (allowed)
            name += c;
    }
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    // A payload named like a descriptor would overwrite one (its own entry's
    // or another's) and be listed as one. File systems that ignore letter
    // case see "5.DVNDATADESCRIPTOR" as the same file, and so does the
    // listing's name filter.
    if (name.isEmpty() || isReservedDeviceName(name) || name.endsWith(descriptorSuffix, Qt::CaseInsensitive))
        return QString::number(id) + QLatin1String(".payload");
    return name;
}

// Where earlier versions kept a payload: named by its file name alone, so
// that two entries of one file name shared it. Such a copy is an entry's
// only while it matches that entry.
QString sharedPayloadFile(const QString &cacheDir, const DVNetDataDescriptor &descriptor)
{
    return cacheDir + payloadName(descriptor.filename(), descriptor.id());
}

// The descriptor file as the stream lays it out; false for a descriptor
// that has no code for its data, device or content type, or whose file
// no reader would take.
bool descriptorBytes(const DVNetDataDescriptor &descriptor, QByteArray *bytes)
{
    const int dataCode = dataTypeCode(descriptor.dataType());
    if (!descriptor.isValid() || dataCode == 0 || !isStorableDeviceType(descriptor.deviceType())
        || (descriptor.contentType() != dvn::Firmware && descriptor.contentType() != dvn::PdfDocument))
        return false;
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setVersion(headerStreamVersion);
    stream << headerText << formatVersion;
    stream.setVersion(bodyStreamVersion);
    stream << qint32(dataCode) << qint32(descriptor.id()) << qint32(descriptor.deviceType())
           << qint32(descriptor.contentType()) << descriptor.description() << descriptor.filename()
           << descriptor.status() << qint32(descriptor.checksum()) << descriptor.error() << qint32(descriptor.level())
           << qint32(descriptor.price()) << descriptor.created() << descriptor.modified();
    if (stream.status() != QDataStream::Ok || out.size() > maximumDescriptorFileSize)
        return false;
    *bytes = out;
    return true;
}

QString descriptorFile(const QString &directory, int id)
{
    return directory + QString::number(id) + descriptorSuffix;
}

} // namespace

QString DVNetDataDescriptor::cacheFileName() const
{
    return QString::number(d->id) + QLatin1Char('/') + payloadName(d->filename, d->id);
}

bool DVNetDataDescriptor::writeToFile(const QString &directory) const
{
    QByteArray bytes;
    if (!descriptorBytes(*this, &bytes) || !QDir().mkpath(directory))
        return false;
    QSaveFile file(descriptorFile(directory, d->id));
    return writeWhole(file, bytes) && file.commit();
}

DVNetDataDescriptor DVNetDataDescriptor::fromFile(const QString &path)
{
    QByteArray bytes;
    if (!readCacheFile(path, maximumDescriptorFileSize, &bytes))
        return DVNetDataDescriptor();
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::BigEndian);
    in.setVersion(headerStreamVersion);
    QString header;
    qint32 version = 0;
    in >> header >> version;
    if (in.status() != QDataStream::Ok || header != headerText || version != formatVersion)
        return DVNetDataDescriptor();

    in.setVersion(bodyStreamVersion);
    qint32 dataCode = 0, id = 0, deviceCode = 0, contentCode = 0, checksum = 0, level = 0, price = 0;
    QString description, filename, status, error;
    QDateTime created, modified;
    // A file that ends early keeps the defaults of the fields it lacks.
    readField(in, dataCode);
    readField(in, id);
    readField(in, deviceCode);
    readField(in, contentCode);
    readField(in, description);
    readField(in, filename);
    readField(in, status);
    readField(in, checksum);
    readField(in, error);
    readField(in, level);
    readField(in, price);
    readField(in, created);
    readField(in, modified);

    dvn::DataType dataType;
    dvn::ContentType contentType;
    if (!dataTypeFromCode(dataCode, &dataType) || !isStorableDeviceType(deviceCode)
        || !contentTypeFromCode(contentCode, &contentType))
        return DVNetDataDescriptor();
    return DVNetDataDescriptor(dataType, id, dvn::DeviceType(deviceCode), contentType, description, filename,
                               checksum, status, error, level, price, created, modified, 0);
}

QStringList DVNetDataDescriptor::listDescriptorFiles(const QString &directory)
{
    const QDir dir(directory);
    if (!dir.exists() || !dir.isReadable())
        return QStringList();
    return dir.entryList(QStringList{QLatin1Char('*') + descriptorSuffix}, QDir::Files, QDir::Unsorted);
}

DVNetData::DVNetData() = default;

DVNetData::DVNetData(const DVNetDataDescriptor &descriptor, const QByteArray &data)
    : DVNetDataDescriptor(descriptor)
{
    if (descriptor.isValid() && descriptor.dataType() == dvn::CommonData
        && descriptor.contentType() == dvn::PdfDocument)
        m_flags = CanCache;
    if (!data.isEmpty())
        setData(data);
}

bool DVNetData::setData(const QByteArray &data)
{
    if (!(m_flags & CanCache))
        return false;
    m_data = data;
    m_flags = CanCache | IsCached;
    if (!isValid())
        return false;
    m_flags |= IsUpToDate;
    return true;
}

bool DVNetData::isValid() const
{
    if (!DVNetDataDescriptor::isValid())
        return false;
    const quint16 crc = qChecksum(m_data.constData(), uint(m_data.size()), Qt::ChecksumIso3309);
    return crc == quint16(checksum());
}

bool DVNetData::saveToCache(const QString &cacheDir)
{
    QByteArray descriptor;
    if (!(m_flags & CanCache) || m_data.size() > MaximumPayloadSize || !descriptorBytes(*this, &descriptor))
        return false;
    if (!QDir().mkpath(cacheDir + QString::number(id())))
        return false;
    QSaveFile payload(cacheDir + cacheFileName());
    QSaveFile record(descriptorFile(cacheDir, id()));
    if (!writeWhole(payload, m_data) || !writeWhole(record, descriptor))
        return false;
    // Both files are whole on disk; only the renames are left. The payload
    // goes first, so that a descriptor with the new checksum never stands
    // beside the old payload.
    return payload.commit() && record.commit();
}

bool DVNetData::removeFromCache(const QString &cacheDir)
{
    if (!(m_flags & CanCache) || !(m_flags & IsCached))
        return false;
    const QString own = cacheDir + cacheFileName();
    bool removed = QFileInfo(own).isFile() && QFile::remove(own);
    if (removed)
        QDir(cacheDir).rmdir(QString::number(id()));
    // A copy of earlier versions that holds this payload would bring the
    // entry back as cached; one that holds other bytes is another entry's.
    const QString shared = sharedPayloadFile(cacheDir, *this);
    if (holdsExactly(shared, m_data))
        removed = QFile::remove(shared) || removed;
    if (!removed)
        return false;
    m_flags = CanCache;
    return true;
}

DVNetData DVNetData::fromCache(const QString &cacheDir, const QString &fileName)
{
    if (!isPlainFileName(fileName))
        return DVNetData();
    const DVNetDataDescriptor descriptor = DVNetDataDescriptor::fromFile(cacheDir + fileName);
    if (!descriptor.isValid())
        return DVNetData();
    for (const QString &path : {cacheDir + descriptor.cacheFileName(), sharedPayloadFile(cacheDir, descriptor)}) {
        QByteArray payload;
        if (!readCacheFile(path, MaximumPayloadSize, &payload))
            continue;
        DVNetData entry(descriptor, payload);
        if (!(entry.m_flags & IsUpToDate))
            continue;
        entry.m_flags |= LocallyCachedOnly;
        return entry;
    }
    return DVNetData();
}

QString DVNetData::cachedFile(const QString &cacheDir) const
{
    if (!(m_flags & CanCache) || !(m_flags & IsCached))
        return QString();
    for (const QString &path : {cacheDir + cacheFileName(), sharedPayloadFile(cacheDir, *this)}) {
        if (holdsExactly(path, m_data))
            return path;
    }
    return QString();
}

DVNetDataListModel::DVNetDataListModel(const QList<DVNetData> &entries)
    : m_headers{tr("Data"),    tr("ID"),       tr("Content Type"), tr("Caching"),  tr("Description"),
                tr("Filename"), tr("Status"),   tr("Checksum"),     tr("Error"),    tr("Level"),
                tr("Price"),   tr("Created"),  tr("Last Modified"), tr("Features")}
    , m_entries(entries)
{
}

DVNetDataListModel::~DVNetDataListModel() = default;

int DVNetDataListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

int DVNetDataListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant DVNetDataListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_headers.size())
        return QVariant();
    return m_headers.at(section);
}

DVNetData DVNetDataListModel::dataAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return DVNetData();
    return m_entries.at(index.row());
}

QVariant DVNetDataListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return QVariant();
    const DVNetData &entry = m_entries.at(index.row());
    const int flags = entry.cacheState();

    if (role == Qt::BackgroundRole) {
        if (!entry.error().isEmpty())
            return QColor(255, 64, 64);
        if ((flags & DVNetData::CanCache) && (flags & DVNetData::IsCached) && !(flags & DVNetData::IsUpToDate))
            return QColor(255, 158, 51);
        return QVariant();
    }

    const bool priced = entry.dataType() == dvn::CustomData || entry.dataType() == dvn::CustomCatalogData;
    const bool isFree = entry.status() == QLatin1String("done") || entry.price() < 1;

    if (role == Qt::DecorationRole) {
        if (index.column() == 2) {
            if (entry.contentType() == dvn::Firmware)
                return QIcon(QStringLiteral(":/dvnetClient/Resources/png/mid/update.png"));
            if (entry.contentType() == dvn::PdfDocument)
                return QIcon(QStringLiteral(":/dvnetClient/Resources/png/mid/pdficon.png"));
        }
        if (index.column() == 10 && priced && !isFree)
            return QIcon(QStringLiteral(":/dvnetClient/Resources/png/mid/euroicon.png"));
        return QVariant();
    }

    if (role != Qt::DisplayRole)
        return QVariant();

    switch (index.column()) {
    case 0:
        return entry.description();
    case 1:
        return entry.id();
    case 2:
        if (entry.contentType() == dvn::Firmware)
            return tr("Firmware");
        if (entry.contentType() == dvn::PdfDocument)
            return tr("PDF Document");
        return tr("Unknown (%1)").arg(int(entry.contentType()));
    case 3: {
        QStringList texts;
        if (flags & DVNetData::CanCache)
            texts << tr("Can Cache");
        if (flags & DVNetData::LocallyCachedOnly)
            texts << tr("Locally Cached Only");
        if (flags & DVNetData::IsCached)
            texts << tr("Is Cached");
        if (flags & DVNetData::IsUpToDate)
            texts << tr("Is UpToDate");
        return texts.join(QLatin1String(" | "));
    }
    case 4:
        switch (entry.dataType()) {
        case dvn::CommonData:
            return tr("Common");
        case dvn::CustomCatalogData:
            return tr("Custom Catalog");
        case dvn::CustomData:
            return tr("Custom");
        }
        return tr("Unknown (%1)").arg(int(entry.dataType()));
    case 5:
        return entry.filename();
    case 6: {
        const QString status = entry.status();
        if (status == QLatin1String("done"))
            return tr("ready");
        if (status == QLatin1String("available"))
            return tr("available");
        if (status == QLatin1String("requested"))
            return tr("requested");
        if (status == QLatin1String("inProgress"))
            return tr("in Progress");
        return status;
    }
    case 7:
        return entry.checksum();
    case 8:
        return entry.error();
    case 9:
        return entry.level();
    case 10:
        if (!priced)
            return QVariant();
        if (isFree)
            return tr("free");
        return QString::number(entry.price() / 100.0, 'f', 2) + tr(" EUR ");
    case 11:
        return entry.created();
    case 12:
        return entry.modified();
    case 13:
        return entry.features();
    default:
        return QVariant();
    }
}
