// Which fields of which entities a search finds, and under which paths.

#include "interfaces/procedure/QORIBmLibraryProcedure.h"
#include "interfaces/procedure/QORIBmScenarioProcedure.h"
#include "interfaces/workspace/QORIBmLibrary.h"
#include "library/QORBmLibraryServices.h"
#include "search/QORBmTextSearchNotification.h"
#include "search/QORExtIBmTextSearchCandidate.h"
#include "search/SearchFixture.h"
#include "service/QORBmScenarioServices.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

/// A view that highlights what search commands select.
class Highlighter final : public ZUVBaseUnknown {
public:
    using Selection = QORBmTextSearchNotification::Selection;

    // The dispatcher gets the address of this object, so the destructor must unregister it before
    // the object goes away.
    Highlighter() { QORBmTextSearchNotification::AddCallback(this, &Highlighter::OnSelection); }
    ~Highlighter() override { QORBmTextSearchNotification::RemoveCallback(this); }

    std::vector<std::pair<Selection, Selection>> heard;

private:
    void OnSelection(const char* event, void*, ZUVNotification* notification, void*, ZUVCallback) {
        EXPECT_STREQ(event, "QORBmTextSearchDispatcherDISPATCHER_TextSearch_EVENTEvt");
        const auto& change = dynamic_cast<QORBmTextSearchNotification&>(*notification);
        // Keeps both paths of a change, so a test can check that each one starts from where the
        // last one ended.
        heard.emplace_back(change.GetPreviousVisuPath(), change.GetVisuPath());
    }
};

class Candidates : public SearchFixture {
protected:
    /// A program of the cell that uses the name "k" in every kind that has fields of its own.
    void UseEveryKind() {
        // The calls below follow the order in which the search lists its matches. Adding a kind
        // here means adding its line at the same place in the expected list of the first test.
        AddIO("k", DataType::Integer, Direction::In, Cell());
        QORIBmGroupIO_var group;
        ASSERT_OK(Cell()->CreateGroupIO("Bits", QORBmGroupIODirection::In, group));
        // The search shows the definition without its blanks, as "(Start,k)".
        ASSERT_OK(group->SetGroupDefinition("( Start, k )"));
        const QORIBmSequence_var body = BodyOf(AddProcedure("Cycle", Cell()));
        // Its name does not contain "k" as a name, so the run of it further down can be found by
        // its argument only.
        const QORIBmProcedure_var helper = AddProcedure("Helper", Cell());

        QORIBmAssignement_var assignment;
        ASSERT_OK(body->CreateAssignementFromText("n", "k + 1", assignment));
        QORIBmCondition_var condition;
        QORIBmSequence_var branch;
        ASSERT_OK(body->CreateCondition("k>0", condition));
        ASSERT_OK(condition->GetElseSequence(branch));
        // This wait sits in the else branch. In the expected path it follows the condition
        // directly, as a branch has no text of its own.
        AddWait("k>1", branch);

        QORIBmLoop_var loop;
        QORIBmFor_var counted;
        ASSERT_OK(body->CreateLoop("k>2", QORBmLoopType::WhileDo, loop));
        // Only the upper bound uses the name, so the loop is reported as FOR_TO and not for its
        // index or start.
        ASSERT_OK(QORIBmSequence_var(loop)->CreateFor(QORBmForType::Type0, "i", "0", "k", counted));

        QORIBmTest_var test;
        QORIBmCase_var option;
        QORIBmPulse_var pulse;
        ASSERT_OK(body->CreateTest("k*2", test));
        ASSERT_OK(test->InsertCase(option, "k"));
        ASSERT_OK(option->GetSequence(branch));
        ASSERT_OK(branch->CreatePulseWithValues("k", "1", pulse));
        // The given name replaces the generated text in the path. "Blink", "Clock" and "Fork"
        // contain the letter k but are still reported for another field, so part of a display text
        // is not enough for this search.
        Name(pulse, "Blink");

        QORIBmControlTimer_var control;
        ASSERT_OK(body->CreateControlTimer(control));
        ASSERT_OK(control->SetTimer("k"));
        Name(control, "Clock");

        QORIBmActivityRun_var run;
        ASSERT_OK(body->CreateActivityRun(helper, run));
        // The first argument doesn't match. The second does, and is the one shown, written as "k -
        // 1".
        ASSERT_OK(QORIBmRun_var(run)->SetArguments({"1", "k-1"}));
        QORIBmParallelRun_var job;
        QORIBmParallelWait_var join;
        ASSERT_OK(body->CreateParallelRun(job));
        ASSERT_OK(job->SetJobID("k"));
        Name(job, "Fork");
        ASSERT_OK(body->CreateParallelWait(join));
        ASSERT_OK(join->SetJobID("k"));

        QORIBmService_var service, offered;
        // The service belongs to a procedure "k" of the gripper. That procedure lies outside the
        // searched cell and is not listed itself; the name is found only through the call.
        ASSERT_OK(QORIBmMainProcedure_var(AddProcedure("k", Gripper()))
                      ->CreateService("Grip", QORBmServiceType::Type0, service));
        ASSERT_OK(Instance("Left")->GetServiceInstance(service, offered));
        QORIBmServiceCall_var call;
        ASSERT_OK(body->CreateServiceCall(offered, call));
        Name(call, "Grip left");
    }
};

