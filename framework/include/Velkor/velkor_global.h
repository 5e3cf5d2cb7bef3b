#pragma once

#include <QtCore/qglobal.h>

#if defined(VELKOR_LIBRARY)
#  define VELKOR_EXPORT Q_DECL_EXPORT
#else
#  define VELKOR_EXPORT Q_DECL_IMPORT
#endif
