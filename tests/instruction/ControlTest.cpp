// Conditions, loops, breaks and custom instructions, and the walks through all that nests.

#include <functional>
#include <set>

#include "core/data/QORIBmeCoreDataEntity.h"
#include "core/entity/QORIBmeCoreErrors.h"
#include "core/entity/QORIBmeCoreScoping.h"
#include "core/expression/QORIBmeCoreExpression.h"
#include "core/expression/QORIBmeCoreExpressions.h"
#include "core/instruction/QORIBmeCoreAssignement.h"
#include "core/instruction/QORIBmeCoreCase.h"
#include "core/instruction/QORIBmeCoreCondition.h"
#include "core/instruction/QORIBmeCoreControlTimer.h"
#include "core/instruction/QORIBmeCoreFor.h"
#include "core/instruction/QORIBmeCoreInstruction.h"
#include "core/instruction/QORIBmeCoreLoop.h"
#include "core/instruction/QORIBmeCorePulse.h"
#include "core/instruction/QORIBmeCoreSequence.h"
#include "core/instruction/QORIBmeCoreTest.h"
#include "core/instruction/QORIBmeCoreWait.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "instruction/ControlFixture.h"
#include "instruction/QORBmeCoreInstructionVisitor.h"
#include "interfaces/support/QORBmSwitches.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeScope.h"

using testing::ElementsAre;
using testing::HasSubstr;

class Control : public ControlFixture {
protected:
    using Mode = QORBmeCoreInstructionVisitor::Mode;

    // Does not go through `Or()`, so the owner has to be given and must not be null.
    QORIBmBreak_var AddBreak(const QORIBmSequence_var& owner) {
        QORIBmBreak_var added;
        EXPECT_OK(owner->CreateBreak(added));
        return added;
    }
};

// Waits, conditions and the rest are appended to the body, so the expected listing follows the
// order of creation. Goto, return and synchro need a place inside a case or a branch, which gives
// their nested positions.
TEST_F(Control, EveryKindDescribesItsDefaultsBeforeAndAfterALoad) {
    QORIBmCondition_var condition;
    QORIBmLoop_var loop;
    QORIBmFor_var forLoop;
    QORIBmTest_var test;
    QORIBmGoto_var jump;
    QORIBmReturn_var leave;
    QORIBmCustom_var custom;
    QORIBmSynchro_var synchro;
    QORIBmWait_var wait;
    ASSERT_OK(Body()->CreateWaitDefault(wait));
    ASSERT_OK(Body()->CreateConditionDefault(condition));
    ASSERT_OK(Body()->CreateLoopDefault(loop));
    // `AddLoop` makes a while-do loop, so the listing holds both forms: the default do-while just
    // before it and this one with its break.
    AddBreak(AddLoop("count > 3"));
    ASSERT_OK(Body()->CreateForDefault(forLoop));
    ASSERT_OK(Body()->CreateTestDefault(test));
    // The default case is made before the ordinary one on purpose of order: the listing still puts
    // "Case(  )" with its goto first and "Default Case" with its return after it.
    ASSERT_OK(SequenceOf(AddDefaultCase(test))->CreateReturn(leave));
    ASSERT_OK(SequenceOf(AddCase(test, ""))->CreateGoto(jump));
    ASSERT_OK(AddBranch(AddParallelism())->CreateSynchro(synchro));
    ASSERT_OK(Body()->CreateCustom(custom));

    const auto expected =
        ElementsAre("wait true (inf)", "if( ? )", "then", "else", "do while( true )", "while( count > 3 ) do", "break",
                    "for( i from 0 to 0 )", "Test( true )", "Case(  )", "goto ", "Default Case", "return",
                    "parallelism", "sequence", "synchro", "custom");
    EXPECT_THAT(Listing(Body()), expected);
    // After the load the body is asked for again and listed afresh; none of the handles filled
    // above is used any more.
    SaveAndReopen();
    EXPECT_THAT(Listing(Body()), expected);
}

// Neither `x` nor `T` is declared when the first texts are read, so a description is built from
// the stored text and does not depend on its names resolving.
TEST_F(Control, ADescriptionPutsAQuestionMarkWhereADatumIsMissing) {
    QORIBmFor_var forLoop;
    QORIBmWait_var byExpression, byNumber;
    QORIBmLoop_var doWhile, whileDo;
    QORIBmAssignement_var assignment;
    const ZUVUnicodeString timeOut = "T";
    const double seconds = 2.5;
    ASSERT_OK(Body()->CreateFor(QORBmForType::Type0, "i", "0", "", forLoop));
    // The time-out is passed by pointer, once as an expression and once as a number. The first is
    // shown as its text, "(T s)", the second as its value, "(2.5 s)".
    ASSERT_OK(Body()->CreateWaitWithExpression("", &timeOut, byExpression));
    ASSERT_OK(Body()->CreateWait("ready", byNumber, kAppend, &seconds));
    ASSERT_OK(Body()->CreateLoop("x > 3", QORBmLoopType::DoWhile, doWhile));
    ASSERT_OK(Body()->CreateLoop("x > 3", QORBmLoopType::WhileDo, whileDo));
    ASSERT_OK(Body()->CreateAssignementDefault(assignment));
    EXPECT_THAT(Listing(Body()), ElementsAre("for( i from 0 to ? )", "wait ? (T s)", "wait ready (2.5 s)",
                                             "do while( x > 3 )", "while( x > 3 ) do", "? := ?"));

    QORIBmTest_var test;
    ASSERT_OK(Body()->CreateTestDefault(test));
    // An empty tested expression is the exception: it leaves a gap between the brackets and no
    // question mark.
    ASSERT_OK(test->SetTestExpression(""));
    EXPECT_EQ(DescriptionOf(test), "Test(  )");

    AddVariable("x", DataType::Integer);
    QORIBmAssignement_var byEntity;
    ASSERT_OK(Body()->CreateAssignementFromText("x", "", byEntity));
    // With this switch at 0 an assignment without its parts reads "Error assign", where it read "?
    // := ?" before, and one with a variable but no value simply ends after the sign.
    QORBmSwitches::Set(QORBmSwitch::ArrayFullScope, 0);
    EXPECT_EQ(DescriptionOf(assignment), "Error assign");
    EXPECT_EQ(DescriptionOf(byEntity), "x := ") << "an empty value adds nothing";
    // Has to come before the loop below, which expects "? := ?" from the same assignment again.
    QORBmSwitches::Reset();

    // A display name replaces the built text and is answered with S_OK; the built text comes with
    // S_FALSE, which is an answer and not a failure here. The sequence is in the list to show that
    // a container follows the same rule.
    for (const auto& [named, own] : {std::pair<QORIBmInstruction_var, const char*>{forLoop, "for( i from 0 to ? )"},
                                     {byNumber, "wait ready (2.5 s)"},
                                     {assignment, "? := ?"},
                                     {Body(), "sequence"}}) {
        ZUVUnicodeString description;
        // Set in a transaction, so that the single undo below takes away the name and nothing
        // else.
        Session().Transact([&] { EXPECT_OK(named->SetDisplayName("Pick part")); });
        EXPECT_EQ(named->GetDescription(description), S_OK);
        EXPECT_EQ(description, "Pick part");
        ASSERT_OK(Session().Undo());
        EXPECT_EQ(named->GetDescription(description), S_FALSE);
        EXPECT_EQ(description, own);
    }
}

// The three structures differ in what holds the inner sequence: a condition, a parallelism and a
// case. The same model is walked with three modes to tell their treatment apart.
TEST_F(Control, AVisitorIsShownBranchesAlwaysAndTheBodyOfACaseOnlyAsASequence) {
    AddWait("a", ThenOf(AddCondition("c")));
    AddWait("b", AddBranch(AddParallelism()));
    AddWait("d", SequenceOf(AddCase(AddTest("t"), "1")));

    // Neither entries nor sequences are asked for, yet the two branches of the condition and the
    // one of the parallelism are shown. The body of the case is passed over silently.
    EXPECT_THAT(Walk(Mode::Recurse), ElementsAre("then", "else", "sequence"));
    EXPECT_THAT(Walk(Mode::Recurse | Mode::VisitEntries),
                ElementsAre("if( c )", "then", "wait a (inf)", "else", "parallelism", "sequence", "wait b (inf)",
                            "Test( t )", "Case( 1 )", "wait d (inf)"));
    // A branch comes twice here, once shown by its holder and once as a sequence being entered;
    // the body of the case comes once. That makes nine: the main body, then and else twice each,
    // the parallel branch twice, the test, and the body of the case.
    EXPECT_THAT(
        Walk(Mode::Recurse | Mode::VisitSequences),
        ElementsAre("sequence", "then", "then", "else", "else", "sequence", "sequence", "Test( t )", "sequence"));
}

// The two procedures run each other, so without a record of the bodies already entered the walk
// would go round for ever.
TEST_F(Control, AWalkSkipsCommentedEntriesAndEntersEachBodyOnce) {
    QORIBmProcedure_var main;
    ASSERT_OK(QORIBmInstruction_var(Body())->GetProcedure(main));
    const QORIBmProcedure_var other = AddProcedure("Other");
    // Commenting out the first wait makes the difference between the two walks below: it is
    // missing with `SkipCommented` and present without it.
    ASSERT_OK(QORIBmInstruction_var(AddWait("a"))->SetCommentStatus(true));
    AddWait("b");
    AddWait("o", BodyOf(other));
    QORIBmActivityRun_var there;
    QORIBmActivityRun_var back;
    ASSERT_OK(Body()->CreateActivityRun(other, there));
    ASSERT_OK(BodyOf(other)->CreateActivityRun(main, back));
    const std::string runThere = DescriptionOf(there);
    const std::string runBack = DescriptionOf(back);

    // The run back arrives at the first body a second time, which ends that branch of the walk only.
    const Mode calls = Mode::Recurse | Mode::VisitEntries | Mode::EnterActivityRuns;
    EXPECT_THAT(Walk(calls | Mode::SkipCommented), ElementsAre("wait b (inf)", runThere, "wait o (inf)", runBack));
    // Two sequences are shown for the two bodies. The run back leads to the first body again,
    // which is not shown a third time.
    EXPECT_THAT(Walk(calls | Mode::VisitSequences),
                ElementsAre("sequence", "wait a (inf)", "wait b (inf)", runThere, "sequence", "wait o (inf)", runBack));

    // A body reached through a run is shown but not entered.
    EXPECT_THAT(Walk(calls | Mode::VisitSequences | Mode::StopAtTopSequences), ElementsAre("sequence"));
    // The walk above stops at the body it starts from, which hides what happens to a body reached
    // through a run. This recorder is driven by hand to begin inside that body instead.
    struct Recorder final : QORBmeCoreInstructionVisitor {
        using QORBmeCoreInstructionVisitor::QORBmeCoreInstructionVisitor;
        void Visit(QORIBmeCoreInstruction& instruction) override {
            seen.push_back(DescriptionOf(FrontOf(&instruction)));
        }
        std::vector<std::string> seen;
    } recorder(calls | Mode::VisitSequences | Mode::StopAtTopSequences | Mode::SkipCommented);
    QORBmObjectSet visited;
    // With the start skipped, the entries of the main body are shown, and then the body of the
    // other procedure as a single sequence. Neither its wait nor its run back appears, which
    // proves that it was not entered.
    EXPECT_OK(QORIBmeCoreSequence_var(CoreOf(Body()))->VisitInstructions(recorder, visited, /*skipSelf=*/true));
    EXPECT_THAT(recorder.seen, ElementsAre("wait b (inf)", runThere, "sequence"));
}

