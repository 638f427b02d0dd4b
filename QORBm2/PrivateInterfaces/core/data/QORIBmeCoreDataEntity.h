#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/data/QORBmDataTypes.h"

class QORBmeDataDefinition;
ZUV_FORWARD(QORIBmEntity);
ZUV_FORWARD(QORIBmeCoreExpression);

ZUV_DECLARE_INTERFACE(QORIBmeCoreDataEntity);

/// The core side of QORIBmDataEntity, which documents the operations that the two share.
class QORIBmeCoreDataEntity : public virtual ZUVBaseUnknown {
public:
    using DataType = QORBmDataType;

    virtual HRESULT GetName(ZUVUnicodeString& name) = 0;
    virtual HRESULT GetExpressionName(ZUVUnicodeString& name) = 0;
    /// Renames the entity and makes the name unique; with `reroute`, the expressions that refer to it follow.
    virtual HRESULT SetName(const ZUVUnicodeString& name, bool reroute) = 0;
    virtual HRESULT GetDataType(DataType& type) = 0;
    virtual bool IsDataTypeAllowed(DataType type) = 0;
    /// Unless `skipPropagation`, a service's parameter also outdates the workspaces that instantiate its behaviour.
    virtual HRESULT SetDataType(DataType type, bool skipPropagation) = 0;
    virtual HRESULT GetPublicEntity(QORIBmEntity_var& owner) = 0;
    virtual HRESULT GetResolvedDataType(DataType& type) = 0;
    virtual bool IsTypeUnresolved(ZUVUnicodeString* message, bool onlyOverConstrained) = 0;
    /// The expression types that the typing pass allows an entity of type Unknown; none when the type is declared.
    virtual HRESULT GetInferredExpressionType(unsigned& type) = 0;
    /// The expression of the value or default value. E_NOTIMPL for the kinds that have none.
    virtual HRESULT GetInitExpression(QORIBmeCoreExpression_var& expression) = 0;
    virtual bool IsArray() = 0;
    virtual HRESULT GetArrayDimensions(ZUVList<int>& dimensions) = 0;
    virtual const ZUVUnicodeString* GetArrayTypeInfo() = 0;
    virtual HRESULT GetArrayItemCount(int& count) = 0;
    virtual HRESULT GetArrayIndexBases(ZUVList<int>& bases) = 0;
    virtual bool IsConformantArray() = 0;
    /// An empty text unsets the definition.
    virtual HRESULT SetDataDefinition(const ZUVUnicodeString& text) = 0;
    virtual HRESULT GetDataDefinition(ZUVUnicodeString& text) = 0;
    virtual HRESULT UnsetDataDefinition() = 0;
    /// The parsed array definition, owned by the process-wide catalog; null when the entity is no array.
    virtual QORBmeDataDefinition* GetDataDefinitionEntry() = 0;
    virtual HRESULT ListReferencingEntities(ZUVListValZUVBaseUnknown_var& entities) = 0;
    virtual HRESULT AddInitDataTypeDelegation(DataType type, bool add) = 0;
    virtual bool IsDataTypeDelegated() = 0;
    virtual int GetInitDataTypeDelegationCount() = 0;
    virtual HRESULT GetInitDataTypeDelegation(int index, DataType& type) = 0;
    virtual bool HasInitDataTypeDelegation(DataType type) = 0;
};
