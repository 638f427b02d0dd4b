#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmActivity);
ZUV_FORWARD(QORIBmActivityProxy);

/// The core side of QORIBmLocalActivityRun, which documents the operations that the two share.
ZUV_DECLARE_INTERFACE(QORIBmeCoreLocalActivityRun);
class QORIBmeCoreLocalActivityRun : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetLocalActivity(QORIBmActivityProxy_var& localActivity) = 0;
    virtual HRESULT SetLocalActivity(const QORIBmActivityProxy_var& localActivity) = 0;
    /// The target itself; S_FALSE when there is none. E_INVALIDARG unless the handle comes in empty.
    virtual HRESULT GetRunReference(QORIBmActivity_var& activity) = 0;
    /// Sets the target from its front object; E_FAIL when it lies in another document.
    virtual HRESULT SetRunReference(const ZUVBaseUnknown_var& activity) = 0;
};
