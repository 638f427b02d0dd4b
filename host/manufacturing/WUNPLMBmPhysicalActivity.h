#pragma once

// What the host does for the proxies of activities.

#include "host/feature/model/ZUVICutAndPastable.h"
#include "host/manufacturing/ZUVManufacturingExport.h"

ZUV_DECLARE_INTERFACE(WUNIPLMBmTrajectoryTableRemove);
/// Answered by the trajectory tables that can remove themselves.
class WUNIPLMBmTrajectoryTableRemove : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT RemoveTable() = 0;
};

/// The paste of physical activities, which know one format. A copy has the planning data of its original but stands
/// for no logic entity yet, since an activity has one proxy.
class ZUV_MANUFACTURING_EXPORT WUNPLMBmPhysicalActivityCCPExt : public virtual ZUVICutAndPastable {
public:
    ZUVListValZUVBaseUnknown_var Paste(ZUVListValZUVBaseUnknown_var& objects,
                                       const ZUVListValZUVBaseUnknown_var* targets, const ZUVFormat* format) override;
};
