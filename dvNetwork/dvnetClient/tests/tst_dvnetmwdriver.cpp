/*
 * Tests DVNetMWDriver over real HTTPS and loopback connections against one DVNetStandIn service
 * that runs for the whole class. A test builds its own driver, sets replies or faults on the
 * service where it needs them, calls the driver, and then compares the driver's state and last
 * error with what the service logged. The service is shared, so init() puts its faults, replies,
 * version and log back before each test. Driver calls block until the reply, a failure or the
 * time-out, but events keep running meanwhile; the last tests use that to delete, close or reuse a
 * driver in the middle of a call.
 */
#include "servicefixture.h"

#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <velkortest.h>

using namespace ServiceFixture;

// Qt Test runs the private slots as tests in the order they are declared. A slot ending in _data
// fills the rows for the slot of the same name, which then runs once per row.
class TestDVNetMWDriver : public QObject
{
    Q_OBJECT
private:
    // Started once in initTestCase(). What init() does not reset, such as accounts added by a
    // test, stays for the tests after it.
    DVNetStandIn m_service;

    // A driver opened on the stand-in, with short limits.
    bool openDriver(DVNetMWDriver &driver)
    {
        // Has to come before open(), since open() itself waits for the handshake reply.
        driver.setTimeout(testTimeout);
        // With -1 no separate port is given; unreachableHostIsAnSslError() passes a host text that
        // already holds its port in the same way.
        return driver.open(DVNetClient::serviceHost(), -1, QString());
    }

private slots:
    // When a check fails in initTestCase(), Qt Test runs none of the test functions, so no test
    // meets a service that did not start.
    void initTestCase() { QVERIFY(startService(m_service)); }

    // Runs before each test function and before each data row, so a fault set for one row cannot
    // reach the next.
    void init()
    {
        m_service.clearFaults();
        m_service.clearReplies();
        // versionCheck() changes this, and a version left at 1.2.9 would give later handshakes a
        // mismatch error.
        m_service.setServerVersion(1, 1, 0);
        m_service.clearLog();
    }

    // Runs after each test function or row, when the test's local driver is already destroyed.
    void cleanup() { flushDeferredDeletes(); }

    // The driver is never opened here, so these are the values it has from construction.
    void constants()
    {
        DVNetMWDriver driver;
        // Starting at -1 shows that version() writes all three numbers; a patch left untouched
        // would not pass as 0.
        int major = -1, minor = -1, patch = -1;
        driver.version(major, minor, patch);
        QCOMPARE(major, 1);
        QCOMPARE(minor, 1);
        QCOMPARE(patch, 0);
        QCOMPARE(driver.descriptor(), QStringLiteral("dorvane Network Middleware Driver"));
        QCOMPARE(driver.versionString(), QStringLiteral("1.1.0 (dorvane Network Middleware Driver)"));
        // The new driver already pins exactly one digest, that of the service's certificate. The
        // driver holds raw bytes and the service gives hex text, hence the conversion.
        QCOMPARE(driver.pinnedDigests(), QList<QByteArray>{QByteArray::fromHex(m_service.digestHex().toLatin1())});
        QCOMPARE(driver.timeout(), 30000);
    }

    void openHandshake()
    {
        DVNetMWDriver driver;
        // The spy must exist before open(), or the signal sent during the call would be missed.
        QSignalSpy opened(&driver, &DVNetDriver::connectionStateChanged);
        QVERIFY(openDriver(driver));
        QVERIFY(driver.isOpen());
        QVERIFY(!driver.lastError().isValid());
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toBool(), true);
        QCOMPARE(driver.baseUrl(), QStringLiteral("https://%1/1.1/").arg(m_service.hostWithPort()));
        QCOMPARE(driver.serverDescriptor(), QStringLiteral("dorvane Network stand-in"));
        QCOMPARE(driver.serverMessage(), QStringLiteral("Welcome to the stand-in"));
        QCOMPARE(driver.serverVersionString(), QStringLiteral("1.1.0 (dorvane Network stand-in)"));

