#pragma once

// For the flashing benchmarks: one update timed from updateFirmware() to
// its final progress, each run's ratio to its floor printed, and the runs'
// median. A benchmark gives its own run (find the device, flash it, work
// out the floor) to FlashBench::exec().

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

// The benchmark's main: arguments [runs, default 5] [chunks, default 64]
// [chunk bytes, default 256]; prints the median ratio against goal.
inline int exec(int argc, char **argv, double goal, const Run &run)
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
    std::printf("median ratio to the floor: %.3f (goal: at most %.2f)\n",
                ratios[ratios.size() / 2], goal);
    return 0;
}

} // namespace FlashBench
