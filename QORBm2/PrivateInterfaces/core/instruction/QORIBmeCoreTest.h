#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmCase);
ZUV_FORWARD(QORIBmeCoreExpression);

/// The core side of QORIBmTest, which documents the operations that the two share.
ZUV_DECLARE_INTERFACE(QORIBmeCoreTest);
class QORIBmeCoreTest : public virtual ZUVBaseUnknown {
public:
    /// The tested expression, made on first request.
    virtual HRESULT GetExpression(QORIBmeCoreExpression_var& expression) = 0;
    virtual HRESULT GetTestExpression(ZUVUnicodeString& text) = 0;
    virtual HRESULT SetTestExpression(const ZUVUnicodeString& text) = 0;
    virtual HRESULT InsertCase(QORIBmCase_var& newCase, const ZUVUnicodeString& condition, int position) = 0;
    virtual HRESULT InsertDefaultCase(QORIBmCase_var& defaultCase, bool create) = 0;
    virtual HRESULT ListCases(ZUVListValZUVBaseUnknown_var& cases) = 0;
    virtual HRESULT CountCases(int& count, bool& hasDefault) = 0;
};
