#pragma once

#include <QtCore/qglobal.h>

#if defined(TQWIDGETS_LIBRARY)
#  define TQWIDGETS_EXPORT Q_DECL_EXPORT
#else
#  define TQWIDGETS_EXPORT Q_DECL_IMPORT
#endif
