// The simulated Brenic controller (firmware 5.7.0), its bytes paced at
// 115200 baud: the full load from the connect to "all parameters loaded",
// then a firmware flash from updateFirmware() to progress 100 (reset,
// bootloader information, chunks), each against its floor
// (TarvoFamilyBench).
//
//     bench_brenic [--smoke] [runs, default 5] [chunks, default 64] [chunk bytes, default 256]
//
// A device sends nothing to its application once an update has begun: a
// page's read or write queued then would hold up the upload for all its
// tries.

#include <brenicsimulator.h>
#include <tarvofamilybench.h>

#include <Brenic/brenicplugin.h>
#include <Brenic/brenicprotocol.h>

int main(int argc, char **argv)
{
    return TarvoFamilyBench::main<BrenicSimulator, BrenicPlugin>(
        argc, argv, {"Brenic 5.7.0", BrenicProtocol::HardwareCode});
}
