#pragma once

#include <QtCore/qglobal.h>

#if defined(FENNIC_LIBRARY)
#  define FENNIC_EXPORT Q_DECL_EXPORT
#else
#  define FENNIC_EXPORT Q_DECL_IMPORT
#endif
