// The simulated Fennic controller (firmware 5.1.6), its bytes paced at
// 115200 baud: the full load from the connect to "all parameters loaded",
// then a firmware flash from updateFirmware() to progress 100 (reset,
// bootloader information, chunks), each against its floor
// (TarvoFamilyBench).
//
//     bench_fennic [--smoke] [runs, default 5] [chunks, default 64] [chunk bytes, default 256]

#include <fennicsimulator.h>
#include <tarvofamilybench.h>

#include <Fennic/fennicplugin.h>
#include <Fennic/fennicprotocol.h>

int main(int argc, char **argv)
{
    return TarvoFamilyBench::main<FennicSimulator, FennicPlugin>(
        argc, argv, {"Fennic 5.1.6", FennicProtocol::HardwareCode});
}
