#include "core/instruction/QORIBmeCoreServiceCall.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmServiceCall.h"
#include "interfaces/procedure/QORIBmActivity.h"
#include "interfaces/procedure/QORIBmMainProcedure.h"
#include "interfaces/procedure/QORIBmService.h"
#include "shared/QORBmeInvariant.h"
#include "shared/public/QORBmeExtIBmInstruction.h"

namespace {

class QOREBmeServiceCall final : public Forwarder<QORIBmServiceCall, QORIBmeCoreServiceCall> {
    HRESULT GetServiceReference(QORIBmService_var& service) override {
        return Forward(&Core::GetServiceReference, service);
    }
    HRESULT GetService(QORIBmService_var& service) override { return Forward(&Core::GetService, service); }
    HRESULT SetServiceReference(const QORIBmService_var& service) override {
        return Forward(&Core::SetServiceReference, service);
    }
    HRESULT IsCallToOtherInstantiator(bool& other) override { return Forward(&Core::IsCallToOtherInstantiator, other); }
    HRESULT ListCandidateServices(ZUVListValZUVBaseUnknown_var& services) override {
        return Forward(&Core::ListCandidateServices, services);
    }
};

class QOREBmeServiceCallInstruction final : public QORBmeExtIBmInstruction {
    /// A call that reaches its service answers S_OK, as if it had a display name.
    HRESULT Describe(ZUVUnicodeString& description) override {
        description = "call ";
        const QORIBmServiceCall_var call = this;
        QOR_ASSERT_AS("hMeServiceCall != NULL_var", call != NULL_var);
        QORIBmService_var service;
        if (FAILED(call->GetServiceReference(service))) {
            description += kUnknown;
            return S_FALSE;
        }
        QOR_ASSERT_AS("hService != NULL_var", service != NULL_var);
        QORIBmMainProcedure_var procedure;
        RETURN_IF_FAILED(service->GetMainProcedure(procedure));
        const QORIBmActivity_var activity = procedure;
        QOR_ASSERT_AS("hAct != NULL_var", activity != NULL_var);
        ZUVUnicodeString name;
        const HRESULT named = activity->GetName(name);
        description += name;
        return named;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeServiceCall, "QORBmeServiceCall", BOA(QORIBmServiceCall));
ZUV_EXTENSION(QOREBmeServiceCallInstruction, "QORBmeServiceCall", BOA(QORIBmInstruction));
