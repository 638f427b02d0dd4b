#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmActivity);

/// Runs a procedure or a local activity.
ZUV_DECLARE_INTERFACE(QORIBmActivityRun);
class QORIBmActivityRun : public virtual ZUVBaseUnknown {
public:
    /// E_PENDING when there is none.
    virtual HRESULT GetActivity(QORIBmActivity_var& activity) = 0;
    /// E_INVALIDARG for an empty handle or an activity that cannot be reached from here.
    virtual HRESULT SetActivity(const QORIBmActivity_var& activity) = 0;
};
