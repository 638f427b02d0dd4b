/*
 * Copies procedures within a behavior, into the behavior of another product and by cutting, and
 * checks that a copy stands on its own. The fixture builds "Pick" with parts of several kinds, and
 * the helpers find its instructions by position, so the order in which the body is filled is part
 * of the contract. They compare what instructions point to with what the procedure owns, collect
 * identifiers to prove that no part is shared, and rename a variable to see whose wait follows.
 * Tests repeat this after undo and redo or after saving and reopening. Links to parts outside the
 * copied procedure survive in the same document and are dropped in another one.
 */
#include <set>

#include "host/feature/catalog/ZUVOsmSUHandler.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVDocument.h"
#include "interfaces/behavior/QORIBmeNewCCP.h"
#include "interfaces/entity/QORIBmActivityProxy.h"
#include "support/ModelFixture.h"

namespace {

using Objects = ZUVListValZUVBaseUnknown_var;

/// The robot's "Pick" has a variable, and runs a sub-procedure of its own, the main procedure "Home" and a grab.
class CopyPaste : public ModelFixture {
protected:
    // The body is filled in the order the helpers count on, from 1: the run of "Approach", the run
    // of "Home", the grab, the wait. Inserting an instruction in between shifts the positions used
    // in RunAt, GrabOf and the checks.
    void SetUp() override {
        _home = AddProcedure("Home");
        _pick = AddProcedure("Pick");
        AddVariable("ready", DataType::Boolean, _pick);
        QORIBmProcedure_var approach;
        ASSERT_OK(_pick->CreateSubProcedure("Approach", approach));
        QORIBmActivityRun_var run;
        ASSERT_OK(BodyOf(_pick)->CreateActivityRun(approach, run));
        ASSERT_OK(BodyOf(_pick)->CreateActivityRun(_home, run));
        // A grab takes three steps: a local activity owned by the procedure, a proxy attached to
        // it, and a run of that proxy in the body.
        QORIBmActivity_var grabbing;
        ASSERT_OK(_pick->CreateLocalActivity("Grab", grabbing));
        QORIBmActivityProxy_var grab;
        ASSERT_OK(grabbing->FindOrAttachProxy("BMGrab", "", "WUNPLMBehavior.feat", grab));
        // ExpectSelfContained reads this value back, from the source as well as from its copies.
        ASSERT_OK(grab->SetSpecifiedDuration(2.5));
        QORIBmLocalActivityRun_var grabRun;
        ASSERT_OK(BodyOf(_pick)->CreateLocalActivityRun(grab, grabRun));
        AddWait("ready", BodyOf(_pick));
    }

    static QORIBmProcedure_var Copy(const QORIBmProcedure_var& source, const QORIBmBehavior_var& target) {
        QORIBmMainProcedure_var copy;
        EXPECT_OK(target->CopyMainProcedure(source, copy));
        return copy;
    }

    // The listing is a pointer to a member function, called on the interface behind the handle.
    // SUCCEEDED also accepts S_FALSE, so that answer does not count as a failure.
    static Objects List(const auto& owner, auto listing) {
        Objects objects;
        EXPECT_TRUE(SUCCEEDED((*owner.*listing)(objects)));
        return objects;
    }
    static Objects ProceduresOf(const QORIBmBehavior_var& behavior) {
        return List(behavior, &QORIBmBehavior::ListMainProcedures);
    }

    // The result of GetActivity is not checked, because a run whose link was dropped is a valid
    // case: the handle then stays empty, and tests look for exactly that.
    static QORIBmActivity_var RunAt(const QORIBmProcedure_var& procedure, int position) {
        QORIBmActivity_var activity;
        QORIBmActivityRun_var(InstructionsOf(BodyOf(procedure))[position])->GetActivity(activity);
        return activity;
    }

    static QORIBmActivityProxy_var GrabOf(const QORIBmProcedure_var& procedure) {
        QORIBmActivityProxy_var proxy;
        EXPECT_OK(QORIBmLocalActivityRun_var(InstructionsOf(BodyOf(procedure))[3])->GetLocalActivity(proxy));
        return proxy;
    }

