#pragma once

#include <simulateddevice.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>

#include <memory>

class TarvoSimulatorPrivate;

// A simulated Tarvo controller on the far side of a pseudo-terminal, built
// on SimulatedDevice. It speaks the family's protocol (TarvoProtocol) in
// two modes:
//
// Application mode (requests to subscriber 1):
// - identification (command 1, no payload): 26 bytes with the firmware
//   version, hardware word, unique ID (last byte first) and link word;
//   setIdentification() replaces the whole answer for bad-input tests;
// - feature word (command 1, payload 09);
// - definition with value (command 2) of every parameter it holds: by
//   default every id of the family's catalogue (TarvoCatalogue::ids() and
//   the older firmware's TarvoCatalogue::legacyIds()), with plausible
//   ranges (signed ones among them); an unknown id is not answered,
//   except the tests' barrier ids (see isBarrierId()); with
//   setDefinitionForm(BaseDefinition) as the older firmware answers it,
//   without the value;
// - value read (command 3) and write (command 4): a read of an id given
//   setValueAnswer() answers that payload; a write of an id in
//   setRefusedIds() is acknowledged with 01 and leaves the value as it
//   was; others are stored and acknowledged with 00;
// - device menu (command 7): the status poll answers statusRecord(), or
//   while a menu point is entered 21, type, point and what the test set
//   for that point with setMenuPointRecord() (a test's state and reading,
//   of any length); enter, leave, stick, presets and menu reset answer 00
//   (a preset read its stored preset); enter, exit and reset requests are
//   counted; a control-style preset (points 1, 22 and 25 of menu type 3,
//   banks 1 to 3) sets the bank's seven stick values as
//   controlStylePreset() gives them, and one it does not know (beyond 4)
//   is refused with 01; the swashplate-type preset (point 6 of the setup
//   menu, type 2) sets the rotation, angles and ratios as
//   swashplatePreset() gives them, and refuses one it does not know;
//   setSticks() gives a setup point's record live stick positions;
//   queueStatusRecords() has the next polls answer
//   whole records of any length and content, one each, before anything
//   else; setMenuAnswer() has an operation refused (01) or ignored, and
//   setAnswerStyle() has every acknowledged menu command answered with an
//   empty payload or refused (and writes, value reads and the factory
//   reset answered as a real controller may: see Requests);
// - the receiver menu (type 1) with a receiver attached (setReceiver(),
//   until then its points answer as any other): at point 0 a scan starts
//   with the stick request; its polls answer the type found, running
//   (type 00), then done (type 01), when the scan stores the type in 2000
//   and the receiver's channel map in 2010 to 2018; before a scan and for
//   type 0 (no receiver) 00 00; after it the stored type, done. A menu
//   reset of point 0 brings back the setup from before the last scan.
//   Points 1 to 9 answer FF until the stick of the function moves
//   (moveStick(), or the channel setTeachChannels() gave the point, after
//   stickDelay polls), then the channel, which is stored in 2009 + point
//   (or the points and ids of setTeachPoints()).
//   Point 13 answers the throttle position (setThrottlePosition()), stored
//   in 2050 when the menu is left there; points 11 and 12 answer 00;
// - event log (command 9): the replies set, one per request in turn, over
//   and over (setEventLog() sets one reply for every request);
// - spectrum (command 8) of an axis, as the analyzer reads it: the sample
//   count (2 bytes), then for each further request the next block of
//   spectrumBlockSize() samples (the block index, then the samples), count
//   / spectrumBlockSize() blocks in all, then the count again;
//   setSpectrumReplies() replaces these by any replies, in turn;
// - keep-alive (command 11): the response to the challenge;
// - settings reset (command 0 with the factory-reset guard): defaults back,
//   answer 00 00; reset to the bootloader (command 0 with the framework's
//   bootloader guard): empty answer, then bootloader mode.
//
// Bootloader mode (requests to subscriber 0; the application is silent):
// - identification (command 3): 16 bytes, the check pair, the hardware
//   byte and the unique ID (last byte first);
// - information (command 2): the hardware byte;
// - chunks (command 1): stored, each acknowledged with exactly the
//   acknowledgement byte (TarvoProtocol::ChunkAcknowledge);
//   setChunkAcknowledge() answers every chunk otherwise, setChunkAnswer()
//   one chunk (counted from 0 since the simulator was made).
//
// Every request to the application is logged in order, as command and
// payload (requests()), whether answered or not.
//
// Silent mode answers nothing. setAnswerLimit(n) lets the device fall
// silent after n more answers, a device that stops answering mid-load;
// setSilentCommands() silences some commands while the rest are answered.
// setHangUpAfterWrites(n) pulls the line after n more write answers: the
// next request is echoed and the line goes dead, as when the cable comes
// out while a preset is written.
//
// Every request to the application is logged (requests()).
//
// The handler runs in the line's thread; every setting is guarded, so a
// test may change the device while a port talks to it.
//
//     TarvoSimulator device;                    // firmware 5.8.0
//     TQCOMPort port(device.portName(), nullptr);
//     device.setFirmware(5, 4, 3);
//     device.setMode(TarvoSimulator::Bootloader);
class TarvoSimulator
{
public:
    enum Mode { Application, Bootloader, Silent };

