// The public instantiators of behaviours and of scenarios.

#include "core/behavior/QORIBmeCoreBehavior.h"
#include "core/behavior/QORIBmeCoreInstantiator.h"
#include "core/procedure/QORIBmeCoreScenario.h"
#include "host/component/ZUVRegistration.h"
#include "host/plm/ZUVPLMNavigation.h"
#include "interfaces/behavior/QORIBmBehaviorInstance.h"
#include "interfaces/behavior/QORIBmInstantiator.h"
#include "service/QORBmTriggerServices.h"
#include "shared/public/QORBmeForwarder.h"

namespace {

/// Works on the core instantiator that the derived class gets from its owner.
class QORBmeExtIBmInstantiator : public Forwarder<QORIBmInstantiator, QORIBmeCoreInstantiator> {
public:
    bool IsOccurrenceCandidateForLinkage(const ZUVBaseUnknown_var& object,
                                         const ZUVBaseUnknown_var& behavior) override {
        return QORBmTriggerServices::IsLinkageCandidate(object, behavior);
    }

    HRESULT Instantiate(const ZUVBaseUnknown_var& occurrence, const QORIBmBehavior_var& behavior,
                        QORIBmBehaviorInstance_var* instance) override {
        QORIBmeCoreInstantiator_var instantiator;
        QOR_TRY(GetInstantiator(instantiator, /*create=*/true));
        QOR_EXPECT(instantiator);
        QORIBmBehaviorInstance_var made;
        QOR_TRY(instantiator->Instantiate(occurrence, behavior, made, nullptr, /*create=*/true));
        QOR_EXPECT(made);
        if (instance) *instance = made;
        return S_OK;
    }

    HRESULT ListBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances) override {
        return WithInstantiator([&](Core& instantiator) {
            QOR_TRY(instantiator.ListBehaviorInstances(instances));
            return S_OK;
        });
    }

    HRESULT FindBehaviorInstance(const ZUVBaseUnknown_var& occurrence, const QORIBmBehavior_var& behavior,
                                 QORIBmBehaviorInstance_var& instance) override {
        instance = nullptr;
        if (occurrence && occurrence->IsNull()) return E_INVALIDARG;
        return WithInstantiator([&](Core& instantiator) {
            return instantiator.Instantiate(occurrence, behavior, instance, nullptr, /*create=*/false);
        });
    }

    HRESULT RemoveBehaviorInstance(const QORIBmBehaviorInstance_var& instance) override {
        return WithInstantiator([&](Core& instantiator) {
            QOR_TRY(instantiator.RemoveBehaviorInstance(instance));
            return S_OK;
        });
    }

    HRESULT RemoveBehaviorInstanceFor(const ZUVBaseUnknown_var& occurrence,
                                      const QORIBmBehavior_var& behavior) override {
        return WithInstantiator([&](Core& instantiator) {
            QORIBmBehaviorInstance_var instance;
            QOR_TRY(instantiator.Instantiate(occurrence, behavior, instance, nullptr, /*create=*/false));
            return instance ? RemoveBehaviorInstance(instance) : S_FALSE;
        });
    }

    bool IsActive() override { return true; }
    HRESULT NotImplemented1() override { return E_NOTIMPL; }
    HRESULT NotImplemented2() override { return E_NOTIMPL; }
    HRESULT Reserved1() override { return S_OK; }
    HRESULT Reserved2() override { return S_OK; }
    HRESULT Reserved3() override { return S_OK; }
    HRESULT Reserved4() override { return S_OK; }
    HRESULT Reserved5() override { return S_OK; }
    HRESULT Reserved6() override { return S_OK; }
    HRESULT Reserved7() override { return S_OK; }

private:
    /// S_FALSE, and nothing is made, when the owner has no instantiator yet.
    HRESULT WithInstantiator(const std::function<HRESULT(Core&)>& use) {
        QORIBmeCoreInstantiator_var instantiator;
        QOR_TRY(GetInstantiator(instantiator, /*create=*/false));
        return instantiator ? use(*instantiator) : S_FALSE;
    }
};

class QOREBmeBehaviorInstantiator final : public QORBmeExtIBmInstantiator {
public:
    bool IsBehaviorInstantiator() override { return true; }
    HRESULT GetInstantiator(QORIBmeCoreInstantiator_var& instantiator, bool create) override {
        return Forward(&QORIBmeCoreBehavior::GetInstantiator, instantiator, create);
    }
};

class QOREBmeScenarioInstantiator final : public QORBmeExtIBmInstantiator {
public:
    bool IsBehaviorInstantiator() override { return false; }
    HRESULT GetInstantiator(QORIBmeCoreInstantiator_var& instantiator, bool create) override {
        return Forward(&QORIBmeCoreScenario::GetInstantiator, instantiator, create);
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeBehaviorInstantiator, "QORBmeBehavior", BOA(QORIBmInstantiator));
ZUV_EXTENSION(QOREBmeScenarioInstantiator, "QORBmeScenario", BOA(QORIBmInstantiator));
