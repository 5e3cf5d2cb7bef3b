#include <Tarvo/tarvofblapp.h>

#include "tarvoline.h"

#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvorecognition.h>

#include <Velkor/velkorpagehost.h>
#include <Velkor/velkorproperties.h>
#include <Velkor/velkorprotocol.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <TQCore/tqbytereader.h>
#include <TQCore/tqcore.h>

#include <QDebug>
#include <QIcon>

using namespace TarvoProtocol;

namespace {

QByteArray idBytes(quint16 id)
{
    return TQCore::toByteArrayBigEndian(id);
}

// The log's lines on answers the device drops and requests that fail: with
// "-l" they tell a user why a controller was let go. They name the request
// kind, a parameter id and the port's own error text, never a payload,
// which may hold anything the controller or the user put there.
void logNotHandled(int kind)
{
    qDebug() << "DeviceApp: Command" << kind << "not handled, or malicous response";
}

void logTransmissionFailed(const QString &errorString)
{
    qDebug().noquote() << QStringLiteral("Transmission failed: ") + errorString;
}

} // namespace

TarvoFblApp::TarvoFblApp(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                         quint16 linkWord, const QIcon &icon, bool legacyPages,
                         const TarvoFamily &family)
    : VelkorDevice(plugin, name, DeviceType(family.deviceType), icon, port)
    , m_family(&family)
    , m_linkWord(linkWord)
    , m_legacyPages(legacyPages)
{
    // Each answer re-arms the poll, so two polls are never on the line at once.
    keepAliveTimer.setInterval(PollPauseMs);
    keepAliveTimer.setSingleShot(true);
    QObject::connect(&keepAliveTimer, &QTimer::timeout, this, &TarvoFblApp::keepAlive);
    attachToPort(this);
    setUploadRules(TarvoLine::uploadRules());

    VelkorReplies &answers = replies();
    answers.setParser(&TarvoLine::parse);
    // Writes sent and not answered yet are counted down by any answer.
    answers.onAnswered([this](int kind) { noteAnswered(kind); });
    // An answer that was already on its way when the device let its port go.
    answers.setGate([this](int) { return isConnected(); });
    answers.otherwise([this](const VelkorReply &reply) {
        logNotHandled(reply.kind);
        loseConnection(badAnswerReason());
    });
    answers.onFailure([this](int kind, const QString &error) {
        logTransmissionFailed(error);
        requestFailed(kind, error);
    });

    onAnswer(KindIdentify, [this](const VelkorReply &reply) {
        if (reply.payload.size() != IdentificationSize)
            return false;
        handleIdentification(reply.payload);
        return true;
    });
    onAnswer(KindFeatures, [this](const VelkorReply &reply) {
        if (reply.payload.size() != FeatureSize)
            return false;
        handleFeatures(reply.payload);
        return true;
    });
    // A keep-alive answer that fails the check drops the device without a
    // line of its own: it is another device's, or none.
    replies().on(KindKeepAlive, [this](const VelkorReply &reply) {
        if (TarvoLine::keepAliveAnswered(m_linkWord, reply.payload))
            pollAgainLater();
        else
            loseConnection(badAnswerReason());
    });
    onAnswer(KindDefinition, [this](const VelkorReply &reply) {
        const TQByteReader bytes(reply.payload);
        if (reply.payload.size() != DefinitionSize || bytes.byteAt(0) != 0)
            return false;
        const quint16 id = bytes.uint16At(1);
        const TarvoLine::Definition d = TarvoLine::definition(bytes, 3, false);
        eep.define(id, d.min, d.max, d.def);
        emit definitionChanged(id, d.min, d.max, d.def);
        return true;
    });
    onAnswer(KindValue, [this](const VelkorReply &reply) {
        if (reply.payload.size() != ValueSize || TQByteReader(reply.payload).byteAt(2) != 0)
            return false;
        handleValue(reply.request, reply.payload);
        return true;
    });
    onAnswer(KindWrite, [this](const VelkorReply &reply) {
        handleWriteAcknowledge(reply.request, reply.payload);
        return true;
    });
    // The settings reset's acknowledgement, or on the way into the
    // bootloader the framework's reset and information answers.
    onAnswer(KindReset, [this](const VelkorReply &reply) {
        // Outside an update, a one-byte answer to the settings reset is the
        // controller refusing it: it keeps its settings. The backup page
        // takes a refusal of the reset's acknowledgement id as that and
        // tells the user, who would otherwise believe the reset was done.
        if (!updating)
            noteResetAnswered();
        if (!updating && reply.payload.size() == 1 && reply.request == factoryResetGuard()) {
            emit writeRefused(VelkorProtocol::ResetAckId);
            return true;
        }
        if (reply.payload.size() != 2)
            return bootloaderAnswered(reply.payload);
        emit valueChanged(VelkorProtocol::ResetAckId, VelkorProtocol::ResetAckValue);
        initializeViews();
        return true;
    });
    onAnswer(KindChunk, [this](const VelkorReply &reply) {
        chunkAnswered(reply.payload);
        return true;
    });

    if (legacyPages)
        addLegacyPages();
}

