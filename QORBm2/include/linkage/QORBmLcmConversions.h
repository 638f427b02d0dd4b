#pragma once

// Between the engine's data types and those of logic control.

#include "QORBm2Export.h"
#include "host/base/ZUVUnicodeString.h"
#include "interfaces/data/QORBmDataTypes.h"

/// The data type of a logic-control type name such as "float64"; `Unknown` for any other text.
QORBM2_EXPORT QORBmDataType LcmToBmType(const ZUVUnicodeString& typeName);
