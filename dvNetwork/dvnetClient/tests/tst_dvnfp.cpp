/*
 * Checks the three record types and the list models that show them. Default-built records must be
 * recognisable as invalid and give fixed fallback values, and full records must hand back what
 * they were built with. The models are then filled through add(), with signal spies attached
 * first, and read back by row and column as a view would do.
 */
#include <dvnetClient/dvnfp.h>

#include <QDateTime>
#include <QSignalSpy>

#include <velkortest.h>

class TestDvnFp : public QObject
{
    Q_OBJECT
private slots:
    void invalidRecords()
    {
        const DvnFpData data;
        QVERIFY(!data.isValid());
        QCOMPARE(data.id(), -1);
        QCOMPARE(data.deviceTypeId(), -1);
        QCOMPARE(data.message(), QStringLiteral("FPData is Invald"));
        QVERIFY(!DvnFpVendor().isValid());
        QCOMPARE(DvnFpVendor().name(), QStringLiteral("unknown"));
        QCOMPARE(DvnFpBatch().status(), QStringLiteral("unknown"));
        QVERIFY(!DvnFpBatch().date().isValid());
        // The vendor of a default batch is 0, not -1 as for the ids of a default data record.
        QCOMPARE(DvnFpBatch().vendor(), 0);
    }

    void fullRecords()
    {
        // The id is -1 although the record is complete: validity does not depend on the id, so a
        // record without one of its own is still valid.
        const DvnFpData data(-1, 4, QStringLiteral("d"), QStringLiteral("m"), QByteArray("bytes"), QStringLiteral("p"),
                             10, 20);
        QVERIFY(data.isValid());
        QCOMPARE(data.id(), -1);
        QCOMPARE(data.data(), QByteArray("bytes"));
        // The times are plain unsigned numbers in the record; the list model below turns them into
        // date and time.
        QCOMPARE(data.created(), 10u);
        QCOMPARE(data.modified(), 20u);
        const DvnFpBatch batch(3, QDate(2024, 1, 2), QStringLiteral("open"), 9);
        QCOMPARE(batch.date(), QDate(2024, 1, 2));
        QCOMPARE(batch.vendor(), 9);
        const DvnFpVendor vendor(5, QStringLiteral("Acme"));
        QVERIFY(vendor.isValid());
        QCOMPARE(DvnFpVendor(vendor).name(), QStringLiteral("Acme"));
    }

    void listModels()
    {
        DvnFpDataList list;
        QCOMPARE(list.columnCount(), 8);
        QCOMPARE(list.rowCount(), 0);
        QCOMPARE(list.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Programming Mode"));
        QVERIFY(!list.headerData(0, Qt::Vertical).isValid());
        QCOMPARE(DvnFpVendorList().columnCount(), 2);
        QCOMPARE(DvnFpBatchList().columnCount(), 4);
        QCOMPARE(DvnFpBatchList().headerData(3, Qt::Horizontal).toString(), QStringLiteral("Vendor ID"));

        QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
        list.add(DvnFpData(1, 4, QStringLiteral("d"), QStringLiteral("info"), QByteArray(), QStringLiteral("p"),
                           1600000000, 1600000060));
        QCOMPARE(inserted.count(), 1);
        // The arguments are parent, first and last. One record added to an empty list gives row 0
        // for both.
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 0);
        QCOMPARE(list.data(list.index(0, 1)).toInt(), 4);
        QCOMPARE(list.data(list.index(0, 3)).toString(), QStringLiteral("info"));
        // The model reads the stored number as seconds since the epoch and returns a QDateTime,
        // not a formatted text.
        QCOMPARE(list.data(list.index(0, 5)).toDateTime(), QDateTime::fromSecsSinceEpoch(1600000000));
        // Column 7 is the last of the eight and has no text for this record.
        QVERIFY(!list.data(list.index(0, 7)).toString().size());
        QVERIFY(!list.data(list.index(0, 1), Qt::EditRole).isValid());

        DvnFpDataList copy(list);
        // Rows are not shared between copies: the copy grows to two while the original keeps its
        // one. An invalid record is accepted as a row like any other.
        copy.add(DvnFpData());
        QCOMPARE(copy.count(), 2);
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.at(0).id(), 1);

        DvnFpVendorList vendors;
        QSignalSpy reset(&vendors, &QAbstractItemModel::modelReset);
        // Clearing a list that is already empty still emits modelReset once.
        vendors.clear();
        QCOMPARE(reset.count(), 1);
        vendors.add(DvnFpVendor(2, QStringLiteral("Acme")));
        QCOMPARE(vendors.data(vendors.index(0, 1)).toString(), QStringLiteral("Acme"));
        DvnFpBatchList batches;
        batches.add(DvnFpBatch(3, QDate(2024, 1, 2), QStringLiteral("open"), 9));
        // The date comes back as a QDate, so formatting it is left to the view.
        QCOMPARE(batches.data(batches.index(0, 1)).toDate(), QDate(2024, 1, 2));
        QCOMPARE(batches.data(batches.index(0, 3)).toInt(), 9);
    }
};

VELKOR_TEST_CORE_MAIN(TestDvnFp)
#include "tst_dvnfp.moc"
