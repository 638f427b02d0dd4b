#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(QORIBmResourceLinkage, "{7E400026-8DA9-4AC4-B9A8-1D2DA8FB493E}");

/// Answered by product references, instances and occurrences: which resources use this one, and which it holds.
class QORIBmResourceLinkage : public virtual ZUVBaseUnknown {
public:
    /// Appends pairs: the reference of a resource that uses this one, directly or through holders, and the
    /// occurrence of this resource under that user's root occurrence.
    virtual HRESULT ListUsedBehaviorsAndOccurrences(ZUVListValZUVBaseUnknown_var& users,
                                                    ZUVListValZUVBaseUnknown_var& occurrences) = 0;
    /// Appends the occurrences of the resources that this one holds, directly or through holders.
    /// E_INVALIDARG when the object is no resource.
    virtual HRESULT ListToolHolderResources(ZUVListValZUVBaseUnknown_var& occurrences) = 0;
};
