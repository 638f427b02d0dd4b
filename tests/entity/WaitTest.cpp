/*
 * Follows a wait instruction through its life: authored, checked, undone, saved, removed and
 * deleted. Its time-out is kept either as a number in one attribute or as a text in another, and
 * several tests probe how the two forms replace each other and read back. A removal inside a
 * transaction can be undone, and the wait denies access meanwhile; a removal outside one deletes
 * it. Problems are read with ProblemOf(), where an empty string stands for none.
 */
#include <cmath>
#include <limits>
#include <ranges>

#include "core/entity/QORIBmeCoreErrors.h"
#include "core/expression/QORIBmeCoreExpression.h"
#include "core/expression/QORIBmeCoreExpressions.h"
#include "core/instruction/QORIBmeCoreWait.h"
#include "host/feature/model/ZUVIAlias.h"
#include "host/feature/model/ZUVISpecAttrAccess.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "notification/QORBmTransactionNotifications.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Records the kind of each workspace notification in order of arrival. The callback is registered
// with this object's address, so the destructor has to withdraw it before the object goes.
class WorkspaceListener final : public ZUVBaseUnknown {
public:
    WorkspaceListener() { QORBmWorkspaceNotification::AddCallback(this, &WorkspaceListener::Hear); }
    ~WorkspaceListener() override { QORBmWorkspaceNotification::RemoveCallback(this); }

    // Empties the record as it hands it out, so each check sees just the steps since the previous
    // one.
    std::vector<QORBmTransactionStep> TakeSteps() { return std::exchange(_steps, {}); }

private:
    void Hear(const char*, void*, ZUVNotification* notification, void*, ZUVCallback) {
        _steps.push_back(dynamic_cast<QORBmWorkspaceNotification&>(*notification).GetKind());
    }

    std::vector<QORBmTransactionStep> _steps;
};

}  // namespace

using Wait = ModelFixture;

TEST_F(Wait, IsAuthoredCheckedUndoneSavedAndLoaded) {
    AddVariable("ready", DataType::Boolean);
    const QORIBmWait_var wait = AddWait("ready");
    EXPECT_EQ(ProblemOf(wait), "");

    // The misspelt name is accepted when set and shows up as a problem afterwards. The transaction
    // makes the change one step that Undo() takes back.
    Session().Transact([&] { EXPECT_OK(wait->SetCondition("raedy")); });
    EXPECT_THAT(ProblemOf(wait), HasSubstr("raedy"));
    EXPECT_OK(Session().Undo());
    EXPECT_EQ(ProblemOf(wait), "");

    const std::string saved = Dump();
    SaveAndReopen();
    const ZUVBaseUnknown_var loaded = InstructionsOf(Body())[1];
    EXPECT_EQ(ProblemOf(loaded), "");
    EXPECT_EQ(ZUVIAlias_var(loaded)->GetAlias(), "wait ready (inf)");
    EXPECT_EQ(Dump(), saved);
}

TEST_F(Wait, BreakingItDeepDownShowsInEachAncestorAndFollowsUndo) {
    const QORIBmSequence_var outer = AddSequence();
    const QORIBmSequence_var inner = AddSequence(outer);
    const QORIBmWait_var wait = AddWait("true", inner);
    QORIBmProcedure_var procedure;
    ASSERT_OK(QORIBmInstruction_var(wait)->GetProcedure(procedure));
    QORIBmWorkspace_var workspace;
    ASSERT_OK(QORIBmEntity_var(wait)->GetOwningWorkspace(workspace));

    const auto problems = [&] {
        return std::vector{ProblemOf(wait),      ProblemOf(inner),      ProblemOf(outer),
                           ProblemOf(procedure), ProblemOf(Behavior()), ProblemOf(workspace)};
    };
    const std::vector<std::string> none(6);
    // The wait reports its own empty condition, and inner names the wait with a ? in place of the
    // condition. outer and the procedure share a general message, the behavior names the task
    // Main, and the workspace names the behavior.
    const std::vector broken{
        Message("BMError_UndefinedWaitConditionExpression"),
        Message("BMError_ChildInError", {"wait ? (inf)"}),
        Message("BMError_InstructionInSequence"),
        Message("BMError_InstructionInSequence"),
        Message("BMError_TaskChildInError", {"Main"}),
        Message("BMError_ChildInError", {"Behavior_Robot"}),
    };
    Session().Transact([&] { wait->SetTimeOutText(""); });
    // Created after the first transaction, which is therefore not among the recorded steps.
    WorkspaceListener listener;
    EXPECT_EQ(problems(), none);

    Session().Transact([&] { wait->SetCondition(""); });
    EXPECT_EQ(problems(), broken);
    // The problems are read before the steps are taken, so this also shows that reading them adds
    // no step: one transaction leaves one notification.
    EXPECT_THAT(listener.TakeSteps(), ElementsAre(QORBmTransactionStep::Committed));
    Session().Transact([&] { wait->SetCondition("false"); });
    EXPECT_EQ(problems(), none);
    EXPECT_THAT(listener.TakeSteps(), ElementsAre(QORBmTransactionStep::Committed));
    Session().Undo();
    EXPECT_EQ(problems(), broken);
    EXPECT_THAT(listener.TakeSteps(), ElementsAre(QORBmTransactionStep::Undone));
    Session().Redo();
    EXPECT_EQ(problems(), none);
    EXPECT_THAT(listener.TakeSteps(), ElementsAre(QORBmTransactionStep::Redone));
}

