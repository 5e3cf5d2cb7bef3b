#include "zr5400simulator.h"

#include <ZR5400TQ/zr5400catalogue.h>

#include <TQCore/tqcore.h>

#include <QDeadlineTimer>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThread>
#include <QWaitCondition>

using namespace ZR5400Protocol;

namespace {
struct Parameter
{
    quint16 address = 0;
    int min = 0;
    int max = 200;
    int def = 100;
    int value = 100;
    quint8 status = 0;
    QByteArray definitionPayload;
};

QByteArray u16(int value)
{
    return TQCore::toByteArrayBigEndian(quint16(value));
}

// Ids whose ranges reach below zero in the simulated table, so that the
// signed reading is exercised on the wire.
bool simulatedSigned(quint16 id)
{
    return id == 0x1010 || id == 0x1011 || id == 0x1012 || id == 0x1098;
}
} // namespace

class ZR5400SimulatorPrivate
{
public:
    explicit ZR5400SimulatorPrivate(const Generation &generation)
        : generation(generation)
    {
    }

    QByteArray answer(const SYSPacket &request);
    QByteArray reply(int from, int command, const QByteArray &payload) const
    {
        return SYSPacket(SYSPacket::ConfigurationTool, SYSPacket::Command(command), payload, true,
                         SYSPacket::SubscriberId(from))
            .data();
    }
    QByteArray application(const SYSPacket &request);
    QByteArray bootloader(const SYSPacket &request);
    QByteArray identification();
    bool idForAddress(quint16 address, quint16 *id) const
    {
        for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it) {
            if (it->address == address) {
                *id = it.key();
                return true;
            }
        }
        return false;
    }

    const Generation &generation;
    SimulatedDevice line;
    mutable QMutex lock;
    ZR5400Simulator::Mode mode = ZR5400Simulator::Application;
    int major = 4;
    int minor = 0;
    int patch = 14;
    int afterMajor = 4;
    int afterMinor = 0;
    int afterPatch = 15;
    quint16 hardwareWord = 0;
    int idSize = IdentificationWithLinkSize;
    quint16 linkCode = 0x4C21;
    bool nextLinkPending = false;
    quint16 nextLinkCode = 0;
    QByteArray unique = QByteArray::fromHex("0A1B2C3D4E5F60718293A4B5");
    QByteArray bootInfo;
    QMap<int, QByteArray> chunkAnswers;
    QList<QByteArray> chunks;
    QMap<quint16, Parameter> parameters;
    QSet<quint16> refused;
    int valueReadDelay = 0;
    QMap<ZR5400Simulator::Requests, ZR5400Simulator::AnswerStyle> styles;
    ZR5400Simulator::AnswerStyle styleOf(ZR5400Simulator::Requests group) const
    {
        return styles.value(group, ZR5400Simulator::AnswerStyle::Usual);
    }
    // Late answers: how many are held, and a count of releases the held
    // ones wait for to change.
    QWaitCondition lateChanged;
    int held = 0;
    quint64 releases = 0;
    bool closing = false;
    int answerLimit = -1;
    int chunkLimit = -1;
    int imageChunks = -1;
    int factoryResets = 0;
    int bootloaderResets = 0;
    int handshakes = 0;
};

QByteArray ZR5400SimulatorPrivate::identification()
{
    QByteArray payload(4, '\0');
    payload += u16(major) + u16(minor) + u16(patch) + u16(hardwareWord);
    for (int i = unique.size() - 1; i >= 0; --i)
        payload.append(unique.at(i));
    payload += u16(linkCode);
    if (idSize <= payload.size())
        payload.truncate(idSize);
    else
        payload.append(QByteArray(idSize - payload.size(), '\x55'));
    if (nextLinkPending) {
        linkCode = nextLinkCode;
        nextLinkPending = false;
    }
    return reply(SYSPacket::Application, CommandIdentify, payload);
}

