/*
 * Exercises the ordering, filtering, editing and clearing of a RestorePointListModel. Small
 * helpers build points in memory and read the rows back as names or file names, so that a whole
 * model can be compared in one step. The longest test feeds one model in random batches and takes
 * them out again, and after every step compares it with a fresh model given the full list at once.
 * A list kept up to date from the model's signals alone has to match as well. Points that must be
 * told apart although their names are equal carry a file name, which also serves as the key for
 * removal.
 */
#include <TQCore/restorepointlistmodel.h>

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <random>

#include <velkortest.h>

namespace {

// The defaults let a test give only a name and still pass a Tarvo_FBL filter; the other arguments
// are for tests that vary what a filter looks at.
RestorePoint point(const QString &name, RestorePoint::Profile profile = RestorePoint::Tarvo_FBL,
                   const QString &id = QStringLiteral("ID1"), const QString &fw = QStringLiteral("5.3"))
{
    RestorePoint p(profile, id, fw);
    p.setDeviceName(name);
    return p;
}

// Reads sourceData() and not data(), because the display text holds more than the device name.
QStringList names(const RestorePointListModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.sourceData(row).deviceName();
    return out;
}

// Device names repeat in the random test, so only file names can show the exact order of rows
// whose names are equal.
QStringList fileNames(const RestorePointListModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.sourceData(row).filename();
    return out;
}

// A point as a folder's list holds it: stored under fileName.
class StoredPoint : public RestorePoint
{
public:
    // The class adds no members of its own, so copying it into a QList<RestorePoint> loses
    // nothing.
    StoredPoint(const QString &name, const QString &fileName, RestorePoint::Profile profile = RestorePoint::Tarvo_FBL)
        : RestorePoint(point(name, profile))
    {
        setFilename(fileName);
    }
};

// The list a whole folder gives: in file-name order, as the panel hands it.
QList<RestorePoint> byFileName(QList<RestorePoint> list)
{
    // std::sort keeps no order between equal elements, so the result is definite only while the
    // file names in the list are unique.
    std::sort(list.begin(), list.end(),
              [](const RestorePoint &a, const RestorePoint &b) { return a.filename() < b.filename(); });
    return list;
}

} // namespace

