#pragma once

#include <TQCom/tqcom_global.h>

#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Asks the maker's update service whether a newer version than the given one
// exists for a target (the product key of the program or of a device family).
//
// One HTTPS GET of "/velkor.php?target=<target>" on the update host; the
// JSON reply's "version2" object names the newest version. Any failure (no
// host configured, no connection, TLS or HTTP error, a body that is not the
// expected JSON, a time-out) answers false, as when nothing newer exists.
class TQCOM_EXPORT Updater : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultTimeout = 5000;
    static constexpr int BlockingTimeout = 30000;
    static constexpr qint64 MaxReplySize = 64 * 1024;

    explicit Updater(QObject *parent = nullptr);
    ~Updater() override;

    // Waits in a local event loop (which keeps dispatching events) until the
    // answer, a failure or BlockingTimeout.
    bool checkForUpdate(int major, int minor, int patch, const QString &target);

    // Returns at once; updateChecked() follows exactly once. A check already
    // running is abandoned (it reports nothing).
    void checkForUpdateAsync(int major, int minor, int patch, const QString &target,
                             int timeoutMs = DefaultTimeout);

    // The update host ("name" or "name:port"), a value of the build; empty
    // means that no check is made.
    static QString updateHost();
    static void setUpdateHost(const QString &host);

    // Reads a reply body; true when it offers a version newer than the given one.
    static bool offersNewer(const QByteArray &body, int major, int minor, int patch);

signals:
    void updateChecked(bool newer);

private:
    void finish(bool newer);

    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer *m_timer = nullptr;
};
