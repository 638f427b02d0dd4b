// Conditions, loops, breaks and custom instructions, and the walks through all that nests.

#include "core/instruction/QORIBmeCoreInstruction.h"
#include "core/instruction/QORIBmeCoreSequence.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "instruction/ControlFixture.h"
#include "instruction/QORBmeCoreInstructionVisitor.h"
#include "interfaces/support/QORBmSwitches.h"
#include "shared/QORBmeFrontAndCore.h"

using testing::ElementsAre;
using testing::HasSubstr;

class Control : public ControlFixture {
protected:
    using Mode = QORBmeCoreInstructionVisitor::Mode;

    /// The descriptions of what a visitor is shown in the body.
    std::vector<std::string> Walk(Mode mode) {
        struct Recorder final : QORBmeCoreInstructionVisitor {
            using QORBmeCoreInstructionVisitor::QORBmeCoreInstructionVisitor;
            void Visit(QORIBmeCoreInstruction& instruction) override {
                seen.push_back(DescriptionOf(FrontOf(&instruction)));
            }
            std::vector<std::string> seen;
        } recorder(mode);
        EXPECT_OK(QORIBmeCoreSequence_var(CoreOf(Body()))->AcceptWithFreshVisitedSet(recorder));
        return recorder.seen;
    }

    QORIBmBreak_var AddBreak(const QORIBmSequence_var& owner) {
        QORIBmBreak_var added;
        EXPECT_OK(owner->CreateBreak(added));
        return added;
    }
};

TEST_F(Control, EveryKindDescribesItsDefaultsBeforeAndAfterALoad) {
    QORIBmCondition_var condition;
    QORIBmLoop_var loop;
    QORIBmFor_var forLoop;
    QORIBmTest_var test;
    QORIBmGoto_var jump;
    QORIBmReturn_var leave;
    QORIBmCustom_var custom;
    QORIBmSynchro_var synchro;
    ASSERT_OK(Body()->CreateConditionDefault(condition));
    ASSERT_OK(Body()->CreateLoopDefault(loop));
    AddBreak(AddLoop("count > 3"));
    ASSERT_OK(Body()->CreateForDefault(forLoop));
    ASSERT_OK(Body()->CreateTestDefault(test));
    ASSERT_OK(SequenceOf(AddDefaultCase(test))->CreateReturn(leave));
    ASSERT_OK(SequenceOf(AddCase(test, ""))->CreateGoto(jump));
    ASSERT_OK(AddBranch(AddParallelism())->CreateSynchro(synchro));
    ASSERT_OK(Body()->CreateCustom(custom));

    const auto expected = ElementsAre("if( ? )", "then", "else", "do while( true )", "while( count > 3 ) do", "break",
                                      "for( i from 0 to 0 )", "Test( true )", "Case(  )", "goto ", "Default Case",
                                      "return", "parallelism", "sequence", "synchro", "custom");
    EXPECT_THAT(Listing(Body()), expected);
    SaveAndReopen();
    EXPECT_THAT(Listing(Body()), expected);
}

TEST_F(Control, AVisitorIsShownBranchesAlwaysAndTheBodyOfACaseOnlyAsASequence) {
    AddWait("a", ThenOf(AddCondition("c")));
    AddWait("b", AddBranch(AddParallelism()));
    AddWait("d", SequenceOf(AddCase(AddTest("t"), "1")));

    EXPECT_THAT(Walk(Mode::Recurse), ElementsAre("then", "else", "sequence"));
    EXPECT_THAT(Walk(Mode::Recurse | Mode::VisitEntries),
                ElementsAre("if( c )", "then", "wait a (inf)", "else", "parallelism", "sequence", "wait b (inf)",
                            "Test( t )", "Case( 1 )", "wait d (inf)"));
    EXPECT_THAT(
        Walk(Mode::Recurse | Mode::VisitSequences),
        ElementsAre("sequence", "then", "then", "else", "else", "sequence", "sequence", "Test( t )", "sequence"));
}

