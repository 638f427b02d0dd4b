/*
 * Exercises the body sequence of a model: creating, moving, listing, pasting and commenting
 * instructions. In the layout checks, waits serve as markers, and Order() joins their conditions
 * into one string, so a layout compares as text such as "bac". Several refused operations are
 * proven harmless by comparing Dump() from before and after. An expected banner or soft assertion
 * is consumed with TookBanner() or TakeSoftAssertions() right after the call that raised it. Calls
 * go through the front objects, except that pasting and the identifier checks reach the core
 * objects through CoreOf().
 */
#include "core/instruction/QORIBmeCoreSequence.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/support/QORBmSwitches.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

using testing::ElementsAre;

class Sequence : public ModelFixture {
protected:
    /// The conditions of all waits in the body, in order.
    std::string Order() {
        ZUVListValZUVBaseUnknown_var waits;
        // The recursive search lists a nested sequence's waits at that sequence's own place: b,
        // followed by a sequence holding a and c, reads "bac".
        EXPECT_OK(Body()->ListInstructions(waits, IID_QORIBmWait, /*recursive=*/true));
        std::string order;
        for (const QORIBmWait_var wait : waits) {
            ZUVUnicodeString condition;
            wait->GetCondition(condition);
            order += condition;
        }
        return order;
    }

    static bool IsCommented(const QORIBmInstruction_var& instruction) {
        bool commented = false;
        EXPECT_OK(instruction->GetCommentStatus(commented));
        return commented;
    }
};

