#pragma once

#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvofblv50app.h>

// The Tarvo family's firmware lines: each line's start page, page table
// and demo values. Their file is the one of the family that knows the
// pages; the device classes take their line from here.
namespace TarvoLines {

const TarvoFblv50App::FirmwareLine &v51();
const TarvoFblv50App::FirmwareLine &v52();
const TarvoFblv50App::FirmwareLine &v53();
const TarvoFblv50App::FirmwareLine &v57();
// The start page of a device whose firmware no line serves.
DeviceUnknown::StartPageMaker unsupportedStartPage();

} // namespace TarvoLines
