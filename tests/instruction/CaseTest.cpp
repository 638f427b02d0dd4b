/*
 * Checks the cases of a test instruction: their order, moves, comment status, error checks,
 * typing, renaming and removal. Most tests build a small behavior with the fixture's Add helpers,
 * change it through the interfaces and compare Order, Listing, Dump or ProblemOf. CoreOf leads
 * from an instruction to its core object, whose answers can differ, for instance on empty texts.
 * Errors depend on the tested expression as well as on the case's own text, so changing or moving
 * either side can change them. The default case stays last throughout.
 */
#include "core/entity/QORIBmeCoreErrors.h"
#include "core/expression/QORIBmeCoreExpression.h"
#include "core/instruction/QORIBmeCoreCase.h"
#include "core/instruction/QORIBmeCoreTest.h"
#include "instruction/ControlFixture.h"
#include "instruction/QORBmeCoreInstructionVisitor.h"
#include "shared/QORBmeFrontAndCore.h"

using testing::ElementsAre;
using testing::HasSubstr;

// Order condenses a test into a short string: cases 1 and 2 followed by a default case read "12d".
class Cases : public ControlFixture {
protected:
    /// The values of a test's cases in order, with "d" for the default case.
    static std::string Order(const QORIBmTest_var& test) {
        // The list starts out holding the test itself, so ListCases must replace the content and
        // not append to it.
        ZUVListValZUVBaseUnknown_var cases{test};
        EXPECT_OK(test->ListCases(cases));
        std::string order;
        for (const QORIBmCase_var each : cases) {
            ZUVUnicodeString values;
            each->GetCondition(values);
            order += each->IsDefaultCase() ? "d" : values.Bytes();
        }
        return order;
    }
};

TEST_F(Cases, AreInsertedBeforeTheDefaultCase) {
    const QORIBmTest_var test = AddTest("count");
    // Both start with values the call must not return, so an output left unwritten would be
    // noticed.
    int count = -1;
    bool hasDefault = true;
    EXPECT_OK(test->CountCases(count, hasDefault));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(hasDefault);
    EXPECT_EQ(Order(test), "");
    QORIBmCase_var added;
    const std::string empty = Dump();
    // An empty test has 0 as its one valid place. The refused insertion must leave the behavior
    // unchanged, which the dumps compare.
    EXPECT_EQ(test->InsertCase(added, "1", 1), E_FAIL);
    EXPECT_TRUE(TookBanner("Out of range"));
    EXPECT_EQ(Dump(), empty);
    added = AddCase(test, "1");
    // Without create this is a mere query: finding no default case is a success, and the variable
    // is emptied of the case it held.
    EXPECT_OK(test->InsertDefaultCase(added, /*create=*/false));
    EXPECT_FALSE(added);
    const QORIBmCase_var defaultCase = AddDefaultCase(test);
    AddCase(test, "2");
    // The order goes from "12d" to "123d" and then to "0123d". Place 2 equals the number of value
    // cases at that moment, so it means the end, just before the default case.
    EXPECT_OK(test->InsertCase(added, "3", 2));
    EXPECT_OK(test->InsertCase(added, "0", 0));
    EXPECT_EQ(Order(test), "0123d");

    const std::string before = Dump();
    // Asking for a default case again returns the existing one. Setting its condition changes
    // nothing, and reading it clears the text passed in; both answer S_FALSE.
    EXPECT_EQ(AddDefaultCase(test), defaultCase);
    EXPECT_EQ(defaultCase->SetCaseCondition("4"), S_FALSE);
    ZUVUnicodeString condition = "stale";
    EXPECT_EQ(defaultCase->GetCondition(condition), S_FALSE);
    EXPECT_EQ(condition, "");
    // With four value cases the last valid place is 4, so 5 would lie behind the default case.
    for (const int position : {5, -2}) {
        EXPECT_EQ(test->InsertCase(added, "4", position), E_FAIL);
        EXPECT_TRUE(TookBanner("Out of range"));
    }
    EXPECT_EQ(Dump(), before);

    EXPECT_OK(test->CountCases(count, hasDefault));
    // The default case is reported by the flag and left out of the count: five entries, four
    // counted.
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(hasDefault);

    ZUVListValZUVBaseUnknown_var cases;
    EXPECT_OK(test->ListCases(cases));
    EXPECT_EQ(InstructionsOf(test), cases) << "seen as a sequence, a test is its cases";
    bool callable = true;
    EXPECT_EQ(QORIBmSequence_var(test)->CanCallService(nullptr, callable), E_NOTIMPL);
}

