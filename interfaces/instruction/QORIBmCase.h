#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmSequence);

/// One branch of a test.
ZUV_DECLARE_INTERFACE(QORIBmCase);
class QORIBmCase : public virtual ZUVBaseUnknown {
public:
    /// S_OK for an empty text too; empty with S_FALSE for the default case.
    virtual HRESULT GetCondition(ZUVUnicodeString& text) = 0;
    /// S_FALSE, without effect, on the default case.
    virtual HRESULT SetCaseCondition(const ZUVUnicodeString& text) = 0;
    /// The case's body.
    virtual HRESULT GetSequence(QORIBmSequence_var& sequence) = 0;
    /// Whether the case takes the values that no other covers.
    virtual bool IsDefaultCase() = 0;
};
