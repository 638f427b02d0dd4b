#pragma once

#include "interfaces/behavior/QORIBmBehaviorInterface.h"

ZUV_FORWARD(QORIBmBehavior);
ZUV_FORWARD(QORIBmExternalIO);
ZUV_FORWARD(QORIBmService);
ZUV_FORWARD(ZUVIPLMNavOccurrence);

ZUV_DECLARE_INTERFACE(QORIBmBehaviorInstance);

/// One use of a behaviour, on one product occurrence, inside another behaviour or a scenario.
class QORIBmBehaviorInstance : public ZUVExtends<QORIBmBehaviorInterface> {
public:
    /// The instance's view of an IO, or of an array item, of the behaviour. E_FAIL when it has none.
    virtual HRESULT GetIOInstance(const QORIBmExternalIO_var& io, QORIBmExternalIO_var& ioInstance) = 0;
    /// The instance's view of a service of the behaviour. E_FAIL when it has none.
    virtual HRESULT GetServiceInstance(const QORIBmService_var& service, QORIBmService_var& serviceInstance) = 0;
    /// The instantiated behaviour. S_FALSE when it cannot be reached.
    virtual HRESULT GetBehavior(QORIBmBehavior_var& behavior) = 0;
    /// The occurrence on which the behaviour is instantiated. S_FALSE when the link leads nowhere.
    virtual HRESULT ResolveBehaviorLink(ZUVIPLMNavOccurrence_var& occurrence) = 0;
};
