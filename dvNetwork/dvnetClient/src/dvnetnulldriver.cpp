#include "dvnetnulldriver_p.h"

DVNetNullDriver::DVNetNullDriver()
{
    const QString text = QStringLiteral("Driver not loaded");
    setLastError(DVNetError(text, text, DVNetError::ConnectionError, 0));
}

DVNetNullDriver *DVNetNullDriver::instance()
{
    // Never deleted: handles anywhere in the process may still point at it
    // while static objects are torn down.
    static DVNetNullDriver *const driver = new DVNetNullDriver;
    return driver;
}

void DVNetNullDriver::version(int &major, int &minor, int &patch)
{
    major = minor = patch = 0;
}

void DVNetNullDriver::serverVersion(int &major, int &minor, int &patch)
{
    major = minor = patch = 0;
}
