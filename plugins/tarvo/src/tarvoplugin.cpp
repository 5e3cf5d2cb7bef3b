#include <Tarvo/tarvoplugin.h>

#include "tarvoline.h"

#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvofblv52app.h>
#include <Tarvo/tarvofblv53app.h>
#include <Tarvo/tarvofblv57app.h>
#include <TQCore/tqbytereader.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkororchestrator.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqdummyport.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <QMetaType>

using namespace TarvoProtocol;

namespace {

// The two probes: the identification to the application and, for a port
// that stays silent, the identification of the bootloader.
const QByteArray IdentificationProbe = QByteArray::fromHex("E11D");
const QByteArray BootloaderProbe = QByteArray::fromHex("E03D");

} // namespace

TarvoPlugin::TarvoPlugin(QObject *parent)
    : VelkorPlugin(QStringLiteral("TARVO"), QIcon(), QStringLiteral("Velkor Tarvo Plugin"),
                   tr("Configures the flybarless controllers of the Tarvo family."),
                   QStringLiteral(":/TarvoTranslations/Resources/translations"), parent)
{
    addTranslator(QStringLiteral("tarvo"));
    qRegisterMetaType<const TQSerialCueEntry *>("const TQSerialCueEntry*");
    qRegisterMetaType<VelkorDevice *>("VelkorDevice*");
}

TarvoPlugin::~TarvoPlugin()
{
    // A port still probed must not ask a plugin that is gone.
    const QList<TQSerialPort *> ports = m_probes;
    for (TQSerialPort *port : ports) {
        port->removeCues(this);
        release(port);
    }
}

QList<TQSerialPort *> TarvoPlugin::probedPorts() const
{
    return m_probes;
}

QString TarvoPlugin::classForVersion(int major, int minor, int patch)
{
    const QString unknown = QStringLiteral("DeviceUnknown");
    if (major != 5)
        return unknown;
    switch (minor) {
    case 1:
        return patch <= 9 ? QStringLiteral("TarvoFblv50App") : unknown;
    case 2:
        return patch <= 9 ? QStringLiteral("TarvoFblv52App") : unknown;
    case 3:
        return patch >= 101 ? QStringLiteral("TarvoFblv53App") : unknown;
    case 4:
    case 5:
        return patch <= 9 ? QStringLiteral("TarvoFblv53App") : unknown;
    case 7:
    case 8:
        return QStringLiteral("TarvoFblv57App");
    default:
        return unknown;
    }
}

void TarvoPlugin::discoverDevices(bool DemoActive)
{
    VelkorOrchestrator *runner = orchestrator();
    if (!runner)
        return;
    if (DemoActive) {
        // The demo device owns its port, so the port goes with it.
        auto *demoPort = new TQDummyPort(nullptr);
        auto *device = new TarvoFblv57App(this, VelkorDevice::demoName(), demoPort, 0, false,
                                          QIcon());
        demoPort->setParent(device);
        QObject::connect(device, &VelkorDevice::stateChanged, this,
                         [this](VelkorDevice::State state, VelkorDevice *lost) {
                             if (state == VelkorDevice::Disconnected)
                                 emit deviceLost(lost);
                         });
        emit deviceDiscovered(device);
        return;
    }
    const QList<TQSerialPort *> ports = runner->listPorts();
    if (ports.isEmpty()) {
        runner->pluginFinished(this);
        return;
    }
    for (TQSerialPort *port : ports) {
        if (!port || m_probes.contains(port))
            continue;
        port->setDataValidator(this);
        QObject::connect(port, &TQSerialPort::dataReceived, this,
                         &TarvoPlugin::transmissionComplete);
        QObject::connect(port, &TQSerialPort::failure, this, &TarvoPlugin::transmissionFailure);
        m_probes.append(port);
        probe(port, IdentificationProbe, KindIdentify);
    }
    // Every listed port may already have been under probe.
    finishWhenDone();
}

void TarvoPlugin::probe(TQSerialPort *port, const QByteArray &bytes, int kind)
{
    port->addCue(new TQSerialCueEntry(bytes, kind, this, true, TQSerialCueEntry::default_retries,
                                      TQSerialCueEntry::default_timeout, false));
}

void TarvoPlugin::release(TQSerialPort *port)
{
    port->clearDataValidator();
    QObject::disconnect(port, nullptr, this, nullptr);
    m_probes.removeAll(port);
}

