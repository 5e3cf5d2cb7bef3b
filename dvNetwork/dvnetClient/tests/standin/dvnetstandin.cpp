/*
 * Plays the online service for the client's tests: an HTTPS server on the loopback address that
 * keeps accounts, sessions, devices and content in memory. An accepted connection becomes a TLS
 * socket whose bytes gather in m_buffers; processRequest() cuts complete requests from them, logs
 * each one and has answer() choose between a fault, a scripted reply and the built-in answer,
 * which send() writes or m_held keeps back. Faults are looked up by command, and the entry under
 * the empty command covers commands without their own. All of this runs from socket signals, so
 * the event loop of the owning thread must be turning.
 */
#include "dvnetstandin.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>

#include <functional>

namespace {

// Checked only while the blank line that ends the header has not arrived yet.
constexpr int maximumHeaderSize = 64 * 1024;
// Compared with the announced Content-Length before the body is awaited; it also keeps the later
// conversions of that length to int in range.
constexpr int maximumBodySize = 4 * 1024 * 1024;
const QByteArray sessionCookieName = QByteArrayLiteral("DVNSESSION");

// Both halves come from the same openssl run, so the key fits the certificate.
struct Identity
{
    QSslCertificate certificate;
    QSslKey key;
};

// ok is true only when both identities were made; otherwise error holds the reason. The server
// shows main, or other while the default fault is OtherCertificate.
struct Certificates
{
    bool ok = false;
    QString error;
    Identity main;
    Identity other;
};

bool makeIdentity(const QString &dir, const QString &name, Identity *identity, QString *error)
{
    const QString keyPath = dir + QLatin1Char('/') + name + QLatin1String(".key");
    const QString certPath = dir + QLatin1Char('/') + name + QLatin1String(".crt");
    QProcess openssl;
    // openssl reports problems on standard error; merging the channels puts that text into the
    // message below.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath, QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1/O=") + name,
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
    // The wait also fails when the program cannot be started; there is no output then, and
    // errorString() tells the cause.
    if (!openssl.waitForFinished(20000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        *error = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAll())
            + openssl.errorString();
        return false;
    }
    QFile keyFile(keyPath);
    QFile certFile(certPath);
    if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the generated certificate");
        return false;
    }
    // The algorithm named here has to match the "ec" key type requested above, or the key loads as
    // null.
    identity->key = QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
    identity->certificate = QSslCertificate(certFile.readAll(), QSsl::Pem);
    if (identity->key.isNull() || identity->certificate.isNull()) {
        *error = QStringLiteral("the generated certificate or key does not load");
        return false;
    }
    return true;
}

// Made once per process: key generation is the slow part of a test run.
const Certificates &certificates()
{
    // A failure is kept as well: without openssl, each later start() in this process reports the
    // same error instead of trying again. The temporary folder vanishes when the lambda returns,
    // by which time both identities are in memory.
    static const Certificates certs = [] {
        Certificates c;
        QTemporaryDir dir;
        if (!dir.isValid()) {
            c.error = QStringLiteral("no temporary folder for the certificates");
            return c;
        }
        // The second identity is not attempted after a failure of the first, so the error text
        // belongs to the step that failed.
        c.ok = makeIdentity(dir.path(), QStringLiteral("standin"), &c.main, &c.error)
            && makeIdentity(dir.path(), QStringLiteral("impostor"), &c.other, &c.error);
        return c;
    }();
    return certs;
}

// Value of the first field of that name in a URL-encoded form: "a=1&jsonData=%7B%7D" gives "{}"
// for jsonData. A missing field and an empty one both give an empty array.
QByteArray formValue(const QByteArray &body, const QByteArray &name)
{
    const QList<QByteArray> fields = body.split('&');
    for (const QByteArray &field : fields) {
        const int eq = field.indexOf('=');
        const QByteArray key = eq < 0 ? field : field.left(eq);
        if (key != name)
            continue;
        QByteArray value = eq < 0 ? QByteArray() : field.mid(eq + 1);
        // Has to come before the percent decoding: a real plus sign arrives as "%2B" and would
        // otherwise turn into a space too.
        value.replace('+', ' ');
        return QByteArray::fromPercentEncoding(value);
    }
    return QByteArray();
}

