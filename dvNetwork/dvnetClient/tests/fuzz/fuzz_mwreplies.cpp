// Feeds arbitrary replies of the online service to the middleware driver:
// the input, split at NUL bytes (which JSON text never holds raw), gives the
// reply bodies that answer the driver's commands in turn, starting with
// "open". Every command then reads its reply; what it reads must keep the
// driver's promises (known data and content types in a list, a failed
// command with its reason).

#include <dvnetClient/dvnetdata.h>
#include <dvnetClient/dvneterror.h>
#include <dvnetClient/dvnetmwdriver.h>
#include <dvnetClient/dvnettypes.h>

#include <QCoreApplication>
#include <QJsonObject>

namespace {

// The service's replies come from the input instead of the network.
class ReplayDriver : public DVNetMWDriver
{
public:
    explicit ReplayDriver(const QList<QByteArray> &replies)
        : m_replies(replies)
    {
    }

protected:
    bool exchange(const QJsonObject &, QByteArray &body) override
    {
        body = m_replies.at(m_next++ % m_replies.size());
        return true;
    }

private:
    QList<QByteArray> m_replies;
    int m_next = 0;
};

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_mwreplies";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    QList<QByteArray> replies = QByteArray(reinterpret_cast<const char *>(data), int(size)).split('\0');
    // Beyond the commands below, more replies would only repeat the run.
    if (replies.size() > 24)
        replies = replies.mid(0, 24);

    ReplayDriver driver(replies);
    if (!driver.open(QStringLiteral("service.invalid"), 443, QString())) {
        check(!driver.isOpen() && driver.lastError().isValid());
        return 0;
    }
    int major = 0, minor = 0, patch = 0;
    driver.serverVersion(major, minor, patch);
    (void)driver.serverMessage();

    if (driver.authenticate(QStringLiteral("pilot@example.invalid"), QStringLiteral("secret")))
        check(driver.isAuthenticated());

    bool exists = false, self = false, take = false, request = false, move = false;
    driver.checkDeviceRegistration(dvn::TarvoDevice, QStringLiteral("UID"), exists, self, take, request, move);
    driver.checkDevice(dvn::TarvoDevice, QStringLiteral("UID"), exists, self, take, request);
    QString type, level, user, features, status, role;
    driver.getDeviceInformation(QStringLiteral("UID"), type, level, user, features);
    driver.getUserInformation(QStringLiteral("pilot"), status, role);

    const QList<DVNetDataDescriptor> list =
        driver.getDataList(dvn::DataType(dvn::CommonData | dvn::CustomData), dvn::TarvoDevice, QStringLiteral("UID"),
                           dvn::ContentType(dvn::Firmware | dvn::PdfDocument), false);
    for (const DVNetDataDescriptor &entry : list) {
        check(entry.dataType() == dvn::CommonData || entry.dataType() == dvn::CustomData
              || entry.dataType() == dvn::CustomCatalogData);
        check(entry.contentType() == dvn::Firmware || entry.contentType() == dvn::PdfDocument);
        check(entry.deviceType() == dvn::TarvoDevice);
        // Only custom firmware carries features.
        check(entry.features() == 0 || (entry.contentType() == dvn::Firmware && entry.dataType() != dvn::CommonData));
    }

    int customId = 0;
    const DVNetDataDescriptor catalog = DVNetDataDescriptor::customCatalogData(
        3, dvn::TarvoDevice, dvn::Firmware, QStringLiteral("catalog"), 1, 0, QDateTime(), QDateTime());
    driver.commissionCatalogEntry(catalog, dvn::TarvoDevice, QStringLiteral("UID"), &customId, false);

    QByteArray content;
    const DVNetDataDescriptor common = DVNetDataDescriptor::commonData(
        5, dvn::TarvoDevice, dvn::Firmware, QStringLiteral("common"), QStringLiteral("f.bin"), 0, QDateTime(), QDateTime());
    if (!driver.getData(common, dvn::TarvoDevice, QStringLiteral("UID"), content))
        check(content.isEmpty() || driver.lastError().isValid());

    const unsigned int entryId = driver.externalProgrammingStart(QStringLiteral("UID"));
    driver.externalProgrammingFinish(entryId, QStringLiteral("UID"), 1);

    // Commands that answer with a result code: a failure names its reason.
    if (!driver.createAccount(QStringLiteral("new@example.invalid"), QStringLiteral("secret")))
        check(driver.lastError().isValid() || !driver.isOpen());
    if (!driver.recoverPassword(QStringLiteral("new@example.invalid")))
        check(driver.lastError().isValid() || !driver.isOpen());
    QString password = QStringLiteral("secret");
    driver.changePwdForUser(QStringLiteral("pilot@example.invalid"), password);
    driver.changeDeviceUser(QStringLiteral("UID"), QStringLiteral("other"));
    driver.takeDeviceOwnership(dvn::TarvoDevice, QStringLiteral("UID"));
    driver.close();
    check(!driver.isOpen());
    return 0;
}
