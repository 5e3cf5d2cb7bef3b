#include <dvnetClient/dvnetdata.h>

#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QTemporaryDir>

#include <velkortest.h>

namespace {

const QDateTime created(QDate(2022, 5, 6), QTime(7, 8, 9));
const QDateTime modified(QDate(2023, 1, 2), QTime(3, 4, 5));

quint16 crc(const QByteArray &data)
{
    return qChecksum(data.constData(), uint(data.size()), Qt::ChecksumIso3309);
}

DVNetDataDescriptor pdf(int id, const QString &filename, const QByteArray &payload)
{
    return DVNetDataDescriptor::commonData(id, dvn::TarvoDevice, dvn::PdfDocument, QStringLiteral("Manual V1.2"),
                                           filename, crc(payload), created, modified);
}

// A descriptor file as the format lays it out, with chosen header and codes.
QByteArray descriptorFile(const QString &header, qint32 version, qint32 dataCode, qint32 deviceCode,
                          qint32 contentCode)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    out << header << version;
    out.setVersion(QDataStream::Qt_5_2);
    out << dataCode << qint32(5) << deviceCode << contentCode << QStringLiteral("d") << QStringLiteral("f")
        << QStringLiteral("s") << qint32(1) << QString() << qint32(2) << qint32(3) << created << modified;
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestDVNetData : public QObject
{
    Q_OBJECT
private slots:
    void defaultsAndFactories()
    {
        const DVNetDataDescriptor none;
        QVERIFY(!none.isValid());
        QCOMPARE(none.id(), 0);
        const auto common = DVNetDataDescriptor::commonData(1, dvn::TarvoDevice, dvn::Firmware, QStringLiteral("d"),
                                                            QStringLiteral("f"), 7, created, modified);
        QVERIFY(common.isValid());
        QCOMPARE(common.dataType(), dvn::CommonData);
        QCOMPARE(common.status(), QStringLiteral("done"));
        QCOMPARE(common.checksum(), 7);
        const auto catalog = DVNetDataDescriptor::customCatalogData(2, dvn::FennicDevice, dvn::Firmware,
                                                                    QStringLiteral("d"), 3, 1250, created, modified);
        QCOMPARE(catalog.status(), QStringLiteral("available"));
        QCOMPARE(catalog.level(), 3);
        QCOMPARE(catalog.price(), 1250);
        const auto custom = DVNetDataDescriptor::customData(3, dvn::FennicDevice, dvn::Firmware, QStringLiteral("d"),
                                                            QStringLiteral("requested"), QStringLiteral("e"), created,
                                                            modified);
        QCOMPARE(custom.dataType(), dvn::CustomData);
        QCOMPARE(custom.error(), QStringLiteral("e"));
    }

    void cropDescription_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("cropped");
        QTest::newRow("last V word wins") << "Tarvo V5.3 beta V5.4" << "V5.4";
        QTest::newRow("no V word") << "Tarvo firmware" << "Tarvo firmware";
        QTest::newRow("lower case v") << "Tarvo v5.3" << "Tarvo v5.3";
        QTest::newRow("empty") << "" << "";
    }

    void cropDescription()
    {
        QFETCH(QString, description);
        QFETCH(QString, cropped);
        const DVNetDataDescriptor original(dvn::CommonData, 1, dvn::TarvoDevice, dvn::Firmware, description,
                                           QString(), 0, QString(), QString(), 0, 0, created, modified, 0);
        DVNetDataDescriptor copy = original;
        copy.cropDescription();
        QCOMPARE(copy.description(), cropped);
        QCOMPARE(original.description(), description);
        DVNetDataDescriptor none;
        none.cropDescription();
        QVERIFY(!none.isValid());
    }