// Takes "ff" from "a=1; DVNSESSION=ff". Comparing with the '=' included keeps a longer cookie name
// that merely begins the same from matching.
QByteArray cookieValue(const QByteArray &header, const QByteArray &name)
{
    const QList<QByteArray> parts = header.split(';');
    for (const QByteArray &part : parts) {
        const QByteArray trimmed = part.trimmed();
        if (trimmed.startsWith(name + '='))
            return trimmed.mid(name.size() + 1);
    }
    return QByteArray();
}

// The reply of commands that answer with plain success or failure.
QJsonObject result(bool ok)
{
    return QJsonObject{{QStringLiteral("result"), ok}};
}

// The reply of the account commands that answer with a number: 0 is success, other values name the
// reason for the failure.
QJsonObject code(int value)
{
    return QJsonObject{{QStringLiteral("result"), value}};
}

// Hands each accepted descriptor to the stand-in, which wraps it in a TLS
// socket before anything is read.
class StandInServer : public QTcpServer
{
public:
    StandInServer(QObject *parent, std::function<void(qintptr)> handler)
        : QTcpServer(parent)
        , m_handler(std::move(handler))
    {
    }

protected:
    // The base implementation is not called, so QTcpServer neither creates a socket of its own nor
    // queues a pending connection; the handler takes over the descriptor.
    void incomingConnection(qintptr descriptor) override { m_handler(descriptor); }

private:
    std::function<void(qintptr)> m_handler;
};

} // namespace

DVNetStandIn::DVNetStandIn(QObject *parent)
    : QObject(parent)
{
    // Sent along with the built-in answer to a successful "authenticate" until setDeviceTypes()
    // replaces the list.
    m_deviceTypes = QJsonArray{
        QJsonObject{{"id", 4}, {"name", "Tarvo"}, {"uidDescriptor", "TQ-UID96"}, {"created", "2019-03-01 10:00:00"}},
        QJsonObject{{"id", 7}, {"name", "Fennic"}, {"uidDescriptor", "FN-UID96"}, {"created", "2021-06-15 08:30:00"}}};
}

// The sockets are children of this object; stopping here closes them while the members their
// handlers use still exist.
DVNetStandIn::~DVNetStandIn()
{
    stop();
}

// A running server is stopped first, so calling this again restarts it. Port 0 lets the system
// pick a free port, hence port() and hostWithPort() are to be read after each start. On failure
// errorString() has the reason and no server remains.
bool DVNetStandIn::start()
{
    stop();
    const Certificates &certs = certificates();
    if (!certs.ok) {
        m_error = certs.error;
        return false;
    }
    m_server = new StandInServer(this, [this](qintptr descriptor) { onIncomingConnection(descriptor); });
    if (!m_server->listen(QHostAddress::LocalHost, 0)) {
        m_error = m_server->errorString();
        delete m_server;
        m_server = nullptr;
        return false;
    }
    return true;
}

