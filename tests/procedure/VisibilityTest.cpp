#include "ProcedureFixture.h"
#include "core/entity/QORIBmeCoreScoping.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "host/feature/catalog/ZUVOsmSUHandler.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/procedure/QORIBmLibraryProcedure.h"
#include "interfaces/workspace/QORIBmLibrary.h"
#include "interfaces/workspace/QORIBmLibraryWorkspace.h"
#include "shared/QORBmeFrontAndCore.h"

namespace {

/// The main procedures C, B and A, in that order; B holds Y and X, and X holds Inner.
class Visibility : public ProcedureFixture {
protected:
    static std::string Visible(const QORIBmProcedure_var& from, bool sort = false) {
        return Listed(from, &QORIBmProcedure::ListVisibleProcedures, sort);
    }
    static std::string Spawnable(const QORIBmProcedure_var& from, bool sort = false) {
        return Listed(from, &QORIBmProcedure::ListSpawnableProcedures, sort);
    }
    static QORIBmDataEntity_var Find(const QORIBmProcedure_var& from, const ZUVUnicodeString& name) {
        QORIBmDataEntity_var entity;
        const HRESULT result = QORIBmInstruction_var(BodyOf(from))->FindDataEntity(name, entity);
        EXPECT_EQ(result, OkIf(entity != nullptr));
        return entity;
    }

