// Runs of activities and parallel runs: their targets, their arguments and their descriptions.

#include "core/entity/QORIBmeCoreErrors.h"
#include "core/expression/QORIBmeCoreExpression.h"
#include "core/expression/QORIBmeCoreExpressions.h"
#include "core/instruction/QORIBmeCoreInstructionQuery.h"
#include "core/instruction/QORIBmeCoreLocalActivityRun.h"
#include "core/instruction/QORIBmeCoreRun.h"
#include "core/procedure/QORIBmeCoreActivity.h"
#include "core/workspace/QORIBmeWorkspace.h"
#include "host/feature/catalog/ZUVOsmSUHandler.h"
#include "host/feature/link/ZUVILinkableObject.h"
#include "host/feature/model/ZUVIAlias.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "interfaces/entity/QORBmEntityVisitor.h"
#include "interfaces/entity/QORIBmProxy.h"
#include "interfaces/support/QORBmSwitches.h"
#include "service/QORBmTriggerServices.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The fixture object is built anew for each test, so every test starts with its own `_load` and
// shares no runs with another. The helpers put their runs into `Body()`, the body that the tests
// treat as the caller, and return handles through which the tests change the model and read its
// problems.
class Runs : public ModelFixture {
protected:
    // Accepts a null activity, which gives a run without a target, and calls `SetArguments` even
    // for an empty list. The checks are EXPECT and not ASSERT because ASSERT macros need a
    // function that returns void. After a failed creation the null handle is therefore still used
    // on the next line.
    QORIBmActivityRun_var AddRun(const QORIBmActivity_var& activity, const ZUVListValZUVUnicodeString& arguments = {}) {
        QORIBmActivityRun_var run;
        EXPECT_OK(Body()->CreateActivityRun(activity, run));
        EXPECT_OK(QORIBmRun_var(run)->SetArguments(arguments));
        return run;
    }

    static ZUVListValZUVUnicodeString ArgumentsOf(const QORIBmRun_var& run) {
        // The preset entry makes an appending `GetArguments` visible: if the list were not
        // replaced, "stale" would turn up in the comparisons of the callers.
        ZUVListValZUVUnicodeString arguments{"stale"};
        EXPECT_OK(run->GetArguments(arguments));
        return arguments;
    }

    /// An activity run of the late type "QORBmeTvlTriggerRun", appended to the body.
    QORIBmActivityRun_var AddTriggerRun(const QORIBmActivity_var& activity) {
        const ZUVString lateType = "QORBmeTvlTriggerRun";
        QORIBmActivityRun_var run;
        EXPECT_OK(Body()->CreateActivityRun(activity, run, kAppend, &lateType));
        return run;
    }

    // The result code is dropped, so callers compare the type alone. `Unknown` stands both for a
    // type that was resolved to nothing and for a call that wrote nothing.
    static DataType ResolvedTypeOf(const QORIBmDataEntity_var& entity) {
        auto type = DataType::Unknown;
        entity->GetResolvedDataType(type);
        return type;
    }

    // Builds the two-part text of an argument problem. Without a detail it ends right after the
    // line break, so `InError("count")` serves as a prefix for `StartsWith` where the detail comes
    // from the parser or the type check and is not spelled out.
    static std::string InError(const char* parameter, const std::string& detail = "") {
        return Message("BMError_ArgumentInError", {parameter}) + "\n" + detail;
    }

    using Direction = QORBmIODirection;
    // Initialised after the `ModelFixture` base is constructed, which `AddProcedure` relies on.
    // Its place in the owning list matters to the visibility tests: with full visibility off,
    // moving it to the end puts it out of the main body's reach.
    const QORIBmProcedure_var _load = AddProcedure("Load");
};

TEST_F(Runs, AnActivityRunTakesOnlyWhatItCanReach) {
    const QORIBmActivityRun_var run = AddRun(nullptr);
    // The handle starts out filled so that the checks below prove that `GetActivity` clears it
    // when it answers E_PENDING, instead of leaving the old target in place.
    QORIBmActivity_var target = _load;
    EXPECT_EQ(run->GetActivity(target), E_PENDING);
    EXPECT_FALSE(target);
    EXPECT_EQ(DescriptionOf(run), "run ?");
    EXPECT_EQ(ProblemOf(run), Message("BMError_RunWithUndefinedActivity"));

    Session().Transact([&] { EXPECT_OK(run->SetActivity(_load)); });
    EXPECT_EQ(DescriptionOf(run), "run Load");
    EXPECT_EQ(ProblemOf(run), "");

    // Two targets that the main body cannot reach: a procedure nested inside `_load`, and a local
    // activity that belongs to the behaviour of another product.
    QORIBmProcedure_var hidden;
    ASSERT_OK(_load->CreateSubProcedure("Hidden", hidden));
    QORIBmActivity_var foreign;
    ASSERT_OK(BehaviorOf(Session().CreateProduct("Other"))->CreateLocalActivity("Foreign", foreign));
    const std::string before = Dump();
    // Null is refused here although `AddRun(nullptr)` could create a run without a target: a
    // target can be absent from the start but cannot be cleared through the setter. The dumps
    // before and after show that a refused call changes nothing in the model.
    for (const QORIBmActivity_var& refused : {QORIBmActivity_var(), QORIBmActivity_var(hidden), foreign}) {
        EXPECT_EQ(run->SetActivity(refused), E_INVALIDARG);
    }
    EXPECT_EQ(Dump(), before);

    // Removing the target leaves the run in place and turns it back into a run with an undefined
    // activity. The removal is one transaction, so a single undo must bring back the procedure and
    // the link to it.
    Session().Transact([&] { Remove(_load); });
    EXPECT_EQ(ProblemOf(run), Message("BMError_RunWithUndefinedActivity"));
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(ProblemOf(run), "");

    // As a file from elsewhere might hold it.
    const ZUVISpecObject_var feature = CoreOf(run);
    // Writing the attribute directly goes round the check in `SetActivity`. The run then holds a
    // target that the setter refused above, and it is left to the error check to report it by
    // name.
    ASSERT_OK(feature->SetSpecObject(feature->GetAttrKey("RunReference"), ZUVISpecObject_var(CoreOf(foreign))));
    EXPECT_EQ(ProblemOf(run), Message("BMError_RunWithUnreachableActivity", {"Foreign"}));
}

