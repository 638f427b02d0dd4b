#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmEntity);

/// A host feature that stands for an entity of a behaviour, its logic entity.
ZUV_DECLARE_INTERFACE(QORIBmProxy);
class QORIBmProxy : public virtual ZUVBaseUnknown {
public:
    /// E_INVALIDARG when the proxy points at something that is no entity.
    virtual HRESULT GetLogicEntity(QORIBmEntity_var& entity) = 0;
    /// The logic entity's own name, else the proxy's label, else the feature's name with S_FALSE.
    virtual HRESULT GetDisplayName(ZUVUnicodeString& name) = 0;
    /// Renames the logic entity when it has a name of its own, else sets the proxy's label.
    virtual HRESULT SetDisplayName(const ZUVUnicodeString& name) = 0;
    /// Hook: a proxy linked with this one was created.
    virtual void OnPointedCreate(const QORIBmProxy_var& proxy) = 0;
    /// Hook: a proxy linked with this one is being removed.
    virtual void OnPointedRemove(const QORIBmProxy_var& proxy) = 0;
    /// The proxy's label, else the feature's name with S_FALSE.
    virtual HRESULT GetDisplayNameWithoutLogicalEntityDelegation(ZUVUnicodeString& name) = 0;
};
