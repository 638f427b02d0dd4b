#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/data/QORBmDataTypes.h"

ZUV_FORWARD(QORIBmEntity);

ZUV_DECLARE_INTERFACE(QORIBmDataEntity);

/// A named, typed piece of data: a constant, a variable, a timer, an IO, a group IO or the index of a for-loop.
class QORIBmDataEntity : public virtual ZUVBaseUnknown {
public:
    using DataType = QORBmDataType;

    /// S_FALSE when the name is empty.
    virtual HRESULT GetName(ZUVUnicodeString& name) = 0;
    /// The name as an expression must write it: as it is, or as $"name" when it is no plain identifier.
    virtual HRESULT GetExpressionName(ZUVUnicodeString& name) = 0;
    /// Renames the entity and rewrites the expressions that refer to it. A name that is taken gets a number appended.
    virtual HRESULT SetName(const ZUVUnicodeString& name) = 0;
    /// The declared type; Unknown leaves it to inference.
    virtual HRESULT GetDataType(DataType& type) = 0;
    /// Declares the type, without consulting IsDataTypeAllowed. E_ACCESSDENIED on timers and group IOs.
    virtual HRESULT SetDataType(DataType type) = 0;
    /// Whether an editor should offer the type for this entity.
    virtual bool IsDataTypeAllowed(DataType type) = 0;
    /// The entity that owns this one: its behaviour, procedure, activity or for-loop.
    virtual HRESULT GetPublicEntity(QORIBmEntity_var& owner) = 0;
    /// The declared type or, when that is Unknown, the type inferred from the entity's uses.
    virtual HRESULT GetResolvedDataType(DataType& type) = 0;
    /// Whether inference finds no type; with `onlyOverConstrained`, whether that is because the uses contradict.
    virtual bool IsTypeUnresolved(ZUVUnicodeString* message, bool onlyOverConstrained) = 0;
    /// The icon that a QORIBmCustomizedIcon on the entity names, else the default one. S_FALSE when there is none.
    virtual HRESULT GetCustomizedIconName(int iconKind, ZUVUnicodeString& iconName) = 0;
    /// The icon of the entity's kind and direction. S_FALSE and an empty name for a direction without icon.
    virtual HRESULT GetDefaultIconName(int iconKind, ZUVUnicodeString& iconName) = 0;
    /// Whether the entity has an array definition.
    virtual bool IsArray() = 0;
    /// Whether the entity's kind may have an array definition.
    virtual bool CanBeArray() = 0;
    /// The size of each dimension, -1 for "*". S_FALSE, the list untouched, when the entity is no array.
    virtual HRESULT GetArrayDimensions(ZUVList<int>& dimensions) = 0;
    /// The text that identifies the array's shape, such as "2,3"; null when the entity is no array.
    virtual const ZUVUnicodeString* GetArrayTypeInfo() = 0;
    /// The product of the dimensions, -1 for a conformant array. 0 and S_FALSE when the entity is no array.
    virtual HRESULT GetArrayItemCount(int& count) = 0;
    /// The first index (0 or 1) of each dimension. S_FALSE, the list untouched, when the entity is no array.
    virtual HRESULT GetArrayIndexBases(ZUVList<int>& bases) = 0;
    /// Whether a dimension is "*": sized by its use.
    virtual bool IsConformantArray() = 0;
    /// Sets the array definition, such as "[2,3](indexing={0,1})". E_INVALIDARG when the entity cannot be an array.
    virtual HRESULT SetDataDefinition(const ZUVUnicodeString& text) = 0;
    /// S_FALSE when there is no array definition.
    virtual HRESULT GetDataDefinition(ZUVUnicodeString& text) = 0;
    /// Makes the entity a scalar.
    virtual HRESULT UnsetDataDefinition() = 0;
    /// Appends, once each, the entities whose expressions refer to this one.
    virtual HRESULT ListReferencingEntities(ZUVListValZUVBaseUnknown_var& entities) = 0;
    /// Whether the entity's present type is one whose initial value comes from elsewhere.
    virtual bool IsDataTypeDelegated() = 0;
    /// Adds or removes a type whose initial value comes from elsewhere. S_FALSE when that changes nothing.
    virtual HRESULT AddInitDataTypeDelegation(DataType type, bool add) = 0;
    /// The number of delegated types.
    virtual int GetInitDataTypeDelegationCount() = 0;
    /// The delegated type at a 1-based index.
    virtual HRESULT GetInitDataTypeDelegation(int index, DataType& type) = 0;
    /// Whether the type is among the delegated ones.
    virtual bool HasInitDataTypeDelegation(DataType type) = 0;
};