    /// Checks that a procedure like "Pick" works on its own parts, and notes their identifiers, which must be new.
    void ExpectSelfContained(const QORIBmProcedure_var& procedure) {
        const Objects subProcedures = List(procedure, &QORIBmProcedure::ListSubProcedures);
        const Objects activities = List(procedure, &QORIBmProcedure::ListLocalActivities);
        // The procedure owns one sub-procedure, and its first instruction must run that very one.
        // A copy still running the original's "Approach" would fail here.
        EXPECT_EQ(Objects{RunAt(procedure, 1)}, subProcedures);
        QORIBmActivity_var grabbing;
        EXPECT_OK(GrabOf(procedure)->GetAttachedActivity(grabbing));
        EXPECT_EQ(Objects{grabbing}, activities);
        double duration = 0;
        EXPECT_OK(GrabOf(procedure)->GetSpecifiedDuration(duration));
        EXPECT_EQ(duration, 2.5);
        // The wait names the variable, so an empty problem text shows that the condition still
        // holds good in this procedure.
        EXPECT_EQ(ProblemOf(InstructionsOf(BodyOf(procedure))[4]), "");

        Objects parts{procedure, BodyOf(procedure), subProcedures[1], activities[1],
                      List(procedure, &QORIBmProcedure::ListVars)[1]};
        parts.AppendAll(InstructionsOf(BodyOf(procedure)));
        for (const QORIBmCommon_var part : parts) {
            ZUVString roid;
            EXPECT_OK(part->GetRoidString(roid));
            // The insertion fails for an identifier seen before, in this procedure or in one
            // checked earlier in the same test. Calling this twice on the same unchanged procedure
            // therefore fails.
            EXPECT_TRUE(_identifiers.insert(roid).second) << part->IsA();
        }
    }

    /// Checks that the wait of one procedure like "Pick" names its own variable: renaming that one rewrites the wait,
    /// and the other procedure's wait keeps its text.
    void ExpectOwnVariable(const QORIBmProcedure_var& procedure, const QORIBmProcedure_var& other) {
        const auto condition = [](const QORIBmProcedure_var& owner) {
            ZUVUnicodeString text;
            EXPECT_OK(QORIBmWait_var(InstructionsOf(BodyOf(owner))[4])->GetCondition(text));
            return text;
        };
        // The renaming is one transaction, so the undo below restores the variable and the wait
        // together.
        Session().Transact(
            [&] { EXPECT_OK(QORIBmLocalVar_var(List(procedure, &QORIBmProcedure::ListVars)[1])->SetName("set")); });
        EXPECT_EQ(condition(procedure), "set");
        EXPECT_EQ(condition(other), "ready");
        ASSERT_OK(Session().Undo());
        EXPECT_EQ(condition(procedure), "ready");
    }