TarvoFblApp::~TarvoFblApp()
{
    detachFromPort();
}

void TarvoFblApp::addLegacyPages()
{
    const TarvoRecognition::LegacyPagesMaker addPages =
        TarvoRecognition::registeredLines(m_family->hardwareCode).legacyPages;
    if (!addPages)
        qFatal("The lines of hardware code %u have no older firmware's pages",
               uint(m_family->hardwareCode));
    // The older firmware's menu pages, behind the plain overview; they
    // take what they show from the device themselves.
    auto *host = new VelkorPageHost(this);
    addPages(this, *host);
    host->addUpdatePage(QString(), m_family->onlineDeviceType,
                        QIcon(m_family->picture(QStringLiteral("mid/update.png"))));
    setPageHost(host);
}

void TarvoFblApp::setValue(quint16 id, qint32 value)
{
    if (!isConnected() || updating)
        return;
    QByteArray payload(1, WriteMarker);
    payload += idBytes(id);
    payload += TQCore::toByteArrayBigEndian(quint16(value & 0xFFFF));
    queueRequest(SYSPacket::Application, CommandWriteValue, payload, KindWrite);
    noteWriteSent();
    eep.setValue(id, value);
}

void TarvoFblApp::setValues(const QMap<quint16, qint32> &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setValue(it.key(), it.value());
}

void TarvoFblApp::resetDevice()
{
    if (!isConnected() || updating)
        return;
    noteResetSent();
    sendRequest(KindReset);
}

bool TarvoFblApp::isMenuAccessible(int)
{
    return true;
}

VirtualEEP *TarvoFblApp::parameterImage() const
{
    return const_cast<VirtualEEP *>(&eep);
}

VelkorHardware TarvoFblApp::hardware() const
{
    return m_hardware;
}

void TarvoFblApp::setHardware(const VelkorHardware &hardware)
{
    m_hardware = hardware;
}

bool TarvoFblApp::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return TarvoLine::answers(entry, data);
}

void TarvoFblApp::requestValue(quint16 id, bool force)
{
    if ((eep.contains(id) && !force) || !isConnected())
        return;
    queueRequest(SYSPacket::Application, CommandReadValue, idBytes(id), KindValue);
}

void TarvoFblApp::requestValues(const QList<ushort> &ids, bool force)
{
    for (ushort id : ids)
        requestValue(id, force);
}

void TarvoFblApp::requestDefinitions(const QList<ushort> &ids)
{
    for (ushort id : ids)
        requestDefinition(id);
}

bool TarvoFblApp::getValue(quint16 id, int &value) const
{
    return eep.value(id, value);
}

bool TarvoFblApp::getDefinition(quint16 id, int &min, int &max, int &def) const
{
    return eep.getDefinition(id, min, max, def);
}

bool TarvoFblApp::hasFeature(quint16 mask) const
{
    return (m_features & mask) != 0;
}

quint16 TarvoFblApp::featureWord() const
{
    return m_features;
}

quint16 TarvoFblApp::linkWord() const
{
    return m_linkWord;
}

bool TarvoFblApp::legacyPages() const
{
    return m_legacyPages;
}

int TarvoFblApp::chunkIndex() const
{
    return uploadedChunks();
}

const TarvoFamily &TarvoFblApp::family() const
{
    return *m_family;
}

bool TarvoFblApp::connect()
{
    if (!VelkorDevice::connect())
        return false;
    sendRequest(KindIdentify);
    return true;
}

void TarvoFblApp::keepAlive()
{
    sendRequest(KindKeepAlive);
}

void TarvoFblApp::eject(bool disconnect)
{
    leavePort();
    VelkorDevice::eject(disconnect);
}

void TarvoFblApp::sendRequest(int kind)
{
    if (!isConnected())
        return;
    switch (kind) {
    case KindIdentify:
        queueRequest(SYSPacket::Application, CommandIdentify, QByteArray(), KindIdentify);
        break;
    case KindFeatures:
        queueRequest(SYSPacket::Application, CommandIdentify, QByteArray(1, FeatureSelector),
                     KindFeatures);
        break;
    case KindKeepAlive:
        queueRequest(SYSPacket::Application, CommandKeepAlive,
                     TarvoLine::keepAlivePayload(m_linkWord), KindKeepAlive);
        break;
    case KindReset:
        queueRequest(SYSPacket::Application, CommandReset, factoryResetGuard(), KindReset);
        break;
    default:
        break;
    }
}

void TarvoFblApp::requestDefinition(quint16 id)
{
    if (!eep.contains(id) && isConnected()) {
        QByteArray payload = idBytes(id);
        payload += DefinitionWithValue;
        queueRequest(SYSPacket::Application, CommandDefinition, payload, KindDefinition);
    }
    requestValue(id, true);
}

