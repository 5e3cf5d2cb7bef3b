/*
 * Plays the adapter's end of the line and keeps the state a test sets and inspects. Bytes from the
 * line reach received(), which takes SYS frames and commands with a fully known text; what is left
 * after a pause reaches quiet(), which takes it as a command. Text goes through onLine() to
 * command(), which logs it, applies a chosen fault, changes the settings and builds the answer;
 * frames go to the controller or to bootloaderAnswer(). The test's calls and the line's thread
 * share this state under one mutex, which is released before calling the controller or sending on
 * the line.
 */
#include "zephlinksimulator.h"

#include <tarvosimulator.h>

#include <Zephlink/zephlinkprotocol.h>

#include <TQCom/syspacket.h>

#include <QDeadlineTimer>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

using namespace ZephlinkProtocol;

namespace {

// Has to be longer than a gap inside one command as it arrives, or quiet() would take the first
// part as a whole command.
constexpr int CommandPauseMs = 8;
// Bytes a noisy line puts in front of an answer.
const QByteArray NoiseBytes = QByteArray::fromHex("13A55A2B3A");

// Tells a SYS frame from AT text by its first byte, E0 to E7. The cast matters where char is
// signed: there 0xE6 reads as -26 and would fail the lower bound.
bool isSysStart(const QByteArray &bytes)
{
    return !bytes.isEmpty() && quint8(bytes.at(0)) >= 0xE0 && quint8(bytes.at(0)) <= 0xE7;
}

} // namespace

// State and logic behind the public class. received() and quiet() take the lock themselves and
// must be called without it, as the mutex is not recursive. The other non-static methods expect
// the caller to hold it.
class ZephlinkSimulatorPrivate
{
public:
    QByteArray received(QByteArray &pending);
    QByteArray quiet(QByteArray &pending);
    QByteArray frames(QByteArray &pending);
    QByteArray command(QByteArray text);
    QByteArray onLine(const QByteArray &text);
    bool isLate(const QByteArray &text) const;
    QByteArray bootloaderAnswer(const SYSPacket &request);
    QByteArray infoPayload() const;
    ZephlinkSimulator::Fault faultFor(const QByteArray &command) const;

    static QByteArray withPayload(const QByteArray &status, const char *name,
                                  const QByteArray &payload, bool wrongChecksum);
    static QByteArray shortAnswer(const QByteArray &status, const QByteArray &name);

    // Declared first and so destroyed last: the members its handlers use are gone before it is,
    // which is why the destructor swaps the handlers.
    SimulatedDevice line;
    TarvoSimulator controller;
    mutable QMutex lock;
    ZephlinkSimulator::Mode mode = ZephlinkSimulator::Normal;
    // Set once the Configuration state has given its short answer; setMode() clears it, so
    // choosing the state again starts over.
    bool configurationAnswered = false;
    int hwMajor = 1;
    int hwMinor = 2;
    int fwMajor = 1;
    int fwMinor = 1;
    int fwPatch = 2;
    QByteArray serial = "AB12";
    // Empty means no override here and for bootInfoOverride, so an empty payload cannot be
    // simulated for these two.
    QByteArray infoOverride;
    QByteArray bootInfoOverride;
    quint8 bootMajor = 0x01;
    quint8 bootMinor = 0x0A;
    QByteArray bootSerial = QByteArray::fromHex("0511223344556677889900E6");
    QString name = QStringLiteral("Zephlink");
    int pin = 1234;
    int offTime = 120;
    QByteArray offTimePayload;
    // A flag of its own, because an empty payload is a valid override for the switch-off time.
    bool offTimeOverride = false;
    // The saved values start equal to the held ones, which must be declared above them as members
    // are initialised in order. After that they change only when command() accepts a save.
    QString savedName = name;
    int savedPin = pin;
    int savedOffTime = offTime;
    int saves = 0;
    QMap<QByteArray, ZephlinkSimulator::Fault> faults;
    // Both limits count down to 0, which means no more answers; a negative value is never counted
    // down and so means no limit.
    int chunkLimit = -1;
    int answerLimit = -1;
    QStringList commands;
    QList<QByteArray> chunks;
    QMap<ZephlinkSimulator::Requests, ZephlinkSimulator::AnswerStyle> styles;
    // Answers the Late style holds back, in the order of their commands.
    QList<QByteArray> held;
    // Mutable, like the lock, because waitForHeldAnswers() is const and has to wait on it.
    mutable QWaitCondition heldChanged;
};

