// Time from the connect to "all parameters loaded" of a Tarvo controller
// (TarvoLoadBench: the simulated controller paced at 115200 baud, against
// the floor the line sets).
//
//     bench_tarvo [runs, default 5]

#include <tarvoloadbench.h>

#include <Tarvo/tarvoplugin.h>

int main(int argc, char **argv)
{
    return TarvoLoadBench::main<TarvoSimulator, TarvoPlugin>(argc, argv);
}
