#include <TQCore/tqdatapreset.h>

#include <QDataStream>
#include <QFile>
#include <QImage>

#include <zlib.h>

namespace {

constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int PngSignatureSize = 8;
// A chunk's length field is a 31-bit number.
constexpr quint32 MaxChunkLength = 0x7FFFFFFFu;

quint32 bigEndian32(const char *bytes)
{
    return (quint32(quint8(bytes[0])) << 24) | (quint32(quint8(bytes[1])) << 16)
           | (quint32(quint8(bytes[2])) << 8) | quint32(quint8(bytes[3]));
}

// Appends exactly count bytes from device to out; false when the device
// ends first. Read in slices, so a damaged length cannot make us allocate
// more than the file holds.
bool readExactly(QIODevice *device, quint32 count, QByteArray *out)
{
    while (count > 0) {
        const QByteArray slice = device->read(qMin<quint32>(count, 64 * 1024));
        if (slice.isEmpty())
            return false;
        out->append(slice);
        count -= quint32(slice.size());
    }
    return true;
}

// The pixmap encoding of the stream: qint32 marker, 0 for no picture,
// otherwise a PNG file that runs to its own end. The picture is not decoded
// here (a device's page list reads every preset when the device is found,
// and shows one picture at a time): its chunks are walked to its end, each
// chunk's CRC is checked and its header's size is checked against the
// limit, so a damaged or hostile file is refused here as before and cannot
// make us allocate a huge image later. The bytes are kept for getImage().
bool readPicture(QDataStream &in, QByteArray *png)
{
    qint32 marker = 0;
    in >> marker;
    if (in.status() != QDataStream::Ok)
        return false;
    png->clear();
    if (marker == 0)
        return true;
    QIODevice *device = in.device();
    QByteArray bytes;
    bool ended = false;
    bool ok = device && readExactly(device, PngSignatureSize, &bytes)
              && bytes == QByteArray(PngSignature, PngSignatureSize);
    for (bool first = true; ok && !ended; first = false) {
        const int start = bytes.size();
        ok = readExactly(device, 8, &bytes);
        if (!ok)
            break;
        const quint32 length = bigEndian32(bytes.constData() + start);
        const QByteArray type = bytes.mid(start + 4, 4);
        ok = length <= MaxChunkLength && readExactly(device, length + 4, &bytes);
        if (!ok)
            break;
        const char *chunk = bytes.constData() + start + 4;
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(chunk), uInt(length + 4));
        ok = crc == bigEndian32(chunk + 4 + length);
        if (first) {
            // IHDR comes first: width and height, then five bytes.
            ok = ok && type == "IHDR" && length == 13;
            if (ok) {
                const quint32 width = bigEndian32(chunk + 4);
                const quint32 height = bigEndian32(chunk + 8);
                ok = width > 0 && height > 0 && width <= quint32(TQDataPreset::MaxImageSide)
                     && height <= quint32(TQDataPreset::MaxImageSide);
            }
        }
        ended = type == "IEND";
    }
    if (!ok) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    *png = bytes;
    return true;
}

} // namespace

TQDataPreset::TQDataPreset() : QObject(nullptr) {}
TQDataPreset::~TQDataPreset() = default;

QString TQDataPreset::getName() const { return m_name; }
QString TQDataPreset::getDescrition() const { return m_description; }
QPixmap TQDataPreset::getImage() const
{
    if (!m_png.isEmpty()) {
        // Decoded once, when first asked for; a picture whose chunks were
        // sound but whose image data is not shows as none.
        QImage image;
        image.loadFromData(m_png, "png");
        m_image = QPixmap::fromImage(image);
        m_png.clear();
    }
    return m_image;
}
const QMap<quint16, qint32> *TQDataPreset::getDataMap() const { return &m_data; }

void TQDataPreset::setName(const QString &name) { m_name = name; }
void TQDataPreset::setDescrition(const QString &description) { m_description = description; }
void TQDataPreset::setLabel(const QPixmap &image)
{
    m_png.clear();
    m_image = image;
}
void TQDataPreset::addData(quint16 id, qint32 value) { m_data.insert(id, value); }

bool TQDataPreset::reloadPresetFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in >> *this;
    return in.status() == QDataStream::Ok;
}

QDataStream &operator>>(QDataStream &stream, TQDataPreset &preset)
{
    QString name;
    QString description;
    QByteArray png;
    quint32 count = 0;
    stream >> name >> description;
    if (stream.status() != QDataStream::Ok || !readPicture(stream, &png))
        return stream;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return stream;
    // Nothing is reserved from the count: a damaged count ends with the data.
    QMap<quint16, qint32> entries;
    for (quint32 i = 0; i < count; ++i) {
        quint16 id = 0;
        qint32 value = 0;
        stream >> id >> value;
        if (stream.status() != QDataStream::Ok)
            return stream;
        entries.insert(id, value);
    }

    preset.m_name = name;
    preset.m_description = description;
    preset.m_image = QPixmap();
    preset.m_png = png;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        preset.m_data.insert(it.key(), it.value());
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const TQDataPreset &preset)
{
    stream << preset.m_name << preset.m_description << preset.getImage() << preset.m_data;
    return stream;
}