    QORIBmProcedure_var _home;
    QORIBmProcedure_var _pick;

private:
    // Lives as long as the fixture object, hence for one test, and keeps its content when the
    // session is reopened.
    std::set<ZUVString> _identifiers;
};

TEST_F(CopyPaste, InsideADocumentTheCopyComesFirstWithANameOfItsOwnAndKeepsOuterLinks) {
    // Makes "Pick" the principal procedure. The last expectation shows that the copy does not take
    // over this role.
    ASSERT_OK(QORIBmMainProcedure_var(_pick)->SetType4());
    QORIBmProcedure_var copy;
    // One transaction for the whole copy: a single undo removes it and a redo brings back the same
    // object, which the handle kept here still equals.
    Session().Transact([&] { copy = Copy(_pick, Behavior()); });
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(ProceduresOf(Behavior()), (Objects{_home, _pick}));
    ASSERT_OK(Session().Redo());
    EXPECT_EQ(ProceduresOf(Behavior()), (Objects{copy, _home, _pick}));

    ExpectSelfContained(_pick);
    ExpectSelfContained(copy);
    EXPECT_EQ(RunAt(copy, 2), _home);
    ExpectOwnVariable(copy, _pick);
    ExpectOwnVariable(_pick, copy);
    ZUVUnicodeString name;
    EXPECT_OK(copy->GetName(name));
    // The copy's name begins with the source's but must differ from it, as both lie in the same
    // behavior.
    EXPECT_THAT(name.Bytes(), testing::AllOf(testing::StartsWith("Pick"), testing::Ne("Pick")));
    QORIBmProcedure_var principal;
    EXPECT_OK(Behavior()->GetMainProcedure(principal));
    EXPECT_EQ(principal, _pick);
}

TEST_F(CopyPaste, InAnotherDocumentNoLinkIsLeftPointingAcross) {
    // Notes the identifiers of the source first, so that those of the reopened copy are compared
    // with them later.
    ExpectSelfContained(_pick);
    // "Home" stays behind in the source's document, so the copied run is left without an activity,
    // while the source keeps its link.
    EXPECT_FALSE(RunAt(Copy(_pick, BehaviorOf(Session().CreateProduct("Twin"))), 2));
    EXPECT_EQ(RunAt(_pick, 2), _home);

    SaveAndReopen(ZUVSession::LoadScope::StructureOnly);
    // Procedures are fetched again after reopening. The twin holds only the copy, at position 1;
    // the robot's behavior lists "Home" before "Pick", which is therefore at 2.
    const QORIBmProcedure_var copy = ProceduresOf(BehaviorOf(Session().FindProduct("Twin")))[1];
    ExpectSelfContained(copy);
    EXPECT_FALSE(RunAt(copy, 2));
    const QORIBmProcedure_var pick = ProceduresOf(Behavior())[2];
    ExpectOwnVariable(copy, pick);
    ExpectOwnVariable(pick, copy);
}

TEST_F(CopyPaste, ACopiedProxyFollowsATrajectoryTableOfItsOwn) {
    ZUVStartup_var startup;
    ASSERT_OK(ZUVOsmSUHandler("BMTrajectoryTable", "", "WUNPLMBehavior.feat").RetrieveSU(startup));
    const auto table = startup->Instantiate("Path", ZUVISpecObject_var(GrabOf(_pick))->GetFeatContainer());
    ASSERT_OK(GrabOf(_pick)->SetTrajectoryTable(table));

    const QORIBmProcedure_var copy = Copy(_pick, BehaviorOf(Session().CreateProduct("Twin")));
    ZUVBaseUnknown_var copiedTable;
    ASSERT_OK(GrabOf(copy)->GetTrajectoryTable(copiedTable));
    // The table was copied along into the twin's document. It also goes when the copy is removed,
    // while the original table stays.
    EXPECT_EQ(ZUVDocument::Of(copiedTable), ZUVDocument::Of(copy));
    Remove(copy);
    EXPECT_TRUE(copiedTable->IsNull());
    EXPECT_FALSE(table->IsNull());
}

TEST_F(CopyPaste, ASubProcedureBecomesAMainProcedure) {
    // Position 1 is the run of "Approach", a sub-procedure. Its copy is a main procedure and, like
    // other copies made this way, comes first in the list.
    const QORIBmProcedure_var copy = Copy(RunAt(_pick, 1), Behavior());
    EXPECT_EQ(copy->IsA(), "QORBmeMainProcedure");
    EXPECT_EQ(ProceduresOf(Behavior()), (Objects{copy, _home, _pick}));
}

TEST_F(CopyPaste, ACopiedServiceReachesTheInstancesOfItsNewBehaviour) {
    QORIBmService_var service;
    ASSERT_OK(QORIBmMainProcedure_var(_home)->CreateServiceWithProcedureName(QORBmServiceType::Type0, service));
    const auto twin = Session().CreateProduct("Twin");
    const auto cell = Session().CreateProduct("Cell", WUNResourceType::Organizational);
    Session().AddInstance(cell, twin, "Twin.1");
    const QORIBmBehavior_var target = BehaviorOf(twin);
    // The cell must have its instance of the twin's behavior before the copy is made. S_FALSE is
    // accepted as well, for the case that there is nothing left to link.
    ASSERT_TRUE(SUCCEEDED(BehaviorOf(cell)->RunLinkageCheck()));
    Objects instances;
    ASSERT_OK(target->ListPointingBehaviorInstances(instances, false));
    const QORIBmBehaviorInterface_var instance = instances[1];
    EXPECT_EQ(List(instance, &QORIBmBehaviorInterface::ListServices).Size(), 0);

    Copy(_home, target);
    // The copied service shows up on the existing instance without another linkage check.
    EXPECT_EQ(List(instance, &QORIBmBehaviorInterface::ListServices).Size(), 1);
}

TEST_F(CopyPaste, ACutRemovesTheSourceAndARefusalChangesNothing) {
    const QORIBmeNewCCP_var service = Behavior();
    const std::string before = Dump();
    ZUVBaseUnknown_var copy;
    // A body is no procedure, so it is refused, and the requested cut must not remove it either;
    // the dump proves both.
    EXPECT_EQ(service->CopyFrom(BodyOf(_pick), copy, PasteMode::Append, /*cut=*/true), E_INVALIDARG);
    EXPECT_EQ(Dump(), before);

    EXPECT_OK(service->CopyFrom(_home, copy, PasteMode::Append, /*cut=*/true));
    // Append places the copy last, whereas CopyMainProcedure puts it first.
    EXPECT_EQ(ProceduresOf(Behavior()), (Objects{_pick, copy}));
    // The cut has removed "Home", so it can no longer serve as a source.
    EXPECT_EQ(service->CopyFrom(_home, copy, PasteMode::Append, /*cut=*/false), E_INVALIDARG);

    QORIBmMainProcedure_var main;
    // A null source is refused with one soft assertion, which is collected here, and the target
    // handle stays empty.
    EXPECT_EQ(Behavior()->CopyMainProcedure(nullptr, main), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_FALSE(main);
}

}  // namespace
