#include <Tarvo/tarvolegacypages.h>

#include <Tarvo/expert.h>
#include <Tarvo/governor.h>
#include <Tarvo/parameter.h>
#include <Tarvo/setup.h>
#include <Tarvo/tarvofblapp.h>
#include <Tarvo/tarvooverview.h>

#include <Velkor/velkorpagehost.h>

namespace TarvoLegacyPages {

void add(TarvoFblApp *device, VelkorPageHost &host)
{
    host.addStartPage([device] { return new TarvoOverview(device, false); });
    host.addPage(QString(), [device] { return new Setup(device); });
    host.addPage(QString(), [device] { return new Parameter(device); });
    host.addPage(QString(), [device] { return new Governor(device); });
    host.addPage(QString(), [device] { return new Expert(device); });
}

} // namespace TarvoLegacyPages
