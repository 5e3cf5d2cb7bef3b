#pragma once

#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvofblv50app.h>

// The family's firmware lines: each line's start page, page table and demo
// values. Their file is the one of the family that knows the pages; the
// device classes take their line from here.
namespace BrenicLines {

const TarvoFblv50App::FirmwareLine &v54();
const TarvoFblv50App::FirmwareLine &v56();
const TarvoFblv50App::FirmwareLine &v57();
// The start page of a controller whose firmware no line serves.
DeviceUnknown::StartPageMaker unsupportedStartPage();

} // namespace BrenicLines
