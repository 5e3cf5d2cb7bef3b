/*
 * Keeps named service connections in a process-wide registry and hands them out as handles that
 * share one reference-counted record. The record owns a driver to which the handle forwards its
 * calls; a null driver stands in when no real one could be made or the connection was removed.
 * addClient registers a connection and client() looks it up by name. Removal, replacement and
 * application shutdown take it out and delete its driver, even while other handles refer to it.
 * Setters only store their values, which reach the driver with open() or authenticate(). Drivers
 * are deleted after the registry's lock is released.
 */
#include <dvnetClient/dvnetclient.h>
#include <dvnetClient/connectiondialog.h>
#include <dvnetClient/dvnetmwdriver.h>
#include <dvnetClient/logondialog.h>

#include "dvnetdeployment.h"
#include "dvnetnulldriver_p.h"

#include <QCoreApplication>
#include <QHash>
#include <QReadWriteLock>
#include <QRegularExpression>
#include <QSettings>
#include <QSharedData>
#include <QtDebug>

#include <atomic>

namespace {

const QString middlewareDriverName = QStringLiteral("DVNMWDriver");
const QString settingsGroup = QStringLiteral("dvNetClient");

} // namespace

// State shared by the copies of a handle, so a change made through one copy shows in the others.
// The driver pointer is replaced by the null driver and not by nullptr, which is why the
// forwarding methods call through it unchecked.
class DVNetClientPrivate : public QSharedData
{
public:
    explicit DVNetClientPrivate(DVNetDriver *driver)
        : driver(driver)
    {
        // A driver handed over with a parent of its own may be deleted by
        // that parent; the connection then falls back to the null driver.
        if (hasRealDriver()) {
            // The lambda captures this record, so the connection must be cut before the record
            // goes; releaseDriver does that, also from the destructor. The null driver is not
            // watched, since its one instance serves many records and is not deleted here.
            watch = QObject::connect(driver, &QObject::destroyed,
                                     [this] { this->driver = DVNetNullDriver::instance(); });
        }
    }
    ~DVNetClientPrivate() { releaseDriver(); }
    bool hasRealDriver() const { return driver && driver != DVNetNullDriver::instance(); }

    // Deletes the driver (unless it is the null driver) and leaves the null
    // driver in its place.
    void releaseDriver()
    {
        // The order matters. Disconnecting first keeps the deletion below from running the
        // destroyed handler, and storing the null driver before the delete means that a call
        // arriving through another handle during the deletion does not reach the dying driver.
        QObject::disconnect(watch);
        DVNetDriver *old = driver;
        driver = DVNetNullDriver::instance();
        if (old != DVNetNullDriver::instance())
            delete old;
    }

    QMetaObject::Connection watch;

    DVNetDriver *driver;
    QString userName;
    QString password;
    QString hostName;
    QString driverName;
    // Stays -1 until setPort is called and is passed to the driver's open() as it is.
    int port = -1;
    QString connectOptions;
    QString connectionName;

    // The one record behind every handle without a connection. It holds a
    // reference of its own and is never freed.
    static DVNetClientPrivate *sharedNull()
    {
        // The extra ref() puts the count at 1 before a handle exists. Two empty handles make it 3,
        // and when both are gone it is back at 1, so the record never reaches 0 and is not
        // deleted.
        static DVNetClientPrivate *const null = [] {
            auto *record = new DVNetClientPrivate(DVNetNullDriver::instance());
            record->ref.ref();
            return record;
        }();
        return null;
    }

    // Never returns nullptr: an unknown type, or a creator that yields nothing, gives the null
    // driver. A real driver belongs to the record it is passed to.
    static DVNetDriver *createDriver(const QString &type);
};

class DVNConnectorPrivate
{
public:
    QHash<QString, DVNetClient> clients;
    // Guards clients. Hold it just for the lookup or change itself: signing in and deleting a
    // driver may wait, and both happen after it is released.
    QReadWriteLock lock;

    static DVNConnectorPrivate *instance()
    {
        // Allocated once and not deleted, so handles in static objects can still use the registry
        // while the process ends. shutdownRegistry empties it but leaves the object.
        static DVNConnectorPrivate *const registry = new DVNConnectorPrivate;
        return registry;
    }

