#pragma once

#include "shared/QORBmeAttributes.h"
#include "shared/expression/QORBmeExpressionOwner.h"

/// A time in seconds that an instruction stores either as a number or as an expression text, never as both.
struct QORBmeTimeValue {
    QORBmeAttributes attributes;
    ZUVSpecAttrKeyDescriptor& numberKey;
    ZUVSpecAttrKeyDescriptor& textKey;
    ExpressionSlotBase& expression;

    bool IsSet() const;
    /// Writes `seconds` only with S_OK. S_FALSE when no time is set; E_ACCESSDENIED when its text is no numeric
    /// literal.
    HRESULT GetNumber(double& seconds) const;
    /// The text, or the number as "%g" writes it; empty, with S_FALSE, when no time is set.
    HRESULT GetText(ZUVUnicodeString& text) const;
    /// E_INVALIDARG unless finite and not negative.
    HRESULT SetNumber(double seconds) const;
    /// An empty text resets the time.
    HRESULT SetText(const ZUVUnicodeString& text) const;
    /// S_FALSE when no time was set.
    HRESULT Reset() const;
};
