#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// Waits for the job that a parallel run started.
ZUV_DECLARE_INTERFACE(QORIBmParallelWait);
class QORIBmParallelWait : public virtual ZUVBaseUnknown {
public:
    /// Names the awaited job.
    virtual HRESULT SetJobID(const ZUVUnicodeString& jobId) = 0;
    /// Empty when there is none.
    virtual ZUVUnicodeString GetJobID() = 0;
};