TEST_F(Candidates, OneNameIsFoundInEveryKindForwardAndBack) {
    // An ASSERT inside the helper leaves only the helper. This wrapper ends the test as well, so
    // that the long comparison does not run on a half-built program.
    ASSERT_NO_FATAL_FAILURE(UseEveryKind());
    const Lines expected = {
        R"(VAR_ID | k | {IO}\k)",
        R"(GROUP_DEFINITION | (Start,k) | {GROUP}\Bits)",
        R"(ASSIGN_VALUE | k + 1 | {TASK}\Cycle\n := k + 1)",
        R"(CONDITION_EXPR | k > 0 | {TASK}\Cycle\if( k>0 ))",
        R"(WAIT_COND | k > 1 | {TASK}\Cycle\if( k>0 )\wait k>1 (inf))",
        R"(LOOP_EXPR | k > 2 | {TASK}\Cycle\while( k>2 ) do)",
        R"(FOR_TO | k | {TASK}\Cycle\while( k>2 ) do\for( i from 0 to k ))",
        R"(TEST_EXPR | k * 2 | {TASK}\Cycle\Test( k*2 ))",
        R"(CASE_EXPR | k | {TASK}\Cycle\Test( k*2 )\Case( k ))",
        R"(PULSE_VARIABLE | k | {TASK}\Cycle\Test( k*2 )\Case( k )\Blink)",
        R"(CTIMER_VARIABLE | k | {TASK}\Cycle\Clock)",
        R"(ACTIVITYRUN_ARG_EXPR | k - 1 | {TASK}\Cycle\run Helper)",
        R"(PARALLELRUN_JOBID | k | {TASK}\Cycle\Fork)",
        R"(PARALLELWAIT_JOBID | k | {TASK}\Cycle\pwait job:k)",
        R"(SERVICECALL_OBJ | k | {TASK}\Cycle\Grip left)",
    };
    // The same search object is used again below: after AllOf has listed everything, GetNextItem
    // starts with the first match.
    QORBmTextSearch search = SearchFor("k", Clause::kAllFields, Product("Cell"));
    EXPECT_EQ(AllOf(search), expected);
    EXPECT_THAT(AllOf(SearchFor("Bits", Clause::kNames, Product("Cell"))),
                ElementsAre(R"(VAR_ID | Bits | {GROUP}\Bits)"));
    const Lines displayed = AllOf(SearchFor("", Clause::kDisplayTexts, Product("Cell")));
    // 15 matches less the two data objects leaves 13 instructions. The procedures of the cell
    // don't appear under this filter either.
    EXPECT_EQ(displayed.size(), expected.size() - 2) << "the IO and the group IO have no display text";
    for (const std::string& line : displayed) EXPECT_THAT(line, StartsWith("INSTRUCTION_DISPLAYNAME"));

    Highlighter view;
    const ZUVBaseUnknown command;
    Highlighter::Selection selected;
    for (const std::string& line : expected) {
        const QORIBmTextSearchResult_var match = search.GetNextItem();
        ASSERT_EQ(Line(match), line);
        EXPECT_FALSE(match->GetTagDisplayName().empty()) << line;
        const Highlighter::Selection& path = match->GetModelPath();
        // Paths count from 1 and run from the found object up to the root, here the behaviour of
        // the cell.
        EXPECT_EQ(path[1], match->GetFoundObject());
        EXPECT_EQ(path[path.Size()], Cell());

        QORBmTextSearchDispatcher::Dispatch(&command, path);
        // Emptying the record on each pass proves that one dispatch sends exactly one change,
        // whose previous path is the one dispatched before it. In the first pass that is the empty
        // selection.
        EXPECT_THAT(std::exchange(view.heard, {}), ElementsAre(Pair(selected, path)));
        selected = path;
    }
    QORBmTextSearchDispatcher::DispatchReset(&command);
    EXPECT_THAT(view.heard, ElementsAre(Pair(selected, IsEmpty())));

    // The last match is the last candidate, so the cursor has not left it.
    EXPECT_EQ(search.GetNextItem(), nullptr);
    // Starts at the last line but one, because the failed step forward left the cursor on the last
    // match. The 15 matches therefore give 14 steps back before null.
    for (auto line = expected.rbegin() + 1; line != expected.rend(); ++line) {
        EXPECT_EQ(Line(search.GetPreviousItem()), *line);
    }
    EXPECT_EQ(search.GetPreviousItem(), nullptr);
}

