#include <ZR5410TQ/zr5410fblapp.h>

#include "zr5410lines.h"

#include <ZR5410TQ/zr5410family.h>
#include <ZR5410TQ/zr5410protocol.h>

#include <Tarvo/tarvorecognition.h>

#include <Velkor/velkorplugin.h>

#include <QDebug>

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

ZR5410FblV50App::ZR5410FblV50App(QObject *plugin, const QString &name, TQSerialPort *port,
                                 quint16 sessionWord, bool recovery, bool updateOnly,
                                 const QIcon &icon)
    : ZR5410FblApp(plugin, name, port, sessionWord, recovery, updateOnly, icon, ZR5410Lines::v50())
{
    buildDevice();
}

ZR5410FblV50App::~ZR5410FblV50App() = default;

void ZR5410FblV50App::addViews(bool Recovery)
{
    ZR5410FblApp::addViews(Recovery);
}

void ZR5410FblV50App::addDemoDevice()
{
    ZR5410FblApp::addDemoDevice();
}

// Texts the shared Tarvo code shows in this class's context.
[[maybe_unused]] static const char *const SharedTexts[] = {
    QT_TRANSLATE_NOOP("ZR5410FblV50App", "Firmware update"),
    QT_TRANSLATE_NOOP("ZR5410FblV50App", "unknown")};

namespace {

using namespace TarvoRecognition;
using namespace ZR5410Protocol;

// The one served line, in every patch.
constexpr VersionRow ZR5410Lines[] = {
    {exactly(SupportedMajor), exactly(SupportedMinor), any(), "ZR5410FblV50App", false,
     &makeUpdatableLine<ZR5410FblV50App>},
};

// Any other firmware opens for its update only; one found in the
// bootloader opens in recovery.
constexpr Family ZR5410Recognition = family(
    HardwareCode, ZR5410Lines,
    {any(), any(), any(), "ZR5410FblV50App", true, &makeUpdatableLine<ZR5410FblV50App>},
    &makeUpdatableLine<ZR5410FblV50App>);

} // namespace

const TarvoRecognition::Family &zr5410FirmwareLines()
{
    return ZR5410Recognition;
}
