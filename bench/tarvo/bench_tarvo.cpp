// Time from the connect to "all parameters loaded" of a Tarvo controller
// (TarvoLoadBench): the plugin's discovery run against the simulated
// controller on a pseudo-terminal, its bytes paced at 115200 baud, until
// the overview has received every definition it asked for.
//
//     bench_tarvo [runs, default 5]
//
// It prints each run's time, the floor that the line sets for the requests
// that went out, and their ratio. The port pauses 20 ms after each write
// while the echo and the answer are already coming in, so a request's
// floor is the longer of that pause and the time its echo's and its
// answer's bytes need on the wire (10 bits a byte; TarvoLoadFloor).

#include <tarvosimulator.h>

#include <Tarvo/tarvoplugin.h>

#include <tarvoloadbench.h>

int main(int argc, char **argv)
{
    return TarvoLoadBench::main<TarvoSimulator, TarvoPlugin>(argc, argv);
}
