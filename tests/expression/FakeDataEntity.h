/*
 * Serves tests as a data entity with a fixed name and type: the constructor stores both, two
 * getters hand them back, and the object names itself as its core implementation. The other
 * overrides only fill the two interfaces: they return E_NOTIMPL, false, zero, null or a default
 * handle, and leave their output arguments as they were. The setters refuse too, so a test that
 * needs another name or type builds another entity.
 */
#pragma once

#include "core/entity/QORIBmeEntity.h"
#include "interfaces/data/QORIBmDataEntity.h"

/// As much of a data entity as type inference reads. It is its own core object.
class FakeDataEntity : public virtual QORIBmDataEntity, public virtual QORIBmeEntity {
public:
    // Neither argument is checked: an empty name or any DataType value is kept and given back as
    // it is.
    FakeDataEntity(ZUVUnicodeString name, DataType type) : _name(std::move(name)), _type(type) {}

    HRESULT GetName(ZUVUnicodeString& name) override {
        name = _name;
        return S_OK;
    }
    HRESULT GetDataType(DataType& type) override {
        type = _type;
        return S_OK;
    }
    // Hands out a bare pointer without taking a reference here, so whoever keeps it must keep the
    // entity alive. The conversion from `this` needs a single ZUVBaseUnknown in the object; a
    // second one would make it ambiguous and stop the build.
    ZUVBaseUnknown* GetCoreImpl() override { return this; }

    // E_NOTIMPL is a failing HRESULT: a caller that tests it with FAILED takes its error path, and
    // the output must not be read.
    HRESULT GetExpressionName(ZUVUnicodeString&) override { return E_NOTIMPL; }
    HRESULT SetName(const ZUVUnicodeString&) override { return E_NOTIMPL; }
    HRESULT SetDataType(DataType) override { return E_NOTIMPL; }
    bool IsDataTypeAllowed(DataType) override { return {}; }
    HRESULT GetPublicEntity(QORIBmEntity_var&) override { return E_NOTIMPL; }
    HRESULT GetResolvedDataType(DataType&) override { return E_NOTIMPL; }
    bool IsTypeUnresolved(ZUVUnicodeString*, bool) override { return {}; }
    HRESULT GetCustomizedIconName(int, ZUVUnicodeString&) override { return E_NOTIMPL; }
    HRESULT GetDefaultIconName(int, ZUVUnicodeString&) override { return E_NOTIMPL; }
    // The entity is a scalar whatever its type. A test of array inference would need real answers
    // here and in the dimension methods below.
    bool IsArray() override { return {}; }
    bool CanBeArray() override { return {}; }
    HRESULT GetArrayDimensions(ZUVList<int>&) override { return E_NOTIMPL; }
    const ZUVUnicodeString* GetArrayTypeInfo() override { return {}; }
    HRESULT GetArrayItemCount(int&) override { return E_NOTIMPL; }
    HRESULT GetArrayIndexBases(ZUVList<int>&) override { return E_NOTIMPL; }
    bool IsConformantArray() override { return {}; }
    HRESULT SetDataDefinition(const ZUVUnicodeString&) override { return E_NOTIMPL; }
    HRESULT GetDataDefinition(ZUVUnicodeString&) override { return E_NOTIMPL; }
    HRESULT UnsetDataDefinition() override { return E_NOTIMPL; }
    HRESULT ListReferencingEntities(ZUVListValZUVBaseUnknown_var&) override { return E_NOTIMPL; }
    bool IsDataTypeDelegated() override { return {}; }
    HRESULT AddInitDataTypeDelegation(DataType, bool) override { return E_NOTIMPL; }
    int GetInitDataTypeDelegationCount() override { return {}; }
    HRESULT GetInitDataTypeDelegation(int, DataType&) override { return E_NOTIMPL; }
    bool HasInitDataTypeDelegation(DataType) override { return {}; }
    std::uint32_t GetTag() override { return {}; }
    QORIBmeCoreEntity_var GetCoreEntity() override { return {}; }
    ZUVBaseUnknown* GetCoreWorkspace() override { return {}; }
    HRESULT FindOrAttachProxy(const ZUVUnicodeString&, const ZUVUnicodeString&, const ZUVUnicodeString&,
                              QORIBmProxy_var&) override {
        return E_NOTIMPL;
    }
    HRESULT GetAttachedProxy(QORIBmProxy_var&) override { return E_NOTIMPL; }
    HRESULT GetAttachedProxyByDefinition(const ZUVUnicodeString&, QORIBmProxy_var&) override { return E_NOTIMPL; }
    HRESULT FindAttachedProxyFromIID(const IID&, QORIBmProxy_var&) override { return E_NOTIMPL; }
    HRESULT GetLcmProxy(ZUVListValZUVBaseUnknown_var&) override { return E_NOTIMPL; }
    HRESULT QueryInterfaceOnParents(const IID&, void**) override { return E_NOTIMPL; }
    HRESULT QueryInterfaceOnSelfOrParents(const IID&, void**) override { return E_NOTIMPL; }

private:
    ZUVUnicodeString _name;
    DataType _type;
};
