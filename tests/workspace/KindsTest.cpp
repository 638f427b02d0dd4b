#include "WorkspaceFixture.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "host/feature/catalog/ZUVOsmSUHandler.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "host/simulation/ZUVSimulation.h"
#include "interfaces/lcm/QORILcmProxy.h"
#include "interfaces/procedure/QORIBmLibraryProcedure.h"
#include "interfaces/workspace/QORIBmSimulationWorkspace.h"
#include "shared/QORBmeFrontAndCore.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An initializer that answers as it is told.
class ScenarioInitializer final : public virtual QORILcmProxy {
public:
    explicit ScenarioInitializer(HRESULT result) : _result(result) {}
    // Assigns first and tests afterwards, so before any binding the caller's handle is emptied and
    // the call does not report success.
    HRESULT GetLogicEntity(ZUVBaseUnknown_var& entity) override { return OkIf((entity = _entity) != nullptr); }
    // Keeps the entity even when the result it was told to return is a failure. The result is
    // passed on unchanged, so a test can recognise its own code in what the workspace returns.
    HRESULT BindLogicEntity(const ZUVBaseUnknown_var& entity) override {
        _entity = entity;
        return _result;
    }

private:
    HRESULT _result;
    ZUVBaseUnknown_var _entity;
};

/// Gives the bodies of library procedures and of scenarios a late type that is no kind of theirs.
class BodilessInitClass : public QORExtIBmWorkspaceInitClass {
public:
    // Answers S_OK with a type of the wrong kind, so the creation fails when the body is made and
    // the procedure around it already has to be taken back. Names other than these two are left
    // alone.
    HRESULT SubstituteBmeType(const QORIBmWorkspace_var&, const ZUVBaseUnknown_var&, ZUVString& lateType) override {
        if (lateType == "QORBmeTopSequence" || lateType == "QORBmeScenarioProcedure") lateType = "QORBmeLoop";
        return S_OK;
    }
};

class BodilessLibraryInitClass final : public BodilessInitClass {
public:
    // The workspace type decides which creation can be tested: this class serves the library
    // procedures, its sibling below the scenarios, both with the same substitution.
    QORBmWorkspaceType GetWorkspaceType() override { return QORBmWorkspaceType::Library; }
};

class BodilessSimulationInitClass final : public BodilessInitClass {
public:
    QORBmWorkspaceType GetWorkspaceType() override { return QORBmWorkspaceType::Simulation; }
};

class WorkspaceKinds : public WorkspaceFixture {
protected:
    /// The workspace of the simulation "Run", asked of its representation.
    QORIBmSimulationWorkspace_var Simulation() {
        // Looks for the simulation before creating it. Calls after a reload or after a test has
        // made "Run" itself therefore reach the existing one instead of adding another.
        ZUVBaseUnknown_var manager = Session().FindSimulation("Run");
        if (!manager) manager = Session().CreateSimulation("Run");
        const QORIBmWorkspaceAccess_var representation = WUNIPLMAssociatedRep_var(manager)->GetRepresentation();
        QORIBmWorkspace_var workspace;
        // Any success code will do, as the helper runs both when the workspace has to be created
        // and when it is already there.
        EXPECT_TRUE(SUCCEEDED(representation->FindOrCreateWorkspace("WUNPLMBmWorkspaceKYV", workspace)));
        return workspace;
    }

    // Goes through Simulation(), so asking for the names creates the simulation and its workspace
    // if there is none yet.
    std::vector<std::string> ScenarioNames() {
        ZUVListValZUVBaseUnknown_var scenarios;
        EXPECT_OK(Simulation()->ListScenarios(scenarios));
        return AliasesOf(scenarios);
    }
};

}  // namespace

ZUV_COMPONENT(BodilessLibraryInitClass, "ZUVBaseUnknown", QORIBmWorkspaceInitClass);
ZUV_CREATABLE(BodilessLibraryInitClass);
ZUV_COMPONENT(BodilessSimulationInitClass, "ZUVBaseUnknown", QORIBmWorkspaceInitClass);
ZUV_CREATABLE(BodilessSimulationInitClass);

