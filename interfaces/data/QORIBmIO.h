#pragma once

#include "interfaces/data/QORIBmDataEntity.h"

ZUV_DECLARE_INTERFACE(QORIBmIO);

/// A data entity through which data enters or leaves a procedure, an activity or a behaviour.
class QORIBmIO : public ZUVExtends<QORIBmDataEntity> {
public:
    using Direction = QORBmIODirection;

    /// The default-value expression. S_FALSE when none is set; an empty text that was set answers S_OK.
    virtual HRESULT GetDefaultValue(ZUVUnicodeString& text) = 0;
    /// Sets the default-value expression.
    virtual HRESULT SetDefaultValue(const ZUVUnicodeString& text) = 0;
    /// Leaves the IO without default value.
    virtual HRESULT UnsetDefaultValue() = 0;
    /// S_FALSE, `direction` untouched, when the stored value is no direction.
    virtual HRESULT GetDirection(Direction& direction) = 0;
    /// E_FAIL for a value outside the enumeration.
    virtual HRESULT SetDirection(Direction direction) = 0;
};
