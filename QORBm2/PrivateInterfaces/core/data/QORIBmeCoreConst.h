#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(QORIBmeCoreConst);

/// The core side of QORIBmConst.
class QORIBmeCoreConst : public virtual ZUVBaseUnknown {
public:
    /// S_FALSE when the text is empty.
    virtual HRESULT GetValue(ZUVUnicodeString& text) = 0;
    /// E_ACCESSDENIED while the constant's type is delegated.
    virtual HRESULT SetValue(const ZUVUnicodeString& text) = 0;
};
