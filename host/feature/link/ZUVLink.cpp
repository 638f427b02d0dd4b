/*
 * Turns live objects into stored names and finds the objects again from those names. The factory
 * checks its handles and packs a ZUVLink together with a virtual object; Resolve later goes the
 * other way, through the installed resolver for PLM components and through ZUVDocument for what
 * documents hold. A lookup reports a ZUVLinkStatus, which Resolve converts to an HRESULT at the
 * end. Universal links resolve their path and representation before their target.
 */
#include "host/feature/link/ZUVLink.h"

#include <charconv>

#include "host/component/ZUVRegistration.h"
#include "host/feature/link/ZUVInverseIndex.h"
#include "host/feature/link/ZUVOmbUniversalLink.h"
#include "host/feature/model/ZUVFeature.h"
#include "host/feature/storage/ZUVDocument.h"

namespace {

constexpr int kFeatureIdBase = 16;

/// An object at the end of a path of instances.
class ZUVVirtualObject final : public PLMIOmbVirtualObjectDescriptor {
public:
    ZUVVirtualObject(ZUVListValZUVBaseUnknown_var path, ZUVBaseUnknown_var representation, ZUVBaseUnknown_var object)
        : _path(std::move(path)), _representation(std::move(representation)), _object(std::move(object)) {}

    const ZUVListValZUVBaseUnknown_var& GetPathOfInstances() const override { return _path; }
    ZUVBaseUnknown_var GetRepresentationInstance() const override { return _representation; }
    ZUVBaseUnknown_var GetConcreteObject() const override { return _object; }

private:
    ZUVListValZUVBaseUnknown_var _path;
    ZUVBaseUnknown_var _representation;
    ZUVBaseUnknown_var _object;
};

/// A virtual object together with the link that leads to it.
class ZUVUniversalLink final : public ZUVIOmbUniversalLink, public ZUVIOmbUniversalLinkIntrospector {
public:
    ZUVUniversalLink(ZUVLink link, ZUVVirtualObject designated)
        : _link(std::move(link)), _designated(std::move(designated)) {}

    const ZUVLink& GetLink() const { return _link; }

    // The representation has to match here, whereas ListHolders goes by target and path alone.
    bool Designates(const PLMIOmbVirtualObjectDescriptor_var& descriptor) const override {
        return descriptor && descriptor->GetConcreteObject() == _designated.GetConcreteObject() &&
               descriptor->GetRepresentationInstance() == _designated.GetRepresentationInstance() &&
               descriptor->GetPathOfInstances() == _designated.GetPathOfInstances();
    }

    std::vector<ZUVISpecObject_var> ListHolders() const override { return ZUVInverseIndex::FindHolding(_link); }

private:
    ZUVLink _link;
    ZUVVirtualObject _designated;
};

// The first obstacle decides the status: resolver, then path from the outermost instance, then
// representation, then target. The object is written only when all of them are found.
ZUVLinkStatus FindVirtualObject(const ZUVLink& link, ZUVBaseUnknown_var& object) {
    // Has to come first: without a resolver each component lookup comes back empty, and a link
    // that is merely not loaded would be reported as PathBroken.
    if (!ZUVLinkResolver::GetInstalled()) return ZUVLinkStatus::NotLoaded;
    ZUVListValZUVBaseUnknown_var path;
    for (const ZUVString& identifier : link.path) {
        ZUVBaseUnknown_var instance = ZUVFindLiveComponent(identifier);
        if (!instance) return ZUVLinkStatus::PathBroken;
        path.Append(std::move(instance));
    }
    const ZUVBaseUnknown_var representation = ZUVFindLiveComponent(link.representation);
    if (!representation) return ZUVLinkStatus::RepresentationMissing;

    ZUVBaseUnknown_var concrete;
    const ZUVLinkStatus status = link.target.Find(concrete);
    // Find fills the handle only when it answers Resolved, so a virtual object is never built
    // around a missing target.
    if (concrete) object = ZUVMake<ZUVVirtualObject>(std::move(path), representation, concrete);
    return status;
}

}  // namespace

ZUV_COMPONENT(ZUVVirtualObject, "ZUVBaseUnknown", PLMIOmbVirtualObjectDescriptor);
ZUV_COMPONENT(ZUVUniversalLink, "ZUVBaseUnknown", ZUVIOmbUniversalLink, ZUVIOmbUniversalLinkIntrospector);

ZUVBaseUnknown_var ZUVFindLiveComponent(std::string_view identifier) {
    const ZUVLinkResolver* const resolver = ZUVLinkResolver::GetInstalled();
    const ZUVBaseUnknown_var component = resolver ? resolver->FindComponent(identifier) : nullptr;
    // A component that is found but null counts as absent, so callers need only test for an empty
    // handle.
    return component && !component->IsNull() ? component : nullptr;
}

ZUVString ZUVLinkIdentifierOf(const ZUVILinkableObject_var& object) {
    std::vector<std::uint8_t> bytes;
    // The identifier bytes are taken over one by one as characters; a failed call gives the same
    // empty string as an empty handle.
    if (!object || FAILED(object->GetRoidIdentifier(bytes))) return {};
    return std::string(bytes.begin(), bytes.end());
}

std::optional<ZUVLinkTarget> ZUVLinkTarget::Of(const ZUVILinkableObject_var& object) {
    // Features are handled first because their address needs no container. An empty handle has no
    // identifier and leaves at the test below, before the object is dereferenced.
    if (const ZUVFeature* const feature = ZUVCast<ZUVFeature>(object.GetImpl())) return feature->AsLinkTarget();
    ZUVString identifier = ZUVLinkIdentifierOf(object);
    if (identifier.empty()) return std::nullopt;
    const ZUVContainer_var container = object->GetStorageContainer();
    // With no container the object is addressed as a PLM component: document and container stay
    // empty, which is how Find recognises one.
    if (!container) return ZUVLinkTarget{{}, {}, std::move(identifier)};
    return ZUVLinkTarget{container->Document().GetId(), container->GetName(), std::move(identifier)};
}