TEST_F(Cases, MadeInACommentedTestAreCommentedButTheirBodiesAreNot) {
    const QORIBmTest_var test = AddTest("count");
    ASSERT_OK(QORIBmInstruction_var(test)->SetCommentStatus(true));
    // The braces are evaluated from left to right, so the malformed "1 +" becomes the first case.
    // While it is commented, its text is not reported.
    for (const QORIBmCase_var& made : {AddCase(test, "1 +"), AddDefaultCase(test)}) {
        bool commented = false;
        EXPECT_OK(QORIBmInstruction_var(made)->GetCommentStatus(commented));
        EXPECT_TRUE(commented);
        EXPECT_OK(QORIBmInstruction_var(SequenceOf(made))->GetCommentStatus(commented));
        EXPECT_FALSE(commented);
        EXPECT_EQ(ProblemOf(made), "");
    }
    ASSERT_OK(QORIBmInstruction_var(test)->SetCommentStatus(false));
    // Uncommenting the test reaches its cases too, so the error in the first one, at index 1, now
    // shows.
    EXPECT_NE(ProblemOf(InstructionsOf(test)[1]), "");
}

TEST_F(Cases, MoveTheirOwnWayAndNeverPastTheDefaultCase) {
    const QORIBmTest_var test = AddTest("count");
    const QORIBmTest_var other = AddTest("count");
    const QORIBmInstruction_var first = AddCase(test, "1");
    AddCase(test, "2");
    const QORIBmInstruction_var last = AddCase(test, "3");
    const QORIBmInstruction_var defaultCase = AddDefaultCase(test);
    AddCase(other, "4");
    AddDefaultCase(other);

    const std::string before = Dump();
    // A case may move to another test but not into an ordinary sequence.
    EXPECT_EQ(first->MoveTo(Body(), 0), E_FAIL);
    // Within its own test a case is taken out before it is put back, so three cases allow places 0
    // to 2, and 3 would pass the default case.
    EXPECT_EQ(first->MoveTo(test, 3), E_INVALIDARG);
    EXPECT_EQ(first->MoveTo(test, -2), E_INVALIDARG);
    // Coming from outside, a case may also take the place equal to the count: the other test has
    // one case, so 0 and 1 are valid and 2 is not.
    EXPECT_EQ(first->MoveTo(other, 2), E_INVALIDARG);
    EXPECT_EQ(first->MoveInSequence(QORBmBackward), E_INVALIDARG);
    EXPECT_EQ(last->MoveInSequence(QORBmForward), E_INVALIDARG);
    // Moving the last case to the end is accepted and changes nothing, whereas a step forward from
    // there is refused.
    EXPECT_OK(last->MoveInSequence(QORBmLast));
    EXPECT_OK(first->MoveInSequence(static_cast<QORBmMoveDirection>(4))) << "a mode it does not know moves nothing";
    EXPECT_EQ(first->RenameLabel("here", false), E_NOTIMPL);
    EXPECT_EQ(defaultCase->MoveTo(test, 0), E_ACCESSDENIED);
    EXPECT_EQ(defaultCase->MoveInSequence(QORBmFirst), E_ACCESSDENIED);
    EXPECT_EQ(Dump(), before);

    EXPECT_OK(first->MoveInSequence(QORBmForward));
    EXPECT_EQ(Order(test), "213d");
    EXPECT_OK(first->MoveTo(test, kAppend));
    EXPECT_EQ(Order(test), "231d");
    EXPECT_OK(last->MoveInSequence(QORBmFirst));
    EXPECT_EQ(Order(test), "321d");
    EXPECT_OK(first->MoveTo(other, kAppend));
    EXPECT_EQ(Order(test) + Order(other), "32d41d");
    // The other test now holds 4 and 1, so place 2 is its end and gives "413d". The next move
    // fails because the first test is down to one case and accepts 0 or 1.
    EXPECT_OK(last->MoveTo(other, 2));
    EXPECT_EQ(Order(test) + Order(other), "2d413d");
    EXPECT_EQ(first->MoveTo(test, 2), E_INVALIDARG);

    // Into a test that has only its default case, the end is the first place.
    const QORIBmTest_var bare = AddTest("count");
    AddDefaultCase(bare);
    EXPECT_OK(first->MoveTo(bare, kAppend));
    EXPECT_EQ(Order(other) + Order(bare), "43d1d");
}

