#include <Brenic/brenicfamily.h>
#include <Brenic/brenicunknown.h>

BrenicUnknown::BrenicUnknown(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                             quint16 linkWord, const QIcon &icon)
    : DeviceUnknown(plugin, name, port, linkWord, icon, Brenic::family())
{
}

BrenicUnknown::~BrenicUnknown() = default;
