#include "ProcedureFixture.h"
#include "core/procedure/QORIBmeCoreScenario.h"
#include "core/procedure/QORIBmeCoreScenarioProcedure.h"
#include "host/simulation/ZUVSimulation.h"
#include "interfaces/procedure/QORIBmScenarioProcedure.h"
#include "service/QORBmScenarioServices.h"
#include "shared/QORBmeFrontAndCore.h"

namespace {

/// A scenario, which clients edit as if it were its main procedure.
class ScenarioProcedure : public ProcedureFixture {
protected:
    ScenarioProcedure() {
        EXPECT_OK(QORBmScenarioServices::CreateScenario(Session().CreateSimulation("Line"), "Shift", _scenario));
        EXPECT_OK(_scenario->GetMainProcedure(_main));
    }

    QORIBmProcedure_var AsProcedure() const { return _scenario; }

    QORIBmScenario_var _scenario;
    QORIBmScenarioProcedure_var _main;
};

TEST_F(ScenarioProcedure, TheScenarioShowsItsContentButIsNoActivity) {
    AddVariable("count", DataType::Integer, _scenario);
    EXPECT_EQ(Listed(_main, &QORIBmProcedure::ListVars), "count");
    EXPECT_EQ(BodyOf(_scenario), BodyOf(_main));
    QORIBmScenario_var owner;
    EXPECT_OK(_main->GetScenario(owner));
    EXPECT_EQ(owner, _scenario);
    ZUVUnicodeString alias;
    EXPECT_EQ(_main->GetScenarioSimulationAlias(alias, false), S_FALSE);
    EXPECT_OK(_main->GetScenarioSimulationAlias(alias, true));
    EXPECT_EQ(alias, ZUVIAlias_var(_scenario)->GetAlias());

    // An instruction of its body belongs to the scenario; one of a sub-procedure to that procedure.
    const QORIBmProcedure_var load = AddSub(_scenario, "Load");
    for (const QORIBmProcedure_var& expected : {AsProcedure(), load}) {
        QORIBmWait_var wait;
        ASSERT_OK(BodyOf(expected)->CreateWaitDefault(wait));
        QORIBmProcedure_var found;
        EXPECT_OK(QORIBmInstruction_var(wait)->GetProcedure(found));
        EXPECT_EQ(found, expected);
    }

    ZUVUnicodeString name;
    QORIBmProcedure_var parent;
    EXPECT_EQ(AsProcedure()->GetName(name), E_UNEXPECTED);
    EXPECT_EQ(AsProcedure()->MoveInOwningList(QORBmFirst), E_UNEXPECTED);
    EXPECT_EQ(AsProcedure()->GetParentProcedure(parent), S_FALSE);
    // The scenario answers as a procedure, so it is the parent of its main procedure.
    EXPECT_OK(QORIBmProcedure_var(_main)->GetParentProcedure(parent));
    EXPECT_EQ(parent, AsProcedure());
}

TEST_F(ScenarioProcedure, ItsDirectSubProceduresAreTheTopLevel) {
    const QORIBmProcedure_var load = AddSub(_scenario, "Load");
    const QORIBmProcedure_var feed = AddSub(_scenario, "Feed");
    const QORIBmProcedure_var inner = AddSub(load, "Inner");
    EXPECT_FALSE(AsProcedure()->CanBeSpawnable());
    EXPECT_FALSE(inner->CanBeSpawnable());
    EXPECT_OK(load->SetSpawnable(true));
    EXPECT_OK(feed->SetSpawnable(true));

    EXPECT_EQ(Listed(_scenario, &QORIBmProcedure::ListVisibleProcedures, false), "Load Feed");
    EXPECT_EQ(Listed(inner, &QORIBmProcedure::ListVisibleProcedures, false), "Feed");
    EXPECT_EQ(Listed(_scenario, &QORIBmProcedure::ListSpawnableProcedures, true), "Feed Load");
    EXPECT_EQ(Listed(inner, &QORIBmProcedure::ListSpawnableProcedures, false), "Feed");
}

TEST_F(ScenarioProcedure, WithoutItTheScenarioFailsAsAProcedure) {
    Remove(CoreOf(_main));
    List list;
    QORBmObjectSet set;
    EXPECT_EQ(AsProcedure()->ListVars(list), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 0);

    // What finds or visits has nothing to find, and says so only by the assertion.
    EXPECT_FALSE(AsProcedure()->IsSpawnable());
    EXPECT_FALSE(AsProcedure()->CanBeSpawnable());
    EXPECT_OK(AsProcedure()->ListSpawnableProcedures(list, false));
    EXPECT_OK(AsProcedure()->ListVisibleProcedures(list, false));
    EXPECT_OK(AsProcedure()->VisitEntities(set, false, QORBmCallKinds::ActivityRuns));
    EXPECT_OK(AsProcedure()->VisitInstructions(set, false, QORBmCallKinds::ActivityRuns));
    EXPECT_THAT(list, testing::IsEmpty());
    EXPECT_TRUE(set.empty());
    EXPECT_EQ(TakeSoftAssertions(), 6);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));

    QORIBmScenarioProcedure_var main = _main;
    EXPECT_EQ(_scenario->GetMainProcedure(main), E_FAIL);
    EXPECT_FALSE(main);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    QORIBmeCoreScenarioProcedure_var core;
    EXPECT_EQ(QORIBmeCoreScenario_var(CoreOf(_scenario))->GetCoreMainProcedure(core), E_FAIL);
    EXPECT_FALSE(core);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
}

}  // namespace