// Matches the three queries by their whole text before looking at the set commands by prefix. The
// query "AT+ZLKNAME?" also starts with "AT+ZLKNAME", so with the order reversed it would follow
// the style of SetCommands.
bool ZephlinkSimulatorPrivate::isLate(const QByteArray &text) const
{
    using Requests = ZephlinkSimulator::Requests;
    const auto late = [this](Requests group) {
        return styles.value(group, ZephlinkSimulator::AnswerStyle::Usual)
               == ZephlinkSimulator::AnswerStyle::Late;
    };
    if (text == CommandName || text == CommandPin || text == CommandOffTime)
        return late(Requests::SettingQueries);
    if (text.startsWith(CommandSetName) || text.startsWith(CommandSetPin)
        || text.startsWith(CommandSetOffTime))
        return late(Requests::SetCommands);
    return false;
}

QByteArray ZephlinkSimulatorPrivate::onLine(const QByteArray &text)
{
    // The answer is made now, from the values of now; a late one waits in
    // the list, not in the line's thread, so the echo still goes out.
    const QByteArray answer = command(text);
    // An empty answer means silence and is not held, so heldAnswers() does not count a command
    // that a fault or the answer limit has silenced.
    if (answer.isEmpty() || !isLate(text))
        return answer;
    held << answer;
    heldChanged.wakeAll();
    return QByteArray();
}

// Picks the fault with the longest prefix that fits the command. With Silence for the empty prefix
// and Cut for "AT+ZLKSAVE", a save is cut short and the other commands get no answer.
ZephlinkSimulator::Fault ZephlinkSimulatorPrivate::faultFor(const QByteArray &command) const
{
    ZephlinkSimulator::Fault fault = ZephlinkSimulator::NoFault;
    // Starts below 0 so that the empty prefix, of length 0, can match too.
    int matched = -1;
    for (auto it = faults.constBegin(); it != faults.constEnd(); ++it) {
        if (command.startsWith(it.key()) && it.key().size() > matched) {
            matched = it.key().size();
            fault = it.value();
        }
    }
    return fault;
}

QByteArray ZephlinkSimulatorPrivate::infoPayload() const
{
    if (!infoOverride.isEmpty())
        return infoOverride;
    return QByteArray::number(hwMajor) + ',' + QByteArray::number(hwMinor) + ','
           + QByteArray::number(fwMajor) + ',' + QByteArray::number(fwMinor) + ','
           + QByteArray::number(fwPatch) + ',' + serial;
}

// Builds "OK+<name>:<payload>" followed by the checksum text, which covers the payload alone.
QByteArray ZephlinkSimulatorPrivate::withPayload(const QByteArray &status, const char *name,
                                                 const QByteArray &payload, bool wrongChecksum)
{
    // A wrong checksum differs in its last character: a '0' becomes '1', anything else becomes
    // '0', so the result can never equal the right one.
    QByteArray sum = checksumText(payload);
    if (wrongChecksum)
        sum[sum.size() - 1] = sum.at(sum.size() - 1) == '0' ? '1' : '0';
    return status + '+' + name + ':' + payload + sum;
}

QByteArray ZephlinkSimulatorPrivate::shortAnswer(const QByteArray &status, const QByteArray &name)
{
    return status + '+' + name + '!';
}

// Called with the bytes gathered so far; returns what to send back, empty for nothing. Bytes left
// in pending stay there for the next call or for quiet().
QByteArray ZephlinkSimulatorPrivate::received(QByteArray &pending)
{
    QMutexLocker locker(&lock);
    if (mode == ZephlinkSimulator::Silent) {
        // Dropped rather than kept, so that bytes received while silent do not turn into a command
        // after the mode changes.
        pending.clear();
        return QByteArray();
    }
    if (mode == ZephlinkSimulator::Bootloader
        || (mode == ZephlinkSimulator::PassThrough && isSysStart(pending)))
        return frames(pending);
    // A command whose whole text is known is taken at once; any other waits
    // for the pause after it.
    static const QList<QByteArray> known = {
        CommandInfo, CommandName,      CommandPin,          CommandOffTime,      CommandSave,
        CommandBootloader, CommandPing, CommandModuleVersion, CommandModuleAddress};
    // Works on a copy: if the text is not known yet, pending has to keep its bytes, the line end
    // included.
    QByteArray text = pending;
    if (text.endsWith('\n'))
        text.chop(1);
    // "AT+ZLKPIN7" ends here, since more digits may follow. It stays in pending until the pause
    // shows that the value is complete.
    if (!known.contains(text))
        return QByteArray();
    // Cleared before the command runs, or the same text would be taken a second time.
    pending.clear();
    return onLine(text);
}

