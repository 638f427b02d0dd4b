// The rules that every kind follows alike: positions, out arguments, lists and answers without a core object.

#include <functional>
#include <ranges>

#include "core/behavior/QORIBmeExternalIOMappingAccess.h"
#include "core/entity/QORIBmeCoreErrors.h"
#include "core/entity/QORIBmeCoreScoping.h"
#include "core/instruction/QORIBmeCoreInstruction.h"
#include "entity/QORExtIBmEntity.h"
#include "host/feature/link/ZUVILinkableObject.h"
#include "host/feature/model/LifeCycleObject.h"
#include "host/feature/model/ZUVIAlias.h"
#include "host/view/ZUVModelEvents.h"
#include "interfaces/data/QORIBmDataEntityFilter.h"
#include "interfaces/data/QORIBmExternalBlockIO.h"
#include "interfaces/entity/QORIBmModelPathDisplayedItem.h"
#include "interfaces/entity/QORIBmProxy.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

namespace {

using Conventions = ModelFixture;

TEST_F(Conventions, EveryFactoryRefusesAPositionOutsideTheSequenceAndAppendsAtTheCount) {
    // With one instruction in the body the valid positions are 0, 1 and the -1 that appends. The
    // positions 2 and -2 tried below are therefore the nearest ones outside.
    AddWait("a");
    const std::string before = Dump();
    const QORIBmSequence_var body = Body();
    // Each row wraps one factory in the same signature, a position in and a generic handle out, so
    // that the loops below treat all kinds alike. A new factory is covered by adding a row.
    const std::vector<std::pair<const char*, std::function<HRESULT(int, ZUVBaseUnknown_var&)>>> factories = {
        {"ActivityRun",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmActivityRun_var made;
             const HRESULT result = body->CreateActivityRunDefault(made, at);
             // The handle is passed on whatever the result is, so a factory that fails but still
             // fills its out argument is caught by the loop.
             out = made;
             return result;
         }},
        {"LocalActivityRun",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmLocalActivityRun_var made;
             const HRESULT result = body->CreateLocalActivityRunOfType(made, at);
             out = made;
             return result;
         }},
        {"ServiceCall",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmServiceCall_var made;
             const HRESULT result = body->CreateServiceCallDefault(made, at);
             out = made;
             return result;
         }},
        {"WaitDefault",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmWait_var made;
             const HRESULT result = body->CreateWaitDefault(made, at);
             out = made;
             return result;
         }},
        {"WaitWithExpression",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmWait_var made;
             // The texts here and in the rows below, such as "b", "x" or "here", name nothing in
             // the model. Creation must still succeed at a valid position, since unknown names are
             // left to the check of the entity.
             const HRESULT result = body->CreateWaitWithExpression("b", nullptr, made, at);
             out = made;
             return result;
         }},
        {"Custom",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmCustom_var made;
             const HRESULT result = body->CreateCustom(made, at);
             out = made;
             return result;
         }},
        {"Sequence",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmSequence_var made;
             const HRESULT result = body->CreateSequence(made, at);
             out = made;
             return result;
         }},
        {"Parallelism",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmParallelism_var made;
             const HRESULT result = body->CreateParallelism(made, at);
             out = made;
             return result;
         }},
        {"Condition",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmCondition_var made;
             const HRESULT result = body->CreateCondition("b", made, at);
             out = made;
             return result;
         }},
        {"ConditionDefault",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmCondition_var made;
             const HRESULT result = body->CreateConditionDefault(made, at);
             out = made;
             return result;
         }},
        {"Test",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmTest_var made;
             const HRESULT result = body->CreateTest("b", made, at);
             out = made;
             return result;
         }},
        {"TestDefault",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmTest_var made;
             const HRESULT result = body->CreateTestDefault(made, at);
             out = made;
             return result;
         }},
        {"Loop",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmLoop_var made;
             // QORBmLoopType{} is the code zero. It has to be a valid code, because the same row
             // must succeed in the appending loop.
             const HRESULT result = body->CreateLoop("b", QORBmLoopType{}, made, at);
             out = made;
             return result;
         }},
        {"LoopDefault",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmLoop_var made;
             const HRESULT result = body->CreateLoopDefault(made, at);
             out = made;
             return result;
         }},
        {"For",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmFor_var made;
             const HRESULT result = body->CreateFor(QORBmForType{}, "i", "1", "2", made, at);
             out = made;
             return result;
         }},
        {"ForDefault",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmFor_var made;
             const HRESULT result = body->CreateForDefault(made, at);
             out = made;
             return result;
         }},
        {"Goto",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmGoto_var made;
             const HRESULT result = body->CreateGoto(made, at);
             out = made;
             return result;
         }},
        {"GotoToLabel",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmGoto_var made;
             const HRESULT result = body->CreateGotoToLabel("here", made, at);
             out = made;
             return result;
         }},
        {"AssignementDefault",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmAssignement_var made;
             const HRESULT result = body->CreateAssignementDefault(made, at);
             out = made;
             return result;
         }},
        {"AssignementFromText",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmAssignement_var made;
             const HRESULT result = body->CreateAssignementFromText("x", "1", made, at);
             out = made;
             return result;
         }},
        {"Pulse",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmPulse_var made;
             const HRESULT result = body->CreatePulse(made, at);
             out = made;
             return result;
         }},
        {"PulseWithValues",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmPulse_var made;
             const HRESULT result = body->CreatePulseWithValues("x", "true", made, at);
             out = made;
             return result;
         }},
        {"ControlTimer",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmControlTimer_var made;
             const HRESULT result = body->CreateControlTimer(made, at);
             out = made;
             return result;
         }},
        {"Break",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmBreak_var made;
             const HRESULT result = body->CreateBreak(made, at);
             out = made;
             return result;
         }},
        {"Return",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmReturn_var made;
             const HRESULT result = body->CreateReturn(made, at);
             out = made;
             return result;
         }},
        {"Synchro",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmSynchro_var made;
             const HRESULT result = body->CreateSynchro(made, at);
             out = made;
             return result;
         }},
        {"ParallelRun",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmParallelRun_var made;
             const HRESULT result = body->CreateParallelRun(made, at);
             out = made;
             return result;
         }},
        {"ParallelWait",
         [&](int at, ZUVBaseUnknown_var& out) {
             QORIBmParallelWait_var made;
             const HRESULT result = body->CreateParallelWait(made, at);
             out = made;
             return result;
         }},
    };
    for (const auto& [kind, create] : factories) {
        for (const int position : {2, -2}) {
            ZUVBaseUnknown_var made;
            EXPECT_EQ(create(position, made), E_FAIL) << kind << " at " << position;
            EXPECT_FALSE(made) << kind;
            // The refusal must be explained by a banner that names the range, but it is a mistake
            // of the caller and so raises no soft assertion.
            EXPECT_TRUE(TookBanner("Out of range")) << kind << " at " << position;
            EXPECT_EQ(TakeSoftAssertions(), 0) << kind;
        }
    }
    // One comparison after all the refusals is enough: a trace left by one of them would still be
    // in the dump.
    EXPECT_EQ(Dump(), before);

    // The count itself appends, as -1 does.
    for (const auto& [kind, create] : factories) {
        // The count is read again for each row, because each success adds an instruction. Passing
        // it as the position means "behind the last one".
        const int count = InstructionsOf(body).Size();
        ZUVBaseUnknown_var made;
        EXPECT_OK(create(count, made)) << kind;
        // Positions count from 0 but lists from 1. With one instruction the new one is created at
        // position 1 and found at list index 2.
        EXPECT_EQ(InstructionsOf(body)[count + 1], made) << kind;
    }

    // A branch goes at a position among the branches, as an instruction does among its siblings.
    QORIBmParallelism_var parallelism;
    // A new parallelism may already have branches, so the limits are taken from its own list and
    // not from a fixed number.
    ASSERT_OK(body->CreateParallelism(parallelism));
    ZUVListValZUVBaseUnknown_var branches;
    ASSERT_OK(parallelism->ListBranches(branches));
    const std::string withParallelism = Dump();
    // With n branches, n appends and n + 1 is refused. If there are two, for example, 2 is the
    // last valid position and 3 fails.
    for (const int position : {branches.Size() + 1, -2}) {
        QORIBmSequence_var branch;
        EXPECT_EQ(parallelism->AddBranch(branch, position), E_FAIL) << position;
        EXPECT_TRUE(TookBanner("Out of range")) << position;
        EXPECT_FALSE(branch);
    }
    EXPECT_EQ(Dump(), withParallelism);
    QORIBmSequence_var last;
    ASSERT_OK(parallelism->AddBranch(last, branches.Size()));
    // The list is read again because its earlier content does not include the appended branch,
    // which must now be the last element.
    ASSERT_OK(parallelism->ListBranches(branches));
    EXPECT_EQ(branches[branches.Size()], ZUVBaseUnknown_var(last));
}

