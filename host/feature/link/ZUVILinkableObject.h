#pragma once

#include <cstdint>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(ZUVDocument);
ZUV_FORWARD(ZUVIContainer);

ZUV_DECLARE_INTERFACE(ZUVILinkableObject);

/// An object that external links can point at: a feature, an object of another container, or a PLM component.
class ZUVILinkableObject : public virtual ZUVBaseUnknown {
public:
    /// Empty for a PLM component, which lives in no document.
    virtual ZUVDocument_var GetDocument() = 0;
    /// The bytes that identify the object in its container for good; for a PLM component, in the session.
    virtual HRESULT GetRoidIdentifier(std::vector<std::uint8_t>& identifier) = 0;
    /// Empty for a PLM component.
    virtual ZUVIContainer_var GetStorageContainer() = 0;
};

/// The base of linkable objects that are no features; they supply their identifier and their container.
///
/// A container finds the target of a link through an index. When an identifier is missing there, it asks itself for
/// the members that answer `ZUVILinkableObject`.
class ZUV_HOST_EXPORT ZUVLinkableObjectImplementation : public virtual ZUVILinkableObject {
public:
    /// The document of the storage container.
    ZUVDocument_var GetDocument() override;

    /// Says that a container can now list its members, so that it is asked again for those not found so far.
    static void RegisterContainer(const ZUVIContainer_var& container);
    /// Enters an object in the index of its container.
    static void RegisterRegisterObject(const ZUVILinkableObject_var& object);
};
