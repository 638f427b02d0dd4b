#pragma once

#include "core/expression/QORIBmeCoreExpressions.h"
#include "interfaces/entity/QORBmTypes.h"

/// A run or an action whose expressions are arguments. They are typed and checked only while there is one for each
/// parameter.
class QORBmeArgumentOwner : public virtual QORIBmeCoreExpressions, public virtual QORIBmeCoreTypingConstraints {
public:
    bool IsTypingConstrained() override { return true; }
    int GetTypingConstraintCount() override { return HasAllArguments() ? GetExpressionCount() : 0; }
    HRESULT GetTypingConstraint(int index, QORIBmeCoreExpression_var& expression) override {
        return GetExpression(index, expression);
    }

    /// 0 without target, negative when the target cannot be read.
    virtual int GetParameterCount() = 0;

protected:
    /// A wrong number of arguments, else the first problem among them.
    HRESULT CheckArgumentCount(Severity* severity, ZUVUnicodeString* message);

private:
    bool HasAllArguments() { return GetExpressionCount() == GetParameterCount(); }
};
