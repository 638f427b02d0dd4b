#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"

ZUV_FORWARD(QORIBmSequence);

/// Runs its branches side by side.
ZUV_DECLARE_INTERFACE(QORIBmParallelism);
class QORIBmParallelism : public virtual ZUVBaseUnknown {
public:
    /// Replaces the list with the branch sequences, in order.
    virtual HRESULT ListBranches(ZUVListValZUVBaseUnknown_var& branches) = 0;
    /// Adds an empty branch at a 0-based position; E_FAIL beyond the count.
    virtual HRESULT AddBranch(QORIBmSequence_var& branch, int position = kAppend) = 0;
};
