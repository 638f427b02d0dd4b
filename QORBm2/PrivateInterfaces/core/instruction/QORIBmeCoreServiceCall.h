#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmService);

/// The core side of QORIBmServiceCall, which documents the operations that the two share.
ZUV_DECLARE_INTERFACE(QORIBmeCoreServiceCall);
class QORIBmeCoreServiceCall : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetServiceReference(QORIBmService_var& service) = 0;
    virtual HRESULT GetService(QORIBmService_var& service) = 0;
    virtual HRESULT SetServiceReference(const QORIBmService_var& service) = 0;
    virtual HRESULT IsCallToOtherInstantiator(bool& other) = 0;
    virtual HRESULT ListCandidateServices(ZUVListValZUVBaseUnknown_var& services) = 0;
};
