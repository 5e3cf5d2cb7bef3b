/*
 * Makes the overview form the start page and, in recovery, passes it the device's name, so device
 * must not be null there.
 */
#include "zephlinkpages.h"

#include <Zephlink/zephlinkapp.h>
#include <Zephlink/zephlinkoverview.h>

namespace ZephlinkPages {

StartPage startPage(ZephlinkApp *device, bool recovery)
{
    auto *overview =
        new ZephlinkOverview(QStringLiteral("ZephlinkOverview"), device, true, recovery);
    if (recovery)
        overview->setName(device->name());
    return {overview, overview};
}

} // namespace ZephlinkPages
