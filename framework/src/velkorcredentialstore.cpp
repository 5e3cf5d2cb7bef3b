#include <Velkor/velkorcredentialstore.h>

#include <qt5keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

#include <memory>

namespace {

VelkorCredentialStore *g_override = nullptr;

QString unavailableText()
{
    return QCoreApplication::translate("VelkorCredentialStore", "The credential store is not available.");
}

QString notSavedText()
{
    return QCoreApplication::translate("VelkorCredentialStore", "No password is saved for this account.");
}

QString noAccountText()
{
    return QCoreApplication::translate("VelkorCredentialStore", "No account name was given.");
}

// Runs a job to its end in a local event loop and maps its outcome.
VelkorCredentialStore::Result runJob(QKeychain::Job *job, QString *error)
{
    // The plain-text fallback would put the password into the settings
    // store when no keyring answers; a password is never kept in the clear.
    job->setInsecureFallback(false);
    job->setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    switch (job->error()) {
    case QKeychain::NoError:
        error->clear();
        return VelkorCredentialStore::Ok;
    case QKeychain::EntryNotFound:
        *error = job->errorString();
        return VelkorCredentialStore::NotFound;
    default:
        *error = job->errorString();
        if (error->isEmpty())
            *error = unavailableText();
        return VelkorCredentialStore::Unavailable;
    }
}

} // namespace

VelkorCredentialStore::~VelkorCredentialStore() = default;

VelkorCredentialStore *VelkorCredentialStore::defaultStore()
{
    if (g_override)
        return g_override;
    static VelkorKeychainStore platformStore;
    return &platformStore;
}

void VelkorCredentialStore::setDefaultStore(VelkorCredentialStore *store)
{
    g_override = store;
}

VelkorKeychainStore::VelkorKeychainStore(const QString &service)
    : m_service(service)
{
}

VelkorKeychainStore::~VelkorKeychainStore() = default;

QString VelkorKeychainStore::defaultService()
{
    // One entry per login under the program's own service name, so that
    // the program never reads another program's secrets.
    return QStringLiteral("dorvane VelkorM dvNetwork account");
}

QString VelkorKeychainStore::service() const
{
    return m_service;
}

VelkorCredentialStore::Result VelkorKeychainStore::readPassword(const QString &account, QString *password)
{
    if (password)
        password->clear();
    if (account.isEmpty()) {
        m_error = noAccountText();
        return NotFound;
    }
    std::unique_ptr<QKeychain::ReadPasswordJob> job(new QKeychain::ReadPasswordJob(m_service));
    job->setKey(account);
    const Result result = runJob(job.get(), &m_error);
    if (result == Ok && password)
        *password = job->textData();
    return result;
}

VelkorCredentialStore::Result VelkorKeychainStore::writePassword(const QString &account, const QString &password)
{
    if (account.isEmpty()) {
        m_error = noAccountText();
        return Unavailable;
    }
    std::unique_ptr<QKeychain::WritePasswordJob> job(new QKeychain::WritePasswordJob(m_service));
    job->setKey(account);
    job->setTextData(password);
    const Result result = runJob(job.get(), &m_error);
    // A write knows no missing entry; anything but success kept nothing.
    return result == Ok ? Ok : Unavailable;
}

VelkorCredentialStore::Result VelkorKeychainStore::deletePassword(const QString &account)
{
    if (account.isEmpty()) {
        m_error.clear();
        return Ok;
    }
    std::unique_ptr<QKeychain::DeletePasswordJob> job(new QKeychain::DeletePasswordJob(m_service));
    job->setKey(account);
    const Result result = runJob(job.get(), &m_error);
    if (result == NotFound)
        m_error.clear();
    return result == NotFound ? Ok : result;
}

QString VelkorKeychainStore::errorString() const
{
    return m_error;
}

VelkorMemoryCredentialStore::VelkorMemoryCredentialStore() = default;
VelkorMemoryCredentialStore::~VelkorMemoryCredentialStore() = default;

void VelkorMemoryCredentialStore::setAvailable(bool available)
{
    m_available = available;
}

bool VelkorMemoryCredentialStore::isAvailable() const
{
    return m_available;
}

QHash<QString, QString> VelkorMemoryCredentialStore::entries() const
{
    return m_entries;
}

VelkorCredentialStore::Result VelkorMemoryCredentialStore::readPassword(const QString &account, QString *password)
{
    if (password)
        password->clear();
    if (!m_available) {
        m_error = unavailableText();
        return Unavailable;
    }
    auto it = m_entries.constFind(account);
    if (account.isEmpty() || it == m_entries.cend()) {
        m_error = notSavedText();
        return NotFound;
    }
    m_error.clear();
    if (password)
        *password = it.value();
    return Ok;
}

VelkorCredentialStore::Result VelkorMemoryCredentialStore::writePassword(const QString &account,
                                                                         const QString &password)
{
    if (!m_available) {
        m_error = unavailableText();
        return Unavailable;
    }
    if (account.isEmpty()) {
        m_error = noAccountText();
        return Unavailable;
    }
    m_error.clear();
    m_entries.insert(account, password);
    return Ok;
}

VelkorCredentialStore::Result VelkorMemoryCredentialStore::deletePassword(const QString &account)
{
    if (!m_available) {
        m_error = unavailableText();
        return Unavailable;
    }
    m_entries.remove(account);
    m_error.clear();
    return Ok;
}

QString VelkorMemoryCredentialStore::errorString() const
{
    return m_error;
}
