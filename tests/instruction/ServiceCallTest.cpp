// Calls of the services of behaviour instances, across documents.

#include "core/entity/QORIBmeCoreErrors.h"
#include "core/expression/QORIBmeCoreExpression.h"
#include "core/instruction/QORIBmeCoreInstruction.h"
#include "core/instruction/QORIBmeCoreRun.h"
#include "core/instruction/QORIBmeCoreSequence.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/simulation/ZUVSimulation.h"
#include "instruction/QORBmeCoreInstructionVisitor.h"
#include "interfaces/procedure/QORIBmLibraryProcedure.h"
#include "interfaces/workspace/QORIBmLibrary.h"
#include "library/QORBmLibraryServices.h"
#include "service/QORBmScenarioServices.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/CellFixture.h"

namespace {

using testing::ElementsAre;

/// The robot offers "Move", with one parameter, and the gripper "Grip", with none.
class ServiceCalls : public CellFixture {
protected:
    // The body runs after the member initialisers below, so `_move` exists when it gets its
    // parameter. Both procedures then get a service under their own names; ServiceOf relies on
    // these being there when it lists an instance's services.
    ServiceCalls() {
        AddParameter(_move, "speed", DataType::Integer, Direction::In);
        for (const QORIBmMainProcedure_var procedure : {_move, AddProcedure("Grip", Gripper())}) {
            QORIBmService_var service;
            EXPECT_OK(procedure->CreateServiceWithProcedureName(QORBmServiceType::Type0, service));
        }
    }

    // The list counts from 1, so `services[1]` is the first service. That is enough because the
    // fixture gives the robot and the gripper one service each; with a second one the answer would
    // depend on the order of listing.
    QORIBmService_var ServiceOf(std::string_view instance) {
        Objects services;
        EXPECT_OK(Instance(instance)->ListServices(services));
        return services[1];
    }

    static QORIBmServiceCall_var AddCall(const QORIBmProcedure_var& caller, const QORIBmService_var& service) {
        QORIBmServiceCall_var call;
        EXPECT_OK(BodyOf(caller)->CreateServiceCall(service, call));
        return call;
    }

    // An empty handle is a valid answer: S_OK has to come with a service and E_FAIL without one.
    // Tests can therefore write EXPECT_FALSE(CalledBy(call)) for a call that reaches no service.
    static QORIBmService_var CalledBy(const QORIBmServiceCall_var& call) {
        QORIBmService_var service;
        const HRESULT result = call->GetServiceReference(service);
        EXPECT_EQ(result, service ? S_OK : E_FAIL);
        return service;
    }

    // The list starts out holding the call itself. ListCandidateServices must replace that
    // content; if it merely appended, the call would stay in front and the comparisons made on the
    // result would fail.
    static Objects CandidatesOf(const QORIBmServiceCall_var& call) {
        Objects services{call};
        EXPECT_OK(call->ListCandidateServices(services));
        return services;
    }

    /// A procedure of the behaviour that the left gripper has only in this cell.
    QORIBmProcedure_var AddContextualProcedure() {
        QORIBmBehavior_var behavior;
        EXPECT_OK(QORIBmBehavioral_var(Occurrence("Left"))->GetBehaviorInContext(Product("Cell"), behavior, true));
        const QORIBmMainProcedure_var procedure = AddProcedure("Help", behavior);
        QORIBmService_var service;
        EXPECT_OK(procedure->CreateServiceWithProcedureName(QORBmServiceType::Type0, service));
        return procedure;
    }

