#pragma once

// Between the data types of data entities and the type masks of expressions.

#include "interfaces/data/QORIBmDataEntity.h"
#include "language/QORBmeExpressionType.h"

/// The data type of a mask that is exactly one scalar type; `Unknown` for any other mask.
QORBM2_EXPORT QORIBmDataEntity::DataType GetDataTypeFromExpressionType(unsigned type);
/// The scalar mask of a data type; 0 for `Unknown`.
QORBM2_EXPORT unsigned GetExpressionTypeFromDataType(QORIBmDataEntity::DataType dataType);
/// The display text of a data type; empty for a code that is none.
QORBM2_EXPORT ZUVUnicodeString ConvertDataTypeToString(QORIBmDataEntity::DataType dataType);

/// The type of a data entity's value: an array mask and its shape, or a scalar mask and null.
QORBM2_EXPORT HRESULT GetExpressionTypesFromDataEntity(const QORIBmDataEntity_var& entity, unsigned& type,
                                                       QORBmeExpressionTypeExtra*& extra);
