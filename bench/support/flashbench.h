#pragma once

// For the flashing benchmarks: one update timed from updateFirmware() to
// its final progress, each run's ratio to its floor printed, and the runs'
// median. A benchmark gives its own run (find the device, flash it, work
// out the floor) to FlashBench::exec(), or times an update of a device it
// holds with timeUpdate() and report().

#include <benchcommon.h>

#include <Velkor/velkordevice.h>

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace FlashBench {

// Flashes image to device and waits for progress 100 or 999 (ten minutes
// at the most): the milliseconds it took, or -1 when the update did not
// finish with 100. last gets the final progress.
inline double timeUpdate(VelkorDevice *device, const QByteArray &image, int *last)
{
    QEventLoop loop;
    QElapsedTimer clock;
    double elapsedMs = -1;
    *last = -1;
    QObject::connect(device, &VelkorDevice::updateProgress, &loop, [&](int progress) {
        *last = progress;
        if (progress == 100 || progress == 999) {
            elapsedMs = double(clock.nsecsElapsed()) / 1e6;
            loop.quit();
        }
    });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    clock.start();
    device->updateFirmware(image);
    loop.exec();
    return *last == 100 ? elapsedMs : -1;
}

// Notes and prints one run's time against its floor.
inline void report(int index, int chunks, double elapsedMs, double floorMs,
                   std::vector<double> *ratios)
{
    const double ratio = elapsedMs / floorMs;
    ratios->push_back(ratio);
    std::printf("run %d: %d chunks, %.1f ms, floor %.1f ms, ratio %.3f\n", index, chunks,
                elapsedMs, floorMs, ratio);
}

// What a benchmark's run gets: its number, the chunks of the image and
// their size; it reports its ratio, false when it could not flash.
using Run = std::function<bool(int index, int chunkCount, int chunkSize, std::vector<double> *)>;

// The table's measure of a flash of chunkCount chunks of device.
inline QByteArray measure(const QByteArray &device, int chunkCount)
{
    return device + ": flash of " + QByteArray::number(chunkCount)
           + " chunks at 115200 (ratio to floor)";
}

// The benchmark's main: arguments [--smoke] [runs, default 5] [chunks,
// default 64] [chunk bytes, default 256] (a smoke run: one run of 4
// chunks); prints the median ratio against goal.
inline int exec(int argc, char **argv, const QByteArray &device, double goal, const Run &run)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("dorvane"));
    QCoreApplication::setApplicationName(QStringLiteral("VelkorM-bench"));
    const Bench::Arguments arguments(argc, argv);
    const int runs = arguments.number(0, 5, 1, 1, 1000);
    const int chunkCount = arguments.number(1, 64, 4, 1, 100000);
    const int chunkSize = arguments.number(2, 256, 256, 1, 4096);
    std::vector<double> ratios;
    for (int i = 1; i <= runs; ++i)
        if (!run(i, chunkCount, chunkSize, &ratios))
            return 1;
    const double median = Bench::median(ratios);
    std::printf("median ratio to the floor: %.3f (goal: at most %.2f)\n", median, goal);
    Bench::ratioResult(arguments, measure(device, chunkCount), median, goal);
    return 0;
}

} // namespace FlashBench
