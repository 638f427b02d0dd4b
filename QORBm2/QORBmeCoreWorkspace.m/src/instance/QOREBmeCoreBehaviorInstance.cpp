// A behaviour instance and the link to its behaviour.

#include "instance/QOREBmeCoreBehaviorInstance.h"

#include "core/behavior/QORIBmeCoreBehavior.h"
#include "core/data/QORIBmeCoreDataSet.h"
#include "diagnostics/QORBmFailure.h"
#include "host/base/ZUVScopeGuard.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/link/ZUVOmbLinkServices.h"
#include "host/feature/link/ZUVOmbRelationalBrowseServices.h"
#include "host/feature/link/ZUVOmbUniversalLink.h"
#include "host/plm/ZUVIPLMComponent.h"
#include "host/plm/ZUVOccurrenceServices.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/workspace/QORIBmBehaviorWorkspace.h"
#include "service/QORBmOccurrenceServices.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeEntity.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QOREBmeCoreEntityLifeCycle.h"

namespace {

/// The instances that lead to the resource of a linked behaviour. The link of a contextual behaviour ends at the
/// product that owns it, and the behaviour knows the rest of the way.
HRESULT GetPathToResource(const PLMIOmbVirtualObjectDescriptor& link, ZUVListValZUVBaseUnknown_var& path) {
    path = link.GetPathOfInstances();
    const QORIBmeCoreBehavior_var behavior = link.GetConcreteObject();
    QOR_EXPECT(behavior);
    bool contextual = false;
    QOR_TRY(behavior->HasAssociatedRep(contextual));
    // Without a context the link's own path already leads all the way.
    if (!contextual) return S_OK;

    ZUVBaseUnknown_var resource;
    QOR_TRY(behavior->GetAssociatedObject(resource));
    ZUVListPtrZUVIPLMComponent rest;
    QOR_TRY(QORBmOccurrenceServices::FromOccurrenceToPathOfInstances(resource, rest));
    // The rest goes behind the link's part, as the path runs from the outside in: a link path of A
    // and a rest of B, C give A, B, C.
    for (const ZUVIPLMComponent_var& instance : rest) path.Append(instance);
    return S_OK;
}

/// The product from which a link starts: that which holds the first instance or, without a path, the representation.
ZUVBaseUnknown_var GetStartOfLink(const PLMIOmbVirtualObjectDescriptor& link,
                                  const ZUVListValZUVBaseUnknown_var& path) {
    if (path.empty()) {
        // Null when there is no representation instance either; ResolveBehaviorLink stops on that.
        const ZUVIPLMNavRepInstance_var representation = link.GetRepresentationInstance();
        return representation ? representation->GetFather() : nullptr;
    }
    auto wholePath = PLMIOmbLegacyVirtualObjectDescriptor::CreateEmptyDescriptor();
    // A fresh descriptor is used because the start has to follow from the completed path. For a
    // contextual behaviour the link alone may hold only the first part of it.
    wholePath.SetPathOfInstances(path);
    return wholePath.GetStartObject();
}

/// Takes along the mappings that have an end in the instance.
class QOREBmeCoreBehaviorInstanceLifeCycle final : public QOREBmeCoreEntityLifeCycle {
    // Left behind, such mappings would point to an instance that is gone.
    void RemoveDependants() override { RemovePointingMappings(); }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreBehaviorInstance, "QORBmeCoreBehaviorInstance", BOA(QORIBmeCoreBehaviorInstance),
              TIE(QORIBmeCoreBehaviorInterface), TIE(QORIBmeCoreErrors));
ZUV_EXTENSION(QOREBmeCoreBehaviorInstanceLifeCycle, "QORBmeCoreBehaviorInstance", BOA(LifeCycleObject));

// Following the link.

QOREBmeCoreBehaviorInstance::Link QOREBmeCoreBehaviorInstance::ReadBehaviorLink() const {
    const QORBmeAttributes attributes = Attributes();
    ZUVBaseUnknown_var object;
    // The result is turned into a status and not returned, for a missing target alone does not
    // tell whether the link is broken, unreadable or just not loaded. Nothing is cached, so each
    // call sees the present state of the link.
    const HRESULT result = attributes->GetExternalLink(attributes.KeyOf(Key::BehaviorInstanceBehavior), object);
    return {PLMIOmbVirtualObjectDescriptor::MakeDescriptorFromConcreteOrVirtualObject(object),
            ZUVOmbLinkStatusServices::GetLinkStatusFromRc(result)};
}

// Also false for a link that is set but whose target could not be reached.
bool QOREBmeCoreBehaviorInstance::HasLinkedBehavior() { return ReadBehaviorLink().target != nullptr; }

HRESULT QOREBmeCoreBehaviorInstance::GetLinkedWorkspace(QORIBmBehaviorWorkspace_var& workspace) const {
    const Link link = ReadBehaviorLink();
    // Without a target only an unreadable link is a failure. The others give S_FALSE and leave the
    // workspace as it came, so callers have to pass an empty handle and test it, or test for S_OK.
    if (!link.target) return link.status == ZUVLinkStatus::Unreadable ? E_UNEXPECTED : S_FALSE;
    // Kept as a plain pointer first, to tell a target without a workspace, which is S_FALSE, from
    // a workspace that lacks the interface, which is a failure.
    ZUVBaseUnknown* const linked = WorkspaceOf(link.target->GetConcreteObject());
    if (!linked) return S_FALSE;
    workspace = linked;
    QOR_EXPECT(workspace);
    return S_OK;
}

HRESULT QOREBmeCoreBehaviorInstance::GetBehavior(QORIBmBehavior_var& behavior) {
    behavior = nullptr;
    QORIBmBehaviorWorkspace_var workspace;
    // Compares with S_OK instead of using FAILED, because S_FALSE also means that there is no
    // workspace to call below.
    if (const HRESULT linked = GetLinkedWorkspace(workspace); linked != S_OK) return linked;
    const HRESULT result = workspace->GetBehavior(behavior);
    // A behaviour to which access is denied is treated like one that is not there, so callers need
    // no separate case for it.
    return result == E_ACCESSDENIED ? S_FALSE : result;
}

HRESULT QOREBmeCoreBehaviorInstance::GetDisplayStatus(ZUVUnicodeString& status) {
    QORIBmBehaviorWorkspace_var workspace;
    QOR_TRY(GetLinkedWorkspace(workspace));
    QORIBmBehavior_var behavior;
    // The result is dropped on purpose of the test below, which looks only at the handle: whatever
    // kept the behaviour away, the status text is the same.
    if (workspace) workspace->GetBehavior(behavior);
    if (!behavior) {
        // Without a workspace the text is NOT LOADED; with a workspace but no behaviour it is
        // RUNTIME NOT AVAILABLE. Both come with S_FALSE, so the text is filled in even though
        // there is no behaviour to ask.
        status = workspace ? "RUNTIME NOT AVAILABLE" : "NOT LOADED";
        return S_FALSE;
    }
    QOR_TRY(behavior->GetDisplayStatus(status));
    return S_OK;
}

QORBmeLinkStatus QOREBmeCoreBehaviorInstance::GetBehaviorLinkStatus() {
    const Link link = ReadBehaviorLink();
    if (!link.target) {
        // Singled out before the test for a broken link; whatever is neither of the two counts as
        // unreadable.
        if (link.status == ZUVLinkStatus::NotLoaded) return QORBmeLinkStatus::NotLoaded;
        return ZUVOmbLinkStatusServices::IsBroken(link.status) ? QORBmeLinkStatus::Broken
                                                               : QORBmeLinkStatus::Unreadable;
    }
    if (const QORIBmeCoreBehavior_var behavior = link.target->GetConcreteObject()) {
        // Once the target is reached, the link is only as good as the behaviour's own resource, so
        // the behaviour gives the answer.
        return behavior->GetAssociatedResourceStatus();
    }
    // The link has a target, but its concrete object is not a behaviour.
    ZUV_SOFT_ASSERTION();
    return QORBmeLinkStatus::Unreadable;
}

bool QOREBmeCoreBehaviorInstance::IsBehaviorLinkValid() {
    const QORBmeLinkStatus status = GetBehaviorLinkStatus();
    // A missing runtime does not make the link invalid, although GetDisplayStatus may then have no
    // behaviour to ask.
    return status == QORBmeLinkStatus::Available || status == QORBmeLinkStatus::NoRuntime;
}

HRESULT QOREBmeCoreBehaviorInstance::CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) {
    // Behaviours may instantiate themselves or each other; the check already under way finds their problems.
    if (_isBeingChecked) return S_FALSE;
    // Reset on every way out, early returns included. If a behaviour holds an instance of itself,
    // the check of that instance comes back here, finds the flag set and returns S_FALSE, which
    // ends the recursion.
    const auto checking = ZUVScopedValue(_isBeingChecked, true);

    QORIBmBehavior_var behavior;
    // The result is not looked at: a behaviour that cannot be reached has no errors to pass on,
    // and the state of the link is told by GetBehaviorLinkStatus.
    GetBehavior(behavior);
    if (!behavior) return S_FALSE;
    const QORBmeEntity_var front = behavior;
    QOR_EXPECT(front);
    QORBmeEntity_var inError;
    const HRESULT state = front->GetErrorState(mask, inError, severity, message);
    QOR_TRY(state);
    // Passed on unchanged, since the success codes differ in meaning and S_OK must not stand in
    // for S_FALSE.
    return state;
}