TEST_F(Control, AWalkSkipsCommentedEntriesAndEntersEachBodyOnce) {
    QORIBmProcedure_var main;
    ASSERT_OK(QORIBmInstruction_var(Body())->GetProcedure(main));
    const QORIBmProcedure_var other = AddProcedure("Other");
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
    EXPECT_THAT(Walk(calls | Mode::VisitSequences),
                ElementsAre("sequence", "wait a (inf)", "wait b (inf)", runThere, "sequence", "wait o (inf)", runBack));

    // A body reached through a run is shown but not entered.
    EXPECT_THAT(Walk(calls | Mode::VisitSequences | Mode::StopAtTopSequences), ElementsAre("sequence"));
    struct Recorder final : QORBmeCoreInstructionVisitor {
        using QORBmeCoreInstructionVisitor::QORBmeCoreInstructionVisitor;
        void Visit(QORIBmeCoreInstruction& instruction) override {
            seen.push_back(DescriptionOf(FrontOf(&instruction)));
        }
        std::vector<std::string> seen;
    } recorder(calls | Mode::VisitSequences | Mode::StopAtTopSequences | Mode::SkipCommented);
    QORBmObjectSet visited;
    EXPECT_OK(QORIBmeCoreSequence_var(CoreOf(Body()))->VisitInstructions(recorder, visited, /*skipSelf=*/true));
    EXPECT_THAT(recorder.seen, ElementsAre("wait b (inf)", runThere, "sequence"));
}

TEST_F(Control, AConditionMustBeGivenAndBeBoolean) {
    const QORIBmCondition_var condition = AddCondition("count > 0");
    const QORIBmLoop_var loop = AddLoop("count > 0");
    for (const char* text : {"", "count", "count >", "missing"}) {
        SCOPED_TRACE(text);
        Session().Transact([&] {
            condition->SetCondition(text);
            loop->SetCondition(text);
        });
        EXPECT_NE(ProblemOf(condition), "");
        EXPECT_EQ(ProblemOf(condition) == Message("BMError_UndefinedBooleanExpression"), *text == '\0');
        EXPECT_EQ(ProblemOf(loop), ProblemOf(condition));
        Session().Undo();
        EXPECT_EQ(ProblemOf(Body()), "");
    }
}

