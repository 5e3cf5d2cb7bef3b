// Time from the connect to "all 139 loaded" of a ZR5410TQ controller
// (TarvoLoadBench): the plugin's discovery run against the simulated
// controller on a pseudo-terminal, its bytes paced at 115200 baud, until
// the overview has received every definition it asked for.
//
//     bench_zr5410 [runs, default 5]
//
// It prints each run's time, the floor that the fixed pauses and the line
// set for the requests that went out (TarvoLoadFloor), and their ratio.

#include <zr5410simulator.h>

#include <ZR5410TQ/zr5410plugin.h>

#include <tarvoloadbench.h>

int main(int argc, char **argv)
{
    return TarvoLoadBench::main<ZR5410Simulator, ZR5410Plugin>(argc, argv);
}
