/*
 * Runs the service's commands over HTTPS: a command is a JSON object posted as one form field, and
 * the answer is read as JSON or, for getData(), as raw bytes. The public commands go through small
 * helpers that check the connection and interpret the result, down to exchange(), which does the
 * network work. exchange() waits in a nested event loop, so other slots can run during a call and
 * may close or even destroy the driver; the QPointer guards exist for that. open() has to succeed
 * before other commands are sent, and failures are left in lastError().
 */
#include <dvnetClient/dvnetclient.h>
#include <dvnetClient/dvnetmwdriver.h>

#include "jsonreader_p.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace {

// These numbers go into the user agent; major and minor also form the request path and are
// compared with the server's in open(). Changing either therefore changes the URL the client talks
// to.
constexpr int clientMajor = 1;
constexpr int clientMinor = 1;
constexpr int clientPatch = 0;

// Reported by ensureConnected(), and also by programmingExchange() for a failed exchange, so the
// number alone does not tell the two cases apart.
constexpr int notConnectedNumber = 99001;

QByteArray userAgent()
{
    return QStringLiteral("DVNetClient %1.%2.%3").arg(clientMajor).arg(clientMinor).arg(clientPatch).toLatin1();
}

// Gives "1.1/"; the trailing slash is part of the base URL that open() builds.
QString versionPath()
{
    return QStringLiteral("%1.%2/").arg(clientMajor).arg(clientMinor);
}

// Form encoding of the JSON text: the bytes a form decoder would take as a
// separator, an escape or a space are escaped, as are spaces, controls and
// non-ASCII bytes. JSON punctuation stays as it is, so a command without such
// characters ({"command":"open"}) goes out byte for byte as written.
QByteArray formEncode(const QByteArray &text)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative, and the shift below
        // would then index before the start of the table.
        const auto byte = static_cast<unsigned char>(c);
        const bool escape = byte <= 0x20 || byte >= 0x7F || c == '%' || c == '&' || c == '+' || c == ';' || c == '='
            || c == '#';
        if (escape) {
            out += '%';
            // High half first: '&' is 0x26 and becomes "%26", a space is 0x20 and becomes "%20".
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

// Compares the SHA-256 of the whole DER certificate, as 32 raw bytes and not hex text. A renewed
// certificate therefore needs a new digest even if its key is unchanged, and an empty list accepts
// no certificate.
bool isPinned(const QList<QByteArray> &digests, const QSslCertificate &certificate)
{
    if (certificate.isNull())
        return false;
    return digests.contains(QCryptographicHash::hash(certificate.toDer(), QCryptographicHash::Sha256));
}

} // namespace

// One exchange in flight: what the driver needs to end it from outside (on
// close or destruction) and what its handlers found out.
struct PendingExchange
{
    // Turns null when the manager deletes the reply, which is how exchange() notices that it must
    // not read from it.
    QPointer<QNetworkReply> reply;
    QEventLoop loop;
    QByteArray body;
    // The flags record why a reply was aborted, since abort() itself leaves just a general
    // cancellation error. They are set before abort() is called, and exchange() turns them into
    // the error the caller sees.
    bool pinRejected = false;
    bool timedOut = false;
    bool tooLarge = false;
    bool cancelled = false;
};

class DVNetMWDriverPrivate
{
public:
    QList<QByteArray> pinnedDigests;
    int serverMajor = 0;
    int serverMinor = 0;
    int serverPatch = 0;
    QString serverDescriptor;
    QString serverMessage;
    // Owned here and deleted by releaseManager(); null before the first open() and after close().
    QNetworkAccessManager *manager = nullptr;
    QString baseUrl;
    // In milliseconds, for a whole exchange and not for each pause between packets.
    int timeout = DVNetMWDriver::defaultTimeout;
    qint64 maximumReplySize = DVNetMWDriver::defaultMaximumReplySize;
    // Points at objects on the stack of running exchange() calls. There can be several, because a
    // slot run by one waiting loop may start another command. exchange() removes its own entry
    // before it returns, unless the driver is already gone.
    QList<PendingExchange *> pending;
};

// A document downloaded with the default limit always fits the content cache.
static_assert(DVNetMWDriver::defaultMaximumReplySize <= DVNetData::MaximumPayloadSize,
              "the content cache must take every payload the driver accepts by default");

// Takes its initial digests from DVNetClient; setPinnedDigests() replaces them for this driver
// alone.
DVNetMWDriver::DVNetMWDriver(QObject *parent)
    : DVNetDriver(parent)
    , d(new DVNetMWDriverPrivate)
{
    d->pinnedDigests = DVNetClient::pinnedDigests();
}

DVNetMWDriver::~DVNetMWDriver()
{
    // Nothing is sent; exchanges still waiting (this may run inside one of
    // their loops) are ended and find the driver gone.
    releaseManager();
}

