#include <TQCore/tqdatapreset.h>

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QImageReader>

namespace {

// The pixmap encoding of the stream: qint32 marker, 0 for no picture,
// otherwise an image file that runs to its own end. The picture's size is
// read from its header first, so a damaged or hostile file cannot make us
// decode (and allocate) a huge image.
bool readPicture(QDataStream &in, QImage *image)
{
    qint32 marker = 0;
    in >> marker;
    if (in.status() != QDataStream::Ok)
        return false;
    if (marker == 0) {
        *image = QImage();
        return true;
    }
    QImageReader reader(in.device(), "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > TQDataPreset::MaxImageSide || size.height() > TQDataPreset::MaxImageSide) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    *image = reader.read();
    if (image->isNull()) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

} // namespace

TQDataPreset::TQDataPreset() : QObject(nullptr) {}
TQDataPreset::~TQDataPreset() = default;

QString TQDataPreset::getName() const { return m_name; }
QString TQDataPreset::getDescrition() const { return m_description; }
QPixmap TQDataPreset::getImage() const { return m_image; }
const QMap<quint16, qint32> *TQDataPreset::getDataMap() const { return &m_data; }

void TQDataPreset::setName(const QString &name) { m_name = name; }
void TQDataPreset::setDescrition(const QString &description) { m_description = description; }
void TQDataPreset::setLabel(const QPixmap &image) { m_image = image; }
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
    QImage image;
    quint32 count = 0;
    stream >> name >> description;
    if (stream.status() != QDataStream::Ok || !readPicture(stream, &image))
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
    preset.m_image = QPixmap::fromImage(image);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        preset.m_data.insert(it.key(), it.value());
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const TQDataPreset &preset)
{
    stream << preset.m_name << preset.m_description << preset.m_image << preset.m_data;
    return stream;
}