    void addClient(DVNetClient client, const QString &name);
    // For a connection already taken out of the registry.
    static void invalidateClient(DVNetClient &client, const QString &name);
};

namespace {

// Owns the registered creators, by driver type. Like the registry, the dictionary itself outlives
// static destruction; shutdownRegistry deletes its contents.
QHash<QString, DVNetDriverCreatorBase *> &creators()
{
    static QHash<QString, DVNetDriverCreatorBase *> *const dictionary = new QHash<QString, DVNetDriverCreatorBase *>;
    return *dictionary;
}

// Set while the shutdown routine is registered; connections may be made
// from several threads.
std::atomic<bool> postRoutineRegistered{false};

// Runs while the application object is destroyed, before the toolkit's
// objects go away: drivers (and their network objects) must not outlive it.
void shutdownRegistry()
{
    auto &dictionary = creators();
    qDeleteAll(dictionary);
    dictionary.clear();

    DVNConnectorPrivate *registry = DVNConnectorPrivate::instance();
    QHash<QString, DVNetClient> taken;
    {
        QWriteLocker locker(&registry->lock);
        // Swapping empties the registry in one step under the lock, so the drivers can be deleted
        // afterwards without holding it.
        taken.swap(registry->clients);
    }
    for (auto it = taken.begin(); it != taken.end(); ++it)
        DVNConnectorPrivate::invalidateClient(it.value(), it.key());
    // Cleared last, so that calls made during the cleanup do not register the routine again, while
    // a later application object in the same process gets it registered anew.
    postRoutineRegistered = false;
}

void ensureShutdownRoutine()
{
    // Leaves the flag unset when there is no application object yet, so the next call that creates
    // a connection or asks for drivers tries again.
    if (!QCoreApplication::instance())
        return;
    bool expected = false;
    // Exactly one of several threads arriving together sees false turn into true, so the routine
    // is added once per application object.
    if (postRoutineRegistered.compare_exchange_strong(expected, true))
        qAddPostRoutine(shutdownRegistry);
}

// Splits the text at commas, semicolons and white space and turns each part of exactly 64 hex
// digits into 32 bytes. Other parts are dropped without a message: a digest written with colons
// between its bytes is one part that does not match. A text with no matching part gives an empty
// list.
QList<QByteArray> parseDigests(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    static const QRegularExpression hexDigest(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    QList<QByteArray> digests;
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (hexDigest.match(part).hasMatch())
            digests << QByteArray::fromHex(part.toLatin1());
    }
    return digests;
}

} // namespace

DVNetDriver *DVNetClientPrivate::createDriver(const QString &type)
{
    ensureShutdownRoutine();
    DVNetDriver *driver = nullptr;
    // Tested before the dictionary, so a creator registered under this same name is not used.
    if (type == middlewareDriverName) {
        driver = new DVNetMWDriver;
    } else if (DVNetDriverCreatorBase *creator = creators().value(type)) {
        driver = creator->createObject();
    }
    if (!driver) {
        qWarning("DVNConnector: %s driver not loaded", type.toLatin1().constData());
        qWarning("DVNConnector: available drivers: %s",
                 DVNetClient::drivers().join(QLatin1Char(' ')).toLatin1().constData());
        if (!QCoreApplication::instance())
            qWarning("DVNConnector: an instance of QCoreApplication is required for loading driver plugins");
        driver = DVNetNullDriver::instance();
    }
    return driver;
}

void DVNConnectorPrivate::addClient(DVNetClient client, const QString &name)
{
    // Holds the replaced connection past the locked block. Without it, erasing the entry could
    // drop the last reference and delete the driver under the lock.
    DVNetClient old;
    bool duplicate = false;
    {
        QWriteLocker locker(&lock);
        auto it = clients.find(name);
        if (it != clients.end()) {
            old = it.value();
            clients.erase(it);
            duplicate = true;
        }
        client.d->connectionName = name;
        clients.insert(name, client);
    }
    // The old connection is invalidated outside the lock: deleting its driver
    // ends an exchange that may be waiting, and that must not find the
    // registry locked.
    if (duplicate) {
        invalidateClient(old, name);
        qWarning("DVNConnectorPrivate::addClient: duplicate connection name '%s', old client removed.",
                 name.toLocal8Bit().constData());
    }
}