QList<QByteArray> DVNetMWDriver::pinnedDigests() const
{
    return d->pinnedDigests;
}

// A running exchange made its own copy for the handshake check but tests the finished reply
// against the current list, so a change also applies to answers still on their way.
void DVNetMWDriver::setPinnedDigests(const QList<QByteArray> &digests)
{
    d->pinnedDigests = digests;
}

int DVNetMWDriver::timeout() const
{
    return d->timeout;
}

// At least 1 ms, because a timer of 0 would fire as soon as the event loop runs. An exchange
// already waiting keeps the time it started with.
void DVNetMWDriver::setTimeout(int milliseconds)
{
    d->timeout = qMax(1, milliseconds);
}

qint64 DVNetMWDriver::maximumReplySize() const
{
    return d->maximumReplySize;
}

// Counts body bytes only. The floor of 1 keeps the limit positive for the size arithmetic in
// exchange(), which copies the value when it starts.
void DVNetMWDriver::setMaximumReplySize(qint64 bytes)
{
    d->maximumReplySize = qMax<qint64>(1, bytes);
}

QString DVNetMWDriver::baseUrl() const
{
    return d->baseUrl;
}

void DVNetMWDriver::version(int &major, int &minor, int &patch)
{
    major = clientMajor;
    minor = clientMinor;
    patch = clientPatch;
}

QString DVNetMWDriver::descriptor()
{
    return QStringLiteral("dorvane Network Middleware Driver");
}

// The numbers come from the answer to open() and are all 0 before it and after close().
void DVNetMWDriver::serverVersion(int &major, int &minor, int &patch)
{
    major = d->serverMajor;
    minor = d->serverMinor;
    patch = d->serverPatch;
}

QString DVNetMWDriver::serverDescriptor()
{
    return isOpen() ? d->serverDescriptor : tr("Not connected.");
}

QString DVNetMWDriver::serverMessage()
{
    return isOpen() ? d->serverMessage : tr("Not connected.");
}

// Used by open(), close() and the destructor, and harmless when nothing is pending and no manager
// exists. The waiting exchange() frames are still on the stack while this runs; they resume only
// after control has returned to their loops.
void DVNetMWDriver::releaseManager()
{
    // Replies belong to the manager: end every exchange that waits on one
    // before the manager takes them along.
    const QList<PendingExchange *> pending = d->pending;
    for (PendingExchange *exchange : pending) {
        // Makes the woken exchange report a closed connection instead of a network error.
        exchange->cancelled = true;
        if (exchange->reply) {
            // abort() emits finished() at once; disconnecting first keeps the exchange's handlers
            // from running in the middle of this loop.
            exchange->reply->disconnect();
            exchange->reply->abort();
        }
        // The disconnect above also cut the link from finished() to quit(), so the loop has to be
        // ended by hand or it would wait for the timeout.
        exchange->loop.quit();
    }
    // Takes the remaining replies along as children, which sets the QPointer in each waiting
    // exchange to null.
    delete d->manager;
    d->manager = nullptr;
}

// Builds the base URL, sends the "open" command and stores what the server says about itself. The
// third argument is ignored. A true result can still come with an error in lastError(), namely
// when the versions differ.
bool DVNetMWDriver::open(const QString &hostName, int port, const QString &)
{
    if (isOpen()) {
        // close() signs off over the network and emits signals, so a slot may have destroyed the
        // driver by the time it returns.
        QPointer<DVNetMWDriver> self(this);
        close();
        if (!self)
            return false;
    }
    // Drops an error that close() may have left, so that what is found afterwards belongs to this
    // attempt.
    clearLastError();
    releaseManager();
    d->manager = new QNetworkAccessManager;
    // Only answers from the host the command went to are read.
    d->manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);

    // The port enters the URL only when it is not HTTPS's own; there is no
    // advance connection, so the first TLS handshake is the one whose
    // certificate is checked before a command goes out.
    QString host = hostName;
    // "host//" becomes "host", which leaves exactly one slash in front of the version path.
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    // A negative port means that none was given, and HTTPS's own is used.
    if (port >= 0 && port != 443)
        host += QLatin1Char(':') + QString::number(port);
    // The host "server" with port 8443 is followed by ":8443/1.1/"; with port 443 or -1 it is
    // followed by "/1.1/".
    d->baseUrl = QLatin1String("https://") + host + QLatin1Char('/') + versionPath();

    // Strict parsing turns down a malformed host instead of repairing it into some other address.
    const QUrl url(d->baseUrl, QUrl::StrictMode);
    // With an empty name and port 8443, host holds ":8443" and is not empty, so the host of the
    // parsed URL is tested too.
    if (host.isEmpty() || !url.isValid() || url.host().isEmpty()) {
        setLastError(DVNetError(QStringLiteral("Communication Error"), tr("No online service is configured."),
                                DVNetError::ConnectionError, 0));
        return false;
    }

    QJsonObject reply;
    // Calls jsonExchange() directly because commandWithBoolResult() requires an open driver, and
    // the driver becomes open only at the end of this method.
    if (!jsonExchange(QJsonObject{{QStringLiteral("command"), QStringLiteral("open")}}, reply))
        return false;

    const JsonReader read(reply);
    // This command answers with "success", where the others use "result".
    if (!read.boolean("success")) {
        setLastError(DVNetError(tr("Operation did not accomplish successfully"), QString(),
                                DVNetError::CommandError, 0));
        return false;
    }
    d->serverDescriptor = read.string("descriptor");
    d->serverMessage = read.string("message");
    const JsonReader version(read.object("version"));
    d->serverMajor = version.integer("major");
    d->serverMinor = version.integer("minor");
    d->serverPatch = version.integer("patch");
    // A mismatch is recorded but does not stop the connection. Server 1.1.5 passes without an
    // error, since the patch number is not compared; server 1.2.0 sets one.
    if (d->serverMajor != clientMajor || d->serverMinor != clientMinor) {
        setLastError(DVNetError(tr("Client/Server version mismatch."), QString(), DVNetError::ConnectionError, 0));
    }
    // Comes last so that slots of connectionStateChanged() can already read the server's version,
    // descriptor and message.
    setOpen(true);
    return true;
}

