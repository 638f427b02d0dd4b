#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmDataEntity);
ZUV_FORWARD(QORIBmeCoreExpression);

/// The core side of QORIBmAssignement, which documents the operations that the two share.
ZUV_DECLARE_INTERFACE(QORIBmeCoreAssignement);
class QORIBmeCoreAssignement : public virtual ZUVBaseUnknown {
public:
    /// The variable's bare identifier, without indexes; left alone when the text is no variable.
    virtual HRESULT GetVariableName(ZUVUnicodeString& name) = 0;
    virtual HRESULT GetVariableEntity(QORIBmDataEntity_var& entity) = 0;
    virtual HRESULT SetVariableEntity(const QORIBmDataEntity_var& entity) = 0;
    virtual HRESULT GetVariableText(ZUVUnicodeString& text) = 0;
    virtual HRESULT SetVariable(const ZUVUnicodeString& text) = 0;
    virtual HRESULT GetValue(ZUVUnicodeString& text) = 0;
    virtual HRESULT SetValue(const ZUVUnicodeString& text) = 0;
    /// The expression over variable and value, made on first request.
    virtual HRESULT GetExpression(QORIBmeCoreExpression_var& expression) = 0;
};
