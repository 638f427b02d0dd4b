#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmEntity);
ZUV_FORWARD(QORIBmeCoreEntity);

/// The core side of QORIBmGate, which documents the operations that the two share.
ZUV_DECLARE_INTERFACE(QORIBmeCoreGate, "{B5D29027-A6EB-4537-B607-FC8C624151BE}");
class QORIBmeCoreGate : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetSynchroContextEntity(QORIBmEntity_var& context) = 0;
    /// The feature that holds the gate. E_INVALIDARG unless the handle comes in empty.
    virtual HRESULT GetSynchroContext(QORIBmeCoreEntity_var& context) = 0;
    virtual HRESULT IsInSynchroContext(const ZUVBaseUnknown_var& synchro, bool& inside) = 0;
    /// Appends a synchro feature; E_INVALIDARG for an empty handle.
    virtual HRESULT AddInstruction(const ZUVBaseUnknown_var& synchro) = 0;
    /// Appends the connected synchro features, in the order in which they were connected.
    virtual HRESULT GetInstructions(ZUVListValZUVBaseUnknown_var& synchros) = 0;
};
