#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"

/// Implemented by other components on a front object, to add a check of their own after the engine's.
ZUV_DECLARE_INTERFACE(QORIBmEntityExternalErrors);
class QORIBmEntityExternalErrors : public virtual ZUVBaseUnknown {
public:
    /// S_OK when a check that the mask selects finds a problem, S_FALSE when none does. Either pointer may be null.
    virtual HRESULT CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) = 0;
    /// How long an answer of CheckErrors stays valid.
    virtual ErrorCacheScope GetErrorCacheScope() = 0;
};
