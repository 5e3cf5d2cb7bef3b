#pragma once

#include <QtCore/qglobal.h>

#if defined(ZR5410TQ_LIBRARY)
#  define ZR5410TQ_EXPORT Q_DECL_EXPORT
#else
#  define ZR5410TQ_EXPORT Q_DECL_IMPORT
#endif
