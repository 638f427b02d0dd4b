#include "core/behavior/QORIBmeCoreBehaviorInstance.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/behavior/QORIBmBehaviorInstance.h"
#include "shared/public/QORBmeExtIBmBehaviorInterface.h"

namespace {

/// The public side of a behaviour instance.
class QOREBmeBehaviorInstance final
    : public QORBmeExtIBmBehaviorInterface<QORIBmBehaviorInstance, QORIBmeCoreBehaviorInstance> {
public:
    HRESULT GetIOInstance(const QORIBmExternalIO_var& io, QORIBmExternalIO_var& ioInstance) override {
        return Forward(&Core::GetIOInstance, io, ioInstance);
    }
    HRESULT GetServiceInstance(const QORIBmService_var& service, QORIBmService_var& serviceInstance) override {
        return Forward(&Core::GetServiceInstance, service, serviceInstance);
    }
    HRESULT GetBehavior(QORIBmBehavior_var& behavior) override { return Forward(&Core::GetBehavior, behavior); }
    HRESULT ResolveBehaviorLink(ZUVIPLMNavOccurrence_var& occurrence) override {
        return Forward(&Core::ResolveBehaviorLink, occurrence);
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeBehaviorInstance, "QORBmeBehaviorInstance", BOA(QORIBmBehaviorInstance));
