#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmEntity);

/// What connects synchros. It belongs to the nearest procedure that holds them all.
ZUV_DECLARE_INTERFACE(QORIBmGate);
class QORIBmGate : public virtual ZUVBaseUnknown {
public:
    /// The procedure that holds the gate.
    virtual HRESULT GetSynchroContextEntity(QORIBmEntity_var& context) = 0;
    /// Whether the synchro lies below the procedure that holds the gate.
    virtual HRESULT IsInSynchroContext(const ZUVBaseUnknown_var& synchro, bool& inside) = 0;
    /// Appends the connected synchros, in the order in which they were connected.
    virtual HRESULT GetInstructions(ZUVListValZUVBaseUnknown_var& synchros) = 0;
};
