#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmProcedure);

/// The core side of QORIBmParallelRun, which documents the operations that the two share.
ZUV_DECLARE_INTERFACE(QORIBmeCoreParallelRun);
class QORIBmeCoreParallelRun : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetProcedure(QORIBmProcedure_var& procedure) = 0;
    virtual HRESULT SetProcedure(const QORIBmProcedure_var& procedure) = 0;
    virtual HRESULT SetJobID(const ZUVUnicodeString& jobId) = 0;
    virtual ZUVUnicodeString GetJobID() = 0;
    virtual HRESULT SetSustain(bool sustain) = 0;
    virtual bool GetSustain() = 0;
};
