#include "zr5400app.h"

#include "zr5400line.h"
#include "zr5400overview.h"
#include "zr5400pages.h"

#include <ZR5400TQ/zr5400catalogue.h>

#include <Velkor/velkorpagehost.h>
#include <Velkor/velkorplugin.h>
#include <Velkor/velkorproperties.h>
#include <Velkor/velkorprotocol.h>
#include <Velkor/velkorrecoveryview.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <TQCore/cortexserial.h>
#include <TQCore/restorepoint.h>
#include <TQCore/tqbytereader.h>

#include <QTimer>

#include <algorithm>

using namespace ZR5400Protocol;

namespace {
constexpr const Generation &family = ZR5400Build::generation;
}

ZR5400App::ZR5400App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                     quint16 linkCode, const QIcon &icon, bool limited, int variant)
    : VelkorDevice(plugin, name, DeviceType(family.deviceType), icon, port)
    , m_image(new VirtualEEP(this))
    , m_linkCode(linkCode)
    , m_variant(variant)
    , m_limited(limited)
{
    replies().setParser(&ZR5400Line::parse);
    replies().setGate([this](int) { return state() == Connected; });
    replies().on(KindIdentify, [this](const VelkorReply &reply) { identified(reply); });
    replies().on(KindHandshake, [this](const VelkorReply &reply) { handshakeAnswered(reply); });
    replies().on(KindDefinition, [this](const VelkorReply &reply) { definitionAnswered(reply); });
    replies().on(KindValue, [this](const VelkorReply &reply) { valueAnswered(reply); });
    replies().on(KindWrite, [this](const VelkorReply &reply) { writeAnswered(reply); });
    replies().on(KindReset, [this](const VelkorReply &reply) { resetAnswered(reply); });
    replies().on(KindChunk, [this](const VelkorReply &reply) { chunkAnswered(reply.payload); });
    replies().otherwise([this](const VelkorReply &) { lose(); });
    // Any answer to a write, a refusal included, leaves it no longer
    // outstanding.
    replies().onAnswered([this](int kind) {
        if (kind == KindWrite)
            noteWriteAnswered();
    });
    replies().onFailure([this](int, const QString &) {
        // No valid answer after all tries: the controller is gone. A running
        // update or recovery tells the page so before the port goes, and
        // unconfirmed writes (a restore, a preset) are reported failed.
        m_recovering = false;
        keepAliveTimer.stop();
        loseConnection(lostLineReason());
    });

    VelkorUploadRules rules;
    rules.chunkRequest = [](QObject *owner, const QByteArray &chunk) -> TQSerialCueEntry * {
        SerialCuePacket *entry =
            ZR5400Line::request(owner, VelkorProtocol::SubscriberBootloader, CommandChunk, chunk,
                                KindChunk, false, ChunkRetries, ChunkTimeout);
        entry->setPause(ChunkPause);
        return entry;
    };
    rules.acknowledges = &acknowledgesChunk;
    rules.hardwareOfInformation = [](const QByteArray &information) {
        if (information.size() != 1)
            return VelkorHardware();
        return VelkorHardware(bootloaderHardware(quint8(information.at(0))), NoRevision);
    };
    rules.handOverDelay = HandOverDelay;
    setUploadRules(rules);

    keepAliveTimer.setInterval(HandshakeInterval);
    QObject::connect(&keepAliveTimer, &QTimer::timeout, this, &ZR5400App::keepAlive);

    if (!isDemo() && port)
        attachToPort(this);
    createPages();
    if (isDemo() && !isRecovery())
        whenPagesReady([this] { completeDemo(); });
}

ZR5400App::~ZR5400App()
{
    // No port thread may reach a request or this validator once the members
    // start to go.
    keepAliveTimer.stop();
    detachFromPort();
}

