/*
 * Stands in as a complete driver where no real one exists, so that calling code can go through a
 * driver pointer without testing it for null. The boolean operations answer false and leave their
 * output arguments as they were, the list query answers with an empty list, and the version
 * queries write zeros. The error is stored once, in the constructor.
 */
#pragma once

#include <dvnetClient/dvnetdriver.h>

// The driver of connections that have none: every operation fails quietly
// and the last error always reads "Driver not loaded".
class DVNetNullDriver : public DVNetDriver
{
    Q_OBJECT
public:
    DVNetNullDriver();

    // The one instance shared by every connection without a driver.
    static DVNetNullDriver *instance();

    // Unlike the operations below, this writes its outputs: all three numbers become 0.
    void version(int &major, int &minor, int &patch) override;
    void close() override {}
    bool open(const QString &, int, const QString &) override { return false; }
    void serverVersion(int &major, int &minor, int &patch) override;

    bool createAccount(const QString &, const QString &) override { return false; }
    bool changePwdForUser(const QString &, QString &) override { return false; }
    bool recoverPassword(const QString &) override { return false; }
    bool deleteUser(const QString &) override { return false; }
    void signOff() override {}
    bool authenticate(const QString &, const QString &) override { return false; }
    bool requestChangeLogin(const QString &, const QString &) override { return false; }
    bool requestDeleteLogin() override { return false; }
    bool getDeviceInformation(const QString &, QString &, QString &, QString &, QString &) override { return false; }
    // The four flags stay as the caller set them, so initialise them and test the result before
    // reading them.
    bool checkDevice(int, const QString &, bool &, bool &, bool &, bool &) override { return false; }
    bool takeDeviceOwnership(int, const QString &) override { return false; }
    bool requestDeviceOwnership(int, const QString &) override { return false; }
    bool getUserInformation(const QString &, QString &, QString &) override { return false; }
    bool createNewUser(const QString &, QString &) override { return false; }
    bool activateUser(const QString &) override { return false; }
    QList<DVNetDataDescriptor> getDataList(dvn::DataType, dvn::DeviceType, const QString &, dvn::ContentType,
                                           bool) override
    {
        // An empty list also stands for "nothing found"; only the last error tells the two apart.
        return {};
    }
    bool commissionCatalogEntry(const DVNetDataDescriptor &, dvn::DeviceType, const QString &, int *, bool) override
    {
        return false;
    }
    bool getData(const DVNetDataDescriptor &, dvn::DeviceType, const QString &, QByteArray &) override
    {
        return false;
    }
};
