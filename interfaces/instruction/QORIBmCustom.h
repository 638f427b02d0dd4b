#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// An instruction whose meaning is its client's; the engine knows only its description.
ZUV_DECLARE_INTERFACE(QORIBmCustom);
class QORIBmCustom : public virtual ZUVBaseUnknown {
public:
    /// The same as QORIBmInstruction::SetDisplayName.
    virtual HRESULT SetDisplayName(const ZUVUnicodeString& name) = 0;
    /// The same as QORIBmInstruction::GetDescription.
    virtual HRESULT GetDescription(ZUVUnicodeString& description) = 0;
};
