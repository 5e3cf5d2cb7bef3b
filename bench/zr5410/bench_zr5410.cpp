// The simulated ZR5410TQ controller (firmware 5.1.3), its bytes paced at
// 115200 baud: the full load from the connect to "all 139 loaded", then a
// firmware flash from updateFirmware() to progress 100 (reset, bootloader
// information, chunks), each against its floor (TarvoFamilyBench).
//
//     bench_zr5410 [--smoke] [runs, default 5] [chunks, default 64] [chunk bytes, default 256]

#include <tarvofamilybench.h>
#include <zr5410simulator.h>

#include <ZR5410TQ/zr5410plugin.h>
#include <ZR5410TQ/zr5410protocol.h>

int main(int argc, char **argv)
{
    return TarvoFamilyBench::main<ZR5410Simulator, ZR5410Plugin>(
        argc, argv, {"ZR5410TQ 5.1.3", ZR5410Protocol::HardwareCode});
}
