#pragma once

// Time from the connect to "all parameters loaded" of a controller that
// speaks the Tarvo SYS protocol: the plugin's discovery run against the
// simulated controller on a pseudo-terminal, its bytes paced at 115200
// baud, until the start page has received every definition it asked for.
// Each run prints its time, the floor that the fixed pauses and the line
// set for the requests that went out (TarvoLoadFloor), and their ratio;
// main() the median ratio.

#include <singleportqueue.h>
#include <tarvoloadfloor.h>

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvostatusoverview.h>

#include <Velkor/velkorplugin.h>

#include <TQCom/tqcomport.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace TarvoLoadBench {

constexpr int Baud = 115200;

template <class Simulator, class Plugin>
bool run(int index, std::vector<double> *ratios)
{
    Simulator device;
    if (!device.isOpen()) {
        std::fprintf(stderr, "cannot open a pseudo-terminal\n");
        return false;
    }
    device.line().setBaudRate(Baud);
    TQCOMPort port(device.portName(), nullptr);
    SinglePortQueue orchestrator(&port);
    Plugin plugin;
    orchestrator.addPlugin(&plugin);

    QEventLoop loop;
    QElapsedTimer clock;
    double elapsedMs = -1;
    int loaded = 0;
    QObject::connect(&plugin, &VelkorPlugin::deviceDiscovered, &loop, [&](VelkorDevice *found) {
        auto *app = qobject_cast<TarvoFblv50App *>(found);
        if (!app)
            return;
        TarvoStatusOverview *overview = app->statusOverview();
        QObject::connect(app, &TarvoFblApp::definitionChanged, &loop, [&, overview]() {
            if (elapsedMs < 0 && overview->expectedCount() > 0
                && overview->loadedCount() >= overview->expectedCount()) {
                elapsedMs = double(clock.nsecsElapsed()) / 1e6;
                loaded = overview->loadedCount();
                loop.quit();
            }
        });
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    clock.start();
    orchestrator.startDiscovery(true, false);
    loop.exec();
    if (elapsedMs < 0) {
        std::fprintf(stderr, "run %d: the parameters did not load\n", index);
        return false;
    }
    const double floor =
        TarvoLoadFloor::floorMs(device.line().requests(), device.statusRecord().size(), Baud);
    const double ratio = elapsedMs / floor;
    ratios->push_back(ratio);
    std::printf("run %d: %d loaded, %d requests, %.1f ms, floor %.1f ms, ratio %.3f\n", index,
                loaded, device.line().requestCount(), elapsedMs, floor, ratio);
    return true;
}

// The benchmark's main: [runs, default 5].
template <class Simulator, class Plugin>
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("dorvane"));
    QCoreApplication::setApplicationName(QStringLiteral("VelkorM-bench"));
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    std::vector<double> ratios;
    for (int i = 1; i <= runs; ++i)
        if (!run<Simulator, Plugin>(i, &ratios))
            return 1;
    std::sort(ratios.begin(), ratios.end());
    std::printf("median ratio to the floor: %.3f (goal: at most 1.1)\n",
                ratios[ratios.size() / 2]);
    return 0;
}

} // namespace TarvoLoadBench