TEST_F(Control, UntypedVariablesLinkedByConditionsShareOneTypeUntilAUseClashes) {
    for (const char* name : {"a", "b", "c"}) AddVariable(name, DataType::Unknown);
    AddCondition("a = b");
    AddCondition("b = c");
    AddCondition("c = count");
    const QORIBmInstruction_var conflict = AddCondition("not a");
    const auto variable = [&](const char* name) {
        QORIBmDataEntity_var entity;
        EXPECT_OK(QORIBmInstruction_var(InstructionsOf(Body())[1])->FindDataEntity(name, entity));
        return entity;
    };
    const auto typeOf = [&](const char* name) {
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

    expectShared(DataType::Unknown, clash);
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
    const QORIBmInstruction_var reloaded = InstructionsOf(Body())[4];
    Session().Transact([&] { EXPECT_OK(reloaded->SetCommentStatus(false)); });
    SaveAndReopen();
    EXPECT_EQ(typeOf("c"), DataType::Unknown);
    expectShared(DataType::Unknown, clash);
}

TEST_F(Control, ARenameQuotesANameWithABlankInEveryKindOfUseButNotInAHidingLocalsAndIsUndone) {
    const QORIBmLocalVar_var level = AddVariable("level", DataType::Integer);
    const QORIBmProcedure_var fill = AddProcedure("Fill");
    AddParameter(fill, "amount", DataType::Integer, QORBmIODirection::In);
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

    const auto texts = [&] {
        std::vector<ZUVUnicodeString> read(8);
        EXPECT_OK(wait->GetCondition(read[0]));
        EXPECT_OK(assignment->GetValue(read[1]));
        EXPECT_OK(loop->GetTo(read[2]));
        EXPECT_OK(test->GetTestExpression(read[3]));
        EXPECT_OK(values->GetCondition(read[4]));
        ZUVListValZUVUnicodeString arguments;
        EXPECT_OK(QORIBmRun_var(run)->GetArguments(arguments));
        read[5] = arguments.Size() == 1 ? arguments[1] : "?";
        EXPECT_OK(group->GetGroupDefinition(read[6]));
        EXPECT_OK(hidden->GetCondition(read[7]));
        std::vector<std::string> bytes;
        for (const ZUVUnicodeString& text : read) bytes.push_back(text.Bytes());
        return bytes;
    };
    const std::vector<std::string> before = texts();

    Session().Transact([&] { EXPECT_OK(level->SetName("tank level")); });
    EXPECT_THAT(texts(), ElementsAre("$\"tank level\" > 0", "$\"tank level\" + 1", "$\"tank level\"", "$\"tank level\"",
                                     "$\"tank level\",2", "$\"tank level\"", "($\"tank level\")", "level > 0"));
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(texts(), before);
    EXPECT_EQ(ProblemOf(wait), "");
}

TEST_F(Control, AConditionWithoutElseBranchHasOnlyItsThenBranch) {
    const QORIBmCondition_var condition = AddCondition("true");
    AddWait("a", ThenOf(condition));
    QORIBmSequence_var elseBranch;
    ASSERT_OK(condition->GetElseSequence(elseBranch));
    AddWait("b", elseBranch);
    Remove(CoreOf(elseBranch));

    EXPECT_EQ(condition->GetElseSequence(elseBranch), E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    EXPECT_FALSE(elseBranch);
    EXPECT_THAT(Listing(Body()), ElementsAre("if( true )", "then", "wait a (inf)"));
    EXPECT_THAT(Walk(Mode::Recurse | Mode::VisitEntries), ElementsAre("if( true )", "then", "wait a (inf)"));
}

TEST_F(Control, BranchesAreAddedAtTheirPlaceAndListedAlone) {
    const QORIBmParallelism_var parallelism = AddParallelism();
    ZUVListValZUVBaseUnknown_var branches{parallelism};
    EXPECT_OK(parallelism->ListBranches(branches));
    EXPECT_TRUE(branches.empty());

    const QORIBmSequence_var second = AddBranch(parallelism);
    const QORIBmSequence_var third = AddBranch(parallelism);
    QORIBmSequence_var first;
    ASSERT_OK(parallelism->AddBranch(first, 0));
    branches.Append(parallelism);
    EXPECT_OK(parallelism->ListBranches(branches));
    EXPECT_THAT(branches, ElementsAre(first, second, third));
}

TEST_F(Control, RefusedTypesAndMovesChangeNothing) {
    QORIBmLoop_var loop = AddLoop("true");
    QORIBmFor_var forLoop = AddFor("i");
    const QORIBmCondition_var condition = AddCondition("true");
    const QORIBmTest_var test = AddTest("count");
    const QORIBmInstruction_var caseBody = SequenceOf(AddCase(test, "1"));
    const QORIBmParallelism_var parallelism = AddParallelism();
    const std::string before = Dump();

    EXPECT_EQ(QORIBmInstruction_var(ThenOf(condition))->MoveTo(loop, kAppend), E_ACCESSDENIED);
    EXPECT_EQ(caseBody->MoveTo(loop, kAppend), E_ACCESSDENIED);
    EXPECT_EQ(QORIBmInstruction_var(condition)->MoveTo(ThenOf(condition), kAppend), E_INVALIDARG);
    EXPECT_EQ(QORIBmInstruction_var(loop)->MoveTo(test, kAppend), E_INVALIDARG);
    EXPECT_EQ(QORIBmInstruction_var(loop)->MoveTo(parallelism, kAppend), E_INVALIDARG);

    EXPECT_EQ(loop->SetLoopType(static_cast<QORBmLoopType>(2)), E_INVALIDARG);
    EXPECT_EQ(forLoop->SetForType(static_cast<QORBmForType>(2)), E_INVALIDARG);
    EXPECT_EQ(Body()->CreateLoop("true", static_cast<QORBmLoopType>(-1), loop), E_INVALIDARG);
    EXPECT_EQ(Body()->CreateFor(static_cast<QORBmForType>(2), "i", "0", "1", forLoop), E_INVALIDARG);
    EXPECT_EQ(QORIBmSequence_var(test)->CreateLoopDefault(loop), E_NOTIMPL);
    QORIBmSequence_var branch;
    EXPECT_EQ(parallelism->AddBranch(branch, 1), E_FAIL);
    EXPECT_TRUE(TookBanner("Out of range"));
    EXPECT_EQ(Dump(), before);
}

TEST_F(Control, LoopAndForTypesAreStoredByTheirTablesAndAStrangeStoredOneIsNotRead) {
    const QORIBmLoop_var loop = AddLoop("true");
    const QORIBmFor_var forLoop = AddFor("i");
    const ZUVISpecObject_var loopFeature = CoreOf(loop);
    const ZUVISpecObject_var forFeature = CoreOf(forLoop);
    const ZUVISpecAttrKey* const loopType = loopFeature->GetAttrKey("LoopType");
    const ZUVISpecAttrKey* const forType = forFeature->GetAttrKey("ForType");

    // Every saved model holds a loop's two types the other way round.
    for (const auto& [type, stored] : {std::pair(QORBmLoopType::WhileDo, 1), {QORBmLoopType::DoWhile, 0}}) {
        ASSERT_OK(loop->SetLoopType(type));
        EXPECT_EQ(loopFeature->GetInteger(loopType), stored);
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
}

TEST_F(Control, AnIndexIsSeenInsideItsLoopOnlyAndHidesAnOuterName) {
    AddVariable("flag", DataType::Boolean);
    const QORIBmFor_var outer = AddFor("flag");
    const QORIBmWait_var inside = AddWait("flag < i + count", AddFor("i", outer));
    EXPECT_EQ(ProblemOf(inside), "");
    EXPECT_EQ(ProblemOf(AddWait("flag")), "");
    EXPECT_THAT(ProblemOf(AddWait("i > 0", outer)), HasSubstr("i"));

    QORIBmAssignement_var assignment;
    ASSERT_OK(QORIBmSequence_var(outer)->CreateAssignementFromText("flag", "2", assignment));
    EXPECT_EQ(ProblemOf(assignment), Message("BMError_AssignedEntityIsIncompatible"));
}

TEST_F(Control, RenamingAnIndexRewritesItsUsesButNotThoseOfAnInnerNamesake) {
    const QORIBmFor_var outer = AddFor("i");
    AddWait("i > 1", outer);
    AddWait("i > 2", AddFor("i", outer));
    const std::vector<std::string> before = Listing(Body());
    ASSERT_EQ(ProblemOf(outer), "");

    Session().Transact([&] { EXPECT_OK(outer->SetIndexName("j")); });
    EXPECT_THAT(Listing(Body()),
                ElementsAre("for( j from 1 to 3 )", "wait j > 1 (inf)", "for( i from 1 to 3 )", "wait i > 2 (inf)"));
    EXPECT_EQ(ProblemOf(outer), "");
    Session().Undo();
    EXPECT_EQ(Listing(Body()), before);
    EXPECT_EQ(ProblemOf(outer), "");

    QORIBmDataEntity_var index;
    ASSERT_OK(outer->GetIndex(index));
    ASSERT_OK(index->SetName("k"));
    EXPECT_EQ(ProblemOf(outer), "");
}

TEST_F(Control, BoundsAreCheckedInOrderAgainstTheIndex) {
    const QORIBmFor_var loop = AddFor("i");
    loop->SetFrom("");
    loop->SetTo("true");
    EXPECT_EQ(DescriptionOf(loop), "for( i from ? to true )");
    EXPECT_EQ(ProblemOf(loop), Message("BMError_UndefinedBooleanExpression"));
    loop->SetFrom("count");
    EXPECT_NE(ProblemOf(loop), "");
    loop->SetTo("count + 2");
    EXPECT_EQ(ProblemOf(loop), "");
}

TEST_F(Control, ABreakNeedsALoopOrATestAroundIt) {
    const QORIBmCondition_var condition = AddCondition("true");
    const QORIBmBreak_var leave = AddBreak(AddBranch(AddParallelism(ThenOf(condition))));
    EXPECT_EQ(ProblemOf(leave), Message("BMError_WrongBreakPlace"));
    for (const ZUVBaseUnknown_var& around :
         ZUVListValZUVBaseUnknown_var{AddLoop("true"), AddFor("i"), SequenceOf(AddCase(AddTest("count"), "1"))}) {
        ASSERT_OK(QORIBmInstruction_var(condition)->MoveTo(around, kAppend));
        EXPECT_EQ(ProblemOf(leave), "");
    }
}

TEST_F(Control, ACustomInstructionWarnsOfALongDescriptionAfterItsLabel) {
    QORBmSwitches::Set(QORBmSwitch::CustomInstructionWarningLimit, 10);
    QORIBmCustom_var custom;
    ASSERT_OK(Body()->CreateCustom(custom));
    ASSERT_OK(custom->SetDisplayName("Déplacer à"));
    EXPECT_EQ(ProblemOf(custom), "");
    ASSERT_OK(custom->SetDisplayName("Pick the part"));
    EXPECT_EQ(ProblemOf(custom), Message("BMError_InstructionWithSignificantName", {"13", "10"}));
    bool inError = true;
    QORIBmCommon_var(custom)->IsInError(inError);
    EXPECT_FALSE(inError);

    QORIBmInstruction_var(custom)->RenameLabel("twice", false);
    QORIBmInstruction_var(AddWait("true"))->RenameLabel("twice", false);
    EXPECT_EQ(ProblemOf(custom), Message("BMError_RedeclarationLabel", {"twice"}));
}

TEST_F(Control, NestingAThousandDeepIsListedCheckedAndLoaded) {
    constexpr int kRounds = 200;
    QORIBmSequence_var innermost = Body();
    for (int round = 0; round < kRounds; ++round) {
        innermost = ThenOf(AddCondition("count > 0", innermost));
        innermost = AddLoop("i < count", AddFor("i", innermost));
        innermost = AddBranch(AddParallelism(SequenceOf(AddCase(AddTest("i", innermost), "1 -> 3"))));
    }
    const QORIBmWait_var wait = AddWait("", innermost);
    constexpr std::size_t kListed = kRounds * 9 + 1;
    EXPECT_EQ(Listing(Body()).size(), kListed);
    EXPECT_EQ(Walk(Mode::Recurse | Mode::VisitEntries).size(), kListed);
    EXPECT_NE(ProblemOf(Behavior()), "");
    wait->SetCondition("i = count");

    SaveAndReopen();
    EXPECT_EQ(ProblemOf(Behavior()), "");
    Remove(InstructionsOf(Body())[1]);
    EXPECT_TRUE(Listing(Body()).empty());
}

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
    ASSERT_EQ(ProblemOf(Behavior()), "");

    Session().Transact([&] { EXPECT_OK(ready->SetName("all ready")); });
    EXPECT_EQ(texts(), (std::vector<std::string>{"$\"all ready\"", "done := not $\"all ready\"",
                                                 "BooleanToNumber($\"all ready\") + 1", "$\"all ready\"",
                                                 "$\"all ready\"", "($\"all ready\")", "ready > 2", "ready > 3"}));
    EXPECT_EQ(ProblemOf(Behavior()), "");

    ASSERT_OK(Session().Undo());
    EXPECT_EQ(texts(), before);
    EXPECT_EQ(ProblemOf(Behavior()), "");
}