// The order matters: signing off needs an open driver and a manager, so both go only afterwards.
// The driver is checked after each step that can run foreign slots.
void DVNetMWDriver::close()
{
    QPointer<DVNetMWDriver> self(this);
    clearLastError();
    signOff();
    if (!self)
        return;
    setOpen(false);
    if (!self)
        return;
    // Also ends exchanges started elsewhere that are still waiting in their loops.
    releaseManager();
    d->serverMajor = d->serverMinor = d->serverPatch = 0;
    d->serverDescriptor.clear();
    d->serverMessage.clear();
    d->baseUrl.clear();
}

// Guards the commands against a null manager, which exchange() uses without checking. Sets an
// error when it returns false.
bool DVNetMWDriver::ensureConnected()
{
    if (isOpen() && d->manager)
        return true;
    setLastError(DVNetError(tr("Not Connected"), QString(), DVNetError::CommandError, notConnectedNumber));
    return false;
}

// Posts one command and waits until the reply finishes, the time runs out or the driver is closed.
// It returns true only if the certificate is pinned, the network reported no error and the body
// fits the limit; body is written in that case alone. A false result normally comes with
// lastError() set, but it may also mean that the driver was destroyed, so callers must not touch
// members after it without a guard of their own.
bool DVNetMWDriver::exchange(const QJsonObject &request, QByteArray &body)
{
    QPointer<DVNetMWDriver> self(this);

    QNetworkRequest networkRequest{QUrl(d->baseUrl)};
    networkRequest.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // Compact output has no line breaks or indentation, which formEncode() would otherwise blow up
    // into escapes.
    const QByteArray payload =
        QByteArrayLiteral("jsonData=") + formEncode(QJsonDocument(request).toJson(QJsonDocument::Compact));

    PendingExchange exchange;
    QNetworkReply *reply = d->manager->post(networkRequest, payload);
    exchange.reply = reply;
    // The handlers work on copies because they must not reach into the driver, which can be gone
    // while they still run.
    const QList<QByteArray> digests = d->pinnedDigests;
    const qint64 limit = d->maximumReplySize;

    // Runs in this thread while the network thread waits, so aborting here
    // keeps the request from being written to an unpinned server.
    QObject::connect(reply, &QNetworkReply::encrypted, reply, [&exchange, reply, digests] {
        if (!isPinned(digests, reply->sslConfiguration().peerCertificate())) {
            exchange.pinRejected = true;
            reply->abort();
        }
    });
    // Turns down an oversized reply by its announced length, before the body is transferred. A
    // reply without that header is caught by the count in the next handler.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&exchange, reply, limit] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limit) {
            exchange.tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&exchange, reply, limit] {
        // Asks for at most one byte beyond the limit, enough to detect an excess without storing
        // it all. With a limit of 10 and 8 bytes collected it reads up to 3: a total of 10 passes,
        // 11 is too large.
        exchange.body += reply->read(limit + 1 - exchange.body.size());
        if (exchange.body.size() > limit) {
            exchange.tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &exchange.loop, &QEventLoop::quit);
    // Ends the wait if the reply is deleted without having finished.
    QObject::connect(reply, &QObject::destroyed, &exchange.loop, &QEventLoop::quit);

    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&exchange] {
        // Set before abort(), which emits finished() right away and would otherwise leave the
        // reason unrecorded.
        exchange.timedOut = true;
        if (exchange.reply)
            exchange.reply->abort();
        // Needed for the case that the reply no longer exists and so cannot end the loop itself.
        exchange.loop.quit();
    });
    timer.start(d->timeout);

    // Registered before waiting, so that releaseManager() can find and end this exchange.
    d->pending.append(&exchange);
    // A reply that has already finished will not emit finished() again, and the loop would then
    // run until the timeout.
    if (!reply->isFinished())
        exchange.loop.exec();
    timer.stop();

    // Whatever happened, the reply's handlers refer to this frame.
    struct ReplyDisposal
    {
        // Refers to exchange.reply. Since disposal is declared after exchange, it is destroyed
        // first on each return path, while the handlers' targets still exist.
        QPointer<QNetworkReply> &reply;
        ~ReplyDisposal()
        {
            if (reply) {
                // Deleting a reply can emit signals; disconnecting first keeps them from the
                // handlers that refer to this frame.
                reply->disconnect();
                delete reply.data();
            }
        }
    } disposal{exchange.reply};

    // The private data went with the driver, so even the pending list is out of reach. No error
    // can be set here.
    if (!self)
        return false;
    d->pending.removeOne(&exchange);

    const QString communicationError = QStringLiteral("Communication Error");
    // The flags are tested before reply->error() because each abort also leaves an error there,
    // which would hide the real reason.
    if (exchange.pinRejected) {
        setLastError(DVNetError(QStringLiteral("SSL Error"), QString(), DVNetError::ConnectionError, 0));
        return false;
    }
    if (exchange.timedOut) {
        setLastError(DVNetError(communicationError, tr("The service did not answer in time."),
                                DVNetError::ConnectionError, 0));
        return false;
    }
    if (exchange.tooLarge) {
        setLastError(DVNetError(communicationError, tr("The reply of the service is too large."),
                                DVNetError::ConnectionError, 0));
        return false;
    }
    // Also protects the lines below, which use the reply directly.
    if (exchange.cancelled || !exchange.reply) {
        setLastError(DVNetError(communicationError, tr("The connection was closed."), DVNetError::ConnectionError,
                                0));
        return false;
    }
    // On a reused connection encrypted() need not be emitted, so the certificate is checked again
    // before the answer is used.
    if (!isPinned(d->pinnedDigests, reply->sslConfiguration().peerCertificate())) {
        setLastError(DVNetError(QStringLiteral("SSL Error"), QString(), DVNetError::ConnectionError, 0));
        return false;
    }
    // Covers HTTP error statuses as well: a 404, for example, ends here and its body is discarded.
    if (reply->error() != QNetworkReply::NoError) {
        setLastError(DVNetError(communicationError, reply->errorString(), DVNetError::ConnectionError, 0));
        return false;
    }
    // Collects what readyRead() has not delivered yet, under the same one-byte-over rule.
    exchange.body += reply->read(limit + 1 - exchange.body.size());
    if (exchange.body.size() > limit) {
        setLastError(DVNetError(communicationError, tr("The reply of the service is too large."),
                                DVNetError::ConnectionError, 0));
        return false;
    }
    body = exchange.body;
    return true;
}

