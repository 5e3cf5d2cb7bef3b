// The two long transfers of a ZR5400TQ (bench_zr5400) or Pellar
// (bench_pellar) controller against the simulated controller on a
// pseudo-terminal whose bytes are paced at 115200 baud:
//
// - load: from the start of the discovery to every parameter of the load
//   defined and read (the overview's loading page gone);
// - update: from updateFirmware() to progress 100: the reset into the
//   bootloader, its query and every chunk.
//
//     bench_zr5400 [--smoke] [runs, default 5] [chunks, default 64] [chunk bytes, default 256]
//
// A smoke run loads once and updates with 4 chunks.
//
// It prints each run's time, the floor and their ratio. The port pauses
// after each write (20 ms, 100 ms after a chunk, which the bootloader
// writes to its flash) while the echo and the answer are already coming
// in, so a request's floor is the longer of its pause and the time its
// echo's and its answer's bytes need on the wire (10 bits a byte). Each
// hand-over inside the device (the controller restarting) adds its fixed
// wait.

#include "zr5400build.h"

#include "zr5400app.h"
#include "zr5400overview.h"

#include ZR5400_PLUGIN_HEADER

#include <zr5400simulator.h>

#include <benchcommon.h>
#include <flashbench.h>
#include <singleportqueue.h>

#include <TQCom/tqcomport.h>
#include <TQCom/tqserialcueentry.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ZR5400Protocol;

namespace {

constexpr int Baud = 115200;
constexpr const Generation &family = ZR5400Build::generation;

// The answer's payload length the simulated controller gives a request.
int answerLength(const SYSPacket &request, int identificationSize)
{
    if (request.subscriberTo() == SYSPacket::Bootloader)
        return 1;
    switch (request.command()) {
    case CommandIdentify:
        return identificationSize;
    case CommandDefinition:
        return DefinitionSize;
    case CommandReadValue:
        return ValueSize;
    case CommandHandshake:
        return HandshakeSize;
    case CommandReset:
        return 0;
    default:
        return 1;
    }
}

double floorMs(const QList<SYSPacket> &requests, int handOvers)
{
    const double byteMs = double(SimulatedDevice::byteTimeUs(Baud)) / 1000.0;
    double total = double(handOvers) * HandOverDelay;
    for (const SYSPacket &request : requests) {
        const bool chunk = request.subscriberTo() == SYSPacket::Bootloader
                           && request.command() == CommandChunk;
        const double pause = chunk ? ChunkPause : TQSerialCueEntry::device_pause;
        const SYSPacket answer(SYSPacket::ConfigurationTool, request.command(),
                               QByteArray(answerLength(request, IdentificationWithLinkSize), '\x11'),
                               true, request.subscriberTo());
        total += std::max(pause, (request.data().size() + answer.data().size()) * byteMs);
    }
    return total;
}

struct Result
{
    double loadRatio = 0;
    double updateRatio = 0;
};

bool run(int index, int chunkCount, int chunkSize, Result *result)
{
    ZR5400Simulator controller(family);
    if (!controller.isOpen()) {
        std::fprintf(stderr, "cannot open a pseudo-terminal\n");
        return false;
    }
    controller.line().setBaudRate(Baud);
    TQCOMPort port(controller.portName(), nullptr);
    SinglePortQueue orchestrator(&port);
    ZR5400Plugin plugin(nullptr);
    orchestrator.addPlugin(&plugin);

    // The load.
    QEventLoop loop;
    QElapsedTimer clock;
    double elapsedMs = -1;
    QPointer<ZR5400App> device;
    QSet<ushort> valued;
    QObject::connect(&plugin, &VelkorPlugin::deviceDiscovered, &loop, [&](VelkorDevice *found) {
        device = qobject_cast<ZR5400App *>(found);
        std::printf("run %d: found after %.1f ms\n", index, double(clock.nsecsElapsed()) / 1e6);
        if (!device)
            return;
        QObject::connect(device, &ZR5400App::valueChanged, &loop, [&](ushort id, int) {
            valued.insert(id);
            ZR5400Overview *overview = device->overview();
            if (elapsedMs < 0 && overview && overview->loadTotal() > 0
                && valued.size() == overview->loadTotal() && !overview->isLoading()) {
                elapsedMs = double(clock.nsecsElapsed()) / 1e6;
                loop.quit();
            }
        });
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    clock.start();
    orchestrator.startDiscovery(true, false);
    loop.exec();
    if (elapsedMs < 0 || !device) {
        std::fprintf(stderr, "run %d: the parameters did not load\n", index);
        return false;
    }
    const QList<SYSPacket> loadRequests = controller.requests();
    const double loadFloor = floorMs(loadRequests, 0);
    result->loadRatio = elapsedMs / loadFloor;
    std::printf("run %d: load of %d requests, %.1f ms, floor %.1f ms, ratio %.3f\n", index,
                int(loadRequests.size()), elapsedMs, loadFloor, result->loadRatio);

    // The update, from the running firmware. The keep-alive handshakes in
    // between are the device's own; only what the update sent counts.
    controller.clearRecord();
    elapsedMs = -1;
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
    device->updateFirmware(
        ZR5400Simulator::updateFile(family.hardwareCode, chunkCount, 0xFF, chunkSize));
    loop.exec();
    if (elapsedMs < 0 || last != 100) {
        std::fprintf(stderr, "run %d: the update did not finish (%d)\n", index, last);
        return false;
    }
    QList<SYSPacket> updateRequests;
    for (const SYSPacket &request : controller.requests())
        if (request.command() != CommandHandshake
            || request.subscriberTo() != SYSPacket::Application)
            updateRequests << request;
    // Two hand-overs: the reset to the bootloader query, and its answer to
    // the first chunk.
    const double updateFloor = floorMs(updateRequests, 2);
    result->updateRatio = elapsedMs / updateFloor;
    std::printf("run %d: update of %d chunks, %.1f ms, floor %.1f ms, ratio %.3f\n", index,
                int(controller.chunks().size()), elapsedMs, updateFloor, result->updateRatio);
    delete device.data();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("dorvane"));
    QCoreApplication::setApplicationName(QStringLiteral("VelkorM-bench"));
    const Bench::Arguments arguments(argc, argv);
    const int runs = arguments.number(0, 5, 1, 1, 1000);
    const int chunkCount = arguments.number(1, 64, 4, 1, 100000);
    const int chunkSize = arguments.number(2, 256, 256, 1, 4096);
    std::printf("%s\n", family.deviceName);
    std::vector<double> loads;
    std::vector<double> updates;
    for (int i = 1; i <= runs; ++i) {
        Result result;
        if (!run(i, chunkCount, chunkSize, &result))
            return 1;
        loads.push_back(result.loadRatio);
        updates.push_back(result.updateRatio);
    }
    const double load = Bench::median(loads);
    const double update = Bench::median(updates);
    std::printf("median ratio of the load: %.3f (goal: at most 1.1)\n", load);
    std::printf("median ratio of the update: %.3f (goal: at most 1.05)\n", update);
    const QByteArray name(family.deviceName);
    Bench::ratioResult(arguments, name + ": full load at 115200 (ratio to floor)", load, 1.1);
    Bench::ratioResult(arguments, FlashBench::measure(name, chunkCount), update, 1.05);
    return 0;
}
