#pragma once

#include <Tarvo/tarvofblv50app.h>

// The editions' firmware lines: each line's start page, page table and
// demo values. Their file is the one of the family that knows the pages;
// the device classes take their line from here.
namespace FennicLines {

const TarvoFblv50App::FirmwareLine &v50();
const TarvoFblv50App::FirmwareLine &v58();
const TarvoFblv50App::FirmwareLine &coraxT7();

} // namespace FennicLines
