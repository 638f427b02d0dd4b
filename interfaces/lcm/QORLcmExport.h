#pragma once

#include "host/base/ZUVExport.h"

/// Marks what the logic-control PLM interfaces library exports.
#if defined(QORLcmPLMInterfaces_EXPORTS)
#define QORLCM_EXPORT ZUV_DLL_EXPORT
#else
#define QORLCM_EXPORT ZUV_DLL_IMPORT
#endif
