#pragma once

#include "host/base/ZUVExport.h"

/// Marks what the engine exports; all else is hidden.
#if defined(QORBm2_EXPORTS)
#define QORBM2_EXPORT ZUV_DLL_EXPORT
#else
#define QORBM2_EXPORT ZUV_DLL_IMPORT
#endif
