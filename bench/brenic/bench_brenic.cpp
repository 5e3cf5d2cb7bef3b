// Flashing the simulated Brenic controller: the plugin finds it on a
// pseudo-terminal whose bytes are paced at 115200 baud and loads its pages;
// then the device resets it into its bootloader, asks the bootloader's
// information and uploads an image chunk by chunk, each chunk acknowledged
// before the next goes out, until progress 100.
//
//     bench_brenic [runs, default 5] [chunks, default 64] [chunk bytes, default 256]
//
// It prints each run's time from updateFirmware() to progress 100, the
// floor that the fixed pauses and the line set, and their ratio. The port
// pauses after each write (20 ms after the reset and the information
// request, 100 ms after a chunk, which the bootloader writes to its flash
// first) while the echo and the answer are already coming in, so each
// request's floor is the longer of its pause and the time its echo's and
// its answer's bytes need on the wire (10 bits a byte).

#include <brenicsimulator.h>

#include <Brenic/brenicplugin.h>
#include <Brenic/brenicv50app.h>

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorprotocol.h>

#include <flashbench.h>
#include <singleportqueue.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqcomport.h>
#include <TQCom/tqserialcueentry.h>

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Baud = 115200;

double requestFloorMs(int pauseMs, int echoBytes, int answerBytes)
{
    const double byteMs = double(SimulatedDevice::byteTimeUs(Baud)) / 1000.0;
    return std::max(double(pauseMs), (echoBytes + answerBytes) * byteMs);
}

int frameSize(quint8 to, quint8 command, const QByteArray &payload, bool withCrc, quint8 from)
{
    return SYSPacket(SYSPacket::SubscriberId(to), SYSPacket::Command(command), payload, withCrc,
                     SYSPacket::SubscriberId(from))
        .data()
        .size();
}

double floorMs(const QList<QByteArray> &chunks)
{
    using namespace TarvoProtocol;
    const quint8 app = SYSPacket::Application;
    const quint8 boot = SYSPacket::Bootloader;
    const quint8 tool = SYSPacket::ConfigurationTool;
    const int pause = TQSerialCueEntry::default_pause;
    // The reset into the bootloader (an empty answer) and the information
    // (one hardware byte).
    double total = requestFloorMs(
        pause, frameSize(app, CommandReset, VelkorProtocol::bootloaderGuard(), true, tool),
        frameSize(tool, CommandReset, QByteArray(), true, app));
    total += requestFloorMs(pause, frameSize(boot, CommandBootloaderInfo, QByteArray(), true, tool),
                            frameSize(tool, CommandBootloaderInfo, QByteArray(1, '\x40'), true,
                                      boot));
    const int acknowledgement =
        frameSize(tool, CommandChunk, QByteArray(1, char(ChunkAcknowledge)), true, boot);
    for (const QByteArray &chunk : chunks)
        total += requestFloorMs(ChunkPause, frameSize(boot, CommandChunk, chunk, false, tool),
                                acknowledgement);
    return total;
}

bool run(int index, int chunkCount, int chunkSize, std::vector<double> *ratios)
{
    BrenicSimulator controller;
    if (!controller.isOpen()) {
        std::fprintf(stderr, "cannot open a pseudo-terminal\n");
        return false;
    }
    controller.line().setBaudRate(Baud);
    TQCOMPort port(controller.portName(), nullptr);
    SinglePortQueue orchestrator(&port);
    BrenicPlugin plugin;
    orchestrator.addPlugin(&plugin);

    QEventLoop loop;
    Brenicv50App *device = nullptr;
    QObject::connect(&plugin, &VelkorPlugin::deviceDiscovered, &loop, [&](VelkorDevice *found) {
        device = qobject_cast<Brenicv50App *>(found);
    });
    // Flashed once its pages have loaded, as a user starts an update.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
        TarvoFblv50_TarvoOverview *overview = device ? device->overview() : nullptr;
        if (overview && overview->expectedCount() > 0
            && overview->loadedCount() >= overview->expectedCount())
            loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    orchestrator.startDiscovery(true, false);
    loop.exec();
    poll.stop();
    if (!device || device->overview()->loadedCount() < device->overview()->expectedCount()) {
        std::fprintf(stderr, "run %d: no loaded controller\n", index);
        return false;
    }

    const QByteArray image = BrenicSimulator::updateFile(4, chunkCount, 0xFF, chunkSize);
    int last = -1;
    const double elapsedMs = FlashBench::timeUpdate(device, image, &last);
    if (elapsedMs < 0) {
        std::fprintf(stderr, "run %d: the update did not finish (%d)\n", index, last);
        return false;
    }
    const QList<QByteArray> chunks = controller.chunks();
    FlashBench::report(index, int(chunks.size()), elapsedMs, floorMs(chunks), ratios);
    delete device;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    return FlashBench::exec(argc, argv, 1.05, &run);
}
