#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmeCoreExpression);

/// The core side of QORIBmWait, which documents the operations that the two share.
ZUV_DECLARE_INTERFACE(QORIBmeCoreWait);
class QORIBmeCoreWait : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetCondition(ZUVUnicodeString& text) = 0;
    virtual HRESULT SetCondition(const ZUVUnicodeString& text) = 0;
    virtual HRESULT GetTimeOutText(ZUVUnicodeString& text) = 0;
    virtual HRESULT GetTimeOut(double& seconds) = 0;
    virtual HRESULT SetTimeOutText(const ZUVUnicodeString& text) = 0;
    virtual HRESULT SetTimeOut(double seconds) = 0;
    virtual HRESULT ResetTimeOut() = 0;
    /// The condition's expression, made on first request.
    virtual HRESULT GetConditionExpression(QORIBmeCoreExpression_var& expression) = 0;
    /// The time-out's expression, made on first request.
    virtual HRESULT GetTimeOutExpression(QORIBmeCoreExpression_var& expression) = 0;
};
