#include <Tarvo/tarvofblapp.h>

#include "tarvoline.h"

#include <Tarvo/tarvomenustatus.h>
#include <Tarvo/tarvoprotocol.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <TQCore/tqcore.h>

using namespace TarvoProtocol;

namespace {

QByteArray idBytes(quint16 id)
{
    return TQCore::toByteArrayBigEndian(id);
}

} // namespace

TarvoFblApp::TarvoFblApp(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                         quint16 linkWord, const QIcon &icon, bool legacyPages)
    : VelkorDevice(plugin, name, TarvoDeviceType, icon, port)
    , m_linkWord(linkWord)
    , m_legacyPages(legacyPages)
{
    // Each answer re-arms the poll, so two polls are never on the line at once.
    keepAliveTimer.setInterval(500);
    keepAliveTimer.setSingleShot(true);
    QObject::connect(&keepAliveTimer, &QTimer::timeout, this, &TarvoFblApp::keepAlive);
    if (port) {
        setPortValidator(this);
        QObject::connect(port, &TQSerialPort::dataReceived, this,
                         &TarvoFblApp::transmissionComplete);
        QObject::connect(port, &TQSerialPort::failure, this, &TarvoFblApp::transmissionFailure);
    }
}

TarvoFblApp::~TarvoFblApp()
{
    detachFromPort();
}

