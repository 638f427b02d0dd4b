#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(QORIBmExternalIOMappings);

/// The mappings that a behaviour or a scenario holds, and what they can connect.
class QORIBmExternalIOMappings : public virtual ZUVBaseUnknown {
public:
    /// Appends the mappings.
    virtual HRESULT ListMappings(ZUVListValZUVBaseUnknown_var& mappings) = 0;
    /// The owner's own IOs, as QORIBmBehaviorInterface::ListIOs gives them; a scenario has none.
    virtual HRESULT ListMappableIOs(ZUVListValZUVBaseUnknown_var& ios, bool expandArrays) = 0;
    /// Appends the behaviour instances.
    virtual HRESULT ListBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances) = 0;
};
