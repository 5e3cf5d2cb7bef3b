#pragma once

#include <Fennic/fennic_global.h>

#include <Tarvo/tarvofamily.h>

struct VelkorParameterForm;

// The Fennic family as the Tarvo device classes and pages read it: its
// types, hardware code and name, product keys, update target, preset,
// pictures under ":/Fennic/" and its classes' translation contexts. Each
// edition has its own record, as each translates the shared classes' texts
// in its own class's context and names its features its own way.
namespace Fennic {

enum class Edition { V50, V58, CoraxT7 };

FENNIC_EXPORT const TarvoFamily &family(Edition edition);

// The rows of an edition's "Parameter setup" page: the Tarvo page's parts
// (its quick trims written when released) with each bank's throttle mix
// and throttle value. The 5.x line and the newer line's demo edition share
// one form; CoraxT7's shows banks 2 and 3 without setup or attitude
// control.
FENNIC_EXPORT const VelkorParameterForm &parameterForm(Edition edition);

} // namespace Fennic
