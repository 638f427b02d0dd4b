#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/instruction/QORBmInstructionTypes.h"

ZUV_FORWARD(QORIBmDataEntity);
ZUV_FORWARD(QORIBmTimer);

/// Starts, stops or resets a timer.
ZUV_DECLARE_INTERFACE(QORIBmControlTimer);
class QORIBmControlTimer : public virtual ZUVBaseUnknown {
public:
    /// E_FAIL when the stored value is none of the three.
    virtual HRESULT GetControlType(QORBmControlTimerType& type) = 0;
    /// E_FAIL for a value outside the enumeration.
    virtual HRESULT SetControlType(QORBmControlTimerType type) = 0;
    /// The timer as it is written in expressions; S_FALSE when it is empty.
    virtual HRESULT GetTimer(ZUVUnicodeString& text) = 0;
    /// Without arrays in scope the text must name a visible timer, else E_INVALIDARG.
    virtual HRESULT SetTimer(const ZUVUnicodeString& text) = 0;
    /// Such as "Stop : T1".
    virtual HRESULT GetDisplayText(ZUVUnicodeString& text) = 0;
    /// The timer that the text names; S_FALSE when none. E_INVALIDARG unless the handle comes in empty.
    virtual HRESULT GetTimerEntity(QORIBmTimer_var& timer) = 0;
    /// Makes the entity the controlled timer.
    virtual HRESULT SetTimerEntity(const QORIBmDataEntity_var& timer) = 0;
};
