#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmSequence);

/// If-then-else.
ZUV_DECLARE_INTERFACE(QORIBmCondition);
class QORIBmCondition : public virtual ZUVBaseUnknown {
public:
    /// S_FALSE when it is empty.
    virtual HRESULT GetCondition(ZUVUnicodeString& text) = 0;
    /// Stores any text; the error check judges it.
    virtual HRESULT SetCondition(const ZUVUnicodeString& text) = 0;
    /// The branch that runs when the condition holds.
    virtual HRESULT GetThenSequence(QORIBmSequence_var& sequence) = 0;
    /// The branch that runs otherwise.
    virtual HRESULT GetElseSequence(QORIBmSequence_var& sequence) = 0;
};
