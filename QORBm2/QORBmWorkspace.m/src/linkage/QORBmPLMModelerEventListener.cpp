/*
 * Keeps behaviour instances in step with the product structure: when a resource or representation
 * instance is deleted, the matching instances are taken out of the behaviours of its users, and
 * when a resource instance is created they are added. Two listeners share the work, one for
 * deletions in immediate mode and one for creations at commit. Both pass their events through
 * ProcessEachEntity to a static _Process, which finds the affected resources, lists their uses as
 * pairs of user and occurrence, and has ChangeEachUse apply a removal or an addition to the pairs.
 */
#include "linkage/QORBmPLMModelerEventListener.h"

#include "host/base/ZUVSystem.h"
#include "host/component/ZUVRegistration.h"
#include "host/manufacturing/WUNIPLMRMResourceAttributes.h"
#include "host/manufacturing/WUNPLMBmBehavioral.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "host/plm/ZUVOccurrenceServices.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/behavior/QORIBmBehaviorInstance.h"
#include "interfaces/behavior/QORIBmBehavioral.h"
#include "interfaces/behavior/QORIBmInstantiator.h"
#include "linkage/QORIBmResourceLinkage.h"
#include "shared/QORBmeInvariant.h"

ZUV_COMPONENT_WITH_FACTORIES(QORBmPLMModelerEventListener, "ZUVBaseUnknown", BOA(ZUVIPLMModelerEventListener));
ZUV_COMPONENT_WITH_FACTORIES(QORBmPLMModelerEventListenerAsync, "ZUVBaseUnknown", BOA(ZUVIPLMModelerEventListener));

namespace {

/// Subscribes the one listener of its class once; after a failure the next call tries again.
template <class Listener>
HRESULT SubscribeProcessListener() {
    // Both statics belong to one instantiation of the template, so the two listener classes have
    // separate objects and flags, and subscribing one does not mark the other as done.
    static Listener listener;
    static bool isRegistered = false;
    if (isRegistered) return S_OK;
    const HRESULT result = ZUVPLMModelerEventProvider::GetEventRegister().Subscribe(kProductModeler, listener);
    isRegistered = SUCCEEDED(result);
    return result;
}

void ProcessEachEntity(const ZUVList<ZUVPLMModelerEvent>& events, auto process) {
    for (const ZUVPLMModelerEvent& event : events) {
        for (const ZUVBaseUnknown_var& entity : event.entities) {
            // The handlers rely on this check: the delete handler calls entity->Answers without
            // testing the entity itself.
            if (entity) process(event.action, event.entityType, entity);
        }
    }
}

/// Where a resource is used: pair by pair, the using resource and the occurrence under it.
struct ResourceUses {
    HRESULT List(const QORIBmResourceLinkage_var& resource) {
        // The two lists are parallel: position n in one belongs to position n in the other. An
        // object without the linkage interface gives E_FAIL, which is how callers learn that there
        // is nothing to work on.
        return resource ? resource->ListUsedBehaviorsAndOccurrences(users, occurrences) : E_FAIL;
    }

