#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"

ZUV_DECLARE_INTERFACE(QORIBmeCoreSimulationWorkspace, "{D1DFBC58-260C-4FF7-A7E0-D3086DBEA29A}");
/// What copy and paste asks of a simulation workspace.
class QORIBmeCoreSimulationWorkspace : public virtual ZUVBaseUnknown {
public:
    /// Inserts a pasted feature; the reference is the front object that it goes before or after.
    virtual HRESULT PasteScenario(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                                  const ZUVBaseUnknown_var& reference) = 0;
};
