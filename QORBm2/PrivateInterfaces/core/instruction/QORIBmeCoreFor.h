#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/instruction/QORBmInstructionTypes.h"

ZUV_FORWARD(QORIBmDataEntity);
ZUV_FORWARD(QORIBmeCoreExpression);

/// The core side of QORIBmFor, which documents the operations that the two share.
ZUV_DECLARE_INTERFACE(QORIBmeCoreFor);
class QORIBmeCoreFor : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetForType(QORBmForType& type) = 0;
    virtual HRESULT SetForType(QORBmForType type) = 0;
    virtual HRESULT GetIndex(QORIBmDataEntity_var& index) = 0;
    virtual HRESULT GetIndexName(ZUVUnicodeString& name) = 0;
    virtual HRESULT SetIndexName(const ZUVUnicodeString& name) = 0;
    virtual HRESULT GetFrom(ZUVUnicodeString& text) = 0;
    virtual HRESULT SetFrom(const ZUVUnicodeString& text) = 0;
    virtual HRESULT GetTo(ZUVUnicodeString& text) = 0;
    virtual HRESULT SetTo(const ZUVUnicodeString& text) = 0;
    /// The start value's expression, made on first request.
    virtual HRESULT GetFromExpression(QORIBmeCoreExpression_var& expression) = 0;
    /// The end value's expression, made on first request.
    virtual HRESULT GetToExpression(QORIBmeCoreExpression_var& expression) = 0;
};