void DVNetStandIn::stop()
{
    m_held.clear();
    const QList<QSslSocket *> sockets = m_buffers.keys();
    m_buffers.clear();
    for (QSslSocket *socket : sockets) {
        // abort() emits disconnected(), whose handler would schedule a second deletion of the
        // socket that is deleted right here.
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    delete m_server;
    m_server = nullptr;
}

bool DVNetStandIn::isListening() const
{
    return m_server && m_server->isListening();
}

QString DVNetStandIn::errorString() const
{
    return m_error;
}

quint16 DVNetStandIn::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

QString DVNetStandIn::hostWithPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

// Works before start() too: the first use makes the certificates. It is null when that failed.
QSslCertificate DVNetStandIn::certificate() const
{
    return certificates().main.certificate;
}

QSslCertificate DVNetStandIn::otherCertificate() const
{
    return certificates().other.certificate;
}

// SHA-256 of the certificate as 64 lower-case hex digits, the form stored in the client's
// settings.
QString DVNetStandIn::digestHex() const
{
    return QString::fromLatin1(certificate().digest(QCryptographicHash::Sha256).toHex());
}

QString DVNetStandIn::otherDigestHex() const
{
    return QString::fromLatin1(otherCertificate().digest(QCryptographicHash::Sha256).toHex());
}

// Adds both self-signed certificates to the process-wide default configuration, so it counts for
// TLS sockets created afterwards. As the second one is trusted as well, the certificate shown
// under OtherCertificate passes the chain check and differs by its digest. Repeated calls add
// nothing twice.
void DVNetStandIn::trustCertificates() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> cas = configuration.caCertificates();
    for (const QSslCertificate &cert : {certificate(), otherCertificate()}) {
        if (!cas.contains(cert))
            cas << cert;
    }
    configuration.setCaCertificates(cas);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

// Call this after start(), and again after a restart: before that the port reads as 0, and a new
// start usually brings another one. The application and organization names decide where QSettings
// writes, so they must be set already.
void DVNetStandIn::configureClientSettings() const
{
    QSettings settings;
    settings.setValue(QStringLiteral("dvNetClient/serviceHost"), hostWithPort());
    settings.setValue(QStringLiteral("dvNetClient/certificateDigest"), digestHex());
    settings.sync();
}

// An empty command sets the fault for commands without an entry of their own. NoFault only removes
// the entry, so a named command then falls back to that default rather than being exempt from it.
void DVNetStandIn::setFault(Fault fault, const QString &command)
{
    // Only the default entry matters for the certificate, since it is chosen at the handshake,
    // before a command is known. The state before and after the change is compared, so connections
    // are closed only when the certificate really switches.
    const bool otherCertificate = faultFor(QString()) == OtherCertificate;
    if (fault == NoFault)
        m_faults.remove(command);
    else
        m_faults.insert(command, fault);
    // Connections kept open carry the certificate of their handshake.
    if (otherCertificate != (faultFor(QString()) == OtherCertificate))
        closeIdleConnections();
}

// Replies already held stay held until releaseHeld().
void DVNetStandIn::clearFaults()
{
    const bool otherCertificate = faultFor(QString()) == OtherCertificate;
    m_faults.clear();
    if (otherCertificate)
        closeIdleConnections();
}

void DVNetStandIn::setOversizedBodySize(qint64 bytes)
{
    m_oversizedBodySize = bytes;
}

qint64 DVNetStandIn::oversizedBodySize() const
{
    return m_oversizedBodySize;
}

// Ends holding and sends what was kept back, in the order the requests came. The HoldReply entries
// go first, otherwise requests still waiting in the buffers would be held again by the last loop.
void DVNetStandIn::releaseHeld()
{
    for (auto it = m_faults.begin(); it != m_faults.end();) {
        if (it.value() == HoldReply)
            it = m_faults.erase(it);
        else
            ++it;
    }
    // Works on a copy with m_held already empty: a socket that disconnects edits m_held, and
    // processRequest() refuses a socket that is still listed there.
    const auto held = m_held;
    m_held.clear();
    for (const auto &entry : held) {
        // A client may have gone meanwhile; its socket is no longer in m_buffers and must not be
        // touched.
        if (m_buffers.contains(entry.first))
            send(entry.first, entry.second);
    }
    // Requests that arrived behind a held one sit unread in the buffer, and no further readyRead()
    // may come for them. For a socket that is gone, processRequest() returns false at once.
    for (const auto &entry : held) {
        while (processRequest(entry.first)) {
        }
    }
}

int DVNetStandIn::heldCount() const
{
    return m_held.size();
}

// Answers each later request for the command until replaced or cleared. Unlike with faults, an
// empty command is no default here; it matches just requests that name no command.
void DVNetStandIn::setReply(const QString &command, const QJsonObject &reply)
{
    m_replies.insert(command, {QJsonDocument(reply).toJson(QJsonDocument::Compact), QByteArrayLiteral("application/json")});
}

void DVNetStandIn::setRawReply(const QString &command, const QByteArray &body, const QByteArray &contentType)
{
    m_replies.insert(command, {body, contentType});
}

void DVNetStandIn::clearReplies()
{
    m_replies.clear();
}

void DVNetStandIn::setServerVersion(int major, int minor, int patch)
{
    m_major = major;
    m_minor = minor;
    m_patch = patch;
}

// An existing login gets the new password and record. Without a record one is made up; the
// password is stored first, so the very first account gets id 101. The account counts as active at
// once.
void DVNetStandIn::addAccount(const QString &login, const QString &password, const QJsonObject &user)
{
    m_passwords.insert(login, password);
    QJsonObject record = user;
    if (record.isEmpty()) {
        record = QJsonObject{{"id", 100 + m_passwords.size()},
                             {"status", "active"},
                             {"realName", login},
                             {"balance", 0},
                             {"created", "2020-01-02 03:04:05"},
                             {"modified", "2021-02-03 04:05:06"}};
    }
    m_users.insert(login, record);
    m_activeUsers.insert(login);
}

QString DVNetStandIn::accountPassword(const QString &login) const
{
    return m_passwords.value(login);
}

bool DVNetStandIn::hasAccount(const QString &login) const
{
    return m_passwords.contains(login);
}

void DVNetStandIn::setDeviceTypes(const QJsonArray &types)
{
    m_deviceTypes = types;
}

// The built-in answers read "type", "level", "owner", "features" and "moveRequested" from the
// object. A device without an owner can be taken by a signed-on user.
void DVNetStandIn::addDevice(const QString &uid, const QJsonObject &device)
{
    m_devices.insert(uid, device);
}

void DVNetStandIn::setDataList(const QJsonArray &list)
{
    m_dataList = list;
}

void DVNetStandIn::setPayload(int dataId, const QByteArray &payload)
{
    m_payloads.insert(dataId, payload);
}

// In order of arrival, including requests for a wrong path and those whose reply is held. Requests
// refused for their size are not logged.
QList<DVNetStandIn::Request> DVNetStandIn::received() const
{
    return m_log;
}

// A request without readable JSON or without a command shows up as an empty string.
QStringList DVNetStandIn::commands() const
{
    QStringList list;
    for (const Request &request : m_log)
        list << request.command;
    return list;
}

void DVNetStandIn::clearLog()
{
    m_log.clear();
}

// Counts accepted sockets, even if their handshake fails later. Neither stop() nor clearLog()
// resets it, so tests should compare two readings.
int DVNetStandIn::connectionCount() const
{
    return m_connections;
}

// Certificate and key must be set before the encryption starts. From the insertion into m_buffers
// until its disconnection a socket counts as live, and other methods look it up there before using
// it.
void DVNetStandIn::onIncomingConnection(qintptr descriptor)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    ++m_connections;
    const Identity &identity = faultFor(QString()) == OtherCertificate ? certificates().other : certificates().main;
    socket->setLocalCertificate(identity.certificate);
    socket->setPrivateKey(identity.key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    m_buffers.insert(socket, QByteArray());
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        m_buffers.remove(socket);
        // Runs backwards so that a removal does not shift entries still to be visited.
        for (int i = m_held.size() - 1; i >= 0; --i) {
            if (m_held.at(i).first == socket)
                m_held.removeAt(i);
        }
        // The socket is still emitting the signal, so it cannot be deleted directly.
        socket->deleteLater();
    });
    socket->startServerEncryption();
}

