// The simulated Tarvo controller (firmware 5.8.0, every page in place),
// its bytes paced at 115200 baud: the full load from the connect to "all
// parameters loaded", then a firmware flash from updateFirmware() to
// progress 100 (reset, bootloader information, chunks), each against its
// floor (TarvoFamilyBench).
//
//     bench_tarvo [--smoke] [runs, default 5] [chunks, default 64] [chunk bytes, default 256]

#include <tarvofamilybench.h>
#include <tarvosimulator.h>

#include <Tarvo/tarvoplugin.h>
#include <Tarvo/tarvoprotocol.h>

int main(int argc, char **argv)
{
    return TarvoFamilyBench::main<TarvoSimulator, TarvoPlugin>(
        argc, argv, {"Tarvo 5.8.0", TarvoProtocol::HardwareCode});
}
