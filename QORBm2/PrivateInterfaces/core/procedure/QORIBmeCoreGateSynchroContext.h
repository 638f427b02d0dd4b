#pragma once

#include "host/component/ZUVBaseUnknown.h"

class QORBmeCreatedObjects;
ZUV_FORWARD(QORIBmGate);

/// Holds the gates that connect the synchros below it. A gate without a name is called "Gate".
ZUV_DECLARE_INTERFACE(QORIBmeCoreGateSynchroContext);
class QORIBmeCoreGateSynchroContext : public virtual ZUVBaseUnknown {
public:
    /// Appends a gate, as one step of the caller's creation.
    virtual HRESULT CreateGate(QORIBmGate_var& gate, const ZUVUnicodeString* name, QORBmeCreatedObjects& created) = 0;
    /// Appends a gate; a failure leaves nothing behind.
    virtual HRESULT CreateGateWithRollback(QORIBmGate_var& gate, const ZUVUnicodeString* name) = 0;
    /// Replaces the list with the gates' front objects, in order.
    virtual HRESULT ListGates(ZUVListValZUVBaseUnknown_var& gates) = 0;
};
