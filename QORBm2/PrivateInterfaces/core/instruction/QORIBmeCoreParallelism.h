#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/procedure/QORBmProcedureTypes.h"

class QORBmeCoreInstructionVisitor;
ZUV_FORWARD(QORIBmSequence);

/// The core side of QORIBmParallelism, which documents the operations that the two share.
ZUV_DECLARE_INTERFACE(QORIBmeCoreParallelism, "{C389B0CE-503C-4E8D-818F-1EFA410C60C1}");
class QORIBmeCoreParallelism : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT ListBranches(ZUVListValZUVBaseUnknown_var& branches) = 0;
    virtual HRESULT AddBranch(QORIBmSequence_var& branch, int position) = 0;
    /// Appends the branches that answer the interface, each before its own sub-instructions.
    virtual HRESULT GetSubInstructions(ZUVListValZUVBaseUnknown_var& instructions, const IID& iid, bool recursive) = 0;
    /// Visits each branch, and enters it when the visitor recurses.
    virtual HRESULT AcceptVisitor(QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet& visited) = 0;
};
