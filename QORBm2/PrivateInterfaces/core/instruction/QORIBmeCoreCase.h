#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/procedure/QORBmProcedureTypes.h"

class QORBmeCoreInstructionVisitor;
ZUV_FORWARD(QORIBmSequence);
ZUV_FORWARD(QORIBmeCoreExpression);

/// The feature behind QORIBmCase, for the default case too.
ZUV_DECLARE_INTERFACE(QORIBmeCoreCase);
class QORIBmeCoreCase : public virtual ZUVBaseUnknown {
public:
    /// S_OK for an empty text too.
    virtual HRESULT GetCondition(ZUVUnicodeString& text) = 0;
    /// Stores any text; the error check judges it.
    virtual HRESULT SetCondition(const ZUVUnicodeString& text) = 0;
    /// The case's body; E_INVALIDARG when there is none.
    virtual HRESULT GetSequence(QORIBmSequence_var& sequence) = 0;
    /// The case condition alone; empty with S_FALSE for the default case.
    virtual HRESULT GetCaseExpression(QORIBmeCoreExpression_var& expression) = 0;
    /// The case condition composed with the tested expression; empty with S_FALSE for the default case.
    virtual HRESULT GetCompositeExpression(QORIBmeCoreExpression_var& expression) = 0;
    /// Appends the body's instructions that answer the interface; the body itself is not listed.
    virtual HRESULT GetSubInstructions(ZUVListValZUVBaseUnknown_var& instructions, const IID& iid, bool recursive) = 0;
    /// Enters the body, whatever the visitor's mode.
    virtual HRESULT AcceptVisitor(QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet& visited) = 0;
};