TEST_F(Cases, AreCheckedAgainstTheTestedValue) {
    const QORIBmTest_var test = AddTest("count");
    // One condition may mix comparisons, ranges and expressions, separated by commas. All three
    // fit a number such as count.
    const QORIBmCase_var values = AddCase(test, "< 3, 5 -> 10, count + 1");
    const QORIBmCase_var defaultCase = AddDefaultCase(test);
    EXPECT_EQ(ProblemOf(test), "");

    // An empty tested expression is reported on the test and, with another message, on the case
    // that depends on it. The default case depends on no value and stays without error.
    Session().Transact([&] { test->SetTestExpression(""); });
    EXPECT_EQ(ProblemOf(test), Message("BMError_UndefinedTestExpression"));
    EXPECT_EQ(ProblemOf(values), Message("BMError_InvalidTestExpression"));
    EXPECT_EQ(ProblemOf(defaultCase), "");
    Session().Transact([&] { test->SetTestExpression("true"); });
    EXPECT_NE(ProblemOf(values), "");
    // One Undo for each of the two transactions, which brings back "count".
    Session().Undo();
    Session().Undo();
    EXPECT_EQ(ProblemOf(test), "");

    values->SetCaseCondition("");
    EXPECT_EQ(ProblemOf(values), Message("BMError_UndefinedBooleanExpression"));
    values->SetCaseCondition("1, missing");
    EXPECT_THAT(ProblemOf(values), HasSubstr("missing"));
    // A range without its upper end.
    values->SetCaseCondition("1 ->");
    EXPECT_NE(ProblemOf(values), "");
}

TEST_F(Cases, TheTestedTextMayHaveAnyTypeAndNeitherItNorTheCaseValuesAreTypedAlone) {
    const QORIBmTest_var test = AddTest("count > 1");
    const QORIBmCase_var values = AddCase(test, "true");
    EXPECT_EQ(ProblemOf(test), "");
    EXPECT_EQ(ProblemOf(values), "");

    QORIBmeCoreExpression_var tested;
    QORIBmeCoreExpression_var caseValues;
    ASSERT_OK(QORIBmeCoreTest_var(CoreOf(test))->GetExpression(tested));
    ASSERT_OK(QORIBmeCoreCase_var(CoreOf(values))->GetCaseExpression(caseValues));
    EXPECT_TRUE(tested->GetParsingResult());
    EXPECT_TRUE(caseValues->GetParsingResult());
    EXPECT_FALSE(tested->CheckErrors());
    EXPECT_FALSE(caseValues->CheckErrors());
    auto level = Severity::None;
    ZUVUnicodeString message = "kept";
    // Case values have no type apart from the test, so typing them alone fails and leaves both
    // outputs as they were.
    EXPECT_EQ(caseValues->CheckTyping(&level, &message), E_FAIL);
    EXPECT_EQ(level, Severity::None);
    EXPECT_EQ(message, "kept");

    ASSERT_OK(test->SetTestExpression(""));
    // The expression was fetched before the text was emptied and still sees the change. S_OK says
    // that the check ran; the error is in the level and the message.
    EXPECT_OK(tested->CheckTyping(&level, &message));
    EXPECT_EQ(level, Severity::Error);
    EXPECT_EQ(message.Bytes(), Message("BMError_UndefinedTestExpression"));
}

