#include "host/component/ZUVRegistration.h"
#include "interfaces/entity/QORIBmSystemAssocData.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeValueSets.h"

namespace {

/// The typed values of an entity's system value set.
class QOREBmeSystemAssocData final : public virtual QORIBmSystemAssocData {
    using Values = QORIBmeCoreValueSet;

    HRESULT SetString(const ZUVUnicodeString& key, const ZUVUnicodeString& value, bool replace) override {
        return Write(&Values::SetValue, key, value, /*clearOnEmpty=*/false, replace);
    }
    HRESULT GetString(const ZUVUnicodeString& key, ZUVUnicodeString& value) override {
        return Read(&Values::GetStringValue, key, value);
    }

    HRESULT SetDouble(const ZUVUnicodeString& key, double value, bool replace) override {
        return Write(&Values::SetRealValue, key, value, replace);
    }
    HRESULT GetDouble(const ZUVUnicodeString& key, double& value) override {
        return Read(&Values::GetRealValue, key, value);
    }

    HRESULT SetFloat(const ZUVUnicodeString& key, float value, bool replace) override {
        return SetDouble(key, value, replace);
    }
    HRESULT GetFloat(const ZUVUnicodeString& key, float& value) override {
        double wide = value;
        const HRESULT result = GetDouble(key, wide);
        value = static_cast<float>(wide);
        return result;
    }

    HRESULT SetInteger(const ZUVUnicodeString& key, int value, bool replace) override {
        return Write(&Values::SetIntegerValue, key, value, replace);
    }
    HRESULT GetInteger(const ZUVUnicodeString& key, int& value) override {
        return Read(&Values::GetIntegerValue, key, value);
    }

    ZUVUnicodeString GetValueAsString(const ZUVUnicodeString& key) override {
        const QORIBmeCoreValueSet_var values = FindValues();
        return values ? values->GetValueAsText(key) : "---null---";
    }

    HRESULT RemoveValue(const ZUVUnicodeString& key) override {
        RETURN_IF_FAILED(Read(&Values::RemoveValue, key));
        return S_OK;
    }

    HRESULT ListKeys(ZUVListValZUVUnicodeString& keys) override {
        QOR_EXPECT(CoreOf(this));
        return FindValues() ? Read(&Values::ListDataKeys, keys, nullptr) : S_OK;
    }

    ValueType GetValueType(const ZUVUnicodeString& key) override {
        const QORIBmeCoreValueSet_var values = FindValues();
        return values ? static_cast<ValueType>(values->GetValueType(key)) : ValueType::None;
    }

    HRESULT Read(auto operation, auto&&... arguments) { return Ask(/*create=*/false, operation, arguments...); }
    HRESULT Write(auto operation, auto&&... arguments) { return Ask(/*create=*/true, operation, arguments...); }

    HRESULT Ask(bool create, auto operation, auto&... arguments) {
        const QORIBmeCoreEntity_var core = CoreOf(this);
        QOR_EXPECT(core);
        return AskValueSet(*core, ValueSetKind::System, create, operation, arguments...);
    }

    QORIBmeCoreValueSet_var FindValues() {
        QORIBmeCoreValueSet_var values;
        const QORIBmeCoreEntity_var core = CoreOf(this);
        if (!core || FAILED(core->GetValueSet(ValueSetKind::System, /*create=*/false, values))) ZUV_SOFT_ASSERTION();
        return values;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeSystemAssocData, "QORBmeEntity", TIE(QORIBmSystemAssocData));
