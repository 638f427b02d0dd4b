#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// A run that can tell which procedures it may call.
ZUV_DECLARE_INTERFACE(QORIBmeCoreInstructionQuery, "{4DD29D82-9D27-44D6-893E-08804D097D17}");
class QORIBmeCoreInstructionQuery : public virtual ZUVBaseUnknown {
public:
    /// The front objects of the procedures that the run may start as jobs; empty when there are none.
    virtual ZUVListValZUVBaseUnknown_var ListReferencedProcedures() = 0;
    /// The front object of the one procedure that the run calls, borrowed; null when there is none.
    virtual ZUVBaseUnknown* GetReferencedProcedure() = 0;
};
