#pragma once

// Between the engine's data types and IO directions and those of logic control.

#include "QORBm2Export.h"
#include "host/base/ZUVUnicodeString.h"
#include "interfaces/data/QORBmDataTypes.h"
#include "interfaces/lcm/QORICsmBase.h"

/// The data type of a logic-control type name such as "float64"; `Unknown` for any other text.
QORBM2_EXPORT QORBmDataType LcmToBmType(const ZUVUnicodeString& typeName);
/// `Unknown` for any code but those of integer, boolean, double and string.
QORBM2_EXPORT QORBmDataType LcmToBmType(QORICsmBase::BaseType type);
/// `Unknown` for the types that logic control lacks: position, number and unknown.
QORBM2_EXPORT QORICsmBase::BaseType BmToLcmType(QORBmDataType type);

/// `DirUnknown` for any code but those of in, out and in-out.
QORBM2_EXPORT QORBmIODirection LcmToBmDirection(QORICsmBase::Direction direction);
/// `Unknown` for any code but those of in, out and in-out.
QORBM2_EXPORT QORICsmBase::Direction BmToLcmDirection(QORBmIODirection direction);
