/*
 * Runs a session through saving, loading, unloading, undoing and closing, and checks what is left
 * in memory and on disk after each. The small classes at the top are registered as extensions and
 * components, so the host code under test calls them while a test runs and they record or answer
 * just enough to be checked. Tests that reload end one session before opening the next, so that
 * what they find comes from the files. Edits made inside Transact form one step for Undo.
 */
#include "host/component/ZUVRegistration.h"
#include "host/feature/catalog/ZUVOsmSUHandler.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "host/manufacturing/WUNPLMBmBehavioral.h"
#include "host/manufacturing/WUNPLMBmStorage.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "host/session/ZUVSession.h"
#include "host/simulation/ZUVSimulation.h"
#include "host/view/ZUVModelEvents.h"
#include "host/view/ZUVProviders.h"
#include "interfaces/QORBm2Interfaces.h"
#include "interfaces/entity/QORIBmActivityProxy.h"
#include "interfaces/lcm/QORILcmProxy.h"
#include "support/EngineSources.h"
#include "support/Fixture.h"
#include "support/TemporaryFolder.h"

namespace {

// Shared by the whole process and not reset here. The test that expects 0 after opening therefore
// relies on nothing having run Init before it, including its own first session, which sets an
// application without loading one.
int gApplicativeInits = 0;

/// Makes a plain proxy feature serve as the application of a simulation.
class CountedInit final : public ZUVISimApplicativeInit {
    HRESULT Init() override {
        ++gApplicativeInits;
        return S_OK;
    }
};

// Counts a notification before passing it to the base class, which sends it on to connected
// receivers. The count thus shows how often a notification came round, even where the connections
// form a loop.
class Viewer final : public ZUVExtIModelEvents {
public:
    void Receive(const ZUVBaseUnknown_var& notification) override {
        ++received;
        ZUVExtIModelEvents::Receive(notification);
    }

    int received = 0;
};

class NoChildrenProvider final : public ZUVI3DVisuProvider {
    HRESULT GetChildren(const ZUVBaseUnknown_var&, ZUVListValZUVBaseUnknown_var&) override { return S_OK; }
};

// Looks up the proxy's startup in the catalog and instantiates it in the container of the given
// simulation, so the proxy is saved, unloaded and undone together with that simulation. The
// startup lookup has to succeed first, as the instance is made from it.
QORILcmProxy_var NewProxyIn(const ZUVISpecObject_var& manager) {
    ZUVStartup_var startup;
    EXPECT_OK(ZUVOsmSUHandler("QORLcmProxy", "", "QORLcmPLM.feat").RetrieveSU(startup));
    return startup->Instantiate("Proxy", manager->GetFeatContainer());
}

/// What the saved session of tests/host/SavedSession holds: a robot whose cycle waits up to 2.5 s for a part, and
/// whose activity "Pick" takes 1.5 s to grab that part, as "Saisit la pièce".
void ExpectTheSavedRobot(ZUVSession& session) {
    // A fatal assertion here leaves this helper but not the calling test, which carries on with
    // its next statement.
    const QORIBmBehavioral_var robot = session.FindProduct("Robot");
    ASSERT_TRUE(robot);
    QORIBmBehavior_var behavior;
    ASSERT_OK(robot->GetExistingBehavior(behavior));
    ZUVListValZUVBaseUnknown_var procedures;
    ASSERT_OK(behavior->ListMainProcedures(procedures));
    // These lists count from 1, so with a size of one the entry is procedures[1]. The size is
    // asserted first because the index depends on it.
    ASSERT_EQ(procedures.Size(), 1);
    QORIBmSequence_var body;
    ASSERT_OK(QORIBmProcedure_var(procedures[1])->GetMainInstruction(body));
    ZUVListValZUVBaseUnknown_var instructions;
    // The last argument asks for nested instructions too, so a size of 1 also rules out anything
    // inside the wait.
    ASSERT_OK(body->ListInstructions(instructions, IID_QORIBmInstruction, true));
    ASSERT_EQ(instructions.Size(), 1);
    ZUVUnicodeString description;
    // Accepts any success code, where the neighbouring checks ask for more.
    EXPECT_TRUE(SUCCEEDED(QORIBmInstruction_var(instructions[1])->GetDescription(description)));
    EXPECT_EQ(description, "wait partPresent (2.5 s)");

    ZUVListValZUVBaseUnknown_var activities;
    ASSERT_OK(QORIBmProcedure_var(procedures[1])->ListLocalActivities(activities));
    ASSERT_EQ(activities.Size(), 1);
    QORIBmActivityProxy_var proxy;
    ASSERT_OK(QORIBmActivity_var(activities[1])->GetProxy(proxy));
    double duration = 0;
    ZUVListValZUVBaseUnknown_var moving;
    EXPECT_OK(proxy->GetSpecifiedDuration(duration));
    EXPECT_OK(proxy->GetDescription(description));
    EXPECT_OK(proxy->GetMovingObjects(moving));
    EXPECT_EQ(duration, 1.5);
    EXPECT_EQ(description, "Saisit la pièce");
    EXPECT_EQ(moving, ZUVListValZUVBaseUnknown_var{session.FindProduct("Part")});
}

}  // namespace