// Follows three procedures from creation to listing, with one refused attempt in between that must
// leave no trace in the list.
TEST_F(WorkspaceKinds, ALibraryCreatesUniquelyNamedProceduresWithABody) {
    const QORIBmLibraryWorkspace_var library = CreateWorkspace("JRFTvlTemplateLibraryInitClass");
    QORIBmLibraryProcedure_var procedure;
    // Two empty names show the default and its numbering: the first becomes "LibraryProcedure",
    // the second "LibraryProcedure1". After the loop the handle holds the last one, "Weld", which
    // the checks below rely on.
    for (const char* name : {"", "", "Weld"}) ASSERT_OK(library->CreateLibProcedure(name, procedure));
    EXPECT_EQ(procedure->IsA(), "QORBmeTvlTemplate");
    auto type = QORBmeProcedureType::None;
    EXPECT_OK(QORIBmeCoreProcedure_var(CoreOf(procedure))->GetProcedureType(type));
    EXPECT_EQ(type, QORBmeProcedureType::Ordinary);
    // The incomplete wait goes into the body of "Weld" alone, so the problem reported for the
    // library must name that procedure and no other.
    AddWait("", BodyOf(procedure));
    EXPECT_EQ(ProblemOf(library), Message("BMError_ChildInError", {"Weld"}));

    const ZUVString noProcedure = "QORBmeWait";
    // The explicit late type overrides the init class's choice, but a wait is no library
    // procedure. The handle still held "Weld" at this point and must come back empty.
    EXPECT_EQ(library->CreateLibProcedure("Odd", procedure, &noProcedure), E_FAIL);
    EXPECT_TRUE(TookBanner(noProcedure));
    EXPECT_FALSE(procedure);

    // The list starts with a foreign entry to show that listing replaces the content. The refused
    // "Odd" must be missing as well.
    ZUVListValZUVBaseUnknown_var procedures{library};
    EXPECT_OK(library->ListLibProcedures(procedures));
    EXPECT_THAT(AliasesOf(procedures), ElementsAre("LibraryProcedure", "LibraryProcedure1", "Weld"));
    for (const QORIBmLibraryProcedure_var each : procedures) {
        QORBmeProcedureType type{};
        EXPECT_OK(QORIBmeCoreProcedure_var(CoreOf(each))->GetProcedureType(type));
        EXPECT_EQ(type, QORBmeProcedureType::Ordinary);
        EXPECT_TRUE(BodyOf(each));
    }
}

TEST_F(WorkspaceKinds, AProcedureOrAScenarioWhoseBodyCannotBeMadeLeavesNothingBehind) {
    const QORIBmLibraryWorkspace_var library = CreateWorkspace("BodilessLibraryInitClass");
    QORIBmWorkspace_var workspace;
    // Does not use the Simulation() helper, because that would bind the workspace to
    // "WUNPLMBmWorkspaceKYV" and the substitution would not take place.
    ASSERT_OK(
        QORIBmWorkspaceAccess_var(WUNIPLMAssociatedRep_var(Session().CreateSimulation("Run"))->GetRepresentation())
            ->FindOrCreateWorkspace("BodilessSimulationInitClass", workspace));
    const QORIBmSimulationWorkspace_var simulation = workspace;
    // Guards both conversions: an init class giving the wrong workspace type would leave one of
    // these handles empty, and the calls below would go through it.
    ASSERT_TRUE(library && simulation);
    const std::string libraryBefore = Dump(library), simulationBefore = Dump(simulation);

    QORIBmLibraryProcedure_var procedure;
    // The body is asked for as "QORBmeTopSequence", turned into "QORBmeLoop" and rejected. The
    // scenario below fails the same way from "QORBmeScenarioProcedure". In both cases the outer
    // object must vanish too, which the dumps confirm.
    EXPECT_EQ(library->CreateLibProcedure("Weld", procedure), E_FAIL);
    EXPECT_FALSE(procedure);
    QORIBmScenario_var scenario;
    EXPECT_EQ(simulation->CreateScenario("Day", scenario), E_FAIL);
    EXPECT_FALSE(scenario);
    EXPECT_TRUE(TookBanner("QORBmeLoop"));
    TakeBanners();
    TakeSoftAssertions();
    EXPECT_EQ(Dump(library), libraryBefore);
    EXPECT_EQ(Dump(simulation), simulationBefore);
}

