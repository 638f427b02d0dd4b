/*
 * Translates between places in a product structure: an occurrence into its path of instances, an
 * owner into the context that a behaviour, entity or activity proxy works in, and a related object
 * into its place under its own product. The context getters end in the same choice between the
 * start itself and the nearest ancestor whose reference is the product found. Some of them can
 * succeed without finding a product, so callers must test the resulting handle as well as the
 * status.
 */
#include "service/QORBmOccurrenceServices.h"

#include "diagnostics/QORBmFailure.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "host/plm/ZUVOccurrenceServices.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/behavior/QORIBmBehavioral.h"
#include "interfaces/entity/QORIBmActivityProxy.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "interfaces/workspace/QORIBmWorkspace.h"
#include "shared/QORBmeInvariant.h"

namespace {

/// The nearest proper ancestor that is an occurrence of the reference; the start itself when there is none.
ZUVIPLMNavOccurrence_var AncestorOfReference(const ZUVIPLMNavOccurrence_var& start,
                                             const ZUVBaseUnknown_var& reference) {
    // The climb begins at the father, so a start that is itself an occurrence of the reference is
    // not matched. With Root/A/B as start and the reference of A, the answer is Root/A; with the
    // reference of B it is Root/A/B, by the fallback below.
    for (auto ancestor = start->GetFather(); ancestor; ancestor = ancestor->GetFather()) {
        if (ancestor->GetReference() == reference) return ancestor;
    }
    return start;
}

// An entity may live inside a workspace rather than be a component of its own. When its component
// is no representation reference, the component of the owning workspace is taken instead. An
// object that is no entity has no such second chance and must lead to a representation directly.
HRESULT FindStoringRepresentation(const ZUVBaseUnknown_var& object, ZUVIPLMNavRepReference_var& representation) {
    ZUVIPLMComponent_var component;
    ZUVPLMComponentInterfacesServices::GetPLMComponentOf(object, component);
    if (const QORIBmEntity_var entity = object; entity && !ZUVIPLMNavRepReference_var(component)) {
        QORIBmWorkspace_var workspace;
        QOR_TRY(entity->GetOwningWorkspace(workspace));
        QOR_TRY(ZUVPLMComponentInterfacesServices::GetPLMComponentOf(workspace, component));
    }
    representation = component;
    QOR_EXPECT(representation);
    return S_OK;
}

/// The product that an object is, or whose representation it is or is stored in.
HRESULT FindRelatedReference(const ZUVBaseUnknown_var& object, ZUVIPLMNavReference_var& reference) {
    // Assigning to a handle of another interface asks the object for that interface, so this is
    // empty unless the object is itself a product reference.
    reference = object;
    if (reference) return S_OK;

    ZUVIPLMNavRepReference_var representation;
    RETURN_IF_FAILED(FindStoringRepresentation(object, representation));
    const ZUVList<ZUVIPLMNavRepInstance_var> attachments = representation->ListInstances();
    // A representation attached to several products would give no single answer, so exactly one
    // attachment is required. The list counts from 1, hence index 1 for the only element.
    QOR_EXPECT(attachments.Size() == 1);
    QOR_ASSERT_AS("pRepInstance", attachments[1]);
    reference = attachments[1]->GetFather();
    QOR_EXPECT(reference);
    return S_OK;
}

/// The same place as `context` under the root of a reference; empty unless the reference is on the way there.
ZUVIPLMNavOccurrence_var SeenFromReference(const ZUVIPLMNavOccurrence_var& context,
                                           const ZUVIPLMNavReference_var& reference) {
    // Instances met on the way up, deepest first. For Root/A/B/C and the reference of A, the climb
    // collects C and B, the reversal makes it B, C, and the descent starts at a root made from A
    // and walks to A/B/C.
    ZUVInstancePath below;
    for (auto level = context; level; level = level->GetFather()) {
        if (level->GetReference() != reference) {
            below.Append(level->GetInstance());
            continue;
        }
        // No product contains itself, so this is the only level of that reference.
        std::reverse(below.begin(), below.end());
        ZUVIPLMNavOccurrence_var current = ZUVRootOccurrenceMgr::CreateAndUnfold(reference);
        for (const ZUVIPLMNavInstance_var& instance : below) {
            // An instance with no occurrence below the current place is passed over, so the result
            // may be less deep than the context.
            if (const auto child = ZUVOccurrenceServices::FindOccurrence(current, {instance})) current = child;
        }
        return current;
    }
    return nullptr;
}

}  // namespace