QByteArray ZR5400SimulatorPrivate::application(const SYSPacket &request)
{
    if (request.subscriberTo() != SYSPacket::Application)
        return QByteArray();
    const QByteArray in = request.payload();
    const auto byte = [&in](int at) { return at < in.size() ? quint8(in.at(at)) : quint8(0); };
    const auto word = [&byte](int at) { return quint16((byte(at) << 8) | byte(at + 1)); };
    switch (request.command()) {
    case CommandIdentify:
        return identification();
    case CommandHandshake: {
        ++handshakes;
        const bool right = in.size() == 3 && quint8(in.at(0)) == HandshakeTag
                           && word(1) == handshakeCheck(linkCode) && idSize == IdentificationWithLinkSize;
        return reply(SYSPacket::Application, CommandHandshake,
                     u16(linkCode) + QByteArray(1, right ? '\0' : '\x01'));
    }
    case CommandDefinition: {
        const quint16 id = word(0);
        if (in.size() != 3 || in.at(2) != DefinitionSelector || !parameters.contains(id))
            return reply(SYSPacket::Application, CommandDefinition, QByteArray(9, '\x01'));
        const Parameter &p = parameters[id];
        if (!p.definitionPayload.isNull())
            return reply(SYSPacket::Application, CommandDefinition, p.definitionPayload);
        return reply(SYSPacket::Application, CommandDefinition,
                     QByteArray(1, char(p.status)) + u16(p.address) + u16(p.min) + u16(p.max)
                         + u16(p.def));
    }
    case CommandReadValue: {
        quint16 id = 0;
        if (in.size() != 2 || !idForAddress(word(0), &id))
            return reply(SYSPacket::Application, CommandReadValue, u16(0) + QByteArray(1, '\x01'));
        return reply(SYSPacket::Application, CommandReadValue,
                     u16(parameters[id].value) + QByteArray(1, '\0'));
    }
    case CommandWriteValue: {
        quint16 id = 0;
        if (in.size() != 5 || quint8(in.at(0)) != quint8(WriteMarker) || !idForAddress(word(1), &id)
            || refused.contains(id)
            || styleOf(ZR5400Simulator::Requests::Writes) == ZR5400Simulator::AnswerStyle::Refusal)
            return reply(SYSPacket::Application, CommandWriteValue, QByteArray(1, '\x01'));
        Parameter &p = parameters[id];
        const int value = p.min < 0 ? int(qint16(word(3))) : int(word(3));
        if (value < p.min || value > p.max)
            return reply(SYSPacket::Application, CommandWriteValue, QByteArray(1, '\x01'));
        p.value = value;
        return reply(SYSPacket::Application, CommandWriteValue,
                     styleOf(ZR5400Simulator::Requests::Writes)
                             == ZR5400Simulator::AnswerStyle::EmptyAcknowledge
                         ? QByteArray()
                         : QByteArray(1, '\0'));
    }
    case CommandReset:
        if (in == factoryResetGuard()
            && styleOf(ZR5400Simulator::Requests::FactoryReset)
                   == ZR5400Simulator::AnswerStyle::Refusal)
            return reply(SYSPacket::Application, CommandReset, QByteArray(1, '\x01'));
        if (in == factoryResetGuard()) {
            ++factoryResets;
            for (Parameter &p : parameters)
                p.value = p.def;
            return reply(SYSPacket::Application, CommandReset, QByteArray());
        }
        if (in == VelkorProtocol::bootloaderGuard()) {
            ++bootloaderResets;
            mode = ZR5400Simulator::Bootloader;
            chunks.clear();
            return reply(SYSPacket::Application, CommandReset, QByteArray());
        }
        return reply(SYSPacket::Application, CommandReset, QByteArray(1, '\x01'));
    default:
        return QByteArray();
    }
}

