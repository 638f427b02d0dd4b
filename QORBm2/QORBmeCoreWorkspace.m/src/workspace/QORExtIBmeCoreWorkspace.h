/*
 * Takes a workspace from creation, access or load to a working state, then answers for its
 * containers, customisation, shared activities, errors and refreshes. The three InitAfter entries
 * normally lead to one private sequence, which runs Init and then the InitWorkspaceKind hook that
 * a derived class can override. Creation requests are forwarded to the factory member and typing
 * requests to the typing member, both built on this same object. A load that finds no component,
 * or is denied its customisation, marks the workspace inactive instead, and that flag later holds
 * back redrawing and the listing of content.
 */
#pragma once

#include "core/workspace/QORIBmeWorkspace.h"
#include "interfaces/entity/QORIBmCommon.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeEntityFactory.h"
#include "workspace/QORBmeTypingPass.h"

ZUV_FORWARD(QORBmWorkspace3DVisuAnchor);

/// What the four kinds of workspace share. As it stands it is a workspace with no content but shared activities.
class QORExtIBmeCoreWorkspace : public FeatureExtension, public virtual QORIBmeWorkspace, public virtual QORIBmCommon {
public:
    /// Tells every cache that depends on more than its own workspace that something has changed.
    static void IncrementGlobalCounterVersion();

    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

    // Identity and place.
    bool IsAlive() override { return !IsNull(); }
    bool IsInactive() override { return _inactive; }
    ZUVBaseUnknown* GetWorkspace() override { return GetImpl(); }
    HRESULT GetRoidString(ZUVString& roid) override;
    HRESULT QueryInterfaceOnParents(const IID& iid, void** answer) override;
    HRESULT QueryInterfaceOnSelfOrParents(const IID& iid, void** answer) override;
    HRESULT GetPLMComponent(ZUVBaseUnknown_var& component) override;
    HRESULT GetPLMExternalID(ZUVUnicodeString& externalId, bool attributeOnly) override;
    HRESULT GetPLMID(ZUVPLMID& id) override;
    ZUVBaseUnknown_var Get3DVisuAnchor() override;

    // Containers and their members.
    ZUVIContainer_var GetFeatureContainer() override;
    ZUVIContainer_var GetStorageContainer() override;
    HRESULT RetrieveFeatureContainer(ZUVIContainer_var& container) override;
    HRESULT RetrieveStorageContainer(ZUVIContainer_var& container) override;
    HRESULT ListMembers(const ZUVUnicodeString& typeName, ZUVListValZUVBaseUnknown_var& members) override;
    HRESULT ListEntitiesImplementing(const ZUVString& interfaceName, ZUVListValZUVBaseUnknown_var& entities) override;
    // Leaves the list as it came, so Redraw finds no roots to walk unless a derived class
    // overrides this.
    void ListRootEntities(ZUVListValZUVBaseUnknown_var&) override {}

    // The customisation.
    HRESULT GetInitClass(ZUVString& initClass) override;
    // S_FALSE is a success code: a caller that tests with FAILED goes on, although nothing was
    // bound and the string is unchanged.
    HRESULT BindInitClass(ZUVString&) override { return S_FALSE; }
    HRESULT GetCusto(QORIBmeWorkspaceCusto_var& custo) override;
    HRESULT ListCustoObjects(ZUVListValZUVBaseUnknown_var& objects) override;
    HRESULT QueryCustoInterface(const IID& iid, ZUVListValZUVBaseUnknown_var& elements) override;
    HRESULT CheckInputConsistency(const ZUVBaseUnknown_var& father, const ZUVUnicodeString& baseLateType,
                                  ZUVUnicodeString& lateType) override;

