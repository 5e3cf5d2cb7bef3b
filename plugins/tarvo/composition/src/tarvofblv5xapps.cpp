#include "tarvolines.h"

#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvofblv52app.h>
#include <Tarvo/tarvofblv53app.h>
#include <Tarvo/tarvofblv57app.h>
#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvorecognition.h>

using namespace TarvoProtocol;

TarvoFblv52App::TarvoFblv52App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                               quint16 linkWord, bool recovery, const QIcon &icon)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, false, icon, TarvoLines::v52(),
                     TarvoFamily::tarvo())
{
    buildDevice();
}

TarvoFblv52App::~TarvoFblv52App() = default;

void TarvoFblv52App::addViews(bool Recovery)
{
    TarvoFblv50App::addViews(Recovery);
}

void TarvoFblv52App::addDemoDevice()
{
    TarvoFblv50App::addDemoDevice();
}

TarvoFblv53App::TarvoFblv53App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                               quint16 linkWord, bool recovery, const QIcon &icon)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, false, icon, TarvoLines::v53(),
                     TarvoFamily::tarvo())
{
    buildDevice();
}

TarvoFblv53App::~TarvoFblv53App() = default;

void TarvoFblv53App::addViews(bool Recovery)
{
    TarvoFblv50App::addViews(Recovery);
}

void TarvoFblv53App::addDemoDevice()
{
    TarvoFblv50App::addDemoDevice();
}

TarvoFblv57App::TarvoFblv57App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                               quint16 linkWord, bool recovery, const QIcon &icon)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, false, icon, TarvoLines::v57(),
                     TarvoFamily::tarvo())
{
    buildDevice();
}

TarvoFblv57App::~TarvoFblv57App() = default;

void TarvoFblv57App::addViews(bool Recovery)
{
    TarvoFblv50App::addViews(Recovery);
}

void TarvoFblv57App::addDemoDevice()
{
    TarvoFblv50App::addDemoDevice();
}

namespace {

using namespace TarvoRecognition;

// The served firmware of the family, line by line: 5.1, 5.2, 5.4 and 5.5
// up to patch 9, 5.3 from patch 101 on, 5.7 and 5.8 in every patch.
constexpr VersionRow TarvoLines[] = {
    {exactly(5), exactly(1), upTo(9), "TarvoFblv50App", false, &makeLine<TarvoFblv50App>},
    {exactly(5), exactly(2), upTo(9), "TarvoFblv52App", false, &makeLine<TarvoFblv52App>},
    {exactly(5), exactly(3), from(101), "TarvoFblv53App", false, &makeLine<TarvoFblv53App>},
    {exactly(5), between(4, 5), upTo(9), "TarvoFblv53App", false, &makeLine<TarvoFblv53App>},
    {exactly(5), between(7, 8), any(), "TarvoFblv57App", false, &makeLine<TarvoFblv57App>},
};

// Any other firmware opens as the unknown device; one found in the
// bootloader opens as the first line's class in recovery.
constexpr Family TarvoRecognitionTable =
    family(HardwareCode, TarvoLines,
           {any(), any(), any(), "DeviceUnknown", false, &makeUnserved<DeviceUnknown>},
           &makeLine<TarvoFblv50App>);

} // namespace

const TarvoRecognition::Family &tarvoFirmwareLines()
{
    return TarvoRecognitionTable;
}
