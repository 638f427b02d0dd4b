// The behaviour in the product structure: its representation, its resource, its instances and those that it holds.

#include <optional>

#include "behavior/QORBmeChildLinkageCheck.h"
#include "behavior/QOREBmeCoreBehavior.h"
#include "core/behavior/QORIBmeCoreBehaviorInstance.h"
#include "core/behavior/QORIBmeCoreInstantiator.h"
#include "core/workspace/QORIBmeWorkspace.h"
#include "diagnostics/QORBmFailure.h"
#include "host/feature/link/ZUVOmbLinkServices.h"
#include "host/feature/link/ZUVOmbRelationalBrowseServices.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "host/plm/ZUVIPLMComponent.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/behavior/QORIBmBehavioral.h"
#include "interfaces/support/QORBmActivation.h"
#include "interfaces/workspace/QORIBmBehaviorWorkspace.h"
#include "linkage/QORIBmResourceLinkage.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeInvariant.h"

namespace {

/// The relations from the representation of a contextual behaviour to the instance that it describes.
HRESULT ListResourceRelations(QORIBmeCoreBehavior& behavior, ZUVOmbRelationsSnapshot& relations) {
    ZUVIPLMComponent_var representation;
    QOR_TRY(behavior.GetPLMComponent(representation));
    // Status and instance lookups both go through this one filter, so they see the same kind of
    // relation. The snapshot is taken afresh on each call.
    relations = ZUVOmbRelationalBrowseServices::GetRelationsSnapshot(
        representation, ZUVOmbRelationsFilter("WUN_RepToResourceInstance"));
    return S_OK;
}

/// What a resource relation's link status makes of the resource's status; nothing for a code that this engine does
/// not know, which leaves the status as the relations before it made it.
std::optional<QORBmeLinkStatus> LinkStatusOf(ZUVRelationStatus status) {
    switch (status) {
        case ZUVRelationStatus::Resolved: return QORBmeLinkStatus::Available;
        case ZUVRelationStatus::TargetMissing:
        // A missing target and a broken path are told apart by the relation but not by the
        // resource's status; both are Broken.
        case ZUVRelationStatus::PathBroken: return QORBmeLinkStatus::Broken;
        case ZUVRelationStatus::NotLoaded: return QORBmeLinkStatus::NotLoaded;
    }
    return std::nullopt;
}

/// Walks the resource relations in order, the last one deciding; Available when there is none.
HRESULT ReadResourceStatus(QORIBmeCoreBehavior& behavior, QORBmeLinkStatus& status) {
    status = QORBmeLinkStatus::Available;
    ZUVOmbRelationsSnapshot relations;
    RETURN_IF_FAILED(ListResourceRelations(behavior, relations));
    for (const ZUVOmbRelation_var& relation : relations) {
        ZUVRelationStatus linkStatus = ZUVRelationStatus::Resolved;
        QOR_TRY(relation->GetStatus(linkStatus));
        // An unknown code yields no value and keeps the status so far: NotLoaded followed by an
        // unknown code stays NotLoaded, while TargetMissing followed by Resolved ends as
        // Available.
        status = LinkStatusOf(linkStatus).value_or(status);
    }
    return S_OK;
}

// GetAssociatedObject can succeed without giving an object, for example with S_FALSE when the
// occurrence is gone. The local handle starts empty, so the expectation on `linkage` catches that
// case as well as an object that does not offer the linkage interface.
HRESULT GetResourceLinkage(QORIBmeCoreBehavior& behavior, QORIBmResourceLinkage_var& linkage) {
    ZUVBaseUnknown_var resource;
    QOR_TRY(behavior.GetAssociatedObject(resource));
    linkage = resource;
    QOR_EXPECT(linkage);
    return S_OK;
}

/// Instantiates a behaviour in that of a resource which uses the behaviour's resource at an occurrence.
HRESULT InstantiateInUser(const QORIBmBehavior_var& behavior, bool contextual, const QORIBmBehavioral_var& user,
                          const QORIBmBehavioral_var& occurrence) {
    QOR_EXPECT(user);
    QORIBmBehavior_var userBehavior;
    // Only an existing behaviour is used: a resource that has none is passed over with S_FALSE
    // instead of being given one.
    if (user->GetExistingBehavior(userBehavior) != S_OK) return S_FALSE;
    const QORIBmeCoreBehavior_var userCore = CoreOf(userBehavior);
    QOR_EXPECT(userCore);
    QORIBmeCoreInstantiator_var instantiator;
    // The instantiator is made if missing, since the user's behaviour is about to hold an
    // instance.
    QOR_TRY(userCore->GetInstantiator(instantiator, /*create=*/true));

    // At this occurrence another behaviour, a contextual one, may stand in for the resource's own.
    QOR_EXPECT(instantiator && occurrence);
    QORIBmBehavior_var inForce;
    // If the occurrence has a contextual behaviour in force, the resource's own behaviour is not
    // instantiated there, and the other way round.
    if (occurrence->GetExistingBehavior(inForce) != S_OK || inForce != behavior) return S_FALSE;
    if (!instantiator->IsOccurrenceCandidateForLinkage(occurrence, behavior)) return S_FALSE;

    QORIBmBehaviorInstance_var instance;
    // A contextual behaviour is instantiated without an occurrence. GetBehaviorInstanceOfBehavior
    // looks it up in the same way, with a null occurrence, so the two calls have to stay in step.
    QOR_TRY(instantiator->Instantiate(contextual ? nullptr : occurrence, behavior, instance, nullptr, /*create=*/true));
    return S_OK;
}

}  // namespace

