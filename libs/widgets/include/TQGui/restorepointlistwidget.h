#pragma once

// The restore-point table under the include path that forms made in the
// widget designer name.
#include <TQWidgets/restorepointlistwidget.h>
