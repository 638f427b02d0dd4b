#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmeCoreExpression);

/// The expression objects that an instruction, a data entity or an action holds.
ZUV_DECLARE_INTERFACE(QORIBmeCoreExpressions, "{1B228904-4D84-4F53-B81B-ED2ABC34C17B}");
class QORIBmeCoreExpressions : public virtual ZUVBaseUnknown {
public:
    virtual int GetExpressionCount() = 0;
    /// The index counts from 1; E_FAIL outside the range.
    virtual HRESULT GetExpression(int index, QORIBmeCoreExpression_var& expression) = 0;
};

/// The expressions of an object from which the workspace infers types.
ZUV_DECLARE_INTERFACE(QORIBmeCoreTypingConstraints, "{CB4E824F-6CC4-43B1-BD3A-D67240ACB9F8}");
class QORIBmeCoreTypingConstraints : public virtual ZUVBaseUnknown {
public:
    virtual bool IsTypingConstrained() = 0;
    virtual int GetTypingConstraintCount() = 0;
    /// The index counts from 1; E_FAIL outside the range.
    virtual HRESULT GetTypingConstraint(int index, QORIBmeCoreExpression_var& expression) = 0;
};

/// A variable number of expression objects, such as the arguments of a run, built on demand.
ZUV_DECLARE_INTERFACE(QORIBmeCoreExpressionSet);
class QORIBmeCoreExpressionSet : public virtual ZUVBaseUnknown {
public:
    virtual int GetSize() = 0;
    /// The index counts from 1; E_UNEXPECTED outside the range.
    virtual HRESULT GetExpression(int index, QORIBmeCoreExpression_var& expression) = 0;
    /// Drops the expressions, now and at the undo and redo of the current transaction.
    virtual void Invalidate() = 0;
    virtual void ClearCache() = 0;
    virtual bool IsComputable() = 0;
    virtual void ResetCache() = 0;
    virtual HRESULT Compute() = 0;
    /// S_FALSE when the expressions are there already.
    virtual HRESULT ComputeOnce() = 0;
};
