#pragma once

#include <optional>

#include "core/entity/QORIBmeCoreErrors.h"
#include "shared/QORExtIBmeCoreNamingServer.h"
#include "shared/data/QORBmeCoreNamedDataEntity.h"

enum class QORBmeReplay;

/// The base of the entities of a data set: their type, their array definition and the types that they delegate.
class QORExtIBmeCoreDataEntity : public QORBmeCoreNamedDataEntity,
                                 public QORExtIBmeCoreNaming,
                                 public virtual QORIBmeCoreErrors {
public:
    using QORBmeCoreNamedDataEntity::GetName;
    using QORBmeCoreNamedDataEntity::SetName;
    using QORExtIBmeCoreNaming::GetName;
    using QORExtIBmeCoreNaming::SetName;

    HRESULT GetDataType(DataType& type) override;
    bool IsDataTypeAllowed(DataType type) override;
    HRESULT SetDataType(DataType type, bool skipPropagation) override;
    HRESULT GetResolvedDataType(DataType& type) override;
    bool IsTypeUnresolved(ZUVUnicodeString* message, bool onlyOverConstrained) override;
    HRESULT GetInferredExpressionType(unsigned& type) override;
    HRESULT GetInitExpression(QORIBmeCoreExpression_var&) override { return E_NOTIMPL; }

    bool IsArray() override { return GetDataDefinitionEntry() != nullptr; }
    HRESULT GetArrayDimensions(ZUVList<int>& dimensions) override;
    const ZUVUnicodeString* GetArrayTypeInfo() override;
    HRESULT GetArrayItemCount(int& count) override;
    HRESULT GetArrayIndexBases(ZUVList<int>& bases) override;
    bool IsConformantArray() override;
    HRESULT SetDataDefinition(const ZUVUnicodeString& text) override;
    HRESULT GetDataDefinition(ZUVUnicodeString& text) override;
    HRESULT UnsetDataDefinition() override { return SetDataDefinition({}); }
    QORBmeDataDefinition* GetDataDefinitionEntry() override;

    HRESULT AddInitDataTypeDelegation(DataType type, bool add) override;
    bool IsDataTypeDelegated() override { return HasInitDataTypeDelegation(DeclaredType()); }
    int GetInitDataTypeDelegationCount() override;
    HRESULT GetInitDataTypeDelegation(int index, DataType& type) override;
    bool HasInitDataTypeDelegation(DataType type) override;

    /// Data entities have errors only: first that of the array definition, then what `CheckContent` finds.
    HRESULT CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) override;

protected:
    /// The checks of one kind of entity; it answers as `CheckErrors` does.
    virtual HRESULT CheckContent(Severity*, ZUVUnicodeString*) { return S_FALSE; }
    /// The entity's type has become a delegated one.
    virtual HRESULT ClearInitValue() { return S_OK; }

    /// For the getter of an optional text: S_FALSE only when it is unset, not when it is empty.
    HRESULT GetOptionalText(ZUVSpecAttrKeyDescriptor& key, ZUVUnicodeString& text) const;

private:
    HRESULT MakeNameUnique() override;

    DataType DeclaredType() const;
    std::span<const int> DelegatedCodes() const;
    bool IsVariableOrConstant() const;
    bool IsProcedureIO() const;
    HRESULT OutdateServiceUsers();

    void RecordDataDefinitionChange(QORBmeReplay replay);
    void InvalidateDataDefinitionCache();

    std::optional<QORBmeDataDefinition*> _dataDefinition;  ///< Once looked up: the catalog's entry, null for a scalar.
};
