#include "core/behavior/QORIBmeCoreInstantiator.h"
#include "core/data/QORIBmeCoreDataSet.h"
#include "core/procedure/QORIBmeCoreScenario.h"
#include "core/procedure/QORIBmeCoreScenarioProcedure.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/behavior/QORIBmBehaviorInstance.h"
#include "interfaces/behavior/QORIBmBehavioral.h"
#include "interfaces/procedure/QORIBmScenarioProcedure.h"
#include "procedure/QORBmeProcedureCreation.h"
#include "procedure/QORExtIBmeCoreActivity.h"
#include "service/QORBmOccurrenceServices.h"
#include "service/QORBmSimulationWorkspaceServices.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QOREBmeCoreEntityLifeCycle.h"

namespace {

/// The logic of a simulation: a main procedure, and a data set with the instances of the behaviours that it drives.
class QOREBmeCoreScenario final : public FeatureExtension,
                                  public QORBmeNamingByOwner,
                                  public virtual QORIBmeCoreScenario {
public:
    HRESULT InstantiateBehaviorOfOccurrence(const ZUVBaseUnknown_var& occurrence,
                                            QORIBmBehaviorInstance_var& instance) override {
        return GetInstanceOf(occurrence, instance, /*create=*/true);
    }

    HRESULT FindBehaviorInstanceOfOccurrence(const ZUVBaseUnknown_var& occurrence,
                                             QORIBmBehaviorInstance_var& instance) override {
        return GetInstanceOf(occurrence, instance, /*create=*/false);
    }

    HRESULT ListBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances) override {
        QORIBmeCoreInstantiator_var instantiator;
        QOR_TRY(GetInstantiator(instantiator, /*create=*/false));
        if (instantiator) QOR_TRY(instantiator->ListBehaviorInstances(instances));
        return S_OK;
    }

    HRESULT RemoveBehaviorInstance(const ZUVBaseUnknown_var& instance) override {
        QORIBmeCoreInstantiator_var instantiator;
        QOR_TRY(GetInstantiator(instantiator, /*create=*/false));
        QOR_EXPECT(instantiator);
        QOR_TRY(instantiator->RemoveBehaviorInstance(instance));
        return S_OK;
    }

    HRESULT GetMainProcedure(QORIBmScenarioProcedure_var& procedure) override {
        return HandOut(procedure, FrontOf(Attributes().Feature(Key::ScenarioMainProcedure)));
    }

    HRESULT GetCoreMainProcedure(QORIBmeCoreScenarioProcedure_var& procedure) override {
        return HandOut(procedure, Attributes().Feature(Key::ScenarioMainProcedure));
    }

    HRESULT CreateMainProcedure(QORIBmScenarioProcedure_var& procedure, QORBmeCreatedObjects& created) override {
        procedure = nullptr;
        const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreProcedure, BmeKey::KEYS.QORBmeScenarioProcedure,
                                    BmeKey::KEYS.ScenarioProcedure};
        QORIBmScenarioProcedure_var made;
        RETURN_IF_FAILED(CreateProcedure({this, Key::ScenarioMainProcedure}, kind,
                                         QORBmeProcedureType::ScenarioProcedure, {}, made, created));
        procedure = made;
        return S_OK;
    }

    HRESULT GetInstantiator(QORIBmeCoreInstantiator_var& instantiator, bool create) override {
        QORIBmeCoreDataSet_var dataSet;
        const HRESULT result = GetDataSet(dataSet, create);
        instantiator = dataSet;
        QOR_EXPECT(instantiator == dataSet);
        return result;
    }

    HRESULT GetDataSet(QORIBmeCoreDataSet_var& dataSet, bool create) override {
        return GetOwnedDataSet(this, Key::ScenarioDataSet, create, dataSet);
    }

private:
    HRESULT GetInstanceOf(const QORIBmBehavioral_var& resource, QORIBmBehaviorInstance_var& instance, bool create) {
        instance = nullptr;
        if (!resource) return E_INVALIDARG;
        QORIBmBehavior_var behavior;
        QOR_TRY(resource->GetExistingBehavior(behavior));
        if (!behavior) return create ? E_ACCESSDENIED : S_FALSE;

        QORIBmeCoreInstantiator_var instantiator;
        QOR_TRY(GetInstantiator(instantiator, create));
        if (!instantiator) {
            QOR_EXPECT(!create);
            return S_FALSE;
        }

        const ZUVIPLMNavOccurrence_var occurrence = resource;
        QOR_EXPECT(occurrence);
        ZUVIPLMNavOccurrence_var context;
        QOR_TRY(QORBmOccurrenceServices::GetOccurrenceContextFromOccOwner(occurrence, context));
        const HRESULT result = instantiator->Instantiate(context, behavior, instance, /*created=*/nullptr, create);
        if (!create) return result;
        QOR_TRY(result);
        return S_OK;
    }
};

/// Takes the simulation's scenario along.
class QOREBmeCoreScenarioLifeCycle final : public QOREBmeCoreEntityLifeCycle {
    void RemoveDependants() override {
        if (FAILED(QORBmSimulationWorkspaceServices::RemoveQuandroScenarioFromLogicalScenario(FrontOf(this)))) {
            ZUV_SOFT_ASSERTION();
        }
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreScenario, "QORBmeCoreScenario", BOA(QORIBmeCoreScenario), TIE(QORIBmeCoreNaming));
ZUV_EXTENSION(QOREBmeCoreScenarioLifeCycle, "QORBmeCoreScenario", BOA(LifeCycleObject));