TEST_F(Conventions, TextGettersAnswerFalseOnAnEmptyText) {
    const QORIBmSequence_var body = Body();
    QORIBmWait_var wait;
    QORIBmCondition_var condition;
    QORIBmLoop_var loop;
    QORIBmFor_var forLoop;
    QORIBmGoto_var jump;
    QORIBmAssignement_var assignment;
    ASSERT_OK(body->CreateWaitDefault(wait));
    ASSERT_OK(body->CreateConditionDefault(condition));
    ASSERT_OK(body->CreateLoopDefault(loop));
    ASSERT_OK(body->CreateForDefault(forLoop));
    ASSERT_OK(body->CreateGoto(jump));
    ASSERT_OK(body->CreateAssignementDefault(assignment));
    // The wait, the loop and both bounds of the for are emptied explicitly. The other texts are
    // read as the default creation left them.
    ASSERT_OK(wait->SetCondition(""));
    ASSERT_OK(loop->SetCondition(""));
    ASSERT_OK(forLoop->SetFrom(""));
    ASSERT_OK(forLoop->SetTo(""));
    const std::vector<std::pair<const char*, std::function<HRESULT(ZUVUnicodeString&)>>> getters = {
        {"Wait condition", [&](auto& text) { return wait->GetCondition(text); }},
        {"Wait time-out", [&](auto& text) { return wait->GetTimeOutText(text); }},
        {"Condition", [&](auto& text) { return condition->GetCondition(text); }},
        {"Loop", [&](auto& text) { return loop->GetCondition(text); }},
        {"For from", [&](auto& text) { return forLoop->GetFrom(text); }},
        {"For to", [&](auto& text) { return forLoop->GetTo(text); }},
        {"Goto", [&](auto& text) { return jump->GetTargetLabel(text); }},
        {"Assignement value", [&](auto& text) { return assignment->GetValue(text); }},
        {"Label", [&](auto& text) { return QORIBmInstruction_var(wait)->GetLabel(text); }},
    };
    for (const auto& [what, get] : getters) {
        ZUVUnicodeString text;
        // S_FALSE counts as success in a plain test for failure, so a caller that must tell an
        // empty text from a written one has to compare the code. The default value of an IO
        // follows another rule: there an empty text counts as a value.
        EXPECT_EQ(get(text), S_FALSE) << what;
        EXPECT_EQ(text, "") << what;
    }
}

TEST_F(Conventions, EntityGettersRefuseAHandleThatIsNotEmpty) {
    const QORIBmLocalVar_var x = AddVariable("x", DataType::Boolean);
    QORIBmAssignement_var assignment;
    QORIBmPulse_var pulse;
    QORIBmControlTimer_var control;
    ASSERT_OK(Body()->CreateAssignement(x, "true", assignment));
    ASSERT_OK(Body()->CreatePulseWithValue(x, "true", pulse));
    ASSERT_OK(Body()->CreateControlTimer(control));
    // Both instructions already refer to x, so the handle would look the same if it were filled
    // again. The error code is what proves the refusal.
    QORIBmDataEntity_var held = x;
    EXPECT_EQ(assignment->GetVariableEntity(held), E_INVALIDARG);
    EXPECT_EQ(pulse->GetVariableEntity(held), E_INVALIDARG);
    EXPECT_EQ(held, x);
    QORIBmTimer_var heldTimer;
    ASSERT_OK(Behavior()->CreateTimer("t", heldTimer));
    QORIBmTimer_var timer = heldTimer;
    // No timer has been set on this instruction, yet the answer is the refusal of the argument. A
    // handle in use is thus rejected whether or not there is something to return.
    EXPECT_EQ(control->GetTimerEntity(timer), E_INVALIDARG);
    EXPECT_EQ(timer, heldTimer);
}

