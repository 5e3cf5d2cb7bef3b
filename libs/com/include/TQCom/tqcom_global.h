/*
 * Marks declarations as exported where TQCOM_LIBRARY is defined, as imported otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(TQCOM_LIBRARY)
#  define TQCOM_EXPORT Q_DECL_EXPORT
#else
#  define TQCOM_EXPORT Q_DECL_IMPORT
#endif
