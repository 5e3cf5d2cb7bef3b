#pragma once

// The two long transfers of a controller that speaks the Tarvo SYS
// protocol (Tarvo, Brenic, Fennic, ZR5410TQ), against its simulated
// controller on a pseudo-terminal whose bytes are paced at 115200 baud,
// found through the program's discovery queue:
//
// - load: from the connect to "all parameters loaded", when the start page
//   has received every definition it asked for; its floor is what the
//   fixed pauses and the line set for the requests that went out
//   (TarvoLoadFloor);
// - flash: then, as a user starts an update once the pages are there and
//   the line has fallen quiet, from updateFirmware() to progress 100: the
//   reset into the bootloader, its information and every chunk
//   (TarvoFlashFloor).
//
//     bench_<family> [--smoke] [runs, default 5] [chunks, default 64] [chunk bytes, default 256]
//
// Each run prints both times, their floors and ratios; main() the median
// ratios and their RESULT lines (goals: at most 1.1 for the load, 1.05 for
// the flash). A smoke run loads once and flashes 4 chunks.

#include <benchcommon.h>
#include <flashbench.h>
#include <singleportqueue.h>
#include <tarvoflashfloor.h>
#include <tarvoloadfloor.h>

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvostatusoverview.h>

#include <Velkor/velkorplugin.h>

#include <TQCom/tqcomport.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace TarvoFamilyBench {

constexpr int Baud = 115200;
constexpr double LoadGoal = 1.1;
constexpr double FlashGoal = 1.05;

// What the table calls the controller ("Tarvo 5.8") and the hardware code
// an update file for it names.
struct Family
{
    const char *name;
    quint8 hardwareCode;
};

struct Image
{
    int chunkCount;
    int chunkSize;
};

// Waits until no request has reached the device for quietMs (30 s at the
// most): false when it never fell quiet.
inline bool waitForQuiet(const SimulatedDevice &line, int quietMs)
{
    QEventLoop loop;
    QElapsedTimer quiet;
    QElapsedTimer total;
    int seen = line.requestCount();
    bool fellQuiet = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
        if (line.requestCount() != seen) {
            seen = line.requestCount();
            quiet.restart();
        } else if (quiet.elapsed() >= quietMs) {
            fellQuiet = true;
            loop.quit();
        }
        if (total.elapsed() > 30000)
            loop.quit();
    });
    quiet.start();
    total.start();
    poll.start(10);
    loop.exec();
    return fellQuiet;
}

template <class Simulator, class Plugin>
bool run(int index, const Family &family, const Image &image, std::vector<double> *loads,
         std::vector<double> *flashes)
{
    Simulator controller;
    if (!controller.isOpen()) {
        std::fprintf(stderr, "cannot open a pseudo-terminal\n");
        return false;
    }
    controller.line().setBaudRate(Baud);
    TQCOMPort port(controller.portName(), nullptr);
    SinglePortQueue orchestrator(&port);
    Plugin plugin;
    orchestrator.addPlugin(&plugin);

    // The load.
    QEventLoop loop;
    QElapsedTimer clock;
    double elapsedMs = -1;
    int loaded = 0;
    QPointer<TarvoFblv50App> device;
    QObject::connect(&plugin, &VelkorPlugin::deviceDiscovered, &loop, [&](VelkorDevice *found) {
        device = qobject_cast<TarvoFblv50App *>(found);
        if (!device)
            return;
        // The overview is the device's, which a lost line deletes.
        const QPointer<TarvoStatusOverview> overview = device->statusOverview();
        QObject::connect(device, &TarvoFblApp::definitionChanged, &loop, [&, overview]() {
            if (elapsedMs < 0 && overview && overview->expectedCount() > 0
                && overview->loadedCount() >= overview->expectedCount()) {
                elapsedMs = double(clock.nsecsElapsed()) / 1e6;
                loaded = overview->loadedCount();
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
    const double loadFloor = TarvoLoadFloor::floorMs(controller.line().requests(),
                                                     controller.statusRecord().size(), Baud);
    loads->push_back(elapsedMs / loadFloor);
    std::printf("run %d: %d loaded, %d requests, %.1f ms, floor %.1f ms, ratio %.3f\n", index,
                loaded, controller.line().requestCount(), elapsedMs, loadFloor, loads->back());

    // The flash, once the reads the pages ask for after the load have gone
    // out, as a user starts it: an update started at once waits behind
    // them (some 17 requests of 20 ms on a Tarvo).
    if (!waitForQuiet(controller.line(), 300)) {
        std::fprintf(stderr, "run %d: the line never fell quiet\n", index);
        return false;
    }
    int last = -1;
    const double flashMs = FlashBench::timeUpdate(
        device, Simulator::updateFile(family.hardwareCode, image.chunkCount, 0xFF, image.chunkSize),
        &last);
    if (flashMs < 0) {
        std::fprintf(stderr, "run %d: the update did not finish (%d)\n", index, last);
        return false;
    }
    const QList<QByteArray> chunks = controller.chunks();
    FlashBench::report(index, int(chunks.size()), flashMs, TarvoFlashFloor::floorMs(chunks, Baud),
                       flashes);
    delete device.data();
    return true;
}

// The benchmark's main (see above).
template <class Simulator, class Plugin>
int main(int argc, char **argv, const Family &family)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("dorvane"));
    QCoreApplication::setApplicationName(QStringLiteral("VelkorM-bench"));
    const Bench::Arguments arguments(argc, argv);
    const int runs = arguments.number(0, 5, 1, 1, 1000);
    const Image image{arguments.number(1, 64, 4, 1, 100000), arguments.number(2, 256, 256, 1, 4096)};
    std::printf("%s\n", family.name);
    std::vector<double> loads;
    std::vector<double> flashes;
    for (int i = 1; i <= runs; ++i)
        if (!run<Simulator, Plugin>(i, family, image, &loads, &flashes))
            return 1;
    const double load = Bench::median(loads);
    const double flash = Bench::median(flashes);
    std::printf("median ratio of the load: %.3f (goal: at most %.2f)\n", load, LoadGoal);
    std::printf("median ratio of the flash: %.3f (goal: at most %.2f)\n", flash, FlashGoal);
    const QByteArray name(family.name);
    Bench::ratioResult(arguments, name + ": full load at 115200 (ratio to floor)", load, LoadGoal);
    Bench::ratioResult(arguments, FlashBench::measure(name, image.chunkCount), flash, FlashGoal);
    return 0;
}

} // namespace TarvoFamilyBench