TEST_F(Wait, KeepsItsTimeOutAsANumberOrAsAText) {
    AddVariable("limit", DataType::Double);
    const QORIBmWait_var wait = AddWait("true");
    // A literal reads as a number with S_OK, another expression is denied, and a missing time-out
    // gives S_FALSE; the last two set the output to -1. The literal -3 is stored and read back but
    // reported as a problem, whereas -limit is no literal and passes.
    const struct {
        const char* text;
        HRESULT asNumber;
        double seconds;
        std::string problem;
    } cases[] = {
        {"1.5", S_OK, 1.5, ""},
        {"limit * 2", E_ACCESSDENIED, -1, ""},
        {"-3", S_OK, -3, Message("BMError_WaitTimeOutWithNegativeLiteralValue")},
        {"-limit", E_ACCESSDENIED, -1, ""},
        {"", S_FALSE, -1, ""},
    };
    for (const auto& [text, asNumber, expectedSeconds, problem] : cases) {
        SCOPED_TRACE(text);
        // Each row starts with a number in place, so the results also show that the text replaces
        // it. The empty text clears it, which leaves no time-out at all.
        ASSERT_OK(wait->SetTimeOut(9));
        ASSERT_OK(wait->SetTimeOutText(text));
        double seconds = 0;
        EXPECT_EQ(wait->GetTimeOut(seconds), asNumber);
        EXPECT_EQ(seconds, expectedSeconds);
        EXPECT_EQ(ProblemOf(wait), problem);
    }
    EXPECT_EQ(wait->ResetTimeOut(), S_FALSE);

    ASSERT_OK(wait->SetTimeOut(1234567.0));
    // Unlike the text form, the number form turns down a negative value at once, along with NaN
    // and infinity. The description below still shows 1234567, rounded to six significant digits,
    // so the refused values changed nothing.
    for (const double refused : {-0.1, std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(wait->SetTimeOut(refused), E_INVALIDARG);
    }
    EXPECT_EQ(DescriptionOf(wait), "wait true (1.23457e+06 s)");
}

TEST_F(Wait, AnUnsetOfItsTimeOutThatFailsIsAnswered) {
    const QORIBmWait_var wait = AddWait("true");
    ASSERT_OK(wait->SetTimeOut(2.5));
    // The calls below go to the core object while its wait is removed. There the unset itself
    // fails, and each call passes that failure on and raises one soft assertion.
    const QORIBmeCoreWait_var core = CoreOf(wait);
    Session().Transact([&] { Remove(wait); });

    EXPECT_EQ(core->ResetTimeOut(), E_ACCESSDENIED);
    EXPECT_EQ(core->SetTimeOutText(""), E_ACCESSDENIED);
    EXPECT_EQ(TakeSoftAssertions(), 2);
    Session().Undo();
    double seconds = 0;
    EXPECT_OK(wait->GetTimeOut(seconds));
    EXPECT_EQ(seconds, 2.5);
}

TEST_F(Wait, ReportsItsConditionThenItsTimeOutThenItsLabel) {
    // Three problems at once: a condition that yields a number, a negative time-out and a label
    // used twice. One is reported at a time, and mending it brings up the next. The other "again"
    // sits in a nested sequence, so labels are compared beyond their own sequence.
    const QORIBmWait_var wait = AddWait("1 + 2");
    ASSERT_OK(wait->SetTimeOutText("-1"));
    ASSERT_OK(QORIBmInstruction_var(wait)->RenameLabel("again", false));
    ASSERT_OK(QORIBmInstruction_var(AddWait("true", AddSequence()))->RenameLabel("again", false));

    EXPECT_THAT(ProblemOf(wait), HasSubstr("_Condition"));
    wait->SetCondition("true");
    EXPECT_EQ(ProblemOf(wait), Message("BMError_WaitTimeOutWithNegativeLiteralValue"));
    // Zero is not negative, so the time-out passes and the label's problem comes up.
    ASSERT_OK(wait->SetTimeOutText("0"));
    EXPECT_EQ(ProblemOf(wait), Message("BMError_RedeclarationLabel", {"again"}));
    wait->ResetTimeOut();
    EXPECT_EQ(ProblemOf(wait), Message("BMError_RedeclarationLabel", {"again"}));
    QORIBmInstruction_var(wait)->UnsetLabel();
    ZUVUnicodeString label;
    EXPECT_EQ(QORIBmInstruction_var(wait)->GetLabel(label), S_FALSE);
    EXPECT_EQ(ProblemOf(Behavior()), "");
}

TEST_F(Wait, DeniesAccessWhileRemovedAndOnceDeleted) {
    const QORIBmWait_var wait = AddWait("true");
    ZUVUnicodeString condition = "untouched";

    // Removed in a transaction, the wait can come back, and requests meet the banner about a
    // pointer. After the removal outside a transaction further down, the banner is a different one
    // and the alias reads "Dead".
    Session().Transact([&] { Remove(wait); });
    EXPECT_EQ(wait->GetCondition(condition), E_ACCESSDENIED);
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));
    EXPECT_EQ(condition, "untouched");

    Session().Undo();
    EXPECT_OK(wait->GetCondition(condition));
    EXPECT_THAT(InstructionsOf(Body()), ElementsAre(wait));

    Remove(wait);
    EXPECT_EQ(wait->SetCondition("false"), E_ACCESSDENIED);
    EXPECT_TRUE(TookBanner("QORAccessDenied"));
    EXPECT_EQ(ZUVIAlias_var(wait)->GetAlias(), "Dead");
    EXPECT_FALSE(QORIBmCommon_var(wait)->IsAlive());
}

