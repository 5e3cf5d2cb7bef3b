/*
 * Exports the plugin's classes where ZR5400TQ_LIBRARY is defined; other code imports them.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(ZR5400TQ_LIBRARY)
#  define ZR5400TQ_EXPORT Q_DECL_EXPORT
#else
#  define ZR5400TQ_EXPORT Q_DECL_IMPORT
#endif
