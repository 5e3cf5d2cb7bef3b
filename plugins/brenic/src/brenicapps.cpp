#include "breniclines.h"

#include <Brenic/brenicapp.h>
#include <Brenic/brenicfamily.h>
#include <Brenic/brenicprotocol.h>
#include <Brenic/brenicunknown.h>
#include <Brenic/brenicv50app.h>

#include <Tarvo/tarvorecognition.h>

BrenicApp::BrenicApp(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                     quint16 linkWord, bool recovery, const QIcon &icon, const FirmwareLine &line)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, false, icon, line, Brenic::family())
{
}

BrenicApp::~BrenicApp() = default;

Brenicv50App::Brenicv50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 linkWord, bool recovery, const QIcon &icon,
                           const FirmwareLine &line)
    : BrenicApp(plugin, name, port, linkWord, recovery, icon, line)
{
}

Brenicv50App::~Brenicv50App() = default;

Brenicv54App::Brenicv54App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 linkWord, bool recovery, const QIcon &icon)
    : Brenicv50App(plugin, name, port, linkWord, recovery, icon, BrenicLines::v54())
{
    buildDevice();
}

Brenicv54App::~Brenicv54App() = default;

void Brenicv54App::addViews(bool Recovery)
{
    Brenicv50App::addViews(Recovery);
}

void Brenicv54App::addDemoDevice()
{
    Brenicv50App::addDemoDevice();
}

Brenicv56App::Brenicv56App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 linkWord, bool recovery, const QIcon &icon)
    : Brenicv50App(plugin, name, port, linkWord, recovery, icon, BrenicLines::v56())
{
    buildDevice();
}

Brenicv56App::~Brenicv56App() = default;

void Brenicv56App::addViews(bool Recovery)
{
    Brenicv50App::addViews(Recovery);
}

void Brenicv56App::addDemoDevice()
{
    Brenicv50App::addDemoDevice();
}

Brenicv57App::Brenicv57App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 linkWord, bool recovery, const QIcon &icon)
    : Brenicv50App(plugin, name, port, linkWord, recovery, icon, BrenicLines::v57())
{
    buildDevice();
}

Brenicv57App::~Brenicv57App() = default;

void Brenicv57App::addViews(bool Recovery)
{
    Brenicv50App::addViews(Recovery);
}

void Brenicv57App::addDemoDevice()
{
    Brenicv50App::addDemoDevice();
}

namespace {

using namespace TarvoRecognition;

// The served firmware of the family, line by line: 5.4 and 5.5 and 5.6 up
// to patch 9, 5.7 and 5.8 in every patch.
constexpr VersionRow BrenicLines[] = {
    {exactly(5), between(4, 5), upTo(9), "Brenicv54App", false, &makeLine<Brenicv54App>},
    {exactly(5), exactly(6), upTo(9), "Brenicv56App", false, &makeLine<Brenicv56App>},
    {exactly(5), between(7, 8), any(), "Brenicv57App", false, &makeLine<Brenicv57App>},
};

// Any other firmware opens as the family's unknown device; one found in
// the bootloader opens as the first line's class in recovery.
constexpr Family BrenicRecognition =
    family(BrenicProtocol::HardwareCode, BrenicLines,
           {any(), any(), any(), "BrenicUnknown", false, &makeUnserved<BrenicUnknown>},
           &makeLine<Brenicv54App>);

} // namespace

const TarvoRecognition::Family &brenicFirmwareLines()
{
    return BrenicRecognition;
}
