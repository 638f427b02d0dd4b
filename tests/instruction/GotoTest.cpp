/*
 * Checks how a goto finds the instruction that bears its label, what happens to gotos and labels
 * on renames, moves, undo and reload, and when a label is in error. Visibility and uniqueness
 * follow different rules: a goto looks through the sequences around it, innermost first, while a
 * label must be unique in its whole procedure, nested sequences included. The tests build
 * instructions with the helpers of the fixture and compare resolved targets and reported problems.
 * Several calls are refused on purpose, and the soft assertions or banners they leave are taken
 * right after.
 */
#include "core/entity/QORIBmeCoreErrors.h"
#include "instruction/ControlFixture.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/Elapsed.h"

using testing::ElementsAre;

class Goto : public ControlFixture {
protected:
    QORIBmGoto_var AddGoto(const ZUVUnicodeString& label, const QORIBmSequence_var& owner = nullptr) {
        QORIBmGoto_var jump;
        EXPECT_OK(Or(owner)->CreateGotoToLabel(label, jump));
        return jump;
    }

    // Leaves existing gotos as they are, so a test can place a goto before its target or give one
    // label to two instructions. Returning the instruction allows labelling within the expression
    // that creates it.
    static QORIBmInstruction_var Labelled(const ZUVUnicodeString& label, const QORIBmInstruction_var& instruction) {
        EXPECT_OK(instruction->RenameLabel(label, /*retargetGotos=*/false));
        return instruction;
    }

    // The target must be null on the way in, as GetTarget refuses a variable that already holds an
    // instruction. The result code and the target must agree on whether one was found.
    static QORIBmInstruction_var TargetOf(const QORIBmGoto_var& jump) {
        QORIBmInstruction_var target;
        const HRESULT found = jump->GetTarget(target);
        EXPECT_EQ(found, OkIf(target != nullptr));
        return target;
    }
};

TEST_F(Goto, SeesTheActiveMembersOfTheSequencesAroundItInnermostFirst) {
    const QORIBmInstruction_var outer = Labelled("twice", AddWait("true"));
    const QORIBmSequence_var then = Labelled("branch", ThenOf(AddCondition("true")));
    const QORIBmGoto_var jump = AddGoto("twice", then);
    // Added behind the goto in the same branch: a target may come later than the jump to it.
    const QORIBmInstruction_var inner = Labelled("twice", AddWait("true", then));
    const QORIBmInstruction_var after = Labelled("after", AddSequence());
    Labelled("nested", AddWait("true", after));

    // Starts with an entry of its own to show that the call appends and does not clear the list.
    ZUVListValZUVUnicodeString labels{"kept"};
    ZUVListValZUVBaseUnknown_var targets;
    EXPECT_OK(jump->ListVisibleLabels(labels));
    EXPECT_OK(jump->ListVisibleTargets(targets));
    // Both bearers of "twice" are listed, the inner one first. "branch" is the label of the
    // sequence that holds the goto and "nested" lies inside a sibling, so neither is a member of a
    // sequence around it.
    EXPECT_THAT(labels, ElementsAre("kept", "twice", "twice", "after"));
    EXPECT_THAT(targets, ElementsAre(inner, outer, after));
    EXPECT_EQ(TargetOf(jump), inner);
    // A commented instruction no longer counts, so the same label now falls to the outer bearer.
    inner->SetCommentStatus(true);
    EXPECT_EQ(TargetOf(jump), outer);
    EXPECT_EQ(ProblemOf(jump), "");

    outer->SetCommentStatus(true);
    // With both bearers commented out "twice" fails as well. "After" fails because labels are case
    // sensitive: the instruction is called "after".
    for (const char* label : {"twice", "branch", "nested", "After"}) {
        EXPECT_OK(jump->SetTargetLabel(label));
        EXPECT_FALSE(TargetOf(jump));
        EXPECT_EQ(ProblemOf(jump), Message("BMError_LabelNotVisibled", {label}));
    }
    EXPECT_EQ(ProblemOf(AddGoto("")), Message("BMError_LabelNotDefined"));
}

TEST_F(Goto, OfTwoBearersOfALabelInOneSequenceTheFirstListedIsTheTargetAfterEveryMoveAndItsUndo) {
    const QORIBmGoto_var jump = AddGoto("twice");
    const QORIBmInstruction_var first = Labelled("twice", AddWait("a"));
    const QORIBmInstruction_var second = Labelled("twice", AddWait("b"));
    EXPECT_EQ(TargetOf(jump), first);
    // The order is now second, goto, first, so the target changes although no label did.
    ASSERT_OK(second->MoveInSequence(QORBmFirst));
    EXPECT_EQ(TargetOf(jump), second);
    Session().Transact([&] { EXPECT_OK(first->MoveInSequence(QORBmFirst)); });
    EXPECT_EQ(TargetOf(jump), first);
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(TargetOf(jump), second);
    ASSERT_OK(Session().Redo());
    EXPECT_EQ(TargetOf(jump), first);
}