// Takes whatever is pending after the pause as one complete command. This is how set commands get
// through, as their text is not in the list of received(). An unfinished frame in the pass-through
// state stays pending for its remaining bytes.
QByteArray ZephlinkSimulatorPrivate::quiet(QByteArray &pending)
{
    QMutexLocker locker(&lock);
    if (mode == ZephlinkSimulator::Silent || mode == ZephlinkSimulator::Bootloader
        || (mode == ZephlinkSimulator::PassThrough && isSysStart(pending))) {
        // Text is nothing to a bootloader; a frame cut short is dropped.
        if (mode != ZephlinkSimulator::PassThrough)
            pending.clear();
        return QByteArray();
    }
    QByteArray text = pending;
    pending.clear();
    if (text.endsWith('\n'))
        text.chop(1);
    return onLine(text);
}

// Takes as many packets as pending holds and joins their replies. The caller must hold the lock
// exactly once: it is given up around the controller's answer and taken again before the state is
// touched.
QByteArray ZephlinkSimulatorPrivate::frames(QByteArray &pending)
{
    QByteArray reply;
    for (;;) {
        QByteArray rest;
        QByteArray before;
        const SYSPacket packet = SYSPacket::fromData(pending, rest, before);
        // Nothing was consumed, so no whole packet is there yet; the bytes stay for the next call.
        // Without this check the loop would never end.
        if (rest.size() == pending.size())
            break;
        // Shortened before the validity check, so that an invalid packet is passed over and not
        // read again.
        pending = rest;
        if (!packet.isValid())
            continue;
        if (mode == ZephlinkSimulator::PassThrough) {
            // The controller takes its own lock; ours guards only the
            // adapter's state.
            lock.unlock();
            reply += controller.answer(packet);
            lock.lock();
        } else {
            reply += bootloaderAnswer(packet);
        }
    }
    return reply;
}

QByteArray ZephlinkSimulatorPrivate::bootloaderAnswer(const SYSPacket &request)
{
    // Frames for or from other subscribers get neither an answer nor a log entry.
    if (request.subscriberTo() != SYSPacket::Bootloader
        || request.subscriberFrom() != SYSPacket::ConfigurationTool)
        return QByteArray();
    // Logged before the chunk limit is looked at, so a chunk left without acknowledgement still
    // shows up in commands(), though not in chunks().
    commands << QStringLiteral("SYS %1 %2").arg(int(request.subscriberTo())).arg(int(request.command()));
    switch (request.command()) {
    case BootloaderCommandInfo: {
        QByteArray body = bootInfoOverride;
        if (body.isEmpty())
            body = QByteArray(1, char(bootMajor)) + char(bootMinor) + bootSerial;
        // The bootloader sends its information without CRC.
        return SYSPacket(SYSPacket::ConfigurationTool, SYSPacket::Command(BootloaderCommandInfo),
                         body, false, SYSPacket::Bootloader)
            .data();
    }
    case BootloaderCommandChunk:
        // With a limit of 2, the first two chunks take it to 1 and 0 and are kept; the third finds
        // 0 and is neither kept nor acknowledged, and so are its repeats.
        if (chunkLimit == 0)
            return QByteArray();
        if (chunkLimit > 0)
            --chunkLimit;
        chunks << request.payload();
        return chunkAcknowledge();
    default:
        return QByteArray();
    }
}

