/*
 * Converts between link statuses and HRESULTs, holds the installed resolver, and offers the
 * services that other code uses to read links and follow them backwards. Searches for pointing
 * objects turn the object into an address and ask ZUVInverseIndex; link reads go through the
 * owner's attribute access. The resolver set by Install is shared by all link lookups, which fetch
 * it anew through GetInstalled.
 */
#include "host/feature/link/ZUVOmbLinkServices.h"

#include "host/feature/link/ZUVInverseIndex.h"
#include "host/feature/link/ZUVOmbUniversalLink.h"
#include "host/feature/storage/ZUVContainer.h"
#include "host/feature/storage/ZUVDocument.h"

namespace {

/// The failure of a link read is this plus its status.
constexpr HRESULT kLinkFailureBase = static_cast<HRESULT>(0x80040200);

// Initialised at compile time, so a resolver installed by another static initialiser is not
// overwritten later.
constinit const ZUVLinkResolver* gLinkResolver = nullptr;

}  // namespace

ZUVLinkStatus ZUVOmbLinkStatusServices::GetLinkStatusFromRc(HRESULT result) {
    if (SUCCEEDED(result)) return ZUVLinkStatus::Resolved;
    // Link failures run from 0x80040201 to 0x80040205. HRESULT is signed and these values are
    // negative, but adding a status still moves upwards, so the two comparisons bound the range.
    // The bare base is no status either.
    if (result <= kLinkFailureBase || result > GetRcFromLinkStatus(ZUVLinkStatus::Unreadable)) {
        return ZUVLinkStatus::Unreadable;
    }
    return static_cast<ZUVLinkStatus>(result - kLinkFailureBase);
}

HRESULT ZUVOmbLinkStatusServices::GetRcFromLinkStatus(ZUVLinkStatus status) {
    // TargetMissing, for example, gives 0x80040202, from which the function above gets 2 back.
    return status == ZUVLinkStatus::Resolved ? S_OK : kLinkFailureBase + static_cast<HRESULT>(status);
}

bool ZUVOmbLinkStatusServices::IsBroken(ZUVLinkStatus status) {
    return status == ZUVLinkStatus::TargetMissing || status == ZUVLinkStatus::PathBroken ||
           status == ZUVLinkStatus::RepresentationMissing;
}

HRESULT ZUVOmbLinkApplicativeServices::FindPointingObjectsInSession(const ZUVILinkableObject_var& object,
                                                                    ZUVListValZUVBaseUnknown_var& pointing,
                                                                    const ZUVOmbFilterOnInverseLink& filter) {
    const std::optional<ZUVLinkTarget> target = ZUVLinkTarget::Of(object);
    if (!target) return E_INVALIDARG;
    // Matches are added to what the list already holds; it is not cleared first.
    for (const ZUVISpecObject_var& feature : ZUVInverseIndex::FindPointingAt(*target)) {
        if (filter.Accepts(*feature)) pointing.Append(feature);
    }
    return S_OK;
}

HRESULT ZUVOsmExternalServices::Synchronize(const ZUVISpecAttrAccess_var& owner, const ZUVISpecAttrKey* key) {
    if (!owner) return E_INVALIDARG;
    ZUVBaseUnknown_var object;
    // The list size serves as the index, which selects the last entry of a list. The object read
    // is discarded, as only the result counts.
    return owner->GetExternalLink(key, object, owner->GetListSize(key));
}

PLMIOmbVirtualObjectDescriptor_var ZUVSpecLinkServices::GetVODescriptor(const ZUVISpecAttrAccess_var& owner,
                                                                        std::string_view attribute) {
    ZUVBaseUnknown_var object;
    // The result is ignored: a handle that stays empty gives an empty descriptor.
    if (owner) owner->GetExternalLink(owner->GetAttrKey(attribute), object);
    return PLMIOmbVirtualObjectDescriptor::MakeDescriptorFromConcreteOrVirtualObject(object);
}

// Only the pointer is kept, so the resolver must be replaced or withdrawn before it is destroyed.
void ZUVLinkResolver::Install(const ZUVLinkResolver* resolver) { gLinkResolver = resolver; }

const ZUVLinkResolver* ZUVLinkResolver::GetInstalled() { return gLinkResolver; }

ZUVDocument_var ZUVLinkableObjectImplementation::GetDocument() {
    const ZUVContainer_var container = GetStorageContainer();
    return container ? &container->Document() : nullptr;
}

void ZUVLinkableObjectImplementation::RegisterContainer(const ZUVIContainer_var& container) {
    if (const ZUVContainer_var holder = container) holder->ForgetMissingLinkables();
}

void ZUVLinkableObjectImplementation::RegisterRegisterObject(const ZUVILinkableObject_var& object) {
    // A feature is found through its document.
    if (!object || object->Answers(IID_ZUVISpecObject)) return;
    // An object without a container is left unregistered.
    if (const ZUVContainer_var holder = object->GetStorageContainer()) holder->AddLinkable(object);
}
