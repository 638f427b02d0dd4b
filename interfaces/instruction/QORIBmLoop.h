#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/instruction/QORBmInstructionTypes.h"

/// Repeats its body, reached through QORIBmSequence, while a condition holds.
ZUV_DECLARE_INTERFACE(QORIBmLoop);
class QORIBmLoop : public virtual ZUVBaseUnknown {
public:
    /// S_FALSE when it is empty.
    virtual HRESULT GetCondition(ZUVUnicodeString& text) = 0;
    /// Stores any text; the error check judges it.
    virtual HRESULT SetCondition(const ZUVUnicodeString& text) = 0;
    /// DoWhile until it is set.
    virtual HRESULT GetLoopType(QORBmLoopType& type) = 0;
    /// E_INVALIDARG for a value outside the enumeration.
    virtual HRESULT SetLoopType(QORBmLoopType type) = 0;
};
