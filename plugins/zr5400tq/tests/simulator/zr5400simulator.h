#pragma once

#include <ZR5400TQ/zr5400protocol.h>

#include <simulateddevice.h>

#include <QByteArray>
#include <QList>
#include <QMap>

#include <memory>

class ZR5400SimulatorPrivate;

// A simulated controller of either generation (ZR5400TQ or Pellar) on the
// far side of a pseudo-terminal, built on SimulatedDevice. It speaks the
// family's protocol (ZR5400Protocol) and holds exactly the parameters of
// the family's catalogue (ZR5400Catalogue), each at an address of its own,
// with a range, a default and a value.
//
// Modes:
// - Application: the identification (24 to 26 bytes: versions, hardware
//   word, unique ID, link code), the handshake (answered with the link code
//   only when its check value is right), definitions, reads and writes by
//   address (a write outside the range, to an unknown address or to a
//   refused id answers status 1), the factory reset (its guard sets every
//   value to its default; a controller told to refuse it answers 01 and
//   keeps its values) and the reset into the bootloader (its guard);
// - Bootloader: E0 2D answers the information byte (0x80 or 0x10 unless
//   set), chunks are kept and acknowledged with one byte; an identification
//   after chunks (after a whole image, when its size is set) starts the new
//   firmware (Application, with the version set for after the update);
// - Silent: nothing is answered.
//
// Faults on request: silence, a link code that changes after the next
// identification (another controller on the line), a definition status,
// the bootloader's information byte, a chunk's answer, an answer limit
// after which the line falls silent (a line pulled mid-load), a chunk
// limit after which the bootloader does (mid-update), a refused factory
// reset and value reads answered late.
//
// Every setting is guarded; the handler runs in the line's thread.
class ZR5400Simulator
{
public:
    enum Mode { Application, Bootloader, Silent };

    explicit ZR5400Simulator(
        const ZR5400Protocol::Generation &generation = ZR5400Protocol::ZR5400Generation);
    ~ZR5400Simulator();
    ZR5400Simulator(const ZR5400Simulator &) = delete;
    ZR5400Simulator &operator=(const ZR5400Simulator &) = delete;

    bool isOpen() const;
    QString portName() const;
    SimulatedDevice &line();

    void setMode(Mode mode);
    Mode mode() const;

    // Identification.
    void setFirmware(int major, int minor, int patch);
    void setHardwareWord(quint16 word);
    // The identification's size: 24 (no link code), 25 (one byte more, no
    // link code) or 26 (with the link code); other sizes cut or pad it.
    void setIdentificationSize(int size);
    void setLinkCode(quint16 code);
    quint16 linkCode() const;
    // After the next identification answer the link code becomes code.
    void setNextLinkCode(quint16 code);
    void setUniqueId(const QByteArray &twelveBytes);

    // Bootloader.
    void setBootloaderInformation(const QByteArray &payload);
    // The firmware the controller runs after chunks were flashed.
    void setFirmwareAfterUpdate(int major, int minor, int patch);
    // The payload answered to chunk index (0-based) instead of one byte.
    void setChunkAnswer(int index, const QByteArray &payload);
    QList<QByteArray> chunks() const;

    // Parameters.
    QList<quint16> ids() const;
    quint16 address(quint16 id) const;
    int value(quint16 id) const;
    void setValue(quint16 id, int value);
    void setRange(quint16 id, int min, int max, int def);
    void setDefinitionStatus(quint16 id, quint8 status);
    // A definition answer's payload as sent for id (any size).
    void setDefinitionPayload(quint16 id, const QByteArray &payload);
    void setRefusedWrites(const QList<quint16> &ids);
    // Value reads are answered (and echoed) this long after they arrived,
    // with the value the controller held when the read arrived; 0, the
    // default, answers at once. Keep it below the port's time-out.
    void setValueReadDelay(int milliseconds);

    // The factory reset is refused (answered 01, nothing changes) while
    // this is set; off by default. The same as the FactoryReset style
    // Refusal (false: Usual).
    void setResetRefused(bool refused);

    // How the controller answers a group of requests, chosen per test: the
    // one switch for answers that a real controller may give and this one
    // does not give by default. Every group answers Usual until a test
    // chooses otherwise; a style a group does not know is answered as
    // Usual.
    enum class Requests {
        // Value writes of known addresses within the range. Knows
        // EmptyAcknowledge (stored, empty answer) and Refusal (status 1,
        // the value stays; as setRefusedWrites() for every id).
        Writes,
        // Value reads. Knows Late: the answer carries the value the
        // controller held when the read arrived, but goes out only once
        // the test lets it go (releaseLateAnswers()), so the program has
        // queued its next request (a write of the same id) before the old
        // value reaches it; the port serves one request at a time, so the
        // write reaches the controller after that answer.
        ValueReads,
        // The factory reset (its guard). Knows Refusal: answered 01, the
        // values stay, not counted in factoryResets().
        FactoryReset
    };
    enum class AnswerStyle { Usual, EmptyAcknowledge, Refusal, Late };
    void setAnswerStyle(Requests requests, AnswerStyle style);
    AnswerStyle answerStyle(Requests requests) const;
    // Answers held back by the Late style now; the line answers nothing
    // else meanwhile. A held answer goes out at the latest after
    // lateAnswerLimitMs(), so a forgotten release fails a test's
    // assertions rather than hanging it.
    int heldAnswers() const;
    // Waits in the calling thread until count answers are held.
    bool waitForHeldAnswers(int count, int timeoutMs) const;
    void releaseLateAnswers();
    static int lateAnswerLimitMs();

    // The controller's answer (a whole frame, or empty for silence) to a
    // request, asked without the line (the request is not recorded).
    QByteArray answer(const SYSPacket &request);

    // After count more answers the line falls silent; -1 never: the
    // style switch's companion for silence.
    void setAnswerLimit(int count);
    // The bootloader takes count chunks, then falls silent; -1 never.
    void setChunkLimit(int count);
    // A whole image holds count chunks: with fewer, the bootloader stays
    // and answers no identification, as a half-flashed controller does;
    // -1, the default, starts the firmware after any chunk.
    void setImageChunks(int count);

    // Records.
    int factoryResets() const;
    int bootloaderResets() const;
    int handshakes() const;
    QList<SYSPacket> requests() const;
    int requestCount() const;
    void clearRecord();
    // The requests of command cmd to subscriber to, in order.
    QList<SYSPacket> requestsOf(int to, int command) const;

    // An update file of TQCom's format for hardware major (minor FF: any)
    // with count chunks of size bytes.
    static QByteArray updateFile(int hardwareMajor, int count, int hardwareMinor = 0xFF,
                                 int size = 64);

private:
    std::unique_ptr<ZR5400SimulatorPrivate> d;
};