    const QORIBmProcedure_var _move = AddProcedure("Move");
    const QORIBmProcedure_var _cycle = AddProcedure("Cycle", Cell());
};

TEST_F(ServiceCalls, ACallTakesOnlyTheServiceOfAnInstance) {
    const QORIBmServiceCall_var call = AddCall(_cycle, nullptr);
    bool other = true;
    EXPECT_EQ(call->IsCallToOtherInstantiator(other), E_ACCESSDENIED);
    ZUVUnicodeString description;
    EXPECT_EQ(QORIBmInstruction_var(call)->GetDescription(description), S_FALSE);
    EXPECT_EQ(description, "call ?");
    EXPECT_EQ(ProblemOf(call), "");
    const QORIBmRun_var run = call;
    // Without a service there are no parameters, so a single argument is already a mismatch and
    // gives BMError_NotAllArguments. Taking the list back to empty clears the error.
    ASSERT_OK(run->SetArguments({"1"}));
    EXPECT_EQ(ProblemOf(call), Message("BMError_NotAllArguments"));
    ASSERT_OK(run->SetArguments({}));
    // The handle is filled beforehand to show that GetService succeeds and still leaves it alone.
    // The called service has to be read with GetServiceReference, as CalledBy does.
    QORIBmService_var kept = ServiceOf("Left");
    EXPECT_OK(call->GetService(kept));
    EXPECT_EQ(kept, ServiceOf("Left")) << "it gives nothing";
    EXPECT_THAT(CandidatesOf(call), ElementsAre(ServiceOf("Left"), ServiceOf("Right"), ServiceOf("Arm")));

    // The public service is the definition behind the instance's service. A call refuses it with
    // E_INVALIDARG, so a caller has to pass the service that the instance itself lists.
    QORIBmService_var definition;
    ASSERT_OK(ServiceOf("Right")->GetPublicService(definition));
    EXPECT_EQ(call->SetServiceReference(definition), E_INVALIDARG);
    EXPECT_FALSE(CalledBy(call));
    for (const auto& [service, offered] : {std::pair{definition, false}, {ServiceOf("Right"), true}}) {
        bool callable = !offered;
        EXPECT_OK(BodyOf(_cycle)->CanCallService(service, callable));
        EXPECT_EQ(callable, offered);
    }
    // A null service is a caller's error rather than a plain "no": E_UNEXPECTED and one soft
    // assertion, with the flag still set to false. Taking the assertions resets their count, so
    // the later check expects 1 again.
    bool callable = true;
    EXPECT_EQ(BodyOf(_cycle)->CanCallService(nullptr, callable), E_UNEXPECTED);
    EXPECT_FALSE(callable);
    EXPECT_EQ(TakeSoftAssertions(), 1);

    EXPECT_OK(call->SetServiceReference(ServiceOf("Right")));
    EXPECT_EQ(CalledBy(call), ServiceOf("Right"));
    // A refusal leaves the links as they were.
    EXPECT_EQ(call->SetServiceReference(definition), E_INVALIDARG);
    EXPECT_EQ(call->SetServiceReference(nullptr), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_EQ(CalledBy(call), ServiceOf("Right"));
    EXPECT_OK(call->IsCallToOtherInstantiator(other));
    EXPECT_FALSE(other);
    EXPECT_OK(QORIBmInstruction_var(call)->GetDescription(description));
    EXPECT_EQ(description, "call Grip");
}

TEST_F(ServiceCalls, AChangeOfTheServiceInItsOwnDocumentPutsTheCallInErrorWithoutTouchingIt) {
    const QORIBmRun_var call = AddCall(_cycle, ServiceOf("Arm"));
    ASSERT_OK(call->SetArguments({"2 + 3"}));
    EXPECT_EQ(ProblemOf(call), "");
    const std::string cell = Dump(call);

    // Two parameters now face one argument, and the cell's own problem names the calling
    // procedure. The undo brings the count back to one before the type change is tried.
    Session().Transact([&] { AddParameter(_move, "smooth", DataType::Boolean, Direction::In); });
    EXPECT_EQ(ProblemOf(call), Message("BMError_NotAllArguments"));
    EXPECT_THAT(ProblemOf(Cell()), testing::HasSubstr("Cycle"));
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(ProblemOf(call), "");

    Objects parameters;
    ASSERT_OK(_move->ListOfIO(parameters));
    ASSERT_OK(QORIBmIO_var(parameters[1])->SetDataType(DataType::Boolean));
    EXPECT_THAT(ProblemOf(call), testing::StartsWith(Message("BMError_ArgumentInError", {"speed"})));
    // The dump taken at the start is still equal, so the problem comes from checking the stored
    // argument against the current parameters and not from a write into the call.
    EXPECT_EQ(Dump(call), cell);

    // The argument's typed node follows a change in any workspace.
    QORIBmeCoreExpression_var argument;
    ASSERT_OK(QORIBmeCoreRun_var(CoreOf(call))->GetArgumentExpression(1, argument));
    ASSERT_TRUE(argument->CheckErrors()->IsAssignmentTransientNodes("speed"));
    ASSERT_OK(QORIBmIO_var(parameters[1])->SetName("rate"));
    EXPECT_TRUE(argument->CheckErrors()->IsAssignmentTransientNodes("rate"));
}

TEST_F(ServiceCalls, ACallHasTheParametersOfTheProcedureBehindItsServiceWhateverTheInstance) {
    QORIBmMainProcedure_var grip;
    ASSERT_OK(ServiceOf("Left")->GetMainProcedure(grip));
    // Changing the procedure reached through Left also changes what Right calls, because both are
    // instances of the gripper. The count covers both directions: two inputs and one output make
    // 3.
    AddParameter(grip, "force", DataType::Integer, Direction::In);
    AddParameter(grip, "angle", DataType::Double, Direction::In);
    AddParameter(grip, "held", DataType::Boolean, Direction::Out);
    for (const std::string_view instance : {"Left", "Right"}) {
        EXPECT_EQ(QORIBmeCoreRun_var(CoreOf(AddCall(_cycle, ServiceOf(instance))))->GetParameterCount(), 3) << instance;
    }
}

TEST_F(ServiceCalls, ACallSurvivesTheUnloadingOfItsServiceAndAReload) {
    QORIBmRun_var call = AddCall(_cycle, ServiceOf("Arm"));
    ASSERT_OK(call->SetArguments({"5"}));
    // Unloading the robot leaves the call without a reachable service, but its link is kept. Once
    // the product is loaded again, the same handle answers with Arm's service, and nothing has to
    // be set anew.
    ASSERT_OK(Session().Unload(Product("Robot")));
    EXPECT_FALSE(CalledBy(call));
    bool other = false;
    EXPECT_EQ(QORIBmServiceCall_var(call)->IsCallToOtherInstantiator(other), E_ACCESSDENIED);
    EXPECT_EQ(DescriptionOf(call), "call ?");
    ASSERT_OK(Session().Load(Product("Robot")));
    EXPECT_EQ(CalledBy(call), ServiceOf("Arm"));

    // Whichever of the two documents comes first, the call finds its service and keeps its argument.
    const std::vector<std::string_view> orders[] = {{}, {"Cell", "Robot"}, {"Robot", "Cell"}};
    for (const auto& order : orders) {
        SaveAndReopen(order.empty() ? ZUVSession::LoadScope::Everything : ZUVSession::LoadScope::StructureOnly);
        for (const std::string_view product : order) ASSERT_OK(Session().Load(Product(product)));
        Objects procedures;
        // After the reopening the call is looked up afresh. Its procedure is the last in the
        // cell's list, at index Size() because lists count from 1, and the call is the first
        // instruction of the body.
        ASSERT_OK(Cell()->ListMainProcedures(procedures));
        call = InstructionsOf(BodyOf(procedures[procedures.Size()]))[1];
        EXPECT_EQ(CalledBy(call), ServiceOf("Arm"));
        EXPECT_EQ(ProblemOf(call), "");
        ZUVListValZUVUnicodeString arguments;
        ASSERT_OK(call->GetArguments(arguments));
        EXPECT_THAT(arguments, ElementsAre("5"));
        EXPECT_EQ(QORIBmeCoreRun_var(CoreOf(call))->GetParameterCount(), 1);
    }
}

TEST_F(ServiceCalls, AContextualBehaviorCallsItsSiblingsButNotItself) {
    // The calling procedure belongs to Left's own behaviour in this cell. Left is therefore
    // neither offered nor accepted, while Right and Arm are siblings, for which
    // IsCallToOtherInstantiator answers true; from the cell's own behaviour it answers false.
    const QORIBmServiceCall_var call = AddCall(AddContextualProcedure(), nullptr);
    EXPECT_THAT(CandidatesOf(call), ElementsAre(ServiceOf("Right"), ServiceOf("Arm")));
    EXPECT_EQ(call->SetServiceReference(ServiceOf("Left")), E_INVALIDARG);
    EXPECT_OK(call->SetServiceReference(ServiceOf("Arm")));
    bool other = false;
    EXPECT_OK(call->IsCallToOtherInstantiator(other));
    EXPECT_TRUE(other);
}

TEST_F(ServiceCalls, APastedCallKeepsItsInstanceOnlyWhereItCanCallIt) {
    const QORIBmServiceCall_var original = AddCall(_cycle, ServiceOf("Arm"));
    // Three targets are tried: the same procedure, a behaviour beside Arm in the same cell, and
    // the gripper's own behaviour. Arm cannot be called from the last one, so the pasted call is
    // there but its reference is dropped.
    EXPECT_EQ(CalledBy(Paste(original, _cycle)), ServiceOf("Arm"));
    EXPECT_EQ(CalledBy(Paste(original, AddContextualProcedure())), ServiceOf("Arm"));
    EXPECT_FALSE(CalledBy(Paste(original, AddProcedure("Elsewhere", Gripper()))));
}

TEST_F(ServiceCalls, AScenarioReachesOnlyItsOwnInstancesAndProcedures) {
    const ZUVISimRepManager_var simulation = Session().CreateSimulation("Trial", Product("Cell"));
    QORIBmScenario_var day, night;
    ASSERT_OK(QORBmScenarioServices::CreateScenario(simulation, "Day", day));
    ASSERT_OK(QORBmScenarioServices::CreateScenario(simulation, "Night", night));
    QORIBmBehaviorInstance_var arm;
    // The arm is instantiated in "Day" alone, and `services` come from that instance. "Night" lies
    // in the same simulation but has no such instance, so a call pasted there loses its service.
    ASSERT_OK(day->InstantiateBehaviorOfOccurrence(Occurrence("Arm"), arm));
    Objects services;
    ASSERT_OK(arm->ListServices(services));

    const QORIBmServiceCall_var call = AddCall(day, services[1]);
    EXPECT_EQ(CandidatesOf(call), services);
    EXPECT_EQ(CalledBy(Paste(call, day)), services[1]);
    EXPECT_FALSE(CalledBy(Paste(call, night)));

    QORIBmProcedure_var step;
    ASSERT_OK(QORIBmProcedure_var(day)->CreateSubProcedure("Step", step));
    for (const QORIBmScenario_var& caller : {day, night}) {
        QORIBmActivityRun_var run;
        QORIBmParallelRun_var start;
        ASSERT_OK(BodyOf(caller)->CreateActivityRunDefault(run));
        ASSERT_OK(BodyOf(caller)->CreateParallelRun(start));
        QORIBmProcedure_var owner;
        EXPECT_OK(QORIBmInstruction_var(run)->GetProcedure(owner));
        // The owner is a procedure handle and the caller a scenario handle, so both are converted
        // to the base handle before they are compared.
        EXPECT_EQ(ZUVBaseUnknown_var(owner), ZUVBaseUnknown_var(caller));
        EXPECT_EQ(run->SetActivity(step), caller == day ? S_OK : E_INVALIDARG);
        EXPECT_EQ(start->SetProcedure(step), caller == day ? S_OK : E_INVALIDARG);
    }
}

TEST_F(ServiceCalls, ACallOutsideAnyBehaviourOrScenarioHasNothingToChooseFrom) {
    QORIBmLibrary_var library;
    ASSERT_OK(QORBmLibraryServices::CreatePrdLibrary(library, nullptr));
    QORIBmLibraryProcedure_var procedure;
    ASSERT_OK(library->CreateLibraryProcedure("Drill", procedure));
    EXPECT_THAT(CandidatesOf(AddCall(procedure, nullptr)), testing::IsEmpty());
}

TEST_F(ServiceCalls, ACallOfAServiceClosesNoCycleOfProcedures) {
    // As a file from elsewhere might hold them: neither procedure may be run from the other's behaviour.
    const auto runOf = [](const QORIBmProcedure_var& caller, const QORIBmProcedure_var& called, const char* name) {
        QORIBmActivityRun_var run;
        ASSERT_OK(BodyOf(caller)->CreateActivityRunDefault(run));
        ASSERT_OK(QORIBmInstruction_var(run)->SetDisplayName(name));
        const ZUVISpecObject_var feature = CoreOf(run);
        ASSERT_OK(feature->SetSpecObject(feature->GetAttrKey("RunReference"), ZUVISpecObject_var(CoreOf(called))));
    };
    // The runs themselves are in error; the procedures' own checks look for cycles.
    const auto cycleOf = [](const QORIBmProcedure_var& procedure) {
        ZUVUnicodeString message;
        const HRESULT result =
            QORIBmeCoreErrors_var(CoreOf(procedure))->CheckErrors(Severity::Error, nullptr, &message);
        EXPECT_EQ(result, OkIf(!message.empty()));
        return message.Bytes();
    };
    // Arm's service leads to Move, and Move runs Cycle. If a service call counted as a link
    // between procedures, this would already be Cycle -> Move -> Cycle; both checks stay empty
    // because it does not.
    AddCall(_cycle, ServiceOf("Arm"));
    runOf(_move, _cycle, "back");
    EXPECT_EQ(cycleOf(_cycle), "");
    EXPECT_EQ(cycleOf(_move), "");

    // The direct run closes the loop. The message lists the procedures on the path and then the
    // runs along it: "out" leads from Cycle to Move, "back" from Move to Cycle.
    runOf(_cycle, _move, "out");
    EXPECT_EQ(cycleOf(_cycle), Message("BMError_CyclingProcedures", {"Cycle -> Move -> Cycle", "out -> back"}));
}

TEST_F(ServiceCalls, AWalkEntersTheCalledProcedureOnlyOnRequest) {
    using Mode = QORBmeCoreInstructionVisitor::Mode;
    struct Recorder final : QORBmeCoreInstructionVisitor {
        explicit Recorder(Mode mode) : QORBmeCoreInstructionVisitor(mode | Mode::Recurse | Mode::VisitEntries) {}
        void Visit(QORIBmeCoreInstruction& instruction) override { seen.Append(FrontOf(&instruction)); }
        Objects seen;
    };
    const auto walk = [&](Mode mode) {
        Recorder recorder(mode);
        EXPECT_OK(QORIBmeCoreSequence_var(CoreOf(BodyOf(_cycle)))->AcceptWithFreshVisitedSet(recorder));
        return recorder.seen;
    };
    // The wait lies in the body of Move, which Arm's service calls, so it is seen only if the walk
    // goes through the call. Entering activity and parallel runs does not do that;
    // EnterServiceCalls does, and the wait follows the call.
    const QORIBmWait_var wait = AddWait("true", BodyOf(_move));
    const QORIBmServiceCall_var call = AddCall(_cycle, ServiceOf("Arm"));
    EXPECT_THAT(walk(Mode::EnterActivityRuns | Mode::EnterParallelRuns), ElementsAre(call));
    EXPECT_THAT(walk(Mode::EnterServiceCalls), ElementsAre(call, wait));

    // What the body calls: the services of its active calls, and only when they are asked for.
    const QORIBmSequence_var commented = AddSequence(BodyOf(_cycle));
    AddCall(_cycle, ServiceOf("Left"));
    // This call is not commented itself, but its enclosing sequence is. That is enough to leave
    // Right out of the collected services, while the calls to Arm and Left remain active.
    QORIBmServiceCall_var hidden;
    ASSERT_OK(commented->CreateServiceCall(ServiceOf("Right"), hidden));
    ASSERT_OK(QORIBmInstruction_var(commented)->SetCommentStatus(true));
    const auto collected = [&](QORBmCallKinds kinds) {
        QORBmObjectSet called;
        EXPECT_OK(QORIBmeCoreSequence_var(CoreOf(BodyOf(_cycle)))->CollectCalledProcedures(called, true, kinds));
        return called;
    };
    EXPECT_THAT(collected(QORBmCallKinds::None), ElementsAre());
    EXPECT_THAT(collected(QORBmCallKinds::ServiceCalls), ElementsAre(ServiceOf("Arm"), ServiceOf("Left")));
}

}  // namespace
