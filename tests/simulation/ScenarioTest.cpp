/*
 * Tests the logical scenarios of a simulation: how they are created, listed, removed, undone and
 * reloaded, and how they relate to the simulation scenarios they drive. The fixture puts the robot
 * in a cell and a simulation on that cell; AddScenario makes a driving and a driven scenario
 * together, and DrivenBy leads from the first to the second. Manager, Robot and Scenarios look
 * their objects up at each call, so they also work after SaveAndReopen, when the tests fetch their
 * other handles again. Several tests compare dumps or ask without permission to create, to show
 * that a query or a refused call changes nothing.
 */
#include "core/behavior/QORIBmeCoreInstantiator.h"
#include "core/data/QORIBmeCoreDataSet.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "core/procedure/QORIBmeCoreScenario.h"
#include "core/procedure/QORIBmeCoreScenarioProcedure.h"
#include "host/feature/model/ZUVIAlias.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "host/plm/ZUVIPLMComponent.h"
#include "host/simulation/ZUVSimulation.h"
#include "interfaces/lcm/QORILcmProxy.h"
#include "interfaces/procedure/QORIBmScenarioProcedure.h"
#include "service/QORBmScenarioServices.h"
#include "service/QORBmSessionServices.h"
#include "service/QORBmSimulationWorkspaceServices.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

namespace {

using Objects = ZUVListValZUVBaseUnknown_var;
using Services = QORBmScenarioServices;

/// The simulation "Trial" of a cell with the robot in it.
class Simulation : public ModelFixture {
protected:
    // The names given here are the ones that the lookups below rely on: Cell/Robot.1 for the
    // occurrence and Trial for the simulation.
    Simulation() {
        const auto cell = Session().CreateProduct("Cell", WUNResourceType::Organizational);
        Session().AddInstance(cell, Session().FindProduct("Robot"), "Robot.1");
        Session().CreateSimulation("Trial", cell);
    }

    ZUVISimRepManager_var Manager() { return Session().FindSimulation("Trial"); }
    ZUVIPLMNavOccurrence_var Robot() { return Session().FindOccurrence("Cell/Robot.1"); }

    /// A logical scenario that drives a new simulation scenario, named "Run " and its name.
    QORIBmScenario_var AddScenario(const ZUVUnicodeString& name) {
        // The simulation scenario has to exist first, because CreateAndAttachScenario takes it as
        // an argument. For "Day" it is called "Run Day", so a test can tell from a name which of
        // the two it got.
        ZUVISimScenario_var driven;
        EXPECT_OK(Manager()->CreateScenario("Run " + name, driven));
        QORIBmScenario_var scenario;
        EXPECT_OK(Services::CreateAndAttachScenario(Manager(), driven, name, scenario));
        return scenario;
    }

    Objects Scenarios() {
        Objects scenarios;
        EXPECT_OK(Services::ListScenario(Manager(), scenarios));
        return scenarios;
    }