    struct Parameter
    {
        int min = 0;
        int max = 0;
        int def = 0;
        int value = 0;
    };

    // One request to the application as it arrived.
    struct Request
    {
        quint8 command = 0;
        QByteArray payload;
        bool operator==(const Request &other) const
        {
            return command == other.command && payload == other.payload;
        }
        bool operator!=(const Request &other) const { return !(*this == other); }
    };

    TarvoSimulator();
    ~TarvoSimulator();
    TarvoSimulator(const TarvoSimulator &) = delete;
    TarvoSimulator &operator=(const TarvoSimulator &) = delete;

    bool isOpen() const;
    QString portName() const;
    SimulatedDevice &line();
    // The controller's answer (a whole frame, or empty for silence) to a
    // request that reaches it some other way than its own line: through
    // an adapter that passes its line through.
    QByteArray answer(const SYSPacket &request);

    // A firmware update image (the decoded file, format 1) for hardware
    // hwMajor and hwMinor (FF: any) with chunkCount chunks of chunkSize
    // bytes, for the tests and benchmarks of every family that flashes.
    static QByteArray updateFile(quint8 hwMajor, int chunkCount, quint8 hwMinor = 0xFF,
                                 int chunkSize = 8);

    void setMode(Mode mode);
    Mode mode() const;

    void setFirmware(int major, int minor, int patch);
    void setHardwareWord(quint16 word);
    void setUniqueId(const QByteArray &id);
    QByteArray uniqueId() const;
    void setLinkWord(quint16 word);
    void setFeatureWord(quint16 word);
    // The identification answer's payload as sent; empty restores the
    // built one.
    void setIdentification(const QByteArray &payload);
    QByteArray identification() const;

    // The tests' barrier ids, FirstBarrierId on, which no controller of
    // these families holds: a definition or value read of one is answered
    // as of a parameter from 0 to 1 at 0, without the device holding it
    // (hasParameter() false, not writable, not counted), so that a test's
    // barrier can ask for a fresh id each time and tell its own answer
    // from a late one of an earlier barrier.
    static constexpr quint16 FirstBarrierId = 60000;
    static constexpr int BarrierIdCount = 256;
    static bool isBarrierId(quint16 id);

    void setParameter(quint16 id, const Parameter &parameter);
    void removeParameter(quint16 id);
    bool hasParameter(quint16 id) const;
    Parameter parameter(quint16 id) const;
    int parameterCount() const;
    void setRefusedIds(const QSet<quint16> &ids);
    // How a definition is answered: 5.x firmware gives id, minimum,
    // maximum, default and value; the older firmware a status byte (0),
    // id, minimum, maximum and default, its value read apart.
    enum DefinitionForm { DefinitionWithValue, BaseDefinition };
    void setDefinitionForm(DefinitionForm form);
    // The definition request of the id is answered with this payload (of
    // any length) in place of the parameter's definition.
    void setDefinitionAnswer(quint16 id, const QByteArray &payload);
    // The value read of the id is answered with this payload (of any
    // length, a status byte other than 0 among them) in place of its value.
    void setValueAnswer(quint16 id, const QByteArray &payload);
    // Every id of the family's catalogue (those the device classes load at
    // connect and those the built-in presets set) and the older firmware's
    // menu ids (TarvoCatalogue::legacyIds()), with plausible ranges.
    static QMap<quint16, Parameter> standardParameters();
    // The older firmware's menu ids with their ranges and factory values.
    static QMap<quint16, Parameter> legacyParameters();

