#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// Holds its sequence until a condition is true, or until an optional time-out.
ZUV_DECLARE_INTERFACE(QORIBmWait);
class QORIBmWait : public virtual ZUVBaseUnknown {
public:
    /// S_FALSE when it is empty.
    virtual HRESULT GetCondition(ZUVUnicodeString& text) = 0;
    /// Stores any text; the error check judges it.
    virtual HRESULT SetCondition(const ZUVUnicodeString& text) = 0;
    /// -1 with S_FALSE when there is none, and with E_ACCESSDENIED when it is no numeric literal.
    virtual HRESULT GetTimeOut(double& seconds) = 0;
    /// The expression, or the number as text; S_FALSE when there is none.
    virtual HRESULT GetTimeOutText(ZUVUnicodeString& text) = 0;
    /// E_INVALIDARG unless finite and not negative.
    virtual HRESULT SetTimeOut(double seconds) = 0;
    /// Sets the time-out as an expression; an empty text resets it.
    virtual HRESULT SetTimeOutText(const ZUVUnicodeString& text) = 0;
    /// S_FALSE when there was none.
    virtual HRESULT ResetTimeOut() = 0;
};
