#pragma once

#include <ZR5410TQ/zr5410tq_global.h>

#include <Tarvo/tarvofamily.h>

// The ZR5410TQ family as the Tarvo device classes and pages read it: its
// device type, hardware code and name, product keys, feature names, update
// target, online type, restore-point profile and pictures under
// ":/ZR5410/". The Tarvo code it runs keeps its texts in the Tarvo
// catalogue; only the device classes translate in their own contexts.
namespace ZR5410 {
ZR5410TQ_EXPORT const TarvoFamily &family();
} // namespace ZR5410