// The representation.

WUNIPLMRepServices_var QOREBmeCoreBehavior::RepServices() const {
    // The behaviour must offer the associated-representation interface, but the services it
    // returns may be empty. Callers test them before use.
    const WUNIPLMAssociatedRep_var associated = this;
    QOR_ASSERT_AS("hAssRep != NULL_var", associated != NULL_var);
    return associated->GetRepresentation();
}

// Despite its name, this asks whether the representation is contextual, that is, whether it
// describes the resource at one occurrence. The flag is set to false first, so that it is defined
// even when there are no services to ask.
HRESULT QOREBmeCoreBehavior::HasAssociatedRep(bool& hasAssociatedRep) {
    hasAssociatedRep = false;
    const WUNIPLMRepServices_var services = RepServices();
    QOR_REPORT(services ? services->IsContextual(hasAssociatedRep) : E_FAIL);
    return S_OK;
}

// The owner is the product that holds the representation; missing services are reported as E_FAIL.
HRESULT QOREBmeCoreBehavior::GetAssociatedRep(ZUVBaseUnknown_var& owner) {
    const WUNIPLMRepServices_var services = RepServices();
    QOR_REPORT(services ? services->GetOwningProduct(owner) : E_FAIL);
    return S_OK;
}

HRESULT QOREBmeCoreBehavior::GetAssociatedObject(ZUVBaseUnknown_var& object) {
    const QORIBmeCoreEntity_var entity = this;
    QOR_EXPECT(entity);
    // A fresh read answers what the services said: S_FALSE when the occurrence described is gone.
    HRESULT read = S_OK;
    // The version stamp decides whether the services are asked again. When the cached object still
    // holds, the lambda does not run and `read` keeps its initial S_OK.
    QOR_REPORT(_associatedObject.Refresh(entity->GetGlobalCounterVersion(), [&](ZUVBaseUnknown_var& associated) {
        const WUNIPLMRepServices_var services = RepServices();
        read = services ? services->GetAssociatedObject(associated) : E_FAIL;
        return read;
    }));
    // The argument is left untouched when nothing is cached, so an old value in it would look like
    // an answer.
    if (*_associatedObject) object = *_associatedObject;
    return read;
}

// A behaviour that is not contextual already is that of its resource and returns its own front
// object. A contextual one goes through its representation to the owning product and takes that
// product's behaviour, making it if `create` says so.
HRESULT QOREBmeCoreBehavior::GetBehavioralResource(QORIBmBehavior_var& behavior, bool create) {
    behavior = nullptr;
    bool contextual = false;
    QOR_TRY(HasAssociatedRep(contextual));
    if (!contextual) {
        behavior = FrontOf(this);
        QOR_EXPECT(behavior);
        return S_OK;
    }

    const WUNIPLMRepServices_var services = RepServices();
    QOR_EXPECT(services);
    ZUVBaseUnknown_var product;
    QOR_TRY(services->GetOwningProduct(product));
    const QORIBmBehavioral_var owner = product;
    QOR_EXPECT(owner);
    const HRESULT result = owner->GetBehavior(behavior, create, /*type=*/0);
    // An empty behaviour goes back with the product's own result, so S_FALSE or a failure is not
    // turned into something else. A behaviour that does not answer the entity interface is
    // refused: the user is warned, the handle is emptied and the call fails.
    if (!behavior || behavior->Answers(IID_QORIBmeEntity)) return result;

    QORBmeErrors::DisplayWarningBM2BMEMessage();
    behavior = nullptr;
    return E_FAIL;
}

