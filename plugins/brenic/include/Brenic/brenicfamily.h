#pragma once

#include <Brenic/brenic_global.h>

#include <Tarvo/tarvofamily.h>

// The Brenic family as the Tarvo device classes and pages read it: its
// types, hardware code and names, product keys, feature names, update
// target, presets, pictures under ":/Brenic/" and its classes' translation
// contexts (the shared class's name -> the Brenic class's name).
namespace Brenic {
BRENIC_EXPORT const TarvoFamily &family();
} // namespace Brenic
