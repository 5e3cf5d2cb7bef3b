#pragma once

#include <QtCore/qglobal.h>

#if defined(AMPWATCH_LIBRARY)
#  define AMPWATCH_EXPORT Q_DECL_EXPORT
#else
#  define AMPWATCH_EXPORT Q_DECL_IMPORT
#endif
