#pragma once

#include <Velkor/velkor_global.h>

#include <QHash>
#include <QString>

// Where the online account's saved password lives: the platform's credential
// store, never a file or the settings store. Every call blocks its caller
// until the store has answered (a local event loop keeps the GUI alive).
//
// A store that cannot be reached answers Unavailable and keeps nothing;
// callers tell the user that the password was not saved.
class VELKOR_EXPORT VelkorCredentialStore
{
public:
    enum Result {
        Ok = 0,
        NotFound = 1,    // reading an entry that does not exist
        Unavailable = 2, // no store is reachable, or it refused the request
    };

    virtual ~VelkorCredentialStore();

    virtual Result readPassword(const QString &account, QString *password) = 0;
    virtual Result writePassword(const QString &account, const QString &password) = 0;
    // Ok when no entry is left for the account, also when there was none.
    virtual Result deletePassword(const QString &account) = 0;
    // Why the last call did not succeed; empty after a success.
    virtual QString errorString() const = 0;

    // The store the pages use: the platform's (QtKeychain), unless a test
    // has put another one in its place. The caller does not own it.
    static VelkorCredentialStore *defaultStore();
    // Replaces the default store (null restores the platform's); the caller
    // keeps ownership and resets it before the store goes.
    static void setDefaultStore(VelkorCredentialStore *store);

protected:
    VelkorCredentialStore() = default;

private:
    Q_DISABLE_COPY(VelkorCredentialStore)
};

// The platform's credential store through QtKeychain: the Secret Service on
// Linux, the credential manager on Windows, the keychain on macOS. Its
// plain-text fallback stays off.
class VELKOR_EXPORT VelkorKeychainStore : public VelkorCredentialStore
{
public:
    // Entries are kept under service (one per program) and account.
    explicit VelkorKeychainStore(const QString &service = defaultService());
    ~VelkorKeychainStore() override;

    static QString defaultService();
    QString service() const;

    Result readPassword(const QString &account, QString *password) override;
    Result writePassword(const QString &account, const QString &password) override;
    Result deletePassword(const QString &account) override;
    QString errorString() const override;

private:
    QString m_service;
    QString m_error;
};

// A store held in memory for tests; setAvailable(false) makes it behave as
// an unreachable store.
class VELKOR_EXPORT VelkorMemoryCredentialStore : public VelkorCredentialStore
{
public:
    VelkorMemoryCredentialStore();
    ~VelkorMemoryCredentialStore() override;

    void setAvailable(bool available);
    bool isAvailable() const;
    QHash<QString, QString> entries() const;

    Result readPassword(const QString &account, QString *password) override;
    Result writePassword(const QString &account, const QString &password) override;
    Result deletePassword(const QString &account) override;
    QString errorString() const override;

private:
    QHash<QString, QString> m_entries;
    QString m_error;
    bool m_available = true;
};
