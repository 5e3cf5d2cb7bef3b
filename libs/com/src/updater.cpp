/*
 * Asks the update host over HTTPS whether it offers a newer version than the caller's and reports
 * the outcome through updateChecked(). checkForUpdateAsync() sends the request; the time-out, an
 * oversized answer and the finished reply all lead to finish(), which drops the reply and emits
 * the signal. A failed check reports false, just like one that found nothing newer.
 * checkForUpdate() wraps the same path in a local event loop and blocks until the signal comes.
 */
#include <TQCom/updater.h>

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>
#include <limits>

#ifndef VELKOR_UPDATE_HOST
#define VELKOR_UPDATE_HOST ""
#endif

namespace {

// One setting for all Updater objects, read anew by each check, so a change applies from the next
// check on.
QString &hostSetting()
{
    static QString host = QStringLiteral(VELKOR_UPDATE_HOST);
    return host;
}

// Whole JSON numbers within the signed 32-bit range; anything else reads as 0.
int versionNumber(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // Tested before the cast, since converting a double outside the range of int is undefined; 2.5
    // fails the floor() test and reads as 0.
    if (std::floor(number) != number || number < std::numeric_limits<qint32>::min()
        || number > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<int>(number);
}

} // namespace

Updater::Updater(QObject *parent) : QObject(parent) {}

Updater::~Updater()
{
    // An abandoned check reports nothing, not even its abort.
    if (m_reply) {
        // Disconnected first, because abort() emits finished() before it returns.
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

QString Updater::updateHost()
{
    return hostSetting();
}

void Updater::setUpdateHost(const QString &host)
{
    hostSetting() = host;
}

bool Updater::offersNewer(const QByteArray &body, int major, int minor, int patch)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject() || !document.object().contains(QLatin1String("version2")))
        return false;
    // A "version2" that is not an object gives an empty one here, which reads as version 0.0.0.
    const QJsonObject offered = document.object().value(QLatin1String("version2")).toObject();
    const int offeredMajor = versionNumber(offered, QStringLiteral("major"));
    const int offeredMinor = versionNumber(offered, QStringLiteral("minor"));
    const int offeredPatch = versionNumber(offered, QStringLiteral("patch"));
    // The first part that differs decides, compared as a number: 1.10.0 is newer than 1.9.5, and
    // 2.0.0 is newer than 1.9.9. Equal versions give false.
    if (offeredMajor != major)
        return offeredMajor > major;
    if (offeredMinor != minor)
        return offeredMinor > minor;
    return offeredPatch > patch;
}

void Updater::checkForUpdateAsync(int major, int minor, int patch, const QString &target, int timeoutMs)
{
    // A check still running gives way to the new one and emits no signal of its own.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    if (m_timer)
        m_timer->stop();

    const QUrl url(QStringLiteral("https://%1/velkor.php").arg(updateHost()), QUrl::StrictMode);
    if (!updateHost().isEmpty() && (!url.isValid() || url.host().isEmpty()))
        qWarning("Update check skipped: the update host is not a valid host name");
    if (updateHost().isEmpty() || !url.isValid() || url.host().isEmpty()) {
        // Emitted from the event loop, not from this call: checkForUpdate() enters its loop only
        // after this method returns, and a quit() before exec() would be lost, leaving it blocked.
        QTimer::singleShot(0, this, [this] { emit updateChecked(false); });
        return;
    }
    QUrl query = url;
    QUrlQuery items;
    items.addQueryItem(QStringLiteral("target"), target);
    // The service reads "target=" also when the target is empty.
    query.setQuery(target.isEmpty() ? QStringLiteral("target=") : items.query(QUrl::FullyEncoded), QUrl::StrictMode);

    QNetworkRequest request(query);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Velkor Updater"));
    // The update service is reached directly; a redirect elsewhere is not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    // Created and connected once, then reused; connecting on each check would call finish()
    // several times per time-out.
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        connect(m_timer, &QTimer::timeout, this, [this] {
            qWarning("Update check failed: no answer in time");
            finish(false);
        });
    }
    m_reply = m_manager->get(request);
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        // The total is -1 while the size is unknown, so the bytes received so far are checked as
        // well.
        if (received > MaxReplySize || total > MaxReplySize) {
            reply->disconnect(this);
            reply->abort();
            qWarning("Update check failed: the answer is too large");
            finish(false);
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, major, minor, patch] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The status is checked too, because a redirect that is not followed ends without a
        // network error, for example with status 302.
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            // The error text names the failure (TLS, host, HTTP status);
            // the request carries nothing secret.
            qWarning("Update check failed: %s (HTTP %d)", qPrintable(reply->errorString()), status);
            finish(false);
            return;
        }
        finish(offersNewer(reply->read(MaxReplySize), major, minor, patch));
    });
    // Limits the whole check; progress of the download does not restart it.
    m_timer->start(timeoutMs);
}

void Updater::finish(bool newer)
{
    if (m_timer)
        m_timer->stop();
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        // Cleared before the signal goes out, so a slot may start the next check at once without
        // touching this reply.
        m_reply = nullptr;
        reply->disconnect(this);
        if (reply->isRunning())
            reply->abort();
        // Not deleted directly, as finish() may be running inside one of the reply's own signals.
        reply->deleteLater();
    }
    emit updateChecked(newer);
}

bool Updater::checkForUpdate(int major, int minor, int patch, const QString &target)
{
    bool result = false;
    QEventLoop loop;
    const QMetaObject::Connection connection = connect(this, &Updater::updateChecked, &loop, [&](bool newer) {
        result = newer;
        loop.quit();
    });
    // Every outcome, the time-out included, emits updateChecked(), which ends the loop below.
    // Other events are handled meanwhile, so the caller's own slots can run before this returns.
    checkForUpdateAsync(major, minor, patch, target, BlockingTimeout);
    loop.exec();
    disconnect(connection);
    return result;
}
