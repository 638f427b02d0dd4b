#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmEntity);
ZUV_FORWARD(QORIBmGate);
ZUV_FORWARD(QORIBmSynchro);
ZUV_FORWARD(QORIBmeCoreGate);

/// The core side of QORIBmSynchro, which documents the operations that the two share.
ZUV_DECLARE_INTERFACE(QORIBmeCoreSynchro, "{0114DC98-1E1E-46FA-BFCB-62377355010C}");
class QORIBmeCoreSynchro : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT ConnectTo(const QORIBmSynchro_var& partner, const ZUVUnicodeString* gateId) = 0;
    virtual HRESULT GetPartner(QORIBmSynchro_var& partner) = 0;
    virtual HRESULT GetGateID(ZUVUnicodeString& gateId) = 0;
    virtual HRESULT SetGateID(const ZUVUnicodeString& gateId) = 0;
    virtual HRESULT GetSynchroContextEntity(QORIBmEntity_var& context) = 0;
    /// The gate that lists the synchro; S_FALSE when none does. E_INVALIDARG unless the handle comes in empty.
    virtual HRESULT GetCoreGate(QORIBmeCoreGate_var& gate) = 0;
    virtual HRESULT GetGate(QORIBmGate_var& gate) = 0;
};
