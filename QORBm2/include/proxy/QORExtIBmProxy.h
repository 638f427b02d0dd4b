#pragma once

#include "QORBm2Export.h"
#include "interfaces/entity/QORIBmProxy.h"

/// The base of the extensions that answer `QORIBmProxy`. Its two hooks do nothing.
class QORBM2_EXPORT QORExtIBmProxy : public virtual QORIBmProxy {
public:
    HRESULT GetLogicEntity(QORIBmEntity_var& entity) override;
    HRESULT GetDisplayName(ZUVUnicodeString& name) override;
    HRESULT SetDisplayName(const ZUVUnicodeString& name) override;
    void OnPointedCreate(const QORIBmProxy_var& proxy) override;
    void OnPointedRemove(const QORIBmProxy_var& proxy) override;
    HRESULT GetDisplayNameWithoutLogicalEntityDelegation(ZUVUnicodeString& name) override;

    /// The name of the logic entity if `delegate` is set and it has one of its own; else the proxy's label; else the
    /// feature's name with S_FALSE.
    virtual HRESULT _GetDisplayName(ZUVUnicodeString& name, bool delegate);
};
