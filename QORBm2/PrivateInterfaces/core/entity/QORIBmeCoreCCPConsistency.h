#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// Repair after copy, cut and paste.
ZUV_DECLARE_INTERFACE(QORIBmeCoreCCPConsistency, "{3EB3FB2A-2037-46A1-AB5C-1911D5B32377}");
class QORIBmeCoreCCPConsistency : public virtual ZUVBaseUnknown {
public:
    /// Unsets the object's references that now point into another document.
    virtual HRESULT RestoreCCPConsistency() = 0;
};
