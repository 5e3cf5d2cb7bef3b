#pragma once

// The loading benchmark of a family that speaks the Tarvo protocol: time
// from the connect to "all parameters loaded", the plugin's discovery run
// against the family's simulated controller on a pseudo-terminal, its bytes
// paced at 115200 baud, until the start page has received every
// definition it asked for.
//
// It prints each run's time, the floor that the line sets for the requests
// that went out, and their ratio. The port pauses 20 ms after each write
// while the echo and the answer are already coming in, so a request's
// floor is the longer of that pause and the time its echo's and its
// answer's bytes need on the wire (10 bits a byte).
//
//     int main(int argc, char **argv)
//     {
//         return TarvoLoadBench::main<TarvoSimulator, TarvoPlugin>(argc, argv);
//     }

#include <tarvosimulator.h>

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvostatusoverview.h>

#include <Velkor/velkorplugin.h>

#include <singleportqueue.h>

#include <TQCom/tqcomport.h>
#include <TQCom/tqserialport.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace TarvoLoadBench {

constexpr int Baud = 115200;
constexpr double PauseMs = 20.0;

// The answer's payload length the simulated controller gives a request.
inline int answerLength(const SYSPacket &request, int statusLength)
{
    using namespace TarvoProtocol;
    const QByteArray payload = request.payload();
    if (request.subscriberTo() == SYSPacket::Bootloader)
        return BootloaderIdentificationSize;
    switch (request.command()) {
    case CommandIdentify:
        return payload.isEmpty() ? IdentificationSize : FeatureSize;
    case CommandDefinition:
        return DefinitionWithValueSize;
    case CommandMenu:
        return statusLength;
    default:
        return 1;
    }
}

inline double floorMs(const QList<SYSPacket> &requests, int statusLength)
{
    const double byteMs = double(SimulatedDevice::byteTimeUs(Baud)) / 1000.0;
    double total = 0;
    for (const SYSPacket &request : requests) {
        const int echo = request.data().size();
        const SYSPacket answer(SYSPacket::ConfigurationTool, request.command(),
                               QByteArray(answerLength(request, statusLength), '\x11'), true,
                               request.subscriberTo());
        total += std::max(PauseMs, (echo + answer.data().size()) * byteMs);
    }
    return total;
}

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
    QObject::connect(&plugin, &VelkorPlugin::deviceDiscovered, &loop, [&](VelkorDevice *found) {
        auto *app = qobject_cast<TarvoFblv50App *>(found);
        if (!app)
            return;
        TarvoStatusOverview *overview = app->statusOverview();
        QObject::connect(app, &TarvoFblApp::definitionChanged, &loop, [&, overview]() {
            if (elapsedMs < 0 && overview->expectedCount() > 0
                && overview->loadedCount() >= overview->expectedCount()) {
                elapsedMs = double(clock.nsecsElapsed()) / 1e6;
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
    const double floor = floorMs(device.line().requests(), device.statusRecord().size());
    const double ratio = elapsedMs / floor;
    ratios->push_back(ratio);
    std::printf("run %d: %d requests, %.1f ms, floor %.1f ms, ratio %.3f\n", index,
                device.line().requestCount(), elapsedMs, floor, ratio);
    return true;
}

// [runs, default 5]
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
