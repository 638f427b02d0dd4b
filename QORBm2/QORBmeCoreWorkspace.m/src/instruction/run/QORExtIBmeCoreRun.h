#pragma once

#include "core/entity/QORIBmeCoreCCPConsistency.h"
#include "core/instruction/QORIBmeCoreRun.h"
#include "instruction/run/QORBmeArgumentOwner.h"
#include "shared/instruction/QORBmeInstructionErrors.h"
#include "shared/instruction/QORBmeInstructionWalks.h"

ZUV_FORWARD(QORIBmActivity);
ZUV_FORWARD(QORIBmeCoreActivity);

/// What the four instructions that hand control to an activity share: the link to that target, and its arguments.
class QORExtIBmeCoreRun : public InstructionErrors,
                          public WalkableInstruction,
                          public QORBmeArgumentOwner,
                          public virtual QORIBmeCoreRun,
                          public virtual QORIBmeCoreCCPConsistency {
public:
    HRESULT GetArguments(ZUVListValZUVUnicodeString& arguments) override;
    HRESULT SetArguments(const ZUVListValZUVUnicodeString& arguments) override;
    int GetArgumentCount() override { return Attributes().Count(Key::RunArguments); }
    HRESULT GetArgumentExpression(int index, QORIBmeCoreExpression_var& expression) override;
    int GetParameterCount() override;
    HRESULT GetParameter(int index, QORIBmIO_var& parameter) override;

    int GetExpressionCount() override { return GetArgumentCount(); }
    HRESULT GetExpression(int index, QORIBmeCoreExpression_var& expression) override {
        return GetArgumentExpression(index, expression);
    }

    HRESULT RestoreCCPConsistency() override;
    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

protected:
    /// The target's front object; S_FALSE when there is none. E_INVALIDARG unless the handle comes in empty.
    HRESULT GetRunReference(QORIBmActivity_var& activity);
    /// The same as a value, which is empty when there is no target.
    QORIBmActivity_var RunReference();
    /// Takes a front object. E_FAIL, and the old target stays, when it lies in another document.
    HRESULT SetRunReference(const ZUVBaseUnknown_var& activity);
    /// The feature whose parameters the arguments feed; a success with an empty handle when there is none.
    virtual HRESULT GetTargetActivity(QORIBmeCoreActivity_var& activity);

    /// Lets a walk enter the target, if that is a procedure.
    HRESULT EnterTarget(WalkPlan& plan);

    HRESULT CheckKind(Severity* severity, ZUVUnicodeString* message) override {
        return CheckArgumentCount(severity, message);
    }

private:
    QORIBmeCoreExpressionSet_var GetArgumentExpressionSet();

    QORIBmeCoreExpressionSet_var _arguments;
};
