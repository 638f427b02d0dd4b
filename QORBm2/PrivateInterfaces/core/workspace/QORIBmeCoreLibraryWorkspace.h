#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"

ZUV_DECLARE_INTERFACE(QORIBmeCoreLibraryWorkspace, "{755FD4DE-6F98-4CED-A8CA-A782C08E1FC6}");
/// What copy and paste asks of a library workspace.
class QORIBmeCoreLibraryWorkspace : public virtual ZUVBaseUnknown {
public:
    /// Inserts a pasted feature; the reference is the front object that it goes before or after.
    virtual HRESULT PasteLibProcedure(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                                      const ZUVBaseUnknown_var& reference) = 0;
};
