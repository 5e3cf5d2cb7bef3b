#include "tarvosimulator.h"

#include <Tarvo/tarvocatalogue.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorprotocol.h>

#include <TQCore/tqbytereader.h>
#include <TQCore/tqcore.h>

#include <QMutex>
#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QWaitCondition>

#include <algorithm>

using namespace TarvoProtocol;

class TarvoSimulatorPrivate
{
public:
    QByteArray answer(const SYSPacket &request);
    QByteArray applicationAnswer(const SYSPacket &request, bool *silent);
    QByteArray bootloaderAnswer(const SYSPacket &request, bool *silent);
    QByteArray spectrumAnswer(quint8 axis, bool *silent);
    static QByteArray nextReply(const QList<QByteArray> &replies, int &position);
    QByteArray builtIdentification() const;
    QByteArray receiverRecord();
    void enterMenu(QPair<quint8, quint8> point);
    TarvoSimulator::AnswerStyle styleOf(TarvoSimulator::Requests group) const;
    // The acknowledgement of a carried-out request of group.
    QByteArray acknowledge(TarvoSimulator::Requests group, const QByteArray &usual) const;
    const TarvoSimulator::Parameter *described(quint16 id) const;

    SimulatedDevice line;
    mutable QMutex lock;
    TarvoSimulator::Mode mode = TarvoSimulator::Application;
    int major = 5;
    int minor = 8;
    int patch = 0;
    quint16 hardware = 0x0020;
    QByteArray uid = QByteArray::fromHex("101112131415161718191A1B");
    quint16 link = 0x1234;
    quint16 features = FeatureProEdition | FeatureTailMotor;
    QByteArray identification;
    QMap<quint16, TarvoSimulator::Parameter> parameters = TarvoSimulator::standardParameters();
    TarvoSimulator::DefinitionForm definitionForm = TarvoSimulator::DefinitionWithValue;
    QSet<quint16> refused;
    QMap<quint16, QByteArray> definitionAnswers;
    QMap<quint16, QByteArray> valueAnswers;
    QByteArray status = QByteArray::fromHex("200032001401");
    QPair<quint8, quint8> menu{0, 0};
    QMap<QPair<quint8, quint8>, QByteArray> menuRecords;
    int menuEnters = 0;
    int menuExits = 0;
    QMap<QPair<quint8, quint8>, qint8> presets;
    QList<QByteArray> eventLog = {QByteArray::fromHex("0102030405060708")};
    int eventLogPosition = 0;
    QMap<quint8, QList<qint16>> spectrum;
    // Per axis: 0 when the count is next, else the index of the next block
    // plus one.
    QMap<quint8, int> spectrumPosition;
    QList<QByteArray> spectrumReplies;
    int spectrumReplyPosition = 0;
    QSet<quint8> silentCommands;
    QMap<quint8, TarvoSimulator::MenuAnswer> menuAnswers;
    QMap<TarvoSimulator::Requests, TarvoSimulator::AnswerStyle> answerStyles;
    // Late answers: how many are held, and a count of releases the held
    // ones wait for to change.
    QWaitCondition lateChanged;
    int held = 0;
    quint64 releases = 0;
    bool closing = false;
    quint8 bootHardware = 0x20;
    quint8 checkByte = 0x5A;
    bool breakPair = false;
    QByteArray bootIdentification;
    QByteArray chunkAck = QByteArray(1, char(ChunkAcknowledge));
    QMap<int, QByteArray> chunkAnswers;
    QList<QByteArray> chunks;
    int answerLimit = -1;
    int writesBeforeHangUp = -1;
    bool hangUpNext = false;
    int factoryResets = 0;
    int bootloaderResets = 0;
    QMap<quint8, int> commandCounts;
    QList<TarvoSimulator::Request> requests;
    QList<QByteArray> queuedRecords;
    int menuResets = 0;

    // The receiver, once a test attached one.
    enum Scan { ScanIdle, ScanRunning, ScanDone };
    bool receiverAttached = false;
    quint8 receiverType = 0;
    QList<quint8> receiverChannels;
    Scan scan = ScanIdle;
    int scanPolls = 0;
    // The receiver setup (2000, 2010 to 2018) before the last scan.
    QMap<quint16, int> beforeScan;
    QMap<quint8, quint8> teachChannels;
    // Teach point -> channel id; empty: points 1 to 9 into 2010 to 2018.
    QMap<quint8, quint16> teachPoints;
    int stickDelay = 1;
    int pointPolls = 0;
    int movedChannel = -1;
    qint16 throttle = 0;
};

