// The actions that another component declares on a run.

#include "core/entity/QORIBmeCoreErrors.h"
#include "core/expression/QORIBmeCoreExpressions.h"
#include "core/instruction/QORIBmeCoreAction.h"
#include "core/instruction/QORIBmeCoreActionSet.h"
#include "core/instruction/QORIBmeCoreInstructionQuery.h"
#include "core/instruction/QORIBmeCoreLocalActivityRun.h"
#include "host/base/ZUVRuntimeView.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/simulation/ZUVSimulation.h"
#include "instruction/QORBmeCoreInstructionVisitor.h"
#include "interfaces/entity/QORIBmEntityExternalActionsRestricted.h"
#include "interfaces/entity/QORIBmProxy.h"
#include "interfaces/procedure/QORIBmScenarioProcedure.h"
#include "interfaces/support/QORBmSwitches.h"
#include "search/QORBmTextSearch.h"
#include "service/QORBmScenarioServices.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

namespace {

using Kind = QORIBmEntityExternalActions::Kind;
using testing::HasSubstr;

// One declared action. Each field has a default, so a test names just what it cares about: {"A"}
// alone is an assign action of Owner mode whose details and value read without error.
struct Action {
    ZUVString name;
    Kind kind = Kind::Assign;
    QORBmScopingMode mode = QORBmScopingMode::Owner;
    QORIBmProcedure_var procedure = nullptr;
    ZUVUnicodeString job = "";
    bool sustained = false;
    int argumentCount = 0;
    // Returned by GetParallelRunDetails after it has filled its outputs, so a failing action still
    // hands over a procedure and an argument count.
    HRESULT detailsResult = S_OK;
    // Affects the value of an assign action alone; the text of its variable stays readable, which
    // gives a half-readable action.
    HRESULT valueReadResult = S_OK;
    int unreadableArgument = 0;  ///< The index of the run argument whose text cannot be read, from 1.
};

/// What every run of the type "DeclaringRun" declares.
std::vector<Action> declaredActions;

/// Keeps the texts as applicative values, so that they follow undo and redo as a real declarer's would.
class ActionDeclarer final : public virtual QORIBmEntityExternalActions {
    // True even while declaredActions is empty, so "no actions" shows up as an empty list of names
    // and not as a missing feature.
    bool HasExternalActions() override { return true; }
    HRESULT ListActionNames(ZUVListValZUVUnicodeString& names) override {
        // The order of the vector is the order of the actions in the built set, where GetAction
        // counts from 1.
        for (const Action& action : declaredActions) names.Append(action.name);
        return S_OK;
    }
    Kind GetActionKind(const ZUVString& name) override { return Find(name).kind; }
    // A fixed value that differs from 0, so a test can tell that it was passed on and not left at
    // a default.
    unsigned GetFirstProperty(const ZUVString&) override { return 7; }
    QORBmScopingMode GetSecondProperty(const ZUVString& name) override { return Find(name).mode; }

    HRESULT GetParallelRunDetails(const ZUVString& name, ZUVUnicodeString& label, QORIBmProcedure_var& procedure,
                                  bool& sustain, int& argumentCount) override {
        const Action& action = Find(name);
        label = action.job;
        procedure = action.procedure;
        sustain = action.sustained;
        argumentCount = action.argumentCount;
        return action.detailsResult;
    }

    // The variable is stored as argument 1 and the value as argument 2. Assign actions thus share
    // their storage with the arguments of parallel runs, and SetTexts serves both kinds.
    HRESULT GetAssignVariableText(const ZUVString& name, ZUVUnicodeString& text) override {
        return GetRunArgumentText(name, 1, text);
    }
    HRESULT SetAssignVariableText(const ZUVString& name, const ZUVUnicodeString& text) override {
        return SetRunArgumentText(name, 1, text);
    }
    HRESULT GetAssignValueText(const ZUVString& name, ZUVUnicodeString& text) override {
        const HRESULT result = Find(name).valueReadResult;
        return FAILED(result) ? result : GetRunArgumentText(name, 2, text);
    }
    HRESULT SetAssignValueText(const ZUVString& name, const ZUVUnicodeString& text) override {
        return SetRunArgumentText(name, 2, text);
    }
    HRESULT GetRunArgumentText(const ZUVString& name, int index, ZUVUnicodeString& text) override {
        // Looks the name up without Find, so a text can also be read under a name that is not
        // declared at the moment. The default unreadableArgument of 0 matches no argument, as
        // these count from 1.
        const auto declared = std::ranges::find(declaredActions, name, &Action::name);
        if (declared != declaredActions.end() && declared->unreadableArgument == index) return E_FAIL;
        return QORIBmEntity_var(this)->GetApplicativeValue(name + std::to_string(index), text);
    }
    HRESULT SetRunArgumentText(const ZUVString& name, int index, const ZUVUnicodeString& text) override {
        // The key is the name followed by the index: the second argument of "P" is kept under
        // "P2". Nothing here consults declaredActions, so texts may be set before their action is
        // declared, and they outlive a change of the declarations.
        return QORIBmEntity_var(this)->SetApplicativeValue(name + std::to_string(index), text);
    }

