#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmProcedure);

/// An external action that starts a procedure as a job.
ZUV_DECLARE_INTERFACE(QORIBmeCoreParallelRunAction);
class QORIBmeCoreParallelRunAction : public virtual ZUVBaseUnknown {
public:
    /// Empty with S_FALSE when there is none, or it was removed.
    virtual HRESULT GetProcedure(QORIBmProcedure_var& procedure) = 0;
    /// The job identifier.
    virtual HRESULT GetLabel(ZUVUnicodeString& label) = 0;
    /// Whether the job is sustained.
    virtual bool IsSustained() = 0;
};