    ZUVListValZUVBaseUnknown_var users;
    ZUVListValZUVBaseUnknown_var occurrences;
};

/// Empty when the object has no behaviour, or can have none.
QORIBmBehavior_var ExistingBehaviorOf(const QORIBmBehavioral_var& resource) {
    QORIBmBehavior_var behavior;
    // The comparison is with S_OK and not SUCCEEDED, because a lookup that finds no behaviour
    // reports S_FALSE, which also counts as success.
    return resource && resource->GetExistingBehavior(behavior) == S_OK ? behavior : nullptr;
}

QORIBmBehavior_var BehaviorInForceAt(const QORIBmBehavioral_var& target) {
    QOR_ASSERT_AS("hTargetResBeh != NULL_var", target != NULL_var);
    return ExistingBehaviorOf(target);
}

/// Empty when the resource has no behaviour.
QORIBmInstantiator_var InstantiatorOfUser(const QORIBmBehavioral_var& user) {
    const QORIBmBehavior_var behavior = ExistingBehaviorOf(user);
    if (!behavior) return nullptr;
    QORIBmInstantiator_var instantiator = behavior;
    // A missing behaviour is an ordinary case and returns early; a behaviour that offers no
    // instantiator breaks an assumption and is asserted.
    QOR_ASSERT_AS("hUsingInstantiator != NULL_var", instantiator != NULL_var);
    return instantiator;
}

/// The occurrences of the resources in a group or a tool holder; none for any other resource.
ZUVListValZUVBaseUnknown_var ListHeldResources(const WUNIPLMRMResourceAttributes_var& holder) {
    WUNResourceType type{};
    if (!holder || FAILED(holder->GetResourceType(type))) return {};
    // ListToolHolderResources would also answer for an Organizational resource. This test keeps
    // such a resource out, so creating or deleting one does not touch the links of what lies
    // inside it.
    if (type != WUNResourceType::Group && type != WUNResourceType::ToolHolder) return {};
    const QORIBmResourceLinkage_var linkage = holder;
    ZUVListValZUVBaseUnknown_var held;
    if (!linkage || FAILED(linkage->ListToolHolderResources(held))) return {};
    return held;
}

/// Runs `change(user, occurrence, where, result)` on each pair until one leaves a failure in `result`. `where` is what
/// identifies the target's instance: the occurrence, or nothing for a contextual behaviour, which knows its own.
HRESULT ChangeEachUse(const QORIBmBehavior_var& target, const ZUVListValZUVBaseUnknown_var& users,
                      const ZUVListValZUVBaseUnknown_var& occurrences, auto change) {
    QOR_ASSERT_AS("ihTarget != NULL_var", target);
    bool contextual = false;
    // If this call fails, the loop does not start and the failure is returned as it stands.
    HRESULT result = target->HasAssociatedRep(contextual);
    QOR_ASSERT_AS("iListUsedOcc.Size() == nbUse", occurrences.Size() == users.Size());
    // Positions in these lists start at 1. The result is tested before each step: if the second of
    // three pairs fails, the third is not visited, and the change already made for the first is
    // not undone here.
    for (int position = 1; position <= users.Size() && SUCCEEDED(result); ++position) {
        const QORIBmBehavioral_var user = users[position];
        QOR_ASSERT_AS("hUsingResBeh != NULL_var", user != NULL_var);
        // The callback gets the real occurrence in both cases, since it needs it to look up
        // behaviours and test candidates; only the last object argument, which names the instance
        // to change, is emptied for a contextual behaviour.
        change(user, occurrences[position], contextual ? nullptr : occurrences[position], result);
    }
    return result;
}

/// Takes a resource's instances out of its users, whichever behaviour is in force at each occurrence.
HRESULT UnlinkResource(const QORIBmResourceLinkage_var& resource) {
    ResourceUses uses;
    RETURN_IF_FAILED(uses.List(resource));
    // Lists of unequal length cannot be paired, so nothing is removed. The caller still sees
    // success and goes on to the held resources.
    if (uses.users.Size() != uses.occurrences.Size()) return S_OK;
    for (int position = 1; position <= uses.users.Size(); ++position) {
        const ZUVBaseUnknown_var& occurrence = uses.occurrences[position];
        // The behaviour is read at the occurrence and not once for the resource, because two
        // occurrences of one resource may have different behaviours in force. That is why
        // RemoveSubBehavior is called with one pair at a time.
        if (const QORIBmBehavior_var behavior = ExistingBehaviorOf(occurrence)) {
            RETURN_IF_FAILED(
                QORBmPLMModelerEventListener::RemoveSubBehavior(behavior, {uses.users[position]}, {occurrence}));
        }
    }
    return S_OK;
}

/// Instantiates the behaviour of a resource, if it has one, wherever `usedAs` is used.
HRESULT LinkResource(const QORIBmBehavioral_var& resource, const QORIBmResourceLinkage_var& usedAs) {
    const QORIBmBehavior_var behavior = ExistingBehaviorOf(resource);
    // S_FALSE is no failure, so a held resource without a behaviour does not end the loop in the
    // creation handler.
    if (!behavior) return S_FALSE;
    ResourceUses uses;
    // The behaviour and the places can come from different objects: for a new instance the
    // behaviour is that of its reference, while the uses are those of the instance alone.
    RETURN_IF_FAILED(uses.List(usedAs));
    return QORBmPLMModelerEventListenerAsync::AddSubBehavior(behavior, uses.users, uses.occurrences);
}

}  // namespace

HRESULT QORBmPLMModelerEventListener::InitListener() {
    return SubscribeProcessListener<QORBmPLMModelerEventListener>();
}

