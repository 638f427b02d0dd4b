#pragma once

#include "host/base/ZUVExport.h"

/// Marks what the host's manufacturing library exports.
#if defined(ZUVManufacturing_EXPORTS)
#define ZUV_MANUFACTURING_EXPORT ZUV_DLL_EXPORT
#else
#define ZUV_MANUFACTURING_EXPORT ZUV_DLL_IMPORT
#endif