// Asks the same representation through the engine's interface and the host's, which must agree
// before and after the workspace exists.
TEST_F(WorkspaceKinds, ASimulationTellsItsInitClassOnlyOnceItHasAWorkspace) {
    const ZUVBaseUnknown_var representation =
        WUNIPLMAssociatedRep_var(Session().CreateSimulation("Run"))->GetRepresentation();
    const QORIBmeWorkspaceAccess_var engine = representation;
    const QORIBmWorkspaceAccess_var host = representation;
    ZUVString initClass;
    // Having no workspace yet is not an error here: S_FALSE tells a caller that there is no init
    // class to report.
    EXPECT_EQ(engine->GetWorkspaceInitClass(initClass), S_FALSE);
    EXPECT_EQ(host->GetWorkspaceInitClass(initClass), S_FALSE);

    Simulation();
    EXPECT_OK(engine->GetWorkspaceInitClass(initClass));
    EXPECT_EQ(initClass, "WUNPLMBmWorkspaceKYV");
    // Cleared so that the second check cannot pass on the value left by the first.
    initClass.clear();
    EXPECT_OK(host->GetWorkspaceInitClass(initClass));
    EXPECT_EQ(initClass, "WUNPLMBmWorkspaceKYV");
}

// Saves a simulation with two scenarios, reopens it and adds a third, to see that order, numbering
// and manager survive.
TEST_F(WorkspaceKinds, ASimulationKeepsItsScenariosOverALoad) {
    QORIBmScenario_var scenario;
    for (const char* name : {"", ""}) ASSERT_OK(Simulation()->CreateScenario(name, scenario));
    SaveAndReopen();

    ZUVISimRepManager_var manager;
    EXPECT_OK(Simulation()->GetSimRepManager(manager));
    EXPECT_EQ(manager, Session().FindSimulation("Run"));
    // Asked again after reopening instead of being kept from before, so the checks run on the
    // loaded workspace.
    const QORIBmeWorkspace_var workspace = Simulation();
    const std::uint32_t loaded = workspace->GetCounterVersion();
    ASSERT_OK(Simulation()->CreateScenario("Night", scenario));
    // Creating a scenario must raise the counter above its value after the load; the exact step is
    // left open.
    EXPECT_GT(workspace->GetCounterVersion(), loaded);
    QORIBmScenarioProcedure_var procedure;
    EXPECT_OK(scenario->GetMainProcedure(procedure));
    EXPECT_THAT(ScenarioNames(), ElementsAre("Scenario", "Scenario1", "Night"));
}

