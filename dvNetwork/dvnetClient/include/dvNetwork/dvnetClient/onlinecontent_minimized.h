#pragma once

// The header that forms made with the designer collection name for
// DVNetOnlineContentMinimized (as "../dvNetwork/dvnetClient/
// onlinecontent_minimized.h", reached from include/forms).
#include <dvnetClient/dvnetonlinecontentminimized.h>