TEST_F(Conventions, ListsAreEmptiedBeforeTheyAreFilledButWalksAppend) {
    const QORIBmProcedure_var main = AddProcedure("Main");
    // The entities below give most of the lists something to find: a wait, a variable in Main, a
    // case, a parallelism and a goto to the label "here". Some lists, such as the sub-procedures
    // of Main, stay without a result, which must not change how the old content is treated.
    const QORIBmWait_var wait = AddWait("a");
    AddVariable("x", DataType::Boolean, main);
    QORIBmTest_var test;
    ASSERT_OK(Body()->CreateTest("1", test));
    QORIBmCase_var oneCase;
    ASSERT_OK(test->InsertCase(oneCase, "1"));
    QORIBmParallelism_var parallelism;
    ASSERT_OK(Body()->CreateParallelism(parallelism));
    QORIBmGoto_var jump;
    ASSERT_OK(Body()->CreateGoto(jump));
    ASSERT_OK(QORIBmInstruction_var(wait)->RenameLabel("here", false));
    ASSERT_OK(jump->SetTargetLabel("here"));
    // The behaviour is a result of none of these lists, so finding it afterwards means that it was
    // left over from before the call.
    const ZUVBaseUnknown_var stale = Behavior();
    // The walks of a body append, so that a caller can gather several walks in one list.
    const struct {
        // A caller of a list marked as appending has to pass an empty list if it wants only new
        // results. For the others the earlier content is lost.
        const char* what;
        std::function<HRESULT(ZUVListValZUVBaseUnknown_var&)> list;
        bool appends;
    } lists[] = {
        {"instructions", [&](auto& list) { return Body()->ListInstructions(list, IID_QORIBmWait, true); }, true},
        {"gotos", [&](auto& list) { return QORIBmInstruction_var(wait)->ListGotosTo(list); }, true},
        {"visible targets", [&](auto& list) { return jump->ListVisibleTargets(list); }, true},
        {"procedure variables", [&](auto& list) { return main->ListVars(list); }, false},
        {"sub-procedures", [&](auto& list) { return main->ListSubProcedures(list); }, false},
        {"cases", [&](auto& list) { return test->ListCases(list); }, false},
        {"branches", [&](auto& list) { return parallelism->ListBranches(list); }, false},
        {"main procedures", [&](auto& list) { return Behavior()->ListMainProcedures(list); }, false},
        {"behaviour variables", [&](auto& list) { return Behavior()->ListVars(list); }, false},
    };
    for (const auto& [what, list, appends] : lists) {
        ZUVListValZUVBaseUnknown_var listed{stale};
        // The comparison accepts S_FALSE as well as S_OK, since some lists may find nothing.
        // Failure codes are negative and would not pass.
        EXPECT_GE(list(listed), S_OK) << what;
        // Locate counts from 1 and gives 0 for an absent element. A walk that appends must
        // therefore leave the old entry at 1, in front of its own results.
        EXPECT_EQ(listed.Locate(stale), appends ? 1 : 0) << what;
    }
}

}  // namespace

namespace {

TEST_F(Conventions, WithoutCoreAFlagIsFalseACountZeroAndATextEmptyWithoutBanner) {
    const QORIBmProcedure_var main = AddProcedure("Main");
    const QORIBmLocalVar_var variable = AddVariable("x", DataType::Integer);
    const QORIBmExternalIO_var io = AddIO("door", DataType::Boolean, QORBmIODirection::In);
    QORIBmConst_var constant;
    ASSERT_OK(Behavior()->CreateConst("c", DataType::Integer, "1", constant));
    QORIBmParallelRun_var run;
    QORIBmParallelWait_var join;
    ASSERT_OK(Body()->CreateParallelRun(run));
    ASSERT_OK(Body()->CreateParallelWait(join));
    // The job names and the spawnable flag are set before the removal, so the empty and false
    // answers below cannot be values that were stored.
    ASSERT_OK(run->SetJobID("job"));
    ASSERT_OK(join->SetJobID("job"));
    const QORIBmProcedure_var spawned = AddProcedure("Spawned");
    ASSERT_OK(spawned->SetSpawnable(true));
    // The handles outlive the removal. What they hold is a front object whose core is gone, and
    // that is the state this test asks about.
    for (const ZUVBaseUnknown_var& entity :
         {ZUVBaseUnknown_var(variable), ZUVBaseUnknown_var(io), ZUVBaseUnknown_var(constant), ZUVBaseUnknown_var(run),
          ZUVBaseUnknown_var(join), ZUVBaseUnknown_var(spawned)}) {
        Remove(entity);
    }
    // The variable and the constant were created as Integer and would normally accept that type.
    // Without a core the answers have to be the neutral ones, and the calls must neither fail nor
    // complain.
    for (const QORIBmDataEntity_var& entity : {QORIBmDataEntity_var(variable), QORIBmDataEntity_var(constant)}) {
        EXPECT_FALSE(entity->IsDataTypeAllowed(DataType::Integer));
        EXPECT_FALSE(entity->IsTypeUnresolved(nullptr, false));
        EXPECT_FALSE(entity->IsArray());
        EXPECT_FALSE(entity->IsConformantArray());
        EXPECT_FALSE(entity->IsDataTypeDelegated());
        EXPECT_EQ(entity->GetInitDataTypeDelegationCount(), 0);
        EXPECT_FALSE(entity->HasInitDataTypeDelegation(DataType::Integer));
    }
    EXPECT_EQ(run->GetJobID(), "");
    EXPECT_FALSE(run->GetSustain());
    EXPECT_EQ(join->GetJobID(), "");
    EXPECT_FALSE(spawned->IsSpawnable());
    EXPECT_FALSE(spawned->CanBeSpawnable());
    // The banners are read once after all the silent queries. This has to come before the IO is
    // asked, because its two queries do write banners.
    EXPECT_EQ(TakeBanners(), "");

    // The two queries of an external IO say why they answer false.
    EXPECT_FALSE(io->IsDefinitionSide());
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));
    EXPECT_FALSE(io->IsArrayItem());
    // The banner is looked for after each call, so one query cannot pass on the strength of the
    // other's message.
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));
}

}  // namespace

namespace {

TEST_F(Conventions, ContainersAreSearchedForChildrenAndCrossDocumentKindsCacheOnTheModuleCounter) {
    const QORIBmProcedure_var main = AddProcedure("Main");
    QORIBmParallelism_var parallelism;
    QORIBmServiceCall_var call;
    QORIBmConst_var constant;
    QORIBmTimer_var timer;
    ASSERT_OK(Body()->CreateParallelism(parallelism));
    ASSERT_OK(Body()->CreateServiceCallDefault(call));
    ASSERT_OK(Behavior()->CreateConst("c", DataType::Integer, "1", constant));
    ASSERT_OK(Behavior()->CreateTimer("t", timer));
    // Each row states on which counter a kind caches its error and whether the search for faulty
    // children stops at it. The behaviour and the service call are the two rows with the global
    // scope. A kind given too narrow a scope could go on showing an error after its cause has
    // changed elsewhere.
    const struct {
        const char* kind;
        ZUVBaseUnknown_var entity;
        ErrorCacheScope scope;
        bool leaf;
    } kinds[] = {
        {"behaviour", Behavior(), ErrorCacheScope::Global, false},
        {"procedure", main, ErrorCacheScope::Workspace, false},
        {"sequence", AddSequence(), ErrorCacheScope::Workspace, false},
        {"parallelism", parallelism, ErrorCacheScope::Workspace, false},
        {"service call", call, ErrorCacheScope::Global, true},
        {"variable", AddVariable("x", DataType::Integer), ErrorCacheScope::Workspace, true},
        {"constant", constant, ErrorCacheScope::Workspace, true},
        {"timer", timer, ErrorCacheScope::Workspace, true},
        {"IO", AddIO("door", DataType::Boolean, QORBmIODirection::In), ErrorCacheScope::Workspace, true},
    };
    for (const auto& [kind, entity, scope, leaf] : kinds) {
        const QORIBmeCoreErrors_var errors = CoreOf(entity);
        // The handle is asserted before it is used: a core object without the error interface must
        // end the test with the name of its kind instead of a crash.
        ASSERT_TRUE(errors) << kind;
        EXPECT_EQ(errors->GetErrorCacheScope(), scope) << kind;
        // A container marked as a leaf would hide the problems of its children from everything
        // above it, while a leaf not marked would only be searched in vain.
        EXPECT_EQ(errors->IsChildCheckSkipped(), leaf) << kind;
    }
}

}  // namespace