QByteArray ZR5400SimulatorPrivate::bootloader(const SYSPacket &request)
{
    if (request.subscriberTo() == SYSPacket::Application && request.command() == CommandIdentify
        && !chunks.isEmpty() && (imageChunks < 0 || chunks.size() >= imageChunks)) {
        // The flashed firmware starts.
        mode = ZR5400Simulator::Application;
        major = afterMajor;
        minor = afterMinor;
        patch = afterPatch;
        return identification();
    }
    if (request.subscriberTo() != SYSPacket::Bootloader)
        return QByteArray();
    if (request.command() == CommandBootloaderInfo) {
        const QByteArray info =
            bootInfo.isNull() ? QByteArray(1, char(generation.hardwareCode << 4)) : bootInfo;
        return reply(SYSPacket::Bootloader, CommandBootloaderInfo, info);
    }
    if (request.command() == CommandChunk) {
        const int index = chunks.size();
        if (chunkLimit >= 0 && index >= chunkLimit)
            return QByteArray();
        chunks << request.payload();
        return reply(SYSPacket::Bootloader, CommandChunk,
                     chunkAnswers.value(index, QByteArray(1, '\0')));
    }
    return QByteArray();
}

QByteArray ZR5400SimulatorPrivate::answer(const SYSPacket &request)
{
    QMutexLocker locker(&lock);
    if (answerLimit == 0)
        return QByteArray();
    QByteArray out;
    switch (mode) {
    case ZR5400Simulator::Application:
        out = application(request);
        break;
    case ZR5400Simulator::Bootloader:
        out = bootloader(request);
        break;
    case ZR5400Simulator::Silent:
        break;
    }
    if (!out.isEmpty() && answerLimit > 0)
        --answerLimit;
    const bool read = mode == ZR5400Simulator::Application
                      && request.subscriberTo() == SYSPacket::Application
                      && request.command() == CommandReadValue;
    const int delay = read ? valueReadDelay : 0;
    // The read's answer is made now, from the value held now; it goes out
    // when the test lets it go.
    if (read && !out.isEmpty() && !closing
        && styleOf(ZR5400Simulator::Requests::ValueReads) == ZR5400Simulator::AnswerStyle::Late) {
        const quint64 waitingFor = releases + 1;
        ++held;
        lateChanged.wakeAll();
        QDeadlineTimer deadline(ZR5400Simulator::lateAnswerLimitMs());
        while (releases < waitingFor && !closing && !deadline.hasExpired())
            lateChanged.wait(&lock, deadline);
        --held;
    }
    locker.unlock();
    // The value was taken when the read arrived; it goes out late, while
    // the test's thread can still reach the settings.
    if (!out.isEmpty() && delay > 0)
        QThread::msleep(ulong(delay));
    return out;
}

ZR5400Simulator::ZR5400Simulator(const Generation &generation)
    : d(std::make_unique<ZR5400SimulatorPrivate>(generation))
{
    d->hardwareWord = quint16(generation.hardwareCode << 4);
    if (generation.deviceType == PellarGeneration.deviceType) {
        d->major = 3;
        d->minor = 0;
        d->patch = 4;
        d->afterMajor = 3;
        d->afterMinor = 0;
        d->afterPatch = 5;
    }
    const QList<quint16> ids = ZR5400Catalogue::allIds();
    for (int i = 0; i < ids.size(); ++i) {
        Parameter p;
        p.address = quint16(0x0200 + 4 * i);
        if (simulatedSigned(ids.at(i))) {
            p.min = -100;
            p.max = 100;
            p.def = -10;
        } else {
            p.def = (i * 7) % 150;
        }
        p.value = p.def;
        d->parameters.insert(ids.at(i), p);
    }
    d->line.setHandler([this](const SYSPacket &request) { return d->answer(request); });
}

ZR5400Simulator::~ZR5400Simulator()
{
    {
        QMutexLocker locker(&d->lock);
        d->closing = true;
        d->lateChanged.wakeAll();
    }
    // The line's thread must not call into a half-destroyed simulator.
    d->line.setHandler([](const SYSPacket &) { return QByteArray(); });
}