    // The name must be declared, since the result of the search is dereferenced unchecked. The
    // reference points into declaredActions and holds until that vector changes.
    static const Action& Find(const ZUVString& name) {
        return *std::ranges::find(declaredActions, name, &Action::name);
    }
};

class ExternalActions : public ModelFixture {
protected:
    ExternalActions() {
        // The catalog maps each late type to the type it is based on. It has to be written and its
        // folder appended before the constructor creates a run of the type "DeclaringRun".
        _catalogs.WriteCatalog("Client.BMCatalog",
                               "DeclaringRun QORBmeLocalActivityRun\nDeclaringActivityRun QORBmeActivityRun\n");
        ZUVRuntimeView::AppendFolder(_catalogs.Path());
        const ZUVString lateType = "DeclaringRun";
        QORIBmLocalActivityRun_var run;
        EXPECT_OK(Body()->CreateLocalActivityRunOfType(run, kAppend, &lateType));
        // The same object seen through the interface that ActionDeclarer implements; the tests
        // write and read the texts through it.
        _run = run;
        EXPECT_OK(QORIBmInstruction_var(run)->GetProcedure(_main));
        _load = AddProcedure("Load");
    }
    // The declarations are global and hold references to procedures. Without this they would reach
    // the next test, whose own run has the same type.
    ~ExternalActions() override { declaredActions.clear(); }

    // Replaces the whole list and then has the run check its actions. A test that edits
    // declaredActions directly skips that second step, and so shows what is kept and what is read
    // again.
    void Declare(std::vector<Action> actions) {
        declaredActions = std::move(actions);
        EXPECT_TRUE(SUCCEEDED(QORIBmEntityExternalActionsRestricted_var(_run)->CheckExternalAction()));
    }

    /// The variable and the value of an assign action, or the arguments of a parallel-run action.
    void SetTexts(const ZUVString& action, std::initializer_list<const char*> texts) {
        // Incremented before use, so the first text becomes argument 1.
        int index = 0;
        for (const char* text : texts) EXPECT_OK(_run->SetRunArgumentText(action, ++index, text));
    }

    ZUVUnicodeString TextOf(const ZUVString& action, int index) {
        ZUVUnicodeString text;
        EXPECT_OK(_run->GetRunArgumentText(action, index, text));
        return text;
    }

    // Asks the core object behind the run for the set on each call. The set is filled when it is
    // queried, so the moment of a GetSize call matters in the tests.
    QORIBmeCoreActionSet_var Actions() {
        QORIBmeCoreActionSet_var actions;
        EXPECT_OK(QORIBmeCoreEntity_var(CoreOf(_run))->GetExternalActionSet(actions));
        return actions;
    }