// The resource.

QORBmeLinkStatus QOREBmeCoreBehavior::GetAssociatedResourceStatus() {
    // The relations come first and the workspace second. A resource that is broken or not loaded
    // is reported as such even in an inactive workspace; NoRuntime appears only when the relations
    // are in order.
    QORBmeLinkStatus status = QORBmeLinkStatus::Available;
    // Unreadable keeps a failed read apart from a link that was read and found broken.
    if (FAILED(ReadResourceStatus(*this, status))) return QORBmeLinkStatus::Unreadable;
    if (status != QORBmeLinkStatus::Available) return status;

    const QORIBmeWorkspace_var workspace = WorkspaceOf(this);
    return workspace && workspace->IsInactive() ? QORBmeLinkStatus::NoRuntime : QORBmeLinkStatus::Available;
}

bool QOREBmeCoreBehavior::HasAssociatedResource() {
    return GetAssociatedResourceStatus() == QORBmeLinkStatus::Available;
}

HRESULT QOREBmeCoreBehavior::GetResourceInstance(ZUVOmbRelation_var& relation) {
    // A handle that already holds a relation is refused rather than overwritten.
    if (relation) return E_INVALIDARG;
    ZUVOmbRelationsSnapshot relations;
    RETURN_IF_FAILED(ListResourceRelations(*this, relations));
    if (relations.empty()) return S_FALSE;
    relation = relations.front();
    return S_OK;
}

// Finding instances.

HRESULT QOREBmeCoreBehavior::ListPointingBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances,
                                                           bool onlyVisibleWorkspaces) {
    const ZUVILinkableObject_var linkable = this;
    QOR_EXPECT(linkable);
    ZUVListValZUVBaseUnknown_var pointing;
    // Follows the links to this behaviour backwards and keeps only core behaviour instances. The
    // search covers the session, so an instance in data that is not loaded is not found.
    QOR_TRY(ZUVOmbLinkApplicativeServices::FindPointingObjectsInSession(
        linkable, pointing, ZUVOmbFilterOnInverseLink(BmeCoreKey::KEYS.QORBmeCoreBehaviorInstance)));
    for (const QORIBmeCoreEntity_var instance : pointing) {
        QOR_EXPECT(instance);
        // The workspace is tested by converting it to the behaviour workspace interface; an
        // instance whose workspace does not offer that interface is skipped.
        if (onlyVisibleWorkspaces && !QORIBmBehaviorWorkspace_var(instance->GetWorkspace())) continue;
        // An instance in an inactive workspace has no front object.
        if (ZUVBaseUnknown* const front = instance->GetLateTypedEntity()) instances.Append(front);
    }
    return S_OK;
}

HRESULT QOREBmeCoreBehavior::GetBehaviorInstanceOfBehavior(const QORIBmBehavior_var& behavior,
                                                           QORIBmBehaviorInstance_var& instance) {
    instance = nullptr;
    QOR_EXPECT(behavior);
    bool contextual = false;
    QOR_TRY(behavior->HasAssociatedRep(contextual));
    // An ordinary behaviour may be instantiated at several occurrences, so it has no single
    // instance to return.
    if (!contextual) return E_UNEXPECTED;

    QORIBmeCoreInstantiator_var instantiator;
    QOR_TRY(GetInstantiator(instantiator, /*create=*/false));
    // Without an instantiator there are no instances yet, which counts as success with a null
    // handle. `create` is false, so this lookup does not make an instance either.
    return instantiator ? instantiator->Instantiate(nullptr, behavior, instance, nullptr, /*create=*/false) : S_OK;
}

HRESULT QOREBmeCoreBehavior::GetBehaviorInstanceInResource(QORIBmBehaviorInstance_var& instance, bool create) {
    instance = nullptr;
    bool contextual = false;
    QOR_TRY(HasAssociatedRep(contextual));
    // Only a contextual behaviour is held as an instance in the behaviour of its resource; an
    // ordinary one is that behaviour.
    if (!contextual) return E_UNEXPECTED;

    QORIBmBehavior_var owner;
    // `create` concerns the resource's behaviour alone. A result other than S_OK goes back
    // unchanged, S_FALSE included, because `owner` may then be empty and is used below.
    if (const HRESULT result = GetBehavioralResource(owner, create); result != S_OK) return result;
    const QORIBmBehavior_var self = FrontOf(this);
    QOR_EXPECT(self);
    return owner->GetBehaviorInstanceOfBehavior(self, instance);
}

