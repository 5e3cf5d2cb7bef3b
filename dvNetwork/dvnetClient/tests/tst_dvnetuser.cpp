/*
 * Checks the user record, the user list model, the device type dictionary and its view by making a
 * few calls and comparing what the getters and models then return. Much of it concerns sharing:
 * copies of a user see roles added later but survive a clear, while copies of a dictionary are
 * emptied along with it. The model tests put signal spies on the models before changing them, so
 * that both the new content and the notice to attached views are checked. The tests keep no common
 * state beyond two fixed timestamps, so they can run in any order.
 */
#include <dvnetClient/dvnetuser.h>

#include <QSignalSpy>

#include <velkortest.h>

namespace {

// The two timestamps differ in every component, so a mix-up of created and modified, or of day and
// month, shows in a comparison.
const QDateTime created(QDate(2020, 1, 2), QTime(3, 4, 5));
const QDateTime modified(QDate(2021, 2, 3), QTime(4, 5, 6));

} // namespace

class TestDVNetUser : public QObject
{
    Q_OBJECT
private slots:
    void invalidUser()
    {
        DVNetUser user;
        // A default user has the id -1, counts as invalid and shows "--" in place of an empty role
        // list.
        QCOMPARE(user.userId(), -1);
        QVERIFY(!user.isValid());
        QCOMPARE(user.rolesText(), QStringLiteral("--"));
        // A role given to one default user does not show on the others.
        user.addUserRole(QStringLiteral("admin"));
        QVERIFY(user.hasRole(QStringLiteral("admin")));
        QVERIFY(!DVNetUser().hasRole(QStringLiteral("admin")));
    }

    void userFields()
    {
        const DVNetUser user(7, QStringLiteral("pilot"), QStringLiteral("active"), QStringLiteral("Pia Pilot"), 12,
                             created, modified);
        QVERIFY(user.isValid());
        QCOMPARE(user.userId(), 7);
        QCOMPARE(user.userName(), QStringLiteral("pilot"));
        QCOMPARE(user.status(), QStringLiteral("active"));
        QCOMPARE(user.realName(), QStringLiteral("Pia Pilot"));
        QCOMPARE(user.balance(), 12);
        QCOMPARE(user.created(), created);
        QCOMPARE(user.modified(), modified);
    }