TEST_F(Sequence, AFailedCreationLeavesNothingBehind) {
    QORIBmWait_var wait = AddWait("a");
    const std::string before = Dump();

    // With one entry in the body, 0 and 1 are valid places; 2 lies past the end, and -2 is neither
    // a place nor kAppend.
    for (const int position : {2, -2}) {
        EXPECT_EQ(Body()->CreateWait("b", wait, position), E_FAIL);
        EXPECT_TRUE(TookBanner("Out of range"));
    }
    const double negative = -1;
    EXPECT_EQ(Body()->CreateWait("b", wait, 0, &negative), E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    // The handle held the wait "a" before these calls; a failed creation empties it instead of
    // leaving the old instruction in it.
    EXPECT_FALSE(wait);

    QORIBmSequence_var sequence;
    // The optional name picks the type to create, and one that is not a sequence type is refused
    // with a banner naming it.
    const ZUVString noSequence = "QORBmeWait";
    EXPECT_EQ(Body()->CreateSequence(sequence, kAppend, &noSequence), E_FAIL);
    EXPECT_TRUE(TookBanner("QORBmeWait"));

    // A step whose own answer stands, and one that is reported.
    QORIBmPulse_var pulse;
    EXPECT_EQ(Body()->CreatePulseWithValue(nullptr, "true", pulse), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    QORIBmLocalActivityRun_var run;
    EXPECT_EQ(Body()->CreateLocalActivityRun(nullptr, run), E_INVALIDARG);
    QORBmSwitches::Set(QORBmSwitch::ArrayFullScope, false);
    QORIBmAssignement_var assignment;
    EXPECT_EQ(Body()->CreateAssignementFromText("a + b", "1", assignment), E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    EXPECT_FALSE(pulse || run || assignment);
    EXPECT_EQ(Dump(), before);

    // Inserting at 1 pushes back what stood there: the body reads "ac" after the first call and
    // "abc" after the second.
    ASSERT_OK(Body()->CreateWait("c", wait, 1));
    ASSERT_OK(Body()->CreateWait("b", wait, 1));
    EXPECT_EQ(Order(), "abc");
}

TEST_F(Sequence, MovesInstructionsWithinAndBetweenSequences) {
    const QORIBmInstruction_var a = AddWait("a");
    AddWait("b");
    const QORIBmSequence_var inner = AddSequence();
    AddWait("c", inner);

    // Forward means towards the start. As a already stands first, it has nowhere to go, whereas
    // QORBmFirst still succeeds and leaves it there. Backward then puts it behind b.
    EXPECT_EQ(a->MoveInSequence(QORBmForward), E_INVALIDARG);
    EXPECT_OK(a->MoveInSequence(QORBmFirst));
    EXPECT_OK(a->MoveInSequence(QORBmBackward));
    EXPECT_EQ(Order(), "bac");
    // The body now holds b, a and inner. The bound counts a itself, so 3 is accepted, and a ends
    // up behind the other two.
    EXPECT_OK(a->MoveTo(Body(), 3));
    EXPECT_EQ(Order(), "bca");
    // The string is "bac" as before, but a now stands inside inner, ahead of c. The position and
    // father checked below tell the two layouts apart.
    EXPECT_OK(a->MoveTo(inner, 0));
    EXPECT_EQ(Order(), "bac");

    int position = -1;
    QORIBmInstruction_var father;
    EXPECT_OK(a->GetPosition(position));
    EXPECT_OK(a->GetFatherInstruction(father));
    EXPECT_EQ(position, 0);
    EXPECT_EQ(father, inner);
    // A procedure body and a then branch have no position to ask for: the answer is E_ACCESSDENIED
    // and the output becomes -1. It is 0 before each request, which makes that write visible.
    EXPECT_EQ(QORIBmInstruction_var(Body())->GetPosition(position), E_ACCESSDENIED);
    EXPECT_EQ(position, -1);
    QORIBmCondition_var condition;
    ASSERT_OK(inner->CreateConditionDefault(condition));
    QORIBmSequence_var then;
    ASSERT_OK(condition->GetThenSequence(then));
    position = 0;
    EXPECT_EQ(QORIBmInstruction_var(then)->GetPosition(position), E_ACCESSDENIED);
    EXPECT_EQ(position, -1);
    Remove(condition);

    // A position in its own sequence counts the others only.
    EXPECT_OK(a->MoveTo(Body(), 0));
    EXPECT_EQ(Order(), "abc");
    // Without a, the body holds b and inner; place 1 lies between them, hence "bac".
    EXPECT_OK(a->MoveTo(Body(), 1));
    EXPECT_EQ(Order(), "bac");
    EXPECT_OK(a->MoveTo(Body(), kAppend));
    EXPECT_EQ(Order(), "bca");
}

TEST_F(Sequence, ListsItsOwnEntriesOrEveryInstructionBelowEachAfterItsOwner) {
    const QORIBmWait_var first = AddWait("a");
    QORIBmCondition_var condition;
    ASSERT_OK(Body()->CreateCondition("true", condition));
    QORIBmSequence_var then;
    ASSERT_OK(condition->GetThenSequence(then));
    AddWait("b", then);
    AddWait("c", AddSequence());

    // The list starts with an unrelated entry to show that results are appended and the caller's
    // content stays.
    ZUVListValZUVBaseUnknown_var waits{Behavior()};
    EXPECT_OK(Body()->ListInstructions(waits, IID_QORIBmWait, /*recursive=*/false));
    EXPECT_THAT(waits, ElementsAre(Behavior(), first));
    EXPECT_EQ(Order(), "abc");

    // Owners come ahead of what they contain, and the empty else branch is listed too. The body is
    // not part of its own listing.
    ZUVListValZUVBaseUnknown_var all;
    EXPECT_OK(Body()->ListInstructions(all, IID_QORIBmInstruction, /*recursive=*/true));
    std::vector<std::string> descriptions;
    for (const QORIBmInstruction_var instruction : all) descriptions.push_back(DescriptionOf(instruction));
    EXPECT_THAT(descriptions,
                ElementsAre("wait a (inf)", "if( true )", "then", "wait b (inf)", "else", "sequence", "wait c (inf)"));
}

TEST_F(Sequence, ALocalActivityRunIsMadeWithTheProxyAskedForOrNotAtAll) {
    QORIBmLocalActivityRun_var run;
    ASSERT_OK(Body()->CreateLocalActivityRunWithProxy("PhysicalActivity", "", "QORLcmPLM.feat", run));
    QORIBmProxy_var proxy;
    EXPECT_OK(QORIBmEntity_var(run)->GetAttachedProxy("PhysicalActivity", proxy));
    EXPECT_TRUE(proxy);
    // Without a proxy type the other two texts are not looked at.
    ASSERT_OK(Body()->CreateLocalActivityRunWithProxy("", "client", "Nowhere.feat", run));
    EXPECT_EQ(QORIBmEntity_var(run)->GetAttachedProxy(proxy), S_FALSE);

    const std::string before = Dump();
    // run still holds the previous activity run here. The unknown proxy type undoes the whole
    // creation, so the handle comes back empty and no run without its proxy stays in the model.
    EXPECT_EQ(Body()->CreateLocalActivityRunWithProxy("Unknown", "", "Nowhere.feat", run), E_FAIL);
    EXPECT_TRUE(TookBanner("Invalid Usage"));
    EXPECT_FALSE(run);
    EXPECT_EQ(Dump(), before);
}

TEST_F(Sequence, CreatesAtTheGivenPlace) {
    AddWait("a");
    AddWait("b");
    AddWait("c");
    QORIBmWait_var wait;
    ASSERT_OK(Body()->CreateWait("f", wait, 0));
    // Four entries stand in the body by now, so 4 is the place right after the last one.
    ASSERT_OK(Body()->CreateWait("l", wait, 4));
    ASSERT_OK(Body()->CreateWait("m", wait, kAppend));
    EXPECT_EQ(Order(), "fabclm");
}

TEST_F(Sequence, PastesAtThePlaceThatTheModeNamesAndKeepsTheCommentStatus) {
    const QORIBmInstruction_var a = AddWait("a");
    const QORIBmInstruction_var b = AddWait("b");
    const QORIBmSequence_var spare = AddSequence();
    // The source of the copies stays in spare, behind a and b. Order() meets its "p" as well, so
    // the loop adds a "p" to each row's text: the First row expects "pabp".
    const QORIBmInstruction_var pasted = AddWait("p", spare);
    ASSERT_OK(pasted->SetCommentStatus(true));
    const QORIBmeCoreSequence_var body = CoreOf(Body());

    // One paste: its mode, the instruction it refers to and the expected layout without the
    // source's own letter. First works without a reference, and the value 3 gives the same layout
    // as Append.
    struct Row {
        PasteMode mode;
        QORIBmInstruction_var reference;
        const char* order;
    };
    for (const auto& [mode, reference, order] :
         {Row{PasteMode::First, nullptr, "pab"}, Row{PasteMode::After, a, "apb"}, Row{PasteMode::Before, b, "apb"},
          Row{PasteMode::Append, a, "abp"}, Row{static_cast<PasteMode>(3), a, "abp"}}) {
        // Each row pastes a fresh copy and removes it at the end, so the next row starts from the
        // same layout. The copy carries its source's comment status, which pasting must not reset.
        const ZUVISpecObject_var copy =
            ZUVSpecObjServices::DeepCopy(CoreOf(pasted), ZUVISpecObject_var(CoreOf(spare))->GetFeatContainer());
        EXPECT_OK(body->PasteInstruction(copy, mode, reference));
        EXPECT_EQ(Order(), std::string(order) + "p") << static_cast<unsigned>(mode);
        EXPECT_TRUE(IsCommented(FrontOf(copy)));
        Remove(FrontOf(copy));
    }
    const ZUVISpecObject_var copy =
        ZUVSpecObjServices::DeepCopy(CoreOf(pasted), ZUVISpecObject_var(CoreOf(spare))->GetFeatContainer());
    // After needs an instruction to refer to. Without one the copy does not enter the body: "abp"
    // is a, b and the source in spare.
    EXPECT_EQ(body->PasteInstruction(copy, PasteMode::After, nullptr), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 2);
    EXPECT_EQ(Order(), "abp");
}

TEST_F(Sequence, ARefusedMoveChangesNothing) {
    const QORIBmWait_var wait = AddWait("a");
    const QORIBmSequence_var outer = AddSequence();
    const QORIBmSequence_var inner = AddSequence(outer);
    const QORIBmSequence_var elsewhere = BodyOf(AddProcedure("Other"));
    const std::string before = Dump();

    // Nothing at all, the body of another procedure and a behavior are turned down as bad
    // arguments, with no banner expected, unlike the targets in the next loop.
    for (const ZUVBaseUnknown_var& target : ZUVListValZUVBaseUnknown_var{nullptr, elsewhere, Behavior()}) {
        EXPECT_EQ(QORIBmInstruction_var(outer)->MoveTo(target, kAppend), E_INVALIDARG);
    }
    // Into itself, below itself or into what holds no instructions: the insertion fails before anything moves.
    for (const ZUVBaseUnknown_var& target : ZUVListValZUVBaseUnknown_var{outer, inner, wait}) {
        EXPECT_EQ(QORIBmInstruction_var(outer)->MoveTo(target, kAppend), E_FAIL);
        EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    }
    // The position is weighed before the target's fitness; what holds no instructions counts none.
    for (const auto& [moved, target, position] :
         {std::tuple<QORIBmInstruction_var, ZUVBaseUnknown_var, int>{wait, inner, 1},
          {wait, Body(), 3},
          {wait, Body(), -2},
          {outer, outer, 2},
          {outer, inner, -2},
          {outer, wait, 1}}) {
        // The body holds wait and outer, so 3 is beyond it; outer holds inner alone, so 2 is
        // beyond it; inner is empty, so even 1 is too far. Moving outer into itself, inner or wait
        // would fail for the target as well, yet the banner is the one for the range.
        EXPECT_EQ(moved->MoveTo(target, position), E_FAIL);
        EXPECT_TRUE(TookBanner("Out of range"));
    }
    EXPECT_EQ(QORIBmInstruction_var(wait)->MoveInSequence(static_cast<QORBmMoveDirection>(4)), E_INVALIDARG);
    EXPECT_EQ(Dump(), before);
}

TEST_F(Sequence, AMoveIntoARemovedSequenceFailsAsItsProcedureCannotBeFound) {
    const QORIBmInstruction_var wait = AddWait("a");
    const QORIBmSequence_var removed = AddSequence();
    // The dump is taken after the removal but inside the same transaction, so a difference could
    // come from the failed move alone.
    Session().Transact([&] {
        Remove(removed);
        const std::string before = Dump();
        EXPECT_EQ(wait->MoveTo(removed, kAppend), E_FAIL);
        EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
        EXPECT_EQ(Dump(), before);
    });
}

TEST_F(Sequence, CommentingCoversTheSubtreeAndWhatJoinsIt) {
    const QORIBmSequence_var outer = AddSequence();
    const QORIBmInstruction_var broken = AddWait("", AddSequence(outer));
    const QORIBmInstruction_var moved = AddWait("true");
    // Starts non-empty so that the check below proves the output is cleared when no commented
    // instruction is found.
    ZUVBaseUnknown_var outermost = Body();
    EXPECT_OK(broken->GetOutermostCommentedInstruction(outermost));
    EXPECT_FALSE(outermost);

    EXPECT_OK(QORIBmInstruction_var(outer)->SetCommentStatus(true));
    // The wait's empty condition no longer counts, because commented instructions are left out of
    // the error check.
    EXPECT_EQ(ProblemOf(Behavior()), "");
    // A wait below a commented ancestor cannot be made active by itself; S_FALSE says that nothing
    // changed.
    EXPECT_EQ(broken->SetCommentStatus(false), S_FALSE);
    EXPECT_TRUE(IsCommented(AddWait("true", outer)));
    EXPECT_OK(moved->MoveTo(outer, 0));
    EXPECT_TRUE(IsCommented(moved));
    // Only the new instruction takes the status; the sequences made along with it or later stay active.
    QORIBmCondition_var condition;
    ASSERT_OK(outer->CreateConditionDefault(condition));
    QORIBmSequence_var elseBranch;
    ASSERT_OK(condition->GetElseSequence(elseBranch));
    QORIBmParallelism_var parallelism;
    ASSERT_OK(outer->CreateParallelism(parallelism));
    QORIBmSequence_var branch;
    ASSERT_OK(parallelism->AddBranch(branch));
    EXPECT_TRUE(IsCommented(condition) && IsCommented(parallelism));
    EXPECT_FALSE(IsCommented(elseBranch) || IsCommented(branch));
    EXPECT_OK(broken->GetOutermostCommentedInstruction(outermost));
    // The answer is the topmost commented ancestor, not the wait itself or the commented sequence
    // between them.
    EXPECT_EQ(outermost, outer);

    EXPECT_OK(QORIBmInstruction_var(outer)->SetCommentStatus(false));
    EXPECT_FALSE(IsCommented(broken));
    EXPECT_NE(ProblemOf(Behavior()), "");
}

TEST_F(Sequence, ACommentedConditionCoversBothBranchesAndUncommentingItFreesThemAll) {
    QORIBmCondition_var condition;
    ASSERT_OK(Body()->CreateConditionDefault(condition));
    QORIBmSequence_var then, otherwise;
    ASSERT_OK(condition->GetThenSequence(then));
    ASSERT_OK(condition->GetElseSequence(otherwise));
    const QORIBmInstruction_var early = AddWait("a", then);
    const QORIBmInstruction_var late = AddWait("b", otherwise);
    const std::vector<QORIBmInstruction_var> below{then, otherwise, early, late};
    EXPECT_EQ(late->SetCommentStatus(false), S_FALSE);
    ASSERT_OK(early->SetCommentStatus(true));
    EXPECT_EQ(early->SetCommentStatus(true), S_FALSE);

    ASSERT_OK(QORIBmInstruction_var(condition)->SetCommentStatus(true));
    for (const QORIBmInstruction_var& each : below) EXPECT_TRUE(IsCommented(each));
    EXPECT_EQ(early->SetCommentStatus(false), S_FALSE);
    EXPECT_TRUE(IsCommented(early));
    // early was commented on its own before the condition was, but that is not remembered:
    // uncommenting the condition makes it active with the rest.
    ASSERT_OK(QORIBmInstruction_var(condition)->SetCommentStatus(false));
    for (const QORIBmInstruction_var& each : below) EXPECT_FALSE(IsCommented(each));
}

TEST_F(Sequence, ALabelledEmptyBodyHasNoProblem) {
    ASSERT_OK(QORIBmInstruction_var(Body())->RenameLabel("top", false));
    EXPECT_EQ(ProblemOf(Body()), "");
}

TEST_F(Sequence, EachKindIsCreatedUnderItsOwnNameAndLateType) {
    const QORIBmSequence_var body = Body();
    // The reference matters: the evaluation order of call arguments is not fixed, so a copy might
    // be taken before the creation has filled the handle. Bound by reference, the handle is read
    // in here, after the creation has returned.
    const auto made = [](HRESULT result, const auto& instruction) {
        EXPECT_OK(result);
        return ZUVBaseUnknown_var(instruction);
    };
    QORIBmActivityRun_var activityRun;
    QORIBmServiceCall_var call;
    QORIBmWait_var wait;
    QORIBmCustom_var custom;
    QORIBmSequence_var sequence;
    QORIBmParallelism_var parallelism;
    QORIBmCondition_var condition;
    QORIBmTest_var test;
    QORIBmLoop_var loop;
    QORIBmFor_var loopFor;
    QORIBmGoto_var jump;
    QORIBmAssignement_var assignment;
    QORIBmPulse_var pulse;
    QORIBmControlTimer_var timer;
    QORIBmBreak_var stop;
    QORIBmReturn_var back;
    QORIBmSynchro_var synchro;
    QORIBmParallelRun_var parallelRun;
    QORIBmParallelWait_var parallelWait;
    QORIBmLocalActivityRun_var localRun;
    // A braced list is evaluated from first to last, so the instructions are created in this
    // order. Goto gets no target and Break stands outside a loop, yet both creations have to
    // succeed.
    const std::vector<std::pair<ZUVBaseUnknown_var, std::string>> kinds{
        {made(body->CreateActivityRunDefault(activityRun), activityRun), "ActivityRun"},
        {made(body->CreateServiceCallDefault(call), call), "ServiceCall"},
        {made(body->CreateWaitDefault(wait), wait), "Wait"},
        {made(body->CreateCustom(custom), custom), "Custom"},
        {made(body->CreateSequence(sequence), sequence), "SubSequence"},
        {made(body->CreateParallelism(parallelism), parallelism), "Parallelism"},
        {made(body->CreateConditionDefault(condition), condition), "Condition"},
        {made(body->CreateTestDefault(test), test), "Test"},
        {made(body->CreateLoopDefault(loop), loop), "Loop"},
        {made(body->CreateForDefault(loopFor), loopFor), "For"},
        {made(body->CreateGoto(jump), jump), "Goto"},
        {made(body->CreateAssignementDefault(assignment), assignment), "Assignement"},
        {made(body->CreatePulse(pulse), pulse), "Pulse"},
        {made(body->CreateControlTimer(timer), timer), "ControlTimer"},
        {made(body->CreateBreak(stop), stop), "Break"},
        {made(body->CreateReturn(back), back), "Return"},
        {made(body->CreateSynchro(synchro), synchro), "Synchro"},
        {made(body->CreateParallelRun(parallelRun), parallelRun), "ParallelRun"},
        {made(body->CreateParallelWait(parallelWait), parallelWait), "ParallelWait"},
        {made(body->CreateLocalActivityRunOfType(localRun), localRun), "LocalActivityRun"},
    };
    for (const auto& [instruction, name] : kinds) {
        ASSERT_TRUE(instruction) << name;
        EXPECT_EQ(instruction->IsA(), "QORBme" + name);
        EXPECT_EQ(QORIBmeCoreEntity_var(CoreOf(instruction))->GetID(), name);
    }
    // The two branches come with the condition and have late types of their own, unlike the
    // SubSequence made above.
    QORIBmSequence_var then;
    QORIBmSequence_var otherwise;
    ASSERT_OK(condition->GetThenSequence(then));
    ASSERT_OK(condition->GetElseSequence(otherwise));
    EXPECT_EQ(then->IsA(), "QORBmeThenSequence");
    EXPECT_EQ(otherwise->IsA(), "QORBmeElseSequence");
    EXPECT_EQ(QORIBmeCoreEntity_var(CoreOf(then))->GetID(), "ThenSequence");
    EXPECT_EQ(QORIBmeCoreEntity_var(CoreOf(otherwise))->GetID(), "ElseSequence");
    // The index exists once the loop is created, under the default name i. Its identifier follows
    // that name and not its late type, unlike the kinds in the table.
    QORIBmDataEntity_var index;
    ASSERT_OK(loopFor->GetIndex(index));
    ASSERT_TRUE(index);
    EXPECT_EQ(index->IsA(), "QORBmeForIndex");
    ZUVUnicodeString indexName;
    ASSERT_OK(loopFor->GetIndexName(indexName));
    EXPECT_EQ(indexName, "i");
    EXPECT_EQ(QORIBmeCoreEntity_var(CoreOf(index))->GetID(), indexName) << "the index takes the index name as its own";
}