TEST_F(Goto, SeesNeitherASiblingBranchNorAnotherProcedure) {
    const QORIBmParallelism_var parallelism = AddParallelism();
    Labelled("fork", parallelism);
    Labelled("left", AddWait("true", AddBranch(parallelism)));
    // The parallelism lies around the branch, so its own label is in sight, but "left" in the
    // other branch is not.
    const QORIBmGoto_var right = AddGoto("fork", AddBranch(parallelism));
    EXPECT_EQ(ProblemOf(right), "");
    ASSERT_OK(right->SetTargetLabel("left"));
    EXPECT_EQ(ProblemOf(right), Message("BMError_LabelNotVisibled", {"left"}));

    // A sub-procedure and a procedure of its own each have their own labels.
    QORIBmProcedure_var main;
    ASSERT_OK(QORIBmInstruction_var(Body())->GetProcedure(main));
    QORIBmProcedure_var sub;
    ASSERT_OK(main->CreateSubProcedure("Sub", sub));
    const QORIBmGoto_var below = AddGoto("fork", BodyOf(sub));
    const QORIBmGoto_var elsewhere = AddGoto("fork", BodyOf(AddProcedure("Other")));
    for (const QORIBmGoto_var& jump : {below, elsewhere}) {
        EXPECT_EQ(ProblemOf(jump), Message("BMError_LabelNotVisibled", {"fork"}));
        // Starts as true, so the false below must have been written by the call.
        bool visible = true;
        EXPECT_OK(jump->IsVisibleTarget(parallelism, visible));
        EXPECT_FALSE(visible);
        EXPECT_EQ(jump->SetTarget(parallelism), E_FAIL);
    }
    // A bearer inside the sub-procedure serves the goto there and leaves the one in "Other"
    // without a target.
    const QORIBmInstruction_var local = Labelled("fork", AddWait("true", BodyOf(sub)));
    EXPECT_EQ(ProblemOf(below), "");
    EXPECT_EQ(TargetOf(below), local);
    EXPECT_EQ(ProblemOf(elsewhere), Message("BMError_LabelNotVisibled", {"fork"}));

    // A goto that bears a label sees itself; a commented bearer is no target.
    Labelled("self", below);
    bool visible = false;
    EXPECT_OK(below->IsVisibleTarget(below, visible));
    EXPECT_TRUE(visible);
    ASSERT_OK(local->SetCommentStatus(true));
    EXPECT_OK(below->IsVisibleTarget(local, visible));
    EXPECT_FALSE(visible);
    EXPECT_EQ(below->IsVisibleTarget(nullptr, visible), E_INVALIDARG);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    // The old text must be cleared even though the call reports S_FALSE for a goto without label.
    ZUVUnicodeString label = "stale";
    EXPECT_EQ(AddGoto("")->GetTargetLabel(label), S_FALSE);
    EXPECT_EQ(label, "");
}

