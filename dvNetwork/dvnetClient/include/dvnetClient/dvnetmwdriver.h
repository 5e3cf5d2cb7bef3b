#pragma once

#include <dvnetClient/dvnetclient_global.h>
#include <dvnetClient/dvnetdriver.h>

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QScopedPointer>

class DVNetMWDriverPrivate;

// The middleware driver ("DVNMWDriver"): every operation is one JSON command
// posted as the form field "jsonData" to https://<host>/1.1/ and answered by
// a JSON object (by the raw content for getData).
//
// The server must present a certificate whose SHA-256 digest is pinned
// (DVNetClient::pinnedDigests() at construction); the digest is checked as
// soon as the TLS handshake is done, before any request data is sent, and
// again on the finished reply. Peer verification stays on. The session
// cookie the service sets at "authenticate" is kept in memory for the
// connection only.
//
// Every exchange waits in a local event loop for at most timeout()
// milliseconds and accepts at most maximumReplySize() bytes; either limit
// ends it with "Communication Error". Deleting the driver, closing it or
// removing its connection while an exchange waits aborts the exchange.
// Request bodies, passwords and cookies are never logged.
class DVNETCLIENT_EXPORT DVNetMWDriver : public DVNetDriver
{
    Q_OBJECT
public:
    static constexpr int defaultTimeout = 30000;
    static constexpr qint64 defaultMaximumReplySize = 32 * 1024 * 1024;

    explicit DVNetMWDriver(QObject *parent = nullptr);
    ~DVNetMWDriver() override;

    QList<QByteArray> pinnedDigests() const;
    void setPinnedDigests(const QList<QByteArray> &digests);
    int timeout() const;
    void setTimeout(int milliseconds);
    qint64 maximumReplySize() const;
    void setMaximumReplySize(qint64 bytes);
    // The URL every command is posted to; empty while closed.
    QString baseUrl() const;

    void version(int &major, int &minor, int &patch) override;
    QString descriptor() override;
    void close() override;
    bool open(const QString &hostName, int port, const QString &connectOptions) override;
    void serverVersion(int &major, int &minor, int &patch) override;
    QString serverDescriptor() override;
    QString serverMessage() override;

    bool createAccount(const QString &login, const QString &password) override;
    bool changePwdForUser(const QString &login, QString &password) override;
    bool recoverPassword(const QString &login) override;
    bool deleteUser(const QString &login) override;
    void signOff() override;
    bool authenticate(const QString &login, const QString &password) override;
    bool requestChangeLogin(const QString &newLogin, const QString &password) override;
    bool requestDeleteLogin() override;
    bool checkDeviceRegistration(int deviceTypeId, const QString &uid, bool &exists, bool &selfRegistered,
                                 bool &takeOwnership, bool &requestOwnership, bool &moveRequested) override;
    bool getDeviceInformation(const QString &uid, QString &type, QString &level, QString &user,
                              QString &features) override;
    bool checkDevice(int deviceTypeId, const QString &uid, bool &exists, bool &selfRegistered, bool &takeOwnership,
                     bool &requestOwnership) override;
    bool takeDeviceOwnership(int deviceTypeId, const QString &uid) override;
    bool requestDeviceMovement(int deviceTypeId, const QString &uid) override;
    bool requestDeviceOwnership(int deviceTypeId, const QString &uid) override;
    bool changeDeviceUser(const QString &uid, const QString &user) override;
    bool createBetaTester(const QString &user) override;
    bool removeBetaTester(const QString &user) override;
    bool getUserInformation(const QString &name, QString &status, QString &role) override;
    bool createNewUser(const QString &name, QString &pwd) override;
    bool activateUser(const QString &name) override;
    QList<DVNetDataDescriptor> getDataList(dvn::DataType dataTypes, dvn::DeviceType deviceType, const QString &uid,
                                           dvn::ContentType contentTypes, bool latestOnly) override;
    bool commissionCatalogEntry(const DVNetDataDescriptor &entry, dvn::DeviceType deviceType, const QString &uid,
                                int *customDataId, bool forceFree) override;
    bool getData(const DVNetDataDescriptor &entry, dvn::DeviceType deviceType, const QString &uid,
                 QByteArray &data) override;
    unsigned int externalProgrammingStart(const QString &devUid) override;
    bool externalProgrammingFinish(unsigned int entryId, const QString &devUid, unsigned int dataId) override;

protected:
    // Posts request and gives the body of the service's reply: the one
    // place every reply comes from (the pinned certificate checked, within
    // timeout() and maximumReplySize()). False, with lastError() set, when
    // there is no usable reply, also when the driver was destroyed while it
    // waited; then nothing of the driver may be touched any more. The reply
    // fuzzer gives its bodies here.
    virtual bool exchange(const QJsonObject &request, QByteArray &body);

private:
    Q_DISABLE_COPY(DVNetMWDriver)
    // Both return false when the driver was destroyed while they waited;
    // then nothing of the driver may be touched any more.
    bool jsonExchange(const QJsonObject &request, QJsonObject &reply);
    bool rawExchange(const QJsonObject &request, QByteArray &reply);
    bool ensureConnected();
    bool commandWithBoolResult(const QJsonObject &request, QJsonObject *reply = nullptr);
    int commandWithCodeResult(const QJsonObject &request, bool *ok);
    bool programmingExchange(const QJsonObject &request, QJsonObject &reply);
    bool commandWithRefusal(const QJsonObject &request, const QString &refusal, int number);
    void releaseManager();

    QScopedPointer<DVNetMWDriverPrivate> d;
};
