#pragma once

// The product structure. A reference is a product; an instance places one reference in another; an occurrence is one
// place in the unfolded tree of a root reference. A representation holds data of the reference that it is attached to.
// Lists are in creation order and leave removed objects out.

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(ZUVIPLMNavReference);
ZUV_DECLARE_INTERFACE(ZUVIPLMNavInstance);
ZUV_DECLARE_INTERFACE(ZUVIPLMNavOccurrence);
ZUV_DECLARE_INTERFACE(ZUVIPLMNavRepReference);
ZUV_DECLARE_INTERFACE(ZUVIPLMNavRepInstance);
ZUV_DECLARE_INTERFACE(ZUVIPLMNavRepOccurrence);

/// Instances from the outermost inwards, each placed in the reference of the one before.
using ZUVInstancePath = ZUVList<ZUVIPLMNavInstance_var>;

/// A product, a library or a simulation.
class ZUVIPLMNavReference : public virtual ZUVBaseUnknown {
public:
    /// The instances placed in this reference.
    virtual ZUVList<ZUVIPLMNavInstance_var> ListChildren() const = 0;
    /// The instances that place this reference in others.
    virtual ZUVList<ZUVIPLMNavInstance_var> ListInstances() const = 0;
    /// The instances that attach representations to this reference.
    virtual ZUVList<ZUVIPLMNavRepInstance_var> ListRepInstances() const = 0;
};

/// The use of one reference in another.
class ZUVIPLMNavInstance : public virtual ZUVBaseUnknown {
public:
    /// The reference that holds the instance.
    virtual ZUVIPLMNavReference_var GetFather() const = 0;
    /// The reference that is instantiated.
    virtual ZUVIPLMNavReference_var GetReference() const = 0;
};

/// A path of instances under a root. One path has one occurrence, which is null while any of its instances is.
class ZUVIPLMNavOccurrence : public virtual ZUVBaseUnknown {
public:
    /// Empty at a root.
    virtual ZUVIPLMNavOccurrence_var GetFather() const = 0;
    virtual ZUVList<ZUVIPLMNavOccurrence_var> ListChildren() = 0;
    /// Empty at a root.
    virtual ZUVIPLMNavInstance_var GetInstance() const = 0;
    virtual ZUVIPLMNavReference_var GetReference() const = 0;
};

/// A representation: the unit that is loaded, saved and unloaded.
class ZUVIPLMNavRepReference : public virtual ZUVBaseUnknown {
public:
    /// The instances that attach it to a reference: exactly one.
    virtual ZUVList<ZUVIPLMNavRepInstance_var> ListInstances() const = 0;
};

/// The attachment of a representation to a reference.
class ZUVIPLMNavRepInstance : public virtual ZUVBaseUnknown {
public:
    /// The reference that the representation is attached to.
    virtual ZUVIPLMNavReference_var GetFather() const = 0;
    virtual ZUVIPLMNavRepReference_var GetReference() const = 0;
};

/// A representation as a viewer sees it under an occurrence. The viewer supplies these.
class ZUVIPLMNavRepOccurrence : public virtual ZUVBaseUnknown {
public:
    virtual ZUVIPLMNavRepReference_var GetReference() const = 0;
};
