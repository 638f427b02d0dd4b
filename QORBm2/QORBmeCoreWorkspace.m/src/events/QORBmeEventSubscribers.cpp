#include "events/QORBmeEventSubscribers.h"

#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/catalog/ZUVFmCatalogFacade.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "host/manufacturing/WUNPLMBmStorage.h"
#include "host/plm/ZUVKnowledge.h"
#include "host/plm/ZUVPLMNavigation.h"
#include "interfaces/support/QORBmActivation.h"
#include "notification/QORBmTransactionDispatchers.h"
#include "schema/BmeKeys.h"
#include "workspace/QORExtIBmeCoreWorkspace.h"

ZUV_COMPONENT(QORBmeCoreFeaturesEventSubscriber, "ZUVBaseUnknown");
ZUV_COMPONENT(QORBmeRootSetEventSubscriber, "ZUVBaseUnknown");
ZUV_COMPONENT(QORBmeProxyEventSubscriber, "ZUVBaseUnknown");
ZUV_COMPONENT(QORBmeSimRepModelerEventSubscriber, "ZUVBaseUnknown");
ZUV_COMPONENT(QORBmeResourceEventSubscriber, "ZUVBaseUnknown");
ZUV_COMPONENT(QORBmeResourceEventSubscriberAsync, "ZUVBaseUnknown", ZUVIPLMModelerEventListener);
ZUV_COMPONENT(QORBmeResourceEventSubscriberSync, "ZUVBaseUnknown", ZUVIPLMModelerEventListener);

namespace {

/// Moves at every change of a root set, while one subscriber watches them; a kept workspace is valid in one placement.
constinit std::uint64_t gRootSetPlacement = 0;
constinit bool gRootSetsWatched = false;

QORIBmeWorkspace_var WorkspaceOfContainer(const WUNIPLMBmWorkspaceSearch_var& container) {
    ZUVBaseUnknown_var workspace;
    if (container) {
        container->FindWorkspace(workspace, IID_QORIBmeWorkspace);
    } else {
        ZUV_SOFT_ASSERTION();
    }
    return workspace;
}

/// Whether the container's workspace is the one that its root set names, which only a change of a root set can
/// change. The workspace of a simulation's container, which its manager names, is searched at every change.
bool IsNamedByRootSet(const ZUVBaseUnknown_var& container) {
    const ZUVICbiNavContainer_var navigation = container;
    ZUVICbiRootSet_var rootSet;
    return gRootSetsWatched && navigation && SUCCEEDED(navigation->GetRootSet(rootSet));
}

}  // namespace

std::optional<QORBmTransactionStep> TransactionStepOf(ZUVOmbUndoRedoEventID event) {
    switch (event) {
        case ZUVOmbUndoRedoEventID::AfterCommit: return QORBmTransactionStep::Committed;
        case ZUVOmbUndoRedoEventID::AfterUndo: return QORBmTransactionStep::Undone;
        case ZUVOmbUndoRedoEventID::AfterRedo: return QORBmTransactionStep::Redone;
    }
    return std::nullopt;
}

void QORBmeCatalogEventSubscriber::AddContainer(const ZUVBaseUnknown_var& container) {
    if (QORIBmeWorkspace* const workspace = WorkspaceOf(container, PendingOf(container))) {
        workspace->IncrementCounterVersion();
    }
}

QORBmeCatalogEventSubscriber::Pending& QORBmeCatalogEventSubscriber::PendingOf(const ZUVBaseUnknown_var& container) {
    if (!_latest.pending || _latest.container != container.GetImpl()) {
        _latest = {container.GetImpl(), &_pendingContainers[container]};
    }
    return *_latest.pending;
}

void QORBmeCatalogEventSubscriber::Flush(ZUVOmbUndoRedoEventID event) {
    _latest = {};
    // Taken out first, as a client that hears of the refresh may change the model again.
    for (const auto& [container, found] : std::exchange(_pendingContainers, {})) {
        Pending pending = found;
        if (QORIBmeWorkspace* const workspace = WorkspaceOf(container, pending)) {
            workspace->RefreshAfterTransaction(event);
        }
    }
}

QORIBmeWorkspace* QORBmeCatalogEventSubscriber::WorkspaceOf(const ZUVBaseUnknown_var& container, Pending& pending) {
    // The search gives nothing for a removed container or workspace, and else what the root set names.
    const bool isKept = pending.placement == gRootSetPlacement && !container->IsNull() && !pending.workspace->IsNull();
    if (!isKept) {
        pending.workspace = WorkspaceOfContainer(container);
        pending.placement.reset();
        if (pending.workspace && IsNamedByRootSet(container)) pending.placement = gRootSetPlacement;
    }
    return pending.workspace.Get();
}

QORBmeCatalogEventSubscriber_var QORBmeCatalogEventSubscriber::Watch(std::string_view client, std::string_view catalog,
                                                                     bool listen) {
    return SUCCEEDED(Bind(client, catalog, listen)) ? this : nullptr;
}