bool ZR5400Simulator::isOpen() const
{
    return d->line.isOpen();
}

QString ZR5400Simulator::portName() const
{
    return d->line.portName();
}

SimulatedDevice &ZR5400Simulator::line()
{
    return d->line;
}

#define ZR5400_SIM_SET(member, value)                                                          \
    do {                                                                                       \
        QMutexLocker locker(&d->lock);                                                         \
        d->member = (value);                                                                   \
    } while (false)

void ZR5400Simulator::setMode(Mode mode)
{
    ZR5400_SIM_SET(mode, mode);
}

ZR5400Simulator::Mode ZR5400Simulator::mode() const
{
    QMutexLocker locker(&d->lock);
    return d->mode;
}

void ZR5400Simulator::setFirmware(int major, int minor, int patch)
{
    QMutexLocker locker(&d->lock);
    d->major = major;
    d->minor = minor;
    d->patch = patch;
}

void ZR5400Simulator::setHardwareWord(quint16 word)
{
    ZR5400_SIM_SET(hardwareWord, word);
}

void ZR5400Simulator::setIdentificationSize(int size)
{
    ZR5400_SIM_SET(idSize, qMax(0, size));
}

void ZR5400Simulator::setLinkCode(quint16 code)
{
    ZR5400_SIM_SET(linkCode, code);
}

quint16 ZR5400Simulator::linkCode() const
{
    QMutexLocker locker(&d->lock);
    return d->linkCode;
}

void ZR5400Simulator::setNextLinkCode(quint16 code)
{
    QMutexLocker locker(&d->lock);
    d->nextLinkPending = true;
    d->nextLinkCode = code;
}

void ZR5400Simulator::setUniqueId(const QByteArray &twelveBytes)
{
    ZR5400_SIM_SET(unique, twelveBytes.left(12).leftJustified(12, '\0'));
}

void ZR5400Simulator::setBootloaderInformation(const QByteArray &payload)
{
    ZR5400_SIM_SET(bootInfo, payload);
}

void ZR5400Simulator::setFirmwareAfterUpdate(int major, int minor, int patch)
{
    QMutexLocker locker(&d->lock);
    d->afterMajor = major;
    d->afterMinor = minor;
    d->afterPatch = patch;
}

void ZR5400Simulator::setChunkAnswer(int index, const QByteArray &payload)
{
    QMutexLocker locker(&d->lock);
    d->chunkAnswers.insert(index, payload);
}

QList<QByteArray> ZR5400Simulator::chunks() const
{
    QMutexLocker locker(&d->lock);
    return d->chunks;
}

QList<quint16> ZR5400Simulator::ids() const
{
    QMutexLocker locker(&d->lock);
    return d->parameters.keys();
}

quint16 ZR5400Simulator::address(quint16 id) const
{
    QMutexLocker locker(&d->lock);
    return d->parameters.value(id).address;
}

int ZR5400Simulator::value(quint16 id) const
{
    QMutexLocker locker(&d->lock);
    return d->parameters.value(id).value;
}

void ZR5400Simulator::setValue(quint16 id, int value)
{
    QMutexLocker locker(&d->lock);
    if (d->parameters.contains(id))
        d->parameters[id].value = value;
}

void ZR5400Simulator::setRange(quint16 id, int min, int max, int def)
{
    QMutexLocker locker(&d->lock);
    if (!d->parameters.contains(id))
        return;
    Parameter &p = d->parameters[id];
    p.min = min;
    p.max = max;
    p.def = def;
}

void ZR5400Simulator::setDefinitionStatus(quint16 id, quint8 status)
{
    QMutexLocker locker(&d->lock);
    if (d->parameters.contains(id))
        d->parameters[id].status = status;
}

void ZR5400Simulator::setDefinitionPayload(quint16 id, const QByteArray &payload)
{
    QMutexLocker locker(&d->lock);
    if (d->parameters.contains(id))
        d->parameters[id].definitionPayload = payload;
}

