#pragma once

#include <cstdint>

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmProxy);
ZUV_FORWARD(QORIBmeCoreEntity);

/// What the engine asks of a front entity: the way back to its core entity, and the proxies attached to it.
ZUV_DECLARE_INTERFACE(QORIBmeEntity);
class QORIBmeEntity : public virtual ZUVBaseUnknown {
public:
    virtual std::uint32_t GetTag() = 0;
    /// All three answer nothing once the entity is deleted.
    virtual QORIBmeCoreEntity_var GetCoreEntity() = 0;
    virtual ZUVBaseUnknown* GetCoreImpl() = 0;
    virtual ZUVBaseUnknown* GetCoreWorkspace() = 0;

    /// S_FALSE when a proxy of that type was attached already.
    virtual HRESULT FindOrAttachProxy(const ZUVUnicodeString& type, const ZUVUnicodeString& clientId,
                                      const ZUVUnicodeString& catalog, QORIBmProxy_var& proxy) = 0;
    /// These three answer S_FALSE for no such proxy and E_FAIL for several.
    virtual HRESULT GetAttachedProxy(QORIBmProxy_var& proxy) = 0;
    virtual HRESULT GetAttachedProxyByDefinition(const ZUVUnicodeString& type, QORIBmProxy_var& proxy) = 0;
    virtual HRESULT FindAttachedProxyFromIID(const IID& iid, QORIBmProxy_var& proxy) = 0;
    /// Every logic-control proxy that points at the entity; S_FALSE for none.
    virtual HRESULT GetLcmProxy(ZUVListValZUVBaseUnknown_var& proxies) = 0;

    virtual HRESULT QueryInterfaceOnParents(const IID& iid, void** answer) = 0;
    virtual HRESULT QueryInterfaceOnSelfOrParents(const IID& iid, void** answer) = 0;
};
