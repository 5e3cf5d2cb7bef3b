#pragma once

#include <simulateddevice.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TarvoSimulator;
class ZephlinkSimulatorPrivate;

// A simulated Zephlink adapter on the far side of a pseudo-terminal, built
// on SimulatedDevice. It speaks the adapter's AT commands
// (ZephlinkProtocol): a command is known by its text ("AT+ZLKINFO?" and
// the other queries) or by the pause after it (the set commands, whose
// value has no end mark: COM commands carry no line ending). It echoes
// what it receives, as the adapter does.
//
// States:
// - Normal: "AT+ZLKINFO?" answers the information record;
// - Configuration: the first "AT+ZLKINFO?" answers "OK+ZLKCFG!", later
//   ones the record;
// - PassThrough: "AT+ZLKINFO?" answers "OK+ZLKTXD!", and every SYS frame
//   goes to the Tarvo controller behind the adapter (controller());
// - Bootloader: AT commands are not answered; E0 2D answers the
//   bootloader's information (hardware major, minor, 12-byte serial),
//   chunks (command 1) are kept and acknowledged with E6 10 00 E6 11;
// - Silent: nothing is answered.
//
// It holds name, PIN and switch-off time and saves them on "AT+ZLKSAVE"
// (saved*()); "AT+ZLKBTLDR" answers "OK+ZLKBTLDR!" and enters the
// bootloader. Faults on request, per command prefix (empty: every
// command): a wrong checksum, silence, an answer cut short, noise in
// front of the answer, or a refusal ("ER" in place of "OK"). Answers held
// back on request (setAnswerStyle()).
//
// Every setting is guarded; the handler runs in the line's thread.
class ZephlinkSimulator
{
public:
    enum Mode { Normal, Configuration, PassThrough, Bootloader, Silent };
    enum Fault { NoFault, WrongChecksum, Silence, Cut, Noise, Refusal };

    ZephlinkSimulator();
    ~ZephlinkSimulator();
    ZephlinkSimulator(const ZephlinkSimulator &) = delete;
    ZephlinkSimulator &operator=(const ZephlinkSimulator &) = delete;

    bool isOpen() const;
    QString portName() const;
    SimulatedDevice &line();
    // The controller behind the adapter in the pass-through state.
    TarvoSimulator &controller();

    void setMode(Mode mode);
    Mode mode() const;

    void setHardware(int major, int minor);
    void setFirmware(int major, int minor, int patch);
    void setSerial(const QByteArray &serial);
    // The information answer's payload as sent; empty restores the built
    // record.
    void setInfoPayload(const QByteArray &payload);
    // The bootloader's information body as sent (normally 14 bytes); empty
    // restores the built one.
    void setBootloaderInfo(const QByteArray &body);
    void setBootloaderHardware(quint8 major, quint8 minor);
    void setBootloaderSerial(const QByteArray &serial);

    void setName(const QString &name);
    QString name() const;
    int pin() const;
    void setPin(int pin);
    int offTime() const;
    void setOffTime(int seconds);
    // The answer payload of the switch-off time query as sent (an empty
    // one too), until cleared: then the held time again.
    void setOffTimePayload(const QByteArray &payload);
    void clearOffTimePayload();
    QString savedName() const;
    int savedPin() const;
    int savedOffTime() const;
    int saveCount() const;

    // Faults hold until cleared with NoFault for the same prefix.
    void setFault(Fault fault, const QByteArray &commandPrefix = QByteArray());
    void clearFaults();
    // After count more answers to AT commands the adapter falls silent
    // (-1, the default: never), an adapter that stops answering midway;
    // frames passed through to the controller count on the controller's
    // own setAnswerLimit().
    void setAnswerLimit(int count);
    // The adapter's answer to one AT command (its text, without an end),
    // asked without the line; recorded as any command. Empty: silence.
    QByteArray answerCommand(const QByteArray &text);
    // Chunk acknowledgements: after this many chunks (counted from now),
    // chunks are no longer answered (-1: always answered).
    void setChunkLimit(int chunks);

    // How the adapter answers a group of commands on the line, chosen per
    // test: every group answers Usual until a test chooses otherwise.
    enum class Requests {
        // "AT+ZLKNAME<name>", "AT+ZLKPIN<pin>", "AT+ZLKOFFTIME<seconds>".
        SetCommands,
        // "AT+ZLKNAME?", "AT+ZLKPIN?", "AT+ZLKOFFTIME?".
        SettingQueries
    };
    enum class AnswerStyle {
        Usual,
        // Late: the command is taken when it arrives (a set command changes
        // the value then, or is refused then by a fault; a query's answer
        // carries the value of then) and echoed, but its answer goes out
        // only once the test lets it go (releaseLateAnswers()). The program
        // queues its next requests before the answer is in; the port sends
        // them after it. The line's thread does not wait meanwhile.
        Late
    };
    void setAnswerStyle(Requests requests, AnswerStyle style);
    AnswerStyle answerStyle(Requests requests) const;
    // Answers held back by the Late style now. A held answer must be
    // released within the port's time-out for one try, or the port sends
    // the command again.
    int heldAnswers() const;
    // Waits in the calling thread until count answers are held.
    bool waitForHeldAnswers(int count, int timeoutMs) const;
    // Sends every held answer, in the order the commands came.
    void releaseLateAnswers();

    // Every command received, in order (AT commands as text; SYS frames to
    // the adapter's bootloader as "SYS <to> <command>"), and the chunks.
    QStringList commands() const;
    void clearCommands();
    int commandCount(const QByteArray &prefix) const;
    QList<QByteArray> chunks() const;

    // The pause after which a command without an end is taken (ms).
    static int commandPause();

private:
    std::unique_ptr<ZephlinkSimulatorPrivate> d;
};
