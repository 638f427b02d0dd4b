#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmDataEntity);
ZUV_FORWARD(QORIBmeCoreExpression);

/// The core side of QORIBmPulse, which documents the operations that the two share. Here SetDelay and SetDuration take
/// the text, not the number.
ZUV_DECLARE_INTERFACE(QORIBmeCorePulse);
class QORIBmeCorePulse : public virtual ZUVBaseUnknown {
public:
    /// The variable's bare identifier, without indexes; left alone when the text is no variable.
    virtual HRESULT GetVariableName(ZUVUnicodeString& name) = 0;
    virtual HRESULT SetVariableEntity(const QORIBmDataEntity_var& entity) = 0;
    virtual HRESULT GetVariableEntity(QORIBmDataEntity_var& entity) = 0;
    virtual HRESULT SetVariable(const ZUVUnicodeString& text) = 0;
    virtual HRESULT GetVariableText(ZUVUnicodeString& text) = 0;
    virtual HRESULT SetValue(const ZUVUnicodeString& text) = 0;
    virtual HRESULT GetValue(ZUVUnicodeString& text) = 0;
    virtual HRESULT SetInvert() = 0;
    virtual HRESULT ResetInvert() = 0;
    virtual bool IsInverted() = 0;
    /// E_INVALIDARG unless finite and not negative.
    virtual HRESULT SetDelayValue(double seconds) = 0;
    /// Sets the delay as an expression; an empty text resets it.
    virtual HRESULT SetDelay(const ZUVUnicodeString& text) = 0;
    virtual HRESULT ResetDelay() = 0;
    virtual HRESULT GetDelay(double& seconds) = 0;
    virtual HRESULT GetDelayText(ZUVUnicodeString& text) = 0;
    /// E_INVALIDARG unless finite and not negative; the error check refuses 0.
    virtual HRESULT SetDurationValue(double seconds) = 0;
    /// Sets the duration as an expression; an empty text resets it.
    virtual HRESULT SetDuration(const ZUVUnicodeString& text) = 0;
    virtual HRESULT ResetDuration() = 0;
    virtual bool IsDurationInfinite() = 0;
    virtual HRESULT GetDuration(double& seconds) = 0;
    virtual HRESULT GetDurationText(ZUVUnicodeString& text) = 0;
    virtual HRESULT GetDisplayText(ZUVUnicodeString& text) = 0;
    /// The expression over variable and value, made on first request.
    virtual HRESULT GetPulseExpression(QORIBmeCoreExpression_var& expression) = 0;
    /// The delay's expression, made on first request.
    virtual HRESULT GetDelayExpressionObject(QORIBmeCoreExpression_var& expression) = 0;
    /// The duration's expression, made on first request.
    virtual HRESULT GetDurationExpressionObject(QORIBmeCoreExpression_var& expression) = 0;
};
