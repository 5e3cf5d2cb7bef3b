#pragma once

#include <QtCore/qglobal.h>

#if defined(BRENIC_LIBRARY)
#  define BRENIC_EXPORT Q_DECL_EXPORT
#else
#  define BRENIC_EXPORT Q_DECL_IMPORT
#endif
