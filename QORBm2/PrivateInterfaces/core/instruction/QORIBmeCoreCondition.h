#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/procedure/QORBmProcedureTypes.h"

class QORBmeCoreInstructionVisitor;
ZUV_FORWARD(QORIBmSequence);
ZUV_FORWARD(QORIBmeCoreExpression);

/// The core side of QORIBmCondition, which documents the operations that the two share.
ZUV_DECLARE_INTERFACE(QORIBmeCoreCondition);
class QORIBmeCoreCondition : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetCondition(ZUVUnicodeString& text) = 0;
    virtual HRESULT SetCondition(const ZUVUnicodeString& text) = 0;
    virtual HRESULT GetThenSequence(QORIBmSequence_var& sequence) = 0;
    virtual HRESULT GetElseSequence(QORIBmSequence_var& sequence) = 0;
    /// Appends the two branches when they answer the interface, each before its own sub-instructions.
    virtual HRESULT GetSubInstructions(ZUVListValZUVBaseUnknown_var& instructions, const IID& iid, bool recursive) = 0;
    /// The condition's expression, made on first request.
    virtual HRESULT GetExpression(QORIBmeCoreExpression_var& expression) = 0;
    /// Visits each branch, and enters it when the visitor recurses.
    virtual HRESULT AcceptVisitor(QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet& visited) = 0;
};
