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

TEST_F(Control, ADescriptionPutsAQuestionMarkWhereADatumIsMissing) {
    QORIBmFor_var forLoop;
    QORIBmWait_var byExpression, byNumber;
    QORIBmLoop_var doWhile, whileDo;
    QORIBmAssignement_var assignment;
    const ZUVUnicodeString timeOut = "T";
    const double seconds = 2.5;
    ASSERT_OK(Body()->CreateFor(QORBmForType::Type0, "i", "0", "", forLoop));
    ASSERT_OK(Body()->CreateWaitWithExpression("", &timeOut, byExpression));
    ASSERT_OK(Body()->CreateWait("ready", byNumber, kAppend, &seconds));
    ASSERT_OK(Body()->CreateLoop("x > 3", QORBmLoopType::DoWhile, doWhile));
    ASSERT_OK(Body()->CreateLoop("x > 3", QORBmLoopType::WhileDo, whileDo));
    ASSERT_OK(Body()->CreateAssignementDefault(assignment));
    EXPECT_THAT(Listing(Body()), ElementsAre("for( i from 0 to ? )", "wait ? (T s)", "wait ready (2.5 s)",
                                             "do while( x > 3 )", "while( x > 3 ) do", "? := ?"));

    QORBmSwitches::Set(QORBmSwitch::ArrayFullScope, 0);
    EXPECT_EQ(DescriptionOf(assignment), "Error assign");
    QORBmSwitches::Reset();

    const QORIBmInstruction_var named = forLoop;
    ZUVUnicodeString description;
    Session().Transact([&] { EXPECT_OK(named->SetDisplayName("Pick part")); });
    EXPECT_EQ(named->GetDescription(description), S_OK);
    EXPECT_EQ(description, "Pick part");
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(named->GetDescription(description), S_FALSE);
    EXPECT_EQ(description, "for( i from 0 to ? )");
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