    // Meant for scenarios that drive one. For the others GetSimulationScenario answers S_FALSE,
    // and tests that expect this call it directly.
    static ZUVISimScenario_var DrivenBy(const QORIBmScenario_var& scenario) {
        ZUVISimScenario_var driven;
        EXPECT_OK(scenario->GetSimulationScenario(driven));
        return driven;
    }
};

TEST_F(Simulation, ListingsCreateNoWorkspace) {
    // The robot stands in the list beforehand, to show that neither listing touches it while the
    // simulation has no workspace.
    Objects list{Robot()};
    EXPECT_OK(Services::ListScenario(Manager(), list));
    EXPECT_OK(Services::ListExcitation(Manager(), list));
    EXPECT_EQ(list, Objects{Robot()});
    QORIBmSimulationWorkspace_var workspace;
    EXPECT_EQ(Services::FindOrCreateSimulationWorkspace(Manager(), workspace, false), S_FALSE);

    ZUVIContainer_var container;
    // Unlike the listings, asking for the feature container makes the workspace, which the lookup
    // without creation then finds.
    EXPECT_OK(Services::GetFeatureContainer(Manager(), container));
    EXPECT_TRUE(container);
    EXPECT_OK(Services::FindOrCreateSimulationWorkspace(Manager(), workspace, false));

    // A second simulation on the same cell has a workspace of its own, so the one made for the
    // first doesn't show up here.
    const ZUVISimRepManager_var other = Session().CreateSimulation("Second", Session().FindProduct("Cell"));
    EXPECT_OK(Services::ListScenario(other, list));
    EXPECT_EQ(Services::FindOrCreateSimulationWorkspace(other, workspace, false), S_FALSE);
    QORIBmScenario_var scenario;
    EXPECT_OK(Services::CreateScenario(other, "Day", scenario));
    EXPECT_OK(Services::FindOrCreateSimulationWorkspace(other, workspace, false));
    EXPECT_OK(Services::ListScenario(other, list));
    // The robot is gone from the list: once there is a workspace, ListScenario replaces the
    // content, whereas without one it left the list as it was.
    EXPECT_EQ(list, Objects{scenario});
}

TEST_F(Simulation, WhatIsMissingIsRefused) {
    Objects list;
    ZUVIContainer_var container;
    QORIBmActivityProxy_var proxy;
    EXPECT_EQ(Services::ListScenario(nullptr, list), E_INVALIDARG);
    EXPECT_EQ(Services::ListUsableExcitations(nullptr, list), E_FAIL);
    QORIBmScenario_var scenario;
    EXPECT_EQ(Services::CreateScenario(nullptr, "Day", scenario), E_INVALIDARG);
    EXPECT_EQ(Services::CreateExcitation(nullptr, "BMGrab", "", "WUNPLMBehavior.feat", proxy, true), E_INVALIDARG);
    // The four refusals above are silent, while the next three raise one soft assertion each. The
    // count is checked here to keep the two groups apart.
    EXPECT_EQ(TakeSoftAssertions(), 0);
    EXPECT_EQ(Services::GetFeatureContainer(nullptr, container), E_INVALIDARG);
    EXPECT_EQ(Services::MigrateExcitation(nullptr, Robot(), proxy), E_UNEXPECTED);
    EXPECT_EQ(Services::MigrateExcitation(Manager(), Robot(), proxy), E_UNEXPECTED) << "no older model is installed";
    EXPECT_EQ(TakeSoftAssertions(), 3);

    // An object that is no logical scenario relates to no simulation scenario, and empties what it answers.
    using Scenarios = QORBmSimulationWorkspaceServices;
    // The answers start out filled, so that a cleared one can be told from one that was never
    // written. The scenario and the context are emptied, but the alias keeps its text.
    ZUVISimScenario_var driven = DrivenBy(AddScenario("Day"));
    ZUVBaseUnknown_var context = Robot();
    ZUVUnicodeString alias = "kept";
    EXPECT_EQ(Scenarios::GetQuandroScenarioFromLogicalScenario(Robot(), driven), E_UNEXPECTED);
    EXPECT_FALSE(driven);
    EXPECT_EQ(Scenarios::GetQuandroContextFromLogicalScenario(Robot(), context), E_UNEXPECTED);
    EXPECT_FALSE(context);
    EXPECT_EQ(Scenarios::RemoveQuandroScenarioFromLogicalScenario(Robot()), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 3);
    EXPECT_EQ(Scenarios::GetQuandroScenarioAliasFromLogicalScenario(Robot(), alias, true), E_UNEXPECTED);
    EXPECT_EQ(alias, "kept");
    EXPECT_EQ(TakeSoftAssertions(), 2) << "the lookup's and its caller's";
}

TEST_F(Simulation, TwoScenariosMayUseAnExcitationThatOnlyTheCurrentOneHas) {
    AddScenario("Day");
    // Night is created last and is therefore the current scenario when the excitation is added.
    AddScenario("Night");
    QORIBmActivityProxy_var grab;
    ASSERT_OK(Services::CreateExcitation(Manager(), "BMGrab", "", "WUNPLMBehavior.feat", grab, true));

    SaveAndReopen();
    // The reload ends the use of the earlier handles, so the scenarios are listed again, in the
    // order in which they were created.
    const Objects scenarios = Scenarios();
    ASSERT_EQ(scenarios.Size(), 2);
    Objects excitations;
    EXPECT_OK(Services::ListExcitation(Manager(), excitations));
    ASSERT_EQ(excitations.Size(), 1);
    EXPECT_EQ(excitations[1]->IsA(), "BMGrab");
    // The simulation has one excitation, and it belongs to the scenario that Night drives. Day's
    // has none of its own.
    EXPECT_EQ(DrivenBy(scenarios[1])->ListExcitations(), Objects{});
    EXPECT_EQ(DrivenBy(scenarios[2])->ListExcitations(), excitations);

    const QORIBmScenario_var day = scenarios[1];
    Objects usable;
    // What a scenario may use is wider than what its own simulation scenario holds: Day is offered
    // the excitation that was added to Night's.
    EXPECT_OK(Services::ListUsableExcitations(day, usable));
    EXPECT_EQ(usable, excitations);
    ZUVUnicodeString alias;
    EXPECT_OK(day->GetSimulationScenarioAlias(alias, false));
    // The alias is that of the driven scenario, which AddScenario named, and not the "Day" of the
    // logical one.
    EXPECT_EQ(alias, "Run Day");
    ZUVBaseUnknown_var context;
    EXPECT_OK(day->GetSimulationContext(context));
    EXPECT_EQ(context, Session().FindProduct("Cell"));
}

TEST_F(Simulation, AScenarioThatDrivesNothingStillHasItsProcedureAndANameOfItsOwn) {
    AddScenario("Day");
    QORIBmScenario_var scenario;
    // CreateScenario attaches no simulation scenario. The name is already taken by the first
    // scenario, so the new one gets a longer one that begins with "Day", as the check on the alias
    // shows.
    ASSERT_OK(Services::CreateScenario(Manager(), "Day", scenario));
    ZUVISimScenario_var driven;
    ZUVBaseUnknown_var context;
    ZUVUnicodeString alias;
    EXPECT_EQ(scenario->GetSimulationScenario(driven), S_FALSE);
    EXPECT_EQ(scenario->GetSimulationContext(context), S_FALSE);
    EXPECT_EQ(scenario->GetSimulationScenarioAlias(alias, false), S_FALSE);
    // The flag permits a fallback to the scenario's own alias. Without it, the call above answers
    // S_FALSE.
    EXPECT_OK(scenario->GetSimulationScenarioAlias(alias, true));
    EXPECT_EQ(alias, ZUVIAlias_var(scenario)->GetAlias());
    const ZUVISimScenario_var other = DrivenBy(Scenarios()[1]);
    // Removing what isn't there succeeds, and it must not hit the simulation scenario of the other
    // scenario, which has nearly the same name.
    EXPECT_OK(QORBmSimulationWorkspaceServices::RemoveQuandroScenarioFromLogicalScenario(scenario));
    EXPECT_FALSE(other->IsNull());
    EXPECT_EQ(Scenarios().Size(), 2);
    EXPECT_THAT(alias.Bytes(), testing::AllOf(testing::StartsWith("Day"), testing::Ne("Day")));

    QORIBmScenarioProcedure_var procedure;
    ASSERT_OK(scenario->GetMainProcedure(procedure));
    QORIBmeCoreScenarioProcedure_var core;
    ASSERT_OK(QORIBmeCoreScenario_var(CoreOf(scenario))->GetCoreMainProcedure(core));
    // The two layers have to agree: the main procedure found through the core scenario is the core
    // of the one found through the interface.
    EXPECT_EQ(core, QORIBmeCoreScenarioProcedure_var(CoreOf(procedure)));
    auto type = QORBmeProcedureType::None;
    EXPECT_OK(QORIBmeCoreProcedure_var(core)->GetProcedureType(type));
    EXPECT_EQ(type, QORBmeProcedureType::ScenarioProcedure);
    EXPECT_TRUE(BodyOf(procedure));
    QORIBmScenario_var owner;
    EXPECT_OK(procedure->GetScenario(owner));
    EXPECT_EQ(owner, scenario);
    for (const QORIBmEntity_var& entity : {QORIBmEntity_var(procedure), QORIBmEntity_var(scenario)}) {
        // Reset for each entity, so that an owner found earlier can't pass for the answer of this
        // call.
        owner = nullptr;
        EXPECT_OK(entity->GetOwningScenario(owner));
        EXPECT_EQ(owner, scenario);
    }
    // The same call is repeated now that the main procedure has been looked up, and it still
    // leaves the other scenario's simulation scenario alone.
    EXPECT_OK(QORBmSimulationWorkspaceServices::RemoveQuandroScenarioFromLogicalScenario(scenario));
    EXPECT_FALSE(DrivenBy(Scenarios()[1])->IsNull());
    Remove(scenario);
    EXPECT_EQ(Scenarios().Size(), 1);
}

TEST_F(Simulation, OnlyInstantiatingABehaviourChangesTheScenario) {
    const QORIBmScenario_var scenario = AddScenario("Day");
    const QORIBmeCoreScenario_var core = CoreOf(scenario);
    QORIBmeCoreScenarioProcedure_var main;
    ASSERT_OK(core->GetCoreMainProcedure(main));
    QORBmeProcedureType type{};
    EXPECT_OK(QORIBmeCoreProcedure_var(main)->GetProcedureType(type));
    EXPECT_EQ(type, QORBmeProcedureType::ScenarioProcedure);
    // This snapshot is compared again after a run of queries and refused calls, so anything that
    // one of them created in the scenario would show up as a difference.
    const std::string before = Dump(scenario);
    QORIBmBehaviorInstance_var instance;
    // A simulation is no occurrence, so both calls refuse it as an argument. The robot below is
    // one, but without a behaviour there is nothing to instantiate and access is denied.
    EXPECT_EQ(scenario->InstantiateBehaviorOfOccurrence(Manager(), instance), E_INVALIDARG);
    EXPECT_EQ(scenario->FindBehaviorInstanceOfOccurrence(Manager(), instance), E_INVALIDARG);
    EXPECT_EQ(scenario->InstantiateBehaviorOfOccurrence(Robot(), instance), E_ACCESSDENIED);
    EXPECT_EQ(scenario->FindBehaviorInstanceOfOccurrence(Robot(), instance), S_FALSE);
    // Called for its effect: from here on the robot has a behaviour. That alone makes no instance
    // in the scenario, as the next lookup shows.
    Behavior();
    EXPECT_EQ(scenario->FindBehaviorInstanceOfOccurrence(Robot(), instance), S_FALSE);
    Objects instances{Robot()};
    EXPECT_OK(scenario->ListBehaviorInstances(instances));
    EXPECT_EQ(instances, Objects{Robot()});
    // An occurrence isn't a behaviour instance, so it is refused with a soft assertion.
    EXPECT_EQ(scenario->RemoveBehaviorInstance(Robot()), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    QORIBmeCoreInstantiator_var instantiator;
    // With creation switched off, S_FALSE shows that the refused attempts left no instantiator
    // behind. The data set is checked in the same way.
    EXPECT_EQ(QORIBmeCoreScenario_var(CoreOf(scenario))->GetInstantiator(instantiator, /*create=*/false), S_FALSE);
    EXPECT_FALSE(instantiator);
    QORIBmeCoreDataSet_var dataSet;
    EXPECT_EQ(core->GetDataSet(dataSet, false), S_FALSE);
    EXPECT_EQ(Dump(scenario), before);

    // The first successful instantiation also brings the data set, which the same lookup didn't
    // find a moment ago.
    ASSERT_OK(scenario->InstantiateBehaviorOfOccurrence(Robot(), instance));
    ASSERT_OK(core->GetDataSet(dataSet, false));
    EXPECT_EQ(ZUVISpecObject_var(dataSet)->GetName(), "DataSet");
    instances = {};
    QORIBmBehaviorInstance_var again;
    // Asking again for the same occurrence returns the existing instance, so the listing holds one
    // entry and not two.
    EXPECT_OK(scenario->InstantiateBehaviorOfOccurrence(Robot(), again));
    EXPECT_EQ(again, instance);
    EXPECT_OK(scenario->ListBehaviorInstances(instances));
    EXPECT_EQ(instances, Objects{instance});
    // The product has the behaviour, but only an occurrence has a context to instantiate it in.
    EXPECT_EQ(scenario->InstantiateBehaviorOfOccurrence(Session().FindProduct("Robot"), again), E_UNEXPECTED);
    EXPECT_EQ(scenario->FindBehaviorInstanceOfOccurrence(Session().FindProduct("Robot"), again), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 2);
    // It held the instance before these two calls, so a refusal clears the answer.
    EXPECT_FALSE(again);
    EXPECT_OK(scenario->RemoveBehaviorInstance(instance));
    EXPECT_EQ(scenario->FindBehaviorInstanceOfOccurrence(Robot(), again), S_FALSE);
}

TEST_F(Simulation, AScenarioCallsTheServiceOfARobotAlsoAfterALoad) {
    QORIBmService_var weld;
    // The service is made on the robot's own procedure. The scenario can't use it directly, but
    // goes through its instance of the robot, which answers with a service instance for it.
    ASSERT_OK(
        QORIBmMainProcedure_var(AddProcedure("Weld"))->CreateServiceWithProcedureName(QORBmServiceType::Type0, weld));
    QORIBmScenario_var scenario = AddScenario("Day");
    QORIBmBehaviorInstance_var robot;
    ASSERT_OK(scenario->InstantiateBehaviorOfOccurrence(Robot(), robot));
    QORIBmService_var offered;
    ASSERT_OK(robot->GetServiceInstance(weld, offered));
    QORIBmServiceCall_var call;
    ASSERT_OK(BodyOf(scenario)->CreateServiceCall(offered, call));

    SaveAndReopen();
    scenario = Scenarios()[1];
    // The call is the first instruction in the body. It is read back from there because the handle
    // from before the reload is no longer used.
    call = InstructionsOf(BodyOf(scenario))[1];
    // A lookup and not a new instantiation, so it succeeds only if the instance was saved with the
    // scenario.
    ASSERT_OK(scenario->FindBehaviorInstanceOfOccurrence(Robot(), robot));
    Objects services;
    EXPECT_OK(robot->ListServices(services));
    EXPECT_OK(call->GetServiceReference(offered));
    // The call has to refer to the very service that the reloaded instance lists, not to a copy of
    // it or to the robot's original.
    EXPECT_EQ(services, Objects{offered});
    EXPECT_EQ(ProblemOf(scenario), "");
}

TEST_F(Simulation, ARemovedScenarioTakesTheSimulationsAlongAndWorksAfterUndo) {
    // Makes the robot's behaviour, without which the instantiation below would be denied.
    Behavior();
    const QORIBmScenario_var day = AddScenario("Day");
    const QORIBmScenario_var night = AddScenario("Night");
    const ZUVISimScenario_var driven = DrivenBy(day);
    QORIBmBehaviorInstance_var robot, found;
    ASSERT_OK(day->InstantiateBehaviorOfOccurrence(Robot(), robot));

    // The removal runs in one transaction, so that a single Undo brings back all that went with
    // it.
    Session().Transact([&] { Remove(day); });
    EXPECT_EQ(Scenarios(), Objects{night});
    // Both the driven scenario and the behaviour instance go with Day, and the pair that belongs
    // to Night stays.
    EXPECT_TRUE(driven->IsNull() && robot->IsNull());
    EXPECT_FALSE(DrivenBy(night)->IsNull());

    ASSERT_OK(Session().Undo());
    EXPECT_EQ(Scenarios(), (Objects{day, night}));
    // Undo revives the same objects: the handles taken before the removal are valid again and
    // equal to what the lookups return.
    EXPECT_EQ(DrivenBy(day), driven);
    EXPECT_OK(day->FindBehaviorInstanceOfOccurrence(Robot(), found));
    EXPECT_EQ(found, robot);
    // Adding an instruction shows that the restored scenario can be edited again and isn't merely
    // listed.
    EXPECT_EQ(ProblemOf(AddWait("true", BodyOf(day))), "");
}

TEST_F(Simulation, ADataSetThatCannotBeStoredIsNotLeftBehind) {
    const QORIBmScenario_var scenario = AddScenario("Day");
    const QORIBmeCoreScenario_var core = CoreOf(scenario);
    // Inside the transaction the removed scenario can still be reached through its handles but
    // can't store anything new, which makes the creation of the data set fail at a known point.
    Session().Transact([&] {
        Remove(scenario);
        // Taken after the removal, so that a difference can come only from the failed creation.
        const std::string before = Dump(scenario);
        QORIBmeCoreDataSet_var dataSet;
        EXPECT_EQ(core->GetDataSet(dataSet, true), E_ACCESSDENIED);
        EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
        EXPECT_FALSE(dataSet);
        EXPECT_EQ(Dump(scenario), before);
    });
    ASSERT_OK(Session().Undo());
    QORIBmeCoreDataSet_var dataSet;
    // The undo restores the scenario as it was before, and no data set from the failed attempt
    // comes back with it.
    EXPECT_EQ(core->GetDataSet(dataSet, false), S_FALSE);
}

TEST_F(Simulation, TheSessionListsEachWorkspaceOnceWithItsRepresentation) {
    using Filter = QORBmSessionServices::WorkspaceFilter;
    QORIBmWorkspace_var ofSimulation, ofRobot;
    // The simulation's workspace is made before the robot's, and the ordered comparison of
    // identifiers at the end depends on this.
    ASSERT_OK(QORIBmEntity_var(AddScenario("Day"))->GetOwningWorkspace(ofSimulation));
    ASSERT_OK(Behavior()->GetEntityWorkspace(ofRobot));

    // Both workspaces belong to the engine, so the filter for the older model finds none. The raw
    // value 7 is answered like All.
    for (const auto& [filter, count] :
         {std::pair{Filter::OlderModel, 0}, {Filter::Engine, 2}, {Filter::All, 2}, {Filter{7}, 2}}) {
        ZUVOmxOrderedOSet<ZUVBaseUnknown_var> workspaces;
        EXPECT_OK(QORBmSessionServices::FindLoadedWorkspaces(workspaces, filter));
        EXPECT_EQ(workspaces.Size(), count);
        // The two truth values add up to 2 when both workspaces are in the set and to 0 when
        // neither is, which matches the expected size.
        EXPECT_EQ(workspaces.Contains(ofSimulation) + workspaces.Contains(ofRobot), count);
    }

    ZUVPLMID simulationId, robotId;
    ASSERT_OK(ofSimulation->GetPLMID(simulationId));
    ASSERT_OK(ofRobot->GetPLMID(robotId));
    ZUVOmxOrderedOSet<ZUVPLMID> identifiers;
    EXPECT_OK(QORBmSessionServices::FindLoadedRepresentationsWithWorkspace(identifiers, Filter::All));
    EXPECT_THAT(identifiers, testing::ElementsAre(simulationId, robotId));
}

}  // namespace
