#pragma once

#include <cstdint>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/feature/model/ZUVISpecAttrAccess.h"

ZUV_FORWARD(ZUVIContainer);

ZUV_DECLARE_INTERFACE(ZUVISpecObject);

/// A feature: a persistent object with a type from a feature catalog, attributes, and a place in a tree.
/// Every feature also answers `ZUVILinkableObject` and `LifeCycleObject`.
class ZUVISpecObject : public ZUVExtends<ZUVISpecAttrAccess> {
public:
    /// The name that the feature was instantiated under.
    virtual const ZUVUnicodeString& GetName() const = 0;
    /// A removed or deleted feature still has its container.
    virtual ZUVIContainer_var GetFeatContainer() const = 0;

    /// The feature that owns this one, or its provisional father. A detached feature has none; but while a feature
    /// is being removed, and while an undo can bring it back, it answers the last father that it had.
    virtual ZUVISpecObject_var GetFather() const = 0;
    /// The features that the owning attributes hold, in the catalog's order of attributes.
    virtual std::vector<ZUVISpecObject_var> ListChildren() const = 0;
    /// Gives a new feature a father that it keeps until an attribute owns it. It is removed with that father, but is
    /// not listed among its children. E_INVALIDARG when an attribute owns the feature already.
    virtual HRESULT SetProvisionalFather(const ZUVISpecObject_var& father) = 0;
    /// Detaches an owned child, which keeps its identity, its extensions and the links to it. A provisional child has
    /// nowhere else to be and is removed. S_FALSE when the feature is no child of this one.
    virtual HRESULT RemoveChild(const ZUVISpecObject_var& child) = 0;

    /// The live features that refer or link to this one, oldest first.
    virtual std::vector<ZUVISpecObject_var> ListReferrers() const = 0;
};

/// Services on features.
class ZUV_HOST_EXPORT ZUVSpecObjServices {
public:
    /// A number that no other feature of the process has, and that grows with each one made or loaded. All bits are
    /// set for an empty handle.
    static std::uint32_t GetTag(const ZUVISpecObject_var& feature);
    /// The attribute of the father that owns a feature, and its position there from 1; E_FAIL when none owns it.
    static HRESULT GetOwningAttribute(const ZUVISpecObject_var& feature, const ZUVISpecAttrKey*& key, int& position);
    /// Copies a feature and all that it owns into a feature container; the copy has no father. References and links
    /// between the copied features lead to the copies, and all others are kept. Empty when either argument is removed.
    static ZUVISpecObject_var DeepCopy(const ZUVISpecObject_var& feature, const ZUVIContainer_var& container);
};

/// Whether a feature lies in the clipboard: the document with the identifier `ZUVDocument::kClipboardId`.
ZUV_HOST_EXPORT bool ZUVSpecIsClipSource(const ZUVISpecObject_var& feature);
