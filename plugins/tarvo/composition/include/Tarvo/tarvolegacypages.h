#pragma once

class TarvoFblApp;
class VelkorPageHost;

// The page list of the older firmware, behind its plain overview: the
// setup, parameter, governor and expert menu pages, each under its own
// title. The pages hear nothing through the host: each takes what it
// shows from its device itself. The Tarvo family's lines give it to the
// device (TarvoRecognition::Family::legacyPages), which adds the firmware
// update page after it.
namespace TarvoLegacyPages {

// Queues the overview and the four menu pages of device on host.
void add(TarvoFblApp *device, VelkorPageHost &host);

} // namespace TarvoLegacyPages
