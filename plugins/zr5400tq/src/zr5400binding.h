#pragma once

#include "zr5400build.h"

#include <Velkor/velkorparameterbinding.h>

class ZR5400App;

// What a page's parameter binding needs of this build's device:
// - write: ZR5400App::setValue (the controller has no burst writes);
// - value and definition: what the device's parameter image holds, so no
//   write leaves for a parameter the controller has not described or with
//   a value outside its range;
// - reread: a forced read of each id the image holds, the definition of
//   one it lacks (whose answer brings the value).
// The device may go before the page: every callback then does nothing.
namespace ZR5400Binding {

VelkorParameterBinding::Device device(ZR5400App *app);

} // namespace ZR5400Binding
