/*
 * Presents a service within a behaviour instance by passing most questions to the service's
 * definition. AskDefinition does the forwarding and handles a deleted view, while the owner and
 * the public service are taken from front objects that the base class supplies.
 */
#include "instance/QORBmeCoreServiceInst.h"

#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/procedure/QORIBmService.h"
#include "schema/BmeKeys.h"

ZUV_COMPONENT(QORBmeCoreServiceInst, "ZUVBaseUnknown", QORIBmeCoreEntity, QORIBmeCoreService,
              QORIBmeCoreTransientEntity);

HRESULT QORBmeCoreServiceInst::GetName(ZUVUnicodeString& name) {
    // Read from the definition at each call, so a renamed service shows its new name at once.
    return AskDefinition(&QORIBmeCoreService::GetName, name);
}

HRESULT QORBmeCoreServiceInst::GetMainProcedure(QORIBmMainProcedure_var& procedure) {
    return AskDefinition(&QORIBmeCoreService::GetMainProcedure, procedure);
}

HRESULT QORBmeCoreServiceInst::GetServiceType(QORBmServiceType& type) {
    return AskDefinition(&QORIBmeCoreService::GetServiceType, type);
}

HRESULT QORBmeCoreServiceInst::SetServiceType(QORBmServiceType type) {
    // Changes the definition itself, and with it what other instances of the behaviour show.
    return AskDefinition(&QORIBmeCoreService::SetServiceType, type);
}

HRESULT QORBmeCoreServiceInst::GetBehaviorInterface(QORIBmBehaviorInterface_var& owner) {
    return GetFrontOfBehaviorInstance(owner);
}

HRESULT QORBmeCoreServiceInst::GetPublicService(QORIBmService_var& service) {
    service = GetFrontOfDefinition();
    // The front object is null once the view is deleted, which ends the call here.
    QOR_EXPECT(service);
    return S_OK;
}

const ZUVString& QORBmeCoreServiceInst::GetLateTypeName() const { return BmeKey::KEYS.QORBmeServiceInst; }