    void fileRoundTrip_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("contentType");
        QTest::newRow("catalog PDF for Tarvo") << int(dvn::CustomCatalogData) << int(dvn::TarvoDevice)
                                               << int(dvn::PdfDocument);
        for (int device : {1, 2, 5, 6, 7, 8, 99})
            QTest::addRow("common firmware, device %d", device) << int(dvn::CommonData) << device << int(dvn::Firmware);
        QTest::newRow("custom") << int(dvn::CustomData) << int(dvn::ZR5410TQDevice) << int(dvn::Firmware);
    }

    void fileRoundTrip()
    {
        QFETCH(int, dataType);
        QFETCH(int, deviceType);
        QFETCH(int, contentType);
        QTemporaryDir dir;
        const DVNetDataDescriptor written(dvn::DataType(dataType), 42, dvn::DeviceType(deviceType),
                                          dvn::ContentType(contentType), QStringLiteral("Beschreibung \u00e4"),
                                          QStringLiteral("file.pdf"), 4660, QStringLiteral("done"),
                                          QStringLiteral("err"), 3, 1250, created, modified, 9);
        const QString folder = dir.path() + QStringLiteral("/cache/");
        QVERIFY(written.writeToFile(folder));
        const QString path = folder + QStringLiteral("42.dvndatadescriptor");
        QVERIFY(QFile::exists(path));

        const DVNetDataDescriptor read = DVNetDataDescriptor::fromFile(path);
        QVERIFY(read.isValid());
        QCOMPARE(int(read.dataType()), dataType);
        QCOMPARE(int(read.deviceType()), deviceType);
        QCOMPARE(int(read.contentType()), contentType);
        QCOMPARE(read.id(), 42);
        QCOMPARE(read.description(), written.description());
        QCOMPARE(read.filename(), written.filename());
        QCOMPARE(read.status(), written.status());
        QCOMPARE(read.checksum(), 4660);
        QCOMPARE(read.error(), QStringLiteral("err"));
        QCOMPARE(read.level(), 3);
        QCOMPARE(read.price(), 1250);
        QCOMPARE(read.created(), created);
        QCOMPARE(read.modified(), modified);
        QCOMPARE(read.features(), 0);
    }

    void storedCodes()
    {
        QTemporaryDir dir;
        const DVNetDataDescriptor written(dvn::CustomCatalogData, 1, dvn::TarvoDevice, dvn::PdfDocument, QString(),
                                          QString(), 0, QString(), QString(), 0, 0, created, modified, 0);
        QVERIFY(written.writeToFile(dir.path() + QLatin1Char('/')));
        QFile file(dir.path() + QStringLiteral("/1.dvndatadescriptor"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream in(&file);
        in.setVersion(QDataStream::Qt_4_0);
        QString header;
        qint32 version = 0, dataCode = 0, id = 0, deviceCode = 0, contentCode = 0;
        in >> header >> version;
        in.setVersion(QDataStream::Qt_5_2);
        in >> dataCode >> id >> deviceCode >> contentCode;
        QCOMPARE(header, QStringLiteral("DVNetDataDescriptor"));
        QCOMPARE(version, 65536);
        QCOMPARE(dataCode, 3);
        QCOMPARE(deviceCode, 4);
        QCOMPARE(contentCode, 2);
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("other header") << descriptorFile(QStringLiteral("RestorePoint"), 65536, 1, 4, 1);
        QTest::newRow("other version") << descriptorFile(QStringLiteral("DVNetDataDescriptor"), 65537, 1, 4, 1);
        QTest::newRow("data type code 4") << descriptorFile(QStringLiteral("DVNetDataDescriptor"), 65536, 4, 4, 1);
        QTest::newRow("device type code 9") << descriptorFile(QStringLiteral("DVNetDataDescriptor"), 65536, 1, 9, 1);
        QTest::newRow("content type code 3") << descriptorFile(QStringLiteral("DVNetDataDescriptor"), 65536, 1, 4, 3);
        QTest::newRow("header cut") << descriptorFile(QStringLiteral("DVNetDataDescriptor"), 65536, 1, 4, 1).left(20);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("huge string length") << QByteArray::fromHex("7ffffff0") + QByteArray(16, 'x');
    }

    void badFiles()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/1.dvndatadescriptor");
        QVERIFY(writeFile(path, bytes));
        QVERIFY(!DVNetDataDescriptor::fromFile(path).isValid());
        QVERIFY(!DVNetDataDescriptor::fromFile(dir.path() + QStringLiteral("/missing")).isValid());
    }

    void truncatedBodyReadsDefaults()
    {
        QTemporaryDir dir;
        const QByteArray full = descriptorFile(QStringLiteral("DVNetDataDescriptor"), 65536, 1, 4, 1);
        const QString path = dir.path() + QStringLiteral("/1.dvndatadescriptor");
        // Cut inside the description: the codes are there, the rest is missing.
        QVERIFY(writeFile(path, full.left(full.indexOf(QByteArray("\0d", 2)) + 1)));
        const DVNetDataDescriptor read = DVNetDataDescriptor::fromFile(path);
        QVERIFY(read.isValid());
        QCOMPARE(read.id(), 5);
        QVERIFY(read.description().isEmpty());
        QVERIFY(!read.created().isValid());
    }

    void writeFailures()
    {
        QTemporaryDir dir;
        const DVNetDataDescriptor good = pdf(3, QStringLiteral("m.pdf"), "x");
        // A file where the folder should be.
        QVERIFY(writeFile(dir.path() + QStringLiteral("/blocked"), "x"));
        QVERIFY(!good.writeToFile(dir.path() + QStringLiteral("/blocked/")));
        // The target name is taken by a folder.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("taken/3.dvndatadescriptor")));
        QVERIFY(!good.writeToFile(dir.path() + QStringLiteral("/taken/")));
        // Nothing storable.
        QVERIFY(!DVNetDataDescriptor().writeToFile(dir.path() + QLatin1Char('/')));
        const DVNetDataDescriptor noType(dvn::DataType(0), 4, dvn::TarvoDevice, dvn::Firmware, QString(), QString(),
                                         0, QString(), QString(), 0, 0, created, modified, 0);
        QVERIFY(!noType.writeToFile(dir.path() + QLatin1Char('/')));
        QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/4.dvndatadescriptor")));
    }

    void writeWithoutTrailingSlash()
    {
        QTemporaryDir dir;
        QVERIFY(pdf(8, QStringLiteral("m.pdf"), "x").writeToFile(dir.path() + QStringLiteral("/dir")));
        QVERIFY(QFileInfo(dir.path() + QStringLiteral("/dir")).isDir());
        QVERIFY(QFile::exists(dir.path() + QStringLiteral("/dir8.dvndatadescriptor")));
    }

    void listing()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        QVERIFY(pdf(1, QStringLiteral("a.pdf"), "a").writeToFile(folder));
        QVERIFY(pdf(2, QStringLiteral("b.pdf"), "b").writeToFile(folder));
        QVERIFY(writeFile(folder + QStringLiteral("other.txt"), "x"));
        QStringList names = DVNetDataDescriptor::listDescriptorFiles(folder);
        names.sort();
        QCOMPARE(names, (QStringList{"1.dvndatadescriptor", "2.dvndatadescriptor"}));
        QVERIFY(DVNetDataDescriptor::listDescriptorFiles(folder + QStringLiteral("missing/")).isEmpty());
    }

    void entryFlags()
    {
        const QByteArray payload("%PDF-1.4 manual");
        const DVNetData cached(pdf(1, QStringLiteral("m.pdf"), payload), payload);
        QCOMPARE(cached.cacheState(), DVNetData::CanCache | DVNetData::IsCached | DVNetData::IsUpToDate);
        QVERIFY(cached.isValid());

        DVNetData stale(pdf(1, QStringLiteral("m.pdf"), payload), "other bytes");
        QCOMPARE(stale.cacheState(), DVNetData::CanCache | DVNetData::IsCached);
        QVERIFY(!stale.isValid());

        const auto firmware = DVNetDataDescriptor::commonData(2, dvn::TarvoDevice, dvn::Firmware, QString(),
                                                              QStringLiteral("fw.bin"), crc(payload), created,
                                                              modified);
        DVNetData entry(firmware, payload);
        QCOMPARE(entry.cacheState(), 0);
        QVERIFY(entry.data().isEmpty());
        QVERIFY(!entry.setData(payload));
    }

    void cacheRoundTrip()
    {
        QTemporaryDir dir;
        const QString cache = dir.path() + QStringLiteral("/OfflineContent/");
        const QByteArray payload("%PDF-1.4 manual");
        DVNetData entry(pdf(11, QStringLiteral("manual.pdf"), payload), payload);
        QVERIFY(entry.saveToCache(cache));
        QVERIFY(QFile::exists(cache + QStringLiteral("11/manual.pdf")));

        const DVNetData read = DVNetData::fromCache(cache, QStringLiteral("11.dvndatadescriptor"));
        QVERIFY(read.isValid());
        QCOMPARE(read.data(), payload);
        QCOMPARE(read.cacheState(),
                 DVNetData::CanCache | DVNetData::IsCached | DVNetData::IsUpToDate | DVNetData::LocallyCachedOnly);

        QVERIFY(entry.removeFromCache(cache));
        QCOMPARE(entry.cacheState(), int(DVNetData::CanCache));
        QVERIFY(QFile::exists(cache + QStringLiteral("11.dvndatadescriptor")));
        QVERIFY(!DVNetData::fromCache(cache, QStringLiteral("11.dvndatadescriptor")).isValid());
        QVERIFY(!entry.removeFromCache(cache));
    }

    void cacheRejects()
    {
        QTemporaryDir dir;
        const QString cache = dir.path() + QLatin1Char('/');
        const QByteArray payload("%PDF-1.4 manual");
        DVNetData entry(pdf(12, QStringLiteral("m.pdf"), payload), payload);
        QVERIFY(entry.saveToCache(cache));
        // The payload changed on disk: its checksum no longer matches.
        QVERIFY(writeFile(cache + QStringLiteral("12/m.pdf"), "tampered"));
        QVERIFY(!DVNetData::fromCache(cache, QStringLiteral("12.dvndatadescriptor")).isValid());
        QVERIFY(!DVNetData::fromCache(cache, QStringLiteral("99.dvndatadescriptor")).isValid());
        QVERIFY(!DVNetData::fromCache(cache, QStringLiteral("../12.dvndatadescriptor")).isValid());

        const auto firmware = DVNetDataDescriptor::commonData(13, dvn::TarvoDevice, dvn::Firmware, QString(),
                                                              QStringLiteral("f.bin"), crc(payload), created,
                                                              modified);
        DVNetData notCacheable(firmware, payload);
        QVERIFY(!notCacheable.saveToCache(cache));
        QVERIFY(!QFile::exists(cache + QStringLiteral("13.dvndatadescriptor")));
    }

    // A copy whose bytes fail the descriptor's check value is no copy of
    // the entry: the cache looks further (the copy of earlier versions,
    // kept in the cache folder itself under the file name), and with no
    // copy that passes, it holds no entry at all.
    void cacheTakesOnlyACopyThatPassesItsCheck_data()
    {
        QTest::addColumn<QByteArray>("own");
        QTest::addColumn<QByteArray>("shared");
        QTest::addColumn<QByteArray>("taken");
        const QByteArray payload("%PDF-1.4 manual");
        QTest::newRow("own copy passes") << payload << QByteArray("%PDF-1.4 other") << payload;
        QTest::newRow("own copy changed, the earlier one passes") << QByteArray("tampered") << payload << payload;
        QTest::newRow("own copy cut, the earlier one passes") << payload.left(5) << payload << payload;
        QTest::newRow("own copy missing, the earlier one passes") << QByteArray() << payload << payload;
        QTest::newRow("both changed") << QByteArray("tampered") << QByteArray("%PDF-1.4 other") << QByteArray();
        QTest::newRow("own copy changed, no earlier one") << QByteArray("tampered") << QByteArray() << QByteArray();
    }
    void cacheTakesOnlyACopyThatPassesItsCheck()
    {
        QFETCH(QByteArray, own);
        QFETCH(QByteArray, shared);
        QFETCH(QByteArray, taken);
        QTemporaryDir dir;
        const QString cache = dir.path() + QLatin1Char('/');
        const QByteArray payload("%PDF-1.4 manual");
        DVNetData entry(pdf(31, QStringLiteral("m.pdf"), payload), payload);
        QVERIFY(entry.saveToCache(cache));
        if (own.isEmpty())
            QVERIFY(QFile::remove(cache + QStringLiteral("31/m.pdf")));
        else
            QVERIFY(writeFile(cache + QStringLiteral("31/m.pdf"), own));
        if (!shared.isEmpty())
            QVERIFY(writeFile(cache + QStringLiteral("m.pdf"), shared));

        const DVNetData read = DVNetData::fromCache(cache, QStringLiteral("31.dvndatadescriptor"));
        QCOMPARE(read.isValid(), !taken.isEmpty());
        QCOMPARE(read.data(), taken);
        if (taken.isEmpty()) {
            QCOMPARE(read.cacheState(), 0);
            QCOMPARE(read.id(), DVNetData().id());
        } else {
            QCOMPARE(read.id(), 31);
            QCOMPARE(read.cacheState(), DVNetData::CanCache | DVNetData::IsCached | DVNetData::IsUpToDate
                                            | DVNetData::LocallyCachedOnly);
        }
    }

    void cacheNeverLeavesItsFolder_data()
    {
        QTest::addColumn<QString>("filename");
        QTest::addColumn<QString>("stored");
        QTest::newRow("parent") << "../x" << "21/x";
        QTest::newRow("parent only") << ".." << "21/21.payload";
        QTest::newRow("absolute") << "/etc/passwd" << "21/passwd";
        QTest::newRow("windows path") << "..\\..\\boot.ini" << "21/boot.ini";
        QTest::newRow("hidden") << ".profile" << "21/profile";
        QTest::newRow("device name") << "NUL.pdf" << "21/21.payload";
        QTest::newRow("odd characters") << "ma nual?*.pdf" << "21/manual.pdf";
        QTest::newRow("empty") << "" << "21/21.payload";
        // Named like a descriptor file, the payload would replace one.
        QTest::newRow("own descriptor") << "21.dvndatadescriptor" << "21/21.payload";
        QTest::newRow("another descriptor") << "5.dvndatadescriptor" << "21/21.payload";
        QTest::newRow("descriptor in capitals") << "5.DvnDataDescriptor" << "21/21.payload";
        QTest::newRow("descriptor behind a path") << "../../21.dvndatadescriptor." << "21/21.payload";
    }

    void cacheNeverLeavesItsFolder()
    {
        QFETCH(QString, filename);
        QFETCH(QString, stored);
        QTemporaryDir dir;
        const QString cache = dir.path() + QStringLiteral("/inner/cache/");
        const QByteArray payload("%PDF-1.4 manual");
        DVNetData entry(pdf(21, filename, payload), payload);
        QCOMPARE(entry.cacheFileName(), stored);
        QVERIFY(entry.saveToCache(cache));
        QDir root(dir.path());
        QStringList everything;
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            everything << root.relativeFilePath(it.next());
        everything.sort();
        QCOMPARE(everything, (QStringList{"inner/cache/21.dvndatadescriptor", "inner/cache/" + stored}));

        const DVNetData read = DVNetData::fromCache(cache, QStringLiteral("21.dvndatadescriptor"));
        QVERIFY(read.isValid());
        QCOMPARE(read.filename(), filename);

        // A file outside the cache with the server's name is never removed.
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/inner")));
        QVERIFY(writeFile(dir.path() + QStringLiteral("/inner/x"), "keep"));
        QVERIFY(entry.removeFromCache(cache));
        QVERIFY(QFile::exists(dir.path() + QStringLiteral("/inner/x")));
    }

    void listModel()
    {
        const QByteArray payload("%PDF-1.4 manual");
        const DVNetData common(pdf(1, QStringLiteral("m.pdf"), payload), payload);
        const DVNetData stale(pdf(2, QStringLiteral("s.pdf"), payload), "stale");
        const DVNetData catalog(DVNetDataDescriptor::customCatalogData(3, dvn::TarvoDevice, dvn::Firmware,
                                                                       QStringLiteral("Gov V2"), 1, 1250, created,
                                                                       modified),
                                QByteArray());
        const DVNetData free(DVNetDataDescriptor::customCatalogData(4, dvn::TarvoDevice, dvn::Firmware,
                                                                    QStringLiteral("Free"), 1, 0, created, modified),
                             QByteArray());
        const DVNetData failed(DVNetDataDescriptor::customData(5, dvn::TarvoDevice, dvn::Firmware,
                                                               QStringLiteral("Custom"), QStringLiteral("inProgress"),
                                                               QStringLiteral("failed"), created, modified),
                               QByteArray());
        DVNetDataListModel model({common, stale, catalog, free, failed});
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.columnCount(), 14);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Data"));
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Description"));
        QCOMPARE(model.headerData(13, Qt::Horizontal).toString(), QStringLiteral("Features"));
        QVERIFY(!model.headerData(14, Qt::Horizontal).isValid());
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());

        const auto cell = [&model](int row, int column, int role = Qt::DisplayRole) {
            return model.data(model.index(row, column), role);
        };
        QCOMPARE(cell(0, 0).toString(), QStringLiteral("Manual V1.2"));
        QCOMPARE(cell(0, 2).toString(), QStringLiteral("PDF Document"));
        QCOMPARE(cell(2, 2).toString(), QStringLiteral("Firmware"));
        QVERIFY(!cell(0, 2, Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(cell(0, 3).toString(), QStringLiteral("Can Cache | Is Cached | Is UpToDate"));
        QCOMPARE(cell(2, 3).toString(), QString());
        QCOMPARE(cell(0, 4).toString(), QStringLiteral("Common"));
        QCOMPARE(cell(2, 4).toString(), QStringLiteral("Custom Catalog"));
        QCOMPARE(cell(4, 4).toString(), QStringLiteral("Custom"));
        QCOMPARE(cell(0, 6).toString(), QStringLiteral("ready"));
        QCOMPARE(cell(2, 6).toString(), QStringLiteral("available"));
        QCOMPARE(cell(4, 6).toString(), QStringLiteral("in Progress"));
        QCOMPARE(cell(2, 10).toString(), QStringLiteral("12.50 EUR "));
        QVERIFY(!cell(2, 10, Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(cell(3, 10).toString(), QStringLiteral("free"));
        QVERIFY(!cell(3, 10, Qt::DecorationRole).isValid());
        QVERIFY(!cell(0, 10).isValid());
        QCOMPARE(cell(1, 0, Qt::BackgroundRole).value<QColor>(), QColor(255, 158, 51));
        QCOMPARE(cell(4, 7, Qt::BackgroundRole).value<QColor>(), QColor(255, 64, 64));
        QVERIFY(!cell(0, 0, Qt::BackgroundRole).isValid());
        QVERIFY(!cell(9, 0).isValid());
        QCOMPARE(model.dataAt(model.index(2, 0)).id(), 3);
        QVERIFY(!model.dataAt(QModelIndex()).isValid());
    }
};

VELKOR_TEST_MAIN(TestDVNetData)
#include "tst_dvnetdata.moc"