namespace {

TEST_F(Conventions, ReadsMoveNoCounterWhileEachChangeAndItsUndoAndRedoMoveBoth) {
    // The model is built so that reading takes some work: u has no declared type and is used both
    // in a condition and as the target of "c + 1", so asking for its type means inferring it.
    const QORIBmLocalVar_var untyped = AddVariable("u", DataType::Unknown);
    const QORIBmExternalIO_var io = AddIO("door", DataType::Boolean, QORBmIODirection::In);
    const QORIBmWait_var wait = AddWait("door and u");
    QORIBmConst_var constant;
    ASSERT_OK(Behavior()->CreateConst("c", DataType::Integer, "1", constant));
    QORIBmAssignement_var assignment;
    ASSERT_OK(Body()->CreateAssignementFromText("u", "c + 1", assignment));
    QORIBmProcedure_var main;
    ASSERT_OK(QORIBmInstruction_var(wait)->GetProcedure(main));
    const QORIBmeCoreEntity_var core = CoreOf(wait);
    // The two counters are read as a pair, the workspace one first. Cached answers depend on them,
    // so a read that moved one would make other caches outdated for no reason.
    const auto stamps = [&] { return std::pair(core->GetWorkspaceCounterVersion(), core->GetGlobalCounterVersion()); };
    // The first full check happens before the reference values are taken. What follows is thus
    // compared with a model that has been asked once already.
    ProblemOf(Behavior());
    const std::string before = Dump();
    const auto unchanged = stamps();

    const std::vector<std::pair<const char*, std::function<void()>>> reads = {
        {"error state", [&] { ProblemOf(Behavior()); }},
        {"inferred type",
         [&] {
             DataType type;
             untyped->GetResolvedDataType(type);
         }},
        {"unresolved type", [&] { untyped->IsTypeUnresolved(nullptr, false); }},
        {"applicative value",
         [&] {
             ZUVUnicodeString value;
             // Nothing was stored under "k", so this also covers the read of an absent key. It
             // must not create a place for the value on the way.
             QORIBmEntity_var(wait)->GetApplicativeValue("k", value);
         }},
        {"applicative keys",
         [&] {
             ZUVListValZUVUnicodeString keys;
             QORIBmEntity_var(io)->ListOfApplicativeData(keys);
         }},
        {"description",
         [&] {
             DescriptionOf(wait);
             DescriptionOf(assignment);
         }},
        {"display path",
         [&] {
             ZUVUnicodeString path;
             QORIBmEntity_var(io)->GetModelDisplayPath(path, true);
         }},
        {"alias", [&] { ZUVIAlias_var(constant)->GetAlias(); }},
        {"referencing entities",
         [&] {
             ZUVListValZUVBaseUnknown_var found;
             untyped->ListReferencingEntities(found);
         }},
        {"visible entities",
         [&] {
             ZUVListValZUVBaseUnknown_var found;
             main->ListVisibleDataEntities(found, IID_QORIBmDataEntity);
         }},
        {"icon",
         [&] {
             ZUVUnicodeString icon;
             io->GetCustomizedIconName(0, icon);
         }},
        {"label",
         [&] {
             ZUVUnicodeString label;
             QORIBmInstruction_var(wait)->GetLabel(label);
         }},
    };
    for (const auto& [what, read] : reads) {
        read();
        // The comparison follows each read, so that the message names the one that moved a
        // counter.
        EXPECT_EQ(stamps(), unchanged) << what;
    }
    // The dump covers what the counters cannot show: a read that wrote to the model without moving
    // them.
    EXPECT_EQ(Dump(), before);

    // The rows build on each other, because each change ends redone. The constant, for instance,
    // gets its new value before the last row removes it, so the removal has to stay behind the
    // rows that still use it.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"condition", [&] { EXPECT_OK(wait->SetCondition("door")); }},
        {"direction", [&] { EXPECT_OK(io->SetDirection(QORBmIODirection::Out)); }},
        {"constant value", [&] { EXPECT_OK(constant->SetValue("2")); }},
        {"name", [&] { EXPECT_OK(untyped->SetName("v")); }},
        {"data type", [&] { EXPECT_OK(untyped->SetDataType(DataType::Integer)); }},
        {"comment", [&] { EXPECT_OK(QORIBmInstruction_var(assignment)->SetCommentStatus(true)); }},
        {"label", [&] { EXPECT_OK(QORIBmInstruction_var(wait)->RenameLabel("here", false)); }},
        {"display name", [&] { EXPECT_OK(QORIBmInstruction_var(wait)->SetDisplayName("Door")); }},
        {"creation", [&] { AddWait("true"); }},
        {"removal", [&] { Remove(constant); }},
    };
    for (const auto& [what, change] : changes) {
        // The reference moves along with each step: undo is compared with the state after the
        // change, and redo with the state after the undo. Comparing all three with the start would
        // not show a step that left the counters where they were.
        auto last = stamps();
        const auto moved = [&] {
            const auto now = stamps();
            // Both counters have to move, since some kinds cache on the workspace counter and
            // others on the global one. One that stood still would leave outdated answers in half
            // of them.
            const bool both = now.first != last.first && now.second != last.second;
            last = now;
            return both;
        };
        Session().Transact(change);
        EXPECT_TRUE(moved()) << what;
        ASSERT_OK(Session().Undo());
        EXPECT_TRUE(moved()) << what << " undone";
        ASSERT_OK(Session().Redo());
        EXPECT_TRUE(moved()) << what << " redone";
    }
}

}  // namespace