    void setStatusRecord(const QByteArray &record);
    QByteArray statusRecord() const;
    // The menu point last entered; (0, 0) outside the menus.
    QPair<quint8, quint8> menuPoint() const;
    // What the status poll answers behind 21, type, point while the point
    // is entered (for the governor's live tests, points 14 to 17 of menu
    // type 2: the test's state, then its reading).
    void setMenuPointRecord(quint8 type, quint8 point, const QByteArray &stateAndReading);
    // The record of a point of the setup menu (type 2) as the wizard's stick
    // steps read it: a state byte 0, then each stick as a signed big-endian
    // 16-bit number (none, one or more: any length the test wants).
    void setSticks(quint8 point, const QList<qint16> &sticks);
    // The point answers as before setMenuPointRecord() again.
    void clearMenuPointRecord(quint8 type, quint8 point);
    // Requests to enter a menu point, and to leave the menu (enter with
    // type and point 0), since the start.
    int menuEnterCount() const;
    int menuExitCount() const;
    void setPreset(quint8 type, quint8 point, qint8 preset);
    void setEventLog(const QByteArray &log);
    void setEventLogReplies(const QList<QByteArray> &replies);
    // Starts the axis's transfer afresh with the count.
    void setSpectrum(quint8 axis, const QList<qint16> &samples);
    // Empty: the spectra set with setSpectrum() again.
    void setSpectrumReplies(const QList<QByteArray> &replies);
    static int spectrumBlockSize();
    // Requests of these application commands are counted but not answered.
    void setSilentCommands(const QSet<quint8> &commands);
    // How the device takes a menu operation (the first payload byte of
    // command 7: enter, stick, reset...): carried out and acknowledged with
    // 00 (the default), refused with 01 and left undone, or ignored (no
    // answer, nothing done) while the status poll and the other operations
    // go on.
    enum MenuAnswer { MenuAccepted, MenuRefused, MenuIgnored };
    void setMenuAnswer(quint8 operation, MenuAnswer answer);

    // How the controller answers a group of requests, chosen per test: the
    // one switch for answers that a real controller may give and this one
    // does not give by default. Every group answers Usual until a test
    // chooses otherwise; a style a group does not know is answered as
    // Usual. setMenuAnswer() of an operation comes first.
    enum class Requests {
        // The menu commands that are acknowledged: enter and leave (an
        // enter of type and point 0), stick, set preset and menu reset.
        // Not the status poll nor the preset read, which answer records.
        // Knows EmptyAcknowledge and Refusal.
        MenuCommands,
        // Value writes (command 4) of ids the device holds. Knows
        // EmptyAcknowledge (stored, empty answer), Refusal (01, the value
        // stays; as setRefusedIds() for every id) and Late (the reads
        // before a write answered late, see ValueReads).
        Writes,
        // Value reads (command 3). Knows Late: the answer carries the
        // value the device held when the read arrived, but goes out only
        // once the test lets it go (releaseLateAnswers()), so the program
        // has queued its next request (a write of the same id) before the
        // old value reaches it. The port serves one request at a time:
        // the write reaches the device only after that answer, exactly as
        // a read answered late overtakes a write on a real line.
        ValueReads,
        // The factory reset (command 0 with the factory-reset guard).
        // Knows Refusal: answered 01, the values stay, not counted in
        // factoryResets().
        FactoryReset
    };
    enum class AnswerStyle {
        // As the description above says (menu commands and writes: 00 when
        // done; the factory reset 00 00).
        Usual,
        // Carried out and acknowledged with an empty payload, as a
        // controller may answer for 00.
        EmptyAcknowledge,
        // Refused with 01 and left undone.
        Refusal,
        // Answered, but held back until releaseLateAnswers().
        Late
    };
    void setAnswerStyle(Requests requests, AnswerStyle style);
    AnswerStyle answerStyle(Requests requests) const;
    // Answers held back by the Late style now; the line answers nothing
    // else meanwhile, as the port waits for them. A held answer goes out
    // at the latest after lateAnswerLimitMs(), so a test that forgets to
    // release it fails on its own assertions rather than hanging.
    int heldAnswers() const;
    // Waits in the calling thread until count answers are held.
    bool waitForHeldAnswers(int count, int timeoutMs) const;
    void releaseLateAnswers();
    static int lateAnswerLimitMs();

