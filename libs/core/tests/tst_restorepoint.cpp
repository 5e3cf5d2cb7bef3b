#include <TQCore/restorepoint.h>

#include "restorepointfixtures.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <velkortest.h>

namespace {

class ExposedPoint : public RestorePoint
{
public:
    using RestorePoint::RestorePoint;
    ExposedPoint(const RestorePoint &p) : RestorePoint(p) {}
    using RestorePoint::calcHash;
    using RestorePoint::randomFilename;
    using RestorePoint::setCreated;
};

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

RestorePoint samplePoint()
{
    RestorePoint point(RestorePoint::Tarvo_FBL, QStringLiteral("A1B2C3D4E5F6A7B8C9D0E1F2"), QStringLiteral("5.3.1"));
    point.setDeviceName(QStringLiteral("Goblin 700"));
    point.setDescription(QStringLiteral("after the spring service"));
    point.addEntries({{1, 10}, {2, -20}, {300, 65535}});
    return point;
}

} // namespace

class TestRestorePoint : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void construction()
    {
        QVERIFY(!RestorePoint().isValid());
        QVERIFY(!RestorePoint(RestorePoint::Tarvo_FBL, QString(), QStringLiteral("5.3")).isValid());
        QVERIFY(!RestorePoint(RestorePoint::Tarvo_FBL, QStringLiteral("X"), QString()).isValid());
        const RestorePoint point(RestorePoint::Tarvo_MR, QStringLiteral("X"), QStringLiteral("5.3"));
        QVERIFY(point.isValid());
        QCOMPARE(point.deviceName(), QLatin1String(""));
        QVERIFY(!point.deviceName().isNull());
        QVERIFY(qAbs(point.created().secsTo(QDateTime::currentDateTime())) < 5);
        QVERIFY(point.entries()->isEmpty());
    }

    void setterOnInvalidPointCopiesTheEmptyRecord()
    {
        RestorePoint point(RestorePoint::Tarvo_FBL, QString(), QStringLiteral("5.3"));
        QVERIFY(!point.isValid());
        point.setDescription(QStringLiteral("x"));
        QVERIFY(point.isValid());
        QCOMPARE(int(point.profile()), 0);
        QVERIFY(point.uniqueIdentifier().isEmpty());
        QVERIFY(point.firmwareVersion().isEmpty());
        QVERIFY(point.created().isNull());
        // The shared empty record did not change.
        QVERIFY(RestorePoint().description().isEmpty());
    }

    void copiesShareAndDetach()
    {
        RestorePoint a = samplePoint();
        RestorePoint b = a;
        QCOMPARE(b.entries(), a.entries()); // same record
        b.addEntry(1, 99);
        QCOMPARE(a.entries()->value(1), 10);
        QCOMPARE(b.entries()->value(1), 99);
        b.addEntries({{2, 5}, {7, 7}});
        QCOMPARE(*b.entries(), (QMap<quint16, qint32>{{1, 99}, {2, 5}, {7, 7}, {300, 65535}}));
    }

    void copyHasNoParent()
    {
        auto *owner = new QObject;
        auto *original = new ExposedPoint(RestorePoint::Tarvo_FBL, QStringLiteral("X"), QStringLiteral("5.3"));
        original->setParent(owner);
        auto *copy = new RestorePoint(*original);
        QCOMPARE(copy->parent(), nullptr);
        delete owner; // deletes the original only
        QVERIFY(copy->isValid());
        delete copy;
    }

    void travelsInQueuedSignals()
    {
        QVERIFY(QMetaType::type("RestorePoint") != QMetaType::UnknownType);
        const QVariant v = QVariant::fromValue(samplePoint());
        QCOMPARE(v.value<RestorePoint>().description(), QStringLiteral("after the spring service"));
    }

    void writeAndReadBack()
    {
        ExposedPoint point(samplePoint());
        const QString path = m_dir.filePath(QStringLiteral("a.rsp"));
        QVERIFY(point.exportToFile(path));
        const RestorePoint read = RestorePoint::importFromFile(path);
        QVERIFY(read.isValid());
        QCOMPARE(read.profile(), point.profile());
        QCOMPARE(read.uniqueIdentifier(), point.uniqueIdentifier());
        QCOMPARE(read.deviceName(), point.deviceName());
        QCOMPARE(read.firmwareVersion(), point.firmwareVersion());
        QCOMPARE(read.created().toSecsSinceEpoch(), point.created().toSecsSinceEpoch());
        QCOMPARE(read.description(), point.description());
        QCOMPARE(*read.entries(), *point.entries());
        QVERIFY(read.path().isEmpty());
        QVERIFY(read.filename().isEmpty());

        const RestorePoint loaded = RestorePoint::loadFromFile(m_dir.path(), QStringLiteral("a.rsp"));
        QVERIFY(loaded.isValid());
        QCOMPARE(loaded.path(), m_dir.path());
        QCOMPARE(loaded.filename(), QStringLiteral("a.rsp"));
        QVERIFY(!RestorePoint::loadFromFile(m_dir.filePath(QStringLiteral("missing")), QStringLiteral("a.rsp")).isValid());
    }

    void writtenLayoutMatchesTheFormat()
    {
        ExposedPoint point(samplePoint());
        point.setCreated(QDateTime::fromSecsSinceEpoch(1700000000));
        const QString path = m_dir.filePath(QStringLiteral("layout.rsp"));
        QVERIFY(point.exportToFile(path));
        QCOMPARE(readFile(path), Fixture::bytes(Fixture::Point()));
    }

    void versions_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("1.0") << 65536 << QString();
        QTest::newRow("1.1") << 65537 << QString();
        QTest::newRow("1.2") << 65538 << QStringLiteral("Goblin 700");
    }

    void versions()
    {
        QFETCH(int, version);
        QFETCH(QString, expectedName);
        Fixture::Point f;
        f.version = version;
        if (version == 65536)
            f.created = QDateTime(QDate(2023, 5, 6), QTime(7, 8, 9), Qt::UTC);
        const QString path = m_dir.filePath(QStringLiteral("v.rsp"));
        QVERIFY(writeFile(path, Fixture::bytes(f)));
        const RestorePoint read = RestorePoint::importFromFile(path);
        QVERIFY(read.isValid());
        QCOMPARE(read.deviceName(), expectedName);
        QCOMPARE(read.created().toSecsSinceEpoch(), f.created.toSecsSinceEpoch());
        QCOMPARE(*read.entries(), f.entries);
        QCOMPARE(read.description(), f.description);
    }

    void rejected_data()
    {
        QTest::addColumn<QByteArray>("data");
        Fixture::Point f;
        const auto with = [](auto change) {
            Fixture::Point p;
            change(p);
            return Fixture::bytes(p);
        };
        QTest::newRow("version 1.3") << with([](Fixture::Point &p) { p.version = 65539; });
        QTest::newRow("version 0") << with([](Fixture::Point &p) { p.version = 0; });
        QTest::newRow("profile 0") << with([](Fixture::Point &p) { p.profile = 0; });
        QTest::newRow("profile 7") << with([](Fixture::Point &p) { p.profile = 7; });
        QTest::newRow("wrong magic") << with([](Fixture::Point &p) { p.magic = QStringLiteral("RestorePoinT"); });
        QTest::newRow("wrong hash") << with([](Fixture::Point &p) { p.breakHash = true; });
        QTest::newRow("count larger than the file") << with([](Fixture::Point &p) { p.countOverride = 0x7FFFFFFF; });
        QTest::newRow("count one too many") << with([](Fixture::Point &p) { p.countOverride = 4; });
        QTest::newRow("empty identifier") << with([](Fixture::Point &p) { p.uniqueIdentifier.clear(); });
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("garbage") << QByteArray(4096, '\xA5');
        QByteArray hugeString = Fixture::bytes(f);
        hugeString.replace(0, 4, QByteArray::fromHex("7FFFFFF0")); // magic length
        QTest::newRow("string length beyond the file") << hugeString;
        const QByteArray whole = Fixture::bytes(f);
        for (int cut : {3, 28, 31, 40, 60, whole.size() / 2, whole.size() - 40, whole.size() - 1})
            QTest::newRow(qPrintable(QStringLiteral("truncated at %1").arg(cut))) << whole.left(cut);
        // The description "after the spring service" with one byte changed.
        QByteArray tampered = whole;
        const int at = tampered.indexOf(QByteArray("\0s\0p\0r\0i\0n\0g", 12));
        QVERIFY(at > 0);
        tampered[at + 1] = 'S';
        QTest::newRow("tampered description") << tampered;
    }

    void rejected()
    {
        QFETCH(QByteArray, data);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.rsp"));
        QVERIFY(writeFile(path, data));
        QVERIFY(!RestorePoint::importFromFile(path).isValid());
        QVERIFY(!RestorePoint::loadFromFile(dir.path(), QStringLiteral("bad.rsp")).isValid());
        QVERIFY(RestorePoint::loadAll(dir.path()).isEmpty());
        QCOMPARE(readFile(path), data); // the file is left as it was
    }

    void deviceNameIsNotHashed()
    {
        Fixture::Point f;
        QByteArray data = Fixture::bytes(f);
        const int at = data.indexOf(QByteArray("\0G\0o\0b", 6));
        QVERIFY(at > 0);
        data[at + 1] = 'X';
        const QString path = m_dir.filePath(QStringLiteral("renamed.rsp"));
        QVERIFY(writeFile(path, data));
        const RestorePoint read = RestorePoint::importFromFile(path);
        QVERIFY(read.isValid());
        QCOMPARE(read.deviceName(), QStringLiteral("Xoblin 700"));
    }

    void duplicateIdLaterWins()
    {
        Fixture::Point f;
        f.entries = {{5, 1}};
        QByteArray data = Fixture::bytes(f);
        // Append a second entry for id 0x10005 (low 16 bits: 5) by hand.
        f.entries = {{5, 2}};
        const int hashAt = data.size() - 36;
        QByteArray tail;
        QDataStream out(&tail, QIODevice::WriteOnly);
        out << qint32(0x10005) << qint32(2) << Fixture::hashOf(f);
        data = data.left(hashAt) + tail;
        const int countAt = hashAt - 8 - 4;
        data.replace(countAt, 4, QByteArray::fromHex("00000002"));
        const QString path = m_dir.filePath(QStringLiteral("dup.rsp"));
        QVERIFY(writeFile(path, data));
        const RestorePoint read = RestorePoint::importFromFile(path);
        QVERIFY(read.isValid());
        QCOMPARE(*read.entries(), (QMap<quint16, qint32>{{5, 2}}));
    }

    void nonLatin1HashesAsQuestionMark()
    {
        ExposedPoint a(samplePoint());
        ExposedPoint b(samplePoint());
        a.setDescription(QStringLiteral("Heli \u4E00"));
        b.setDescription(QStringLiteral("Heli \u4E8C"));
        QCOMPARE(a.calcHash(), b.calcHash());
        b.setDescription(QStringLiteral("Heli ?"));
        QCOMPARE(a.calcHash(), b.calcHash());
        b.setDescription(QStringLiteral("Heli !"));
        QVERIFY(a.calcHash() != b.calcHash());
        // Such a point still reads back with its real text.
        const QString path = m_dir.filePath(QStringLiteral("unicode.rsp"));
        QVERIFY(a.exportToFile(path));
        QCOMPARE(RestorePoint::importFromFile(path).description(), QStringLiteral("Heli \u4E00"));
    }

    void writeToFileNames()
    {
        const QString dir = m_dir.filePath(QStringLiteral("store/sub"));
        RestorePoint point = samplePoint();
        QVERIFY(point.writeToFile(dir, QString())); // creates the folders
        QCOMPARE(point.path(), dir);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{15}\\.rsp$")).match(point.filename()).hasMatch());
        const QString first = point.filename();

        RestorePoint sharing = point;
        point.setDescription(QStringLiteral("changed")); // detaches
        QVERIFY(point.writeToFile(dir, QString()));
        QCOMPARE(point.filename(), first);
        QCOMPARE(RestorePoint::loadFromFile(dir, first).description(), QStringLiteral("changed"));

        RestorePoint fresh = samplePoint();
        QVERIFY(fresh.writeToFile(dir, QString()));
        QVERIFY(fresh.filename() != first);
        QCOMPARE(QDir(dir).entryList(QDir::Files).size(), 2);

        // Recorded without detaching: every point sharing the record sees it.
        RestorePoint named = samplePoint();
        RestorePoint alias = named;
        QVERIFY(named.writeToFile(dir, QStringLiteral("named.rsp")));
        QCOMPARE(alias.filename(), QStringLiteral("named.rsp"));

        QCOMPARE(RestorePoint::loadAll(dir).size(), 3);
        named.removeFromFilesystem();
        QCOMPARE(RestorePoint::loadAll(dir).size(), 2);
        QCOMPARE(named.filename(), QStringLiteral("named.rsp"));
    }

    void writeToFileOfInvalidPoint()
    {
        RestorePoint invalid;
        QVERIFY(!invalid.writeToFile(m_dir.filePath(QStringLiteral("inv")), QStringLiteral("x.rsp")));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("inv/x.rsp"))));
        QVERIFY(RestorePoint().path().isEmpty());
        QVERIFY(RestorePoint().filename().isEmpty());
        QVERIFY(!invalid.save());
    }

    void failedWriteKeepsTheOldFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("keep.rsp"));
        RestorePoint point = samplePoint();
        QVERIFY(point.exportToFile(path));
        const QByteArray before = readFile(path);
        // A directory in the way of the temporary file's rename.
        const QString blocked = m_dir.filePath(QStringLiteral("blocked.rsp"));
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inner")));
        QVERIFY(!point.exportToFile(blocked));
        QVERIFY(QFileInfo(blocked).isDir());
        QVERIFY(!point.exportToFile(m_dir.filePath(QStringLiteral("no/such/dir/x.rsp"))));
        QCOMPARE(readFile(path), before);
    }

    void loadAll()
    {
        const QString dir = m_dir.filePath(QStringLiteral("all"));
        QVERIFY(RestorePoint::loadAll(dir).isEmpty()); // does not exist
        QVERIFY(QDir().mkpath(dir));
        RestorePoint point = samplePoint();
        QVERIFY(point.writeToFile(dir, QStringLiteral("one.rsp")));
        QVERIFY(point.exportToFile(dir + QStringLiteral("/two.bak")));
        QVERIFY(writeFile(dir + QStringLiteral("/junk.rsp"), QByteArray("junk")));
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/folder.rsp")));
        const QList<RestorePoint> all = RestorePoint::loadAll(dir);
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().filename(), QStringLiteral("one.rsp"));
    }

    void randomFilenames()
    {
        QVERIFY(ExposedPoint::randomFilename(m_dir.filePath(QStringLiteral("nowhere"))).isEmpty());
        const QString name = ExposedPoint::randomFilename(m_dir.path());
        QCOMPARE(name.size(), 19);
        QVERIFY(name.endsWith(QLatin1String(".rsp")));
    }

private:
    QTemporaryDir m_dir;
};

VELKOR_TEST_CORE_MAIN(TestRestorePoint)
#include "tst_restorepoint.moc"