// The place in the model and in the product.

QORIBmeCoreDataSet_var QOREBmeCoreBehaviorInstance::GetDataSet() {
    auto dataSet = QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreDataSet>(this);
    // The assertion does not stop the call, so callers may get null.
    if (!dataSet) ZUV_SOFT_ASSERTION();
    return dataSet;
}

HRESULT QOREBmeCoreBehaviorInstance::ResolveBehaviorLink(ZUVIPLMNavOccurrence_var& occurrence) {
    occurrence = nullptr;
    const Link link = ReadBehaviorLink();
    if (!link.target) return S_FALSE;

    ZUVListValZUVBaseUnknown_var path;
    // The steps build on each other: the full path gives the product where it starts, that product
    // gives the root occurrence, and the path is then followed down from this root.
    RETURN_IF_FAILED(GetPathToResource(*link.target, path));
    const ZUVBaseUnknown_var start = GetStartOfLink(*link.target, path);
    QOR_EXPECT(start);
    ZUVIPLMNavOccurrence_var root;
    QOR_TRY(QORBmOccurrenceServices::ComputeRootOccurrenceForFilter(start, root));

    // Copies the same instances, in the same order, into the type that the search takes.
    ZUVInstancePath instances;
    for (const ZUVBaseUnknown_var& instance : path) instances.Append(instance);
    occurrence = ZUVOccurrenceServices::FindOccurrence(root, instances);
    return OkIf(occurrence != nullptr);
}

