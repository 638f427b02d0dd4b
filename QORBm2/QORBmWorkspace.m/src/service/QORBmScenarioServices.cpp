/*
 * Works on the simulation workspace that belongs to a simulation manager: it creates scenarios and
 * excitations there, lists them and migrates older excitations. Two helpers find the workspace and
 * then call an operation given as a member pointer, one on the simulation interface itself and one
 * on another interface of the same object. Operations that create or migrate make a missing
 * workspace, while listing leaves the model unchanged and answers S_OK with nothing added.
 */
#include "service/QORBmScenarioServices.h"

#include "diagnostics/QORBmFailure.h"
#include "host/manufacturing/WUNPLMBmBehavioral.h"
#include "host/simulation/ZUVSimulation.h"
#include "interfaces/lcm/QORILcmProxy.h"
#include "interfaces/procedure/QORIBmScenario.h"
#include "interfaces/workspace/QORIBmSimulationWorkspace.h"
#include "interfaces/workspace/QORIBmWorkspace.h"
#include "migration/QORIBm1Migration.h"
#include "shared/QORBmeInvariant.h"

namespace {

/// Answers what an operation of the manager's workspace answers; S_OK when there is none and none is to be made.
HRESULT AskSimulationWorkspace(const ZUVISimRepManager_var& manager, bool create, auto operation, auto&... arguments) {
    QORIBmSimulationWorkspace_var workspace;
    // S_FALSE counts as a success here, so the search for a workspace that does not exist gets
    // past this line with an empty handle.
    RETURN_IF_FAILED(QORBmScenarioServices::FindOrCreateSimulationWorkspace(manager, workspace, create));
    // Only a caller that did not ask for creation may go on without a workspace. After a request
    // to create, an empty handle is a failed expectation.
    if (!workspace && !create) return S_OK;
    QOR_EXPECT(workspace);
    // The dereference binds more tightly than the member pointer operator, so the operation is
    // called on the object behind the handle. Its status goes back unchanged.
    return (*workspace.*operation)(arguments...);
}

/// Calls an operation of another interface of the workspace, which is made when it is missing. Every failure raises
/// the soft assertion.
template <class Interface, class... Parameters>
HRESULT TrySimulationWorkspace(const ZUVISimRepManager_var& manager, HRESULT (Interface::*operation)(Parameters...),
                               auto&... arguments) {
    QORIBmSimulationWorkspace_var workspace;
    QOR_TRY(QORBmScenarioServices::FindOrCreateSimulationWorkspace(manager, workspace, /*create=*/true));
    // The interface type is deduced from the member pointer, so the operation that is passed also
    // decides which interface the workspace is asked for. An operation of QORIBmWorkspace, for
    // instance, makes this a query for QORIBmWorkspace.
    const ZUVHandle<Interface> asked = workspace;
    QOR_EXPECT(asked);
    QOR_TRY((*asked.*operation)(arguments...));
    return S_OK;
}

}  // namespace

// The workspace is reached through the private behavioural interface of the manager, which must
// offer it. Without a manager the answer is E_INVALIDARG.
HRESULT QORBmScenarioServices::FindOrCreateSimulationWorkspace(const ZUVISimRepManager_var& manager,
                                                               QORIBmSimulationWorkspace_var& workspace, bool create) {
    if (!manager) return E_INVALIDARG;
    const WUNIPLMBmPrivateBehavioral_var behavioral = manager;
    QOR_ASSERT_AS("hPrivateBehavioral != NULL_var", behavioral != NULL_var);
    ZUVBaseUnknown_var found;
    const HRESULT result = behavioral->GetWorkspace(found, {.create = create});
    // S_FALSE is passed on as it is, with the workspace handle untouched. Callers that test only
    // for failure must therefore check the handle too.
    if (FAILED(result) || result == S_FALSE) return result;
    workspace = found;
    // An object was found but may lack the simulation interface, and that is reported as a missing
    // object. Otherwise the original success code is kept.
    return workspace ? result : QORFailedIdFct(Diagnostic::MissingObject);
}

HRESULT QORBmScenarioServices::CreateScenario(const ZUVISimRepManager_var& manager, const ZUVUnicodeString& name,
                                              QORIBmScenario_var& scenario) {
    return AskSimulationWorkspace(manager, /*create=*/true, &QORIBmSimulationWorkspace::CreateScenario, name, scenario);
}