// An existing root occurrence is preferred, and a new one is created and unfolded only when there
// is none. The last two parameters have no influence on the result.
HRESULT QORBmOccurrenceServices::ComputeRootOccurrenceForFilter(const ZUVBaseUnknown_var& object,
                                                                ZUVIPLMNavOccurrence_var& root, const ZUVBaseUnknown*,
                                                                unsigned) {
    QOR_EXPECT(object);
    root = ZUVRootOccurrenceMgr::RetrieveRootOccurrence(object);
    if (!root) root = ZUVRootOccurrenceMgr::CreateAndUnfold(object);
    return root ? S_OK : E_FAIL;
}

HRESULT QORBmOccurrenceServices::FromOccurenceToPath(const ZUVIPLMNavOccurrence_var& occurrence,
                                                     ZUVListPtrZUVIPLMComponent& path) {
    // The path is built by appending, so a list that already has entries is refused instead of
    // being mixed with them.
    if (!path.empty()) return E_INVALIDARG;
    for (const ZUVIPLMComponent_var instance : ZUVOccurrenceServices::GetPath(occurrence)) {
        QOR_EXPECT(instance);
        path.Append(instance);
    }
    return S_OK;
}

HRESULT QORBmOccurrenceServices::FromOccurrenceToPathOfInstances(const ZUVBaseUnknown_var& occurrence,
                                                                 ZUVListPtrZUVIPLMComponent& path) {
    // The empty handle is turned away here because the call behind it does not test its
    // occurrence.
    return occurrence ? FromOccurenceToPath(occurrence, path) : E_INVALIDARG;
}

HRESULT QORBmOccurrenceServices::FromOccurrenceToPathOfInstancesV2(const ZUVBaseUnknown_var& occurrence,
                                                                   ZUVListValZUVBaseUnknown_var& path) {
    // Stricter than the variant above: a handle that is set is also refused when its object
    // answers IsNull. The three tests run in this order because IsNull may only be asked through a
    // handle that is set.
    if (!path.empty() || !occurrence || occurrence->IsNull()) return E_INVALIDARG;
    for (const ZUVIPLMNavInstance_var& instance : ZUVOccurrenceServices::GetPath(occurrence)) path.Append(instance);
    return S_OK;
}

HRESULT QORBmOccurrenceServices::GetOccurrenceInContext(const ZUVIPLMNavOccurrence_var& occurrence,
                                                        const ZUVIPLMNavOccurrence_var& context,
                                                        ZUVIPLMNavOccurrence_var& inContext) {
    QOR_EXPECT(occurrence);
    // The context is optional, but one that is given must not answer IsNull. The short circuit
    // keeps an empty context from being dereferenced.
    if (occurrence->IsNull() || (context && context->IsNull())) return E_INVALIDARG;
    inContext = ZUVOccurrenceServices::GetOccurrenceInContext(occurrence, ZUVOccurrenceServices::GetPath(context));
    return S_OK;
}

// A contextual behaviour belongs to a product above the start, so the climb looks for that
// product. Any other behaviour has the start as its context. Without a product the context is left
// as it was and the status of the query is returned, which may be a success.
HRESULT QORBmOccurrenceServices::GetOccurrenceContextFromBehavior(const ZUVIPLMNavOccurrence_var& start,
                                                                  const QORIBmBehavior_var& behavior,
                                                                  ZUVIPLMNavOccurrence_var& context) {
    if (!start || !behavior) return E_INVALIDARG;
    bool contextual = false;
    RETURN_IF_FAILED(behavior->HasAssociatedRep(contextual));
    ZUVBaseUnknown_var product;
    if (const HRESULT result = behavior->GetAssociatedRep(product); FAILED(result) || !product) return result;
    context = contextual ? AncestorOfReference(start, product) : start;
    return S_OK;
}

