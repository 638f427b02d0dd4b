#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/procedure/QORBmProcedureTypes.h"

ZUV_FORWARD(QORIBmBehaviorInterface);
ZUV_FORWARD(QORIBmMainProcedure);
ZUV_FORWARD(QORIBmService);

/// What stands behind QORIBmService: the service feature, or its view in a behaviour instance. Operations shared with
/// QORIBmService are documented there.
ZUV_DECLARE_INTERFACE(QORIBmeCoreService);
class QORIBmeCoreService : public virtual ZUVBaseUnknown {
public:
    /// E_NOTIMPL through an instance.
    virtual HRESULT SetName(const ZUVUnicodeString& name) = 0;
    virtual HRESULT GetName(ZUVUnicodeString& name) = 0;
    virtual HRESULT GetMainProcedure(QORIBmMainProcedure_var& procedure) = 0;
    virtual HRESULT GetServiceType(QORBmServiceType& type) = 0;
    virtual HRESULT SetServiceType(QORBmServiceType type) = 0;
    virtual HRESULT GetBehaviorInterface(QORIBmBehaviorInterface_var& owner) = 0;
    virtual HRESULT GetPublicService(QORIBmService_var& service) = 0;
    /// Gives every existing instance of the behaviour its view of this service.
    virtual HRESULT ListServiceInstances() = 0;
};