HRESULT QORBmScenarioServices::CreateAndAttachScenario(const ZUVISimRepManager_var& manager,
                                                       const QORILcmProxy_var& proxy, const ZUVUnicodeString& name,
                                                       QORIBmScenario_var& scenario) {
    // Differs from plain creation in handing the proxy to the workspace along with the name, so
    // that both are dealt with in one operation.
    return AskSimulationWorkspace(manager, /*create=*/true, &QORIBmSimulationWorkspace::CreateAndInitScenario, proxy,
                                  name, scenario);
}

HRESULT QORBmScenarioServices::CreateExcitation(const ZUVISimRepManager_var& manager, const ZUVUnicodeString& proxyType,
                                                const ZUVUnicodeString& clientId, const ZUVUnicodeString& catalog,
                                                QORIBmActivityProxy_var& proxy, bool addToCurrentScenario) {
    // The flag comes last, after the output proxy, as the workspace operation expects. It is
    // passed on and not interpreted here.
    return AskSimulationWorkspace(manager, /*create=*/true, &QORIBmSimulationWorkspace::CreateActivityProxyExcitation,
                                  proxyType, clientId, catalog, proxy, addToCurrentScenario);
}

HRESULT QORBmScenarioServices::GetFeatureContainer(const ZUVISimRepManager_var& manager, ZUVIContainer_var& container) {
    // Goes through the other helper because the container is offered by the general workspace
    // interface. Asking for the container therefore creates a missing workspace.
    return TrySimulationWorkspace(manager, &QORIBmWorkspace::RetrieveFeatureContainer, container);
}

HRESULT QORBmScenarioServices::ListScenario(const ZUVISimRepManager_var& manager,
                                            ZUVListValZUVBaseUnknown_var& scenarios) {
    return AskSimulationWorkspace(manager, /*create=*/false, &QORIBmSimulationWorkspace::ListScenarios, scenarios);
}

HRESULT QORBmScenarioServices::ListExcitation(const ZUVISimRepManager_var& manager,
                                              ZUVListValZUVBaseUnknown_var& excitations) {
    return AskSimulationWorkspace(manager, /*create=*/false, &QORIBmSimulationWorkspace::ListSharedActivities,
                                  excitations);
}

// Walks from the scenario to its proxy, from there to the simulation manager, and lists the
// excitations of that manager. The list is not narrowed down to the given scenario.
HRESULT QORBmScenarioServices::ListUsableExcitations(const QORIBmScenario_var& scenario,
                                                     ZUVListValZUVBaseUnknown_var& excitations) {
    const QORILcmProxyObject_var proxied = scenario;
    if (!proxied) return E_FAIL;
    ZUVBaseUnknown_var proxy;
    const HRESULT found = proxied->GetProxy(proxy);
    // A scenario without a proxy is no error if the query succeeded: the status is returned and
    // the list stays as it was. The same holds below when the proxy has no manager.
    if (FAILED(found) || !proxy) return found;
    const ZUVISimRepManager_var manager = ZUVSimAccessServices::GetSpecManagerFrom(proxy);
    return manager ? ListExcitation(manager, excitations) : found;
}

HRESULT QORBmScenarioServices::MigrateExcitation(const ZUVISimRepManager_var& manager, const ZUVBaseUnknown_var& older,
                                                 QORIBmActivityProxy_var& proxy) {
    // Tested here so that a missing manager is a failed expectation, before the workspace lookup
    // would turn it into E_INVALIDARG.
    QOR_EXPECT(manager);
    return TrySimulationWorkspace(manager, &QORIBmWorkspaceBm1MigrationServices::MigrateExcitation, older, proxy);
}

HRESULT QORBmScenarioServices::Migrate2Excitation(const ZUVISimRepManager_var& manager, const ZUVBaseUnknown_var& older,
                                                  const ZUVUnicodeString& proxyType, const ZUVUnicodeString& clientId,
                                                  const ZUVUnicodeString& catalog, QORIBmActivityProxy_var& proxy) {
    QOR_EXPECT(manager);
    // The migration interface is another one of the same workspace, so it is found by the type of
    // this member pointer. The three strings for the new proxy follow the older excitation.
    return TrySimulationWorkspace(manager, &QORIBmWorkspaceBm1MigrationServices::Migrate2Excitation, older, proxyType,
                                  clientId, catalog, proxy);
}
