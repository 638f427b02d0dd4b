#include "core/behavior/QORIBmeCoreBehavior.h"
#include "core/behavior/QORIBmeCoreBehaviorInstance.h"
#include "core/behavior/QORIBmeCoreBehaviorInterface.h"
#include "core/entity/QORIBmeCoreEntityReference.h"
#include "core/procedure/QORIBmeCoreService.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/behavior/QORIBmBehaviorInterface.h"
#include "interfaces/procedure/QORIBmMainProcedure.h"
#include "interfaces/procedure/QORIBmService.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeInvariant.h"
#include "shared/QORBmeStoredEnumeration.h"
#include "shared/QOREBmeCoreEntityLifeCycle.h"

namespace {

/// The callable face of the main procedure that owns it.
class QOREBmeCoreService final : public FeatureExtension, public virtual QORIBmeCoreService {
public:
    HRESULT SetName(const ZUVUnicodeString& name) override {
        QOR_TRY(QORIBmeCoreEntity_var(this)->SetID(name));
        return S_OK;
    }

    HRESULT GetName(ZUVUnicodeString& name) override {
        name = QORIBmeCoreEntity_var(this)->GetID();
        return S_OK;
    }

    HRESULT GetMainProcedure(QORIBmMainProcedure_var& procedure) override {
        ZUVBaseUnknown* const father = QORBmeCoreOsmServices::GetParent(this);
        QOR_ASSERT_AS("pFather", father);
        return HandOut(procedure, FrontOf(father));
    }

    HRESULT GetServiceType(QORBmServiceType& type) override {
        type = QORBmServiceType::Type0;
        return kStoredServiceTypes.Read(Attributes(QORBmeAttributes::kAggrAttrAccess), Key::ServiceServiceType, type);
    }

    HRESULT SetServiceType(QORBmServiceType type) override {
        return kStoredServiceTypes.Write(Attributes(QORBmeAttributes::kAggrAttrAccess), Key::ServiceServiceType, type);
    }

    HRESULT GetBehaviorInterface(QORIBmBehaviorInterface_var& owner) override {
        return HandOut(owner,
                       FrontOf(QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreBehaviorInterface>(this)));
    }

    HRESULT GetPublicService(QORIBmService_var& service) override { return HandOut(service, FrontOf(this)); }

    HRESULT ListServiceInstances() override {
        const auto behavior = QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreBehavior>(this);
        QOR_EXPECT(behavior);
        ZUVListValZUVBaseUnknown_var instances;
        QOR_TRY(behavior->ListPointingBehaviorInstances(instances, /*onlyVisibleWorkspaces=*/false));

        const QORIBmService_var service = FrontOf(this);
        for (const ZUVBaseUnknown_var& front : instances) {
            const QORIBmeCoreBehaviorInstance_var instance = CoreOf(front);
            QOR_EXPECT(service && instance);
            QOR_TRY(instance->AddServiceInstance(service));
        }
        return S_OK;
    }
};

/// Takes along the data that behaviour instances keep for the service.
class QOREBmeCoreServiceLifeCycle final : public QOREBmeCoreEntityLifeCycle {
    void RemoveDependants() override {
        if (const QORIBmeCoreEntityReference_var service = this) service->InvalidateInstances();
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreService, "QORBmeCoreService", BOA(QORIBmeCoreService));
ZUV_EXTENSION(QOREBmeCoreServiceLifeCycle, "QORBmeCoreService", BOA(LifeCycleObject));
