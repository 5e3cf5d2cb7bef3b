/*
 * Keeps the session state that concrete drivers share: whether a connection is open, who is signed
 * in, the known device types and the last error. A subclass such as DVNetMWDriver changes that
 * state through the setters, and the setters for the open and authenticated flags emit the
 * matching signals. The remaining operations are defaults that do no work and report failure or an
 * empty result, so a driver overrides just the commands its service offers.
 */
#include <dvnetClient/dvnetdriver.h>

class DVNetDriverPrivate
{
public:
    bool open = false;
    DVNetUser currentUser;
    bool authenticated = false;
    DVNetDeviceTypeDict deviceTypes;
    // clearLastError() puts a default-constructed error here to stand for no error;
    // DVNetMWDriver::commandWithRefusal() tests for it with isValid().
    DVNetError lastError;
};

DVNetDriver::DVNetDriver(QObject *parent)
    : QObject(parent)
    , d(new DVNetDriverPrivate)
{
}

DVNetDriver::~DVNetDriver() = default;

DVNetError DVNetDriver::lastError() const
{
    return d->lastError;
}

QString DVNetDriver::descriptor()
{
    return QString();
}

namespace {

QString versionText(int major, int minor, int patch, const QString &descriptor)
{
    QString text = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
    if (!descriptor.isEmpty())
        text += QLatin1String(" (") + descriptor + QLatin1Char(')');
    return text;
}

} // namespace

QString DVNetDriver::versionString()
{
    int major = 0;
    int minor = 0;
    int patch = 0;
    version(major, minor, patch);
    return versionText(major, minor, patch, descriptor());
}

bool DVNetDriver::isOpen() const
{
    return d->open;
}

bool DVNetDriver::isAuthenticated() const
{
    return d->authenticated;
}

// Answers without calling serverVersion() while closed, because there are no server numbers to
// show then.
QString DVNetDriver::serverVersionString()
{
    if (!isOpen())
        return tr("Not Connected");
    int major = 0;
    int minor = 0;
    int patch = 0;
    serverVersion(major, minor, patch);
    return versionText(major, minor, patch, serverDescriptor());
}

QString DVNetDriver::serverDescriptor()
{
    return QString();
}

QString DVNetDriver::serverMessage()
{
    return QString();
}

const DVNetUser &DVNetDriver::currentUser() const
{
    return d->currentUser;
}

// Refers to the live dictionary, not a snapshot: its content changes when the driver signs off or
// authenticates again.
const DVNetDeviceTypeDict &DVNetDriver::constDeviceTypes() const
{
    return d->deviceTypes;
}

// Leaves the five output flags untouched, so a caller has to initialise them or check the result
// first.
bool DVNetDriver::checkDeviceRegistration(int, const QString &, bool &, bool &, bool &, bool &, bool &)
{
    return false;
}

bool DVNetDriver::requestDeviceMovement(int, const QString &)
{
    return false;
}

bool DVNetDriver::changeDeviceUser(const QString &, const QString &)
{
    return false;
}

bool DVNetDriver::createBetaTester(const QString &)
{
    return false;
}

bool DVNetDriver::removeBetaTester(const QString &)
{
    return false;
}

// Returns 0 for "no entry started", the same value DVNetMWDriver returns when its exchange fails.
unsigned int DVNetDriver::externalProgrammingStart(const QString &)
{
    return 0;
}

bool DVNetDriver::externalProgrammingFinish(unsigned int, const QString &, unsigned int)
{
    return false;
}

DvnFpDataList DVNetDriver::getFPDataList(int)
{
    return DvnFpDataList();
}

DvnFpData DVNetDriver::getFPData(int)
{
    return DvnFpData();
}

DvnFpBatchList DVNetDriver::getFPBatchList()
{
    return DvnFpBatchList();
}

DvnFpBatch DVNetDriver::getFPBatch(int)
{
    return DvnFpBatch();
}

DvnFpVendorList DVNetDriver::getFPVendorList()
{
    return DvnFpVendorList();
}

DvnFpVendor DVNetDriver::getFPVendor(int)
{
    return DvnFpVendor();
}

bool DVNetDriver::createDevice(int, const QString &, int, int)
{
    return false;
}

bool DVNetDriver::createFpEvent(int &, int, int, const QString &)
{
    return false;
}

bool DVNetDriver::createIdtcResult(int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int,
                                   int, int, int, int, int, int, int, int, int, int, int)
{
    return false;
}

bool DVNetDriver::createIdtcResult(int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int,
                                   int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int,
                                   int, int, int, int, int, int, int, int, int, int)
{
    return false;
}

bool DVNetDriver::deviceStatus(int, const QString &, dvn::DeviceStatus &)
{
    return false;
}

bool DVNetDriver::finalizeDevice(int, const QString &, int, int)
{
    return false;
}

bool DVNetDriver::finalizeDevice(int, const QString &, int)
{
    return false;
}

bool DVNetDriver::changeBatchStatus(int, const QString &)
{
    return false;
}

bool DVNetDriver::createBatch(const QDate &, int)
{
    return false;
}

// Emits on each call, even when the value stays the same, unlike setAuthenticated(). The flag is
// stored first so that slots see the new state.
void DVNetDriver::setOpen(bool open)
{
    d->open = open;
    emit connectionStateChanged(open);
}

void DVNetDriver::clearUser()
{
    d->currentUser.clear();
}

void DVNetDriver::setUser(const DVNetUser &user)
{
    d->currentUser = user;
}

// Emits only on a real change. A slot may destroy the driver, so no member is touched after the
// signal.
void DVNetDriver::setAuthenticated(bool authenticated)
{
    if (d->authenticated == authenticated)
        return;
    d->authenticated = authenticated;
    emit authenticationChanged(authenticated);
}

// Writable access for subclasses; changing the dictionary emits nothing, so fill it before calling
// setAuthenticated(true).
DVNetDeviceTypeDict &DVNetDriver::deviceTypes()
{
    return d->deviceTypes;
}

void DVNetDriver::clearLastError()
{
    d->lastError = DVNetError();
}

void DVNetDriver::setLastError(const DVNetError &error)
{
    d->lastError = error;
}

DVNetDriverPlugin::DVNetDriverPlugin(QObject *parent)
    : QObject(parent)
{
}

DVNetDriverPlugin::~DVNetDriverPlugin() = default;
