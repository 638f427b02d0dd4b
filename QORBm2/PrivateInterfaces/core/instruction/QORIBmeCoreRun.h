#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmIO);
ZUV_FORWARD(QORIBmeCoreExpression);

/// The arguments of the four kinds of run, and the parameters that they feed. Indexes are 1-based. Operations shared
/// with QORIBmRun are documented there.
ZUV_DECLARE_INTERFACE(QORIBmeCoreRun);
class QORIBmeCoreRun : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetArguments(ZUVListValZUVUnicodeString& arguments) = 0;
    virtual HRESULT SetArguments(const ZUVListValZUVUnicodeString& arguments) = 0;
    /// The number of stored argument texts.
    virtual int GetArgumentCount() = 0;
    /// The expression of one argument.
    virtual HRESULT GetArgumentExpression(int index, QORIBmeCoreExpression_var& expression) = 0;
    /// The number of the target's parameters; 0 without target, -1 when the target cannot be read.
    virtual int GetParameterCount() = 0;
    /// One parameter of the target; E_UNEXPECTED without target.
    virtual HRESULT GetParameter(int index, QORIBmIO_var& parameter) = 0;
};
