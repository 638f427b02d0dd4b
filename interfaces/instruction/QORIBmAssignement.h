#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmDataEntity);

/// Gives a variable the value of an expression.
ZUV_DECLARE_INTERFACE(QORIBmAssignement);
class QORIBmAssignement : public virtual ZUVBaseUnknown {
public:
    /// The variable as it is written in expressions; S_FALSE when it is empty.
    virtual HRESULT GetVariableText(ZUVUnicodeString& text) = 0;
    /// Without arrays in scope the text must be one name, else E_INVALIDARG.
    virtual HRESULT SetVariable(const ZUVUnicodeString& text) = 0;
    /// S_FALSE when it is empty.
    virtual HRESULT GetValue(ZUVUnicodeString& text) = 0;
    /// Stores any text; the error check judges it.
    virtual HRESULT SetValue(const ZUVUnicodeString& text) = 0;
    /// What the variable text names; S_FALSE when nothing. E_INVALIDARG unless the handle comes in empty.
    virtual HRESULT GetVariableEntity(QORIBmDataEntity_var& entity) = 0;
    /// Makes the entity's name the variable text.
    virtual HRESULT SetVariableEntity(const QORIBmDataEntity_var& entity) = 0;
    /// The same as GetValue.
    virtual HRESULT GetValue2(ZUVUnicodeString& text) = 0;
    /// The same as SetValue.
    virtual HRESULT SetValue2(const ZUVUnicodeString& text) = 0;
};