TEST_F(Candidates, EachCommandHasItsOwnSelection) {
    using Dispatcher = QORBmTextSearchDispatcher;
    Highlighter view;
    const ZUVBaseUnknown first, second;
    // A command that has selected nothing has nothing to take back, so no change is sent.
    Dispatcher::DispatchReset(&first);
    EXPECT_THAT(view.heard, IsEmpty());

    Dispatcher::Dispatch(&first, {Gripper()});
    Dispatcher::Dispatch(&first, {Cell(), Gripper(), Behavior()});
    EXPECT_THAT(view.heard.back(), Pair(ElementsAre(Gripper()), ElementsAre(Cell(), Gripper(), Behavior())));
    Dispatcher::Dispatch(&second, {Behavior()});
    // The previous path is empty although the first command still has a selection: each command is
    // compared with its own last path only.
    EXPECT_THAT(view.heard.back().first, IsEmpty());
    // The answer is the position in a selected path, counted from 1. The behaviour is first in the
    // path of the second command and third in that of the first, so it goes from 1 to 3 once the
    // second is reset, and 0 means not selected.
    EXPECT_EQ(Dispatcher::IsSelectedByOneTextSearchCommand(Behavior()), 1u);
    Dispatcher::DispatchReset(&second);
    EXPECT_EQ(Dispatcher::IsSelectedByOneTextSearchCommand(Behavior()), 3u);
    Dispatcher::DispatchReset(&first);

    Dispatcher::Dispatch(nullptr, {Behavior()});
    Dispatcher::Dispatch(nullptr, {});
    EXPECT_EQ(TakeSoftAssertions(), 2);
    // The calls with a command sent five changes: three dispatches and two resets. The sixth comes
    // from the two dispatches without a command, which each raise a soft assertion and leave
    // nothing selected.
    EXPECT_EQ(view.heard.size(), 6u);
    EXPECT_EQ(Dispatcher::IsSelectedByOneTextSearchCommand(Behavior()), 0u);
}

