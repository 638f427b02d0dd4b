#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/procedure/QORBmProcedureTypes.h"

class QORBmeCoreInstructionVisitor;

/// An instruction that a walk can enter: a container, or a call of a procedure.
ZUV_DECLARE_INTERFACE(QORIBmeCoreInstructionVisitor, "{BC933A7D-EF81-4055-A78A-BC0931A7BC4A}");
class QORIBmeCoreInstructionVisitor : public virtual ZUVBaseUnknown {
public:
    /// Leads the visitor through what lies below, depth first; S_FALSE from a sequence that is in the visited set.
    virtual HRESULT Accept(QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet& visited) = 0;
};