TEST_F(Runs, ARunAcceptsExactlyTheProceduresThatItsSequenceOffers) {
    std::vector<QORIBmProcedure_var> procedures{_load, AddProcedure("Unload")};
    // Each number is the index of the parent in the growing list. With Load at 0 and Unload at 1,
    // the new entries are 2 and 3 under Load, 4 under Unload, 5 under entry 2, and 6 and 7 under
    // entry 3. That gives eight procedures on three levels, with siblings, cousins and ancestors
    // among them.
    for (const int parent : {0, 0, 1, 2, 3, 3}) {
        QORIBmProcedure_var child;
        ASSERT_OK(procedures[parent]->CreateSubProcedure("Sub", child));
        procedures.push_back(child);
    }
    // For both switch values each of the 8 procedures is tried as the target in each of the 8
    // bodies, its own included, which makes 128 calls. No expected visibility is written down: the
    // list offered by the body and the answer of the setter are compared with each other, so a
    // rule changed in one place must be changed in both.
    for (const int fullVisibility : {1, 0}) {
        QORBmSwitches::Set(QORBmSwitch::RunnableFullVisibility, fullVisibility);
        for (const QORIBmProcedure_var& caller : procedures) {
            ZUVListValZUVBaseUnknown_var offered;
            ASSERT_OK(BodyOf(caller)->ListVisibleProcedures(offered, /*sort=*/false));
            QORIBmActivityRun_var run;
            ASSERT_OK(BodyOf(caller)->CreateActivityRunDefault(run));
            for (const QORIBmProcedure_var& called : procedures) {
                // `Locate` answers 0 for an entry that is not in the list, so any other value
                // means that the procedure was offered.
                EXPECT_EQ(run->SetActivity(called), offered.Locate(called) != 0 ? S_OK : E_INVALIDARG);
            }
        }
    }
}

// The target was valid when it was set. A later reordering does not clear it, and the next check
// reports it with a message of its own, different from the one for an unreachable activity.
TEST_F(Runs, ARunWhoseProcedureMovesOutOfSightIsInError) {
    QORBmSwitches::Set(QORBmSwitch::RunnableFullVisibility, 0);
    const QORIBmActivityRun_var run = AddRun(_load);
    EXPECT_EQ(ProblemOf(run), "");
    ASSERT_OK(_load->MoveInOwningList(QORBmLast));
    EXPECT_EQ(ProblemOf(run), Message("BMError_RunWithUnreachableProcedure", {"Load"}));
}

TEST_F(Runs, ALocalActivityIsReachableInItsWholeWorkspaceAndKeepsItsNameUnique) {
    QORIBmActivity_var pick, other;
    ASSERT_OK(_load->CreateLocalActivity("Pick", pick));
    ASSERT_OK(_load->CreateLocalActivity("Place", other));
    ZUVUnicodeString text;
    // Asking for a taken name succeeds but stores another one, so a caller must read the name
    // back. "Pick" is taken by `pick`, and `other` becomes "Pick1".
    EXPECT_OK(other->SetName("Pick"));
    EXPECT_OK(other->GetName(text));
    EXPECT_EQ(text, "Pick1");
    QORIBmActivity_var third;
    ASSERT_OK(_load->CreateLocalActivity("Place", third));
    // Both names are given to the same activity in turn. "Pick" and "Pick1" are taken by now, so
    // the first request yields "Pick2", while "Free" is stored as asked.
    for (const auto& [asked, given] : {std::pair{"Pick", "Pick2"}, {"Free", "Free"}}) {
        EXPECT_OK(third->SetName(asked));
        EXPECT_OK(third->GetName(text));
        EXPECT_EQ(text, given);
    }

    // A behaviour names its own local activities apart from those of its procedures.
    QORIBmActivity_var held, second;
    ASSERT_OK(Behavior()->CreateLocalActivity("Pick", held));
    ASSERT_OK(held->GetName(text));
    EXPECT_EQ(text, "Pick");
    ASSERT_OK(Behavior()->CreateLocalActivity("Hold", second));
    // The number starts again at 1 although `_load` already has a "Pick1", because the names under
    // the behaviour are counted apart.
    EXPECT_OK(second->SetName("Pick"));
    EXPECT_OK(second->GetName(text));
    EXPECT_EQ(text, "Pick1");

    const QORIBmInstruction_var run = AddRun(pick);
    EXPECT_EQ(ProblemOf(run), "");
    // The run has a target and no problem, but its target is no procedure, so the query has none
    // to name.
    EXPECT_EQ(QORIBmeCoreInstructionQuery_var(CoreOf(run))->GetReferencedProcedure(), nullptr);
    EXPECT_EQ(run->GetDescription(text), S_FALSE);
    EXPECT_EQ(text, "") << "without any proxy there is nothing to show";
}

TEST_F(Runs, ALocalActivityIsReferredToByItsActivityRunsOnly) {
    QORIBmActivity_var pick;
    ASSERT_OK(_load->CreateLocalActivity("Pick", pick));
    const ZUVListValZUVBaseUnknown_var runs{AddRun(pick), AddRun(pick)};
    struct Collector final : QORBmEntityVisitor {
        // Returning true lets the visit go on to the next entity, which is needed to collect both
        // runs.
        bool Visit(const ZUVBaseUnknown_var& entity) override {
            seen.Append(entity);
            return true;
        }
        ZUVListValZUVBaseUnknown_var seen;
    } visitor;
    const QORIBmeCoreActivity_var activity = CoreOf(pick);
    // The kinds are a bit mask. Asked for parallel runs alone, the activity reports nothing. The
    // second visit appends to the same list, so the comparison with the two runs, in the order of
    // their creation, also depends on this first visit having added none.
    EXPECT_OK(activity->VisitReferencingEntities(visitor, QORBmCallKinds::ParallelRuns));
    EXPECT_THAT(visitor.seen, testing::IsEmpty());
    EXPECT_OK(activity->VisitReferencingEntities(visitor, QORBmCallKinds::ActivityRuns | QORBmCallKinds::ParallelRuns));
    EXPECT_EQ(visitor.seen, runs);
}