namespace {

TEST_F(Conventions, EachKindIsRemovedUndoneAndRedoneAsOneAndComesBackTheSame) {
    const QORIBmProcedure_var main = AddProcedure("Main");
    const QORIBmLocalVar_var flag = AddVariable("flag", DataType::Boolean);
    const QORIBmWait_var wait = AddWait("flag");
    QORIBmConst_var constant;
    QORIBmTimer_var timer;
    QORIBmGroupIO_var group;
    QORIBmActivity_var activity;
    QORIBmExternalBlock_var block;
    QORIBmProcedure_var sub;
    QORIBmCondition_var condition;
    QORIBmLoop_var loop;
    QORIBmTest_var test;
    QORIBmCase_var oneCase;
    QORIBmParallelism_var parallelism;
    QORIBmFor_var forLoop;
    ASSERT_OK(Behavior()->CreateConst("c", DataType::Integer, "1", constant));
    ASSERT_OK(Behavior()->CreateTimer("t", timer));
    ASSERT_OK(Behavior()->CreateGroupIO("g", QORBmGroupIODirection::In, group));
    ASSERT_OK(Behavior()->CreateLocalActivity("Pick", activity));
    ASSERT_OK(Behavior()->CreateExternalBlock(nullptr, block));
    ASSERT_OK(main->CreateSubProcedure("Step", sub));
    ASSERT_OK(Body()->CreateCondition("flag", condition));
    // The condition gets a wait of its own, so that removing and restoring it has to carry a child
    // along.
    AddWait("true", QORIBmSequence_var(condition));
    ASSERT_OK(Body()->CreateLoop("flag", QORBmLoopType{}, loop));
    ASSERT_OK(Body()->CreateTest("c", test));
    ASSERT_OK(test->InsertCase(oneCase, "1"));
    ASSERT_OK(Body()->CreateParallelism(parallelism));
    ASSERT_OK(Body()->CreateFor(QORBmForType{}, "i", "1", "c", forLoop));
    // The model need not be without problems. The text is only kept so that the state after each
    // undo can be compared with it.
    const std::string problem = ProblemOf(Behavior());

    const struct {
        const char* kind;
        ZUVBaseUnknown_var entity;
    } kinds[] = {
        {"variable", flag},
        {"IO", AddIO("door", DataType::Boolean, QORBmIODirection::In)},
        {"constant", constant},
        {"timer", timer},
        {"group IO", group},
        {"local activity", activity},
        {"external block", block},
        {"procedure", main},
        {"sub-procedure", sub},
        {"wait", wait},
        {"condition", condition},
        {"loop", loop},
        {"test", test},
        {"case", oneCase},
        {"parallelism", parallelism},
        {"for", forLoop},
    };
    // The dump must be taken after the table, because building the table is what adds the IO
    // "door".
    const std::string withIO = Dump();
    // Each round ends with an undo, so the next one starts from the full model. The sub-procedure
    // and the case can therefore be tested even though their containers are removed in rounds of
    // their own.
    for (const auto& [kind, entity] : kinds) {
        Session().Transact([&] { Remove(entity); });
        const std::string removed = Dump();
        // This guards the comparisons that follow: if the removal changed nothing, undo and redo
        // would agree with the dumps without doing anything.
        EXPECT_NE(removed, withIO) << kind;
        EXPECT_FALSE(QORIBmCommon_var(entity)->IsAlive()) << kind;
        ASSERT_OK(Session().Undo()) << kind;
        // A single undo has to restore the entity with everything that went with it, such as the
        // cases of a test or the content of a procedure. A removal split into several steps would
        // fail here.
        EXPECT_EQ(Dump(), withIO) << kind;
        EXPECT_TRUE(QORIBmCommon_var(entity)->IsAlive()) << kind;
        ASSERT_OK(Session().Redo()) << kind;
        EXPECT_EQ(Dump(), removed) << kind;
        ASSERT_OK(Session().Undo()) << kind;
        // Removing the variable "flag", for example, affects the wait, the condition and the loop
        // that name it. Once it is back, no answer from the time without it may remain.
        EXPECT_EQ(ProblemOf(Behavior()), problem) << kind;
    }
    EXPECT_EQ(TakeSoftAssertions(), 0);
}

}  // namespace

namespace {

TEST_F(Conventions, EveryFactoryRefusesALateTypeThatIsNoKindOfItsOwn) {
    const QORIBmProcedure_var main = AddProcedure("Main");
    const QORIBmSequence_var body = Body();
    const QORIBmBehavior_var behavior = Behavior();
    const std::string before = Dump();
    using Factory = std::function<bool(const ZUVString*)>;
    // Each row answers true only if the creation failed with E_FAIL and also left its handle
    // empty. The type is passed by pointer, as the factories take it.
    const std::vector<std::pair<const char*, Factory>> factories = {
        {"activity run",
         [&](auto type) {
             QORIBmActivityRun_var made;
             // Appending is a valid position in any sequence, so here and in the rows below the
             // proposed type is the only ground for a refusal.
             return body->CreateActivityRunDefault(made, kAppend, type) == E_FAIL && !made;
         }},
        {"local activity run",
         [&](auto type) {
             QORIBmLocalActivityRun_var made;
             return body->CreateLocalActivityRunOfType(made, kAppend, type) == E_FAIL && !made;
         }},
        {"custom",
         [&](auto type) {
             QORIBmCustom_var made;
             return body->CreateCustom(made, kAppend, type) == E_FAIL && !made;
         }},
        {"sequence",
         [&](auto type) {
             QORIBmSequence_var made;
             return body->CreateSequence(made, kAppend, type) == E_FAIL && !made;
         }},
        {"condition",
         [&](auto type) {
             QORIBmCondition_var made;
             return body->CreateCondition("true", made, kAppend, type) == E_FAIL && !made;
         }},
        {"break",
         [&](auto type) {
             QORIBmBreak_var made;
             return body->CreateBreak(made, kAppend, type) == E_FAIL && !made;
         }},
        {"synchro",
         [&](auto type) {
             QORIBmSynchro_var made;
             return body->CreateSynchro(made, kAppend, type) == E_FAIL && !made;
         }},
        {"parallel run",
         [&](auto type) {
             QORIBmParallelRun_var made;
             return body->CreateParallelRun(made, kAppend, type) == E_FAIL && !made;
         }},
        {"parallel wait",
         [&](auto type) {
             QORIBmParallelWait_var made;
             return body->CreateParallelWait(made, kAppend, type) == E_FAIL && !made;
         }},
        {"behaviour main procedure",
         [&](auto type) {
             QORIBmMainProcedure_var made;
             return behavior->CreateMainProcedure("P", made, type) == E_FAIL && !made;
         }},
        {"behaviour IO",
         [&](auto type) {
             QORIBmExternalIO_var made;
             return behavior->CreateIO("i", DataType::Boolean, QORBmIODirection::In, made, type) == E_FAIL && !made;
         }},
        {"behaviour group IO",
         [&](auto type) {
             QORIBmGroupIO_var made;
             return behavior->CreateGroupIO("g", QORBmGroupIODirection::In, made, type) == E_FAIL && !made;
         }},
        {"behaviour local activity",
         [&](auto type) {
             QORIBmActivity_var made;
             return behavior->CreateLocalActivity("a", made, type) == E_FAIL && !made;
         }},
        {"behaviour variable",
         [&](auto type) {
             QORIBmLocalVar_var made;
             return behavior->CreateVar("v", DataType::Boolean, made, type) == E_FAIL && !made;
         }},
        {"behaviour constant",
         [&](auto type) {
             QORIBmConst_var made;
             return behavior->CreateConst("c", DataType::Integer, "1", made, type) == E_FAIL && !made;
         }},
        {"behaviour timer",
         [&](auto type) {
             QORIBmTimer_var made;
             return behavior->CreateTimer("t", made, type) == E_FAIL && !made;
         }},
        {"behaviour external block",
         [&](auto type) {
             QORIBmExternalBlock_var made;
             // Unlike the other factories, this one takes the type as its first argument.
             return behavior->CreateExternalBlock(type, made) == E_FAIL && !made;
         }},
        {"sub-procedure",
         [&](auto type) {
             QORIBmProcedure_var made;
             return main->CreateSubProcedure("S", made, type) == E_FAIL && !made;
         }},
        {"procedure activity",
         [&](auto type) {
             QORIBmActivity_var made;
             return main->CreateLocalActivity("a", made, type) == E_FAIL && !made;
         }},
        {"procedure variable",
         [&](auto type) {
             QORIBmLocalVar_var made;
             return main->CreateVar("v", DataType::Boolean, made, type) == E_FAIL && !made;
         }},
        {"procedure constant",
         [&](auto type) {
             QORIBmConst_var made;
             return main->CreateConst("c", DataType::Integer, "1", made, type) == E_FAIL && !made;
         }},
    };
    // The two names stand for two different faults. QORBmeReturn is a real type, but no listed
    // factory makes a return; the other name is not known at all.
    const ZUVString unrelated = "QORBmeReturn", unknown = "NoSuchLateType";
    // The rows make two failing calls each. For those whose name begins with "behaviour" that
    // means two soft assertions, and none for the rest, so the name of a new row decides what is
    // expected of it.
    for (const auto& [kind, create] : factories) {
        EXPECT_TRUE(create(&unrelated)) << kind;
        EXPECT_TRUE(TookBanner("The proposed type QORBmeReturn is not a kind of")) << kind;
        EXPECT_TRUE(create(&unknown)) << kind;
        // An unknown type is reported in other words than an unrelated one, and the banner must
        // repeat the name so that the caller can find the mistake.
        const std::string banner = TakeBanners();
        EXPECT_THAT(banner, testing::HasSubstr("Invalid Usage")) << kind;
        EXPECT_THAT(banner, testing::HasSubstr("NoSuchLateType")) << kind;
        // The behaviour's own factories also raise the soft assertion when the creation fails.
        EXPECT_EQ(TakeSoftAssertions(), std::string_view(kind).starts_with("behaviour") ? 2 : 0) << kind;
    }
    // No refused creation may leave a half-made entity, so the model must be the same after all
    // the rows.
    EXPECT_EQ(Dump(), before);
}

}  // namespace