TEST_F(Control, AFailureDeepInAWalkOrAListingIsReportedByEveryLevelThatItPasses) {
    // Body > sequence > test > case without body: the case fails, and the three around it report it on their way out.
    const QORIBmCase_var bodiless = AddCase(AddTest("count", AddSequence()), "1");
    const ZUVISpecObject_var feature = CoreOf(bodiless);
    // Clears the attribute on the feature itself, past the public interface, to get a case without
    // a body.
    ASSERT_OK(feature->SetSpecObject(feature->GetAttrKey("CaseSequence"), nullptr));

    // Does nothing when shown an instruction, so that any failure answered below comes from the
    // walk and not from the visitor.
    struct Nothing final : QORBmeCoreInstructionVisitor {
        Nothing() : QORBmeCoreInstructionVisitor(Mode::Recurse) {}
        void Visit(QORIBmeCoreInstruction&) override {}
    } visitor;
    EXPECT_EQ(QORIBmeCoreSequence_var(CoreOf(Body()))->AcceptWithFreshVisitedSet(visitor), E_UNEXPECTED);
    // One each from the case, the test, the added sequence and the main body. The code
    // E_UNEXPECTED reaches the caller unchanged.
    EXPECT_EQ(TakeSoftAssertions(), 4);

    ZUVListValZUVBaseUnknown_var listed;
    // The listing fails on the same case but reports otherwise: it answers E_FAIL, raises one soft
    // assertion and leaves three banners, one for each level around the case.
    EXPECT_EQ(Body()->ListInstructions(listed, IID_QORIBmInstruction, /*recursive=*/true), E_FAIL);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    const std::string banners = TakeBanners();
    int reports = 0;
    // Each search starts one character past the last hit, so a report is counted once and the loop
    // ends when no further one is found.
    for (auto at = banners.find("Expecting successfull HResult"); at != std::string::npos;
         at = banners.find("Expecting successfull HResult", at + 1)) {
        ++reports;
    }
    EXPECT_EQ(reports, 3);
}

// The waits "s" and "c" mark the two bodies: whichever appears in a walk tells which procedure was
// entered.
TEST_F(Control, AWalkEntersEachKindOfRunOnlyOnItsOwnRequest) {
    const QORIBmProcedure_var started = AddProcedure("Started");
    const QORIBmProcedure_var called = AddProcedure("Called");
    AddWait("s", BodyOf(started));
    AddWait("c", BodyOf(called));
    ASSERT_OK(started->SetSpawnable(true));
    QORIBmParallelRun_var start;
    ASSERT_OK(Body()->CreateParallelRun(start));
    ASSERT_OK(start->SetProcedure(started));
    QORIBmActivityRun_var call;
    ASSERT_OK(Body()->CreateActivityRun(called, call));
    const std::string starting = DescriptionOf(start);
    const std::string calling = DescriptionOf(call);

    const Mode entries = Mode::Recurse | Mode::VisitEntries;
    // Both runs are listed as entries in either walk. The flag decides solely which of them is
    // followed, so "wait c" comes right after its run here, and "wait s" after the other one
    // below.
    EXPECT_THAT(Walk(entries | Mode::EnterActivityRuns), ElementsAre(starting, calling, "wait c (inf)"));
    EXPECT_THAT(Walk(entries | Mode::EnterParallelRuns), ElementsAre(starting, "wait s (inf)", calling));
}

// The five texts fail for different reasons: nothing given, an integer variable, a number, text
// that does not parse, and a name that does not resolve. A condition and a loop must judge them
// alike.
TEST_F(Control, AConditionMustBeGivenAndBeBoolean) {
    const QORIBmCondition_var condition = AddCondition("count > 0");
    const QORIBmLoop_var loop = AddLoop("count > 0");
    for (const char* text : {"", "count", "1", "count >", "missing"}) {
        SCOPED_TRACE(text);
        // Both texts are changed in one transaction, so one undo restores both and the body is
        // without a problem before the next text is tried.
        Session().Transact([&] {
            condition->SetCondition(text);
            loop->SetCondition(text);
        });
        EXPECT_NE(ProblemOf(condition), "");
        // The message for an undefined expression belongs to the empty text alone; the other four
        // must get some other message.
        EXPECT_EQ(ProblemOf(condition) == Message("BMError_UndefinedBooleanExpression"), *text == '\0');
        EXPECT_EQ(ProblemOf(loop), ProblemOf(condition));
        Session().Undo();
        EXPECT_EQ(ProblemOf(Body()), "");
    }
}

// The first three conditions chain `a`, `b` and `c` to the integer `count`. The fourth uses `a` as
// a boolean, and the clash spreads along the chain to all three variables.
TEST_F(Control, UntypedVariablesLinkedByConditionsShareOneTypeUntilAUseClashes) {
    for (const char* name : {"a", "b", "c"}) AddVariable(name, DataType::Unknown);
    AddCondition("a = b");
    AddCondition("b = c");
    AddCondition("c = count");
    const QORIBmInstruction_var conflict = AddCondition("not a");
    const auto variable = [&](const char* name) {
        QORIBmDataEntity_var entity;
        // Looks the variable up anew through the first instruction of the current body; the list
        // counts from 1. No handle is kept, so the same helper serves after a reload.
        EXPECT_OK(QORIBmInstruction_var(InstructionsOf(Body())[1])->FindDataEntity(name, entity));
        return entity;
    };
    const auto typeOf = [&](const char* name) {
        // Starts from a type that no expectation here names, so an output left unwritten would be
        // noticed.
        auto type = DataType::Double;
        variable(name)->GetResolvedDataType(type);
        return type;
    };
    const std::string clash = Message("BMError_UnknownTypeBecauseOverconstrained", {"Boolean|Integer"});
    const auto expectShared = [&](DataType type, const std::string& problem) {
        for (const char* name : {"a", "b", "c"}) {
            EXPECT_EQ(typeOf(name), type) << name;
            EXPECT_EQ(ProblemOf(variable(name)), problem) << name;
        }
    };

    // Integer from `c = count` and Boolean from `not a` cannot both hold, so no type is chosen and
    // each variable reports the same message, which names both candidates.
    expectShared(DataType::Unknown, clash);
    // A commented instruction constrains nothing: with `not a` gone, Integer passes from `count`
    // through `c` and `b` to `a`. Undo and redo have to redo the inference too, not just the flag.
    Session().Transact([&] { EXPECT_OK(conflict->SetCommentStatus(true)); });
    expectShared(DataType::Integer, "");
    ASSERT_OK(Session().Undo());
    expectShared(DataType::Unknown, clash);
    ASSERT_OK(Session().Redo());
    expectShared(DataType::Integer, "");

    // Each time, the first question after the load is the one that starts the inference.
    SaveAndReopen();
    EXPECT_EQ(ProblemOf(variable("b")), "");
    expectShared(DataType::Integer, "");
    // The fourth instruction is `not a`, which was saved commented out. Taking the comment off
    // before the next save brings the clash into the loaded model.
    const QORIBmInstruction_var reloaded = InstructionsOf(Body())[4];
    Session().Transact([&] { EXPECT_OK(reloaded->SetCommentStatus(false)); });
    SaveAndReopen();
    // After the first load the inference was started by asking `b` for its problem; here it is
    // started by asking `c` for its type.
    EXPECT_EQ(typeOf("c"), DataType::Unknown);
    expectShared(DataType::Unknown, clash);
}

// Uses `level` in seven kinds of place that a rename has to reach: a wait, an assigned value, a
// bound, a tested expression, a case, an argument and a group definition. An eighth use means
// another variable.
TEST_F(Control, ARenameQuotesANameWithABlankInEveryKindOfUseButNotInAHidingLocalsAndIsUndone) {
    const QORIBmLocalVar_var level = AddVariable("level", DataType::Integer);
    const QORIBmProcedure_var fill = AddProcedure("Fill");
    AddParameter(fill, "amount", DataType::Integer, QORBmIODirection::In);
    // This local has the same name as the outer variable, so the wait in `Fill` refers to it and
    // must keep its text.
    AddVariable("level", DataType::Integer, fill);
    const QORIBmWait_var hidden = AddWait("level > 0", BodyOf(fill));

    const QORIBmWait_var wait = AddWait("level > 0");
    QORIBmAssignement_var assignment;
    ASSERT_OK(Body()->CreateAssignementFromText("count", "level + 1", assignment));
    const QORIBmFor_var loop = AddFor("i");
    ASSERT_OK(loop->SetTo("level"));
    const QORIBmTest_var test = AddTest("level");
    const QORIBmCase_var values = AddCase(test, "level,2");
    QORIBmActivityRun_var run;
    ASSERT_OK(Body()->CreateActivityRun(fill, run));
    ASSERT_OK(QORIBmRun_var(run)->SetArguments({"level"}));
    QORIBmGroupIO_var group;
    ASSERT_OK(Behavior()->CreateGroupIO("g", QORBmGroupIODirection::In, group));
    ASSERT_OK(group->SetGroupDefinition("(level)"));

    // Reads all eight texts in a fixed order, with the hidden one last, so that states before and
    // after can be compared as a whole.
    const auto texts = [&] {
        std::vector<ZUVUnicodeString> read(8);
        EXPECT_OK(wait->GetCondition(read[0]));
        EXPECT_OK(assignment->GetValue(read[1]));
        EXPECT_OK(loop->GetTo(read[2]));
        EXPECT_OK(test->GetTestExpression(read[3]));
        EXPECT_OK(values->GetCondition(read[4]));
        ZUVListValZUVUnicodeString arguments;
        EXPECT_OK(QORIBmRun_var(run)->GetArguments(arguments));
        // Lists count from 1. With any other number of arguments a "?" stands in, so the
        // comparison fails without reading past the list.
        read[5] = arguments.Size() == 1 ? arguments[1] : "?";
        EXPECT_OK(group->GetGroupDefinition(read[6]));
        EXPECT_OK(hidden->GetCondition(read[7]));
        std::vector<std::string> bytes;
        for (const ZUVUnicodeString& text : read) bytes.push_back(text.Bytes());
        return bytes;
    };
    const std::vector<std::string> before = texts();

    // A name with a blank can stand in an expression only in its quoted form. Just the identifier
    // is replaced, so "level,2" becomes `$"tank level",2` and the brackets of the group stay where
    // they are.
    Session().Transact([&] { EXPECT_OK(level->SetName("tank level")); });
    EXPECT_THAT(texts(), ElementsAre("$\"tank level\" > 0", "$\"tank level\" + 1", "$\"tank level\"", "$\"tank level\"",
                                     "$\"tank level\",2", "$\"tank level\"", "($\"tank level\")", "level > 0"));
    ASSERT_OK(Session().Undo());
    // The rename and all the rewritten texts belong to one transaction, so a single undo has to
    // bring back all eight.
    EXPECT_EQ(texts(), before);
    EXPECT_EQ(ProblemOf(wait), "");
}

