#pragma once

#include <Tarvo/tarvofblv50app.h>

// The controller's firmware line: its start page, page table and demo
// values. Its file is the one of the family that knows the pages; the
// device class takes its line from here.
namespace ZR5410Lines {

const TarvoFblv50App::FirmwareLine &v50();

} // namespace ZR5410Lines