HRESULT QORBmOccurrenceServices::GetOccurrenceContextFromOccOwner(const ZUVIPLMNavOccurrence_var& owner,
                                                                  ZUVIPLMNavOccurrence_var& context) {
    if (!owner) return E_INVALIDARG;
    // Taken before the context is cleared, so a caller may pass the same handle as owner and
    // context: from here on only this copy is used.
    const QORIBmBehavioral_var resource = owner;
    context = nullptr;
    if (!resource) return E_FAIL;
    QORIBmBehavior_var behavior;
    // Only a behaviour that is already there is considered. Without one the context stays empty,
    // and the status is that of the query.
    if (const HRESULT result = resource->GetExistingBehavior(behavior); FAILED(result) || !behavior) return result;
    return GetOccurrenceContextFromBehavior(resource, behavior, context);
}

HRESULT QORBmOccurrenceServices::GetBm2EntityContextFromOccOwner(const QORIBmEntity_var& entity,
                                                                 const ZUVIPLMNavOccurrence_var& owner,
                                                                 ZUVIPLMNavOccurrence_var& context) {
    if (!entity || !owner) return E_INVALIDARG;
    QORIBmBehavior_var behavior;
    // The context is not cleared on this path, so a caller that reuses a handle still sees its
    // former value when the entity has no owning behaviour.
    if (const HRESULT result = entity->GetOwningBehavior(behavior); FAILED(result) || !behavior) return result;
    return GetOccurrenceContextFromBehavior(owner, behavior, context);
}

// The proxy is followed to the representation that stores it, and two answers of that
// representation are compared: the object it is associated with and the product that owns it.
HRESULT QORBmOccurrenceServices::GetActivityContextFromOccOwner(const QORIBmActivityProxy_var& proxy,
                                                                const ZUVIPLMNavOccurrence_var& owner,
                                                                ZUVIPLMNavOccurrence_var& context) {
    if (!proxy || !owner) return E_INVALIDARG;
    const WUNIPLMAssociatedRep_var stored = proxy;
    const WUNIPLMRepServices_var representation = stored ? stored->GetRepresentation() : nullptr;
    if (!representation) return E_FAIL;

    ZUVBaseUnknown_var described;
    RETURN_IF_FAILED(representation->GetAssociatedObject(described));
    ZUVBaseUnknown_var product;
    if (const HRESULT result = representation->GetOwningProduct(product); FAILED(result) || !product) return result;
    // When both are the same object, the owner is the context already. If the representation is
    // owned by product P but associated with something else, the context is the nearest occurrence
    // of P above the owner, or the owner when P is not above it.
    context = described == product ? owner : AncestorOfReference(owner, product);
    return S_OK;
}

HRESULT QORBmOccurrenceServices::RefineRelatedOccurrenceInSubRoot(const ZUVBaseUnknown_var& context,
                                                                  const ZUVBaseUnknown_var& related,
                                                                  ZUVBaseUnknown_var& occurrence, bool mandatory) {
    occurrence = nullptr;
    ZUVIPLMNavReference_var reference;
    RETURN_IF_FAILED(FindRelatedReference(related, reference));

    ZUVIPLMNavOccurrence_var place = context;
    // A context that is no occurrence is replaced by its root occurrence. The status needs no
    // test: a place that stays empty gives the climb no level to visit, so the occurrence stays
    // empty and is judged below.
    if (!place) ComputeRootOccurrenceForFilter(context, place);
    occurrence = SeenFromReference(place, reference);
    // The flag decides how an absent place counts: a mandatory one is a failed expectation, while
    // an optional one only shows in the status and the empty handle.
    QOR_EXPECT(occurrence || !mandatory);
    return OkIf(occurrence != nullptr);
}
