#pragma once

#include <dvnetClient/dvnetclient_global.h>
#include <dvnetClient/dvnetdata.h>
#include <dvnetClient/dvneterror.h>
#include <dvnetClient/dvnettypes.h>
#include <dvnetClient/dvnetuser.h>
#include <dvnetClient/dvnfp.h>

#include <QDate>
#include <QList>
#include <QObject>
#include <QScopedPointer>
#include <QString>

class DVNetDriverPrivate;

// One way of reaching the online service. It keeps what every driver shares
// (open, authenticated, the signed-on user, the device types the service
// knows, the last error) and declares the service's operations.
//
// Every operation clears the last error first; a failed one stores a single
// DVNetError and returns false, 0 or an empty value, so callers read
// lastError() right after a failure.
//
// A driver lives in the GUI thread. Operations that talk to the service
// wait in a local event loop, so events (and other calls) are handled while
// they run.
class DVNETCLIENT_EXPORT DVNetDriver : public QObject
{
    Q_OBJECT
public:
    explicit DVNetDriver(QObject *parent = nullptr);
    ~DVNetDriver() override;

    DVNetError lastError() const;

    virtual void version(int &major, int &minor, int &patch) = 0;
    virtual QString descriptor();
    // "major.minor.patch", followed by " (descriptor)" when there is one.
    virtual QString versionString();
    virtual bool isOpen() const;
    virtual bool isAuthenticated() const;
    virtual void close() = 0;
    virtual bool open(const QString &hostName, int port, const QString &connectOptions) = 0;
    virtual void serverVersion(int &major, int &minor, int &patch) = 0;
    // "Not Connected" while closed.
    virtual QString serverVersionString();
    virtual QString serverDescriptor();
    virtual QString serverMessage();
    virtual const DVNetUser &currentUser() const;
    virtual const DVNetDeviceTypeDict &constDeviceTypes() const;

    virtual bool createAccount(const QString &login, const QString &password) = 0;
    virtual bool changePwdForUser(const QString &login, QString &password) = 0;
    virtual bool recoverPassword(const QString &login) = 0;
    virtual bool deleteUser(const QString &login) = 0;
    virtual void signOff() = 0;
    virtual bool authenticate(const QString &login, const QString &password) = 0;
    virtual bool requestChangeLogin(const QString &newLogin, const QString &password) = 0;
    virtual bool requestDeleteLogin() = 0;

    virtual bool checkDeviceRegistration(int deviceTypeId, const QString &uid, bool &exists, bool &selfRegistered,
                                         bool &takeOwnership, bool &requestOwnership, bool &moveRequested);
    virtual bool getDeviceInformation(const QString &uid, QString &type, QString &level, QString &user,
                                      QString &features) = 0;
    virtual bool checkDevice(int deviceTypeId, const QString &uid, bool &exists, bool &selfRegistered,
                             bool &takeOwnership, bool &requestOwnership) = 0;
    virtual bool takeDeviceOwnership(int deviceTypeId, const QString &uid) = 0;
    virtual bool requestDeviceMovement(int deviceTypeId, const QString &uid);
    virtual bool requestDeviceOwnership(int deviceTypeId, const QString &uid) = 0;
    virtual bool changeDeviceUser(const QString &uid, const QString &user);
    virtual bool createBetaTester(const QString &user);
    virtual bool removeBetaTester(const QString &user);
    virtual bool getUserInformation(const QString &name, QString &status, QString &role) = 0;
    virtual bool createNewUser(const QString &name, QString &pwd) = 0;
    virtual bool activateUser(const QString &name) = 0;

    virtual QList<DVNetDataDescriptor> getDataList(dvn::DataType dataTypes, dvn::DeviceType deviceType,
                                                   const QString &uid, dvn::ContentType contentTypes,
                                                   bool latestOnly) = 0;
    virtual bool commissionCatalogEntry(const DVNetDataDescriptor &entry, dvn::DeviceType deviceType,
                                        const QString &uid, int *customDataId, bool forceFree) = 0;
    virtual bool getData(const DVNetDataDescriptor &entry, dvn::DeviceType deviceType, const QString &uid,
                         QByteArray &data) = 0;
    virtual unsigned int externalProgrammingStart(const QString &devUid);
    virtual bool externalProgrammingFinish(unsigned int entryId, const QString &devUid, unsigned int dataId);

    // Factory programming: no driver of this client implements these, so
    // they answer empty lists and invalid records.
    virtual DvnFpDataList getFPDataList(int deviceTypeId);
    virtual DvnFpData getFPData(int id);
    virtual DvnFpBatchList getFPBatchList();
    virtual DvnFpBatch getFPBatch(int id);
    virtual DvnFpVendorList getFPVendorList();
    virtual DvnFpVendor getFPVendor(int id);
    virtual bool createDevice(int deviceTypeId, const QString &uid, int batch, int vendor);
    virtual bool createFpEvent(int &eventId, int deviceTypeId, int kind, const QString &uid);
    virtual bool createIdtcResult(int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int,
                                  int, int, int, int, int, int, int, int, int, int, int);
    virtual bool createIdtcResult(int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int,
                                  int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int,
                                  int, int, int, int, int, int, int, int, int, int);
    virtual bool deviceStatus(int deviceTypeId, const QString &uid, dvn::DeviceStatus &status);
    virtual bool finalizeDevice(int deviceTypeId, const QString &uid, int result, int features);
    virtual bool finalizeDevice(int deviceTypeId, const QString &uid, int result);
    virtual bool changeBatchStatus(int batch, const QString &status);
    virtual bool createBatch(const QDate &date, int vendor);

signals:
    void connectionStateChanged(bool open);
    void authenticationChanged(bool authenticated);

protected:
    // Emits connectionStateChanged every time, also without a change.
    virtual void setOpen(bool open);
    virtual void clearUser();
    virtual void setUser(const DVNetUser &user);
    // Emits authenticationChanged only on a change.
    virtual void setAuthenticated(bool authenticated);
    virtual DVNetDeviceTypeDict &deviceTypes();
    virtual void clearLastError();
    virtual void setLastError(const DVNetError &error);

private:
    Q_DISABLE_COPY(DVNetDriver)
    QScopedPointer<DVNetDriverPrivate> d;
};

// Base of drivers delivered as plug-ins; nothing loads plug-ins yet.
class DVNETCLIENT_EXPORT DVNetDriverPlugin : public QObject
{
    Q_OBJECT
public:
    explicit DVNetDriverPlugin(QObject *parent = nullptr);
    ~DVNetDriverPlugin() override;

    virtual DVNetDriver *createDriver() = 0;

private:
    Q_DISABLE_COPY(DVNetDriverPlugin)
};