TEST_F(Cases, AMovedCaseIsCheckedAgainstItsNewTest) {
    const QORIBmInstruction_var moved = AddCase(AddTest("count"), "1");
    const QORIBmTest_var boolean = AddTest("true");
    EXPECT_EQ(ProblemOf(moved), "");
    // The value 1 fits a number but not the boolean test it moves to. The error must follow the
    // move and go away with Undo, so an earlier result must not be kept.
    Session().Transact([&] { EXPECT_OK(moved->MoveTo(boolean, 0)); });
    EXPECT_NE(ProblemOf(moved), "");
    Session().Undo();
    EXPECT_EQ(ProblemOf(moved), "");

    // The same tested text, but the name in the case is no longer in scope.
    const QORIBmInstruction_var indexed = AddCase(AddTest("count", AddFor("j")), "j");
    const QORIBmTest_var outside = AddTest("count");
    EXPECT_EQ(ProblemOf(indexed), "");
    Session().Transact([&] { EXPECT_OK(indexed->MoveTo(outside, 0)); });
    EXPECT_THAT(ProblemOf(indexed), HasSubstr("j"));
    Session().Undo();
    EXPECT_EQ(ProblemOf(indexed), "");
}

TEST_F(Cases, ACaseShowsTheMembersOfItsBodyAndTheDefaultCaseIsNeverInError) {
    const QORIBmTest_var test = AddTest("count");
    const QORIBmCase_var values = AddCase(test, "1");
    const QORIBmWait_var wait = AddWait("true", SequenceOf(values));
    ZUVListValZUVBaseUnknown_var members;
    EXPECT_OK(QORIBmeCoreCase_var(CoreOf(values))->GetSubInstructions(members, IID_QORIBmInstruction, false));
    EXPECT_THAT(members, ElementsAre(wait));
    // A test lists each case followed by the members of its body, and never the body itself.
    const QORIBmCase_var other = AddCase(test, "2");
    members.RemoveAll();
    EXPECT_OK(QORIBmSequence_var(test)->ListInstructions(members, IID_QORIBmInstruction, /*recursive=*/true));
    EXPECT_THAT(members, ElementsAre(values, wait, other));

    // The core answers S_OK for empty texts too.
    const QORIBmeCoreCase_var core = CoreOf(values);
    ASSERT_OK(core->SetCondition(""));
    ZUVUnicodeString text = "stale";
    EXPECT_OK(core->GetCondition(text));
    EXPECT_EQ(text, "");
    const QORIBmeCoreTest_var coreTest = CoreOf(test);
    ASSERT_OK(coreTest->SetTestExpression(""));
    text = "stale";
    EXPECT_OK(coreTest->GetTestExpression(text));
    EXPECT_EQ(text, "");

    // What is written into the default case's condition is kept, but never read as an expression.
    const QORIBmeCoreCase_var defaultCase = CoreOf(AddDefaultCase(test));
    // The core stores this text, while SetCaseCondition on the instruction answers S_FALSE for a
    // default case.
    EXPECT_OK(defaultCase->SetCondition("1 +"));
    ZUVUnicodeString condition;
    EXPECT_OK(defaultCase->GetCondition(condition));
    EXPECT_EQ(condition, "1 +");
    QORIBmeCoreExpression_var expression;
    EXPECT_EQ(defaultCase->GetCompositeExpression(expression), S_FALSE);
    EXPECT_FALSE(expression);
    // S_FALSE means no error found, although "1 +" would be malformed in any other case. Both
    // outputs may be null.
    EXPECT_EQ(QORIBmeCoreErrors_var(defaultCase)->CheckErrors(Severity::ErrorOrWarning, nullptr, nullptr), S_FALSE);
}