// Runs one AT command against the held state and returns its answer, empty for silence. The
// whole-text comparisons come before the set commands' prefix tests, since a query starts with the
// text of its set command.
QByteArray ZephlinkSimulatorPrivate::command(QByteArray text)
{
    // Comes before the checks that may silence the command, so that commandCount() includes
    // commands that got no answer.
    commands << QString::fromLatin1(text);
    // The line's handlers filter these modes already; answerCommand() comes here directly and
    // needs the check.
    if (mode == ZephlinkSimulator::Silent || mode == ZephlinkSimulator::Bootloader)
        return QByteArray();
    const ZephlinkSimulator::Fault fault = faultFor(text);
    // Returns before anything changes: a silenced set command leaves its value as it was, and
    // silence from a fault does not use up the answer limit.
    if (fault == ZephlinkSimulator::Silence || answerLimit == 0)
        return QByteArray();
    if (answerLimit > 0)
        --answerLimit;
    // Acts on answers with a payload; short answers carry no checksum and stay as they are.
    const bool wrong = fault == ZephlinkSimulator::WrongChecksum;
    const QByteArray status = fault == ZephlinkSimulator::Refusal ? "ER" : StatusOk;
    const bool refused = fault == ZephlinkSimulator::Refusal;
    QByteArray answer;
    if (text == CommandInfo) {
        if (mode == ZephlinkSimulator::PassThrough) {
            answer = shortAnswer(status, NamePassThrough);
        } else if (mode == ZephlinkSimulator::Configuration && !configurationAnswered) {
            configurationAnswered = true;
            answer = shortAnswer(status, NameConfiguration);
        } else {
            answer = withPayload(status, NameInfo, infoPayload(), wrong);
        }
    } else if (text == CommandName) {
        answer = withPayload(status, NameName, name.toLatin1(), wrong);
    } else if (text == CommandPin) {
        answer = withPayload(status, NamePin, QByteArray::number(pin), wrong);
    } else if (text == CommandOffTime) {
        answer = withPayload(status, NameOffTime,
                             offTimeOverride ? offTimePayload : QByteArray::number(offTime),
                             wrong);
    } else if (text == CommandPing) {
        answer = withPayload(status, NameVersion,
                             QByteArray::number(fwMajor) + '.' + QByteArray::number(fwMinor) + '.'
                                 + QByteArray::number(fwPatch),
                             wrong);
    } else if (text == CommandSave) {
        if (!refused) {
            savedName = name;
            savedPin = pin;
            savedOffTime = offTime;
            ++saves;
        }
        answer = shortAnswer(status, "ZLKSAVE");
    } else if (text == CommandBootloader) {
        // The switch of mode follows an accepted command only; a refused one leaves the adapter
        // answering AT commands.
        answer = shortAnswer(status, "ZLKBTLDR");
        if (!refused)
            mode = ZephlinkSimulator::Bootloader;
    } else if (text == CommandModuleVersion) {
        // The two module answers carry neither this protocol's checksum nor the computed status,
        // so WrongChecksum and Refusal do not alter them, while Cut and Noise still do.
        answer = "HMSoft V605";
    } else if (text == CommandModuleAddress) {
        answer = "OK+ADDR:A4C138D0E1F2";
    } else if (text.startsWith(CommandSetOffTime)) {
        bool number = false;
        // The size of the constant less its end byte is the length of the command, so
        // "AT+ZLKOFFTIME20" leaves "20". This needs the constant to be an array, as a pointer's
        // size would cut at the wrong place. An empty or non-numeric rest clears number and is
        // refused.
        const int seconds = text.mid(int(sizeof(CommandSetOffTime)) - 1).toInt(&number);
        const bool ok = !refused && number && isValidOffTime(seconds);
        if (ok)
            offTime = seconds;
        answer = shortAnswer(ok ? StatusOk : "ER", NameOffTime);
    } else if (text.startsWith(CommandSetPin)) {
        const QByteArray digits = text.mid(int(sizeof(CommandSetPin)) - 1);
        bool number = false;
        const int value = digits.toInt(&number);
        // The length is checked apart from the value, because leading zeros lengthen the text
        // without changing the number.
        const bool ok = !refused && number && digits.size() <= PinDigits && isValidPin(value);
        if (ok)
            pin = value;
        answer = shortAnswer(ok ? StatusOk : "ER", NamePin);
    } else if (text.startsWith(CommandSetName)) {
        const QString value = QString::fromLatin1(text.mid(int(sizeof(CommandSetName)) - 1));
        const bool ok = !refused && isValidName(value);
        if (ok)
            name = value;
        answer = shortAnswer(ok ? StatusOk : "ER", NameName);
    } else {
        answer = shortAnswer("ER", "ZLKCMD");
    }
    // Applied last, to the finished answer: the command has taken effect even if its answer
    // arrives damaged. Cut keeps the first half, so the 11 characters of "OK+ZLKSAVE!" become
    // "OK+ZL".
    if (fault == ZephlinkSimulator::Cut)
        answer.truncate(answer.size() / 2);
    else if (fault == ZephlinkSimulator::Noise)
        answer.prepend(NoiseBytes);
    return answer;
}

