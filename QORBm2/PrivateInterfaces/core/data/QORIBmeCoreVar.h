#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(QORIBmeCoreVar);

/// The core side of QORIBmLocalVar.
class QORIBmeCoreVar : public virtual ZUVBaseUnknown {
public:
    /// S_FALSE when none is set; an empty text that was set answers S_OK.
    virtual HRESULT GetDefaultValue(ZUVUnicodeString& text) = 0;
    /// E_ACCESSDENIED while the variable's type is delegated.
    virtual HRESULT SetDefaultValue(const ZUVUnicodeString& text) = 0;
    virtual HRESULT UnsetDefaultValue() = 0;
};