    void setBootloaderHardwareByte(quint8 byte);
    // Byte 0 of the bootloader identification; byte 1 follows the check
    // pair unless breakCheckPair is set.
    void setBootloaderCheckByte(quint8 byte, bool breakCheckPair = false);
    // The bootloader identification's payload as sent; empty restores the
    // built one.
    void setBootloaderIdentification(const QByteArray &payload);
    void setChunkAcknowledge(const QByteArray &answer);
    // The chunk of this index (0 the first one received) is answered with
    // answer in place of the acknowledgement.
    void setChunkAnswer(int index, const QByteArray &answer);
    QList<QByteArray> chunks() const;

    // Silence after n more answers (requests the device answers; -1, the
    // default, never): a device that stops answering mid-load. The style
    // switch's companion for silence.
    void setAnswerLimit(int answers);
    void setHangUpAfterWrites(int writes);
    int factoryResets() const;
    int bootloaderResets() const;
    // Requests of a command to the application, counted since the start.
    int requestCount(quint8 command) const;
    // The requests to the application since the start or the last
    // clearRequests(), oldest first; with a command, only those of that
    // command.
    QList<Request> requests() const;
    QList<Request> requests(quint8 command) const;
    void clearRequests();
    // Value reads (command 3) of the id among requests().
    int readCount(quint16 id) const;

    // The stick values a control-style preset (0 Beginner to 4 Linear) sets
    // in bank 1 to 3, by parameter id; empty for a preset it does not know.
    static QMap<quint16, int> controlStylePreset(int bank, int preset);
    // The rotation (1160), servo angles (1170 to 1173) and ratios (1180 to
    // 1183) a swashplate-type preset sets: 0 mechanical mixing, 1 90
    // degrees, 2 120 degrees, 4 140 degrees; empty for any other.
    static QMap<quint16, int> swashplatePreset(int preset);

    // The receiver: its type as a scan finds it (0: none) and the channel
    // map the scan stores (nine channels, collective to attitude control;
    // by default 0 to 8).
    void setReceiver(quint8 type, const QList<quint8> &channels = {0, 1, 2, 3, 4, 5, 6, 7, 8});
    // The channel whose stick moves at each point (1 to 9) of a teach run;
    // a point without one waits for moveStick().
    void setTeachChannels(const QMap<quint8, quint8> &channels);
    // The receiver menu's teach points and the parameter each stores its
    // channel in, for a controller whose menu differs from the Tarvo one
    // (points 1 to 9 into 2010 to 2018, the default, with the scan at point
    // 0); a point listed here is a teach point, point 0 too. Attaches the
    // receiver menu as setReceiver() does.
    void setTeachPoints(const QMap<quint8, quint16> &pointIds);
    // How many polls a point of the teach run answers FF before the
    // channel of setTeachChannels() (default 1).
    void setStickDelay(int polls);
    // The stick of the channel moves at the point entered now.
    void moveStick(quint8 channel);
    void setThrottlePosition(qint16 position);
    // Menu reset requests (operation 5), any point.
    int menuResetCount() const;
    // Whole status records (from their state byte on) that the next polls
    // answer, one per poll.
    void queueStatusRecords(const QList<QByteArray> &records);

private:
    std::unique_ptr<TarvoSimulatorPrivate> d;
};