TEST_F(Wait, WhileRemovedEveryInstructionOperationIsDeniedWithOneBannerAndNothingWritten) {
    const QORIBmInstruction_var wait = AddWait("true");
    ASSERT_OK(wait->RenameLabel("here", /*retargetGotos=*/false));
    Session().Transact([&] { Remove(wait); });
    QORIBmProcedure_var procedure;
    QORIBmInstruction_var father;
    ZUVBaseUnknown_var outermost;
    ZUVListValZUVBaseUnknown_var gotos;
    // These starting values make a write visible: a denied request has to leave its outputs alone.
    // GetPosition() on a procedure body, by contrast, is denied but does write -1.
    int position = 7;
    bool commented = true;
    ZUVUnicodeString text = "untouched";
    const std::vector<HRESULT> answers = {
        wait->GetProcedure(procedure),      wait->GetPosition(position),
        wait->GetFatherInstruction(father), wait->MoveTo(Body(), 0),
        wait->MoveInSequence(QORBmFirst),   wait->GetLabel(text),
        wait->RenameLabel("there", true),   wait->UnsetLabel(),
        wait->ListGotosTo(gotos),           wait->SetCommentStatus(true),
        wait->GetCommentStatus(commented),  wait->GetOutermostCommentedInstruction(outermost),
        wait->SetDisplayName("Grip"),       wait->GetDescription(text)};
    EXPECT_THAT(answers, testing::Each(E_ACCESSDENIED));
    const std::string banners = TakeBanners();
    // Splitting at the banner text gives one piece more than there are banners: 14 requests print
    // 14 banners, which makes 15 pieces.
    EXPECT_EQ(std::ranges::distance(banners | std::views::split(std::string_view("Expecting valid pointer"))) - 1,
              static_cast<std::ptrdiff_t>(answers.size()));
    EXPECT_EQ(position, 7);
    EXPECT_TRUE(commented);
    EXPECT_EQ(text, "untouched");
    EXPECT_FALSE(procedure || father || outermost);

    Session().Undo();
    EXPECT_OK(wait->GetLabel(text));
    EXPECT_EQ(text, "here");
}

