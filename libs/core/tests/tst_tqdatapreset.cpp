/*
 * Writes presets through their stream operator, reads them back and compares name, description,
 * picture and data entries. Damaged files are made by cutting a good one short or by writing the
 * stream by hand up to the faulty part. Loading is all or nothing: a file that fails must leave
 * the preset as it was, while a good one replaces the picture and merges its entries into those
 * already there.
 */
#include <TQCore/tqdatapreset.h>

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <velkortest.h>

namespace {

QPixmap picture()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The temporary painter is gone at the end of this statement, so painting has ended before the
    // image is converted.
    QPainter(&image).fillRect(0, 0, 10, 10, Qt::red);
    return QPixmap::fromImage(image);
}

QByteArray presetBytes(const QString &name, const QPixmap &image, const QMap<quint16, qint32> &data)
{
    TQDataPreset preset;
    preset.setName(name);
    preset.setDescrition(QStringLiteral("mount the unit flat"));
    preset.setLabel(image);
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        preset.addData(it.key(), it.value());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << preset;
    return bytes;
}

// A PNG signature and header chunk claiming the given size, nothing more.
QByteArray pngHeaderClaiming(quint32 width, quint32 height)
{
    QByteArray ihdr;
    QDataStream s(&ihdr, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, as PNG requires. Two sizes of four bytes and five
    // single bytes make the 13 bytes of an IHDR chunk.
    s << width << height << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    QByteArray chunk = QByteArray("IHDR") + ihdr;
    QByteArray png = QByteArray::fromHex("89504E470D0A1A0A");
    // Append keeps the signature; without it the stream would start at position 0 and write over
    // it.
    QDataStream p(&png, QIODevice::WriteOnly | QIODevice::Append);
    p << quint32(ihdr.size());
    png += chunk + QByteArray(4, '\0') + QByteArray(64, '\0');
    return png;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    // A short write counts as a failure. The file closes when the function returns, so the caller
    // can open it again at once.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

class TestTQDataPreset : public QObject
{
    Q_OBJECT
private slots:
    void writeAndRead()
    {
        const QMap<quint16, qint32> data{{7, 1}, {300, -5}, {0x1234, 65000}};
        const QByteArray bytes = presetBytes(QStringLiteral("T-Rex 300X"), picture(), data);
        // The entries follow the count, the highest id first.
        const QByteArray tail = bytes.right(3 * 6 + 4);
        QCOMPARE(tail.left(4), QByteArray::fromHex("00000003"));
        QCOMPARE(tail.mid(4, 2), QByteArray::fromHex("1234"));
        QCOMPARE(tail.mid(10, 2), QByteArray::fromHex("012C"));
        QCOMPARE(tail.mid(16, 2), QByteArray::fromHex("0007"));

        const QString path = m_dir.filePath(QStringLiteral("p.tqpre"));
        QVERIFY(writeFile(path, bytes));
        TQDataPreset read;
        QVERIFY(read.reloadPresetFromFile(path));
        QCOMPARE(read.getName(), QStringLiteral("T-Rex 300X"));
        QCOMPARE(read.getDescrition(), QStringLiteral("mount the unit flat"));
        QCOMPARE(*read.getDataMap(), data);
        QCOMPARE(read.getImage().size(), QSize(40, 20));
        // Pixel (2, 2) lies in the red corner of picture(), so the content is checked and not only
        // the size.
        QCOMPARE(read.getImage().toImage().pixel(2, 2), qRgb(255, 0, 0));
    }

    void noPicture()
    {
        const QString path = m_dir.filePath(QStringLiteral("np.tqpre"));
        QVERIFY(writeFile(path, presetBytes(QStringLiteral("n"), QPixmap(), {{1, 2}})));
        TQDataPreset read;
        // Set beforehand to show that a file without a picture clears the one the preset had.
        read.setLabel(picture());
        QVERIFY(read.reloadPresetFromFile(path));
        QVERIFY(read.getImage().isNull());
        QCOMPARE(read.getDataMap()->value(1), 2);
    }

    void mergesIntoExistingEntries()
    {
        const QString path = m_dir.filePath(QStringLiteral("m.tqpre"));
        QVERIFY(writeFile(path, presetBytes(QStringLiteral("m"), QPixmap(), {{2, 20}, {3, 30}})));
        TQDataPreset preset;
        preset.addData(1, 1);
        preset.addData(2, 2);
        QVERIFY(preset.reloadPresetFromFile(path));
        // Id 1 is only in the preset and stays, id 2 is in both and takes the file's 20, and id 3
        // is new.
        QCOMPARE(*preset.getDataMap(), (QMap<quint16, qint32>{{1, 1}, {2, 20}, {3, 30}}));
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray good = presetBytes(QStringLiteral("T-Rex"), picture(), {{7, 1}, {8, 2}, {9, 3}});
        // Cutting 6 bytes removes exactly the last entry, so the data ends cleanly between entries
        // and only the count of three gives the loss away. Cutting 1 byte ends inside a value.
        for (int cut : {0, 3, 10, 20, 40, good.size() / 2, good.size() - 6, good.size() - 1})
            QTest::newRow(qPrintable(QStringLiteral("truncated at %1").arg(cut))) << good.left(cut);
        QTest::newRow("garbage") << QByteArray(2000, '\x5A');

        QByteArray head;
        QDataStream out(&head, QIODevice::WriteOnly);
        // Name and description open the stream; the picture comes next, then the count and the
        // entries. Each case below goes wrong at one of these points.
        out << QStringLiteral("n") << QStringLiteral("d");
        QByteArray hugeCount = head;
        // The 0 means that no picture follows. The count then promises 4294967295 entries where a
        // single one is present.
        QDataStream(&hugeCount, QIODevice::WriteOnly | QIODevice::Append) << qint32(0) << quint32(0xFFFFFFFF)
                                                                          << quint16(1) << qint32(1);
        QTest::newRow("count beyond the file") << hugeCount;

        QByteArray notAnImage = head;
        QDataStream(&notAnImage, QIODevice::WriteOnly | QIODevice::Append) << qint32(1);
        notAnImage += QByteArray(100, '\x01');
        QTest::newRow("marker without a picture") << notAnImage;

        QByteArray hugeImage = head;
        QDataStream(&hugeImage, QIODevice::WriteOnly | QIODevice::Append) << qint32(1);
        // Decoded at four bytes a pixel, this size would take 40 GB.
        hugeImage += pngHeaderClaiming(100000, 100000);
        QTest::newRow("picture too large") << hugeImage;

        QByteArray wide = head;
        QDataStream(&wide, QIODevice::WriteOnly | QIODevice::Append) << qint32(1);
        // So flat a picture has few pixels, which shows that the limit holds for each side and not
        // for the area. The number is written out, so it must change along with MaxImageSide.
        wide += pngHeaderClaiming(4097, 1);
        QTest::newRow("picture one pixel too wide") << wide;

        // QDataStream stores a string's length in bytes, two for each UTF-16 unit, so a length of
        // 3 cannot be valid.
        QByteArray oddString = QByteArray::fromHex("00000003") + "abc";
        QTest::newRow("odd string length") << oddString;
    }

    void badFiles()
    {
        QFETCH(QByteArray, data);
        const QString path = m_dir.filePath(QStringLiteral("bad.tqpre"));
        QVERIFY(writeFile(path, data));
        TQDataPreset preset;
        // Filled before loading, so that anything taken over from a bad file before the error was
        // found would show.
        preset.setName(QStringLiteral("kept"));
        preset.addData(1, 11);
        QVERIFY(!preset.reloadPresetFromFile(path));
        QCOMPARE(preset.getName(), QStringLiteral("kept"));
        QCOMPARE(*preset.getDataMap(), (QMap<quint16, qint32>{{1, 11}}));
        // A failed load must not alter the file either.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), data);
    }

    void missingFile()
    {
        TQDataPreset preset;
        preset.setName(QStringLiteral("kept"));
        QVERIFY(!preset.reloadPresetFromFile(m_dir.filePath(QStringLiteral("none.tqpre"))));
        QCOMPARE(preset.getName(), QStringLiteral("kept"));
    }

    void readsFromResources()
    {
        // Plugins read their presets from resources; a picture at the
        // size limit still loads.
        QImage image(TQDataPreset::MaxImageSide, 1, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QBuffer buffer;
        // Has to be set while the buffer is still closed, as QBuffer ignores setData() once it is
        // open.
        buffer.setData(presetBytes(QStringLiteral("wide"), QPixmap::fromImage(image), {{1, 1}}));
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        TQDataPreset preset;
        in >> preset;
        // Reading through the operator returns no bool, so the stream's status tells whether the
        // preset was accepted.
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(preset.getImage().width(), TQDataPreset::MaxImageSide);
    }

private:
    // Shared by the tests of this class and deleted with the object. The tests use different file
    // names, and badFiles() writes over its own for each row.
    QTemporaryDir m_dir;
};

VELKOR_TEST_MAIN(TestTQDataPreset)
#include "tst_tqdatapreset.moc"