void ZR5400Simulator::setRefusedWrites(const QList<quint16> &ids)
{
    QMutexLocker locker(&d->lock);
    d->refused = QSet<quint16>(ids.begin(), ids.end());
}

void ZR5400Simulator::setValueReadDelay(int milliseconds)
{
    ZR5400_SIM_SET(valueReadDelay, qMax(0, milliseconds));
}

void ZR5400Simulator::setResetRefused(bool refused)
{
    setAnswerStyle(Requests::FactoryReset, refused ? AnswerStyle::Refusal : AnswerStyle::Usual);
}

void ZR5400Simulator::setAnswerStyle(Requests requests, AnswerStyle style)
{
    ZR5400_SIM_SET(styles[requests], style);
}

ZR5400Simulator::AnswerStyle ZR5400Simulator::answerStyle(Requests requests) const
{
    QMutexLocker locker(&d->lock);
    return d->styleOf(requests);
}

int ZR5400Simulator::heldAnswers() const
{
    QMutexLocker locker(&d->lock);
    return d->held;
}

bool ZR5400Simulator::waitForHeldAnswers(int count, int timeoutMs) const
{
    QMutexLocker locker(&d->lock);
    QDeadlineTimer deadline(timeoutMs);
    while (d->held < count) {
        if (!d->lateChanged.wait(&d->lock, deadline))
            return d->held >= count;
    }
    return true;
}

void ZR5400Simulator::releaseLateAnswers()
{
    QMutexLocker locker(&d->lock);
    ++d->releases;
    d->lateChanged.wakeAll();
}

int ZR5400Simulator::lateAnswerLimitMs()
{
    return 5000;
}

QByteArray ZR5400Simulator::answer(const SYSPacket &request)
{
    return d->answer(request);
}

void ZR5400Simulator::setAnswerLimit(int count)
{
    ZR5400_SIM_SET(answerLimit, count);
}

void ZR5400Simulator::setChunkLimit(int count)
{
    ZR5400_SIM_SET(chunkLimit, count);
}

void ZR5400Simulator::setImageChunks(int count)
{
    ZR5400_SIM_SET(imageChunks, count);
}

int ZR5400Simulator::factoryResets() const
{
    QMutexLocker locker(&d->lock);
    return d->factoryResets;
}

int ZR5400Simulator::bootloaderResets() const
{
    QMutexLocker locker(&d->lock);
    return d->bootloaderResets;
}

int ZR5400Simulator::handshakes() const
{
    QMutexLocker locker(&d->lock);
    return d->handshakes;
}

QList<SYSPacket> ZR5400Simulator::requests() const
{
    return d->line.requests();
}

int ZR5400Simulator::requestCount() const
{
    return d->line.requestCount();
}

void ZR5400Simulator::clearRecord()
{
    d->line.clearRecord();
}

QList<SYSPacket> ZR5400Simulator::requestsOf(int to, int command) const
{
    QList<SYSPacket> found;
    for (const SYSPacket &packet : d->line.requests()) {
        if (packet.subscriberTo() == to && packet.command() == command)
            found << packet;
    }
    return found;
}

QByteArray ZR5400Simulator::updateFile(int hardwareMajor, int count, int hardwareMinor, int size)
{
    QByteArray header = u16(1) + TQCore::toByteArrayBigEndian(quint32(22));
    header.append(char(hardwareMajor));
    header.append(char(hardwareMinor));
    header += u16(4) + u16(0) + u16(15) + u16(1) + u16(0) + u16(0);
    header += TQCore::toByteArrayBigEndian(TQCore::crc16(header, 0));
    QByteArray body;
    for (int i = 0; i < count; ++i) {
        const QByteArray chunk(size, char(0x40 + i % 32));
        body += u16(chunk.size()) + chunk;
    }
    return header + body;
}
