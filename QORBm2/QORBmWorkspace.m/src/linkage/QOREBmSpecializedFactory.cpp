/*
 * Supplies the root set when a container of one of the registered behaviour types is created, and
 * chooses between two implementations by whether the engine is active.
 */
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "interfaces/lcm/QORILcmSpecializedFactory.h"
#include "interfaces/support/QORBmActivation.h"
#include "workspace/QORBmeRootSetFactory.h"

namespace {

/// Makes the root set of a behaviour container: the engine's, or while the engine is off that of the older model.
class QOREBmSpecializedFactory final : public virtual ZUVICbiSpecializedFactory {
public:
    HRESULT CreateRootSet(const ZUVBaseUnknown_var& container, ZUVICbiRootSet_var& rootSet) override {
        // Cleared first, so that the caller does not keep an earlier root set if a step below
        // fails.
        rootSet = nullptr;
        // Asked on every call, so the choice is made per container and not once for the process.
        if (QORBmeActivation::IsBmeActivated()) {
            QOR_TRY(QORBmeRootSetFactory::CreateRootSet(container, rootSet));
            return S_OK;
        }
        // Made on the first call that finds the engine off, then shared by later calls; while the
        // engine is on it is not needed and not created.
        static const QORILcmSpecializedFactory_var kOlderFactory = ZUVInstantiateComponent("QORLcmSpecializedFactory");
        QOR_EXPECT(kOlderFactory);
        // The older factory's result code is passed on unchanged.
        return kOlderFactory->CreateRootSet(container, rootSet);
    }

    HRESULT Reserved() override { return E_NOTIMPL; }
};

}  // namespace

ZUV_EXTENSION(QOREBmSpecializedFactory,
              ZUVLateTypes("BehaviorSpecializedFactory", "ReviewSpecializedFactory", "ProdSystemSpecializedFactory",
                           "Behavior_DiscreteSpecializedFactory", "Behavior_Discrete_BehLibRefSpecializedFactory",
                           "Behavior_Discrete_BehLibRepRefSpecializedFactory",
                           "Behavior_Discrete_FunRepRefSpecializedFactory",
                           "Behavior_Discrete_LogRepRefSpecializedFactory", "Behavior_Discrete_RootSpecializedFactory",
                           "AutomationSpecializedFactory", "SimulationLogicSpecializedFactory",
                           "BehaviorSpecificationSpecializedFactory"),
              BOA(ZUVICbiSpecializedFactory));