// Text that is not JSON gives a CommandError with the parser's message. Valid JSON whose top level
// is not an object, such as an array, gives an empty object and still returns true.
bool DVNetMWDriver::jsonExchange(const QJsonObject &request, QJsonObject &reply)
{
    QByteArray body;
    if (!exchange(request, body))
        return false;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        setLastError(DVNetError(parseError.errorString(), QString(), DVNetError::CommandError, 0));
        return false;
    }
    reply = document.object();
    return true;
}

// An empty body returns false without setting an error, so a caller can tell it from a failed
// exchange by looking at lastError().
bool DVNetMWDriver::rawExchange(const QJsonObject &request, QByteArray &reply)
{
    QByteArray body;
    if (!exchange(request, body))
        return false;
    reply = body;
    return !reply.isEmpty();
}

// A false result has two meanings: the exchange failed and lastError() is set, or the service
// refused and lastError() is clear. After a refusal *reply is filled all the same.
bool DVNetMWDriver::commandWithBoolResult(const QJsonObject &request, QJsonObject *reply)
{
    clearLastError();
    if (!ensureConnected())
        return false;
    QJsonObject answer;
    if (!jsonExchange(request, answer))
        return false;
    if (reply)
        *reply = answer;
    return JsonReader(answer).boolean("result");
}

// For commands that answer with a number. 0 is both the usual success code and the value returned
// on failure, so *ok decides whether the code counts; ok must not be null.
int DVNetMWDriver::commandWithCodeResult(const QJsonObject &request, bool *ok)
{
    *ok = false;
    clearLastError();
    if (!ensureConnected())
        return 0;
    QJsonObject answer;
    if (!jsonExchange(request, answer))
        return 0;
    const JsonReader read(answer);
    // Without this test a reply lacking a result code could pass for code 0, which means success.
    if (!read.isInteger("result")) {
        setLastError(DVNetError(tr("Unexpected reply from the service"), tr("The reply holds no result code."),
                                DVNetError::CommandError, 0));
        return 0;
    }
    *ok = true;
    return read.integer("result");
}

