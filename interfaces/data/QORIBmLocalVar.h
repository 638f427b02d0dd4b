#pragma once

#include "interfaces/data/QORIBmDataEntity.h"

ZUV_DECLARE_INTERFACE(QORIBmLocalVar);

/// A variable of a behaviour or a procedure.
class QORIBmLocalVar : public ZUVExtends<QORIBmDataEntity> {
public:
    /// The default-value expression. S_FALSE when none is set; an empty text that was set answers S_OK.
    virtual HRESULT GetDefaultValue(ZUVUnicodeString& text) = 0;
    /// E_ACCESSDENIED while the variable's type is delegated.
    virtual HRESULT SetDefaultValue(const ZUVUnicodeString& text) = 0;
    /// Leaves the variable without default value.
    virtual HRESULT UnsetDefaultValue() = 0;
};