void DVNConnectorPrivate::invalidateClient(DVNetClient &client, const QString &name)
{
    // The reference taken out of the registry is the only one: the
    // connection and its driver go with it.
    if (client.d->ref.loadRelaxed() <= 1) {
        client = DVNetClient();
        return;
    }
    qWarning("DVNConnectorPrivate::invalidateClient: client '%s' is still in use, all actions will cease to work.",
             name.toLocal8Bit().constData());
    // Other handles share this record, so it cannot be freed. With one handle in the application
    // and the one taken out, the count is 2: the driver is deleted here, the application's handle
    // turns invalid, and the record itself goes with that handle.
    DVNetClientPrivate *d = client.d.data();
    d->connectionName.clear();
    d->releaseDriver();
    client = DVNetClient();
}

const char *DVNetClient::defaultConnection = "dvn_default_connection";

DVNetDriverCreatorBase::~DVNetDriverCreatorBase() = default;

DVNetClient::DVNetClient()
    : d(DVNetClientPrivate::sharedNull())
{
}

DVNetClient::DVNetClient(DVNetClientPrivate *d)
    : d(d)
{
}

DVNetClient::DVNetClient(const QString &type)
    : d(new DVNetClientPrivate(DVNetClientPrivate::createDriver(type)))
{
    // Keeps the requested type even when createDriver fell back to the null driver, so
    // driverName() does not prove that the driver was loaded; isValid() tells.
    d->driverName = type;
}

// Takes ownership of the driver; nullptr gives an invalid client. driverName stays empty, as the
// type is not known here. The type constructor registers the shutdown routine through
// createDriver, so this one has to do it itself.
DVNetClient::DVNetClient(DVNetDriver *driver)
    : d(new DVNetClientPrivate(driver ? driver : DVNetNullDriver::instance()))
{
    ensureShutdownRoutine();
}

DVNetClient::DVNetClient(const DVNetClient &other) = default;
DVNetClient &DVNetClient::operator=(const DVNetClient &other) = default;
DVNetClient::~DVNetClient() = default;

// Registers the connection even if its driver could not be made. The name then exists, and the
// caller has to check isValid().
DVNetClient DVNetClient::addClient(const QString &type, const QString &connectionName)
{
    DVNetClient client(type);
    DVNConnectorPrivate::instance()->addClient(client, connectionName);
    return client;
}

DVNetClient DVNetClient::addClient(DVNetDriver *driver, const QString &connectionName)
{
    DVNetClient client(driver);
    DVNConnectorPrivate::instance()->addClient(client, connectionName);
    return client;
}

// An unknown name gives an invalid handle. A failed sign-in is only logged and the handle is
// returned all the same, so callers that need a signed-in connection check isAuthenticated().
DVNetClient DVNetClient::client(const QString &connectionName, bool authenticate)
{
    DVNConnectorPrivate *registry = DVNConnectorPrivate::instance();
    DVNetClient client;
    {
        QReadLocker locker(&registry->lock);
        client = registry->clients.value(connectionName, DVNetClient());
    }
    if (authenticate && client.isValid() && !client.d->driver->isAuthenticated()) {
        if (!client.d->driver->authenticate(client.d->userName, client.d->password)) {
            qWarning() << "DVNetClientPrivate::client: unable to authenticate at server:"
                       << client.lastError().text();
        }
    }
    return client;
}

// Makes a second driver of the same type and copies the settings, not the state: the clone starts
// without open() or authenticate() having been called on it.
DVNetClient DVNetClient::cloneClient(const DVNetClient &other, const QString &connectionName)
{
    if (!other.isValid())
        return DVNetClient();
    DVNetClient client(other.d->driverName);
    // Written straight to the record, past the setters' check. That is allowed because the type
    // constructor made a record of its own, not the shared null one.
    client.d->userName = other.d->userName;
    client.d->password = other.d->password;
    client.d->hostName = other.d->hostName;
    client.d->port = other.d->port;
    client.d->connectOptions = other.d->connectOptions;
    DVNConnectorPrivate::instance()->addClient(client, connectionName);
    return client;
}

