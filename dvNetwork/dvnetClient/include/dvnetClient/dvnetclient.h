#pragma once

#include <dvnetClient/dvnetclient_global.h>
#include <dvnetClient/dvnetdriver.h>
#include <dvnetClient/dvneterror.h>

#include <QExplicitlySharedDataPointer>
#include <QString>
#include <QStringList>

class DVNetClientPrivate;

// Makes drivers of one type for the connection registry. Register creators
// before connections are made: the creator dictionary is not locked.
class DVNETCLIENT_EXPORT DVNetDriverCreatorBase
{
public:
    virtual ~DVNetDriverCreatorBase();
    // A new driver the caller owns.
    virtual DVNetDriver *createObject() const = 0;
};

// A handle on a named connection to the online service.
//
// A connection is created once under a name, kept in a process-wide
// registry and looked up by that name wherever it is needed. It owns one
// driver that does the work; the handle forwards to it. Handles are cheap
// values sharing the connection. A name that is not registered, a driver
// type that is not available and a connection that was removed while still
// in use all lead to the null driver, on which every operation fails
// quietly with "Driver not loaded".
//
// Settings (organisation "dorvane", application "VelkorM"), group
// "dvNetClient": "<connection>/driverType" is the last driver type chosen
// for a connection; "serviceHost" and "certificateDigest" override the
// service host and the pinned certificate digest the build was configured
// with.
class DVNETCLIENT_EXPORT DVNetClient
{
public:
    static const char *defaultConnection;

    DVNetClient();
    DVNetClient(const DVNetClient &other);
    DVNetClient &operator=(const DVNetClient &other);
    ~DVNetClient();

    static DVNetClient addClient(const QString &type, const QString &connectionName);
    // The connection takes the driver over.
    static DVNetClient addClient(DVNetDriver *driver, const QString &connectionName);
    static DVNetClient client(const QString &connectionName, bool authenticate = false);
    static DVNetClient cloneClient(const DVNetClient &other, const QString &connectionName);
    static void removeclient(const QString &connectionName);
    static bool contains(const QString &connectionName);
    static QStringList connectionNames();
    static QStringList drivers();
    static bool isDriverAvailable(const QString &name);
    // Takes the creator over; a null creator only unregisters the name.
    static void registerClientDriver(const QString &name, DVNetDriverCreatorBase *creator);
    static QString lastDriverType(const QString &defaultType, const QString &connectionName);

    // The service host to use: the setting "dvNetClient/serviceHost" when it
    // is stored, else the host the build was configured with (empty when no
    // service is configured). A host may carry a port ("host:8443").
    static QString serviceHost();
    // The SHA-256 digests (32 bytes each) of the server certificates the
    // middleware driver accepts: the setting "dvNetClient/certificateDigest"
    // when it is stored, else the build's digest. The text holds 64
    // hexadecimal digits per digest, several separated by commas or spaces;
    // anything else is left out, so a malformed pin accepts no server.
    static QList<QByteArray> pinnedDigests();

    bool open();
    void close();
    bool isOpen() const;
    bool isAuthenticated() const;
    bool authenticate(const QString &login, const QString &password);
    bool authenticate();
    void signOff();
    bool createAccount(const QString &login, const QString &password);
    bool changePasswordForUser(const QString &login, QString &password);
    bool recoverPassword(const QString &login);
    bool deleteUserAccount(const QString &login);
    bool requestChangeLogin(const QString &newLogin, const QString &password);
    bool requestDeleteLogin();
    bool checkDevice(const QString &uid, QString &type, QString &level, QString &user, QString &features);
    bool checkUser(const QString &name, QString &status, QString &role);
    bool createUser(const QString &name, QString &password);
    bool activateUser(const QString &name);
    QString serverMessage() const;
    QString serverVersion() const;
    DVNetError lastError() const;

    DVNetDriver *driver() const;
    QString driverName() const;
    QString connectionName() const;
    QString hostName() const;
    QString userName() const;
    QString password() const;
    int port() const;
    QString connectOptions() const;
    // Ignored on a connection without a real driver.
    void setHostName(const QString &hostName);
    void setUserName(const QString &userName);
    void setPassword(const QString &password);
    void setPort(int port);
    void setConnectOptions(const QString &options);
    bool isValid() const;

    // "1.0.7 using <driver name>(<connection name>)".
    QString version() const;

    // Run the connection dialog and the logon dialog of this handle's
    // connection, modal and without a parent. When the connection dialog
    // ends accepted with the connection open, its driver type is remembered
    // as "dvNetClient/<connection>/driverType".
    void showConfigDialog();
    void showLoginDialog();

protected:
    explicit DVNetClient(const QString &type);
    explicit DVNetClient(DVNetDriver *driver);

private:
    friend class DVNConnectorPrivate;
    explicit DVNetClient(DVNetClientPrivate *d);
    QExplicitlySharedDataPointer<DVNetClientPrivate> d;
};
