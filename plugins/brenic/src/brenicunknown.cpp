#include <Brenic/brenicfamily.h>
#include <Brenic/brenicunknown.h>
#include <Brenic/brenicviews.h>

namespace {

TarvoOverview *startPage(DeviceUnknown *device)
{
    return new BrenicOverview(device, true);
}

} // namespace

BrenicUnknown::BrenicUnknown(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                             quint16 linkWord, const QIcon &icon)
    : DeviceUnknown(plugin, name, port, linkWord, icon, Brenic::family(), &startPage)
{
}

BrenicUnknown::~BrenicUnknown() = default;
