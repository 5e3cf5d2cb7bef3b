#pragma once

#include <Tarvo/deviceunknown.h>

// The Tarvo family's firmware lines stand in tarvoFirmwareLines(): each
// line's class, versions, start page, page table and demo values. Their
// file is the one of the family that knows the pages.
namespace TarvoLines {

// The start page of a device whose firmware no line serves.
DeviceUnknown::StartPageMaker unsupportedStartPage();

} // namespace TarvoLines
