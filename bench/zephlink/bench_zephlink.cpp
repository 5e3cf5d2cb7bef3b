// Flashing the simulated Zephlink adapter: the plugin finds it in its
// bootloader on a pseudo-terminal whose bytes are paced at 115200 baud,
// then the adapter device uploads an image chunk by chunk, each chunk
// acknowledged before the next goes out, until progress 100.
//
//     bench_zephlink [--smoke] [runs, default 5] [chunks, default 64] [chunk bytes, default 256]
//
// It prints each run's time, the floor that the line sets, and their
// ratio. The port pauses 20 ms after each write while the echo and the
// answer are already coming in, so a chunk's floor is the longer of that
// pause and the time its echo's and its acknowledgement's bytes need on
// the wire (10 bits a byte).

#include <tarvosimulator.h>
#include <zephlinksimulator.h>

#include <Zephlink/zephlinkapp.h>
#include <Zephlink/zephlinkplugin.h>
#include <Zephlink/zephlinkprotocol.h>

#include <flashbench.h>
#include <singleportqueue.h>

#include <TQCom/tqcomport.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Baud = 115200;

double floorMs(const QList<QByteArray> &chunks)
{
    const double byteMs = double(SimulatedDevice::byteTimeUs(Baud)) / 1000.0;
    const int answer = ZephlinkProtocol::chunkAcknowledge().size();
    double total = 0;
    for (const QByteArray &chunk : chunks) {
        const int echo = ZephlinkProtocol::chunkRequest(chunk).size();
        total += std::max(double(TQSerialCueEntry::device_pause), (echo + answer) * byteMs);
    }
    return total;
}

bool run(int index, int chunkCount, int chunkSize, std::vector<double> *ratios)
{
    ZephlinkSimulator adapter;
    if (!adapter.isOpen()) {
        std::fprintf(stderr, "cannot open a pseudo-terminal\n");
        return false;
    }
    adapter.setMode(ZephlinkSimulator::Bootloader);
    adapter.line().setBaudRate(Baud);
    TQCOMPort port(adapter.portName(), nullptr);
    SinglePortQueue orchestrator(&port);
    ZephlinkPlugin plugin(nullptr, true);
    orchestrator.addPlugin(&plugin);

    QEventLoop loop;
    // Held so that its deletion (a lost line) is seen.
    QPointer<ZephlinkApp> device;
    QObject::connect(&plugin, &VelkorPlugin::deviceDiscovered, &loop, [&](VelkorDevice *found) {
        device = qobject_cast<ZephlinkApp *>(found);
        loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    orchestrator.startDiscovery(true, false);
    loop.exec();
    if (!device) {
        std::fprintf(stderr, "run %d: no adapter found\n", index);
        return false;
    }

    const QByteArray image = TarvoSimulator::updateFile(1, chunkCount, 0xFF, chunkSize);
    int last = -1;
    const double elapsedMs = FlashBench::timeUpdate(device, image, &last);
    if (elapsedMs < 0) {
        std::fprintf(stderr, "run %d: the update did not finish (%d)\n", index, last);
        return false;
    }
    const QList<QByteArray> chunks = adapter.chunks();
    FlashBench::report(index, int(chunks.size()), elapsedMs, floorMs(chunks), ratios);
    delete device.data();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    return FlashBench::exec(argc, argv, "Zephlink adapter", 1.05, &run);
}