TEST_F(WorkspaceKinds, ASimulationFindsItsStorageThroughItsManagerUntilItIsGone) {
    const QORIBmeWorkspace_var simulation = Simulation();
    const ZUVIContainer_var features = simulation->GetFeatureContainer();
    EXPECT_EQ(features->IsA(), "SimulationFeatureContainer");
    ZUVICbiRootSet_var rootSet;
    // A simulation's feature container answers as a container but has no root set to give, so
    // navigation through it has to cope with E_FAIL.
    EXPECT_EQ(ZUVICbiNavContainer_var(features)->GetRootSet(rootSet), E_FAIL);
    const ZUVBaseUnknown_var manager = Session().FindSimulation("Run");
    ZUVIContainer_var container;
    EXPECT_OK(simulation->RetrieveStorageContainer(container));
    EXPECT_TRUE(container);
    // Inside the transaction that removes the manager the storage must still be found, since
    // clean-up code may need it before the transaction ends. The Undo afterwards brings the
    // manager back for the second half.
    Session().Transact([&] {
        Remove(manager);
        EXPECT_OK(simulation->RetrieveStorageContainer(container));
    });
    ASSERT_OK(Session().Undo());
    // Taken before the manager is removed, because the representation is asked of the manager. The
    // same handle is then used to see how it answers once its simulation is gone.
    const QORIBmWorkspaceAccess_var representation = WUNIPLMAssociatedRep_var(manager)->GetRepresentation();
    Remove(manager);
    EXPECT_EQ(simulation->RetrieveStorageContainer(container), E_FAIL);

    QORIBmWorkspace_var workspace;
    ZUVString initClass;
    ZUVBaseUnknown_var older;
    // The workspace itself reports the loss as E_FAIL, while all four calls on the representation
    // give E_ACCESSDENIED. FindOrCreateWorkspace must not create a new workspace here.
    EXPECT_EQ(representation->FindWorkspace(workspace), E_ACCESSDENIED);
    EXPECT_EQ(representation->FindOrCreateWorkspace("WUNPLMBmWorkspaceKYV", workspace), E_ACCESSDENIED);
    EXPECT_EQ(representation->GetWorkspaceInitClass(initClass), E_ACCESSDENIED);
    EXPECT_EQ(representation->QueryWorkspaceRep(older), E_ACCESSDENIED);
}

TEST_F(WorkspaceKinds, AScenarioIsHandedOutOnlyWhenItsInitializerTookIt) {
    QORIBmScenario_var scenario;
    // Without an initializer the call is refused before anything is made, which is why "Never" is
    // missing from the names at the end.
    EXPECT_EQ(Simulation()->CreateAndInitScenario(nullptr, "Never", scenario), E_INVALIDARG);
    // The initializer's own code E_PENDING reaches the caller and the handle stays empty, yet the
    // scenario is not deleted: "Refused" is still listed at the end beside "Taken".
    EXPECT_EQ(Simulation()->CreateAndInitScenario(ZUVMake<ScenarioInitializer>(E_PENDING), "Refused", scenario),
              E_PENDING);
    EXPECT_FALSE(scenario);

    const auto initializer = ZUVMake<ScenarioInitializer>(S_OK);
    EXPECT_OK(Simulation()->CreateAndInitScenario(initializer, "Taken", scenario));
    ZUVBaseUnknown_var bound;
    EXPECT_OK(initializer->GetLogicEntity(bound));
    EXPECT_EQ(bound, scenario);
    EXPECT_THAT(ScenarioNames(), ElementsAre("Refused", "Taken"));
}

TEST_F(WorkspaceKinds, AProxyThatCannotBeMadeLeavesNothingBehind) {
    const QORIBmeWorkspace_var workspace = CreateWorkspace("WUNPLMBmWorkspaceReview");
    const std::string before = Dump(workspace);

    QORIBmProxy_var proxy;
    // An unknown type has to fail alike with no catalog given and with a catalog that does not
    // contain it.
    for (const char* catalog : {"", "QORLcmPLM.feat"}) {
        EXPECT_EQ(workspace->RetrieveProxyStartup("NoSuchProxy", "Client", catalog, proxy), E_FAIL);
        EXPECT_TRUE(TookBanner("NoSuchProxy"));
    }
    // Fails at a later point than the unknown types above, as the different banner shows: here it
    // is a pointer that is missing, not the type.
    EXPECT_EQ(workspace->RetrieveProxyStartup("QORBmeCoreValueSet", "", "QORBmeCoreWorkspace.feat", proxy), E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));

    QORIBmActivityProxy_var activityProxy;
    // A failure of the proxy must also take back the shared activity that was to carry it, so no
    // "Move" may appear in the list below.
    EXPECT_EQ(workspace->AddSharedActivityProxy("NoSuchProxy", "", "QORLcmPLM.feat", activityProxy, "Move"), E_FAIL);
    EXPECT_TRUE(TookBanner("NoSuchProxy"));

    ZUVListValZUVBaseUnknown_var activities;
    EXPECT_OK(workspace->ListSharedActivities(activities));
    EXPECT_THAT(activities, IsEmpty());
    EXPECT_EQ(Dump(workspace), before);
    EXPECT_FALSE(proxy);

    ASSERT_OK(workspace->RetrieveProxyStartup("QORLcmProxy", "", "QORLcmPLM.feat", proxy));
    const QORIBmProxy_var made = proxy;
    const std::string withOne = Dump(workspace);
    // Outside a simulation, a handle that already holds a proxy is refused with E_INVALIDARG and
    // keeps it, and no second proxy is made. A simulation accepts such a handle.
    EXPECT_EQ(workspace->RetrieveProxyStartup("QORLcmProxy", "", "QORLcmPLM.feat", proxy), E_INVALIDARG);
    EXPECT_EQ(proxy, made);
    EXPECT_EQ(Dump(workspace), withOne);
}

