// The identity of a workspace, its containers, its customisation, its counters and its error status.

#include "workspace/QORExtIBmeCoreWorkspace.h"

#include "catalog/QORBmeCatalog.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "host/manufacturing/WUNPLMBmStorage.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "host/plm/ZUVIPLMComponent.h"
#include "host/plm/ZUVKnowledge.h"
#include "interfaces/support/QORBmActivation.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeEntity.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeInvariant.h"
#include "shared/QORBmeMemento.h"
#include "shared/QORBmeOwnedEntities.h"
#include "view/QORBmWorkspace3DVisuAnchor.h"
#include "workspace/QORBmeWorkspaceCusto.h"
#include "workspace/QORIBmeWorkspaceCusto.h"

namespace {

// One counter for all workspaces. IncrementCounterVersion moves it along with the workspace's own
// counter. It is unsigned and wraps to 0, so compare values for equality and not for order.
constinit std::uint32_t gGlobalCounter = 0;

}  // namespace

HRESULT QORExtIBmeCoreWorkspace::ChangeComponentState(ComponentState from, ComponentState to) {
    // The anchor hears of the change first, because the branch below lets go of it on deletion.
    if (_anchor) _anchor->PropagateComponentState(from, to);
    if (to == ComponentState::Deleted) {
        // A deleted workspace gives up the objects it holds and its cached results. The inferred
        // types go too, as they are keyed by the addresses of entities.
        _anchor = NULL_var;
        _storageContainer = NULL_var;
        _custo = NULL_var;
        _factory.DropPendingRemovals();
        _typing.DropTypes();
    }
    return ZUVBaseUnknown::ChangeComponentState(from, to);
}

// A workspace has no such string. S_FALSE is a success code, so callers that only test for failure
// go on with an empty string.
HRESULT QORExtIBmeCoreWorkspace::GetRoidString(ZUVString& roid) {
    roid.clear();
    return S_FALSE;
}

// There are no parents to ask, so the answer is null for each interface.
// QueryInterfaceOnSelfOrParents therefore asks the workspace alone.
HRESULT QORExtIBmeCoreWorkspace::QueryInterfaceOnParents(const IID&, void** answer) {
    if (answer) *answer = nullptr;
    return S_FALSE;
}

HRESULT QORExtIBmeCoreWorkspace::QueryInterfaceOnSelfOrParents(const IID& iid, void** answer) {
    return answer ? OkIf(SUCCEEDED(QueryInterface(iid, answer))) : E_INVALIDARG;
}

HRESULT QORExtIBmeCoreWorkspace::GetPLMComponent(ZUVBaseUnknown_var& component) {
    ZUVIPLMComponent_var found;
    const HRESULT result = ZUVPLMComponentInterfacesServices::GetPLMComponentOf(this, found);
    // The caller's handle is written only on success and keeps its value otherwise.
    if (SUCCEEDED(result)) component = found;
    return result;
}

// The two modes treat the string differently. With `attributeOnly` one attribute replaces it, or
// leaves it as it was when there is no value; otherwise the identifying attributes are appended,
// so the caller should pass an empty string to get the identifier alone.
HRESULT QORExtIBmeCoreWorkspace::GetPLMExternalID(ZUVUnicodeString& externalId, bool attributeOnly) {
    ZUVBaseUnknown_var component;
    QOR_TRY(GetPLMComponent(component));
    if (attributeOnly) {
        const ZUVIInstance_var instance = component;
        if (instance) externalId = instance->GetValue("PLM_ExternalID").value_or(externalId);
    } else if (const ZUVIVbrObject_var object = component) {
        const ZUVListValZUVUnicodeString attributes = object->ListIdentifyingAttributes();
        // Walks from the last attribute to the first, and an empty or missing value leaves a mark.
        // With the attributes "x" and "" in that order, "---" is appended first and then "x",
        // which gives "---x".
        for (int position = attributes.Size(); position >= 1; --position) {
            const ZUVUnicodeString value = object->GetValue(attributes[position]).value_or("");
            externalId += value.empty() ? "---" : value;
        }
    }
    return S_OK;
}

HRESULT QORExtIBmeCoreWorkspace::GetPLMID(ZUVPLMID& id) {
    ZUVIPLMComponent_var component;
    QOR_TRY(ZUVPLMComponentInterfacesServices::GetPLMComponentOf(this, component));
    id = component->GetPLMID();
    return S_OK;
}

// Made at the first request and then kept until the workspace is deleted. An inactive workspace
// answers none, even if the anchor already exists.
ZUVBaseUnknown_var QORExtIBmeCoreWorkspace::Get3DVisuAnchor() {
    if (_inactive) return NULL_var;
    if (!_anchor) _anchor = ZUVMake<QORBmWorkspace3DVisuAnchor>(this);
    return _anchor;
}

ZUVIContainer_var QORExtIBmeCoreWorkspace::GetFeatureContainer() {
    const ZUVISpecObject_var feature = this;
    QOR_ASSERT_AS("hThisSpec != NULL_var", feature != NULL_var);
    return feature->GetFeatContainer();
}