ZephlinkSimulator::ZephlinkSimulator()
    : d(new ZephlinkSimulatorPrivate)
{
    ZephlinkSimulatorPrivate *p = d.get();
    // The handlers capture the private object and not the simulator, as they need nothing else.
    d->line.setRawHandler([p](QByteArray &pending) { return p->received(pending); });
    d->line.setIdleHandler(CommandPauseMs, [p](QByteArray &pending) { return p->quiet(pending); });
}

ZephlinkSimulator::~ZephlinkSimulator()
{
    // The line's thread must not call into a half-destroyed simulator.
    d->line.setRawHandler([](QByteArray &pending) {
        pending.clear();
        return QByteArray();
    });
    d->line.setIdleHandler(CommandPauseMs, [](QByteArray &pending) {
        pending.clear();
        return QByteArray();
    });
}

bool ZephlinkSimulator::isOpen() const
{
    return d->line.isOpen();
}

QString ZephlinkSimulator::portName() const
{
    return d->line.portName();
}

SimulatedDevice &ZephlinkSimulator::line()
{
    return d->line;
}

TarvoSimulator &ZephlinkSimulator::controller()
{
    return d->controller;
}

int ZephlinkSimulator::commandPause()
{
    return CommandPauseMs;
}

// Runs the statements in one locked step, so the line's thread never sees half of a change. The
// argument may hold semicolons, but a comma outside parentheses would split it into two macro
// arguments.
#define ZEPHLINK_SIM_SET(statement)                                                            \
    do {                                                                                       \
        QMutexLocker locker(&d->lock);                                                         \
        statement;                                                                             \
    } while (false)

void ZephlinkSimulator::setMode(Mode mode)
{
    ZEPHLINK_SIM_SET(d->mode = mode; d->configurationAnswered = false);
}

ZephlinkSimulator::Mode ZephlinkSimulator::mode() const
{
    QMutexLocker locker(&d->lock);
    return d->mode;
}

void ZephlinkSimulator::setHardware(int major, int minor)
{
    ZEPHLINK_SIM_SET(d->hwMajor = major; d->hwMinor = minor);
}

// Goes into both the information record and the answer to "AT+ZLKVERS?".
void ZephlinkSimulator::setFirmware(int major, int minor, int patch)
{
    ZEPHLINK_SIM_SET(d->fwMajor = major; d->fwMinor = minor; d->fwPatch = patch);
}

void ZephlinkSimulator::setSerial(const QByteArray &serial)
{
    ZEPHLINK_SIM_SET(d->serial = serial);
}

void ZephlinkSimulator::setInfoPayload(const QByteArray &payload)
{
    ZEPHLINK_SIM_SET(d->infoOverride = payload);
}

void ZephlinkSimulator::setBootloaderInfo(const QByteArray &body)
{
    ZEPHLINK_SIM_SET(d->bootInfoOverride = body);
}

void ZephlinkSimulator::setBootloaderHardware(quint8 major, quint8 minor)
{
    ZEPHLINK_SIM_SET(d->bootMajor = major; d->bootMinor = minor);
}

void ZephlinkSimulator::setBootloaderSerial(const QByteArray &serial)
{
    ZEPHLINK_SIM_SET(d->bootSerial = serial);
}

// Sets the held name without the check a set command goes through, and leaves savedName() alone.
void ZephlinkSimulator::setName(const QString &name)
{
    ZEPHLINK_SIM_SET(d->name = name);
}

QString ZephlinkSimulator::name() const
{
    QMutexLocker locker(&d->lock);
    return d->name;
}

int ZephlinkSimulator::pin() const
{
    QMutexLocker locker(&d->lock);
    return d->pin;
}

void ZephlinkSimulator::setPin(int pin)
{
    ZEPHLINK_SIM_SET(d->pin = pin);
}

int ZephlinkSimulator::offTime() const
{
    QMutexLocker locker(&d->lock);
    return d->offTime;
}

void ZephlinkSimulator::setOffTime(int seconds)
{
    ZEPHLINK_SIM_SET(d->offTime = seconds);
}