TEST_F(Candidates, TheFirstFieldThatMatchesGivesTheTag) {
    // Each field also uses the name that the field before it is found by.
    const ZUVUnicodeString timeOut = "w1+w2";
    QORIBmWait_var wait;
    ASSERT_OK(Body()->CreateWaitWithExpression("w1", &timeOut, wait));
    QORIBmAssignement_var assignment;
    // The index counts as part of the variable, so both a1 and a3 are reported as ASSIGN_VARIABLE.
    // Only a2, which the value alone uses, leads to ASSIGN_VALUE.
    ASSERT_OK(Body()->CreateAssignementFromText("a1[a3]", "a1+a2", assignment));
    QORIBmFor_var loop;
    ASSERT_OK(Body()->CreateFor(QORBmForType::Type0, "f1", "f1+f2", "f2+f3", loop));
    QORIBmPulse_var pulse;
    ASSERT_OK(Body()->CreatePulseWithValues("p1", "p1+p2", pulse));
    ASSERT_OK(pulse->SetDelayText("p2+p3"));
    // For instance p3 stands in both the delay "p2+p3" and the duration "p3+p4". The delay is
    // tried first and gives the tag, so only p4 shows the duration.
    ASSERT_OK(pulse->SetDurationText("p3+p4"));

    const QORIBmProcedure_var target = AddProcedure("r1");
    ASSERT_OK(target->SetSpawnable(true));
    QORIBmParallelRun_var job;
    ASSERT_OK(Body()->CreateParallelRun(job));
    ASSERT_OK(job->SetProcedure(target));
    ASSERT_OK(QORIBmRun_var(job)->SetArguments({"r1+r2"}));
    const QORIBmProcedure_var named = AddProcedure("r4");
    ASSERT_OK(named->SetSpawnable(true));
    ASSERT_OK(Body()->CreateParallelRun(job));
    ASSERT_OK(job->SetProcedure(named));
    // The job ID equals the name of the target here, and the ID wins. Together with the run of r1
    // this fixes the order for a parallel run: job ID, target, arguments.
    ASSERT_OK(job->SetJobID("r4"));
    QORIBmActivityRun_var run;
    ASSERT_OK(Body()->CreateActivityRun(AddProcedure("r3"), run));
    // Target and argument are both r3, and the target gives the tag.
    ASSERT_OK(QORIBmRun_var(run)->SetArguments({"r3"}));

    const std::pair<const char*, const char*> cases[] = {
        {"w1", "WAIT_COND | w1 |"},           {"w2", "WAIT_TIMEOUT | w1 + w2 |"},
        {"a1", "ASSIGN_VARIABLE | a1[a3] |"}, {"a3", "ASSIGN_VARIABLE | a1[a3] |"},
        {"a2", "ASSIGN_VALUE | a1 + a2 |"},   {"f1", "FOR_INDEX | f1 |"},
        {"f2", "FOR_FROM | f1 + f2 |"},       {"f3", "FOR_TO | f2 + f3 |"},
        {"p1", "PULSE_VARIABLE | p1 |"},      {"p2", "PULSE_VALUE | p1 + p2 |"},
        {"p3", "PULSE_DELAY | p2 + p3 |"},    {"p4", "PULSE_DURATION | p3 + p4 |"},
        {"r1", "PARALLELRUN_OBJ | r1 |"},     {"r2", "PARALLELRUN_ARG_EXPR | r1 + r2 |"},
        {"r3", "ACTIVITYRUN_OBJ | r3 |"},     {"r4", "PARALLELRUN_JOBID | r4 |"}};
    for (const auto& [name, start] : cases) {
        // The search starts at the body, so the procedures r1, r3 and r4 are not found themselves
        // and each name has a single match.
        QORBmTextSearch search = SearchFor(name, Clause::kNames, Body());
        EXPECT_THAT(AllOf(search), ElementsAre(StartsWith(start)));
        EXPECT_FALSE(QORIBmTextSearchResult_var(search.GetNextItem())->GetTagDisplayName().empty()) << start;
    }
}

TEST_F(Candidates, ARunWithoutTargetStillShowsItsArguments) {
    QORIBmActivityRun_var run;
    QORIBmParallelRun_var job;
    QORIBmServiceCall_var call;
    ASSERT_OK(Body()->CreateActivityRunDefault(run));
    ASSERT_OK(Body()->CreateParallelRun(job));
    ASSERT_OK(Body()->CreateServiceCallDefault(call));
    // Nor has the run of a local activity, which is no procedure to be named.
    QORIBmActivity_var local;
    ASSERT_OK(AddProcedure("Load")->CreateLocalActivity("x", local));
    // Reuses the variable of the first run. That instruction stays in the body, which now holds
    // four runs and calls.
    ASSERT_OK(Body()->CreateActivityRun(local, run));
    // Goes through the body and gives every one of the four the same argument, so the result must
    // have four lines in the order of creation.
    for (const QORIBmRun_var each : InstructionsOf(Body())) ASSERT_OK(each->SetArguments({"x"}));

    EXPECT_THAT(Find("x", Clause::kAllFields),
                ElementsAre(StartsWith("ACTIVITYRUN_ARG_EXPR | x"), StartsWith("PARALLELRUN_ARG_EXPR | x"),
                            StartsWith("SERVICECALL_ARG_EXPR | x"), StartsWith("ACTIVITYRUN_ARG_EXPR | x")));
}