void ZR5400App::createPages()
{
    auto *host = new VelkorPageHost(this);
    host->setSource<VelkorPageHost::Values>(this, &ZR5400App::valueChanged);
    host->setSource<VelkorPageHost::Definitions>(this, &ZR5400App::definitionChanged);
    host->setSource<VelkorPageHost::Properties>(this, &VelkorDevice::propertyChanged);
    host->setSource<VelkorPageHost::StoragePath>(this, &VelkorDevice::storagePathChanged);
    if (isRecovery()) {
        host->addStartPage([this] { return ZR5400Pages::recoveryPage(this); });
    } else {
        host->addStartPage<ZR5400Pages::StartPageHears>([this] {
            m_overview = ZR5400Pages::startPage(this);
            return m_overview;
        });
        if (!m_limited) {
            const ZR5400Pages::Rows full = ZR5400Pages::fullPages();
            for (int i = 0; i < full.count; ++i)
                full.rows[i].queue(*host, this, tr(full.rows[i].title));
        }
        host->addUpdatePage(tr("Firmware update"), family.onlineDeviceType);
    }
    setPageHost(host);
    // The demo device shows itself whole at once.
    if (isDemo())
        host->finish();
}

void ZR5400App::completeDemo()
{
    QByteArray unique;
    for (int i = 1; i <= 12; ++i)
        unique.append(char(i));
    m_hardware = VelkorHardware(family.hardwareCode, NoRevision);
    publish(VelkorProperty::HardwareVersion, QString::fromLatin1(family.demoHardwareName));
    publish(VelkorProperty::FirmwareVersion, QStringLiteral("%1.%2.%3")
                                   .arg(family.demoMajor)
                                   .arg(family.demoMinor)
                                   .arg(family.demoPatch));
    publish(VelkorProperty::Serial, CortexSerial(unique, false).toString(true, false));
    loadProperties();
    initializeViews();
    ZR5400Pages::endLoading(m_overview);
}

quint16 ZR5400App::linkCode() const
{
    return m_linkCode;
}

int ZR5400App::variant() const
{
    return m_variant;
}

bool ZR5400App::isLimited() const
{
    return m_limited;
}

bool ZR5400App::isRecovery() const
{
    return m_variant == ZR5400Build::VariantRecovery;
}

ZR5400Overview *ZR5400App::overview() const
{
    return m_overview;
}

VirtualEEP *ZR5400App::parameterImage() const
{
    return m_image;
}

VelkorHardware ZR5400App::hardware() const
{
    return m_hardware;
}

void ZR5400App::setBootloaderInformation(quint8 information)
{
    m_hardware = VelkorHardware(bootloaderHardware(information), NoRevision);
}

void ZR5400App::publish(const char *name, const QVariant &value)
{
    setProperty(name, value);
    emit propertyChanged(QString::fromLatin1(name));
}

bool ZR5400App::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    return ZR5400Line::answers(entry, data);
}

bool ZR5400App::isMenuAccessible(int)
{
    return true;
}

bool ZR5400App::connect()
{
    const bool wasConnected = state() == Connected;
    if (!VelkorDevice::connect())
        return false;
    if (!wasConnected)
        sendRequest(KindIdentify);
    return true;
}

void ZR5400App::eject(bool disconnect)
{
    leavePort();
    VelkorDevice::eject(disconnect);
}

void ZR5400App::lose()
{
    keepAliveTimer.stop();
    loseConnection(badAnswerReason());
}

void ZR5400App::resumeHandshake()
{
    if (state() == Connected && !isRecovery() && !m_limited && m_linkCode != NoLinkCode)
        keepAliveTimer.start();
}

void ZR5400App::queue(quint8 to, quint8 command, const QByteArray &payload, int kind)
{
    queueEntry(ZR5400Line::request(this, to, command, payload, kind));
}

void ZR5400App::keepAlive()
{
    if (m_linkCode != NoLinkCode)
        sendRequest(KindHandshake);
}

void ZR5400App::sendRequest(int kind)
{
    if (state() != Connected || isRecovery())
        return;
    switch (kind) {
    case KindIdentify:
        queue(VelkorProtocol::SubscriberApplication, CommandIdentify, QByteArray(), kind);
        break;
    case KindHandshake: {
        // One handshake at a time, none while an update runs.
        if (m_limited || updating || m_handshake)
            return;
        SerialCuePacket *entry =
            ZR5400Line::request(this, VelkorProtocol::SubscriberApplication, CommandHandshake,
                                handshakePayload(m_linkCode), kind);
        m_handshake = entry;
        queueEntry(entry);
        break;
    }
    case KindReset:
        queue(VelkorProtocol::SubscriberApplication, CommandReset, factoryResetGuard(), kind);
        break;
    default:
        break;
    }
}

