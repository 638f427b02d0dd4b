#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmDataEntity);

/// Gives a variable a value, or inverts it, after a delay and for a duration.
ZUV_DECLARE_INTERFACE(QORIBmPulse);
class QORIBmPulse : public virtual ZUVBaseUnknown {
public:
    /// The variable as it is written in expressions; S_FALSE when it is empty.
    virtual HRESULT GetVariableText(ZUVUnicodeString& text) = 0;
    /// Without arrays in scope the text must be one name, else E_INVALIDARG.
    virtual HRESULT SetVariable(const ZUVUnicodeString& text) = 0;
    /// Stores any text and leaves the invert flag alone.
    virtual HRESULT SetValue(const ZUVUnicodeString& text) = 0;
    /// S_OK for an empty value too; E_ACCESSDENIED for an inverted pulse.
    virtual HRESULT GetValue(ZUVUnicodeString& text) = 0;
    /// The same as SetValue.
    virtual HRESULT SetValue2(const ZUVUnicodeString& text) = 0;
    /// The same as GetValue.
    virtual HRESULT GetValue2(ZUVUnicodeString& text) = 0;
    /// Makes the pulse invert its variable.
    virtual HRESULT SetInvert() = 0;
    /// Makes the pulse assign its value.
    virtual HRESULT ResetInvert() = 0;
    /// Whether the pulse inverts its variable.
    virtual bool IsInverted() = 0;
    /// E_INVALIDARG unless finite and not negative.
    virtual HRESULT SetDelay(double seconds) = 0;
    /// Sets the delay as an expression; an empty text resets it.
    virtual HRESULT SetDelayText(const ZUVUnicodeString& text) = 0;
    /// Sets the delay to 0.
    virtual HRESULT ResetDelay() = 0;
    /// 0 with E_ACCESSDENIED when the delay is no numeric literal.
    virtual HRESULT GetDelay(double& seconds) = 0;
    /// The expression, or the number as text; "0" when none was set.
    virtual HRESULT GetDelayText(ZUVUnicodeString& text) = 0;
    /// E_INVALIDARG unless finite and not negative; the error check refuses 0.
    virtual HRESULT SetDuration(double seconds) = 0;
    /// Sets the duration as an expression; an empty text resets it.
    virtual HRESULT SetDurationText(const ZUVUnicodeString& text) = 0;
    /// Makes the pulse endless; S_FALSE when it was already.
    virtual HRESULT ResetDuration() = 0;
    /// Whether the pulse has no duration.
    virtual bool IsDurationInfinite() = 0;
    /// -1 with S_FALSE when endless, and with E_ACCESSDENIED when the duration is no numeric literal.
    virtual HRESULT GetDuration(double& seconds) = 0;
    /// The expression, or the number as text; S_FALSE when endless.
    virtual HRESULT GetDurationText(ZUVUnicodeString& text) = 0;
    /// Such as "Out1 := true (Delay= 0 s, Duration= 2.5 s)".
    virtual HRESULT GetDisplayText(ZUVUnicodeString& text) = 0;
    /// Makes the entity's name the variable text.
    virtual HRESULT SetVariableEntity(const QORIBmDataEntity_var& entity) = 0;
    /// What the variable text names; S_FALSE when nothing. E_INVALIDARG unless the handle comes in empty.
    virtual HRESULT GetVariableEntity(QORIBmDataEntity_var& entity) = 0;
};
