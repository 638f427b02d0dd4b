#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmEntity);
ZUV_FORWARD(QORIBmGate);

/// A point where parallel flows meet: the synchros that share a gate wait for one another.
ZUV_DECLARE_INTERFACE(QORIBmSynchro);
class QORIBmSynchro : public virtual ZUVBaseUnknown {
public:
    /// Joins both through one gate, made when neither has one and named when an identifier is given. E_INVALIDARG for
    /// no partner, the synchro itself, two different gates or no common procedure.
    virtual HRESULT ConnectTo(const QORIBmSynchro_var& partner, const ZUVUnicodeString* gateId = nullptr) = 0;
    /// The gate's other synchro; S_FALSE when there is none, E_INVALIDARG when there are several.
    virtual HRESULT GetPartner(QORIBmSynchro_var& partner) = 0;
    /// Empty with S_FALSE when unconnected.
    virtual HRESULT GetGateID(ZUVUnicodeString& gateId) = 0;
    /// Renames the gate; E_INVALIDARG when unconnected.
    virtual HRESULT SetGateID(const ZUVUnicodeString& gateId) = 0;
    /// The procedure that holds the gate; S_FALSE when unconnected.
    virtual HRESULT GetSynchroContextEntity(QORIBmEntity_var& context) = 0;
    /// S_FALSE when unconnected.
    virtual HRESULT GetGate(QORIBmGate_var& gate) = 0;
};
