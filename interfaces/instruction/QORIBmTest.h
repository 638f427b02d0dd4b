#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"

ZUV_FORWARD(QORIBmCase);

/// Chooses one of its cases by the value of an expression. The default case, when there is one, stays last.
ZUV_DECLARE_INTERFACE(QORIBmTest);
class QORIBmTest : public virtual ZUVBaseUnknown {
public:
    /// S_OK for an empty text too.
    virtual HRESULT GetTestExpression(ZUVUnicodeString& text) = 0;
    /// Stores any text; the error check judges it.
    virtual HRESULT SetTestExpression(const ZUVUnicodeString& text) = 0;
    /// Adds a case at a 0-based position; kAppend puts it before the default case, and a place beyond that is E_FAIL.
    virtual HRESULT InsertCase(QORIBmCase_var& newCase, const ZUVUnicodeString& condition, int position = kAppend) = 0;
    /// The default case, made when missing if asked; otherwise empty, with S_OK.
    virtual HRESULT InsertDefaultCase(QORIBmCase_var& defaultCase, bool create) = 0;
    /// Replaces the list with the cases, the default case included.
    virtual HRESULT ListCases(ZUVListValZUVBaseUnknown_var& cases) = 0;
    /// The count leaves the default case out.
    virtual HRESULT CountCases(int& count, bool& hasDefault) = 0;
};
