/*
 * Tests the update check against a small HTTPS server running in the same process. Setup starts
 * the server, adds its certificate to the process-wide TLS defaults and points the updater's
 * static host at it, so this must succeed before any request is made. Each network test then
 * chooses what the server answers, runs a blocking or asynchronous check, and compares the result
 * with the requests and closed connections the server counted. Server and updater share one
 * thread, so answers flow only while the event loop runs.
 */
#include <TQCom/updater.h>

#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>

#include <velkortest.h>

namespace {

// A one-page HTTPS server on 127.0.0.1 with a certificate made for the run.
class UpdateService : public QTcpServer
{
public:
    QByteArray status = "200 OK";
    QByteArray body;
    // When set, a request is still recorded but gets no answer and its connection stays open,
    // which lets tests study time-outs and aborts.
    bool silent = false;
    QList<QByteArray> requestLines;
    // Connections the client has let go (or that were answered and closed).
    int closedConnections = 0;

    // Needs the openssl tool on the path. Gives false if the tool fails or takes over 30 seconds,
    // if a file can't be read or parsed, or if listening fails. The certificate names the IP
    // address as a subject alternative name because clients connect by address, and the key is
    // left unencrypted so it loads without a passphrase.
    bool start(const QString &dir)
    {
        const QString key = dir + QStringLiteral("/key.pem");
        const QString cert = dir + QStringLiteral("/cert.pem");
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days", "2",
                       "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            return false;
        QFile keyFile(key), certFile(cert);
        if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly))
            return false;
        m_key = QSslKey(keyFile.readAll(), QSsl::Rsa);
        m_certificate = QSslCertificate(certFile.readAll());
        // No port is given, so the system picks a free one; serverPort() is meaningful only after
        // this succeeds.
        return !m_key.isNull() && !m_certificate.isNull() && listen(QHostAddress::LocalHost);
    }

    QSslCertificate certificate() const { return m_certificate; }

protected:
    // Replaces the base class handling, which would create a plain TCP socket, with one that
    // speaks TLS. The certificate and key must be in place before startServerEncryption() begins
    // the handshake.
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
            // A request may arrive in several pieces, so bytes are gathered until the blank line
            // that ends the headers. The buffer belongs to the server, not the connection, so
            // requests have to come one after another.
            m_buffer += socket->readAll();
            if (!m_buffer.contains("\r\n\r\n"))
                return;
            // Recorded before the silent check below, so a test can wait for the request to arrive
            // even when no answer will follow.
            requestLines << m_buffer.left(m_buffer.indexOf("\r\n"));
            m_buffer.clear();
            if (silent)
                return;
            socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            // Closes only after the pending reply has been written out.
            socket->disconnectFromHost();
        });
        connect(socket, &QSslSocket::disconnected, this, [this] { ++closedConnections; });
        // Deletion is deferred because the socket is still emitting its own signal at this point.
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }

