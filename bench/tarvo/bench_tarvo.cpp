// Time from the connect to "all parameters loaded" of a Tarvo controller:
// the plugin's discovery run against the simulated controller on a
// pseudo-terminal, its bytes paced at 115200 baud, until the overview has
// received every definition it asked for.
//
//     bench_tarvo [runs, default 5]
//
// It prints each run's time, the floor that the line sets for the requests
// that went out, and their ratio. The port pauses 20 ms after each write
// while the echo and the answer are already coming in, so a request's
// floor is the longer of that pause and the time its echo's and its
// answer's bytes need on the wire (10 bits a byte; TarvoLoadFloor).

#include <tarvosimulator.h>

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvoplugin.h>
#include <Tarvo/tarvoprotocol.h>

#include <singleportqueue.h>
#include <tarvoloadfloor.h>

#include <TQCom/tqcomport.h>
#include <TQCom/tqserialport.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace TarvoProtocol;

namespace {

constexpr int Baud = 115200;

bool run(int index, std::vector<double> *ratios)
{
    TarvoSimulator device;
    if (!device.isOpen()) {
        std::fprintf(stderr, "cannot open a pseudo-terminal\n");
        return false;
    }
    device.line().setBaudRate(Baud);
    TQCOMPort port(device.portName(), nullptr);
    SinglePortQueue orchestrator(&port);
    TarvoPlugin plugin;
    orchestrator.addPlugin(&plugin);

    QEventLoop loop;
    QElapsedTimer clock;
    double elapsedMs = -1;
    QObject::connect(&plugin, &VelkorPlugin::deviceDiscovered, &loop, [&](VelkorDevice *found) {
        auto *app = qobject_cast<TarvoFblv50App *>(found);
        if (!app)
            return;
        TarvoFblv50_TarvoOverview *overview = app->overview();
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
    const double floor =
        TarvoLoadFloor::floorMs(device.line().requests(), device.statusRecord().size(), Baud);
    const double ratio = elapsedMs / floor;
    ratios->push_back(ratio);
    std::printf("run %d: %d requests, %.1f ms, floor %.1f ms, ratio %.3f\n", index,
                device.line().requestCount(), elapsedMs, floor, ratio);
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
    std::vector<double> ratios;
    for (int i = 1; i <= runs; ++i)
        if (!run(i, &ratios))
            return 1;
    std::sort(ratios.begin(), ratios.end());
    std::printf("median ratio to the floor: %.3f (goal: at most 1.1)\n",
                ratios[ratios.size() / 2]);
    return 0;
}
