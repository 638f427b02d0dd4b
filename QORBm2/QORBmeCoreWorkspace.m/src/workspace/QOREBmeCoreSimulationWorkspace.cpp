/*
 * Owns the scenarios of a simulation and feeds its activity proxies to the simulation as
 * excitations. The father in the object tree plays several parts: it is the representation
 * manager, the source of the storage container and the keeper of the current scenario, and each
 * use asks it for the interface it needs. A scenario is created together with its main procedure.
 * A proxy can enter the current scenario when it is created, or the manager's excitation set when
 * its startup is retrieved.
 */
#include "core/procedure/QORIBmeCoreScenario.h"
#include "core/workspace/QORIBmeCoreSimulationWorkspace.h"
#include "host/component/ZUVRegistration.h"
#include "host/manufacturing/WUNPLMBmStorage.h"
#include "host/simulation/ZUVSimulation.h"
#include "interfaces/entity/QORIBmActivityProxy.h"
#include "interfaces/lcm/QORILcmProxy.h"
#include "interfaces/procedure/QORIBmActivity.h"
#include "interfaces/procedure/QORIBmScenario.h"
#include "interfaces/workspace/QORIBmSimulationWorkspace.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeInvariant.h"
#include "shared/QORBmeOwnedEntities.h"
#include "shared/QORExtIBmeCoreNamingServer.h"
#include "workspace/QORExtIBmeCoreWorkspace.h"

namespace {

// Enters the proxy into the manager's excitation set. A manager must have exactly one such set:
// none or several goes through QOR_EXPECT, as there would be no telling which to use.
HRESULT AddToExcitationSet(const ZUVISamAnalysisScan_var& manager, const ZUVISpecObject_var& proxy) {
    QOR_EXPECT(manager && proxy);
    const ZUVListValZUVBaseUnknown_var sets = manager->ListMembers("ZUVSimulationExcitationSet");
    QOR_EXPECT(sets.Size() == 1);
    const ZUVISamAnalysisSet_var set = sets[1];
    const ZUVISpecAttrAccess_var attributes = set;
    QOR_EXPECT(attributes);
    const ZUVISpecAttrKey* const members = attributes->GetAttrKey("FeatList");
    QOR_EXPECT(members);
    // The proxy is entered in two ways, as a value of the set's list attribute and then through
    // the set's own TakeIn. The second step is not reached when the first fails.
    QOR_TRY(attributes->SetSpecObject(members, proxy));
    QOR_TRY(set->TakeIn(proxy));
    return S_OK;
}

/// Does nothing when no scenario is current.
HRESULT AddToCurrentScenario(const ZUVISimCurrentObject_var& manager, const ZUVBaseUnknown_var& proxy) {
    // A father without the current-object interface is an error, unlike one that has no current
    // scenario.
    QOR_EXPECT(manager);
    ZUVISimScenario_var piCurrentScenario;
    if (FAILED(manager->GetCurrentScenario(piCurrentScenario))) return S_OK;
    ZUV_ASSERT(piCurrentScenario);
    QOR_TRY(piCurrentScenario->AddExcitations({proxy}));
    return S_OK;
}

/// The public `ListSharedActivities` answers proxies, while the engine's operation of the same signature answers the
/// activities. One class cannot override the two differently, so this base overrides the public one.
class SharedActivityProxies : public virtual QORIBmSimulationWorkspace {
public:
    HRESULT ListSharedActivities(ZUVListValZUVBaseUnknown_var& proxies) override {
        const QORIBmeWorkspace_var workspace = this;
        if (workspace->IsInactive()) return E_ACCESSDENIED;
        proxies.RemoveAll();
        ZUVListValZUVBaseUnknown_var activities;
        // The call goes through the engine's interface and so reaches the operation that lists
        // activities, not this override. The caller's list is already empty here, and stays so if
        // this fails.
        QOR_TRY(workspace->ListSharedActivities(activities));
        for (const QORIBmActivity_var activity : activities) {
            QORIBmActivityProxy_var proxy;
            if (activity) activity->GetProxy(proxy);
            // An activity without a proxy is passed over, so the answer can be shorter than the
            // list of activities: three activities of which one has no proxy give two entries.
            if (proxy) proxies.Append(proxy);
        }
        return S_OK;
    }
};

/// Holds the scenarios of a simulation, whose manager is its father, and makes its proxies excitations.
class QOREBmeCoreSimulationWorkspace final : public QORExtIBmeCoreWorkspace,
                                             public SharedActivityProxies,
                                             public virtual QORIBmeCoreSimulationWorkspace,
                                             public virtual ZUVISimApplicativeInit {
public:
    HRESULT GetWorkspaceType(QORBmWorkspaceType& type) override {
        type = QORBmWorkspaceType::Simulation;
        return S_OK;
    }

    // The father is asked for the manager interface. No father, or one of another kind, gives
    // E_FAIL.
    HRESULT GetSimRepManager(ZUVISimRepManager_var& manager) override {
        manager = Father();
        return manager ? S_OK : E_FAIL;
    }

    /// Looked up at every call, unlike the storage of the other kinds of workspace. One that is gone for good has left
    /// its manager, and has none.
    ZUVIContainer_var GetStorageContainer() override {
        // This test has to come first: a deleted workspace has no manager any more, and the
        // assertions below would fire.
        if (GetComponentState() == ComponentState::Deleted) return nullptr;
        ZUVISimRepManager_var manager;
        const HRESULT RC = GetSimRepManager(manager);
        ZUV_ASSERT(RC == S_OK);
        const WUNIPLMBmWorkspaceStorageAbstraction_var storage = manager;
        QOR_ASSERT_AS("hStorageAbstraction != NULL_var", storage != NULL_var);
        return FindLogicContainer(storage);
    }

    using QORExtIBmeCoreWorkspace::Init;
    // A declaration of Init here hides the inherited overloads, which the using-declaration brings
    // back. This one takes the path of a loaded workspace, and reports a failure as well as
    // returning it.
    HRESULT Init() override {
        const HRESULT result = InitAfterLoad();
        QOR_REPORT(result);
        return result;
    }

    // Only a loaded workspace has linked instances to refresh; after creation there is nothing to
    // do.
    HRESULT InitWorkspaceKind(WorkspaceInitMode mode) override {
        if (mode == WorkspaceInitMode::AfterLoad) QOR_TRY(RefreshLinkedBehaviorInstances());
        return S_OK;
    }

    HRESULT CreateScenario(const ZUVUnicodeString& preferredName, QORIBmScenario_var& scenario) override {
        const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreScenario, BmeKey::KEYS.QORBmeScenario,
                                    BmeKey::KEYS.Scenario};
        return InCreationScope(scenario, [&](QORBmeCreatedObjects& created) {
            // The scenario and its main procedure share one creation scope, so a scenario whose
            // procedure cannot be made counts as a failed creation.
            RETURN_IF_FAILED(CreateOwnedEntity({this, Key::SimulationWorkspaceScenarios}, kind,
                                               {.preferredName = preferredName}, scenario, created));
            const QORIBmeCoreScenario_var core = CoreOf(scenario);
            QOR_ASSERT_AS("hCoreScenario != NULL_var", core != NULL_var);
            QORIBmScenarioProcedure_var procedure;
            return core->CreateMainProcedure(procedure, created);
        });
    }

