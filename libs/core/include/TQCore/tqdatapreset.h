#pragma once

#include <TQCore/tqcore_global.h>

#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>

class QDataStream;

// A named, ready-made parameter set for one helicopter model.
//
// Preset file (.tqpre): a big-endian QDataStream at the default stream
// version holding the name (QString), the description (QString), the picture
// (the pixmap encoding: qint32 marker, 0 for none, else 1 and an image file),
// the entry count (quint32) and the entries (quint16 id, qint32 value), the
// highest id first.
class TQCORE_EXPORT TQDataPreset : public QObject
{
    Q_OBJECT
public:
    // Pictures larger than this on either side are refused before decoding.
    static constexpr int MaxImageSide = 4096;

    TQDataPreset();
    ~TQDataPreset() override;

    QString getName() const;
    QString getDescrition() const;
    QPixmap getImage() const;
    const QMap<quint16, qint32> *getDataMap() const;

    void setName(const QString &name);
    void setDescrition(const QString &description);
    void setLabel(const QPixmap &image);
    void addData(quint16 id, qint32 value);

    // Reads the preset file at path and merges it into this preset. False
    // when the file cannot be opened or does not hold a whole, well-formed
    // preset; the preset is then left as it was.
    bool reloadPresetFromFile(const QString &path);

    friend TQCORE_EXPORT QDataStream &operator>>(QDataStream &stream, TQDataPreset &preset);
    friend TQCORE_EXPORT QDataStream &operator<<(QDataStream &stream, const TQDataPreset &preset);

private:
    Q_DISABLE_COPY(TQDataPreset)
    QString m_name;
    QString m_description;
    QPixmap m_image;
    QMap<quint16, qint32> m_data;
};

// Reads one preset and merges it into preset: name, description and picture
// are replaced, every id read is stored with its value, ids not in the stream
// stay. When the stream fails anywhere, the preset is left unchanged and the
// stream's status says so.
TQCORE_EXPORT QDataStream &operator>>(QDataStream &stream, TQDataPreset &preset);
TQCORE_EXPORT QDataStream &operator<<(QDataStream &stream, const TQDataPreset &preset);