HRESULT QOREBmeCoreBehaviorInstance::GetBehaviorRelationSnapshot(ZUVOmbRelation_var& relation) {
    // The handle has to come in empty, so that a relation which the caller still holds is never
    // replaced.
    if (relation) return E_INVALIDARG;
    const ZUVISpecAttrKey* const key = Attributes().KeyOf(Key::BehaviorInstanceBehavior);
    const HRESULT result = ZUVOmbRelationalBrowseServices::GetRelationSnapshot(this, key, relation);
    QOR_TRY(result);
    return result;
}

HRESULT QOREBmeCoreBehaviorInstance::ListLinkedComponents(ZUVList<ZUVIPLMComponent_var>& components) {
    // A relation ends with the representation's instance and the representation.
    constexpr int kRepresentationComponents = 2;

    // Components are appended, so leftovers in the list would pass for part of this link.
    QOR_EXPECT(components.empty());
    ZUVOmbRelation_var relation;
    QOR_TRY(GetBehaviorRelationSnapshot(relation));
    QOR_EXPECT(relation);
    // A reference into the relation, which therefore has to stay held until the loop is done.
    const ZUVListValZUVBaseUnknown_var& all = relation->GetComponents();
    // Positions count from 1 and the last two are left out: of five components, 1 to 3 are
    // appended. With two or fewer the loop does not run, and the list stays empty with S_OK.
    for (int position = 1; position <= all.Size() - kRepresentationComponents; ++position) {
        const ZUVIPLMComponent_var component = all[position];
        // If an entry is not a PLM component the call ends here, and the list keeps what was
        // appended before it.
        QOR_EXPECT(component);
        components.Append(component);
    }
    return S_OK;
}