    HRESULT CreateAndInitScenario(const QORILcmProxy_var& initializer, const ZUVUnicodeString& preferredName,
                                  QORIBmScenario_var& scenario) override {
        if (!initializer) return E_INVALIDARG;
        QORIBmScenario_var created;
        RETURN_IF_FAILED(CreateScenario(preferredName, created));
        const HRESULT result = initializer->BindLogicEntity(created);
        // The caller's handle changes only once the initializer has accepted the scenario. Until
        // then the new scenario is held by the local handle.
        if (SUCCEEDED(result)) scenario = created;
        return result;
    }

    HRESULT ListScenarios(ZUVListValZUVBaseUnknown_var& scenarios) override {
        return ListContent(Key::SimulationWorkspaceScenarios, scenarios);
    }

    HRESULT PasteScenario(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                          const ZUVBaseUnknown_var& reference) override {
        return PasteOwnedEntity(this, Key::SimulationWorkspaceScenarios, pasted, mode, reference);
    }

    HRESULT CreateActivityProxyExcitation(const ZUVUnicodeString& startupType, const ZUVUnicodeString& clientId,
                                          const ZUVUnicodeString& catalogName, QORIBmActivityProxy_var& proxy,
                                          bool addToCurrentScenario) override {
        // Emptied at the start, so that after a failure the caller holds no proxy, in contrast to
        // RetrieveProxyStartup, which leaves the handle as it was.
        proxy = NULL_var;
        QORIBmActivityProxy_var created;
        QOR_TRY(AddSharedActivityProxy(startupType, clientId, catalogName, created, startupType));
        // The father is needed here only when the proxy is to join the current scenario. Without
        // that flag, its interface is not asked for.
        if (addToCurrentScenario) RETURN_IF_FAILED(AddToCurrentScenario(Father(), created));
        proxy = created;
        QOR_EXPECT(proxy);
        return S_OK;
    }

    /// The proxy is made aside: the caller's handle may hold another, and keeps it when this fails.
    HRESULT RetrieveProxyStartup(const ZUVUnicodeString& startupType, const ZUVUnicodeString& clientId,
                                 const ZUVUnicodeString& catalogName, QORIBmProxy_var& proxy) override {
        QORIBmProxy_var made;
        HRESULT result = S_OK;
        RETURN_IF_FAILED(InCreationScope([&](QORBmeCreatedObjects& created) {
            // The qualified name calls the inherited operation, where a plain call would come back
            // to this override. Its code is kept in `result`, apart from that of the scope, so
            // that a success code other than S_OK still reaches the caller.
            result = QORExtIBmeCoreWorkspace::RetrieveProxyStartup(startupType, clientId, catalogName, made);
            RETURN_IF_FAILED(result);
            // Recorded before the excitation set is touched, so that the scope knows of the proxy
            // if one of the next steps fails.
            created.Add(made);
            ZUVISimRepManager_var manager;
            QOR_TRY(GetSimRepManager(manager));
            return AddToExcitationSet(manager, made);
        }));
        proxy = made;
        return result;
    }

private:
    // Untyped on purpose of its uses: each caller converts it to the interface it needs and has to
    // test the outcome.
    ZUVBaseUnknown* Father() { return QORBmeCoreOsmServices::GetParent(this); }
};

class QOREBmeCoreSimulationWorkspaceNamingServer final : public QORExtIBmeCoreNamingServer {};

}  // namespace

QOR_WORKSPACE_EXTENSION(QOREBmeCoreSimulationWorkspace, "QORBmeCoreSimulationWorkspace", TIE(QORIBmSimulationWorkspace),
                        TIE(QORIBmeCoreSimulationWorkspace), TIE(ZUVISimApplicativeInit));
ZUV_EXTENSION(QOREBmeCoreSimulationWorkspaceNamingServer, "QORBmeCoreSimulationWorkspace",
              BOA(QORIBmeCoreNamingServer));
