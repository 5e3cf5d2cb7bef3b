#pragma once

// The header that forms made with the designer collection name for
// DVNetDeviceRegistration.
#include <dvnetClient/dvnetdeviceregistration.h>