// Attaches the counter to the same feature type that NewProxyIn instantiates.
ZUV_EXTENSION(CountedInit, "QORLcmProxy", BOA(ZUVISimApplicativeInit));
ZUV_COMPONENT(Viewer, "ZUVBaseUnknown", ZUVIModelEvents);
ZUV_COMPONENT(NoChildrenProvider, "ZUVBaseUnknown", ZUVI3DVisuProvider);

using Session = Fixture;

TEST_F(Session, ASimulationInitialisesItsApplicationOnceALoad) {
    const TemporaryFolder folder;
    {
        // The block closes the first session before the folder is opened again.
        ZUVSession session;
        const ZUVISimRepManager_var manager = session.CreateSimulation("Run");
        const QORILcmProxy_var application = NewProxyIn(manager);
        ASSERT_OK(ZUVISimRepRoot_var(manager)->SetApplicativeFeature(application));
        ZUVISimScenario_var scenario;
        ASSERT_OK(manager->CreateScenario("Nominal", scenario));
        // The same proxy is given twice on purpose: after loading, the scenario lists it once.
        ASSERT_OK(scenario->AddExcitations({application, application}));
        ASSERT_OK(session.Save(folder.Path()));
    }
    ZUVSession session;
    // StructureOnly leaves the simulation's content unloaded, so the counter is still 0. The first
    // FindSimulation loads it and raises the counter to 1; the second returns the same object and
    // leaves it at 1.
    ASSERT_OK(session.Open(folder.Path(), ZUVSession::LoadScope::StructureOnly));
    EXPECT_EQ(gApplicativeInits, 0);
    const ZUVISpecObject_var manager = session.FindSimulation("Run");
    EXPECT_EQ(session.FindSimulation("Run"), manager);
    EXPECT_EQ(gApplicativeInits, 1);

    ZUVBaseUnknown_var application;
    const WUNIPLMBmWorkspaceSearch_var search = manager->GetFeatContainer();
    // The simulation does have a scenario, as GetCurrentScenario shows below, yet this search
    // answers S_FALSE for that interface. It does find the proxy.
    EXPECT_EQ(search->FindWorkspace(application, IID_ZUVISimScenario), S_FALSE);
    ASSERT_OK(search->FindWorkspace(application, IID_QORILcmProxy));
    EXPECT_EQ(ZUVISpecObject_var(application)->GetFather(), manager);
    ZUVISimScenario_var scenario;
    ASSERT_OK(ZUVISimCurrentObject_var(manager)->GetCurrentScenario(scenario));
    EXPECT_THAT(scenario->ListExcitations(), testing::ElementsAre(application));
    EXPECT_EQ(ZUVISamAnalysisScan_var(manager)->ListMembers("ZUVSimulationExcitationSet").Size(), 1);
}

TEST_F(Session, ASavedSessionLoadsAndSavesBackToTheSameBytesInAFolderOfAnyName) {
    // Its files are kept in the source tree as they were saved, and read on every system.
    const std::string saved = SourceTreePath("tests/host/SavedSession");
    const TemporaryFolder folder;
    // A folder that does not exist yet, with a space and a non-ASCII letter in its name, so Save
    // has to create it and Open has to find it again.
    const std::string again = folder.Path() + "/Zelle é 1";
    {
        ZUVSession session;
        ASSERT_OK(session.Open(saved)) << session.GetLastError();
        ExpectTheSavedRobot(session);
        ASSERT_OK(session.Save(again)) << session.GetLastError();
    }
    // Compared after the session has closed, so anything written on closing would count as well.
    EXPECT_EQ(ReadFiles(again), ReadFiles(saved));

    ZUVSession session;
    ASSERT_OK(session.Open(again)) << session.GetLastError();
    ExpectTheSavedRobot(session);
}

