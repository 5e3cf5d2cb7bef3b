/*
 * Checks the connection registry of DVNetClient, the handles it gives out and the driver objects
 * behind them, with DVNetStandIn as the service where traffic is needed. Connections are found by
 * name, and several handles may share one; the tests replace, remove or delete a driver while a
 * handle or a waiting request still uses it and expect the handle to answer with the fixed error
 * of a client without a driver. Warnings count as results too, announced with
 * QTest::ignoreMessage() or collected in a MessageLog. The registry belongs to the whole process,
 * so cleanup() removes the connections, while tests that add a driver type or write settings undo
 * that themselves.
 */
#include "servicefixture.h"

#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <velkortest.h>

#include <atomic>

using namespace ServiceFixture;

namespace {

// An error's text is its two parts joined by " - ", and for a client without a driver both parts
// read the same.
const QString nullText = QStringLiteral("Driver not loaded - Driver not loaded");

class MiddlewareCreator : public DVNetDriverCreatorBase
{
public:
    // The driver is created without a parent, so the caller has to take it over.
    DVNetDriver *createObject() const override { return new DVNetMWDriver; }
};

// Collects every message while it lives.
class MessageLog
{
public:
    // Clears the shared list before installing the handler, so a log holds just the messages of
    // its own lifetime. While it lives, it replaces Qt Test's handler as well, so ignoreMessage()
    // expectations cannot be met during that time.
    MessageLog()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler(&MessageLog::handler);
    }
    // Restoring in the destructor also covers a test that leaves early through a failed QVERIFY.
    ~MessageLog() { qInstallMessageHandler(m_previous); }
    QStringList messages() const { return s_messages; }

private:
    // Static because Qt takes a plain function pointer, which is also why the list is static. The
    // append takes no lock, so just one thread may log while a MessageLog exists. Messages are not
    // passed on to the previous handler.
    static void handler(QtMsgType, const QMessageLogContext &, const QString &text) { s_messages << text; }
    static QStringList s_messages;
    QtMessageHandler m_previous;
};

QStringList MessageLog::s_messages;

} // namespace

class TestDVNetClient : public QObject
{
    Q_OBJECT
private:
    DVNetStandIn m_service;

private slots:
    void initTestCase() { QVERIFY(startService(m_service)); }

    void cleanup()
    {
        // Drivers left by a failed test go too, so a name can be reused without a duplicate
        // warning.
        for (const QString &name : DVNetClient::connectionNames())
            DVNetClient::removeclient(name);
        m_service.clearFaults();
        flushDeferredDeletes();
    }

    // Covers the value type by itself: the separator appears even when a part is empty, so an
    // unset error reads " - " and one with just a message ends in " - ".
    void errorValue()
    {
        const DVNetError none;
        QVERIFY(!none.isValid());
        QCOMPARE(none.number(), 0);
        QCOMPARE(none.text(), QStringLiteral(" - "));
        const DVNetError error(QStringLiteral("Not Connected"), QString(), DVNetError::CommandError, 99001);
        QVERIFY(error.isValid());
        QCOMPARE(error.text(), QStringLiteral("Not Connected - "));
        QCOMPARE(DVNetError(error), error);
    }