namespace {

QByteArray word(int value)
{
    return TQCore::toByteArrayBigEndian(quint16(value & 0xFFFF));
}

SYSPacket::SubscriberId responder(const SYSPacket &request)
{
    return request.subscriberTo();
}

// The bank whose control style a point of menu type 3 presets, or 0.
int controlStyleBank(quint8 point)
{
    switch (point) {
    case 1:
        return 1;
    case 22:
        return 2;
    case 25:
        return 3;
    default:
        return 0;
    }
}

// The menu operations whose answer acknowledges them (the status poll and
// the preset read answer with a record instead).
bool isAcknowledged(quint8 operation)
{
    return operation == MenuEnter || operation == MenuStick || operation == MenuSetPreset
           || operation == MenuReset;
}

constexpr quint16 ReceiverTypeId = 2000;
constexpr quint16 FirstChannelId = 2010;
constexpr quint16 FailsafeId = 2050;
constexpr quint8 ReceiverMenu = 1;
constexpr quint8 FailsafePoint = 13;

} // namespace

QByteArray TarvoSimulatorPrivate::builtIdentification() const
{
    QByteArray payload("TRV5");
    payload += word(major) + word(minor) + word(patch) + word(hardware);
    for (int i = uid.size() - 1; i >= 0; --i)
        payload.append(uid.at(i));
    payload += word(link);
    return payload;
}

QByteArray TarvoSimulatorPrivate::answer(const SYSPacket &request)
{
    QMutexLocker locker(&lock);
    if (answerLimit == 0 || mode == TarvoSimulator::Silent)
        return QByteArray();
    bool silent = false;
    QByteArray payload;
    if (request.subscriberFrom() != SYSPacket::ConfigurationTool)
        return QByteArray();
    if (mode == TarvoSimulator::Application && request.subscriberTo() == SYSPacket::Application)
        payload = applicationAnswer(request, &silent);
    else if (mode == TarvoSimulator::Bootloader
             && request.subscriberTo() == SYSPacket::Bootloader)
        payload = bootloaderAnswer(request, &silent);
    else
        silent = true;
    if (silent)
        return QByteArray();
    if (answerLimit > 0)
        --answerLimit;
    const QByteArray frame = SYSPacket(SYSPacket::ConfigurationTool, request.command(), payload,
                                       true, responder(request))
                                 .data();
    // The read's answer is made now, from the value held now; it goes out
    // when the test lets it go.
    if (mode == TarvoSimulator::Application && request.command() == CommandReadValue
        && styleOf(TarvoSimulator::Requests::ValueReads) == TarvoSimulator::AnswerStyle::Late
        && !closing) {
        const quint64 waitingFor = releases + 1;
        ++held;
        lateChanged.wakeAll();
        QDeadlineTimer deadline(TarvoSimulator::lateAnswerLimitMs());
        while (releases < waitingFor && !closing && !deadline.hasExpired())
            lateChanged.wait(&lock, deadline);
        --held;
    }
    // The reset into the bootloader takes effect once it is acknowledged.
    if (mode == TarvoSimulator::Application && request.command() == CommandReset
        && request.payload() == VelkorProtocol::bootloaderGuard())
        mode = TarvoSimulator::Bootloader;
    if (hangUpNext) {
        hangUpNext = false;
        // The line's own lock is free while it asks for an answer.
        locker.unlock();
        line.setHangUpOnRequest(true);
    }
    return frame;
}

// The parameter a definition or read of the id is answered with: one the
// device holds, else for a barrier id one from 0 to 1 at 0 that it does
// not hold, so that writes, resets and parameterCount() never see it.
const TarvoSimulator::Parameter *TarvoSimulatorPrivate::described(quint16 id) const
{
    static const TarvoSimulator::Parameter barrier{0, 1, 0, 0};
    const auto held = parameters.constFind(id);
    if (held != parameters.constEnd())
        return &*held;
    return TarvoSimulator::isBarrierId(id) ? &barrier : nullptr;
}

