#include "core/procedure/QORIBmeCoreService.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/procedure/QORIBmService.h"
#include "shared/public/QORBmeForwarder.h"

namespace {

/// `QORIBmService` for the services of behaviours and of behaviour instances.
class QORBmeExtIBmService : public Forwarder<QORIBmService, QORIBmeCoreService> {
public:
    HRESULT GetName(ZUVUnicodeString& name) override { return Forward(&Core::GetName, name); }
    HRESULT GetMainProcedure(QORIBmMainProcedure_var& procedure) override {
        return Forward(&Core::GetMainProcedure, procedure);
    }
    HRESULT GetServiceType(QORBmServiceType& type) override { return Forward(&Core::GetServiceType, type); }
    HRESULT SetServiceType(QORBmServiceType type) override { return Forward(&Core::SetServiceType, type); }
    HRESULT GetBehaviorInterface(QORIBmBehaviorInterface_var& owner) override {
        return Forward(&Core::GetBehaviorInterface, owner);
    }
    HRESULT GetPublicService(QORIBmService_var& service) override { return Forward(&Core::GetPublicService, service); }
};

class QOREBmeService final : public QORBmeExtIBmService {};
class QOREBmeServiceInst final : public QORBmeExtIBmService {};

}  // namespace

ZUV_EXTENSION(QOREBmeService, "QORBmeService", BOA(QORIBmService));
ZUV_EXTENSION(QOREBmeServiceInst, "QORBmeServiceInst", BOA(QORIBmService));