    // A lookup of an unknown name and a default constructed client both give a usable object:
    // queries return fixed values, commands return false, and nothing crashes or logs.
    void nullClient()
    {
        MessageLog log;
        // The second argument asks for a logon during the lookup. With no connection of that name
        // there is nothing to log on to, and no warning may appear either.
        const DVNetClient client = DVNetClient::client(QStringLiteral("nowhere"), true);
        QVERIFY(!client.isValid());
        QVERIFY(!client.isOpen());
        QVERIFY(client.connectionName().isEmpty());
        QCOMPARE(client.lastError().text(), nullText);
        QCOMPARE(client.lastError().type(), DVNetError::ConnectionError);
        QCOMPARE(client.lastError().number(), 0);
        QCOMPARE(client.serverVersion(), QStringLiteral("Not Connected"));
        QVERIFY(log.messages().isEmpty());

        DVNetClient other;
        QVERIFY(!other.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        QVERIFY(other.userName().isEmpty());
        // Without a driver the setters store nothing, so the port reads -1 and the host stays
        // empty afterwards.
        other.setPort(8443);
        other.setHostName(QStringLiteral("host"));
        QCOMPARE(other.port(), -1);
        QVERIFY(other.hostName().isEmpty());
        QVERIFY(!other.open());
        QCOMPARE(other.lastError().text(), nullText);
    }

    void nullDriverKeepsBaseBehaviour()
    {
        // The pointer is used after the temporary client has gone, so this relies on the null
        // driver outliving the handle it was taken from.
        DVNetDriver *driver = DVNetClient().driver();
        // The alternating values reveal any flag that the call writes: the null driver has to
        // leave all five as they were, whatever their value.
        bool a = true, b = false, c = true, d = false, e = true;
        QVERIFY(!driver->checkDeviceRegistration(4, QStringLiteral("u"), a, b, c, d, e));
        QVERIFY(a && !b && c && !d && e);
        QCOMPARE(driver->versionString(), QStringLiteral("0.0.0"));
        QCOMPARE(driver->serverVersionString(), QStringLiteral("Not Connected"));
        QVERIFY(driver->getDataList(dvn::CommonData, dvn::TarvoDevice, QString(), dvn::Firmware, false).isEmpty());
        QCOMPARE(driver->lastError().text(), nullText);
    }

    // Registering a type without a creator still creates the named connection and keeps the
    // requested type name; only the driver is missing.
    void unknownDriverType()
    {
        // ignoreMessage() also demands the message: the test fails if an announced warning is not
        // logged.
        QTest::ignoreMessage(QtWarningMsg, "DVNConnector: Bogus driver not loaded");
        // The text lists the available types exactly, so a type left registered by another test
        // would break this expectation.
        QTest::ignoreMessage(QtWarningMsg, "DVNConnector: available drivers: DVNMWDriver");
        const DVNetClient client = DVNetClient::addClient(QStringLiteral("Bogus"), QStringLiteral("a"));
        QVERIFY(DVNetClient::contains(QStringLiteral("a")));
        QVERIFY(!client.isValid());
        QCOMPARE(client.driverName(), QStringLiteral("Bogus"));
        QCOMPARE(client.lastError().text(), nullText);
    }

    void registryAndFields()
    {
        DVNetClient client = DVNetClient::addClient(QStringLiteral("DVNMWDriver"), QStringLiteral("main"));
        QVERIFY(client.isValid());
        QVERIFY(qobject_cast<DVNetMWDriver *>(client.driver()));
        QCOMPARE(client.connectionName(), QStringLiteral("main"));
        QCOMPARE(client.version(), QStringLiteral("1.0.7 using DVNMWDriver(main)"));
        // Names under .invalid never resolve, and this test opens no connection, so the address
        // serves just as a stored value.
        client.setHostName(QStringLiteral("service.invalid"));
        client.setPort(8443);
        client.setUserName(QStringLiteral("pilot"));
        client.setPassword(QStringLiteral("secret"));
        client.setConnectOptions(QStringLiteral("opt"));

        // A second lookup gives a handle to the same driver, so values set through one handle are
        // read through the other.
        const DVNetClient found = DVNetClient::client(QStringLiteral("main"));
        QCOMPARE(found.driver(), client.driver());
        QCOMPARE(found.hostName(), QStringLiteral("service.invalid"));
        QCOMPARE(found.port(), 8443);
        QCOMPARE(found.connectOptions(), QStringLiteral("opt"));
        QCOMPARE(DVNetClient::connectionNames(), QStringList{QStringLiteral("main")});

        // A clone takes over the settings, including the password, but gets its own driver and
        // name and starts closed.
        const DVNetClient clone = DVNetClient::cloneClient(client, QStringLiteral("copy"));
        QVERIFY(clone.isValid());
        QVERIFY(clone.driver() != client.driver());
        QCOMPARE(clone.userName(), QStringLiteral("pilot"));
        QCOMPARE(clone.password(), QStringLiteral("secret"));
        QCOMPARE(clone.port(), 8443);
        QCOMPARE(clone.connectionName(), QStringLiteral("copy"));
        QVERIFY(!clone.isOpen());
        // Cloning a client without a driver must give an invalid client and must not leave an
        // empty entry in the registry.
        QVERIFY(!DVNetClient::cloneClient(DVNetClient(), QStringLiteral("none")).isValid());
        QVERIFY(!DVNetClient::contains(QStringLiteral("none")));
    }

    // Adding a connection under a name in use replaces the old one at once, even though a handle
    // still refers to it. That handle keeps its stored host but loses its connection name and its
    // driver.
    void duplicateNameWhileHeld()
    {
        DVNetClient held = DVNetClient::addClient(QStringLiteral("DVNMWDriver"), QStringLiteral("dup"));
        held.setHostName(QStringLiteral("kept.invalid"));
        // Turns null when the driver is destroyed, which shows that the deletion happens within
        // addClient() and is not deferred.
        QPointer<DVNetDriver> oldDriver = held.driver();
        QTest::ignoreMessage(QtWarningMsg, "DVNConnectorPrivate::invalidateClient: client 'dup' is still in use, all "
                                           "actions will cease to work.");
        QTest::ignoreMessage(QtWarningMsg,
                             "DVNConnectorPrivate::addClient: duplicate connection name 'dup', old client removed.");
        const DVNetClient fresh = DVNetClient::addClient(QStringLiteral("DVNMWDriver"), QStringLiteral("dup"));
        QVERIFY(oldDriver.isNull());
        QVERIFY(!held.isValid());
        QVERIFY(held.connectionName().isEmpty());
        QCOMPARE(held.hostName(), QStringLiteral("kept.invalid"));
        QVERIFY(!held.open());
        QCOMPARE(held.lastError().text(), nullText);
        QVERIFY(fresh.isValid());
    }

    void duplicateNameWithoutHandle()
    {
        // The returned handle is dropped at once, so the replacement finds no one using the old
        // connection.
        DVNetClient::addClient(QStringLiteral("DVNMWDriver"), QStringLiteral("dup"));
        MessageLog log;
        DVNetClient::addClient(QStringLiteral("DVNMWDriver"), QStringLiteral("dup"));
        // The exact comparison proves that the "still in use" warning is absent here, which
        // ignoreMessage() could not show.
        QCOMPARE(log.messages(),
                 QStringList{"DVNConnectorPrivate::addClient: duplicate connection name 'dup', old client removed."});
    }

    void removeWhileHeld()
    {
        // The handle returned here is discarded, so panel is the one handle that keeps the
        // connection in use during the removal.
        DVNetClient::addClient(QStringLiteral("DVNMWDriver"), QStringLiteral("panel"));
        DVNetClient panel = DVNetClient::client(QStringLiteral("panel"));
        QPointer<DVNetDriver> driver = panel.driver();
        QTest::ignoreMessage(QtWarningMsg, "DVNConnectorPrivate::invalidateClient: client 'panel' is still in use, "
                                           "all actions will cease to work.");
        DVNetClient::removeclient(QStringLiteral("panel"));
        QVERIFY(driver.isNull());
        QVERIFY(!DVNetClient::contains(QStringLiteral("panel")));
        QVERIFY(!panel.authenticate());
        QCOMPARE(panel.lastError().text(), nullText);

        // A second removal finds no such name and has to pass silently.
        MessageLog log;
        DVNetClient::removeclient(QStringLiteral("panel"));
        QVERIFY(log.messages().isEmpty());
    }

    // The connection is removed while authenticate() waits for its reply. The call must return
    // false by itself and must not use the driver that was deleted beneath it.
    void removeWhileAnExchangeWaits()
    {
        DVNetClient client = DVNetClient::addClient(QStringLiteral("DVNMWDriver"), QStringLiteral("busy"));
        client.setHostName(DVNetClient::serviceHost());
        QVERIFY(client.open());
        // Set after open(), because without a command name the fault also applies to the open and
        // would hold it.
        m_service.setFault(DVNetStandIn::HoldReply);
        // The timer fires while authenticate() waits: the held reply keeps the call from returning
        // before the 50 ms are over.
        QTimer::singleShot(50, [] { DVNetClient::removeclient(QStringLiteral("busy")); });
        QTest::ignoreMessage(QtWarningMsg, "DVNConnectorPrivate::invalidateClient: client 'busy' is still in use, "
                                           "all actions will cease to work.");
        QVERIFY(!client.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        QVERIFY(!client.isValid());
        QCOMPARE(client.lastError().text(), nullText);
        m_service.releaseHeld();
    }

    // As with the removal, but a new connection takes the same name during the wait. The old call
    // fails, and the new registration must come through intact.
    void replaceWhileAnExchangeWaits()
    {
        DVNetClient client = DVNetClient::addClient(QStringLiteral("DVNMWDriver"), QStringLiteral("busy"));
        client.setHostName(DVNetClient::serviceHost());
        QVERIFY(client.open());
        m_service.setFault(DVNetStandIn::HoldReply);
        QTimer::singleShot(50, [] { DVNetClient::addClient(QStringLiteral("DVNMWDriver"), QStringLiteral("busy")); });
        QTest::ignoreMessage(QtWarningMsg, "DVNConnectorPrivate::invalidateClient: client 'busy' is still in use, "
                                           "all actions will cease to work.");
        QTest::ignoreMessage(QtWarningMsg,
                             "DVNConnectorPrivate::addClient: duplicate connection name 'busy', old client removed.");
        QString status, role;
        QVERIFY(!client.checkUser(QStringLiteral("pilot"), status, role));
        QVERIFY(DVNetClient::client(QStringLiteral("busy")).isValid());
        m_service.releaseHeld();
    }

    // A driver handed in with a parent can be destroyed by that parent, without any call to the
    // registry. The handle has to notice this, both during a waiting request and on the next
    // open().
    void driverDeletedByItsParent()
    {
        auto *owner = new QObject;
        DVNetClient client = DVNetClient::addClient(new DVNetMWDriver(owner), QStringLiteral("parented"));
        client.setHostName(DVNetClient::serviceHost());
        QVERIFY(client.open());
        m_service.setFault(DVNetStandIn::HoldReply);
        // The lambda holds its own copy of the pointer, and owner is also the timer's context, so
        // the call is dropped if owner has already gone.
        QTimer::singleShot(50, owner, [owner] { delete owner; });
        QVERIFY(!client.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        QVERIFY(!client.isValid());
        QVERIFY(!client.open());
        QCOMPARE(client.lastError().text(), nullText);
        m_service.releaseHeld();
        // The handle is given up first, so that the removal does not find the connection still in
        // use.
        client = DVNetClient();
        DVNetClient::removeclient(QStringLiteral("parented"));
    }

    // A lookup that asks for a logon uses the stored user name and password. If the logon fails,
    // the handle is returned all the same and the reason is logged as a warning.
    void lookupWithAuthentication()
    {
        DVNetClient client = DVNetClient::addClient(QStringLiteral("DVNMWDriver"), QStringLiteral("auth"));
        client.setHostName(DVNetClient::serviceHost());
        client.setUserName(QStringLiteral("pilot"));
        client.setPassword(QStringLiteral("secret"));
        QTest::ignoreMessage(QtWarningMsg,
                             "DVNetClientPrivate::client: unable to authenticate at server: \"Not Connected - \"");
        QVERIFY(!DVNetClient::client(QStringLiteral("auth"), true).isAuthenticated());
        // The stored credentials were correct all along; only the closed connection stood in the
        // way, so the same lookup now succeeds.
        QVERIFY(client.open());
        QVERIFY(DVNetClient::client(QStringLiteral("auth"), true).isAuthenticated());
        QCOMPARE(client.userName(), QStringLiteral("pilot"));
    }

    void driverCreators()
    {
        QCOMPARE(DVNetClient::drivers(), QStringList{QStringLiteral("DVNMWDriver")});
        QVERIFY(DVNetClient::isDriverAvailable(QStringLiteral("DVNMWDriver")));
        // Type names are compared with regard to case.
        QVERIFY(!DVNetClient::isDriverAvailable(QStringLiteral("dvnmwdriver")));
        DVNetClient::registerClientDriver(QStringLiteral("Other"), new MiddlewareCreator);
        // A second creator under the same name replaces the first; the list below must show the
        // name once.
        DVNetClient::registerClientDriver(QStringLiteral("Other"), new MiddlewareCreator);
        QCOMPARE(DVNetClient::drivers(), (QStringList{QStringLiteral("DVNMWDriver"), QStringLiteral("Other")}));
        const DVNetClient client = DVNetClient::addClient(QStringLiteral("Other"), QStringLiteral("other"));
        QVERIFY(client.isValid());
        QCOMPARE(client.driverName(), QStringLiteral("Other"));
        // Registering a null creator removes the type, which also restores the list that other
        // tests compare.
        DVNetClient::registerClientDriver(QStringLiteral("Other"), nullptr);
        QVERIFY(!DVNetClient::isDriverAvailable(QStringLiteral("Other")));
    }

    // A connection added with a finished driver object was not made from a type, so its type name
    // is empty while its connection name is set as usual.
    void driverObjectConnection()
    {
        const DVNetClient client = DVNetClient::addClient(new DVNetMWDriver, QStringLiteral("object"));
        QVERIFY(client.isValid());
        QVERIFY(client.driverName().isEmpty());
        QCOMPARE(client.connectionName(), QStringLiteral("object"));
    }

    // The first argument is the fallback: it comes back while nothing is stored for the connection
    // and gives way once its driverType key exists.
    void settings()
    {
        QCOMPARE(DVNetClient::lastDriverType(QStringLiteral("DVNMWDriver"), QLatin1String(DVNetClient::defaultConnection)),
                 QStringLiteral("DVNMWDriver"));
        QSettings().setValue(QStringLiteral("dvNetClient/dvn_default_connection/driverType"), QStringLiteral("Other"));
        QCOMPARE(DVNetClient::lastDriverType(QStringLiteral("DVNMWDriver"), QLatin1String(DVNetClient::defaultConnection)),
                 QStringLiteral("Other"));
        // Removes the whole group of the connection, so the fallback applies again on the next
        // run.
        QSettings().remove(QStringLiteral("dvNetClient/dvn_default_connection"));
        QCOMPARE(QLatin1String(DVNetClient::defaultConnection), QLatin1String("dvn_default_connection"));
    }

    // A digest is written as 64 hexadecimal digits, which make 32 bytes; several are separated by
    // commas, and blanks around them are ignored. Upper and lower case are both accepted, which is
    // why b uses a capital letter.
    void deploymentOverrides_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        const QString a(64, QLatin1Char('a'));
        const QString b(64, QLatin1Char('B'));
        QTest::newRow("one") << a << 1;
        QTest::newRow("two") << a + QStringLiteral(", ") + b << 2;
        // 62 digits still decode to whole bytes, 31 of them, so this row shows that the length is
        // checked and not just the digits.
        QTest::newRow("too short") << a.left(62) << 0;
        QTest::newRow("not hex") << QString(64, QLatin1Char('g')) << 0;
        QTest::newRow("empty") << QString() << 0;
    }

    void deploymentOverrides()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QSettings settings;
        // The present value is kept and written back below, because tests that run later open
        // connections under these settings.
        const QVariant saved = settings.value(QStringLiteral("dvNetClient/certificateDigest"));
        settings.setValue(QStringLiteral("dvNetClient/certificateDigest"), text);
        QCOMPARE(DVNetClient::pinnedDigests().size(), count);
        for (const QByteArray &digest : DVNetClient::pinnedDigests())
            QCOMPARE(digest.size(), 32);
        // Created after the setting was written, so the driver can take the overridden digests
        // over when it is constructed.
        DVNetMWDriver driver;
        QCOMPARE(driver.pinnedDigests().size(), count);
        settings.setValue(QStringLiteral("dvNetClient/certificateDigest"), saved);
        QCOMPARE(DVNetClient::serviceHost(), m_service.hostWithPort());
    }

    // Covers a driver that was never opened: its signals, and the empty results it gives without
    // asking a service.
    void driverState()
    {
        DVNetMWDriver driver;
        QSignalSpy state(&driver, &DVNetDriver::connectionStateChanged);
        QSignalSpy auth(&driver, &DVNetDriver::authenticationChanged);
        driver.close();
        driver.close();
        // The signal comes with each close(), even when the state does not change. signOff(), in
        // contrast, stays silent while no one is logged on.
        QCOMPARE(state.count(), 2);
        driver.signOff();
        QCOMPARE(auth.count(), 0);
        QVERIFY(!driver.currentUser().isValid());
        // The empty table still has its eight columns, so a view on it can show its headers.
        QCOMPARE(driver.getFPDataList(4).columnCount(), 8);
        QCOMPARE(driver.getFPDataList(4).rowCount(), 0);
        QVERIFY(!driver.getFPData(1).isValid());
        QVERIFY(!driver.getFPVendor(1).isValid());
        QVERIFY(!driver.getFPBatch(1).isValid());
        QCOMPARE(driver.getFPBatchList().count(), 0);
        QCOMPARE(driver.getFPVendorList().count(), 0);
        QVERIFY(!driver.createBatch(QDate::currentDate(), 1));
    }

    // Four threads look up, copy and drop handles while the main thread registers and removes the
    // same name. A reader may get a valid registration or none; what counts is that no lookup
    // crashes or hangs.
    void lookupsFromOtherThreads()
    {
        // Removal warns when a reader still holds the connection; only the
        // main thread registers and removes, so only it logs.
        MessageLog log;
        // Both values are shared between threads without a lock, so they have to be atomic.
        std::atomic<bool> stop{false};
        std::atomic<int> lookups{0};
        QList<QThread *> readers;
        for (int i = 0; i < 4; ++i) {
            readers << QThread::create([&stop, &lookups] {
                while (!stop) {
                    const DVNetClient copy = DVNetClient::client(QStringLiteral("shared"));
                    // Copying and destroying handles on several threads exercises the sharing
                    // between them, not just the lookup in the registry.
                    const DVNetClient another = copy;
                    (void)DVNetClient::contains(QStringLiteral("shared"));
                    (void)DVNetClient::connectionNames();
                    ++lookups;
                }
            });
            readers.last()->start();
        }
        // On a loaded machine the readers may start late: let them run
        // before the registry starts changing under them.
        QTRY_VERIFY_WITH_TIMEOUT(lookups > 0, 10000);
        for (int round = 0; round < 300; ++round) {
            // The cast selects the overload that takes a driver object. With a null driver the
            // rounds exercise the registry alone, and no driver object is created or destroyed.
            DVNetClient::addClient(static_cast<DVNetDriver *>(nullptr), QStringLiteral("shared"));
            DVNetClient::removeclient(QStringLiteral("shared"));
        }
        // Has to be set before the waits below, because the readers loop until they see it.
        stop = true;
        for (QThread *reader : qAsConst(readers)) {
            QVERIFY(reader->wait(10000));
            delete reader;
        }
        QVERIFY(lookups > 0);
    }

    // Each row gives the translation of the same message, "Not Connected", in one shipped
    // catalogue.
    void catalogues_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("de") << "de" << QStringLiteral("Nicht verbunden");
        QTest::newRow("fr") << "fr" << QStringLiteral("Non connect\u00e9");
        QTest::newRow("zh") << "zh" << QStringLiteral("\u672a\u8fde\u63a5");
    }