QByteArray TarvoSimulatorPrivate::applicationAnswer(const SYSPacket &request, bool *silent)
{
    const QByteArray payload = request.payload();
    const TQByteReader bytes(payload);
    ++commandCounts[quint8(request.command())];
    requests.append({quint8(request.command()), payload});
    if (silentCommands.contains(quint8(request.command()))) {
        *silent = true;
        return QByteArray();
    }
    switch (request.command()) {
    case CommandIdentify:
        if (payload.isEmpty())
            return identification.isEmpty() ? builtIdentification() : identification;
        if (payload == QByteArray(1, FeatureSelector))
            return word(features);
        break;
    case CommandDefinition: {
        const quint16 id = bytes.uint16At(0);
        if (payload.size() == 3 && definitionAnswers.contains(id))
            return definitionAnswers.value(id);
        const TarvoSimulator::Parameter *p = described(id);
        if (payload.size() != 3 || !p)
            break;
        // The older firmware describes a parameter without its value, which
        // is read apart.
        if (definitionForm == TarvoSimulator::BaseDefinition)
            return QByteArray(1, '\0') + word(id) + word(p->min) + word(p->max) + word(p->def);
        return word(id) + word(p->min) + word(p->max) + word(p->def) + word(p->value);
    }
    case CommandReadValue: {
        const quint16 id = bytes.uint16At(0);
        if (payload.size() == 2 && valueAnswers.contains(id))
            return valueAnswers.value(id);
        const TarvoSimulator::Parameter *p = described(id);
        if (payload.size() != 2 || !p)
            break;
        return word(p->value) + QByteArray(1, '\0');
    }
    case CommandWriteValue: {
        const quint16 id = bytes.uint16At(1);
        if (payload.size() != 5 || quint8(payload.at(0)) != quint8(WriteMarker)
            || !parameters.contains(id))
            return QByteArray(1, '\x02');
        if (writesBeforeHangUp > 0 && --writesBeforeHangUp == 0)
            hangUpNext = true;
        if (refused.contains(id)
            || styleOf(TarvoSimulator::Requests::Writes) == TarvoSimulator::AnswerStyle::Refusal)
            return QByteArray(1, '\x01');
        TarvoSimulator::Parameter &p = parameters[id];
        p.value = p.min < 0 ? int(bytes.int16At(3)) : int(bytes.uint16At(3));
        return acknowledge(TarvoSimulator::Requests::Writes, QByteArray(1, '\0'));
    }
    case CommandReset:
        if (payload == factoryResetGuard()) {
            if (styleOf(TarvoSimulator::Requests::FactoryReset)
                == TarvoSimulator::AnswerStyle::Refusal)
                return QByteArray(1, '\x01');
            ++factoryResets;
            for (auto it = parameters.begin(); it != parameters.end(); ++it)
                it->value = it->def;
            return QByteArray(2, '\0');
        }
        if (payload == VelkorProtocol::bootloaderGuard()) {
            ++bootloaderResets;
            return QByteArray();
        }
        break;
    case CommandMenu:
        switch (menuAnswers.value(bytes.byteAt(0), TarvoSimulator::MenuAccepted)) {
        case TarvoSimulator::MenuRefused:
            return QByteArray(1, '\x01');
        case TarvoSimulator::MenuIgnored:
            *silent = true;
            return QByteArray();
        case TarvoSimulator::MenuAccepted:
            break;
        }
        if (isAcknowledged(bytes.byteAt(0))
            && styleOf(TarvoSimulator::Requests::MenuCommands)
                   == TarvoSimulator::AnswerStyle::Refusal)
            return QByteArray(1, '\x01');
        switch (bytes.byteAt(0)) {
        case MenuStatusPoll: {
            if (!queuedRecords.isEmpty())
                return queuedRecords.takeFirst();
            if (menu.first == 0)
                return status;
            const QByteArray head = QByteArray(1, char(StateInMenu)) + char(menu.first)
                                    + char(menu.second);
            if (!menuRecords.contains(menu) && receiverAttached && menu.first == ReceiverMenu)
                return head + receiverRecord();
            return head + menuRecords.value(menu);
        }
        case MenuEnter:
            enterMenu(qMakePair(bytes.byteAt(1), bytes.byteAt(2)));
            return acknowledge(TarvoSimulator::Requests::MenuCommands, QByteArray(1, '\0'));
        case MenuGetPreset:
            return QByteArray(1, char(presets.value(qMakePair(bytes.byteAt(1), bytes.byteAt(2)))));
        case MenuSetPreset: {
            const QPair<quint8, quint8> point(bytes.byteAt(1), bytes.byteAt(2));
            const int bank = point.first == 3 ? controlStyleBank(point.second) : 0;
            const bool swashplate = point == qMakePair(quint8(2), quint8(6));
            if (bank != 0 || swashplate) {
                const QMap<quint16, int> values
                    = swashplate ? TarvoSimulator::swashplatePreset(bytes.byteAt(3))
                                 : TarvoSimulator::controlStylePreset(bank, bytes.byteAt(3));
                if (values.isEmpty())
                    return QByteArray(1, '\x01');
                for (auto it = values.cbegin(); it != values.cend(); ++it) {
                    if (parameters.contains(it.key()))
                        parameters[it.key()].value = it.value();
                }
            }
            presets[point] = qint8(bytes.byteAt(3));
            return acknowledge(TarvoSimulator::Requests::MenuCommands, QByteArray(1, '\0'));
        }
        case MenuStick:
            // The scan starts with a stick request at point 0.
            if (receiverAttached && menu == qMakePair(ReceiverMenu, quint8(0))) {
                scan = ScanRunning;
                scanPolls = 0;
            }
            return acknowledge(TarvoSimulator::Requests::MenuCommands, QByteArray(1, '\0'));
        case MenuReset:
            ++menuResets;
            if (receiverAttached && bytes.byteAt(1) == ReceiverMenu && bytes.byteAt(2) == 0) {
                for (auto it = beforeScan.constBegin(); it != beforeScan.constEnd(); ++it)
                    parameters[it.key()].value = it.value();
                scan = ScanDone;
            }
            return acknowledge(TarvoSimulator::Requests::MenuCommands, QByteArray(1, '\0'));
        default:
            break;
        }
        break;
    case CommandEventLog:
        return nextReply(eventLog, eventLogPosition);
    case CommandSpectrum:
        if (!spectrumReplies.isEmpty())
            return nextReply(spectrumReplies, spectrumReplyPosition);
        return spectrumAnswer(bytes.byteAt(0), silent);
    case CommandKeepAlive:
        if (payload.size() == 3 && bytes.byteAt(0) == KeepAliveTag
            && bytes.uint16At(1) == keepAliveChallenge(link))
            return word(keepAliveResponse(link)) + QByteArray(1, '\0');
        break;
    default:
        break;
    }
    *silent = true;
    return QByteArray();
}

