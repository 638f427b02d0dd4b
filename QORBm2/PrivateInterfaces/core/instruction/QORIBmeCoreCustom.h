#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// The feature behind QORIBmCustom.
ZUV_DECLARE_INTERFACE(QORIBmeCoreCustom);
class QORIBmeCoreCustom : public virtual ZUVBaseUnknown {
public:
    /// S_OK, without effect.
    virtual HRESULT Reserved17() = 0;
    /// S_OK, without effect.
    virtual HRESULT Reserved18() = 0;
};