    void catalogues()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/Resources/Translations/dvnetclient_") + language));
        QCoreApplication::installTranslator(&translator);
        // Never opened, so authenticate() fails before any exchange. The failure happens after the
        // translator was installed, so the error text is expected in that language.
        DVNetMWDriver driver;
        QVERIFY(!driver.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        QCOMPARE(driver.lastError().message(), text);
        QCoreApplication::removeTranslator(&translator);
    }

    // Takes one client through successful and failed exchanges and then searches the messages for
    // the password and for text from the exchanges.
    void noSecretsInTheLog()
    {
        MessageLog log;
        {
            // The inner scope ends before the messages are examined, so anything logged while the
            // handle is destroyed is included.
            DVNetClient client = DVNetClient::addClient(QStringLiteral("DVNMWDriver"), QStringLiteral("quiet"));
            client.setHostName(DVNetClient::serviceHost());
            client.setUserName(QStringLiteral("pilot"));
            client.setPassword(QStringLiteral("secret"));
            QVERIFY(client.open());
            QVERIFY(client.authenticate());
            // Failed exchanges are the likeliest to be logged with their content, so a reply that
            // cannot be parsed and a server error are both provoked.
            m_service.setFault(DVNetStandIn::NotJson);
            QString status, role;
            client.checkUser(QStringLiteral("pilot"), status, role);
            m_service.setFault(DVNetStandIn::Http500);
            client.authenticate();
            DVNetClient::client(QStringLiteral("quiet"), true);
            DVNetClient::removeclient(QStringLiteral("quiet"));
        }
        for (const QString &message : log.messages()) {
            QVERIFY2(!message.contains(QLatin1String("secret")), qPrintable(message));
            QVERIFY2(!message.contains(QLatin1String("DVNSESSION")), qPrintable(message));
            QVERIFY2(!message.contains(QLatin1String("jsonData")), qPrintable(message));
        }
    }
};

VELKOR_TEST_CORE_MAIN(TestDVNetClient)
#include "tst_dvnetclient.moc"