TarvoSimulator::AnswerStyle TarvoSimulatorPrivate::styleOf(TarvoSimulator::Requests group) const
{
    return answerStyles.value(group, TarvoSimulator::AnswerStyle::Usual);
}

QByteArray TarvoSimulatorPrivate::acknowledge(TarvoSimulator::Requests group,
                                              const QByteArray &usual) const
{
    return styleOf(group) == TarvoSimulator::AnswerStyle::EmptyAcknowledge ? QByteArray()
                                                                            : usual;
}

void TarvoSimulatorPrivate::enterMenu(QPair<quint8, quint8> point)
{
    // Leaving point 13 stores the position the throttle stands at.
    if (receiverAttached && point.first == 0 && menu == qMakePair(ReceiverMenu, FailsafePoint))
        parameters[FailsafeId].value = throttle;
    menu = point;
    ++(menu.first == 0 ? menuExits : menuEnters);
    pointPolls = 0;
    movedChannel = -1;
    if (menu == qMakePair(ReceiverMenu, quint8(0)))
        scan = ScanIdle;
}

QByteArray TarvoSimulatorPrivate::receiverRecord()
{
    const quint8 point = menu.second;
    ++pointPolls;
    const bool teachPoint =
        teachPoints.isEmpty() ? point >= 1 && point <= 9 : teachPoints.contains(point);
    if (teachPoint) {
        int channel = movedChannel;
        if (channel < 0 && teachChannels.contains(point) && pointPolls > stickDelay)
            channel = teachChannels.value(point);
        if (channel < 0)
            return QByteArray(1, '\xFF');
        const quint16 id = teachPoints.isEmpty() ? quint16(FirstChannelId + point - 1)
                                                 : teachPoints.value(point);
        parameters[id].value = channel;
        return QByteArray(1, char(channel));
    }
    if (point == 0) {
        switch (scan) {
        case ScanIdle:
            return QByteArray(2, '\0');
        case ScanRunning:
            if (receiverType == 0)
                return QByteArray(2, '\0');
            if (++scanPolls < 2)
                return QByteArray(1, char(receiverType)) + '\0';
            // Done: the setup the scan replaces is kept for a menu reset.
            beforeScan.clear();
            beforeScan.insert(ReceiverTypeId, parameters.value(ReceiverTypeId).value);
            parameters[ReceiverTypeId].value = receiverType;
            for (int i = 0; i < 9; ++i) {
                const quint16 id = quint16(FirstChannelId + i);
                beforeScan.insert(id, parameters.value(id).value);
                parameters[id].value = receiverChannels.value(i, quint8(i));
            }
            scan = ScanDone;
            break;
        case ScanDone:
            break;
        }
        return QByteArray(1, char(parameters.value(ReceiverTypeId).value)) + '\x01';
    }
    if (point == FailsafePoint)
        return TQCore::toByteArrayBigEndian(quint16(throttle));
    if (point == 11 || point == 12)
        return QByteArray(1, '\0');
    return QByteArray();
}

QByteArray TarvoSimulatorPrivate::nextReply(const QList<QByteArray> &replies, int &position)
{
    if (replies.isEmpty())
        return QByteArray();
    const QByteArray reply = replies.at(position % replies.size());
    position = (position + 1) % replies.size();
    return reply;
}

QByteArray TarvoSimulatorPrivate::spectrumAnswer(quint8 axis, bool *silent)
{
    const QList<qint16> samples = spectrum.value(axis);
    const int blockSize = TarvoSimulator::spectrumBlockSize();
    if (samples.isEmpty()) {
        *silent = true;
        return QByteArray();
    }
    int &position = spectrumPosition[axis];
    if (position == 0) {
        position = 1;
        return word(samples.size());
    }
    const int block = position - 1;
    QByteArray reply(1, char(block));
    for (int i = 0; i < blockSize; ++i)
        reply += word(samples.value(block * blockSize + i));
    // The reader is done after count / block size blocks, whatever is left.
    position = (block + 1 >= qMax(1, int(samples.size()) / blockSize)) ? 0 : position + 1;
    return reply;
}