ZUVIContainer_var QORExtIBmeCoreWorkspace::GetStorageContainer() {
    // Only a container that was found is remembered. After a lookup without result the handle is
    // still empty, and the next call tries again.
    if (_storageContainer) return _storageContainer;
    if (const WUNIPLMAssociatedRep_var associated = this) {
        _storageContainer = FindLogicContainer(associated->GetRepresentation());
    } else {
        ZUV_SOFT_ASSERTION();
    }
    return _storageContainer;
}

// Gives an empty handle for an owner that is null or has no storage interface, so callers must
// test the answer.
ZUVIContainer_var QORExtIBmeCoreWorkspace::FindLogicContainer(const ZUVBaseUnknown_var& owner) {
    ZUVBaseUnknown_var container;
    if (const WUNIPLMBmWorkspaceStorageAbstraction_var storage = owner) {
        storage->FindContainer(BmeKey::KEYS.WUNPLMBmLogicCont, container);
    }
    return container;
}

HRESULT QORExtIBmeCoreWorkspace::RetrieveFeatureContainer(ZUVIContainer_var& container) {
    container = GetFeatureContainer();
    return container ? S_OK : E_FAIL;
}

HRESULT QORExtIBmeCoreWorkspace::RetrieveStorageContainer(ZUVIContainer_var& container) {
    container = GetStorageContainer();
    return container ? S_OK : E_FAIL;
}

HRESULT QORExtIBmeCoreWorkspace::ListMembers(const ZUVUnicodeString& typeName, ZUVListValZUVBaseUnknown_var& members) {
    // A type that the dictionary does not know has no members, which is a success and not an
    // error. The members found are added to the caller's list, which is not emptied.
    if (!ZUVDictionary::IsKnown(typeName)) return S_OK;
    ZUVIContainer_var container;
    QOR_TRY(RetrieveFeatureContainer(container));
    members.AppendAll(container->ListMembers(typeName));
    return S_OK;
}

HRESULT QORExtIBmeCoreWorkspace::ListEntitiesImplementing(const ZUVString& interfaceName,
                                                          ZUVListValZUVBaseUnknown_var& entities) {
    if (_inactive) return S_FALSE;
    const std::optional<IID> iid = ZUVDictionary::FindInterfaceId(interfaceName);
    if (!iid) return S_OK;

    const ZUVIContainer_var container = GetFeatureContainer();
    QOR_EXPECT(container);
    // The container is searched for core entities, but the interface is looked for on the
    // late-typed entity that belongs to each of them. This is why it is not passed to ListMembers
    // directly.
    for (const ZUVBaseUnknown_var& core : container->ListMembers("QORIBmeCoreEntity")) {
        QORBmeCoreOsmServices::AppendLateTypedEntityIfImplements(core, *iid, entities);
    }
    return S_OK;
}

HRESULT QORExtIBmeCoreWorkspace::ListContent(ZUVSpecAttrKeyDescriptor& key, ZUVListValZUVBaseUnknown_var& entities) {
    // Tested before the list is emptied, so a refused call leaves the caller's entries in place.
    if (_inactive) return E_ACCESSDENIED;
    entities.RemoveAll();
    return ListOwnedEntities(this, key, entities);
}

HRESULT QORExtIBmeCoreWorkspace::GetInitClass(ZUVString& initClass) {
    initClass = Attributes().Text(Key::WorkspaceInitClass);
    return S_OK;
}

HRESULT QORExtIBmeCoreWorkspace::SetInitClass(const ZUVString& initClass) {
    QOR_TRY(Attributes().SetText(Key::WorkspaceInitClass, initClass));
    // Emptied before the new binding, so that a failed one does not leave the former customisation
    // in use. The name is already stored by then, and the next GetCusto starts from it.
    _custo = NULL_var;
    QOR_TRY(QORBmeWorkspaceCusto::BindCusto(initClass, _custo));
    return S_OK;
}

HRESULT QORExtIBmeCoreWorkspace::GetCusto(QORIBmeWorkspaceCusto_var& custo) {
    if (!_custo) {
        // A local copy: BindInitClass may put another name in it, and that name is the one bound.
        // The work is done once, and later calls answer from `_custo` until SetInitClass replaces
        // it or deletion clears it.
        ZUVString initClass = Attributes().Text(Key::WorkspaceInitClass);
        QOR_TRY(BindInitClass(initClass));
        RETURN_IF_FAILED(QORBmeWorkspaceCusto::BindCusto(initClass, _custo));
    }
    custo = _custo;
    return S_OK;
}

// For callers that can do without a customisation: the error code is dropped and the handle is
// simply empty.
QORIBmeWorkspaceCusto_var QORExtIBmeCoreWorkspace::FindCusto() {
    QORIBmeWorkspaceCusto_var custo;
    GetCusto(custo);
    return custo;
}