void TarvoPlugin::finishWhenDone()
{
    if (m_probes.isEmpty())
        if (VelkorOrchestrator *runner = orchestrator())
            runner->pluginFinished(this);
}

bool TarvoPlugin::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    if (!entry)
        return false;
    switch (entry->kind()) {
    case KindIdentify:
        return TarvoLine::findFrame(data, SYSPacket::Application, CommandIdentify).isValid();
    case KindBootloaderProbe:
        return TarvoLine::findFrame(data, SYSPacket::Bootloader, CommandBootloaderIdentify)
            .isValid();
    default:
        return false;
    }
}

QString TarvoPlugin::classForIdentification(const QByteArray &payload)
{
    const TQByteReader bytes(payload);
    if (payload.size() != IdentificationSize || (bytes.uint16At(10) >> 4) != HardwareCode)
        return QString();
    return classForVersion(bytes.uint16At(4), bytes.uint16At(6), bytes.uint16At(8));
}

bool TarvoPlugin::isFamilyBootloader(const QByteArray &payload)
{
    const TQByteReader bytes(payload);
    return payload.size() == BootloaderIdentificationSize
           && bootloaderPairValid(bytes.byteAt(0), bytes.byteAt(1))
           && (bytes.byteAt(2) >> 4) == HardwareCode;
}

VelkorDevice *TarvoPlugin::deviceForIdentification(const QByteArray &payload, TQSerialPort *port)
{
    const QString cls = classForIdentification(payload);
    if (cls.isEmpty())
        return nullptr;
    const quint16 link = TQByteReader(payload).uint16At(24);
    const QString name = QStringLiteral("Tarvo");
    if (cls == QLatin1String("TarvoFblv50App"))
        return new TarvoFblv50App(this, name, port, link, false, QIcon());
    if (cls == QLatin1String("TarvoFblv52App"))
        return new TarvoFblv52App(this, name, port, link, false, QIcon());
    if (cls == QLatin1String("TarvoFblv53App"))
        return new TarvoFblv53App(this, name, port, link, false, QIcon());
    if (cls == QLatin1String("TarvoFblv57App"))
        return new TarvoFblv57App(this, name, port, link, false, QIcon());
    return new DeviceUnknown(this, name, port, link, QIcon());
}

VelkorDevice *TarvoPlugin::deviceForBootloader(const QByteArray &payload, TQSerialPort *port)
{
    if (!isFamilyBootloader(payload))
        return nullptr;
    return new TarvoFblv50App(this, tr("Tarvo"), port, 0, true, QIcon());
}

void TarvoPlugin::adopt(VelkorDevice *device)
{
    QObject::connect(device, &VelkorDevice::stateChanged, this,
                     [this](VelkorDevice::State state, VelkorDevice *lost) {
                         if (state != VelkorDevice::Disconnected)
                             return;
                         emit deviceLost(lost);
                         lost->deleteLater();
                     });
    device->connect();
    emit deviceDiscovered(device);
}

void TarvoPlugin::transmissionComplete(QByteArray data, const TQSerialCueEntry *entry)
{
    auto *port = qobject_cast<TQSerialPort *>(sender());
    const int kind = entry ? entry->kind() : -1;
    delete entry;
    if (!port || !m_probes.contains(port))
        return;
    release(port);

    VelkorDevice *device = nullptr;
    if (kind == KindIdentify)
        device = deviceForIdentification(
            TarvoLine::findFrame(data, SYSPacket::Application, CommandIdentify).payload(), port);
    else if (kind == KindBootloaderProbe)
        device = deviceForBootloader(
            TarvoLine::findFrame(data, SYSPacket::Bootloader, CommandBootloaderIdentify).payload(),
            port);
    if (device)
        adopt(device);
    finishWhenDone();
}

void TarvoPlugin::transmissionFailure(const TQSerialCueEntry *entry, QString errorString)
{
    Q_UNUSED(errorString)
    auto *port = qobject_cast<TQSerialPort *>(sender());
    const int kind = entry ? entry->kind() : -1;
    delete entry;
    if (!port || !m_probes.contains(port))
        return;
    if (kind == KindIdentify) {
        probe(port, BootloaderProbe, KindBootloaderProbe);
        return;
    }
    release(port);
    port->stop();
    finishWhenDone();
}