private:
    QSslKey m_key;
    QSslCertificate m_certificate;
    QByteArray m_buffer;
};

} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests; if a check here fails, QTest skips the test functions.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_service.start(m_dir.path()));
        // Trust the stand-in's certificate the way a system CA would be trusted.
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.addCaCertificate(m_service.certificate());
        QSslConfiguration::setDefaultConfiguration(config);
        Updater::setUpdateHost(QStringLiteral("127.0.0.1:%1").arg(m_service.serverPort()));
    }

    // Runs before every test function and data row. The body is not reset, so each test that
    // expects an answer sets its own.
    void init()
    {
        m_service.status = "200 OK";
        m_service.silent = false;
        m_service.requestLines.clear();
        m_service.closedConnections = 0;
    }

    // Every row is compared with an installed 15.8.4. The malformed rows must count as "nothing
    // newer" and not as an error.
    void versions_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("newer");
        // Takes the numbers as text so that rows can insert tokens which aren't plain integers,
        // such as a quoted string or a fraction.
        const auto offer = [](const char *major, const char *minor, const char *patch) {
            return QByteArray("{\"version2\":{\"major\":") + major + ",\"minor\":" + minor + ",\"patch\":" + patch + "}}";
        };
        QTest::newRow("15.9.0") << offer("15", "9", "0") << true;
        QTest::newRow("15.8.4") << offer("15", "8", "4") << false;
        QTest::newRow("15.8.5") << offer("15", "8", "5") << true;
        QTest::newRow("16.0.0") << offer("16", "0", "0") << true;
        QTest::newRow("14.99.99") << offer("14", "99", "99") << false;
        QTest::newRow("15.7.99") << offer("15", "7", "99") << false;
        QTest::newRow("major as text") << offer("\"16\"", "9", "9") << false;
        // Read as 0 the offer becomes 0.9.9, which is older; cutting 16.5 down to 16 would wrongly
        // make it newer.
        QTest::newRow("fraction reads as 0") << offer("16.5", "9", "9") << false;
        // This is 2^32 + 16, so keeping just the low 32 bits would yield 16 and pass for an
        // update.
        QTest::newRow("beyond 32 bits reads as 0") << offer("4294967312", "9", "9") << false;
        QTest::newRow("version only") << QByteArray("{\"version\":{\"major\":99}}") << false;
        QTest::newRow("version2 not an object") << QByteArray("{\"version2\":16}") << false;
        QTest::newRow("array") << QByteArray("[{\"version2\":{\"major\":99}}]") << false;
        QTest::newRow("not JSON") << QByteArray("<html>16.0.0</html>") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void versions()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, newer);
        QCOMPARE(Updater::offersNewer(body, 15, 8, 4), newer);
    }

    void asksTheServiceOverTls()
    {
        m_service.body = "{\"version2\":{\"major\":15,\"minor\":9,\"patch\":0}}";
        Updater updater;
        QVERIFY(updater.checkForUpdate(15, 8, 4, QStringLiteral("VelkorM_WIN")));
        QCOMPARE(m_service.requestLines.size(), 1);
        QCOMPARE(m_service.requestLines.first(), QByteArray("GET /velkor.php?target=VelkorM_WIN HTTP/1.1"));
        // The service still offers 15.9.0, and an equal version is not newer.
        QVERIFY(!updater.checkForUpdate(15, 9, 0, QStringLiteral("VelkorM_WIN")));
    }

    // The ampersand and equals sign must be escaped, or "x=1" would become a second query
    // parameter. A null target still sends the parameter, with an empty value.
    void targetIsAlwaysSentAndEncoded()
    {
        m_service.body = "{}";
        Updater updater;
        QVERIFY(!updater.checkForUpdate(1, 0, 0, QStringLiteral("Tarvo FBL&x=1")));
        QVERIFY(!updater.checkForUpdate(1, 0, 0, QString()));
        QCOMPARE(m_service.requestLines.size(), 2);
        QCOMPARE(m_service.requestLines.at(0), QByteArray("GET /velkor.php?target=Tarvo%20FBL%26x%3D1 HTTP/1.1"));
        QCOMPARE(m_service.requestLines.at(1), QByteArray("GET /velkor.php?target= HTTP/1.1"));
    }

    void failuresAnswerFalse_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("body");
        // Version 99.0.0 would be accepted in a good reply, so a false result has to come from the
        // failure itself.
        const QByteArray offer = "{\"version2\":{\"major\":99,\"minor\":0,\"patch\":0}}";
        QTest::newRow("404") << QByteArray("404 Not Found") << offer;
        QTest::newRow("500") << QByteArray("500 Internal Server Error") << offer;
        // The padding takes the body past the limit by the length of the offer. Trailing spaces
        // leave the JSON valid, so size is the sole reason to refuse it.
        QTest::newRow("oversized body") << QByteArray("200 OK") << offer + QByteArray(Updater::MaxReplySize, ' ');
    }

    void failuresAnswerFalse()
    {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, body);
        m_service.status = status;
        m_service.body = body;
        Updater updater;
        // Must be registered before the call; the test also fails if the warning never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Update check failed: ")));
        QVERIFY(!updater.checkForUpdate(15, 8, 4, QStringLiteral("VelkorM_WIN")));
    }

    void asyncTimesOut()
    {
        m_service.silent = true;
        Updater updater;
        QSignalSpy spy(&updater, &Updater::updateChecked);
        QElapsedTimer timer;
        timer.start();
        QTest::ignoreMessage(QtWarningMsg, "Update check failed: no answer in time");
        updater.checkForUpdateAsync(15, 8, 4, QStringLiteral("VelkorM_WIN"), 300);
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toBool(), false);
        // Shows that the 300 ms passed in took effect, well before the 5 second limit of the wait
        // above.
        QVERIFY(timer.elapsed() < 3000);
        // The time-out let the request go: the service sees its connection
        // closed, so no late answer can arrive on it.
        QTRY_COMPARE_WITH_TIMEOUT(m_service.closedConnections, 1, 5000);
        QCOMPARE(m_service.requestLines.size(), 1);
        // A second check on the same updater, answered, is the barrier: had
        // the first one reported again, it would stand before this answer.
        m_service.silent = false;
        m_service.body = "{\"version2\":{\"major\":99,\"minor\":0,\"patch\":0}}";
        updater.checkForUpdateAsync(15, 8, 4, QStringLiteral("VelkorM_WIN"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 10000);
        QCOMPARE(spy.at(0).first().toBool(), false); // exactly once for the first check
        QCOMPARE(spy.at(1).first().toBool(), true);
        QCOMPARE(m_service.requestLines.size(), 2);
    }

    void untrustedCertificateAnswersFalse()
    {
        m_service.body = "{\"version2\":{\"major\":99,\"minor\":0,\"patch\":0}}";
        const QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
        QSslConfiguration plain = trusted;
        plain.setCaCertificates({});
        QSslConfiguration::setDefaultConfiguration(plain);
        Updater updater;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Update check failed: ")));
        // Kept in a variable so that the trusted configuration is restored before QVERIFY can
        // leave the function; later tests depend on it.
        const bool newer = updater.checkForUpdate(15, 8, 4, QStringLiteral("VelkorM_WIN"));
        QSslConfiguration::setDefaultConfiguration(trusted);
        QVERIFY(!newer);
    }

    void noHostMeansNoCheck()
    {
        const QString host = Updater::updateHost();
        Updater::setUpdateHost(QString());
        Updater updater;
        QSignalSpy spy(&updater, &Updater::updateChecked);
        updater.checkForUpdateAsync(1, 0, 0, QStringLiteral("VelkorM_WIN"));
        // wait() counts only signals emitted after it starts, so this passes only if the answer
        // comes from the event loop and not from inside the call.
        QVERIFY(spy.wait(1000));
        QCOMPARE(spy.first().first().toBool(), false);
        Updater::setUpdateHost(QStringLiteral("bad host/with/path"));
        QTest::ignoreMessage(QtWarningMsg, "Update check skipped: the update host is not a valid host name");
        QVERIFY(!updater.checkForUpdate(1, 0, 0, QStringLiteral("VelkorM_WIN")));
        // The host is static, so the server's address has to be put back for the tests that
        // follow.
        Updater::setUpdateHost(host);
        QVERIFY(m_service.requestLines.isEmpty());
    }

    void destroyedWhileWaiting()
    {
        m_service.silent = true;
        // Created on the heap so the test can destroy it in the middle of a request.
        auto *updater = new Updater;
        QSignalSpy spy(updater, &Updater::updateChecked);
        updater->checkForUpdateAsync(15, 8, 4, QStringLiteral("VelkorM_WIN"), 5000);
        // Waiting for the answer: the service holds the request.
        QTRY_COMPARE_WITH_TIMEOUT(m_service.requestLines.size(), 1, 10000);
        // The connection is still open here, so the close counted later is due to the delete.
        QCOMPARE(m_service.closedConnections, 0);
        QVERIFY(spy.isEmpty());

        delete updater;
        // Deleting it aborts the request at once (long before its 5 s
        // time-out): the service sees the connection closed.
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(m_service.closedConnections, 1, 4000);
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        // Nothing was reported, not even the abort.
        QCOMPARE(spy.count(), 0);
        // Another check on another updater still works, and it is the barrier
        // for anything the first one could still have posted.
        m_service.body = "{\"version2\":{\"major\":99,\"minor\":0,\"patch\":0}}";
        m_service.silent = false;
        Updater next;
        QVERIFY(next.checkForUpdate(15, 8, 4, QStringLiteral("VelkorM_WIN")));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(m_service.requestLines.size(), 2);
    }

private:
    // Holds the generated key and certificate files and removes them when the test object goes
    // away.
    QTemporaryDir m_dir;
    UpdateService m_service;
};

VELKOR_TEST_CORE_MAIN(TestUpdater)
#include "tst_updater.moc"