void ZR5400App::requestDefinitions(const QList<ushort> &ids)
{
    for (ushort id : ids)
        requestDefinition(id);
}

void ZR5400App::requestDefinition(quint16 id)
{
    if (state() != Connected)
        return;
    QByteArray payload;
    payload.append(char(id >> 8)).append(char(id & 0xFF)).append(DefinitionSelector);
    queue(VelkorProtocol::SubscriberApplication, CommandDefinition, payload, KindDefinition);
}

void ZR5400App::requestValue(quint16 id, bool force)
{
    quint16 address = 0;
    if (state() != Connected || !force || !m_image->address(id, address))
        return;
    QByteArray payload;
    payload.append(char(address >> 8)).append(char(address & 0xFF));
    queue(VelkorProtocol::SubscriberApplication, CommandReadValue, payload, KindValue);
}

void ZR5400App::setValue(quint16 id, qint32 value)
{
    quint16 address = 0;
    if (state() != Connected || !m_image->address(id, address))
        return;
    const EEPEntry entry = m_image->entry(id);
    if (!entry.accepts(value)) {
        // The controller would store only the low 16 bits, another value
        // than asked: nothing goes out, and the pages show again what the
        // controller holds.
        emit valueChanged(id, entry.value(false));
        return;
    }
    QByteArray payload;
    payload.append(WriteMarker)
        .append(char(address >> 8))
        .append(char(address & 0xFF))
        .append(char((value >> 8) & 0xFF))
        .append(char(value & 0xFF));
    queue(VelkorProtocol::SubscriberApplication, CommandWriteValue, payload, KindWrite);
    noteWriteSent();
    m_image->setValue(id, value);
}

void ZR5400App::setValues(const QMap<quint16, qint32> &values)
{
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        setValue(it.key(), it.value());
}

bool ZR5400App::getValue(quint16 id, int &value) const
{
    return m_image->value(id, value);
}

void ZR5400App::resetDevice()
{
    // The controller restarts once it has reset and answers no handshake
    // meanwhile: the check pauses until the reset's answer.
    if (state() != Connected || isRecovery())
        return;
    keepAliveTimer.stop();
    if (!updating)
        noteResetSent();
    sendRequest(KindReset);
}

RestorePoint *ZR5400App::createRestorePointForConfiguration()
{
    auto *point = new RestorePoint(RestorePoint::Profile(family.restorePointProfile),
                                   property(VelkorProperty::Serial).toString(),
                                   property(VelkorProperty::FirmwareVersion).toString());
    const quint16 last = m_variant == ZR5400Build::VariantBasic ? family.lastRestoredIdBasic
                                                                : family.lastRestoredIdOther;
    for (int id = ZR5400Catalogue::FirstId; id <= last; ++id) {
        int value = 0;
        if (m_image->value(quint16(id), value))
            point->addEntry(ushort(id), value);
    }
    return point;
}

void ZR5400App::identified(const VelkorReply &reply)
{
    const ZR5400Line::Identification id = ZR5400Line::readIdentification(reply.payload);
    // Another size, or another link code than the plugin saw: not the
    // controller that was recognised on this port.
    if (!id.valid || id.linkCode != m_linkCode) {
        lose();
        return;
    }
    m_hardware = VelkorHardware(family.hardwareCode, NoRevision);
    publish(VelkorProperty::HardwareVersion, QString::fromLatin1(family.hardwareName));
    publish(VelkorProperty::FirmwareVersion,
            QStringLiteral("%1.%2.%3").arg(id.major).arg(id.minor).arg(id.patch));
    publish(VelkorProperty::Serial, CortexSerial(id.uniqueId, false).toString(true, false));
    loadProperties();
    initializeViews();
    keepAlive();
    resumeHandshake();
}

void ZR5400App::handshakeAnswered(const VelkorReply &reply)
{
    if (!ZR5400Line::handshakeAnswered(reply.payload, m_linkCode))
        lose();
}

