/*
 * Exports marked symbols where ZEPHLINK_LIBRARY is defined, and imports them everywhere else.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(ZEPHLINK_LIBRARY)
#  define ZEPHLINK_EXPORT Q_DECL_EXPORT
#else
#  define ZEPHLINK_EXPORT Q_DECL_IMPORT
#endif
