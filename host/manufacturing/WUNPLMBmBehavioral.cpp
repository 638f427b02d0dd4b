/*
 * Finds or makes the representation that holds an object's behaviour, then the workspace inside
 * it. A product lookup first settles which representation is meant, trying contextual ones along
 * the occurrence path before the product's ordinary one, and passes the result to the same
 * workspace step that representations and simulation managers use directly. S_FALSE means "none
 * here" between the helpers, so a caller may try the next place, while a failure ends the lookup.
 * Nothing is cached: each call walks the structure again, and the registrations at the end attach
 * the classes to their object types.
 */
#include "host/manufacturing/WUNPLMBmBehavioral.h"

#include "host/component/ZUVRegistration.h"
#include "host/manufacturing/WUNPLMInitClass.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "host/plm/ZUVOccurrenceServices.h"
#include "host/plm/ZUVProductStructure.h"
#include "host/simulation/ZUVSimulation.h"
#include "host/view/ZUVINavigateObject.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/workspace/QORIBmWorkspace.h"
#include "interfaces/workspace/QORIBmWorkspaceAccess.h"

namespace {

ZUVPLMRepRole BehaviorRole() { return {ZUVPLMRepRole::kBehaviorDiscipline, ZUVPLMRepRole::kLogicalUsage}; }

ZUVPLMReference_var ProductOf(const ZUVBaseUnknown_var& object) {
    ZUVIPLMNavReference_var product;
    WUNPLMRepRestrictedServices::GetProductReference(object, product);
    return product;
}

// The first representation whose role equals the requested one wins. A null owner counts as having
// none, so without `create` the answer is S_FALSE, and a creation that yields nothing becomes
// E_ACCESSDENIED.
HRESULT FindRepresentation(const ZUVPLMReference_var& owner, const ZUVPLMRepRole& role, bool create,
                           ZUVBaseUnknown_var& representation) {
    representation = nullptr;
    if (owner) {
        for (const ZUVPLMRepReference_var& candidate : owner->ListRepresentations()) {
            if (candidate->GetRole() != role) continue;
            representation = candidate;
            return S_OK;
        }
    }
    if (!create) return S_FALSE;
    representation = ZUVProductStructure::Get().CreateRepresentation(owner, role);
    return representation ? S_OK : E_ACCESSDENIED;
}

/// The contextual representation of an occurrence that `context` owns; without a context, the outermost that exists.
HRESULT FindContextualRepresentation(const ZUVIPLMNavOccurrence_var& occurrence, const WUNBehaviorLookup& lookup,
                                     ZUVBaseUnknown_var& representation) {
    representation = nullptr;
    const ZUVPLMReference_var context = ProductOf(lookup.context);
    const ZUVInstancePath path = ZUVOccurrenceServices::GetPath(occurrence);
    ZUVPLMRepRole role = BehaviorRole();
    // The role starts with the serials of the whole path and loses its first one at each level
    // down, so it always reads as the way from the current owner to the occurrence. With serials
    // 7, 3, 5 the first owner is searched for 7/3/5, the next for 3/5 and the last for 5.
    for (const ZUVPLMInstance_var instance : path) role.contextPath.push_back(instance->GetIdentity().serial);

    for (const ZUVIPLMNavInstance_var& instance : path) {
        const ZUVPLMReference_var owner = instance->GetFather();
        if (owner == context) {
            // An existing representation can still be found for a null occurrence, but none is
            // made for it.
            if (lookup.create && occurrence->IsNull()) return E_ACCESSDENIED;
            return FindRepresentation(owner, role, lookup.create, representation);
        }
        // Passes false whatever the lookup says: creating here would stop at the first owner and
        // hide a contextual representation that exists further down.
        if (!lookup.context && FindRepresentation(owner, role, false, representation) == S_OK) return S_OK;
        // Must come after both searches of this level, as they need the serial of the instance
        // that the owner holds.
        role.contextPath.erase(role.contextPath.begin());
    }
    // In its own context, a product has its ordinary behaviour.
    return !lookup.context || context == occurrence->GetReference() ? S_FALSE : E_INVALIDARG;
}

/// The workspace that a representation or a simulation manager holds.
HRESULT FindWorkspaceIn(const ZUVBaseUnknown_var& holder, bool create, ZUVBaseUnknown_var& workspace) {
    workspace = nullptr;
    const auto representation = ZUVPLMRepReference::Of(holder);
    if (!representation || representation->IsNull()) return create ? E_ACCESSDENIED : S_FALSE;
    // Asking for the workspace could load the storage, so a plain query stops before that.
    if (!create && !representation->GetStorage()) return S_FALSE;
    const QORIBmWorkspaceAccess_var access = holder;
    if (!access) return create ? E_NOINTERFACE : S_FALSE;

    QORIBmWorkspace_var found;
    RETURN_IF_FAILED(access->FindWorkspace(found));
    // The initial class is read only when a workspace has to be made; an existing one is returned
    // without it.
    if (!found && create) {
        ZUVString initClass;
        RETURN_IF_FAILED(WUNIPLMRepInitClass_var(holder)->GetClass(initClass));
        RETURN_IF_FAILED(access->FindOrCreateWorkspace(initClass, found));
    }
    workspace = found;
    return OkIf(bool(workspace));
}

/// On what holds a workspace itself.
class WUNEPLMBmRepBehavioral final : public WUNIPLMBmPrivateBehavioral {
public:
    HRESULT GetWorkspace(ZUVBaseUnknown_var& workspace, const WUNBehaviorLookup& lookup) override {
        return FindWorkspaceIn(this, lookup.create, workspace);
    }

