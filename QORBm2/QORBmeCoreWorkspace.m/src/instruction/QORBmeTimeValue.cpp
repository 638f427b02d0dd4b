#include "shared/instruction/QORBmeTimeValue.h"

#include <cmath>

#include "diagnostics/QORBmFailure.h"
#include "interfaces/support/QORBmStringCompatibility.h"

bool QORBmeTimeValue::IsSet() const { return attributes.Has(numberKey) || attributes.Has(textKey); }

HRESULT QORBmeTimeValue::GetNumber(double& seconds) const {
    if (attributes.Has(numberKey)) {
        seconds = attributes.Real(numberKey);
        return S_OK;
    }
    if (!attributes.Has(textKey)) return S_FALSE;

    const QORBmeHeldNode<> root = expression.ParsingResult();
    double literal = 0;
    if (!root || !root->IsADoubleValue(literal)) return E_ACCESSDENIED;
    seconds = literal;
    return S_OK;
}

HRESULT QORBmeTimeValue::GetText(ZUVUnicodeString& text) const {
    if (attributes.Has(numberKey)) {
        return QORBmStringCompatibility::ConvertDoubleToStringWithDotDecimalSymbolAndFormat(attributes.Real(numberKey),
                                                                                            text, "%g");
    }
    text = attributes.Text(textKey);
    return OkIf(attributes.Has(textKey));
}

HRESULT QORBmeTimeValue::SetNumber(double seconds) const {
    if (!std::isfinite(seconds) || seconds < 0) return E_INVALIDARG;
    QOR_TRY(attributes.Unset(textKey));
    QOR_TRY(attributes.SetReal(numberKey, seconds));
    return expression.InvalidateWithUndo();
}

HRESULT QORBmeTimeValue::SetText(const ZUVUnicodeString& text) const {
    if (text.empty()) {
        RETURN_IF_FAILED(Reset());
        return S_OK;
    }
    QOR_TRY(attributes.Unset(numberKey));
    QOR_TRY(attributes.SetText(textKey, text));
    return expression.InvalidateWithUndo();
}

HRESULT QORBmeTimeValue::Reset() const {
    if (!IsSet()) return S_FALSE;
    QOR_TRY(attributes.Unset(attributes.Has(textKey) ? textKey : numberKey));
    return expression.InvalidateWithUndo();
}
