#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// An instruction that holds other instructions.
ZUV_DECLARE_INTERFACE(QORIBmeCoreInstructionNavigate, "{3728DCEC-02EC-441E-BF33-7FDCEF5E6484}");
class QORIBmeCoreInstructionNavigate : public virtual ZUVBaseUnknown {
public:
    /// Appends the front objects below that answer the interface, each before its own sub-instructions.
    virtual HRESULT GetSubInstructions(ZUVListValZUVBaseUnknown_var& instructions, const IID& iid, bool recursive) = 0;
};
