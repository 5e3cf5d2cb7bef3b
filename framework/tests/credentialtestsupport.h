#pragma once

// Which credential store a test uses. Under tools/test.sh the tests run on a
// private session bus with a throw-away Secret Service and
// VELKOR_TEST_SECRET_SERVICE=1: then the platform store is tested for real.
// Anywhere else the session bus is pointed at nothing, so no test can ever
// reach the user's own keyring, and the pages get an in-memory store.

#include <Velkor/velkorcredentialstore.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <memory>

namespace CredentialTestSupport {

inline bool realStoreAvailable()
{
    return qgetenv("VELKOR_TEST_SECRET_SERVICE") == "1";
}

// Call before anything in the process touches D-Bus.
inline void isolateSessionBus()
{
    if (realStoreAvailable())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/velkor-no-bus");
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("KDE_FULL_SESSION");
}

// Points the pages at the credential store a test may use: the platform
// store under tools/test.sh, anywhere else a new in-memory store, which is
// returned (null with the platform store). Call before anything touches
// D-Bus; undo with VelkorCredentialStore::setDefaultStore(nullptr).
inline std::unique_ptr<VelkorMemoryCredentialStore> useTestCredentialStore()
{
    isolateSessionBus();
    if (realStoreAvailable())
        return nullptr;
    auto store = std::make_unique<VelkorMemoryCredentialStore>();
    VelkorCredentialStore::setDefaultStore(store.get());
    return store;
}

// Files under dir whose bytes hold secret (as UTF-8 or UTF-16).
inline QStringList filesHolding(const QString &dir, const QString &secret)
{
    QStringList found;
    const QByteArray utf8 = secret.toUtf8();
    const QByteArray utf16(reinterpret_cast<const char *>(secret.utf16()), secret.size() * 2);
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        if (bytes.contains(utf8) || bytes.contains(utf16))
            found << file.fileName();
    }
    return found;
}

} // namespace CredentialTestSupport