void DVNetClient::removeclient(const QString &connectionName)
{
    DVNConnectorPrivate *registry = DVNConnectorPrivate::instance();
    DVNetClient taken;
    {
        QWriteLocker locker(&registry->lock);
        auto it = registry->clients.find(connectionName);
        if (it == registry->clients.end())
            return;
        taken = it.value();
        registry->clients.erase(it);
    }
    // Runs after the lock is released, as in addClient, because deleting the driver may end an
    // exchange that is still waiting.
    DVNConnectorPrivate::invalidateClient(taken, connectionName);
}

// Tells whether the name is taken, not whether its connection works: one with the null driver
// counts too.
bool DVNetClient::contains(const QString &connectionName)
{
    DVNConnectorPrivate *registry = DVNConnectorPrivate::instance();
    QReadLocker locker(&registry->lock);
    return registry->clients.contains(connectionName);
}

QStringList DVNetClient::connectionNames()
{
    DVNConnectorPrivate *registry = DVNConnectorPrivate::instance();
    QReadLocker locker(&registry->lock);
    return registry->clients.keys();
}

QStringList DVNetClient::drivers()
{
    ensureShutdownRoutine();
    QStringList names{middlewareDriverName};
    const auto &dictionary = creators();
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it) {
        // Keeps the built-in name from appearing twice when a creator was registered under it as
        // well.
        if (!names.contains(it.key()))
            names << it.key();
    }
    return names;
}

bool DVNetClient::isDriverAvailable(const QString &name)
{
    return drivers().contains(name, Qt::CaseSensitive);
}

// Takes ownership of the creator and deletes the one held under that name before. Passing nullptr
// just removes the old one; drivers it already made are not affected.
void DVNetClient::registerClientDriver(const QString &name, DVNetDriverCreatorBase *creator)
{
    ensureShutdownRoutine();
    auto &dictionary = creators();
    delete dictionary.take(name);
    if (creator)
        dictionary.insert(name, creator);
}

// Reads the key that showConfigDialog writes, for the default connection
// dvNetClient/dvn_default_connection/driverType. Both places must build the same path.
QString DVNetClient::lastDriverType(const QString &defaultType, const QString &connectionName)
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    settings.beginGroup(connectionName);
    return settings.value(QStringLiteral("driverType"), defaultType).toString();
}

QString DVNetClient::serviceHost()
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    return settings.value(QStringLiteral("serviceHost"), QStringLiteral(DVNET_DEPLOYED_SERVICE_HOST)).toString();
}

// A stored setting replaces the deployed digests and does not add to them. Entries in it that
// parseDigests cannot read are left out.
QList<QByteArray> DVNetClient::pinnedDigests()
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    return parseDigests(
        settings.value(QStringLiteral("certificateDigest"), QStringLiteral(DVNET_DEPLOYED_CERTIFICATE_DIGEST))
            .toString());
}

bool DVNetClient::open()
{
    return d->driver->open(d->hostName, d->port, d->connectOptions);
}

void DVNetClient::close()
{
    d->driver->close();
}

bool DVNetClient::isOpen() const
{
    return d->driver->isOpen();
}

bool DVNetClient::isAuthenticated() const
{
    return d->driver->isAuthenticated();
}

bool DVNetClient::authenticate(const QString &login, const QString &password)
{
    // The login is stored before the driver answers, so it stays even if sign-in is refused. The
    // password is not stored; authenticate() without arguments uses the one from setPassword.
    if (d->hasRealDriver())
        d->userName = login;
    return d->driver->authenticate(login, password);
}

bool DVNetClient::authenticate()
{
    // Copies: the handle's fields may change while the exchange waits.
    const QString login = d->userName;
    const QString password = d->password;
    return d->driver->authenticate(login, password);
}

void DVNetClient::signOff()
{
    d->driver->signOff();
}

bool DVNetClient::createAccount(const QString &login, const QString &password)
{
    return d->driver->createAccount(login, password);
}

bool DVNetClient::changePasswordForUser(const QString &login, QString &password)
{
    return d->driver->changePwdForUser(login, password);
}

bool DVNetClient::recoverPassword(const QString &login)
{
    return d->driver->recoverPassword(login);
}

bool DVNetClient::deleteUserAccount(const QString &login)
{
    return d->driver->deleteUser(login);
}

