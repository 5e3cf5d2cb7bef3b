#pragma once

#include <Fennic/fennic_global.h>

#include <Tarvo/tarvofamily.h>

// The Fennic family as the Tarvo device classes and pages read it: its
// types, hardware code and name, product keys, update target, preset,
// pictures under ":/Fennic/" and its classes' translation contexts. Each
// edition has its own record, as each translates the shared classes' texts
// in its own class's context and names its features its own way.
namespace Fennic {

enum class Edition { V50, V58, CoraxT7 };

FENNIC_EXPORT const TarvoFamily &family(Edition edition);

} // namespace Fennic
