/*
 * Leads from a logical scenario to the simulation scenario it drives, and from there to its
 * context, its alias or its removal. Each method first looks for the authoring object behind the
 * scenario's proxy. A scenario without one is a normal case, so an empty handle has to be told
 * apart from a failure.
 */
#include "service/QORBmSimulationWorkspaceServices.h"

#include "diagnostics/QORBmFailure.h"
#include "host/feature/model/ZUVIAlias.h"
#include "host/plm/ZUVPLMNavigation.h"
#include "host/simulation/ZUVSimulation.h"
#include "interfaces/lcm/QORILcmProxy.h"

namespace {

/// A scenario that drives no simulation leaves the handle empty.
HRESULT FindScenarioAuthoring(const QORILcmProxyObject_var& scenario, ZUVIKyvScenarioAuthoring_var& authoring) {
    QOR_EXPECT(scenario);
    ZUVBaseUnknown_var proxy;
    // The status is not tested, because a search without result leaves the proxy empty and the
    // authoring handle then becomes empty as well. Only a missing scenario fails here.
    scenario->FindProxy(IID_ZUVIKyvScenarioAuthoring, proxy);
    authoring = proxy;
    return S_OK;
}

/// Only an occurrence or a reference counts as a context.
ZUVBaseUnknown_var SimulationContextOf(const ZUVISimulationPLMModel_var& model) {
    ZUVBaseUnknown_var context;
    // A missing model and a failed query both count as no context, so the caller has a single case
    // to handle.
    if (!model || FAILED(model->GetContext(context))) return nullptr;
    return ZUVIPLMNavOccurrence_var(context) || ZUVIPLMNavReference_var(context) ? context : nullptr;
}

}  // namespace

HRESULT QORBmSimulationWorkspaceServices::GetQuandroScenarioFromLogicalScenario(
    const ZUVBaseUnknown_var& scenario, ZUVISimScenario_var& simulationScenario) {
    // Cleared first, so that a failed lookup cannot leave an earlier scenario in the caller's
    // handle.
    simulationScenario = nullptr;
    ZUVIKyvScenarioAuthoring_var authoring;
    RETURN_IF_FAILED(FindScenarioAuthoring(scenario, authoring));
    if (authoring) simulationScenario = authoring->GetScenario();
    return OkIf(simulationScenario != nullptr);
}

HRESULT QORBmSimulationWorkspaceServices::GetQuandroContextFromLogicalScenario(const ZUVBaseUnknown_var& scenario,
                                                                               ZUVBaseUnknown_var& context) {
    context = nullptr;
    ZUVIKyvScenarioAuthoring_var authoring;
    RETURN_IF_FAILED(FindScenarioAuthoring(scenario, authoring));
    // The simulation that owns the authoring object supplies the context, not the scenario itself.
    // The helper accepts an empty owner.
    if (authoring) context = SimulationContextOf(ZUVSimPLMAppServices::GetSimulationOwner(authoring));
    return OkIf(context != nullptr);
}

HRESULT QORBmSimulationWorkspaceServices::GetQuandroScenarioAliasFromLogicalScenario(const ZUVBaseUnknown_var& scenario,
                                                                                     ZUVUnicodeString& alias,
                                                                                     bool fallBackToOwnAlias) {
    ZUVISimScenario_var simulationScenario;
    QOR_TRY(GetQuandroScenarioFromLogicalScenario(scenario, simulationScenario));
    // Without a simulation scenario and without leave to fall back, the answer is S_FALSE and the
    // alias keeps its former value.
    if (!simulationScenario && !fallBackToOwnAlias) return S_FALSE;
    // The explicit conversion gives both branches the same handle type. The chosen object is then
    // asked for its alias interface, which it must offer.
    const ZUVIAlias_var named = simulationScenario ? ZUVBaseUnknown_var(simulationScenario) : scenario;
    QOR_EXPECT(named);
    alias = named->GetAlias();
    return S_OK;
}

// The logical scenario itself stays; only the simulation scenario behind it is taken out of its
// manager.
HRESULT QORBmSimulationWorkspaceServices::RemoveQuandroScenarioFromLogicalScenario(const ZUVBaseUnknown_var& scenario) {
    ZUVIKyvScenarioAuthoring_var authoring;
    RETURN_IF_FAILED(FindScenarioAuthoring(scenario, authoring));
    const ZUVBaseUnknown_var simulationScenario = authoring ? authoring->GetScenario() : nullptr;
    // The manager is found from the scenario to be removed, so the handle must be obtained first.
    // If no manager is found, nothing is removed and the answer is still S_OK.
    if (const ZUVISimSpecsManager_var manager = ZUVSimAccessServices::GetSpecManagerFrom(simulationScenario)) {
        manager->RemoveScenario(simulationScenario);
    }
    return S_OK;
}
