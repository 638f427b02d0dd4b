#pragma once

#include "host/base/ZUVExport.h"
#include "host/component/ZUVBaseUnknown.h"
#include "host/plm/ZUVPLMID.h"

ZUV_DECLARE_INTERFACE(ZUVIPLMComponent);
/// An object of the product structure that has an identifier: a reference, a representation, or an instance of either.
class ZUVIPLMComponent : public virtual ZUVBaseUnknown {
public:
    virtual ZUVPLMID GetPLMID() const = 0;
};

using ZUVListPtrZUVIPLMComponent = ZUVList<ZUVIPLMComponent_var>;

ZUV_DECLARE_INTERFACE(ZUVIPsiRepresentationReference);
/// A representation, seen as what links lead through.
class ZUVIPsiRepresentationReference : public virtual ZUVBaseUnknown {
public:
    /// The representation instances that attach it.
    virtual ZUVListPtrZUVIPLMComponent ListPLMComponents() const = 0;
};

/// Finds PLM components.
class ZUV_HOST_EXPORT ZUVPLMComponentInterfacesServices {
public:
    /// The object itself when it is a component, else the representation that stores it; E_FAIL when there is none.
    static HRESULT GetPLMComponentOf(const ZUVBaseUnknown_var& object, ZUVIPLMComponent_var& component);
    /// Every component, in creation order, but the representations that are not loaded.
    static ZUVListPtrZUVIPLMComponent GetPLMComponentsInSession();
};
