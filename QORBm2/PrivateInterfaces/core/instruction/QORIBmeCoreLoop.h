#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/instruction/QORBmInstructionTypes.h"

ZUV_FORWARD(QORIBmeCoreExpression);

/// The core side of QORIBmLoop, which documents the operations that the two share.
ZUV_DECLARE_INTERFACE(QORIBmeCoreLoop);
class QORIBmeCoreLoop : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetCondition(ZUVUnicodeString& text) = 0;
    virtual HRESULT SetCondition(const ZUVUnicodeString& text) = 0;
    virtual HRESULT GetLoopType(QORBmLoopType& type) = 0;
    virtual HRESULT SetLoopType(QORBmLoopType type) = 0;
    /// The condition's expression, made on first request.
    virtual HRESULT GetExpression(QORIBmeCoreExpression_var& expression) = 0;
};