ZUVLinkTarget ZUVLinkTarget::OfFeature(const ZUVString& document, std::uint64_t id) {
    // Sixteen hexadecimal digits hold the largest 64-bit id, so the conversion cannot run out of
    // room. No terminator is written; the view is bounded by the end pointer. Id 31 becomes 1f.
    char digits[16];
    char* const end = std::to_chars(std::begin(digits), std::end(digits), id, kFeatureIdBase).ptr;
    return {document, {}, std::string_view(digits, end)};
}

ZUVFeature* ZUVLinkTarget::FindFeature() const {
    const ZUVDocument* const home = container.empty() ? ZUVDocument::Find(document) : nullptr;
    if (!home) return nullptr;
    const std::string_view digits = identifier;
    std::uint64_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id, kFeatureIdBase);
    // The whole identifier must be a number: 1f gives 31, but 1fz stops at the z and finds
    // nothing. Empty or overflowing text fails through the error code.
    return error == std::errc() && end == digits.data() + digits.size() ? home->FindFeature(id) : nullptr;
}

// The empty fields select the lookup: no document means a PLM component, no container means a
// feature, and otherwise the container is asked. On failure the caller's object is left untouched.
ZUVLinkStatus ZUVLinkTarget::Find(ZUVBaseUnknown_var& object) const {
    const bool knowsComponents = ZUVLinkResolver::GetInstalled() != nullptr;
    ZUVBaseUnknown_var found;
    if (document.empty()) {
        if (!knowsComponents) return ZUVLinkStatus::NotLoaded;
        found = ZUVFindLiveComponent(identifier);
    } else if (const ZUVDocument* const home = ZUVDocument::Find(document); !home) {
        // The document is not in memory. Only a resolver that no longer knows its component can
        // tell that it is gone; in the other cases it may just not be loaded.
        return knowsComponents && !ZUVFindLiveComponent(document) ? ZUVLinkStatus::RepresentationMissing
                                                                  : ZUVLinkStatus::NotLoaded;
    } else if (home->IsNull()) {
        return ZUVLinkStatus::RepresentationMissing;
    } else if (container.empty()) {
        found = FindFeature();
    } else if (const ZUVContainer_var holder = home->FindContainer(container)) {
        found = holder->FindLinkable(identifier);
    }
    // Also reached when the document has no such container, since nothing was then assigned.
    // FindFeature may return a removed feature, which the null test turns away.
    if (!found || found->IsNull()) return ZUVLinkStatus::TargetMissing;
    object = std::move(found);
    return ZUVLinkStatus::Resolved;
}

const ZUVLink* ZUVLink::Of(const ZUVIOmbUniversalLink& link) {
    // The cast succeeds only for the class that the factory makes. The pointer returned points
    // into that object and lives no longer than it does.
    const ZUVUniversalLink* const made = ZUVCast<ZUVUniversalLink>(&link);
    return made ? &made->GetLink() : nullptr;
}

HRESULT ZUVLink::Resolve(ZUVBaseUnknown_var& object) const {
    return ZUVOmbLinkStatusServices::GetRcFromLinkStatus(IsUniversal() ? FindVirtualObject(*this, object)
                                                                       : target.Find(object));
}

PLMIOmbVirtualObjectDescriptor_var PLMIOmbVirtualObjectDescriptor::MakeDescriptorFromConcreteOrVirtualObject(
    const ZUVBaseUnknown_var& object) {
    // An empty handle leaves here too, with an empty descriptor, so the line below wraps real
    // objects only.
    if (const PLMIOmbVirtualObjectDescriptor_var described = object; described || !object) return described;
    return ZUVMake<ZUVVirtualObject>(ZUVListValZUVBaseUnknown_var(), nullptr, object);
}

ZUVBaseUnknown_var PLMIOmbLegacyVirtualObjectDescriptor::GetStartObject() const {
    const ZUVLinkResolver* const resolver = ZUVLinkResolver::GetInstalled();
    return resolver && !_path.empty() ? resolver->GetAggregatingReference(_path[1]) : nullptr;
}

HRESULT ZUVOmbUniversalLinkFactory::Create(const ZUVListValZUVBaseUnknown_var& path,
                                           const ZUVBaseUnknown_var& representation, const ZUVBaseUnknown_var& object,
                                           ZUVIOmbUniversalLink_var& link) {
    // Cleared first, so that every failure leaves the caller with an empty link.
    link = nullptr;
    const std::optional<ZUVLinkTarget> target = ZUVLinkTarget::Of(object);
    ZUVLink stored{.representation = ZUVLinkIdentifierOf(representation)};
    // The order matters: a target implies that the object handle is not empty, and a universal
    // link implies the same for the representation, so both can then be asked whether they are
    // null.
    if (!target || object->IsNull() || !stored.IsUniversal() || representation->IsNull()) return E_INVALIDARG;
    stored.target = *target;
    for (const ZUVBaseUnknown_var& instance : path) {
        // An empty instance handle yields an empty identifier, which ends the test before the
        // handle is dereferenced. The partly filled link is local and is simply dropped.
        if (stored.path.emplace_back(ZUVLinkIdentifierOf(instance)).empty() || instance->IsNull()) return E_INVALIDARG;
    }
    // The names go into the stored link and the handles into the virtual object, so Designates can
    // compare without resolving anything.
    link = ZUVMake<ZUVUniversalLink>(std::move(stored), ZUVVirtualObject(path, representation, object));
    return S_OK;
}
