#include <Fennic/fennicapp.h>
#include <Fennic/fennicprotocol.h>

const TarvoRecognition::Family &fennicFirmwareLines()
{
    return TarvoRecognition::registeredLines(FennicProtocol::HardwareCode);
}

// FennicApp -------------------------------------------------------------------

FennicApp::FennicApp(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                     quint16 deviceWord, bool recovery, bool updateOnly, const QIcon &icon,
                     const FirmwareLine &line, Fennic::Edition edition)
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
