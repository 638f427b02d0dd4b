#pragma once

#include "interfaces/data/QORIBmDataEntity.h"

ZUV_DECLARE_INTERFACE(QORIBmGroupIO);

/// A named selection of a behaviour's IOs that is used as one Integer.
class QORIBmGroupIO : public ZUVExtends<QORIBmDataEntity> {
public:
    using Direction = QORBmGroupIODirection;

    /// S_FALSE, `direction` untouched, when the stored value is no direction.
    virtual HRESULT GetDirection(Direction& direction) = 0;
    /// E_FAIL for a value outside the enumeration.
    virtual HRESULT SetDirection(Direction direction) = 0;
    /// Sets the members in the group-definition language, such as "(A,B)".
    virtual HRESULT SetGroupDefinition(const ZUVUnicodeString& text) = 0;
    /// S_FALSE when there is no definition.
    virtual HRESULT GetGroupDefinition(ZUVUnicodeString& text) = 0;
    /// Leaves the group without definition.
    virtual HRESULT UnsetGroupDefinition() = 0;
};