TEST_F(Wait, KeepsItsProblemWhileRemovedAndHasNoneOnceDeleted) {
    // The fixture fails on any banner that these requests would print.
    const QORIBmWait_var wait = AddWait("");
    const std::string problem = ProblemOf(wait);
    EXPECT_NE(problem, "");
    // The problem is asked for inside the transaction and again after its commit; the removal
    // changes it in neither case.
    Session().Transact([&] {
        Remove(wait);
        EXPECT_EQ(ProblemOf(wait), problem);
    });
    EXPECT_EQ(ProblemOf(wait), problem);
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(ProblemOf(wait), problem);

    // Commented, it has none, removed or not.
    ASSERT_OK(QORIBmInstruction_var(wait)->SetCommentStatus(true));
    Session().Transact([&] { Remove(wait); });
    EXPECT_EQ(ProblemOf(wait), "");
    // Restored and uncommented, the wait has its problem again, so the empty answer after the next
    // removal comes from the deletion and not from the comment status.
    ASSERT_OK(Session().Undo());
    ASSERT_OK(QORIBmInstruction_var(wait)->SetCommentStatus(false));

    Remove(wait);
    EXPECT_EQ(ProblemOf(wait), "");
    bool inError = true;
    EXPECT_OK(QORIBmCommon_var(wait)->IsInErrorOrWarning(inError));
    EXPECT_FALSE(inError);
}

TEST_F(Wait, KeepsOneTimeOutAtATimeInTheFormItWasGiven) {
    QORIBmWait_var wait;
    ASSERT_OK(Body()->CreateWaitDefault(wait));
    const ZUVISpecObject_var feature = CoreOf(wait);
    // Looks at the stored attributes instead of the getters: TimeOut holds the number form and
    // TimeOut2 the text form.
    const auto holds = [&](const char* attribute) { return feature->IsSet(feature->GetAttrKey(attribute)); };
    // The outputs start as 7 and "stale", so the getters have to overwrite them even when they
    // answer S_FALSE or E_ACCESSDENIED.
    const auto read = [&](HRESULT asNumber, double seconds, HRESULT asText, const char* text) {
        double number = 7;
        ZUVUnicodeString written = "stale";
        EXPECT_EQ(wait->GetTimeOut(number), asNumber);
        EXPECT_EQ(number, seconds);
        EXPECT_EQ(wait->GetTimeOutText(written), asText);
        EXPECT_EQ(written, text);
    };
    ZUVUnicodeString condition;
    EXPECT_OK(wait->GetCondition(condition));
    EXPECT_EQ(condition, "true");
    read(S_FALSE, -1, S_FALSE, "");
    EXPECT_EQ(wait->ResetTimeOut(), S_FALSE);
    EXPECT_OK(wait->SetTimeOutText(""));

    ASSERT_OK(wait->SetTimeOut(2.5));
    read(S_OK, 2.5, S_OK, "2.5");
    EXPECT_FALSE(holds("TimeOut2"));
    // Zero is a time-out of its own, distinct from having none, which reads as -1.
    EXPECT_OK(wait->SetTimeOut(0));
    read(S_OK, 0, S_OK, "0");

    ASSERT_OK(wait->SetTimeOutText("3"));
    // A refused number must not clear the text that was there before.
    EXPECT_EQ(wait->SetTimeOut(-0.5), E_INVALIDARG);
    read(S_OK, 3, S_OK, "3");
    EXPECT_FALSE(holds("TimeOut"));
    // The unbalanced text is stored and handed back unchanged; it just cannot be read as a number.
    ASSERT_OK(wait->SetTimeOutText("(2"));
    read(E_ACCESSDENIED, -1, S_OK, "(2");
}

TEST_F(Wait, ReadsANumberFirstAndResetsATextFirstWhenAFileHoldsBoth) {
    const QORIBmWait_var wait = AddWait("true");
    // The setters keep one form at a time, so both can be set together here only by writing the
    // attributes directly.
    const ZUVISpecAttrAccess_var feature = CoreOf(wait);
    ASSERT_OK(feature->SetDouble(feature->GetAttrKey("TimeOut"), 4));
    ASSERT_OK(feature->SetString(feature->GetAttrKey("TimeOut2"), "7"));
    double seconds = 0;
    ZUVUnicodeString text;
    EXPECT_OK(wait->GetTimeOut(seconds));
    EXPECT_EQ(seconds, 4);
    EXPECT_OK(wait->GetTimeOutText(text));
    EXPECT_EQ(text, "4");

    // One reset clears one form, the text, so the wait still has its number afterwards.
    EXPECT_OK(wait->ResetTimeOut());
    EXPECT_TRUE(feature->IsSet(feature->GetAttrKey("TimeOut")));
    EXPECT_FALSE(feature->IsSet(feature->GetAttrKey("TimeOut2")));
}