HRESULT QORExtIBmeCoreWorkspace::ListCustoObjects(ZUVListValZUVBaseUnknown_var& objects) {
    QORIBmeWorkspaceCusto_var custo;
    // An inactive workspace is not asked for its customisation, and gives S_OK with nothing from
    // it. In debug mode the workspace adds itself to the list in either case, even after a
    // failure.
    HRESULT result = _inactive ? S_OK : GetCusto(custo);
    if (custo) result = custo->GetRepChildren(this, objects);
    if (QORBmeActivation::IsBmeDebugActivated()) objects.Append(this);
    return result;
}

HRESULT QORExtIBmeCoreWorkspace::QueryCustoInterface(const IID& iid, ZUVListValZUVBaseUnknown_var& elements) {
    QORIBmeWorkspaceCusto_var custo;
    QOR_TRY(GetCusto(custo));
    return custo->GetVisualizableElements(this, iid, elements);
}

HRESULT QORExtIBmeCoreWorkspace::CheckInputConsistency(const ZUVBaseUnknown_var& father,
                                                       const ZUVUnicodeString& baseLateType,
                                                       ZUVUnicodeString& lateType) {
    QORIBmeWorkspaceCusto_var custo;
    RETURN_IF_FAILED(GetCusto(custo));
    // The customisation works on a copy, and `lateType` is written only on success. If it turns a
    // base type "A" into "B", the catalogue has to accept "B" for "A"; if it leaves "A" as it is,
    // the catalogue is not consulted.
    ZUVUnicodeString chosen = baseLateType;
    HRESULT result = custo->SubstituteBmeType(this, father, chosen);
    QOR_REPORT(result);
    if (chosen != baseLateType) result = QORBmeCatalog::GetBmeCatalog().CheckInputConsistency(baseLateType, chosen);
    if (SUCCEEDED(result)) lateType = std::move(chosen);
    return result;
}

void QORExtIBmeCoreWorkspace::IncrementGlobalCounterVersion() { ++gGlobalCounter; }

std::uint32_t QORExtIBmeCoreWorkspace::GetGlobalCounterVersion() { return gGlobalCounter; }

// Moves the global counter too, and answers the new value of the workspace's own.
std::uint32_t QORExtIBmeCoreWorkspace::IncrementCounterVersion() {
    IncrementGlobalCounterVersion();
    return ++_counter;
}

void QORExtIBmeCoreWorkspace::IncrementCounterVersionWithUndo() {
    // Without a container nothing could replay the increment, so it is not made now either.
    const ZUVISpecObject_var feature = this;
    if (!feature || !feature->GetFeatContainer()) return ZUV_SOFT_ASSERTION();
    // The increment is made at once and again at each replay. It goes through
    // IncrementCounterVersion, so a replay moves the global counter as well.
    DoNowAndOnReplay(feature, "QORBmeWorkspaceIncCounterVersionMementoFactory",
                     [workspace = QORIBmeWorkspace_var(this)] { workspace->IncrementCounterVersion(); });
}

HRESULT QORExtIBmeCoreWorkspace::IsInError(bool& inError) {
    // S_OK from CheckChildrenErrors means that a child in error was found, and S_FALSE that there
    // is none. The null arguments say that its severity and message are not wanted.
    inError = CheckChildrenErrors(Severity::AnyError, nullptr, nullptr) == S_OK;
    return S_OK;
}

HRESULT QORExtIBmeCoreWorkspace::IsInErrorOrWarning(bool& inErrorOrWarning) {
    inErrorOrWarning = CheckChildrenErrors(Severity::ErrorOrWarning, nullptr, nullptr) == S_OK;
    return S_OK;
}

HRESULT QORExtIBmeCoreWorkspace::GetErrorStatus(QORBmErrorLevel& level, ZUVUnicodeString& message) {
    Severity severity = Severity::None;
    const HRESULT result = CheckChildrenErrors(Severity::ErrorOrWarning, &severity, &message);
    // The severity means something only when a child was found. Otherwise the level is None, the
    // message keeps the caller's text and S_FALSE is returned.
    level = result == S_OK ? ErrorLevelOf(severity) : QORBmErrorLevel::None;
    return result;
}

// Stops at the first child whose state matches the mask, so the severity is that child's and not
// the worst of all: with a warning first and an error second, a mask that takes both answers the
// warning. A child without a front object is passed over.
HRESULT QORExtIBmeCoreWorkspace::CheckChildrenErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) {
    for (const ZUVBaseUnknown_var& core : QORBmeCoreOsmServices::ListChildren(this)) {
        const QORBmeEntity_var child = FrontOf(core);
        QORBmeEntity_var inError;
        if (!child || child->GetErrorState(mask, inError, severity, nullptr) != S_OK) continue;
        // The message names the direct child of the workspace, not the entity that GetErrorState
        // hands back in `inError`.
        if (message) {
            const ZUVIAlias_var alias = child.GetImpl();
            *message = QORBmeErrorMessages::BuildMessage1("BMError_ChildInError", alias->GetAlias());
        }
        return S_OK;
    }
    return S_FALSE;
}
