#pragma once

#include <TQCom/syspacket.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class SimulatedDevicePrivate;

// A controller on the far side of a pseudo-terminal, for tests that drive
// the real TQCOMPort.
//
// The device owns the master side of a pty and runs its own thread, so a
// test may block or spin the GUI thread's event loop while it answers. It
// echoes every byte it receives, as the Cordlink and Zephlink adapters do
// on the SYS line, collects the received bytes into SYS frames and asks
// the handler for the answer to each valid frame.
//
// Link the test with the target TQComSimulator (it brings TQCom and this
// header's directory). Use from a plugin test:
//
//     SimulatedDevice device;
//     QVERIFY(device.isOpen());
//     device.setHandler([](const SYSPacket &request) {
//         if (request.command() != 1)
//             return QByteArray();                       // stays silent
//         return SYSPacket(SYSPacket::ConfigurationTool, SYSPacket::Command1,
//                          QByteArray::fromHex("0502"), true,
//                          SYSPacket::Application).data();
//     });
//     TQCOMPort port(device.portName(), nullptr);       // a real port
//     QSignalSpy answers(&port, &TQSerialPort::dataReceived);
//     port.addCue(new SerialCuePacket(probe, this));
//     QVERIFY(answers.wait(2000));
//
// TQCOMPort::setExtraPorts({device.portName()}) makes the device appear in
// the port listing. portName() is a link in a private temporary directory
// that keeps its name across hangUp() and reopen(), so a port that lost the
// line finds the device again once it is reopened. While the line is hung
// up the link is gone, as the node of an unplugged adapter is.
//
// Misbehaviour, each a setting that holds until changed: no echo, a
// corrupted echo, answers late, in pieces, behind stray bytes, paced at a
// baud rate, handed on in an adapter's pieces, an endless stream of bytes after a request, and hanging up
// when the next request arrives. Unsolicited bytes go out with send().
// The handler runs in the device's thread; it must not block on the GUI
// thread.
class SimulatedDevice
{
public:
    // Answer bytes for a request; empty for silence. May return several
    // frames, garbage, or anything else the test wants on the line.
    using Handler = std::function<QByteArray(const SYSPacket &request)>;
    // For lines that do not speak SYS (AT commands): called with all bytes
    // received and not yet consumed; removes what it consumed from pending
    // and returns the answer. Replaces the frame parsing while set.
    using RawHandler = std::function<QByteArray(QByteArray &pending)>;
    // For lines whose commands end with a pause rather than with a byte
    // (AT commands without a line ending): called with the bytes not yet
    // consumed once the line has been quiet for the pause after the last
    // byte received; removes what it consumed and returns the answer.
    using IdleHandler = std::function<QByteArray(QByteArray &pending)>;

    SimulatedDevice();
    ~SimulatedDevice();
    SimulatedDevice(const SimulatedDevice &) = delete;
    SimulatedDevice &operator=(const SimulatedDevice &) = delete;

    bool isOpen() const;
    // The path a TQCOMPort opens.
    QString portName() const;

    void setHandler(Handler handler);
    void setRawHandler(RawHandler handler);
    void setIdleHandler(int pauseMilliseconds, IdleHandler handler);

    void setEcho(bool on);
    // The echo comes back with its first byte changed.
    void setCorruptEcho(bool on);
    // The answer (not the echo) goes out this long after the request.
    void setAnswerDelay(int milliseconds);
    // The answer goes out in count pieces, gapMs apart.
    void setPieces(int count, int gapMilliseconds);
    // Sent in front of every answer.
    void setStrayBytes(const QByteArray &bytes);
    // Echo and answer go out byte by byte at this baud rate (10 bits a
    // byte); 0 sends at once.
    void setBaudRate(int baud);
    // The bytes reach the port as a USB adapter hands them on: gathered
    // into pieces of at most maxBytes, each going out once it is full or
    // latencyUs after its first byte came off the wire (at the baud rate
    // set), whichever is first. maxBytes 0 hands on every byte by itself.
    void setAdapterPieces(int maxBytes, int latencyUs);
    // After each request, blockSize bytes without a frame in them come every
    // intervalMs until this is switched off: by default a flood, with small
    // blocks a trickle that never falls silent.
    void setEndlessStream(bool on, int blockSize = 256, int intervalMs = 1);
    // The next request is echoed, then the line goes dead.
    void setHangUpOnRequest(bool on);

    void send(const QByteArray &bytes);
    // Closes the pty now: the port sees the adapter vanish.
    void hangUp();
    // A fresh pty behind the same portName().
    bool reopen();

    // What arrived so far.
    QList<SYSPacket> requests() const;
    int requestCount() const;
    QByteArray received() const;
    void clearRecord();
    // Waits in the calling thread until count requests have arrived.
    bool waitForRequests(int count, int timeoutMs) const;

    // Time a byte needs on the wire at baud (10 bits a byte), in microseconds.
    static qint64 byteTimeUs(int baud);

private:
    std::unique_ptr<SimulatedDevicePrivate> d;
};
