#pragma once

// A local stand-in of the online service for tests: an HTTPS server on
// 127.0.0.1, on a free port, with certificates made for the run.
//
// It speaks what the middleware driver expects: one endpoint, a POST to
// "/1.1/" with the form field "jsonData" holding one JSON command; the
// "open" handshake with its version; a session cookie set on "authenticate"
// and required by the commands that need a signed-on user; and every account,
// device and content command with the reply keys the client reads.
// Connections are kept alive like the real service's; switching the
// certificate closes the idle ones, so the next exchange makes a new TLS
// handshake.
//
// Use:
//
//     DVNetStandIn service;
//     QVERIFY2(service.start(), qPrintable(service.errorString()));
//     service.trustCertificates();          // peer verification stays on
//     service.configureClientSettings();    // host and pin for new drivers
//     service.addAccount("pilot", "secret");
//
//     DVNetClient client = DVNetClient::addClient("DVNMWDriver", "test");
//     client.setHostName(DVNetClient::serviceHost());
//     QVERIFY(client.open());
//     QVERIFY(client.authenticate("pilot", "secret"));
//     QCOMPARE(service.commands(), (QStringList{"open", "authenticate"}));
//
// Replies can be scripted per command (setReply, setRawReply), and faults
// switched on for every command or for one (setFault): another certificate,
// HTTP 500, a body that is not JSON, "success"/"result" false, another
// version, a reply held back until releaseHeld(), an oversized body.
// received() logs every request that arrived in full, so tests can assert
// what was sent and what was not.
//
// Certificates are made once per process with the openssl command-line tool
// in a temporary folder; start() fails with errorString() set when that is
// not possible.

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>

class QSslSocket;
class QTcpServer;

class DVNetStandIn : public QObject
{
    Q_OBJECT
public:
    enum Fault {
        NoFault,
        OtherCertificate,  // the handshake presents a second certificate, not the pinned one
        Http500,           // "500 Internal Server Error"
        NotJson,           // a 200 reply whose body is HTML
        Refuse,            // "success" false for "open", "result" false for every other command
        OtherVersion,      // "open" reports version 1.2.9
        HoldReply,         // no answer until releaseHeld() or stop()
        OversizedBody      // a 200 reply of oversizedBodySize() bytes
    };
    Q_ENUM(Fault)

    // One request that arrived in full.
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QByteArray userAgent;
        QByteArray contentType;
        QByteArray cookie;      // the Cookie header as sent
        QByteArray body;        // the raw form body
        QByteArray jsonData;    // the decoded "jsonData" field
        QJsonObject json;       // jsonData parsed; empty when it is no object
        QString command;        // json's "command"
    };

    explicit DVNetStandIn(QObject *parent = nullptr);
    ~DVNetStandIn() override;

    bool start();
    void stop();
    bool isListening() const;
    QString errorString() const;

    quint16 port() const;
    // "127.0.0.1:<port>", as the service host for DVNetClient.
    QString hostWithPort() const;
    QSslCertificate certificate() const;
    QSslCertificate otherCertificate() const;
    // SHA-256 of the main certificate, as lower-case hex.
    QString digestHex() const;
    QString otherDigestHex() const;

    // Adds both certificates to the CA certificates of the default TLS
    // configuration, so the client's peer verification accepts them and
    // only its pin tells them apart.
    void trustCertificates() const;
    // Writes "dvNetClient/serviceHost" and "dvNetClient/certificateDigest"
    // into the (test's isolated) settings store.
    void configureClientSettings() const;

    // Faults: command empty applies to every command.
    void setFault(Fault fault, const QString &command = QString());
    void clearFaults();
    void setOversizedBodySize(qint64 bytes);
    qint64 oversizedBodySize() const;
    // Answers every held request (with what it would have got) and stops
    // holding.
    void releaseHeld();
    int heldCount() const;

    // Scripted replies replace the built-in answer of a command; the cookie
    // is still set on "authenticate" when the scripted reply says "result"
    // true.
    void setReply(const QString &command, const QJsonObject &reply);
    void setRawReply(const QString &command, const QByteArray &body,
                     const QByteArray &contentType = QByteArrayLiteral("application/octet-stream"));
    void clearReplies();

    void setServerVersion(int major, int minor, int patch);

    // Service data the built-in answers work from.
    void addAccount(const QString &login, const QString &password, const QJsonObject &user = QJsonObject());
    QString accountPassword(const QString &login) const;
    bool hasAccount(const QString &login) const;
    void setDeviceTypes(const QJsonArray &types);
    // A device known by its UID; "owner" is the login it belongs to.
    void addDevice(const QString &uid, const QJsonObject &device);
    // Entries of "dataList"; getData answers the payload registered for the
    // entry's "id".
    void setDataList(const QJsonArray &list);
    void setPayload(int dataId, const QByteArray &payload);

    QList<Request> received() const;
    QStringList commands() const;
    void clearLog();
    // TLS connections accepted (handshake begun), also those that never
    // carried a request.
    int connectionCount() const;
    // Closes the kept-alive connections that wait for no reply, so the next
    // request makes a new handshake (done by itself when the certificate
    // changes).
    void closeIdleConnections();

signals:
    void requestReceived(const QString &command);

private:
    struct Connection;
    struct Reply
    {
        int status = 200;
        QByteArray reason = QByteArrayLiteral("OK");
        QByteArray contentType = QByteArrayLiteral("application/json");
        QByteArray body;
        QByteArray setCookie;
        bool close = false;
    };

    void onIncomingConnection(qintptr descriptor);
    void onReadyRead(QSslSocket *socket);
    // Handles one complete request from the socket's buffer; false when
    // there is none or the connection waits for a held reply.
    bool processRequest(QSslSocket *socket);
    bool isHeld(QSslSocket *socket) const;
    Reply answer(const Request &request);
    Reply builtInAnswer(const Request &request, bool *signedOn);
    Fault faultFor(const QString &command) const;
    void send(QSslSocket *socket, const Reply &reply);
    static Reply jsonReply(const QJsonObject &object);
    static Reply plainReply(int status, const QByteArray &reason, const QByteArray &contentType,
                            const QByteArray &body);

    QTcpServer *m_server = nullptr;
    QString m_error;
    QHash<QSslSocket *, QByteArray> m_buffers;
    QList<QPair<QSslSocket *, Reply>> m_held;
    QHash<QString, Fault> m_faults;
    qint64 m_oversizedBodySize = 2 * 1024 * 1024;
    QHash<QString, QPair<QByteArray, QByteArray>> m_replies;  // command -> body, content type
    int m_major = 1;
    int m_minor = 1;
    int m_patch = 0;
    QHash<QString, QString> m_passwords;
    QHash<QString, QJsonObject> m_users;
    QJsonArray m_deviceTypes;
    QHash<QString, QJsonObject> m_devices;
    QJsonArray m_dataList;
    QHash<int, QByteArray> m_payloads;
    QSet<QString> m_activeUsers;
    QSet<QString> m_betaTesters;
    QHash<QByteArray, QString> m_sessions;  // cookie value -> login
    QList<Request> m_log;
    int m_connections = 0;
    int m_nextEntryId = 1;
};
