#pragma once

// A universal link designates a feature as it occurs in a product: (path of instances, representation, feature).
// Paths begin with the outermost instance, and may be empty.

#include <utility>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(ZUVISpecObject);

ZUV_DECLARE_INTERFACE(PLMIOmbVirtualObjectDescriptor);

/// An object together with the place where it occurs. Reading a universal link gives one.
class ZUV_HOST_EXPORT PLMIOmbVirtualObjectDescriptor : public virtual ZUVBaseUnknown {
public:
    /// A virtual object describes itself; any other object gets an empty path. Empty for an empty handle.
    static PLMIOmbVirtualObjectDescriptor_var MakeDescriptorFromConcreteOrVirtualObject(
        const ZUVBaseUnknown_var& object);

    virtual const ZUVListValZUVBaseUnknown_var& GetPathOfInstances() const = 0;
    /// The PLM component that the link was created with; empty for an object that is not virtual.
    virtual ZUVBaseUnknown_var GetRepresentationInstance() const = 0;
    virtual ZUVBaseUnknown_var GetConcreteObject() const = 0;
};

/// A path of instances on its own.
class ZUV_HOST_EXPORT PLMIOmbLegacyVirtualObjectDescriptor {
public:
    static PLMIOmbLegacyVirtualObjectDescriptor CreateEmptyDescriptor() { return {}; }

    void SetPathOfInstances(ZUVListValZUVBaseUnknown_var path) { _path = std::move(path); }
    const ZUVListValZUVBaseUnknown_var& GetPathOfInstances() const { return _path; }
    /// The reference that the first instance belongs to; empty for an empty path.
    ZUVBaseUnknown_var GetStartObject() const;

private:
    ZUVListValZUVBaseUnknown_var _path;
};

ZUV_DECLARE_INTERFACE(ZUVIOmbUniversalLink);

/// A universal link that is ready to be written into an attribute. It also answers the introspector.
class ZUVIOmbUniversalLink : public virtual ZUVBaseUnknown {};

ZUV_DECLARE_INTERFACE(ZUVIOmbUniversalLinkIntrospector);

/// Compares a universal link with what other links yield.
class ZUVIOmbUniversalLinkIntrospector : public virtual ZUVBaseUnknown {
public:
    /// Whether the descriptor is of the same object at the same place; false for an empty handle.
    virtual bool Designates(const PLMIOmbVirtualObjectDescriptor_var& descriptor) const = 0;
    /// The live, loaded features that hold a link to the same object along the same path, the oldest first.
    virtual std::vector<ZUVISpecObject_var> ListHolders() const = 0;
};

/// Makes universal links.
class ZUV_HOST_EXPORT ZUVOmbUniversalLinkFactory {
public:
    /// E_INVALIDARG unless the instances, the representation and the object are all alive and linkable.
    static HRESULT Create(const ZUVListValZUVBaseUnknown_var& path, const ZUVBaseUnknown_var& representation,
                          const ZUVBaseUnknown_var& object, ZUVIOmbUniversalLink_var& link);
};