QORBmPLMModelerEventListener::QORBmPLMModelerEventListener() {
    // The handlers navigate from the deleted entity to its reference and its users, so they depend
    // on it still being reachable when the event is delivered.
    SetEventFilter({{ZUVPLMEntityType::Instance, ZUVPLMEntityType::RepInstance}, {ZUVPLMActionType::Delete}});
    SetCommitMode(ZUVPLMCommitMode::Immediate);
}

void QORBmPLMModelerEventListener::ProcessEvent(const ZUVList<ZUVPLMModelerEvent>& events) {
    ProcessEachEntity(events, [](const auto&... entity) { _Process(entity...); });
}

void QORBmPLMModelerEventListener::_Process(ZUVPLMActionType action, ZUVPLMEntityType entityType,
                                            const ZUVBaseUnknown_var& entity) {
    if (action != ZUVPLMActionType::Delete) return;
    if (entityType == ZUVPLMEntityType::RepInstance) {
        if (const ZUVIPLMNavRepInstance_var attachment = entity) UnlinkRepresentation(attachment->GetReference());
    } else if (entityType == ZUVPLMEntityType::Instance && entity->Answers(IID_ZUVIPLMNavInstance)) {
        if (FAILED(UnlinkResource(entity))) return;
        // The held resources are listed from the deleted instance, so their paths begin with it
        // and only uses reached through this instance are unlinked. A failure on one of them
        // leaves the rest untouched.
        for (const ZUVBaseUnknown_var& held : ListHeldResources(entity)) {
            if (FAILED(UnlinkResource(held))) return;
        }
    }
}

void QORBmPLMModelerEventListener::UnlinkRepresentation(const ZUVIPLMNavRepReference_var& representation) {
    const QORIBmBehavioral_var represented = representation;
    // An empty representation is allowed and leads to the early return below; the assertion
    // concerns only a representation that exists but offers no behavioural interface.
    if (representation) QOR_ASSERT_AS("hRepRefBeh != NULL_var", represented != NULL_var);
    const QORIBmBehavior_var behavior = ExistingBehaviorOf(represented);
    if (!behavior) return;

    ZUVBaseUnknown_var resource;
    const HRESULT found = behavior->GetAssociatedObject(resource);
    // The cache of the resource's occurrences is refreshed before the uses are listed. The
    // behaviour was read earlier, from the representation itself, and serves as the fixed target
    // of the removal.
    _ProcessUpdateCache(resource);
    if (ResourceUses uses; SUCCEEDED(found) && SUCCEEDED(uses.List(resource))) {
        RemoveSubBehavior(behavior, uses.users, uses.occurrences);
    }
}

void QORBmPLMModelerEventListener::_ProcessUpdateCache(const ZUVBaseUnknown_var& product) {
    // The environment is read once, on the first call, so changing the variable later in the same
    // process has no effect. Only its presence counts, not its value.
    static const bool kSwitchedOff = ZUVGetEnv("NO_VELMOT_CENTERLINE_437598") != nullptr;
    ZUVIPLMNavReference_var reference;
    if (kSwitchedOff || FAILED(WUNPLMRepRestrictedServices::GetProductReference(product, reference))) return;
    for (const WUNIPLMBmBehavioralCusto_var occurrence : ZUVOccurrenceServices::ListOccurrences(reference)) {
        ZUVBaseUnknown_var representation;
        // The representation that comes back is dropped, as is the result code: the call is made
        // for its effect. With create set, the lookup may make a representation and not merely
        // find one.
        if (occurrence) occurrence->GetCustomBehaviorRep(representation, {.create = true, .inContext = true});
    }
}

// Removes the instances of one target behaviour from the behaviours of the given users. A pair is
// passed over without an error when the occurrence has another behaviour in force, the user has no
// behaviour, or the instantiator does not accept the occurrence.
HRESULT QORBmPLMModelerEventListener::RemoveSubBehavior(const QORIBmBehavior_var& target,
                                                        const ZUVListValZUVBaseUnknown_var& users,
                                                        const ZUVListValZUVBaseUnknown_var& occurrences) {
    const auto remove = [&](const QORIBmBehavioral_var& user, const ZUVBaseUnknown_var& occurrence,
                            const ZUVBaseUnknown_var& where, HRESULT& result) {
        // The refresh must come before the comparison below, which would otherwise judge the
        // occurrence by what was known before the change.
        _ProcessUpdateCache(occurrence);
        if (BehaviorInForceAt(occurrence) != target) return;
        const QORIBmInstantiator_var instantiator = InstantiatorOfUser(user);
        if (instantiator && instantiator->IsOccurrenceCandidateForLinkage(occurrence, target)) {
            result = instantiator->RemoveBehaviorInstanceFor(where, target);
        }
    };
    return ChangeEachUse(target, users, occurrences, remove);
}

