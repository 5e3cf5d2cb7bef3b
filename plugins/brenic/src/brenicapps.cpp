#include <Brenic/brenicapp.h>
#include <Brenic/brenicfamily.h>
#include <Brenic/brenicprotocol.h>
#include <Brenic/brenicv50app.h>

const TarvoRecognition::Family &brenicFirmwareLines()
{
    return TarvoRecognition::registeredLines(BrenicProtocol::HardwareCode);
}

BrenicApp::BrenicApp(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                     quint16 linkWord, bool recovery, bool updateOnly, const QIcon &icon,
                     const FirmwareLine &line)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, updateOnly, icon, line,
                     Brenic::family())
{
}

BrenicApp::~BrenicApp() = default;

Brenicv50App::Brenicv50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                           quint16 linkWord, bool recovery, bool updateOnly, const QIcon &icon,
                           const FirmwareLine &line)
    : BrenicApp(plugin, name, port, linkWord, recovery, updateOnly, icon, line)
{
}

Brenicv50App::~Brenicv50App() = default;
