#pragma once

// What references and links are stored as: names only, so that they outlive their targets and keep nothing alive.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/feature/link/ZUVOmbLinkServices.h"

class ZUVFeature;

/// The persistent address of a linkable object.
struct ZUV_HOST_EXPORT ZUVLinkTarget {
    ZUVString document;   ///< Empty for a PLM component.
    ZUVString container;  ///< Empty for a feature, whose identifier holds throughout its document.
    ZUVString identifier;

    /// Nothing for an empty handle, or an object that cannot say where it is.
    static std::optional<ZUVLinkTarget> Of(const ZUVILinkableObject_var& object);
    static ZUVLinkTarget OfFeature(const ZUVString& document, std::uint64_t id);

    /// The feature at this address, which may be a removed one; null when none is in memory.
    ZUVFeature* FindFeature() const;
    /// Gives the object only when it is alive.
    ZUVLinkStatus Find(ZUVBaseUnknown_var& object) const;

    friend bool operator==(const ZUVLinkTarget&, const ZUVLinkTarget&) = default;
};

/// A reference or an external link.
struct ZUV_HOST_EXPORT ZUVLink {
    ZUVLinkTarget target;
    ZUVString representation{};     ///< Of a universal link: the identifier of the PLM component that it was made with.
    std::vector<ZUVString> path{};  ///< Of a universal link: the identifiers of the instances.

    /// Null for a link that the factory did not make.
    static const ZUVLink* Of(const ZUVIOmbUniversalLink& link);

    bool IsUniversal() const { return !representation.empty(); }
    /// The result of reading the link.
    HRESULT Resolve(ZUVBaseUnknown_var& object) const;
};

/// The live PLM component of that identifier; empty when there is none, or no resolver.
ZUV_HOST_EXPORT ZUVBaseUnknown_var ZUVFindLiveComponent(std::string_view identifier);
/// The identifier of a linkable object; empty when it has none.
ZUV_HOST_EXPORT ZUVString ZUVLinkIdentifierOf(const ZUVILinkableObject_var& object);