HRESULT QORBmPLMModelerEventListenerAsync::InitListener() {
    return SubscribeProcessListener<QORBmPLMModelerEventListenerAsync>();
}

QORBmPLMModelerEventListenerAsync::QORBmPLMModelerEventListenerAsync() {
    SetEventFilter({{ZUVPLMEntityType::Instance}, {ZUVPLMActionType::Create}});
    SetCommitMode(ZUVPLMCommitMode::AtCommit);
}

void QORBmPLMModelerEventListenerAsync::ProcessEvent(const ZUVList<ZUVPLMModelerEvent>& events) {
    ProcessEachEntity(events, [](const auto&... entity) { _Process(entity...); });
}

void QORBmPLMModelerEventListenerAsync::_Process(ZUVPLMActionType action, ZUVPLMEntityType entityType,
                                                 const ZUVBaseUnknown_var& entity) {
    if (action != ZUVPLMActionType::Create || entityType != ZUVPLMEntityType::Instance) return;
    ZUVIPLMNavInstance_var instance = entity;
    // The entity may be an occurrence and not an instance; its instance then leads to the
    // reference. The original entity is still the one passed to LinkResource, so the uses are
    // searched from the occurrence.
    if (const ZUVIPLMNavOccurrence_var occurrence = entity; occurrence && !instance) {
        instance = occurrence->GetInstance();
    }
    const ZUVIPLMNavReference_var reference = instance ? instance->GetReference() : nullptr;
    if (!reference) return;

    const QORIBmBehavioral_var instanced = reference;
    QOR_ASSERT_AS("hRessInstBeh != NULL_var", instanced != NULL_var);
    // Only the uses of the new entity are linked. If the reference already stands in three places,
    // those three are not visited for this event. The result is not tested, so the held resources
    // below are handled in any case.
    LinkResource(instanced, entity);
    // Here the list starts from the reference, not the new instance. The paths therefore begin
    // under the holder itself, and the climb from a held resource goes through the holder's
    // instances in general.
    for (const QORIBmBehavioral_var held : ListHeldResources(reference)) {
        QOR_ASSERT_AS("hCurrentResBeh != NULL_var", held != NULL_var);
        if (FAILED(LinkResource(held, held))) return;
    }
}

// Adds an instance of the target to the behaviour of each user, or takes one away where the target
// is not in force. The unnamed flag has no effect; secondStep asks for a further call after a
// successful instantiation.
HRESULT QORBmPLMModelerEventListenerAsync::AddSubBehavior(const QORIBmBehavior_var& target,
                                                          const ZUVListValZUVBaseUnknown_var& users,
                                                          const ZUVListValZUVBaseUnknown_var& occurrences, bool,
                                                          bool secondStep) {
    const auto add = [&](const QORIBmBehavioral_var& user, const ZUVBaseUnknown_var& occurrence,
                         const ZUVBaseUnknown_var& where, HRESULT& result) {
        const QORIBmInstantiator_var instantiator = InstantiatorOfUser(user);
        if (!instantiator) return;
        const QORIBmBehavior_var inForce = BehaviorInForceAt(occurrence);
        if (!inForce || !instantiator->IsOccurrenceCandidateForLinkage(occurrence, target)) return;

        // The occurrence has a behaviour of its own in place of the target. With target A and B in
        // force, the instance of A is removed and none of B is made. The occurrence is passed
        // instead of `where`, so it is given even for a contextual target.
        if (inForce != target) {
            result = instantiator->RemoveBehaviorInstanceFor(occurrence, target);
            return;
        }
        result = instantiator->Instantiate(where, target);
        // The result of the second step replaces that of the first, so a failure here also ends
        // the loop over the pairs.
        if (secondStep && SUCCEEDED(result)) result = instantiator->Reserved2();
    };
    return ChangeEachUse(target, users, occurrences, add);
}
