#include "host/component/ZUVRegistration.h"
#include "language/QORBmeExpressionType.h"
#include "shared/data/QORBmeCoreNamedDataEntity.h"

namespace {

/// The index of a for-loop: an integer that has a name and nothing else to set.
class QOREBmeCoreForIndex final : public QORBmeCoreNamedDataEntity {
public:
    /// S_OK for an empty name too.
    HRESULT GetName(ZUVUnicodeString& name) override {
        RETURN_IF_FAILED(QORBmeCoreNamedDataEntity::GetName(name));
        return S_OK;
    }

    HRESULT GetDataType(DataType& type) override {
        type = DataType::Integer;
        return S_OK;
    }
    bool IsDataTypeAllowed(DataType) override { return false; }
    HRESULT SetDataType(DataType, bool) override { return E_FAIL; }
    HRESULT GetResolvedDataType(DataType& type) override { return GetDataType(type); }
    bool IsTypeUnresolved(ZUVUnicodeString*, bool) override { return false; }
    HRESULT GetInferredExpressionType(unsigned& type) override {
        type = ExpressionType::kInteger;
        return S_OK;
    }
    HRESULT GetInitExpression(QORIBmeCoreExpression_var&) override { return E_NOTIMPL; }

    bool IsArray() override { return false; }
    HRESULT GetArrayDimensions(ZUVList<int>&) override { return S_FALSE; }
    const ZUVUnicodeString* GetArrayTypeInfo() override { return nullptr; }
    HRESULT GetArrayItemCount(int& count) override {
        count = 0;
        return S_FALSE;
    }
    HRESULT GetArrayIndexBases(ZUVList<int>&) override { return S_FALSE; }
    bool IsConformantArray() override { return false; }
    HRESULT SetDataDefinition(const ZUVUnicodeString&) override { return E_NOTIMPL; }
    HRESULT GetDataDefinition(ZUVUnicodeString&) override { return S_FALSE; }
    HRESULT UnsetDataDefinition() override { return S_OK; }
    QORBmeDataDefinition* GetDataDefinitionEntry() override { return nullptr; }

    HRESULT AddInitDataTypeDelegation(DataType, bool) override { return E_ACCESSDENIED; }
    bool IsDataTypeDelegated() override { return false; }
    int GetInitDataTypeDelegationCount() override { return 0; }
    HRESULT GetInitDataTypeDelegation(int, DataType&) override { return E_FAIL; }
    bool HasInitDataTypeDelegation(DataType) override { return false; }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreForIndex, "QORBmeCoreForIndex", BOA(QORIBmeCoreDataEntity));