bool DVNetClient::requestChangeLogin(const QString &newLogin, const QString &password)
{
    return d->driver->requestChangeLogin(newLogin, password);
}

bool DVNetClient::requestDeleteLogin()
{
    return d->driver->requestDeleteLogin();
}

bool DVNetClient::checkDevice(const QString &uid, QString &type, QString &level, QString &user, QString &features)
{
    return d->driver->getDeviceInformation(uid, type, level, user, features);
}

bool DVNetClient::checkUser(const QString &name, QString &status, QString &role)
{
    return d->driver->getUserInformation(name, status, role);
}

bool DVNetClient::createUser(const QString &name, QString &password)
{
    return d->driver->createNewUser(name, password);
}

bool DVNetClient::activateUser(const QString &name)
{
    return d->driver->activateUser(name);
}

QString DVNetClient::serverMessage() const
{
    return d->driver->serverMessage();
}

QString DVNetClient::serverVersion() const
{
    return d->driver->serverVersionString();
}

DVNetError DVNetClient::lastError() const
{
    return d->driver->lastError();
}

// The pointer is borrowed. The record deletes the driver when the connection is removed, replaced
// or shut down, so do not keep it or delete it.
DVNetDriver *DVNetClient::driver() const
{
    return d->driver;
}

QString DVNetClient::driverName() const
{
    return d->driverName;
}

QString DVNetClient::connectionName() const
{
    return d->connectionName;
}

QString DVNetClient::hostName() const
{
    return d->hostName;
}

QString DVNetClient::userName() const
{
    return d->userName;
}

QString DVNetClient::password() const
{
    return d->password;
}

int DVNetClient::port() const
{
    return d->port;
}

QString DVNetClient::connectOptions() const
{
    return d->connectOptions;
}

void DVNetClient::setHostName(const QString &hostName)
{
    // Handles without a connection share one record. Without this check, a host set on one of them
    // would show up in all the others; the setters below need it for the same reason.
    if (d->hasRealDriver())
        d->hostName = hostName;
}

void DVNetClient::setUserName(const QString &userName)
{
    if (d->hasRealDriver())
        d->userName = userName;
}

void DVNetClient::setPassword(const QString &password)
{
    if (d->hasRealDriver())
        d->password = password;
}

void DVNetClient::setPort(int port)
{
    if (d->hasRealDriver())
        d->port = port;
}

void DVNetClient::setConnectOptions(const QString &options)
{
    if (d->hasRealDriver())
        d->connectOptions = options;
}

bool DVNetClient::isValid() const
{
    return d->hasRealDriver();
}

// Gives, for example, "1.0.7 using DVNMWDriver(dvn_default_connection)". The three values go into
// one arg() call, so a "%1" inside a connection name is not taken for a placeholder.
QString DVNetClient::version() const
{
    return QCoreApplication::translate("DVNetClient", "%1 using %2(%3)")
        .arg(QStringLiteral("1.0.7"), d->driverName, d->connectionName);
}

namespace {

// Both dialogs: a title bar with the system menu and a close button, no
// context help.
constexpr Qt::WindowFlags dialogFlags =
    Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;

} // namespace

void DVNetClient::showConfigDialog()
{
    // Copied first, because replacing the connection while the dialog is open clears
    // connectionName in this handle's record.
    const QString name = d->connectionName;
    auto *dialog = new ConnectionDialog(name, nullptr, dialogFlags);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    // exec() deletes the dialog when it ends.
    if (dialog->exec() != QDialog::Accepted)
        return;
    // The driver type of the connection the dialog opened: Connect may have
    // replaced this handle's connection by one of another type.
    const DVNetClient opened = client(name, false);
    // Stores the type only for a connection that is open, so an accepted dialog without one leaves
    // the earlier choice for lastDriverType.
    if (opened.isOpen()) {
        QSettings settings;
        settings.setValue(settingsGroup + QLatin1Char('/') + name + QStringLiteral("/driverType"),
                          opened.driverName());
    }
}

void DVNetClient::showLoginDialog()
{
    // Lives on the stack, so unlike the dialog above it must not be given WA_DeleteOnClose.
    LogonDialog dialog(d->connectionName, nullptr, dialogFlags);
    dialog.setModal(true);
    dialog.exec();
}