TEST_F(Runs, RemovingARunTakesItsLocalActivityAlongButNeitherASharedOneNorAProcedure) {
    QORIBmActivity_var local, shared;
    ASSERT_OK(_load->CreateLocalActivity("Pick", local));
    QORIBmWorkspace_var workspace;
    ASSERT_OK(QORIBmEntity_var(Behavior())->GetOwningWorkspace(workspace));
    ASSERT_OK(QORIBmeWorkspace_var(workspace)->AddSharedActivity(shared, "Move"));
    // The answers come in the order local, shared, procedure. The handles are asked again on each
    // call, so the same lambda shows the state after a removal and after its undo.
    const auto alive = [&] {
        return std::vector{QORIBmCommon_var(local)->IsAlive(), QORIBmCommon_var(shared)->IsAlive(),
                           QORIBmCommon_var(_load)->IsAlive()};
    };

    const QORIBmActivityRun_var run = AddRun(local);
    // The run and its local activity must go in one transaction, so that a single undo restores
    // both.
    Session().Transact([&] { Remove(run); });
    EXPECT_THAT(alive(), ElementsAre(false, true, true));
    ASSERT_OK(Session().Undo());
    EXPECT_THAT(alive(), ElementsAre(true, true, true));

    Remove(AddRun(shared));
    Remove(AddRun(_load));
    EXPECT_THAT(alive(), ElementsAre(true, true, true));
}