void DVNetStandIn::onReadyRead(QSslSocket *socket)
{
    auto it = m_buffers.find(socket);
    if (it == m_buffers.end())
        return;
    it.value() += socket->readAll();
    // One read may bring part of a request or several at once; the loop ends when no complete one
    // is left.
    while (processRequest(socket)) {
    }
}

// Takes one request from the buffer. True means it was answered and another may follow; false
// means to stop: data is missing, the socket is gone or held, or the request was refused. A held
// socket is not read further, which keeps replies in the order of their requests.
bool DVNetStandIn::processRequest(QSslSocket *socket)
{
    auto it = m_buffers.find(socket);
    if (it == m_buffers.end() || isHeld(socket))
        return false;
    QByteArray &buffer = it.value();
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (buffer.size() > maximumHeaderSize)
            socket->abort();
        return false;
    }
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    Request request;
    // value() gives an empty part where the line is too short, so a malformed request line ends as
    // a 404 in answer().
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    qint64 contentLength = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        // Text that is no number reads as 0, that is, as no body. Only Content-Length announces a
        // body here; chunked transfer is not understood.
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length")
            contentLength = value.toLongLong();
        else if (name == "user-agent")
            request.userAgent = value;
        else if (name == "content-type")
            request.contentType = value;
        else if (name == "cookie")
            request.cookie = value;
    }
    if (contentLength < 0 || contentLength > maximumBodySize) {
        Reply refusal = plainReply(413, "Payload Too Large", "text/plain", QByteArray());
        // The connection has to close, as the rest of the refused body would otherwise be taken
        // for the next request.
        refusal.close = true;
        buffer.clear();
        send(socket, refusal);
        return false;
    }
    // The 4 is the blank line "\r\n\r\n" itself: with the header ending at 100 and a length of 20,
    // 124 bytes must be there.
    if (buffer.size() < headerEnd + 4 + contentLength)
        return false;
    request.body = buffer.mid(headerEnd + 4, int(contentLength));
    // Removed before the signal and the answer, so that code re-entered from a slot does not find
    // the same request again.
    buffer.remove(0, headerEnd + 4 + int(contentLength));

    request.jsonData = formValue(request.body, QByteArrayLiteral("jsonData"));
    request.json = QJsonDocument::fromJson(request.jsonData).object();
    request.command = request.json.value(QStringLiteral("command")).toString();
    m_log << request;
    emit requestReceived(request.command);

    // The answer is computed before the hold is considered: side effects, such as a new account,
    // happen on arrival, and a held reply shows the state of that moment.
    const Reply reply = answer(request);
    if (faultFor(request.command) == HoldReply) {
        m_held << qMakePair(socket, reply);
        return false;
    }
    send(socket, reply);
    return true;
}

