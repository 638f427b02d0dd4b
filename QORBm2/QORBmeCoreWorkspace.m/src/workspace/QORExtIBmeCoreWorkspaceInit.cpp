// How a workspace becomes a working part of the host's model, and how it is refreshed after a transaction.

#include "catalog/QORBmeCatalog.h"
#include "core/behavior/QORIBmeCoreBehaviorInstance.h"
#include "diagnostics/QORBmFailure.h"
#include "events/QORBmeEventSubscribers.h"
#include "host/base/ZUVSystem.h"
#include "host/feature/link/ZUVILinkableObject.h"
#include "host/feature/link/ZUVOmbRelationalBrowseServices.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "host/plm/ZUVKnowledge.h"
#include "host/view/ZUVINavigateObject.h"
#include "host/view/ZUVIRedrawEvent.h"
#include "interfaces/lcm/QORILcmProxy.h"
#include "interfaces/support/QORBmActivation.h"
#include "notification/QORBmTransactionDispatchers.h"
#include "shared/QORBmeInvariant.h"
#include "workspace/QORBmeProviders.h"
#include "workspace/QORBmeUndoRedoEventNotifier.h"
#include "workspace/QORExtIBmeCoreWorkspace.h"
#include "workspace/QORIBmeWorkspaceCusto.h"

namespace {

/// Resolves the link of each proxy, so that its entity finds it.
void BindProxies(ZUVIContainer& container) {
    // Each member is converted to the proxy interface as it is read, and the pointer is empty when
    // the object does not support it, hence the test. The entity received is dropped: the call is
    // made for the resolving it causes.
    for (const QORILcmProxy_var proxy : container.ListMembers("QORILcmProxy")) {
        ZUVBaseUnknown_var entity;
        if (proxy) proxy->GetLogicEntity(entity);
    }
}

void RestoreKnowledgeRelations(const ZUVIContainer_var& container) {
    // Read once, at the first call, and kept for the rest of the process. Changing the environment
    // variable later has no effect.
    static const bool kRestore = !ZUVGetEnv("NO_RESTORE_KNOWLEDGE_RELATIONS");
    if (!kRestore) return;
    // A container that does not offer this factory interface is passed over without an error.
    if (const ZUVIKweInternalFactory_var factory = container) {
        factory->RestoreRelations(container->ListMembers("ZUVIParmRestore"));
    }
}

// Stops at the first instance that fails to initialise; those handled before it stay initialised.
HRESULT InitInstancesOf(const ZUVOmbRelationsSnapshot& relations) {
    for (const ZUVOmbRelation_var& relation : relations) {
        ZUVRelationStatus status = ZUVRelationStatus::TargetMissing;
        // An unresolved link is skipped, not reported, so one missing target does not keep the
        // other instances from being refreshed. The comparison is with S_OK itself, so a status
        // call answering S_FALSE is skipped too.
        if (relation->GetStatus(status) != S_OK || status != ZUVRelationStatus::Resolved) continue;
        for (const QORIBmeCoreBehaviorInstance_var instance : relation->GetObjects()) {
            if (instance && instance->HasLinkedBehavior()) QOR_TRY(instance->InitEntityInstances());
        }
    }
    return S_OK;
}

// Taking the interface pointer as parameter lets callers pass any object: the conversion yields an
// empty pointer for one that cannot redraw, and nothing happens.
void RedrawObject(const ZUVIRedrawEvent_var& object) {
    if (object) object->Redraw();
}

/// Redraws an object and all that the host's trees show below it.
void RedrawTree(const ZUVBaseUnknown_var& object) {
    // The parent is redrawn before its children. The recursion ends at objects that cannot be
    // navigated or have no children, so the tree must not contain a cycle.
    RedrawObject(object);
    if (const ZUVINavigateObject_var node = object) {
        for (const ZUVBaseUnknown_var& child : node->GetChildren()) RedrawTree(child);
    }
}

}  // namespace

HRESULT QORExtIBmeCoreWorkspace::InitAfterLoad() {
    ZUVBaseUnknown_var component;
    // The result code is not used; whether the component is still empty decides.
    GetPLMComponent(component);
    if (component) {
        QOR_TRY(QORBmeCatalogInitOnce());
        QORIBmeWorkspaceCusto_var custo;
        // Denied access is the one answer that leads to the inactive state here. With
        // E_ACCESSDENIED the flag is set and S_FALSE returned; with S_OK the normal sequence runs
        // in AfterLoad mode.
        if (GetCusto(custo) != E_ACCESSDENIED) return Initialise(WorkspaceInitMode::AfterLoad);
    }
    _inactive = true;
    return S_FALSE;
}