QByteArray TarvoSimulatorPrivate::bootloaderAnswer(const SYSPacket &request, bool *silent)
{
    switch (request.command()) {
    case CommandBootloaderIdentify: {
        if (!bootIdentification.isEmpty())
            return bootIdentification;
        QByteArray payload;
        payload.append(char(checkByte));
        payload.append(char(breakPair ? checkByte : quint8(~checkByte)));
        payload.append(char(bootHardware));
        payload.append('\x01');
        for (int i = uid.size() - 1; i >= 0; --i)
            payload.append(uid.at(i));
        return payload;
    }
    case CommandBootloaderInfo:
        return QByteArray(1, char(bootHardware));
    case CommandChunk: {
        const int index = chunks.size();
        chunks << request.payload();
        return chunkAnswers.value(index, chunkAck);
    }
    default:
        break;
    }
    *silent = true;
    return QByteArray();
}

TarvoSimulator::TarvoSimulator()
    : d(new TarvoSimulatorPrivate)
{
    QList<qint16> wave;
    for (int i = 0; i < 256; ++i)
        wave << qint16((i * 37) % 1000 * 6 - 3000);
    for (quint8 axis = 0; axis < 6; ++axis)
        d->spectrum[axis] = wave;
    TarvoSimulatorPrivate *p = d.get();
    d->line.setHandler([p](const SYSPacket &request) { return p->answer(request); });
}

TarvoSimulator::~TarvoSimulator()
{
    {
        QMutexLocker locker(&d->lock);
        d->closing = true;
        d->lateChanged.wakeAll();
    }
    // The line's thread must not call into a half-destroyed simulator.
    d->line.setHandler([](const SYSPacket &) { return QByteArray(); });
}

bool TarvoSimulator::isOpen() const
{
    return d->line.isOpen();
}

QString TarvoSimulator::portName() const
{
    return d->line.portName();
}

SimulatedDevice &TarvoSimulator::line()
{
    return d->line;
}

QByteArray TarvoSimulator::answer(const SYSPacket &request)
{
    return d->answer(request);
}

QByteArray TarvoSimulator::updateFile(quint8 hwMajor, int chunkCount, quint8 hwMinor,
                                      int chunkSize)
{
    const auto u16 = [](int value) { return TQCore::toByteArrayBigEndian(quint16(value)); };
    const auto u32 = [](quint32 value) { return TQCore::toByteArrayBigEndian(value); };
    QByteArray header = u16(1) + u32(22);
    header.append(char(hwMajor));
    header.append(char(hwMinor));
    header += u16(5) + u16(8) + u16(3) + u16(1) + u16(0) + u16(0);
    header += TQCore::toByteArrayBigEndian(TQCore::crc16(header, 0));
    QByteArray body;
    for (int i = 0; i < chunkCount; ++i) {
        const QByteArray chunk(chunkSize, char(0x30 + i % 64));
        body += u16(chunk.size()) + chunk;
    }
    return header + body;
}

#define TARVO_SIM_SET(member, value)                                                           \
    do {                                                                                       \
        QMutexLocker locker(&d->lock);                                                         \
        d->member = (value);                                                                   \
    } while (false)

void TarvoSimulator::setMode(Mode mode)
{
    TARVO_SIM_SET(mode, mode);
}

TarvoSimulator::Mode TarvoSimulator::mode() const
{
    QMutexLocker locker(&d->lock);
    return d->mode;
}

void TarvoSimulator::setFirmware(int major, int minor, int patch)
{
    QMutexLocker locker(&d->lock);
    d->major = major;
    d->minor = minor;
    d->patch = patch;
}

void TarvoSimulator::setHardwareWord(quint16 word)
{
    TARVO_SIM_SET(hardware, word);
}

void TarvoSimulator::setUniqueId(const QByteArray &id)
{
    TARVO_SIM_SET(uid, id.left(12).leftJustified(12, '\0'));
}

QByteArray TarvoSimulator::uniqueId() const
{
    QMutexLocker locker(&d->lock);
    return d->uid;
}

void TarvoSimulator::setLinkWord(quint16 word)
{
    TARVO_SIM_SET(link, word);
}

void TarvoSimulator::setFeatureWord(quint16 word)
{
    TARVO_SIM_SET(features, word);
}

void TarvoSimulator::setIdentification(const QByteArray &payload)
{
    TARVO_SIM_SET(identification, payload);
}

QByteArray TarvoSimulator::identification() const
{
    QMutexLocker locker(&d->lock);
    return d->identification.isEmpty() ? d->builtIdentification() : d->identification;
}

void TarvoSimulator::setParameter(quint16 id, const Parameter &parameter)
{
    TARVO_SIM_SET(parameters[id], parameter);
}

void TarvoSimulator::removeParameter(quint16 id)
{
    QMutexLocker locker(&d->lock);
    d->parameters.remove(id);
}

bool TarvoSimulator::isBarrierId(quint16 id)
{
    return id >= FirstBarrierId && id < FirstBarrierId + BarrierIdCount;
}

bool TarvoSimulator::hasParameter(quint16 id) const
{
    QMutexLocker locker(&d->lock);
    return d->parameters.contains(id);
}

