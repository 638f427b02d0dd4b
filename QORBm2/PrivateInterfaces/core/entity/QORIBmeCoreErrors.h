#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"

/// The validation of one core object.
ZUV_DECLARE_INTERFACE(QORIBmeCoreErrors, "{2E455894-6F7C-4200-AA67-9A7CF4947549}");
class QORIBmeCoreErrors : public virtual ZUVBaseUnknown {
public:
    /// Runs the object's own checks of the severities in the mask. S_OK tells of the first problem, through the
    /// pointers that are not null; S_FALSE means that there is none.
    virtual HRESULT CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) = 0;
    virtual ErrorCacheScope GetErrorCacheScope() { return ErrorCacheScope::Workspace; }
    /// True for a leaf, below which no error is looked for.
    virtual bool IsChildCheckSkipped() { return true; }
};
