#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmService);

/// Calls a service of a behaviour instance.
ZUV_DECLARE_INTERFACE(QORIBmServiceCall);
class QORIBmServiceCall : public virtual ZUVBaseUnknown {
public:
    /// The service as the called instance shows it; E_FAIL when there is none or it cannot be reached.
    virtual HRESULT GetServiceReference(QORIBmService_var& service) = 0;
    /// Answers S_OK and leaves the handle alone: GetServiceReference gives the service.
    virtual HRESULT GetService(QORIBmService_var& service) = 0;
    /// Takes a service of a behaviour instance; E_INVALIDARG when it cannot be called from here.
    virtual HRESULT SetServiceReference(const QORIBmService_var& service) = 0;
    /// Whether the called instance belongs to another behaviour or scenario; E_ACCESSDENIED without a service.
    virtual HRESULT IsCallToOtherInstantiator(bool& other) = 0;
    /// Replaces the list with the services that the call may choose from.
    virtual HRESULT ListCandidateServices(ZUVListValZUVBaseUnknown_var& services) = 0;
};
