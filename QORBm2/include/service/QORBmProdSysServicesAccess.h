#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmActivityProxy);
ZUV_FORWARD(QORIBmWorkspace);
ZUV_FORWARD(WUNIPLMRefReps);
ZUV_FORWARD(ZUVIContainer);

ZUV_DECLARE_INTERFACE(QORIBmProdSysServicesAccess);

/// The host's services for the activities of a production system. With `create`, an operation makes the system's
/// workspace when there is none yet.
class QORBM2_EXPORT QORIBmProdSysServicesAccess : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetRootProxy(const WUNIPLMRefReps_var& system, QORIBmActivityProxy_var& proxy) = 0;
    virtual HRESULT CreateProxy(const WUNIPLMRefReps_var& system, const ZUVUnicodeString& proxyType,
                                const ZUVUnicodeString& clientId, const ZUVUnicodeString& catalog,
                                QORIBmActivityProxy_var& proxy, bool create) = 0;
    virtual HRESULT ListProxy(const WUNIPLMRefReps_var& system, ZUVListValZUVBaseUnknown_var& proxies, bool create) = 0;
    virtual HRESULT GetFeatureContainer(const WUNIPLMRefReps_var& system, ZUVIContainer_var& container,
                                        bool create) = 0;
    virtual HRESULT CreateProdSysRep(const ZUVBaseUnknown_var& owner, WUNIPLMRefReps_var& system) = 0;
    virtual HRESULT FindOrCreateDummyWorkspace(const WUNIPLMRefReps_var& system, QORIBmWorkspace_var& workspace,
                                               bool create) = 0;
    /// Prepares a workspace that the engine is initialising, and answers its root proxy.
    virtual HRESULT InitWorkspace(const QORIBmWorkspace_var& workspace, QORIBmActivityProxy_var& rootProxy) = 0;
    virtual HRESULT RemoveProxy(const QORIBmActivityProxy_var& proxy) = 0;
};

/// Holds the host's component "QORBmProdSysServicesAccessImpl".
class QORBM2_EXPORT QORBmProdSysServicesAccess {
public:
    QORBmProdSysServicesAccess() = delete;

    /// Borrowed. Null for the whole process when the host had no such component at the first call.
    static QORIBmProdSysServicesAccess* Get();
};
