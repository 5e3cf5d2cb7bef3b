#pragma once

#include <QtCore/qglobal.h>

#if defined(TARVO_LIBRARY)
#  define TARVO_EXPORT Q_DECL_EXPORT
#else
#  define TARVO_EXPORT Q_DECL_IMPORT
#endif
