/*
 * Exports marked classes when DVNETCLIENT_LIBRARY is defined, otherwise imports them.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(DVNETCLIENT_LIBRARY)
#  define DVNETCLIENT_EXPORT Q_DECL_EXPORT
#else
#  define DVNETCLIENT_EXPORT Q_DECL_IMPORT
#endif