namespace {

TEST_F(Conventions, AnOutHandleIsEmptiedWhenNothingIsFound) {
    const QORIBmWait_var wait = AddWait("true"), other = AddWait("false");
    const QORIBmeCoreEntity_var core = CoreOf(wait);

    // The pointer starts with a real address, so a null afterwards can only have been written by
    // the call. A caller that tests just the pointer then does not use an old value by mistake.
    void* answer = core.Get();
    EXPECT_EQ(core->QueryInterfaceOnParents(IID_QORIBmScenario, &answer), S_FALSE);
    EXPECT_EQ(answer, nullptr);
    // A null out pointer is refused as an argument, which sets it apart from the S_FALSE of a
    // search that finds nothing.
    EXPECT_EQ(core->QueryInterfaceOnParents(IID_QORIBmScenario, nullptr), E_INVALIDARG);

    QORIBmeCoreValueSet_var valueSet;
    // With true the value set is created on the other wait, which gives a filled handle to start
    // from. The next call passes false and must neither create one nor leave the old handle in
    // place.
    ASSERT_OK(QORIBmeCoreEntity_var(CoreOf(other))->GetValueSet(ValueSetKind::Applicative, true, valueSet));
    ASSERT_TRUE(valueSet);
    EXPECT_EQ(core->GetValueSet(ValueSetKind::Applicative, false, valueSet), S_FALSE);
    EXPECT_FALSE(valueSet);

    const QORIBmLocalVar_var somebody = AddVariable("somebody", DataType::Integer);
    // The core of the behaviour offers the scoping interface, but that of the wait is asked
    // through the instruction interface. The conditional takes whichever exists, so that both ways
    // of searching for a name are covered.
    for (const ZUVBaseUnknown_var& scope : {ZUVBaseUnknown_var(CoreOf(Behavior())), ZUVBaseUnknown_var(core)}) {
        // The handle starts with an entity that really exists. If the search left it there, the
        // caller would take "somebody" for "nobody".
        QORIBmDataEntity_var found = somebody;
        const HRESULT result = QORIBmeCoreScoping_var(scope)
                                   ? QORIBmeCoreScoping_var(scope)->FindDataEntity("nobody", found)
                                   : QORIBmeCoreInstruction_var(scope)->FindDataEntity("nobody", found);
        EXPECT_EQ(result, S_FALSE);
        EXPECT_FALSE(found);
    }

    QORIBmProxy_var proxy;
    ASSERT_OK(QORIBmEntity_var(other)->FindOrAttachProxy("QORLcmProxy", "", "QORLcmPLM.feat", proxy));
    // The proxy of the other wait is still in the handle and has to be cleared. These lookups
    // empty a filled handle, whereas the getters of an instruction's variable or timer refuse one.
    EXPECT_EQ(QORIBmEntity_var(wait)->GetAttachedProxy(proxy), S_FALSE);
    EXPECT_FALSE(proxy);
}

}  // namespace

namespace {

TEST_F(Conventions, ANameThatIsNoPlainIdentifierIsWrittenQuotedWhereverAnEntityIsGiven) {
    // There are three cases: a name with a space, a name that is a word of the language, and a
    // plain one. The first two could not be read back from an expression if they stood there bare.
    const QORIBmLocalVar_var spaced = AddVariable("a b", DataType::Boolean);
    const QORIBmLocalVar_var keyword = AddVariable("if", DataType::Boolean);
    const QORIBmLocalVar_var plain = AddVariable("x", DataType::Boolean);
    QORIBmTimer_var timer;
    ASSERT_OK(Behavior()->CreateTimer("cycle time", timer));
    const auto expressionName = [](const QORIBmDataEntity_var& entity) {
        ZUVUnicodeString name;
        EXPECT_OK(entity->GetExpressionName(name));
        return name.Bytes();
    };
    // In the raw string the outer R"( and )" are not part of the text, so the expected name is $"a
    // b" with its quotes.
    EXPECT_EQ(expressionName(spaced), R"($"a b")");
    EXPECT_EQ(expressionName(keyword), R"($"if")");
    EXPECT_EQ(expressionName(plain), "x");
    EXPECT_EQ(expressionName(timer), R"($"cycle time")");

    QORIBmAssignement_var assignment, assigned;
    QORIBmPulse_var pulse, pulsed;
    QORIBmControlTimer_var control;
    // An entity can reach an instruction in two ways, as an argument of the creation or through a
    // setter on a default one. Both are covered, because each has to write the quoted form.
    ASSERT_OK(Body()->CreateAssignement(spaced, "true", assignment));
    ASSERT_OK(Body()->CreateAssignementDefault(assigned));
    ASSERT_OK(assigned->SetVariableEntity(keyword));
    ASSERT_OK(Body()->CreatePulseWithValue(spaced, "true", pulse));
    ASSERT_OK(Body()->CreatePulse(pulsed));
    ASSERT_OK(pulsed->SetVariableEntity(keyword));
    ASSERT_OK(Body()->CreateControlTimer(control));
    ASSERT_OK(control->SetTimerEntity(timer));
    const struct {
        const char* writer;
        std::function<HRESULT(ZUVUnicodeString&)> read;
        const char* text;
    } written[] = {
        {"assignment made", [&](auto& text) { return assignment->GetVariableText(text); }, R"($"a b")"},
        {"assignment set", [&](auto& text) { return assigned->GetVariableText(text); }, R"($"if")"},
        {"pulse made", [&](auto& text) { return pulse->GetVariableText(text); }, R"($"a b")"},
        {"pulse set", [&](auto& text) { return pulsed->GetVariableText(text); }, R"($"if")"},
        {"control timer", [&](auto& text) { return control->GetTimer(text); }, R"($"cycle time")"},
    };
    for (const auto& [writer, read, text] : written) {
        ZUVUnicodeString found;
        EXPECT_OK(read(found)) << writer;
        EXPECT_EQ(found, text) << writer;
    }
    // Each finds its entity again through the quoted form.
    QORIBmDataEntity_var entity;
    // The stored text has to lead back to the entity. For "if" this shows that the quotes are
    // taken off again and the word is not read as part of the language.
    ASSERT_OK(assigned->GetVariableEntity(entity));
    EXPECT_EQ(entity, QORIBmDataEntity_var(keyword));
    QORIBmTimer_var found;
    ASSERT_OK(control->GetTimerEntity(found));
    EXPECT_EQ(found, timer);
    // The handle has to be emptied before it is used again, since the getter answers E_INVALIDARG
    // to one that still holds an entity.
    entity = nullptr;
    ASSERT_OK(pulse->GetVariableEntity(entity));
    EXPECT_EQ(entity, QORIBmDataEntity_var(spaced));
}

}  // namespace

