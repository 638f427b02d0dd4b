#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmProcedure);

/// Starts a procedure as a job of its own and goes on.
ZUV_DECLARE_INTERFACE(QORIBmParallelRun);
class QORIBmParallelRun : public virtual ZUVBaseUnknown {
public:
    /// E_PENDING when there is none.
    virtual HRESULT GetProcedure(QORIBmProcedure_var& procedure) = 0;
    /// E_INVALIDARG for an empty handle or a procedure that cannot be reached from here.
    virtual HRESULT SetProcedure(const QORIBmProcedure_var& procedure) = 0;
    /// Names the job, for a parallel wait.
    virtual HRESULT SetJobID(const ZUVUnicodeString& jobId) = 0;
    /// Empty when there is none.
    virtual ZUVUnicodeString GetJobID() = 0;
    /// A sustained job needs a job identifier.
    virtual HRESULT SetSustain(bool sustain) = 0;
    /// False until it is set.
    virtual bool GetSustain() = 0;
};
