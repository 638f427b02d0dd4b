#pragma once

#include <utility>

#include "host/component/ZUVBaseUnknown.h"

/// What an array definition is checked against.
class QORBmeArdExpressionSemanticParameters {
public:
    explicit QORBmeArdExpressionSemanticParameters(ZUVBaseUnknown_var dataEntity)
        : _dataEntity(std::move(dataEntity)) {}

    /// The core data entity that owns the definition.
    const ZUVBaseUnknown_var& GetDataEntity() const { return _dataEntity; }

private:
    ZUVBaseUnknown_var _dataEntity;
};