TEST_F(Wait, ReadsTheValueOfANumericLiteralInAnyNotation) {
    const QORIBmWait_var wait = AddWait("true");
    // Hexadecimal, binary and exponent notations count as literals, also behind a sign: 0x10 is
    // 16, 0b11 is 3 and 2.5e1 is 25.
    const std::pair<const char*, double> cases[] = {{"0x10", 16}, {"-0x10", -16}, {"0b11", 3}, {"2.5e1", 25}};
    for (const auto& [text, expected] : cases) {
        ASSERT_OK(wait->SetTimeOutText(text));
        double seconds = 0;
        EXPECT_OK(wait->GetTimeOut(seconds)) << text;
        EXPECT_EQ(seconds, expected) << text;
    }
    ASSERT_OK(wait->SetTimeOut(1e-7));
    ZUVUnicodeString text;
    EXPECT_OK(wait->GetTimeOutText(text));
    EXPECT_EQ(text, "1e-07");
}

TEST_F(Wait, HandsOutItsConditionThenItsTimeOutAsExpressionsAndConstraints) {
    const QORIBmeCoreWait_var core = CoreOf(AddWait("true"));
    QORIBmeCoreExpression_var condition;
    QORIBmeCoreExpression_var timeOut;
    ASSERT_OK(core->GetConditionExpression(condition));
    ASSERT_OK(core->GetTimeOutExpression(timeOut));
    const QORIBmeCoreExpressions_var expressions(core);
    const QORIBmeCoreTypingConstraints_var constraints(core);
    // The time-out counts as an expression although this wait has none set.
    EXPECT_EQ(expressions->GetExpressionCount(), 2);
    EXPECT_EQ(constraints->GetTypingConstraintCount(), 2);
    EXPECT_TRUE(constraints->IsTypingConstrained());
    // Indices start at 1: the condition is 1 and the time-out 2, while 0 and 3 fall outside and
    // must both fail and empty the output.
    for (const auto& [index, expected] :
         {std::pair{0, QORIBmeCoreExpression_var()}, {1, condition}, {2, timeOut}, {3, QORIBmeCoreExpression_var()}}) {
        QORIBmeCoreExpression_var found = condition;
        EXPECT_EQ(expressions->GetExpression(index, found), expected ? S_OK : E_FAIL);
        EXPECT_EQ(found, expected);
        found = timeOut;
        EXPECT_EQ(constraints->GetTypingConstraint(index, found), expected ? S_OK : E_FAIL);
        EXPECT_EQ(found, expected);
    }
}

TEST_F(Wait, ChecksForErrorsAloneAndBuildsItsExpressionsAnewOnceDeleted) {
    const QORIBmWait_var wait = AddWait("");
    ASSERT_OK(wait->SetTimeOutText("-1"));
    const QORIBmeCoreErrors_var errors = CoreOf(wait);
    Severity severity = Severity::None;
    ZUVUnicodeString message = "untouched";
    // The wait's problem has the severity Error, so a request for a lower one finds nothing,
    // answers S_FALSE and leaves the message alone.
    EXPECT_EQ(errors->CheckErrors(Severity::Warning, &severity, &message), S_FALSE);
    EXPECT_EQ(errors->CheckErrors(Severity::MinorError, &severity, &message), S_FALSE);
    EXPECT_EQ(message, "untouched");
    EXPECT_EQ(errors->GetErrorCacheScope(), ErrorCacheScope::Workspace);
    EXPECT_TRUE(errors->IsChildCheckSkipped());
    EXPECT_EQ(errors->CheckErrors(Severity::Error, &severity, &message), S_OK);
    EXPECT_EQ(message.Bytes(), Message("BMError_UndefinedWaitConditionExpression"));
    EXPECT_EQ(severity, Severity::Error);

    const QORIBmeCoreWait_var core = CoreOf(wait);
    // While the wait lives, repeated requests hand out the same expression object. Once it is
    // deleted a new one is built, so an expression kept from before no longer matches.
    QORIBmeCoreExpression_var before, again, after;
    ASSERT_OK(core->GetConditionExpression(before));
    ASSERT_OK(core->GetConditionExpression(again));
    EXPECT_EQ(before, again);
    Remove(wait);
    ASSERT_OK(core->GetConditionExpression(after));
    EXPECT_NE(before, after);
}