// One expression object is followed through a series of texts. It is fetched once and has to
// reflect each text that is set through the loop.
TEST_F(Control, AConditionsTextIsParsedOnDemandAndItsNamesResolveInScope) {
    const QORIBmLoop_var loop = AddLoop("");
    QORIBmeCoreExpression_var expression;
    ASSERT_OK(QORIBmeCoreLoop_var(CoreOf(loop))->GetExpression(expression));
    const auto resolved = [&](QORBmeIdentifierMap& entities) {
        return expression->ResolveIdentifiers(expression->GetParsingResult(), entities);
    };
    // An empty text gives neither a tree nor an error, so a caller cannot take a missing tree as
    // proof of a syntax error.
    EXPECT_FALSE(expression->GetParsingResult());
    EXPECT_FALSE(expression->GetParsingError());

    ASSERT_OK(loop->SetCondition("count >"));
    EXPECT_FALSE(expression->GetParsingResult());
    EXPECT_TRUE(expression->GetParsingError());
    auto level = Severity::None;
    ZUVUnicodeString message;
    // The answer says that the check was carried out; what it found is in the level and the
    // message. S_OK together with `Severity::Error` is therefore no contradiction.
    EXPECT_OK(expression->CheckTyping(&level, &message));
    EXPECT_EQ(level, Severity::Error);
    EXPECT_EQ(message.Bytes(), ProblemOf(loop));
    EXPECT_NE(message, "");

    ASSERT_OK(loop->SetCondition("count > count"));
    QORBmeIdentifierMap entities;
    EXPECT_OK(resolved(entities));
    // The map is keyed by name: two uses of `count` make one entry.
    ASSERT_EQ(entities.Size(), 1);
    QORIBmDataEntity_var count;
    ASSERT_OK(QORIBmInstruction_var(loop)->FindDataEntity("count", count));
    // The value in the map is the public object itself, so comparing pointers shows that the name
    // led to the same variable as a lookup from the loop.
    EXPECT_EQ(*entities.Find("count"), ZUVBaseUnknown_var(count).GetImpl());

    ASSERT_OK(loop->SetCondition("count > missing"));
    // Emptied first, so that `count` found below must have been entered by this call.
    entities.RemoveAll();
    // One name that does not resolve gives S_FALSE, but those that do resolve are still put in the
    // map.
    EXPECT_EQ(resolved(entities), S_FALSE);
    EXPECT_TRUE(entities.Contains("count"));
    EXPECT_THAT(ProblemOf(loop), HasSubstr("missing"));

    QORBmeRenameMap newNames;
    newNames.Insert("other", "renamed");
    const std::string before = Dump();
    // A map that names nothing in the text is answered with S_FALSE, and the model stays as it
    // was.
    EXPECT_EQ(expression->RenameIdentifiers(newNames), S_FALSE);
    EXPECT_EQ(Dump(), before);

    // Without a tree there is nothing to rename in.
    newNames.Insert("count", "total");
    for (const char* text : {"", "count >"}) {
        ASSERT_OK(loop->SetCondition(text));
        const std::string unrenamed = Dump();
        // This holds for an empty text and for one that does not parse, even though `count` is in
        // the map by now and in the second text.
        EXPECT_EQ(expression->RenameIdentifiers(newNames), E_UNEXPECTED);
        EXPECT_EQ(TakeSoftAssertions(), 1);
        EXPECT_EQ(Dump(), unrenamed);
    }

    // The parse is kept until the expression is invalidated: a write that bypasses the loop is not seen before.
    ASSERT_OK(loop->SetCondition("count > 1"));
    const QORBmeAstNode* const parsed = expression->GetParsingResult();
    const ZUVISpecObject_var feature = CoreOf(loop);
    ASSERT_OK(feature->SetString(feature->GetAttrKey("Condition"), "count < 2"));
    // The same pointer shows that the attribute was not read again. `parsed` is only compared here
    // and not used after the invalidation below.
    EXPECT_EQ(expression->GetParsingResult(), parsed);
    expression->Invalidate();
    ASSERT_TRUE(expression->GetParsingResult());
    EXPECT_EQ(expression->GetParsingResult()->RegenerateExpression(nullptr), "count < 2");
}

// An undo puts the stored text back, but a kept tree would still show the newer one. The
// expression therefore has to be invalidated again on every step through the history.
TEST_F(Control, AnInvalidationInATransactionIsRepeatedAtItsUndoAndItsRedo) {
    const QORIBmLoop_var loop = AddLoop("count > 1");
    QORIBmeCoreExpression_var expression;
    ASSERT_OK(QORIBmeCoreLoop_var(CoreOf(loop))->GetExpression(expression));
    const auto parsed = [&] {
        // Gives back the text rebuilt from the tree and not the stored one, so a stale parse is
        // visible.
        const QORBmeAstNode* const root = expression->GetParsingResult();
        return root ? root->RegenerateExpression(nullptr).Bytes() : "";
    };
    const ZUVISpecObject_var feature = CoreOf(loop);
    const ZUVISpecAttrKey* const key = feature->GetAttrKey("Condition");
    // This read also makes the expression parse once, so that there is a kept tree which the write
    // below could leave out of date.
    EXPECT_EQ(parsed(), "count > 1");
    // Written past the loop, so that only the expression's own invalidation makes the new text seen.
    Session().Transact([&] {
        EXPECT_OK(feature->SetString(key, "count < 2"));
        expression->InvalidateWithUndo();
    });
    EXPECT_EQ(parsed(), "count < 2");
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(parsed(), "count > 1");
    ASSERT_OK(Session().Redo());
    EXPECT_EQ(parsed(), "count < 2");
    ASSERT_OK(feature->SetString(key, "count = 3"));
    // Outside a transaction the call must have the effect of a plain invalidation.
    expression->InvalidateWithUndo();
    EXPECT_EQ(parsed(), "count = 3");
}

// An expression qualifies as a whole: a single unresolved name keeps all its uses out, and a
// single untyped name lets the typed ones in too.
TEST_F(Control, AnExpressionIsListedForTypingOnlyWhenAllItsNamesResolveAndOneOfThemIsUntyped) {
    AddVariable("loose", DataType::Unknown);
    AddVariable("flag", DataType::Boolean);
    const auto conditionOf = [&](const char* text) {
        QORIBmeCoreExpression_var expression;
        EXPECT_OK(QORIBmeCoreCondition_var(CoreOf(AddCondition(text)))->GetExpression(expression));
        return expression;
    };
    const auto waitedOf = [&](const char* text) {
        QORIBmeCoreExpression_var expression;
        EXPECT_OK(QORIBmeCoreWait_var(CoreOf(AddWait(text)))->GetConditionExpression(expression));
        return expression;
    };
    const struct {
        QORIBmeCoreExpression_var expression;
        HRESULT listed;
        HRESULT listedIfUntyped;
        std::size_t uses;
    } cases[] = {
        {conditionOf("count > 1"), S_OK, S_FALSE, 1},
        {conditionOf("loose and flag"), S_OK, S_OK, 2},
        {conditionOf("loose and missing"), S_FALSE, S_FALSE, 0},
        // Only the waited text is listed, never the variable that stands for the wait's role.
        {waitedOf("loose or flag"), S_OK, S_OK, 2},
    };
    for (const auto& [expression, listed, listedIfUntyped, count] : cases) {
        // Gives a tree for `loose and missing` as well, since that text is well formed; the
        // unknown name matters only once the uses are listed.
        QORBmeAstNode* const node = expression->CheckErrors();
        ASSERT_TRUE(node);
        QORBmeEntityNodesMap uses;
        EXPECT_EQ(expression->ListReferencedEntities(node, uses, /*untypedOnly=*/false), listed);
        EXPECT_EQ(uses.size(), count);
        QORBmeEntityNodesMap untypedUses;
        EXPECT_EQ(expression->ListReferencedEntities(node, untypedUses, /*untypedOnly=*/true), listedIfUntyped);
        // The flag chooses between expressions and does not filter their names: `loose and flag`
        // still gives 2 uses although `flag` has a type, while `count > 1` gives none.
        EXPECT_EQ(untypedUses.size(), listedIfUntyped == S_OK ? count : 0);
    }
}

// The loop and the wait are kept by their expressions' handles but taken out of the body, so
// nothing around them can answer what a name means.
TEST_F(Control, AnExpressionOutsideEveryScopeAnswersTheFailureOfItsLookupAtEachLevel) {
    const QORIBmLoop_var loop = AddLoop("count > 0");
    const QORIBmWait_var wait = AddWait("count > 0");
    QORIBmeCoreExpression_var condition, waited;
    ASSERT_OK(QORIBmeCoreLoop_var(CoreOf(loop))->GetExpression(condition));
    ASSERT_OK(QORIBmeCoreWait_var(CoreOf(wait))->GetConditionExpression(waited));
    const ZUVISpecObject_var body = CoreOf(Body());
    Session().Transact([&] {
        for (const ZUVISpecObject_var& child : body->ListChildren()) EXPECT_OK(body->RemoveChild(child));
    });

    // The lookup raises the soft assertion, and so does each operation that answers its failure.
    for (const QORIBmeCoreExpression_var& expression : {condition, waited}) {
        // Parsing needs no scope, so there still is a tree and the failures below come from the
        // lookup alone.
        QORBmeAstNode* const node = expression->CheckErrors();
        ASSERT_TRUE(node);
        QORBmeIdentifierMap entities;
        QORBmeEntityNodesMap uses;
        auto level = Severity::None;
        const struct {
            std::function<HRESULT()> call;
            int softAssertions;
        } rows[] = {
            {[&] { return expression->ResolveIdentifiers(node, entities); }, 1},
            {[&] { return expression->ListReferencedEntities(node, uses, /*untypedOnly=*/true); }, 2},
            {[&] { return expression->ListReferencedEntities(nullptr, uses, /*untypedOnly=*/false); }, 1},
            {[&] { return expression->CheckTyping(&level, nullptr); }, 2},
        };
        // The number of soft assertions tells how many levels passed the failure on: 1 where the
        // lookup alone reports, 2 where the operation around it does so as well.
        for (const auto& [call, softAssertions] : rows) {
            EXPECT_EQ(call(), E_UNEXPECTED);
            EXPECT_EQ(TakeSoftAssertions(), softAssertions);
        }
        // The failed calls leave their outputs as they were: no severity is claimed and no use is
        // listed.
        EXPECT_EQ(level, Severity::None);
        EXPECT_TRUE(uses.empty());
    }
}