// Turns the service's codes into errors of the 100xx range. Code 1 becomes 10001, 2 becomes 10002,
// and another one such as 7 becomes "Unknown Error (7)" with 10099.
bool DVNetMWDriver::createAccount(const QString &login, const QString &password)
{
    bool ok = false;
    const int code = commandWithCodeResult({{QStringLiteral("command"), QStringLiteral("createAccount")},
                                            {QStringLiteral("login"), login},
                                            {QStringLiteral("password"), password}},
                                           &ok);
    if (!ok)
        return false;
    switch (code) {
    case 0:
        return true;
    case 1:
        setLastError(DVNetError(tr("Sending email failed"), QString(), DVNetError::CommandError, 10001));
        break;
    case 2:
        setLastError(DVNetError(tr("Login already taken"), QString(), DVNetError::CommandError, 10002));
        break;
    default:
        setLastError(DVNetError(tr("Unknown Error (%1)").arg(code), QString(), DVNetError::CommandError, 10099));
        break;
    }
    return false;
}

// The password is sent and not written back. A non-zero code gives false with lastError() left
// clear.
bool DVNetMWDriver::changePwdForUser(const QString &login, QString &password)
{
    bool ok = false;
    const int code = commandWithCodeResult({{QStringLiteral("command"), QStringLiteral("changePwdForUser")},
                                            {QStringLiteral("login"), login},
                                            {QStringLiteral("password"), password}},
                                           &ok);
    return ok && code == 0;
}

// Like createAccount(), with numbers from the 110xx range; a failed exchange keeps its own error.
bool DVNetMWDriver::recoverPassword(const QString &login)
{
    bool ok = false;
    const int code = commandWithCodeResult(
        {{QStringLiteral("command"), QStringLiteral("recoverPassword")}, {QStringLiteral("login"), login}}, &ok);
    if (!ok)
        return false;
    if (code == 0)
        return true;
    if (code == 1)
        setLastError(DVNetError(tr("Sending email failed"), QString(), DVNetError::CommandError, 11001));
    else
        setLastError(DVNetError(tr("Unknown Error (%1)").arg(code), QString(), DVNetError::CommandError, 11099));
    return false;
}

bool DVNetMWDriver::deleteUser(const QString &login)
{
    bool ok = false;
    const int code = commandWithCodeResult(
        {{QStringLiteral("command"), QStringLiteral("deleteUser")}, {QStringLiteral("login"), login}}, &ok);
    return ok && code == 0;
}

// Does nothing beyond clearing the error when the driver is not connected. Waits for an answer, so
// callers that go on using the driver have to check that it still exists.
void DVNetMWDriver::signOff()
{
    clearLastError();
    if (!isOpen() || !d->manager)
        return;
    QJsonObject reply;
    if (!jsonExchange({{QStringLiteral("command"), QStringLiteral("signOff")}}, reply))
        return;
    // The content of the answer is not examined. User and device types are cleared before
    // setAuthenticated(), so its slots no longer find the old session's data.
    clearUser();
    deviceTypes().clear();
    setAuthenticated(false);
}

// Ends a running session first, then signs in and loads the user record and device types from the
// one answer. Wrong credentials, answered with a false "result", give false with lastError()
// clear.
bool DVNetMWDriver::authenticate(const QString &login, const QString &password)
{
    QPointer<DVNetMWDriver> self(this);
    // Copies: the caller's strings may go away while the exchange waits.
    const QString userName = login;
    const QString secret = password;
    if (isAuthenticated()) {
        signOff();
        if (!self)
            return false;
    }
    clearLastError();
    if (!ensureConnected())
        return false;
    QJsonObject reply;
    if (!jsonExchange({{QStringLiteral("command"), QStringLiteral("authenticate")},
                       {QStringLiteral("login"), userName},
                       {QStringLiteral("password"), secret}},
                      reply))
        return false;
    const JsonReader read(reply);
    if (!read.boolean("result"))
        return false;

    const JsonReader user(read.object("user"));
    // The login comes from the argument; the remaining fields are the server's.
    const DVNetUser record(user.integer("id"), userName, user.string("status"), user.string("realName"),
                           user.integer("balance"), user.dateTime("created"), user.dateTime("modified"));
    DVNetDeviceTypeDict &types = deviceTypes();
    // The dictionary can still hold entries here, for instance after a sign-off whose exchange
    // failed.
    types.clear();
    const QJsonArray list = read.array("deviceTypes");
    for (const QJsonValue &element : list) {
        if (!element.isObject())
            continue;
        const JsonReader type(element.toObject());
        types.addEntry(type.integer("id"), type.string("name"), type.string("uidDescriptor"),
                       type.dateTime("created"));
    }
    setUser(record);
    // Must follow the user and the types: slots of authenticationChanged() may read them at once.
    // Nothing is touched afterwards, since a slot may destroy the driver.
    setAuthenticated(true);
    return true;
}