        const auto log = m_service.received();
        // The whole handshake is one POST: a form body whose single field, jsonData, holds the
        // command as compact JSON.
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.at(0).method, QByteArray("POST"));
        QCOMPARE(log.at(0).path, QByteArray("/1.1/"));
        QCOMPARE(log.at(0).userAgent, QByteArray("DVNetClient 1.1.0"));
        QCOMPARE(log.at(0).contentType, QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(log.at(0).body, QByteArray("jsonData={\"command\":\"open\"}"));
    }

    void portAndTrailingSlashBuildTheSameUrl()
    {
        DVNetMWDriver driver;
        driver.setTimeout(testTimeout);
        QVERIFY(driver.open(QStringLiteral("127.0.0.1/"), m_service.port(), QString()));
        QCOMPARE(driver.baseUrl(), QStringLiteral("https://%1/1.1/").arg(m_service.hostWithPort()));
    }

    // An empty host fails inside the driver, before any request, yet is reported as a connection
    // error like a failed exchange.
    void noServiceConfigured()
    {
        DVNetMWDriver driver;
        QVERIFY(!driver.open(QString(), -1, QString()));
        QVERIFY(!driver.isOpen());
        QCOMPARE(driver.lastError().message(), QStringLiteral("Communication Error"));
        QCOMPARE(driver.lastError().type(), DVNetError::ConnectionError);
        QVERIFY(m_service.received().isEmpty());
    }

    // The driver is 1.1.0. Server 1.1.9 differs only in the patch and is accepted without an
    // error; 1.2.9 differs in the minor number and counts as a mismatch.
    void versionCheck_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<bool>("mismatch");
        QTest::newRow("same") << 1 << 0 << false;
        QTest::newRow("other patch") << 1 << 9 << false;
        QTest::newRow("other minor") << 2 << 9 << true;
    }

    // A mismatch does not refuse the connection: open() returns true and the driver is open, with
    // the error set beside it. A caller that looks only at the result of open() will not notice.
    void versionCheck()
    {
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(bool, mismatch);
        m_service.setServerVersion(1, minor, patch);
        DVNetMWDriver driver;
        QVERIFY(openDriver(driver));
        QVERIFY(driver.isOpen());
        int a = 0, b = 0, c = 0;
        driver.serverVersion(a, b, c);
        QCOMPARE(b, minor);
        QCOMPARE(c, patch);
        QCOMPARE(driver.lastError().isValid(), mismatch);
        if (mismatch) {
            QCOMPARE(driver.lastError().message(), QStringLiteral("Client/Server version mismatch."));
            QCOMPARE(driver.lastError().type(), DVNetError::ConnectionError);
        }
    }

    // A reply with success but no version is read as version 0.0.0, which does not match 1.1, so
    // the driver opens with the mismatch error.
    void openWithoutVersionIsAMismatch()
    {
        m_service.setReply(QStringLiteral("open"), QJsonObject{{"success", true}});
        DVNetMWDriver driver;
        QVERIFY(openDriver(driver));
        int a = -1, b = -1, c = -1;
        driver.serverVersion(a, b, c);
        // Left untouched, the three would add up to -3.
        QCOMPARE(a + b + c, 0);
        QCOMPARE(driver.lastError().message(), QStringLiteral("Client/Server version mismatch."));
    }

    // Opens the same driver twice without closing it in between. The second open is refused, and
    // the driver ends closed instead of falling back to its first connection.
    void handshakeFaultSwitches()
    {
        m_service.setFault(DVNetStandIn::OtherVersion, QStringLiteral("open"));
        DVNetMWDriver driver;
        QVERIFY(openDriver(driver));
        QCOMPARE(driver.lastError().message(), QStringLiteral("Client/Server version mismatch."));
        QCOMPARE(driver.serverVersionString(), QStringLiteral("1.2.9 (dorvane Network stand-in)"));

        m_service.setFault(DVNetStandIn::Refuse, QStringLiteral("open"));
        QVERIFY(!openDriver(driver));
        QVERIFY(!driver.isOpen());
        QCOMPARE(driver.lastError().message(), QStringLiteral("Operation did not accomplish successfully"));
        // The close before the second open signed off on the first connection.
        QCOMPARE(m_service.commands(), (QStringList{"open", "signOff", "open"}));
    }

    // Only the JSON boolean true counts as success. A missing value, the text "true", and a true
    // under another key are all refusals.
    void openRefused_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::newRow("success false") << QJsonObject{{"success", false}};
        QTest::newRow("success missing") << QJsonObject{{"result", true}};
        QTest::newRow("success not a boolean") << QJsonObject{{"success", "true"}};
    }

    void openRefused()
    {
        QFETCH(QJsonObject, reply);
        m_service.setReply(QStringLiteral("open"), reply);
        DVNetMWDriver driver;
        QSignalSpy opened(&driver, &DVNetDriver::connectionStateChanged);
        QVERIFY(!openDriver(driver));
        QVERIFY(!driver.isOpen());
        // The signal is for a change of state; a refused open leaves the driver as closed as it
        // was, so nothing is sent.
        QCOMPARE(opened.count(), 0);
        QCOMPARE(driver.lastError().message(), QStringLiteral("Operation did not accomplish successfully"));
        // The service answered and said no, which makes this a command error; the transport
        // failures below are mostly connection errors.
        QCOMPARE(driver.lastError().type(), DVNetError::CommandError);
        QCOMPARE(driver.lastError().number(), 0);
    }

    void transportFaults_data()
    {
        QTest::addColumn<DVNetStandIn::Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<DVNetError::ErrorType>("type");
        QTest::newRow("HTTP 500") << DVNetStandIn::Http500 << "Communication Error" << DVNetError::ConnectionError;
        // The empty message stands for a text that is not fixed; transportFaults() then asks only
        // that there is one. The reply did arrive, hence the command error.
        QTest::newRow("not JSON") << DVNetStandIn::NotJson << "" << DVNetError::CommandError;
        QTest::newRow("oversized") << DVNetStandIn::OversizedBody << "Communication Error"
                                   << DVNetError::ConnectionError;
        QTest::newRow("held back") << DVNetStandIn::HoldReply << "Communication Error" << DVNetError::ConnectionError;
        QTest::newRow("other certificate") << DVNetStandIn::OtherCertificate << "SSL Error"
                                           << DVNetError::ConnectionError;
    }

    void transportFaults()
    {
        QFETCH(DVNetStandIn::Fault, fault);
        QFETCH(QString, message);
        QFETCH(DVNetError::ErrorType, type);
        // Set without a command name, so the fault already hits the open handshake.
        m_service.setFault(fault);
        // 262144 bytes against the driver's limit of 65536 set below, so only the "oversized" row
        // goes over it.
        m_service.setOversizedBodySize(256 * 1024);
        DVNetMWDriver driver;
        // Only the held reply is meant to run into the time-out.
        driver.setTimeout(fault == DVNetStandIn::HoldReply ? 300 : testTimeout);
        driver.setMaximumReplySize(64 * 1024);
        QVERIFY(!driver.open(DVNetClient::serviceHost(), -1, QString()));
        QVERIFY(!driver.isOpen());
        const DVNetError error = driver.lastError();
        if (message.isEmpty())
            QVERIFY(!error.message().isEmpty());
        else
            QCOMPARE(error.message(), message);
        QCOMPARE(error.type(), type);
        QCOMPARE(error.number(), 0);
        if (fault == DVNetStandIn::Http500)
            QVERIFY(!error.detail().isEmpty());
        // Lets the request of the "held back" row go; cleanup() does not do this here.
        m_service.releaseHeld();
    }

    // The certificate is checked again on a new connection, not just at open(), and before the
    // request is written, so the password does not leave the driver.
    void pinRefusalSendsNothing()
    {
        DVNetMWDriver driver;
        QVERIFY(openDriver(driver));
        m_service.clearLog();
        m_service.setFault(DVNetStandIn::OtherCertificate);
        // The count must rise while the log stays empty: that proves a connection was tried and
        // then dropped before a request, not that the driver never tried.
        const int connections = m_service.connectionCount();
        QVERIFY(!driver.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        QCOMPARE(driver.lastError().message(), QStringLiteral("SSL Error"));
        QVERIFY(m_service.connectionCount() > connections);
        QVERIFY(m_service.received().isEmpty());
        QVERIFY(!driver.isAuthenticated());
    }

    void unpinnedDriverRefusesTheService()
    {
        DVNetMWDriver driver;
        // This replaces the built-in pin, so the service's real certificate is now the wrong one.
        // It has to be set before open() makes the connection.
        driver.setPinnedDigests({QByteArray::fromHex(m_service.otherDigestHex().toLatin1())});
        QVERIFY(!openDriver(driver));
        QCOMPARE(driver.lastError().message(), QStringLiteral("SSL Error"));
        QVERIFY(m_service.received().isEmpty());
    }

    void unreachableHostIsAnSslError()
    {
        // Starting and stopping a service yields a port on which nothing listens any more.
        DVNetStandIn closed;
        QVERIFY(closed.start());
        const QString host = closed.hostWithPort();
        closed.stop();
        DVNetMWDriver driver;
        driver.setTimeout(testTimeout);
        QVERIFY(!driver.open(host, -1, QString()));
        QCOMPARE(driver.lastError().message(), QStringLiteral("SSL Error"));
    }

    void plainTextServerIsAnSslError()
    {
        QTcpServer plain;
        // Without a port number, listen() takes any free one; serverPort() tells which.
        QVERIFY(plain.listen(QHostAddress::LocalHost));
        connect(&plain, &QTcpServer::newConnection, &plain, [&plain] {
            // One newConnection signal may stand for several waiting connections, so the loop
            // takes them all.
            while (QTcpSocket *socket = plain.nextPendingConnection()) {
                // Plain HTTP arrives where the driver expects a TLS handshake, so even a
                // well-formed 200 reply must not be accepted.
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
                socket->disconnectFromHost();
            }
        });
        DVNetMWDriver driver;
        driver.setTimeout(testTimeout);
        QVERIFY(!driver.open(QStringLiteral("127.0.0.1"), plain.serverPort(), QString()));
        QCOMPARE(driver.lastError().message(), QStringLiteral("SSL Error"));
        QCOMPARE(driver.lastError().type(), DVNetError::ConnectionError);
    }

    void closeResets()
    {
        DVNetMWDriver driver;
        QVERIFY(openDriver(driver));
        // Created after the open, so it counts only what close() announces.
        QSignalSpy state(&driver, &DVNetDriver::connectionStateChanged);
        m_service.clearLog();
        driver.close();
        QCOMPARE(m_service.commands(), QStringList{QStringLiteral("signOff")});
        QVERIFY(!driver.isOpen());
        QCOMPARE(state.count(), 1);
        QCOMPARE(driver.serverDescriptor(), QStringLiteral("Not connected."));
        QCOMPARE(driver.serverMessage(), QStringLiteral("Not connected."));
        // The version text has a capital C and no full stop, unlike the two texts above; all three
        // are compared exactly.
        QCOMPARE(driver.serverVersionString(), QStringLiteral("Not Connected"));
        QVERIFY(driver.baseUrl().isEmpty());
        int a = -1, b = -1, c = -1;
        driver.serverVersion(a, b, c);
        QCOMPARE(a + b + c, 0);
        // Closing a closed driver still announces the state.
        driver.close();
        QCOMPARE(state.count(), 2);
        // Still one signOff: the second close had no connection to sign off from.
        QCOMPARE(m_service.commands().size(), 1);
    }

    void commandsWhileClosedSendNothing()
    {
        DVNetMWDriver driver;
        QVERIFY(!driver.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        // A command on a closed driver has its own number, 99001; the refused and failed opens
        // above leave the number at 0.
        QCOMPARE(driver.lastError().number(), 99001);
        QCOMPARE(driver.lastError().message(), QStringLiteral("Not Connected"));
        QCOMPARE(driver.lastError().type(), DVNetError::CommandError);
        QVERIFY(m_service.received().isEmpty());
    }

    void specialCharactersArriveUnchanged()
    {
        DVNetMWDriver driver;
        QVERIFY(openDriver(driver));
        // These characters mean something in a form body: unescaped, & would end the jsonData
        // field, + would turn into a blank and %41 into A. The last two test characters outside
        // ASCII.
        const QString password = QStringLiteral("a&b+c%41 d=e;f#g\u00e4\u4e2d");
        m_service.addAccount(QStringLiteral("special"), password);
        QVERIFY(driver.authenticate(QStringLiteral("special"), password));
        QCOMPARE(lastRequest(m_service).value("password").toString(), password);
    }

    void cookieCarriesTheSession()
    {
        DVNetMWDriver driver;
        QVERIFY(openDriver(driver));
        QVERIFY(driver.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        QString status, role;
        QVERIFY(driver.getUserInformation(QStringLiteral("pilot"), status, role));
        QVERIFY(m_service.received().last().cookie.contains("DVNSESSION="));
        // The first logged request is the handshake, sent before the log-on gave the driver a
        // session.
        QVERIFY(!m_service.received().first().cookie.contains("DVNSESSION="));

        // A new open starts without the cookie.
        QVERIFY(openDriver(driver));
        QVERIFY(!driver.getUserInformation(QStringLiteral("pilot"), status, role));
        QVERIFY(!m_service.received().last().cookie.contains("DVNSESSION="));
    }

    void destroyedWhileWaiting()
    {
        // On the heap, because the timer below deletes it while authenticate() is still running.
        auto *driver = new DVNetMWDriver;
        QVERIFY(openDriver(*driver));
        m_service.setFault(DVNetStandIn::HoldReply);
        QPointer<DVNetMWDriver> guard(driver);
        QTimer::singleShot(50, driver, [driver] { delete driver; });
        // The timer fires inside this call's wait. The call must still return, with false, and
        // must not touch its members after the delete.
        QVERIFY(!driver->authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        QVERIFY(guard.isNull());
        m_service.releaseHeld();
    }

    void closedWhileWaiting()
    {
        DVNetMWDriver driver;
        QVERIFY(openDriver(driver));
        // Only getDataList is held, so what close() sends in the meantime is answered as usual.
        m_service.setFault(DVNetStandIn::HoldReply, QStringLiteral("getDataList"));
        QTimer::singleShot(50, &driver, [&driver] { driver.close(); });
        // Closing ends the wait at once: the list comes back empty and the broken exchange is
        // reported as a communication error.
        QVERIFY(driver.getDataList(dvn::CommonData, dvn::TarvoDevice, QString(), dvn::Firmware, false).isEmpty());
        QCOMPARE(driver.lastError().message(), QStringLiteral("Communication Error"));
        QVERIFY(!driver.isOpen());
        m_service.releaseHeld();
    }

    void nestedCommandInsideTheLoop()
    {
        DVNetMWDriver driver;
        QVERIFY(openDriver(driver));
        QVERIFY(driver.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        // Limited to getDataList; a fault on all commands would hold the inner call too, and
        // releaseHeld() after it would come too late.
        m_service.setFault(DVNetStandIn::HoldReply, QStringLiteral("getDataList"));
        bool inner = false;
        // Runs inside the wait of the outer getDataList(), so the references to locals are still
        // valid. The inner call must get its own reply, and the outer one is let go only after
        // that.
        QTimer::singleShot(50, &driver, [&] {
            QString status, role;
            inner = driver.getUserInformation(QStringLiteral("pilot"), status, role);
            m_service.releaseHeld();
        });
        driver.getDataList(dvn::CommonData, dvn::TarvoDevice, QString(), dvn::Firmware, false);
        QVERIFY(inner);
        // Neither call may leave an error behind for the other.
        QVERIFY(!driver.lastError().isValid());
    }
};


// The class with Q_OBJECT is declared in this .cpp file, so its generated meta-object code is
// included below the main function.
VELKOR_TEST_CORE_MAIN(TestDVNetMWDriver)
#include "tst_dvnetmwdriver.moc"