TEST_F(Session, AProxyFollowsItsEntityThroughUnloadAndLoad) {
    ZUVSession session;
    const QORILcmProxy_var proxy = NewProxyIn(session.CreateSimulation("Near"));
    const ZUVISimRepManager_var far = session.CreateSimulation("Far");
    ASSERT_OK(proxy->BindLogicEntity(far));

    // Unloading is refused while a transaction is open. The same call succeeds right after it.
    session.Transact([&] { EXPECT_EQ(session.Unload(far), E_ACCESSDENIED); });
    ASSERT_OK(session.Unload(far));
    // The variable still refers to an object that can be asked, but that object no longer stands
    // for a loaded simulation.
    EXPECT_TRUE(far->IsNull());
    ZUVBaseUnknown_var entity;
    EXPECT_EQ(proxy->GetLogicEntity(entity), S_FALSE);

    // Finding the simulation loads it again. The proxy then resolves to the new object without a
    // second BindLogicEntity, so the binding outlives the object it was made with.
    const ZUVISimRepManager_var reloaded = session.FindSimulation("Far");
    EXPECT_OK(proxy->GetLogicEntity(entity));
    EXPECT_EQ(entity, reloaded);
}

TEST_F(Session, ARemovedRepresentationTakesItsContentAlong) {
    ZUVSession session;
    const WUNIPLMAssociatedRep_var manager = session.CreateSimulation("Run");
    const ZUVBaseUnknown_var representation = manager->GetRepresentation();
    session.Transact([&] { EXPECT_OK(session.Remove(representation)); });
    EXPECT_TRUE(manager->IsNull());
    EXPECT_FALSE(session.FindSimulation("Run"));

    // Undo revives the very object held in manager, not a copy, so references kept across a
    // removal become usable again.
    ASSERT_OK(session.Undo());
    EXPECT_EQ(session.FindSimulation("Run"), manager);
    EXPECT_OK(session.Remove(representation));
    EXPECT_EQ(manager->GetComponentState(), ComponentState::Deleted);
}

TEST_F(Session, ClosingFreesEverything) {
    // Everything the work creates is local to the lambda, so it is released before instances are
    // counted again.
    const auto work = [] {
        ZUVSession session;
        const auto cell = session.CreateProduct("Cell", WUNResourceType::Organizational);
        const auto instance = session.AddInstance(cell, session.CreateProduct("Robot"), "Robot.1");
        const WUNIPLMBmPrivateBehavioral_var robot = session.FindOccurrence("Cell/Robot.1");
        ZUVBaseUnknown_var representation;
        EXPECT_OK(robot->GetBehaviorRep(representation, {.create = true, .context = cell}));
        // Removes an instance whose product has just received a behavior representation, and then
        // undoes a creation, so the session closes with both removed and undone objects to free.
        session.Transact([&] { session.Remove(instance); });
        session.Transact([&] { NewProxyIn(session.CreateSimulation("Undone", cell)); });
        EXPECT_OK(session.Undo());

        const ZUVIProviders_var providers = ZUVInstantiateComponent("ZUVRepVisuProviders");
        EXPECT_OK(providers->AddProvider(IID_ZUVI3DVisuProvider, ZUVMake<NoChildrenProvider>()));
        // The second provider is a different object of the same class, and S_FALSE tells that it
        // was not added like the first.
        EXPECT_EQ(providers->AddProvider(IID_ZUVI3DVisuProvider, ZUVMake<NoChildrenProvider>()), S_FALSE);
    };
    const std::size_t before = ZUVBaseUnknown::CountInstances();
    work();
    EXPECT_EQ(ZUVBaseUnknown::CountInstances(), before);
}

TEST_F(Session, ModelEventsSurviveACycleAndTheEndOfAReceiver) {
    const auto first = ZUVMake<Viewer>();
    auto second = ZUVMake<Viewer>();
    second->ConnectTo(first);
    // Closes the loop. A dispatch from first reaches second, whose base class passes it back to
    // first, and there it has to stop: one notification received by each.
    first->ConnectTo(second);
    first->Dispatch(nullptr);
    EXPECT_EQ(second->received, 1);
    EXPECT_EQ(first->received, 1);

    // Connections do not keep a receiver alive, so this ends second. Dispatching again then
    // reaches nobody, and first stays at 1 because nothing sends the notification back.
    second = nullptr;
    first->Dispatch(nullptr);
    EXPECT_EQ(first->received, 1);
}
