// Flashing the simulated Zephlink adapter: the plugin finds it in its
// bootloader on a pseudo-terminal whose bytes are paced at 115200 baud,
// then the adapter device uploads an image chunk by chunk, each chunk
// acknowledged before the next goes out, until progress 100.
//
//     bench_zephlink [runs, default 5] [chunks, default 64] [chunk bytes, default 256]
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

#include <singleportqueue.h>

#include <TQCom/tqcomport.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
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
        total += std::max(double(TQSerialCueEntry::default_pause), (echo + answer) * byteMs);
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
    ZephlinkApp *device = nullptr;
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
    QElapsedTimer clock;
    double elapsedMs = -1;
    int last = -1;
    QObject::connect(device, &VelkorDevice::updateProgress, &loop, [&](int progress) {
        last = progress;
        if (progress == 100 || progress == 999) {
            elapsedMs = double(clock.nsecsElapsed()) / 1e6;
            loop.quit();
        }
    });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    clock.start();
    device->updateFirmware(image);
    loop.exec();
    if (elapsedMs < 0 || last != 100) {
        std::fprintf(stderr, "run %d: the update did not finish (%d)\n", index, last);
        return false;
    }
    const QList<QByteArray> chunks = adapter.chunks();
    const double floor = floorMs(chunks);
    const double ratio = elapsedMs / floor;
    ratios->push_back(ratio);
    std::printf("run %d: %d chunks, %.1f ms, floor %.1f ms, ratio %.3f\n", index,
                int(chunks.size()), elapsedMs, floor, ratio);
    delete device;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("dorvane"));
    QCoreApplication::setApplicationName(QStringLiteral("VelkorM-bench"));
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    const int chunkCount = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 64;
    const int chunkSize = argc > 3 ? std::clamp(QByteArray(argv[3]).toInt(), 1, 4096) : 256;
    std::vector<double> ratios;
    for (int i = 1; i <= runs; ++i)
        if (!run(i, chunkCount, chunkSize, &ratios))
            return 1;
    std::sort(ratios.begin(), ratios.end());
    std::printf("median ratio to the floor: %.3f (goal: at most 1.05)\n",
                ratios[ratios.size() / 2]);
    return 0;
}
