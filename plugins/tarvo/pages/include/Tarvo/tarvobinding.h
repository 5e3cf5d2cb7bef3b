#pragma once

#include <Tarvo/tarvo_global.h>

#include <Velkor/velkorparameterbinding.h>

class QWidget;
class TarvoFblApp;
class TarvoFblv50App;

// What a parameter binding needs of a Tarvo device of firmware 5.x, for
// every page built on the Tarvo classes (those of the families derived
// from them too):
// - write: TarvoFblv50App::writeValue, a burst write while a value button
//   is held, else the device's ordinary write;
// - value and definition: what the device's parameter image holds;
// - reread: a forced read of each id in turn; an id the image lacks is
//   asked for with its definition (which brings its value), since the
//   device keeps no value of a parameter it has not described;
// - writePreset: the preset of a device-menu point
//   (TarvoFblv50App::setPresetForMenuPoint);
// - readPreset: the question which preset a point holds
//   (TarvoFblv50App::getPresetForMenuPoint).
// The device may go before the page: every callback then does nothing.
namespace TarvoBinding {

TARVO_EXPORT VelkorParameterBinding::Device device(TarvoFblv50App *app);
// The same for a device of the base protocol: plain writes, no burst, no
// menu presets; reread as above.
TARVO_EXPORT VelkorParameterBinding::Device device(TarvoFblApp *app);

// The page tells the user of every change of its binding that is not taken
// (VelkorParameterBinding's refusals), in box: the device's value reports,
// its refusals and the loss of its writes (a failed write, the device no
// longer connected) reach the binding.
TARVO_EXPORT void tellRefusals(VelkorParameterBinding *binding, TarvoFblApp *app, QWidget *page,
                               VelkorParameterBinding::RefusalBox box);

} // namespace TarvoBinding