// The wait needs a boolean. While `level` means the input it is right, and as soon as an integer
// variable of that name hides the input it is wrong, so its problem shows which of the two was
// found.
TEST_F(Control, ANameResolvesAnewAfterEveryChangeToTheScopesAroundIt) {
    const QORIBmExternalIO_var io = AddIO("level", DataType::Boolean, QORBmIODirection::In);
    const QORIBmWait_var wait = AddWait("level", AddFor("i"));
    QORIBmeCoreExpression_var expression;
    ASSERT_OK(QORIBmeCoreExpressions_var(CoreOf(wait))->GetExpression(1, expression));
    // Requires that `level` resolves, because the entry found in the map is read without a check.
    const auto meaning = [&] {
        QORBmeIdentifierMap entities;
        EXPECT_OK(expression->ResolveIdentifiers(expression->GetParsingResult(), entities));
        return ZUVBaseUnknown_var(*entities.Find("level"));
    };
    EXPECT_EQ(ProblemOf(wait), "");
    EXPECT_EQ(meaning(), ZUVBaseUnknown_var(io));

    QORIBmProcedure_var main;
    ASSERT_OK(QORIBmInstruction_var(Body())->GetProcedure(main));
    QORIBmLocalVar_var hiding;
    // The new variable belongs to the procedure, which lies nearer to the wait than the input
    // does, so it takes over the name although the wait itself was not touched.
    Session().Transact([&] { hiding = AddVariable("level", DataType::Integer, main); });
    const std::string wrongType = ProblemOf(wait);
    EXPECT_NE(wrongType, "");
    EXPECT_EQ(meaning(), ZUVBaseUnknown_var(hiding));
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(ProblemOf(wait), "");
    EXPECT_EQ(meaning(), ZUVBaseUnknown_var(io));
    ASSERT_OK(Session().Redo());
    // The redo must give the very same message as the first time, not merely some problem.
    EXPECT_EQ(ProblemOf(wait), wrongType);
    EXPECT_EQ(meaning(), ZUVBaseUnknown_var(hiding));

    // Removing the variable outright has to free the name just as the undo did.
    Remove(hiding);
    EXPECT_EQ(ProblemOf(wait), "");
    EXPECT_EQ(meaning(), ZUVBaseUnknown_var(io));
}