void ZR5400App::definitionAnswered(const VelkorReply &reply)
{
    const quint16 id = TQByteReader(reply.request).uint16At(0);
    const ZR5400Line::Definition def = ZR5400Line::readDefinition(reply.payload);
    if (!def.valid) {
        // A controller may lack the throttle response's ids: it refuses
        // their definitions, the ids stay out of the image (their rows stay
        // disabled) and the load goes on. Every other id the overview loads
        // exists on the firmware it loads for, and an answer of another
        // size is no answer: the controller cannot be trusted.
        if (def.complete && ZR5400Catalogue::isOptional(id)) {
            emit definitionRefused(id);
            return;
        }
        lose();
        return;
    }
    // Recorded as the controller reports it: a minimum still above the
    // maximum makes a parameter that takes no value, and an address that
    // another id has too makes the two ids one cell of the controller's
    // memory, read and written together.
    m_image->define(id, def.min, def.max, def.def);
    m_image->setAddress(id, def.address);
    emit definitionChanged(id, def.min, def.max, def.def);
    requestValue(id, true);
}

QList<quint16> ZR5400App::idsAt(quint16 address) const
{
    QList<quint16> ids;
    const QList<quint16> known = m_image->ids();
    for (quint16 id : known) {
        quint16 at = 0;
        if (m_image->address(id, at) && at == address)
            ids << id;
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

void ZR5400App::valueAnswered(const VelkorReply &reply)
{
    const quint16 address = TQByteReader(reply.request).uint16At(0);
    if (reply.payload.size() != ValueSize || reply.payload.at(2) != 0) {
        lose();
        return;
    }
    // The value of the cell is the value of every id that names it, each
    // read with its own sign.
    const quint16 word = TQByteReader(reply.payload).uint16At(0);
    const QList<quint16> ids = idsAt(address);
    for (quint16 id : ids) {
        const int value = ZR5400Line::wordValue(word, m_image->isSigned(id));
        m_image->setValue(id, value);
        m_image->commit(id);
        emit valueChanged(id, value);
    }
}

void ZR5400App::writeAnswered(const VelkorReply &reply)
{
    const TQByteReader request(reply.request);
    const QList<quint16> ids = idsAt(request.uint16At(1));
    if (ids.isEmpty())
        return;
    if (reply.payload.size() == 1 && reply.payload.at(0) == 0) {
        // The controller holds what it acknowledged, also when the answer
        // to a read sent before the write came in meanwhile with the old
        // value; so does every id of the cell.
        const quint16 word = request.uint16At(3);
        for (quint16 id : ids) {
            const int value = ZR5400Line::wordValue(word, m_image->isSigned(id));
            m_image->setValue(id, value);
            m_image->commit(id);
            emit valueChanged(id, value);
        }
        return;
    }
    // Refused: the controller keeps its own value, which is read back so
    // that the pages show it.
    for (quint16 id : ids)
        emit writeRefused(id);
    requestValue(ids.constFirst(), true);
}

void ZR5400App::resetAnswered(const VelkorReply &reply)
{
    if (updating) {
        if (!bootloaderAnswered(reply.payload))
            abortUpdate();
        return;
    }
    noteResetAnswered();
    if (reply.payload.size() > 1) {
        lose();
        return;
    }
    if (!reply.payload.isEmpty()) {
        // Refused: the controller did not restart and keeps its settings.
        // The link check goes on at once, and the backup page tells the
        // user.
        resumeHandshake();
        emit resetRefused();
        return;
    }
    // The settings are back at their defaults: the backup page learns that
    // its reset is done, the stored properties come back at once, and the
    // pages load every parameter again once the controller has restarted.
    emit valueChanged(VelkorProtocol::ResetAckId, VelkorProtocol::ResetAckValue);
    loadProperties();
    QTimer::singleShot(HandOverDelay, this, [this]() {
        if (state() != Connected)
            return;
        initializeViews();
        resumeHandshake();
    });
}

void ZR5400App::startRecoveryUpdate()
{
    if (!isRecovery() || m_recovering || state() != Connected)
        return;
    PelUpdate image;
    // The built-in image is checked like any file: it must parse, hold
    // whole chunks and be made for the hardware the bootloader named.
    if (!image.fromFile(QString::fromLatin1(family.recoveryImage)) || !image.hasWholeChunks()
        || !m_hardware.accepts(image)) {
        emit updateProgress(999);
        return;
    }
    firmwareImage = image;
    m_recovering = true;
    emit updateProgress(0);
    startUploadWithoutCheck();
}

void ZR5400App::uploadFinished()
{
    if (!m_recovering)
        return;
    // The controller starts its new firmware: the next discovery finds it.
    m_recovering = false;
    disconnect();
}
