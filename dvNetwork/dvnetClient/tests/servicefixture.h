#pragma once

// Shared set-up of the tests that talk to the stand-in service.

#include "dvnetstandin.h"

#include <dvnetClient/dvnetclient.h>
#include <dvnetClient/dvnetmwdriver.h>

#include <QCoreApplication>
#include <QtTest>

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

} // namespace ServiceFixture