TEST_F(Control, AConditionWithoutElseBranchHasOnlyItsThenBranch) {
    const QORIBmCondition_var condition = AddCondition("true");
    AddWait("a", ThenOf(condition));
    QORIBmSequence_var elseBranch;
    ASSERT_OK(condition->GetElseSequence(elseBranch));
    // Fills the branch before it is removed, so the listing below also shows that its content went
    // with it.
    AddWait("b", elseBranch);
    Remove(CoreOf(elseBranch));

    EXPECT_EQ(condition->GetElseSequence(elseBranch), E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    // The handle held the removed branch before the call, so the failed read must have emptied it.
    EXPECT_FALSE(elseBranch);
    EXPECT_THAT(Listing(Body()), ElementsAre("if( true )", "then", "wait a (inf)"));
    EXPECT_THAT(Walk(Mode::Recurse | Mode::VisitEntries), ElementsAre("if( true )", "then", "wait a (inf)"));
}

TEST_F(Control, BranchesAreAddedAtTheirPlaceAndListedAlone) {
    const QORIBmParallelism_var parallelism = AddParallelism();
    // Starts with a foreign entry to show that the listing replaces what the list held, even when
    // there is no branch to put in.
    ZUVListValZUVBaseUnknown_var branches{parallelism};
    EXPECT_OK(parallelism->ListBranches(branches));
    EXPECT_TRUE(branches.empty());

    const QORIBmSequence_var second = AddBranch(parallelism);
    const QORIBmSequence_var third = AddBranch(parallelism);
    QORIBmSequence_var first;
    // Position 0 puts the branch made last in front of the two that were appended.
    ASSERT_OK(parallelism->AddBranch(first, 0));
    branches.Append(parallelism);
    EXPECT_OK(parallelism->ListBranches(branches));
    EXPECT_THAT(branches, ElementsAre(first, second, third));
}

// The dump taken before the attempts is compared once at the end, so a refusal that still left a
// trace anywhere would be found.
TEST_F(Control, RefusedTypesAndMovesChangeNothing) {
    QORIBmLoop_var loop = AddLoop("true");
    QORIBmFor_var forLoop = AddFor("i");
    const QORIBmCondition_var condition = AddCondition("true");
    const QORIBmTest_var test = AddTest("count");
    const QORIBmInstruction_var caseBody = SequenceOf(AddCase(test, "1"));
    const QORIBmParallelism_var parallelism = AddParallelism();
    const QORIBmInstruction_var parallelBranch = AddBranch(parallelism);
    const std::string before = Dump();

    // A branch of a condition and the body of a case belong to their holder and cannot be moved
    // elsewhere, even to a target that would take other instructions.
    EXPECT_EQ(QORIBmInstruction_var(ThenOf(condition))->MoveTo(loop, kAppend), E_ACCESSDENIED);
    EXPECT_EQ(caseBody->MoveTo(loop, kAppend), E_ACCESSDENIED);
    EXPECT_EQ(QORIBmInstruction_var(loop)->MoveTo(test, kAppend), E_INVALIDARG);
    // The first pair would put a condition into its own Then branch and so make it contain itself;
    // the second would put a loop straight into a parallelism instead of one of its branches.
    for (const auto& [moved, target] :
         {std::pair<QORIBmInstruction_var, ZUVBaseUnknown_var>{condition, ThenOf(condition)}, {loop, parallelism}}) {
        EXPECT_EQ(moved->MoveTo(target, kAppend), E_FAIL);
        EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    }
    // A branch is held by an instruction that is no sequence, so it cannot step within it either.
    for (const QORIBmInstruction_var& held : {QORIBmInstruction_var(ThenOf(condition)), caseBody, parallelBranch}) {
        for (const QORBmMoveDirection direction : {QORBmFirst, QORBmLast, QORBmForward, QORBmBackward}) {
            EXPECT_EQ(held->MoveInSequence(direction), E_ACCESSDENIED);
        }
    }

    EXPECT_EQ(loop->SetLoopType(static_cast<QORBmLoopType>(2)), E_INVALIDARG);
    EXPECT_EQ(forLoop->SetForType(static_cast<QORBmForType>(2)), E_INVALIDARG);
    // From here `loop` and `forLoop` serve as outputs of creations that are meant to fail, so
    // nothing after this relies on what they hold.
    EXPECT_EQ(Body()->CreateLoop("true", static_cast<QORBmLoopType>(-1), loop), E_INVALIDARG);
    EXPECT_EQ(Body()->CreateFor(static_cast<QORBmForType>(2), "i", "0", "1", forLoop), E_INVALIDARG);
    // A test can be addressed as a sequence, but creating an instruction directly in it is not
    // implemented. The listing further down does work on it and finds nothing.
    EXPECT_EQ(QORIBmSequence_var(test)->CreateLoopDefault(loop), E_NOTIMPL);
    QORIBmWait_var wait;
    EXPECT_EQ(QORIBmSequence_var(test)->CreateWaitDefault(wait), E_NOTIMPL);
    ZUVListValZUVBaseUnknown_var none;
    EXPECT_OK(QORIBmSequence_var(test)->ListSpawnableProcedures(none, /*sort=*/false));
    EXPECT_TRUE(none.empty());
    QORIBmSequence_var branch;
    // There is one branch, so a new one could go to position 0 or 1; 2 would leave a gap.
    EXPECT_EQ(parallelism->AddBranch(branch, 2), E_FAIL);
    EXPECT_TRUE(TookBanner("Out of range"));
    EXPECT_EQ(Dump(), before);
}

// Compares what the public getters give with the integer held in the feature, since the two do not
// agree for loops.
TEST_F(Control, LoopAndForTypesAreStoredByTheirTablesAndAStrangeStoredOneIsNotRead) {
    const QORIBmLoop_var loop = AddLoop("true");
    const QORIBmFor_var forLoop = AddFor("i");
    const ZUVISpecObject_var loopFeature = CoreOf(loop);
    const ZUVISpecObject_var forFeature = CoreOf(forLoop);
    const ZUVISpecAttrKey* const loopType = loopFeature->GetAttrKey("LoopType");
    const ZUVISpecAttrKey* const forType = forFeature->GetAttrKey("ForType");

    QORIBmLoop_var byDefault;
    ASSERT_OK(Body()->CreateLoopDefault(byDefault));
    // Starts from the other loop type, so that reading do-while proves that the getter wrote its
    // output.
    auto readDefault = QORBmLoopType::WhileDo;
    EXPECT_OK(byDefault->GetLoopType(readDefault));
    EXPECT_EQ(readDefault, QORBmLoopType::DoWhile);
    EXPECT_EQ(ZUVISpecObject_var(CoreOf(byDefault))->GetInteger(loopType), 0);
    QORIBmFor_var forByDefault;
    ASSERT_OK(Body()->CreateForDefault(forByDefault));
    auto readForDefault = QORBmForType::Type1;
    EXPECT_OK(forByDefault->GetForType(readForDefault));
    EXPECT_EQ(readForDefault, QORBmForType::Type0);

    // Every saved model holds a loop's two types the other way round.
    for (const auto& [type, stored] : {std::pair(QORBmLoopType::WhileDo, 1), {QORBmLoopType::DoWhile, 0}}) {
        ASSERT_OK(loop->SetLoopType(type));
        EXPECT_EQ(loopFeature->GetInteger(loopType), stored);
        // A value that is neither of the two types, so an output left alone cannot pass as a right
        // answer.
        auto read = static_cast<QORBmLoopType>(7);
        EXPECT_OK(loop->GetLoopType(read));
        EXPECT_EQ(read, type);
    }
    ASSERT_OK(forLoop->SetForType(QORBmForType::Type1));
    EXPECT_EQ(forFeature->GetInteger(forType), 1);

    // As a file from elsewhere might hold them.
    ASSERT_OK(loopFeature->SetInteger(loopType, 2));
    ASSERT_OK(forFeature->SetInteger(forType, -1));
    QORBmLoopType readLoop{};
    QORBmForType readFor{};
    EXPECT_EQ(loop->GetLoopType(readLoop), E_FAIL);
    EXPECT_EQ(forLoop->GetForType(readFor), E_FAIL);
    // The getter gives do-while before it reads what is stored, and the description takes what it gave.
    EXPECT_EQ(DescriptionOf(loop), "do while( true )");
}

// The outer index takes the name of a boolean variable. The same word is thus an integer inside
// the loop and a boolean outside, and a wait in each place shows which one it finds.
TEST_F(Control, AnIndexIsSeenInsideItsLoopOnlyAndHidesAnOuterName) {
    AddVariable("flag", DataType::Boolean);
    const QORIBmFor_var outer = AddFor("flag");
    const QORIBmFor_var inner = AddFor("i", outer);
    // Valid only if `flag` is the outer index: the comparison needs a number, and the variable of
    // that name is a boolean.
    const QORIBmWait_var inside = AddWait("flag < i + count", inner);
    EXPECT_EQ(ProblemOf(inside), "");
    EXPECT_EQ(ProblemOf(AddWait("flag")), "");
    // Stands in the outer loop but beside the inner one, whose index `i` it therefore cannot see.
    EXPECT_THAT(ProblemOf(AddWait("i > 0", outer)), HasSubstr("i"));

    QORIBmAssignement_var assignment;
    // The assignment can be created; that an index is no permitted target comes out only when its
    // problems are checked.
    ASSERT_OK(QORIBmSequence_var(outer)->CreateAssignementFromText("flag", "2", assignment));
    EXPECT_EQ(ProblemOf(assignment), Message("BMError_AssignedEntityIsIncompatible"));

    // A listing of the scope adds, nearest names first, each name once.
    QORIBmDataEntity_var innerIndex, outerIndex, count;
    ASSERT_OK(inner->GetIndex(innerIndex));
    ASSERT_OK(outer->GetIndex(outerIndex));
    ASSERT_OK(QORIBmInstruction_var(inside)->FindDataEntity("count", count));
    // The list already holds `inside`, and the listing must add behind it. The boolean `flag` does
    // not follow, because the outer index has already taken that name.
    ZUVListValZUVBaseUnknown_var visible{inside};
    EXPECT_OK(QORIBmeCoreScoping_var(CoreOf(inner))->ListFilteredDataEntities(visible, nullptr));
    EXPECT_THAT(visible, ElementsAre(inside, innerIndex, outerIndex, count));
}

// The handle still holds the loop while it is out of the model, so its lookups can be called and
// must fail in an orderly way.
TEST_F(Control, ARemovedLoopFindsNoScopeAroundItAndAnswersThatUntilItIsPutBack) {
    const QORIBmFor_var loop = AddFor("i");
    const QORIBmeCoreScoping_var scope = CoreOf(loop);
    QORIBmDataEntity_var found;
    // Leaves `found` filled, so that the empty handle expected after the failed lookups shows that
    // they cleared it.
    ASSERT_OK(scope->FindDataEntity("count", found));
    const ZUVISpecObject_var body = CoreOf(Body());
    Session().Transact([&] { EXPECT_OK(body->RemoveChild(ZUVISpecObject_var(scope))); });

    // Its own index as well: every lookup first looks for the scope around it.
    QORBmeVisibleMap visible;
    ZUVListValZUVBaseUnknown_var listed;
    const struct {
        const char* lookup;
        std::function<HRESULT()> call;
    } rows[] = {
        {"its index", [&] { return scope->FindDataEntity("i", found); }},
        {"an outer name", [&] { return scope->FindDataEntity("count", found); }},
        {"a listing", [&] { return scope->ListDataEntities(visible); }},
        {"a filtered listing", [&] { return scope->ListFilteredDataEntities(listed, nullptr); }},
    };
    // Each row is checked for exactly one soft assertion, which also clears the count for the next
    // one.
    for (const auto& [lookup, call] : rows) {
        EXPECT_EQ(call(), E_UNEXPECTED) << lookup;
        EXPECT_EQ(TakeSoftAssertions(), 1) << lookup;
    }
    EXPECT_FALSE(found);
    EXPECT_EQ(listed.Size(), 0);

    // The same scope handle is used again after the undo, so the loop must be back in its place
    // and not replaced by a copy.
    ASSERT_OK(Session().Undo());
    for (const char* name : {"i", "count"}) {
        EXPECT_OK(scope->FindDataEntity(name, found)) << name;
        EXPECT_TRUE(found) << name;
    }
    EXPECT_EQ(TakeSoftAssertions(), 0);
}

// An index offers the interface of a variable but is not free to change: its type is fixed, it
// cannot be an array, and towards the outside its loop answers for it.
TEST_F(Control, AnIndexIsAFixedIntegerThatStandsForItsLoop) {
    QORIBmFor_var loop;
    ASSERT_OK(Body()->CreateForDefault(loop));
    // Uses the default index name `i` and is the one user that the list of references is expected
    // to give further down.
    const QORIBmWait_var user = AddWait("i > 0", loop);
    QORIBmDataEntity_var index;
    ASSERT_OK(loop->GetIndex(index));
    const QORIBmeCoreDataEntity_var core = CoreOf(index);
    auto type = DataType::Unknown;
    EXPECT_OK(core->GetResolvedDataType(type));
    EXPECT_EQ(type, DataType::Integer);
    unsigned mask = 0;
    EXPECT_OK(core->GetInferredExpressionType(mask));
    EXPECT_EQ(mask, 2u);
    EXPECT_FALSE(core->IsTypeUnresolved(nullptr, false));
    // Even the type that it already has is not allowed as a choice.
    EXPECT_FALSE(core->IsDataTypeAllowed(DataType::Integer));

    const std::string before = Dump();
    // The refusals differ in their codes, E_FAIL, E_NOTIMPL and E_ACCESSDENIED, and the core
    // object and the public one agree on those asked of both.
    EXPECT_EQ(core->SetDataType(DataType::Double, false), E_FAIL);
    EXPECT_EQ(core->SetDataDefinition("[3]"), E_NOTIMPL);
    EXPECT_EQ(core->AddInitDataTypeDelegation(DataType::Double, true), E_ACCESSDENIED);
    EXPECT_EQ(index->SetDataDefinition("[3]"), E_NOTIMPL);
    EXPECT_EQ(index->AddInitDataTypeDelegation(DataType::Double, true), E_ACCESSDENIED);
    EXPECT_EQ(index->GetInitDataTypeDelegation(0, type), E_FAIL);
    // Set to -1 so that the 0 read afterwards must come from the call, which writes its output
    // although it answers S_FALSE.
    int count = -1;
    EXPECT_EQ(index->GetArrayItemCount(count), S_FALSE);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(index->IsArray() || index->CanBeArray() || index->IsDataTypeDelegated());
    EXPECT_EQ(Dump(), before);
    EXPECT_OK(core->GetDataType(type));
    EXPECT_EQ(type, DataType::Integer);

    QORIBmEntity_var owner;
    EXPECT_OK(core->GetPublicEntity(owner));
    // The index leads to the loop as its public entity, so whoever follows an index arrives at the
    // instruction that owns it.
    EXPECT_EQ(ZUVBaseUnknown_var(owner), ZUVBaseUnknown_var(loop));
    ZUVListValZUVBaseUnknown_var users;
    EXPECT_OK(core->ListReferencingEntities(users));
    EXPECT_THAT(users, ElementsAre(user));

    // Outputs that it has nothing for are left alone.
    ZUVList<int> dimensions{7};
    ZUVUnicodeString text = "kept";
    QORIBmeCoreExpression_var initial;
    EXPECT_EQ(core->GetArrayDimensions(dimensions), S_FALSE);
    EXPECT_EQ(core->GetArrayIndexBases(dimensions), S_FALSE);
    EXPECT_THAT(dimensions, ElementsAre(7));
    EXPECT_EQ(core->GetDataDefinition(text), S_FALSE);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(core->GetInitExpression(initial), E_NOTIMPL);
    EXPECT_OK(core->UnsetDataDefinition());
    EXPECT_FALSE(core->GetArrayTypeInfo() || core->GetDataDefinitionEntry() || core->IsConformantArray());
    EXPECT_EQ(core->GetInitDataTypeDelegationCount(), 0);
    EXPECT_FALSE(core->HasInitDataTypeDelegation(DataType::Integer));

    // Its name is written quoted when it must be; an empty one is a name too, but the loop has none then.
    const QORIBmeCoreFor_var coreLoop = CoreOf(loop);
    // The plain name and the form used in expressions differ as soon as there is a blank: `the
    // index` is written as `$"the index"`.
    ASSERT_OK(core->SetName("the index", /*reroute=*/false));
    EXPECT_OK(core->GetExpressionName(text));
    EXPECT_EQ(text, "$\"the index\"");
    ASSERT_OK(core->SetName("", /*reroute=*/false));
    EXPECT_OK(core->GetName(text));
    EXPECT_EQ(coreLoop->GetIndexName(text), S_FALSE);

    // A loop whose index is gone.
    Remove(CoreOf(index));
    index = nullptr;
    EXPECT_EQ(coreLoop->GetIndex(index), E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    text = "stale";
    // Here the output is emptied in spite of the failure, so "stale" must be gone.
    EXPECT_EQ(coreLoop->GetIndexName(text), E_UNEXPECTED);
    EXPECT_EQ(text, "");
    EXPECT_EQ(coreLoop->SetIndexName("j"), E_UNEXPECTED);
    // One from reading the name and one from setting it. The failed `GetIndex` above reported
    // through a banner instead.
    EXPECT_EQ(TakeSoftAssertions(), 2);
}

// Both loops call their index `i`. The wait directly in the outer loop has to follow the rename,
// while the wait in the inner loop means the nearer index and keeps its text.
TEST_F(Control, RenamingAnIndexRewritesItsUsesButNotThoseOfAnInnerNamesake) {
    const QORIBmFor_var outer = AddFor("i");
    const QORIBmInstruction_var user = AddWait("i > 1", outer);
    AddWait("i > 2", AddFor("i", outer));
    const std::vector<std::string> before = Listing(Body());
    ASSERT_EQ(ProblemOf(outer), "");
    QORIBmDataEntity_var index;
    ASSERT_OK(outer->GetIndex(index));
    // The answer of the lookup is dropped on purpose of use, since names that no longer exist are
    // asked for too; an empty handle then says so.
    const auto found = [&](const char* name) {
        QORIBmDataEntity_var entity;
        user->FindDataEntity(name, entity);
        return entity;
    };
    EXPECT_EQ(found("i"), index);
    EXPECT_TRUE(found("count"));

    Session().Transact([&] { EXPECT_OK(outer->SetIndexName("j")); });
    EXPECT_EQ(found("j"), index);
    EXPECT_FALSE(found("i"));
    EXPECT_THAT(Listing(Body()),
                ElementsAre("for( j from 1 to 3 )", "wait j > 1 (inf)", "for( i from 1 to 3 )", "wait i > 2 (inf)"));
    EXPECT_EQ(ProblemOf(outer), "");
    Session().Undo();
    EXPECT_EQ(Listing(Body()), before);
    EXPECT_EQ(ProblemOf(outer), "");

    // This time the rename goes through the index and not the loop. As `i` is no longer found and
    // the loop has no problem, the text of the wait must have been rewritten to `k`.
    ASSERT_OK(index->SetName("k"));
    EXPECT_EQ(ProblemOf(outer), "");
    EXPECT_EQ(found("k"), index);
    EXPECT_FALSE(found("i"));
}

// At first both bounds are wrong. The message is the one for a missing expression, so the lower
// bound is checked first and hides the fault of the upper one.
TEST_F(Control, BoundsAreCheckedInOrderAgainstTheIndex) {
    const QORIBmFor_var loop = AddFor("i");
    loop->SetFrom("");
    loop->SetTo("true");
    EXPECT_EQ(DescriptionOf(loop), "for( i from ? to true )");
    EXPECT_EQ(ProblemOf(loop), Message("BMError_UndefinedBooleanExpression"));
    // With the lower bound mended, the boolean `true` is still no match for an integer index and
    // is reported now.
    loop->SetFrom("count");
    EXPECT_NE(ProblemOf(loop), "");
    loop->SetTo("count + 2");
    EXPECT_EQ(ProblemOf(loop), "");
}

// Two interfaces hand out expressions by index: one lists them, the other gives those whose types
// are constrained. The table records for every kind what each index answers and what becomes of
// the handle passed in.
TEST_F(Control, EachKindHandsOutItsExpressionsAndTypingConstraintsByIndex) {
    QORIBmPulse_var pulse;
    QORIBmControlTimer_var control;
    ASSERT_OK(Body()->CreatePulse(pulse));
    ASSERT_OK(Body()->CreateControlTimer(control));
    QORIBmAssignement_var publicAssignment;
    ASSERT_OK(Body()->CreateAssignementFromText("count", "1", publicAssignment));
    const ZUVBaseUnknown_var assignment = CoreOf(publicAssignment);
    const ZUVBaseUnknown_var branching = CoreOf(AddCondition("true"));
    const ZUVBaseUnknown_var loop = CoreOf(AddLoop("true"));
    const ZUVBaseUnknown_var forLoop = CoreOf(AddFor("i"));
    const QORIBmTest_var publicTest = AddTest("count");
    const ZUVBaseUnknown_var test = CoreOf(publicTest);
    const ZUVBaseUnknown_var ordinary = CoreOf(AddCase(publicTest, "1"));
    const ZUVBaseUnknown_var otherwise = CoreOf(AddDefaultCase(publicTest));

    QORIBmeCoreExpression_var assigned, tried, condition, from, to, tested, values, composite, delay, duration, pulsed,
        timer;
    ASSERT_OK(QORIBmeCoreAssignement_var(assignment)->GetExpression(assigned));
    ASSERT_OK(QORIBmeCoreCondition_var(branching)->GetExpression(tried));
    ASSERT_OK(QORIBmeCoreLoop_var(loop)->GetExpression(condition));
    ASSERT_OK(QORIBmeCoreFor_var(forLoop)->GetFromExpression(from));
    ASSERT_OK(QORIBmeCoreFor_var(forLoop)->GetToExpression(to));
    ASSERT_OK(QORIBmeCoreTest_var(test)->GetExpression(tested));
    ASSERT_OK(QORIBmeCoreCase_var(ordinary)->GetCaseExpression(values));
    ASSERT_OK(QORIBmeCoreCase_var(ordinary)->GetCompositeExpression(composite));
    const QORIBmeCorePulse_var corePulse = CoreOf(pulse);
    ASSERT_OK(corePulse->GetDelayExpressionObject(delay));
    ASSERT_OK(corePulse->GetDurationExpressionObject(duration));
    ASSERT_OK(corePulse->GetPulseExpression(pulsed));
    ASSERT_OK(QORIBmeCoreControlTimer_var(CoreOf(control))->GetExpression(timer));

    // What each index from 0 to 4 answers and leaves in a handle that held `kept` before.
    struct Cell {
        HRESULT answer;
        QORIBmeCoreExpression_var handle;
    };
    // The expression of the test is handed out by no row of the table, so a handle that still
    // equals it was not written.
    const QORIBmeCoreExpression_var kept = tested;
    const auto all = [](const QORIBmeCoreExpression_var& expression) {
        return std::array<Cell, 5>{
            {{S_OK, expression}, {S_OK, expression}, {S_OK, expression}, {S_OK, expression}, {S_OK, expression}}};
    };
    // A for loop fails without touching the handle, whereas a pulse and a timer control empty it.
    // A caller that reuses a handle therefore cannot tell a failure by looking at it.
    const Cell keptFail{E_FAIL, kept};
    const Cell emptyFail{E_FAIL, nullptr};
    // The index counts from 1: the lower bound is 1, the upper bound 2, and 0 is out of range. The
    // parts of a pulse run from 1 to 3 in the same way.
    const std::array<Cell, 5> forBounds{{keptFail, {S_OK, from}, {S_OK, to}, keptFail, keptFail}};
    const std::array<Cell, 5> pulseParts{{emptyFail, {S_OK, delay}, {S_OK, duration}, {S_OK, pulsed}, emptyFail}};
    const std::array<Cell, 5> timerOnly{{emptyFail, {S_OK, timer}, emptyFail, emptyFail, emptyFail}};
    const struct {
        const char* kind;
        ZUVBaseUnknown_var object;
        int count;
        std::array<Cell, 5> expressions;
        std::array<Cell, 5> constraints;
    } kinds[] = {
        {"assignment", assignment, 1, all(assigned), all(assigned)},
        {"condition", branching, 1, all(tried), all(tried)},
        {"loop", loop, 1, all(condition), all(condition)},
        {"for", forLoop, 2, forBounds, forBounds},
        {"case", ordinary, 1, all(values), all(composite)},
        {"pulse", corePulse, 3, pulseParts, pulseParts},
        {"timer control", CoreOf(control), 1, timerOnly, timerOnly},
    };
    for (const auto& [kind, object, count, expressions, constraints] : kinds) {
        SCOPED_TRACE(kind);
        const QORIBmeCoreExpressions_var owner = object;
        const QORIBmeCoreTypingConstraints_var typing = object;
        ASSERT_TRUE(owner && typing);
        EXPECT_EQ(owner->GetExpressionCount(), count);
        EXPECT_TRUE(typing->IsTypingConstrained());
        EXPECT_EQ(typing->GetTypingConstraintCount(), count);
        for (int index = 0; index < 5; ++index) {
            SCOPED_TRACE(index);
            // Both handles are filled again for every index, so that the result of one call cannot
            // be mistaken for that of the next.
            QORIBmeCoreExpression_var expression = kept;
            QORIBmeCoreExpression_var constraint = kept;
            EXPECT_EQ(owner->GetExpression(index, expression), expressions[index].answer);
            EXPECT_EQ(expression, expressions[index].handle);
            EXPECT_EQ(typing->GetTypingConstraint(index, constraint), constraints[index].answer);
            EXPECT_EQ(constraint, constraints[index].handle);
        }
    }

    // Whatever the index, for the kinds with one expression.
    QORIBmeCoreExpression_var expression;
    // 7 lies outside the range of the table, to show that these kinds do not look at the index at
    // all.
    for (const auto& [object, only] : {std::pair{assignment, assigned}, {branching, tried}, {loop, condition}}) {
        EXPECT_OK(QORIBmeCoreExpressions_var(object)->GetExpression(7, expression));
        EXPECT_EQ(expression, only);
        EXPECT_OK(QORIBmeCoreTypingConstraints_var(object)->GetTypingConstraint(7, expression));
        EXPECT_EQ(expression, only);
    }

    // A test is typed through its cases only, and a default case has nothing to type.
    EXPECT_EQ(QORIBmeCoreExpressions_var(test)->GetExpressionCount(), 1);
    EXPECT_OK(QORIBmeCoreExpressions_var(test)->GetExpression(5, expression));
    EXPECT_EQ(expression, tested);
    EXPECT_FALSE(QORIBmeCoreTypingConstraints_var(test));
    // A default case still counts one constraint and answers S_OK, but with an empty handle. Code
    // that goes by the count alone has to be ready for a null expression.
    const QORIBmeCoreTypingConstraints_var defaultTyping = otherwise;
    EXPECT_EQ(QORIBmeCoreExpressions_var(otherwise)->GetExpressionCount(), 0);
    EXPECT_FALSE(defaultTyping->IsTypingConstrained());
    EXPECT_EQ(defaultTyping->GetTypingConstraintCount(), 1);
    EXPECT_OK(defaultTyping->GetTypingConstraint(1, expression));
    EXPECT_FALSE(expression);
    const QORIBmeCoreTypingConstraints_var controlTyping = CoreOf(control);
    EXPECT_EQ(controlTyping->GetTypingConstraintCount(), 1);
    EXPECT_OK(controlTyping->GetTypingConstraint(1, expression));
    EXPECT_EQ(expression, timer);
}

// The break sits in a parallel branch inside a Then branch. Neither of these counts as a place to
// break out of, so the search has to go on outwards through both.
TEST_F(Control, ABreakNeedsALoopOrATestAroundIt) {
    const QORIBmCondition_var condition = AddCondition("true");
    const QORIBmBreak_var leave = AddBreak(AddBranch(AddParallelism(ThenOf(condition))));
    EXPECT_EQ(ProblemOf(leave), Message("BMError_WrongBreakPlace"));
    for (const ZUVBaseUnknown_var& around :
         ZUVListValZUVBaseUnknown_var{AddLoop("true"), AddFor("i"), SequenceOf(AddCase(AddTest("count"), "1"))}) {
        // Moves the whole condition with the break inside, so just the outer surroundings change:
        // a loop, a for loop and the body of a case in turn.
        ASSERT_OK(QORIBmInstruction_var(condition)->MoveTo(around, kAppend));
        EXPECT_EQ(ProblemOf(leave), "");
    }

    // Only a break in its place has its label checked.
    ASSERT_OK(QORIBmInstruction_var(leave)->RenameLabel("twice", false));
    ASSERT_OK(QORIBmInstruction_var(AddWait("true"))->RenameLabel("twice", false));
    EXPECT_EQ(ProblemOf(leave), Message("BMError_RedeclarationLabel", {"twice"}));
    // The label is still declared twice, but out of its place the break reports the place again.
    ASSERT_OK(QORIBmInstruction_var(condition)->MoveTo(Body(), kAppend));
    EXPECT_EQ(ProblemOf(leave), Message("BMError_WrongBreakPlace"));

    // The search ends at the top of the procedure, even when a loop holds the run that calls it.
    const QORIBmProcedure_var called = AddProcedure("Called");
    const QORIBmBreak_var inCalled = AddBreak(BodyOf(called));
    QORIBmActivityRun_var run;
    // The called procedure is run from inside a loop, which must not count as a loop around the
    // break in its body.
    ASSERT_OK(QORIBmSequence_var(AddLoop("true"))->CreateActivityRun(called, run));
    EXPECT_EQ(ProblemOf(inCalled), Message("BMError_WrongBreakPlace"));
}

TEST_F(Control, ACustomInstructionWarnsOfALongDescriptionAfterItsLabel) {
    QORBmSwitches::Set(QORBmSwitch::CustomInstructionWarningLimit, 10);
    QORIBmCustom_var custom;
    ASSERT_OK(Body()->CreateCustom(custom));
    // Ten characters, two of them accented, and no warning at a limit of 10: the length is counted
    // in characters, not in encoded bytes, and has to exceed the limit.
    ASSERT_OK(custom->SetDisplayName("Déplacer à"));
    EXPECT_EQ(ProblemOf(custom), "");
    ASSERT_OK(custom->SetDisplayName("Pick the part"));
    // "Pick the part" has 13 characters, and the message carries both the length and the limit.
    EXPECT_EQ(ProblemOf(custom), Message("BMError_InstructionWithSignificantName", {"13", "10"}));
    // Starts as true, so the false expected below must have been written. A warning alone does not
    // put the instruction in error.
    bool inError = true;
    QORIBmCommon_var(custom)->IsInError(inError);
    EXPECT_FALSE(inError);

    // Without a limit no length warns; with the limit 0 any does.
    QORBmSwitches::Set(QORBmSwitch::CustomInstructionWarningLimit, -1);
    ASSERT_OK(custom->SetDisplayName("Pick the part and place it"));
    EXPECT_EQ(ProblemOf(custom), "");
    QORBmSwitches::Set(QORBmSwitch::CustomInstructionWarningLimit, 0);
    ASSERT_OK(custom->SetDisplayName("P"));
    EXPECT_EQ(ProblemOf(custom), Message("BMError_InstructionWithSignificantName", {"1", "0"}));

    // The one-letter name still exceeds the limit of 0, yet the repeated label is what gets
    // reported, as the error goes before the warning.
    QORIBmInstruction_var(custom)->RenameLabel("twice", false);
    QORIBmInstruction_var(AddWait("true"))->RenameLabel("twice", false);
    EXPECT_EQ(ProblemOf(custom), Message("BMError_RedeclarationLabel", {"twice"}));

    // The length alone is looked at when only warnings are asked for; without a display name it is the kind's text.
    QORIBmCustom_var plain;
    ASSERT_OK(Body()->CreateCustom(plain));
    const QORIBmeCoreErrors_var errors = CoreOf(custom);
    const QORIBmeCoreErrors_var plainErrors = CoreOf(plain);
    // The first two rows ask for warnings alone, so the repeated label of `custom` stays out of
    // the answer. The plain one is measured by its text "custom" with 6 characters: it warns at a
    // limit of 5 but not at 6.
    const struct {
        QORIBmeCoreErrors_var errors;
        int limit;
        Severity mask;
        HRESULT answer;
        Severity level;
        std::string message;
    } rows[] = {
        {errors, 0, Severity::Warning, S_OK, Severity::Warning,
         Message("BMError_InstructionWithSignificantName", {"1", "0"})},
        {errors, 1, Severity::Warning, S_FALSE, Severity::None, ""},
        {plainErrors, 5, Severity::Warning, S_OK, Severity::Warning,
         Message("BMError_InstructionWithSignificantName", {"6", "5"})},
        {plainErrors, 6, Severity::ErrorOrWarning, S_FALSE, Severity::None, ""},
        {plainErrors, 0, Severity::Error, S_FALSE, Severity::None, ""},
    };
    for (const auto& [checked, limit, mask, answer, level, message] : rows) {
        SCOPED_TRACE(limit);
        // The limit is set for each row before the check, so the rows do not depend on each other.
        QORBmSwitches::Set(QORBmSwitch::CustomInstructionWarningLimit, limit);
        auto found = Severity::None;
        ZUVUnicodeString text;
        EXPECT_EQ(checked->CheckErrors(mask, &found, &text), answer);
        EXPECT_EQ(found, level);
        EXPECT_EQ(text, message);
    }
}

// Every instruction is given exactly the fault that its kind looks for, and is then asked for
// errors and for warnings separately.
TEST_F(Control, EachKindReportsItsProblemAtItsOwnSeverityOnly) {
    QORIBmAssignement_var assignment;
    QORIBmCondition_var condition;
    QORIBmControlTimer_var control;
    QORIBmCustom_var custom;
    ASSERT_OK(Body()->CreateAssignementDefault(assignment));
    ASSERT_OK(Body()->CreateConditionDefault(condition));
    ASSERT_OK(Body()->CreateControlTimer(control));
    QORIBmGoto_var jump;
    ASSERT_OK(Body()->CreateCustom(custom));
    ASSERT_OK(Body()->CreateGoto(jump));
    ASSERT_OK(custom->SetDisplayName("Weld"));
    const QORIBmFor_var forLoop = AddFor("i");
    ASSERT_OK(forLoop->SetFrom(""));
    // With a limit of 0 the name "Weld" is too long, which gives the custom instruction its
    // problem, the only one in the table that is a warning.
    QORBmSwitches::Set(QORBmSwitch::CustomInstructionWarningLimit, 0);
    const QORIBmTest_var test = AddTest("");
    // `leaf` is true for the kinds that hold no other instructions; for the containers the check
    // of what lies inside must not be skipped.
    const struct {
        ZUVBaseUnknown_var instruction;
        Severity level;
        bool leaf;
    } kinds[] = {
        {assignment, Severity::Error, true},
        {condition, Severity::Error, false},
        {AddLoop(""), Severity::Error, false},
        {AddBreak(Body()), Severity::Error, true},
        {control, Severity::Error, true},
        {custom, Severity::Warning, true},
        {forLoop, Severity::Error, false},
        {test, Severity::Error, false},
        {AddCase(test, ""), Severity::Error, false},
        {jump, Severity::Error, true},
        {AddWait(""), Severity::Error, true},
    };
    for (const auto& [instruction, level, leaf] : kinds) {
        SCOPED_TRACE(DescriptionOf(instruction));
        const QORIBmeCoreErrors_var errors = CoreOf(instruction);
        EXPECT_EQ(errors->IsChildCheckSkipped(), leaf);
        EXPECT_EQ(errors->GetErrorCacheScope(), ErrorCacheScope::Workspace);
        for (const Severity mask : {Severity::Error, Severity::Warning}) {
            auto found = Severity::None;
            // Asked with the other severity, an instruction must find nothing and leave the level
            // at None, even though it does have a problem.
            EXPECT_EQ(errors->CheckErrors(mask, &found, nullptr), OkIf(mask == level));
            EXPECT_EQ(found, mask == level ? level : Severity::None);
        }
    }
}

// Every instruction starts with a fault of its own and then also gets a label that is already
// taken. Only after the first fault is mended may the second one show.
TEST_F(Control, ALabelDeclaredTwiceIsReportedOnlyOnceTheKindsOwnCheckFindsNothing) {
    QORIBmAssignement_var assignment;
    QORIBmCondition_var condition;
    QORIBmGoto_var jump;
    ASSERT_OK(Body()->CreateAssignementDefault(assignment));
    ASSERT_OK(Body()->CreateConditionDefault(condition));
    ASSERT_OK(Body()->CreateGoto(jump));
    const QORIBmLoop_var loop = AddLoop("");
    const QORIBmFor_var forLoop = AddFor("i");
    ASSERT_OK(forLoop->SetFrom(""));
    const QORIBmTest_var test = AddTest("");
    // The first holder of the label is a wait that has no fault, so the later declarations are the
    // repeated ones throughout the loop.
    ASSERT_OK(QORIBmInstruction_var(AddWait("true"))->RenameLabel("twice", false));
    const struct {
        QORIBmInstruction_var instruction;
        std::string ownProblem;
        // Repairs just the fault of the kind and leaves the label, so what remains afterwards can
        // only be the repetition.
        std::function<HRESULT()> mend;
    } kinds[] = {
        {assignment, Message("BMError_UndefinedVariableExpression"),
         [&] {
             EXPECT_OK(assignment->SetVariable("count"));
             return assignment->SetValue("1");
         }},
        {condition, Message("BMError_UndefinedBooleanExpression"), [&] { return condition->SetCondition("true"); }},
        {loop, Message("BMError_UndefinedBooleanExpression"), [&] { return loop->SetCondition("true"); }},
        {forLoop, Message("BMError_UndefinedBooleanExpression"), [&] { return forLoop->SetFrom("1"); }},
        {test, Message("BMError_UndefinedTestExpression"), [&] { return test->SetTestExpression("count"); }},
        {jump, Message("BMError_LabelNotDefined"), [&] { return jump->SetTargetLabel("twice"); }},
    };
    for (const auto& [instruction, ownProblem, mend] : kinds) {
        SCOPED_TRACE(ownProblem);
        ASSERT_OK(instruction->RenameLabel("twice", false));
        EXPECT_EQ(ProblemOf(instruction), ownProblem);
        ASSERT_OK(mend());
        EXPECT_EQ(ProblemOf(instruction), Message("BMError_RedeclarationLabel", {"twice"}));
    }
}

// Looks at the core condition through its list of inner instructions and through a visitor; both
// have to give Then before Else.
TEST_F(Control, AConditionNavigatesItsTwoBranchesInOrder) {
    QORIBmCondition_var condition;
    ASSERT_OK(Body()->CreateConditionDefault(condition));
    ZUVUnicodeString text = "stale";
    // A default condition has no text, which is answered with S_FALSE and an emptied output.
    EXPECT_EQ(condition->GetCondition(text), S_FALSE);
    EXPECT_EQ(text, "");
    QORIBmSequence_var otherwise;
    ASSERT_OK(condition->GetElseSequence(otherwise));
    const QORIBmSequence_var then = ThenOf(condition);
    const QORIBmeCoreCondition_var core = CoreOf(condition);
    const auto navigated = [&](const IID& iid, bool recursive) {
        ZUVListValZUVBaseUnknown_var instructions;
        EXPECT_OK(core->GetSubInstructions(instructions, iid, recursive));
        return instructions;
    };
    EXPECT_THAT(navigated(IID_QORIBmInstruction, false), ElementsAre(then, otherwise));
    const QORIBmWait_var wait = AddWait("true", then);
    // The order goes into depth: what lies in the Then branch comes before the Else branch.
    EXPECT_THAT(navigated(IID_QORIBmInstruction, true), ElementsAre(then, wait, otherwise));
    // Without recursion only the two branches are looked at, and neither is a wait.
    EXPECT_THAT(navigated(IID_QORIBmWait, false), ElementsAre());
    EXPECT_THAT(navigated(IID_QORIBmSequence, false), ElementsAre(then, otherwise));
    // The list is added to and not cleared first. The wait is found although its branch does not
    // match the filter, so the filter limits what is listed and not where the search goes.
    ZUVListValZUVBaseUnknown_var appended{condition};
    EXPECT_OK(core->GetSubInstructions(appended, IID_QORIBmWait, true));
    EXPECT_THAT(appended, ElementsAre(condition, wait));

    // A visitor that does not recurse is shown the branches only.
    struct Recorder final : QORBmeCoreInstructionVisitor {
        using QORBmeCoreInstructionVisitor::QORBmeCoreInstructionVisitor;
        void Visit(QORIBmeCoreInstruction& instruction) override { seen.Append(FrontOf(&instruction)); }
        ZUVListValZUVBaseUnknown_var seen;
    } recorder(Mode::VisitEntries | Mode::VisitSequences);
    QORBmObjectSet visited;
    // The condition does not show itself to the visitor, and without recursion the wait inside the
    // Then branch stays unseen.
    EXPECT_OK(core->AcceptVisitor(recorder, visited));
    EXPECT_THAT(recorder.seen, ElementsAre(then, otherwise));

    // Without its Else branch the condition lists and shows the Then branch alone.
    Remove(CoreOf(otherwise));
    EXPECT_EQ(core->GetElseSequence(otherwise), E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    EXPECT_FALSE(otherwise);
    EXPECT_THAT(navigated(IID_QORIBmInstruction, true), ElementsAre(then, wait));
    EXPECT_THAT(Walk(Mode::Recurse | Mode::VisitEntries), ElementsAre("if( ? )", "then", "wait true (inf)"));
}

// Guards the recursive listing, walking, checking and loading against running out of stack. A
// round nests eight listed levels, from the condition to the parallel branch, so 200 rounds go
// 1600 deep.
TEST_F(Control, NestingAThousandDeepIsListedCheckedAndLoaded) {
    constexpr int kRounds = 200;
    QORIBmSequence_var innermost = Body();
    for (int round = 0; round < kRounds; ++round) {
        // The holders are mixed on purpose of coverage: a condition, a case and a parallelism are
        // entered through a sequence of theirs, while a for and a while loop are used as the
        // sequence themselves.
        innermost = ThenOf(AddCondition("count > 0", innermost));
        innermost = AddLoop("i < count", AddFor("i", innermost));
        innermost = AddBranch(AddParallelism(SequenceOf(AddCase(AddTest("i", innermost), "1 -> 3"))));
    }
    // The empty condition is the one fault in the whole structure and lies at its very bottom, so
    // finding it means that the check went all the way down.
    const QORIBmWait_var wait = AddWait("", innermost);
    // Nine for each round: the condition with its Then and Else, the for, the loop, the test, the
    // case, the parallelism and its branch. The wait adds 1, which gives 1801.
    constexpr std::size_t kListed = kRounds * 9 + 1;
    EXPECT_EQ(Listing(Body()).size(), kListed);
    EXPECT_EQ(Walk(Mode::Recurse | Mode::VisitEntries).size(), kListed);
    EXPECT_NE(ProblemOf(Behavior()), "");
    const QORIBmInstruction_var outer = InstructionsOf(Body())[1];
    // Commenting out the outermost condition takes everything below it out of the check, and with
    // it the one fault.
    ASSERT_OK(outer->SetCommentStatus(true));
    ZUVBaseUnknown_var outermost;
    EXPECT_OK(QORIBmInstruction_var(wait)->GetOutermostCommentedInstruction(outermost));
    EXPECT_EQ(outermost, outer);
    EXPECT_EQ(ProblemOf(Behavior()), "");
    ASSERT_OK(outer->SetCommentStatus(false));
    EXPECT_NE(ProblemOf(Behavior()), "");
    // Gives the wait a valid text before saving, so that the loaded model is expected to have no
    // problem at any depth.
    wait->SetCondition("i = count");

    SaveAndReopen();
    EXPECT_EQ(ProblemOf(Behavior()), "");
    // Everything hangs below the first instruction, so removing it must leave the body empty.
    Remove(InstructionsOf(Body())[1]);
    EXPECT_TRUE(Listing(Body()).empty());
}

// Here an input is renamed and not a variable, and its name is hidden in two ways: by a local
// variable of another procedure and by the index of a loop in the same body.
TEST_F(Control, ARenameToANameWithABlankRewritesEveryUseInScopeAndUndoRestoresThem) {
    const QORIBmExternalIO_var ready = AddIO("ready", DataType::Boolean, QORBmIODirection::In);
    const QORIBmWait_var wait = AddWait("ready");
    QORIBmAssignement_var assignment;
    ASSERT_OK(Body()->CreateAssignement(AddVariable("done", DataType::Boolean), "not ready", assignment));
    QORIBmFor_var loop;
    ASSERT_OK(Body()->CreateFor(QORBmForType::Type0, "i", "1", "BooleanToNumber(ready) + 1", loop));
    const QORIBmCase_var choice = AddCase(AddTest("done"), "ready");
    const QORIBmProcedure_var load = AddProcedure("Load");
    AddParameter(load, "first", DataType::Boolean, QORBmIODirection::In);
    QORIBmActivityRun_var run;
    ASSERT_OK(Body()->CreateActivityRun(load, run));
    ASSERT_OK(QORIBmRun_var(run)->SetArguments({"ready"}));
    QORIBmGroupIO_var group;
    ASSERT_OK(Behavior()->CreateGroupIO("g", QORBmGroupIODirection::In, group));
    ASSERT_OK(group->SetGroupDefinition("(ready)"));
    const QORIBmProcedure_var hiding = AddProcedure("Hiding");
    AddVariable("ready", DataType::Integer, hiding);
    const QORIBmWait_var hidden = AddWait("ready > 2", BodyOf(hiding));
    // Within this loop `ready` is the integer index, so the text must stay as it is although the
    // loop stands in the body where the input is otherwise visible.
    const QORIBmWait_var indexed = AddWait("ready > 3", AddFor("ready"));

    const auto texts = [&] {
        ZUVUnicodeString condition, bound, value, definition, shadowed, byIndex;
        ZUVListValZUVUnicodeString arguments;
        EXPECT_OK(wait->GetCondition(condition));
        EXPECT_OK(loop->GetTo(bound));
        EXPECT_OK(choice->GetCondition(value));
        EXPECT_OK(QORIBmRun_var(run)->GetArguments(arguments));
        EXPECT_OK(group->GetGroupDefinition(definition));
        EXPECT_OK(hidden->GetCondition(shadowed));
        EXPECT_OK(indexed->GetCondition(byIndex));
        EXPECT_EQ(arguments.Size(), 1);
        return std::vector<std::string>{
            condition.Bytes(),    DescriptionOf(assignment), bound.Bytes(),    value.Bytes(),
            arguments[1].Bytes(), definition.Bytes(),        shadowed.Bytes(), byIndex.Bytes()};
    };
    const std::vector<std::string> before = texts();
    ASSERT_EQ(before, (std::vector<std::string>{"ready", "done := not ready", "BooleanToNumber(ready) + 1", "ready",
                                                "ready", "(ready)", "ready > 2", "ready > 3"}));
    // The whole model has to be free of problems first; otherwise the same question after the
    // rename would prove nothing about it.
    ASSERT_EQ(ProblemOf(Behavior()), "");

    Session().Transact([&] { EXPECT_OK(ready->SetName("all ready")); });
    // The first six texts take the quoted name, even inside the call of a function and behind
    // `not`. The last two belong to the hiding names and keep theirs.
    EXPECT_EQ(texts(), (std::vector<std::string>{"$\"all ready\"", "done := not $\"all ready\"",
                                                 "BooleanToNumber($\"all ready\") + 1", "$\"all ready\"",
                                                 "$\"all ready\"", "($\"all ready\")", "ready > 2", "ready > 3"}));
    EXPECT_EQ(ProblemOf(Behavior()), "");

    ASSERT_OK(Session().Undo());
    EXPECT_EQ(texts(), before);
    EXPECT_EQ(ProblemOf(Behavior()), "");
}

// Works in three stages on one model: it is built step by step, the history is run back and forth,
// and then one mistake at a time is made and undone.
TEST_F(Control, ARobotCycleIsUndoneAndRedoneStepByStepAndEachMistakeSeededInItGivesItsOwnMessage) {
    // Leaves room for "Weld seam" with 9 characters, but not for the 19 of the name seeded as a
    // mistake below.
    QORBmSwitches::Set(QORBmSwitch::CustomInstructionWarningLimit, 12);
    AddIO("gripper", DataType::Boolean, QORBmIODirection::Out);
    AddIO("part present", DataType::Boolean, QORBmIODirection::In);
    AddVariable("speed", DataType::Double);
    QORIBmTimer_var clock;
    ASSERT_OK(Behavior()->CreateTimer("clock", clock));

    Body();

    // Authored a step of the history at a time.
    QORIBmLoop_var cycle;
    QORIBmTest_var station;
    QORIBmPulse_var grip;
    QORIBmControlTimer_var timing;
    QORIBmBreak_var leave;
    QORIBmCustom_var weld;
    QORIBmGoto_var again;
    // The order matters: later steps use the handles `cycle` and `station` that earlier ones fill.
    // Each function runs as a transaction of its own and so makes one step of the history.
    const std::function<void()> steps[] = {
        [&] {
            cycle = AddLoop("count < 100");
            ASSERT_OK(QORIBmInstruction_var(cycle)->RenameLabel("cycle", false));
        },
        [&] { station = AddTest("i", AddFor("i", cycle)); },
        [&] {
            ASSERT_OK(SequenceOf(AddCase(station, "1"))->CreatePulseWithValues("gripper", "true", grip));
            ASSERT_OK(grip->SetDuration(0.5));
        },
        [&] {
            ASSERT_OK(SequenceOf(AddCase(station, "2, 3"))->CreateControlTimer(timing));
            ASSERT_OK(timing->SetTimerEntity(clock));
        },
        [&] { leave = AddBreak(SequenceOf(AddDefaultCase(station))); },
        [&] {
            ASSERT_OK(QORIBmSequence_var(cycle)->CreateCustom(weld));
            ASSERT_OK(weld->SetDisplayName("Weld seam"));
        },
        [&] { ASSERT_OK(QORIBmSequence_var(cycle)->CreateGotoToLabel("cycle", again)); },
    };
    // Entry 0 is the empty body and entry n the state after n steps, so there is one listing more
    // than there are steps.
    std::vector<std::vector<std::string>> listings{Listing(Body())};
    for (const auto& step : steps) {
        Session().Transact(step);
        listings.push_back(Listing(Body()));
    }
    const std::vector<std::string> listing = listings.back();
    EXPECT_THAT(listing, ElementsAre("while( count < 100 ) do", "for( i from 1 to 3 )", "Test( i )", "Case( 1 )",
                                     "gripper := true (Delay= 0 s, Duration= 0.5 s)", "Case( 2, 3 )", "Start : clock",
                                     "Default Case", "break", "Weld seam", "goto cycle"));
    EXPECT_TRUE(listings.front().empty());
    // Undoing step n has to give listing n - 1 again, down to the empty body; the loop after it
    // climbs back by the same listings.
    for (std::size_t step = listings.size() - 1; step > 0; --step) {
        ASSERT_OK(Session().Undo());
        EXPECT_EQ(Listing(Body()), listings[step - 1]);
    }
    for (std::size_t step = 1; step < listings.size(); ++step) {
        ASSERT_OK(Session().Redo());
        EXPECT_EQ(Listing(Body()), listings[step]);
    }
    // The handles filled by the steps are used again below, so after the redo they must still lead
    // to the instructions in the model.
    ASSERT_EQ(ProblemOf(Behavior()), "");

    // Each row names the change, the instruction that must complain and its exact message. For
    // example, `part present` is an input and so cannot be pulsed, and `speed` is a number where a
    // timer is needed.
    const struct {
        std::function<void()> seed;
        QORIBmCommon_var culprit;
        std::string message;
    } mistakes[] = {
        {[&] { cycle->SetCondition(""); }, cycle, Message("BMError_UndefinedBooleanExpression")},
        {[&] { station->SetTestExpression(""); }, station, Message("BMError_UndefinedTestExpression")},
        {[&] { grip->SetDelayText("-1"); }, grip, Message("BMError_PulseDelayLowerThanZero")},
        {[&] { grip->SetDuration(0); }, grip, Message("BMError_PulseDurationLowerOrEqualToZero")},
        {[&] { grip->SetVariable("$\"part present\""); }, grip, Message("BMError_PulsedEntityIncompatibleDirection")},
        {[&] { timing->SetTimer("speed"); }, timing, Message("BMError_ControlledEntityIncompatibleType")},
        {[&] { QORIBmInstruction_var(leave)->MoveTo(Body(), kAppend); }, leave, Message("BMError_WrongBreakPlace")},
        {[&] { again->SetTargetLabel("station"); }, again, Message("BMError_LabelNotVisibled", {"station"})},
        {[&] { weld->SetDisplayName("Weld the seam twice"); }, weld,
         Message("BMError_InstructionWithSignificantName", {"19", "12"})},
        {[&] { QORIBmInstruction_var(again)->RenameLabel("cycle", false); }, again,
         Message("BMError_RedeclarationLabel", {"cycle"})},
    };
    std::set<std::string> messages;
    for (const auto& [seed, culprit, message] : mistakes) {
        SCOPED_TRACE(message);
        Session().Transact(seed);
        EXPECT_EQ(ProblemOf(culprit), message);
        messages.insert(ProblemOf(culprit));
        // One undo has to heal the mistake completely, since the next row starts from the same
        // model and expects no problem but its own.
        Session().Undo();
        EXPECT_EQ(ProblemOf(culprit), "");
        EXPECT_EQ(ProblemOf(Behavior()), "");
        EXPECT_EQ(Listing(Body()), listing);
    }
    // A set drops repetitions, so the sizes agree only if no two mistakes gave the same message.
    EXPECT_EQ(messages.size(), std::size(mistakes));
}
