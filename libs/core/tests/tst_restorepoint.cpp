/*
 * Tests restore points in memory and on disk: validity, sharing between copies, the file layout in
 * versions 1.0 to 1.2, and what the reader and writer must refuse. Files come either from the
 * class itself or, byte by byte, from Fixture::bytes(), so that reader and writer are not only
 * checked against each other. Many cases read a file both whole and as a summary and expect the
 * same verdict. The later tests put obstacles in the way, such as huge sparse files, a full disk
 * and FIFOs, and check that reading neither hangs nor grows and that old files survive.
 */
#include <TQCore/restorepoint.h>

#include "restorepointfixtures.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <filesizelimit.h>
#include <velkortest.h>

#include <sys/resource.h>
#include <sys/stat.h>

using StoredEntries = QList<QPair<qint32, qint32>>;

namespace {

// Opens members the tests need that RestorePoint does not offer to everyone. The constructor from
// a RestorePoint is written out because inheriting constructors does not bring in the base's copy
// constructor; it lets a test wrap samplePoint().
class ExposedPoint : public RestorePoint
{
public:
    using RestorePoint::RestorePoint;
    ExposedPoint(const RestorePoint &p) : RestorePoint(p) {}
    using RestorePoint::calcHash;
    using RestorePoint::randomFilename;
    using RestorePoint::setCreated;
};

// A short write counts as a failure, so a test does not go on with half a file.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A file that cannot be opened reads as empty, which a comparison with real contents then shows as
// a difference.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QDataStream writes big endian unless told otherwise: 5400, which is 0x1518, becomes 00 00 15 18.
QByteArray bigEndian(quint32 value)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << value;
    return bytes;
}

// A text as the stream stores it: its length in bytes as 32 bits, then two bytes for each UTF-16
// unit. "Goblin 700" has 10 characters and takes 4 + 20 = 24 bytes.
QByteArray qtString(const QString &text)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << text;
    return bytes;
}

// Where the length of a text stands in a file: just before its characters.
int lengthAt(const QByteArray &file, const QString &text)
{
    // Length and characters are searched for together, so the match starts at the length itself.
    // The result is -1 if the text is not there, which rejected_data() checks for.
    return file.indexOf(qtString(text));
}

