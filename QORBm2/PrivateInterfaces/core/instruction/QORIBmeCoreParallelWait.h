#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// The core side of QORIBmParallelWait, which documents the operations that the two share.
ZUV_DECLARE_INTERFACE(QORIBmeCoreParallelWait);
class QORIBmeCoreParallelWait : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT SetJobID(const ZUVUnicodeString& jobId) = 0;
    virtual ZUVUnicodeString GetJobID() = 0;
};
