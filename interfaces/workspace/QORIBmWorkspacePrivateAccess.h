#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmActivityProxy);
ZUV_FORWARD(QORIBmProxy);
ZUV_FORWARD(ZUVIContainer);

ZUV_DECLARE_INTERFACE(QORIBmWorkspacePrivateAccess, "{5F7CDDD2-9538-4349-BF88-1D618D2A329E}");
/// The proxies and shared activities of a workspace, for the services that manage them.
class QORIBmWorkspacePrivateAccess : public virtual ZUVBaseUnknown {
public:
    /// Appends the workspace's proxies that are a kind of the late type.
    virtual HRESULT ListProxies(const ZUVUnicodeString& lateType, ZUVListValZUVBaseUnknown_var& proxies) = 0;
    /// Creates a shared activity and attaches a new proxy to it.
    virtual HRESULT AddSharedActivityProxy(const ZUVUnicodeString& startupType, const ZUVUnicodeString& clientId,
                                           const ZUVUnicodeString& catalogName, QORIBmActivityProxy_var& proxy,
                                           const ZUVUnicodeString& preferredName) = 0;
    /// E_NOTIMPL.
    virtual HRESULT Reserved5() = 0;
    /// Replaces the list's content; E_ACCESSDENIED when the workspace is inactive.
    virtual HRESULT ListSharedActivities(ZUVListValZUVBaseUnknown_var& activities) = 0;
    /// E_NOTIMPL.
    virtual HRESULT Reserved4() = 0;
    /// Creates a proxy from its startup. E_INVALIDARG when the handle is not empty.
    virtual HRESULT RetrieveProxyStartup(const ZUVUnicodeString& startupType, const ZUVUnicodeString& clientId,
                                         const ZUVUnicodeString& catalogName, QORIBmProxy_var& proxy) = 0;
    /// The container through which links reach the workspace's entities; E_FAIL when there is none.
    virtual HRESULT RetrieveStorageContainer(ZUVIContainer_var& container) = 0;
};