void ZephlinkSimulator::setOffTimePayload(const QByteArray &payload)
{
    ZEPHLINK_SIM_SET(d->offTimePayload = payload; d->offTimeOverride = true);
}

void ZephlinkSimulator::clearOffTimePayload()
{
    ZEPHLINK_SIM_SET(d->offTimePayload.clear(); d->offTimeOverride = false);
}

QString ZephlinkSimulator::savedName() const
{
    QMutexLocker locker(&d->lock);
    return d->savedName;
}

int ZephlinkSimulator::savedPin() const
{
    QMutexLocker locker(&d->lock);
    return d->savedPin;
}

int ZephlinkSimulator::savedOffTime() const
{
    QMutexLocker locker(&d->lock);
    return d->savedOffTime;
}

int ZephlinkSimulator::saveCount() const
{
    QMutexLocker locker(&d->lock);
    return d->saves;
}

// One fault per prefix: a second call for the same prefix replaces the first. NoFault just removes
// the entry, so it cannot exempt one command from a fault set for the empty prefix.
void ZephlinkSimulator::setFault(Fault fault, const QByteArray &commandPrefix)
{
    ZEPHLINK_SIM_SET(if (fault == NoFault) d->faults.remove(commandPrefix);
                     else d->faults.insert(commandPrefix, fault));
}

void ZephlinkSimulator::clearFaults()
{
    ZEPHLINK_SIM_SET(d->faults.clear());
}

void ZephlinkSimulator::setChunkLimit(int chunks)
{
    ZEPHLINK_SIM_SET(d->chunkLimit = chunks);
}

QStringList ZephlinkSimulator::commands() const
{
    QMutexLocker locker(&d->lock);
    return d->commands;
}

void ZephlinkSimulator::clearCommands()
{
    ZEPHLINK_SIM_SET(d->commands.clear());
}

// Counts by prefix since the last clearCommands(). "AT+ZLKNAME" therefore counts the name query as
// well as the set commands.
int ZephlinkSimulator::commandCount(const QByteArray &prefix) const
{
    QMutexLocker locker(&d->lock);
    int count = 0;
    for (const QString &command : d->commands) {
        if (command.toLatin1().startsWith(prefix))
            ++count;
    }
    return count;
}

QList<QByteArray> ZephlinkSimulator::chunks() const
{
    QMutexLocker locker(&d->lock);
    return d->chunks;
}

void ZephlinkSimulator::setAnswerLimit(int count)
{
    QMutexLocker locker(&d->lock);
    d->answerLimit = count;
}

// Goes to command() directly and not through onLine(), so the Late style does not hold this answer
// back.
QByteArray ZephlinkSimulator::answerCommand(const QByteArray &text)
{
    QMutexLocker locker(&d->lock);
    return d->command(text);
}

void ZephlinkSimulator::setAnswerStyle(Requests requests, AnswerStyle style)
{
    ZEPHLINK_SIM_SET(d->styles[requests] = style);
}

ZephlinkSimulator::AnswerStyle ZephlinkSimulator::answerStyle(Requests requests) const
{
    QMutexLocker locker(&d->lock);
    return d->styles.value(requests, AnswerStyle::Usual);
}

int ZephlinkSimulator::heldAnswers() const
{
    QMutexLocker locker(&d->lock);
    return d->held.size();
}

bool ZephlinkSimulator::waitForHeldAnswers(int count, int timeoutMs) const
{
    QMutexLocker locker(&d->lock);
    // One deadline for the whole wait: each held answer wakes the loop, and a fresh time-out per
    // wake could add up to far more than timeoutMs.
    QDeadlineTimer deadline(timeoutMs);
    while (d->held.size() < count) {
        // The wait gives up the lock meanwhile, so the line's thread can add answers. After a
        // time-out the count is read once more, for an answer that came just then.
        if (!d->heldChanged.wait(&d->lock, deadline))
            return d->held.size() >= count;
    }
    return true;
}

void ZephlinkSimulator::releaseLateAnswers()
{
    QByteArray answers;
    {
        QMutexLocker locker(&d->lock);
        for (const QByteArray &answer : qAsConst(d->held))
            answers += answer;
        // Emptied in the same locked step as the copy, so each answer goes out once; one held
        // after this waits for the next release.
        d->held.clear();
    }
    // Outside the lock: the line takes its own.
    if (!answers.isEmpty())
        d->line.send(answers);
}