TarvoSimulator::Parameter TarvoSimulator::parameter(quint16 id) const
{
    QMutexLocker locker(&d->lock);
    return d->parameters.value(id);
}

int TarvoSimulator::parameterCount() const
{
    QMutexLocker locker(&d->lock);
    return d->parameters.size();
}

void TarvoSimulator::setDefinitionForm(DefinitionForm form)
{
    QMutexLocker locker(&d->lock);
    d->definitionForm = form;
}

void TarvoSimulator::setRefusedIds(const QSet<quint16> &ids)
{
    TARVO_SIM_SET(refused, ids);
}

void TarvoSimulator::setDefinitionAnswer(quint16 id, const QByteArray &payload)
{
    QMutexLocker locker(&d->lock);
    d->definitionAnswers.insert(id, payload);
}

void TarvoSimulator::setValueAnswer(quint16 id, const QByteArray &payload)
{
    QMutexLocker locker(&d->lock);
    d->valueAnswers.insert(id, payload);
}

QMap<quint16, TarvoSimulator::Parameter> TarvoSimulator::standardParameters()
{
    QMap<quint16, Parameter> map;
    // Every id of the family's catalogue, none taken from a page: a page
    // that asks for an id the family does not have gets no answer.
    const QList<quint16> ids = TarvoCatalogue::ids();
    for (quint16 id : ids) {
        const int offset = id >= 10000 ? id % 1000 : id;
        Parameter p;
        if (offset >= 800 && offset < 900) {
            // Trims and offsets: signed around zero.
            p = {-200, 200, 0, (offset % 7) * 10 - 30};
        } else if (id == 2500) {
            p = {0, 255, 0, 0};
        } else if (id == 1200 || id == 1201) {
            // The rudder servo: 200 Hz at the normal 1520 us centre pulse.
            // (A rate above 333 Hz at this pulse is one the setup wizard
            // puts back to 50 Hz on sight.)
            p = id == 1200 ? Parameter{50, 560, 50, 200} : Parameter{760, 1600, 1520, 1520};
        } else if (id >= 10000) {
            p = {0, 100, 50, 40 + offset % 20};
        } else {
            p = {0, 1000, 100, (id * 7) % 1000};
        }
        map.insert(id, p);
    }
    const QMap<quint16, Parameter> legacy = legacyParameters();
    for (auto it = legacy.cbegin(); it != legacy.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

QMap<quint16, TarvoSimulator::Parameter> TarvoSimulator::legacyParameters()
{
    // Choices hold an item index (the factory's preset as default), custom
    // values a raw number; directions are 1 or -1. The factory settings:
    // 50 Hz swashplate servos, a 1520 us rudder servo at 50 Hz, eCCPM 120,
    // servo directions normal | normal | inverse.
    const Parameter direction{-1, 1, 1, 1};
    const Parameter choice{0, 5, 1, 1};
    const Parameter custom{-100, 100, 0, 20};
    QMap<quint16, Parameter> map;
    const QList<quint16> ids = TarvoCatalogue::legacyIds();
    for (quint16 id : ids)
        map.insert(id, choice);
    map[110] = {0, 5, 1, 1};
    map[111] = {50, 333, 50, 165};
    map[114] = direction;
    map[115] = direction;
    map[116] = {-1, 1, -1, -1};
    map[135] = {0, 5, 3, 3};
    map[136] = {0, 7, 7, 7};
    map[137] = {-360, 360, 0, 0};
    map[138] = {-360, 360, 120, 120};
    map[139] = {-360, 360, 240, 240};
    for (quint16 id : {140, 141, 142})
        map[id] = {0, 2000, 1000, 1000};
    map[146] = {0, 5, 1, 1};
    map[147] = {50, 560, 50, 200};
    map[148] = {0, 3, 3, 3};
    map[149] = {500, 2000, 1520, 1520};
    map[186] = {0, 7, 0, 0};
    map[187] = direction;
    map[188] = direction;
    map[189] = direction;
    map[193] = {0, 255, 0, 0};
    map[247] = {0, 2, 0, 0};
    for (quint16 id : {162, 214, 219, 244, 246, 261, 262})
        map[id] = custom;
    map[161] = {0, 5, 2, 2};
    map[213] = {0, 5, 3, 3};
    map[218] = {0, 5, 3, 3};
    map[226] = direction;
    for (quint16 id : {227, 228, 229})
        map[id] = {-100, 100, 0, 10};
    map[234] = {0, 5, 2, 2};
    map[248] = {1, 7, 4, 4};
    map[249] = {700, 1495, 1000, 1000};
    map[252] = {0, 5, 3, 3};
    map[253] = {0, 5, 3, 3};
    map[255] = {0, 200, 50, 50};
    map[260] = {0, 200, 40, 40};
    map[264] = {0, 200, 30, 30};
    map[265] = {0, 5, 0, 0};
    map[270] = {500, 2000, 850, 850};
    map[272] = {0, 255, 0, 0};
    map[273] = {0, 900, 250, 250};
    return map;
}

void TarvoSimulator::setStatusRecord(const QByteArray &record)
{
    TARVO_SIM_SET(status, record);
}

QByteArray TarvoSimulator::statusRecord() const
{
    QMutexLocker locker(&d->lock);
    return d->status;
}

QPair<quint8, quint8> TarvoSimulator::menuPoint() const
{
    QMutexLocker locker(&d->lock);
    return d->menu;
}

void TarvoSimulator::setMenuPointRecord(quint8 type, quint8 point,
                                        const QByteArray &stateAndReading)
{
    TARVO_SIM_SET(menuRecords[qMakePair(type, point)], stateAndReading);
}

void TarvoSimulator::setSticks(quint8 point, const QList<qint16> &sticks)
{
    QByteArray record(1, '\0');
    for (qint16 stick : sticks)
        record += word(stick);
    setMenuPointRecord(2, point, record);
}

void TarvoSimulator::clearMenuPointRecord(quint8 type, quint8 point)
{
    QMutexLocker locker(&d->lock);
    d->menuRecords.remove(qMakePair(type, point));
}

int TarvoSimulator::menuEnterCount() const
{
    QMutexLocker locker(&d->lock);
    return d->menuEnters;
}

int TarvoSimulator::menuExitCount() const
{
    QMutexLocker locker(&d->lock);
    return d->menuExits;
}

void TarvoSimulator::setPreset(quint8 type, quint8 point, qint8 preset)
{
    TARVO_SIM_SET(presets[qMakePair(type, point)], preset);
}

void TarvoSimulator::setEventLog(const QByteArray &log)
{
    setEventLogReplies({log});
}

void TarvoSimulator::setEventLogReplies(const QList<QByteArray> &replies)
{
    QMutexLocker locker(&d->lock);
    d->eventLog = replies;
    d->eventLogPosition = 0;
}

void TarvoSimulator::setSpectrumReplies(const QList<QByteArray> &replies)
{
    QMutexLocker locker(&d->lock);
    d->spectrumReplies = replies;
    d->spectrumReplyPosition = 0;
}

void TarvoSimulator::setSilentCommands(const QSet<quint8> &commands)
{
    TARVO_SIM_SET(silentCommands, commands);
}

void TarvoSimulator::setMenuAnswer(quint8 operation, MenuAnswer answer)
{
    QMutexLocker locker(&d->lock);
    d->menuAnswers[operation] = answer;
}

void TarvoSimulator::setAnswerStyle(Requests requests, AnswerStyle style)
{
    QMutexLocker locker(&d->lock);
    d->answerStyles[requests] = style;
}

TarvoSimulator::AnswerStyle TarvoSimulator::answerStyle(Requests requests) const
{
    QMutexLocker locker(&d->lock);
    return d->styleOf(requests);
}

int TarvoSimulator::heldAnswers() const
{
    QMutexLocker locker(&d->lock);
    return d->held;
}

bool TarvoSimulator::waitForHeldAnswers(int count, int timeoutMs) const
{
    QMutexLocker locker(&d->lock);
    QDeadlineTimer deadline(timeoutMs);
    while (d->held < count) {
        if (!d->lateChanged.wait(&d->lock, deadline))
            return d->held >= count;
    }
    return true;
}

void TarvoSimulator::releaseLateAnswers()
{
    QMutexLocker locker(&d->lock);
    ++d->releases;
    d->lateChanged.wakeAll();
}

int TarvoSimulator::lateAnswerLimitMs()
{
    return 5000;
}

void TarvoSimulator::setSpectrum(quint8 axis, const QList<qint16> &samples)
{
    QMutexLocker locker(&d->lock);
    d->spectrum[axis] = samples;
    d->spectrumPosition[axis] = 0;
}

int TarvoSimulator::spectrumBlockSize()
{
    return 32;
}

void TarvoSimulator::setBootloaderHardwareByte(quint8 byte)
{
    TARVO_SIM_SET(bootHardware, byte);
}

void TarvoSimulator::setBootloaderCheckByte(quint8 byte, bool breakCheckPair)
{
    QMutexLocker locker(&d->lock);
    d->checkByte = byte;
    d->breakPair = breakCheckPair;
}

void TarvoSimulator::setBootloaderIdentification(const QByteArray &payload)
{
    TARVO_SIM_SET(bootIdentification, payload);
}

void TarvoSimulator::setChunkAcknowledge(const QByteArray &answer)
{
    TARVO_SIM_SET(chunkAck, answer);
}

void TarvoSimulator::setChunkAnswer(int index, const QByteArray &answer)
{
    TARVO_SIM_SET(chunkAnswers[index], answer);
}

QList<QByteArray> TarvoSimulator::chunks() const
{
    QMutexLocker locker(&d->lock);
    return d->chunks;
}

void TarvoSimulator::setAnswerLimit(int answers)
{
    TARVO_SIM_SET(answerLimit, answers);
}

void TarvoSimulator::setHangUpAfterWrites(int writes)
{
    TARVO_SIM_SET(writesBeforeHangUp, writes);
}

int TarvoSimulator::factoryResets() const
{
    QMutexLocker locker(&d->lock);
    return d->factoryResets;
}

int TarvoSimulator::bootloaderResets() const
{
    QMutexLocker locker(&d->lock);
    return d->bootloaderResets;
}

int TarvoSimulator::requestCount(quint8 command) const
{
    QMutexLocker locker(&d->lock);
    return d->commandCounts.value(command);
}

QList<TarvoSimulator::Request> TarvoSimulator::requests() const
{
    QMutexLocker locker(&d->lock);
    return d->requests;
}

QList<TarvoSimulator::Request> TarvoSimulator::requests(quint8 command) const
{
    QList<Request> matching;
    const QList<Request> all = requests();
    for (const Request &request : all) {
        if (request.command == command)
            matching.append(request);
    }
    return matching;
}

void TarvoSimulator::clearRequests()
{
    QMutexLocker locker(&d->lock);
    d->requests.clear();
}

QMap<quint16, int> TarvoSimulator::controlStylePreset(int bank, int preset)
{
    // Rates of aileron, elevator and rudder, expos of aileron, elevator,
    // rudder and collective: softer for the beginner, linear for the last.
    static const int table[5][7] = {{40, 40, 40, 40, 40, 40, 20},
                                    {60, 60, 60, 30, 30, 30, 10},
                                    {80, 80, 80, 20, 20, 20, 0},
                                    {100, 100, 100, 10, 10, 10, 0},
                                    {80, 80, 80, 0, 0, 0, 0}};
    QMap<quint16, int> values;
    if (bank < 1 || bank > 3 || preset < 0 || preset > 4)
        return values;
    const int base = 10000 + (bank - 1) * 1000;
    const int *row = table[preset];
    // 802 aileron rate, 803 elevator rate, 807 rudder rate; 804, 805, 808
    // and 806 the expos of aileron, elevator, rudder and collective.
    const int offsets[7] = {802, 803, 807, 804, 805, 808, 806};
    for (int i = 0; i < 7; ++i)
        values.insert(quint16(base + offsets[i]), row[i]);
    return values;
}

QMap<quint16, int> TarvoSimulator::swashplatePreset(int preset)
{
    // Angles of CH1, CH2, CH3 and CH7, then their ratios; CH7 only where
    // the head has a fourth servo.
    struct Row
    {
        int preset;
        int angles[4];
        int ratios[4];
    };
    static const Row rows[] = {{0, {0, 90, 270, 0}, {1000, 1000, 1000, 0}},
                               {1, {0, 90, 270, 180}, {1000, 1000, 1000, 1000}},
                               {2, {0, 120, 240, 0}, {1000, 1000, 1000, 0}},
                               {4, {0, 140, 220, 0}, {1000, 1000, 1000, 0}}};
    QMap<quint16, int> values;
    for (const Row &row : rows) {
        if (row.preset != preset)
            continue;
        values.insert(1160, 0);
        for (int i = 0; i < 4; ++i) {
            values.insert(quint16(1170 + i), row.angles[i]);
            values.insert(quint16(1180 + i), row.ratios[i]);
        }
    }
    return values;
}

int TarvoSimulator::readCount(quint16 id) const
{
    const QByteArray read = TQCore::toByteArrayBigEndian(id);
    const QList<Request> reads = requests(CommandReadValue);
    return int(std::count_if(reads.cbegin(), reads.cend(),
                             [&read](const Request &request) { return request.payload == read; }));
}

void TarvoSimulator::setReceiver(quint8 type, const QList<quint8> &channels)
{
    QMutexLocker locker(&d->lock);
    d->receiverAttached = true;
    d->receiverType = type;
    d->receiverChannels = channels;
}

void TarvoSimulator::setTeachChannels(const QMap<quint8, quint8> &channels)
{
    TARVO_SIM_SET(teachChannels, channels);
}

void TarvoSimulator::setTeachPoints(const QMap<quint8, quint16> &pointIds)
{
    QMutexLocker locker(&d->lock);
    d->receiverAttached = true;
    d->teachPoints = pointIds;
}

void TarvoSimulator::setStickDelay(int polls)
{
    TARVO_SIM_SET(stickDelay, polls);
}

void TarvoSimulator::moveStick(quint8 channel)
{
    TARVO_SIM_SET(movedChannel, channel);
}

void TarvoSimulator::setThrottlePosition(qint16 position)
{
    TARVO_SIM_SET(throttle, position);
}

int TarvoSimulator::menuResetCount() const
{
    QMutexLocker locker(&d->lock);
    return d->menuResets;
}

void TarvoSimulator::queueStatusRecords(const QList<QByteArray> &records)
{
    QMutexLocker locker(&d->lock);
    d->queuedRecords += records;
}