bool DVNetStandIn::isHeld(QSslSocket *socket) const
{
    for (const auto &entry : m_held) {
        if (entry.first == socket)
            return true;
    }
    return false;
}

// Connections with a held reply are left open, because that reply is still owed. The keys are
// copied first, since a disconnecting socket removes itself from m_buffers.
void DVNetStandIn::closeIdleConnections()
{
    const QList<QSslSocket *> sockets = m_buffers.keys();
    for (QSslSocket *socket : sockets) {
        if (!isHeld(socket))
            socket->disconnectFromHost();
    }
}

// With Http500 as default and Refuse for "open", "open" is refused and the other commands get the
// 500.
DVNetStandIn::Fault DVNetStandIn::faultFor(const QString &command) const
{
    if (m_faults.contains(command))
        return m_faults.value(command);
    return m_faults.value(QString(), NoFault);
}

DVNetStandIn::Reply DVNetStandIn::jsonReply(const QJsonObject &object)
{
    Reply reply;
    reply.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return reply;
}

DVNetStandIn::Reply DVNetStandIn::plainReply(int status, const QByteArray &reason, const QByteArray &contentType,
                                              const QByteArray &body)
{
    Reply reply;
    reply.status = status;
    reply.reason = reason;
    reply.contentType = contentType;
    reply.body = body;
    return reply;
}

// Checks the endpoint first, then faults, then scripted replies, then the built-in answer. The
// faults that return here skip the side effects: "createAccount" under Http500 adds no account.
// The remaining ones act elsewhere and pass through.
DVNetStandIn::Reply DVNetStandIn::answer(const Request &request)
{
    if (request.method != "POST" || request.path != "/1.1/")
        return plainReply(404, "Not Found", "text/plain", "no such endpoint");
    switch (faultFor(request.command)) {
    case Http500:
        return plainReply(500, "Internal Server Error", "text/plain", "internal error");
    case NotJson:
        return plainReply(200, "OK", "text/html", "<html><body>Service temporarily unavailable</body></html>");
    case Refuse:
        // "open" reports its outcome as "success", the other commands as "result".
        return jsonReply(request.command == QLatin1String("open") ? QJsonObject{{"success", false}} : result(false));
    case OversizedBody: {
        Reply big;
        big.body = QByteArray(int(m_oversizedBodySize), 'x');
        return big;
    }
    default:
        break;
    }

    // A scripted reply stands for the service's whole answer: the built-in
    // one, with its side effects, does not run.
    bool signedOn = false;
    Reply reply;
    auto scripted = m_replies.constFind(request.command);
    if (scripted != m_replies.cend()) {
        reply.body = scripted->first;
        reply.contentType = scripted->second;
        // A scripted "authenticate" that says true still opens a session, so the built-in answers
        // to later commands see a signed-on user.
        signedOn = request.command == QLatin1String("authenticate")
            && QJsonDocument::fromJson(reply.body).object().value(QStringLiteral("result")).toBool();
    } else {
        reply = builtInAnswer(request, &signedOn);
    }
    if (signedOn) {
        // Each sign-on gets its own random token, so one login can have several sessions side by
        // side. A session lasts until "signOff" presents its token.
        const QByteArray token = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        m_sessions.insert(token, request.json.value(QStringLiteral("login")).toString());
        reply.setCookie = sessionCookieName + '=' + token + "; Path=/; Secure; HttpOnly";
    }
    return reply;
}

