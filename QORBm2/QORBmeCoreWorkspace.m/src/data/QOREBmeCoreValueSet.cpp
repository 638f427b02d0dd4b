#include <string>

#include "core/data/QORIBmeCoreValueSet.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVISpecAttrAccess.h"
#include "interfaces/support/QORBmStringCompatibility.h"

namespace {

/// Keeps each value in a dynamic attribute of its feature, named by the value's key.
class QOREBmeCoreValueSet final : public virtual QORIBmeCoreValueSet {
public:
    HRESULT SetValue(const ZUVUnicodeString& key, const ZUVUnicodeString& text, bool clearOnEmpty,
                     bool replace) override;
    HRESULT GetStringValue(const ZUVUnicodeString& key, ZUVUnicodeString& text) override {
        return Read(key, ZUVAttrKind::Text, &Access::GetString, text);
    }
    HRESULT SetRealValue(const ZUVUnicodeString& key, double value, bool replace) override {
        return Write(key, ZUVAttrKind::Real, &Access::GetDouble, &Access::SetDouble, value, replace);
    }
    HRESULT GetRealValue(const ZUVUnicodeString& key, double& value) override {
        return Read(key, ZUVAttrKind::Real, &Access::GetDouble, value);
    }
    HRESULT SetIntegerValue(const ZUVUnicodeString& key, int value, bool replace) override {
        return Write(key, ZUVAttrKind::Integer, &Access::GetInteger, &Access::SetInteger, value, replace);
    }
    HRESULT GetIntegerValue(const ZUVUnicodeString& key, int& value) override {
        return Read(key, ZUVAttrKind::Integer, &Access::GetInteger, value);
    }
    ZUVUnicodeString GetValueAsText(const ZUVUnicodeString& key) override;
    HRESULT ListDataKeys(ZUVListValZUVUnicodeString& keys, const ZUVUnicodeString* filter) override;
    HRESULT RemoveValue(const ZUVUnicodeString& key) override;
    HRESULT RemoveAllValues(const ZUVUnicodeString* filter) override;
    ValueType GetValueType(const ZUVUnicodeString& key) override;

private:
    using Access = ZUVISpecAttrAccess;

    static ValueType TypeOf(const ZUVISpecAttrKey* attribute);

    Access& Feature() const { return *ZUVCast<Access>(this); }
    HRESULT EnsureAttribute(const ZUVUnicodeString& key, ZUVAttrKind kind, bool replace,
                            const ZUVISpecAttrKey*& attribute);

    template <class Value>
    HRESULT Read(const ZUVUnicodeString& key, ZUVAttrKind kind, auto get, Value& value) const {
        QOR_EXPECT(!key.empty());
        const ZUVISpecAttrKey* const attribute = Feature().GetAttrKey(key);
        if (attribute && attribute->GetKind() != kind) return QORFailedIdFct(Diagnostic::FailedCall);
        value = attribute ? (Feature().*get)(attribute) : Value{};
        return OkIf(attribute);
    }