    void rolesAreSharedByCopies()
    {
        // The roles start as B. Adding A, B, A to the original then appends A once and drops the
        // repeats, so the copy taken in between reads "B, A": order of first arrival, not sorted.
        DVNetUser user(1, QStringLiteral("a"), QString(), QString(), 0, created, modified);
        user.addUserRole(QStringLiteral("B"));
        const DVNetUser copy = user;
        user.addUserRoles({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")});
        QCOMPARE(copy.roles(), (QStringList{"B", "A"}));
        QCOMPARE(copy.rolesText(), QStringLiteral("B, A"));
        QVERIFY(copy.hasRole(QStringLiteral("A")));
        // Role names are compared with case, so "a" does not match "A".
        QVERIFY(!copy.hasRole(QStringLiteral("a")));
        // Clearing goes the other way from adding roles: it affects only the object it is called
        // on, and the copy stays valid.
        user.clear();
        QVERIFY(!user.isValid());
        QVERIFY(copy.isValid());
    }

    void dictionary()
    {
        DVNetDeviceTypeDict dict;
        dict.addEntry(4, QStringLiteral("Tarvo"), QStringLiteral("TQ"), created);
        // Id 4 is already taken, so this call changes nothing: name, UID and date stay those of
        // the first entry, and three calls leave two entries.
        dict.addEntry(4, QStringLiteral("Other"), QStringLiteral("X"), modified);
        dict.addEntry(7, QStringLiteral("Fennic"), QStringLiteral("FN"), modified);
        QCOMPARE(dict.count(), 2);
        QCOMPARE(dict.name(4), QStringLiteral("Tarvo"));
        QCOMPARE(dict.uid(4), QStringLiteral("TQ"));
        QCOMPARE(dict.created(4), created);
        // An unknown id gives a text that contains the id, for the name and the UID alike, while
        // the date is simply invalid.
        QCOMPARE(dict.name(3), QStringLiteral("Unkown (3)"));
        QCOMPARE(dict.uid(3), QStringLiteral("Unkown (3)"));
        QVERIFY(!dict.created(3).isValid());
        QVERIFY(dict.contains(7));
        QVERIFY(dict.contains(QStringLiteral("Fennic")));
        QVERIFY(!dict.contains(QStringLiteral("fennic")));
        // Positions run from 0 to count() - 1; one step outside at either end gives -1.
        QCOMPARE(dict.idAt(-1), -1);
        QCOMPARE(dict.idAt(dict.count()), -1);
        // Compared as sets because the order of the entries is not part of what is checked.
        QCOMPARE(QSet<int>({dict.idAt(0), dict.idAt(1)}), QSet<int>({4, 7}));

        const DVNetDeviceTypeDict copy = dict;
        // The copy shares its entries with the original, so clearing one empties both, unlike
        // DVNetUser::clear().
        dict.clear();
        QCOMPARE(copy.count(), 0);
    }

    void deviceTypeView()
    {
        DVNetDeviceTypeDict dict;
        // The view is fetched while the dictionary is still empty, so the row seen below can only
        // come from following the later change.
        QAbstractListModel *view = dict.deviceNames();
        QSignalSpy reset(view, &QAbstractItemModel::modelReset);
        dict.addEntry(4, QStringLiteral("Tarvo"), QStringLiteral("TQ"), created);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(view->rowCount(), 1);
        // QAbstractListModel makes columnCount() private, so it is called through the base class,
        // where it is public.
        QCOMPARE(static_cast<QAbstractItemModel *>(view)->columnCount(), 3);
        QCOMPARE(view->data(view->index(0, 0)).toString(), QStringLiteral("Tarvo"));
        QCOMPARE(view->data(view->index(0, 1)).toString(), QStringLiteral("TQ"));
        QCOMPARE(view->data(view->index(0, 2)).toString(), QStringLiteral("02.01.2020 03:04:05"));
        // Only the display role carries data, and column 3 lies just past the last one; both give
        // an invalid variant.
        QVERIFY(!view->data(view->index(0, 0), Qt::EditRole).isValid());
        QVERIFY(!view->data(view->index(0, 3)).isValid());
        QCOMPARE(view->headerData(1, Qt::Horizontal).toString(), QStringLiteral("UID Descriptor"));
        // The vertical header shows the type id of the row, here 4 for row 0, and nothing for a
        // row that does not exist.
        QCOMPARE(view->headerData(0, Qt::Vertical).toInt(), 4);
        QVERIFY(!view->headerData(1, Qt::Vertical).isValid());

        // A view made elsewhere follows the dictionary and survives it.
        auto *dictionary = new DVNetDeviceTypeDict;
        DeviceTypeView external(dictionary);
        dictionary->addEntry(9, QStringLiteral("ZR"), QStringLiteral("Z"), created);
        QCOMPARE(external.rowCount(), 1);
        // The view outlives the dictionary here. It must then report no rows and give no data
        // instead of reaching into the deleted object.
        delete dictionary;
        QCOMPARE(external.rowCount(), 0);
        QVERIFY(!external.data(external.index(0, 0)).isValid());
    }

    void userList()
    {
        DVNetUserList list;
        QCOMPARE(list.columnCount(), 5);
        QCOMPARE(list.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Login"));
        QCOMPARE(list.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Created"));
        QVERIFY(!list.headerData(5, Qt::Horizontal).isValid());
        QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
        DVNetUser first(11, QStringLiteral("a"), QStringLiteral("active"), QString(), 0, created, modified);
        first.addUserRole(QStringLiteral("admin"));
        list.add(first);
        list.add(DVNetUser(22, QStringLiteral("b"), QString(), QString(), 0, created, modified));
        QCOMPARE(inserted.count(), 2);
        // The arguments of rowsInserted are parent, first and last, so this is the first row of
        // the second insertion: row 1, appended at the end.
        QCOMPARE(inserted.at(1).at(1).toInt(), 1);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.at(1).userName(), QStringLiteral("b"));
        QCOMPARE(list.data(list.index(0, 2)).toString(), QStringLiteral("admin"));
        QCOMPARE(list.data(list.index(1, 2)).toString(), QStringLiteral("--"));
        // Column 3 holds the modified time and column 4 the created one, the reverse of the
        // constructor's order.
        QCOMPARE(list.data(list.index(0, 3)).toString(), QStringLiteral("03.02.2021 04:05:06"));
        QCOMPARE(list.headerData(1, Qt::Vertical).toInt(), 22);
        QVERIFY(!list.headerData(2, Qt::Vertical).isValid());

        // The copy is taken while both users are in the list, before the original is cleared
        // below.
        const DVNetUserList copy(list);
        QCOMPARE(copy.count(), 2);
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        list.clear();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(list.rowCount(), 0);
    }
};

VELKOR_TEST_CORE_MAIN(TestDVNetUser)
#include "tst_dvnetuser.moc"
