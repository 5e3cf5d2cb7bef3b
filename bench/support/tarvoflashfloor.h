#pragma once

// The floor of a firmware update of a running controller that speaks the
// Tarvo SYS protocol: the reset into the bootloader, the bootloader's
// information and every chunk, each acknowledged before the next goes out.
// The port pauses after each write (20 ms after the reset and the
// information request, 100 ms after a chunk, which the bootloader writes to
// its flash first) while the echo and the answer are already coming in, so
// each request's floor is the longer of its pause and the time its echo's
// and its answer's bytes need on the wire (10 bits a byte).

#include <simulateddevice.h>

#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorprotocol.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqserialcueentry.h>

#include <QByteArray>
#include <QList>

#include <algorithm>

namespace TarvoFlashFloor {

inline double requestFloorMs(int pauseMs, int echoBytes, int answerBytes, int baud)
{
    const double byteMs = double(SimulatedDevice::byteTimeUs(baud)) / 1000.0;
    return std::max(double(pauseMs), (echoBytes + answerBytes) * byteMs);
}

inline int frameSize(quint8 to, quint8 command, const QByteArray &payload, bool withCrc,
                     quint8 from)
{
    return SYSPacket(SYSPacket::SubscriberId(to), SYSPacket::Command(command), payload, withCrc,
                     SYSPacket::SubscriberId(from))
        .data()
        .size();
}

// chunks: as the bootloader received them.
inline double floorMs(const QList<QByteArray> &chunks, int baud)
{
    using namespace TarvoProtocol;
    const quint8 app = SYSPacket::Application;
    const quint8 boot = SYSPacket::Bootloader;
    const quint8 tool = SYSPacket::ConfigurationTool;
    const int pause = TQSerialCueEntry::device_pause;
    // The reset into the bootloader (an empty answer) and the information
    // (one hardware byte).
    double total = requestFloorMs(
        pause, frameSize(app, CommandReset, VelkorProtocol::bootloaderGuard(), true, tool),
        frameSize(tool, CommandReset, QByteArray(), true, app), baud);
    total += requestFloorMs(pause, frameSize(boot, CommandBootloaderInfo, QByteArray(), true, tool),
                            frameSize(tool, CommandBootloaderInfo, QByteArray(1, '\x40'), true,
                                      boot),
                            baud);
    const int acknowledgement =
        frameSize(tool, CommandChunk, QByteArray(1, char(ChunkAcknowledge)), true, boot);
    for (const QByteArray &chunk : chunks)
        total += requestFloorMs(ChunkPause, frameSize(boot, CommandChunk, chunk, false, tool),
                                acknowledgement, baud);
    return total;
}

} // namespace TarvoFlashFloor