HRESULT QORExtIBmeCoreWorkspace::Initialise(WorkspaceInitMode mode) {
    QOR_TRY(QORBmeCatalogInitOnce());
    QOR_TRY(Init(mode));
    QOR_TRY(InitWorkspaceKind(mode));
    return S_OK;
}

// The mode is ignored: creation, access and load go through the same steps. The customisation
// comes last, so that its own Init finds providers, containers, proxies, catalogues and the event
// subscription already in place.
HRESULT QORExtIBmeCoreWorkspace::Init(WorkspaceInitMode) {
    const QORIBmeWorkspaceCusto_var custo = FindCusto();
    QOR_TRY(QORBmeProviders::RegisterVisuProviders(custo));
    QOR_TRY(QORBmeProviders::RegisterNavigateProviders(custo));
    QOR_TRY(QORBmeProviders::RegisterForcedProviders());

    const ZUVIContainer_var storageContainer = GetStorageContainer();
    QOR_EXPECT(storageContainer);
    // The storage container is registered for links before BindProxies resolves any.
    ZUVLinkableObjectImplementation::RegisterContainer(storageContainer);

    const ZUVIContainer_var featureContainer = GetFeatureContainer();
    QOR_EXPECT(featureContainer);
    BindProxies(*featureContainer);
    QOR_TRY(LoadActivityCatalogs());
    QOR_TRY(QORBmeUndoRedoEventNotifier::SubscribeWorkspace(this));
    RestoreKnowledgeRelations(featureContainer);

    if (const HRESULT result = custo->Init(this); FAILED(result)) {
        QORFailedIdFct(Diagnostic::FailedCall);
        QOR_TRY(result);
    }
    return S_OK;
}

HRESULT QORExtIBmeCoreWorkspace::LoadActivityCatalogs() {
    if (QORBmeActivation7::IsActivitiesCatalogsLoadingDeactivatedWithBME()) return S_FALSE;
    QORIBmeWorkspaceCusto_var custo;
    RETURN_IF_FAILED(GetCusto(custo));
    ZUVListValZUVUnicodeString catalogs;
    RETURN_IF_FAILED(custo->GetPhysicalActivityCatalogs(catalogs));

    // The catalogue manager is another interface of the feature container, so catalogues are
    // opened in the container that holds the workspace's features.
    const ZUVICatalogManager_var catalogManager = GetFeatureContainer();
    QOR_ASSERT_AS("hCatalogMgr != NULL_var", catalogManager != NULL_var);
    for (const ZUVUnicodeString& catalog : catalogs) catalogManager->OpenCatalog(catalog);
    return S_OK;
}

HRESULT QORExtIBmeCoreWorkspace::RefreshLinkedBehaviorInstances() {
    const ZUVOmbRelationsFilter filter("WUN_LinkToBehavior");
    ZUVBaseUnknown_var component;
    QOR_TRY(GetPLMComponent(component));
    // Inverse relations, those that point at this component, are handled before the ones that
    // start from it. A failure in the first group leaves the second untouched.
    QOR_TRY(InitInstancesOf(ZUVOmbRelationalBrowseServices::GetInverseRelationsSnapshot(component, filter)));
    QOR_TRY(InitInstancesOf(ZUVOmbRelationalBrowseServices::GetRelationsSnapshot(component, filter)));
    return S_OK;
}

void QORExtIBmeCoreWorkspace::RefreshAfterTransaction(ZUVOmbUndoRedoEventID event) {
    if (!_inactive) Redraw();
    // The dispatch happens even for an inactive workspace. An event that matches no transaction
    // step is sent with a value-initialised step rather than dropped.
    QORBmWorkspaceNotificationDispatcher::Dispatch(TransactionStepOf(event).value_or(QORBmTransactionStep{}), this);
    if (const QORIBmeWorkspaceCusto_var custo = FindCusto()) custo->AfterTransactionWithChanges(this);
}

void QORExtIBmeCoreWorkspace::Redraw() {
    ZUVBaseUnknown_var component;
    GetPLMComponent(component);
    RedrawObject(component);

    // The component itself is redrawn in any case; walking the trees below the root entities
    // depends on this activation, as it visits every object shown there.
    if (QORBmeActivation::IsBmePPRTreeUpdateActivated()) {
        ZUVListValZUVBaseUnknown_var roots;
        ListRootEntities(roots);
        for (const ZUVBaseUnknown_var& root : roots) RedrawTree(root);
    }
    if (QORBmeActivation::IsBmeDebugActivated()) RedrawTree(this);
}