// Sends nothing; it just records the error.
bool DVNetMWDriver::requestChangeLogin(const QString &, const QString &)
{
    setLastError(DVNetError(tr("Not Implemented"), QString(), DVNetError::CommandError, 13099));
    return false;
}

bool DVNetMWDriver::requestDeleteLogin()
{
    setLastError(DVNetError(tr("Not Implemented"), QString(), DVNetError::CommandError, 14099));
    return false;
}

bool DVNetMWDriver::checkDeviceRegistration(int deviceTypeId, const QString &uid, bool &exists, bool &selfRegistered,
                                            bool &takeOwnership, bool &requestOwnership, bool &moveRequested)
{
    clearLastError();
    // Gives the outputs a defined value on each failure path, so false flags alone do not mean
    // that the service answered.
    exists = selfRegistered = takeOwnership = requestOwnership = moveRequested = false;
    QJsonObject reply;
    if (!commandWithBoolResult({{QStringLiteral("command"), QStringLiteral("checkDeviceRegistration")},
                                {QStringLiteral("deviceTypeId"), deviceTypeId},
                                {QStringLiteral("uid"), uid}},
                               &reply))
        return false;
    const JsonReader device(JsonReader(reply).object("device"));
    exists = device.boolean("exists");
    selfRegistered = device.boolean("selfRegistered");
    takeOwnership = device.boolean("takeOwnership");
    requestOwnership = device.boolean("requestOwnership");
    moveRequested = device.boolean("moveRequested");
    return true;
}

// The outputs are written only on success and keep the caller's values otherwise, unlike those of
// checkDevice().
bool DVNetMWDriver::getDeviceInformation(const QString &uid, QString &type, QString &level, QString &user,
                                         QString &features)
{
    QJsonObject reply;
    if (!commandWithBoolResult(
            {{QStringLiteral("command"), QStringLiteral("getDeviceInformation")}, {QStringLiteral("uid"), uid}},
            &reply))
        return false;
    const JsonReader device(JsonReader(reply).object("device"));
    type = device.string("type");
    level = device.string("level");
    user = device.string("user");
    features = device.string("features");
    return true;
}

// Works like checkDeviceRegistration() with its own command name and without the flag for a
// requested move.
bool DVNetMWDriver::checkDevice(int deviceTypeId, const QString &uid, bool &exists, bool &selfRegistered,
                                bool &takeOwnership, bool &requestOwnership)
{
    clearLastError();
    exists = selfRegistered = takeOwnership = requestOwnership = false;
    QJsonObject reply;
    if (!commandWithBoolResult({{QStringLiteral("command"), QStringLiteral("checkDevice")},
                                {QStringLiteral("deviceTypeId"), deviceTypeId},
                                {QStringLiteral("uid"), uid}},
                               &reply))
        return false;
    const JsonReader device(JsonReader(reply).object("device"));
    exists = device.boolean("exists");
    selfRegistered = device.boolean("selfRegistered");
    takeOwnership = device.boolean("takeOwnership");
    requestOwnership = device.boolean("requestOwnership");
    return true;
}

// As with the next two commands, a refusal by the service returns false with lastError() clear.
bool DVNetMWDriver::takeDeviceOwnership(int deviceTypeId, const QString &uid)
{
    return commandWithBoolResult({{QStringLiteral("command"), QStringLiteral("takeDeviceOwnership")},
                                  {QStringLiteral("deviceTypeId"), deviceTypeId},
                                  {QStringLiteral("uid"), uid}});
}

bool DVNetMWDriver::requestDeviceMovement(int deviceTypeId, const QString &uid)
{
    return commandWithBoolResult({{QStringLiteral("command"), QStringLiteral("requestDeviceMovement")},
                                  {QStringLiteral("deviceTypeId"), deviceTypeId},
                                  {QStringLiteral("uid"), uid}});
}

bool DVNetMWDriver::requestDeviceOwnership(int deviceTypeId, const QString &uid)
{
    return commandWithBoolResult({{QStringLiteral("command"), QStringLiteral("requestDeviceOwnership")},
                                  {QStringLiteral("deviceTypeId"), deviceTypeId},
                                  {QStringLiteral("uid"), uid}});
}