void TarvoFblApp::onAnswer(int kind, const std::function<bool(const VelkorReply &)> &handler)
{
    replies().on(kind, [this, handler](const VelkorReply &reply) {
        if (handler(reply))
            return;
        logNotHandled(reply.kind);
        loseConnection(badAnswerReason());
    });
}

void TarvoFblApp::requestFailed(int kind, const QString &errorString)
{
    // While the device restarts into its bootloader its application falls
    // silent: a request to it that was still queued may fail then.
    if (updating && kind != KindReset && kind != KindChunk) {
        noteAnswered(kind);
        return;
    }
    // A running update fails first, and the page following it shows that
    // before the device lets its port go. The failed request itself may be
    // a write: it counts as outstanding. The port's error text is the
    // library's own, in English: the user is told in words of the
    // program's language.
    Q_UNUSED(errorString)
    loseConnection(lostLineReason());
}

void TarvoFblApp::noteAnswered(int kind)
{
    if (kind == KindWrite || kind == KindBurstWrite)
        noteWriteAnswered();
}

void TarvoFblApp::pollAgainLater()
{
    if (!updating)
        keepAliveTimer.start();
}

void TarvoFblApp::queueRequest(quint8 to, quint8 command, const QByteArray &payload, int kind,
                               bool withCrc, int retries, int timeout, bool lastFlag)
{
    // During an update the application is restarting into its bootloader
    // or gone: a request to it (a page's read, a poll) would only hold up
    // the upload for all its tries before it fails.
    if (updating && to == SYSPacket::Application)
        return;
    queueEntry(TarvoLine::request(this, to, command, payload, kind, withCrc, retries, timeout,
                                  lastFlag));
}

bool TarvoFblApp::applyIdentification(const QByteArray &answer)
{
    const TQByteReader bytes(answer);
    if (bytes.uint16At(24) != m_linkWord)
        return false;
    const quint16 hardware = bytes.uint16At(10);
    m_hardware = TarvoLine::hardwareOfWord(hardware);
    setProperty(VelkorProperty::HardwareVersion, m_family->hardwareText(hardware & HardwareHdBit));
    emit propertyChanged(QLatin1String(VelkorProperty::HardwareVersion));
    setProperty(VelkorProperty::FirmwareVersion, QStringLiteral("%1.%2.%3")
                                       .arg(bytes.uint16At(4))
                                       .arg(bytes.uint16At(6))
                                       .arg(bytes.uint16At(8)));
    emit propertyChanged(QLatin1String(VelkorProperty::FirmwareVersion));
    // The unique ID travels last byte first.
    setProperty(VelkorProperty::Serial, TarvoLine::serial(bytes, 12, 23, false));
    emit propertyChanged(QLatin1String(VelkorProperty::Serial));
    loadProperties();
    return true;
}

void TarvoFblApp::handleIdentification(const QByteArray &answer)
{
    if (applyIdentification(answer))
        sendRequest(KindFeatures);
}

void TarvoFblApp::setFeatureWord(quint16 word)
{
    m_features = word;
}

void TarvoFblApp::handleFeatures(const QByteArray &answer)
{
    setFeatureWord(TQByteReader(answer).uint16At(0));
    setProperty(VelkorProperty::Features, int(m_features));
    setProperty(VelkorProperty::FeatureString, m_family->featureText(m_features, BaseFeatures));
    emit propertyChanged(QLatin1String(VelkorProperty::FeatureString));
    initializeViews();
    keepAlive();
}

void TarvoFblApp::handleValue(const QByteArray &request, const QByteArray &answer)
{
    const quint16 id = TQByteReader(request).uint16At(0);
    if (!eep.contains(id)) {
        qDebug() << "Got value for undefined id:" << id;
        return;
    }
    const TQByteReader bytes(answer);
    const int value = eep.isSigned(id) ? int(bytes.int16At(0)) : int(bytes.uint16At(0));
    eep.setValue(id, value);
    eep.commit(id);
    emit valueChanged(id, value);
}

void TarvoFblApp::handleWriteAcknowledge(const QByteArray &request, const QByteArray &answer)
{
    const TQByteReader sent(request);
    const quint16 id = sent.uint16At(1);
    if (answer.size() == 1 && answer.at(0) == 0) {
        const int value = eep.isSigned(id) ? int(sent.int16At(3)) : int(sent.uint16At(3));
        // The device holds what it acknowledged, also when the answer to a
        // read sent before the write came in meanwhile with the old value.
        eep.setValue(id, value);
        eep.commit(id);
        emit valueChanged(id, value);
        return;
    }
    // Refused: the image holds the value the device did not take, so read
    // back what it keeps and show that. The value report that follows is
    // what the device holds, not a confirmation of the write.
    emit writeRefused(id);
    requestValue(id, true);
}

bool TarvoFblApp::isConnected() const
{
    return state() == Connected;
}