namespace {

/// A late type that a client's catalog derives from the external IO, which no extension names.
class ClientLateType : public ModelFixture {};

TEST_F(ClientLateType, InheritsEveryInterfaceOfItsBaseAndKeepsItsNameThroughALoad) {
    const QORIBmExternalIO_var io = AddClientIO("door", "GripIO");
    ASSERT_TRUE(io);
    // Each conversion yields an empty handle if the object does not offer the interface, so the
    // chain is true only when all of them are answered. An interface added to the external IO
    // belongs in this chain too.
    const auto answersAll = [](const ZUVBaseUnknown_var& object) {
        return QORIBmExternalIO_var(object) && QORIBmIO_var(object) && QORIBmDataEntity_var(object) &&
               QORIBmDataEntityFilter_var(object) && QORIBmeExternalIOMappingAccess_var(object) &&
               QORIBmExternalBlockIO_var(object) && QORIBmModelPathDisplayedItem_var(object) &&
               QORIBmEntity_var(object) && ZUVILinkableObject_var(object) && LifeCycleObject_var(object) &&
               QORExtIBmEntityDelegate_var(object) && ZUVIModelEvents_var(object);
    };
    EXPECT_TRUE(answersAll(io));
    // The object must go by its own name and still count as a kind of its bases. Code that
    // compares the exact name would not recognise it as an external IO, so kinds have to be tested
    // with IsAKindOf.
    EXPECT_EQ(io->IsA(), "GripIO");
    EXPECT_TRUE(io->IsAKindOf("QORBmeExternalIO"));
    EXPECT_TRUE(io->IsAKindOf("QORBmeEntity"));

    SaveAndReopen();
    ZUVListValZUVBaseUnknown_var ios;
    // The IO is listed anew after the load, and its handle from before is not used again.
    ASSERT_OK(Behavior()->ListIOs(ios, false));
    ASSERT_EQ(ios.size(), 1u);
    EXPECT_EQ(ios[1]->IsA(), "GripIO");
    // Asking once more after the load matters because the object is now built from the stored name
    // of its type and not by the factory.
    EXPECT_TRUE(answersAll(ios[1]));
}

}  // namespace

namespace {

TEST_F(Conventions, ACreationRefusedForItsArgumentsOrItsSetupLeavesNothingBehind) {
    const QORIBmSequence_var body = Body();
    const QORIBmBehavior_var behavior = Behavior();
    // 9 is no code of the four enumerations it is cast to, and each of the factories below has to
    // refuse it.
    constexpr int kNoCode = 9;
    const struct {
        const char* kind;
        std::function<HRESULT(ZUVBaseUnknown_var&)> create;
        // The loop and the for reject the code as an argument, with E_INVALIDARG and no assertion.
        // The IO and the group IO fail later, in their setup, which gives E_FAIL and one soft
        // assertion.
        HRESULT answer;
        int softAssertions;
    } factories[] = {
        {"loop",
         [&](auto& out) {
             QORIBmLoop_var made;
             const HRESULT result = body->CreateLoop("true", static_cast<QORBmLoopType>(kNoCode), made);
             out = made;
             return result;
         },
         E_INVALIDARG, 0},
        {"for",
         [&](auto& out) {
             QORIBmFor_var made;
             const HRESULT result = body->CreateFor(static_cast<QORBmForType>(kNoCode), "i", "1", "2", made);
             out = made;
             return result;
         },
         E_INVALIDARG, 0},
        // The behaviour creates these first and is refused the direction after.
        {"IO",
         [&](auto& out) {
             QORIBmExternalIO_var made;
             const HRESULT result =
                 behavior->CreateIO("i", DataType::Boolean, static_cast<QORBmIODirection>(kNoCode), made);
             out = made;
             return result;
         },
         E_FAIL, 1},
        {"group IO",
         [&](auto& out) {
             QORIBmGroupIO_var made;
             const HRESULT result = behavior->CreateGroupIO("g", static_cast<QORBmGroupIODirection>(kNoCode), made);
             out = made;
             return result;
         },
         E_FAIL, 1},
    };
    const std::string before = Dump();
    for (const auto& [kind, create, answer, softAssertions] : factories) {
        ZUVBaseUnknown_var made;
        EXPECT_EQ(create(made), answer) << kind;
        EXPECT_FALSE(made) << kind;
        EXPECT_EQ(TakeSoftAssertions(), softAssertions) << kind;
        // For the IO and the group IO this proves that the entity already made was taken out
        // again. The comparison is made for each row, so a remnant is blamed on the right factory.
        EXPECT_EQ(Dump(), before) << kind;
    }
}

}  // namespace

