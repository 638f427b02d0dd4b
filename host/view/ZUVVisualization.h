#pragma once

// What objects give the 3D view to draw.

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(ZUV3DRep);

/// Something that can be drawn.
class ZUV3DRep : public virtual ZUVBaseUnknown {};

/// A representation that is made of others.
class ZUV3DBagRep final : public ZUV3DRep {
public:
    /// An empty bag.
    static ZUVHandle<ZUV3DBagRep> CreateRep() { return ZUVMake<ZUV3DBagRep>(); }

    void AddChild(ZUV3DRep_var child) { _children.Append(std::move(child)); }
    /// In the order in which they were added.
    const ZUVList<ZUV3DRep_var>& GetChildren() const { return _children; }

private:
    ZUVList<ZUV3DRep_var> _children;
};

ZUV_DECLARE_INTERFACE(ZUVI3DGeoVisu);
/// An object that shows in the 3D view.
class ZUVI3DGeoVisu : public virtual ZUVBaseUnknown {
public:
    /// The object's present look; empty when it has nothing to show.
    virtual ZUV3DRep_var GetRep() = 0;
};

/// The base of the classes that answer `ZUVI3DGeoVisu`. It keeps no representation, so none is ever out of date.
class ZUVExtIVisu : public virtual ZUVI3DGeoVisu {
public:
    ZUV3DRep_var GetRep() final { return BuildRep(); }
    /// A new representation, or none.
    virtual ZUV3DRep_var BuildRep() = 0;
};