HRESULT QORBmeCatalogEventSubscriber::Bind(std::string_view client, std::string_view catalog, bool listen) {
    ZUVFmCredentials credentials;
    QOR_TRY(credentials.RegisterAsApplicationBasedOn(ZUVFmFeatureModelerID, "Zuzirarodi"));
    QOR_TRY(ZUVFmCredentialsServices::RegisterQVCatalog(credentials, client));
    ZUVFmCatalogFacade facade(std::move(credentials));
    QOR_TRY(facade.BindTo(catalog));
    if (!listen) return S_OK;

    const QORBmeCatalogEventSubscriber_var self = this;
    QOR_TRY(facade.Subscribe([self](ZUVFmEvent& event) { self->OnFeatureEvent(event); }));
    return S_OK;
}

void QORBmeCatalogEventSubscriber::OnFeatureEvent(ZUVFmEvent& event) {
    while (const ZUVISpecObject_var feature = event.Next()) OnFeature(*feature);
}

void QORBmeCatalogEventSubscriber::OnFeature(const ZUVISpecObject& feature) {
    if (!Concerns(feature)) return;
    if (const ZUVBaseUnknown_var container = feature.GetFeatContainer()) AddContainer(container);
}

QORBmeCatalogEventSubscriber_var QORBmeCoreFeaturesEventSubscriber::Create() {
    return ZUVMake<QORBmeCoreFeaturesEventSubscriber>()->Watch("QORBmeCoreWorkspace", BmeCoreKey::KEYS.Catalog, true);
}

QORBmeCatalogEventSubscriber_var QORBmeRootSetEventSubscriber::Create() {
    QORBmeCatalogEventSubscriber_var subscriber =
        ZUVMake<QORBmeRootSetEventSubscriber>()->Watch("QORBmeWorkspace", BmeKey::KEYS.Catalog, true);
    gRootSetsWatched = gRootSetsWatched || subscriber;
    return subscriber;
}

void QORBmeRootSetEventSubscriber::OnFeature(const ZUVISpecObject&) { ++gRootSetPlacement; }

QORBmeCatalogEventSubscriber_var QORBmeProxyEventSubscriber::Create() {
    return ZUVMake<QORBmeProxyEventSubscriber>()->Watch("QORLcmPLM", "QORLcmPLM.feat",
                                                        QORBmeActivation::IsProxyEventSubscriberActivated());
}

QORBmeCatalogEventSubscriber_var QORBmeSimRepModelerEventSubscriber::Create() {
    return ZUVMake<QORBmeSimRepModelerEventSubscriber>()->Watch(
        "ZUVSimRepModeler", "ZUVSimRepModeler.feat", QORBmeActivation::IsSimRepModelerEventSubscriberActivated());
}

bool QORBmeSimRepModelerEventSubscriber::Concerns(const ZUVISpecObject& feature) const {
    return feature.IsAKindOf("ZUVSimulationScenario");
}

QORBmeResourceEventSubscriberAdaptor::QORBmeResourceEventSubscriberAdaptor(QORBmeResourceEventSubscriber& owner,
                                                                           std::vector<ZUVPLMActionType> actions,
                                                                           ZUVPLMCommitMode commitMode)
    : _owner(owner) {
    SetEventFilter({{ZUVPLMEntityType::Instance, ZUVPLMEntityType::Occurrence}, std::move(actions)});
    SetCommitMode(commitMode);
    if (FAILED(ZUVPLMModelerEventProvider::GetEventRegister().Subscribe(kProductModeler, *this))) ZUV_SOFT_ASSERTION();
}

QORBmeResourceEventSubscriberAdaptor::~QORBmeResourceEventSubscriberAdaptor() {
    ZUVPLMModelerEventProvider::GetEventRegister().Unsubscribe(kProductModeler, *this);
}

void QORBmeResourceEventSubscriberAdaptor::ProcessEvent(const ZUVList<ZUVPLMModelerEvent>& events) {
    for (const ZUVPLMModelerEvent& event : events) {
        for (const ZUVBaseUnknown_var& object : event.entities) _owner.OnPLMEvent(object);
    }
}

QORBmeResourceEventSubscriberAsync::QORBmeResourceEventSubscriberAsync(QORBmeResourceEventSubscriber& owner)
    : QORBmeResourceEventSubscriberAdaptor(owner, {ZUVPLMActionType::Create, ZUVPLMActionType::Delete},
                                           ZUVPLMCommitMode::AtCommit) {}

QORBmeResourceEventSubscriberSync::QORBmeResourceEventSubscriberSync(QORBmeResourceEventSubscriber& owner)
    : QORBmeResourceEventSubscriberAdaptor(owner, {ZUVPLMActionType::Delete, ZUVPLMActionType::Change},
                                           ZUVPLMCommitMode::Immediate) {}

void QORBmeResourceEventSubscriber::OnPLMEvent(const ZUVBaseUnknown_var& object) {
    const ZUVIPLMNavOccurrence_var occurrence = object;
    if (!occurrence) return;
    const ZUVIVbrObject_var reference = occurrence->GetReference();
    if (!reference || !reference->SupportsType("Resource")) return;
    QORExtIBmeCoreWorkspace::IncrementGlobalCounterVersion();
    _dirty = true;
}

void QORBmeResourceEventSubscriber::Flush(ZUVOmbUndoRedoEventID event) {
    const std::optional<QORBmTransactionStep> step = TransactionStepOf(event);
    if (step && std::exchange(_dirty, false)) QORBmResourceNotificationDispatcher::Dispatch(*step);
}
