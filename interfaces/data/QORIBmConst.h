#pragma once

#include "interfaces/data/QORIBmDataEntity.h"

ZUV_DECLARE_INTERFACE(QORIBmConst);

/// A data entity with a fixed value.
class QORIBmConst : public ZUVExtends<QORIBmDataEntity> {
public:
    /// The value expression. S_FALSE when it is empty.
    virtual HRESULT GetValue(ZUVUnicodeString& text) = 0;
    /// E_ACCESSDENIED while the constant's type is delegated.
    virtual HRESULT SetValue(const ZUVUnicodeString& text) = 0;
};