    // Initialisation and refresh.
    HRESULT CreateDefaultContent() override { return S_OK; }
    // Differs from InitAfterAccess just by the mode passed down. Neither looks first for a
    // component or an accessible customisation, as InitAfterLoad does.
    HRESULT InitAfterCreation() override { return Initialise(WorkspaceInitMode::AfterCreation); }
    HRESULT InitAfterAccess() override { return Initialise(WorkspaceInitMode::AfterAccess); }
    // Can succeed without initialising anything: S_FALSE means that the workspace has become
    // inactive. A caller that needs a working workspace must compare with S_OK or ask IsInactive,
    // since SUCCEEDED holds in both cases.
    HRESULT InitAfterLoad() override;
    // The steps common to all modes. An override replaces them, so it has to call this version to
    // keep the provider registration, the proxy binding and the event subscription.
    HRESULT Init(WorkspaceInitMode mode) override;
    // Runs after Init has succeeded, so an override can count on registered containers and bound
    // proxies. A failure returned here becomes the failure of the whole initialisation.
    HRESULT InitWorkspaceKind(WorkspaceInitMode) override { return S_OK; }
    HRESULT RefreshLinkedBehaviorInstances() override;
    void RefreshAfterTransaction(ZUVOmbUndoRedoEventID event) override;

    // The change counters.
    std::uint32_t GetCounterVersion() override { return _counter; }
    std::uint32_t GetGlobalCounterVersion() override;
    std::uint32_t IncrementCounterVersion() override;
    void IncrementCounterVersionWithUndo() override;

    // Errors: a workspace has none of its own, and reports those of its first child in trouble.
    HRESULT IsInError(bool& inError) override;
    HRESULT IsInErrorOrWarning(bool& inErrorOrWarning) override;
    HRESULT GetErrorStatus(QORBmErrorLevel& level, ZUVUnicodeString& message) override;

    // Shared activities and proxies.
    HRESULT AddSharedActivity(QORIBmActivity_var& activity, const ZUVUnicodeString& preferredName) override;
    HRESULT AddSharedActivityProxy(const ZUVUnicodeString& startupType, const ZUVUnicodeString& clientId,
                                   const ZUVUnicodeString& catalogName, QORIBmActivityProxy_var& proxy,
                                   const ZUVUnicodeString& preferredName) override;
    HRESULT ListSharedActivities(ZUVListValZUVBaseUnknown_var& activities) override;
    HRESULT PasteSharedActivity(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                                const ZUVBaseUnknown_var& reference) override;
    // Appends to the list, whereas ListSharedActivities replaces what the list held. Pass an empty
    // list to get the proxies alone.
    HRESULT ListProxies(const ZUVUnicodeString& lateType, ZUVListValZUVBaseUnknown_var& proxies) override;
    HRESULT RetrieveProxyStartup(const ZUVUnicodeString& startupType, const ZUVUnicodeString& clientId,
                                 const ZUVUnicodeString& catalogName, QORIBmProxy_var& proxy) override;

    // What the factory and the typing pass answer.
    HRESULT CreateEntity(const QORBmePlace& place, QORIBmeCoreEntity* father, const QORBmeEntityKind& kind,
                         const QORBmeCreationOptions& options, QORIBmeEntity_var& entity,
                         QORBmeCreatedObjects& created) override {
        // The caller hands in the record of created objects and thereby chooses the creation scope
        // that the new entity belongs to. CreateSharedActivity relies on this to work inside the
        // scope its own caller has opened.
        return _factory.CreateEntity(place, father, kind, options, entity, created);
    }
    HRESULT CreateEntityInstanceData(const ZUVBaseUnknown_var& definition, int position, const QORBmePlace& place,
                                     const ZUVUnicodeString& featureType, QORIBmeCoreEntity_var& data,
                                     QORBmeCreatedObjects& created) override {
        return _factory.CreateEntityInstanceData(definition, position, place, featureType, data, created);
    }
    HRESULT CreateEntityReferenceData(int position, const QORBmePlace& place, const ZUVUnicodeString& featureType,
                                      QORIBmeCoreEntity_var& data, QORBmeCreatedObjects& created) override {
        return _factory.CreateEntityReferenceData(position, place, featureType, data, created);
    }
    HRESULT InstantiateEntity(const ZUVUnicodeString& featureType, const ZUVUnicodeString& baseLateType,
                              const ZUVUnicodeString& finalLateType, const ZUVUnicodeString& name,
                              const ZUVUnicodeString& roid, QORIBmeCoreEntity_var& entity,
                              QORBmeCreatedObjects& created) override {
        return _factory.InstantiateEntity(featureType, baseLateType, finalLateType, name, roid, entity, created);
    }
    void AddPendingRemoval(const ZUVBaseUnknown_var& object) override { _factory.AddPendingRemoval(object); }
    HRESULT ComputeTyping() override { return _typing.ComputeTyping(); }
    HRESULT GetDataEntityType(const ZUVBaseUnknown_var& entity, QORBmDataType& type) override {
        return _typing.GetDataEntityType(entity, type);
    }
    HRESULT GetExpressionType(const ZUVBaseUnknown_var& entity, unsigned& type) override {
        return _typing.GetExpressionType(entity, type);
    }