    const QORIBmProcedure_var _c = AddProcedure("C");
    const QORIBmProcedure_var _b = AddProcedure("B");
    const QORIBmProcedure_var _a = AddProcedure("A");
    const QORIBmProcedure_var _y = AddSub(_b, "Y");
    const QORIBmProcedure_var _x = AddSub(_b, "X");
    const QORIBmProcedure_var _inner = AddSub(_x, "Inner");
};

TEST_F(Visibility, AProcedureSeesItsChildrenAndTheSiblingsOfItselfAndItsAncestors) {
    EXPECT_EQ(Visible(_b), "Y X C A");
    EXPECT_EQ(Visible(_y), "X C A");
    EXPECT_EQ(Visible(_inner), "Y C A");
    EXPECT_EQ(Visible(_x, /*sort=*/true), "A C Inner Y");
}

TEST_F(Visibility, TheWalkClimbsAndTakesTheOwnSubProceduresOnlyWhenAskedAndAppends) {
    const QORIBmeCoreProcedure_var y = CoreOf(_y);
    AddSub(_y, "Own");
    const auto walked = [&](const IID& iid, bool climb, bool own) {
        List procedures{_inner};
        EXPECT_OK(y->ListVisibleSubProcedures(procedures, iid, climb, own));
        return Names(procedures);
    };
    EXPECT_EQ(walked(IID_QORIBmProcedure, false, false), "Inner X");
    EXPECT_EQ(walked(IID_QORIBmProcedure, false, true), "Inner Own X");
    EXPECT_EQ(walked(IID_QORIBmProcedure, true, false), "Inner X C A");
    EXPECT_EQ(walked(IID_QORIBmMainProcedure, true, true), "Inner C A");
}

TEST_F(Visibility, WithoutFullVisibilityOnlyEarlierSiblingsAreSeen) {
    QORBmSwitches::Set(QORBmSwitch::RunnableFullVisibility, 0);
    EXPECT_EQ(Visible(_c), "");
    EXPECT_EQ(Visible(_y), "C");
    EXPECT_EQ(Visible(_x), "Inner Y C");
}

TEST_F(Visibility, SortingKeepsTheOrderOfEqualAliasesAndLeavesEarlierContentInFront) {
    const QORIBmProcedure_var innerA = AddSub(_c, "A");
    List procedures{_x};
    ASSERT_OK(_c->ListVisibleProcedures(procedures, /*sort=*/true));
    EXPECT_EQ(procedures, (List{_x, innerA, _a, _b}));
}

TEST_F(Visibility, AnInnerNameHidesAnOuterOneUntilItIsUndone) {
    const QORIBmLocalVar_var outer = AddVariable("count", DataType::Integer);
    EXPECT_EQ(Find(_inner, "count"), outer);

    QORIBmLocalVar_var local;
    Session().Transact([&] { local = AddVariable("count", DataType::Integer, _x); });
    EXPECT_EQ(Find(_inner, "count"), local);
    EXPECT_EQ(Find(_y, "count"), outer);
    EXPECT_FALSE(Find(_inner, "missing"));

    ASSERT_OK(Session().Undo());
    EXPECT_EQ(Find(_inner, "count"), outer);
}

TEST_F(Visibility, VisibleEntitiesAreProceduresThenDataEachSorted) {
    AddVariable("m", DataType::Integer);
    AddVariable("z", DataType::Integer, _y);
    AddVariable("hidden", DataType::Integer, _x);
    AddIO("in", DataType::Boolean, QORBmIODirection::In);
    const auto answering = [&](const IID& iid) { return Listed(_y, &QORIBmProcedure::ListVisibleDataEntities, iid); };

    EXPECT_EQ(answering(IID_QORIBmEntity), "A C X in m z");
    EXPECT_EQ(answering(IID_QORIBmProcedure), "A C X");
    EXPECT_EQ(answering(IID_QORIBmMainProcedure), "A C");
    EXPECT_EQ(answering(IID_QORIBmLocalVar), "m z");

    // Each listing appends; a name that is not visible is answered with nothing.
    List entities{_c};
    ASSERT_OK(_y->ListVisibleDataEntities(entities, IID_QORIBmLocalVar));
    EXPECT_EQ(Names(entities), "C m z");
    const QORIBmeCoreScoping_var scope = CoreOf(_y);
    entities = List{_c};
    ASSERT_OK(scope->ListFilteredDataEntities(entities, nullptr));
    EXPECT_EQ(entities.Size(), 4);
    EXPECT_EQ(entities[1], _c);
    QORIBmDataEntity_var entity = entities[2];
    EXPECT_EQ(scope->FindDataEntity("hidden", entity), S_FALSE);
    EXPECT_FALSE(entity);
}

TEST_F(Visibility, OnlyATopLevelProcedureCanBeSpawnable) {
    EXPECT_TRUE(_b->CanBeSpawnable());
    EXPECT_FALSE(_b->IsSpawnable());
    EXPECT_OK(_b->SetSpawnable(true));
    EXPECT_TRUE(_b->IsSpawnable());

    EXPECT_FALSE(_x->CanBeSpawnable());
    EXPECT_EQ(_x->SetSpawnable(true), E_ACCESSDENIED);
    EXPECT_FALSE(_x->IsSpawnable());
    EXPECT_OK(_x->SetSpawnable(false));
}

TEST_F(Visibility, AParallelRunMayStartTheOtherSpawnableMainProcedures) {
    AddProcedure("NotSpawnable");
    for (const QORIBmProcedure_var& procedure : {_a, _b, _c}) ASSERT_OK(procedure->SetSpawnable(true));
    QORBmSwitches::Set(QORBmSwitch::RunnableFullVisibility, 0);
    EXPECT_EQ(Spawnable(_inner), "C A");
    EXPECT_EQ(Spawnable(_inner, /*sort=*/true), "A C");

    // A stored list of main procedures that holds something else is damaged.
    ZUVStartup_var startup;
    ASSERT_OK(ZUVOsmSUHandler("QORBmeCoreValueSet", "", "QORBmeCoreWorkspace.feat").RetrieveSU(startup));
    const ZUVISpecObject_var behavior = CoreOf(Behavior());
    const ZUVISpecAttrKey* const mainProcedures = behavior->GetAttrKey("MainProcedures");
    ASSERT_OK(behavior->SetSpecObject(mainProcedures, startup->Instantiate("Stray", behavior->GetFeatContainer())));
    List listed;
    EXPECT_EQ(_inner->ListSpawnableProcedures(listed, false), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    ASSERT_OK(behavior->RemoveAt(mainProcedures, behavior->GetListSize(mainProcedures)));

    // Now only what a run could call, and always sorted.
    QORBmSwitches::Set(QORBmSwitch::SpawnableFullVisibility, 0);
    EXPECT_EQ(Spawnable(_inner), "C");
    EXPECT_EQ(Spawnable(_a), "B C");
    List procedures{_x};
    ASSERT_OK(_a->ListSpawnableProcedures(procedures, false));
    EXPECT_EQ(procedures, (List{_x, _b, _c}));
}

TEST_F(Visibility, ALibraryProcedureHasNoBehaviourToStartFrom) {
    QORIBmLibraryWorkspace_var library;
    ASSERT_OK(QORIBmLibrary_var(Session().CreateLibrary("Moves"))->GetLibraryWorkspace(library, true));
    QORIBmLibraryProcedure_var procedure;
    ASSERT_OK(library->CreateLibProcedure("Weld", procedure));
    List procedures;
    EXPECT_EQ(QORIBmProcedure_var(procedure)->ListSpawnableProcedures(procedures, false), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);

    // Its siblings are the other procedures of the library, and it may be started as they may.
    QORIBmLibraryProcedure_var glue;
    ASSERT_OK(library->CreateLibProcedure("Glue", glue));
    EXPECT_TRUE(QORIBmProcedure_var(procedure)->CanBeSpawnable());
    EXPECT_OK(QORIBmProcedure_var(procedure)->SetSpawnable(true));
    EXPECT_FALSE(AddSub(glue, "Step")->CanBeSpawnable());
    EXPECT_EQ(Visible(glue), "Step Weld");
}

TEST_F(Visibility, DeepNestingIsListedAndChecked) {
    const QORIBmLocalVar_var ready = AddVariable("ready", DataType::Boolean);
    QORIBmProcedure_var deepest = _a;
    for (int depth = 0; depth < 1000; ++depth) deepest = AddSub(deepest, "Step");
    AddWait("ready", BodyOf(deepest));

    EXPECT_EQ(Visible(deepest), "C B");
    EXPECT_EQ(Find(deepest, "ready"), ready);
    EXPECT_EQ(ProblemOf(_a), "");
}

}  // namespace