void TarvoFblApp::setValue(quint16 id, qint32 value)
{
    if (!isConnected())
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
    return upload.index();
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
    keepAliveTimer.stop();
    if (TQSerialPort *line = port()) {
        line->stop();
        setPortValidator(nullptr);
        QObject::disconnect(line, nullptr, this, nullptr);
    }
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
    case KindKeepAlive: {
        QByteArray payload(1, char(KeepAliveTag));
        payload += TQCore::toByteArrayBigEndian(keepAliveChallenge(m_linkWord));
        queueRequest(SYSPacket::Application, CommandKeepAlive, payload, KindKeepAlive);
        break;
    }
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

void TarvoFblApp::transmissionComplete(QByteArray data, const TQSerialCueEntry *entry)
{
    const auto *request = qobject_cast<const SerialCuePacket *>(entry);
    const SYSPacket answer = TarvoLine::answerTo(entry, data);
    if (request)
        noteAnswered(request->kind());
    if (!request || !answer.isValid()) {
        delete entry;
        return;
    }
    const int kind = request->kind();
    const SYSPacket sent = request->packet();
    delete entry;
    // An answer that was already on its way when the device let its port go.
    if (state() != Connected)
        return;
    if (!handleAnswer(kind, sent, answer.payload()))
        loseConnection(badAnswerReason());
}

void TarvoFblApp::transmissionFailure(const TQSerialCueEntry *entry, QString errorString)
{
    const int kind = entry ? entry->kind() : -1;
    delete entry;
    // While the device restarts into its bootloader its application falls
    // silent: a request to it that was still queued may fail then.
    if (updating && kind != KindReset && kind != KindChunk) {
        noteAnswered(kind);
        return;
    }
    // The page following an update must learn that it ended.
    if (updating)
        failUpdate();
    // The failed request itself may be a write: it counts as outstanding.
    // The port's error text is the library's own, in English: the user is
    // told in words of the program's language.
    Q_UNUSED(errorString)
    loseConnection(lostLineReason());
}

void TarvoFblApp::noteWriteSent()
{
    ++m_writesOutstanding;
}

void TarvoFblApp::noteAnswered(int kind)
{
    if ((kind == KindWrite || kind == KindBurstWrite) && m_writesOutstanding > 0)
        --m_writesOutstanding;
}

void TarvoFblApp::loseConnection(const QString &reason)
{
    if (m_writesOutstanding > 0 && state() == Connected) {
        m_writesOutstanding = 0;
        // A page may tell the user in a modal box, whose event loop runs on
        // and may see further failures of this line. The lock keeps the
        // device, and so the page and its box, until the report is done: a
        // disconnect meanwhile only ejects it, the unlock completes it.
        const bool locked = lock();
        emit writeFailed(reason);
        if (locked)
            unlock();
    }
    disconnect();
}

QString TarvoFblApp::lostLineReason()
{
    return tr("the connection to the controller was lost");
}

QString TarvoFblApp::badAnswerReason()
{
    return tr("the controller's answer did not fit the request");
}

void TarvoFblApp::queueRequest(quint8 to, quint8 command, const QByteArray &payload, int kind,
                               bool withCrc, int retries, int timeout, bool lastFlag)
{
    if (TQSerialPort *line = port())
        line->addCue(TarvoLine::request(this, to, command, payload, kind, withCrc, retries,
                                        timeout, lastFlag));
}

bool TarvoFblApp::handleAnswer(int kind, const SYSPacket &request, const QByteArray &answer)
{
    const TarvoBytes bytes(answer);
    switch (kind) {
    case KindIdentify:
        if (answer.size() != IdentificationSize)
            return false;
        handleIdentification(answer);
        return true;
    case KindFeatures:
        if (answer.size() != FeatureSize)
            return false;
        handleFeatures(answer);
        return true;
    case KindKeepAlive:
        if (answer.size() != KeepAliveSize || bytes.byteAt(2) != 0
            || !keepAliveAnswerValid(m_linkWord, bytes.uint16At(0)))
            return false;
        keepAliveTimer.start();
        return true;
    case KindDefinition: {
        if (answer.size() != DefinitionSize || bytes.byteAt(0) != 0)
            return false;
        const quint16 id = bytes.uint16At(1);
        int min = bytes.uint16At(3);
        int max = bytes.uint16At(5);
        int def = bytes.uint16At(7);
        if (min > max) {
            min = bytes.int16At(3);
            max = bytes.int16At(5);
            def = bytes.int16At(7);
        }
        eep.define(id, min, max, def);
        emit definitionChanged(id, min, max, def);
        return true;
    }
    case KindValue:
        if (answer.size() != ValueSize || bytes.byteAt(2) != 0)
            return false;
        handleValue(request, answer);
        return true;
    case KindWrite:
        handleWriteAcknowledge(request, answer);
        return true;
    case KindReset:
        if (answer.size() > 2)
            return false;
        handleResetAnswer(answer);
        return true;
    case KindChunk:
        handleChunkAcknowledge(answer);
        return true;
    default:
        return false;
    }
}

bool TarvoFblApp::applyIdentification(const QByteArray &answer)
{
    const TarvoBytes bytes(answer);
    if (bytes.uint16At(24) != m_linkWord)
        return false;
    const quint16 hardware = bytes.uint16At(10);
    m_hardware = TarvoLine::hardwareOfWord(hardware);
    setProperty("hardwareVersion", (hardware & HardwareHdBit) ? QStringLiteral("TARVO HD")
                                                               : QStringLiteral("TARVO"));
    emit propertyChanged(QStringLiteral("hardwareVersion"));
    setProperty("firmwareVersion", QStringLiteral("%1.%2.%3")
                                       .arg(bytes.uint16At(4))
                                       .arg(bytes.uint16At(6))
                                       .arg(bytes.uint16At(8)));
    emit propertyChanged(QStringLiteral("firmwareVersion"));
    // The unique ID travels last byte first.
    setProperty("serial", TarvoLine::serial(bytes, 12, 23, false));
    emit propertyChanged(QStringLiteral("serial"));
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
    setFeatureWord(TarvoBytes(answer).uint16At(0));
    QStringList texts;
    if (hasFeature(FeatureGovernor))
        texts << tr("Governor");
    if (hasFeature(FeatureRescueBanks))
        texts << tr("Rescue, Banks");
    if (hasFeature(FeatureSrxl))
        texts << tr("SRXL ZR6020 Only");
    if (hasFeature(FeatureBeta))
        texts << tr("Beta");
    setProperty("features", int(m_features));
    setProperty("featureString", texts.join(QStringLiteral(", ")));
    emit propertyChanged(QStringLiteral("featureString"));
    initializeViews();
    keepAlive();
}

void TarvoFblApp::handleValue(const SYSPacket &request, const QByteArray &answer)
{
    const quint16 id = TarvoBytes(request.payload()).uint16At(0);
    if (!eep.contains(id))
        return;
    const TarvoBytes bytes(answer);
    const int value = eep.isSigned(id) ? int(bytes.int16At(0)) : int(bytes.uint16At(0));
    eep.setValue(id, value);
    eep.commit(id);
    emit valueChanged(id, value);
}

void TarvoFblApp::handleWriteAcknowledge(const SYSPacket &request, const QByteArray &answer)
{
    const TarvoBytes sent(request.payload());
    const quint16 id = sent.uint16At(1);
    if (answer.size() == 1 && answer.at(0) == 0) {
        const int value = eep.isSigned(id) ? int(sent.int16At(3)) : int(sent.uint16At(3));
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

void TarvoFblApp::handleResetAnswer(const QByteArray &answer)
{
    switch (answer.size()) {
    case 0:
        if (updating)
            getBootloaderInfo();
        break;
    case 1:
        if (updating)
            startUpload(quint8(answer.at(0)));
        break;
    default:
        emit valueChanged(ResetAckId, ResetAckValue);
        initializeViews();
        break;
    }
}

void TarvoFblApp::startUpload(quint8 hardwareByte)
{
    if (!upload.start(firmwareImage, TarvoLine::hardwareOfByte(hardwareByte))) {
        failUpdate();
        return;
    }
    sendNextFirmwareChunk();
}

void TarvoFblApp::sendNextFirmwareChunk()
{
    if (upload.hasChunk()) {
        queueRequest(SYSPacket::Bootloader, CommandChunk, upload.chunk(), KindChunk, false, 5,
                     1000);
        return;
    }
    if (upload.index() == 0)
        emit updateProgress(999);
    updating = false;
}

void TarvoFblApp::handleChunkAcknowledge(const QByteArray &answer)
{
    if (!updating || upload.isEmpty())
        return;
    // Only the acknowledgement says the chunk is in the flash, for the last
    // chunk as for every other: anything else ends the update, and the page
    // learns it before the device lets its port go.
    if (!isChunkAcknowledge(answer)) {
        failUpdate();
        disconnect();
        return;
    }
    emit updateProgress(upload.advance());
    sendNextFirmwareChunk();
}

void TarvoFblApp::failUpdate()
{
    emit updateProgress(999);
    updating = false;
}

bool TarvoFblApp::isConnected() const
{
    return state() == Connected;
}