// The most the process has held at once, in KiB (Linux counts in KiB).
long peakMemory()
{
    rusage usage{};
    // This figure is a high-water mark that does not fall again when memory is freed, so a test
    // can only use the difference between two readings.
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Carries the same texts and entries as a default Fixture::Point, which lets
// writtenLayoutMatchesTheFormat() compare the two files byte for byte. Change one and the other
// has to follow.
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
    // Qt Test runs this before each test function and each data row. The folder is shared by the
    // whole run, so tests that use it pick file names of their own; tests that look at a folder's
    // full contents make a separate one or a subfolder.
    void init() { QVERIFY(m_dir.isValid()); }

    // An identifier and a firmware version are both needed for a valid point; leaving either empty
    // is enough to make it invalid.
    void construction()
    {
        QVERIFY(!RestorePoint().isValid());
        QVERIFY(!RestorePoint(RestorePoint::Tarvo_FBL, QString(), QStringLiteral("5.3")).isValid());
        QVERIFY(!RestorePoint(RestorePoint::Tarvo_FBL, QStringLiteral("X"), QString()).isValid());
        const RestorePoint point(RestorePoint::Tarvo_MR, QStringLiteral("X"), QStringLiteral("5.3"));
        QVERIFY(point.isValid());
        QCOMPARE(point.deviceName(), QLatin1String(""));
        // Checked apart from the comparison above, because a null QString also compares equal to
        // an empty text.
        QVERIFY(!point.deviceName().isNull());
        // The creation time is taken from the clock; a few seconds are allowed for a slow run.
        QVERIFY(qAbs(point.created().secsTo(QDateTime::currentDateTime())) < 5);
        QVERIFY(point.entries()->isEmpty());
    }

    void setterOnInvalidPointCopiesTheEmptyRecord()
    {
        // Refused for its empty identifier, the point is left on the shared empty record, so even
        // the "5.3" given here is gone. The setter below then gives it a record of its own, and
        // having one is enough to count as valid although profile, identifier and firmware are
        // still unset.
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
        // Compares the addresses of the two maps, not their contents: equal pointers show that the
        // copy shares the record.
        QCOMPARE(b.entries(), a.entries()); // same record
        b.addEntry(1, 99);
        QCOMPARE(a.entries()->value(1), 10);
        QCOMPARE(b.entries()->value(1), 99);
        // Adding merges into what is there: 2 gets a new value, 7 is new, and 1 and 300 stay.
        b.addEntries({{2, 5}, {7, 7}});
        QCOMPARE(*b.entries(), (QMap<quint16, qint32>{{1, 99}, {2, 5}, {7, 7}, {300, 65535}}));
    }

    void copyHasNoParent()
    {
        auto *owner = new QObject;
        auto *original = new ExposedPoint(RestorePoint::Tarvo_FBL, QStringLiteral("X"), QStringLiteral("5.3"));
        // The owner will delete the original. A copy that took over the parent would be deleted
        // with it, and the delete at the end would then hit freed memory.
        original->setParent(owner);
        auto *copy = new RestorePoint(*original);
        QCOMPARE(copy->parent(), nullptr);
        delete owner; // deletes the original only
        QVERIFY(copy->isValid());
        delete copy;
    }

    void travelsInQueuedSignals()
    {
        // Queued connections look up the type of an argument by its name, so the type has to be
        // registered, not merely known to QVariant.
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
        // Compared in whole seconds because that is all the file keeps; the point in memory may
        // also hold milliseconds.
        QCOMPARE(read.created().toSecsSinceEpoch(), point.created().toSecsSinceEpoch());
        QCOMPARE(read.description(), point.description());
        QCOMPARE(*read.entries(), *point.entries());
        // An import does not tie the point to its file, whereas loadFromFile() below records
        // folder and name, which save() and reloadFromFile() depend on.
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
        // The constructor took the current time, so the fixture's fixed one has to be set before
        // the bytes can match.
        point.setCreated(QDateTime::fromSecsSinceEpoch(1700000000));
        const QString path = m_dir.filePath(QStringLiteral("layout.rsp"));
        QVERIFY(point.exportToFile(path));
        // The hash closes the file, so this equality also covers what is hashed and in which
        // order.
        QCOMPARE(readFile(path), Fixture::bytes(Fixture::Point()));
    }

    void versions_data()
    {
        // The version holds the major number in its upper 16 bits and the minor one in the lower:
        // 65536 is 0x10000 for 1.0, and 65538 is 0x10002 for 1.2.
        QTest::addColumn<int>("version");
        QTest::addColumn<QDateTime>("created");
        QTest::addColumn<QString>("expectedName");
        // Only 1.0 streams a whole QDateTime with its kind of time, so it gets a row for each
        // kind. From 1.1 on the file holds plain seconds.
        const QDate date(2023, 5, 6);
        const QTime time(7, 8, 9);
        const QDateTime secondsOnly = Fixture::Point().created;
        QTest::newRow("1.0") << 65536 << QDateTime(date, time, Qt::UTC) << QString();
        QTest::newRow("1.0 in local time") << 65536 << QDateTime(date, time, Qt::LocalTime) << QString();
        // 7200 seconds are two hours, so 07:08:09 here is 05:08:09 UTC. A reader that dropped the
        // offset would be two hours out.
        QTest::newRow("1.0 at an offset from UTC")
            << 65536 << QDateTime(date, time, Qt::OffsetFromUTC, 7200) << QString();
        QTest::newRow("1.0 in a time zone")
            << 65536 << QDateTime(date, time, QTimeZone("Europe/Berlin")) << QString();
        // A zone defined by its own offset, 5400 seconds or an hour and a half, travels with its
        // names inside the file instead of being looked up by id.
        QTest::newRow("1.0 in a zone of its own")
            << 65536
            << QDateTime(date, time,
                         QTimeZone("Heli-Field", 5400, QStringLiteral("Field time"), QStringLiteral("FT"),
                                   QLocale::Germany, QStringLiteral("made by hand")))
            << QString();
        QTest::newRow("1.1") << 65537 << secondsOnly << QString();
        // Of these rows only 1.2 stores a device name; the older versions must read back with an
        // empty one.
        QTest::newRow("1.2") << 65538 << secondsOnly << QStringLiteral("Goblin 700");
    }

    void versions()
    {
        QFETCH(int, version);
        QFETCH(QDateTime, created);
        QFETCH(QString, expectedName);
        // Guards the row itself: on a system without the named zone the time would be invalid, and
        // the test would say nothing about the reader.
        QVERIFY(created.isValid());
        Fixture::Point f;
        f.version = version;
        f.created = created;
        const QString path = m_dir.filePath(QStringLiteral("v.rsp"));
        QVERIFY(writeFile(path, Fixture::bytes(f)));
        const RestorePoint read = RestorePoint::importFromFile(path);
        QVERIFY(read.isValid());
        QCOMPARE(read.deviceName(), expectedName);
        // Compared as a moment, so the kind of time the reader chooses for it does not matter.
        QCOMPARE(read.created().toSecsSinceEpoch(), f.created.toSecsSinceEpoch());
        QCOMPARE(*read.entries(), f.entries);
        QCOMPARE(read.description(), f.description);
        QVERIFY(!read.isSummary());

        // A list's summary shows the same, without the entries.
        const RestorePoint summary = RestorePoint::loadSummaryFromFile(m_dir.path(), QStringLiteral("v.rsp"));
        QVERIFY(summary.isValid());
        QVERIFY(summary.isSummary());
        // The entries are left out of a summary, yet entries() still gives a map to look at, an
        // empty one.
        QVERIFY(summary.entries()->isEmpty());
        QCOMPARE(summary.profile(), read.profile());
        QCOMPARE(summary.uniqueIdentifier(), read.uniqueIdentifier());
        QCOMPARE(summary.deviceName(), read.deviceName());
        QCOMPARE(summary.firmwareVersion(), read.firmwareVersion());
        QCOMPARE(summary.created(), read.created());
        QCOMPARE(summary.description(), read.description());
        QCOMPARE(summary.path(), m_dir.path());
        QCOMPARE(summary.filename(), QStringLiteral("v.rsp"));
    }

    void rejected_data()
    {
        QTest::addColumn<QByteArray>("data");
        Fixture::Point f;
        // Starts from a good default point and makes one change before writing. The hash is worked
        // out after the change, so except where a row breaks it on purpose a wrong version,
        // profile or text cannot be refused merely for a hash that no longer fits.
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
        // The file holds three entries. A reader that believes the count takes its fourth from the
        // first 8 bytes of the hash field and then runs short.
        QTest::newRow("count one too many") << with([](Fixture::Point &p) { p.countOverride = 4; });
        QTest::newRow("empty identifier") << with([](Fixture::Point &p) { p.uniqueIdentifier.clear(); });
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("garbage") << QByteArray(4096, '\xA5');
        QByteArray hugeString = Fixture::bytes(f);
        // The file opens with the magic text, so its first four bytes are that text's length.
        hugeString.replace(0, 4, QByteArray::fromHex("7FFFFFF0")); // magic length
        QTest::newRow("string length beyond the file") << hugeString;
        const QByteArray whole = Fixture::bytes(f);
        // Every length the file gives, set to 2 GiB and to one character more
        // than the rest of the file holds.
        const QList<QPair<const char *, int>> lengths{
            {"magic", 0},
            {"identifier", lengthAt(whole, f.uniqueIdentifier)},
            {"device name", lengthAt(whole, f.deviceName)},
            {"firmware", lengthAt(whole, f.firmwareVersion)},
            {"description", lengthAt(whole, f.description)},
            {"hash", whole.size() - 36}};
        // The hash stands last, as a 4 byte length and the 32 bytes of a SHA-256, so its length is
        // 36 bytes from the end. The check that follows catches a text that was not found in the
        // file.
        for (const auto &field : lengths) {
            QVERIFY(field.second >= 0);
            const int rest = whole.size() - field.second - 4;
            // Texts take two bytes per character, so both lengths are even and cannot be refused
            // for being odd. The second is the next even number above the rest: the default file
            // has 250 bytes and the identifier's length stands at 36, which leaves 210 bytes and
            // gives 212.
            for (const quint32 length : {quint32(0x7FFFFFFE), quint32(rest + 2 - rest % 2)}) {
                QByteArray data = whole;
                data.replace(field.second, 4, bigEndian(length));
                QTest::newRow(qPrintable(QStringLiteral("%1 length %2 in a file of %3")
                                             .arg(QLatin1String(field.first))
                                             .arg(length)
                                             .arg(whole.size())))
                    << data;
            }
        }
        // A text of 65537 characters with a hash that fits it.
        const QString overLong(65537, QLatin1Char('x'));
        // One character above the 65536 that largestPointIsWrittenAndRead() expects to work, so
        // the two tests fix the limit from both sides.
        QTest::newRow("description longer than a point holds")
            << with([&](Fixture::Point &p) { p.description = overLong; });
        QTest::newRow("identifier longer than a point holds")
            << with([&](Fixture::Point &p) { p.uniqueIdentifier = overLong; });
        QTest::newRow("device name longer than a point holds")
            << with([&](Fixture::Point &p) { p.deviceName = overLong; });
        // This record and the two below begin alike; their last byte before any zone data tells
        // the kind of time, 09 here and 03 for a time zone.
        QTest::newRow("1.0 creation time of an unknown kind") << with([](Fixture::Point &p) {
            p.version = 65536;
            p.createdRecord = QByteArray::fromHex("00000000002584e20038cef809");
        });
        QTest::newRow("1.0 time zone id beyond the file") << with([](Fixture::Point &p) {
            p.version = 65536;
            // After the kind comes the length of the zone's id, 0x7FFFFFFE, with no such text
            // behind it. Reserving memory from that number would ask for 2 GiB.
            p.createdRecord = QByteArray::fromHex("00000000002584e20038cef8037ffffffe");
        });
        QTest::newRow("1.0 own zone's name beyond the file") << with([](Fixture::Point &p) {
            p.version = 65536;
            // Readable up to the offset of 5400 seconds; the length of the text that follows is
            // the one that lies, so the reader has to check each text and not just the first.
            p.createdRecord = QByteArray::fromHex("00000000002584e20038cef803") + qtString(QStringLiteral("OffsetFromUtc"))
                              + qtString(QStringLiteral("Heli-Field")) + bigEndian(5400) + bigEndian(0x7FFFFFFE);
        });
        // Each possible cut is tried, from the empty file to one byte short, so there is no field
        // at whose end a short file could pass for complete.
        for (int cut = 0; cut < whole.size(); ++cut)
            QTest::newRow(qPrintable(QStringLiteral("truncated to %1 bytes").arg(cut))) << whole.left(cut);
        // The description "after the spring service" with one byte changed.
        QByteArray tampered = whole;
        // In big endian UTF-16 each of these letters has a zero byte before it. The size of 12 is
        // given because the text would otherwise end at its first zero.
        const int at = tampered.indexOf(QByteArray("\0s\0p\0r\0i\0n\0g", 12));
        QVERIFY(at > 0);
        // The match starts at the zero byte, so the letter is one further on. The stored hash
        // still belongs to the old text.
        tampered[at + 1] = 'S';
        QTest::newRow("tampered description") << tampered;
    }

    void rejected()
    {
        QFETCH(QByteArray, data);
        // A folder of its own, so that an empty result from loadAll() speaks about this file
        // alone.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.rsp"));
        QVERIFY(writeFile(path, data));
        QVERIFY(!RestorePoint::importFromFile(path).isValid());
        QVERIFY(!RestorePoint::loadFromFile(dir.path(), QStringLiteral("bad.rsp")).isValid());
        QVERIFY(RestorePoint::loadAll(dir.path()).isEmpty());
        QVERIFY(!RestorePoint::loadSummaryFromFile(dir.path(), QStringLiteral("bad.rsp")).isValid());
        QCOMPARE(readFile(path), data); // the file is left as it was
    }

    // Changing the device name in the file without touching the hash must leave the point valid,
    // in contrast to the tampered description in rejected_data().
    void deviceNameIsNotHashed()
    {
        Fixture::Point f;
        QByteArray data = Fixture::bytes(f);
        // The letters "Gob" as UTF-16; as the match starts at a zero byte, the G is at the next
        // one.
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
        // Everything before the last 36 bytes, the hash with its length, is kept, and the second
        // entry goes in there.
        const int hashAt = data.size() - 36;
        QByteArray tail;
        QDataStream out(&tail, QIODevice::WriteOnly);
        // 0x10005 cut to 16 bits is 5, the id already stored. The new hash is that of a map
        // holding only 5 with value 2, which is what the reader should end up with.
        out << qint32(0x10005) << qint32(2) << Fixture::hashOf(f);
        data = data.left(hashAt) + tail;
        // Steps back from the old hash over the one entry of 8 bytes and the count of 4, to raise
        // the count from 1 to 2.
        const int countAt = hashAt - 8 - 4;
        data.replace(countAt, 4, QByteArray::fromHex("00000002"));
        const QString path = m_dir.filePath(QStringLiteral("dup.rsp"));
        QVERIFY(writeFile(path, data));
        const RestorePoint read = RestorePoint::importFromFile(path);
        QVERIFY(read.isValid());
        QCOMPARE(*read.entries(), (QMap<quint16, qint32>{{5, 2}}));
    }

    void summaryTakesWhatAWholeReadTakes_data()
    {
        QTest::addColumn<StoredEntries>("stored");
        QTest::addColumn<bool>("hashStoredOrder");
        QTest::addColumn<bool>("valid");
        using Stored = StoredEntries;
        QTest::newRow("ascending") << Stored{{1, 10}, {2, -20}, {300, 65535}} << false << true;
        QTest::newRow("descending") << Stored{{300, 65535}, {2, -20}, {1, 10}} << false << true;
        QTest::newRow("repeated id") << Stored{{5, 1}, {5, 2}} << false << true;
        QTest::newRow("id beyond 16 bits repeats one") << Stored{{5, 1}, {0x10005, 2}} << false << true;
        // Cut to 16 bits, -1 is 65535, and the hash covers it under that id.
        QTest::newRow("negative id") << Stored{{-1, 3}} << false << true;
        // The hash was taken over 2, 20, 1, 10, while the map gives 1, 10, 2, 20, so both ways of
        // reading must refuse the file.
        QTest::newRow("hash over the stored order") << Stored{{2, 20}, {1, 10}} << true << false;
        // The map keeps only the later value 2 for id 5, but this hash also covers the first
        // value.
        QTest::newRow("hash over a repeated id's first value") << Stored{{5, 1}, {5, 2}} << true << false;
        // The hash was taken over the id 65541 as stored, where the reader hashes 5.
        QTest::newRow("hash over the id's 32 bits") << Stored{{0x10005, 2}} << true << false;
    }

    void summaryTakesWhatAWholeReadTakes()
    {
        // The summary hashes the stored entries without building their map:
        // a file stores them ascending, and any other file is judged by the
        // map the whole read builds.
        QFETCH(StoredEntries, stored);
        QFETCH(bool, hashStoredOrder);
        QFETCH(bool, valid);
        Fixture::Point f;
        f.stored = stored;
        f.hashStoredOrder = hashStoredOrder;
        f.entries.clear();
        // Builds the map the way the reader is expected to: ids cut to 16 bits, a later value
        // replacing an earlier one. hashOf() takes its digest from this map unless the row asks
        // for the stored order.
        for (const auto &entry : stored)
            f.entries.insert(quint16(entry.first & 0xFFFF), entry.second);
        const QString path = m_dir.filePath(QStringLiteral("order.rsp"));
        QVERIFY(writeFile(path, Fixture::bytes(f)));
        const RestorePoint whole = RestorePoint::importFromFile(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const RestorePoint summary = RestorePoint::importSummaryFromDevice(&file);
        QCOMPARE(whole.isValid(), valid);
        QCOMPARE(summary.isValid(), valid);
        if (valid) {
            QCOMPARE(*whole.entries(), f.entries);
            QVERIFY(summary.isSummary());
            QCOMPARE(summary.description(), whole.description());
        }
    }

    void summaryIsNeverWritten()
    {
        // Written, a summary would replace its point with no settings.
        QTemporaryDir dir;
        RestorePoint p(RestorePoint::Tarvo_FBL, QStringLiteral("ID"), QStringLiteral("5.3"));
        p.addEntry(17, 42);
        QVERIFY(p.writeToFile(dir.path(), QStringLiteral("s.rsp")));
        const QString path = dir.filePath(QStringLiteral("s.rsp"));
        const QByteArray before = readFile(path);
        RestorePoint summary = RestorePoint::loadSummaryFromFile(dir.path(), QStringLiteral("s.rsp"));
        QVERIFY(summary.isSummary());
        QVERIFY(!summary.save());
        QVERIFY(!summary.exportToFile(dir.filePath(QStringLiteral("copy.rsp"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("copy.rsp"))));
        // A setter may give the summary a record of its own, but that must not turn it into a
        // point that can be written, since its entries are still missing.
        summary.setDescription(QStringLiteral("changed"));
        QVERIFY(summary.isSummary());
        QVERIFY(!summary.writeToFile(dir.path(), QString()));
        QCOMPARE(readFile(path), before);
        // Hidden files are listed too, so a temporary file left by one of the refused writes would
        // show.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"s.rsp"});
    }

    void reloadFromFile_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("fromSummary");
        QTest::addColumn<bool>("same");
        // Reloading must judge alike whether it starts from a summary or from a whole point, so
        // each change below is run for both.
        for (bool fromSummary : {true, false}) {
            const QString kind = fromSummary ? QStringLiteral("summary") : QStringLiteral("whole point");
            const auto row = [&](const char *change, bool same) {
                QTest::newRow(qPrintable(kind + QLatin1String(", ") + QLatin1String(change)))
                    << QString::fromLatin1(change) << fromSummary << same;
            };
            row("unchanged", true);
            row("copied over itself", true);
            row("description rewritten", false);
            row("entries rewritten", false);
            row("device name changed", false);
            row("damaged", false);
            row("removed", false);
        }
    }

    void reloadFromFile()
    {
        // The whole point, read and checked again, only while the file still
        // holds the point that was read.
        QFETCH(QString, change);
        QFETCH(bool, fromSummary);
        QFETCH(bool, same);
        QTemporaryDir dir;
        RestorePoint p(RestorePoint::Tarvo_FBL, QStringLiteral("ID"), QStringLiteral("5.3"));
        p.setDeviceName(QStringLiteral("Goblin"));
        p.setDescription(QStringLiteral("before"));
        p.addEntries({{1, 10}, {2, 20}});
        QVERIFY(p.writeToFile(dir.path(), QStringLiteral("p.rsp")));
        const QString path = dir.filePath(QStringLiteral("p.rsp"));
        const RestorePoint read = fromSummary ? RestorePoint::loadSummaryFromFile(dir.path(), QStringLiteral("p.rsp"))
                                              : RestorePoint::loadFromFile(dir.path(), QStringLiteral("p.rsp"));
        QVERIFY(read.isValid());
        // The point written here is what its file holds, too.
        QCOMPARE(p.reloadFromFile().isValid(), true);

        // A second reading makes the changes, so that the point under test keeps what it saw
        // before them.
        RestorePoint other = RestorePoint::loadFromFile(dir.path(), QStringLiteral("p.rsp"));
        if (change == QLatin1String("copied over itself")) {
            const QByteArray bytes = readFile(path);
            // Removed and written afresh, the file is a new one with the same bytes. It must still
            // count as the same point, so what it holds decides and not which file it is.
            QVERIFY(QFile::remove(path));
            QVERIFY(writeFile(path, bytes));
        } else if (change == QLatin1String("description rewritten")) {
            other.setDescription(QStringLiteral("after"));
            QVERIFY(other.save());
        } else if (change == QLatin1String("entries rewritten")) {
            other.addEntry(2, 21);
            QVERIFY(other.save());
        } else if (change == QLatin1String("device name changed")) {
            // The device name is not part of the hash, so comparing hashes alone would miss this
            // change.
            other.setDeviceName(QStringLiteral("Logo"));
            QVERIFY(other.save());
        } else if (change == QLatin1String("damaged")) {
            // Thirty bytes end inside the version number, which follows the 28 bytes of the magic
            // text.
            QVERIFY(writeFile(path, readFile(path).left(30)));
        } else if (change == QLatin1String("removed")) {
            QVERIFY(QFile::remove(path));
        }
        const RestorePoint again = read.reloadFromFile();
        QCOMPARE(again.isValid(), same);
        if (same) {
            QVERIFY(!again.isSummary());
            // Starting from a summary, this shows that the entries it lacked have been fetched.
            QCOMPARE(*again.entries(), (QMap<quint16, qint32>{{1, 10}, {2, 20}}));
            QCOMPARE(again.description(), QStringLiteral("before"));
            QCOMPARE(again.filename(), QStringLiteral("p.rsp"));
            QCOMPARE(again.path(), dir.path());
        }
        // A point that never had a file has nothing to read again.
        QVERIFY(!RestorePoint(RestorePoint::Tarvo_FBL, QStringLiteral("ID"), QStringLiteral("5.3")).reloadFromFile().isValid());
    }

    void nonLatin1HashesAsQuestionMark()
    {
        ExposedPoint a(samplePoint());
        ExposedPoint b(samplePoint());
        // The hash is taken over Latin-1 text, and a character outside that set turns into a
        // question mark there. Two different ones therefore hash alike, and so does a real
        // question mark.
        a.setDescription(QStringLiteral("Heli \u4E00"));
        b.setDescription(QStringLiteral("Heli \u4E8C"));
        QCOMPARE(a.calcHash(), b.calcHash());
        b.setDescription(QStringLiteral("Heli ?"));
        QCOMPARE(a.calcHash(), b.calcHash());
        b.setDescription(QStringLiteral("Heli !"));
        QVERIFY(a.calcHash() != b.calcHash());
        // Such a point still reads back with its real text.
        const QString path = m_dir.filePath(QStringLiteral("unicode.rsp"));
        // Only the hash loses the character; the text itself is stored as UTF-16.
        QVERIFY(a.exportToFile(path));
        QCOMPARE(RestorePoint::importFromFile(path).description(), QStringLiteral("Heli \u4E00"));
    }

    void writeToFileNames()
    {
        const QString dir = m_dir.filePath(QStringLiteral("store/sub"));
        RestorePoint point = samplePoint();
        QVERIFY(point.writeToFile(dir, QString())); // creates the folders
        QCOMPARE(point.path(), dir);
        // With no name given, the point gets one of 15 digits. The pattern is anchored at both
        // ends, so neither a longer name nor a folder in front of it would pass.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{15}\\.rsp$")).match(point.filename()).hasMatch());
        const QString first = point.filename();

        // This copy shares the record, which forces the next setter to detach. The detached record
        // must carry the file name along, or the second write would make a new file instead of
        // replacing the first.
        RestorePoint sharing = point;
        point.setDescription(QStringLiteral("changed")); // detaches
        QVERIFY(point.writeToFile(dir, QString()));
        QCOMPARE(point.filename(), first);
        QCOMPARE(RestorePoint::loadFromFile(dir, first).description(), QStringLiteral("changed"));

        RestorePoint fresh = samplePoint();
        QVERIFY(fresh.writeToFile(dir, QString()));
        // A point that has not been written yet must get a name of its own and not overwrite the
        // other.
        QVERIFY(fresh.filename() != first);
        QCOMPARE(QDir(dir).entryList(QDir::Files).size(), 2);

        // Recorded without detaching: every point sharing the record sees it.
        RestorePoint named = samplePoint();
        RestorePoint alias = named;
        QVERIFY(named.writeToFile(dir, QStringLiteral("named.rsp")));
        QCOMPARE(alias.filename(), QStringLiteral("named.rsp"));

        // Three files by now: the first point, the fresh one and the named one.
        QCOMPARE(RestorePoint::loadAll(dir).size(), 3);
        named.removeFromFilesystem();
        QCOMPARE(RestorePoint::loadAll(dir).size(), 2);
        // Removing the file does not clear the recorded name, so a stored file name does not prove
        // that the file exists.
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
        // The folder has something in it, so a rename cannot replace it and the export has to
        // fail.
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inner")));
        QVERIFY(!point.exportToFile(blocked));
        QVERIFY(QFileInfo(blocked).isDir());
        // An export does not create missing folders, unlike writeToFile() in the test above.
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
        // A perfectly good point under another ending: only its name can keep it out of the
        // result.
        QVERIFY(point.exportToFile(dir + QStringLiteral("/two.bak")));
        QVERIFY(writeFile(dir + QStringLiteral("/junk.rsp"), QByteArray("junk")));
        // A folder whose name fits the pattern has to be passed over as well.
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/folder.rsp")));
        const QList<RestorePoint> all = RestorePoint::loadAll(dir);
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().filename(), QStringLiteral("one.rsp"));
    }

    void hugeFilesAreRefusedUnread_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<qint64>("size");
        // Magic, version 1.2 and profile 3, then the identifier's length.
        const QByteArray header = Fixture::bytes(Fixture::Point()).left(36);
        // The file is made 4096 bytes larger than 2 GiB so that the claimed text really fits in
        // it. A check against the file's size alone would let it through.
        QTest::newRow("identifier of 2 GiB in a sparse file of 2 GiB")
            << header + bigEndian(0x7FFFFFFE) << qint64(0x80001000);
        QTest::newRow("identifier of 4 GiB less 2 bytes in a sparse file of 4 GiB")
            << header + bigEndian(0xFFFFFFFE) << qint64(0x100001000);
        // All the fields are in order here, and only the size of the file speaks against it.
        QTest::newRow("a valid point padded to 4 GiB") << Fixture::bytes(Fixture::Point()) << qint64(0x100000000);
    }

    void hugeFilesAreRefusedUnread()
    {
        QFETCH(QByteArray, start);
        QFETCH(qint64, size);
        QTemporaryDir dir;
        // A good neighbour shows that loadAll() goes on past the huge file instead of giving up.
        QVERIFY(samplePoint().exportToFile(dir.filePath(QStringLiteral("good.rsp"))));
        const QString path = dir.filePath(QStringLiteral("huge.rsp"));
        QVERIFY(writeFile(path, start));
        QVERIFY(QFile::resize(path, size)); // a hole: no disk space taken
        // Taken after the good point is written, so that only the reading is measured. The limit
        // below is 64 MiB, far under the 2 and 4 GiB claimed.
        const long before = peakMemory();
        QVERIFY(!RestorePoint::importFromFile(path).isValid());
        const QList<RestorePoint> all = RestorePoint::loadAll(dir.path());
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().filename(), QStringLiteral("good.rsp"));
        // Never anywhere near the size the file claims (KiB).
        QVERIFY2(peakMemory() - before < 64 * 1024, qPrintable(QString::number(peakMemory() - before)));
    }

    void largestPointIsWrittenAndRead()
    {
        // Every id, and every text at the most a point holds.
        const QString longest(65536, QChar(0x00E9));
        RestorePoint point(RestorePoint::Fennic_Fbl, longest, longest);
        point.setDeviceName(longest);
        point.setDescription(longest);
        QMap<quint16, qint32> entries;
        // The counter is an int because a 16 bit one would wrap from 65535 to 0 and the loop would
        // not end.
        for (int id = 0; id <= 0xFFFF; ++id)
            entries.insert(quint16(id), -id);
        point.addEntries(entries);
        const QString path = m_dir.filePath(QStringLiteral("largest.rsp"));
        QVERIFY(point.exportToFile(path));
        const RestorePoint read = RestorePoint::importFromFile(path);
        QVERIFY(read.isValid());
        QCOMPARE(read.uniqueIdentifier(), longest);
        QCOMPARE(read.deviceName(), longest);
        QCOMPARE(read.firmwareVersion(), longest);
        QCOMPARE(read.description(), longest);
        // At 8 bytes each the entries fill 512 KiB, and the four texts of 128 KiB as much again,
        // so a limit on file size must leave room for a little over 1 MiB.
        QCOMPARE(read.entries()->size(), 65536);
        QCOMPARE(*read.entries(), entries);
    }

    void textsTheReaderRefusesAreNotWritten_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("identifier") << 0;
        QTest::newRow("device name") << 1;
        QTest::newRow("firmware") << 2;
        QTest::newRow("description") << 3;
    }

    void textsTheReaderRefusesAreNotWritten()
    {
        QFETCH(int, field);
        const QString overLong(65537, QLatin1Char('x'));
        const QString normal = QStringLiteral("x");
        // One field at a time is too long and the others stay short, so each row shows that its
        // own field is checked.
        RestorePoint point(RestorePoint::Tarvo_FBL, field == 0 ? overLong : normal, field == 2 ? overLong : normal);
        point.setDeviceName(field == 1 ? overLong : normal);
        point.setDescription(field == 3 ? overLong : normal);
        // In memory the long text is accepted; only writing refuses it.
        QVERIFY(point.isValid());
        const QString path = m_dir.filePath(QStringLiteral("long.rsp"));
        // A good file is put in place first, to show that the refused export leaves it alone.
        QVERIFY(samplePoint().exportToFile(path));
        const QByteArray before = readFile(path);
        QVERIFY(!point.exportToFile(path));
        QCOMPARE(readFile(path), before);
        QVERIFY(!point.writeToFile(m_dir.filePath(QStringLiteral("long")), QString()));
        QVERIFY(QDir(m_dir.filePath(QStringLiteral("long"))).isEmpty());
    }

    void failedFinalWriteKeepsTheOldPoint_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new point") << false;
        QTest::newRow("rewrite of a point") << true;
    }

    void failedFinalWriteKeepsTheOldPoint()
    {
        QFETCH(bool, existing);
        QTemporaryDir dir;
        const QString name = QStringLiteral("point.rsp");
        RestorePoint point = samplePoint();
        QByteArray before;
        // The old contents are kept before the description changes, so a file that was replaced or
        // cut short can be told from the untouched one.
        if (existing) {
            QVERIFY(point.writeToFile(dir.path(), name));
            before = readFile(dir.filePath(name));
            point.setDescription(QStringLiteral("changed after the flight"));
        }
        // Both start as true, so the checks below can only pass if the calls really reported a
        // failure.
        bool written = true;
        bool exported = true;
        {
            // The whole point is one buffered write of about 200 bytes, made
            // when the file is finished: it stops at 64 bytes, as on a full
            // disk.
            const FileSizeLimit fullDisk(64);
            // Without this check a limit that could not be set would make the writes succeed and
            // point the blame at the class.
            QVERIFY(fullDisk.isActive());
            written = point.writeToFile(dir.path(), name);
            exported = point.exportToFile(dir.filePath(QStringLiteral("export.rsp")));
        }
        QVERIFY(!written);
        QVERIFY(!exported);
        // Nothing else is left in the folder, not even a temporary file.
        const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(left, existing ? QStringList{name} : QStringList());
        if (existing) {
            QCOMPARE(readFile(dir.filePath(name)), before);
            const RestorePoint old = RestorePoint::loadFromFile(dir.path(), name);
            QVERIFY(old.isValid());
            QCOMPARE(old.description(), samplePoint().description());
            QCOMPARE(*old.entries(), *samplePoint().entries());
        }
        // With room on the disk again the same save succeeds.
        QVERIFY(point.writeToFile(dir.path(), name));
        QCOMPARE(RestorePoint::loadFromFile(dir.path(), name).description(), point.description());
    }

    void nonRegularFilesAreSkippedAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO named *.rsp") << QStringLiteral("fifo");
        QTest::newRow("link to a FIFO") << QStringLiteral("link to fifo");
        QTest::newRow("link to a character device") << QStringLiteral("link to device");
        QTest::newRow("link to a folder") << QStringLiteral("link to folder");
        QTest::newRow("dangling link") << QStringLiteral("dangling link");
    }

    void nonRegularFilesAreSkippedAtOnce()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString store = dir.filePath(QStringLiteral("store"));
        RestorePoint good = samplePoint();
        QVERIFY(good.writeToFile(store, QStringLiteral("good.rsp")));
        const QString path = QDir(store).filePath(QStringLiteral("odd.rsp"));
        // In the first row the FIFO itself lies in the store. In the others it stands in a
        // separate folder, so that only a link, or nothing but the dangling name, is found in the
        // store.
        const QString fifo = kind == QLatin1String("fifo") ? path : elsewhere.filePath(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Each branch puts a different kind of link under the same name. The device is /dev/zero,
        // whose data never ends, so a reader that goes on to the end of the file would not return.
        if (kind == QLatin1String("link to fifo"))
            QVERIFY(QFile::link(fifo, path));
        else if (kind == QLatin1String("link to device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (kind == QLatin1String("link to folder"))
            QVERIFY(QFile::link(elsewhere.path(), path));
        else if (kind == QLatin1String("dangling link"))
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("gone")), path));
        // Nothing ever writes to the FIFO: a reader that opened it would
        // wait here for good.
        const QList<RestorePoint> all = RestorePoint::loadAll(store);
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().filename(), QStringLiteral("good.rsp"));
        // Reading the odd file directly must be refused just as quickly as when it is met in a
        // folder.
        QVERIFY(!RestorePoint::importFromFile(path).isValid());
        QVERIFY(!RestorePoint::loadFromFile(store, QStringLiteral("odd.rsp")).isValid());
    }

    void zoneOfAnOldPointOpensNoFile()
    {
        // A 1.0 creation time in a time zone whose id leads from the system's
        // zone folder to a FIFO. Looked up as a zone file, the FIFO would
        // block the reader until something writes to it.
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("zone"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The seven steps up reach the root from a zone folder at most that deep, and going up
        // from the root stays there, so spare steps do no harm. The absolute path then leads down
        // to the FIFO.
        const QString id = QStringLiteral("../../../../../../..") + QFileInfo(fifo).absoluteFilePath();
        Fixture::Point f;
        f.version = 65536;
        f.createdRecord = QByteArray::fromHex("00000000002584e20038cef803") + qtString(id);
        f.created = QDateTime(); // an unknown zone gives no time
        const QString path = dir.filePath(QStringLiteral("old.rsp"));
        QVERIFY(writeFile(path, Fixture::bytes(f)));
        const RestorePoint read = RestorePoint::importFromFile(path);
        QVERIFY(read.isValid());
        // The point as a whole remains usable; only its creation time is lost.
        QVERIFY(!read.created().isValid());
        QCOMPARE(read.description(), f.description);
    }

    void randomFilenames()
    {
        // A folder that does not exist gives no name at all.
        QVERIFY(ExposedPoint::randomFilename(m_dir.filePath(QStringLiteral("nowhere"))).isEmpty());
        const QString name = ExposedPoint::randomFilename(m_dir.path());
        // Fifteen digits and the four characters of ".rsp".
        QCOMPARE(name.size(), 19);
        QVERIFY(name.endsWith(QLatin1String(".rsp")));
    }

private:
    // Lives as long as the test object and takes its files with it when destroyed.
    QTemporaryDir m_dir;
};

VELKOR_TEST_CORE_MAIN(TestRestorePoint)
#include "tst_restorepoint.moc"