TEST_F(Candidates, OnlyTheVariablesOfAnExpressionCount) {
    // Numbers only: there is no variable here that a name search could show.
    AddWait("3+4>0");
    // This text can't be read as an expression, so its x is not found, nor is the z of the broken
    // condition below.
    AddWait("x >");
    AddWait("abs(y)>0");
    QORIBmCondition_var broken;
    ASSERT_OK(Body()->CreateCondition("z >", broken));
    EXPECT_THAT(AllOf(SearchFor("", Clause::kNames, Body())), ElementsAre(StartsWith("WAIT_COND | abs(y) > 0")));
    // The name of a function is not a variable; only its argument y counts.
    EXPECT_THAT(Find("abs"), IsEmpty());

    using Base = QORExtIBmTextSearchCandidate;
    EXPECT_FALSE(Base::IsExpressionMatchingSelectClause("x >", Clause("x")));
    EXPECT_TRUE(Base::IsExpressionMatchingSelectClause("x+y", Clause("y")));
    for (const char* text : {"", "3", "true"}) EXPECT_FALSE(Base::IsExpressionMatchingSelectClause(text, Clause("")));
    // The text of a case may be a list: "1,x" matches through its second entry.
    EXPECT_TRUE(Base::IsCaseExpressionMatchingSelectClause("1,x", Clause("x")));
    EXPECT_FALSE(Base::IsCaseExpressionMatchingSelectClause("", Clause("")));
    EXPECT_FALSE(Base::IsExpressionMatchingSelectClause(static_cast<QORBmeAstNode*>(nullptr), Clause("")));
    // One assertion for the whole test, though broken texts are used three times, so a text that
    // can't be read does not raise one each time.
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(Candidates, TheFilterChoosesTheFields) {
    // Variable, condition, display text, label, jump target and gate all read "x", so it is the
    // filter alone that decides what is found.
    AddVariable("x", DataType::Boolean);
    const QORIBmInstruction_var wait = AddWait("x");
    Name(wait, "x");
    ASSERT_OK(wait->RenameLabel("x", false));
    QORIBmGoto_var jump;
    ASSERT_OK(Body()->CreateGotoToLabel("x", jump));
    QORIBmParallelism_var fork;
    QORIBmSequence_var branch;
    QORIBmSynchro_var synchros[2];
    ASSERT_OK(Body()->CreateParallelism(fork));
    // Each synchro needs its own branch. The variable branch is reused and points to the newest
    // one.
    for (QORIBmSynchro_var& synchro : synchros) {
        ASSERT_OK(fork->AddBranch(branch));
        ASSERT_OK(branch->CreateSynchro(synchro));
    }
    const ZUVUnicodeString gate = "x";
    // The gate is given once but belongs to both ends of the connection, so the expected list
    // below has its line twice.
    ASSERT_OK(synchros[0]->ConnectTo(synchros[1], &gate));

    const std::string onGate = R"(SYNCHRO_GATE | x | {TASK}\Main\parallelism\synchro)";
    EXPECT_THAT(Find("x", Clause::kDisplayTexts), ElementsAre(R"(INSTRUCTION_DISPLAYNAME | x | {TASK}\Main\x)"));
    EXPECT_THAT(Find("x", Clause::kNames),
                ElementsAre(R"(VAR_ID | x | {VAR}\x)", R"(WAIT_COND | x | {TASK}\Main\x)", onGate, onGate));
    // A label is found both where it stands and at the jump that names it.
    EXPECT_THAT(Find("x", Clause::kLabels),
                ElementsAre(R"(INSTRUCTION_LABEL | x | {TASK}\Main\x)", R"(GOTO_OBJ | x | {TASK}\Main\goto x)"));
    // With all fields allowed, the display text of the wait is tried before its condition and its
    // label, though all three would match.
    EXPECT_THAT(AllOf(SearchFor("x", Clause::kAllFields, Body())).front(), StartsWith("INSTRUCTION_DISPLAYNAME"));
    EXPECT_THAT(Find("Main", Clause::kDisplayTexts), IsEmpty());
    // The procedure's name counts as a name only; the same text under the display filter finds
    // nothing.
    EXPECT_THAT(Find("Main", Clause::kNames), ElementsAre(R"(PROC_ID | Main | {TASK}\Main)"));
}

TEST_F(Candidates, ASynchroWithoutGateHasAnEmptyNameAndIsFoundByAnEmptyText) {
    QORIBmParallelism_var fork;
    QORIBmSequence_var branch;
    QORIBmSynchro_var synchro;
    ASSERT_OK(Body()->CreateParallelism(fork));
    ASSERT_OK(fork->AddBranch(branch));
    ASSERT_OK(branch->CreateSynchro(synchro));
    const auto search = [&](const ZUVUnicodeString* text) {
        // Built by hand to tell a clause with an empty text from one without any text. Both must
        // find the synchro.
        Clause clause = text ? Clause(*text) : Clause();
        clause.MatchWholeWord(true);
        clause.SetFilter(Clause::kNames);
        QORBmTextSearch found(Body());
        found.ChangeSelectClause(clause);
        return AllOf(found);
    };
    const std::string onGate = R"(SYNCHRO_GATE |  | {TASK}\Main\parallelism\synchro)";
    const ZUVUnicodeString empty, x = "x", s = "s";
    EXPECT_THAT(search(&empty), ElementsAre(onGate));
    EXPECT_THAT(search(nullptr), ElementsAre(onGate));
    EXPECT_THAT(search(&x), IsEmpty());
    // Shows that neither the tag nor the display text "synchro" is searched when the gate is
    // empty.
    EXPECT_THAT(search(&s), IsEmpty());
    EXPECT_THAT(AllOf(SearchFor("", Clause::kNames, Body())), ElementsAre(onGate));
}

TEST_F(Candidates, PlainInstructionsShowTheirTextsAndLabelsButBranchesNothing) {
    QORIBmCondition_var condition;
    ASSERT_OK(Body()->CreateCondition("true", condition));
    QORIBmLoop_var loop;
    ASSERT_OK(Body()->CreateLoop("true", QORBmLoopType::WhileDo, loop));
    QORIBmBreak_var stop;
    // The loop is a sequence itself, so the break goes straight into it and its path shows the
    // loop as parent.
    ASSERT_OK(QORIBmSequence_var(loop)->CreateBreak(stop));
    QORIBmReturn_var back;
    ASSERT_OK(Body()->CreateReturn(back));
    // A sequence added on purpose has a text that can be found, unlike the branches that the
    // condition brings along.
    const QORIBmSequence_var inner = AddSequence(Body());
    for (const auto& [instruction, name] : {std::pair{QORIBmInstruction_var(stop), "Stop"},
                                            {QORIBmInstruction_var(back), "Back"},
                                            {QORIBmInstruction_var(inner), "Inner"}}) {
        Name(instruction, name);
        // The label differs from the name, "StopHere" against "Stop", so a match shows which of
        // the two fields was read.
        ASSERT_OK(instruction->RenameLabel(ZUVUnicodeString(name) + "Here", false));
    }

    EXPECT_THAT(Find("Stop", Clause::kDisplayTexts),
                ElementsAre(R"(INSTRUCTION_DISPLAYNAME | Stop | {TASK}\Main\while( true ) do\Stop)"));
    EXPECT_THAT(Find("BackHere", Clause::kLabels), ElementsAre(R"(INSTRUCTION_LABEL | BackHere | {TASK}\Main\Back)"));
    EXPECT_THAT(Find("Inner", Clause::kAllFields),
                ElementsAre(R"(INSTRUCTION_DISPLAYNAME | Inner | {TASK}\Main\Inner)"));
    // A break has no expression and no target, so the filter for names has nothing to look at.
    EXPECT_THAT(Find("Stop", Clause::kNames), IsEmpty());
    for (const Lines& found : {Find("", Clause::kDisplayTexts), Find("", Clause::kLabels)}) {
        // A path that goes on after "if( true )" would belong to one of the implicit branches,
        // which must not be listed.
        for (const std::string& line : found) EXPECT_THAT(line, testing::Not(testing::HasSubstr("if( true )\\")));
    }
}

TEST_F(Candidates, ASequenceThatIsNoCandidateEndsItsPathWithASeparator) {
    QORIBmCondition_var condition;
    QORIBmSequence_var branch;
    ASSERT_OK(Body()->CreateCondition("true", condition));
    ASSERT_OK(condition->GetElseSequence(branch));
    // The body adds nothing of its own after "Main". The else branch likewise ends with its
    // condition, so both paths stop at a separator, ready for a child to follow.
    const std::pair<QORIBmSequence_var, const char*> cases[] = {{Body(), R"(so far: {TASK}\Main\)"},
                                                                {branch, R"(so far: {TASK}\Main\if( true )\)"}};
    for (const auto& [sequence, display] : cases) {
        const QORIBmTextSearchCandidate_var candidate = sequence;
        EXPECT_FALSE(candidate->IsMatchingSelectClause(Clause(""), nullptr));
        ZUVOmxList<ZUVBaseUnknown> path;
        // The call appends to the text it is given, so this start must still stand in front of the
        // result.
        ZUVUnicodeString text = "so far: ";
        candidate->GetModelAndDisplayPaths(path, text);
        EXPECT_EQ(text, display);
    }

    // A null item adds nothing but its separator.
    ZUVOmxList<ZUVBaseUnknown> path;
    path.Append(nullptr);
    ZUVUnicodeString text;
    // The path list already holds an item, so the wait is not the end of the path and puts a
    // separator after its text. As the found object itself it would have none.
    QORIBmTextSearchCandidate_var(AddWait("x"))->GetModelAndDisplayPaths(path, text);
    EXPECT_EQ(text, R"({TASK}\Main\wait x (inf)\)");
    EXPECT_EQ(TakeSoftAssertions(), 2);
}

TEST_F(Candidates, DisplayTextsLeaveDataProceduresAndGotoTargetsOut) {
    AddIO("x", DataType::Boolean, Direction::In);
    QORIBmGroupIO_var group;
    // This group and its definition are two fields with different texts: "x" finds it by the
    // definition and "g" by its name.
    ASSERT_OK(Behavior()->CreateGroupIO("g", QORBmGroupIODirection::In, group));
    ASSERT_OK(group->SetGroupDefinition("(x)"));
    AddProcedure("x");
    const QORIBmInstruction_var target = AddWait("true");
    // The label sits on a wait whose condition and display text don't contain x, so only the label
    // filter can find this instruction.
    ASSERT_OK(target->RenameLabel("x", false));
    QORIBmGoto_var jump;
    ASSERT_OK(Body()->CreateGotoToLabel("x", jump));

    EXPECT_THAT(Find("x", Clause::kDisplayTexts), IsEmpty());
    EXPECT_THAT(Find("g", Clause::kDisplayTexts), IsEmpty());
    EXPECT_THAT(
        Find("x", Clause::kNames),
        ElementsAre(R"(VAR_ID | x | {IO}\x)", R"(GROUP_DEFINITION | (x) | {GROUP}\g)", R"(PROC_ID | x | {TASK}\x)"));
    EXPECT_THAT(Find("g", Clause::kNames), ElementsAre(R"(VAR_ID | g | {GROUP}\g)"));
    EXPECT_THAT(Find("x", Clause::kLabels),
                ElementsAre(StartsWith("INSTRUCTION_LABEL | x |"), StartsWith("GOTO_OBJ | x |")));
}

TEST_F(Candidates, AnEmptyTextListsEverythingInOrderButImplicitSequences) {
    const QORIBmBehavior_var behavior = BehaviorOf(Session().CreateProduct("Press"));
    const QORIBmProcedure_var top = AddProcedure("M", behavior);
    AddProcedure("N", behavior);
    QORIBmCondition_var condition;
    ASSERT_OK(BodyOf(top)->CreateCondition("true", condition));
    // Listed as "sequence" in the result, while the branches of the condition above are sequences
    // too and stay out.
    AddSequence(BodyOf(top));
    QORIBmConst_var constant;
    ASSERT_OK(top->CreateConst("d", DataType::Integer, "1", constant));
    AddVariable("m", DataType::Integer, top);
    QORIBmIO_var parameter;
    ASSERT_OK(top->CreateIO("p", DataType::Integer, Direction::In, parameter));
    QORIBmProcedure_var sub;
    ASSERT_OK(top->CreateSubProcedure("S", sub));
    const QORIBmLocalVar_var inner = AddVariable("s", DataType::Integer, sub);
    QORIBmGroupIO_var group;
    ASSERT_OK(behavior->CreateGroupIO("g", QORBmGroupIODirection::In, group));
    QORIBmTimer_var timer;
    ASSERT_OK(behavior->CreateTimer("t", timer));
    ASSERT_OK(behavior->CreateConst("c", DataType::Integer, "1", constant));
    AddVariable("v", DataType::Integer, behavior);
    // The variable i is created last and comes first in the result: data is listed by kind and not
    // by age. Its definition "[2]" does not change how it is shown.
    ASSERT_OK(AddIO("i", DataType::Integer, Direction::In, behavior)->SetDataDefinition("[2]"));

    // The procedures M and N come before anything inside them. Then the search goes into M, where
    // the sub-procedure S and its variable precede M's own parameter, variable and constant, and
    // the instructions come last.
    EXPECT_EQ(AllOf(SearchFor("", Clause::kAllFields, behavior)),
              (Lines{
                  R"(VAR_ID | i | {IO}\i)",
                  R"(VAR_ID | v | {VAR}\v)",
                  R"(VAR_ID | c | {CONST}\c)",
                  R"(VAR_ID | t | {TIMER}\t)",
                  R"(VAR_ID | g | {GROUP}\g)",
                  R"(PROC_ID | M | {TASK}\M)",
                  R"(PROC_ID | N | {TASK}\N)",
                  R"(PROC_ID | S | {TASK}\M\S)",
                  R"(VAR_ID | s | {TASK}\M\S\{VAR}\s)",
                  R"(VAR_ID | p | {TASK}\M\{PARAM}\p)",
                  R"(VAR_ID | m | {TASK}\M\{VAR}\m)",
                  R"(VAR_ID | d | {TASK}\M\{CONST}\d)",
                  R"(INSTRUCTION_DISPLAYNAME | if( true ) | {TASK}\M\if( true ))",
                  R"(INSTRUCTION_DISPLAYNAME | sequence | {TASK}\M\sequence)",
              }));

    // Started at S, the search begins with what S contains and not with S itself. The path still
    // climbs past the starting point, up to the behaviour.
    const QORIBmTextSearchResult_var first = SearchFor("", Clause::kAllFields, sub).GetNextItem();
    EXPECT_EQ(first->GetModelPath(), (Objects{inner, sub, top, behavior}));
}

TEST_F(Candidates, AnInstructionsPathClimbsThroughEveryInstructionAndProcedureAroundIt) {
    const QORIBmProcedure_var main = AddProcedure("M");
    QORIBmProcedure_var sub;
    ASSERT_OK(main->CreateSubProcedure("S", sub));
    QORIBmLoop_var loop;
    ASSERT_OK(BodyOf(sub)->CreateLoop("true", QORBmLoopType::WhileDo, loop));
    const QORIBmWait_var wait = AddWait("x", QORIBmSequence_var(loop));
    const QORIBmTextSearchResult_var match = SearchFor("x", Clause::kNames, main).GetNextItem();
    ASSERT_TRUE(match);
    EXPECT_EQ(match->GetFoundObject(), wait);
    // The model path names the body of S, but not a separate sequence for the loop, as the loop is
    // its own sequence. The display path below leaves out both that body and the behaviour.
    EXPECT_EQ(match->GetModelPath(), (Objects{wait, loop, BodyOf(sub), sub, main, Behavior()}));
    EXPECT_EQ(match->GetDisplayPath(), R"({TASK}\M\S\while( true ) do\wait x (inf))");
}

TEST_F(Candidates, AScenarioOrALibraryEndsThePath) {
    QORIBmScenario_var scenario;
    ASSERT_OK(QORBmScenarioServices::CreateScenario(Session().CreateSimulation("Trial"), "Day", scenario));
    const QORIBmEntity_var wait = AddWait("x", BodyOf(scenario));
    QORIBmScenarioProcedure_var program;
    ASSERT_OK(scenario->GetMainProcedure(program));
    const QORIBmTextSearchResult_var inScenario = SearchFor("x", Clause::kNames, program).GetNextItem();
    ASSERT_TRUE(inScenario);
    // The scenario is both the procedure of its instructions and their root.
    EXPECT_EQ(inScenario->GetModelPath(), (Objects{wait, BodyOf(scenario), scenario, scenario}));
    // Neither is a behaviour to leave out nor a main procedure to tag, so the scenario's name comes twice.
    EXPECT_EQ(inScenario->GetDisplayPath(), R"(Day\Day\wait x (inf))");
    // Searched as a procedure, the scenario has no IOs of its own: the search stops after its sub-procedures, which
    // the steps after the failed one walk.
    QORIBmProcedure_var sub;
    // The only thing that the search started at the scenario can find by this name; the wait in
    // the body is not among its matches.
    ASSERT_OK(QORIBmProcedure_var(scenario)->CreateSubProcedure("x", sub));
    QORBmTextSearch partial = SearchFor("x", Clause::kNames, scenario);
    EXPECT_EQ(partial.GetNextItem(), nullptr);
    // Read before the search goes on, so the two assertions belong to the step that failed and not
    // to the one that continues.
    EXPECT_EQ(TakeSoftAssertions(), 2);
    const std::string found = R"(PROC_ID | x | Day\Day\ScenarioProcedure\x)";
    EXPECT_EQ(Line(partial.GetNextItem()), found);
    // Listing everything from the same search object gives this one match again and does not stop
    // at the failed step.
    EXPECT_THAT(AllOf(partial), ElementsAre(found));
    ZUVUnicodeString path;
    // This path is built by the entity and not by the search. With the root first and the type
    // tags on, it names the scenario once, where the search names it twice.
    ASSERT_OK(wait->GetModelDisplayPath(path, {.entityFirst = false, .includeTypeTags = true}));
    EXPECT_EQ(path, R"({SCENARIO}\Day\{TASK}\wait x (inf))");

    QORIBmLibrary_var library;
    QORIBmLibraryProcedure_var procedure;
    ASSERT_OK(QORBmLibraryServices::CreatePrdLibrary(library, nullptr));
    ASSERT_OK(library->CreateLibraryProcedure("Drill", procedure));
    const QORIBmLocalVar_var depth = AddVariable("depth", DataType::Double, procedure);
    const QORIBmTextSearchResult_var inLibrary = SearchFor("depth", Clause::kNames, procedure).GetNextItem();
    ASSERT_TRUE(inLibrary);
    // A library stands at the end of the path like a behaviour, but its name stays in the display
    // path, and the procedure gets no {TASK} tag.
    EXPECT_EQ(inLibrary->GetModelPath(), (Objects{depth, procedure, library}));
    EXPECT_EQ(inLibrary->GetDisplayPath(), R"(Library\Drill\{VAR}\depth)");
}

}  // namespace
