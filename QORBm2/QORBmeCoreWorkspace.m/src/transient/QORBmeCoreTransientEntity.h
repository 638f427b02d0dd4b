#pragma once

#include <type_traits>

#include "core/entity/QORIBmeCoreEntity.h"
#include "core/entity/QORIBmeCoreEntityReference.h"
#include "transient/QORBmeOutHandles.h"

class QORBmeCreatedObjects;
class QORIBmeCoreWorkspace;
ZUV_FORWARD(QORBmeEntity);
ZUV_FORWARD(ZUVISpecObject);

/// A tag that no other transient entity of the process has. The first is 1.
std::uint32_t QORBmeCoreNewInstanceId();

/// A core entity without a feature: a view in a behaviour instance, or an item of an array IO. It takes its place in
/// the model from an owner, and is concretized, which gives it a data feature, when it first has a value to store.
class QORBmeCoreTransientEntity : public virtual QORIBmeCoreEntity, public virtual QORIBmeCoreTransientEntity {
public:
    ~QORBmeCoreTransientEntity() override;

    /// Tells the front object too, and drops it when the entity is deleted.
    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

    std::uint32_t GetTag() override { return _instanceId; }
    ZUVBaseUnknown* GetLateTypedEntity() override;
    HRESULT QueryInterfaceOnSelfOrParents(const IID& iid, void** answer) override;

    // The data feature.

    bool IsConcretized() override { return _data != nullptr; }
    HRESULT GetData(QORIBmeCoreEntity_var& data, bool create) override;
    /// The data feature, made first when `create` is set; empty when there is none or it cannot be made.
    QORIBmeCoreEntity_var GetData(bool create);
    /// Creates the data feature, without a memento. E_UNEXPECTED when there is one.
    HRESULT Concretize();
    HRESULT SetApplicativeValue(const ZUVUnicodeString& key, const ZUVUnicodeString& value) override;
    HRESULT GetApplicativeValue(const ZUVUnicodeString& key, ZUVUnicodeString& value) override;
    HRESULT ListOfApplicativeData(ZUVListValZUVUnicodeString& keys) override;
    HRESULT SetSystemValue(const ZUVUnicodeString& key, const ZUVUnicodeString& value) override;
    HRESULT GetSystemValue(const ZUVUnicodeString& key, ZUVUnicodeString& value) override;
    HRESULT GetValueSet(ValueSetKind kind, bool create, QORIBmeCoreValueSet_var& valueSet) override;

    // What the owner answers.

    ZUVBaseUnknown* GetWorkspace() override;
    ZUVBaseUnknown* ResolveWorkspace() override;
    HRESULT GetOwningWorkspace(QORIBmWorkspace_var& workspace) override;
    HRESULT GetOwningBehavior(QORIBmBehavior_var& behavior) override;
    HRESULT GetOwningLibrary(QORIBmLibrary_var& library) override;
    HRESULT GetOwningScenario(QORIBmScenario_var& scenario) override;
    HRESULT QueryInterfaceOnParents(const IID& iid, void** answer) override;
    std::uint32_t GetWorkspaceCounterVersion() override;
    std::uint32_t GetGlobalCounterVersion() override;
    HRESULT ForceDirtyState() override;

    // What only a feature has.

    HRESULT SetWorkspace(const ZUVBaseUnknown_var&) override { return S_OK; }
    bool IsLinkable() override { return false; }
    bool IsRemovable() override { return false; }
    bool IsCCPable() override { return false; }
    HRESULT GetRoid(ZUVUnicodeString&) override { return S_OK; }
    HRESULT GetRoidIdentifier(std::vector<std::uint8_t>&) override { return S_OK; }
    HRESULT GetRoidString(ZUVString& roid) override;
    ZUVIContainer_var GetStorageContainer() override;
    HRESULT SetID(const ZUVUnicodeString&) override { return S_OK; }
    ZUVUnicodeString GetID() override { return {}; }
    HRESULT GenerateRoid() override { return S_OK; }
    HRESULT SetRoid(const ZUVUnicodeString&) override { return S_OK; }
    HRESULT SetCustoAndBaseTypes(const ZUVUnicodeString&, const ZUVUnicodeString&) override { return S_OK; }
    HRESULT GetCustoType(ZUVUnicodeString&) override { return S_OK; }
    HRESULT GetBaseType(ZUVUnicodeString&) override { return S_OK; }
    HRESULT Move(QORBmMoveDirection) override { return S_OK; }
    HRESULT MoveRelativeTo(QORBmMoveDirection, const ZUVBaseUnknown_var&) override { return S_OK; }
    HRESULT RegenerateRoidsInTree() override { return S_OK; }
    HRESULT ListTreeItems(ZUVListValZUVBaseUnknown_var&) override { return S_OK; }
    HRESULT ListTreeObjectsImplementing(ZUVListValZUVBaseUnknown_var&, const IID&) override { return S_OK; }
    HRESULT CheckCCPConsistencyInTree() override { return S_OK; }
    HRESULT GetExternalActionSet(QORIBmeCoreActionSet_var&) override { return S_FALSE; }
    HRESULT OnModify() override { return S_FALSE; }

protected:
    /// The owner is the behaviour instance of a view, or the array of an item.
    explicit QORBmeCoreTransientEntity(QORIBmeCoreEntity_var owner);

    /// The front object, which is asked for until there is one.
    virtual QORBmeEntity_var MakeFront() = 0;
    /// The feature that holds, or will hold, the data feature; empty when it is gone.
    virtual ZUVISpecObject_var GetDataHolder() const = 0;
    /// Has the workspace append the data feature to its list in the holder.
    virtual HRESULT CreateData(QORIBmeCoreWorkspace& workspace, const ZUVISpecObject_var& holder,
                               QORIBmeCoreEntity_var& data, QORBmeCreatedObjects& created) = 0;
    /// The name under which the host knows the factory of the concretization memento.
    virtual std::string_view GetMementoFactoryName() const = 0;

    const QORIBmeCoreEntity_var& Owner() const { return _owner; }
    /// Calls an operation of the owner; without owner, raises the soft assertion and answers `missing`. Out handles
    /// are emptied first.
    template <class Result, class... Parameters>
    Result AskOwner(Result (QORIBmeCoreEntity::*operation)(Parameters...), std::type_identity_t<Result> missing,
                    std::type_identity_t<Parameters>... arguments) const {
        (EmptyIfOutHandle<Parameters>(arguments), ...);
        if (_owner) return (_owner.Get()->*operation)(arguments...);
        ZUV_SOFT_ASSERTION();
        return missing;
    }

    /// Takes a stored data feature, without a memento.
    void BindData(const QORIBmeCoreEntity_var& data) { _data = data; }
    /// Removes the data feature but keeps hold of it, since an undo brings it back.
    void RemoveDataFeature();
    /// Lets go of the owner and the data feature.
    void Detach();

private:
    HRESULT ConcretizeWithUndo();
    HRESULT WriteValue(auto set, const ZUVUnicodeString& key, const ZUVUnicodeString& value);
    HRESULT ReadValue(auto get, const ZUVUnicodeString& key, ZUVUnicodeString& value);

    const std::uint32_t _instanceId = QORBmeCoreNewInstanceId();
    QORIBmeCoreEntity_var _owner;
    QORBmeEntity_var _front;
    QORIBmeCoreEntity_var _data;
};