class TestRestorePointListModel : public QObject
{
    Q_OBJECT
private slots:
    void headers()
    {
        RestorePointListModel model;
        QCOMPARE(model.columnCount(), 6);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Created"));
        QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("Description"));
        // Vertical headers and roles other than the display text must give an invalid QVariant, so
        // that a view shows nothing of its own for them.
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }

    void sortsCaseInsensitivelyAndStably()
    {
        RestorePointListModel model;
        // "Alpha" and "alpha" count as equal here, so their order of arrival decides: "Alpha" came
        // first and stays first, and "beta" moves behind both.
        model.setSourceData({point(QStringLiteral("beta")), point(QStringLiteral("Alpha")), point(QStringLiteral("alpha"))},
                            RestorePoint::Tarvo_FBL, QString(), QString());
        QCOMPARE(names(model), (QStringList{QStringLiteral("Alpha"), QStringLiteral("alpha"), QStringLiteral("beta")}));
        // The same pair in reverse order must come out reversed. A tie-break on case would pass
        // the first comparison and fail this one.
        model.setSourceData({point(QStringLiteral("alpha")), point(QStringLiteral("Alpha"))}, RestorePoint::Tarvo_FBL,
                            QString(), QString());
        QCOMPARE(names(model), (QStringList{QStringLiteral("alpha"), QStringLiteral("Alpha")}));
    }

    // Qt Test calls filters() once for each row added here, and QFETCH finds the columns by these
    // names.
    void filters_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("fw");
        QTest::addColumn<QStringList>("expected");
        // An empty identifier or firmware switches that filter off, so only the profile decides
        // and a, b and c remain.
        QTest::newRow("profile only") << QString() << QString() << QStringList{"a", "b", "c"};
        QTest::newRow("identifier") << QStringLiteral("ID2") << QString() << QStringList{"c"};
        QTest::newRow("identifier is case sensitive") << QStringLiteral("id2") << QString() << QStringList{};
        QTest::newRow("firmware") << QString() << QStringLiteral("5.1") << QStringList{"b"};
        QTest::newRow("both") << QStringLiteral("ID1") << QStringLiteral("5.3") << QStringList{"a"};
    }

    void filters()
    {
        QFETCH(QString, id);
        QFETCH(QString, fw);
        QFETCH(QStringList, expected);
        RestorePointListModel model;
        // With the defaults of point(), a is ID1/5.3, b is ID1/5.1 and c is ID2/5.3. So firmware
        // 5.1 leaves b, and ID1 with 5.3 leaves only a. The point d has another profile and the
        // default-constructed one fits no row, so neither may ever show.
        model.setSourceData({point("a"), point("b", RestorePoint::Tarvo_FBL, "ID1", "5.1"),
                             point("c", RestorePoint::Tarvo_FBL, "ID2"), point("d", RestorePoint::Tarvo_MR), RestorePoint()},
                            RestorePoint::Tarvo_FBL, id, fw);
        QCOMPARE(names(model), expected);
    }

    void dataIsTheSameInEveryColumn()
    {
        RestorePointListModel model;
        model.setSourceData({point(QStringLiteral("Heli"))}, RestorePoint::Tarvo_FBL, QString(), QString());
        const QString text = model.data(model.index(0, 0)).toString();
        // The space after the name shows that more text follows it in the same string.
        QVERIFY(text.startsWith(QLatin1String("Heli ")));
        QCOMPARE(model.data(model.index(0, 5)).toString(), text);
        QCOMPARE(model.data(model.index(0, 2), Qt::ToolTipRole).toString(), text);
        QVERIFY(!model.data(model.index(0, 0), Qt::DecorationRole).isValid());
        QVERIFY(model.flags(model.index(0, 5)) & Qt::ItemIsEditable);
        QVERIFY(!(model.flags(model.index(0, 3)) & Qt::ItemIsEditable));
    }

    void setData()
    {
        QTemporaryDir dir;
        RestorePoint p = point(QStringLiteral("Heli"));
        // Has to happen before the model gets its copy: an edit is written back to the point's
        // file, and a point without one makes setData() return false.
        QVERIFY(p.writeToFile(dir.path(), QStringLiteral("h.rsp")));
        RestorePointListModel model;
        model.setSourceData({p}, RestorePoint::Tarvo_FBL, QString(), QString());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        // A wrong role, or a column that takes no edits, must be refused without a signal and
        // without a change to the point.
        QVERIFY(!model.setData(model.index(0, 5), QStringLiteral("x"), Qt::DisplayRole));
        QVERIFY(!model.setData(model.index(0, 4), QStringLiteral("x"), Qt::EditRole));
        QCOMPARE(changed.count(), 0);
        QVERIFY(model.sourceData(0).description().isEmpty());

        QVERIFY(model.setData(model.index(0, 5), QStringLiteral("new text"), Qt::EditRole));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        // Loading the file again proves that the edit reached the disk and not just the model's
        // copy.
        QCOMPARE(RestorePoint::loadFromFile(dir.path(), QStringLiteral("h.rsp")).description(), QStringLiteral("new text"));
        QVERIFY(p.description().isEmpty()); // the caller's copy is its own

        // Column 3 accepts a new device name through setData(), although flags() does not offer it
        // to views as editable.
        QVERIFY(model.setData(model.index(0, 3), QStringLiteral("Renamed"), Qt::EditRole));
        QCOMPARE(model.sourceData(0).deviceName(), QStringLiteral("Renamed"));

        // Never saved, so no file to write: the change stays in the model and
        // the result is false.
        model.setSourceData({point(QStringLiteral("unsaved"))}, RestorePoint::Tarvo_FBL, QString(), QString());
        QVERIFY(!model.setData(model.index(0, 5), QStringLiteral("y"), Qt::EditRole));
        QCOMPARE(model.sourceData(0).description(), QStringLiteral("y"));
    }

    void piecesGiveTheOrderOfTheWholeList_data()
    {
        QTest::addColumn<quint32>("seed");
        // With the seed in the row name, a failure tells which sequence of batches to run again.
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void piecesGiveTheOrderOfTheWholeList()
    {
        // Names that are equal but for case, and other profiles among them,
        // arrive in batches of any size and order, and leave again.
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        // Nine names for 80 points make ties certain. The underscore lies between the upper and
        // lower case letters in ASCII, so folding case one way or the other moves it to the other
        // side of the letters; adding in pieces and sorting the whole must agree on it.
        const QStringList nameChoices{"alpha", "Alpha", "ALPHA", "beta", "Beta", "_under", "zeta", "", "m\u00fcller"};
        QList<RestorePoint> all;
        for (int i = 0; i < 80; ++i) {
            const auto profile = random.bounded(5) == 0 ? RestorePoint::Tarvo_MR : RestorePoint::Tarvo_FBL;
            // The index at the end, as in "004217-12.rsp", makes each file name unique, while the
            // random number in front makes file-name order differ from the order of creation.
            all << StoredPoint(nameChoices.at(random.bounded(nameChoices.size())),
                               QStringLiteral("%1-%2.rsp").arg(random.bounded(1000000), 6, 10, QLatin1Char('0')).arg(i),
                               profile);
        }
        RestorePointListModel pieces;
        // The rows as a view learns them from the signals alone.
        QStringList viewed;
        // rowsInserted comes after the rows are in the model, so they can be read here. Inserting
        // them from first to last puts each at its final position.
        connect(&pieces, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int first, int last) {
            for (int row = first; row <= last; ++row)
                viewed.insert(row, pieces.sourceData(row).filename());
        });
        // The range includes last, while erase() stops before its end iterator, hence the + 1:
        // rows 2 to 4 erase three entries.
        connect(&pieces, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [&](const QModelIndex &, int first, int last) { viewed.erase(viewed.begin() + first, viewed.begin() + last + 1); });
        QList<RestorePoint> arrived;
        QList<RestorePoint> waiting = all;
        std::shuffle(waiting.begin(), waiting.end(), std::mt19937(seed));
        while (!waiting.isEmpty()) {
            // bounded(n) gives 0 to n - 1, so a batch has 1 to 12 points and never more than are
            // waiting. At least one leaves each time, which ends the loop.
            const int count = 1 + int(random.bounded(qMin(12, waiting.size())));
            const QList<RestorePoint> batch = waiting.mid(0, count);
            waiting = waiting.mid(count);
            pieces.addSourceData(batch, RestorePoint::Tarvo_FBL, QString(), QString());
            arrived += batch;
            // The reference takes everything that has arrived, points of the other profile
            // included, and filters and sorts it afresh.
            RestorePointListModel whole;
            whole.setSourceData(byFileName(arrived), RestorePoint::Tarvo_FBL, QString(), QString());
            QCOMPARE(fileNames(pieces), fileNames(whole));
            QCOMPARE(viewed, fileNames(pieces));
        }
        QList<RestorePoint> left = all;
        while (!left.isEmpty()) {
            QStringList gone;
            // Goes backwards because takeAt() moves the later elements down. A pass may pick
            // nothing, so removal is also tried with an empty list, and with names of points that
            // the filter had kept out.
            for (int i = left.size() - 1; i >= 0; --i) {
                if (random.bounded(3) == 0)
                    gone << left.takeAt(i).filename();
            }
            pieces.removeSourceData(gone);
            RestorePointListModel whole;
            whole.setSourceData(byFileName(left), RestorePoint::Tarvo_FBL, QString(), QString());
            QCOMPARE(fileNames(pieces), fileNames(whole));
            QCOMPARE(viewed, fileNames(pieces));
        }
        QCOMPARE(pieces.rowCount(), 0);
    }

    void piecesAreFiltered()
    {
        RestorePointListModel model;
        // Only a passes: b has another profile, c another identifier, and the default-constructed
        // point does not match either.
        model.addSourceData({StoredPoint("a", "1.rsp"), StoredPoint("b", "2.rsp", RestorePoint::Tarvo_MR), RestorePoint(),
                             point("c", RestorePoint::Tarvo_FBL, "ID2")},
                            RestorePoint::Tarvo_FBL, QStringLiteral("ID1"), QString());
        QCOMPARE(names(model), QStringList{"a"});
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        // 2.rsp was filtered out on arrival and 9.rsp was never added. Unknown names must be
        // skipped without a rowsRemoved signal.
        model.removeSourceData({QStringLiteral("2.rsp"), QStringLiteral("9.rsp")});
        QCOMPARE(removed.count(), 0);
        QCOMPARE(names(model), QStringList{"a"});
    }

    void clear()
    {
        RestorePointListModel model;
        model.setSourceData({point("a")}, RestorePoint::Tarvo_FBL, QString(), QString());
        // Created after setSourceData(), so that only the signals of clear() are counted.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(reset.count(), 1);
    }
};

VELKOR_TEST_MAIN(TestRestorePointListModel)
#include "tst_restorepointlistmodel.moc"
