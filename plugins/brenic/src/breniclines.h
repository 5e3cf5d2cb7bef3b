#pragma once

#include <Tarvo/deviceunknown.h>

// The family's firmware lines stand in brenicFirmwareLines(): each line's
// class, versions, start page, page table and demo values. Their file is
// the one of the family that knows the pages.
namespace BrenicLines {

// The start page of a controller whose firmware no line serves.
DeviceUnknown::StartPageMaker unsupportedStartPage();

} // namespace BrenicLines
