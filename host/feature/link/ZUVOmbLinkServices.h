#pragma once

#include <string_view>

#include "host/base/ZUVExport.h"
#include "host/feature/link/ZUVILinkableObject.h"
#include "host/feature/model/ZUVISpecAttrAccess.h"

ZUV_FORWARD(PLMIOmbVirtualObjectDescriptor);

/// Why reading an external link gave what it gave.
enum class ZUVLinkStatus {
    Resolved = 0,  ///< Also for a link that is unset.
    NotLoaded = 1,
    TargetMissing = 2,
    PathBroken = 3,
    RepresentationMissing = 4,
    Unreadable = 5,  ///< The failure says nothing about a link.
};

/// Turns the results of link reads into statuses, and back.
class ZUV_HOST_EXPORT ZUVOmbLinkStatusServices {
public:
    static ZUVLinkStatus GetLinkStatusFromRc(HRESULT result);
    static HRESULT GetRcFromLinkStatus(ZUVLinkStatus status);
    /// True for the statuses 2 to 4.
    static bool IsBroken(ZUVLinkStatus status);
};

/// Restricts a search for pointing objects.
class ZUVOmbFilterOnInverseLink {
public:
    ZUVOmbFilterOnInverseLink() = default;
    /// Keeps the objects that are a kind of the late type; all of them when it is empty.
    explicit ZUVOmbFilterOnInverseLink(std::string_view lateType) : _lateType(lateType) {}

    bool Accepts(const ZUVBaseUnknown& object) const { return _lateType.empty() || object.IsAKindOf(_lateType); }

private:
    ZUVString _lateType;
};

/// Follows links backwards.
class ZUV_HOST_EXPORT ZUVOmbLinkApplicativeServices {
public:
    /// Appends the live, loaded features that link or refer to an object: each once, the oldest first.
    static HRESULT FindPointingObjectsInSession(const ZUVILinkableObject_var& object,
                                                ZUVListValZUVBaseUnknown_var& pointing,
                                                const ZUVOmbFilterOnInverseLink& filter = {});
};

/// Services on the external links of a feature.
class ZUV_HOST_EXPORT ZUVOsmExternalServices {
public:
    /// Makes sure that the link just written into an attribute leads somewhere; else answers the failure of its read.
    static HRESULT Synchronize(const ZUVISpecAttrAccess_var& owner, const ZUVISpecAttrKey* key);
};

/// Reads links by attribute name.
class ZUV_HOST_EXPORT ZUVSpecLinkServices {
public:
    /// The descriptor of the linked object; empty when the link yields nothing.
    static PLMIOmbVirtualObjectDescriptor_var GetVODescriptor(const ZUVISpecAttrAccess_var& owner,
                                                              std::string_view attribute);
};

/// What links need to know of the product structure. Its components (references, instances and representations)
/// answer `ZUVILinkableObject` with their persistent identifier, and a document has that of its representation.
class ZUV_HOST_EXPORT ZUVLinkResolver {
public:
    virtual ~ZUVLinkResolver() = default;

    /// Empty, or a component that is null, when there is none any more. Loads nothing.
    virtual ZUVBaseUnknown_var FindComponent(std::string_view identifier) const = 0;
    /// The reference that an instance belongs to.
    virtual ZUVBaseUnknown_var GetAggregatingReference(const ZUVBaseUnknown_var& instance) const = 0;

    /// The resolver is not owned; null withdraws it. Without one, all that is not open counts as not loaded.
    static void Install(const ZUVLinkResolver* resolver);
    static const ZUVLinkResolver* GetInstalled();
};