// The commands above the session check work without signing on, those below need the cookie of a
// session. *signedOn is set only by a successful "authenticate"; the caller then creates the
// session.
DVNetStandIn::Reply DVNetStandIn::builtInAnswer(const Request &request, bool *signedOn)
{
    const QJsonObject &in = request.json;
    const QString command = request.command;
    // A missing key or a value that is not a string gives an empty string.
    const auto text = [&in](const char *key) { return in.value(QLatin1String(key)).toString(); };
    const QByteArray token = cookieValue(request.cookie, sessionCookieName);
    const QString user = m_sessions.value(token);
    const bool session = !token.isEmpty() && m_sessions.contains(token);

    if (command == QLatin1String("open")) {
        // The fault reports 1.2.9, whatever setServerVersion() was given.
        const bool other = faultFor(command) == OtherVersion;
        return jsonReply({{"success", true},
                          {"descriptor", "dorvane Network stand-in"},
                          {"message", "Welcome to the stand-in"},
                          {"version",
                           QJsonObject{{"major", other ? 1 : m_major},
                                       {"minor", other ? 2 : m_minor},
                                       {"patch", other ? 9 : m_patch}}}});
    }
    if (command == QLatin1String("authenticate")) {
        const QString login = text("login");
        // The login is checked by itself because an unknown one yields an empty password, which an
        // empty input would match.
        if (!m_passwords.contains(login) || m_passwords.value(login) != text("password"))
            return jsonReply(result(false));
        *signedOn = true;
        return jsonReply({{"result", true}, {"user", m_users.value(login)}, {"deviceTypes", m_deviceTypes}});
    }
    if (command == QLatin1String("signOff")) {
        m_sessions.remove(token);
        return jsonReply(result(true));
    }
    if (command == QLatin1String("createAccount")) {
        const QString login = text("login");
        if (m_passwords.contains(login))
            return jsonReply(code(2));
        addAccount(login, text("password"));
        return jsonReply(code(0));
    }
    if (command == QLatin1String("recoverPassword"))
        return jsonReply(code(m_passwords.contains(text("login")) ? 0 : 3));
    if (command == QLatin1String("createNewUser")) {
        const QString name = text("name");
        if (m_passwords.contains(name))
            return jsonReply(result(false));
        addAccount(name, text("pwd"));
        // addAccount() marks each account active; one made by this command has to wait for
        // "activateUser".
        m_activeUsers.remove(name);
        return jsonReply(result(true));
    }
    if (command == QLatin1String("externalProgrammingStart"))
        return jsonReply({{"entryId", m_nextEntryId++}});
    // Started entries are not remembered: any positive id is accepted.
    if (command == QLatin1String("externalProgrammingFinish"))
        return jsonReply(result(in.value(QLatin1String("entryId")).toInt() > 0));

    // Everything below needs a signed-on user.
    if (!session) {
        // These two answer with numbers, so a missing session is code 9 for them instead of false.
        if (command == QLatin1String("changePwdForUser") || command == QLatin1String("deleteUser"))
            return jsonReply(code(9));
        return jsonReply(result(false));
    }
    if (command == QLatin1String("changePwdForUser")) {
        const QString login = text("login");
        if (!m_passwords.contains(login))
            return jsonReply(code(4));
        m_passwords.insert(login, text("password"));
        return jsonReply(code(0));
    }
    if (command == QLatin1String("deleteUser")) {
        const QString login = text("login");
        if (!m_passwords.remove(login))
            return jsonReply(code(4));
        m_users.remove(login);
        return jsonReply(code(0));
    }
    if (command == QLatin1String("getUserInformation")) {
        const QString name = text("name");
        if (!m_passwords.contains(name))
            return jsonReply(result(false));
        return jsonReply({{"result", true},
                          {"user",
                           QJsonObject{{"status", m_activeUsers.contains(name) ? "active" : "inactive"},
                                       {"role", m_betaTesters.contains(name) ? "betaTester" : "user"}}}});
    }
    if (command == QLatin1String("activateUser")) {
        const QString name = text("name");
        if (!m_passwords.contains(name) || m_activeUsers.contains(name))
            return jsonReply(result(false));
        m_activeUsers.insert(name);
        return jsonReply(result(true));
    }
    if (command == QLatin1String("addBetaTester")) {
        const QString name = text("user");
        if (!m_passwords.contains(name) || m_betaTesters.contains(name))
            return jsonReply(result(false));
        m_betaTesters.insert(name);
        return jsonReply(result(true));
    }
    // remove() tells whether the name was in the set, so removing someone who is no tester answers
    // false.
    if (command == QLatin1String("removeBetaTester"))
        return jsonReply(result(m_betaTesters.remove(text("user"))));

    const QString uid = text("uid");
    const bool known = m_devices.contains(uid);
    // A copy: the commands that change a device must insert it again. An unknown uid gives an
    // empty object and thus an empty owner, which is why the checks below test known as well.
    QJsonObject device = m_devices.value(uid);
    const QString owner = device.value(QLatin1String("owner")).toString();
    if (command == QLatin1String("checkDeviceRegistration") || command == QLatin1String("checkDevice")) {
        // For a device owned by A, A sees selfRegistered and B sees requestOwnership; without an
        // owner, takeOwnership is set.
        QJsonObject flags{{"exists", known},
                          {"selfRegistered", known && owner == user},
                          {"takeOwnership", known && owner.isEmpty()},
                          {"requestOwnership", known && !owner.isEmpty() && owner != user}};
        if (command == QLatin1String("checkDeviceRegistration"))
            flags.insert(QStringLiteral("moveRequested"), device.value(QLatin1String("moveRequested")).toBool());
        return jsonReply({{"result", true}, {"device", flags}});
    }
    if (command == QLatin1String("getDeviceInformation")) {
        if (!known)
            return jsonReply(result(false));
        return jsonReply({{"result", true},
                          {"device",
                           QJsonObject{{"type", device.value(QLatin1String("type"))},
                                       {"level", device.value(QLatin1String("level"))},
                                       {"user", owner},
                                       {"features", device.value(QLatin1String("features"))}}}});
    }
    if (command == QLatin1String("takeDeviceOwnership")) {
        if (!known || !owner.isEmpty())
            return jsonReply(result(false));
        device.insert(QStringLiteral("owner"), user);
        m_devices.insert(uid, device);
        return jsonReply(result(true));
    }
    if (command == QLatin1String("requestDeviceMovement")) {
        if (!known || owner != user)
            return jsonReply(result(false));
        device.insert(QStringLiteral("moveRequested"), true);
        m_devices.insert(uid, device);
        return jsonReply(result(true));
    }
    if (command == QLatin1String("requestDeviceOwnership"))
        return jsonReply(result(known && !owner.isEmpty() && owner != user));
    if (command == QLatin1String("changeDeviceUser")) {
        // The new owner needs an account here, and the present one loses the device at once.
        const QString newOwner = text("user");
        if (!known || owner != user || !m_passwords.contains(newOwner))
            return jsonReply(result(false));
        device.insert(QStringLiteral("owner"), newOwner);
        m_devices.insert(uid, device);
        return jsonReply(result(true));
    }
    // The list goes out whole; the filters in the request are not applied.
    if (command == QLatin1String("getDataList"))
        return jsonReply({{"result", true}, {"dataList", m_dataList}});
    if (command == QLatin1String("getData")) {
        Reply raw;
        raw.contentType = QByteArrayLiteral("application/octet-stream");
        // The payload is sent as raw bytes, not JSON. An id without a payload gives an empty body.
        raw.body = m_payloads.value(in.value(QLatin1String("dataId")).toInt());
        return raw;
    }
    // Catalog entry 3 becomes custom data 1003. The data list is not extended; a test that wants
    // the new entry there has to set it.
    if (command == QLatin1String("commissionCatalogEntry"))
        return jsonReply({{"result", true}, {"customDataId", 1000 + in.value(QLatin1String("catalogId")).toInt()}});
    return jsonReply(result(false));
}

// Content-Length lets the client find the end of the body on a connection that stays open.
void DVNetStandIn::send(QSslSocket *socket, const Reply &reply)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    if (!reply.setCookie.isEmpty())
        out += "Set-Cookie: " + reply.setCookie + "\r\n";
    out += reply.close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    out += reply.body;
    socket->write(out);
    // Closes only after the data just queued has been written, so the reply is not cut off.
    if (reply.close)
        socket->disconnectFromHost();
}
