#pragma once

#include "core/entity/QORIBmeCoreErrors.h"
#include "shared/QORBmeAttributes.h"
#include "shared/expression/QORBmeExpressionOwner.h"

/// Whether the object is an instruction feature that is commented out.
bool IsCommentedInstruction(const ZUVBaseUnknown_var& object);
/// Comments an instruction that has just been made or moved into a commented one; what lies below it follows.
void TakeCommentStatusOf(const ZUVBaseUnknown_var& father, const ZUVBaseUnknown_var& instruction);

/// The check of an instruction: what its kind has to say, then its label. Both are errors, never warnings.
class InstructionErrors : public virtual FeatureExtension, public virtual QORIBmeCoreErrors {
public:
    HRESULT CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) override;

protected:
    virtual HRESULT CheckKind(Severity*, ZUVUnicodeString*) { return S_FALSE; }
};

/// An instruction whose kind is checked through its expressions.
class InstructionWithExpressions : public ExpressionOwner, public InstructionErrors {
protected:
    HRESULT CheckKind(Severity* severity, ZUVUnicodeString* message) override {
        return CheckExpressions(severity, message);
    }
};

/// The same for a kind that has one expression and hands it out whatever the index.
class InstructionWithOneExpression : public InstructionWithExpressions {
public:
    HRESULT GetExpression(int, QORIBmeCoreExpression_var& expression) override {
        return ExpressionOwner::GetExpression(1, expression);
    }
};