    HRESULT Write(const ZUVUnicodeString& key, ZUVAttrKind kind, auto get, auto set, const auto& value, bool replace) {
        QOR_EXPECT(!key.empty());
        const ZUVISpecAttrKey* attribute = nullptr;
        QOR_TRY(EnsureAttribute(key, kind, replace, attribute));
        // Writing the same value again would still count as a change of the workspace.
        if ((Feature().*get)(attribute) != value) QOR_TRY((Feature().*set)(attribute, value));
        return S_OK;
    }
};

QOREBmeCoreValueSet::ValueType QOREBmeCoreValueSet::TypeOf(const ZUVISpecAttrKey* attribute) {
    if (!attribute) return ValueType::None;
    switch (attribute->GetType()) {
        case ZUVAttrType::Integer: return ValueType::Integer;
        case ZUVAttrType::Real: return ValueType::Real;
        case ZUVAttrType::Text: return ValueType::String;
        default: return ValueType::None;
    }
}

HRESULT QOREBmeCoreValueSet::EnsureAttribute(const ZUVUnicodeString& key, ZUVAttrKind kind, bool replace,
                                             const ZUVISpecAttrKey*& attribute) {
    attribute = Feature().GetAttrKey(key);
    if (attribute) {
        if (attribute->GetKind() == kind) return S_OK;
        if (!replace) return QORFailedIdFct(Diagnostic::FailedCall);
        RETURN_IF_FAILED(Feature().RemoveDynamicAttribute(attribute));
    }
    attribute = Feature().AddDynamicAttribute(key, kind);
    return attribute ? S_OK : E_UNEXPECTED;
}

HRESULT QOREBmeCoreValueSet::SetValue(const ZUVUnicodeString& key, const ZUVUnicodeString& text, bool clearOnEmpty,
                                      bool replace) {
    if (!text.empty() || !clearOnEmpty) {
        return Write(key, ZUVAttrKind::Text, &Access::GetString, &Access::SetString, text, replace);
    }
    const ZUVISpecAttrKey* const attribute = Feature().GetAttrKey(key);
    if (attribute && TypeOf(attribute) != ValueType::String && !replace) return QORFailedIdFct(Diagnostic::FailedCall);
    return RemoveValue(key);
}

QOREBmeCoreValueSet::ValueType QOREBmeCoreValueSet::GetValueType(const ZUVUnicodeString& key) {
    if (key.empty()) ZUV_SOFT_ASSERTION();
    return TypeOf(Feature().GetAttrKey(key));
}

ZUVUnicodeString QOREBmeCoreValueSet::GetValueAsText(const ZUVUnicodeString& key) {
    const ZUVISpecAttrKey* const attribute = Feature().GetAttrKey(key);
    ZUVUnicodeString text = "---null---";
    switch (GetValueType(key)) {
        case ValueType::Integer: text = std::to_string(Feature().GetInteger(attribute)); break;
        case ValueType::Real:
            if (FAILED(QORBmStringCompatibility::ConvertDoubleToStringWithDotDecimalSymbolAndFormat(
                    Feature().GetDouble(attribute), text, "%g"))) {
                ZUV_SOFT_ASSERTION();
            }
            break;
        case ValueType::String: text = Feature().GetString(attribute); break;
        case ValueType::None: break;
    }
    return text;
}

HRESULT QOREBmeCoreValueSet::ListDataKeys(ZUVListValZUVUnicodeString& keys, const ZUVUnicodeString* filter) {
    keys.RemoveAll();
    for (const ZUVISpecAttrKey* const attribute : Feature().ListDynamicAttributes()) {
        const ZUVUnicodeString& key = attribute->GetName();
        const bool wanted = !filter || key.Bytes().find(filter->Bytes()) != std::string::npos;
        if (wanted && TypeOf(attribute) != ValueType::None) keys.Append(key);
    }
    return OkIf(!keys.empty());
}

HRESULT QOREBmeCoreValueSet::RemoveValue(const ZUVUnicodeString& key) {
    QOR_EXPECT(!key.empty());
    if (const ZUVISpecAttrKey* const attribute = Feature().GetAttrKey(key)) {
        QOR_TRY(Feature().RemoveDynamicAttribute(attribute));
    }
    return S_OK;
}

HRESULT QOREBmeCoreValueSet::RemoveAllValues(const ZUVUnicodeString* filter) {
    ZUVListValZUVUnicodeString keys;
    QOR_TRY(ListDataKeys(keys, filter));
    for (const ZUVUnicodeString& key : keys) QOR_TRY(RemoveValue(key));
    return OkIf(!keys.empty());
}

}  // namespace

ZUV_EXTENSION(QOREBmeCoreValueSet, "QORBmeCoreValueSet", BOA(QORIBmeCoreValueSet));
