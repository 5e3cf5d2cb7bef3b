#pragma once

#include <Brenic/brenic_global.h>

#include <Tarvo/deviceunknown.h>

// A square-generation controller whose firmware no version class serves:
// the Tarvo class for unsupported firmware with the Brenic family's record
// and its start page BrenicOverview; it can be given new firmware.
class BRENIC_EXPORT BrenicUnknown : public DeviceUnknown
{
    Q_OBJECT
public:
    BrenicUnknown(VelkorPlugin *plugin, const QString &name, TQSerialPort *port, quint16 linkWord,
                  const QIcon &icon);
    ~BrenicUnknown() override;

private:
    Q_DISABLE_COPY(BrenicUnknown)
};
