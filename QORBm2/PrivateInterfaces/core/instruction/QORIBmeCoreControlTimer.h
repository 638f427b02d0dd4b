#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/instruction/QORBmInstructionTypes.h"

ZUV_FORWARD(QORIBmDataEntity);
ZUV_FORWARD(QORIBmTimer);
ZUV_FORWARD(QORIBmeCoreExpression);

/// The core side of QORIBmControlTimer, which documents the operations that the two share.
ZUV_DECLARE_INTERFACE(QORIBmeCoreControlTimer);
class QORIBmeCoreControlTimer : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetDisplayText(ZUVUnicodeString& text) = 0;
    virtual HRESULT GetControlType(QORBmControlTimerType& type) = 0;
    virtual HRESULT SetControlType(QORBmControlTimerType type) = 0;
    virtual HRESULT GetTimer(ZUVUnicodeString& text) = 0;
    virtual HRESULT SetTimer(const ZUVUnicodeString& text) = 0;
    /// The timer's expression, made on first request.
    virtual HRESULT GetExpression(QORIBmeCoreExpression_var& expression) = 0;
    /// The timer's bare identifier, without indexes; left alone when the text is no variable.
    virtual HRESULT GetTimerName(ZUVUnicodeString& name) = 0;
    virtual HRESULT GetTimerEntity(QORIBmTimer_var& timer) = 0;
    virtual HRESULT SetTimerEntity(const QORIBmDataEntity_var& timer) = 0;
};