// Adds the names "Move", "Move" and an empty one to two kinds of workspace. The resource default
// keeps both "Move" as they are, the library turns the second into "Move1", and the empty name
// becomes "SharedActivity" in both.
TEST_F(WorkspaceKinds, SharedActivitiesKeepTheirOrderAndOnlyALibraryMakesTheirNamesUnique) {
    const struct {
        const char* initClass;
        std::vector<std::string> names;
    } cases[] = {
        {kResourceDefault, {"Move", "Move", "SharedActivity"}},
        {"WUNPLMBmWorkspaceLibrary", {"Move", "Move1", "SharedActivity"}},
    };
    for (const auto& [initClass, names] : cases) {
        SCOPED_TRACE(initClass);
        // The init class also serves as the second name, so that the two cases get separate
        // workspaces and do not see each other's activities.
        const QORIBmeWorkspace_var workspace = CreateWorkspace(initClass, initClass);
        QORIBmActivity_var activity;
        for (const char* name : {"Move", "Move", ""}) ASSERT_OK(workspace->AddSharedActivity(activity, name));
        EXPECT_EQ(activity->IsA(), "QORBmeSharedActivity");
        ZUVListValZUVBaseUnknown_var activities{workspace};
        EXPECT_OK(workspace->ListSharedActivities(activities));
        EXPECT_EQ(AliasesOf(activities), names);
    }
}

// Makes three excitations: one before there is a current scenario, one that asks not to join, and
// one that joins. Only the last may be found in the scenario.
TEST_F(WorkspaceKinds, AnExcitationJoinsTheCurrentScenarioOnlyWhenAsked) {
    const QORIBmSimulationWorkspace_var simulation = Simulation();
    QORIBmActivityProxy_var early, aside, joined;
    // Without current scenario, there is none to join.
    ASSERT_OK(simulation->CreateActivityProxyExcitation("BMGrab", "", "WUNPLMBehavior.feat", early, true));
    ZUVISimScenario_var current;
    // Created through the manager, which also makes it the current scenario; the joined excitation
    // below depends on that.
    ASSERT_OK(ZUVISimRepManager_var(Session().FindSimulation("Run"))->CreateScenario("Day", current));

    ASSERT_OK(simulation->CreateActivityProxyExcitation("BMGrab", "", "WUNPLMBehavior.feat", aside, false));
    EXPECT_THAT(current->ListExcitations(), IsEmpty());
    ASSERT_OK(simulation->CreateActivityProxyExcitation("BMGrab", "", "WUNPLMBehavior.feat", joined, true));
    EXPECT_EQ(current->ListExcitations(), ZUVListValZUVBaseUnknown_var{joined});

    // The public listing gives the proxies, the engine's the activities that they stand for, named by proxy type.
    ZUVListValZUVBaseUnknown_var proxies{simulation}, activities;
    EXPECT_OK(simulation->ListSharedActivities(proxies));
    EXPECT_EQ(proxies, (ZUVListValZUVBaseUnknown_var{early, aside, joined}));
    EXPECT_OK(QORIBmeWorkspace_var(simulation)->ListSharedActivities(activities));
    // Only the first name is fixed. The other two need no more than the same beginning, so the
    // test does not depend on how repeated names are numbered.
    EXPECT_THAT(AliasesOf(activities),
                ElementsAre("BMGrab", testing::StartsWith("BMGrab"), testing::StartsWith("BMGrab")));
}