namespace {

TEST_F(Conventions, AnEntityGoneForGoodHasNoProblemAndIsRemovedAgainHarmlessly) {
    // Several of these entities are made with a fault, such as a constant, a test, a case and a
    // wait with an empty text. An empty problem after the removal is then no leftover of a sound
    // state.
    const QORIBmProcedure_var main = AddProcedure("Main");
    QORIBmConst_var constant;
    QORIBmTimer_var timer;
    QORIBmGroupIO_var group;
    QORIBmActivity_var activity;
    QORIBmExternalBlock_var block;
    QORIBmProcedure_var sub;
    QORIBmTest_var test;
    QORIBmCase_var oneCase;
    ASSERT_OK(Behavior()->CreateConst("c", DataType::Integer, "", constant));
    ASSERT_OK(Behavior()->CreateTimer("t", timer));
    ASSERT_OK(Behavior()->CreateGroupIO("g", QORBmGroupIODirection::In, group));
    ASSERT_OK(Behavior()->CreateLocalActivity("Pick", activity));
    ASSERT_OK(Behavior()->CreateExternalBlock(nullptr, block));
    ASSERT_OK(main->CreateSubProcedure("Step", sub));
    ASSERT_OK(Body()->CreateTest("", test));
    ASSERT_OK(test->InsertCase(oneCase, ""));
    const struct {
        const char* kind;
        ZUVBaseUnknown_var entity;
    } kinds[] = {
        {"variable", AddVariable("v", DataType::Unknown)},
        {"IO", AddIO("door", DataType::Boolean, QORBmIODirection::In)},
        {"constant", constant},
        {"timer", timer},
        {"group IO", group},
        {"local activity", activity},
        {"external block", block},
        {"sub-procedure", sub},
        {"case", oneCase},
        {"test", test},
        {"wait", AddWait("")},
        {"sequence", AddSequence()},
        {"procedure", main},
    };
    for (const auto& [kind, entity] : kinds) {
        // The removal runs outside a transaction of its own, unlike in the test of removals that
        // are undone, where an entity keeps its problem.
        Remove(entity);
        EXPECT_FALSE(QORIBmCommon_var(entity)->IsAlive()) << kind;
        // Never asked while it lived, it looks for its providers without a core at each request.
        for (int request = 1; request <= 2; ++request) {
            // Asking a removed entity for its problem must still work, with an empty answer, and
            // asking twice must not change that.
            EXPECT_EQ(ProblemOf(entity), "") << kind;
            EXPECT_EQ(TakeSoftAssertions(), 1) << kind << " request " << request;
        }
        EXPECT_EQ(ZUVIAlias_var(entity)->GetAlias(), "Dead") << kind;
        // The life cycle of an external IO is offered only while it can be removed.
        if (const LifeCycleObject_var lifeCycle = entity) lifeCycle->remove();
        // The second removal has to pass without an assertion or a banner, since callers may hold
        // a handle to something that went with its container.
        EXPECT_EQ(TakeSoftAssertions(), 0) << kind;
        EXPECT_EQ(TakeBanners(), "") << kind;
    }
    // With its faulty content gone, the behaviour must not go on reporting a child in error.
    EXPECT_EQ(ProblemOf(Behavior()), "");
}

}  // namespace

namespace {

TEST_F(Conventions, ADataEntityReportsItsProblemAsAnErrorOnly) {
    const QORIBmLocalVar_var variable = AddVariable("v", DataType::Integer);
    // "nobody" is declared nowhere, so the default value cannot be resolved. Each kind gets a
    // fault that its own check finds: an unknown name, an empty value, or a size that is not
    // closed.
    ASSERT_OK(variable->SetDefaultValue("nobody"));
    const QORIBmExternalIO_var io = AddIO("door", DataType::Boolean, QORBmIODirection::In);
    ASSERT_OK(io->SetDefaultValue("nobody"));
    QORIBmConst_var constant;
    ASSERT_OK(Behavior()->CreateConst("c", DataType::Integer, "", constant));
    QORIBmGroupIO_var group;
    ASSERT_OK(Behavior()->CreateGroupIO("g", QORBmGroupIODirection::In, group));
    ASSERT_OK(group->SetGroupDefinition("(nobody)"));
    QORIBmTimer_var timer;
    ASSERT_OK(Behavior()->CreateTimer("t", timer));
    ASSERT_OK(timer->SetDataDefinition("[2,"));
    const struct {
        const char* kind;
        ZUVBaseUnknown_var entity;
    } kinds[] = {{"variable", variable}, {"IO", io}, {"constant", constant}, {"group IO", group}, {"timer", timer}};
    for (const auto& [kind, entity] : kinds) {
        const QORIBmeCoreErrors_var errors = CoreOf(entity);
        auto level = Severity::None;
        // The entity has an error, but only warnings are asked for, so nothing is found and the
        // level stays None.
        EXPECT_EQ(errors->CheckErrors(Severity::Warning, &level, nullptr), S_FALSE) << kind;
        EXPECT_EQ(level, Severity::None) << kind;
        ZUVUnicodeString message;
        // OK means here that a problem was found, and S_FALSE that there was none. A caller must
        // not read the code as a verdict that the entity is in order.
        EXPECT_OK(errors->CheckErrors(Severity::ErrorOrWarning, &level, &message)) << kind;
        EXPECT_EQ(level, Severity::Error) << kind;
        EXPECT_EQ(message, ProblemOf(entity)) << kind;
        // A caller that only wants to know whether there is an error may pass null for both the
        // level and the message.
        EXPECT_OK(errors->CheckErrors(Severity::Error, nullptr, nullptr)) << kind;
    }
}

}  // namespace

namespace {

TEST_F(Conventions, AnEntityRemovedInATransactionKeepsItsProblemUntilUndone) {
    QORIBmConst_var constant;
    QORIBmGroupIO_var group;
    QORIBmTest_var test;
    QORIBmCase_var oneCase;
    QORIBmGoto_var jump;
    QORIBmAssignement_var assignment;
    // Every entity in this test is faulty from the start, for example through an empty value, an
    // unknown member or a goto without a target.
    ASSERT_OK(Behavior()->CreateConst("c", DataType::Integer, "", constant));
    ASSERT_OK(Behavior()->CreateGroupIO("g", QORBmGroupIODirection::In, group));
    ASSERT_OK(group->SetGroupDefinition("(nobody)"));
    ASSERT_OK(Body()->CreateTest("", test));
    ASSERT_OK(test->InsertCase(oneCase, ""));
    ASSERT_OK(Body()->CreateGoto(jump));
    ASSERT_OK(Body()->CreateAssignementDefault(assignment));
    const QORIBmInstruction_var labelled = AddWait("true");
    // The label is in error because a second instruction bears the same name. Its problem
    // therefore depends on another entity and not on its own content alone.
    ASSERT_OK(labelled->RenameLabel("twice", false));
    ASSERT_OK(QORIBmInstruction_var(AddWait("true"))->RenameLabel("twice", false));
    // None of them is asked before it is removed.
    const struct {
        const char* kind;
        ZUVBaseUnknown_var entity;
    } kinds[] = {
        {"constant", constant}, {"group IO", group},        {"case", oneCase},   {"test", test},
        {"goto", jump},         {"assignment", assignment}, {"label", labelled}, {"wait", AddWait("")},
    };
    for (const auto& [kind, entity] : kinds) {
        std::string removed;
        // The problem is asked inside the transaction and after the removal, so the answer is
        // worked out for an entity that is already removed and cannot come from an earlier check.
        Session().Transact([&] {
            Remove(entity);
            removed = ProblemOf(entity);
        });
        EXPECT_NE(removed, "") << kind;
        // The end of the transaction must not change the answer: the removal can still be undone,
        // so the entity keeps its problem.
        EXPECT_EQ(ProblemOf(entity), removed) << kind;
        ASSERT_OK(Session().Undo());
        // Alive again, the entity must give the same text as while it was removed. The undo also
        // leaves the full model to the next row, so the test is still there after the round of its
        // case.
        EXPECT_EQ(ProblemOf(entity), removed) << kind;
    }
}

}  // namespace
