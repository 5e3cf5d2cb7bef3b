#pragma once

// Shared set-up of the tests that talk to the stand-in service.

#include "dvnetstandin.h"

#include <dvnetClient/dvnetclient.h>
#include <dvnetClient/dvnetmwdriver.h>

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace ServiceFixture {

// Long enough for a TLS handshake on a loaded machine under the sanitizers;
// only the tests of held replies wait for it, and they set shorter ones.
constexpr int testTimeout = 15000;

inline bool startService(DVNetStandIn &service)
{
    if (!service.start()) {
        qWarning("stand-in did not start: %s", qPrintable(service.errorString()));
        return false;
    }
    service.trustCertificates();
    service.configureClientSettings();
    service.addAccount(QStringLiteral("pilot"), QStringLiteral("secret"));
    return true;
}

// Back to the stand-in's built-in answers, without faults and with no
// content on offer.
inline void resetService(DVNetStandIn &service)
{
    service.clearFaults();
    service.clearReplies();
    service.setDataList({});
}

// Deletes what earlier exchanges left for deferred deletion.
inline void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QJsonObject lastRequest(const DVNetStandIn &service)
{
    const auto log = service.received();
    return log.isEmpty() ? QJsonObject() : log.last().json;
}

// The object of that name below parent; the test stops when there is none.
template <typename T>
T *child(const QObject *parent, const char *name)
{
    T *object = parent->findChild<T *>(QLatin1String(name));
    if (!object)
        qFatal("no %s below %s", name, qPrintable(parent->objectName()));
    return object;
}

// Runs check() once the stand-in holds back a reply: from inside the call
// that waits for it.
inline void whenHeld(DVNetStandIn &service, std::function<void()> check)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [&service, poll, check] {
        if (service.heldCount() == 0)
            return;
        poll->stop();
        poll->deleteLater();
        check();
    });
    poll->start(10);
}

// The targets of the links in rich text, as a label's text control reads
// them: what a click on each opens.
inline QStringList linkTargets(const QString &richText)
{
    QTextDocument document;
    document.setHtml(richText);
    QStringList targets;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor())
                targets << format.anchorHref();
        }
    }
    return targets;
}

// The address of the operator's terms and conditions on the maker's web
// host, a value of the build.
inline QString termsAddressOn(const QString &host)
{
    return QStringLiteral("https://") + host + QStringLiteral("/forward.php?target=gtac&lang=en");
}

// While it lives, the application-data folder is a relative path, a
// folder the system does not really name (as on a system that names none
// at all): in test mode that folder lies under HOME, and HOME is made
// relative. Anything written there would land in the working folder.
class RelativeDataFolder
{
public:
    RelativeDataFolder()
        : m_home(qgetenv("HOME"))
    {
        qputenv("HOME", home());
    }
    ~RelativeDataFolder() { qputenv("HOME", m_home); }
    RelativeDataFolder(const RelativeDataFolder &) = delete;
    RelativeDataFolder &operator=(const RelativeDataFolder &) = delete;

    // The folder HOME names meanwhile, relative to the working folder.
    static QByteArray home() { return QByteArrayLiteral("relative-home-of-the-test"); }

private:
    QByteArray m_home;
};

} // namespace ServiceFixture
