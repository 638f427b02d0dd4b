#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmBehavior);

ZUV_DECLARE_INTERFACE(QORIBmBehaviorWorkspace);
/// A visible behaviour workspace.
class QORIBmBehaviorWorkspace : public virtual ZUVBaseUnknown {
public:
    /// E_FAIL when the workspace has no behaviour, E_ACCESSDENIED when it is inactive.
    virtual HRESULT GetBehavior(QORIBmBehavior_var& behavior) = 0;
};