// Relies on commandWithBoolResult() clearing the last error first: if none is set after a false
// result, the service itself said no. The guard is tested before lastError(), as the driver may be
// gone.
bool DVNetMWDriver::commandWithRefusal(const QJsonObject &request, const QString &refusal, int number)
{
    QPointer<DVNetMWDriver> self(this);
    if (commandWithBoolResult(request))
        return true;
    // Only a refusal by the service gets the command's own error: after a
    // failed exchange the exchange's error stays.
    if (self && !lastError().isValid())
        setLastError(DVNetError(refusal, QString(), DVNetError::CommandError, number));
    return false;
}

// The number 13099 is shared with the beta tester commands and requestChangeLogin(), so only the
// message tells these errors apart.
bool DVNetMWDriver::changeDeviceUser(const QString &uid, const QString &user)
{
    return commandWithRefusal({{QStringLiteral("command"), QStringLiteral("changeDeviceUser")},
                               {QStringLiteral("uid"), uid},
                               {QStringLiteral("user"), user}},
                              tr("Unknown user"), 13099);
}

bool DVNetMWDriver::createBetaTester(const QString &user)
{
    // The service calls this command addBetaTester, not by the method's name.
    return commandWithRefusal(
        {{QStringLiteral("command"), QStringLiteral("addBetaTester")}, {QStringLiteral("user"), user}},
        tr("Already exists"), 13099);
}

bool DVNetMWDriver::removeBetaTester(const QString &user)
{
    return commandWithRefusal(
        {{QStringLiteral("command"), QStringLiteral("removeBetaTester")}, {QStringLiteral("user"), user}},
        tr("Already removed"), 13099);
}

// Leaves status and role unchanged when it returns false.
bool DVNetMWDriver::getUserInformation(const QString &name, QString &status, QString &role)
{
    QJsonObject reply;
    if (!commandWithBoolResult(
            {{QStringLiteral("command"), QStringLiteral("getUserInformation")}, {QStringLiteral("name"), name}},
            &reply))
        return false;
    const JsonReader user(JsonReader(reply).object("user"));
    status = user.string("status");
    role = user.string("role");
    return true;
}

// pwd is sent with the request and not changed.
bool DVNetMWDriver::createNewUser(const QString &name, QString &pwd)
{
    return commandWithBoolResult({{QStringLiteral("command"), QStringLiteral("createNewUser")},
                                  {QStringLiteral("name"), name},
                                  {QStringLiteral("pwd"), pwd}});
}

bool DVNetMWDriver::activateUser(const QString &name)
{
    return commandWithBoolResult(
        {{QStringLiteral("command"), QStringLiteral("activateUser")}, {QStringLiteral("name"), name}});
}

// Asks for the documents and firmware available for a device and skips entries of a kind it does
// not know. An empty list can mean no match, a refusal or a failed exchange; lastError() is set
// only for the last of these.
QList<DVNetDataDescriptor> DVNetMWDriver::getDataList(dvn::DataType dataTypes, dvn::DeviceType deviceType,
                                                      const QString &uid, dvn::ContentType contentTypes,
                                                      bool latestOnly)
{
    QList<DVNetDataDescriptor> list;
    // Both sets travel in 8 bits, as does the device type.
    const int types = int(dataTypes) & 0xFF;
    const int contents = int(contentTypes) & 0xFF;
    // The masked value is also what the returned descriptors carry: 0x102 would be sent and stored
    // as 0x02.
    const int device = int(deviceType) & 0xFF;

    QJsonArray requestTypes;
    if (types & dvn::CommonData)
        requestTypes << QStringLiteral("common");
    if (types & dvn::CustomData)
        requestTypes << QStringLiteral("custom");
    QJsonArray filterTypes;
    if (contents & dvn::PdfDocument)
        filterTypes << QStringLiteral("pdfDocument");
    if (contents & dvn::Firmware) {
        // The latest firmware is requested in either case; older ones are added only when
        // latestOnly is false. PDF documents are not affected by that flag.
        filterTypes << QStringLiteral("fwLatest");
        if (!latestOnly)
            filterTypes << QStringLiteral("firmware");
    }

    QJsonObject reply;
    if (!commandWithBoolResult({{QStringLiteral("command"), QStringLiteral("getDataList")},
                                {QStringLiteral("requestTypes"), requestTypes},
                                {QStringLiteral("deviceTypeId"), device},
                                {QStringLiteral("uid"), uid},
                                {QStringLiteral("filterTypes"), filterTypes}},
                               &reply))
        return list;

    const QJsonArray entries = JsonReader(reply).array("dataList");
    for (const QJsonValue &element : entries) {
        const JsonReader entry(element.toObject());
        dvn::DataType dataType;
        switch (entry.integer("type")) {
        case 1:
            dataType = dvn::CommonData;
            break;
        case 2:
            dataType = dvn::CustomData;
            break;
        case 3:
            dataType = dvn::CustomCatalogData;
            break;
        default:
            // Inside the switch, continue still applies to the loop, so the entry is dropped.
            continue;
        }
        // "dataType" holds the kind of content, while "type", read above, holds the data type.
        const QString content = entry.string("dataType");
        dvn::ContentType contentType;
        if (content == QLatin1String("firmware") || content == QLatin1String("fwLatest"))
            contentType = dvn::Firmware;
        else if (content == QLatin1String("pdfDocument"))
            contentType = dvn::PdfDocument;
        else
            continue;
        // Features are read only for firmware that is custom or from the custom catalog; other
        // entries get 0.
        const bool hasFeatures = contentType == dvn::Firmware && dataType != dvn::CommonData;
        list << DVNetDataDescriptor(dataType, entry.integer("id"), dvn::DeviceType(device), contentType,
                                    entry.string("description"), entry.string("filename"), entry.integer("checksum"),
                                    entry.string("status"), entry.string("error"), entry.integer("level"),
                                    entry.price("price"), entry.dateTime("created"), entry.dateTime("modified"),
                                    hasFeatures ? entry.integer("features") : 0);
    }
    return list;
}

