/*
 * Runs the same write, read and delete checks on whichever credential store the test environment
 * offers, then looks at refusal, outage and replacement of the default store. A fresh store is
 * made before each test and emptied of the shared account before and after it, so no test depends
 * on another's entry. Results are compared as status codes together with the error text and the
 * output string. Two tests also search the home directory for the password itself, since a status
 * code cannot show that nothing was written to disk.
 */
#include <Velkor/velkorcredentialstore.h>

#include "credentialtestsupport.h"

#include <QSettings>

#include <memory>

#include <velkortest.h>

using namespace CredentialTestSupport;

class TestVelkorCredentialStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<VelkorCredentialStore> store;
    // The account init() and cleanup() clear. A test that writes under another name has to remove
    // that entry itself.
    const QString account = QStringLiteral("pilot@example.com");

    // A store of this run's own: the Secret Service under the private bus,
    // else memory.
    static VelkorCredentialStore *newStore()
    {
        // The caller takes ownership of the returned store; init() hands it straight to the
        // unique_ptr.
        if (realStoreAvailable())
            return new VelkorKeychainStore(QStringLiteral("velkor credential store test"));
        return new VelkorMemoryCredentialStore;
    }

private slots:
    // Has to come before the first init(), because newStore() already asks whether a real store
    // can be reached on the bus.
    void initTestCase() { isolateSessionBus(); }

    void init()
    {
        store.reset(newStore());
        // A real keychain can outlive the process, so an entry left by an aborted run would break
        // the NotFound expected first.
        store->deletePassword(account);
    }

    void cleanup()
    {
        if (store)
            store->deletePassword(account);
        store.reset();
    }

    void writesReadsAndDeletes_data()
    {
        QTest::addColumn<QString>("password");
        // Every row has to come back unchanged: markup is not escaped or decoded, and outer blanks
        // are not trimmed.
        QTest::newRow("plain") << QStringLiteral("Secret-Rotor-42");
        QTest::newRow("unicode and markup") << QStringLiteral("p\u00e4ss<b>&amp;\u4e2d");
        QTest::newRow("blanks") << QStringLiteral("  spaced out  ");
    }

    void writesReadsAndDeletes()
    {
        QFETCH(QString, password);
        // Starts non-empty so that the check below proves a failed read clears the output string.
        QString read = QStringLiteral("stale");
        QCOMPARE(store->readPassword(account, &read), VelkorCredentialStore::NotFound);
        QVERIFY(read.isEmpty());

        QCOMPARE(store->writePassword(account, password), VelkorCredentialStore::Ok);
        QCOMPARE(store->readPassword(account, &read), VelkorCredentialStore::Ok);
        QCOMPARE(read, password);
        QVERIFY(store->errorString().isEmpty());

        // A second write replaces the first: "Secret-Rotor-42" becomes "Secret-Rotor-422", with no
        // second entry beside it.
        QCOMPARE(store->writePassword(account, password + QLatin1Char('2')), VelkorCredentialStore::Ok);
        QCOMPARE(store->readPassword(account, &read), VelkorCredentialStore::Ok);
        QCOMPARE(read, password + QLatin1Char('2'));

        QCOMPARE(store->deletePassword(account), VelkorCredentialStore::Ok);
        QCOMPARE(store->readPassword(account, &read), VelkorCredentialStore::NotFound);
        // Deleting an absent entry counts as success, which lets init() delete without looking
        // first.
        QCOMPARE(store->deletePassword(account), VelkorCredentialStore::Ok);
    }

    void accountsAreKeptApart()
    {
        const QString other = QStringLiteral("other@example.com");
        QCOMPARE(store->writePassword(account, QStringLiteral("first-secret")), VelkorCredentialStore::Ok);
        QString read;
        QCOMPARE(store->readPassword(other, &read), VelkorCredentialStore::NotFound);
        // The other account holds nothing, so this delete must succeed and still leave the first
        // account's entry alone.
        QCOMPARE(store->deletePassword(other), VelkorCredentialStore::Ok);
        QCOMPARE(store->readPassword(account, &read), VelkorCredentialStore::Ok);
        QCOMPARE(read, QStringLiteral("first-secret"));
    }

    void emptyAccountIsRefused()
    {
        QCOMPARE(store->writePassword(QString(), QStringLiteral("no-account-secret")),
                 VelkorCredentialStore::Unavailable);
        QVERIFY(!store->errorString().isEmpty());
        QString read;
        QCOMPARE(store->readPassword(QString(), &read), VelkorCredentialStore::NotFound);
    }

    void passwordNeverReachesAFile()
    {
        const QString secret = QStringLiteral("never-in-a-file-7731");
        QCOMPARE(store->writePassword(account, secret), VelkorCredentialStore::Ok);
        // Flushes pending settings to disk first; otherwise the search could miss a password still
        // waiting in memory.
        QSettings().sync();
        QCOMPARE(filesHolding(QDir::homePath(), secret), QStringList());
    }

    void unreachableStoreKeepsNothing()
    {
        VelkorMemoryCredentialStore memory;
        memory.setAvailable(false);
        QCOMPARE(memory.writePassword(account, QStringLiteral("lost-secret")), VelkorCredentialStore::Unavailable);
        QVERIFY(!memory.errorString().isEmpty());
        QVERIFY(memory.entries().isEmpty());
        QString read;
        QCOMPARE(memory.readPassword(account, &read), VelkorCredentialStore::Unavailable);
        QCOMPARE(memory.deletePassword(account), VelkorCredentialStore::Unavailable);
    }

    void platformStoreWithoutServiceKeepsNothing()
    {
        if (realStoreAvailable())
            QSKIP("a Secret Service is running on this bus");
        // The session bus leads nowhere: QtKeychain finds no store and,
        // with its fallback off, must not keep the password anywhere.
        VelkorKeychainStore keychain(QStringLiteral("velkor unreachable store test"));
        const QString secret = QStringLiteral("nowhere-to-go-5519");
        QCOMPARE(keychain.writePassword(account, secret), VelkorCredentialStore::Unavailable);
        QVERIFY(!keychain.errorString().isEmpty());
        QString read;
        // Either NotFound or Unavailable will do here, as long as no password is reported.
        QVERIFY(keychain.readPassword(account, &read) != VelkorCredentialStore::Ok);
        QVERIFY(read.isEmpty());
        QSettings().sync();
        QCOMPARE(filesHolding(QDir::homePath(), secret), QStringList());
    }

    void defaultStoreCanBeReplaced()
    {
        VelkorMemoryCredentialStore memory;
        VelkorCredentialStore *platform = VelkorCredentialStore::defaultStore();
        QVERIFY(platform);
        // The replacement lives on the stack, so it is borrowed, not owned. Passing nullptr brings
        // back the very same platform object.
        VelkorCredentialStore::setDefaultStore(&memory);
        QCOMPARE(VelkorCredentialStore::defaultStore(), static_cast<VelkorCredentialStore *>(&memory));
        VelkorCredentialStore::setDefaultStore(nullptr);
        QCOMPARE(VelkorCredentialStore::defaultStore(), platform);
    }
};

// The Q_OBJECT class sits in a .cpp, so its moc output is included by name below; without it the
// meta-object would not link.
VELKOR_TEST_MAIN(TestVelkorCredentialStore)
#include "tst_velkorcredentialstore.moc"