TEST_F(Cases, ACaseWhoseBodyIsGoneHasNothingToShow) {
    const QORIBmCase_var values = AddCase(AddTest("count"), "1");
    QORIBmSequence_var body = SequenceOf(values);
    // Takes away the body and leaves the case in place, a state the calls below must answer with
    // an error code.
    Remove(CoreOf(body));
    EXPECT_EQ(values->GetSequence(body), E_INVALIDARG);
    EXPECT_FALSE(body);

    const QORIBmeCoreCase_var core = CoreOf(values);
    ZUVListValZUVBaseUnknown_var members;
    EXPECT_EQ(core->GetSubInstructions(members, IID_QORIBmInstruction, false), E_UNEXPECTED);
    // Fails the test if anything is visited, so AcceptVisitor must give up before it reaches an
    // instruction.
    struct Ignorer final : QORBmeCoreInstructionVisitor {
        using QORBmeCoreInstructionVisitor::QORBmeCoreInstructionVisitor;
        void Visit(QORIBmeCoreInstruction&) override { ADD_FAILURE(); }
    } visitor(QORBmeCoreInstructionVisitor::Mode::Recurse | QORBmeCoreInstructionVisitor::Mode::VisitEntries);
    QORBmObjectSet visited;
    EXPECT_EQ(core->AcceptVisitor(visitor, visited), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 2);
}

TEST_F(Cases, TypeTheTestedVariableAndFollowARename) {
    // The variable has no type of its own and takes Boolean from the case value it is compared
    // with.
    const QORIBmLocalVar_var mode = AddVariable("mode", DataType::Unknown);
    const QORIBmLocalVar_var automatic = AddVariable("automatic", DataType::Boolean);
    const QORIBmCase_var values = AddCase(AddTest("mode"), "automatic");
    DataType type = DataType::Unknown;
    EXPECT_OK(mode->GetResolvedDataType(type));
    EXPECT_EQ(type, DataType::Boolean);

    ASSERT_OK(mode->SetName("state"));
    ASSERT_OK(automatic->SetName("ready"));
    EXPECT_THAT(Listing(Body()), ElementsAre("Test( state )", "Case( ready )"));
    EXPECT_EQ(ProblemOf(Body()), "");

    // Renaming through the composed condition rewrites the values as they are written.
    QORIBmeCoreExpression_var composite;
    // The composed condition joins the tested text with the case's values. Renaming through it may
    // change the values alone, so "ready" becomes "armed" while "state" is left as it is and gives
    // S_FALSE.
    ASSERT_OK(QORIBmeCoreCase_var(CoreOf(values))->GetCompositeExpression(composite));
    QORBmeRenameMap newNames;
    newNames.Insert("ready", "armed");
    EXPECT_OK(composite->RenameIdentifiers(newNames));
    EXPECT_THAT(Listing(Body()), ElementsAre("Test( state )", "Case( armed )"));
    newNames.RemoveAll();
    newNames.Insert("state", "other");
    EXPECT_EQ(composite->RenameIdentifiers(newNames), S_FALSE) << "the tested text is the test's";
    EXPECT_THAT(Listing(Body()), ElementsAre("Test( state )", "Case( armed )"));
}

TEST_F(Cases, ARemovedTestLeavesNoObjectBehind) {
    const auto addAndRemove = [&] {
        const QORIBmTest_var test = AddTest("count");
        // Built from the inside out: a wait in a loop in a case, so removing the test has several
        // levels to free.
        AddWait("i > 0", AddFor("i", SequenceOf(AddCase(test, "1"))));
        // Checking before and after the removal also counts whatever the checks themselves create.
        EXPECT_EQ(ProblemOf(Behavior()), "");
        Remove(test);
        EXPECT_EQ(ProblemOf(Behavior()), "");
    };
    // The first round creates what is kept afterwards, so it runs before the instances are
    // counted.
    addAndRemove();
    const std::size_t instances = ZUVBaseUnknown::CountInstances();
    for (int round = 0; round < 50; ++round) addAndRemove();
    // One object left behind per round would add 50. A lower count is accepted, since kept objects
    // may be freed in the meantime.
    EXPECT_LE(ZUVBaseUnknown::CountInstances(), instances);
}