// Orders a catalog entry for a device. An entry of another data type is rejected before anything
// is sent. customDataId may be null; it is written only on success.
bool DVNetMWDriver::commissionCatalogEntry(const DVNetDataDescriptor &entry, dvn::DeviceType deviceType,
                                           const QString &uid, int *customDataId, bool forceFree)
{
    clearLastError();
    if (entry.dataType() != dvn::CustomCatalogData) {
        setLastError(DVNetError(QStringLiteral("Trying to comission a non CustomDataCatalog entry"), QString(),
                                DVNetError::CommandError, 0));
        return false;
    }
    QJsonObject reply;
    if (!commandWithBoolResult({{QStringLiteral("command"), QStringLiteral("commissionCatalogEntry")},
                                {QStringLiteral("catalogId"), entry.id()},
                                {QStringLiteral("deviceTypeId"), int(deviceType)},
                                {QStringLiteral("uid"), uid},
                                {QStringLiteral("forceFree"), forceFree}},
                               &reply))
        return false;
    if (customDataId)
        *customDataId = JsonReader(reply).integer("customDataId");
    return true;
}

// Fetches the content behind a descriptor as raw bytes. Catalog entries cannot be fetched and
// return false with lastError() clear. A failed exchange leaves data as it was, while an empty
// answer empties it and also returns false.
bool DVNetMWDriver::getData(const DVNetDataDescriptor &entry, dvn::DeviceType deviceType, const QString &uid,
                            QByteArray &data)
{
    clearLastError();
    // rawExchange() does not check the connection itself.
    if (!ensureConnected())
        return false;
    QString type;
    if (entry.dataType() == dvn::CommonData)
        type = QStringLiteral("common");
    else if (entry.dataType() == dvn::CustomData)
        type = QStringLiteral("custom");
    else
        return false;
    return rawExchange({{QStringLiteral("command"), QStringLiteral("getData")},
                        {QStringLiteral("type"), type},
                        {QStringLiteral("dataId"), entry.id()},
                        {QStringLiteral("deviceTypeId"), int(deviceType)},
                        {QStringLiteral("uid"), uid}},
                       data);
}

// Replaces the detailed network or parser error with one common error. A true result only means
// that a JSON object was read; the caller still has to look at its content.
bool DVNetMWDriver::programmingExchange(const QJsonObject &request, QJsonObject &reply)
{
    QPointer<DVNetMWDriver> self(this);
    clearLastError();
    if (!ensureConnected())
        return false;
    if (jsonExchange(request, reply))
        return true;
    // These commands report every failed exchange under one number.
    if (self)
        setLastError(DVNetError(tr("jsonExchange failed"), QString(), DVNetError::CommandError, notConnectedNumber));
    return false;
}

// The returned id is the entryId to pass to externalProgrammingFinish(). 0 stands for a failed
// exchange.
unsigned int DVNetMWDriver::externalProgrammingStart(const QString &devUid)
{
    QJsonObject reply;
    if (!programmingExchange(
            {{QStringLiteral("command"), QStringLiteral("externalProgrammingStart")}, {QStringLiteral("devUid"), devUid}},
            reply))
        return 0;
    return static_cast<unsigned int>(JsonReader(reply).integer("entryId"));
}

bool DVNetMWDriver::externalProgrammingFinish(unsigned int entryId, const QString &devUid, unsigned int dataId)
{
    QJsonObject reply;
    if (!programmingExchange({{QStringLiteral("command"), QStringLiteral("externalProgrammingFinish")},
                              {QStringLiteral("entryId"), qint64(entryId)},
                              {QStringLiteral("devUid"), devUid},
                              {QStringLiteral("dataId"), qint64(dataId)}},
                             reply))
        return false;
    // False with lastError() clear means that the service answered but did not confirm.
    return JsonReader(reply).boolean("result");
}
