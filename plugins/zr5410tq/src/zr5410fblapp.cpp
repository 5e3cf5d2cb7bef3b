#include <ZR5410TQ/zr5410fblapp.h>

#include <ZR5410TQ/zr5410family.h>
#include <ZR5410TQ/zr5410protocol.h>

#include <Tarvo/tarvorecognition.h>

#include <Velkor/velkorplugin.h>

#include <QDebug>

const TarvoRecognition::Family &zr5410FirmwareLines()
{
    return TarvoRecognition::registeredLines(ZR5410Protocol::HardwareCode);
}

ZR5410FblApp::ZR5410FblApp(QObject *plugin, const QString &name, TQSerialPort *port,
                           quint16 sessionWord, bool recovery, bool updateOnly, const QIcon &icon,
                           const FirmwareLine &line)
    : TarvoFblv50App(qobject_cast<VelkorPlugin *>(plugin), name, port, sessionWord, recovery,
                     updateOnly, icon, line, ZR5410::family())
{
}

ZR5410FblApp::~ZR5410FblApp() = default;

void ZR5410FblApp::handleIdentification(const QByteArray &answer)
{
    if (applyIdentification(answer)) {
        sendRequest(TarvoProtocol::KindFeatures);
        return;
    }
    // Another controller answered on this line (or this one restarted):
    // nothing it reports may be taken for this device's. The words
    // themselves stay out of the log: the keep-alive answer derives from
    // them.
    qDebug() << "DeviceApp: identification of another session";
    loseConnection(badAnswerReason());
}

// Texts the shared Tarvo code shows in this class's context.
[[maybe_unused]] static const char *const SharedTexts[] = {
    QT_TRANSLATE_NOOP("ZR5410FblV50App", "Firmware update"),
    QT_TRANSLATE_NOOP("ZR5410FblV50App", "unknown")};
