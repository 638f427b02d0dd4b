#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmActivityProxy);

/// Runs a local activity that the host designates by its proxy.
ZUV_DECLARE_INTERFACE(QORIBmLocalActivityRun);
class QORIBmLocalActivityRun : public virtual ZUVBaseUnknown {
public:
    /// E_PENDING when there is no target, or the target has no proxy.
    virtual HRESULT GetLocalActivity(QORIBmActivityProxy_var& localActivity) = 0;
    /// E_INVALIDARG for an empty handle.
    virtual HRESULT SetLocalActivity(const QORIBmActivityProxy_var& localActivity) = 0;
};