HRESULT QOREBmeCoreBehavior::ListChildBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances,
                                                        const QORIBmBehavior_var& behavior) {
    instances.RemoveAll();
    QORIBmeCoreInstantiator_var instantiator;
    QOR_TRY(GetInstantiator(instantiator, /*create=*/false));
    ZUVListValZUVBaseUnknown_var children;
    // A behaviour without an instantiator leaves the list empty, which is a valid answer and not a
    // failure.
    if (instantiator) QOR_TRY(instantiator->ListBehaviorInstances(children));

    for (const ZUVBaseUnknown_var& child : children) {
        const QORIBmeCoreBehaviorInstance_var core = CoreOf(child);
        QOR_EXPECT(core);
        // Children with a broken link are left out even when no particular behaviour is asked for.
        if (!core->IsBehaviorLinkValid()) continue;
        QORIBmBehavior_var instantiated;
        // If a behaviour is given, a child counts only when its own behaviour can be read and is
        // the same object. With children of A, B and A, asking for A gives the first and the
        // third.
        if (!behavior || (SUCCEEDED(core->GetBehavior(instantiated)) && instantiated == behavior))
            instances.Append(child);
    }
    return S_OK;
}

// Making and checking the links.

HRESULT QOREBmeCoreBehavior::InstantiateInUsingBehaviors() {
    QORIBmResourceLinkage_var resource;
    RETURN_IF_FAILED(GetResourceLinkage(*this, resource));
    const QORIBmBehavior_var self = FrontOf(this);
    QOR_EXPECT(self);

    ZUVListValZUVBaseUnknown_var users;
    ZUVListValZUVBaseUnknown_var occurrences;
    QOR_TRY(resource->ListUsedBehaviorsAndOccurrences(users, occurrences));
    bool contextual = false;
    QOR_TRY(HasAssociatedRep(contextual));
    // The two lists run in parallel: entry 2 of one belongs to entry 2 of the other. Equal sizes
    // are required before the loop, because only the size of `users` bounds the index, which
    // counts from 1.
    QOR_EXPECT(users.Size() == occurrences.Size());
    for (int position = 1; position <= users.Size(); ++position) {
        // S_FALSE is no failure here, so a user that was passed over does not keep the later ones
        // from being linked; a real failure ends the loop.
        RETURN_IF_FAILED(InstantiateInUser(self, contextual, users[position], occurrences[position]));
    }
    return S_OK;
}

// Prepares the check and leaves the comparison to QORBmeChildLinkageCheck. The resource is fetched
// first, so a behaviour without one fails even where children are not linked; S_FALSE then means
// that the workspace is of another type and nothing was compared.
HRESULT QOREBmeCoreBehavior::CheckChildBehaviorLinkage(LinkageMode mode, Severity mask, Severity* severity,
                                                       ZUVUnicodeString* message) {
    QORIBmResourceLinkage_var resource;
    RETURN_IF_FAILED(GetResourceLinkage(*this, resource));
    bool linksChildren = false;
    QOR_TRY(IsPspWorkspace(linksChildren));
    return linksChildren ? QORBmeChildLinkageCheck(*this, mode, mask, severity, message).Run(resource) : S_FALSE;
}

HRESULT QOREBmeCoreBehavior::RunLinkageCheck() {
    // Nobody waits for a report, so severity and message are null. S_FALSE from the check becomes
    // S_OK, since having nothing to compare is no problem for this caller.
    QOR_TRY(CheckChildBehaviorLinkage(LinkageMode::Repair, Severity::ErrorOrWarning, nullptr, nullptr));
    return S_OK;
}

HRESULT QOREBmeCoreBehavior::CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) {
    // With the check switched off, neither `severity` nor `message` is touched.
    if (!QORBmeActivation::IsBehaviorLinkageCheckActivated()) return S_FALSE;
    const HRESULT result = CheckChildBehaviorLinkage(LinkageMode::Check, mask, severity, message);
    QOR_TRY(result);
    // The check's own success code is passed on, so the caller can tell S_FALSE from S_OK.
    return result;
}