    HRESULT Reserved1() override { return E_NOTIMPL; }
    bool Reserved2() override { return false; }
    int Reserved3() override { return 3; }
    HRESULT Reserved4() override { return E_NOTIMPL; }
    HRESULT Reserved5() override { return E_NOTIMPL; }

protected:
    /// The logic container of a representation or a simulation manager; empty when it has none.
    static ZUVIContainer_var FindLogicContainer(const ZUVBaseUnknown_var& storage);

    /// Stores another init class and binds its customisation.
    HRESULT SetInitClass(const ZUVString& initClass);
    /// Replaces the list's content by the entities that an attribute owns; E_ACCESSDENIED when inactive.
    HRESULT ListContent(ZUVSpecAttrKeyDescriptor& key, ZUVListValZUVBaseUnknown_var& entities);

private:
    /// Empty when the customisation cannot be bound.
    QORIBmeWorkspaceCusto_var FindCusto();
    // The way in for all three InitAfter entries. Calling Init directly would skip the catalogue
    // preparation before it and the kind-specific step after it.
    HRESULT Initialise(WorkspaceInitMode mode);
    // Returns S_FALSE, still a success, when catalogue loading is deactivated, so Init carries on
    // without the physical activity catalogues.
    HRESULT LoadActivityCatalogs();
    void Redraw();
    HRESULT CheckChildrenErrors(Severity mask, Severity* severity, ZUVUnicodeString* message);
    // Opens no creation scope itself: it records into the one it is given, so call it from within
    // InCreationScope.
    HRESULT CreateSharedActivity(const ZUVUnicodeString& preferredName, QORIBmActivity_var& activity,
                                 QORBmeCreatedObjects& created);

    // Built before the members declared below it, as members are initialised in declaration order.
    // While these two are being constructed, the counter, the flag and the cached pointers do not
    // exist yet, so their constructors may keep the reference but must not call back into the
    // workspace for that state.
    QORBmeEntityFactory _factory{*this};
    QORBmeTypingPass _typing{*this};
    QORIBmeWorkspaceCusto_var _custo;
    ZUVIContainer_var _storageContainer;
    QORBmWorkspace3DVisuAnchor_var _anchor;
    // Unsigned, so an increment past 4294967295 wraps to 0. Compare two readings for difference,
    // not for which is larger.
    std::uint32_t _counter = 0;
    // Set by InitAfterLoad when the workspace cannot be brought to life. RefreshAfterTransaction
    // then skips the redraw, but still notifies.
    bool _inactive = false;
};

/// The bindings of every kind of workspace, for `ZUV_EXTENSION`.
#define QOR_WORKSPACE_EXTENSION(Class, lateType, ...)                                                           \
    ZUV_EXTENSION(Class, lateType, BOA(QORIBmeWorkspace), TIE(QORIBmCommon), TIE(QORIBmWorkspacePrivateAccess), \
                  TIE(QORIBmeCoreWorkspace) __VA_OPT__(, ) __VA_ARGS__)
