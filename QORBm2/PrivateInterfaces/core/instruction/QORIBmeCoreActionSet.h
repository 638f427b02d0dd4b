#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// The external actions of one entity, built on first use from what its front object declares.
ZUV_DECLARE_INTERFACE(QORIBmeCoreActionSet);
class QORIBmeCoreActionSet : public virtual ZUVBaseUnknown {
public:
    /// The number of actions; 0 when the declarations cannot be read.
    virtual int GetSize() = 0;
    /// The action at a 1-based index, borrowed; null outside the range.
    virtual ZUVBaseUnknown* GetAction(int index) = 0;
    /// Drops the actions now, and again on undo and redo.
    virtual void Invalidate() = 0;
    /// Drops the actions.
    virtual void ClearCache() = 0;
    /// Builds the actions from the declarations.
    virtual HRESULT Compute() = 0;
    /// Builds the actions unless they are built; S_FALSE when they were.
    virtual HRESULT ComputeOnce() = 0;
};
