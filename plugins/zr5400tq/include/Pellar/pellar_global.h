/*
 * Marks Pellar classes exported while PELLAR_LIBRARY is defined, imported otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(PELLAR_LIBRARY)
#  define PELLAR_EXPORT Q_DECL_EXPORT
#else
#  define PELLAR_EXPORT Q_DECL_IMPORT
#endif
