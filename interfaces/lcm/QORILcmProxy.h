#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(QORILcmProxy);
/// A feature that stands for a logic entity in another application's model.
class QORILcmProxy : public virtual ZUVBaseUnknown {
public:
    /// S_FALSE and nothing when the proxy is not bound, or its entity is removed or not loaded.
    virtual HRESULT GetLogicEntity(ZUVBaseUnknown_var& entity) = 0;
    /// Makes the proxy stand for an entity.
    virtual HRESULT BindLogicEntity(const ZUVBaseUnknown_var& entity) = 0;
};

ZUV_DECLARE_INTERFACE(QORILcmProxyObject);
/// A logic entity as its proxies see it. Scenarios answer it.
class QORILcmProxyObject : public virtual ZUVBaseUnknown {
public:
    /// The first proxy bound to the entity that answers `iid`; S_FALSE and nothing when there is none.
    virtual HRESULT FindProxy(const IID& iid, ZUVBaseUnknown_var& proxy) = 0;
    /// The first proxy bound to the entity; S_FALSE and nothing when there is none.
    virtual HRESULT GetProxy(ZUVBaseUnknown_var& proxy) = 0;
};