    TemporaryFolder _catalogs;
    QORIBmEntityExternalActions_var _run;
    QORIBmProcedure_var _main;
    QORIBmProcedure_var _load;
};

TEST_F(ExternalActions, NoDeclarationMakesAnEmptySetAndUndoOrRedoMakesItReadTheDeclarationsAgain) {
    Declare({});
    const QORIBmeCoreErrors_var errors = Actions();
    EXPECT_EQ(Actions()->GetSize(), 0);
    // S_FALSE means that nothing was found, as opposed to a failed check.
    EXPECT_EQ(errors->CheckErrors(Severity::Error, nullptr, nullptr), S_FALSE);
    EXPECT_EQ(errors->GetErrorCacheScope(), ErrorCacheScope::Workspace);

    // The set keeps what it built until the run changes; the undo of that change drops it again, so it then reads the
    // declarations as they are, not as they were.
    Session().Transact([&] { Declare({{"A"}}); });
    EXPECT_EQ(Actions()->GetSize(), 1);
    // Changes the declarations behind the back of the run. The size stays 1 on the next line
    // because nothing told the set to drop what it had built.
    declaredActions.push_back({.name = "P", .kind = Kind::ParallelRun});
    EXPECT_EQ(Actions()->GetSize(), 1);
    // Undo reverts the model but not declaredActions, which is a plain vector. It still holds "A"
    // and "P", hence two actions and not the empty set from before the transaction.
    ASSERT_OK(Session().Undo());
    ASSERT_EQ(Actions()->GetSize(), 2);
    EXPECT_EQ(QORIBmeCoreAction_var(Actions()->GetAction(2))->GetKind(), Kind::ParallelRun);
    // Leaves "A" alone, so a size of 1 after the redo proves another reading; a kept set would
    // still have 2.
    declaredActions.pop_back();
    ASSERT_OK(Session().Redo());
    EXPECT_EQ(Actions()->GetSize(), 1);
}

TEST_F(ExternalActions, AFailedComputationLeavesNoActionsBehind) {
    // "A" is sound and comes first, yet the failure of "P" leaves the queried set empty instead of
    // half filled.
    Declare({{"A"}, {.name = "P", .kind = Kind::ParallelRun, .argumentCount = -1, .detailsResult = E_FAIL}});
    const QORIBmeCoreErrors_var errors = Actions();
    EXPECT_EQ(Actions()->GetSize(), 0);
    EXPECT_EQ(errors->CheckErrors(Severity::Error, nullptr, nullptr), E_FAIL);
    // A result that rests on a failed reading must not be kept. With the scope Never, the next
    // query tries again, whereas the sound empty set of the test before has the scope Workspace.
    EXPECT_EQ(errors->GetErrorCacheScope(), ErrorCacheScope::Never);
    EXPECT_GT(TakeSoftAssertions(), 0);

    // No Declare follows: the set reads the declarations again by itself, because the failed
    // attempt was not kept.
    declaredActions.back().detailsResult = S_OK;
    ASSERT_EQ(Actions()->GetSize(), 2);
    const QORIBmeCoreAction_var second = Actions()->GetAction(2);
    EXPECT_EQ(second->GetName(), "P");
    EXPECT_EQ(second->GetKind(), Kind::ParallelRun);
    EXPECT_EQ(second->GetFirstProperty(), 7u);
    EXPECT_EQ(QORIBmeCoreExpressions_var(second)->GetExpressionCount(), 0) << "a negative count declares none";
    // An index past the end yields null and one soft assertion.
    EXPECT_EQ(Actions()->GetAction(3), nullptr);
    EXPECT_EQ(TakeSoftAssertions(), 1);

    // Computing again starts from nothing, and a failure keeps what was built before it.
    EXPECT_OK(Actions()->Compute());
    // Still 2 and not 4, as a second Compute replaces the actions instead of appending to them.
    EXPECT_EQ(Actions()->GetSize(), 2);
    declaredActions.back().detailsResult = E_PENDING;
    // A direct call passes the failure code on and leaves "A" in place, unlike the failing query
    // at the start of this test, after which the size was 0.
    EXPECT_EQ(Actions()->Compute(), E_PENDING);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    ASSERT_EQ(Actions()->GetSize(), 1);
    EXPECT_EQ(QORIBmeCoreAction_var(Actions()->GetAction(1))->GetName(), "A");
}

TEST_F(ExternalActions, AnActionOfAnUnknownKindIsSkipped) {
    // 3 is none of the kinds the set knows. "X" is declared first, so that "A" has to move up to
    // index 1 when "X" is skipped.
    Declare({{.name = "X", .kind = static_cast<Kind>(3)}, {"A"}});
    ASSERT_EQ(Actions()->GetSize(), 1);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    const QORIBmeCoreExpressions_var assign = Actions()->GetAction(1);
    EXPECT_EQ(QORIBmeCoreAction_var(assign)->GetName(), "A");
    QORIBmeCoreExpression_var expression;
    // An assign action has two texts, yet the expression index 2 is refused, with one soft
    // assertion.
    EXPECT_EQ(assign->GetExpression(2, expression), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(ExternalActions, AnAssignActionIsCheckedAndTypedInItsOwnScope) {
    // Belongs to the main procedure, which makes it visible or not depending on the mode of the
    // action.
    AddVariable("local", DataType::Boolean, _main);
    const QORIBmLocalVar_var untyped = AddVariable("untyped", DataType::Unknown);
    AddIO("door", DataType::Boolean, QORBmIODirection::In);
    // Assigns local to untyped, which gives the untyped variable a source for its type.
    SetTexts("Good", {"untyped", "local"});
    // An input cannot be assigned to, so this action is the one in error.
    SetTexts("Bad", {"door", "true"});

    // "Empty" has no texts at all. It is declared after "Bad", and the expected problem is that of
    // "Bad" alone.
    Declare({{"Good"}, {"Bad"}, {"Empty"}});
    EXPECT_EQ(ProblemOf(_run), Message("BMError_AssignedEntityWithInvalidDirection"));
    auto type = DataType::Unknown;
    EXPECT_OK(untyped->GetResolvedDataType(type));
    // The type comes from the assignment in "Good", whose value is a Boolean.
    EXPECT_EQ(type, DataType::Boolean);
    QORBmSwitches::Set(QORBmSwitch::ExternalActions, false);
    // Flipping a switch does not change the model; adding a variable does. It separates the two
    // readings of the resolved type.
    AddVariable("change", DataType::Integer);
    EXPECT_OK(untyped->GetResolvedDataType(type));
    EXPECT_EQ(type, DataType::Unknown);
    QORBmSwitches::Reset();

    // local belongs to the procedure of the run, so a search that starts from the procedure finds
    // it just as one from the run does.
    Declare({{.name = "Good", .mode = QORBmScopingMode::Procedure}});
    EXPECT_EQ(ProblemOf(_run), "");
    // No mode is no mode: the action's texts keep looking from where they are.
    Declare({{.name = "Good", .mode = QORBmScopingMode{}}});
    EXPECT_EQ(ProblemOf(_run), "");
    EXPECT_GT(TakeSoftAssertions(), 0);
    // Gives untyped a type of its own, so that it no longer depends on local, which the next
    // declaration puts out of sight.
    EXPECT_OK(untyped->SetDataType(DataType::Boolean));
    Declare({{.name = "Good", .mode = QORBmScopingMode::Behavior}});
    EXPECT_THAT(ProblemOf(_run), HasSubstr("local"));
}

TEST_F(ExternalActions, AnActionOfBehaviourScopeInAScenarioLooksFromTheScenariosMainProcedure) {
    QORIBmScenario_var scenario;
    ASSERT_OK(QORBmScenarioServices::CreateScenario(Session().CreateSimulation("Line"), "Shift", scenario));
    QORIBmScenarioProcedure_var main;
    ASSERT_OK(scenario->GetMainProcedure(main));
    // Owned by the scenario and so visible from both starting points, unlike "inner" below, which
    // belongs to the sub-procedure.
    AddVariable("shared", DataType::Boolean, scenario);
    QORIBmProcedure_var sub;
    ASSERT_OK(QORIBmProcedure_var(main)->CreateSubProcedure("Sub", sub));
    AddVariable("inner", DataType::Boolean, sub);
    const ZUVString lateType = "DeclaringRun";
    QORIBmLocalActivityRun_var run;
    ASSERT_OK(BodyOf(sub)->CreateLocalActivityRunOfType(run, kAppend, &lateType));
    const QORIBmEntityExternalActions_var declarer = run;
    // SetTexts writes to the run of the fixture, so the texts of this other run are set directly.
    EXPECT_OK(declarer->SetRunArgumentText("A", 1, "shared"));
    EXPECT_OK(declarer->SetRunArgumentText("A", 2, "inner"));

    // From the run, the sub-procedure's own variable is in sight; from the scenario's main procedure it is not.
    const struct {
        QORBmScopingMode mode;
        testing::Matcher<std::string> problem;
    } cases[] = {{QORBmScopingMode::Owner, ""}, {QORBmScopingMode::Behavior, HasSubstr("'inner'")}};
    for (const auto& [mode, problem] : cases) {
        // Declare would notify the run of the fixture. Here the list is set by hand and the run
        // inside the scenario is told instead.
        declaredActions = {Action{.name = "A", .mode = mode}};
        EXPECT_TRUE(SUCCEEDED(QORIBmEntityExternalActionsRestricted_var(run)->CheckExternalAction()));
        EXPECT_THAT(ProblemOf(run), problem);
    }
}

TEST_F(ExternalActions, AnAssignActionWhoseValueCouldNotBeReadReadsBothTextsAgain) {
    AddVariable("ready", DataType::Boolean);
    // 1.5 does not fit a Boolean. That mistake can be reported only once both texts have been read
    // and parsed.
    SetTexts("A", {"ready", "1.5"});
    Declare({{.name = "A", .valueReadResult = E_PENDING}});
    // Held through the whole test, so the later checks show that this same set recovers and not a
    // new one.
    const QORIBmeCoreErrors_var errors = Actions();
    const auto problem = [&] {
        ZUVUnicodeString message;
        auto level = Severity::None;
        EXPECT_OK(errors->CheckErrors(Severity::Error, &level, &message));
        EXPECT_EQ(level, Severity::Error);
        return message.Bytes();
    };
    // Nothing was parsed, so there is no variable to assign to.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(problem(), Message("BMError_UndefinedVariableExpression"));
    EXPECT_GT(TakeSoftAssertions(), 0);

    // Changed without a Declare, so what follows depends on the failed reading not having been
    // kept.
    declaredActions.back().valueReadResult = S_OK;
    const std::string typing = problem();
    // The undefined variable is gone although just the value had failed to read, which shows that
    // the text of the variable was read again too.
    EXPECT_NE(typing, Message("BMError_UndefinedVariableExpression"));
    EXPECT_NE(typing, "") << "the value is no Boolean";
    EXPECT_EQ(TakeSoftAssertions(), 0);
}

TEST_F(ExternalActions, AParallelRunActionIsCheckedLikeAParallelRun) {
    QORIBmProcedure_var inner;
    ASSERT_OK(_main->CreateSubProcedure("Inner", inner));
    const QORIBmProcedure_var plain = AddProcedure("Plain");
    const QORIBmProcedure_var removed = AddProcedure("Removed");
    // The reference stays non-null after the removal; the check must still treat the procedure as
    // undefined.
    Remove(removed);
    ASSERT_OK(_load->SetSpawnable(true));
    // _load now takes exactly one argument, so a count of 1 fits while 0 and 2 do not.
    AddParameter(_load, "count", DataType::Integer, QORBmIODirection::In);
    SetTexts("P", {"1"});

    // Each row departs in one respect from a sound start of _load with one argument. Sustaining
    // needs a job, so the same flag passes with "J1" and fails without it. No text is stored under
    // "Empty", so its argument exists but is undefined, and the message names the parameter first.
    const struct {
        Action action;
        std::string problem;
    } cases[] = {
        {{.name = "P"}, Message("BMError_ParallelRunWithUndefinedProcedure")},
        {{.name = "P", .procedure = removed}, Message("BMError_ParallelRunWithUndefinedProcedure")},
        {{.name = "P", .procedure = inner}, Message("BMError_ParallelRunWithUnreachableProcedure", {"Inner"})},
        {{.name = "P", .procedure = plain}, Message("BMError_ParallelRunWithNotSpawnableProcedure", {"Plain"})},
        {{.name = "P", .procedure = _load, .sustained = true}, Message("BMError_ParallelRunWithSustainWithoutJobID")},
        {{.name = "P", .procedure = _load, .argumentCount = 2}, Message("BMError_NotAllArguments")},
        {{.name = "P", .procedure = _load, .argumentCount = 0}, Message("BMError_NotAllArguments")},
        {{.name = "P", .procedure = _load, .job = "J1", .sustained = true, .argumentCount = 1}, ""},
        {{.name = "Empty", .procedure = _load, .argumentCount = 1},
         Message("BMError_ArgumentInError", {"count"}) + "\n" + Message("BMError_UndefinedArgumentExpression")},
    };
    // Copies each row, because the kind, which the rows leave out, is filled in here.
    for (auto [action, problem] : cases) {
        action.kind = Kind::ParallelRun;
        Declare({action});
        EXPECT_EQ(ProblemOf(_run), problem);
    }
    // Without full visibility what the run's procedure sees may be started, though not yet what is not spawnable.
    QORBmSwitches::Set(QORBmSwitch::SpawnableFullVisibility, 0);
    // With both switches at 0 the sub-procedure "Inner" gets past the check for reachability and
    // fails on the next one, that it must be spawnable.
    QORBmSwitches::Set(QORBmSwitch::RunnableFullVisibility, 0);
    Declare({{.name = "P", .kind = Kind::ParallelRun, .procedure = inner}});
    EXPECT_EQ(ProblemOf(_run), Message("BMError_ParallelRunWithNotSpawnableProcedure", {"Inner"}));
    // _load is spawnable, and its place in the list is all that changes here. Once it is last, the
    // main procedure can no longer reach it.
    ASSERT_OK(_load->MoveInOwningList(QORBmLast));
    Declare({{.name = "P", .kind = Kind::ParallelRun, .procedure = _load}});
    EXPECT_EQ(ProblemOf(_run), Message("BMError_ParallelRunWithUnreachableProcedure", {"Load"}));
    QORBmSwitches::Reset();

    // Arguments that do not match the parameters type nothing.
    Declare({{.name = "P", .kind = Kind::ParallelRun, .procedure = _load, .argumentCount = 2}});
    // Two arguments against one parameter: there is no sound pairing, so not even the first
    // argument is constrained to Integer.
    EXPECT_EQ(QORIBmeCoreTypingConstraints_var(Actions()->GetAction(1))->GetTypingConstraintCount(), 0);
}

TEST_F(ExternalActions, AStartedProcedureCanCloseACycle) {
    ASSERT_OK(_load->SetSpawnable(true));
    QORIBmActivityRun_var back;
    // Closes the circle: the action in Main starts Load, and Load runs Main.
    ASSERT_OK(BodyOf(_load)->CreateActivityRun(_main, back));
    Declare({{.name = "P", .kind = Kind::ParallelRun, .procedure = _load}});
    EXPECT_EQ(ProblemOf(_main), Message("BMError_CyclingProcedures", {"Main -> Load -> Main", "? -> run Main"}));

    // A run that shows no name adds nothing to the chain of instructions, not even the arrow.
    QORIBmProxy_var proxy;
    // The display name is set through a proxy, so one is attached first. An empty name makes the
    // description of the run empty.
    ASSERT_OK(QORIBmEntity_var(_run)->FindOrAttachProxy("PhysicalActivity", "", "QORLcmPLM.feat", proxy));
    ASSERT_OK(proxy->SetDisplayName(""));
    EXPECT_EQ(DescriptionOf(_run), "");
    // Started from Load, the chain has the same two instructions, but the nameless one leaves "run
    // Main" where "? -> run Main" stood before.
    EXPECT_EQ(ProblemOf(_load), Message("BMError_CyclingProcedures", {"Load -> Main -> Load", "run Main"}));

    QORBmObjectSet called;
    EXPECT_OK(_main->VisitInstructions(called, /*skipCommented=*/true, QORBmCallKinds::ActivityRuns));
    // Starting a procedure from an action is an indirect run. A visit that asks for activity runs
    // alone must not report it.
    EXPECT_TRUE(called.empty());
    EXPECT_OK(_main->VisitInstructions(called, /*skipCommented=*/true, QORBmCallKinds::IndirectRuns));
    EXPECT_THAT(called, testing::ElementsAre(_load));

    QORBmObjectSet callers;
    // The same link followed backwards, from the started procedure to the one that contains the
    // run.
    EXPECT_OK(_load->VisitEntities(callers, /*skipCommented=*/true, QORBmCallKinds::IndirectRuns));
    EXPECT_THAT(callers, testing::ElementsAre(_main));

    // Each action that starts a job counts, even for a procedure already listed; one without procedure does not.
    Declare({{.name = "P", .kind = Kind::ParallelRun, .procedure = _load},
             {.name = "A"},
             {.name = "Q", .kind = Kind::ParallelRun},
             {.name = "R", .kind = Kind::ParallelRun, .procedure = _load}});
    const QORIBmeCoreInstructionQuery_var query = CoreOf(_run);
    // "P" and "R" each contribute _load; "A" is an assignment and "Q" has no procedure. The list
    // is not a set, so the duplicate stays.
    EXPECT_THAT(query->ListReferencedProcedures(), testing::ElementsAre(_load, _load));
    // The procedures of the actions are not the target of the run itself, and no target has been
    // set on it here.
    EXPECT_EQ(query->GetReferencedProcedure(), nullptr);
}

TEST_F(ExternalActions, AWalkEntersTheProceduresOfTheActionsOnlyWhenAskedTo) {
    // Main: the declaring local activity run, then an activity run that declares the same actions; both target Aim.
    const QORIBmProcedure_var aim = AddProcedure("Aim");
    // The two waits serve as markers: "wait a" in a walk means that Aim was entered, and "wait l"
    // that Load was.
    AddWait("a", BodyOf(aim));
    AddWait("l", BodyOf(_load));
    // This late type has the same declarer, so the single Declare below gives both runs their
    // actions.
    const ZUVString lateType = "DeclaringActivityRun";
    QORIBmActivityRun_var run;
    ASSERT_OK(Body()->CreateActivityRun(aim, run, kAppend, &lateType));
    // Gives the local activity run a target as well, so that its absence from the walk shows that
    // it is not entered, and not that there was nothing to enter.
    ASSERT_OK(QORIBmeCoreLocalActivityRun_var(CoreOf(_run))->SetRunReference(aim));
    Declare({{.name = "P", .kind = Kind::ParallelRun, .procedure = _load}});
    const std::string local = DescriptionOf(QORIBmInstruction_var(_run));
    const std::string activity = DescriptionOf(run);

    using Mode = QORBmeCoreInstructionVisitor::Mode;
    const Mode entries = Mode::Recurse | Mode::VisitEntries;
    using testing::ElementsAre;
    EXPECT_THAT(Walk(entries), ElementsAre(local, activity));
    // The target of the activity run only; a local activity run never enters its own.
    EXPECT_THAT(Walk(entries | Mode::EnterActivityRuns), ElementsAre(local, activity, "wait a (inf)"));
    // The started procedures of both runs; the second finds Load walked already.
    EXPECT_THAT(Walk(entries | Mode::EnterReferencedProcedures), ElementsAre(local, "wait l (inf)", activity));
    // An action that starts a parallel run does not count as a parallel run instruction, so
    // EnterParallelRuns does not lead into it.
    EXPECT_THAT(Walk(entries | Mode::EnterParallelRuns | Mode::EnterServiceCalls), ElementsAre(local, activity));

    const QORIBmeCoreInstructionQuery_var query = CoreOf(run);
    EXPECT_THAT(query->ListReferencedProcedures(), ElementsAre(_load));
    // Aim is the target of the run and is reported apart from the list, which holds what the
    // actions start.
    EXPECT_TRUE(CoreOf(query->GetReferencedProcedure()) == CoreOf(aim));
}

TEST_F(ExternalActions, AWalkEntersTheStartedProceduresInTurnAndKeepsWhatItSawBeforeOneWithoutBody) {
    const QORIBmProcedure_var aim = AddProcedure("Aim");
    AddWait("a", BodyOf(aim));
    const ZUVISpecObject_var load = CoreOf(_load);
    // Takes the body away from Load, so entering it fails.
    ASSERT_OK(load->SetSpecObject(load->GetAttrKey("MainInstruction"), nullptr));
    // The order matters: Aim is walked before Load fails, and "wait a" must stay in the result.
    // The walk as a whole still returns E_FAIL.
    Declare({{.name = "P", .kind = Kind::ParallelRun, .procedure = aim},
             {.name = "Q", .kind = Kind::ParallelRun, .procedure = _load}});

    using Mode = QORBmeCoreInstructionVisitor::Mode;
    EXPECT_THAT(Walk(Mode::Recurse | Mode::VisitEntries | Mode::EnterReferencedProcedures, E_FAIL),
                testing::ElementsAre(DescriptionOf(QORIBmInstruction_var(_run)), "wait a (inf)"));
    // The run that fails to enter Load, and the body around the run.
    EXPECT_EQ(TakeSoftAssertions(), 2);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
}

TEST_F(ExternalActions, ARenameRewritesTheDeclarersTextsAndIsUndoneAcrossARebuild) {
    const QORIBmLocalVar_var variable = AddVariable("n", DataType::Integer);
    ASSERT_OK(_load->SetSpawnable(true));
    AddParameter(_load, "count", DataType::Integer, QORBmIODirection::In);
    SetTexts("A", {"n", "n"});
    SetTexts("P", {"n"});
    Declare({{"A"}, {.name = "P", .kind = Kind::ParallelRun, .procedure = _load, .argumentCount = 1}});

    Session().Transact([&] { EXPECT_OK(variable->SetName("m")); });
    // The three texts joined: the variable and the value of "A", then the argument of "P".
    EXPECT_EQ(TextOf("A", 1) + TextOf("A", 2) + TextOf("P", 1), "mmm");
    // A second step that can be undone. It declares the same actions once more, so the set is
    // rebuilt between the rename and its undo. The argument is a copy, so the list is not moved
    // onto itself.
    Session().Transact([&] { Declare(declaredActions); });
    // The first undo takes back the rebuild, the second the rename. The texts must resolve after
    // both, first with "m" and then with "n".
    for (int step = 0; step < 2; ++step) {
        ASSERT_OK(Session().Undo());
        EXPECT_EQ(ProblemOf(_run), "");
    }
    EXPECT_EQ(TextOf("A", 1) + TextOf("A", 2) + TextOf("P", 1), "nnn");
}

TEST_F(ExternalActions, TheirUsesCountOnlyWhileTheyAreSupported) {
    const QORIBmLocalVar_var variable = AddVariable("n", DataType::Integer);
    SetTexts("A", {"n", "n"});
    Declare({{"A"}});
    const QORIBmWait_var wait = AddWait("n > 1");
    const auto users = [&] {
        ZUVListValZUVBaseUnknown_var found;
        EXPECT_OK(variable->ListReferencingEntities(found));
        return found;
    };
    // Both texts of the action name the variable, but the run is listed once, ahead of the wait
    // that was added later.
    EXPECT_THAT(users(), testing::ElementsAre(_run, wait));

    QORBmSwitches::Set(QORBmSwitch::ExternalActions, false);
    EXPECT_THAT(users(), testing::ElementsAre(wait));
    EXPECT_OK(variable->SetName("m"));
    // While the actions are switched off, the rename leaves their texts alone. The condition of
    // the wait is still rewritten, so the rename itself did take place.
    EXPECT_EQ(TextOf("A", 1) + TextOf("A", 2), "nn");
    ZUVUnicodeString condition;
    EXPECT_OK(wait->GetCondition(condition));
    EXPECT_EQ(condition, "m > 1");
    QORBmSwitches::Reset();
}

TEST_F(ExternalActions, AnActionThatNamesAnEntityIsAUseWithoutItsOtherExpressionsBeingRead) {
    const QORIBmLocalVar_var variable = AddVariable("n", DataType::Integer);
    ASSERT_OK(_load->SetSpawnable(true));
    SetTexts("P", {"n"});
    // The first argument names the variable and the second fails to read, so a search that went on
    // to the second would trip over it.
    Declare(
        {{.name = "P", .kind = Kind::ParallelRun, .procedure = _load, .argumentCount = 2, .unreadableArgument = 2}});
    // Drops what the declaration itself raised, so that the count at the end belongs to the search
    // alone.
    TakeSoftAssertions();

    ZUVListValZUVBaseUnknown_var users;
    EXPECT_OK(variable->ListReferencingEntities(users));
    EXPECT_THAT(users, testing::ElementsAre(_run));
    EXPECT_EQ(TakeSoftAssertions(), 0);
}

TEST_F(ExternalActions, ATextSearchFindsThemOnTheirRun) {
    SetTexts("set", {"a", "a + b"});
    // "1 +" is cut off and does not parse; the argument after it must still be found.
    SetTexts("start", {"1 +", "c"});
    Declare({{.name = "set"},
             {.name = "start", .kind = Kind::ParallelRun, .procedure = _load, .job = "Job", .argumentCount = 2}});
    // Gives the tag and the text of the first match, and an empty text if there is none or if it
    // lies on another object than the run.
    const auto find = [&](const char* text) -> ZUVUnicodeString {
        QORBmTextSearch search(Body());
        search.ChangeSelectClause(QORBmTextSearchSelectClause(text));
        const QORIBmTextSearchResult_var match = search.GetNextItem();
        return match && match->GetFoundObject() == _run ? match->GetTag() + " " + match->GetMatchingText() : "";
    };

    // The actions come before the run's own texts.
    ASSERT_OK(QORIBmInstruction_var(_run)->SetDisplayName("a"));
    // The label "b" and the display name "a" compete with the texts of the actions. The expected
    // first matches still come from the actions.
    ASSERT_OK(QORIBmInstruction_var(_run)->RenameLabel("b", false));
    EXPECT_EQ(find("a"), "ASSIGN_VARIABLE a");
    EXPECT_EQ(find("b"), "ASSIGN_VALUE a + b");
    EXPECT_EQ(find("Job"), "PARALLELRUN_JOBID Job");
    EXPECT_EQ(find("Load"), "PARALLELRUN_OBJ Load");
    EXPECT_EQ(find("c"), "PARALLELRUN_ARG_EXPR c");
    EXPECT_EQ(TakeSoftAssertions(), 1) << "an argument that does not parse";

    QORBmSwitches::Set(QORBmSwitch::ExternalActions, false);
    // Without the actions the first match for "a" is the display name, which they had hidden until
    // now.
    EXPECT_EQ(find("a"), "INSTRUCTION_DISPLAYNAME a");
    EXPECT_EQ(find("Job"), "");
    QORBmSwitches::Reset();
}

}  // namespace

// Attaches the declarer to both late types. The names must be those that the fixture writes into
// the catalog, or the runs it creates would have no external actions.
ZUV_EXTENSION(ActionDeclarer, ZUVLateTypes("DeclaringRun", "DeclaringActivityRun"), BOA(QORIBmEntityExternalActions));