TEST_F(Runs, ALocalActivityRunNeedsNoTargetButRefusesAForeignOne) {
    QORIBmLocalActivityRun_var run;
    ASSERT_OK(Body()->CreateLocalActivityRunOfType(run));
    QORIBmActivityProxy_var proxy;
    EXPECT_EQ(run->GetLocalActivity(proxy), E_PENDING);
    EXPECT_EQ(run->SetLocalActivity(nullptr), E_INVALIDARG);
    EXPECT_EQ(DescriptionOf(run), "?");
    EXPECT_EQ(ProblemOf(run), "");
    // A run without a target counts as having zero parameters. No arguments fit that, which is why
    // there was no problem before, while a single argument is already a mismatch.
    EXPECT_OK(QORIBmRun_var(run)->SetArguments({"1"}));
    EXPECT_EQ(ProblemOf(run), Message("BMError_NotAllArguments"));

    const QORIBmeCoreLocalActivityRun_var core = CoreOf(run);
    QORIBmIO_var parameter;
    EXPECT_EQ(QORIBmeCoreRun_var(core)->GetParameterCount(), 0);
    EXPECT_EQ(QORIBmeCoreRun_var(core)->GetParameter(1, parameter), E_UNEXPECTED);
    // The core interface accepts a procedure as the target of a local activity run, while the
    // public getter answers with a proxy. The reference is therefore set and the getter is still
    // pending.
    ASSERT_OK(core->SetRunReference(_load));
    EXPECT_EQ(run->GetLocalActivity(proxy), E_PENDING) << "its target has no proxy";
    // Two different refusals: a procedure of another product fails with E_FAIL and prints a
    // banner, while an object that is no activity at all gives E_UNEXPECTED and a soft assertion.
    // Neither replaces the stored `_load`, as the reading below shows.
    EXPECT_EQ(core->SetRunReference(AddProcedure("Far", BehaviorOf(Session().CreateProduct("Other")))), E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    EXPECT_EQ(core->SetRunReference(Session().FindProduct("Other")), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    QORIBmActivity_var target;
    EXPECT_OK(core->GetRunReference(target));
    EXPECT_EQ(target, _load);
    // `GetRunReference` wants an empty handle. Called again with the one it has just filled, it
    // answers E_INVALIDARG and leaves the content alone, so a caller must not reuse a handle
    // between two calls.
    EXPECT_EQ(core->GetRunReference(target), E_INVALIDARG);
    EXPECT_EQ(target, _load);
}

TEST_F(Runs, AStoredTargetOfAnotherKindReadsAsNone) {
    QORIBmActivity_var pick;
    ASSERT_OK(_load->CreateLocalActivity("Pick", pick));
    QORIBmActivityProxy_var proxy;
    ASSERT_OK(pick->FindOrAttachProxy("PhysicalActivity", "", "QORLcmPLM.feat", proxy));
    QORIBmLocalActivityRun_var run;
    ASSERT_OK(Body()->CreateLocalActivityRun(proxy, run));
    const ZUVISpecObject_var feature = CoreOf(run);
    // Stores the proxy itself where the activity behind it belongs, which replaces the target set
    // by `CreateLocalActivityRun`.
    ASSERT_OK(feature->SetSpecObject(feature->GetAttrKey("RunReference"), ZUVISpecObject_var(proxy)));

    QORIBmActivity_var target;
    EXPECT_EQ(QORIBmeCoreLocalActivityRun_var(feature)->GetRunReference(target), E_UNEXPECTED);
    EXPECT_FALSE(target);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    QORIBmActivityProxy_var shown;
    // The public getter passes on the failure of the core one, with the same code and one
    // assertion of its own call. `TakeSoftAssertions` also resets the count, so each check counts
    // what happened since the last one.
    EXPECT_EQ(run->GetLocalActivity(shown), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);

    // A parallel run starts procedures only.
    QORIBmParallelRun_var start;
    ASSERT_OK(Body()->CreateParallelRun(start));
    const ZUVISpecObject_var startFeature = CoreOf(start);
    // A local activity is a valid target for an activity run but not here. The parallel run treats
    // it as no target at all: the getter is pending and empties the handle, and the problem is the
    // one of a run that was never given a procedure.
    ASSERT_OK(startFeature->SetSpecObject(startFeature->GetAttrKey("RunReference"), ZUVISpecObject_var(CoreOf(pick))));
    QORIBmProcedure_var started = _load;
    EXPECT_EQ(start->GetProcedure(started), E_PENDING);
    EXPECT_FALSE(started);
    EXPECT_EQ(ProblemOf(start), Message("BMError_ParallelRunWithUndefinedProcedure"));
}

TEST_F(Runs, APastedRunKeepsItsTargetOnlyWithinItsDocument) {
    const QORIBmActivityRun_var run = AddRun(_load);
    const QORIBmProcedure_var far = AddProcedure("Far", BehaviorOf(Session().CreateProduct("Other")));
    // The same run is pasted into a procedure of its own product and into one of another product.
    // The second paste still produces a run, but its target is gone rather than pointing across
    // the products.
    for (const auto& [procedure, kept] : {std::pair{AddProcedure("Near"), true}, {far, false}}) {
        const QORIBmActivityRun_var copy = Paste(run, procedure);
        QORIBmActivity_var target;
        EXPECT_EQ(copy->GetActivity(target), kept ? S_OK : E_PENDING);
        EXPECT_EQ(target, kept ? QORIBmActivity_var(_load) : nullptr);
    }
}

TEST_F(Runs, ARunOfALocalActivityIsShownAsItsProxy) {
    QORIBmActivity_var pick;
    ASSERT_OK(_load->CreateLocalActivity("Pick", pick));
    QORIBmActivityProxy_var proxy;
    ASSERT_OK(pick->FindOrAttachProxy("PhysicalActivity", "", "QORLcmPLM.feat", proxy));
    ASSERT_OK(QORIBmProxy_var(proxy)->SetDisplayName("Pick the part"));

    QORIBmLocalActivityRun_var run;
    ASSERT_OK(Body()->CreateLocalActivityRun(proxy, run));
    QORIBmActivityProxy_var target;
    EXPECT_OK(run->GetLocalActivity(target));
    EXPECT_EQ(target, proxy);
    EXPECT_EQ(DescriptionOf(run), "Pick the part");
    // An activity run made from the activity itself shows the same text as the local activity run
    // made from the proxy: the display name of the proxy is used and not the name "Pick" of the
    // activity.
    EXPECT_EQ(DescriptionOf(AddRun(pick)), "Pick the part");

    // Without a proxy on either side no text is written, and the caller's is not left in place.
    QORIBmActivity_var bare;
    ASSERT_OK(_load->CreateLocalActivity("Bare", bare));
    ZUVUnicodeString description = "stale";
    EXPECT_EQ(QORIBmInstruction_var(AddRun(bare))->GetDescription(description), S_FALSE);
    EXPECT_EQ(description, "");
}

TEST_F(Runs, ATriggerRunStartsWhatItsTriggerSpawns) {
    QORIBmActivity_var activity;
    ASSERT_OK(Behavior()->CreateLocalActivity("OnContact", activity));
    const QORIBmActivityRun_var run = AddTriggerRun(activity);
    const QORIBmeCoreInstructionQuery_var query = CoreOf(run);
    EXPECT_TRUE(query->ListReferencedProcedures().empty());

    QORIBmProxy_var proxy, loadProxy;
    ASSERT_OK(QORIBmEntity_var(activity)->FindOrAttachProxy("JRFTvlTrigger", "", "JRFTvlTriggers.feat", proxy));
    // An action points at what it spawns through an external link to a proxy, so `_load` needs one
    // before it can be spawned.
    ASSERT_OK(QORIBmEntity_var(_load)->FindOrAttachProxy("PhysicalActivity", "", "QORLcmPLM.feat", loadProxy));
    const ZUVISpecObject_var trigger = proxy;
    // Adds one action to the trigger, with a link to what it spawns if that is given. Setting
    // "Actions" repeatedly adds to the attribute instead of replacing its value, as both spawns of
    // `_load` are found later. A failing ASSERT in the lambda leaves the lambda alone, and the
    // test runs on.
    const auto addAction = [&](const char* type, const ZUVILinkableObject_var& spawned) {
        ZUVStartup_var startup;
        ASSERT_OK(ZUVOsmSUHandler(type, "", "JRFTvlTriggers.feat").RetrieveSU(startup));
        const ZUVISpecObject_var action = startup->Instantiate("Action", trigger->GetFeatContainer());
        ASSERT_OK(trigger->SetSpecObject(trigger->GetAttrKey("Actions"), action));
        if (!spawned) return;
        ASSERT_OK(action->SetExternalLink(action->GetAttrKey("SpawnTask"), spawned));
    };
    // An action of another type, a spawn action without a target, and two that spawn the same
    // procedure. The first two must be passed over without an error.
    addAction("JRFTvlAction", nullptr);
    addAction("JRFTvlSpawnTask", nullptr);
    addAction("JRFTvlSpawnTask", loadProxy);
    addAction("JRFTvlSpawnTask", loadProxy);

    // The run is put into the list beforehand to show that the service appends. It keeps
    // duplicates, so the list becomes run, Load, Load, while the query below names Load once.
    // `GetReferencedProcedure` stays null because the run calls nothing directly.
    ZUVListValZUVBaseUnknown_var spawned{run};
    EXPECT_OK(QORBmTriggerServices::FindSpawnableProceduresFromTriggerInstruction(run.GetImpl(), spawned));
    EXPECT_THAT(spawned, ElementsAre(run, _load, _load));
    EXPECT_THAT(query->ListReferencedProcedures(), ElementsAre(_load));
    EXPECT_EQ(query->GetReferencedProcedure(), nullptr);

    // What the trigger spawns is followed in the search for cycles. The trigger run shows no name, and adds none.
    QORIBmProcedure_var main;
    ASSERT_OK(QORIBmInstruction_var(run)->GetProcedure(main));
    QORIBmActivityRun_var back;
    // Closes the circle: main reaches Load through the trigger, and Load runs main. The expected
    // message names the path main, Load, main, and then the description of this run.
    ASSERT_OK(BodyOf(_load)->CreateActivityRun(main, back));
    const std::string mainName = ZUVIAlias_var(main)->GetAlias().Bytes();
    ZUVUnicodeString message;
    EXPECT_OK(QORIBmeCoreErrors_var(CoreOf(main))->CheckErrors(Severity::Error, nullptr, &message));
    EXPECT_EQ(DescriptionOf(run), "");
    EXPECT_EQ(message.Bytes(),
              Message("BMError_CyclingProcedures", {mainName + " -> Load -> " + mainName, DescriptionOf(back)}));
    // Takes the circle apart again before further runs are added. The next line makes an ordinary
    // activity run of the same activity: its trigger has spawn actions, but a run that is not of
    // the trigger type does not follow them.
    Remove(back);
    EXPECT_TRUE(QORIBmeCoreInstructionQuery_var(CoreOf(AddRun(activity)))->ListReferencedProcedures().empty());

    QORIBmActivityRun_var untargeted;
    ASSERT_OK(Body()->CreateActivityRunDefault(untargeted));
    // From here to the end the same list is passed on, and the last check finds it as it was. A
    // run without a target, a run of a procedure, of an activity without a proxy and of a trigger
    // without actions each succeed and add nothing.
    EXPECT_OK(QORBmTriggerServices::FindSpawnableProceduresFromTriggerInstruction(untargeted.GetImpl(), spawned));
    QORIBmActivity_var plain, idle;
    ASSERT_OK(Behavior()->CreateLocalActivity("Plain", plain));
    ASSERT_OK(Behavior()->CreateLocalActivity("Idle", idle));
    ASSERT_OK(QORIBmEntity_var(idle)->FindOrAttachProxy("JRFTvlTrigger", "", "JRFTvlTriggers.feat", proxy));
    for (const QORIBmActivity_var& withoutSpawns : {QORIBmActivity_var(_load), plain, idle}) {
        EXPECT_OK(QORBmTriggerServices::FindSpawnableProceduresFromTriggerInstruction(AddRun(withoutSpawns).GetImpl(),
                                                                                      spawned));
    }
    // An activity is passed where a run is expected. That is an error with one soft assertion,
    // unlike a run that has nothing to spawn.
    EXPECT_EQ(QORBmTriggerServices::FindSpawnableProceduresFromTriggerInstruction(activity.GetImpl(), spawned),
              E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_THAT(spawned, ElementsAre(run, _load, _load));
}

TEST_F(Runs, ATriggerThatSpawnsSomethingElseThanAProxyStopsThereAndKeepsWhatItFound) {
    QORIBmActivity_var activity;
    ASSERT_OK(Behavior()->CreateLocalActivity("OnContact", activity));
    const QORIBmActivityRun_var run = AddTriggerRun(activity);
    QORIBmProxy_var proxy, loadProxy;
    ASSERT_OK(QORIBmEntity_var(activity)->FindOrAttachProxy("JRFTvlTrigger", "", "JRFTvlTriggers.feat", proxy));
    ASSERT_OK(QORIBmEntity_var(_load)->FindOrAttachProxy("PhysicalActivity", "", "QORLcmPLM.feat", loadProxy));
    const ZUVISpecObject_var trigger = proxy;
    // The three actions link to the proxy of `_load`, to the feature of `_load` itself, and to the
    // proxy again. The second is no proxy and ends the search with E_UNEXPECTED. The result holds
    // one `_load`, from the first action, so the third was not reached and the list is not emptied
    // on failure.
    for (const ZUVILinkableObject_var& spawned :
         {ZUVILinkableObject_var(loadProxy), ZUVILinkableObject_var(ZUVISpecObject_var(CoreOf(_load))),
          ZUVILinkableObject_var(loadProxy)}) {
        ZUVStartup_var startup;
        ASSERT_OK(ZUVOsmSUHandler("JRFTvlSpawnTask", "", "JRFTvlTriggers.feat").RetrieveSU(startup));
        const ZUVISpecObject_var action = startup->Instantiate("Action", trigger->GetFeatContainer());
        ASSERT_OK(trigger->SetSpecObject(trigger->GetAttrKey("Actions"), action));
        ASSERT_OK(action->SetExternalLink(action->GetAttrKey("SpawnTask"), spawned));
    }
    ZUVListValZUVBaseUnknown_var spawned;
    EXPECT_EQ(QORBmTriggerServices::FindSpawnableProceduresFromTriggerInstruction(run.GetImpl(), spawned),
              E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_THAT(spawned, ElementsAre(_load));
}

// The occurrence is the same in the three calls, so the second argument decides: a behaviour is
// accepted, while another occurrence and null are answered with false and not with an error.
TEST_F(Runs, OnlyAnEngineBehaviorMakesAnOccurrenceALinkageCandidate) {
    const ZUVIPLMNavOccurrence_var top = Session().FindOccurrence("Robot");
    EXPECT_TRUE(QORBmTriggerServices::IsLinkageCandidate(top, Behavior()));
    EXPECT_FALSE(QORBmTriggerServices::IsLinkageCandidate(top, top));
    EXPECT_FALSE(QORBmTriggerServices::IsLinkageCandidate(top, nullptr));
}

TEST_F(Runs, EachArgumentIsCheckedAgainstItsParameter) {
    AddVariable("n", DataType::Integer);
    AddVariable("flag", DataType::Boolean);
    // One IO for each direction, to be used as the argument of the Out parameter `result`. The
    // called procedure writes to that argument, and the cases accept `gauge` and the group
    // `lamps`, which are outputs, but refuse `sensor` and `valve`. An InOut is refused as well as
    // an In.
    AddIO("sensor", DataType::Integer, Direction::In);
    AddIO("gauge", DataType::Integer, Direction::Out);
    AddIO("valve", DataType::Integer, Direction::InOut);
    AddParameter(_load, "count", DataType::Integer, Direction::In);
    AddParameter(_load, "result", DataType::Integer, Direction::Out);
    QORIBmGroupIO_var lamps;
    ASSERT_OK(Behavior()->CreateGroupIO("lamps", QORBmGroupIODirection::Out, lamps));

    // The cases also fix the order of the checks. The count comes first: {"(", "n", "n"} is
    // reported as a wrong count and not as a syntax error. After that the first faulty argument
    // wins: {"", "1"} names `count`, although "1" is no valid target for `result` either.
    const struct {
        ZUVListValZUVUnicodeString arguments;
        // A matcher and not a string, so that a case can ask for the exact text, a prefix or a
        // part of it. A plain string stands for equality, and "" therefore means no problem at
        // all.
        testing::Matcher<std::string> problem;
    } cases[] = {
        {{"sensor + 1", "n"}, ""},
        {{"1", "gauge"}, ""},
        {{}, Message("BMError_NotAllArguments")},
        {{"(", "n", "n"}, Message("BMError_NotAllArguments")},
        {{"", "1"}, InError("count", Message("BMError_UndefinedArgumentExpression"))},
        {{"1 +", "n"}, StartsWith(InError("count"))},
        {{"flag", "n"}, StartsWith(InError("count"))},
        {{"nowhere", "n"}, AllOf(StartsWith(InError("count")), HasSubstr("nowhere"))},
        {{"1", "flag"}, StartsWith(InError("result"))},
        // An argument that cannot be bound to its parameter tells why, and no more.
        {{"1, 2", "n"}, AllOf(Not(StartsWith(Message("BMError_ArgumentInError", {"count"}))), HasSubstr("commas"))},
        {{"1", "n + 1"}, InError("result", Message("BMError_OutputArgumentExclusivelyAssociated"))},
        {{"1", "2"}, InError("result", Message("BMError_OutputArgumentExclusivelyAssociated"))},
        {{"1", "lamps"}, ""},
        {{"1", "nowhere"}, InError("result", Message("BMError_OutputArgumentNotFound"))},
        {{"1", "sensor"},
         InError("result", Message("BMError_OutputArgumentIsAssigningIOWithInvalidDirection", {"sensor"}))},
        {{"1", "valve"},
         InError("result", Message("BMError_OutputArgumentIsAssigningIOWithInvalidDirection", {"valve"}))},
    };
    // One run serves for all the cases, so each one also shows that the problem found for the
    // previous arguments is not kept. The arguments are stored and read back unchanged even when
    // they are faulty, since `SetArguments` does not judge them.
    const QORIBmRun_var run = AddRun(_load);
    for (const auto& [arguments, problem] : cases) {
        EXPECT_OK(run->SetArguments(arguments));
        EXPECT_EQ(ArgumentsOf(run), arguments);
        EXPECT_THAT(ProblemOf(run), problem) << testing::PrintToString(arguments);
    }

    // Arguments that do not match the parameters are parsed, but type nothing.
    EXPECT_OK(run->SetArguments({"1", "n", "n"}));
    EXPECT_EQ(QORIBmeCoreExpressions_var(CoreOf(run))->GetExpressionCount(), 3);
    EXPECT_EQ(QORIBmeCoreTypingConstraints_var(CoreOf(run))->GetTypingConstraintCount(), 0);
}

TEST_F(Runs, AnArgumentFollowsTheChangesOfItsParameter) {
    const QORIBmIO_var parameter = AddParameter(_load, "count", DataType::Integer, Direction::In);
    AddVariable("count", DataType::Boolean);
    // `count` in the argument must mean the Boolean variable of the caller. If it were taken for
    // the Integer parameter of the same name, the condition would have the wrong type.
    const QORIBmRun_var run = AddRun(_load, {"if count then 1 else 2"});
    EXPECT_EQ(ProblemOf(run), "") << "a variable may bear the name of the parameter";
    QORIBmeCoreExpression_var argument;
    ASSERT_OK(QORIBmeCoreRun_var(CoreOf(run))->GetArgumentExpression(1, argument));
    QORBmeAstNode* const bound = argument->CheckErrors();
    ASSERT_TRUE(bound && bound->IsAssignmentTransientNodes("count"));
    EXPECT_EQ(argument->CheckErrors(), bound) << "kept while nothing changes";

    EXPECT_OK(parameter->SetName("amount"));
    EXPECT_TRUE(argument->CheckErrors()->IsAssignmentTransientNodes("amount")) << "bound anew after a change";
    EXPECT_OK(parameter->SetDirection(Direction::Out));
    // As an output the parameter needs something to write to, and a conditional expression is not
    // that. With InOut the direction itself is refused, whatever the argument is.
    EXPECT_EQ(ProblemOf(run), InError("amount", Message("BMError_OutputArgumentExclusivelyAssociated")));
    EXPECT_OK(parameter->SetDirection(Direction::InOut));
    EXPECT_EQ(ProblemOf(run), Message("BMError_ArgumentDirectionNotSupported", {"amount"}));
    // The text is parsed before the parameter is looked at.
    EXPECT_OK(run->SetArguments({"1 +"}));
    EXPECT_THAT(ProblemOf(run), StartsWith(InError("amount")));
}

TEST_F(Runs, TypesAreInferredBothWaysOnlyWhenTheCountsMatch) {
    const QORIBmIO_var loose = AddParameter(_load, "loose", DataType::Unknown, Direction::In);
    AddParameter(_load, "result", DataType::Boolean, Direction::Out);
    const QORIBmLocalVar_var receiver = AddVariable("receiver", DataType::Unknown);

    // One argument for two parameters: `loose` stays Unknown although "true" stands in its place,
    // because nothing is inferred until the counts agree.
    const QORIBmRun_var run = AddRun(_load, {"true"});
    EXPECT_EQ(ResolvedTypeOf(loose), DataType::Unknown);
    EXPECT_OK(run->SetArguments({"true", "receiver"}));
    // Each type travels in its own direction: `loose` becomes Boolean from the argument "true",
    // and `receiver` becomes Boolean from the parameter `result`.
    EXPECT_EQ(ResolvedTypeOf(loose), DataType::Boolean);
    EXPECT_EQ(ResolvedTypeOf(receiver), DataType::Boolean);
    EXPECT_EQ(ProblemOf(run), "");

    // The second run gives `loose` a number where the first gave it a Boolean. The type is then
    // undefined, and the problem shows up in the first run, which was not touched itself.
    AddRun(_load, {"1.5", "receiver"});
    EXPECT_THAT(ProblemOf(run), StartsWith(Message("BMError_ArgumentTypeUndefined", {"loose", ""})));
}

TEST_F(Runs, UndoReachesTheExpressionsBuiltAfterARename) {
    AddParameter(_load, "first", DataType::Integer, Direction::In);
    AddParameter(_load, "second", DataType::Integer, Direction::Out);
    const QORIBmLocalVar_var variable = AddVariable("n", DataType::Integer);
    const QORIBmRun_var run = AddRun(_load, {"n", "n"});

    // The new name contains a blank, so the arguments are rewritten in the quoted form. This and
    // the next transaction are the two steps that the loop undoes.
    Session().Transact([&] { EXPECT_OK(variable->SetName("my n")); });
    EXPECT_THAT(ArgumentsOf(run), ElementsAre("$\"my n\"", "$\"my n\""));
    Session().Transact([&] { EXPECT_OK(run->SetArguments({"1"})); });
    // The first undo brings back the two quoted arguments in place of the single "1", the second
    // brings back the name "n". The check inside the loop makes the run evaluate its expressions
    // at each stage, so expressions left over from a later stage would show as a problem.
    for (int step = 0; step < 2; ++step) {
        ASSERT_OK(Session().Undo());
        EXPECT_EQ(ProblemOf(run), "");
    }
    EXPECT_THAT(ArgumentsOf(run), ElementsAre("n", "n"));
    ASSERT_OK(Session().Redo());
    EXPECT_EQ(ProblemOf(run), "");

    QORIBmeCoreExpression_var expression;
    // Arguments are numbered from 1. With two of them, 0 and 3 are the nearest indices outside,
    // and each costs one soft assertion.
    for (const int index : {0, 3}) {
        EXPECT_EQ(QORIBmeCoreRun_var(CoreOf(run))->GetArgumentExpression(index, expression), E_UNEXPECTED);
    }
    EXPECT_EQ(TakeSoftAssertions(), 2);
}

TEST_F(Runs, AnArgumentOutsideEveryScopeAnswersTheFailureOfItsLookup) {
    AddParameter(_load, "first", DataType::Unknown, Direction::In);
    AddVariable("n", DataType::Integer);
    const QORIBmRun_var run = AddRun(_load, {"n"});
    QORIBmeCoreExpression_var argument;
    ASSERT_OK(QORIBmeCoreRun_var(CoreOf(run))->GetArgumentExpression(1, argument));
    QORBmeAstNode* const node = argument->CheckErrors();
    ASSERT_TRUE(node);
    const ZUVISpecObject_var body = CoreOf(Body());
    // Cuts the run off from its body after `argument` and `node` were taken, so that the
    // identifier in the expression has no scope left in which it could be looked up.
    Session().Transact([&] { EXPECT_OK(body->RemoveChild(CoreOf(run))); });

    QORBmeEntityNodesMap uses;
    EXPECT_EQ(argument->ListReferencedEntities(node, uses, /*untypedOnly=*/true), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 2) << "the lookup's, and the listing's";
    EXPECT_TRUE(uses.empty());
}

TEST_F(Runs, AnArgumentsExpressionReadsAndWritesItsOwnEntryOfTheCurrentList) {
    for (const char* name : {"a", "b", "c"}) AddParameter(_load, name, DataType::Integer, Direction::In);
    AddVariable("n", DataType::Integer);
    const QORIBmRun_var run = AddRun(_load, {"n", "n", "n"});
    const QORIBmeCoreRun_var core = CoreOf(run);
    QORIBmeCoreExpression_var second;
    // The handle stands for position 2. Its rename must change the middle entry alone, although
    // the three texts are equal. The rename works on the text and needs no variable called "m".
    ASSERT_OK(core->GetArgumentExpression(2, second));
    QORBmeRenameMap newNames;
    newNames.Insert("n", "m");
    EXPECT_OK(second->RenameIdentifiers(newNames));
    EXPECT_THAT(ArgumentsOf(run), ElementsAre("n", "m", "n"));
    QORIBmeCoreExpression_var renewed;
    ASSERT_OK(core->GetArgumentExpression(2, renewed));
    EXPECT_EQ(renewed, second) << "writing one text keeps the others' expressions";

    // The whole list is replaced while the old expression is still held. That expression works on
    // the current entry at its position and not on the text it was made from: "n + 2" becomes "m +
    // 2". The run itself hands out a new expression from then on.
    ASSERT_OK(run->SetArguments({"1", "n + 2", "3"}));
    EXPECT_OK(second->RenameIdentifiers(newNames));
    EXPECT_THAT(ArgumentsOf(run), ElementsAre("1", "m + 2", "3"));
    ASSERT_OK(core->GetArgumentExpression(2, renewed));
    EXPECT_NE(renewed, second);
    for (const int index : {0, 4}) EXPECT_EQ(core->GetArgumentExpression(index, renewed), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 2);
}

// Each step mends the problem just reported and so uncovers the next. The order is: no procedure,
// a procedure that is not spawnable, sustain without a job identifier, and last the count of the
// arguments.
TEST_F(Runs, AParallelRunReportsItsProblemsInOrder) {
    AddParameter(_load, "count", DataType::Integer, Direction::In);
    QORIBmParallelRun_var run;
    ASSERT_OK(Body()->CreateParallelRun(run));
    QORIBmProcedure_var started;
    EXPECT_EQ(run->GetProcedure(started), E_PENDING);
    EXPECT_FALSE(run->GetSustain());
    EXPECT_EQ(DescriptionOf(run), "prun job:?");
    QORIBmParallelRun_var unstarted;
    ASSERT_OK(Body()->CreateParallelRun(unstarted));
    ASSERT_OK(unstarted->SetJobID("J2"));
    EXPECT_EQ(DescriptionOf(unstarted), "prun job:?, J2");

    EXPECT_OK(run->SetSustain(true));
    // Sustain is already set without a job identifier here, yet the missing procedure is reported,
    // because it comes first.
    EXPECT_EQ(ProblemOf(run), Message("BMError_ParallelRunWithUndefinedProcedure"));
    // It starts its target, and calls nothing directly.
    const QORIBmeCoreInstructionQuery_var query = CoreOf(run);
    EXPECT_TRUE(query->ListReferencedProcedures().empty());
    EXPECT_OK(run->SetProcedure(_load));
    EXPECT_THAT(query->ListReferencedProcedures(), ElementsAre(_load));
    EXPECT_EQ(query->GetReferencedProcedure(), nullptr);
    EXPECT_EQ(DescriptionOf(run), "prun job:Load");
    EXPECT_EQ(ProblemOf(run), Message("BMError_ParallelRunWithNotSpawnableProcedure", {"Load"}));
    EXPECT_OK(_load->SetSpawnable(true));
    EXPECT_EQ(ProblemOf(run), Message("BMError_ParallelRunWithSustainWithoutJobID"));
    EXPECT_OK(run->SetJobID("J1"));
    EXPECT_EQ(ProblemOf(run), Message("BMError_NotAllArguments"));
    EXPECT_OK(QORIBmRun_var(run)->SetArguments({"3"}));
    EXPECT_EQ(ProblemOf(run), "");
    EXPECT_OK(run->SetJobID(" "));
    EXPECT_EQ(ProblemOf(run), "") << "a blank is an identifier";
    // An empty identifier is acceptable once sustain is off. Both are set again afterwards so that
    // the stored file has values to bring back.
    EXPECT_OK(run->SetJobID(""));
    EXPECT_OK(run->SetSustain(false));
    EXPECT_EQ(ProblemOf(run), "");
    EXPECT_OK(run->SetJobID("J1"));
    EXPECT_OK(run->SetSustain(true));

    SaveAndReopen();
    // The run is fetched anew from the reopened model. Index 1 must give the run with Load and J1,
    // which was created first, and not `unstarted`.
    const QORIBmParallelRun_var loaded = InstructionsOf(Body())[1];
    EXPECT_EQ(ProblemOf(loaded), "");
    EXPECT_EQ(DescriptionOf(loaded), "prun job:Load, J1");
    EXPECT_TRUE(loaded->GetSustain());
}

TEST_F(Runs, TheVisibilitySwitchDecidesWhatAParallelRunMayStart) {
    QORIBmProcedure_var main, inner;
    QORIBmParallelRun_var run;
    ASSERT_OK(Body()->CreateParallelRun(run));
    ASSERT_OK(QORIBmInstruction_var(run)->GetProcedure(main));
    ASSERT_OK(main->CreateSubProcedure("Inner", inner));
    EXPECT_EQ(run->SetProcedure(nullptr), E_INVALIDARG);
    EXPECT_EQ(run->SetProcedure(inner), E_INVALIDARG);

    // The same call that was refused above succeeds with both switches at 0: the main procedure
    // may now start its own sub-procedure.
    QORBmSwitches::Set(QORBmSwitch::SpawnableFullVisibility, 0);
    QORBmSwitches::Set(QORBmSwitch::RunnableFullVisibility, 0);
    EXPECT_OK(run->SetProcedure(inner));
    EXPECT_OK(run->SetProcedure(_load));
    // Out of reach is reported before not spawnable, since `_load` has not been made spawnable
    // yet.
    ASSERT_OK(_load->MoveInOwningList(QORBmLast));
    EXPECT_EQ(ProblemOf(run), Message("BMError_ParallelRunWithUnreachableProcedure", {"Load"}));

    // `RunnableFullVisibility` stays at 0, so this switch alone brings `_load` back into reach of
    // a parallel run. Without `SetSpawnable` the next problem in the order would appear instead.
    QORBmSwitches::Set(QORBmSwitch::SpawnableFullVisibility, 1);
    EXPECT_OK(_load->SetSpawnable(true));
    EXPECT_EQ(ProblemOf(run), "");
}

TEST_F(Runs, AParallelWaitNeedsOnlyAJobIdentifier) {
    QORIBmParallelWait_var wait;
    ASSERT_OK(Body()->CreateParallelWait(wait));
    EXPECT_EQ(DescriptionOf(wait), "pwait job:?");
    EXPECT_EQ(ProblemOf(wait), Message("BMError_ParallelWaitWithUndefinedJobID"));
    // No run in the test has this job identifier, and the wait is still without a problem: it is
    // not matched against the parallel runs.
    EXPECT_OK(wait->SetJobID("Nobody"));
    EXPECT_EQ(DescriptionOf(wait), "pwait job:Nobody");
    EXPECT_EQ(ProblemOf(wait), "");
    // Two instructions of the same body get the same label. The wait is the earlier of them and
    // reports the duplicate all the same.
    ASSERT_OK(QORIBmInstruction_var(wait)->RenameLabel("twice", /*retargetGotos=*/false));
    ASSERT_OK(QORIBmInstruction_var(AddRun(_load))->RenameLabel("twice", /*retargetGotos=*/false));
    EXPECT_EQ(ProblemOf(wait), Message("BMError_RedeclarationLabel", {"twice"}));
}

TEST_F(Runs, EachKindAnswersItsOwnInterfacesAndWithoutTargetHasNoParameters) {
    QORIBmActivityRun_var run;
    QORIBmLocalActivityRun_var local;
    QORIBmParallelRun_var job;
    QORIBmServiceCall_var call;
    ASSERT_OK(Body()->CreateActivityRunDefault(run));
    ASSERT_OK(Body()->CreateLocalActivityRunOfType(local));
    ASSERT_OK(Body()->CreateParallelRun(job));
    ASSERT_OK(Body()->CreateServiceCallDefault(call));
    // The arrays below are read with the same index, so their order must follow this one: activity
    // run, local activity run, parallel run, service call.
    const ZUVBaseUnknown_var cores[] = {CoreOf(run), CoreOf(local), CoreOf(job), CoreOf(call)};
    // A local activity run types nothing; a call is no query; a call's problem may come from another behaviour.
    const bool typing[] = {true, false, true, true};
    const bool query[] = {true, true, true, false};
    const ErrorCacheScope scope[] = {ErrorCacheScope::Workspace, ErrorCacheScope::Workspace, ErrorCacheScope::Workspace,
                                     ErrorCacheScope::Global};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cores[i]->Answers(IID_QORIBmeCoreTypingConstraints), typing[i]);
        EXPECT_EQ(cores[i]->Answers(IID_QORIBmeCoreInstructionQuery), query[i]);
        EXPECT_TRUE(cores[i]->Answers(IID_QORIBmeCoreExpressions));
        EXPECT_TRUE(cores[i]->Answers(IID_QORIBmeCoreRun));
        const QORIBmeCoreErrors_var errors = cores[i];
        EXPECT_EQ(errors->GetErrorCacheScope(), scope[i]);
        EXPECT_TRUE(errors->IsChildCheckSkipped());
        const QORIBmeCoreRun_var core = cores[i];
        EXPECT_EQ(core->GetParameterCount(), 0);
        QORIBmIO_var io;
        // Unlike `GetArgumentExpression`, asking for a missing parameter fails without a soft
        // assertion, which the count of 0 after the loop confirms.
        EXPECT_EQ(core->GetParameter(1, io), E_UNEXPECTED);
        ZUVListValZUVUnicodeString args{"stale"};
        EXPECT_OK(core->GetArguments(args));
        EXPECT_TRUE(args.empty());
    }
    EXPECT_EQ(TakeSoftAssertions(), 0);
}

}  // namespace