TEST_F(WorkspaceKinds, AProxyOfASimulationWithoutOneExcitationSetIsTakenBack) {
    const QORIBmeWorkspace_var simulation = Simulation();
    // A simulation makes its proxy aside, so the handle that it is given may already hold one.
    QORIBmProxy_var first, proxy;
    ASSERT_OK(simulation->RetrieveProxyStartup("BMGrab", "", "WUNPLMBehavior.feat", first));
    proxy = first;
    ASSERT_OK(simulation->RetrieveProxyStartup("BMGrab", "", "WUNPLMBehavior.feat", proxy));
    EXPECT_TRUE(proxy && proxy != first);

    const ZUVISpecObject_var manager = Session().FindSimulation("Run");
    const auto sets = [&] { return ZUVISamAnalysisScan_var(manager)->ListMembers("ZUVSimulationExcitationSet"); };
    ASSERT_EQ(sets().Size(), 1);
    // The host's lists count from one, so this is the single set confirmed just above. Its removal
    // leads to the first round of the loop, with no set at all.
    Remove(sets()[1]);
    // The order matters: the round with 0 uses the state left by the removal, and the round with 2
    // adds two sets to that empty state.
    for (const int count : {0, 2}) {
        if (count == 2) {
            ZUVStartup_var startup;
            ASSERT_OK(ZUVOsmSUHandler("ZUVSimulationExcitationSet", "", "ZUVSimRepModeler.feat").RetrieveSU(startup));
            // Each attribute takes one set, so a second set has to go into another attribute, here
            // "Scenarios". The scan counts sets by type, whatever attribute holds them, and so
            // finds two.
            for (const char* attribute : {"ExcitationSet", "Scenarios"}) {
                const ZUVISpecObject_var set = startup->Instantiate(attribute, manager->GetFeatContainer());
                ASSERT_OK(manager->SetSpecObject(manager->GetAttrKey(attribute), set));
            }
        }
        ASSERT_EQ(sets().Size(), count);
        const std::string before = Dump(simulation);

        proxy = first;
        // With no set or with two there is no single place for the proxy. It must be withdrawn:
        // one soft assertion is raised, the handle keeps its earlier proxy and the dump is
        // unchanged.
        EXPECT_EQ(simulation->RetrieveProxyStartup("BMGrab", "", "WUNPLMBehavior.feat", proxy), E_UNEXPECTED);
        EXPECT_EQ(TakeSoftAssertions(), 1);
        EXPECT_EQ(proxy, first);
        EXPECT_EQ(Dump(simulation), before);
    }
}

// The calls that would build or initialise content in other kinds must succeed here without doing
// so, because callers run them on every workspace without asking for its kind.
TEST_F(WorkspaceKinds, ADummyWorkspaceHasNothingToMakeOrInitialise) {
    const QORIBmeWorkspace_var dummy = CreateWorkspace("WUNPLMBmWorkspaceReview");
    EXPECT_EQ(TypeOf(dummy), QORBmWorkspaceType::Dummy);
    EXPECT_OK(dummy->CreateDefaultContent());
    for (const WorkspaceInitMode mode :
         {WorkspaceInitMode::AfterLoad, WorkspaceInitMode::AfterCreation, WorkspaceInitMode::AfterAccess}) {
        EXPECT_OK(dummy->InitWorkspaceKind(mode));
    }
    ZUVString initClass;
    // S_FALSE rather than an error: a dummy workspace has no init class to bind, and callers
    // testing with SUCCEEDED go on.
    EXPECT_EQ(dummy->BindInitClass(initClass), S_FALSE);
}