TEST_F(Goto, TakesOnlyAVisibleTargetAndFollowsItsRenaming) {
    const QORIBmGoto_var jump = AddGoto("");
    QORIBmInstruction_var visible = Labelled("start", AddWait("true"));
    const QORIBmInstruction_var hidden = Labelled("hidden", AddWait("true", AddSequence()));
    ASSERT_OK(jump->SetTarget(visible));

    // An invisible target is refused quietly, whereas the unlabelled wait below is refused with a
    // banner.
    EXPECT_EQ(jump->SetTarget(hidden), E_FAIL);
    EXPECT_EQ(TakeBanners(), "");
    EXPECT_EQ(jump->SetTarget(AddWait("true")), E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    EXPECT_EQ(jump->SetTarget(nullptr), E_INVALIDARG);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_EQ(jump->SetTargetLabel(""), E_INVALIDARG);
    // Refused because visible already holds an instruction, although the goto has a target.
    EXPECT_EQ(jump->GetTarget(visible), E_INVALIDARG);
    // The refused calls have left the first target in place.
    EXPECT_EQ(DescriptionOf(jump), "goto start");

    Session().Transact([&] { EXPECT_OK(visible->RenameLabel("begin", /*retargetGotos=*/true)); });
    EXPECT_EQ(DescriptionOf(jump), "goto begin");
    EXPECT_EQ(TargetOf(jump), visible);
    // Takes back the label and the text of the goto together; with one of them alone, the target
    // would no longer be found.
    Session().Undo();
    EXPECT_EQ(TargetOf(jump), visible);
}

TEST_F(Goto, ARenameRetargetsTheGotosBelowTheFatherSequenceOnly) {
    const QORIBmSequence_var inner = AddSequence();
    const QORIBmInstruction_var step = Labelled("step", AddWait("true", inner));
    const QORIBmGoto_var below = AddGoto("step", AddSequence(inner));
    const QORIBmGoto_var outside = AddGoto("step");
    const QORIBmGoto_var blank = AddGoto("", inner);

    // outside is put in by hand, and the call adds below. The search covers the sequence that
    // holds the step and those nested in it, not the body around.
    ZUVListValZUVBaseUnknown_var gotos{outside};
    EXPECT_OK(step->ListGotosTo(gotos));
    EXPECT_THAT(gotos, ElementsAre(outside, below));
    gotos.RemoveAll();
    // A wait without label is matched with the gotos whose label is empty.
    EXPECT_OK(QORIBmInstruction_var(AddWait("true", inner))->ListGotosTo(gotos));
    EXPECT_THAT(gotos, ElementsAre(blank));

    EXPECT_OK(step->RenameLabel("next", /*retargetGotos=*/true));
    for (const auto& [jump, expected] : {std::pair{below, "next"}, std::pair{outside, "step"}}) {
        ZUVUnicodeString target;
        EXPECT_OK(jump->GetTargetLabel(target));
        EXPECT_EQ(target, expected);
    }

    // A branch has no sequence for its father: no Goto is listed, and a rename that retargets them writes nothing.
    const QORIBmInstruction_var branch = ThenOf(AddCondition("true"));
    gotos.RemoveAll();
    EXPECT_EQ(branch->ListGotosTo(gotos), E_FAIL);
    EXPECT_EQ(TakeBanners(), "");
    EXPECT_EQ(branch->RenameLabel("other", /*retargetGotos=*/true), E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    ZUVUnicodeString label;
    // The refused rename must not have written the new label before it failed.
    EXPECT_EQ(branch->GetLabel(label), S_FALSE);
    EXPECT_OK(branch->RenameLabel("other", /*retargetGotos=*/false));
    EXPECT_OK(branch->GetLabel(label));
    EXPECT_EQ(label, "other");
}

TEST_F(Goto, ALabelDeclaredTwiceInAProcedureIsAnErrorOfBothInstructions) {
    const QORIBmInstruction_var first = Labelled("L1", AddWait("true"));
    // Sits in a nested sequence, out of sight for a goto in the body, and still clashes, since
    // uniqueness holds for the procedure.
    const QORIBmInstruction_var second = Labelled("L1", AddWait("true", AddSequence()));
    for (const QORIBmInstruction_var& twice : {first, second}) {
        auto level = Severity::None;
        ZUVUnicodeString message;
        EXPECT_OK(QORIBmeCoreErrors_var(CoreOf(twice))->CheckErrors(Severity::ErrorOrWarning, &level, &message));
        EXPECT_EQ(level, Severity::Error);
        EXPECT_EQ(message, Message("BMError_RedeclarationLabel", {"L1"}));
        // Asked for warnings alone, the check finds nothing: the duplicate is reported as an error
        // and not as both.
        EXPECT_EQ(QORIBmeCoreErrors_var(CoreOf(twice))->CheckErrors(Severity::Warning, &level, &message), S_FALSE);
    }
    EXPECT_EQ(ProblemOf(AddWait("true")), "");
}

TEST_F(Goto, ValidationStaysLinearWithALabelAndAGotoForEachInstruction) {
    int count = 0;
    // count lives outside the lambda, so the second call adds 15000 instructions to the first
    // 1000. Each goto aims at half its own number: 5 jumps to "2", and 0 jumps to itself, so every
    // target exists.
    const auto timeToCheck = [&](int size) {
        for (; count < size; ++count) Labelled(std::to_string(count), AddGoto(std::to_string(count / 2)));
        return TimeOf([&] { EXPECT_EQ(ProblemOf(Behavior()), ""); });
    };
    const auto few = timeToCheck(1000);
    // Sixteen times as many would take 256 times as long if each looked at all the others.
    EXPECT_LT(timeToCheck(16000), 80 * few);
}

TEST_F(Goto, AfterALoadTheLabelsBelowAnUnopenedSequenceCountBeforeItsInstructionsAreReached) {
    const QORIBmGoto_var jump = AddGoto("deep");
    Labelled("deep", AddWait("true", AddSequence()));
    EXPECT_EQ(ProblemOf(jump), Message("BMError_LabelNotVisibled", {"deep"}));
    // The label now exists twice in the procedure, but the goto sees just this one and has no
    // problem of its own.
    Labelled("deep", AddWait("true"));
    EXPECT_EQ(ProblemOf(jump), "");

    SaveAndReopen();
    // Only the instructions directly in the body are reached: the table is filled while those below are unread.
    const ZUVListValZUVBaseUnknown_var body = InstructionsOf(Body());
    // The goto, the sequence and the second wait, counted from 1. The bearer inside the sequence
    // is not among them.
    ASSERT_EQ(body.Size(), 3);
    // The clash is with the instruction inside the sequence, so the check must know of that label
    // although nothing here has read it.
    EXPECT_EQ(ProblemOf(body[3]), Message("BMError_RedeclarationLabel", {"deep"}));
    EXPECT_EQ(TargetOf(QORIBmGoto_var(body[1])), QORIBmInstruction_var(body[3]));
    EXPECT_EQ(ProblemOf(body[1]), "");
}
