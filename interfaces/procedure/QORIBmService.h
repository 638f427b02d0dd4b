#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/procedure/QORBmProcedureTypes.h"

ZUV_FORWARD(QORIBmBehaviorInterface);
ZUV_FORWARD(QORIBmMainProcedure);

/// The callable face of a main procedure, on its behaviour or on one instance of that behaviour.
ZUV_DECLARE_INTERFACE(QORIBmService);
class QORIBmService : public virtual ZUVBaseUnknown {
public:
    /// Follows the name of the procedure when that is renamed.
    virtual HRESULT GetName(ZUVUnicodeString& name) = 0;
    /// The procedure that implements the service.
    virtual HRESULT GetMainProcedure(QORIBmMainProcedure_var& procedure) = 0;
    /// Type0 until it is set.
    virtual HRESULT GetServiceType(QORBmServiceType& type) = 0;
    /// Changes the definition, also through an instance; E_INVALIDARG for a value outside the enumeration.
    virtual HRESULT SetServiceType(QORBmServiceType type) = 0;
    /// The behaviour, or the behaviour instance, that shows the service.
    virtual HRESULT GetBehaviorInterface(QORIBmBehaviorInterface_var& owner) = 0;
    /// The service of the behaviour itself, also when asked through an instance.
    virtual HRESULT GetPublicService(QORIBmService_var& service) = 0;
};
