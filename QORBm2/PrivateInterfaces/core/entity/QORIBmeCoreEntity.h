#pragma once

#include <cstdint>
#include <vector>

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"

ZUV_FORWARD(QORIBmBehavior);
ZUV_FORWARD(QORIBmLibrary);
ZUV_FORWARD(QORIBmScenario);
ZUV_FORWARD(QORIBmWorkspace);
ZUV_FORWARD(QORIBmeCoreActionSet);
ZUV_FORWARD(QORIBmeCoreValueSet);
ZUV_FORWARD(ZUVIContainer);

/// Stands for a tag or a change counter that is not known.
inline constexpr std::uint32_t kNoValue = 0xFFFFFFFF;

enum class ValueSetKind { Applicative = 0, System = 1 };

/// What every core entity answers, whether a feature or a transient view: its identity, its front object, its owners
/// and the change counters that caches are stamped with.
ZUV_DECLARE_INTERFACE(QORIBmeCoreEntity, "{5C48AC43-A07E-4F94-B243-695BEC4F54E8}");
class QORIBmeCoreEntity : public virtual ZUVBaseUnknown {
public:
    /// The feature's tag, or the number of a transient entity.
    virtual std::uint32_t GetTag() = 0;
    /// The front entity, made on first request. Null without an active workspace or a known late type.
    virtual ZUVBaseUnknown* GetLateTypedEntity() = 0;
    virtual ZUVBaseUnknown* GetWorkspace() = 0;
    /// The owning workspace, found once; null when there is none.
    virtual ZUVBaseUnknown* ResolveWorkspace() = 0;
    virtual HRESULT SetWorkspace(const ZUVBaseUnknown_var& workspace) = 0;
    virtual bool IsLinkable() = 0;
    virtual bool IsRemovable() = 0;
    virtual bool IsCCPable() = 0;

    /// The persistent identifier.
    virtual HRESULT GetRoid(ZUVUnicodeString& roid) = 0;
    /// The same as bytes: what a link to the entity stores.
    virtual HRESULT GetRoidIdentifier(std::vector<std::uint8_t>& identifier) = 0;
    virtual HRESULT GetRoidString(ZUVString& roid) = 0;
    virtual ZUVIContainer_var GetStorageContainer() = 0;
    /// Writes the name as it is; making it unique is the naming server's business.
    virtual HRESULT SetID(const ZUVUnicodeString& name) = 0;
    virtual ZUVUnicodeString GetID() = 0;
    /// An empty text unsets the alias.
    virtual HRESULT SetAlias(const ZUVUnicodeString& alias) = 0;
    /// The alias; without one, an instruction's description or the entity's name.
    virtual HRESULT GetAlias(ZUVUnicodeString& alias) = 0;
    /// Both are refused with E_UNEXPECTED once the front entity exists.
    virtual HRESULT GenerateRoid() = 0;
    virtual HRESULT SetRoid(const ZUVUnicodeString& roid) = 0;

    /// Records the late types of the front entity. S_FALSE for the data features that have none.
    virtual HRESULT SetCustoAndBaseTypes(const ZUVUnicodeString& baseType, const ZUVUnicodeString& custoType) = 0;
    virtual HRESULT GetCustoType(ZUVUnicodeString& custoType) = 0;
    virtual HRESULT GetBaseType(ZUVUnicodeString& baseType) = 0;

    /// An empty value removes the key.
    virtual HRESULT SetApplicativeValue(const ZUVUnicodeString& key, const ZUVUnicodeString& value) = 0;
    /// S_FALSE when there is no such value.
    virtual HRESULT GetApplicativeValue(const ZUVUnicodeString& key, ZUVUnicodeString& value) = 0;
    /// Replaces the list's content; S_FALSE when there is no value.
    virtual HRESULT ListOfApplicativeData(ZUVListValZUVUnicodeString& keys) = 0;
    virtual HRESULT SetSystemValue(const ZUVUnicodeString& key, const ZUVUnicodeString& value) = 0;
    virtual HRESULT GetSystemValue(const ZUVUnicodeString& key, ZUVUnicodeString& value) = 0;

    /// Each answers E_FAIL when there is no such owner. The entity itself counts.
    virtual HRESULT GetOwningWorkspace(QORIBmWorkspace_var& workspace) = 0;
    virtual HRESULT GetOwningBehavior(QORIBmBehavior_var& behavior) = 0;
    virtual HRESULT GetOwningLibrary(QORIBmLibrary_var& library) = 0;
    virtual HRESULT GetOwningScenario(QORIBmScenario_var& scenario) = 0;
    /// Asks the ancestors' front entities, nearest first, then the workspace. The answer is counted; S_FALSE for none.
    virtual HRESULT QueryInterfaceOnParents(const IID& iid, void** answer) = 0;
    virtual HRESULT QueryInterfaceOnSelfOrParents(const IID& iid, void** answer) = 0;
    /// S_FALSE when there is no set and none is to be created.
    virtual HRESULT GetValueSet(ValueSetKind kind, bool create, QORIBmeCoreValueSet_var& valueSet) = 0;

    /// Moves the entity in the list that owns it. E_INVALIDARG for a step past either end.
    virtual HRESULT Move(QORBmMoveDirection direction) = 0;
    /// Moves the entity just before (`QORBmForward`) or after (`QORBmBackward`) a sibling, given as front object.
    virtual HRESULT MoveRelativeTo(QORBmMoveDirection direction, const ZUVBaseUnknown_var& relative) = 0;

    // These four cover the entity and the core entities below it, in pre-order, and pass a plain feature (such as a
    // data set) by with all that it holds. The listings append.
    virtual HRESULT RegenerateRoidsInTree() = 0;
    /// The proxies attached to them.
    virtual HRESULT ListTreeItems(ZUVListValZUVBaseUnknown_var& proxies) = 0;
    virtual HRESULT ListTreeObjectsImplementing(ZUVListValZUVBaseUnknown_var& objects, const IID& iid) = 0;
    virtual HRESULT CheckCCPConsistencyInTree() = 0;

    /// Both answer `kNoValue` without a workspace.
    virtual std::uint32_t GetWorkspaceCounterVersion() = 0;
    virtual std::uint32_t GetGlobalCounterVersion() = 0;
    virtual HRESULT ForceDirtyState() = 0;
    /// S_FALSE when the front entity declares no external actions.
    virtual HRESULT GetExternalActionSet(QORIBmeCoreActionSet_var& actionSet) = 0;
    /// Announces a change that no feature records. S_FALSE when there was no action set to invalidate.
    virtual HRESULT OnModify() = 0;
};
