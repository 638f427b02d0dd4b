#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmActivity);

/// The core side of QORIBmActivityRun, which documents the operations that the two share.
ZUV_DECLARE_INTERFACE(QORIBmeCoreActivityRun);
class QORIBmeCoreActivityRun : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetActivity(QORIBmActivity_var& activity) = 0;
    virtual HRESULT SetActivity(const QORIBmActivity_var& activity) = 0;
};
