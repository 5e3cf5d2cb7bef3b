#include "fenniclines.h"

#include <Fennic/fennicapp.h>
#include <Fennic/fennicprotocol.h>

#include <Tarvo/tarvorecognition.h>

// FennicApp -------------------------------------------------------------------

FennicApp::FennicApp(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                     quint16 deviceWord, bool recovery, bool updateOnly, const QIcon &icon,
                     Fennic::Edition edition, const FirmwareLine &line)
    : TarvoFblv50App(plugin, name, port, deviceWord, recovery, updateOnly, icon, line,
                     Fennic::family(edition))
    , m_edition(edition)
{
}

FennicApp::~FennicApp() = default;

Fennic::Edition FennicApp::edition() const
{
    return m_edition;
}

// The editions ------------------------------------------------------------------

Fennicv50App::Fennicv50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 deviceWord, bool recovery, bool updateOnly, const QIcon &icon)
    : FennicApp(plugin, name, port, deviceWord, recovery, updateOnly, icon, Fennic::Edition::V50,
                FennicLines::v50())
{
    buildDevice();
}

Fennicv50App::~Fennicv50App() = default;

void Fennicv50App::addViews(bool Recovery)
{
    FennicApp::addViews(Recovery);
}

void Fennicv50App::addDemoDevice()
{
    FennicApp::addDemoDevice();
}

FennicV58App::FennicV58App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 deviceWord, bool recovery, bool updateOnly, const QIcon &icon)
    : FennicApp(plugin, name, port, deviceWord, recovery, updateOnly, icon, Fennic::Edition::V58,
                FennicLines::v58())
{
    buildDevice();
}

FennicV58App::~FennicV58App() = default;

void FennicV58App::addViews(bool Recovery)
{
    FennicApp::addViews(Recovery);
}

void FennicV58App::addDemoDevice()
{
    FennicApp::addDemoDevice();
}

CoraxT7v50App::CoraxT7v50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                             quint16 deviceWord, bool recovery, bool updateOnly,
                             const QIcon &icon)
    : FennicApp(plugin, name, port, deviceWord, recovery, updateOnly, icon,
                Fennic::Edition::CoraxT7, FennicLines::coraxT7())
{
    buildDevice();
}

CoraxT7v50App::~CoraxT7v50App() = default;

void CoraxT7v50App::addViews(bool Recovery)
{
    FennicApp::addViews(Recovery);
}

void CoraxT7v50App::addDemoDevice()
{
    FennicApp::addDemoDevice();
}

namespace {

using namespace TarvoRecognition;
using namespace FennicProtocol;

// The served firmware: the line's minor version from its first served
// patch on, as the FENNIC edition under the line's major version and as
// the CORAX T7 edition under the edition's own.
constexpr VersionRow FennicLines[] = {
    {exactly(LineMajor), exactly(LineMinor), from(FirstPatch), "Fennicv50App", false,
     &makeUpdatableLine<Fennicv50App>},
    {exactly(CoraxMajor), exactly(LineMinor), from(FirstPatch), "CoraxT7v50App", false,
     &makeUpdatableLine<CoraxT7v50App>},
};

// Any other firmware opens as the FENNIC edition for its update only; one
// found in the bootloader opens as the FENNIC edition in recovery.
constexpr Family FennicRecognition =
    family(HardwareCode, FennicLines,
           {any(), any(), any(), "Fennicv50App", true, &makeUpdatableLine<Fennicv50App>},
           &makeUpdatableLine<Fennicv50App>);

} // namespace

const TarvoRecognition::Family &fennicFirmwareLines()
{
    return FennicRecognition;
}
