#pragma once

#include "host/base/ZUVExport.h"

/// Marks what the public interfaces library exports.
#if defined(QORBm2Interfaces_EXPORTS)
#define QORBM2_INTERFACES_EXPORT ZUV_DLL_EXPORT
#else
#define QORBM2_INTERFACES_EXPORT ZUV_DLL_IMPORT
#endif
