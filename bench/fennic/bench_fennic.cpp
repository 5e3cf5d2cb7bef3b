// Time from the connect to "all parameters loaded" of a Fennic controller
// (TarvoLoadBench: the simulated controller, firmware 5.1.6, paced at
// 115200 baud, against the floor the line sets).
//
//     bench_fennic [runs, default 5]

#include <fennicsimulator.h>
#include <tarvoloadbench.h>

#include <Fennic/fennicplugin.h>

int main(int argc, char **argv)
{
    return TarvoLoadBench::main<FennicSimulator, FennicPlugin>(argc, argv);
}
