#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// What a product is in a production system.
enum class WUNResourceType {
    Organizational = 1,  ///< A cell or a station: its behaviour instantiates those of the resources in it.
    Robot = 2,
    Tool = 3,
    IndustrialMachine = 4,
    LogicController = 5,
    ToolHolder = 6,
    Inspect = 7,
    Storage = 8,
    Transport = 9,
    UserDefined = 10,
    Group = 15,               ///< Only arranges resources: linkage looks through it.
    ManufacturedProduct = 20  ///< What the resources work on; no resource itself. Its workspace holds templates.
};

ZUV_DECLARE_INTERFACE(WUNIPLMRMResourceAttributes);
/// Answered by products, and for their products by instances and occurrences.
class WUNIPLMRMResourceAttributes : public virtual ZUVBaseUnknown {
public:
    /// E_FAIL once the product is gone.
    virtual HRESULT GetResourceType(WUNResourceType& type) const = 0;
    virtual HRESULT SetResourceType(WUNResourceType type) = 0;
};