    HRESULT GetWorkspace(ZUVBaseUnknown_var& workspace, const ZUVUnicodeString&, const ZUVUnicodeString&,
                         const WUNBehaviorLookup& lookup) override {
        return GetWorkspace(workspace, lookup);
    }

    HRESULT GetBehaviorRep(ZUVBaseUnknown_var& representation, const WUNBehaviorLookup&) override {
        representation = ZUVPLMRepReference::Of(this);
        return OkIf(bool(representation));
    }
};

/// On references, instances and occurrences.
class WUNEPLMBmProductBehavioral final : public WUNIPLMBmPrivateBehavioral, public WUNIPLMBmLibraryStorageAccess {
public:
    HRESULT GetWorkspace(ZUVBaseUnknown_var& workspace, const WUNBehaviorLookup& lookup) override {
        return GetWorkspace(workspace, ZUVPLMRepRole::kBehaviorDiscipline, ZUVPLMRepRole::kLogicalUsage, lookup);
    }

    HRESULT GetWorkspace(ZUVBaseUnknown_var& workspace, const ZUVUnicodeString& discipline,
                         const ZUVUnicodeString& usage, const WUNBehaviorLookup& lookup) override {
        workspace = nullptr;
        const ZUVPLMRepRole role{discipline, usage};
        ZUVBaseUnknown_var representation;
        // Only the behaviour role takes the context into account. Any other discipline or usage is
        // looked up on the product itself, and `lookup.context` is ignored.
        const HRESULT result = role == BehaviorRole()
                                   ? GetBehaviorRep(representation, lookup)
                                   : FindRepresentation(ProductOf(this), role, lookup.create, representation);
        // S_FALSE and failures go back unchanged, with the workspace already emptied above.
        return result == S_OK ? FindWorkspaceIn(representation, lookup.create, workspace) : result;
    }

    HRESULT GetBehaviorRep(ZUVBaseUnknown_var& representation, const WUNBehaviorLookup& lookup) override {
        representation = nullptr;
        const ZUVPLMReference_var product = ProductOf(this);
        // A context that leads to the same product counts as no foreign context, which permits the
        // fall back to the ordinary representation below.
        const bool isOwnContext = !lookup.context || ProductOf(lookup.context) == product;
        if (const ZUVIPLMNavOccurrence_var occurrence = PlaceInContext(lookup)) {
            const HRESULT result = FindContextualRepresentation(occurrence, lookup, representation);
            // Under a foreign context S_FALSE is final, so the caller never gets the product's
            // ordinary behaviour in place of a missing contextual one.
            if (result != S_FALSE || !isOwnContext) return result;
        }
        // Reached with a foreign context only when the object has no place in it, as for a plain
        // reference.
        if (!isOwnContext) return E_INVALIDARG;
        return FindRepresentation(product, BehaviorRole(), lookup.create, representation);
    }

    // Always creates, and takes no context, so occurrences of one product share the result.
    HRESULT GetLibraryRepresentation(ZUVBaseUnknown_var& representation) override {
        return FindRepresentation(ProductOf(this), BehaviorRole(), true, representation);
    }

private:
    /// An instance has a place only when a context is asked for: the one in its father.
    ZUVIPLMNavOccurrence_var PlaceInContext(const WUNBehaviorLookup& lookup) const {
        const ZUVIPLMNavInstance_var instance = this;
        if (!instance || !lookup.context) return this;
        // The path has this one instance, so only its father can match as an owner; a context
        // higher up ends in E_INVALIDARG.
        return ZUVOccurrenceServices::FindOccurrence(ZUVRootOccurrenceMgr::CreateAndUnfold(instance), {instance});
    }
};

// Unlike `GetBehaviorRep`, this never falls back to the product's ordinary representation: S_FALSE
// is handed to the caller.
class WUNEPLMBmBehavioralCusto final : public WUNIPLMBmBehavioralCusto {
public:
    HRESULT GetCustomBehaviorRep(ZUVBaseUnknown_var& representation, const WUNBehaviorLookup& lookup) override {
        return FindContextualRepresentation(this, lookup, representation);
    }
};

class WUNEPLMBmBehaviorNavigateObject final : public ZUVINavigateObject {
public:
    ZUVListValZUVBaseUnknown_var GetChildren() override {
        ZUVListValZUVBaseUnknown_var procedures;
        QORIBmBehavior_var(this)->ListMainProcedures(procedures);
        return procedures;
    }
};

}  // namespace

ZUV_EXTENSION(WUNEPLMBmRepBehavioral, ZUVLateTypes("ZUVPLMRepReference", ZUVSimAccessServices::kManagerType),
              BOA(WUNIPLMBmPrivateBehavioral));
// One class serves all four types, so its methods must cope with an object that is neither an
// instance nor an occurrence.
ZUV_EXTENSION(WUNEPLMBmProductBehavioral,
              ZUVLateTypes(ZUVPLMLateType::kProduct, ZUVPLMLateType::kLibrary, ZUVPLMLateType::kInstance,
                           ZUVPLMLateType::kOccurrence),
              BOA(WUNIPLMBmPrivateBehavioral), TIE(WUNIPLMBmLibraryStorageAccess));
ZUV_EXTENSION(WUNEPLMBmBehavioralCusto, ZUVPLMLateType::kOccurrence, BOA(WUNIPLMBmBehavioralCusto));
ZUV_EXTENSION(WUNEPLMBmBehaviorNavigateObject, "QORBmeBehavior", BOA(ZUVINavigateObject));
