#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(QORIBmMutableWorkspace, "{810A1FB8-CEBA-4E67-BBF1-31AC4F442EE2}");
/// A hidden behaviour workspace, which has no behaviour yet.
class QORIBmMutableWorkspace : public virtual ZUVBaseUnknown {
public:
    /// Takes the representation's init class and creates the behaviour; the workspace then answers
    /// `QORIBmBehaviorWorkspace` instead. S_FALSE, and nothing changes, when it has that init class already.
    virtual HRESULT ConvertToBehaviorWorkspace() = 0;
};
